// The tactics V3 lab's workspace group record (schema 5): the preset, the macro moment and focused role the lab
// shows, and the four team instructions and offside trap of the plan, one member and one row each. The plan keeps
// its instructions by catalogue index; the two steps below fill the record from it and give it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// The record takes schema 5, the plan's tempo, line height, pressing intensity, passing directness and offside
/// trap ("on"); its preset, moment and focused role stay.
void capture_tactics_v3_record(const TacticalPlanV3Director& director, TacticsV3Record& record);
/// The plan applies the record's preset, then takes its four instructions and offside trap (a value the
/// catalogue does not allow leaves the preset's).
void take_tactics_v3_record(const TacticsV3Record& record, TacticalPlanV3Director& director);

}  // namespace quor::jov
