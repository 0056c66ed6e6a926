// The windowed player's keys: which key name does what.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quor::runtime {

/// What a key press does in the windowed player.
enum class PlayerKeyAction : std::uint8_t {
    NextCameraRig,  ///< next play-camera rig (0..4, wrapping)
    Interact,       ///< enter or leave a vehicle this frame
    ToggleMute,     ///< mute or unmute the session's audio
    TogglePause,    ///< pause or resume the simulation (drawing goes on)
    RepairVehicle,  ///< restore the player vehicle's health
    NextWeather,    ///< next weather preset (0..3, wrapping)
    Quit,           ///< end the loop after this frame
    QuickSave,      ///< write the quick save
    QuickLoad,      ///< read the quick save back
    Screenshot,     ///< write runtime_capture.png beside the quick save
};

/// One row of the key table: the key's name as the windowing layer spells it, and its action.
struct PlayerKeyBinding {
    std::string_view key_name;
    PlayerKeyAction action;
};

/// The key table of the windowed player.
inline constexpr PlayerKeyBinding kPlayerKeyBindings[] = {
    {"C", PlayerKeyAction::NextCameraRig},  {"F", PlayerKeyAction::Interact},
    {"M", PlayerKeyAction::ToggleMute},     {"P", PlayerKeyAction::TogglePause},
    {"R", PlayerKeyAction::RepairVehicle},  {"T", PlayerKeyAction::NextWeather},
    {"Escape", PlayerKeyAction::Quit},      {"F5", PlayerKeyAction::QuickSave},
    {"F9", PlayerKeyAction::QuickLoad},     {"F12", PlayerKeyAction::Screenshot},
};

/// The action of a key name (exact, case-sensitive); none for keys the player ignores.
std::optional<PlayerKeyAction> player_key_action(std::string_view key_name);

}  // namespace quor::runtime
