/*
 * Checks the pre-match morale rules, the tutorial clock and stick helpers, and the director that
 * joins them, using tables of inputs with exact expected results. The early tests call free
 * functions directly. The later ones drive a director whose public config is edited by hand or by
 * presets, then read back as clock text, as a staging plan applied to a Scene, or as a JSON audit.
 * Presets write into whatever config is already there, so the order in which they are applied
 * matters. Audits are compared as whole texts with golden files, so a changed default, number
 * format or key order fails there.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/rules/tactics/pre_match_morale.h"
#include "jov/rules/tactics/tutorial_clock_input.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

// Equal id, form, grade and context give equal morale, so literals can be expected. The equalities
// after the table fix the odd inputs: a lower-case grade counts as upper-case, the unknown grades
// F and ? share one result, and forms 0 and 12 act like 1 and 8.
TEST(Morale, DeterministicValuesAndInputs) {
    const MoraleMatchContext none{};
    const struct {
        const char* id;
        int form;
        char grade;
        int morale;
    } rows[] = {{"p01_gk", 6, 'B', 77}, {"p10_st", 8, 'A', 88}, {"", 5, 'C', 24}};
    for (const auto& r : rows)
        EXPECT_EQ(deterministic_morale_value({r.id, r.form, r.grade, std::nullopt}, none), r.morale) << r.id;
    EXPECT_EQ(deterministic_morale_value({"p01_gk", 6, 'b', std::nullopt}, none), 77);
    EXPECT_EQ(deterministic_morale_value({"p01_gk", 6, 'F', std::nullopt}, none),
              deterministic_morale_value({"p01_gk", 6, '?', std::nullopt}, none));
    EXPECT_EQ(deterministic_morale_value({"x", 0, 'C', std::nullopt}, none),
              deterministic_morale_value({"x", 1, 'C', std::nullopt}, none));
    EXPECT_EQ(deterministic_morale_value({"x", 12, 'C', std::nullopt}, none),
              deterministic_morale_value({"x", 8, 'C', std::nullopt}, none));
    // A fixture-only context hashes season and week as 0.
    EXPECT_EQ(deterministic_morale_value({"x", 5, 'C', std::nullopt}, {std::nullopt, std::nullopt, "fx"}),
              deterministic_morale_value({"x", 5, 'C', std::nullopt}, {0, 0, "fx"}));
    // An empty id is still valued, as the 24 in the table shows; the full evaluation reports a
    // placeholder id for it.
    EXPECT_EQ(evaluate_pre_match_morale({"", 5, 'C', std::nullopt}, none, std::nullopt, false).player_id,
              "anonymous-player");
}

TEST(Morale, BandsTrendsMultiplierAndCarryOver) {
    // Neighbouring rows bracket the boundaries at 24/25, 41/42, 62/63 and 81/82, so moving one by
    // a single point breaks a row. Level and arrow have to change at the same points.
    const struct {
        int morale;
        const char *level, *arrow;
    } bands[] = {{24, "very_low", "strong_down"}, {25, "low", "down"},      {41, "low", "down"},
                 {42, "balanced", "steady"},      {62, "balanced", "steady"}, {63, "good", "up"},
                 {81, "good", "up"},              {82, "excellent", "strong_up"}};
    for (const auto& b : bands) {
        EXPECT_EQ(morale_level_id(morale_level_of(b.morale)), b.level) << b.morale;
        EXPECT_EQ(morale_arrow_id(morale_arrow_of(b.morale)), b.arrow) << b.morale;
    }
    // The cast makes a value outside the named levels; the lookup answers with the neutral id.
    EXPECT_EQ(morale_level_id(static_cast<MoraleLevel>(7)), "balanced");
    // A difference has to reach 3 points to count: 52 against 50 is stable, 53 is up and 47 is
    // down.
    EXPECT_EQ(morale_trend_of(52, 50), MoraleTrend::Stable);
    EXPECT_EQ(morale_trend_of(53, 50), MoraleTrend::Up);
    EXPECT_EQ(morale_trend_of(47, 50), MoraleTrend::Down);
    // The slope below 50 is twice the slope above it: 25 points down cost 0.05, while 25 points up
    // gain 0.025.
    const struct {
        int morale;
        double mult;
    } mults[] = {{0, 0.9}, {25, 0.95}, {50, 1.0}, {75, 1.025}, {100, 1.05}};
    for (const auto& m : mults) EXPECT_NEAR(morale_gameplay_multiplier(m.morale), m.mult, 1e-15);
    // No tolerance here: neutral morale must multiply by exactly 1.
    EXPECT_EQ(morale_gameplay_multiplier(50), 1.0);
    // The previous value comes first, the fresh one second. The result lies 70 percent of the way
    // from 60 to 100: 60 + 0.7 * 40 = 88.
    EXPECT_EQ(carry_morale_between_matches(100, 60), 88);
    // NaN selects the second argument, which is limited as well, so 140 becomes 100.
    EXPECT_EQ(normalize_morale_value(std::numeric_limits<double>::quiet_NaN(), 140), 100);
    EXPECT_EQ(normalize_morale_value(49.5, 0), 50);

    const MoralePlayerInput p{"p01_gk", 6, 'B', std::nullopt};
    // The previous 200 is cut to 100 before it is blended with 77, this player's fresh value from
    // the first test. The blend lands below 100, hence the downward trend.
    auto s = evaluate_pre_match_morale(p, {}, 200, false);
    EXPECT_EQ(s.source, "carried");
    EXPECT_EQ(s.morale, carry_morale_between_matches(100, 77));
    EXPECT_EQ(s.trend, MoraleTrend::Down);
    // A true last argument keeps the previous value without blending, so it is only cut to 100.
    EXPECT_EQ(evaluate_pre_match_morale(p, {}, 200, true).morale, 100);
    EXPECT_EQ(evaluate_pre_match_morale(p, {}, 200, true).source, "persisted");
    // Morale supplied with the player wins over the previous 70 and is limited too, so -5 becomes
    // 0.
    s = evaluate_pre_match_morale({"p", 5, 'C', -5}, {}, 70, false);
    EXPECT_EQ(s.morale, 0);
    EXPECT_EQ(s.source, "player");
}

TEST(TutorialClock, StepsRoutesAndDecoding) {
    EXPECT_EQ(game_tutorial_step_index("shot"), 6);
    EXPECT_EQ(game_tutorial_step_index("penalty_goal"), 15);
    EXPECT_EQ(game_tutorial_step_index("Shot"), -1);
    // Parameters may come in a different order and empty segments are ignored, but a repeated key
    // or an extra one such as friendly rejects the route. The club is decoded, trimmed and
    // compared without case: %20DADA+VA%20 becomes " DADA VA " and then matches.
    const struct {
        const char* route;
        bool valid;
    } routes[] = {
        {"#training?type=tutorial&tutorial=1", true},
        {"#training?tutorial=1&&type=tutorial&club=%20DADA+VA%20", true},
        {"#training?type=tutorial&tutorial=1&club=Dada%20VA", true},
        {"#training?type=tutorial&tutorial=1&club=Anka%20SK", false},
        {"#training?type=tutorial&tutorial=1&type=tutorial", false},
        {"#training?type=tutorial&tutorial=1&friendly=1", false},
        {"#training?type=tutorial&tutorial=1&club=a&club=dada%20va", false},
        {"#training", false},
        {"#trainin?type=tutorial&tutorial=1", false},
    };
    for (const auto& r : routes) EXPECT_EQ(is_native_tutorial_bootstrap_route(r.route), r.valid) << r.route;
    EXPECT_TRUE(is_native_tutorial_bootstrap_route(tutorial_audit_route()));
    // Incomplete or non-hex escapes stay as they are. Decoding is a single pass, so the plus that
    // comes from %2B is not turned into a blank, while the literal plus after it is.
    EXPECT_EQ(url_decode_simple("a%2"), "a%2");
    EXPECT_EQ(url_decode_simple("%zz"), "%zz");
    EXPECT_EQ(url_decode_simple("%2B+"), "+ ");
    EXPECT_EQ(trim_copy("  a b \t"), "a b");
}

TEST(TutorialClock, LengthsClockAndFilters) {
    // Results are even lengths from 4 to 12, and NaN gives 8. Odd inputs lie midway between two of
    // them and follow no single direction: 7 goes up to 8, but 5, 9 and 11 go down.
    const struct {
        double in;
        int out;
    } lengths[] = {{7.0, 8}, {5.0, 4}, {9.0, 8}, {11.0, 10}, {100, 12}, {-3, 4}, {std::nan(""), 8}};
    for (const auto& l : lengths) EXPECT_EQ(normalize_match_length_minutes(l.in), l.out) << l.in;
    // The cycle wraps from 12 to 4. An odd length is normalised first, so 7 counts as 8 and moves
    // on to 10.
    EXPECT_EQ(next_match_length_minutes(12), 4);
    EXPECT_EQ(next_match_length_minutes(7), 10);
    // A match of 4 real minutes covers 90 football minutes: 240 / 90 = 2.6667 seconds each.
    EXPECT_NEAR(simulation_seconds_per_football_minute(4), 2.6667, 1e-4);
    EXPECT_FALSE(should_advance_match_clock("halftime", false));
    EXPECT_FALSE(should_advance_match_clock("playing", true));
    // 8 minutes are 480 real seconds for 5400 football seconds, a factor of 11.25, so 185 becomes
    // 2081.25. At 12 minutes the factor is 7.5.
    EXPECT_EQ(football_clock_seconds(185, 8, std::nullopt, false), 2081.25);
    EXPECT_EQ(football_clock_seconds(690, 12, std::nullopt, true), 5175.0);
    // The second half does not read below 45:00: 100 elapsed seconds would give 1125 and the
    // supplied value is 300, yet the result is 2700.
    EXPECT_EQ(football_clock_seconds(100, 8, 300.0, true), 2700.0);

    // The dead zone works on the stick's length, not on each axis: (0.1, 0.1) has length 0.141,
    // which is under 0.18.
    EXPECT_EQ(remap_radial_deadzone(0.1f, 0.1f, 0.18f).x, 0.0f);
    // Length 0.7906 is rescaled to (0.7906 - 0.18) / 0.82 = 0.7446, so output starts from 0 at the
    // edge of the zone. The y/x ratio, and so the direction, is kept.
    const PlanarStickInput r = remap_radial_deadzone(0.65f, 0.45f, 0.18f);
    EXPECT_NEAR(std::hypot(r.x, r.y), 0.7446f, 1e-4);
    EXPECT_NEAR(r.y / r.x, 0.45f / 0.65f, 1e-6);
    EXPECT_EQ(remap_radial_deadzone(0.9f, 0.0f, 2.0f).x, remap_radial_deadzone(0.9f, 0.0f, 0.95f).x);
    EXPECT_EQ(remap_radial_deadzone(std::nanf(""), 0.0f, 0.18f).x, 0.0f);
    // Only vectors longer than 1 are shortened: (1, 1) becomes 0.7071 per axis, while (0.5, 0.5)
    // has length 0.707 and passes unchanged.
    EXPECT_NEAR(normalize_digital_diagonal(1, 1).x, 0.7071f, 1e-4);
    EXPECT_EQ(normalize_digital_diagonal(0.5f, 0.5f).x, 0.5f);
    const PlanarStickInput cur{0.3f, 0.000001f};
    // A zero in either of the last two arguments means no movement towards the target. The tiny y
    // of 0.000001 still snaps to 0.
    EXPECT_EQ(smooth_planar_input(cur, {1, 1}, 0.0f, 0.1f).x, 0.3f);
    EXPECT_EQ(smooth_planar_input(cur, {1, 1}, 5.0f, 0.0f).y, 0.0f);
    EXPECT_EQ(all_heavy_rain_puddles().size(), 10u);
}

TEST(MoraleTutorialDirector, PresetsClockAndMorale) {
    MoraleTutorialClockDirector d;
    std::vector<int> morale;
    for (const auto& s : d.evaluate_default_xi_morale()) morale.push_back(s.morale);
    // The values follow the order of default_xi, which the staging test relies on when it checks
    // players 0 and 3. They sum to 629, and 629 / 11 gives the average below.
    EXPECT_EQ(morale, (std::vector<int>{71, 66, 77, 35, 65, 31, 72, 30, 47, 92, 43}));
    EXPECT_EQ(d.average_xi_morale(), 57.18181818181818);
    EXPECT_EQ(d.format_football_clock_mmss(), "34:41");
    d.apply_preset("storm-late");
    EXPECT_EQ(d.format_football_clock_mmss(), "86:15");
    // Season, week and fixture still come from storm-late, because this preset does not write
    // them. The clock runs 42 seconds of a 6-minute match: 42 * 15 = 630 football seconds, or
    // 10:30.
    d.apply_preset("tutorial");
    EXPECT_EQ(d.config.season, 2);
    EXPECT_EQ(d.config.week, 31);
    EXPECT_EQ(d.config.fixture_id, "lg-w31-storm-final");
    EXPECT_EQ(d.format_football_clock_mmss(), "10:30");
    d.apply_preset("replay-freeze");
    EXPECT_EQ(d.format_football_clock_mmss(), "45:00");
    EXPECT_EQ(d.config.tutorial_completed, 9);
    d.apply_preset("nope");
    EXPECT_EQ(d.config.fixture_id, "lg-w12-cm-cv");
    // An empty team gives neutral results instead of dividing by zero.
    d.default_xi.clear();
    EXPECT_EQ(d.average_xi_morale(), 50.0);
    EXPECT_EQ(d.average_xi_multiplier(), 1.0);
}

TEST(MoraleTutorialDirector, APresetSetsOnlyItsOwnFieldsOverWhatWasTypedIn) {
    // Every field typed away from every preset's value; each case is what one preset leaves.
    MoraleTutorialClockConfig typed;
    typed.season = 7;
    typed.week = 3;
    typed.fixture_id = "typed-fixture";
    typed.match_length_minutes = 5;
    typed.engine_elapsed_sec = 1.5f;
    typed.second_half = true;
    typed.match_state = "halftime";
    typed.clock_paused = true;
    typed.tutorial_completed = 2;
    typed.active_tutorial_step = "typed-step";
    typed.input_deadzone = 0.5f;
    typed.input_response_rate = 3.0f;
    typed.show_heavy_rain_puddles = false;
    struct Case {
        const char* preset;
        std::int32_t season, week;
        const char* fixture;
        std::int32_t minutes;
        float elapsed;
        bool second_half;
        const char* state;
        std::int32_t completed;
        const char* step;
        bool puddles;
    };
    const Case cases[] = {
        {"derby-kickoff", 1, 12, "lg-w12-cm-cv", 8, 185.0f, false, "playing", 6, "shot", true},
        {"tutorial", 7, 3, "typed-fixture", 6, 42.0f, false, "playing", 9, "beat_defender", false},
        {"storm-late", 2, 31, "lg-w31-storm-final", 12, 690.0f, true, "playing", 16, "penalty_goal", true},
        {"replay-freeze", 7, 3, "typed-fixture", 8, 240.0f, false, "replay", 2, "typed-step", true},
        {"Tutorial", 1, 12, "lg-w12-cm-cv", 8, 185.0f, false, "playing", 6, "shot", true},  // unknown: derby
        {"", 1, 12, "lg-w12-cm-cv", 8, 185.0f, false, "playing", 6, "shot", true},
    };
    for (const Case& c : cases) {
        // A fresh director per case keeps one preset's leftovers out of the next row.
        MoraleTutorialClockDirector d;
        d.config = typed;
        d.apply_preset(c.preset);
        const MoraleTutorialClockConfig& got = d.config;
        EXPECT_EQ(got.season, c.season) << c.preset;
        EXPECT_EQ(got.week, c.week) << c.preset;
        EXPECT_EQ(got.fixture_id, c.fixture) << c.preset;
        EXPECT_EQ(got.match_length_minutes, c.minutes) << c.preset;
        EXPECT_EQ(got.engine_elapsed_sec, c.elapsed) << c.preset;
        EXPECT_EQ(got.second_half, c.second_half) << c.preset;
        EXPECT_EQ(got.match_state, c.state) << c.preset;
        EXPECT_FALSE(got.clock_paused) << c.preset;  // every preset runs the clock
        EXPECT_EQ(got.tutorial_completed, c.completed) << c.preset;
        EXPECT_EQ(got.active_tutorial_step, c.step) << c.preset;
        EXPECT_EQ(got.input_deadzone, 0.5f) << c.preset;  // the stick filters are never a preset's
        EXPECT_EQ(got.input_response_rate, 3.0f) << c.preset;
        EXPECT_EQ(got.show_heavy_rain_puddles, c.puddles) << c.preset;
    }
}

TEST(MoraleTutorialDirector, PresetsAppliedInTurnCarryWhatTheLaterOneLeaves) {
    struct Case {
        const char* first;
        const char* second;
        std::int32_t season;
        const char* fixture;
        std::int32_t completed;
        const char* step;
        const char* audit;  ///< the second preset's audit when the first changes nothing it leaves
    };
    // An audit name is given where the second preset overwrites everything the first one changed,
    // so the text must equal that preset's golden file. With nullptr something survives, such as
    // the 16 completed steps from storm-late.
    const Case cases[] = {
        {"storm-late", "tutorial", 2, "lg-w31-storm-final", 9, "beat_defender", nullptr},
        {"storm-late", "replay-freeze", 2, "lg-w31-storm-final", 16, "penalty_goal", nullptr},
        {"tutorial", "replay-freeze", 1, "lg-w12-cm-cv", 9, "beat_defender", nullptr},
        {"replay-freeze", "tutorial", 1, "lg-w12-cm-cv", 9, "beat_defender", "tutorial"},
        {"storm-late", "derby-kickoff", 1, "lg-w12-cm-cv", 6, "shot", "derby-kickoff"},
        {"tutorial", "storm-late", 2, "lg-w31-storm-final", 16, "penalty_goal", "storm-late"},
    };
    for (const Case& c : cases) {
        MoraleTutorialClockDirector d;
        d.apply_preset(c.first);
        d.apply_preset(c.second);
        EXPECT_EQ(d.config.season, c.season) << c.first << " then " << c.second;
        EXPECT_EQ(d.config.fixture_id, c.fixture) << c.first << " then " << c.second;
        EXPECT_EQ(d.config.tutorial_completed, c.completed) << c.first << " then " << c.second;
        EXPECT_EQ(d.config.active_tutorial_step, c.step) << c.first << " then " << c.second;
        if (c.audit) {
            // The storm-late golden file is compared here, as the audit test further down does not
            // list that preset.
            EXPECT_EQ(d.to_morale_tutorial_audit_json(), testing::read_golden("morale-tutorial-audit", c.audit))
                << c.first << " then " << c.second;
        }
    }
}

TEST(MoraleTutorialDirector, StagingReplacesPuddlesAndTintsElevenPlayers) {
    Scene scene;
    // Three players more than a team, so the test can tell that tinting stops after eleven.
    for (int i = 0; i < 14; ++i) scene.get(scene.spawn("H", Transform64{}))->tag = "HomePlayer";
    MoraleTutorialClockDirector d;
    // 10 puddles plus 11 tinted players make 21. Applying the plan again must replace the puddles,
    // not add ten more.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 21u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 21u);
    EXPECT_EQ(tagged_ids(scene, kHeavyRainPuddleTag).size(), 10u);
    const Entity* p2 = find_by_name(scene, "HeavyRainPuddle_2");
    ASSERT_NE(p2, nullptr);
    EXPECT_FLOAT_EQ(p2->transform.scale.x, 6.6f);
    EXPECT_FLOAT_EQ(p2->transform.scale.z, 1.88f);
    // The quaternion's y part holds the sine of half the angle, so this is a yaw of -0.09 radians.
    EXPECT_NEAR(p2->transform.rotation.y, std::sin(-0.045), 1e-6);
    EXPECT_EQ(scene.entities[0].material.emissive, (Rgb{0.06f, 0.26f, 0.36f}));  // 71: good
    EXPECT_EQ(scene.entities[3].material.emissive, (Rgb{0.32f, 0.18f, 0.04f}));  // 35: low
    EXPECT_EQ(scene.entities[13].material.emissive, MaterialPbr{}.emissive);
    // This preset switches puddles off: only the 11 tints count, and the puddles already in the
    // scene are removed.
    d.apply_preset("tutorial");
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 11u);
    EXPECT_TRUE(tagged_ids(scene, kHeavyRainPuddleTag).empty());
}

TEST(MoraleTutorialDirector, AuditDocumentsMatchTheGoldenFiles) {
    for (const char* preset : {"derby-kickoff", "replay-freeze", "tutorial"})
        EXPECT_EQ(morale_tutorial_audit_document(preset),
                  testing::read_golden("morale-tutorial-audit", preset))
            << preset;

    MoraleTutorialClockDirector d;
    d.config.tutorial_completed = 40;
    // The quote has to be escaped for the parse below to succeed. The unknown step gets index -1,
    // and 40 completed steps are cut to 16.
    d.config.active_tutorial_step = "warp\"";
    d.config.input_deadzone = 0.8f;
    auto doc = nlohmann::json::parse(d.to_morale_tutorial_audit_json());
    EXPECT_EQ(doc["tutorial"]["completedSteps"], 16);
    EXPECT_EQ(doc["tutorial"]["activeStepIndex"], -1);
    EXPECT_EQ(doc["inputFilter"]["sampleRemappedMag"].get<double>(), 0.0);
    d.config.tutorial_completed = -2;
    d.config.engine_elapsed_sec = std::numeric_limits<float>::quiet_NaN();
    d.config.input_deadzone = std::numeric_limits<float>::infinity();
    d.config.input_response_rate = std::numeric_limits<float>::quiet_NaN();
    const std::string text = d.to_morale_tutorial_audit_json();
    // JSON has no form for NaN or infinity, and nlohmann writes them as null, so a non-finite
    // setting must be replaced before output.
    EXPECT_EQ(text.find("null"), std::string::npos);
    doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["tutorial"]["completedSteps"], 0);
}

}  // namespace
}  // namespace quor::jov
