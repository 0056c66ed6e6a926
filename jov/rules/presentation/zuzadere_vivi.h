// Zuzadere Vivi training session: the development award under the monthly cap, the girlfriend mood
// roll and the session outcome.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/presentation/camera_emblem_life_config.h"

namespace quor::jov {

/// How a session's mastery turned into attribute points.
struct ZuzadereViviDevelopmentAward {
    std::int32_t initial_stat = 0;       ///< attribute before, held to [40, 99]
    std::int32_t final_stat = 0;
    std::int32_t initial_mastery = 0;    ///< mastery before, held to [0, 99]
    std::int32_t final_mastery = 0;      ///< 0..99
    std::int32_t mastery_gain = 0;       ///< session mastery used
    std::int32_t stat_gain = 0;          ///< 0, 1 or 2
    std::int32_t monthly_stat_points = 0;
    bool monthly_cap_reached = false;    ///< the month's two points are reached
};

/// Outcome of one training session.
struct ZuzadereViviSessionResult {
    double distance_m = 460.0;
    double sprint_m = 135.0;
    std::int32_t sprint_receipts = 6;    ///< one per 20 m of sprint
    std::int32_t distance_receipts = 4;  ///< one per 100 m
    std::int32_t fatigue_after = 0;      ///< 0..100
    std::int32_t xp_gain = 0;
    std::string girlfriend_mood;         ///< "upset", "supportive" or "neutral"
};

/// Award of `session_mastery` points to a stat with `mastery` and `monthly_points` already earned.
ZuzadereViviDevelopmentAward award_football_life_development(std::int32_t stat, std::int32_t mastery,
                                                             std::int32_t monthly_points,
                                                             std::int32_t session_mastery);
/// |a + b/100 + c| mod 5: 0 "upset", 1-2 "supportive", 3-4 "neutral".
std::string resolve_girlfriend_mood_roll(std::int32_t a, std::int32_t b, std::int32_t c);
/// Fatigue, experience and mood of one session of the configuration.
ZuzadereViviSessionResult simulate_football_life_session(const CameraEmblemLifeConfig& config);

}  // namespace quor::jov
