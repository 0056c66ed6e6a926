// Schema-5 tactical vocabulary: role archetypes, team instructions, moments, duties and slot rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "jov/rules/common/fnv1a.h"

namespace quor::jov {

/// Broad positional role of a slot.
enum class TacticalBroadRole : std::uint8_t { Goalkeeper = 0, Defender = 1, Midfielder = 2, Forward = 3 };
/// Macro moment of play; 0 and 1 attack, 2 and 3 defend.
enum class TacticalMacroMomentV3 : std::uint8_t {
    SettledAttack = 0, AttackingTransition = 1, DefensiveTransition = 2, SettledDefence = 3
};
/// Duty of a slot.
enum class TacticalDutyV3 : std::uint8_t { Defend = 0, Support = 1, Attack = 2 };

/// One role archetype row.
struct TacticalRoleArchetypeV3 {
    std::uint8_t index;       ///< place in the table
    std::string_view id;      ///< archetype id
    std::string_view family;  ///< family id
    std::string_view label_tr;  ///< Turkish label
    std::string_view label_en;  ///< English label
};

/// One team instruction row.
struct TacticalTeamInstructionV3 {
    std::uint8_t index;            ///< value index in a plan
    std::string_view key;          ///< instruction key
    std::string_view label_tr;     ///< Turkish label
    std::string_view label_en;     ///< English label
    std::string_view default_value;  ///< neutral value
    std::string_view values[4];    ///< allowed values; places past value_count empty
    std::uint8_t value_count;      ///< 2..4

    /// Whether the text is one of the first value_count values.
    bool allows(std::string_view value) const;
};

/// A slot's anchor on the pitch.
struct TacticalSlotAnchorV3 {
    double x = 0.0;          ///< 0 own goal line, 1 opponent's
    double y = 0.0;          ///< 0 left touchline, 1 right
    double radius = 0.0;     ///< anchor radius
    double authority = 0.0;  ///< anchor authority
};

/// Eight responsibility weights of a slot, 0..1.
struct TacticalSlotResponsibilitiesV3 {
    double w0 = 0, w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0, w7 = 0;  ///< weights in order
};

/// Nine principles of a moment, 0..1.
struct TacticalMomentPrinciplesV3 {
    double width = 0, depth = 0, compactness = 0, tempo = 0, directness = 0, press = 0, support = 0, risk = 0,
           rest_defence = 0;  ///< principles in order
};

/// Number of archetype rows.
inline constexpr std::size_t kTacticalArchetypeCount = 33;
/// Number of instruction rows.
inline constexpr std::size_t kTacticalInstructionCount = 14;

/// First row of the 33-row archetype table.
const TacticalRoleArchetypeV3* all_tactical_role_archetypes_v3();
/// The archetype with exactly that id, or null.
const TacticalRoleArchetypeV3* find_tactical_role_archetype_v3(std::string_view id);
/// First row of the 14-row instruction table.
const TacticalTeamInstructionV3* all_tactical_team_instructions_v3();
/// The instruction with exactly that key, or null.
const TacticalTeamInstructionV3* find_tactical_team_instruction_v3(std::string_view key);
/// Id of a moment; values outside 0..3 give "settled-attack".
std::string_view tactical_macro_moment_id(TacticalMacroMomentV3 moment);
/// Label of a moment; values outside 0..3 give "Settled Attack".
std::string_view tactical_macro_moment_label(TacticalMacroMomentV3 moment, bool turkish);
/// Moment of an id; unknown texts give SettledAttack.
TacticalMacroMomentV3 tactical_macro_moment_from_id(std::string_view id);
/// Id of a duty; values other than 0 and 2 give "support".
std::string_view tactical_duty_id(TacticalDutyV3 duty);
/// Duty of an id; unknown texts give Support.
TacticalDutyV3 tactical_duty_from_id(std::string_view id);
/// Derived role name of a slot (not an archetype id).
std::string_view derive_tactical_role_for_slot_v3(TacticalBroadRole role, double x, double y,
                                                  TacticalMacroMomentV3 moment);
/// Anchor of a slot in a moment (depth shift, lateral factor by fused multiply-add).
TacticalSlotAnchorV3 derive_tactical_anchor_for_slot_v3(TacticalBroadRole role, double x, double y,
                                                        TacticalMacroMomentV3 moment);
/// Responsibility weights of a role in a moment.
TacticalSlotResponsibilitiesV3 derive_tactical_responsibilities_for_slot_v3(TacticalBroadRole role, bool flag,
                                                                            TacticalMacroMomentV3 moment);
/// Neutral principles of a moment (all 0.5 outside 0..3).
TacticalMomentPrinciplesV3 neutral_tactical_moment_principles_v3(TacticalMacroMomentV3 moment);
/// Runners of a set-piece kind (1..4; 2 for unknown kinds).
int set_piece_runner_count_v3(std::string_view kind);
/// Depth shift of a role in a moment (both 0..3).
double tactical_depth_shift_v3(TacticalMacroMomentV3 moment, TacticalBroadRole role);
/// Lateral factor of a moment (0..3).
double tactical_lateral_factor_v3(TacticalMacroMomentV3 moment);

}  // namespace quor::jov
