/*
 * Tests InputMap from its built-in layouts through its JSON form to the GameplayInput made from
 * held keys. Presets and set_binding fill the binding table, to_json_pretty and apply_json carry
 * it to and from text, and keyboard_gameplay_input asks a caller-supplied query about the stored
 * key names. Out-of-range enum values are cast in on purpose, since each function has its own
 * fallback for them.
 */
#include "engine/core/input_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace quor {
namespace {

TEST(InputMapLayouts, FreshMapHoldsWasdAndLabels) {
    const InputMap map;
    EXPECT_EQ(map.preset, InputPreset::WasdStandard);
    EXPECT_EQ(map.binding(GameAction::MoveForward).primary, "W");
    EXPECT_EQ(map.binding(GameAction::MoveForward).secondary, "Up");
    EXPECT_EQ(map.binding(GameAction::BoostSprint).secondary, "Right Shift");
    EXPECT_EQ(map.binding(GameAction::JumpHandbrake).secondary, "");
    EXPECT_EQ(map.binding(GameAction::Interact).gamepad, "X / Square");
    EXPECT_EQ(game_action_id(GameAction::BulletTime), "bullet_time");
    // An unknown action gets the first action's id, whereas its label further down is empty text.
    EXPECT_EQ(game_action_id(static_cast<GameAction>(40)), "move_forward");
    // The flag selects the Turkish label; false gives the English one.
    EXPECT_EQ(game_action_label(GameAction::TurnRight, true), "Sağa Dön");
    EXPECT_EQ(game_action_label(GameAction::BulletTime, false), "Bullet-Time (0.25x)");
    EXPECT_EQ(game_action_label(static_cast<GameAction>(15), false), "");
    EXPECT_EQ(input_preset_label(InputPreset::EsdfPro), "ESDF Pro");
    EXPECT_EQ(input_preset_label(static_cast<InputPreset>(9)), "WASD Standard");
}

TEST(InputMapLayouts, PresetsKeepTheStoredAliasNames) {
    InputMap map;
    map.apply_preset(InputPreset::ArrowsLeftHanded);
    EXPECT_EQ(map.binding(GameAction::BoostSprint).secondary, "LShift");
    EXPECT_EQ(map.binding(GameAction::JumpHandbrake).secondary, "RCtrl");
    EXPECT_EQ(map.binding(GameAction::CycleCamera).secondary, "Backspace");
    // A custom binding made first shows that apply_preset overwrites the table: K and L give way
    // to V and W.
    ASSERT_TRUE(map.set_binding(GameAction::FireThrow, "K", "L"));
    map.apply_preset(InputPreset::EsdfPro);
    // Layouts may spell one key differently, RShift here and Right Shift in WASD, and the stored
    // name comes back unchanged.
    EXPECT_EQ(map.binding(GameAction::BoostSprint).secondary, "RShift");
    EXPECT_EQ(map.binding(GameAction::FireThrow).primary, "V");
    EXPECT_EQ(map.binding(GameAction::FireThrow).secondary, "W");
    map.apply_preset(static_cast<InputPreset>(5));
    // The unknown number is kept in preset although the bindings fall back to WASD.
    EXPECT_EQ(static_cast<int>(map.preset), 5);
    EXPECT_EQ(map.binding(GameAction::MoveForward).primary, "W");
}

TEST(InputMapLayouts, SetBindingRefusesBadActionsAndEmptyKeys) {
    InputMap map;
    EXPECT_FALSE(map.set_binding(static_cast<GameAction>(15), "K", ""));
    EXPECT_FALSE(map.set_binding(GameAction::Interact, "", "K"));
    // Comparing the whole map shows that a refused call leaves nothing half written.
    EXPECT_EQ(map, InputMap{});
    // Reading is lenient where writing refuses: an out-of-range action yields a reference to the
    // BulletTime entry, so binding has a result even then.
    EXPECT_EQ(&map.binding(static_cast<GameAction>(15)), &map.binding(GameAction::BulletTime));
}

TEST(InputMapDocument, DefaultDocumentRoundTrips) {
    InputMap map;
    const std::string text = map.to_json_pretty();
    // These digits are the float 0.15 widened to double; the nearest float is not exactly 0.15.
    EXPECT_NE(text.find("\"analog_deadzone\": 0.15000000596046448"), std::string::npos);
    EXPECT_NE(text.find("\"preset\": 0"), std::string::npos);
    EXPECT_LT(text.find("\"analog_deadzone\""), text.find("\"bindings\""));
    InputMap other;
    // The target starts out different from the defaults, so the document has to overwrite these
    // members for the maps to match.
    other.invert_y = true;
    other.set_binding(GameAction::Shockwave, "Z", "");
    ASSERT_TRUE(other.apply_json(text));
    EXPECT_EQ(other, map);

    map.apply_preset(InputPreset::ArrowsLeftHanded);
    map.set_binding(GameAction::Interact, "Y", "U");
    map.invert_y = true;
    map.mouse_sensitivity = 2.5f;
    InputMap back;
    ASSERT_TRUE(back.apply_json(map.to_json_pretty()));
    EXPECT_EQ(back, map);
}

TEST(InputMapDocument, ReaderHoldsNumbers) {
    struct Case {
        const char* key;
        double value;
        float deadzone;
        float sensitivity;
    };
    // Values outside the range are pulled to its nearest end instead of being refused: the dead
    // zone stays within 0.02 to 0.45 and the sensitivity within 0.2 to 4.0. The member that a
    // document leaves out keeps its default.
    const Case cases[] = {
        {"analog_deadzone", 0.9, 0.45f, 1.0f},
        {"analog_deadzone", 0.001, 0.02f, 1.0f},
        {"mouse_sensitivity", 10, 0.15f, 4.0f},
        {"mouse_sensitivity", 0, 0.15f, 0.2f},
    };
    for (const auto& c : cases) {
        InputMap map;
        const std::string doc = std::string(R"({"format":"QUORINPUT1",")") + c.key + "\":" + std::to_string(c.value) + "}";
        ASSERT_TRUE(map.apply_json(doc)) << doc;
        EXPECT_FLOAT_EQ(map.analog_deadzone, c.deadzone) << doc;
        EXPECT_FLOAT_EQ(map.mouse_sensitivity, c.sensitivity) << doc;
    }
}

TEST(InputMapDocument, PresetAndBindingMembers) {
    InputMap map;
    ASSERT_TRUE(map.apply_json(R"({"format":"QUORINPUT1","preset":1})"));
    EXPECT_EQ(map.preset, InputPreset::ArrowsLeftHanded);
    EXPECT_EQ(map.binding(GameAction::MoveForward).primary, "Up");

    // In a document an unknown preset is ignored and the earlier Arrows layout stays, unlike
    // apply_preset, which stores the number and loads WASD.
    ASSERT_TRUE(map.apply_json(R"({"format":"QUORINPUT1","preset":7})"));
    EXPECT_EQ(map.preset, InputPreset::ArrowsLeftHanded);
    EXPECT_EQ(map.binding(GameAction::MoveForward).primary, "Up");

    // Bindings merge member by member into the current table. The empty primary for interact is
    // skipped, shockwave changes its primary alone, and the gamepad text is not taken from the
    // document.
    ASSERT_TRUE(map.apply_json(
        R"({"format":"QUORINPUT1","preset":7,"bindings":{"interact":{"primary":""},"shockwave":{"primary":"K"},
            "fire_throw":{"primary":"P","secondary":"O","gamepad":"ignored"}}})"));
    EXPECT_EQ(map.binding(GameAction::Interact).primary, "F");
    EXPECT_EQ(map.binding(GameAction::Shockwave).primary, "K");
    EXPECT_EQ(map.binding(GameAction::Shockwave).secondary, "K");  // Arrows layout's own secondary stays
    EXPECT_EQ(map.binding(GameAction::FireThrow).secondary, "O");
    EXPECT_EQ(map.binding(GameAction::FireThrow).gamepad, "RB / R1");
}

TEST(InputMapDocument, WrongTagOrTextChangesNothing) {
    // The tag must match exactly, case included. The first three texts carry a valid invert_y, so
    // a reader that applied members before checking the tag would fail the comparison.
    const char* bad[] = {
        R"({"format":"QUORINPUT2","invert_y":true})",
        R"({"format":"quorinput1","invert_y":true})",
        R"({"invert_y":true})",
        R"([1,2])",
        "{nope",
    };
    for (const char* text : bad) {
        InputMap map;
        EXPECT_FALSE(map.apply_json(text)) << text;
        EXPECT_EQ(map, InputMap{}) << text;
    }
}

TEST(InputMapDocument, WrongTypeStopsAfterEarlierSteps) {
    InputMap map;
    // Members are applied in a fixed order without rollback: preset 2 and the dead zone 0.3 are
    // already stored when the string stops the reader. After a false result the map may therefore
    // be partly changed.
    EXPECT_FALSE(map.apply_json(R"({"format":"QUORINPUT1","preset":2,"analog_deadzone":0.3,"mouse_sensitivity":"x"})"));
    EXPECT_EQ(map.preset, InputPreset::EsdfPro);
    EXPECT_FLOAT_EQ(map.analog_deadzone, 0.3f);
    EXPECT_FLOAT_EQ(map.mouse_sensitivity, 1.0f);
    EXPECT_FALSE(map.apply_json(R"({"format":"QUORINPUT1","bindings":{"interact":{"primary":5}}})"));
    // A boolean passes as a number here: true reads as 1.0, which is then held to the ceiling of
    // 0.45.
    EXPECT_TRUE(map.apply_json(R"({"format":"QUORINPUT1","invert_y":false,"analog_deadzone":true})"));
    EXPECT_FLOAT_EQ(map.analog_deadzone, 1.0f > 0.45f ? 0.45f : 1.0f);
}

TEST(InputMapKeyboard, HeldKeysThroughTheLayouts) {
    struct Row {
        InputPreset preset;
        std::vector<std::string> down;
        float throttle;
        float steer;
        bool jump;
        bool boost;
    };
    // Opposite directions cancel, so W with Down gives 1 - 1 = 0. The same key changes meaning
    // with the layout: W is the secondary forward key under Arrows but drives nothing under ESDF,
    // where S steers left instead of reversing.
    const Row rows[] = {
        {InputPreset::WasdStandard, {}, 0.0f, 0.0f, false, false},
        {InputPreset::WasdStandard, {"W"}, 1.0f, 0.0f, false, false},
        {InputPreset::WasdStandard, {"Up"}, 1.0f, 0.0f, false, false},
        {InputPreset::WasdStandard, {"S"}, -1.0f, 0.0f, false, false},
        {InputPreset::WasdStandard, {"W", "Down"}, 0.0f, 0.0f, false, false},
        {InputPreset::WasdStandard, {"D"}, 0.0f, 1.0f, false, false},
        {InputPreset::WasdStandard, {"Left"}, 0.0f, -1.0f, false, false},
        {InputPreset::WasdStandard, {"A", "Right"}, 0.0f, 0.0f, false, false},
        {InputPreset::WasdStandard, {"Space", "Right Shift"}, 0.0f, 0.0f, true, true},
        {InputPreset::WasdStandard, {"Left Shift", "W", "D"}, 1.0f, 1.0f, false, true},
        {InputPreset::ArrowsLeftHanded, {"W"}, 1.0f, 0.0f, false, false},
        {InputPreset::ArrowsLeftHanded, {"RCtrl"}, 0.0f, 0.0f, true, false},
        {InputPreset::EsdfPro, {"E", "S"}, 1.0f, -1.0f, false, false},
        {InputPreset::EsdfPro, {"W"}, 0.0f, 0.0f, false, false},
    };
    for (const Row& row : rows) {
        InputMap map;
        map.apply_preset(row.preset);
        std::vector<std::string> asked;
        const KeyDownQuery down = [&](std::string_view name) {
            asked.emplace_back(name);
            return std::find(row.down.begin(), row.down.end(), name) != row.down.end();
        };
        // The interact argument is passed straight through, independent of the held keys, so both
        // values are tried on every row.
        for (const bool interact : {false, true}) {
            const GameplayInput in = keyboard_gameplay_input(map, down, interact);
            const std::string what = std::to_string(static_cast<int>(row.preset)) + " " +
                                     (row.down.empty() ? std::string("-") : row.down.front());
            EXPECT_FLOAT_EQ(in.throttle, row.throttle) << what;
            EXPECT_FLOAT_EQ(in.steer, row.steer) << what;
            EXPECT_EQ(in.jump_handbrake, row.jump) << what;
            EXPECT_EQ(in.boost_sprint, row.boost) << what;
            EXPECT_EQ(in.interact, interact) << what;
            EXPECT_FLOAT_EQ(in.look_x, 0.0f);
            EXPECT_FLOAT_EQ(in.look_y, 0.0f);
        }
        // JumpHandbrake has no secondary key under WASD, so with Space up a careless lookup would
        // ask for an empty name.
        EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string()), 0) << "empty names are never asked";
    }
}

TEST(InputMapKeyboard, SecondaryKeyAskedOnlyWhenThePrimaryIsUp) {
    InputMap map;
    ASSERT_TRUE(map.set_binding(GameAction::MoveForward, "I", "K"));
    std::vector<std::string> asked;
    const auto query_with = [&](std::vector<std::string> down) {
        // Cleared per query, so the counts below describe a single call.
        asked.clear();
        return keyboard_gameplay_input(
            map,
            [&](std::string_view name) {
                asked.emplace_back(name);
                return std::find(down.begin(), down.end(), name) != down.end();
            },
            false);
    };
    EXPECT_FLOAT_EQ(query_with({"I"}).throttle, 1.0f);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "K"), 0);
    EXPECT_FLOAT_EQ(query_with({"K"}).throttle, 1.0f);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "K"), 1);
    EXPECT_FLOAT_EQ(query_with({"W"}).throttle, 0.0f) << "the old key no longer drives";
}

}  // namespace
}  // namespace quor
