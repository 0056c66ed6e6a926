// Settings of the morale, tutorial and clock lab: the fixture of the default eleven's morale, the match clock, the
// first-run tutorial's progress, the stick filters and the heavy-rain puddles. The record is also the lab's
// workspace group record: its field table names each setting's group key (the web game's names), its read rule,
// the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The 16 first-run tutorial step ids, in tutorial order.
inline constexpr std::array<std::string_view, 16> kGameTutorialSteps{
    "move",          "dribble",        "sprint",          "short_pass",    "through_pass",
    "cross",         "shot",           "shot_on_target",  "goal",          "beat_defender",
    "pressured_through_pass", "one_on_one_goal", "cross_goal", "corner_cross", "free_kick_goal",
    "penalty_goal"};
/// The match states the workspace group accepts.
inline constexpr std::string_view kMatchClockStates[] = {"playing", "halftime", "replay"};

/// The allowed match length (4, 6, 8, 10 or 12 minutes) nearest to `minutes`: 5 gives 4, 7 and 9 give 8, 11
/// gives 10 (distances in 64 bits, so any int is accepted without overflow).
constexpr int nearest_match_length(int minutes) {
    const auto distance = [minutes](int length) {
        const long long d = static_cast<long long>(minutes) - length;
        return d < 0 ? -d : d;
    };
    int choice = 8;
    for (const int length : {4, 6, 8, 10, 12})
        if (distance(length) < distance(choice)) choice = length;
    return choice;
}

/// Configuration of the morale, tutorial and clock lab.
struct MoraleTutorialClockConfig {
    std::int32_t season = 1;                  ///< fixture season (morale hash)
    std::int32_t week = 12;                   ///< match week (morale hash)
    std::string fixture_id = "lg-w12-cm-cv";  ///< fixture id (morale hash)
    std::int32_t match_length_minutes = 8;    ///< real match length (snapped to 4..12)
    float engine_elapsed_sec = 185.0f;        ///< engine seconds since kick-off
    bool second_half = false;                 ///< in the second half
    std::string match_state = "playing";      ///< "playing", "replay", "halftime" …
    bool clock_paused = false;                ///< clock paused
    std::int32_t tutorial_completed = 6;      ///< steps completed (0..16)
    std::string active_tutorial_step = "shot";  ///< active step id
    float input_deadzone = 0.18f;             ///< stick dead zone
    float input_response_rate = 12.0f;        ///< stick smoothing rate per second
    bool show_heavy_rain_puddles = true;      ///< stage the ten puddles

    bool operator==(const MoraleTutorialClockConfig&) const = default;
};

}  // namespace quor::jov
