// What the windowed player keeps between frames apart from its window and device, and what its keys do
// to that state and to the game session.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "runtime/player/player_keys.h"

namespace quor {
class GameSession;
}

namespace quor::runtime {

/// Play state of the windowed loop.
struct PlayerState {
    CameraRigMode rig = CameraRigMode::Chase;  ///< play-camera rig, cycled by C and the gamepad
    bool paused = false;                       ///< simulation stopped; drawing goes on
    bool quit_requested = false;               ///< the loop ends after the current frame
    bool interact = false;                     ///< F was pressed this frame
    double elapsed_seconds = 0.0;              ///< play time, growing also while paused
};

/// The play camera a windowed player starts with: target (48, 2, 56), distance 18, yaw 0.55, pitch 0.36,
/// 58 degrees, clip 0.25..2200, no shake.
ViewportCamera initial_play_camera();

/// The quick-save file (`GameSaveSnapshot::default_save_path`: quicksave.json in the app data folder).
std::filesystem::path player_quick_save_path();
/// The screenshot file: runtime_capture.png in the quick save's folder.
std::filesystem::path player_capture_path(const std::filesystem::path& quick_save_path);

/// Carries out an action on the state and the session; the screenshot is left to the caller (it needs the
/// renderer). A quick save that fails and a quick load that finds no save change nothing; a quick load of the
/// default file reads the older data folder's save when only that one exists (`GameSaveSnapshot::save_to_read`).
/// A quick save that fails puts one line for standard error into *failure (when not null): "Quick save failed: "
/// and the writer's reason.
void apply_player_action(PlayerKeyAction action, PlayerState& state, GameSession& session,
                         const std::filesystem::path& quick_save_path, std::string* failure = nullptr);

/// A key press that is not a repeat: fires the session's visual-script key event for a non-empty name, then
/// applies the key's action, which is returned (none for other keys); `failure` as for apply_player_action.
std::optional<PlayerKeyAction> handle_player_key_press(std::string_view key_name, PlayerState& state,
                                                       GameSession& session,
                                                       const std::filesystem::path& quick_save_path,
                                                       std::string* failure = nullptr);

}  // namespace quor::runtime
