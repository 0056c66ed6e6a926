// The penalty shoot-out of the demo match: five kicks each with an early end once one side cannot be
// caught, then sudden death in pairs; kicks come from outside or are played on the demo simulator with
// the shoot-out's own random draw.
#pragma once

#include <cstdint>
#include <vector>

namespace quor::jov {

struct JovTacticsSimulator;

/// The outcome of one kick (or of a refused one).
struct JovShootoutKickResult {
    bool home_kick = true;
    bool scored = false;
    bool decided = false;
    std::int32_t winner = -1;
    std::uint64_t kick_number = 1;  ///< kicks the kicking side has taken, this one included
};

/// Seed of the shoot-out's random state.
inline constexpr std::uint32_t kJovShootoutSeed = 0x50072027u;

/// Score of one shoot-out; the random state survives resets.
struct JovPenaltyShootout {
    bool active = false;
    bool decided = false;
    bool home_next = true;
    std::int32_t winner = -1;  ///< -1 none, 0 home, 1 away
    std::uint32_t rng_state = kJovShootoutSeed;
    std::vector<bool> home_kicks;
    std::vector<bool> away_kicks;

    /// Idle, no kicks, home to kick first.
    void reset();
    /// As reset, but running.
    void start();
    std::int32_t home_goals() const;
    std::int32_t away_goals() const;
    /// Decides the shoot-out when one side can no longer be caught (or wins a sudden-death pair).
    void evaluate_clinch();
    /// Records a kick for the side whose turn it is; refused (nothing changes) when idle or decided.
    JovShootoutKickResult record_kick(bool scored);
    /// Stages the next penalty on the simulator and decides it with the shoot-out's own draw (scored
    /// below 0.76); starts the shoot-out when idle, kicks nothing once decided.
    JovShootoutKickResult launch_next_kick(JovTacticsSimulator& sim);
};

}  // namespace quor::jov
