// The workspace bridge against the live game end to end: the studio's pushes reach a fake page over a real loopback
// live-game server, and what the page puts back is pulled.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/workspace_bridge.h"
#include "engine/project/build_runner.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/workspace/workspace_file.h"
#include "tests/lab_tabs/lab_tabs_live_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::http_get_body;
using testing::LabTabsLive;

// The workspace bridge against the live game: the fake page below reads the workspace each time the studio
// raises the page event, and writes it back with PUT as the web game does.
class WorkspaceBridgeLive : public LabTabsLive {
protected:
    // The base SetUp has to run first, because state and shell come from it and the hooks are
    // installed on them. The live view is switched on last; with it off a push still saves the
    // file but runs no script, as the hidden-game test below checks.
    void SetUp() override {
        LabTabsLive::SetUp();
        install_studio_plugin_hooks(state, shell, runner_, nullptr);
        state.session.live_view = true;
    }

    /// The fake page: when the studio's last script is the page event, it fetches the workspace document.
    std::optional<nlohmann::json> page_reads_workspace() {
        // Only the newest script counts, so a test must call this straight after the push it
        // checks. Any script run after the page event makes the result nullopt.
        const std::vector<std::string> run = scripts();
        if (run.empty() || run.back() != kPageEvent) return std::nullopt;
        // The document is fetched twice: once as the raw answer, to check the status line, and
        // once as the body alone for the parser. rfind with position 0 is a prefix test.
        const std::string answer = testing::loopback_http_get(state.features.live_server.port(), "/quor-studio/workspace.json");
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer.substr(0, 80);
        // The third argument turns parse exceptions off. Broken text then comes back as a
        // discarded value, which becomes nullopt, and the caller's has_value check fails instead
        // of the test throwing.
        auto doc = nlohmann::json::parse(http_get_body(state.features.live_server.port(), "/quor-studio/workspace.json"),
                                         nullptr, false);
        if (doc.is_discarded()) return std::nullopt;
        return doc;
    }
    // Returns the raw answer, status line and headers included, so a caller can check the status
    // and search the body in one string.
    std::string page_puts_workspace(const std::string& text) {
        return testing::loopback_http_request(state.features.live_server.port(), "PUT", "/quor-studio/workspace.json", text);
    }

    // Compared as a whole string with the script the studio ran, so a change of one character in
    // the push's script must be made here as well.
    static constexpr std::string_view kPageEvent =
        "window.dispatchEvent(new CustomEvent('quor-studio-workspace-updated'));";
    // A member and not a local of SetUp, so the runner handed to the hooks is still there while
    // the test body runs.
    ProjectBuildRunner runner_;
};

TEST_F(WorkspaceBridgeLive, APushReachesThePageAndThePagesEditIsPulledBack) {
    // Scripts are run only for a visible game. Asserting it here keeps a setup problem from
    // showing up later as a missing page event.
    ASSERT_TRUE(is_live_game_viewport_visible(state));
    // The lab copies its director into its group (the settings as set, the results computed from them) and pushes.
    auto& mind = state.labs->director<jov::MindManagerTacticalAdapterDirector>();
    // The preset goes in before the formation, so it cannot replace the 4-4-2 set after it.
    mind.apply_preset("protect-tired-lead");
    mind.config.formation_id = "4-4-2";
    // The manager action is a result computed from the settings. It is kept here so that the
    // document can be compared with what the lab showed before the push.
    const std::string action = mind.shown().manager_action;
    lab::copy_config(mind, state.features.jov_workspace.mind_manager_tactical);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    std::optional<nlohmann::json> page = page_reads_workspace();
    ASSERT_TRUE(page.has_value()) << "the page event was not raised";
    EXPECT_EQ((*page)["format"], "DUDUDER_IZIVOVEZO_V1");
    // The first push of a fresh state carries revision 2, and each later push goes one above the
    // revision held at that time.
    EXPECT_EQ((*page)["revision"], 2);
    EXPECT_EQ((*page)["sourceApp"], "QuorGameStudio");
    EXPECT_EQ((*page)["mindManagerTactical"]["managerAction"], action);
    EXPECT_EQ((*page)["mindManagerTactical"]["formationId"], "4-4-2");

    // The page edits the document and writes it back; the studio pulls it.
    (*page)["mindManagerTactical"]["managerAction"] = "improve-attack";
    (*page)["mindManagerTactical"]["playerStat99"] = 120;
    (*page)["mindManagerTactical"]["presetId"] = "protect-tired-lead";
    (*page)["revision"] = 41;
    // The edits above cover different paths: managerAction is a computed result, 120 lies over the
    // stat's limit, presetId makes the pull apply a preset, and 41 is a jump and not the next
    // number after 2.
    const std::string put = page_puts_workspace(page->dump());
    EXPECT_EQ(put.rfind("HTTP/1.1 200", 0), 0u) << put.substr(0, 80);
    EXPECT_NE(put.find(R"({"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"})"), std::string::npos) << put;
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
    // The pull is checked in two places: the workspace group here and the lab's own director
    // below. The group's shown result is the text the page wrote, "improve-attack", and not the
    // action computed before the push.
    const jov::MindManagerTacticalAdapterConfig& record = state.features.jov_workspace.mind_manager_tactical.config;
    EXPECT_EQ(state.features.jov_workspace.mind_manager_tactical.shown.manager_action, "improve-attack");
    EXPECT_EQ(record.player_stat, 99) << "the reader holds the stat to 99";
    const auto& director = state.labs->director<jov::MindManagerTacticalAdapterDirector>();
    EXPECT_EQ(director.config.preset_id, "protect-tired-lead") << "the preset is applied first";
    EXPECT_EQ(director.config.player_stat, 99) << "then the listed fields";
    // The page left formationId alone, so the document still lists 4-4-2. As listed fields go on
    // after the preset, the formation outlives the preset being applied again.
    EXPECT_EQ(director.config.formation_id, "4-4-2");
    // The studio takes over the page's revision and does not go on from its own 2. The push below
    // therefore sends 41 + 1 = 42.
    EXPECT_EQ(state.features.workspace_revision, 41u);
    const std::string& toast = state.services.log.toast_text;
    EXPECT_EQ(toast, "Loaded DUDUDER_IZIVOVEZO_V1 from QuorGameStudio (rev 41)");
    ASSERT_TRUE(sync_push_jov_workspace(state));
    page = page_reads_workspace();
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ((*page)["revision"], 42);
}

TEST_F(WorkspaceBridgeLive, TheV3FlagsSyncReachesThePageWithTheOverridesAndTheNextRevision) {
    // A reference into the workspace itself, so the preset and the forced flag change the very
    // group that is synced.
    jov::V3FlagOverridesSnapshot& overrides = state.features.jov_workspace.v3_flags;
    apply_v3_flag_preset(overrides, v3_flag_presets()[4], Language::English);  // Home vs Away A/B
    // Forced after the preset, so whatever the preset holds for this flag, Off is the value that
    // stands.
    set_v3_flag_force(overrides, "v3-gk-1v1", V3FlagForce::Off);
    const lab::LabStatus first = sync_v3_flags(lab::studio_live_link(state), overrides, state.features.workspace_revision, Language::English);
    // Read after the sync, because the sync raises the revision. Read before it, the number would
    // be one too low for the text and for the page's document.
    const std::uint32_t rev = state.features.workspace_revision;
    EXPECT_EQ(first.text, "✓ V3 flags synced to workspace (5 · rev " + std::to_string(rev) + " · 09:05:03)");
    const std::optional<nlohmann::json> page = page_reads_workspace();
    ASSERT_TRUE(page.has_value()) << "the page event was not raised";
    EXPECT_EQ((*page)["revision"], rev);
    EXPECT_EQ((*page)["v3Flags"]["overrides"]["v3-gk-1v1"], false);
    EXPECT_EQ((*page)["v3Flags"]["overrides"]["v3-runs"], true);
    // v3-runs is on in the overrides while "runs" is listed in awayOff, so the two lists can
    // disagree about a flag. The overrides use ids with the v3- prefix, awayOff the short names.
    EXPECT_EQ((*page)["v3Flags"]["awayOff"], (nlohmann::json::array({"structure", "runs"})));
    EXPECT_TRUE(fetched_commands().empty());  // no command: the page reads the workspace

    const lab::LabStatus second = sync_v3_flags(lab::studio_live_link(state), overrides, state.features.workspace_revision, Language::English);
    EXPECT_EQ(second.text, "✓ V3 flags synced to workspace (5 · rev " + std::to_string(rev + 1) + " · 09:05:03)");
}

TEST_F(WorkspaceBridgeLive, HiddenOrStoppedTheGameGetsNoScriptButTheFileIsSaved) {
    state.session.live_view = false;
    // The number of scripts is compared before and after, so scripts run during setup do not
    // matter.
    const std::size_t before = scripts().size();
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(scripts().size(), before);
    EXPECT_EQ(state.services.log.toast_text, "DUDUDER_IZIVOVEZO_V1 -> QuorJOV synced!");
    // The view is shown again before the server stops. The second push then has the stopped server
    // as its one reason to run no script.
    state.session.live_view = true;
    state.features.live_server.stop();
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(scripts().size(), before);
    // Reads the file back from disk and not from the state, which shows that the save does not
    // depend on the game.
    EXPECT_TRUE(jov::load_jov_workspace(jov::default_jov_workspace_file()).has_value());
}

/// The object a studio-control script hands the page: the text inside JSON.parse('…') unescaped and parsed.
nlohmann::json script_payload(const std::string& script) {
    const std::string open = "JSON.parse('";
    const std::size_t from = script.find(open);
    // The closing mark is searched from the end, so the same characters inside the payload would
    // not cut it short.
    const std::size_t to = script.rfind("'));");
    // With a mark missing, or the closing one before the payload's start, the result is a null
    // value. The caller's is_object check then fails.
    if (from == std::string::npos || to == std::string::npos || to < from + open.size()) return nlohmann::json();
    std::string text;
    for (std::size_t i = from + open.size(); i < to; ++i) {
        // A backslash with nothing after it before the closing mark is copied as it stands, so the
        // pair below never reads past the payload.
        if (script[i] != '\\' || i + 1 >= to) {
            text += script[i];
            continue;
        }
        const char next = script[++i];
        text += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return nlohmann::json::parse(text, nullptr, false);
}

TEST_F(WorkspaceBridgeLive, ThePushLiveButtonReachesThePageAndListsThePullForIt) {
    // The lab works on the features it is given. The profile chosen through it is in the document
    // below without a separate copy step.
    GameplayLab g = gameplay_lab(state.features);
    choose_dribbling_profile(g, "v25");
    const lab::LabStatus status = push_gameplay_live(lab::studio_live_link(state), state.features.workspace_revision, Language::English);
    EXPECT_TRUE(status.ok) << status.text;
    // The push raises the page event, then the button asks the page to pull.
    const std::vector<std::string> run = scripts();
    // Also guards the size() - 2 index below, which would wrap round with fewer than two scripts.
    ASSERT_GE(run.size(), 2u);
    EXPECT_EQ(run[run.size() - 2], kPageEvent);
    EXPECT_EQ(run.back(),
              "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute('pull_workspace', {});");
    const auto doc = nlohmann::json::parse(http_get_body(state.features.live_server.port(), "/quor-studio/workspace.json"),
                                           nullptr, false);
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(doc["dribbling"]["profileId"], "v25");
    EXPECT_EQ(doc["revision"], state.features.workspace_revision);
    // The page's command list, as it reads it.
    const auto listed = nlohmann::json::parse(
        http_get_body(state.features.live_server.port(), "/quor-studio/commands.json?after=0"), nullptr, false);
    ASSERT_TRUE(listed.is_object());
    // The pull both runs as a script and stands in the command list, so a page that only reads the
    // list learns of it too.
    ASSERT_EQ(listed["commands"].size(), 1u);
    EXPECT_EQ(listed["commands"][0]["type"], "pull_workspace");
    EXPECT_EQ(listed["commands"][0]["payload"], nlohmann::json::object());

    // The graphics push: its script hands the page the very object the queue holds.
    ASSERT_TRUE(apply_jov_graphics_live(state, shell, nullptr));
    const std::string payload = graphics_profile_payload(state.features.jov_workspace.graphics_profile);
    const auto commands = fetched_commands();
    // Two, because the pull read above is still listed: fetching the list does not take commands
    // off it.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1], (std::pair<std::string, std::string>{"apply_graphics_profile", payload}));
    EXPECT_EQ(payload.find(' '), std::string::npos) << "compact";
    // The script carries the payload in escaped form, so the two are compared as parsed values and
    // not as text.
    const nlohmann::json handed = script_payload(scripts().back());
    ASSERT_TRUE(handed.is_object()) << scripts().back();
    EXPECT_EQ(handed, nlohmann::json::parse(payload));

    // With the server stopped the game is not shown: the file is still saved, no script runs.
    state.features.live_server.stop();
    const std::size_t before = scripts().size();
    const std::uint32_t revision = state.features.workspace_revision;
    const lab::LabStatus stopped = push_gameplay_live(lab::studio_live_link(state), state.features.workspace_revision, Language::Turkish);
    EXPECT_TRUE(stopped.ok);
    // The expected text ends just before the time, so this prefix test does not depend on the
    // clock.
    EXPECT_EQ(stopped.text.rfind("✓ Oynanış/Taktik canlı oyuna gönderildi (rev " + std::to_string(revision + 1) + " · ", 0),
              0u)
        << stopped.text;
    EXPECT_EQ(scripts().size(), before);
    EXPECT_EQ(jov::load_jov_workspace(jov::default_jov_workspace_file())->revision, revision + 1);
}

TEST_F(WorkspaceBridgeLive, ThePagesTelemetryReachesTheStatusLine) {
    const std::string posted = testing::loopback_http_request(state.features.live_server.port(), "POST",
                                                              "/quor-studio/telemetry.json",
                                                              R"({"fps":60,"p95FrameMs":17.4,"page":"index.html#menu"})");
    EXPECT_EQ(posted.rfind("HTTP/1.1 200", 0), 0u) << posted.substr(0, 80);
    // The status is read right after the answer arrives, with no wait, so the server must have
    // stored the sample before it replies.
    EXPECT_EQ(live_bridge_status(state.features.live_server.latest_telemetry(), Language::English).text,
              "● QuorJOV LIVE CONNECTED (60 FPS · P95 17.4ms · index.html#menu)");
}

TEST_F(WorkspaceBridgeLive, ConcurrentPagePutsAndPushesNeverLeaveABrokenFile) {
    jov::JovProjectWorkspace page_doc;
    page_doc.source_app = "page";
    // Built once before the thread starts and only read afterwards, so the page thread needs no
    // lock for it.
    const std::string text = page_doc.to_json_pretty();
    std::atomic<int> puts_ok{0};
    // The lambda captures locals by reference and the thread must be joined before they go. Hence
    // EXPECT and no ASSERT up to the join: an early return would destroy a joinable thread and end
    // the process.
    std::thread page([&] {
        for (int i = 0; i < 200; ++i)
            if (page_puts_workspace(text).rfind("HTTP/1.1 200", 0) == 0) ++puts_ok;
    });
    int pushes_ok = 0;
    for (int i = 0; i < 200; ++i) {
        if (sync_push_jov_workspace(state)) ++pushes_ok;
        // Loads the file while the page is still writing, at i = 0, 20 and so on to 180, ten times
        // in all. Each load must find a whole document, the page's or the studio's.
        if (i % 20 == 0) { EXPECT_TRUE(jov::load_jov_workspace(jov::default_jov_workspace_file()).has_value()); }
    }
    page.join();
    EXPECT_EQ(pushes_ok, 200);
    EXPECT_EQ(puts_ok.load(), 200);
    EXPECT_TRUE(jov::load_jov_workspace(jov::default_jov_workspace_file()).has_value());
    const fs::path file = jov::default_jov_workspace_file();
    // Once both writers are done, no partial file may be left beside the workspace file.
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
}

TEST_F(WorkspaceBridgeLive, TheVenueLaunchOpensAPageTheServerServes) {
    launch_jov_venue_live(state, shell, nullptr);
    std::string url;
    // Keeps the last load_url, the page the view ends up on.
    for (const WebViewCall& c : calls_)
        if (c.name == "load_url") url = c.text;
    const std::string base = state.features.live_server.base_url() + "/";
    // An ASSERT, because the cut below takes the base's length off the front and makes sense only
    // if the url starts with it.
    ASSERT_EQ(url.rfind(base, 0), 0u) << url;
    // Takes the part between the base and the '#', so base + "index.html#..." gives "/index.html".
    // The fragment is left out because it is not part of an HTTP request. Without a '#', the count
    // is still huge and substr takes the rest of the url.
    const std::string path = "/" + url.substr(base.size(), url.find('#') - base.size());
    EXPECT_EQ(path, "/index.html");
    EXPECT_EQ(http_get_body(state.features.live_server.port(), path), "<html>live game</html>");
}

}  // namespace
}  // namespace quor::editor
