/*
 * Pins the arithmetic that turns session mastery into stat points, the mood roll and the session
 * simulation. The award tests go from a table of ordinary cases to zero, negative and 32-bit
 * extreme inputs. The session test changes one configuration step by step, so its later
 * expectations depend on the assignments before them.
 */
#include "jov/rules/presentation/zuzadere_vivi.h"

#include <gtest/gtest.h>

namespace quor::jov {
namespace {

// Inputs are stat, mastery, points already earned this month and session gain. Each 100 mastery
// buys one point, up to two a month and a stat of 99. First row: 85 + 150 = 235, one point is left
// this month, 135 remains and is held to 99. The reported gain is 100 for the point plus 99 - 85,
// so 114, not the 150 put in.
TEST(ZuzadereViviAward, MonthlyCapAndAttributeMaximumTable) {
    struct Row {
        std::int32_t s, m, p, g;
        std::int32_t initial_stat, final_stat, final_mastery, gain, stat_gain, monthly;
        bool cap;
    } rows[] = {
        {78, 85, 1, 150, 78, 79, 99, 114, 1, 2, true},
        {74, 65, 0, 60, 74, 75, 25, 60, 1, 1, false},
        {83, 40, 1, 80, 83, 84, 20, 80, 1, 2, true},
        {86, 90, 1, 240, 86, 87, 99, 109, 1, 2, true},
        {60, 0, 0, 250, 60, 62, 50, 250, 2, 2, true},
        {60, 0, 0, 400, 60, 62, 99, 299, 2, 2, true},
        {99, 10, 0, 500, 99, 99, 99, 89, 0, 0, false},
        {70, 99, 2, 30, 70, 70, 99, 0, 0, 2, true},
        {70, 50, 0, 50, 70, 71, 0, 50, 1, 1, false},
        {70, 50, 1, 50, 70, 71, 0, 50, 1, 2, true},
        {20, -3, 0, 10, 40, 40, 10, 10, 0, 0, false},
    };
    for (const auto& r : rows) {
        const auto a = award_football_life_development(r.s, r.m, r.p, r.g);
        const std::string at = std::to_string(r.s) + "," + std::to_string(r.m) + "," + std::to_string(r.p) + "," +
                               std::to_string(r.g);
        EXPECT_EQ(a.initial_stat, r.initial_stat) << at;
        EXPECT_EQ(a.final_stat, r.final_stat) << at;
        EXPECT_EQ(a.final_mastery, r.final_mastery) << at;
        EXPECT_EQ(a.mastery_gain, r.gain) << at;
        EXPECT_EQ(a.stat_gain, r.stat_gain) << at;
        EXPECT_EQ(a.monthly_stat_points, r.monthly) << at;
        EXPECT_EQ(a.monthly_cap_reached, r.cap) << at;
    }
}

TEST(ZuzadereViviAward, NoSessionMasteryChangesNothing) {
    const auto capped = award_football_life_development(80, 30, 2, 0);
    EXPECT_EQ(capped.final_stat, 80);
    EXPECT_EQ(capped.final_mastery, 30);
    EXPECT_TRUE(capped.monthly_cap_reached);
    // A monthly count already above the limit is passed through as 5 rather than cut to 2, and a
    // negative session gain counts as zero.
    const auto five = award_football_life_development(80, 30, 5, -10);
    EXPECT_EQ(five.monthly_stat_points, 5);
    EXPECT_EQ(five.mastery_gain, 0);
    // Out-of-range starting values are still corrected without a gain: stat 20 rises to 40 and
    // mastery -3 to 0.
    const auto low = award_football_life_development(20, -3, 0, 0);
    EXPECT_EQ(low.initial_stat, 40);
    EXPECT_EQ(low.initial_mastery, 0);
    EXPECT_FALSE(low.monthly_cap_reached);
}

TEST(ZuzadereViviAward, ExtremeInputsStayInRange) {
    const auto a = award_football_life_development(INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX);
    EXPECT_EQ(a.initial_stat, 40);
    EXPECT_EQ(a.initial_mastery, 99);
    EXPECT_EQ(a.final_stat, 42);  // raw inputs below the caps: two points, the rest held to 99
    EXPECT_EQ(a.final_mastery, 99);
    // Two points at 100 each, plus 99 - 99 for the mastery left over.
    EXPECT_EQ(a.mastery_gain, 200);
    const auto b = award_football_life_development(50, 0, INT32_MAX, INT32_MAX);
    EXPECT_EQ(b.final_mastery, 99);
    EXPECT_EQ(b.monthly_stat_points, INT32_MAX);
}

// The roll is the magnitude of first + second / 100 + third, modulo 5: 0 is upset, 1 and 2
// supportive, 3 and 4 neutral. For 4, 350, 60 that is 4 + 3 + 60 = 67, remainder 2. Division
// truncates toward zero, so -750 gives -7 and remainder 2; flooring to -8 would give 3 and a
// neutral mood.
TEST(ZuzadereViviMood, RollTruncatesTheHundredsAndTakesTheMagnitude) {
    EXPECT_EQ(resolve_girlfriend_mood_roll(4, 350, 60), "supportive");
    EXPECT_EQ(resolve_girlfriend_mood_roll(0, 0, 0), "upset");
    EXPECT_EQ(resolve_girlfriend_mood_roll(0, -750, 0), "supportive");
    EXPECT_EQ(resolve_girlfriend_mood_roll(3, 0, 0), "neutral");
    EXPECT_EQ(resolve_girlfriend_mood_roll(0, 199, 0), "supportive");
    EXPECT_EQ(resolve_girlfriend_mood_roll(4, 0, 0), "neutral");
    // no overflow at the ends of the 32-bit range: |-2147483648 - 21474836 - 2147483648| mod 5 = 2
    EXPECT_EQ(resolve_girlfriend_mood_roll(INT32_MIN, INT32_MIN, INT32_MIN), "supportive");
}

TEST(ZuzadereViviSession, FatigueExperienceAndMoodOfTheConfiguration) {
    CameraEmblemLifeConfig c;
    auto r = simulate_football_life_session(c);
    EXPECT_EQ(r.fatigue_after, 29);
    EXPECT_EQ(r.xp_gain, 175);
    EXPECT_EQ(r.girlfriend_mood, "supportive");
    EXPECT_EQ(r.distance_m, 460.0);
    EXPECT_EQ(r.sprint_m, 135.0);
    EXPECT_EQ(r.sprint_receipts, 6);
    EXPECT_EQ(r.distance_receipts, 4);
    // Dropping both hires raises the resulting fatigue from 29 to 40 and lowers the experience
    // from 175 to 125.
    c.coach_hired = false;
    c.doctor_hired = false;
    r = simulate_football_life_session(c);
    EXPECT_EQ(r.fatigue_after, 40);
    EXPECT_EQ(r.xp_gain, 125);
    c.fatigue = 95;
    EXPECT_EQ(simulate_football_life_session(c).fatigue_after, 100);
    // Fatigue is held to 0..100, and the largest 32-bit value must not wrap to a negative number
    // on the way.
    c.fatigue = INT32_MAX;
    EXPECT_EQ(simulate_football_life_session(c).fatigue_after, 100);
    c.doctor_hired = true;
    c.fatigue = -30;
    EXPECT_EQ(simulate_football_life_session(c).fatigue_after, 0);
    // Experience moves in steps of the rating: 35 still earns 80, while 36 already earns 100.
    c.session_rating = 35;
    EXPECT_EQ(simulate_football_life_session(c).xp_gain, 80);
    c.session_rating = 36;
    EXPECT_EQ(simulate_football_life_session(c).xp_gain, 100);
    c.session_rating = 75;
    EXPECT_EQ(simulate_football_life_session(c).xp_gain, 125);
}

}  // namespace
}  // namespace quor::jov
