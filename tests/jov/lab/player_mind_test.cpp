/*
 * Follows a player's mood through its whole cycle: events and team talks push it, time pulls it
 * back towards zero, and compile_effective_channels turns it into the signals that decisions use.
 * The values are small and held to narrow ranges, so several tests repeat a push to reach the
 * limit.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/player_mind.h"

namespace quor::jov {
namespace {

TEST(LabPlayerMind, Goal_boost_follows_resilience_and_caps_at_02) {
    PlayerMindState m;
    m.apply_event(0);
    EXPECT_NEAR(m.confidence, 0.11165f, 1e-6f);
    EXPECT_NEAR(m.stress, -0.0385f, 1e-6f);
    EXPECT_EQ(m.positive_memories, 1);
    m.apply_event(0);
    // Two boosts of 0.11165 would make 0.2233, so the second one is cut off at 0.2.
    EXPECT_FLOAT_EQ(m.confidence, 0.2f);
}

TEST(LabPlayerMind, Unknown_event_changes_nothing) {
    PlayerMindState m;
    const PlayerMindState before = m;
    // 14 and -1 both lie outside the known events, and the whole state must stay equal, memory
    // counts included.
    m.apply_event(14);
    m.apply_event(-1);
    EXPECT_EQ(m, before);
}

TEST(LabPlayerMind, Veteran_takes_0435_of_a_negative_event) {
    PlayerMindState m;
    m.experience_caps = 200;
    m.resilience = 0.9f;
    m.apply_event(2);  // goal conceded
    // Caps of 200 and a resilience of 0.9 shrink the blow to 0.435 of its size, with the same
    // factor for all four moods: confidence falls by 0.03045 instead of 0.07.
    EXPECT_NEAR(m.confidence, -0.07f * 0.435f, 1e-6f);
    EXPECT_NEAR(m.stress, 0.08f * 0.435f, 1e-6f);
    EXPECT_NEAR(m.momentum, -0.08f * 0.435f, 1e-6f);
    EXPECT_NEAR(m.anger, 0.04f * 0.435f, 1e-6f);
    EXPECT_EQ(m.negative_memories, 1);
}

TEST(LabPlayerMind, Team_talks_clamp_to_the_ranges) {
    PlayerMindState m;
    m.anger = 0.1f;
    m.apply_team_talk(2);
    EXPECT_FLOAT_EQ(m.anger, 0.0f);
    EXPECT_FLOAT_EQ(m.stress, -0.09f);
    EXPECT_FLOAT_EQ(m.focus, 0.04f);
    // A second talk would bring stress to -0.18, but it stops at the lower limit of -0.1.
    m.apply_team_talk(2);
    EXPECT_FLOAT_EQ(m.stress, -0.1f);
    EXPECT_EQ(team_talk_label(1, true), "Daha Fazlasını İste (+Odak)");
    EXPECT_EQ(team_talk_label(7, false), "Encourage");
}

TEST(LabPlayerMind, Decay_needs_positive_time) {
    PlayerMindState m;
    m.confidence = 0.1f;
    m.anger = 0.2f;
    const PlayerMindState before = m;
    m.step_decay(0.0f);
    // Negative time would make the exponent positive and let the mood grow, so it has to be
    // ignored.
    m.step_decay(-1.0f);
    EXPECT_EQ(m, before);
    m.step_decay(10.0f);
    // Confidence fades at 0.045 per second and anger at 0.055, so after 10 s about 64% and 58% are
    // left.
    EXPECT_NEAR(m.confidence, 0.1f * std::exp(-0.45f), 1e-6f);
    EXPECT_NEAR(m.anger, 0.2f * std::exp(-0.55f), 1e-6f);
}

TEST(LabPlayerMind, Calm_mood_keeps_base_channels_and_caps_lift_channel_0) {
    PlayerMindChannels base;
    for (std::size_t i = 0; i < 5; ++i) base.channels[i] = MindSignal{0.3f + 0.1f * static_cast<float>(i), 0.1f};
    PlayerMindState calm;
    calm.experience_caps = 0;
    // With no mood and no caps the base must come back exactly, without rounding drift.
    EXPECT_EQ(calm.compile_effective_channels(base), base);
    PlayerMindState veteran;
    veteran.experience_caps = 300;
    const PlayerMindChannels out = veteran.compile_effective_channels(base);
    // Caps alone lift level and weight, from 0.3 to 0.4 and from 0.1 to 0.35, as the mood itself
    // is still neutral.
    EXPECT_FLOAT_EQ(out.channels[0].level, 0.4f);
    EXPECT_FLOAT_EQ(out.channels[0].weight, 0.35f);
    EXPECT_FLOAT_EQ(out.channels[3].level, 0.55f);  // 0.6 - 0.5 x 0.1
    EXPECT_FLOAT_EQ(out.channels[3].weight, 0.4f);
}

TEST(LabPlayerMind, Document_round_trips_and_format_only_resets) {
    PlayerMindState m;
    m.apply_event(0);
    m.apply_event(11);
    m.resilience = 0.7f;
    m.experience_caps = 40;
    PlayerMindState back;
    back.positive_memories = 9;
    ASSERT_TRUE(back.apply_json(m.to_json_pretty()));
    EXPECT_FLOAT_EQ(back.confidence, m.confidence);
    EXPECT_FLOAT_EQ(back.anger, m.anger);
    EXPECT_FLOAT_EQ(back.resilience, 0.7f);
    EXPECT_EQ(back.experience_caps, 40);
    EXPECT_EQ(back.positive_memories, 9);  // memories are not read

    PlayerMindState r = m;
    // Unlike the weights document, absent keys return to their defaults here and do not keep their
    // value; only the memory counts survive.
    ASSERT_TRUE(r.apply_json(R"({"format":"QUORMIND1"})"));
    EXPECT_FLOAT_EQ(r.confidence, 0.0f);
    EXPECT_FLOAT_EQ(r.anger, 0.0f);
    EXPECT_FLOAT_EQ(r.resilience, 0.55f);
    EXPECT_EQ(r.experience_caps, 25);
    EXPECT_EQ(r.positive_memories, m.positive_memories);

    PlayerMindState c;
    ASSERT_TRUE(c.apply_json(R"({"format":"QUORMIND1","anger":5,"stress":-3,"resilience":2,"experience_caps":1e9})"));
    EXPECT_FLOAT_EQ(c.anger, 0.3f);
    EXPECT_FLOAT_EQ(c.stress, -0.1f);
    EXPECT_FLOAT_EQ(c.resilience, 1.0f);
    // The largest value of an unsigned 16-bit number.
    EXPECT_EQ(c.experience_caps, 65535);

    PlayerMindState w = m;
    EXPECT_FALSE(w.apply_json(R"({"format":"QUORMIND2"})"));
    EXPECT_EQ(w, m);
    // Confidence is read before the wrong type in stress ends the read, so the new 0.1 stays
    // although the call fails.
    EXPECT_FALSE(w.apply_json(R"({"format":"QUORMIND1","confidence":0.1,"stress":true})"));
    EXPECT_FLOAT_EQ(w.confidence, 0.1f);
}

}  // namespace
}  // namespace quor::jov
