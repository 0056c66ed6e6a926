/*
 * Checks gameplay and training words and turns settings into multipliers, a speed factor and a
 * launch link. The gear is snapped when the group is read and again in speed_scale, so a value set
 * directly on the record still finds a factor.
 */
#include "jov/workspace/gameplay_training_snapshots.h"

#include <cmath>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {

bool GameplayControlSnapshot::is_valid_assist_level(std::string_view l) { return detail::is_listed(kAssistLevels, l); }

bool GameplayControlSnapshot::is_valid_difficulty(std::string_view d) { return detail::is_listed(kDifficulties, d); }

std::string GameplayControlSnapshot::off_or_on(std::string_view indicator) { return indicator == "off" ? "off" : "on"; }

float GameplayControlSnapshot::normalize_speed_gear(float gear) {
    // Without this guard no distance would compare as smaller, and NaN or infinity would end up as
    // the first gear.
    if (!std::isfinite(gear)) return 2.0f;
    float best = kSpeedGears[0].gear;
    float best_distance = std::fabs(gear - best);
    for (const GameplaySpeedGear& g : kSpeedGears) {
        const float d = std::fabs(gear - g.gear);
        // Strict "<" over ascending gears keeps the lower one on a tie: 3.5 gives 3.
        if (d < best_distance) best = g.gear, best_distance = d;
    }
    return best;
}

DifficultyMultipliers GameplayControlSnapshot::difficulty_multipliers(std::string_view d) {
    // Values fill the struct by position, so reordering its members would silently change their
    // meaning; the third is the line shift.
    if (d == "easy") return {0.84f, 0.82f, -2.2f, 0.86f, 0.78f, 1.5f, 0.86f};
    if (d == "hard") return {1.12f, 1.14f, 1.4f, 1.1f, 1.1f, 0.84f, 1.06f};
    if (d == "ultra") return {1.24f, 1.3f, 2.6f, 1.2f, 1.22f, 0.68f, 1.12f};
    return {};
}

float GameplayControlSnapshot::speed_scale() const {
    const float gear = normalize_speed_gear(game_speed_gear);
    // Exact float comparison works because normalize_speed_gear returns a table entry unchanged:
    // 2.2 becomes 2, factor 1.1.
    for (const GameplaySpeedGear& g : kSpeedGears)
        if (g.gear == gear) return g.scale;
    return kSpeedGears[0].scale;  // never: the nearest gear is one of them
}

bool BallTrainingWorkspaceSnapshot::is_valid_ball_style(std::string_view s) {
    return detail::is_listed(kBallStyles, s);
}

bool BallTrainingWorkspaceSnapshot::is_valid_training_scenario(std::string_view s) {
    return detail::is_listed(kTrainingScenarios, s);
}

bool BallTrainingWorkspaceSnapshot::is_valid_street_venue(std::string_view v) {
    return detail::is_listed(kStreetVenues, v);
}

bool BallTrainingWorkspaceSnapshot::is_valid_street_goal_size(std::string_view s) {
    return detail::is_listed(kStreetGoalSizes, s);
}

std::string BallTrainingWorkspaceSnapshot::build_training_launch_route() const {
    // An unknown scenario is replaced in the link only, and by "free-practice" rather than the
    // record's default "dribbling".
    const std::string_view scenario =
        is_valid_training_scenario(training_scenario) ? std::string_view(training_scenario) : "free-practice";
    const std::string_view ball = is_valid_ball_style(ball_style) ? std::string_view(ball_style) : "classic";
    return "index.html#game?training=1&scenario=" + quor::detail::percent_encode(scenario) +
           "&ball=" + quor::detail::percent_encode(ball) + "&skip=1";
}

}  // namespace quor::jov
