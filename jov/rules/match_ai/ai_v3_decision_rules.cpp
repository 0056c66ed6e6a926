/*
 * Maps numeric codes, grade letters and duty words to names, readiness values and lateral lanes
 * through constant tables. Functions that index a table bound the index first, so input out of
 * range gets a fallback entry. Codes and ordinals are used directly as positions, which makes the
 * order of each table's rows part of its meaning.
 */
#include "jov/rules/match_ai/ai_v3_decision_rules.h"

#include <algorithm>

#include "engine/core/text_util.h"
#include "jov/rules/common/fnv1a.h"

namespace quor::jov {
namespace {

constexpr std::string_view kOverrideReasons[] = {
    "None",           "GoalSideSafety",     "GoalkeeperSafety",         "BoxThreatCoverage",         "CounterPressContext",
    "TransitionCoverage", "PossessionSupportContext", "CounterOpportunityContext", "LocalSafetyShape",
};
constexpr std::string_view kDrillRejectLabels[] = {"none", "team", "mode", "not-in-play", "set-piece", "buffer", "other"};
constexpr std::string_view kForcedShotLabels[] = {"input", "chip", "finesse", "power", "ground"};
constexpr double kGradeReadiness[] = {1.0, 0.9, 0.78, 0.64, 0.5};  // A..E
constexpr double kUnknownGradeReadiness = 0.78;
constexpr std::string_view kKeeperPlaystyles[] = {"rush_out",  "footwork",      "far_throw",      "far_reach",
                                                  "deflector", "cross_claimer", "1v1_close_down", "quick_reflexes"};
constexpr double kRunnerLanes[] = {-0.65, 0.0, 0.65};
// The centre comes last, so ordinal 4 stands at 0.0 and ordinal 5 wraps round to -0.75.
constexpr double kDefenderLanes[] = {-0.75, -0.25, 0.25, 0.75, 0.0};
constexpr double kSafetyLane = 0.45;

}  // namespace

std::string local_override_reason_v3_name(int reason_id) {
    return std::string(reason_id >= 1 && reason_id <= 8 ? kOverrideReasons[reason_id] : kOverrideReasons[0]);
}

std::string engine_drill_reject_reason_label(int reason_id) {
    return std::string(reason_id >= 0 && reason_id <= 5 ? kDrillRejectLabels[reason_id] : kDrillRejectLabels[6]);
}

std::string engine_forced_shot_type_label(int shot_type) {
    return std::string(shot_type >= 1 && shot_type <= 4 ? kForcedShotLabels[shot_type] : kForcedShotLabels[0]);
}

// Case is folded before the range check, so 'd' becomes index 3 and reads 0.64.
double condition_readiness_v3(char grade) {
    const char g = detail::ascii_upper(grade);
    return (g >= 'A' && g <= 'E') ? kGradeReadiness[g - 'A'] : kUnknownGradeReadiness;
}

bool is_keeper_playstyle_label_v3(std::string_view label) {
    return std::find(std::begin(kKeeperPlaystyles), std::end(kKeeperPlaystyles), label) != std::end(kKeeperPlaystyles);
}

// The mask leaves 31 bits, so the id also fits a non-negative signed 32-bit integer.
std::uint32_t native_stable_assignment_id_v3(std::string_view key) {
    return fnv1a_u32(key) & 0x7FFFFFFFu;
}

double tactical_assignment_lane_v3(std::string_view duty, int ordinal) {
    // A negative ordinal counts as 0; % would otherwise keep its sign and index before the table.
    const int i = std::max(ordinal, 0);
    if (duty == "defender") return kDefenderLanes[i % 5];
    if (duty == "runner") return kRunnerLanes[i % 3];
    if (duty == "safety") return (i % 2 == 1) ? kSafetyLane : -kSafetyLane;
    return 0.0;
}

}  // namespace quor::jov
