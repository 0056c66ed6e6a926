/*
 * Exercises AchievementTracker from first unlock to saving and loading. Progress recorded by id
 * raises a counter in defs; reaching the target unlocks the entry, starts the banner and hands the
 * entry back to the caller. Loading a JSON document writes the same defs but raises no banner. The
 * tests build their own trackers, so no progress carries over between them.
 */
#include "engine/gameplay/achievements.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// Throws on a missing id so the test fails with that id in the message. The reference points into
// t.defs and is valid only as long as that vector is.
const AchievementDef& find(const AchievementTracker& t, const std::string& id) {
    for (const auto& d : t.defs)
        if (d.id == id) return d;
    throw std::runtime_error("no achievement " + id);
}

TEST(AchievementTracker, BuiltInsInOrderAllLocked) {
    const AchievementTracker t;
    // Has to stop the test on a mismatch, because the loop below indexes six entries.
    ASSERT_EQ(t.defs.size(), 6u);
    const char* ids[] = {"demolition", "goal_scorer", "speed_demon", "blueprint_pro", "sharpshooter", "diplomat"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t.defs[i].id, ids[i]);
        EXPECT_FALSE(t.defs[i].unlocked);
        EXPECT_EQ(t.defs[i].progress, 0u);
    }
    EXPECT_EQ(t.defs[4].target, 3u);
    EXPECT_EQ(t.defs[0].title_tr, "Yıkım Uzmanı");
    EXPECT_FALSE(t.banner.has_value());
}

TEST(AchievementTracker, SharpshooterUnlocksOnThirdOrbWithBanner) {
    AchievementTracker t;
    EXPECT_FALSE(t.record_progress("sharpshooter", 1));
    EXPECT_FALSE(t.record_progress("sharpshooter", 1));
    const auto got = t.record_progress("sharpshooter", 1);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->id, "sharpshooter");
    EXPECT_TRUE(got->unlocked);
    EXPECT_EQ(t.banner_seconds, 3.8f);
    EXPECT_EQ(t.banner->id, "sharpshooter");
}

TEST(AchievementTracker, LargeAmountUnlocksAtOnceWithoutWrapping) {
    AchievementTracker t;
    // Progress stops at the target of 1, and an entry that is already unlocked answers empty from
    // then on.
    const auto got = t.record_progress("goal_scorer", 999999);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->progress, 1u);
    EXPECT_FALSE(t.record_progress("goal_scorer", 1));
    t.record_progress("sharpshooter", 2);
    // A wrapped sum would be 1, below the target of 3, and the entry would stay locked.
    EXPECT_TRUE(t.record_progress("sharpshooter", 0xFFFFFFFFu));  // 2 + max would wrap in 32 bits
}

TEST(AchievementTracker, UnknownIdChangesNothing) {
    AchievementTracker t;
    const auto before = t.defs;
    EXPECT_FALSE(t.record_progress("Goal_Scorer", 5));
    EXPECT_EQ(t.defs, before);
}

TEST(AchievementTracker, CompletionIsComputedInSinglePrecision) {
    AchievementTracker t;
    EXPECT_EQ(t.completion_pct(), 0.0f);
    t.record_progress("demolition", 1);
    t.record_progress("diplomat", 1);
    EXPECT_EQ(t.unlocked_count(), 2u);
    // In float, 2 / 6 rounds up slightly and times 100 gives 33.333336; the same sum in double,
    // narrowed at the end, would give 33.333332.
    EXPECT_EQ(t.completion_pct(), 33.333336f);
    t.defs.clear();
    // With no entries the ratio would be 0 / 0, so an empty list needs its own answer.
    EXPECT_EQ(t.completion_pct(), 0.0f);
}

TEST(AchievementTracker, BannerGoneAfterFourSecondSteps) {
    AchievementTracker t;
    t.record_progress("demolition", 1);
    // The banner starts at 3.8 s, so 0.8 s is left after three steps; the fourth overshoots and
    // the time is clamped to 0.
    for (int i = 0; i < 3; ++i) {
        t.step_banner(1.0f);
        EXPECT_TRUE(t.banner.has_value()) << i;
    }
    t.step_banner(1.0f);
    EXPECT_FALSE(t.banner.has_value());
    EXPECT_EQ(t.banner_seconds, 0.0f);
}

TEST(AchievementTracker, DocumentRoundTrip) {
    AchievementTracker t;
    t.record_progress("sharpshooter", 2);
    t.record_progress("diplomat", 1);
    const std::string text = t.to_json_pretty();
    EXPECT_NE(text.find("\"format\": \"QUORACH1\""), std::string::npos);
    AchievementTracker back;
    ASSERT_TRUE(back.apply_json(text));
    EXPECT_EQ(back.defs, t.defs);
    EXPECT_FALSE(back.banner.has_value());
}

TEST(AchievementTracker, RestoreClampsProgressAndUnlocks) {
    AchievementTracker t;
    // Progress 5 is cut to 3 and unlocks without a flag, a flag unlocks even at progress 0, an
    // unknown id is skipped, and -4 reads as 0.
    ASSERT_TRUE(t.apply_json(R"({"items": [{"id": "sharpshooter", "progress": 5},
                                          {"id": "demolition", "unlocked": true, "progress": 0},
                                          {"id": "nobody", "progress": 1},
                                          {"id": "speed_demon", "progress": -4}]})"));
    EXPECT_EQ(find(t, "sharpshooter").progress, 3u);
    EXPECT_TRUE(find(t, "sharpshooter").unlocked);
    EXPECT_EQ(find(t, "demolition").progress, 0u);
    EXPECT_TRUE(find(t, "demolition").unlocked);
    EXPECT_EQ(find(t, "speed_demon").progress, 0u);
    EXPECT_FALSE(find(t, "speed_demon").unlocked);
}

TEST(AchievementTracker, RestoreCanLockAgain) {
    AchievementTracker t;
    t.record_progress("goal_scorer", 1);
    ASSERT_TRUE(t.apply_json(R"({"items": [{"id": "goal_scorer", "unlocked": false, "progress": 0}]})"));
    EXPECT_FALSE(find(t, "goal_scorer").unlocked);
}

TEST(AchievementTracker, BadDocumentsAnswerFalse) {
    const char* untouched[] = {R"({"items": {"a": 1}})", R"({"format": "QUORACH1"})", "[]", "nope"};
    for (const char* text : untouched) {
        AchievementTracker t;
        // Starting from nonzero progress makes an accidental reset visible in the comparison
        // below.
        t.record_progress("sharpshooter", 1);
        const auto before = t.defs;
        EXPECT_FALSE(t.apply_json(text)) << text;
        EXPECT_EQ(t.defs, before) << text;
    }
    // A bad item after good ones: earlier items stay applied.
    AchievementTracker t;
    EXPECT_FALSE(t.apply_json(R"({"items": [{"id": "diplomat", "progress": 1},
                                           {"id": "demolition", "progress": "one"},
                                           {"id": "speed_demon", "progress": 1}]})"));
    EXPECT_TRUE(find(t, "diplomat").unlocked);
    EXPECT_FALSE(find(t, "demolition").unlocked);
    // Reading stops at the text value in the second item, so the third is never reached.
    EXPECT_FALSE(find(t, "speed_demon").unlocked);
}

}  // namespace
}  // namespace quor
