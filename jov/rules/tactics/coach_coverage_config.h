// Settings of the coach coverage lab: the coach's seed (club, level, manager), the side's tactics, the ball flight
// model, the uniform pattern gate and the moment explained. The record is also the config half of the lab's
// workspace group record; the other half holds what the lab shows beside it (the coach's personality and the
// coverage violations), never taken back. The field tables name each group key (the web game's names), its read
// rule, the payload's keys and the page's editor hints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/sample_names.h"

namespace quor::jov {

inline constexpr std::string_view kCoachDefensiveStyles[] = {"balanced", "drop-back", "constant-pressure"};
inline constexpr std::string_view kCoachBuildUps[] = {"balanced", "slow", "fast", "long-ball"};
inline constexpr std::string_view kCoachChanceCreations[] = {"balanced", "direct-passing", "forward-runs",
                                                             "possession"};
/// The ball flight models: the realistic one first.
inline constexpr std::string_view kCoachBallFlightModels[] = {"realistic", "engine"};
/// The coach personalities' slugs, in the order of CoachPersonality.
inline constexpr std::string_view kCoachPersonalitySlugs[] = {"attacking", "balanced", "defensive", "press_maniac",
                                                              "counter_master"};

/// Settings of the coach coverage lab.
struct CoachCoverageConfig {
    std::string clubName{kSampleClubName};        ///< seed key of the coach
    std::string managerName{kSampleManagerName};  ///< empty: the coach's name is generated
    double coachLevel = 6.0;
    std::string defensiveStyle = "constant-pressure";
    std::int32_t defensiveDepth = 64;
    std::string buildUpPlay = "fast";
    std::string chanceCreation = "forward-runs";
    bool narrowAttackingWidth = false;
    std::string ballFlightModel = "realistic";
    std::int32_t uniformPattern = 0;
    std::int32_t explainMoment = 7;

    bool operator==(const CoachCoverageConfig&) const = default;
};

/// What the coach coverage lab shows beside its settings, as its workspace group holds it.
struct CoachCoverageShown {
    std::string personality_slug = "press_maniac";  ///< the generated coach's personality
    std::int32_t coverage_violations = 0;           ///< violations of the coverage audit of the plan

    bool operator==(const CoachCoverageShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using CoachCoverageGroupRecord = ConfigAndShown<CoachCoverageConfig, CoachCoverageShown>;

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds each setting as it is (the coach level and the moment stay out).
inline constexpr Field<CoachCoverageConfig> kCoachCoverageConfigFields[] = {
    field<&CoachCoverageConfig::clubName>("clubName").in_group("clubName", whole_text(1, 48)).in_payload(),
    field<&CoachCoverageConfig::managerName>("managerName")
        .in_group("managerName", free_text_or_empty(48))
        .in_payload(),
    field<&CoachCoverageConfig::coachLevel>("coachLevel"),
    field<&CoachCoverageConfig::defensiveStyle>("defensiveStyle")
        .in_group("defensiveStyle", word(kCoachDefensiveStyles))
        .in_payload()
        .edited(combo_hint("Defensive Style", "Savunma Tarzı")),
    field<&CoachCoverageConfig::defensiveDepth>("defensiveDepth")
        .in_group("defensiveDepth", truncated(1, 100))
        .in_payload()
        .edited(slider_hint("Defensive Depth (1-100)", "Savunma Derinliği (1-100)", 1, 100)),
    field<&CoachCoverageConfig::buildUpPlay>("buildUpPlay")
        .in_group("buildUpPlay", word(kCoachBuildUps))
        .in_payload()
        .edited(combo_hint("Build-Up Play", "Oyun Kurma")),
    field<&CoachCoverageConfig::chanceCreation>("chanceCreation")
        .in_group("chanceCreation", word(kCoachChanceCreations))
        .in_payload()
        .edited(combo_hint("Chance Creation", "Fırsat Yaratma")),
    field<&CoachCoverageConfig::narrowAttackingWidth>("narrowAttackingWidth")
        .in_group("narrowAttackingWidth", on_off())
        .in_payload()
        .edited(check_box_hint("Narrow Attacking Width (Requires FB Overlap)",
                               "Dar Hücum Genişliği (Bek Bindirmesi Şartı)")),
    field<&CoachCoverageConfig::ballFlightModel>("ballFlightModel")
        .in_group("ballFlightModel", word(kCoachBallFlightModels))
        .in_payload(),
    field<&CoachCoverageConfig::uniformPattern>("uniformPattern")
        .in_group("uniformPattern", truncated(0, 13))
        .in_payload()
        .edited(slider_hint("Uniform Pattern Gate (0-13)", "Forma Desen Kapısı (0-13)", 0, 13)),
    field<&CoachCoverageConfig::explainMoment>("explainMoment"),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<CoachCoverageShown> kCoachCoverageShownFields[] = {
    field<&CoachCoverageShown::personality_slug>("personalitySlug")
        .in_group("personalitySlug", word(kCoachPersonalitySlugs))
        .not_taken()
        .in_payload(),
    field<&CoachCoverageShown::coverage_violations>("coverageViolations")
        .in_group("coverageViolations", truncated(0, 9))
        .not_taken()
        .in_payload(),
};

}  // namespace quor::jov
