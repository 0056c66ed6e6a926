// The career development, match simulation and staff lab: the rules' fused multiply-adds and roundings, the
// preset summaries, the "QUORCDSS1" document and the preview.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_rules.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {

// NaN compares false with every number, so a limit written with plain comparisons can let it
// through. The rules below are fed it to show that they still return a usable value.
const double kNan = std::nan("");

// These rules have a counterpart in the player development tests, with the same age factors and
// stage steps. Some results differ in form: the regression here is a delta to add, where the other
// rule returns the new progress.
TEST(CareerDevSimStaffRules, DevelopmentRules) {
    EXPECT_EQ(cdss_stage_for_points(0), "foundation");
    EXPECT_EQ(cdss_stage_for_points(-5), "foundation");
    EXPECT_EQ(cdss_stage_for_points(2), "development");
    EXPECT_EQ(cdss_stage_for_points(3), "consolidation");
    EXPECT_EQ(cdss_stage_for_points(6), "mastery");
    EXPECT_EQ(cdss_age_growth_multiplier(20), 1.22);
    EXPECT_EQ(cdss_age_growth_multiplier(21), 1.12);
    EXPECT_EQ(cdss_age_growth_multiplier(27), 1.0);
    EXPECT_EQ(cdss_age_growth_multiplier(34), 0.62);
    const struct {
        std::string_view role, focus;
        int age;
        double fit;
    } fits[] = {{"youth-team-coach", "physical", 21, 1.05}, {"youth-team-coach", "physical", 22, 0.0},
                {"academy-coach", "physical", 19, 0.0},     {"academy-coach", "attack", 19, 1.05},
                {"attacking-coach", "attack", 30, 1.12},    {"set-piece-coach", "attack", 25, 0.0},
                {"athletic-performance-coach", "physical", 30, 0.92}};
    for (const auto& f : fits) EXPECT_EQ(cdss_coach_role_fit(f.role, f.focus, f.age), f.fit) << f.role << f.age;
    const struct {
        double progress, peak;
        int days;
        double delta;
    } regressions[] = {{48, 54, 14, 0.0}, {48, 54, 24, -0.06}, {44.03, 54, 15, -0.03}, {0.05, 0, 30, -0.05}};
    for (const auto& r : regressions)
        EXPECT_DOUBLE_EQ(cdss_uncoached_regression_delta(r.progress, r.peak, r.days), r.delta) << r.progress;
    EXPECT_DOUBLE_EQ(cdss_wellbeing_morale_sync_delta(76, 28, 74, 64), 0.569);
    // Fifty in every input is the neutral point. Raising the first and third inputs and lowering
    // the other two moves the result towards 1.
    EXPECT_DOUBLE_EQ(cdss_wellbeing_morale_sync_delta(50, 50, 50, 50), 0.0);
    EXPECT_DOUBLE_EQ(cdss_wellbeing_morale_sync_delta(100, 0, 100, 0), 1.0);
    EXPECT_DOUBLE_EQ(cdss_wellbeing_morale_sync_delta(44, 68, 48, 70), -1.0);
}

// Rules that turn staff effect and team strength into match figures. Most are probed once in their
// normal range and again with inputs far outside it, where the result must stop at a limit.
TEST(CareerDevSimStaffRules, SimulationRules) {
    // The input 0.132 adds 0.02376, which is 0.18 per unit. At that slope 1.0 would give 1.18, but
    // the effect is held to 0.032 in either direction, and NaN counts as no effect.
    EXPECT_DOUBLE_EQ(cdss_staff_match_multiplier(0.132), 1.02376);
    EXPECT_DOUBLE_EQ(cdss_staff_match_multiplier(1.0), 1.032);
    EXPECT_DOUBLE_EQ(cdss_staff_match_multiplier(-1.0), 0.968);
    EXPECT_DOUBLE_EQ(cdss_staff_match_multiplier(kNan), 1.0);
    EXPECT_DOUBLE_EQ(cdss_home_possession_base(4.5, 5), 53.4);
    // The limits 34 and 66 lie equally far from an even 50.
    EXPECT_DOUBLE_EQ(cdss_home_possession_base(100, 0), 66.0);
    EXPECT_DOUBLE_EQ(cdss_home_possession_base(-100, 0), 34.0);
    EXPECT_DOUBLE_EQ(cdss_expected_shots(53.4, 6, 4.5, true, "pressing"), 12.07);
    EXPECT_DOUBLE_EQ(cdss_expected_shots(50, 0, 0, false, "possession"), 9.85);
    // Hopeless inputs still leave 4.2 expected shots, so the figure does not reach zero or go
    // negative.
    EXPECT_DOUBLE_EQ(cdss_expected_shots(0, -50, -50, false, "possession"), 4.2);
    EXPECT_DOUBLE_EQ(cdss_injury_risk(76, 0.08), 0.1062);
    EXPECT_DOUBLE_EQ(cdss_injury_risk(30, 0), 0.158);
    EXPECT_DOUBLE_EQ(cdss_injury_risk(99, 0.5), 0.0745);
    EXPECT_DOUBLE_EQ(cdss_injury_risk(35, -1), 0.19);
    const struct {
        double roll;
        std::string_view tier;
        int days;
    } injuries[] = {{0.48, "minor", 6}, {0.95, "serious", 45}, {0.999, "serious", 79}, {0.34, "minor", 4},
                    {kNan, "knock", 1}, {0.2, "knock", 2},     {0.78, "moderate", 18}};
    // One roll drives both results, so tier and days have to agree: 0.34 and 0.48 are both minor,
    // with 4 and 6 days. NaN takes the mildest outcome, a knock of one day.
    for (const auto& i : injuries) {
        EXPECT_EQ(cdss_injury_severity_tier(i.roll), i.tier) << i.roll;
        EXPECT_EQ(cdss_injury_expected_days(i.roll), i.days) << i.roll;
    }
    EXPECT_DOUBLE_EQ(cdss_player_match_rating(3, 1, 86, 1, 1, 4, 3, 0, 0, false, false, false, 0.5), 7.7);
    EXPECT_DOUBLE_EQ(cdss_player_match_rating(0, 0, 20, 0, 0, 0, 0, 0, 0, false, false, false, 0.5), 6.1);
    EXPECT_DOUBLE_EQ(cdss_player_match_rating(0, 0, 90, 0, 0, 0, 0, 0, 0, false, true, false, 0.5), 6.4);
    EXPECT_DOUBLE_EQ(cdss_player_match_rating(9, 0, 90, 5, 4, 9, 9, 20, 0, false, false, false, 1.0), 10.0);
    // Extreme counts would overflow if they were combined as 32-bit integers, and the roll is NaN
    // as well. The comparison yields true or false, so a NaN rating would fail here, because NaN
    // >= 3.5 is false.
    EXPECT_DOUBLE_EQ(cdss_player_match_rating(INT32_MAX, INT32_MIN, 0, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX, 0,
                                              0, true, true, true, kNan) >= 3.5,
                     true);
}

TEST(CareerDevSimStaffRules, StaffAndImpactRules) {
    EXPECT_EQ(cdss_staff_role_capacity("head-coach", 88, 0), 7);
    EXPECT_EQ(cdss_staff_role_capacity("goalkeeper-coach", 50, -5), 1);
    // A role without a base capacity gets 0, even with high quality and reputation.
    EXPECT_EQ(cdss_staff_role_capacity("kit-manager", 90, 10), 0);
    EXPECT_DOUBLE_EQ(cdss_staff_work_influence(90, 0.85, 0.72, 1.05), 1.104379);
    // The two calls with extreme inputs mark the ends of the influence range, 0.72 and 1.28.
    EXPECT_DOUBLE_EQ(cdss_staff_work_influence(42, 0, 0, 0.5), 0.72);
    EXPECT_DOUBLE_EQ(cdss_staff_work_influence(100, 1, 1, 1.5), 1.28);
    const struct {
        int quality, steps;
        double salary;
    } salaries[] = {{42, 0, 80}, {90, 1, 480}, {94, 3, 600}, {10, -2, 80}, {50, 0, 60}};
    for (const auto& s : salaries) EXPECT_EQ(cdss_staff_weekly_target_salary(s.quality, s.steps), s.salary);
    EXPECT_DOUBLE_EQ(cdss_severance_weeks("monthly", 4, 26, 0.55, 0.85), 2.19);
    EXPECT_DOUBLE_EQ(cdss_severance_weeks("annual", 5, 104, 1, 1), 3.03);
    EXPECT_DOUBLE_EQ(cdss_severance_weeks("weekly", 1, 0, 0, 0), 1.0);
    // The expected value is left as a sum, 0.75 + 0.75 + 0.3 = 1.8. EXPECT_DOUBLE_EQ accepts a
    // difference of a few units in the last place, so the rounding of that addition does no harm.
    EXPECT_DOUBLE_EQ(cdss_severance_weeks("hourly", 1, 52, 1, 1), 0.75 + 0.75 + 0.3);
    // With a ceiling of 0.18, a current total of 0.14 leaves room for 0.04 of the offered 0.06. A
    // total of 0.2 leaves none, and a negative total counts as 0 and does not create extra room.
    EXPECT_DOUBLE_EQ(cdss_effective_headroom_delta(0.14, 0.06), 0.04);
    EXPECT_DOUBLE_EQ(cdss_effective_headroom_delta(0.2, 0.05), 0.0);
    EXPECT_DOUBLE_EQ(cdss_effective_headroom_delta(-1, 0.05), 0.05);
    // The gain is relative to the old total and not to a player without staff. At 5 percent for a
    // full 0.18, going from 0.06 to 0.11 moves the speed factor from 1.01667 to 1.03056, a ratio
    // of 1.01366.
    EXPECT_DOUBLE_EQ(cdss_u21_relative_speed_pct(0.06, 0.11), 1.366);
    EXPECT_DOUBLE_EQ(cdss_u21_relative_speed_pct(0, 0.18), 5.0);
    // The same idea for a falling fee: at 0.22 per unit the factor goes from 0.9868 to 0.9758,
    // which is 1.115 percent less.
    EXPECT_DOUBLE_EQ(cdss_transfer_fee_reduction_pct(0.06, 0.11), 1.115);
    EXPECT_DOUBLE_EQ(cdss_transfer_fee_reduction_pct(0, 0.18), 3.96);
    EXPECT_DOUBLE_EQ(cdss_injury_return_reduction_pct(0.05), 3.75);
    // 0.2 is first held at the ceiling of 0.18, and 75 * 0.18 = 13.5.
    EXPECT_DOUBLE_EQ(cdss_injury_return_reduction_pct(0.2), 13.5);
    EXPECT_EQ(cdss_projected_dev_cycle_days(1.104379, 1.12, "specialist"), 66);
    // A role fit of 0 must not become a division by zero. It gives a long but finite 1167 days,
    // and NaN in both inputs ends at the same low values.
    EXPECT_EQ(cdss_projected_dev_cycle_days(0.72, 0, "balanced"), 1167);
    EXPECT_EQ(cdss_projected_dev_cycle_days(kNan, kNan, "balanced"), 1167);
}

// The default config feeds the rules with many of the inputs used in the rule tests, so the same
// figures return here: 12.07 shots, a rating of 7.7, an influence of 1.104379. A failure here
// while the rule tests pass points to how the director hands over its config.
TEST(CareerDevSimStaffDirector, DefaultPresetSummaries) {
    CareerDevSimStaffDirector d;
    const auto dev = d.active_development_summary();
    EXPECT_EQ(dev.age_multiplier, 1.22);
    EXPECT_EQ(dev.coach_role_fit, 1.12);
    EXPECT_DOUBLE_EQ(dev.daily_rate, 2.38);
    EXPECT_EQ(dev.estimated_days, 33);
    EXPECT_DOUBLE_EQ(dev.morale_sync_delta, 0.569);
    EXPECT_EQ(dev.player_age, 19);
    EXPECT_EQ(dev.potential_gap, 12);
    EXPECT_EQ(dev.regression_delta, 0.0);
    EXPECT_EQ(dev.stage, "development");
    EXPECT_EQ(dev.status, "active");
    const auto sim = d.active_simulation_summary();
    EXPECT_DOUBLE_EQ(sim.expected_shots, 12.07);
    EXPECT_DOUBLE_EQ(sim.home_possession_pct, 53.4);
    EXPECT_EQ(sim.injury_days, 6);
    // The rule returns a fraction and the summary a percentage: 0.1062 becomes 10.62.
    EXPECT_DOUBLE_EQ(sim.injury_risk_pct, 10.62);
    EXPECT_EQ(sim.injury_severity, "minor");
    EXPECT_DOUBLE_EQ(sim.player_match_rating, 7.7);
    EXPECT_DOUBLE_EQ(sim.staff_attack_mult, 1.02376);
    const auto wf = d.active_staff_workforce_summary();
    EXPECT_DOUBLE_EQ(wf.accrued_salary, 960.0);
    // Accrued pay of 960 plus severance: 2.19 weeks at 480 is 1051.2, which enters as 1050, so the
    // total is 2010. The derby preset agrees, with 983.5 entering as 980.
    EXPECT_DOUBLE_EQ(wf.cash_due_now, 2010.0);
    EXPECT_EQ(wf.quality, 90);
    EXPECT_EQ(wf.reputation, 4);
    EXPECT_EQ(wf.role_capacity, 5);
    EXPECT_DOUBLE_EQ(wf.severance_weeks, 2.19);
    EXPECT_DOUBLE_EQ(wf.weekly_target_salary, 480.0);
    EXPECT_DOUBLE_EQ(wf.work_influence, 1.104379);
    const auto im = d.active_impact_report_summary();
    EXPECT_DOUBLE_EQ(im.current_effect_total, 0.06);
    EXPECT_EQ(im.direct_metric_count, 5);
    EXPECT_DOUBLE_EQ(im.effective_delta, 0.05);
    EXPECT_DOUBLE_EQ(im.injury_return_reduction_pct, 3.75);
    EXPECT_DOUBLE_EQ(im.offer_multiplier, 1.05);
    EXPECT_EQ(im.projected_cycle_days, 66);
    EXPECT_DOUBLE_EQ(im.raw_contribution, 0.05);
    // The ceiling of 0.18 less the current 0.06 and the added 0.05 leaves 0.07.
    EXPECT_DOUBLE_EQ(im.remaining_headroom, 0.07);
    EXPECT_DOUBLE_EQ(im.sharpness_target_bonus, 2.25);
    EXPECT_DOUBLE_EQ(im.transfer_fee_reduction_pct, 1.115);
    EXPECT_DOUBLE_EQ(im.u21_speed_gain_pct, 1.366);
}

// One director runs through the presets in turn, so a value left behind by an earlier preset would
// show up in the summaries of a later one.
TEST(CareerDevSimStaffDirector, OtherPresetSummaries) {
    CareerDevSimStaffDirector d;
    d.apply_preset("derby-poisson-high-tempo");
    auto dev = d.active_development_summary();
    EXPECT_DOUBLE_EQ(dev.daily_rate, 1.33);
    EXPECT_EQ(dev.estimated_days, 34);
    EXPECT_EQ(dev.stage, "consolidation");
    EXPECT_EQ(dev.coach_role_fit, 1.0);
    auto sim = d.active_simulation_summary();
    EXPECT_DOUBLE_EQ(sim.home_possession_pct, 52.8);
    EXPECT_DOUBLE_EQ(sim.expected_shots, 13.07);
    EXPECT_EQ(sim.injury_severity, "knock");
    EXPECT_EQ(sim.injury_days, 2);
    EXPECT_DOUBLE_EQ(sim.injury_risk_pct, 10.61);
    EXPECT_DOUBLE_EQ(sim.player_match_rating, 8.4);
    EXPECT_DOUBLE_EQ(sim.staff_attack_mult, 1.02808);
    auto wf = d.active_staff_workforce_summary();
    EXPECT_EQ(wf.role_capacity, 6);
    EXPECT_DOUBLE_EQ(wf.weekly_target_salary, 350.0);
    EXPECT_DOUBLE_EQ(wf.severance_weeks, 2.81);
    EXPECT_DOUBLE_EQ(wf.accrued_salary, 1400.0);
    EXPECT_DOUBLE_EQ(wf.cash_due_now, 2380.0);
    EXPECT_DOUBLE_EQ(wf.work_influence, 1.031218);
    EXPECT_EQ(d.active_impact_report_summary().projected_cycle_days, 80);

    d.apply_preset("uncoached-regression-severance");
    dev = d.active_development_summary();
    // With the coach gone the rate is 0 and regression applies in its place. The estimate then
    // reads 0 days, where the player development rule uses -1.
    EXPECT_EQ(dev.status, "paused_staff_removed");
    EXPECT_DOUBLE_EQ(dev.regression_delta, -0.06);
    EXPECT_EQ(dev.daily_rate, 0.0);
    EXPECT_EQ(dev.estimated_days, 0);
    EXPECT_DOUBLE_EQ(dev.morale_sync_delta, -1.0);
    EXPECT_EQ(dev.coach_role_fit, 0.96);
    sim = d.active_simulation_summary();
    EXPECT_DOUBLE_EQ(sim.home_possession_pct, 53.1);
    EXPECT_DOUBLE_EQ(sim.expected_shots, 9.43);
    EXPECT_EQ(sim.injury_severity, "serious");
    EXPECT_EQ(sim.injury_days, 45);
    EXPECT_DOUBLE_EQ(sim.player_match_rating, 5.7);
    wf = d.active_staff_workforce_summary();
    EXPECT_DOUBLE_EQ(wf.severance_weeks, 2.06);
    EXPECT_DOUBLE_EQ(wf.weekly_target_salary, 220.0);
    EXPECT_DOUBLE_EQ(wf.cash_due_now, 670.0);
    EXPECT_DOUBLE_EQ(wf.work_influence, 0.836473);
    EXPECT_EQ(d.active_impact_report_summary().projected_cycle_days, 105);

    d.apply_preset("medical-recovery-headroom");
    dev = d.active_development_summary();
    EXPECT_EQ(dev.status, "awaiting_staff");
    EXPECT_EQ(dev.stage, "mastery");
    sim = d.active_simulation_summary();
    EXPECT_DOUBLE_EQ(sim.player_match_rating, 6.7);
    EXPECT_EQ(sim.injury_severity, "moderate");
    EXPECT_EQ(sim.injury_days, 18);
    EXPECT_DOUBLE_EQ(sim.injury_risk_pct, 8.89);
    EXPECT_DOUBLE_EQ(sim.staff_attack_mult, 1.032);
    const auto im = d.active_impact_report_summary();
    // The contribution is cut to the room that is left, which uses up the ceiling, so the
    // remaining headroom is exactly 0.
    EXPECT_DOUBLE_EQ(im.effective_delta, 0.04);
    EXPECT_EQ(im.remaining_headroom, 0.0);
    EXPECT_EQ(d.active_staff_workforce_summary().role_capacity, 7);

    // Going from the uncoached preset to the derby one must clear the uncoached days and the
    // errors. A preset therefore starts from the defaults and does not merely overlay its own
    // fields.
    d.apply_preset("uncoached-regression-severance");
    d.apply_preset("derby-poisson-high-tempo");
    EXPECT_EQ(d.config.uncoached_days, 0);
    EXPECT_EQ(d.config.errors, 0);
    // An unknown id is not refused here: it puts the default config back.
    d.apply_preset("unknown");
    EXPECT_EQ(d.config, CareerDevSimStaffConfig{});
    // Ten days are enough to pause development but still within the 14 days of grace, so nothing
    // is lost yet.
    d.config.uncoached_days = 10;
    EXPECT_EQ(d.active_development_summary().status, "paused_staff_removed");
    EXPECT_EQ(d.active_development_summary().regression_delta, 0.0);
    d.config.uncoached_days = 30;
    // Reaching the potential takes precedence over the missing coach: after 30 uncoached days the
    // status is still maximum.
    d.config.current_ability = d.config.potential_ability;
    EXPECT_EQ(d.active_development_summary().status, "maximum");
}

// The document is checked both as parsed JSON and as raw text, since key order, indentation and
// the spelling of numbers are lost once it is parsed.
TEST(CareerDevSimStaffAudit, DocumentOrderAndFloats) {
    CareerDevSimStaffDirector d;
    const std::string text = d.to_career_dev_sim_staff_audit_json();
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["format"], "QUORCDSS1");
    EXPECT_EQ(doc["wave"], 103);
    EXPECT_EQ(doc["careerDevelopment"].size(), 14u);
    EXPECT_EQ(doc["careerSimulation"].size(), 11u);
    EXPECT_EQ(doc["staffWorkforce"].size(), 13u);
    EXPECT_EQ(doc["staffImpactReport"].size(), 12u);
    EXPECT_EQ(doc["staffWorkforce"]["baseCapacityRoles"], 13);
    // A whole number held as a double must keep its ".0"; after parsing, 960 and 960.0 would
    // compare equal.
    EXPECT_NE(text.find("\"accruedSalary\": 960.0"), std::string::npos);
    EXPECT_NE(text.find("\"regressionDelta\": 0.0"), std::string::npos);
    // Position 0 means that the text begins this way. Keys are in alphabetical order with two
    // spaces per level, which is also why roleCapacity comes before roleId.
    EXPECT_EQ(text.find("{\n  \"careerDevelopment\": {\n    \"ageMultiplier\""), 0u);
    EXPECT_LT(text.find("\"roleCapacity\""), text.find("\"roleId\""));
    // The last 13 characters end at the closing brace, so no newline follows it.
    EXPECT_EQ(text.substr(text.size() - 13), "\"wave\": 103\n}");
    // JSON has no spelling for NaN or infinity, so the writer has to replace them for the document
    // to stay valid.
    d.config.staff_rapport = kNan;
    d.config.offer_multiplier = std::numeric_limits<double>::infinity();
    d.config.current_effect_total = kNan;
    d.config.accrued_weeks = kNan;
    EXPECT_TRUE(nlohmann::json::accept(d.to_career_dev_sim_staff_audit_json()));
}

TEST(CareerDevSimStaffPreview, TwelveTaggedBoxes) {
    Scene scene;
    // An entity without the lab's tag must survive each staging. Together with the twelve boxes it
    // makes 13, also after the second run, so staging replaces the old boxes and does not add to
    // them.
    scene.spawn_mesh("Keep", Transform64{}, MeshRef{}, MaterialPbr{});
    CareerDevSimStaffDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, CareerDevSimStaffDirector::kSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 13u);
    // The lookup runs again on each use, so no entity found before a restaging is used after it.
    const auto box = [&](std::string_view name) { return career_labs_test::named(scene, name); };
    // The height is 2.38 * 1.4 + 0.8, about 4.13. std::fma rounds once, while a separate multiply
    // and add can round twice and differ in the last bit, which the exact comparison below would
    // notice.
    const float rate_h = std::fma(2.38f, 1.4f, 0.8f);
    EXPECT_EQ(box("Cdss_DevDailyRateTower")->transform.scale.y, rate_h);
    // Half the height as the centre puts the base of the tower on the ground at y = 0.
    EXPECT_EQ(box("Cdss_DevDailyRateTower")->transform.position.y, static_cast<double>(rate_h) / 2.0);
    EXPECT_NEAR(box("Cdss_DevDailyRateTower")->material.emissive[0], 0.22f * 1.55f, 1e-6);
    EXPECT_FLOAT_EQ(box("Cdss_SimPossessionBeam")->transform.scale.x, static_cast<float>(53.4 / 12.0));
    EXPECT_FLOAT_EQ(box("Cdss_UncoachedGraceGuard")->transform.scale.y, 0.9f);
    d.apply_preset("medical-recovery-headroom");
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_FLOAT_EQ(box("Cdss_HeadroomCapMeter")->material.base_color[0], 0.98f);
    EXPECT_FLOAT_EQ(box("Cdss_DevDailyRateTower")->material.base_color[0], 0.96f);
    d.apply_preset("uncoached-regression-severance");
    apply_staging_plan(scene, d.staging_plan());
    // The guard grows from 0.9 to 2.4 once the player has gone uncoached beyond the grace period.
    EXPECT_FLOAT_EQ(box("Cdss_UncoachedGraceGuard")->transform.scale.y, 2.4f);
    EXPECT_FLOAT_EQ(box("Cdss_UncoachedGraceGuard")->material.roughness, 0.25f);
    EXPECT_EQ(career_labs_test::tagged(scene, CareerDevSimStaffDirector::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
