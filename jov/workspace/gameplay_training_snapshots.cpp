#include "jov/workspace/gameplay_training_snapshots.h"
#include "engine/core/text_util.h"

#include <array>
#include <cmath>

namespace quor::jov {
namespace {

template <std::size_t N>
bool one_of(std::string_view text, const std::array<std::string_view, N>& ids) {
    for (const auto id : ids)
        if (id == text) return true;
    return false;
}

}  // namespace

bool GameplayControlSnapshot::is_valid_assist_level(std::string_view l) {
    return l == "assisted" || l == "semi" || l == "manual";
}

bool GameplayControlSnapshot::is_valid_difficulty(std::string_view d) {
    return d == "easy" || d == "normal" || d == "hard" || d == "ultra";
}

float GameplayControlSnapshot::normalize_speed_gear(float gear) {
    if (!std::isfinite(gear)) return 2.0f;
    static constexpr std::array<float, 7> kGears{1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f};
    float best = kGears[0];
    float best_distance = std::fabs(gear - best);
    for (const float g : kGears) {
        const float d = std::fabs(gear - g);
        if (d < best_distance) best = g, best_distance = d;
    }
    return best;
}

DifficultyMultipliers GameplayControlSnapshot::difficulty_multipliers(std::string_view d) {
    if (d == "easy") return {0.84f, 0.82f, -2.2f, 0.86f, 0.78f, 1.5f, 0.86f};
    if (d == "hard") return {1.12f, 1.14f, 1.4f, 1.1f, 1.1f, 0.84f, 1.06f};
    if (d == "ultra") return {1.24f, 1.3f, 2.6f, 1.2f, 1.22f, 0.68f, 1.12f};
    return {};
}

float GameplayControlSnapshot::speed_scale() const {
    if (!std::isfinite(game_speed_gear)) return 1.1f;
    const float g = normalize_speed_gear(game_speed_gear);
    if (g == 1.0f) return 1.0f;
    if (g == 1.5f) return 1.05f;
    if (g == 2.0f) return 1.1f;
    if (g == 2.5f) return 1.15f;
    if (g == 3.0f) return 1.2f;
    if (g == 4.0f) return 1.35f;
    return 1.5f;
}

bool BallTrainingWorkspaceSnapshot::is_valid_ball_style(std::string_view s) {
    static constexpr std::array<std::string_view, 9> kStyles{"classic", "pink",        "neon",
                                                             "orange",  "yellow",      "futsal",
                                                             "power-heavy", "retro-leather", "training-light"};
    return one_of(s, kStyles);
}

bool BallTrainingWorkspaceSnapshot::is_valid_training_scenario(std::string_view s) {
    static constexpr std::array<std::string_view, 15> kScenarios{
        "1v1",       "target",    "corner",    "penalty",   "freekick",   "goalkick",    "tutorial",     "dribbling",
        "defending", "long-shot", "wing-left", "wing-right", "goalkeeper", "ground-shot", "free-practice"};
    return one_of(s, kScenarios);
}

bool BallTrainingWorkspaceSnapshot::is_valid_street_venue(std::string_view v) {
    return v == "turf-court" || v == "small-field" || v == "street-stadium";
}

bool BallTrainingWorkspaceSnapshot::is_valid_street_goal_size(std::string_view s) {
    return s == "mini" || s == "small" || s == "standard";
}

std::string BallTrainingWorkspaceSnapshot::build_training_launch_route() const {
    const std::string_view scenario =
        is_valid_training_scenario(training_scenario) ? std::string_view(training_scenario) : "free-practice";
    const std::string_view ball = is_valid_ball_style(ball_style) ? std::string_view(ball_style) : "classic";
    return "index.html#game?training=1&scenario=" + quor::detail::percent_encode(scenario) +
           "&ball=" + quor::detail::percent_encode(ball) + "&skip=1";
}

}  // namespace quor::jov
