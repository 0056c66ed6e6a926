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

}  // namespace quor::jov
