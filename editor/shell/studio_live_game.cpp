/*
 * Runs the live game inside the studio: a local server serves the project, the embedded web view
 * shows one of its routes, and session.live_view chooses between that page and the 3D scene. The
 * server starts first, since a route's address comes from it, and the route is remembered even
 * when no view can show it. Venue launches and plugin hooks go through the same navigation and
 * visibility check. Closing the game and stopping the studio's services undo these parts in a
 * fixed order.
 */
#include "editor/shell/studio_live_game.h"

#include <cstdio>
#include <ctime>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/labs/lab_kit.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_log.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "editor/texts/ui_texts.h"
#include "engine/project/build_runner.h"
#include "engine/render/render_settings.h"
#include "engine/project/football_project_index.h"
#include "jov/live/live_game_roots.h"
#include "jov/live/live_game_server.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

enum class LiveGameText : std::uint8_t {
    LiveGameServerError, TheLiveGameView, LaunchedLiveRoute, NoProjectOpen, GameServerStopped, NoWebView,
    WebViewUnavailable, SceneShownInstead
};
// The first three texts end in a colon and a space because a route or an error is appended to
// them; the others stand alone as reasons.
constexpr auto kLiveGameTexts = text_table<LiveGameText>({
    {LiveGameText::LiveGameServerError, "Live game server error: ",
     "Canl\xC4\xB1 oyun sunucusu ba\xC5\x9Flat\xC4\xB1lamad\xC4\xB1: "},
    {LiveGameText::TheLiveGameView, "The live game view stays empty: ",
     "Canl\xC4\xB1 oyun g\xC3\xB6r\xC3\xBCn\xC3\xBCm\xC3\xBC bo\xC5\x9F: "},
    {LiveGameText::LaunchedLiveRoute, "\xE2\x9C\x93 Launched live route: ",
     "\xE2\x9C\x93 Canl\xC4\xB1 oyun ba\xC5\x9Flat\xC4\xB1ld\xC4\xB1: "},
    {LiveGameText::NoProjectOpen, "no project open", "açık proje yok"},
    {LiveGameText::GameServerStopped, "game server stopped", "oyun sunucusu kapalı"},
    {LiveGameText::NoWebView, "no web view here", "web görünümü yok"},
    {LiveGameText::WebViewUnavailable, "web view unavailable", "web görünümü hazır değil"},
    {LiveGameText::SceneShownInstead, "3D scene shown", "3B sahne gösteriliyor"},
});

/// Toasts the text followed by `tail` (the same in both languages), in both languages.
void toast_live_text(EditorState& state, LiveGameText text, std::string_view tail) {
    state.services.log.toast_in_both(std::string(kLiveGameTexts(text, Language::English)).append(tail),
                                     std::string(kLiveGameTexts(text, Language::Turkish)).append(tail),
                                     is_turkish(state.language));
}

/// The local wall-clock time as "HH:MM:SS".
std::string live_launch_clock_text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // "HH:MM:SS" takes 8 characters and a terminator; snprintf would cut anything longer at the
    // buffer's end.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Expects a running server and session.live_route already set. Setting live_view is what switches
// the viewport from the scene to the game.
void open_live_route(EditorState& state) {
    const std::string url = state.features.live_server.route_url(state.session.live_route);
    if (state.session.web_view != nullptr) state.session.web_view->load_url(url);
    state.session.live_view = true;
    state.log("Live QuorJOV 2027 Viewport -> " + url);
}

}  // namespace

// True only when the page was opened. False can still leave the server running with the route
// remembered: without an attached view only the display is missing, and a later
// navigate_embedded_live_game can open the page without a new start.
bool start_embedded_live_game(EditorState& state, const std::filesystem::path& project_root, std::string_view route) {
    std::string error;
    if (!state.features.live_server.start_for_project(project_root, jov::kLiveGameDefaultPort, &error)) {
        toast_live_text(state, LiveGameText::LiveGameServerError, error);
        return false;
    }
    // Stored before the view is checked, so the route survives a missing view. A new string is
    // built before the assignment, which lets a caller pass session.live_route itself, as
    // start_live_game_for_opened_project does.
    state.session.live_route = route.empty() ? std::string(kDefaultLiveRoute) : std::string(route);
    if (state.session.web_view == nullptr) return false;
    if (!state.session.web_view->is_attached()) {
        const std::string why = state.session.web_view->take_unavailable_note();
        // An empty note means there is nothing to tell, so the start fails without a toast.
        if (!why.empty()) toast_live_text(state, LiveGameText::TheLiveGameView, why);
        return false;
    }
    open_live_route(state);
    return true;
}

void navigate_embedded_live_game(EditorState& state, std::string_view route) {
    if (route.empty()) return;
    state.session.live_route = std::string(route);
    if (!state.features.live_server.is_running()) {
        // A stopped server is started on demand, and that call opens the route itself. With no
        // project open the route is only remembered.
        if (!state.session.project_root.empty()) start_embedded_live_game(state, state.session.project_root, route);
        return;
    }
    // With the server running but no attached view, the new route waits in session.live_route.
    if (state.session.web_view != nullptr && state.session.web_view->is_attached()) open_live_route(state);
}

bool start_live_game_for_opened_project(EditorState& state, StudioShell& shell) {
    const jov::StudioProjectSummary& project = shell.projects.index.summary;
    if (project.root_path.empty()) return false;
    const std::filesystem::path root(project.root_path);
    // A game project resumes on the route last used; an empty one becomes the default route.
    if (project.kind == jov::StudioProjectKind::QuorJovGame)
        return start_embedded_live_game(state, root, state.session.live_route);
    if (project.kind != jov::StudioProjectKind::WorkspaceFolder) return false;
    std::error_code ec;
    // A plain folder is served only when a web build is found for it and index.html lies in its
    // root. With the error code, a file that cannot be examined counts as missing instead of
    // throwing.
    if (jov::resolve_live_game_roots(root).web_dist.empty() || !std::filesystem::is_regular_file(root / "index.html", ec))
        return false;
    return start_embedded_live_game(state, root, "index.html");
}

// The queue is emptied after the stop, so commands meant for this game do not reach the next one.
// The page is then blanked, unless it already is, because its server is gone.
void close_live_game(EditorState& state) {
    jov::JovLiveGameServer& server = state.features.live_server;
    server.stop();
    server.clear_commands();
    state.session.live_view = false;
    if (state.session.web_view != nullptr && state.session.web_view->is_attached() &&
        state.session.web_view->current_url() != "about:blank")
        state.session.web_view->load_url("about:blank");
}

// Names the first obstacle in the order server, view, attachment, mode: with the server stopped
// and no view, the server is reported. These are the conditions of is_live_game_viewport_visible,
// so an empty text means the game is showing; a change to one belongs in both.
std::string live_game_hidden_reason(const EditorState& state, Language lang) {
    const auto say = [lang](LiveGameText text) { return std::string(kLiveGameTexts(text, lang)); };
    if (!state.features.live_server.is_running())
        return say(state.session.project_root.empty() ? LiveGameText::NoProjectOpen : LiveGameText::GameServerStopped);
    if (state.session.web_view == nullptr) return say(LiveGameText::NoWebView);
    if (!state.session.web_view->is_attached()) return say(LiveGameText::WebViewUnavailable);
    if (!state.session.live_view) return say(LiveGameText::SceneShownInstead);
    return {};
}

std::string live_feed_rate_text(const EditorState& state) {
    const bool turkish = is_turkish(state.language);
    const FootballFeatures& f = state.features;
    // A feed counts as live for 1.0 on the editor clock after its last frame: at 12.4, a frame
    // from 11.6 still counts and one from 11.0 does not.
    const bool receiving = state.services.editor_clock - f.last_live_frame_time <= 1.0;
    // Written as "not greater than zero" so that a NaN rate also takes this branch.
    if (!receiving || !(f.live_feed_rate.frames_per_second > 0.0f))
        return turkish ? "\xC5\x9Eu an: veri gelmiyor, ba\xC4\x9Fl\xC4\xB1 ma\xC3\xA7 sim\xC3\xBClasyonu yok" : "Now: nothing fed, no match simulation connected";
    char text[64];
    // The rate is rounded to a whole number: 59.6 shows as 60.
    std::snprintf(text, sizeof text, turkish ? "\xC5\x9Eu an: %.0f kare/sn" : "Now: %.0f frames/s",
                  static_cast<double>(f.live_feed_rate.frames_per_second));
    return text;
}

// Callers use web_view right after a true answer without a null check of their own, so the pointer
// and attachment tests must stay part of it.
bool is_live_game_viewport_visible(const EditorState& state) {
    return state.session.live_view && state.features.live_server.is_running() && state.session.web_view != nullptr &&
           state.session.web_view->is_attached();
}

const RenderFrameStats* shown_scene_frame(const EditorState& state, const RenderFrameStats* renderer_frame) {
    // While the game covers the viewport the scene's figures would describe something not on
    // screen, so there are none to show.
    return is_live_game_viewport_visible(state) ? nullptr : renderer_frame;
}

bool live_game_page_may_open(const EditorState& state, std::string_view url) {
    return web_view_may_open(url, state.features.live_server.base_url(), state.session.project_root);
}

// The shell gets plain pointers into the state and owns none of them, so the state has to outlive
// their use. studio_status needs scene_serial and features to notice a stale line.
void connect_shell_to_live_game(EditorState& state, StudioShell& shell) {
    shell.live_server = &state.features.live_server;
    shell.scene_serial = &state.session.scene_serial;
    shell.features = &state.features;
}

void sync_articulation_to_renderer(EditorState& state, RenderSettings* renderer) {
    // The link lives on the stack for this one call and carries only the render settings.
    const RendererLink link{nullptr, renderer, nullptr};
    sync_articulation_to_renderer(state.features, state.plugins, &link);
}

void launch_venue_live_game(EditorState& state, StudioShell& shell, RenderSettings* renderer) {
    jov::VenueMatchPresetSnapshot preset;
    // An unknown venue or a team size of zero or less leaves the preset's default in place. The
    // sign test also comes before the cast, where -1 would turn into 4294967295.
    if (jov::VenueMatchPresetSnapshot::is_valid_venue(state.plugins.venue_id)) preset.venue = state.plugins.venue_id;
    if (state.plugins.team_size > 0) preset.team_size = static_cast<std::uint32_t>(state.plugins.team_size);
    const std::string route = preset.build_live_route(false, false, 2);
    navigate_embedded_live_game(state, route);
    sync_articulation_to_renderer(state, renderer);
    // Built once, so that the English and Turkish lines carry the same route and time.
    const std::string tail = route + " (" + live_launch_clock_text() + ")";
    const lab::LabStatus status = lab::status_in_both(
        true, [&](Language l) { return std::string(kLiveGameTexts(LiveGameText::LaunchedLiveRoute, l)) + tail; },
        state.language);
    write_studio_status(shell, status.ok, status.text, status.text_en, status.text_tr);
    state.services.log.toast_in_both(status.text_en, status.text_tr, is_turkish(state.language));
}

void connect_plugin_build_runner(EditorState& state, StudioPlugins& plugins, StudioShell& shell,
                                 ProjectBuildRunner& runner) {
    // The hook keeps references to state, shell and runner, so all three must live as long as it
    // can be called.
    plugins.hooks.run_ts_tests = [&state, &shell, &runner] {
        return trigger_project_build(state, shell, runner, ProjectBuildKind::TsTypecheckTests);
    };
}

void install_studio_plugin_hooks(EditorState& state, StudioShell& shell, ProjectBuildRunner& runner,
                                 RenderSettings* renderer) {
    StudioPluginHooks& hooks = state.plugins.hooks;
    hooks.launch_venue_live = [&state, &shell, renderer] { launch_venue_live_game(state, shell, renderer); };
    hooks.run_live_game_script = [&state](std::string_view script) {
        // A script sent while the game is not on screen is dropped, not kept for later.
        if (is_live_game_viewport_visible(state)) state.session.web_view->eval_js(script);
    };
    connect_plugin_build_runner(state, state.plugins, shell, runner);
}

void stop_studio_services(EditorState& state, ProjectBuildRunner& runner) {
    // The running build is cancelled first, and the page is detached before the server it loads
    // from stops.
    runner.cancel();
    if (state.session.web_view != nullptr) state.session.web_view->detach();
    state.features.live_server.stop();
    state.features.udp_receiver.stop();
    state.services.audio.shutdown();
}

}  // namespace quor::editor
