/*
 * Turns key presses into changes of the play state and the game session. A press goes first to the
 * session's script event, then through the key table, and a bound action is carried out in one
 * switch. Some actions only set a field of PlayerState for the frame loop to read later; others
 * change the session at once.
 */
#include "runtime/player/player_state.h"

#include <cstdint>

#include "engine/core/text_util.h"
#include "engine/session/game_session.h"
#include "engine/world/game_save_snapshot.h"

namespace quor::runtime {

ViewportCamera initial_play_camera() {
    ViewportCamera camera;
    camera.target = {48.0, 2.0, 56.0};
    camera.distance = 18.0f;
    camera.yaw = 0.55f;
    camera.pitch = 0.36f;
    camera.fov_deg = 58.0f;
    camera.near_clip = 0.25f;
    camera.far_clip = 2200.0f;
    camera.trauma = 0.0f;
    camera.shake_time = 0.0f;
    return camera;
}

std::filesystem::path player_quick_save_path() { return GameSaveSnapshot::default_save_path(); }

std::filesystem::path player_capture_path(const std::filesystem::path& quick_save_path) {
    return quick_save_path.parent_path() / "runtime_capture.png";
}

void apply_player_action(PlayerKeyAction action, PlayerState& state, GameSession& session,
                         const std::filesystem::path& quick_save_path, std::string* failure) {
    switch (action) {
        case PlayerKeyAction::NextCameraRig: state.rig = next_camera_rig(state.rig); break;
        // The loop clears this flag before each event drain, so a press counts for one frame and
        // two presses within it count once.
        case PlayerKeyAction::Interact: state.interact = true; break;
        case PlayerKeyAction::ToggleMute: session.audio.set_muted(!session.audio.is_muted()); break;
        case PlayerKeyAction::TogglePause: state.paused = !state.paused; break;
        case PlayerKeyAction::RepairVehicle: session.repair_player_vehicle(); break;
        case PlayerKeyAction::NextWeather: {
            // Preset 3 wraps: (3 + 1) % 4 = 0, so the cast back stays within 0..3.
            const auto next = static_cast<std::uint8_t>((static_cast<unsigned>(session.scene.environment.weather) + 1u) % 4u);
            session.scene.environment.apply_weather_preset(static_cast<WeatherKind>(next));
            break;
        }
        case PlayerKeyAction::Quit: state.quit_requested = true; break;
        case PlayerKeyAction::QuickSave: {
            std::string error;
            if (!GameSaveSnapshot::capture(session.scene, session.missions, session.wanted).save_atomic(quick_save_path, &error) &&
                failure != nullptr)
                *failure = "Quick save failed: " + detail::printable_text(error);
            break;
        }
        case PlayerKeyAction::QuickLoad:
            if (const auto snapshot = GameSaveSnapshot::load_from(GameSaveSnapshot::save_to_read(quick_save_path))) {
                snapshot->apply_to(session.scene, session.missions, session.wanted);
                // Reached only after a snapshot was applied; a load that finds none leaves the
                // running physics as it is.
                session.physics.reset();
            }
            break;
        // The action handed back by handle_player_key_press tells the caller to take the picture.
        case PlayerKeyAction::Screenshot: break;
    }
}

std::optional<PlayerKeyAction> handle_player_key_press(std::string_view key_name, PlayerState& state,
                                                       GameSession& session,
                                                       const std::filesystem::path& quick_save_path,
                                                       std::string* failure) {
    // The script event also fires for unbound keys, and before the action: on F9 it runs on the
    // session as it was before the load.
    if (!key_name.empty()) session.fire_blueprint_key(key_name);
    const auto action = player_key_action(key_name);
    if (action) apply_player_action(*action, state, session, quick_save_path, failure);
    return action;
}

}  // namespace quor::runtime
