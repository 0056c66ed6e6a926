// The live web game in the studio: the loopback live-game server started for a project, the route the
// embedded web view shows, the venue launches of the game-manager plugin, and the studio's services
// stopped at shutdown.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"

namespace quor {
struct RenderFrameStats;
struct RenderSettings;
}

namespace quor::editor {

class EditorState;
struct StudioShell;
struct StudioPlugins;
class ProjectBuildRunner;

/// The route stored for an empty one.
inline constexpr std::string_view kDefaultLiveRoute = "index.html#menu";

/// Starts the live-game server for the project (port 41747, or a later free one) and opens the route in
/// the web view; false with a toast when the server does not start, false when the web view is not attached
/// (the server keeps running and the route stays stored; the first time, a toast says why the view is empty).
bool start_embedded_live_game(EditorState& state, const std::filesystem::path& project_root, std::string_view route);
/// Shows another route: starts the live game for the open project when the server is not running.
/// An empty route changes nothing.
void navigate_embedded_live_game(EditorState& state, std::string_view route);
/// Starts the live game of the project just opened: the football game project on the stored route, a
/// workspace folder with an index.html of its own and a built web game on "index.html"; other projects
/// start nothing. False when nothing started.
bool start_live_game_for_opened_project(EditorState& state, StudioShell& shell);
/// Ends the live game of a project the studio no longer has open: the server stops, the commands queued for that
/// game are dropped, and the embedded view leaves its page for the 3D scene.
void close_live_game(EditorState& state);
/// Why the live game is not shown, in a few words ("game server stopped", "no web view here", …, or their
/// Turkish), in the language given; empty while it is shown.
std::string live_game_hidden_reason(const EditorState& state, Language lang);
/// What the live bridge receives now, beside the rate it is built for: "Now: nothing fed, no match simulation
/// connected" when no match frame came in the last second, else "Now: <n> frames/s" (Turkish "Şu an: veri gelmiyor,
/// bağlı maç simülasyonu yok" /
/// "Şu an: <n> kare/sn").
std::string live_feed_rate_text(const EditorState& state);
/// True while the live game replaces the 3D scene: live view on, server running, web view attached.
bool is_live_game_viewport_visible(const EditorState& state);
/// The renderer's counts of its last frame (`renderer_frame`) as counts of what the viewport shows, as the status line
/// names them: none while the live game's page stands in the viewport's place, where the scene is not drawn and the
/// counts left are of an image no longer shown.
const RenderFrameStats* shown_scene_frame(const EditorState& state, const RenderFrameStats* renderer_frame);
/// Whether the embedded web view may open `url`: one of the live-game server's pages or the open project's own
/// (editor/session/web_view.h, `web_view_may_open`).
bool live_game_page_may_open(const EditorState& state, std::string_view url);
/// Hands the shell the studio's live-game server, scene counter and football features (their choreography), of which
/// its status line speaks.
void connect_shell_to_live_game(EditorState& state, StudioShell& shell);

/// The renderer's humanoid articulation follows the workspace graphics profile's switch while the articulation
/// plugin is enabled (intensity 1), else it is off (intensity 0). A null renderer changes nothing.
void sync_articulation_to_renderer(EditorState& state, RenderSettings* renderer);

/// Opens the venue preset's live match (venue and side size of the plugin state) in the embedded game,
/// keeps "✓ Launched live route: <route> (<time>)" as the status line and shows it.
void launch_venue_live_game(EditorState& state, StudioShell& shell, RenderSettings* renderer);

/// Lets "run_ts_tests" start the TS typecheck and modular tests through the studio's build runner (all
/// four outlive the plugin manager's use of the hook).
void connect_plugin_build_runner(EditorState& state, StudioPlugins& plugins, StudioShell& shell,
                                 ProjectBuildRunner& runner);

/// Fills the plugin hooks the studio shell answers: the venue launches and the TS test build.
void install_studio_plugin_hooks(EditorState& state, StudioShell& shell, ProjectBuildRunner& runner,
                                 RenderSettings* renderer);

/// Shutdown of the studio's own services, in order: the running build is cancelled, the web view
/// detached, the live-game server and the live-match receiver stopped, the sound device closed.
void stop_studio_services(EditorState& state, ProjectBuildRunner& runner);

}  // namespace quor::editor
