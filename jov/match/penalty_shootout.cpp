/*
 * Keeps a penalty shoot-out as two lists of scored flags and works out the winner from them after
 * each recorded kick. A kick enters through record_kick, which adds the flag, passes the turn to
 * the other side and then tests for a decision. Kicks played on the simulator take their result
 * from the random state kept here, then go the same way.
 */
#include "jov/match/penalty_shootout.h"

#include <algorithm>

#include "engine/core/random.h"
#include "jov/match/tactics_simulator.h"

namespace quor::jov {
namespace {
std::int32_t scored_count(const std::vector<bool>& kicks) {
    return static_cast<std::int32_t>(std::count(kicks.begin(), kicks.end(), true));
}
}  // namespace

void JovPenaltyShootout::reset() {
    active = false;
    decided = false;
    home_next = true;
    winner = -1;
    home_kicks.clear();
    away_kicks.clear();
}

void JovPenaltyShootout::start() {
    reset();
    active = true;
}

std::int32_t JovPenaltyShootout::home_goals() const { return scored_count(home_kicks); }
std::int32_t JovPenaltyShootout::away_goals() const { return scored_count(away_kicks); }

// Within five kicks each, a side wins once its lead exceeds the other's remaining kicks: 3-0 after
// three each gives 3 > 0 + 2. Beyond that only complete pairs count, so six kicks against five
// decide nothing yet.
void JovPenaltyShootout::evaluate_clinch() {
    const std::int64_t hg = home_goals(), ag = away_goals();
    const std::int64_t hn = static_cast<std::int64_t>(home_kicks.size());
    const std::int64_t an = static_cast<std::int64_t>(away_kicks.size());
    int result = -1;
    if (hn <= 5 && an <= 5) {
        if (hg > ag + (5 - an)) result = 0;
        else if (ag > hg + (5 - hn)) result = 1;
    } else if (hn == an && hg != ag) {
        result = hg > ag ? 0 : 1;
    }
    if (result >= 0) {
        decided = true;
        winner = result;
    }
}

JovShootoutKickResult JovPenaltyShootout::record_kick(bool scored) {
    JovShootoutKickResult out;
    if (!active || decided) {
        out.decided = decided;
        out.winner = winner;
        return out;
    }
    const bool home = home_next;
    auto& kicks = home ? home_kicks : away_kicks;
    kicks.push_back(scored);
    home_next = !home;
    evaluate_clinch();
    out.home_kick = home;
    out.scored = scored;
    out.decided = decided;
    out.winner = winner;
    out.kick_number = kicks.size();
    return out;
}

JovShootoutKickResult JovPenaltyShootout::launch_next_kick(JovTacticsSimulator& sim) {
    if (!active) start();
    if (decided) {
        JovShootoutKickResult out;
        out.home_kick = home_next;
        out.decided = true;
        out.winner = winner;
        out.kick_number = std::max(home_kicks.size(), away_kicks.size());
        return out;
    }
    // The penalty is staged before record_kick, which flips home_next.
    sim.trigger_set_piece(static_cast<std::uint8_t>(JovSetPieceKind::Penalty), home_next);
    rng_state = xorshift32_step(rng_state);
    // The low 16 bits give 0..1 with both ends included; values up to 49806 score.
    const double draw = static_cast<double>(rng_state & 0xFFFFu) / 65535.0;
    return record_kick(draw < 0.76);
}

}  // namespace quor::jov
