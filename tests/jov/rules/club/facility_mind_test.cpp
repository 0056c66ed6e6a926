/*
 * Tests the facility rules one function at a time and then the director, whose config feeds its
 * answers on schedule, lighting, pet policy, evidence, business and focus. A preset fills the
 * config, and each evaluate call works from what the config holds at that moment, so a test can
 * edit a field and ask again. Odd input such as NaN, unknown ids and unreadable text has a set
 * answer rather than an error. The last test stages the director into a scene twice.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/club/facility_mind_director.h"
#include "jov/rules/club/facility_rules.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

TEST(FacilityRules, OperatingStatePeriodsAndPalettes) {
    // Opening at 7.0 counts as open and closing at 22.0 as closed. Hours outside the day are
    // pulled to its ends, -3 to 00:00 and 30 to 23:59, while NaN reads as 09:00.
    const struct {
        double hour;
        const char* label;
        bool open;
        const char* period;
    } rows[] = {{-3.0, "00:00", false, "night"},  {7.0, "07:00", true, "morning"}, {10.5, "10:30", true, "day"},
                {17.5, "17:30", true, "evening"}, {22.0, "22:00", false, "night"}, {30.0, "23:59", false, "night"},
                {std::nan(""), "09:00", true, "morning"}, {9.5, "09:30", true, "morning"}};
    for (const auto& r : rows) {
        const FacilityOperatingState s = evaluate_facility_operating_state(r.hour);
        EXPECT_EQ(s.time_label, r.label) << r.hour;
        EXPECT_EQ(s.open, r.open) << r.hour;
        EXPECT_EQ(s.period, r.period) << r.hour;
        EXPECT_EQ(s.opens_at, "07:00");
        EXPECT_EQ(s.closes_at, "22:00");
    }
    EXPECT_EQ(evaluate_facility_operating_state(9.5).decimal_hour, 9.5);
    for (const char* other : {"day", "", "Morning"})
        EXPECT_EQ(facility_light_palette_for_period(other).beacon_color, 0xFFF2D1u) << other;
    EXPECT_EQ(facility_light_palette_for_period("night").ceiling_intensity, 2.9);
}

TEST(FacilityRules, PetBlockMarketValueAndScores) {
    // Full loyalty is decided before the cooldown: this call also passes a wait of 60, yet the
    // reason is max_loyalty. In the last two calls only the wait differs, so 420 seconds blocks
    // and 0 lifts the block.
    EXPECT_EQ(evaluate_facility_pet_block(100, 0, 3, 60).reason, "max_loyalty");
    EXPECT_EQ(evaluate_facility_pet_block(64, 100, 0, 0).reason, "daily_limit");
    const FacilityPetBlockResult cool = evaluate_facility_pet_block(64, 100, 2, 420);
    EXPECT_TRUE(cool.blocked);
    EXPECT_EQ(cool.cooldown_seconds, 420);
    EXPECT_FALSE(evaluate_facility_pet_block(64, 100, 2, 0).blocked);

    // 300 nines are just under 1e300, which a double holds; times 1e9 for B the value would be
    // about 1e309, past the limit near 1.8e308, and turn infinite.
    const std::string nines(300, '9');
    const struct {
        std::string text;
        double value;
    } values[] = {{"\xE2\x82\xAC" "45.5M", 45500000.0}, {"7,500,000", 7500000.0},  {"$12.5m", 12500000.0},
                  {"\xE2\x82\xAC" "110M", 110000000.0}, {"-3k", -3000.0},          {"1.5B", 1500000000.0},
                  {"12.m", 12000000.0},                 {"\xE2\x82\xAC.5M", 5000000.0}, {"-.5", -0.5},
                  // A finite number its scale carries past the largest double reads as the largest.
                  {nines + "B", std::numeric_limits<double>::max()},
                  {"-" + nines + "b", -std::numeric_limits<double>::max()}};
    for (const auto& v : values) {
        const auto parsed = parse_football_market_value(v.text);
        ASSERT_TRUE(parsed.has_value()) << v.text;
        EXPECT_EQ(*parsed, v.value) << v.text;
    }
    // Text with no number gives an empty result and not 0, and the evidence checks further down
    // depend on that difference.
    for (const char* none : {"abc", "", "-x5", "n/a"}) EXPECT_FALSE(parse_football_market_value(none)) << none;

    // Zero, negative and non-finite values score 0, so infinity does not reach the 100 that 110
    // million gets.
    const struct {
        double value;
        int reputation;
    } reps[] = {{45.5e6, 86}, {12.5e6, 65}, {7.5e6, 57}, {110e6, 100}, {0.0, 0}, {-5.0, 0},
                {std::numeric_limits<double>::infinity(), 0}, {std::nan(""), 0}};
    for (const auto& r : reps) EXPECT_EQ(compute_market_reputation_100(r.value), r.reputation) << r.value;
    EXPECT_EQ(facility_condition_metric('b'), 78);
    EXPECT_EQ(facility_condition_metric('F'), 60);
    EXPECT_EQ(facility_condition_metric('?'), 60);
    // The scale is flat past its ends: age 0 gives 23 like 15, and 90 gives 100 like 34.
    const std::pair<int, int> ages[] = {{15, 23}, {24, 60}, {29, 80}, {34, 100}, {0, 23}, {90, 100}};
    for (const auto& [age, xp] : ages) EXPECT_EQ(facility_career_experience(age), xp) << age;
    EXPECT_EQ(keeper_population_z_100(50.1, 50.0, 0.0), 68);
}

TEST(FacilityRules, BusinessesAndFocus) {
    EXPECT_EQ(all_club_business_specs().size(), 4u);
    EXPECT_EQ(evaluate_club_business("nope", true, true, 450, 0.0).business_id, "club-market");
    const ClubBusinessAudit youth = evaluate_club_business("youth-center", true, true, 15, 0.4);
    EXPECT_EQ(youth.status, "out-of-stock");
    EXPECT_EQ(youth.opening_cost, 8700);
    EXPECT_EQ(youth.gross_weekly, 120.0);
    EXPECT_EQ(evaluate_club_business("sponsorships", true, true, 0, 1.0).status, "active");
    // Closed is reported ahead of understaffed: with both flags false the status is closed, and
    // turning on the first alone moves it to understaffed.
    const ClubBusinessAudit closed = evaluate_club_business("club-restaurant", false, false, 500, 0.5);
    EXPECT_EQ(closed.status, "closed");
    EXPECT_EQ(closed.missing_requirement_count, 3);
    EXPECT_EQ(evaluate_club_business("club-restaurant", true, false, 500, 0.5).status, "understaffed");
    // NaN demand must not spread into the money figures; gross still comes out at 120 and net
    // stays finite.
    const ClubBusinessAudit nan_demand = evaluate_club_business("club-market", true, true, 450, std::nan(""));
    EXPECT_EQ(nan_demand.gross_weekly, 120.0);
    EXPECT_TRUE(std::isfinite(nan_demand.net_weekly));

    const SpatialFocusRect origin{"o", 0, 0, 10, 10};
    // The origin is in its own candidate list and must be skipped, or it could be chosen as its
    // own target.
    const SpatialFocusResolution alone = select_spatial_focus_target(origin, {origin}, "right");
    EXPECT_FALSE(alone.found);
    EXPECT_EQ(alone.best_score, 0.0);
    // A direction that is not known does not rule this candidate out, so the rectangle to the left
    // is found.
    const SpatialFocusResolution any =
        select_spatial_focus_target(origin, {origin, {"w", -100, 0, 10, 10}}, "diagonal");
    EXPECT_TRUE(any.found);
    EXPECT_EQ(any.target_id, "w");
}

TEST(FacilityMindDirector, PresetsGiveTheirEvidenceBusinessAndFocus) {
    // In these rows the archetype follows the larger of the two scores: reputation 86 over
    // experience 60 is marquee-leader, 65 against 80 is veteran-anchor.
    const struct {
        const char* preset;
        const char* label;
        int reputation, experience;
        const char* archetype;
        const char* status;
        int opening;
        const char* target;
        double score;
    } rows[] = {
        {"morning-mind-campus", "09:30", 86, 60, "marquee-leader", "active", 4100, "btn-right", 652.8},
        {"evening-restaurant-rush", "19:15", 65, 80, "veteran-anchor", "active", 6800, "btn-down", 448.8},
        {"night-pet-cooldown", "23:00", 57, 97, "veteran-anchor", "out-of-stock", 8700, "btn-left", 652.8},
        {"gamepad-spatial-grid", "14:00", 100, 48, "marquee-leader", "active", 1000, "btn-up", 448.8},
    };
    for (const auto& r : rows) {
        FacilityMindBusinessFocusDirector d;
        ASSERT_TRUE(d.apply_preset(r.preset));
        EXPECT_EQ(d.evaluate_schedule().time_label, r.label) << r.preset;
        const FacilityMindEvidence e = d.evaluate_mind_evidence();
        EXPECT_EQ(e.market_reputation, r.reputation) << r.preset;
        EXPECT_EQ(e.experience, r.experience) << r.preset;
        EXPECT_EQ(e.archetype, r.archetype) << r.preset;
        const ClubBusinessAudit b = d.evaluate_business();
        EXPECT_EQ(b.status, r.status) << r.preset;
        EXPECT_EQ(b.opening_cost, r.opening) << r.preset;
        const SpatialFocusResolution f = d.evaluate_spatial_focus();
        EXPECT_EQ(f.target_id, r.target) << r.preset;
        EXPECT_NEAR(f.best_score, r.score, 1e-9) << r.preset;
    }
    const FacilityMindBusinessFocusDirector d;
    const FacilityMindEvidence e = d.evaluate_mind_evidence();
    EXPECT_EQ(e.condition_score, 92);
    EXPECT_EQ(e.keeper_handling_100, 75);
    EXPECT_EQ(e.keeper_distribution_100, 81);
    EXPECT_EQ(e.blended_score, 89);
    EXPECT_EQ(e.condition_index, 78);
    EXPECT_EQ(e.experience_index, 70);
    EXPECT_EQ(e.reputation_index, 88);
    EXPECT_EQ(e.inexperience_index, 35);
    // Compared exactly, so even a reordering of the arithmetic that only changes the rounding can
    // show up here.
    EXPECT_EQ(d.evaluate_business().gross_weekly, 130.76399999999998);
    EXPECT_EQ(d.evaluate_lighting().beacon_color, 0xFFC77Eu);

    FacilityMindBusinessFocusDirector g;
    g.apply_preset("gamepad-spatial-grid");
    EXPECT_EQ(g.evaluate_business().gross_weekly, 182.07999999999998);
    EXPECT_EQ(g.evaluate_pet_policy().reason, "max_loyalty");

    FacilityMindBusinessFocusDirector u;
    const auto before = u.config;
    EXPECT_FALSE(u.apply_preset("Morning-Mind-Campus"));
    EXPECT_EQ(u.config, before);
    // Unreadable text and a real zero are kept apart: n/a gives the default reputation 40, while 0
    // parses and scores 0.
    u.config.market_value_text = "n/a";
    EXPECT_EQ(u.evaluate_mind_evidence().market_reputation, 40);
    u.config.market_value_text = "0";
    EXPECT_EQ(u.evaluate_mind_evidence().market_reputation, 0);
    EXPECT_EQ(FacilityMindBusinessFocusConfig{}.condition_grade, 'B');
}

TEST(FacilityMindDirector, StagingTwiceLeavesOneSetOfTwelve) {
    Scene scene;
    FacilityMindBusinessFocusDirector d;
    d.apply_preset("night-pet-cooldown");
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // The second run must replace the first, leaving 12 tagged entities and not 24.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(tagged_ids(scene, FacilityMindBusinessFocusDirector::kSceneTag).size(), 12u);
    const Entity* pet = find_by_name(scene, "FacilityMind_PetCompanion");
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(find_by_name(scene, "FacilityMind_Focus_btn-left"), nullptr);
    EXPECT_EQ(find_by_name(scene, "FacilityMind_Focus_btn-left")->transform.position.y, 0.45);
}

}  // namespace
}  // namespace quor::jov
