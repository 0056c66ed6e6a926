/*
 * Checks street-match rules and AI v3 lookup helpers as plain functions of their arguments. The
 * street tests cover formation building, the product of ball, pitch and weather physics, and the
 * agreement between the config's word lists and the physics profiles. The AI tests look at the
 * edges of each lookup, where an unknown id, letter or duty must give a fixed fallback. The tables
 * list inputs next to expected results, and no test depends on another.
 */
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/match_ai/ai_v3_decision_rules.h"
#include "jov/rules/match_ai/street_match_config.h"
#include "jov/rules/match_ai/street_match_rules.h"

namespace quor::jov {
namespace {

// Joins the roles in spot order, so one string comparison checks count, order and names together.
// Each role is followed by a space, which is why the expected strings end in one.
std::string roles_of(const std::vector<StreetFormationSpot>& spots) {
    std::string out;
    for (const auto& s : spots) out += s.role + " ";
    return out;
}

TEST(StreetMatchRules, FormationsHoldTheSideSizeAndNameRolesByDepth) {
    // A side size of 0 is raised to 1, so a formation is not empty.
    const auto one = build_street_formation(0, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].role, "MF");
    EXPECT_EQ(one[0].x, 0.4);
    // The size counts outfield players and the keeper is added to it: 3 gives four spots. A size
    // of 9 is cut down, leaving six outfielders and the keeper.
    EXPECT_EQ(roles_of(build_street_formation(9, true)), "GK DF DF MF MF FW FW ");
    const auto three = build_street_formation(3, true);
    EXPECT_EQ(roles_of(three), "GK DF MF FW ");
    EXPECT_EQ(three[0].x, 0.065);
    EXPECT_EQ(three[2].x, 0.36);
}

TEST(StreetMatchRules, CombinedPhysicsMultipliesTheThreeProfiles) {
    // Rebound height follows the square of the bounce scale: for futsal, 1.5376 * 0.6032² =
    // 0.559456. Pass distance is not a plain division by the roll scale, since 38.5714 / 1.1468
    // would be 33.6 and the row expects 29.719. The "nope" row must equal the first one, because
    // each unknown id falls back to its own default.
    const struct {
        const char* ball;
        const char* pitch;
        const char* weather;
        double bounce, roll, grip, pass, rebound;
    } cases[] = {
        {"modern-match", "pristine", "sunny", 1, 1, 1, 38.5714, 1.5376},
        {"futsal", "firm", "sunny", 0.6032, 1.1468, 1, 29.719, 0.559456},
        {"retro-leather", "muddy-extreme", "rain-heavy", 0.62208, 1.53403, 0.8471, 23.1725, 0.595026},
        {"nope", "nope", "nope", 1, 1, 1, 38.5714, 1.5376},
    };
    for (const auto& c : cases) {
        const CombinedBallSurfacePhysics p = combine_ball_surface_physics(c.ball, c.pitch, c.weather, "realistic");
        EXPECT_NEAR(p.bounce_scale, c.bounce, 1e-5) << c.ball;
        EXPECT_NEAR(p.roll_resistance_scale, c.roll, 1e-5) << c.ball;
        EXPECT_NEAR(p.grip_scale, c.grip, 1e-5) << c.ball;
        EXPECT_NEAR(p.standard_pass_roll_dist_m, c.pass, 1e-4) << c.ball;
        EXPECT_NEAR(p.drop_rebound_height_m, c.rebound, 1e-6) << c.ball;
    }
    // The result reports the ids that were really used, not the ones asked for. "Engine" with a
    // capital is unknown and becomes "realistic", while "engine" below is kept.
    const CombinedBallSurfacePhysics fallback = combine_ball_surface_physics("x", "y", "z", "Engine");
    EXPECT_EQ(fallback.ball_id, "modern-match");
    EXPECT_EQ(fallback.pitch_id, "pristine");
    EXPECT_EQ(fallback.weather_id, "sunny");
    EXPECT_EQ(fallback.model, "realistic");
    EXPECT_EQ(combine_ball_surface_physics("", "", "", "engine").model, "engine");
    EXPECT_FALSE(default_street_match_rules("street-cage").offside);
    EXPECT_TRUE(default_street_match_rules("street-stadium").throw_ins);
}

// The lab's group accepts exactly the profiles' ids; its pitch and weather combos list them in the profiles' order.
TEST(StreetMatchRules, TheConfigsWordListsNameThePhysicsProfiles) {
    const auto ids = [](auto profiles) {
        std::vector<std::string_view> out;
        for (const auto& p : profiles) out.push_back(p.id);
        return out;
    };
    using Words = std::vector<std::string_view>;
    // Compared without sorting, so a reordered list fails even when it holds the same ids.
    EXPECT_EQ(ids(all_pitch_physics_profiles()), Words(std::begin(kStreetPitchConditions), std::end(kStreetPitchConditions)));
    EXPECT_EQ(ids(all_weather_physics_profiles()), Words(std::begin(kStreetWeatherIds), std::end(kStreetWeatherIds)));
    Words balls = ids(all_ball_physics_profiles());
    Words listed(std::begin(kStreetBallPhysicsIds), std::end(kStreetBallPhysicsIds));
    // Sorting both sides leaves order out of the comparison, but a missing, extra or repeated id
    // still fails.
    std::sort(balls.begin(), balls.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(balls, listed);
}

TEST(AiV3Vocabulary, LabelsFallBackOutsideTheirTables) {
    // The ids sit just outside the table on both sides: 0 and 9 give "None", while 8 still has a
    // name of its own.
    for (int id : {0, -3, 9}) EXPECT_EQ(local_override_reason_v3_name(id), "None");
    EXPECT_EQ(local_override_reason_v3_name(8), "LocalSafetyShape");
    for (int id : {-1, 6, 7}) EXPECT_EQ(engine_drill_reject_reason_label(id), "other");
    EXPECT_EQ(engine_drill_reject_reason_label(3), "not-in-play");
    for (int id : {0, 5}) EXPECT_EQ(engine_forced_shot_type_label(id), "input");
    EXPECT_EQ(engine_forced_shot_type_label(4), "ground");
    // A lower-case letter is accepted: 0.9 differs from the 0.78 that the unknown characters below
    // receive.
    EXPECT_EQ(condition_readiness_v3('b'), 0.9);
    for (char g : {'F', 'Z', '?'}) EXPECT_EQ(condition_readiness_v3(g), 0.78);
    EXPECT_TRUE(is_keeper_playstyle_label_v3("cross_claimer"));
    EXPECT_TRUE(is_keeper_playstyle_label_v3("1v1_close_down"));
    EXPECT_FALSE(is_keeper_playstyle_label_v3("CROSS_CLAIMER"));
    EXPECT_FALSE(is_keeper_playstyle_label_v3("tiki_taka"));
}

TEST(AiV3Vocabulary, StableIdsAndLanes) {
    EXPECT_EQ(native_stable_assignment_id_v3(""), 18652613u);
    // The bound is the largest signed 32-bit value, so an id can be stored in an int without
    // turning negative.
    EXPECT_LE(native_stable_assignment_id_v3("corner_attack_near_runner_0"), 2147483647u);
    // A negative ordinal gets the same lane as 0, as the two safety rows show. Duties match by
    // exact case, so "Runner" falls to the centre lane 0.0 while "runner" gets 0.65.
    const struct {
        const char* duty;
        int ordinal;
        double lane;
    } cases[] = {{"defender", 4, 0.0}, {"defender", 7, 0.25}, {"runner", 5, 0.65},   {"safety", 0, -0.45},
                 {"safety", -5, -0.45}, {"safety", 3, 0.45},   {"Runner", 1, 0.0},    {"screener", 2, 0.0}};
    for (const auto& c : cases) EXPECT_EQ(tactical_assignment_lane_v3(c.duty, c.ordinal), c.lane) << c.duty << c.ordinal;
}

}  // namespace
}  // namespace quor::jov
