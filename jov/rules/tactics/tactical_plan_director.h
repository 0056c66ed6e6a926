// One team's schema-5 tactical plan: eleven slots, fourteen instruction values and a revision.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/tactics/tactical_plan_catalogue.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// One starting slot.
struct TacticalSlotV3 {
    std::string slot_id;        ///< "slot-01".."slot-11"
    std::string player_label;   ///< shirt label, e.g. "GK #1"
    TacticalBroadRole broad_role = TacticalBroadRole::Midfielder;  ///< broad role
    double x = 0.5;             ///< 0 own goal line, 1 opponent's
    double y = 0.5;             ///< 0 left touchline, 1 right
    std::string archetype = "central-midfielder";  ///< archetype id
    TacticalDutyV3 duty = TacticalDutyV3::Support;  ///< duty
};

/// Result of the schema-5 validation.
struct TacticalSchemaValidationV3 {
    bool valid = true;               ///< no errors
    std::int32_t schema_version = 5;  ///< always 5
    std::int32_t error_count = 0;    ///< number of errors
    std::string summary;             ///< one-line summary
};

/// The tactical plan director.
class TacticalPlanV3Director {
public:
    std::int32_t revision = 1;                  ///< +1 per accepted change, 1 after a reset
    std::string plan_name;                      ///< plan title
    std::array<TacticalSlotV3, 11> slots;       ///< starting slots
    std::array<std::string, kTacticalInstructionCount> instruction_values;  ///< values by catalogue index

    /// The neutral balanced 4-3-3.
    TacticalPlanV3Director();
    /// Replaces everything with the neutral balanced 4-3-3 (revision 1).
    void reset_neutral_433();
    /// Sets a slot's archetype and duty; false for an index above 10 or an unknown archetype.
    bool set_slot_archetype(std::size_t slot_index, std::string_view archetype, TacticalDutyV3 duty);
    /// Sets an instruction value; false for an unknown key or a value not allowed.
    bool set_team_instruction(std::string_view key, std::string_view value);
    /// The stored value, or empty for an unknown key.
    std::string team_instruction_value(std::string_view key) const;
    /// Resets, then applies "tiki_taka", "low_block_counter" or "gegenpress" (others stay neutral).
    void apply_tactical_preset(std::string_view preset_id);
    /// Neutral principles of the moment adjusted by the instructions, each 0..1.
    TacticalMomentPrinciplesV3 compiled_principles(TacticalMacroMomentV3 moment) const;
    /// Checks archetypes, the single goalkeeper and instruction values.
    TacticalSchemaValidationV3 validate_schema_5() const;
    /// Plan: moves the "HomePlayer" entities, one per slot in order, to the slots' anchors at the moment.
    StagingPlan moment_plan(TacticalMacroMomentV3 moment) const;
};

}  // namespace quor::jov
