// Play-mode actions bound to keys and gamepad controls, three layouts and the QUORINPUT1 document.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/gameplay_input.h"

namespace quor {

/// The fifteen player actions of play mode.
enum class GameAction : std::uint8_t {
    MoveForward = 0,
    MoveBackward,
    TurnLeft,
    TurnRight,
    BoostSprint,
    JumpHandbrake,
    FireThrow,
    GravityGrab,
    CycleLauncher,
    UseRepairKit,
    UseNitroCell,
    CycleCamera,
    Shockwave,
    Interact,
    BulletTime,
};

/// Number of actions.
inline constexpr std::size_t kGameActionCount = 15;

/// The three key layouts.
enum class InputPreset : std::uint8_t { WasdStandard = 0, ArrowsLeftHanded = 1, EsdfPro = 2 };

/// The document id of an action; "move_forward" for a value outside 0..14.
std::string_view game_action_id(GameAction action);
/// The Turkish or English label; empty for a value outside 0..14.
std::string_view game_action_label(GameAction action, bool turkish);
/// "WASD Standard", "Arrows (Left-Handed)" or "ESDF Pro" (WASD for unknown values).
std::string_view input_preset_label(InputPreset preset);

/// One action's keys (as the keyboard layer names them) and gamepad control label.
struct ActionBinding {
    GameAction action = GameAction::MoveForward;
    std::string primary;
    std::string secondary;
    std::string gamepad;
    friend bool operator==(const ActionBinding&, const ActionBinding&) = default;
};

/// The bindings of all actions plus analog and mouse settings.
struct InputMap {
    float analog_deadzone = 0.15f;
    float mouse_sensitivity = 1.0f;
    bool invert_y = false;
    InputPreset preset = InputPreset::WasdStandard;
    std::array<ActionBinding, kGameActionCount> bindings{};

    /// Defaults with the WASD Standard layout.
    InputMap();

    /// Rewrites every binding from a layout (unknown values give WASD) and stores the preset value.
    void apply_preset(InputPreset p);
    /// The binding of an action; a value above 14 gives the binding of action 14.
    const ActionBinding& binding(GameAction action) const;
    /// Replaces an action's keys; false and no change for an action above 14 or an empty primary.
    bool set_binding(GameAction action, std::string primary, std::string secondary);
    /// The QUORINPUT1 document.
    std::string to_json_pretty() const;
    /// Applies a QUORINPUT1 document; false for a parse error, a non-object or a wrong "format" (map
    /// unchanged) and for a wrongly typed member (steps before it already applied).
    bool apply_json(std::string_view text);

    friend bool operator==(const InputMap&, const InputMap&) = default;
};

/// The keyboard's gameplay input from held actions: forward +1, backward -1 (both held: 0), side +1 for
/// right and -1 for left (both: 0), first action from jump, second from boost, interact as given, look 0.
GameplayInput gameplay_input_from_actions(bool forward, bool backward, bool left, bool right, bool jump,
                                          bool boost, bool interact);

/// Whether the keyboard layer's key of that name is held (a name it does not know is not held).
using KeyDownQuery = std::function<bool(std::string_view key_name)>;

/// The keyboard's gameplay input through the map: an action is held when its primary key is down, or,
/// only when it is not, its secondary key (an empty name is never down).
GameplayInput keyboard_gameplay_input(const InputMap& map, const KeyDownQuery& key_down, bool interact);

}  // namespace quor
