/*
 * Checks the daily training rate, the small rules around it, and the director that applies
 * training days, matches and workload actions to four player slots. The rate tests copy one
 * baseline input and change a few fields, so a changed result points at those fields. The rule
 * tests probe values on both sides of a threshold. In the director test one object is carried
 * through several calls, so its expected totals depend on the order in which days are advanced.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "jov/rules/career/player_development.h"

namespace quor::jov {
namespace {

// Overall 75 against a potential of 89 leaves room to grow, and progress 46 leaves 54 of 100 to
// the next point. The day estimate in the rate test rests on that 54.
DailyDevelopmentRateInput developing_input() {
    DailyDevelopmentRateInput in;
    in.player_id = "dev-1";
    in.age = 19;
    in.current_overall = 75;
    in.potential_overall = 89;
    in.physical = {81, 20, 78};
    in.psych = {72, 26, 70};
    in.progress = 46;
    return in;
}

TEST(PlayerDevelopment, RateGatesLimitsAndDays) {
    DailyDevelopmentRateInput off = developing_input();
    off.training_enabled = false;
    DailyDevelopmentRateInput uncoached = developing_input();
    uncoached.coach_assigned = false;
    DailyDevelopmentRateInput capped = developing_input();
    capped.current_overall = capped.potential_overall;
    // One closed gate is enough to give rate 0, and the day estimate is then -1 because nothing is
    // approaching. Wellbeing reads a neutral 1.0, while the age multiplier is still filled in:
    // 1.22 at age 19.
    for (const auto& in : {off, uncoached, capped}) {
        const DailyDevelopmentRate r = compute_daily_development_rate(in);
        EXPECT_EQ(r.daily_rate, 0.0);
        EXPECT_EQ(r.days_to_next_point, -1);
        EXPECT_EQ(r.wellbeing_multiplier, 1.0);
        EXPECT_EQ(r.age_multiplier, 1.22);
    }
    // Ages 20 and 21 sit on either side of a step, and 34 and 50 share the lowest factor.
    const std::pair<int, double> ages[] = {{20, 1.22}, {21, 1.12}, {24, 1.0}, {28, 0.86}, {31, 0.72}, {34, 0.62}, {50, 0.62}};
    for (const auto& [age, m] : ages) EXPECT_EQ(compute_age_growth_multiplier(age), m) << age;

    DailyDevelopmentRateInput slow = developing_input();
    slow.intensity = TrainingIntensity::Rest;
    // Half a point left at the lowest rate, 0.5 / 0.71 = 0.70 days, rounds up to 1.
    slow.progress = 99.5;
    const DailyDevelopmentRate low = compute_daily_development_rate(slow);
    EXPECT_EQ(low.daily_rate, 0.71);
    EXPECT_EQ(low.days_to_next_point, 1);
    DailyDevelopmentRateInput fast = developing_input();
    fast.intensity = TrainingIntensity::Intense;
    fast.training_ground = fast.gym = true;
    fast.focus = DevelopmentFocus::Physical;
    // An oversized multiplier on top of the other bonuses drives the rate into its upper limit,
    // 2.38.
    fast.coach.development_multiplier = 5.0;
    fast.coach.role_id = "fitness-coach";
    EXPECT_EQ(compute_daily_development_rate(fast).daily_rate, 2.38);
    const DailyDevelopmentRate normal = compute_daily_development_rate(developing_input());
    EXPECT_GE(normal.daily_rate, 0.71);
    EXPECT_LE(normal.daily_rate, 2.38);
    // With 54 points left, the two rate limits put this estimate between 23 and 77 days.
    EXPECT_EQ(normal.days_to_next_point, static_cast<int>(std::ceil(54.0 / normal.daily_rate)));

    DailyDevelopmentRateInput strict = developing_input();
    strict.coach.temperament = "disciplinarian";
    // Stress 62 is the last value at which the temperament makes no difference; from 63 the
    // disciplinarian is slower. Both inputs carry the same stress, so temperament is the sole
    // difference between them.
    strict.psych.stress = 62;
    DailyDevelopmentRateInput calm = strict;
    calm.coach.temperament = "other";
    EXPECT_EQ(compute_daily_development_rate(strict).daily_rate, compute_daily_development_rate(calm).daily_rate);
    strict.psych.stress = 63;
    calm.psych.stress = 63;
    EXPECT_LT(compute_daily_development_rate(strict).daily_rate, compute_daily_development_rate(calm).daily_rate);
}

TEST(PlayerDevelopment, RoleFitStagesStatsAndDeltas) {
    EXPECT_EQ(compute_coach_role_fit("fitness-coach", DevelopmentFocus::Physical, 25), 1.12);
    EXPECT_EQ(compute_coach_role_fit("athletic-performance-coach", DevelopmentFocus::Attack, 21), 1.05);
    EXPECT_EQ(compute_coach_role_fit("athletic-performance-coach", DevelopmentFocus::Attack, 22), 0.92);
    EXPECT_EQ(compute_coach_role_fit("goalkeeper-coach", static_cast<DevelopmentFocus>(7), 30), 1.12);
    const std::pair<int, DevelopmentStage> stages[] = {
        {-1, DevelopmentStage::Foundation},   {0, DevelopmentStage::Foundation}, {2, DevelopmentStage::Development},
        {3, DevelopmentStage::Consolidation}, {5, DevelopmentStage::Consolidation}, {6, DevelopmentStage::Mastery}};
    for (const auto& [n, stage] : stages) EXPECT_EQ(resolve_development_stage(n), stage) << n;
    EXPECT_EQ(choose_next_development_stat("dev-1", static_cast<DevelopmentFocus>(9), 2), "finishing");
    EXPECT_EQ(choose_next_development_stat("dev-1", DevelopmentFocus::Attack, 2),
              choose_next_development_stat("dev-1", DevelopmentFocus::Attack, 2));
    EXPECT_NEAR(stable_development_unit(""), 0.5043429, 1e-7);
    // Negative and NaN minutes both count as zero, and a player without minutes loses loyalty and
    // sharpness even when the match is won.
    for (const double m : {-5.0, std::nan("")}) {
        const MatchDevelopmentDeltas d = compute_match_development_deltas(MatchOutcomeKind::Win, m);
        EXPECT_EQ(d.minutes, 0.0);
        EXPECT_EQ(d.loyalty_delta, -0.18);
        EXPECT_EQ(d.sharpness_delta, -0.5);
    }
    EXPECT_EQ(compute_match_development_deltas(MatchOutcomeKind::Loss, 200).minutes, 120.0);
    // Fourteen days without a coach cost nothing; day 15 takes 0.06. The loss stops 10 below the
    // peak of 55, so 45.03 ends at 45.0 and not at 44.97.
    EXPECT_EQ(compute_uncoached_regression(50, 55, 14), 50.0);
    EXPECT_EQ(compute_uncoached_regression(50, 55, 15), 49.94);
    EXPECT_EQ(compute_uncoached_regression(45.03, 55, 15), 45.0);
    EXPECT_STREQ(development_stage_label_en(static_cast<DevelopmentStage>(9)), "Foundation");
    EXPECT_STREQ(training_intensity_id(static_cast<TrainingIntensity>(9)), "balanced");
}

TEST(PlayerDevelopment, DirectorDaysMatchesAndConcerns) {
    PlayerDevelopmentDirector d;
    EXPECT_EQ(d.slots.size(), 4u);
    EXPECT_EQ(d.slots[0].display_name.substr(d.slots[0].display_name.size() - 4), "(19)");
    const DevCoachProfile coach;
    // A request for 0 days still advances one, and the next request for 500 is held at 90, which
    // gives 91 in total.
    d.advance_training_days(0, true, true, coach, 0.05, 0.05);
    EXPECT_EQ(d.days_simulated, 1);
    const int breakthroughs = d.advance_training_days(500, true, true, coach, 0.05, 0.05);
    EXPECT_EQ(d.days_simulated, 91);
    EXPECT_GT(breakthroughs, 0);
    // The running total equals the second call's result alone, so the first day must have brought
    // no breakthrough.
    EXPECT_EQ(d.total_breakthroughs, breakthroughs);
    for (const auto& s : d.slots) {
        EXPECT_LT(s.progress, 100.0);
        EXPECT_LE(s.current_overall, s.potential_overall);
    }
    EXPECT_EQ(d.resolve_workload_concern(9, ConcernActionKind::Protect), "invalid");
    // A new director is needed because 91 simulated days have changed the slots of the first.
    PlayerDevelopmentDirector e;
    e.slots[0].physical.fatigue = 20;
    EXPECT_EQ(e.resolve_workload_concern(0, ConcernActionKind::Protect), "player-recovered");
    EXPECT_EQ(e.slots[0].physical.fatigue, 12.0);
    EXPECT_EQ(e.slots[0].intensity, TrainingIntensity::Light);
    EXPECT_EQ(e.resolve_workload_concern(1, ConcernActionKind::Monitor), "escalated-to-protection");
    EXPECT_FALSE(e.slots[1].workload_concern);
    // An action value given by cast still returns a defined outcome string.
    EXPECT_EQ(e.resolve_workload_concern(2, static_cast<ConcernActionKind>(7)), "player-agent-escalation");
    e.slots[3].physical.fatigue = 60;
    e.apply_match_result_to_player(3, MatchOutcomeKind::Loss, 90);
    EXPECT_EQ(e.slots[3].physical.fatigue, 70.0);
    EXPECT_TRUE(e.slots[3].workload_concern);
    // Index 99 lies beyond the four slots; the call has to return without touching one.
    e.apply_match_result_to_player(99, MatchOutcomeKind::Win, 90);
}

}  // namespace
}  // namespace quor::jov
