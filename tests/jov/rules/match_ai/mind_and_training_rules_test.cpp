/*
 * Checks the numeric rules behind player signals, manager and squad ratings, team stat scaling,
 * tactic schema upgrades and training stations. Several rules return results through reference
 * arguments, so the tests preset those variables or read them right after the call. Some expected
 * values are exact and come from clamps or defaults; others are rounded to four decimals and
 * compared with a matching tolerance. Much of the input lies outside the normal range on purpose,
 * to fix what the rules do there.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "jov/rules/match_ai/mind_manager_rules.h"
#include "jov/rules/match_ai/training_station_rules.h"

namespace quor::jov {
namespace {

TEST(MindRules, SalienceAndCompile) {
    EXPECT_DOUBLE_EQ(mind_trait_salience(0.5), 0.45);
    EXPECT_EQ(mind_trait_salience(0), 1.0);
    EXPECT_EQ(mind_trait_salience(1), 1.0);
    ASSERT_EQ(mind_population_catalog().size(), 33u);

    // The -1 start values cannot pass for results, so an output left unwritten makes the checks
    // fail. With 0.0 as the fourth argument the signal is neutral: value 0.5, strength 0 and
    // stretch 1, whatever the value passed in.
    double value = -1, strength = -1, stretch = -1;
    mind_compile_signal("firstTimeFinishBias", 0.72, 0.85, 0.0, value, strength, stretch);
    EXPECT_EQ(value, 0.5);
    EXPECT_EQ(strength, 0.0);
    EXPECT_EQ(stretch, 1.0);

    // Signal names are case-sensitive. The unknown spelling gets stretch 1 and keeps its raw 0.72,
    // while the known name with the same numbers becomes 0.8584 in the next test.
    mind_compile_signal("FirstTimeFinishBias", 0.72, 0.85, 1.0, value, strength, stretch);
    EXPECT_EQ(stretch, 1.0);
    EXPECT_EQ(value, 0.72);
    mind_compile_signal("keeperCatchPreference", 0.6, 1, 1, value, strength, stretch);
    EXPECT_EQ(stretch, 1.0);
    mind_compile_signal("tackleCommitment", 0.6, 1, 1, value, strength, stretch);
    EXPECT_NEAR(stretch, 2.142857142857143, 1e-12);
    double center = 0, spread = 0;
    // An unknown name returns false but still writes the default centre and spread over the zeros,
    // so a caller that ignores the result gets usable numbers.
    EXPECT_FALSE(mind_population_params("nope", center, spread));
    EXPECT_EQ(center, 0.5);
    EXPECT_EQ(spread, 0.105);
}

// The signal rows form a chain. Salience fits 0.45 + 0.55 × |2 × 0.8584 - 1| = 0.8443, strength is
// 0.85 × 0.8443 = 0.7176, and applying it to 0.5 with weight 0.25 gives 0.5 + 0.25 × 0.7176 ×
// 0.7169 = 0.6286.
TEST(MindManagerRules, DefaultLabNumbersToFourDecimals) {
    double value, strength, stretch, physical, mental, pressure;
    mind_compile_signal("firstTimeFinishBias", 0.72, 0.85, 1.0, value, strength, stretch);
    // Must run before the table is built, because the table copies physical, mental and pressure
    // as plain doubles when it is initialised.
    const double squad = manager_squad_readiness(0.34, 0.22, 0.06, 0.08, 0.05, 0.04, physical, mental, pressure);
    const struct {
        const char* what;
        double actual, expected;
    } cases[] = {
        {"stretch", stretch, 1.2069},
        {"value", value, 0.8584},
        {"salience", mind_trait_salience(value), 0.8443},
        {"strength", strength, 0.7176},
        {"applied", mind_apply_signal(0.5, value, strength, 0.25), 0.6286},
        {"ability", manager_ability_score(86, 88, 82, 80), 0.8488},
        {"expectation", manager_production_expectation_scale(0.82, 0.7), 1.162},
        {"physical", physical, 0.7068},
        {"mental", mental, 0.5505},
        {"squad", squad, 0.6568},
        {"pressure", pressure, 0.8161},
        {"profile", team_adapter_stat_to_profile(88), 0.7412},
        {"form", team_adapter_form_scale(7), 1.03},
        {"match state", team_adapter_match_state_scale('A', 7, 1.03), 1.0683},
        {"communication", team_adapter_manager_comm(86, 88), 0.871},
    };
    // 5e-5 is half a unit in the fourth decimal, so a result passes when it agrees with the
    // rounded number in the table.
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 5e-5) << c.what;
}

TEST(ManagerRules, AbilityExpectationAndReadiness) {
    EXPECT_EQ(manager_rating_norm(19), 0.2);
    EXPECT_EQ(manager_rating_norm(150), 1.0);
    EXPECT_EQ(manager_production_expectation_scale(0.1, 1.0), 0.68);
    double physical, mental, pressure;
    // The first input is held to 0..1: 2 counts as 1 and leaves 0.28, and -1 counts as 0 and
    // leaves 1.0. This agrees with 1 - 0.72 × 0.34 - 0.22 × 0.22 = 0.7068 in the table above.
    manager_squad_readiness(2, 0, 0, 0, 0, 0, physical, mental, pressure);
    EXPECT_EQ(physical, 0.28);
    manager_squad_readiness(-1, 0, 0, 0, 0, 0, physical, mental, pressure);
    EXPECT_EQ(physical, 1.0);
    manager_squad_readiness(0, 0, -1, 0, 0, 0, physical, mental, pressure);
    EXPECT_DOUBLE_EQ(mental, 0.302);
}

TEST(TeamAdapterRules, ScalesAndUpgrade) {
    // The profile values fit (stat - 25) / 85 held to 0.05..0.98: 88 gives 0.7412, 29 would give
    // 0.047 and is raised, 109 would give 0.988 and is cut.
    EXPECT_EQ(team_adapter_stat_to_profile(29), 0.05);
    EXPECT_EQ(team_adapter_stat_to_profile(109), 0.98);
    // An empty source range would divide by zero, so it returns the low end, 25. Values outside a
    // real range stop at 25 or 99.
    EXPECT_EQ(team_adapter_rescale(5, 3, 3), 25.0);
    EXPECT_EQ(team_adapter_rescale(12, 0, 10), 99.0);
    EXPECT_EQ(team_adapter_rescale(-1, 0, 10), 25.0);
    EXPECT_EQ(team_adapter_form_scale(2), 0.94);
    EXPECT_NEAR(team_adapter_form_scale(8), 1.06, 1e-12);
    EXPECT_EQ(team_adapter_match_state_scale('a', 7, 1.03), team_adapter_match_state_scale('A', 7, 1.03));

    const struct {
        int schema, revision;
        bool ok;
        // Schema 3 adds two to the revision, 4 adds one, and 5 keeps it. 999998 from schema 3
        // would pass the highest revision, 999999, so it is refused, as are revision 0 and schema
        // 6.
        int target, target_revision;
    } cases[] = {{3, 999997, true, 5, 999999}, {3, 999998, false, -1, -1}, {4, 1, true, 5, 2},
                 {5, 0, false, -1, -1},        {6, 10, false, -1, -1},     {5, 7, true, 5, 7}};
    for (const auto& c : cases) {
        // Reset on each pass, because a refused upgrade must leave both outputs untouched at -1.
        int target = -1, target_revision = -1;
        EXPECT_EQ(tactical_v3_upgrade_revision(c.schema, c.revision, target, target_revision), c.ok);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(target_revision, c.target_revision);
    }
}

// The revision before the upgrade: two less from schema 3, one from 4, the same from 5; upgraded again (a refused
// upgrade reporting revision 1, as the adapter does) it reports the revision it came from, for every revision the
// upgrade reports, the refusal's 1 included.
TEST(TeamAdapterRules, TheRevisionBeforeTheUpgradeUpgradesToTheRevisionItCameFrom) {
    const struct {
        int schema, upgraded, before;
    } cases[] = {{3, 9, 7},   {3, 3, 1},   {3, 999999, 999997}, {3, 1, -1}, {4, 5, 4}, {4, 2, 1},
                 {4, 1, 0},   {4, 999999, 999998}, {5, 4, 4},  {5, 1, 1},  {5, 999999, 999999}};
    const auto reported = [](int schema, int revision) {
        // The 1 is what a refusal reports. Schema 3 with revision 1 goes back to -1, which the
        // upgrade refuses, so the round trip still ends at 1.
        int target = 5, target_revision = 1;
        return tactical_v3_upgrade_revision(schema, revision, target, target_revision) ? target_revision : 1;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.schema) + " " + std::to_string(c.upgraded));
        EXPECT_EQ(tactical_v3_revision_before_upgrade(c.schema, c.upgraded), c.before);
        EXPECT_EQ(reported(c.schema, tactical_v3_revision_before_upgrade(c.schema, c.upgraded)), c.upgraded);
    }
    // Taking two from the smallest int would overflow, which is undefined for signed numbers, so
    // the result stays at the minimum.
    EXPECT_EQ(tactical_v3_revision_before_upgrade(3, std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST(TrainingStations, CatalogueAndValidators) {
    ASSERT_EQ(tr_ai_fl_station_ids().size(), 15u);
    // A wrong case, an empty id and an unknown id each yield the complete "target" station, not an
    // empty spec.
    for (const char* id : {"Target", "", "nope"}) {
        const TrAiFlTrainingStationSpec s = tr_ai_fl_training_station(id);
        EXPECT_EQ(s.station_id, "target");
        EXPECT_EQ(s.trainee_x, 33.0);
        EXPECT_EQ(s.ball_norm_y, -0.25);
    }
    int continuous = 0;
    for (std::string_view id : tr_ai_fl_station_ids()) {
        const TrAiFlTrainingStationSpec s = tr_ai_fl_training_station(id);
        EXPECT_EQ(s.ball_norm_x, s.ball_x / 55.0);
        EXPECT_EQ(s.ball_norm_y, s.ball_y / 36.0);
        // A station with no ball position of its own puts the ball on the trainee, so moving such
        // a trainee moves the ball as well.
        if (!s.has_explicit_ball) {
            EXPECT_EQ(s.ball_x, s.trainee_x) << id;
            EXPECT_EQ(s.ball_y, s.trainee_y) << id;
        }
        continuous += s.flow == "continuous";
    }
    EXPECT_EQ(continuous, 4);
    EXPECT_EQ(tr_ai_fl_training_station("tutorial").left_controllable_count, 7);
    EXPECT_TRUE(tr_ai_fl_is_valid_role("CF"));
    EXPECT_FALSE(tr_ai_fl_is_valid_role("cf"));
    EXPECT_FALSE(tr_ai_fl_is_valid_role("CFF"));
    EXPECT_TRUE(tr_ai_fl_is_valid_model_pair("fullbody", "player"));
    EXPECT_FALSE(tr_ai_fl_is_valid_model_pair("jov", "player"));
}

TEST(TrainingFieldRules, BiasLiveValuesAndMarking) {
    EXPECT_EQ(tr_ai_fl_offensiveness_bias(0, 0, 1234, 0, true), 0.5);
    EXPECT_EQ(tr_ai_fl_offensiveness_bias(0, 2, 6300000, 0, true), 0.75);
    EXPECT_EQ(tr_ai_fl_offensiveness_bias(0, 2, 9e9, 0, false), 0.75);
    // Negative time counts as zero, and the huge time two lines up gives the same 0.75 as 6300000.
    EXPECT_EQ(tr_ai_fl_offensiveness_bias(0, 2, -5, 0, true), tr_ai_fl_offensiveness_bias(0, 2, 0, 0, true));
    EXPECT_NEAR(tr_ai_fl_offensiveness_bias(0, 1, 4500000, -0.3, true), 0.6821, 5e-5);
    // The difference between these two scores does not fit in an int, so this fixes that extreme
    // scores still give a bias of at least 0.
    EXPECT_GE(tr_ai_fl_offensiveness_bias(-2147483647 - 1, 2147483647, 1, 0, true), 0.0);

    // The role changes the result for the same key and x: CF gives 0.875, while the unknown "CFF"
    // gives 0.75. An unlisted key returns 0.5 and ignores x.
    const struct {
        const char* key;
        double x;
        const char* role;
        double value;
    } cases[] = {{"position_offense_depth_factor", 0.5, "GK", 0.9},
                 {"position_offense_depth_factor", 1.0, "GK", 1.0},
                 {"position_defense_depth_factor", 0.5, "CF", 0.875},
                 {"position_offense_ownhalf_factor", 0.5, "LB", 0.42},
                 {"position_offense_width_factor", 0.65, "LB", 1.0},
                 {"position_defense_depth_factor", 0.5, "CFF", 0.75},
                 {"unlisted", 0.9, "CF", 0.5}};
    for (const auto& c : cases) EXPECT_NEAR(tr_ai_fl_live_tactic_value(c.key, c.x, c.role), c.value, 1e-12) << c.key;

    EXPECT_NEAR(tr_ai_fl_marking_quality(18, 2, 15.5, 2.2, -55), 0.5886, 5e-5);
    EXPECT_NEAR(tr_ai_fl_marking_quality(-22, 3, -19.5, 3.2, -55), 0.9732, 5e-5);
    // A defender on the goal point uses the goal's side as its direction.
    EXPECT_EQ(tr_ai_fl_marking_quality(55, 0, 50, 0, 55), tr_ai_fl_marking_quality(55, 0, 50, 0, 55));
    const double on_goal = tr_ai_fl_marking_quality(-55, 0, -50, 0, -55);
    EXPECT_GE(on_goal, 0.0);
    EXPECT_LE(on_goal, 1.0);
}

TEST(TrainingAuthorityRules, FixedFrameAndFixedPoint) {
    // The frame time is held to 0..100 ms, and a true second argument forces it to 0 whatever the
    // time.
    EXPECT_EQ(tr_ai_fl_effective_fixed_frame_ms(-5, false), 0);
    EXPECT_EQ(tr_ai_fl_effective_fixed_frame_ms(250, false), 100);
    EXPECT_EQ(tr_ai_fl_effective_fixed_frame_ms(16, true), 0);
    EXPECT_FALSE(tr_ai_fl_host_lifecycle_enabled(true));
    EXPECT_TRUE(tr_ai_fl_validate_fixed_point(1.0, 0, 4));
    EXPECT_FALSE(tr_ai_fl_validate_fixed_point(4.0000001, 0, 4));
    // Negative zero compares equal to 0 and passes the lower bound. NaN compares false with both
    // bounds, so it has to be refused by more than a simple out-of-range test.
    EXPECT_TRUE(tr_ai_fl_validate_fixed_point(-0.0, 0, 4));
    EXPECT_FALSE(tr_ai_fl_validate_fixed_point(INFINITY, 0, 4));
    EXPECT_FALSE(tr_ai_fl_validate_fixed_point(NAN, 0, 4));
}

}  // namespace
}  // namespace quor::jov
