/*
 * Checks the career formulas directly, then again through the director that feeds them from its
 * config. The rule tests fix figures and limits for staff effects, ticket prices, transfer labels
 * and session refresh. The director tests look for matching figures after a preset, in the JSON
 * audit document and in the staged boxes. Applying a preset starts from the default config, so the
 * order of presets must not matter, and the scene changes once a fresh staging plan is applied.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/career_ops_rules.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

TEST(CareerOpsRules, StaffEffectsAndRoleFit) {
    // A role scores for a focus it covers and gets exactly 0.0 otherwise, not a small share: the
    // academy coach has 1.05 for goalkeeping but nothing for physical work.
    const struct {
        const char* role;
        const char* focus;
        double fit;
    } fits[] = {{"attacking-coach", "defense", 0.0},   {"head-coach", "tactics", 0.0},
                {"academy-coach", "physical", 0.0},    {"academy-coach", "goalkeeper", 1.05},
                {"athletic-performance-coach", "physical", 0.92}, {"defensive-coach", "defense", 1.12},
                {"kit-manager", "attack", 0.0}};
    for (const auto& f : fits) EXPECT_EQ(compute_development_role_fit(f.role, f.focus), f.fit) << f.role << " " << f.focus;
    // Matching is case sensitive, and an unmatched temperament is neutral at 1.0, so it neither
    // helps nor hurts.
    EXPECT_EQ(compute_temperament_dev_multiplier("Mentor"), 1.0);
    EXPECT_EQ(compute_temperament_dev_multiplier("mentor"), 1.02);
    // An input of 0.5 moves the multiplier by 0.032, and -1.0, twice as large, moves it by the
    // same amount the other way, so the effect is limited and not linear.
    EXPECT_EQ(compute_staff_match_strength_multiplier(0.5), 1.032);
    EXPECT_EQ(compute_staff_match_strength_multiplier(-1.0), 0.968);
    EXPECT_DOUBLE_EQ(compute_staff_business_revenue_bonus(0.3, 0.5, 0.3), 0.108);
    EXPECT_EQ(compute_staff_business_revenue_bonus(0.3, 1.0, 0.3), 0.12);
    // The wage cut is half the fee cut: 3.96 / 2 = 1.98.
    const TransferNegotiationSavings s = compute_transfer_negotiation_savings(0.0, 0.18);
    EXPECT_NEAR(s.fee_reduction_pct, 3.96, 1e-9);
    EXPECT_NEAR(s.wage_reduction_pct, 1.98, 1e-9);
    EXPECT_NEAR(compute_injury_prevention_risk_reduction_pct(0.0, 0.5), 20.7, 1e-9);
    // A negative input gives no reduction, never a raised risk.
    EXPECT_EQ(compute_injury_prevention_risk_reduction_pct(-1.0, 0.0), 0.0);
}

TEST(CareerOpsRules, TicketEstimateAndPresentation) {
    // The last two arguments are the highest and lowest price. The band is the price's place
    // between them: (9 - 2) / (25 - 2) = 7 / 23, or 30.43 percent. The ideal 9.32 is recommended
    // as a whole 9, and revenue is 34091 * 9 = 306819.
    const HomeTicketEstimate e = compute_home_ticket_pricing_estimate(84, 4, 48000, 9, 25, 2);
    EXPECT_NEAR(e.optimal_price, 9.32, 1e-12);
    EXPECT_EQ(e.recommended_price, 9);
    EXPECT_NEAR(e.price_band_pct, 30.434782608695652, 1e-9);
    EXPECT_NEAR(e.recommended_band_pct, 30.434782608695652, 1e-9);
    EXPECT_EQ(e.attendance, 34091);
    EXPECT_EQ(e.revenue, 306819);
    // A price of 0 earns the same as a price of 1, so a zero price does not wipe out the revenue.
    EXPECT_EQ(compute_home_ticket_pricing_estimate(84, 4, 48000, 0, 25, 2).revenue,
              compute_home_ticket_pricing_estimate(84, 4, 48000, 1, 25, 2).revenue);
    const HomeTicketEstimate none = compute_home_ticket_pricing_estimate(84, 4, -10, 9, 25, 2);
    EXPECT_EQ(none.attendance, 0);
    EXPECT_EQ(none.revenue, 0);
    // The limits are swapped here, with the highest at 10 and the lowest at 30. The recommendation
    // settles on 30. The band is negative because 9 lies below 30; dividing by the raw width of 10
    // - 30 would have turned the sign positive.
    const HomeTicketEstimate flipped = compute_home_ticket_pricing_estimate(84, 4, 48000, 9, 10, 30);
    EXPECT_EQ(flipped.recommended_price, 30);
    EXPECT_LT(flipped.price_band_pct, 0.0);
    // Capacity and top price sit at the int limit, where a wrapped product would show up as
    // negative revenue.
    const HomeTicketEstimate huge = compute_home_ticket_pricing_estimate(95, 9, 2147483647, 1, 2147483647, 1);
    EXPECT_GE(huge.revenue, 0);

    // 27840 / 48000 is 58 percent. A total of zero gives 0% without dividing, and a negative count
    // is shown as 0.
    EXPECT_EQ(format_completed_ratio(27840, 48000), "58% (27840/48000)");
    EXPECT_EQ(format_completed_ratio(5, 0), "0% (5/0)");
    EXPECT_EQ(format_completed_ratio(-3, 10), "0% (0/10)");
    // The share stays between 25 and 100: 1 of 100 is raised to 25, and 500 of 100 is cut to 100.
    // A fee of 0 counts as fully paid, which avoids the division. In range, 3150000 / 4200000
    // gives 75.
    const struct {
        int upfront, fee, pct;
    } upfronts[] = {{1, 100, 25}, {500, 100, 100}, {5, 0, 100}, {3150000, 4200000, 75}, {3000000, 6000000, 50}};
    for (const auto& u : upfronts) EXPECT_EQ(clamp_transfer_upfront_pct(u.upfront, u.fee), u.pct);
    EXPECT_EQ(transfer_clause_type_label_tr("goals"), "Gol bonusu");
    // Unknown keys still get a label to show: the clause type shares the text for "goals", and
    // status and reason have fallbacks of their own.
    EXPECT_EQ(transfer_clause_type_label_tr("x"), "Gol bonusu");
    EXPECT_EQ(transfer_clause_status_label_tr("x"), "sona erdi");
    EXPECT_EQ(transfer_intention_reason_label_tr("x"), "Ayrılık isteği");
    EXPECT_EQ(transfer_intention_reason_label_tr("lost-trust"), "Güven kaybı");
    // The wait is kept between 250 and 5000 ms, so a server value can cause neither a tight loop
    // nor a long stall.
    EXPECT_EQ(bounded_verification_poll_after_ms(0), 250);
    EXPECT_EQ(bounded_verification_poll_after_ms(60000), 5000);
    // Client errors are final except 401, 408 and 429. Status 0 is retried like the server errors
    // 500 and 503, but -1 is not.
    for (const int status : {400, 403, 404, 499, -1, 200}) EXPECT_FALSE(is_fl_retryable_http_status(status)) << status;
    for (const int status : {401, 0, 408, 429, 500, 503}) EXPECT_TRUE(is_fl_retryable_http_status(status)) << status;
    EXPECT_TRUE(is_fl_training_focus("pace"));
    EXPECT_FALSE(is_fl_training_focus("Pace"));
    // Without a session or hydrated data the refresh blocks, whatever the age. Otherwise data is
    // reused until it is 20000 old, and a due refresh shortens that to 5000. The rows sit on both
    // sides of each limit.
    const struct {
        bool session, hydrated;
        int age;
        bool due;
        const char* mode;
    } modes[] = {{true, true, 19999, false, "reuse"},      {true, true, 4999, true, "reuse"},
                 {true, true, 5000, true, "background"},   {true, true, 20000, false, "background"},
                 {false, true, 0, false, "blocking"},      {true, false, 100000, true, "blocking"}};
    for (const auto& m : modes)
        EXPECT_EQ(resolve_career_server_refresh_mode(m.session, m.hydrated, m.age, m.due), m.mode) << m.age;
}

TEST(CareerOpsDirector, PresetsRestartFromDefaults) {
    CareerOpsStaffTicketSessionDirector d;
    EXPECT_EQ(d.active_role_fit(), 1.12);
    EXPECT_NEAR(d.active_attack_strength_mult(), 1.02952, 1e-12);
    EXPECT_NEAR(d.active_defense_strength_mult(), 1.02736, 1e-12);
    EXPECT_EQ(d.active_refresh_mode(), "reuse");
    d.apply_preset("staff-specialist-attack");
    EXPECT_EQ(d.active_attack_strength_mult(), 1.032);
    EXPECT_EQ(d.active_refresh_mode(), "background");
    EXPECT_EQ(d.active_ticket_estimate().attendance, 22573);
    // Applied straight after the staff preset, so an attack effect or capacity left over from it
    // would show up here.
    d.apply_preset("transfer-round3-clause");
    EXPECT_EQ(d.config.attack_effect, 0.14);
    EXPECT_EQ(d.config.capacity, 48000);
    d.apply_preset("fl-session-verify-retry");
    EXPECT_EQ(d.active_refresh_mode(), "background");
    d.apply_preset("");
    EXPECT_EQ(d.config, CareerOpsStaffTicketSessionConfig{});

    // The document is built from a preset name alone, without the director above, and must reach
    // the same attendance and revenue as the direct ticket calculation.
    const nlohmann::json doc = nlohmann::json::parse(career_ops_audit_document("champions-ticket-peak"));
    EXPECT_EQ(doc["format"], "QUORCAREEROPS1");
    EXPECT_EQ(doc["homeTicketPricing"]["attendance"], 34091);
    EXPECT_EQ(doc["homeTicketPricing"]["revenue"], 306819);
    EXPECT_EQ(doc["transferPresentation"]["upfrontPct"], 75);
    EXPECT_EQ(doc["transferPresentation"]["clauseTypeTr"], "Sonraki satış kârı");
    EXPECT_NEAR(doc["staffImpact"]["feeReductionPct"].get<double>(), 3.08, 1e-9);
    EXPECT_NEAR(doc["staffImpact"]["injuryRiskReductionPct"].get<double>(), 13.8, 1e-9);
    const nlohmann::json retry = nlohmann::json::parse(career_ops_audit_document("fl-session-verify-retry"));
    EXPECT_EQ(retry["sessionAndBootstrap"]["httpRetryable"], true);
    EXPECT_EQ(retry["sessionAndBootstrap"]["pollAfterMs"], 1200);
    EXPECT_EQ(retry["staffImpact"]["temperamentMult"], 1.0);
}

TEST(CareerOpsDirector, StagingTwiceLeavesTwelveAndOtherTagsAlone) {
    Scene scene;
    // Carries a different tag, so the cleanup before restaging must pass it by.
    scene.get(scene.spawn("Other", Transform64{}))->tag = "Elsewhere";
    CareerOpsStaffTicketSessionDirector d;
    d.apply_preset("transfer-round3-clause");
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(tagged_ids(scene, CareerOpsStaffTicketSessionDirector::kSceneTag).size(), 12u);
    EXPECT_EQ(tagged_ids(scene, "Elsewhere").size(), 1u);
    const Entity* round = find_by_name(scene, "JovCareerOps_TransferRound_3");
    // Stops the test before a null pointer is read. The pointer is not used after the next plan is
    // applied, since staging changes the scene's entities.
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->material.base_color[0], 0.96f);
    EXPECT_EQ(round->material.base_color[1], 0.58f);
    // With no seats the bar must still get a proper height of 1.4, not one spoiled by a division
    // by zero.
    d.config.capacity = 0;
    apply_staging_plan(scene, d.staging_plan());
    const Entity* bar = find_by_name(scene, "JovCareerOps_TicketAttendance");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform.scale.y, 1.4f);
    EXPECT_EQ(d.active_ticket_estimate().attendance, 0);
}

}  // namespace
}  // namespace quor::jov
