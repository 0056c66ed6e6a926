// Statistics of the tactics-board demo match: a ball heat map, possession time, a momentum series,
// expected goals with a shot map and a pass network, exported as "QUORJOV_ANALYTICS1".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "jov/match/match_records.h"
#include "jov/match/tactical_overlay.h"

namespace quor::jov {

/// One recorded shot.
struct JovShotEvent {
    float x = 0.0f;
    float z = 0.0f;
    float xg = 0.0f;
    bool home = false;
    bool goal = false;
    double clock = 0.0;
    friend bool operator==(const JovShotEvent&, const JovShotEvent&) = default;
};

/// One momentum sample: balance -1..1, positive for home.
struct JovMomentumSample {
    double clock = 0.0;
    float balance = 0.0f;
    friend bool operator==(const JovMomentumSample&, const JovMomentumSample&) = default;
};

/// One link of the pass network (slots 0..10 of one side).
struct JovPassLink {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    std::uint16_t count = 0;
    bool home = false;
};

/// Heat grid size: 21 columns along x, 14 rows along z.
inline constexpr int kJovHeatColumns = 21;
inline constexpr int kJovHeatRows = 14;

/// The demo match's statistics; a plain value, bounded in size.
struct JovMatchAnalytics {
    std::array<float, 294> heat{};
    float max_heat = 0.001f;
    float home_possession_sec = 0.0f;
    float away_possession_sec = 0.0f;
    float home_xg = 0.0f;
    float away_xg = 0.0f;
    /// The xG of the newest shot alone (0 before any).
    float last_shot_xg = 0.0f;
    std::int32_t possession_team = 0;
    std::vector<JovShotEvent> shots;  ///< at most 256
    std::array<std::uint16_t, 121> home_pass_pairs{};
    std::array<std::uint16_t, 121> away_pass_pairs{};
    std::array<Vec2, 22> avg_positions{};
    std::uint32_t player_samples = 0;
    std::vector<JovMomentumSample> momentum;  ///< at most 48, oldest first
    float momentum_accum = 0.0f;
    float momentum_window = 0.0f;

    /// Everything back to the empty state (max heat 0.001).
    void reset();
    /// One step of the ball: heat cell, possession time and momentum.
    void sample_ball(Vec3 ball, float dt, double clock, float half_length, float half_width);
    /// Running mean ground positions of the 22 players (a moving average after 360 samples).
    void sample_players(const std::array<JovPlayerPose, 22>& players);
    /// Adds a shot's xG (from the angle the goal mouth subtends) to its side's total, keeps it as the newest shot's
    /// xG and stores the shot while fewer than 256.
    void record_shot(bool home, Vec3 ball, double clock, float goal_line_distance, float goal_half_width);
    /// Marks the newest not-yet-goal shot of that side as a goal.
    void mark_last_shot_goal(bool home);
    /// Counts a pass between two players of one side (indices 0..21); others are ignored.
    void record_pass(bool home, std::int32_t from, std::int32_t to);
    /// Pairs of the side with at least `min_count` passes, most first, at most `max_links`.
    std::vector<JovPassLink> top_pass_links(bool home, std::uint16_t min_count, std::size_t max_links) const;
    /// A cell's heat over the maximum, 0..1; 0 outside the grid.
    float normalized_heat(int column, int row) const;
    /// Home share of possession in per cent; 50 before any possession.
    float home_possession_pct() const;
    /// 100 minus the home share, or 50.
    float away_possession_pct() const;
    /// The "QUORJOV_ANALYTICS1" document (sorted keys, two-space indentation, no final newline).
    std::string to_json_pretty(std::uint8_t home_score, std::uint8_t away_score, const JovTacticalOverlay& overlay,
                               double match_clock) const;

    /// The xG of a shot from (x, z) at the goal `goal_x` with the given half width (held to at least 1.2).
    static float shot_xg(float x, float z, float goal_x, float goal_half_width);
};

}  // namespace quor::jov
