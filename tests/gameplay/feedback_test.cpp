/*
 * Exercises three small feedback stores: floating texts, decals and the combo score. Texts and
 * decals live in bounded lists: emit clamps its input and appends, dropping the oldest when full,
 * and step ages the items and removes those that reach their lifetime. The combo tracker is driven
 * by add_hit alone, and its owner ends a combo by setting count to 0.
 */
#include "engine/gameplay/feedback.h"

#include <gtest/gtest.h>

#include <string>

namespace quor {
namespace {

TEST(FeedbackFloatingText, FortyNinthTextDropsTheOldestAndKeepsOrder) {
    FloatingTextSystem texts;
    for (int i = 0; i < 49; ++i) texts.emit({0, 0, 0}, "t" + std::to_string(i), {1, 1, 1}, 2.0f);
    ASSERT_EQ(texts.items().size(), 48u);
    EXPECT_EQ(texts.items().front().text, "t1");
    EXPECT_EQ(texts.items().back().text, "t48");
    EXPECT_EQ(texts.items().back().rise_speed, 2.6f);
}

TEST(FeedbackFloatingText, ShortLifetimeIsRaisedToTwoTenthsAndTextsRise) {
    FloatingTextSystem texts;
    texts.emit({1, 5, 1}, "+500", {1, 0.8f, 0}, 0.0f);
    texts.emit({0, 0, 0}, "long", {1, 1, 1}, 3.0f);
    EXPECT_EQ(texts.items()[0].lifetime, 0.2f);
    texts.step(0.0f);
    texts.step(-1.0f);
    EXPECT_EQ(texts.items()[0].age, 0.0f);
    texts.step(0.1f);
    ASSERT_EQ(texts.items().size(), 2u);
    EXPECT_DOUBLE_EQ(texts.items()[0].position.y, 5.0 + static_cast<double>(0.1f * 2.6f));
    // 0.1f + 0.1f is exactly 0.2f, so the age equals the lifetime, and that is already enough to
    // remove the text.
    texts.step(0.1f);  // age reaches 0.2: gone
    ASSERT_EQ(texts.items().size(), 1u);
    EXPECT_EQ(texts.items()[0].text, "long");
}

TEST(FeedbackDecals, EmitHoldsSizeAndLifetimeAndColoursByKind) {
    DecalBuffer decals;
    decals.emit({0, 0, 0}, DecalKind::Scorch, 100.0f, 0.0f, 0.5f);
    // An unknown kind still leaves a mark, in a fallback colour. Size is held to 0.3..24 and
    // lifetime to 0.5..120.
    decals.emit({0, 0, 0}, static_cast<DecalKind>(7), 0.0f, 500.0f, 0.0f);
    decals.emit({0, 0, 0}, DecalKind::CyanGlow, 2.0f, 10.0f, 0.0f);
    const auto& m = decals.marks();
    EXPECT_EQ(m[0].size, 24.0f);
    EXPECT_EQ(m[0].lifetime, 0.5f);
    EXPECT_EQ(m[0].angle, 0.5f);
    EXPECT_EQ(m[0].color, (std::array<float, 4>{0.09f, 0.08f, 0.08f, 0.85f}));
    EXPECT_EQ(m[1].size, 0.3f);
    EXPECT_EQ(m[1].lifetime, 120.0f);
    EXPECT_EQ(m[1].color, (std::array<float, 4>{0.10f, 0.10f, 0.12f, 0.85f}));
    EXPECT_EQ(m[2].color, (std::array<float, 4>{0.22f, 0.92f, 1.00f, 0.88f}));
    decals.step(0.5f);
    ASSERT_EQ(decals.marks().size(), 2u);
    EXPECT_EQ(decals.marks()[0].kind, static_cast<DecalKind>(7));
}

TEST(FeedbackDecals, MarkPastTheLimitDropsTheOldest) {
    DecalBuffer decals;
    for (int i = 0; i < 161; ++i) decals.emit({static_cast<double>(i), 0, 0}, DecalKind::SkidMark, 1, 10, 0);
    ASSERT_EQ(decals.marks().size(), 160u);
    EXPECT_EQ(decals.marks().front().position.x, 1.0);
    // The lowered limit is enforced by the next emit, which drops as many marks as needed: of
    // 1..160 and 500, only 160 and 500 stay.
    decals.max_marks = 2;
    decals.emit({500, 0, 0}, DecalKind::SkidMark, 1, 10, 0);
    ASSERT_EQ(decals.marks().size(), 2u);
    EXPECT_EQ(decals.marks().front().position.x, 160.0);
}

TEST(FeedbackCombo, MultiplierGrowsByHalfUpToTenFromTheNineteenthHit) {
    ComboTracker combo;
    const std::uint32_t expected[] = {100, 150, 200, 250};
    std::uint32_t total = 0;
    for (std::uint32_t e : expected) {
        EXPECT_EQ(combo.add_hit(100, "hit"), e);
        total += e;
    }
    // Hit n is worth 1 + 0.5 * (n - 1) times its base, so hit 18 counts 9.5 times and hit 19
    // reaches the cap of 10.
    for (int hit = 5; hit <= 18; ++hit) total += combo.add_hit(100, "hit");
    EXPECT_EQ(combo.count, 18u);
    EXPECT_EQ(combo.add_hit(100, "hit 19"), 1000u);
    EXPECT_EQ(combo.add_hit(100, "hit 20"), 1000u);
    total += 2000;
    EXPECT_EQ(combo.total_score, total);
    EXPECT_EQ(combo.best, 20u);
    EXPECT_EQ(combo.timer, 5.0f);
    EXPECT_EQ(combo.last_label, "hit 20");
    // Clearing count brings the multiplier back to 1 but keeps best.
    combo.count = 0;  // the owner ends the combo
    EXPECT_EQ(combo.add_hit(7, "again"), 7u);
    EXPECT_EQ(combo.best, 20u);
}

}  // namespace
}  // namespace quor
