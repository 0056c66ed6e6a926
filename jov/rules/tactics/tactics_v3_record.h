// The tactics V3 lab's workspace group record (schema 5): the preset, the macro moment and focused role the lab
// shows, and the four team instructions and offside trap of the plan, one member and one row each. The plan keeps
// its instructions by catalogue index; the two steps below fill the record from it and give it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

class TacticalPlanV3Director;

/// The macro moments' ids.
inline constexpr std::string_view kTacticsMacroMomentIds[] = {"settled-attack", "settled-defence",
                                                              "attacking-transition", "defensive-transition"};
/// The presets the lab names: the neutral plan and the director's three.
inline constexpr std::string_view kTacticsPresetIds[] = {"balanced", "tiki_taka", "gegenpress", "low_block_counter"};
inline constexpr std::string_view kTacticsTempos[] = {"patient", "balanced", "fast"};
inline constexpr std::string_view kTacticsLineHeights[] = {"low", "standard", "high"};
inline constexpr std::string_view kTacticsPressingIntensities[] = {"low", "standard", "high", "all-out"};
inline constexpr std::string_view kTacticsPassingDirectness[] = {"short", "mixed", "direct"};

struct TacticsV3Record {
    std::int32_t schema_version = 5;
    std::string active_moment = "settled-attack";       ///< the lab's moment
    std::string preset_id = "balanced";                 ///< the preset the lab last applied
    std::string focus_archetype = "advanced-forward";   ///< the lab's selected slot's archetype
    std::string tempo = "balanced";
    std::string line_height = "standard";
    std::string pressing_intensity = "standard";
    std::string passing_directness = "mixed";
    bool offside_trap = false;

    friend bool operator==(const TacticsV3Record&, const TacticsV3Record&) = default;
};

/// The group's rows, every one in the "apply_tactics_v3_schema5" payload. The schema is read as 5 whatever version
/// it names; the pull applies the preset, then the plan takes the four instructions and the offside trap; the
/// moment and the focused role are the lab's own.
inline constexpr Field<TacticsV3Record> kTacticsV3RecordFields[] = {
    field<&TacticsV3Record::schema_version>("schemaVersion").in_group("schemaVersion", fixed(5)).not_taken().in_payload(),
    field<&TacticsV3Record::active_moment>("activeMoment")
        .in_group("activeMoment", word(kTacticsMacroMomentIds))
        .not_taken()
        .in_payload(),
    field<&TacticsV3Record::preset_id>("presetId")
        .in_group("presetId", word(kTacticsPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&TacticsV3Record::focus_archetype>("focusArchetype")
        .in_group("focusArchetype", whole_text(1, 40))
        .not_taken()
        .in_payload(),
    field<&TacticsV3Record::tempo>("tempo").in_group("tempo", word(kTacticsTempos)).in_payload(),
    field<&TacticsV3Record::line_height>("lineHeight").in_group("lineHeight", word(kTacticsLineHeights)).in_payload(),
    field<&TacticsV3Record::pressing_intensity>("pressingIntensity")
        .in_group("pressingIntensity", word(kTacticsPressingIntensities))
        .in_payload(),
    field<&TacticsV3Record::passing_directness>("passingDirectness")
        .in_group("passingDirectness", word(kTacticsPassingDirectness))
        .in_payload(),
    field<&TacticsV3Record::offside_trap>("offsideTrap").in_group("offsideTrap", on_off()).in_payload(),
};

/// The record takes schema 5, the plan's tempo, line height, pressing intensity, passing directness and offside
/// trap ("on"); its preset, moment and focused role stay.
void capture_tactics_v3_record(const TacticalPlanV3Director& director, TacticsV3Record& record);
/// The plan applies the record's preset, then takes its four instructions and offside trap (a value the
/// catalogue does not allow leaves the preset's).
void take_tactics_v3_record(const TacticsV3Record& record, TacticalPlanV3Director& director);

}  // namespace quor::jov
