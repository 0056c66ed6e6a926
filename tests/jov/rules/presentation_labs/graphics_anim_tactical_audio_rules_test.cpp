/*
 * Pins exact results of the gata_ functions that turn raw settings into values for graphics,
 * animation, tactics and announcer audio. The tests share no state and need no order: each feeds
 * plain arguments to one function, or to a few related ones, and compares what comes back. Most
 * rows sit on a limit, just past it, or on input such as NaN, an empty string or a negative count,
 * so a moved threshold or a changed fallback shows up here first. Doubles are compared with
 * EXPECT_EQ, which leaves no tolerance for a different last bit.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_rules.h"

namespace quor::jov::graphics_anim_tactical_audio_rules_test {
namespace {

// Used as input only: NaN compares unequal even to itself, so an expected value of NaN could not
// pass EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Both conditions must hold: 121 fails although it is above the target, and a style name that
// merely contains 120 does not count.
TEST(GraphicsRules, BroadcastTargetNeedsTheBroadcastStyleAtExactly120) {
    EXPECT_TRUE(gata_is_broadcast120_target("broadcast2027", 120));
    EXPECT_FALSE(gata_is_broadcast120_target("broadcast2027", 119));
    EXPECT_FALSE(gata_is_broadcast120_target("broadcast2027", 121));
    EXPECT_FALSE(gata_is_broadcast120_target("broadcast120", 120));
}

TEST(GraphicsRules, EffectiveSharpeningScalesByTheUpscaleFactor) {
    struct Case {
        double sharpening, ratio, expected;
    };
    // The finite rows fit sharpening x (1 + 0.4 x (ratio - 1)), with the ratio held to 0.5..2.5
    // and the result to 0..1. So 0.35 at 1.5 gives 0.35 x 1.2 = 0.42, a ratio of 0.3 counts as 0.5
    // and gives 0.4 x 0.8 = 0.32, and 0.9 at 2.5 would be 1.44 and stops at 1.0. A ratio that is
    // not finite counts as 1.0, while a NaN sharpening gives 0.
    const Case cases[] = {{0.4, 1.0, 0.4},  {0.35, 1.5, 0.42}, {0.15, 1.25, 0.165}, {0.4, 0.3, 0.32},
                          {0.4, 3.0, 0.64}, {0.9, 2.5, 1.0},   {-0.2, 1.0, 0.0},    {kNaN, 1.0, 0.0},
                          {0.4, kInf, 0.4}, {0.4, kNaN, 0.4}};
    for (const Case& c : cases) {
        EXPECT_EQ(gata_effective_sharpening(c.sharpening, c.ratio), c.expected) << c.sharpening << " " << c.ratio;
    }
}

TEST(GraphicsRules, CrowdRenderCountFollowsTheCrowdStyle) {
    EXPECT_EQ(gata_crowd_render_count(9000, "reduced"), 8100);
    // Nine tenths of 2 is 1.8, cut down to 1. For a single spectator the cut would leave 0, so a
    // crowd that is not empty keeps at least one.
    EXPECT_EQ(gata_crowd_render_count(2, "reduced"), 1);
    EXPECT_EQ(gata_crowd_render_count(1, "reduced"), 1);
    EXPECT_EQ(gata_crowd_render_count(0, "full"), 0);
    EXPECT_EQ(gata_crowd_render_count(500, "off"), 0);
    EXPECT_EQ(gata_crowd_render_count(500, "full"), 500);
    // A negative count must end at 0 and not be lifted to that minimum of one.
    EXPECT_EQ(gata_crowd_render_count(-3, "reduced"), 0);
}

TEST(AnimationRules, ClipKeyGrammarAcceptsAuthoredAndGeneratedKeys) {
    // Only a segment that is exactly two dots is refused in an authored path, so "..x", a single
    // dot, an empty segment and a trailing slash all pass. Bytes above 0x7F pass too, which lets
    // UTF-8 names through.
    const char* valid[] = {
        "authored:kick/shot_power_r", "autogen:locomotion_sprint_turn", "authored:gk/dive_left",
        "authored:header/jump_front", "autogen:../up/..",  // generated keys get no path tests
        "authored:kick//shot",        "authored:kick/",     "authored:./x/..x", "authored:k\xC3\xB6pek/sprint"};
    for (const char* key : valid) EXPECT_TRUE(gata_is_valid_anim_clip_key(key)) << key;
    // The prefix takes 9 bytes, so 247 more reach the limit of 256. The limit counts bytes, not
    // characters.
    EXPECT_TRUE(gata_is_valid_anim_clip_key("authored:" + std::string(247, 'a')));  // 256 bytes
}

TEST(AnimationRules, ClipKeyGrammarRejectsUnsafeOrMalformedKeys) {
    // The prefix is matched case-sensitively and needs something after it. Backslashes, the
    // _mirror ending and outer blanks are refused; the backslash and _mirror rows cover both
    // prefixes, unlike the path rows, which apply to authored keys.
    const std::string invalid[] = {
        "",
        "authored:" + std::string(248, 'a'),  // 257 bytes
        " authored:kick/shot",
        "authored:kick/shot ",
        "authored:kick/shot\t",
        "authored:",
        "autogen:",
        "Authored:kick/shot",
        "AUTOGEN:run",
        "clip:kick/shot",
        "authored:kick\\shot",
        "autogen:run\\left",
        "authored:kick/shot_mirror",
        "autogen:run_mirror",
        "authored:/kick/shot",
        "authored:media/animations",
        "authored:media/animations/kick",
        "authored:../kick",
        "authored:kick/../shot",
        "authored:kick/..",
        "authored:..",
        "authored:kick\nshot",
        "authored:kick\x7Fshot",
    };
    for (const std::string& key : invalid) EXPECT_FALSE(gata_is_valid_anim_clip_key(key)) << key;
    // The explicit length of 12 keeps the NUL byte and the b after it. Built from the bare
    // literal, the string would end at "authored:a" and be a valid key.
    EXPECT_FALSE(gata_is_valid_anim_clip_key(std::string("authored:a\0b", 12)));
}

TEST(AnimationRules, JointOffsetIsHeldToEighteenDegreesInThousandths) {
    EXPECT_EQ(gata_clamp_anim_degrees(12.5), 12.5);
    EXPECT_EQ(gata_clamp_anim_degrees(25.0), 18.0);
    EXPECT_EQ(gata_clamp_anim_degrees(-30.0), -18.0);
    EXPECT_EQ(gata_clamp_anim_degrees(3.14159), 3.142);
    EXPECT_EQ(gata_clamp_anim_degrees(-3.1415), -3.142);  // halves away from zero
    // Infinity gives 0, not the 18 degree limit, so the finite test has to come before the clamp.
    EXPECT_EQ(gata_clamp_anim_degrees(kInf), 0.0);
    EXPECT_EQ(gata_clamp_anim_degrees(-kInf), 0.0);
    EXPECT_EQ(gata_clamp_anim_degrees(kNaN), 0.0);
}

TEST(TacticalRules, PressTriggerNormUsesTheLowFourBits) {
    // The result is (value & 15) / 15. Thus 16 wraps to 0, and -1, whose low bits are all set,
    // gives 15 / 15 = 1.0; a remainder with % would give -1 / 15 instead.
    EXPECT_EQ(gata_press_trigger_norm(7), 7.0 / 15.0);
    EXPECT_EQ(gata_press_trigger_norm(15), 1.0);
    EXPECT_EQ(gata_press_trigger_norm(16), 0.0);
    EXPECT_EQ(gata_press_trigger_norm(-1), 1.0);
}

TEST(TacticalRules, PitchToEngineMapsKeepTheirExactValues) {
    EXPECT_EQ(gata_engine_pos_x(0.75), 0.5);
    // The map is 2x - 1 with x first held to 0..1. In doubles 1.3 - 1 is not quite 0.3, and the
    // expected value keeps that last bit, so an algebraically equal rewrite can fail here.
    EXPECT_EQ(gata_engine_pos_x(0.65), 0.30000000000000004);
    EXPECT_EQ(gata_engine_pos_x(0.08), -0.84);
    EXPECT_EQ(gata_engine_pos_x(-3.0), -1.0);
    EXPECT_EQ(gata_engine_pos_x(7.0), 1.0);
    const double y_mid = gata_engine_pos_y(0.5);
    EXPECT_EQ(y_mid, 0.0);
    // -0.0 equals 0.0 under EXPECT_EQ, so the sign of the zero needs a check of its own.
    EXPECT_TRUE(std::signbit(y_mid));
    EXPECT_EQ(gata_engine_pos_y(0.52), 0.0169491525423729);
    EXPECT_EQ(gata_engine_pos_y(0.42), -0.06779661016949154);
    // The y rows fit (y - 0.5) x 50 / 59 with y held to 0..1, so the ends lie at 25 / 59 = 0.4237
    // and not at 1.
    EXPECT_EQ(gata_engine_pos_y(2.0), 0.42372881355932207);
    EXPECT_EQ(gata_engine_pos_y(-1.0), -0.42372881355932207);
}

TEST(TacticalRules, PositionFamiliarityFollowsTheTableAndItsFloor) {
    struct Case {
        const char* role;
        const char* position;
        int floor;
        double expected;
    };
    // The floor argument picks a minimum that the table value is raised to: 0..2 gives 0.96, 3
    // gives 0.90, 9 gives 0.84, 10 gives 0.76, 20 gives 0.64, 21 gives 0.50, and -1 gives none. So
    // DM at CMF rises from 0.84 to 0.90 with a floor of 4. A goalkeeper mismatch stays at 0.2 even
    // with floor 0. An empty or unknown role scores 1.0, but an unknown position scores 0.42.
    const Case cases[] = {
        {"CF", "CF", -1, 1.0},  {"AM", "AMF", -1, 1.0}, {"DM", "CMF", -1, 0.84}, {"DM", "CMF", 4, 0.90},
        {"CB", "RB", -1, 0.58}, {"CM", "RMF", -1, 0.50}, {"CF", "CB", -1, 0.42}, {"CF", "CB", 25, 0.50},
        {"GK", "CF", 0, 0.2},   {"CB", "GK", -1, 0.2},  {"GK", "GK", -1, 1.0},   {"", "CB", 0, 1.0},
        {"CB", "", 0, 1.0},     {"DM", "DM", -1, 0.42}, {"CF", "CB", 0, 0.96},   {"CF", "CB", 2, 0.96},
        {"CF", "CB", 3, 0.90},  {"CF", "CB", 9, 0.84},  {"CF", "CB", 10, 0.76},  {"CF", "CB", 20, 0.64},
        {"CF", "CB", 21, 0.50}, {"CF", "SS", 0, 0.96},  {"cf", "CF", -1, 1.0},   {"CF", "cf", -1, 0.42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gata_position_familiarity(c.role, c.position, c.floor), c.expected)
            << c.role << " " << c.position << " " << c.floor;
    }
}

TEST(TacticalRules, PlayingStyleSuitabilityRanksTheStyleRoles) {
    // A style's first role scores 1.0, its second 0.96 and other roles 0.88. An empty or unknown
    // style scores 1.0 for whatever role is given, and "goal poacher" in lower case counts as
    // unknown.
    EXPECT_EQ(gata_playing_style_suitability("Goal Poacher", "box-striker"), 1.0);
    EXPECT_EQ(gata_playing_style_suitability("Goal Poacher", "channel-runner"), 0.96);
    EXPECT_EQ(gata_playing_style_suitability("Build Up", "deep-distributor"), 0.96);
    EXPECT_EQ(gata_playing_style_suitability("Anchor Man", "box-striker"), 0.88);
    EXPECT_EQ(gata_playing_style_suitability("Offensive Goalkeeper", "box-striker"), 0.88);
    EXPECT_EQ(gata_playing_style_suitability("Anchor Man", ""), 0.88);
    EXPECT_EQ(gata_playing_style_suitability("", "anything"), 1.0);
    EXPECT_EQ(gata_playing_style_suitability("goal poacher", "nothing"), 1.0);
}

TEST(AnnouncerRules, PriorityRowsChangeAtFiveAndEight) {
    struct Case {
        int priority;
        double volume;
        int gap;
        int window;
    };
    // Volume changes only at 8, while the gap and the window also change at 5. Priorities outside
    // 0..10 are not refused: -7 takes the lowest row and 42 the highest.
    const Case cases[] = {{10, 0.95, 700, 900},  {8, 0.95, 700, 900},   {7, 0.85, 2200, 1600},
                          {5, 0.85, 2200, 1600}, {4, 0.85, 6000, 3200}, {0, 0.85, 6000, 3200},
                          {-7, 0.85, 6000, 3200}, {42, 0.95, 700, 900}};
    for (const Case& c : cases) {
        EXPECT_EQ(gata_announcer_priority_volume(c.priority), c.volume) << c.priority;
        EXPECT_EQ(gata_announcer_min_gap_ms(c.priority), c.gap) << c.priority;
        EXPECT_EQ(gata_announcer_quiet_window_ms(c.priority), c.window) << c.priority;
    }
}

}  // namespace
}  // namespace quor::jov::graphics_anim_tactical_audio_rules_test
