/*
 * Checks the player profile rules: focus lookup, physique limits and their stat changes, mastery
 * awards, training and rest. Physique works on height and weight and yields deltas that are then
 * added to a stat block within fixed limits. Mastery feeds permanent stat points, which a monthly
 * cap and the stat's own ceiling can stop.
 */
#include <gtest/gtest.h>

#include "jov/rules/career/player_rpg.h"

namespace quor::jov {
namespace {

TEST(PlayerRpg, StatsBmiAndPhysique) {
    // The five stats sum to 312, and 312 / 5 = 62.4 is reported as 62.
    PlayerRpgStats s{62, 60, 61, 64, 65};
    EXPECT_EQ(s.average_overall(), 62);
    // Comparing addresses proves that a reference to the member itself comes back. The lookup is
    // case-sensitive, and an unmatched name falls to dribbling.
    EXPECT_EQ(&s.by_focus("Pace"), &s.dribbling);
    EXPECT_EQ(&s.by_focus(""), &s.dribbling);
    EXPECT_EQ(&s.by_focus("stamina"), &s.stamina);
    EXPECT_EQ(compute_physique_bmi_tenths(0, 75), 0);
    EXPECT_EQ(compute_physique_bmi_tenths(180, 0), 0);
    EXPECT_EQ(compute_physique_bmi_tenths(180, 75), 231);
    // The squares of 65536 and 131072 are 2^32 and 2^34, whose low 32 bits are zero, so a divisor
    // kept in 32 bits would become zero.
    EXPECT_EQ(compute_physique_bmi_tenths(65536, 75), 0);
    EXPECT_EQ(compute_physique_bmi_tenths(131072, 80), 0);
    EXPECT_FALSE(is_valid_physique(180, 61));
    EXPECT_FALSE(is_valid_physique(180, 88));
    EXPECT_TRUE(is_valid_physique(180, 75));
    const struct {
        int height;
        int lo, hi;
    } ranges[] = {{168, 60, 76}, {180, 62, 87}, {198, 75, 95}, {150, 60, 95}};
    for (const auto& r : ranges) EXPECT_EQ(physique_weight_range_for_height(r.height), std::make_pair(r.lo, r.hi));
    const struct {
        int height, weight;
        PlayerRpgStats delta;
    } deltas[] = {{170, 58, {2, 0, 0, 2, 1}}, {192, 95, {-1, 0, 0, -3, -1}}, {180, 75, {0, 0, 0, 0, 0}},
                  {196, 0, {-2, 0, 0, -3, 0}}, {65536, 75, {0, 0, 0, 0, 0}}};
    for (const auto& d : deltas) EXPECT_EQ(evaluate_physique_stat_deltas(d.height, d.weight), d.delta) << d.height;
    // Starting on the limits 1 and 99 shows that deltas cannot push a stat past them.
    const PlayerRpgStats low = apply_physique_deltas_to_stats({1, 1, 1, 1, 1}, 196, 75);
    EXPECT_EQ(low.dribbling, 1);
    const PlayerRpgStats high = apply_physique_deltas_to_stats({99, 99, 99, 99, 99}, 170, 58);
    EXPECT_EQ(high.pace, 99);
}

TEST(PlayerRpg, MasteryTrainingAndRest) {
    // Each 100 mastery becomes one point and the rest is kept: 90 + 30 leaves 20. When the month
    // is full or the stat is 99, mastery stops at 99 instead, so 95 + 30 gains 4.
    const struct {
        int mastery, amount, monthly;
        int stat;
        int gained, points, monthly_after;
        bool cap;
        int mastery_after;
    } rows[] = {{90, 30, 0, 62, 30, 1, 1, false, 20}, {90, 30, 1, 62, 30, 1, 2, true, 20},
                {95, 30, 2, 62, 4, 0, 2, true, 99},   {80, 30, 0, 99, 19, 0, 0, false, 99},
                {0, 250, 0, 62, 250, 2, 2, true, 50},  {10, 0, 0, 62, 0, 0, 0, false, 10}};
    for (const auto& r : rows) {
        PlayerRpgProfile p;
        p.mastery.dribbling = r.mastery;
        p.monthly_stat_gains = r.monthly;
        p.stats.dribbling = r.stat;
        const MasteryAwardResult a = p.award_mastery("dribbling", r.amount);
        EXPECT_EQ(a.mastery_gained, r.gained) << r.mastery << "/" << r.amount;
        EXPECT_EQ(a.permanent_points_gained, r.points);
        EXPECT_EQ(a.monthly_stat_gains, r.monthly_after);
        EXPECT_EQ(a.monthly_cap_reached, r.cap);
        EXPECT_EQ(p.mastery.dribbling, r.mastery_after);
    }
    PlayerRpgProfile p;
    // Starting at 90 makes the session's fatigue run into the ceiling of 100.
    p.fatigue = 90;
    p.run_training_session("pace");
    EXPECT_EQ(p.fatigue, 100);
    EXPECT_EQ(p.xp, 20);
    EXPECT_EQ(p.mastery.pace, 20);
    p.rest_recovery(-5);
    EXPECT_EQ(p.fatigue, 100);
    PlayerRpgProfile q;
    q.rest_recovery(25);
    EXPECT_EQ(q.fatigue, 0);
}

}  // namespace
}  // namespace quor::jov
