#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "jov/match/broadcast_stinger.h"

namespace quor::jov {
namespace {

TEST(BroadcastStinger, Seed_picks_the_first_variant) {
    struct Row {
        std::int32_t seed;
        std::uint8_t variant;
    };
    const Row rows[] = {{0, 0}, {6, 2}, {-1, 3}, {5, 1}};
    for (const Row& row : rows) {
        const BroadcastStingerDirector d(row.seed);
        EXPECT_EQ(d.active_variant, row.variant) << row.seed;
        EXPECT_EQ(d.selected_variant, row.variant) << row.seed;
        EXPECT_EQ(d.cover_ahead_id, -1);
    }
    EXPECT_EQ(stinger_variant_id(2), "shutter");
    EXPECT_EQ(stinger_variant_label_tr(3), "Elmas Açılım (Diamond)");
    EXPECT_EQ(stinger_variant_label_en(9), "Diagonal Slash");
    EXPECT_EQ(stinger_variant_from_id("Split"), 0);
    EXPECT_EQ(stinger_variant_from_id("diamond"), 3);
    EXPECT_EQ(stinger_phase_id(2), "reveal");
    EXPECT_EQ(stinger_phase_id(7), "idle");
}

TEST(BroadcastStinger, Next_variant_skips_the_named_one_and_waits_for_idle) {
    BroadcastStingerDirector d(3);
    EXPECT_EQ(d.next_variant(""), 0);
    EXPECT_EQ(d.next_variant("split"), 2);
    d.trigger_cover_then_reveal(0.5f, 0);
    EXPECT_EQ(d.next_variant(""), 3);
    EXPECT_EQ(d.selected_variant, 3);
    EXPECT_EQ(d.active_variant, 2);  // the overlay keeps drawing the active one
    d.use_variant(1);
    EXPECT_EQ(d.active_variant, 2);
}

// Steps at 0.05 s until idle; returns the opacity after each step.
std::vector<float> run_until_idle(BroadcastStingerDirector& d) {
    std::vector<float> alphas;
    for (int i = 0; i < 200 && d.phase != 0; ++i) {
        d.step(0.05f);
        alphas.push_back(d.cover_alpha());
    }
    return alphas;
}

TEST(BroadcastStinger, Instant_cut_covers_at_once_and_holds_by_state) {
    struct Row {
        bool already_covering;
        float hold;
    };
    const Row rows[] = {{false, 0.18f}, {true, 0.14f}};
    for (const Row& row : rows) {
        BroadcastStingerDirector d;
        if (row.already_covering) d.trigger_cover_then_reveal(1.0f, 0);
        d.trigger_instant_cut(2);
        EXPECT_FLOAT_EQ(d.hold_sec, row.hold);
        EXPECT_EQ(d.cover_alpha(), 1.0f);
        EXPECT_EQ(d.transition_counts[2], 1);
        const auto alphas = run_until_idle(d);
        // Full cover while holding (0.18 s: 4 steps of 0.05 s, the last one starting the reveal at
        // progress 0; 0.14 s: 3 steps), then the reveal falls over 0.38 s.
        const int holds = static_cast<int>(std::count(alphas.begin(), alphas.end(), 1.0f));
        EXPECT_EQ(holds, row.already_covering ? 3 : 4);
        EXPECT_EQ(alphas.back(), 0.0f);
        EXPECT_EQ(d.phase, 0);
    }
}

TEST(BroadcastStinger, Cover_then_reveal_timeline_and_hold_clamp) {
    BroadcastStingerDirector d;
    d.trigger_cover_then_reveal(-1.0f, 0);
    EXPECT_EQ(d.hold_sec, 0.0f);
    d.trigger_cover_then_reveal(5.0f, 7);
    EXPECT_EQ(d.hold_sec, 2.0f);
    EXPECT_EQ(d.transition_counts[0], 1);  // kind 7 is not counted
    d.trigger_cover_then_reveal(0.1f, 0);
    d.step(1.0f);  // one step advances only 0.1 s
    EXPECT_NEAR(d.progress, 0.1f / 0.3f, 1e-6f);
    d.step(0.1f);
    d.step(0.1f);
    EXPECT_TRUE(d.holding);  // the step that completes the cover does not count the hold
    EXPECT_FLOAT_EQ(d.hold_sec, 0.1f);
    d.step(0.1f);
    EXPECT_EQ(d.phase, 2);  // the step that ends the hold does not start the reveal
    EXPECT_EQ(d.cover_alpha(), 1.0f);
    d.step(0.1f);
    EXPECT_NEAR(d.cover_alpha(), 1.0f - 0.1f / 0.38f, 1e-6f);
    d.trigger_cover_ahead(42);
    EXPECT_EQ(d.cover_ahead_id, 42);
    EXPECT_EQ(d.hold_sec, 1.5f);
    EXPECT_EQ(d.transition_counts[4], 1);
    d.reset_idle();
    EXPECT_EQ(d.phase, 0);
    EXPECT_EQ(d.transition_counts[0], 2);  // counters stay
    EXPECT_EQ(d.cover_alpha(), 0.0f);
}

}  // namespace
}  // namespace quor::jov
