// The gamepad slots, friendly projection and settlement lab tab: the gamepad preset and the local pad slots with their
// bindings and identity key, the online friendly club projection, the settlement of the played score and the progress
// event ring; its workspace group and the "apply_gamepad_friendly_settlement" command. A page on the kit's column
// steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/gamepad_settlement_lab.h"
#include "editor/labs/lab_kit.h"
#include "jov/rules/online/gamepad_settlement_rules.h"

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct GamepadSettlementLab {
    jov::GamepadFriendlySettlementDirector& director;
    jov::GamepadSettlementGroupRecord& record;
};

/// The match types of the combo, in order.
std::span<const std::string_view> gamepad_match_types();

/// The label of the button an action is bound to in the preset ("?" for an unknown action).
std::string gamepad_action_button(const jov::GamepadPresetSpec& preset, std::string_view action);
/// Goals typed into the score inputs, held to 0..19.
std::int32_t hold_typed_goals(std::int32_t typed);

/// What one draw shows, evaluated once at its start.
struct GamepadSettlementEvaluation {
    jov::GamepadPresetSpec pad;
    jov::ProjectedFriendlyClub club;
    jov::PlayedMatchSettlement settlement;
    std::size_t kept_events = 0;  ///< of the progress ring
    std::int32_t first_serial = 0;
    std::int32_t last_serial = 0;
};
GamepadSettlementEvaluation evaluate_gamepad_settlement(const jov::GamepadFriendlySettlementDirector& director);

/// The summary line: pad, bindings, connected slots, friendly club, settlement and the progress ring.
std::string gamepad_settlement_summary(const GamepadSettlementEvaluation& e, std::int32_t connected_slots);
/// "Key: … · Pass:… Through:… L1/R1:…/…": the active slot's identity key and the pad's bindings.
std::string gamepad_key_line(const jov::GamepadPresetSpec& pad, std::int32_t active_slot);
/// "Outcome: … · Fixture h-a (Rev:YES|NO) · Fillers: +n".
std::string gamepad_outcome_line(const GamepadSettlementEvaluation& e);

/// The payload of "apply_gamepad_friendly_settlement": the group record's thirteen values as the group writes them.
std::string gamepad_settlement_payload(const jov::GamepadSettlementGroupRecord& record);

/// Preset button `row`.
void press_gamepad_settlement_preset(const GamepadSettlementLab& lab, GamepadSettlementTabState& tab, std::size_t row,
                                     Language lang);
/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps gamepad_settlement_steps(const GamepadSettlementLab& lab);
/// Gamepad preset combo: preset `row` of the three with its movement mode; other rows change nothing.
void choose_gamepad_preset(const GamepadSettlementLab& lab, std::size_t row);
/// Match type combo: type `row` of the four; other rows change nothing.
void choose_gamepad_match_type(const GamepadSettlementLab& lab, std::size_t row);
/// A score input changed to `typed`: the home or away goals, held to 0..19.
void type_gamepad_goals(const GamepadSettlementLab& lab, bool home, std::int32_t typed);

}  // namespace quor::editor
