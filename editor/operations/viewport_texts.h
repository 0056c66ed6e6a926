// The viewport's own texts: the live bar's routes, the heads-up lines (replay, player status, scoreboard), the
// camera-preview caption and the gizmo's angle, in English or Turkish.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"

namespace quor::editor {

class EditorState;

/// The web engine that shows the live game on a platform: WPE WebKit on Linux, WKWebView over Metal on macOS.
enum class LiveWebEngine : std::uint8_t { WpeWebKit, MetalWkWebView };
/// The engine of the platform the studio was built for.
LiveWebEngine host_live_web_engine();
/// The live area's status while the game shows: "WPE WebKit active" or "Metal WKWebView active", in the language.
std::string_view live_web_engine_status(Language language, LiveWebEngine engine = host_live_web_engine());

/// One route button of the live bar.
struct LiveRoute {
    std::string_view english;
    std::string_view turkish;
    std::string route;
};
/// The eight route buttons in their order (the stadium match names two sample clubs, percent-encoded).
std::array<LiveRoute, 8> live_routes();

/// "INSTANT REPLAY  1.00x  |  50%": playback speed and cursor (0..1) in per cent.
std::string replay_hud_text(float speed, float cursor_normalized);
/// The player line of play mode: speed, health, wanted stars, mission score and the play camera's name.
std::string player_status_text(const EditorState& state);
/// Name of a play camera mode for the player line: "Hood", "Cockpit", "Cinematic", "Top-Down" for 1..4, else
/// "Chase".
std::string_view play_camera_name(std::uint8_t mode);
/// The scoreboard line of the football templates (2 stadium, 3 five-a-side cage); empty on other templates.
std::string scoreboard_text(const EditorState& state);
/// "CAM PREVIEW: <name>  |  FOV 60°  |  Near 0.25m / Far 1500m", at most 127 bytes.
std::string camera_preview_text(std::string_view name, float fov_deg, float near_clip, float far_clip);
/// "+15.0 deg", at most 31 bytes.
std::string gizmo_angle_text(float angle_deg);

}  // namespace quor::editor
