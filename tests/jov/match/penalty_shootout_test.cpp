#include <vector>

#include <gtest/gtest.h>

#include "jov/match/penalty_shootout.h"
#include "jov/match/tactics_simulator.h"

namespace quor::jov {
namespace {

// Feeds kicks alternately (home first); returns the kick index (0-based) after which it was decided, or -1.
int decided_after(const std::vector<bool>& kicks, std::int32_t* winner) {
    JovPenaltyShootout s;
    s.start();
    for (std::size_t i = 0; i < kicks.size(); ++i) {
        const JovShootoutKickResult r = s.record_kick(kicks[i]);
        if (r.decided) {
            *winner = r.winner;
            return static_cast<int>(i);
        }
    }
    *winner = s.winner;
    return -1;
}

TEST(PenaltyShootout, Clinch_rule) {
    struct Row {
        std::vector<bool> kicks;  // alternating home, away
        int decided_at;
        std::int32_t winner;
    };
    const Row rows[] = {
        // Home scores three, away misses three: decided after the away side's third kick.
        {{true, false, true, false, true, false}, 5, 0},
        // 4-4 after five each, then home scores and away misses in the sixth pair.
        {{true, true, true, true, true, true, true, true, false, false, true, false}, 11, 0},
        // Sudden death: a home goal alone never decides.
        {{true, true, true, true, true, true, true, true, false, false, true}, -1, -1},
        // Away clinches: home misses three, away scores three.
        {{false, true, false, true, false, true}, 5, 1},
        // 5-4 after five and five: decided once the away side's fifth misses.
        {{true, true, true, true, true, true, true, true, true, false}, 9, 0},
    };
    for (const Row& row : rows) {
        std::int32_t winner = -2;
        EXPECT_EQ(decided_after(row.kicks, &winner), row.decided_at);
        EXPECT_EQ(winner, row.winner);
    }
}

TEST(PenaltyShootout, Kicks_into_an_idle_or_decided_shootout_are_refused) {
    JovPenaltyShootout s;
    JovShootoutKickResult r = s.record_kick(true);
    EXPECT_TRUE(s.home_kicks.empty());
    EXPECT_EQ(r.kick_number, 1u);
    s.start();
    for (bool k : {true, false, true, false, true, false}) s.record_kick(k);
    ASSERT_TRUE(s.decided);
    r = s.record_kick(true);
    EXPECT_EQ(r.kick_number, 1u);
    EXPECT_TRUE(r.home_kick);
    EXPECT_FALSE(r.scored);
    EXPECT_TRUE(r.decided);
    EXPECT_EQ(r.winner, 0);
    EXPECT_EQ(s.home_kicks.size(), 3u);
    EXPECT_EQ(s.home_goals(), 3);
    EXPECT_EQ(s.away_goals(), 0);
}

TEST(PenaltyShootout, Same_seed_gives_the_same_kicks_and_draws_follow_the_seed) {
    JovTacticsSimulator sim_a, sim_b;
    JovPenaltyShootout a, b;
    std::uint32_t s = kJovShootoutSeed;
    for (int i = 0; i < 20; ++i) {
        const JovShootoutKickResult ra = a.launch_next_kick(sim_a);
        const JovShootoutKickResult rb = b.launch_next_kick(sim_b);
        EXPECT_EQ(ra.scored, rb.scored);
        EXPECT_EQ(ra.decided, rb.decided);
        if (i == 0) {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            EXPECT_EQ(ra.scored, static_cast<double>(s & 0xFFFFu) / 65535.0 < 0.76);
            EXPECT_TRUE(ra.home_kick);
            EXPECT_EQ(sim_a.overlay.carrier, 10);  // the penalty was staged for home
        }
    }
    EXPECT_TRUE(a.decided);
    EXPECT_EQ(a.home_kicks, b.home_kicks);
    EXPECT_EQ(a.away_kicks, b.away_kicks);
    const JovShootoutKickResult after = a.launch_next_kick(sim_a);
    EXPECT_TRUE(after.decided);
    EXPECT_EQ(after.kick_number, std::max(a.home_kicks.size(), a.away_kicks.size()));
}

}  // namespace
}  // namespace quor::jov
