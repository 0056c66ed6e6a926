/*
 * Keeps the key bindings and input settings of the player, stores them as JSON and turns held keys
 * into a frame's input. Constant tables indexed by the number of an action or preset supply the
 * ids, labels and default keys, so their row order has to match the enums. A preset fills every
 * binding, and single bindings are then changed on top of it, both by hand and when a saved
 * document is read. The keyboard query looks keys up by the stored names.
 */
#include "engine/core/input_map.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor {
namespace {

// The id is the key under which an action's binding is saved, so changing one makes saved bindings
// for that action go unread.
struct ActionInfo {
    const char* id;
    const char* english;
    const char* turkish;
    const char* gamepad;
};

constexpr ActionInfo kActions[kGameActionCount] = {
    {"move_forward", "Move Forward / Throttle", "İleri / Gaz", "RT / LStick Up"},
    {"move_backward", "Move Backward / Brake", "Geri / Fren", "LT / LStick Down"},
    {"turn_left", "Turn / Strafe Left", "Sola Dön", "LStick Left"},
    {"turn_right", "Turn / Strafe Right", "Sağa Dön", "LStick Right"},
    {"boost_sprint", "Boost / Sprint", "Nitro / Koş", "LB / L1"},
    {"jump_handbrake", "Jump / Handbrake", "Zıpla / El Freni", "A / Cross"},
    {"fire_throw", "Fire / Throw", "Ateş Et / Fırlat", "RB / R1"},
    {"gravity_grab", "GravityGrab Pick/Drop", "GravityGrab Tut/Bırak", "X / Square"},
    {"cycle_launcher", "Cycle Launcher Mode", "Fırlatıcı Değiştir", "D-Pad Right"},
    {"use_repair_kit", "Use Repair Kit", "Tamir Kiti Kullan", "D-Pad Up"},
    {"use_nitro_cell", "Use Nitro Cell", "Nitro Hücresi Kullan", "D-Pad Down"},
    {"cycle_camera", "Cycle Camera Rig", "Kamera Modu Değiştir", "Y / Triangle"},
    {"shockwave", "Radial Shockwave", "Şok Dalgası Patlat", "B / Circle"},
    {"interact", "Interact / Enter-Exit", "Etkileşim / Bin-İn", "X / Square"},
    {"bullet_time", "Bullet-Time (0.25x)", "Ağır Çekim (0.25x)", "RS / R3"},
};

// An empty secondary means the action has no second key.
struct Keys {
    const char* primary;
    const char* secondary;
};

// Layout tables, one row per action; the stored names are kept as written (the key resolver maps
// "LShift", "RShift" and "RCtrl" to the keyboard layer's names).
constexpr Keys kLayouts[3][kGameActionCount] = {
    {{"W", "Up"}, {"S", "Down"}, {"A", "Left"}, {"D", "Right"}, {"Left Shift", "Right Shift"}, {"Space", ""},
     {"V", ""}, {"G", ""}, {"Q", ""}, {"H", ""}, {"N", ""}, {"C", ""}, {"X", ""}, {"F", ""}, {"Tab", ""}},
    {{"Up", "W"}, {"Down", "S"}, {"Left", "A"}, {"Right", "D"}, {"Right Shift", "LShift"}, {"Space", "RCtrl"},
     {"Return", "V"}, {"Slash", "G"}, {"Period", "Q"}, {"Comma", "H"}, {"M", "N"}, {"C", "Backspace"},
     {"X", "K"}, {"F", "E"}, {"Tab", "T"}},
    {{"E", "Up"}, {"D", "Down"}, {"S", "Left"}, {"F", "Right"}, {"Left Shift", "RShift"}, {"Space", ""},
     {"V", "W"}, {"G", "A"}, {"R", "Q"}, {"H", ""}, {"N", ""}, {"C", ""}, {"X", ""}, {"T", ""}, {"Tab", ""}},
};

constexpr const char* kPresetLabels[3] = {"WASD Standard", "Arrows (Left-Handed)", "ESDF Pro"};

// Converting a double beyond float's range is undefined, so the value is first brought within 1e30
// and only then held to the limits: 1e300 becomes 1e30 and ends at hi.
float held(double v, float lo, float hi) {
    const float f = static_cast<float>(std::clamp(v, -1e30, 1e30));
    return std::min(std::max(f, lo), hi);
}

}  // namespace

// A value out of range falls back to the first action's id, whereas game_action_label answers it
// with an empty text.
std::string_view game_action_id(GameAction action) {
    const auto i = static_cast<std::size_t>(action);
    return i < kGameActionCount ? kActions[i].id : kActions[0].id;
}

std::string_view game_action_label(GameAction action, bool turkish) {
    const auto i = static_cast<std::size_t>(action);
    if (i >= kGameActionCount) return {};
    return turkish ? kActions[i].turkish : kActions[i].english;
}

std::string_view input_preset_label(InputPreset preset) {
    const auto i = static_cast<std::size_t>(preset);
    return i < 3 ? kPresetLabels[i] : kPresetLabels[0];
}

InputMap::InputMap() { apply_preset(InputPreset::WasdStandard); }

// Overwrites the keys of every action, so custom bindings must be set after it. A preset value
// outside the table gets the first layout.
void InputMap::apply_preset(InputPreset p) {
    preset = p;
    const auto layout = static_cast<std::size_t>(p) < 3 ? static_cast<std::size_t>(p) : 0;
    for (std::size_t i = 0; i < kGameActionCount; ++i) {
        bindings[i].action = static_cast<GameAction>(i);
        bindings[i].primary = kLayouts[layout][i].primary;
        bindings[i].secondary = kLayouts[layout][i].secondary;
        bindings[i].gamepad = kActions[i].gamepad;
    }
}

// An out-of-range action is answered with the last binding, so the reference is valid for any
// value.
const ActionBinding& InputMap::binding(GameAction action) const {
    return bindings[std::min<std::size_t>(static_cast<std::size_t>(action), kGameActionCount - 1)];
}

// An empty primary is refused and changes nothing; an empty secondary is accepted and removes the
// second key. The preset field keeps its value, which is why the bindings are saved beside it.
bool InputMap::set_binding(GameAction action, std::string primary, std::string secondary) {
    const auto i = static_cast<std::size_t>(action);
    if (i >= kGameActionCount || primary.empty()) return false;
    bindings[i].primary = std::move(primary);
    bindings[i].secondary = std::move(secondary);
    return true;
}

namespace {
// What the reader stores for an absent setting; the writer puts it for a non-finite one.
constexpr double kDefaultDeadzone = 0.15;
constexpr double kDefaultSensitivity = 1.0;
}  // namespace

// The gamepad texts are written for the reader of the document only: apply_json does not take them
// back, they come from the action table.
std::string InputMap::to_json_pretty() const {
    nlohmann::json doc = nlohmann::json::object();
    doc["analog_deadzone"] = finite_or(analog_deadzone, kDefaultDeadzone);
    nlohmann::json b = nlohmann::json::object();
    for (const auto& entry : bindings) {
        b[std::string(game_action_id(entry.action))] = {
            {"gamepad", entry.gamepad}, {"primary", entry.primary}, {"secondary", entry.secondary}};
    }
    doc["bindings"] = std::move(b);
    doc["format"] = "QUORINPUT1";
    doc["invert_y"] = invert_y;
    doc["mouse_sensitivity"] = finite_or(mouse_sensitivity, kDefaultSensitivity);
    doc["preset"] = static_cast<int>(preset);
    return detail::json_dump_pretty(doc);
}

// Text that does not parse, is no object or has another format is turned away before the map is
// touched. After that the order matters: preset, settings, then single bindings.
bool InputMap::apply_json(std::string_view text) {
    nlohmann::json root;
    try {
        root = detail::json_parse_bounded(text);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    if (!root.is_object()) return false;
    if (!root.contains("format") || !root.at("format").is_string() ||
        root.at("format").get_ref<const std::string&>() != "QUORINPUT1")
        return false;
    try {
        // An absent key gives the fallback, but one that is present and not a number throws, which
        // the handler below turns into false.
        auto number = [&](const char* key, double fallback) -> double {
            if (!root.contains(key)) return fallback;
            const auto v = detail::json_to_double(root.at(key));
            if (!v) throw nlohmann::json::type_error::create(302, std::string(key) + " must be a number", &root);
            return *v;
        };
        // A document without a preset counts as preset 0.
        std::int64_t p = 0;
        if (root.contains("preset")) {
            const auto v = detail::json_to_i64_saturating(root.at("preset"));
            if (!v) return false;
            p = *v;
        }
        // This must come before the bindings are read, since it resets them all. A number outside
        // 0 to 2, such as 7, leaves the current preset and keys as the base.
        if (p >= 0 && p <= 2) apply_preset(static_cast<InputPreset>(p));
        // Out-of-range settings are pulled to the nearest limit instead of failing the document: a
        // dead zone of 0.9 becomes 0.45.
        analog_deadzone = held(number("analog_deadzone", kDefaultDeadzone), 0.02f, 0.45f);
        mouse_sensitivity = held(number("mouse_sensitivity", kDefaultSensitivity), 0.2f, 4.0f);
        // A value that is not a boolean throws here and ends in false.
        invert_y = root.contains("invert_y") ? root.at("invert_y").get<bool>() : false;
        if (root.contains("bindings") && root.at("bindings").is_object()) {
            const auto& all = root.at("bindings");
            // The loop runs over the map's own actions, so unknown ids in the document are ignored
            // and actions it lacks keep their keys.
            for (auto& entry : bindings) {
                const std::string id(game_action_id(entry.action));
                if (!all.contains(id) || !all.at(id).is_object()) continue;
                const auto& o = all.at(id);
                // Both names are read before either is stored, so a wrong type in the second
                // cannot leave this entry half changed. A missing name keeps the present one.
                std::string primary = o.contains("primary") ? o.at("primary").get<std::string>() : entry.primary;
                std::string secondary =
                    o.contains("secondary") ? o.at("secondary").get<std::string>() : entry.secondary;
                // An empty primary skips the whole entry, its secondary included, as set_binding
                // would refuse it.
                if (primary.empty()) continue;
                entry.primary = std::move(primary);
                entry.secondary = std::move(secondary);
            }
        }
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// Opposite directions held together cancel: forward with backward gives throttle 0, left with
// right gives steer 0. Look and device family stay at their defaults.
GameplayInput gameplay_input_from_actions(bool forward, bool backward, bool left, bool right, bool jump,
                                          bool boost, bool interact) {
    GameplayInput input;
    if (forward) input.throttle = 1.0f;
    if (backward) input.throttle = forward ? 0.0f : -1.0f;
    if (right) input.steer = 1.0f;
    if (left) input.steer = right ? 0.0f : -1.0f;
    input.jump_handbrake = jump;
    input.boost_sprint = boost;
    input.interact = interact;
    return input;
}

// Either key of an action is enough, and an empty name is never passed to key_down. The caller
// supplies interact itself, because the input wants it for a single frame on the press while this
// query only sees held keys.
GameplayInput keyboard_gameplay_input(const InputMap& map, const KeyDownQuery& key_down, bool interact) {
    const auto held = [&](GameAction action) {
        const ActionBinding& b = map.binding(action);
        if (!b.primary.empty() && key_down(b.primary)) return true;
        return !b.secondary.empty() && key_down(b.secondary);
    };
    return gameplay_input_from_actions(held(GameAction::MoveForward), held(GameAction::MoveBackward),
                                       held(GameAction::TurnLeft), held(GameAction::TurnRight),
                                       held(GameAction::JumpHandbrake), held(GameAction::BoostSprint), interact);
}

}  // namespace quor
