// The live web game in the studio: a real loopback server started for a project, the routes the web view
// is sent to, the reload after a build, the venue launches of the plugin commands and the shutdown.
#include <gtest/gtest.h>


#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor_state.h"
#include "editor/commands/plugin_commands.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "engine/render/render_device.h"
#include "editor/services/studio_log.h"
#include "editor/shell/studio_lab_link.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/loopback_http.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Whatever an earlier run left under this name is deleted first, so each test starts from an empty
// folder. Two tests that used the same name would wipe each other's files, so every caller below
// passes a name of its own.
fs::path live_scratch(const std::string& name) {
    const fs::path dir = testing::test_home() / "studio-live" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

/// A project whose web game is built into dist/.
fs::path live_web_game_project(const std::string& name) {
    // The dist/ folder with one page is all the server needs to start. The page's text is fixed
    // because the first test looks for it in the served answer.
    const fs::path dir = live_scratch(name);
    fs::create_directories(dir / "dist");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a server can read it.
    std::ofstream(dir / "dist" / "index.html") << "<html>live game</html>";
    return dir;
}

/// The studio side of the tests: editor state, shell and a web view that records what it is sent.
struct LiveStudio {
    std::vector<WebViewCall> calls;  // outlives the web view, which records its detach
    EmbeddedGameViewport view{std::make_unique<RecordingWebViewBackend>(&calls)};
    // Declared after the view, so it is destroyed first and its raw web_view pointer never
    // outlives the view it points to.
    EditorState state;
    StudioShell shell;
    int window = 0;
    // The language is pinned because most expected texts are English. The view is only pointed to
    // here and not attached, so a test can also run the detached case; the others call attach()
    // themselves.
    LiveStudio() {
        state.language = Language::English;
        state.session.web_view = &view;
    }
    // Stopping here also covers a test that an ASSERT ends early. The destructor body runs before
    // any member is destroyed, so the server stops while the state and the view still exist.
    ~LiveStudio() { state.features.live_server.stop(); }
    // The address of a plain int serves as the window handle, as the recording backend opens
    // nothing. A failed ASSERT leaves only this function, not the test that called it.
    void attach() { ASSERT_TRUE(state.session.web_view->attach(&window)); }
    // The pages come back in the order they were loaded, so back() is the page the view was last
    // sent to and the size counts the loads.
    std::vector<std::string> loaded() const {
        std::vector<std::string> urls;
        for (const WebViewCall& c : calls)
            if (c.name == "load_url") urls.push_back(c.text);
        return urls;
    }
};

TEST(StudioLiveGame, TheBridgeSaysWhatItReceivesNow) {
    struct Row {
        double since_last_frame;  ///< editor seconds since the last live frame
        float rate;
        bool turkish;
        const char* text;
    };
    const Row rows[] = {
        {1e9, 0.0f, false, "Now: nothing fed, no match simulation connected"},  // never a frame: not the 120 FPS it is built for
        {1e9, 0.0f, true, "Şu an: veri gelmiyor, bağlı maç simülasyonu yok"},
        {0.2, 58.6f, false, "Now: 59 frames/s"},
        {0.2, 120.0f, true, "Şu an: 120 kare/sn"},
        {3.0, 60.0f, false, "Now: nothing fed, no match simulation connected"},  // the game went away
        {0.2, 0.0f, false, "Now: nothing fed, no match simulation connected"},
    };
    // The text needs both a recent frame and a rate above zero: a gap of 3 seconds hides a rate of
    // 60, and a rate of 0 hides a gap of 0.2. The number is rounded, so 58.6 reads as 59.
    for (const Row& r : rows) {
        EditorState state;
        state.language = language_of(r.turkish);
        state.services.editor_clock = 100.0;
        // The clock stands at 100, so a gap of 0.2 puts the last frame at 99.8. The 1e9 rows skip
        // this line and keep the default time, the state of an editor that never received a frame.
        if (r.since_last_frame < 1e8) state.features.last_live_frame_time = 100.0 - r.since_last_frame;
        state.features.live_feed_rate.frames_per_second = r.rate;
        EXPECT_EQ(live_feed_rate_text(state), r.text) << r.since_last_frame << " " << r.rate;
    }
}

TEST(StudioLiveGame, StartsTheServerAndOpensTheFirstPage) {
    const fs::path project = live_web_game_project("start");
    LiveStudio st;
    st.attach();
    // No route is passed, and the game then opens on index.html#menu, which is also what the
    // session has stored afterwards.
    ASSERT_TRUE(start_embedded_live_game(st.state, project, ""));
    ASSERT_TRUE(st.state.features.live_server.is_running());
    EXPECT_EQ(st.state.session.live_route, "index.html#menu");
    EXPECT_TRUE(st.state.session.live_view);
    const std::string url = st.state.features.live_server.base_url() + "/index.html#menu";
    // The port is asked of the server and not fixed in the test, so only the loopback address in
    // front of it can be compared.
    EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u);
    // The whole list is compared, not just its last entry, so a start that loaded the page twice
    // would fail here.
    ASSERT_EQ(st.loaded(), std::vector<std::string>{url});
    EXPECT_EQ(st.state.session.web_view->current_url(), url);
    EXPECT_EQ(st.state.services.log.lines.front(), "Live QuorJOV 2027 Viewport -> " + url);
    EXPECT_TRUE(is_live_game_viewport_visible(st.state));
    // The page the view was sent to is really served.
    const std::string answer = testing::loopback_http_get(st.state.features.live_server.port(), "/index.html");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer.substr(0, 80);
    EXPECT_NE(answer.find("<html>live game</html>"), std::string::npos);

    // Navigating: an empty route changes nothing, another route is stored and loaded.
    const std::size_t loads = st.loaded().size();
    navigate_embedded_live_game(st.state, "");
    EXPECT_EQ(st.state.session.live_route, "index.html#menu");
    EXPECT_EQ(st.loaded().size(), loads);
    // Switched off by hand so that the check after the next call proves that navigating itself
    // brings the live view back.
    st.state.session.live_view = false;
    navigate_embedded_live_game(st.state, "index.html#game?watch=1");
    EXPECT_EQ(st.state.session.live_route, "index.html#game?watch=1");
    EXPECT_TRUE(st.state.session.live_view);
    EXPECT_EQ(st.loaded().back(), st.state.features.live_server.base_url() + "/index.html#game?watch=1");
}

TEST(StudioLiveGame, ServerFailuresAndAMissingViewAreReported) {
    LiveStudio st;
    st.attach();
    // The folder exists but holds no dist/, which is what makes the start fail.
    const fs::path empty = live_scratch("no-web-game");
    struct Row {
        bool turkish;
        std::string toast;
    };
    // Only the lead of the toast is translated; the server's own error text after the colon is the
    // same in both languages.
    const Row rows[] = {
        {false, "Live game server error: Primary web dist directory not found"},
        {true, "Canl\xC4\xB1 oyun sunucusu ba\xC5\x9Flat\xC4\xB1lamad\xC4\xB1: Primary web dist directory not found"},
    };
    for (const Row& row : rows) {
        st.state.language = language_of(row.turkish);
        // The stored route differs from the one asked for below. Finding it unchanged shows that a
        // failed start does not store the requested route.
        st.state.session.live_route = "index.html#career";
        EXPECT_FALSE(start_embedded_live_game(st.state, empty, "index.html#game"));
        EXPECT_EQ(st.state.services.log.toast_text, row.toast);
        EXPECT_EQ(st.state.session.live_route, "index.html#career");
        EXPECT_FALSE(st.state.session.live_view);
        EXPECT_TRUE(st.loaded().empty());
    }

    // Without an attached view the server still runs and the route is kept, but nothing shows.
    LiveStudio detached;
    const fs::path project = live_web_game_project("detached");
    // The result is false although the server comes up: it tells whether the game can be seen, not
    // whether it is served. A caller that needs the server's state has to ask is_running().
    EXPECT_FALSE(start_embedded_live_game(detached.state, project, "index.html#game"));
    EXPECT_TRUE(detached.state.features.live_server.is_running());
    EXPECT_EQ(detached.state.session.live_route, "index.html#game");
    EXPECT_FALSE(detached.state.session.live_view);
    EXPECT_FALSE(is_live_game_viewport_visible(detached.state));

    // A build without a web view says why the view stays empty, once.
    EditorState plain;
    plain.language = Language::English;
    // This backend refuses to attach, and the reason given here is the text that ends up in the
    // toast.
    EmbeddedGameViewport null_view(make_null_web_view_backend("no web engine in this build"));
    plain.session.web_view = &null_view;
    int window = 0;
    EXPECT_FALSE(null_view.attach(&window));
    EXPECT_FALSE(start_embedded_live_game(plain, project, "index.html#game"));
    EXPECT_EQ(plain.services.log.toast_text, "The live game view stays empty: no web engine in this build");
    // Emptied so that the second start would be caught if it gave the reason again. The message is
    // due once, not on every navigation.
    plain.services.log.toast_text.clear();
    EXPECT_FALSE(start_embedded_live_game(plain, project, "index.html#menu"));
    EXPECT_EQ(plain.services.log.toast_text, "");
    EXPECT_TRUE(plain.features.live_server.is_running());
    // This state is not wrapped in a LiveStudio, so no destructor of the fixture stops its server
    // and the test has to do it.
    plain.features.live_server.stop();
}

TEST(StudioLiveGame, NavigatingStartsTheGameOnlyForAnOpenProject) {
    LiveStudio st;
    st.attach();
    // An empty root means that no project is open. The route is still remembered, but there is
    // nothing to serve, so neither the server nor the view is touched.
    st.state.session.project_root.clear();
    navigate_embedded_live_game(st.state, "index.html#game");
    EXPECT_EQ(st.state.session.live_route, "index.html#game");
    EXPECT_FALSE(st.state.features.live_server.is_running());
    EXPECT_FALSE(st.state.session.live_view);
    EXPECT_TRUE(st.loaded().empty());

    // With a root set, the same call has to start the server before it can load a page.
    st.state.session.project_root = live_web_game_project("navigate");
    navigate_embedded_live_game(st.state, "index.html#club");
    ASSERT_TRUE(st.state.features.live_server.is_running());
    // Starting and navigating together load the page once, and it is the requested route rather
    // than the menu page.
    EXPECT_EQ(st.loaded(), std::vector<std::string>{st.state.features.live_server.base_url() + "/index.html#club"});
    EXPECT_TRUE(is_live_game_viewport_visible(st.state));

    // Each of the three conditions of the shown live game; while it shows, the renderer's counts of its last frame are
    // of a scene image no longer shown, and the status line counts none.
    RenderFrameStats last;
    // The numbers themselves do not matter: shown_scene_frame() hands back either the pointer it
    // was given or null, and the checks compare addresses.
    last.draws = 77;
    last.triangles = 40518;
    EXPECT_EQ(shown_scene_frame(st.state, &last), nullptr);
    // From here each condition is dropped while the other two hold: first the live-view choice,
    // then the attached view, then the running server. That way no check can pass because of a
    // different condition.
    st.state.session.live_view = false;
    EXPECT_FALSE(is_live_game_viewport_visible(st.state));
    EXPECT_EQ(shown_scene_frame(st.state, &last), &last);
    st.state.session.live_view = true;
    st.state.session.web_view->detach();
    EXPECT_FALSE(is_live_game_viewport_visible(st.state));
    EXPECT_EQ(shown_scene_frame(st.state, &last), &last);
    // Attached again before the server stops, otherwise the detached view would already explain
    // the false result.
    st.attach();
    st.state.features.live_server.stop();
    EXPECT_FALSE(is_live_game_viewport_visible(st.state));
}

TEST(StudioLiveGame, AMatchEngineBuildReloadsTheShownGame) {
    const fs::path project = live_web_game_project("reload");
    fs::create_directories(project / "engine" / "wasm");
    // A script that ends at once with success lets the whole build path run without a compiler.
    std::ofstream(project / "engine" / "wasm" / "build.sh") << "exit 0\n";
    LiveStudio st;
    st.attach();
    ASSERT_TRUE(start_embedded_live_game(st.state, project, ""));
    // start_embedded_live_game() was given the folder as an argument, while the build call below
    // gets only the state, so the root is stored there for it.
    st.state.session.project_root = project;
    ProjectBuildRunner runner;
    // Both rounds share one runner and one server, so this also shows that the runner takes a new
    // build once the previous one was polled to its end.
    for (const bool shown : {true, false}) {
        st.state.session.live_view = shown;
        // Without this the reload recorded in the first round would still be in the list during
        // the second, where none is expected.
        st.calls.clear();
        ASSERT_TRUE(trigger_project_build(st.state, st.shell, runner, ProjectBuildKind::WasmMatchEngine))
            << st.state.services.log.toast_text;
        // The result reaches the shell only through this polling. At most 600 rounds with 20 ms
        // pauses are made, about 12 seconds, so a build that hangs fails the ASSERT after the loop
        // instead of blocking the run.
        for (int i = 0; i < 600 && !st.shell.last_build; ++i) {
            poll_project_build_completion(st.state, st.shell, runner, st.state.session.web_view);
            if (!st.shell.last_build) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(st.shell.last_build);
        // Left set, it would end the next round's loop before its first poll, and the checks would
        // read the first build's texts.
        st.shell.last_build.reset();
        const std::string label = project_build_kind_label(ProjectBuildKind::WasmMatchEngine, false);
        const bool reloaded = !st.calls.empty() && st.calls.back().name == "reload";
        EXPECT_EQ(reloaded, shown);
        // A search from position 0 that returns 0 means "starts with". Only the start is compared
        // because the text in the brackets is not known beforehand. With the game hidden the word
        // "succeeded" stands between the label and the bracket.
        EXPECT_EQ(st.state.services.log.toast_text.rfind(label + (shown ? " (" : " succeeded ("), 0), 0u) << st.state.services.log.toast_text;
        EXPECT_EQ(st.state.services.log.toast_text.find("Live game reloaded!") != std::string::npos, shown) << st.state.services.log.toast_text;
        EXPECT_TRUE(st.shell.build_status_ok);
        // The line and the toast keep the result in Turkish too, for a switch while they show.
        const std::string tr_label = project_build_kind_label(ProjectBuildKind::WasmMatchEngine, true);
        const std::string tr_text = std::string(lab::status_text_in(lab::studio_status(st.shell), Language::Turkish));
        EXPECT_EQ(tr_text.rfind("✓ " + tr_label + (shown ? " (" : " tamamlandı ("), 0), 0u) << tr_text;
        EXPECT_EQ(tr_text.find("Canlı oyun yenilendi!") != std::string::npos, shown) << tr_text;
        // The status line carries a check mark and a space that the toast lacks. Together they are
        // 4 bytes in UTF-8, and size() counts bytes, so exactly that prefix is cut.
        EXPECT_EQ(std::string(st.state.services.log.toast_in(true)), tr_text.substr(std::string("✓ ").size()));
        EXPECT_EQ(lab::status_text_in(lab::studio_status(st.shell), Language::English), "✓ " + st.state.services.log.toast_text);
    }
}

TEST(StudioLiveGame, VenueCommandsOpenTheLiveMatch) {
    const fs::path project = live_web_game_project("venue");
    LiveStudio st;
    st.attach();
    st.state.session.project_root = project;
    ProjectBuildRunner runner;
    // The hooks receive this shell and this runner, and the effects of the commands are read from
    // them below: the status line from the shell, the started build from the runner.
    install_studio_plugin_hooks(st.state, st.shell, runner, nullptr);
    setup_plugin_command_dispatcher(st.state, st.state.plugins, nullptr);
    struct Row {
        const char* command;
        std::string route;
        std::string reply;
    };
    // The space in the away team's name is written as %20 because the route becomes part of a URL.
    // The stored route keeps that encoded form.
    const Row rows[] = {
        {"launch_hali_saha_5v5", "index.html#game?street=1&venue=turf-court&size=5&physics=realistic",
         "Launched Pro Halı Saha 5v5 in live viewport"},
        {"launch_stadium_match", "index.html#game?home=Castelmar&away=FC%20Corvana&physics=realistic",
         "Launched stadium match in live viewport"},
    };
    for (const Row& row : rows) {
        // Nothing has started the server before this loop. The first launch brings it up for the
        // project root, and the second only sends the running game to another route.
        const PluginCommandResult result =
            dispatch_studio_plugin_command(st.state, st.state.plugins, nullptr, kGameManagerPluginId, row.command);
        EXPECT_TRUE(result.ok) << row.command;
        EXPECT_EQ(result.message, row.reply);
        EXPECT_EQ(st.state.session.live_route, row.route);
        EXPECT_EQ(st.loaded().back(), st.state.features.live_server.base_url() + "/" + row.route);
        // The line ends with the time of day, which the test cannot know, so the fixed part is
        // compared here and the length in the next check.
        EXPECT_EQ(st.shell.build_status.rfind("\xE2\x9C\x93 Launched live route: " + row.route + " (", 0), 0u)
            << st.shell.build_status;
        // Any time written as hh:mm:ss has the same length as the zeros, so an equal size means
        // nothing else was appended.
        EXPECT_EQ(st.shell.build_status.size(), ("\xE2\x9C\x93 Launched live route: " + row.route + " (00:00:00)").size());
        EXPECT_TRUE(st.shell.build_status_ok);
    }
    EXPECT_TRUE(is_live_game_viewport_visible(st.state));

    // The TS tests start a build of their kind (this project has no client/ folder, so it is refused).
    const PluginCommandResult tests =
        dispatch_studio_plugin_command(st.state, st.state.plugins, nullptr, kGameManagerPluginId, "run_ts_tests");
    EXPECT_FALSE(tests.ok);
    // An empty folder is enough for the command to be accepted. Its ok therefore tells that a
    // build was started, not that any tests passed.
    fs::create_directories(project / "client");
    EXPECT_TRUE(
        dispatch_studio_plugin_command(st.state, st.state.plugins, nullptr, kGameManagerPluginId, "run_ts_tests").ok);
    EXPECT_EQ(runner.active_kind.load(), ProjectBuildKind::TsTypecheckTests);

    // Shutdown stops the build, detaches the view and stops the server.
    stop_studio_services(st.state, runner);
    EXPECT_FALSE(st.state.session.web_view->is_attached());
    EXPECT_FALSE(st.state.features.live_server.is_running());
    EXPECT_FALSE(st.state.services.audio.is_ready());
}

// The broadcast camera follows in the frame loop unless the live game is really shown over the viewport: the
// live-view choice alone, without a served and attached game, leaves the 3D scene in view and the camera follows.
TEST(StudioLiveGame, TheBroadcastCameraStopsOnlyWhileTheLiveGameIsShown) {
    LiveStudio st;
    st.attach();
    st.state.session.project_root = live_web_game_project("broadcast-camera");
    struct Row {
        const char* name;
        bool served;     // the live game's server runs
        bool attached;   // the web view sits over the viewport
        bool live_view;  // the viewport's live-view choice
        bool moves;
    };
    // Only the first row has all three conditions, and only there must the camera hold still. Each
    // other row lacks exactly one of them.
    const Row rows[] = {
        {"shown", true, true, true, false},
        {"live view chosen, nothing served", false, true, true, true},
        {"live view chosen, view detached", true, false, true, true},
        {"scene chosen", true, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The scene is loaded anew for every row, so a camera moved in one row does not carry into
        // the next.
        st.state.load_template(ProjectTemplate::FootballStadium);
        st.state.features.match_demo_enabled = false;
        // The server's state passes from row to row: the first starts it, the second stops it, the
        // third starts it again and the fourth finds it running. Starting works through the
        // project root set above.
        if (row.served && !st.state.features.live_server.is_running())
            navigate_embedded_live_game(st.state, "index.html#game");
        if (!row.served) st.state.features.live_server.stop();
        ASSERT_EQ(st.state.features.live_server.is_running(), row.served);
        if (row.attached && !st.state.session.web_view->is_attached()) st.attach();
        if (!row.attached) st.state.session.web_view->detach();
        // Set after the navigation, because navigating with an attached view switches the live
        // view on by itself and would overwrite the row's choice.
        st.state.session.live_view = row.live_view;
        st.state.features.broadcast_camera_live_follow = true;
        // Reset so that what the director kept from the row before does not decide how this one
        // starts.
        st.state.features.broadcast_camera_director.reset();
        // A marker distance: if the camera is left alone it stays bit for bit the same, so the
        // exact comparison below is sound. One step of a sixtieth of a second has to be enough to
        // change it.
        st.state.viewport.camera.distance = 1234.0f;
        step_broadcast_camera_director_3d(football_stage(st.state), 1.0f / 60.0f, is_live_game_viewport_visible(st.state));
        EXPECT_EQ(st.state.viewport.camera.distance != 1234.0f, row.moves);
    }
}

TEST(StudioLiveGame, ArticulationFollowsThePluginAndTheToggle) {
    LiveStudio st;
    struct Row {
        bool plugin_enabled;
        bool toggle;
        bool enabled;
        float intensity;
    };
    // The toggle alone does nothing without the plugin. The intensity follows the plugin only, so
    // switching the toggle off leaves it at 1 while a disabled plugin sets it to 0.
    const Row rows[] = {{true, true, true, 1.0f}, {true, false, false, 1.0f}, {false, true, false, 0.0f},
                        {false, false, false, 0.0f}};
    for (const Row& row : rows) {
        ASSERT_TRUE(st.state.plugins.manager.set_enabled(kArticulationPluginId, row.plugin_enabled));
        st.state.features.jov_workspace.graphics_profile.secondary_articulation = row.toggle;
        RenderSettings settings;
        // The settings start from the opposite switch and from an intensity no row expects, so a
        // sync that left either value unwritten would fail.
        settings.articulation_enabled = !row.enabled;
        settings.articulation_intensity = 0.4f;
        sync_articulation_to_renderer(st.state, &settings);
        EXPECT_EQ(settings.articulation_enabled, row.enabled);
        EXPECT_EQ(settings.articulation_intensity, row.intensity);
    }
    // Null settings are allowed, and the call has to return without touching anything.
    sync_articulation_to_renderer(st.state, nullptr);

    // The rig's toggle command hands the new state to the renderer at once.
    ASSERT_TRUE(st.state.plugins.manager.set_enabled(kArticulationPluginId, true));
    // The toggle starts on, so three commands give off, on, off, the order of the loop below.
    st.state.features.jov_workspace.graphics_profile.secondary_articulation = true;
    RenderSettings settings;
    settings.articulation_intensity = 0.3f;
    // Only the render settings are given and the other two members are null, so the command has to
    // manage without them.
    const RendererLink link{nullptr, &settings, nullptr};
    for (const bool expected : {false, true, false}) {
        dispatch_studio_plugin_command(st.state, st.state.plugins, &link, kArticulationPluginId, "toggle_articulation");
        EXPECT_EQ(settings.articulation_enabled, expected);
        EXPECT_EQ(settings.articulation_intensity, 1.0f);
    }
}

// A scene opened from outside the open project closes that project: its live game stops with it, the commands
// queued for it are dropped and the view leaves its page; a scene opened inside the project keeps the game running.
TEST(StudioLiveGame, AScenePastTheProjectEndsTheProjectsLiveGame) {
    const fs::path project = live_web_game_project("closed-project");
    // This page beside the built dist/ makes the folder one whose game starts when it is opened,
    // like the "site" row of the last test.
    std::ofstream(project / "index.html") << "<html>site</html>";
    Scene scene;
    scene.name = "Loose";
    const fs::path inside = project / "inside.quorscene";
    const fs::path loose = live_scratch("loose-scene") / "loose.quorscene";
    // Both files hold the same scene, so the different outcomes below can come only from where the
    // files lie.
    std::ofstream(inside) << scene.to_json_pretty();
    std::ofstream(loose) << scene.to_json_pretty();

    LiveStudio st;
    st.attach();
    // start_live_game_for_opened_project() goes by this index, while the session's root is what a
    // scene's path is measured against. Opening by hand needs both.
    st.shell.projects.index = jov::inspect_project_directory(project, 3000);
    st.state.session.project_root = project;
    ASSERT_TRUE(start_live_game_for_opened_project(st.state, st.shell));
    // The id must not be 0. No page is really loaded by the recording view, so nothing fetches the
    // command and it stays pending for the counts below.
    ASSERT_NE(st.state.features.live_server.enqueue_command("toggle_overlay", "{}"), 0u);

    ASSERT_TRUE(load_project_file(st.state, inside, &st.shell));
    EXPECT_TRUE(st.state.features.live_server.is_running()) << "the project stays open";
    EXPECT_EQ(st.state.features.live_server.pending_command_count(), 1u);

    ASSERT_TRUE(load_project_file(st.state, loose, &st.shell));
    EXPECT_TRUE(st.state.session.project_root.empty());
    EXPECT_FALSE(st.state.features.live_server.is_running());
    EXPECT_EQ(st.state.features.live_server.pending_command_count(), 0u);
    EXPECT_FALSE(st.state.session.live_view);
    // The view is sent to a blank page so that it does not keep showing one whose server has
    // stopped.
    EXPECT_EQ(st.loaded().back(), "about:blank");
    EXPECT_EQ(live_game_hidden_reason(st.state, Language::English), "no project open");
}

// The note of what became of the queued commands stands beside the status line written with them (or after them),
// and goes once a later command was queued that the line does not speak of.
TEST(StudioLiveGame, TheStatusLinesDeliveryNoteIsOnlyForCommandsBeforeIt) {
    const fs::path project = live_web_game_project("status-note");
    LiveStudio st;
    std::string error;
    ASSERT_TRUE(st.state.features.live_server.start_for_project(project, 0, &error)) << error;
    // set_studio_status() is given only the shell, so this pointer is its way to the server's
    // queue. The shell does not own the server; it belongs to the state.
    st.shell.live_server = &st.state.features.live_server;
    const lab::LabLiveLink link = lab::studio_live_link(st.state);
    // The delivery state is read anew at each call, so the same lambda gives the note as it stands
    // at that moment.
    const auto note = [&] { return lab::studio_status_delivery_note(st.shell, link.delivery(), Language::English); };

    lab::set_studio_status(st.shell, true, "Undone: the scene shows KRT – LOW again");
    EXPECT_EQ(note(), std::nullopt) << "nothing waits";
    ASSERT_TRUE(lab::queue_lab_command(link, "apply_tactics_v3_schema5", "{}"));
    EXPECT_EQ(note(), std::nullopt) << "the older line says nothing of the command queued after it";

    // A line written after the command covers it, so the note appears with a count of 1.
    lab::set_studio_status(st.shell, true, "Pushed live");
    EXPECT_EQ(note(), "1 queued for the game, no game connected");
    // The first command still waits, yet the note goes away as a whole, since a count of 2 would
    // include a command the line was written before.
    ASSERT_TRUE(lab::queue_lab_command(link, "apply_graphics_profile", "{}"));
    EXPECT_EQ(note(), std::nullopt);
    // The second way of writing a status line has to follow the same rule. Being newer than both
    // commands, it counts 2.
    write_studio_status(st.shell, true, "Launched");
    EXPECT_EQ(note(), "2 queued for the game, no game connected");
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

TEST(StudioLiveGame, AnOpenedProjectStartsItsLiveGameByKind) {
    const fs::path game = live_web_game_project("football-game");
    // This folder is the only difference from dist_only below, so it is what makes the project
    // count as the football game.
    fs::create_directories(game / "client" / "src" / "quor");
    const fs::path site = live_web_game_project("site");
    std::ofstream(site / "index.html") << "<html>site</html>";
    const fs::path dist_only = live_web_game_project("dist-only");
    // Here the opened path is a file and not a folder, so there is no built web game to serve.
    const fs::path scene_file = live_scratch("scene-file") / "level.quorscene";
    std::ofstream(scene_file) << "{}";
    struct Row {
        fs::path path;
        bool started;
        std::string route;
    };
    const Row rows[] = {
        {game, true, "index.html#career"},    // the football game: the stored route
        {site, true, "index.html"},           // a folder with its own page and a built web game
        {dist_only, false, "index.html#career"},
        {scene_file, false, "index.html#career"},
    };
    for (const Row& row : rows) {
        LiveStudio st;
        st.attach();
        // Every row starts from the same stored route. The football game keeps it, the site
        // replaces it with its own page, and the two rows that start nothing must leave it alone.
        st.state.session.live_route = "index.html#career";
        st.shell.projects.index = jov::inspect_project_directory(row.path, 3000);
        EXPECT_EQ(start_live_game_for_opened_project(st.state, st.shell), row.started) << row.path;
        EXPECT_EQ(st.state.features.live_server.is_running(), row.started) << row.path;
        EXPECT_EQ(st.state.session.live_route, row.route);
        // Where nothing was started the list of loaded pages may be empty, and back() on an empty
        // vector is undefined.
        if (row.started) {
            EXPECT_EQ(st.loaded().back(), st.state.features.live_server.base_url() + "/" + row.route);
        }
    }
    // A shell that never opened a project has an empty index, which must be refused rather than
    // served.
    LiveStudio none;
    EXPECT_FALSE(start_live_game_for_opened_project(none.state, none.shell));
}

}  // namespace
}  // namespace quor::editor
