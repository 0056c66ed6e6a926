/*
 * Checks how the announcer director accepts or refuses a cue, and what an accepted cue changes. A
 * trigger meets two gates on separate clocks: the cooldown compares the time the caller passes in,
 * while the priority gate lasts until step has used up the hold of the line being spoken. An
 * accepted trigger picks a take, records it in the rule's state and the history, and starts the
 * duck that lowers other sound. The tests therefore step past a hold when they want to see the
 * cooldown alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_cue_director.h"

namespace quor {
namespace {

TEST(AudioCueDirector, CatalogueHoldsThirtyOneRulesWith124Takes) {
    const AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    ASSERT_EQ(d.rules.size(), 31u);
    // Rules and their states are parallel lists: the state at an index belongs to the rule at that
    // index.
    ASSERT_EQ(d.rule_states.size(), 31u);
    EXPECT_EQ(d.total_variant_count(), 124u);
    EXPECT_EQ(d.rules.front().id, "goal");
    EXPECT_EQ(d.rules.back().id, "back_pass");
    EXPECT_EQ(d.rules[11].id, "offside");
    EXPECT_EQ(d.rules[11].variant_count, 7u);
    EXPECT_EQ(d.rules[16].category, "setpiece");
    EXPECT_FLOAT_EQ(d.rules[18].cooldown_s, 8.0f);
    EXPECT_EQ(d.rules[18].caption_es, "Queda un minuto y el marcador sigue empatado.");
    EXPECT_EQ(d.language, "tr");
    EXPECT_EQ(d.rng_state, 0x572027A1u);
    // A last time far in the past lets the first trigger pass any ordinary cooldown, even at time
    // 0.
    EXPECT_EQ(d.rule_states[0].last_time_s, -1e9);
}

TEST(AudioCueDirector, CooldownRefusesUnlessForced) {
    AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    const auto first = d.trigger("goal", 10.0, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->caption, "Gol!");
    EXPECT_EQ(first->time_s, 10.0);
    d.step(5.0f);  // the duck is over; only the cooldown can refuse
    // A refused trigger must leave no trace: neither the generator nor the history may move.
    const std::uint32_t state = d.rng_state;
    EXPECT_FALSE(d.trigger("goal", 11.0, false));
    EXPECT_EQ(d.rng_state, state);
    EXPECT_EQ(d.history.size(), 1u);
    EXPECT_TRUE(d.trigger("goal", 11.0, true));
    // No step has run since the forced trigger, so its hold is still active; a line of equal
    // priority gets through, and only a lower one is held back.
    EXPECT_TRUE(d.trigger("goal", 12.6, false));
    // Ids are matched case by case, and forcing does not help an unknown one.
    EXPECT_FALSE(d.trigger("Goal", 100.0, true));
    // A new rule fires at time 0.
    AudioCueDirector fresh;
    // The fields are id, category, take count, priority, cooldown, duck amount, hold and three
    // captions. With a cooldown of 30 s, a last time that started at 0 would refuse the trigger
    // below.
    fresh.register_rule({"kickoff_whistle", "flow", 1, 5, 30.0f, 0.2f, 1.0f, "a", "b", "c"});
    EXPECT_TRUE(fresh.trigger("kickoff_whistle", 0.0, false));
}

TEST(AudioCueDirector, PriorityGateHoldsWhileALineSpeaks) {
    AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    ASSERT_TRUE(d.trigger("goal", 0.0, false));
    EXPECT_FALSE(d.trigger("back_pass", 1.0, false));
    d.step(3.0f);
    // After 3.0 s of the 3.2 s hold, 0.2 s remain. The time argument does not open this gate; only
    // step does.
    EXPECT_FALSE(d.trigger("back_pass", 3.0, false));
    d.step(0.25f);  // hold of 3.2 s consumed
    EXPECT_EQ(d.active_priority, 0u);
    EXPECT_EQ(d.duck_amount, 0.0f);
    EXPECT_TRUE(d.trigger("back_pass", 3.2, false));

    AudioCueDirector e = AudioCueDirector::with_jov_announcer_catalog();
    ASSERT_TRUE(e.trigger("goal", 0.0, false));
    const auto red = e.trigger("red_card", 0.5, false);
    ASSERT_TRUE(red);
    EXPECT_EQ(e.active_priority, 10);
    // The new line's hold replaces the old one even when it is shorter: 2.8 s takes over while 3.2
    // s were still left.
    EXPECT_FLOAT_EQ(e.duck_remaining_s, 2.8f);
}

TEST(AudioCueDirector, DuckDepthFollowsStrengthAndReleasesOverTheLastStretch) {
    AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    EXPECT_EQ(d.current_duck_gain(), 1.0f);
    // The gain is 1 minus the rule's duck amount times the strength: 1 - 0.55 = 0.45 at full
    // strength.
    EXPECT_FLOAT_EQ(d.trigger("goal", 0.0, false)->duck_gain, 0.45f);
    d.step(3.0f);
    // The duck eases off over its last 0.35 s. With 0.2 s left, its depth is 0.55 * 0.2 / 0.35 =
    // 0.314, so the gain is about 0.686.
    EXPECT_NEAR(d.current_duck_gain(), 1.0f - 0.55f * (0.2f / 0.35f), 1e-5f);
    d.step(-4.0f);  // a negative step counts as zero
    EXPECT_NEAR(d.duck_remaining_s, 0.2f, 1e-5f);

    AudioCueDirector half = AudioCueDirector::with_jov_announcer_catalog();
    half.set_duck_strength(0.5f);
    // Half strength halves the depth, not the gain: 1 - 0.55 * 0.5 = 0.725.
    EXPECT_FLOAT_EQ(half.trigger("goal", 0.0, false)->duck_gain, 0.725f);
    half.set_duck_strength(3.0f);
    EXPECT_EQ(half.duck_strength, 1.0f);
    half.set_duck_strength(-1.0f);
    EXPECT_EQ(half.duck_strength, 0.0f);

    // A short hold is stretched to 0.35 s.
    d.register_rule({"blip", "flow", 1, 10, 0.0f, 0.5f, 0.1f, "", "", ""});
    // Forced, so that what is left of the goal line's hold cannot get in the way.
    ASSERT_TRUE(d.trigger("blip", 10.0, true));
    EXPECT_FLOAT_EQ(d.duck_remaining_s, 0.35f);
}

TEST(AudioCueDirector, TakesNeverRepeatAndASingleTakeLeavesTheGeneratorAlone) {
    AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    // Takes are numbered from 1, so 0 stands for no previous take and cannot match the first pick.
    std::uint32_t previous = 0;
    for (int i = 0; i < 12; ++i) {
        const auto cue = d.trigger("shot", 10.0 * i, true);
        ASSERT_TRUE(cue);
        // This rule has two takes, so never repeating means strict alternation.
        EXPECT_NE(cue->variant, previous);
        EXPECT_GE(cue->variant, 1u);
        EXPECT_LE(cue->variant, 2u);
        previous = cue->variant;
    }
    const std::uint32_t state = d.rng_state;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.trigger("new_player_substitution_in_the_match", 100.0 * i, true)->variant, 1u);
    EXPECT_EQ(d.rng_state, state);
    EXPECT_EQ(d.pick_non_repeating_variant(1, 1), 1u);
    // A count of 0 is treated as a single take, which avoids a modulo by zero.
    EXPECT_EQ(d.pick_non_repeating_variant(0, 0), 1u);
    EXPECT_EQ(d.rng_state, state);

    // The first pick from the default seed, worked by hand: state' = 0x572027A1 * 1664525 + 1013904223.
    AudioCueDirector fresh;
    const std::uint32_t next = 0x572027A1u * 1664525u + 1013904223u;
    // The take comes from the upper 16 bits of the new state, because the low bits of such a
    // generator repeat with short periods. The modulo gives 0 to 6, and adding 1 makes it 1 to 7.
    const std::uint32_t expected = (next >> 16) % 7 + 1;
    EXPECT_EQ(fresh.pick_non_repeating_variant(7, 0), expected);
    EXPECT_EQ(fresh.rng_state, next);
    // The pick that equals the last take moves on by one, wrapping from the count to 1.
    AudioCueDirector again;
    // The same default seed produces the same raw pick, which is passed here as the last take to
    // provoke the collision.
    EXPECT_EQ(again.pick_non_repeating_variant(7, expected), expected == 7 ? 1u : expected + 1);
}

TEST(AudioCueDirector, HistoryKeeps32NewestAndClearingKeepsCooldowns) {
    AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    // Times run from 0 to 32 with the newest entry in front, so the 33rd entry pushes out the one
    // from time 0.
    for (int i = 0; i < 33; ++i) ASSERT_TRUE(d.trigger("long_pass", i, true));
    ASSERT_EQ(d.history.size(), 32u);
    EXPECT_EQ(d.history.front().time_s, 32.0);
    EXPECT_EQ(d.history.back().time_s, 1.0);
    d.clear_history();
    EXPECT_TRUE(d.history.empty());
    // Forced triggers also start the cooldown, and it survives the clearing: only 1 s has passed
    // since time 32.
    EXPECT_FALSE(d.trigger("long_pass", 33.0, false));
}

TEST(AudioCueDirector, LanguageChoosesTheCaptionAndClipPathsStayTurkish) {
    AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    // Unknown codes fall back to tr, and codes are case-sensitive, so EN counts as unknown. The
    // code tr-browser is stored unchanged but uses the Turkish captions.
    const struct {
        const char* set;
        const char* stored;
        const char* caption;
    } cases[] = {
        {"en", "en", "The flag is up for offside."},
        {"es", "es", "El árbitro señala fuera de juego."},
        {"fr", "tr", "Ofsayt bayrağı kalktı."},
        {"tr-browser", "tr-browser", "Ofsayt bayrağı kalktı."},
        {"EN", "tr", "Ofsayt bayrağı kalktı."},
    };
    double now = 0.0;
    for (const auto& c : cases) {
        d.set_language(c.set);
        EXPECT_EQ(d.language, c.stored);
        const auto cue = d.trigger("offside", now += 10.0, true);
        ASSERT_TRUE(cue);
        EXPECT_EQ(cue->caption, c.caption);
        EXPECT_EQ(cue->clip_path, "/sound/announcer/turkish/offside_" + std::to_string(cue->variant) + ".mp3");
    }
    AudioCueDirector fixed;
    fixed.register_rule({"offside", "referee", 7, 7, 2.5f, 0.38f, 2.0f, "", "", ""});
    // A fixed last take and generator state make the walk below the same on each run.
    fixed.rule_states[0].last_variant = 2;
    fixed.rng_state = 0;
    // Walk the generator until take 3 comes up, then check its exact path.
    for (int i = 0; i < 200; ++i) {
        const auto cue = fixed.trigger("offside", 10.0 * i, true);
        if (cue->variant == 3) {
            EXPECT_EQ(cue->clip_path, "/sound/announcer/turkish/offside_3.mp3");
            return;
        }
    }
    ADD_FAILURE() << "take 3 never came up";
}

TEST(AudioCueDirector, RegisteringClampsAndReplacesInPlace) {
    AudioCueDirector d = AudioCueDirector::with_jov_announcer_catalog();
    ASSERT_TRUE(d.trigger("faul", 5.0, false));
    // A known id keeps its index and its state. The zeros for take count and priority are raised
    // to 1, and the duck amount of 0.9 is cut to 0.75.
    d.register_rule({"faul", "referee", 0, 0, 2.2f, 0.9f, 1.8f, "x", "y", "z"});
    ASSERT_EQ(d.rules.size(), 31u);
    EXPECT_EQ(d.rules[10].id, "faul");
    EXPECT_EQ(d.rules[10].variant_count, 1u);
    EXPECT_EQ(d.rules[10].priority, 1);
    EXPECT_FLOAT_EQ(d.rules[10].duck_amount, 0.75f);
    EXPECT_EQ(d.rules[10].caption_tr, "x");
    EXPECT_EQ(d.rule_states[10].last_time_s, 5.0);
    // This ends the earlier hold, so only the cooldown can refuse the next trigger: 1 s has passed
    // of 2.2 s.
    d.step(10.0f);
    EXPECT_FALSE(d.trigger("faul", 6.0, false));  // the cooldown was not reset
    d.register_rule({"loud", "flow", 3, 200, 0.0f, -1.0f, 0.0f, "", "", ""});
    EXPECT_EQ(d.rules.back().priority, 10);
    EXPECT_EQ(d.rules.back().duck_amount, 0.0f);
    // The replaced rule drops from 2 takes to 1 and the new one brings 3, giving 126.
    EXPECT_EQ(d.total_variant_count(), 124u - 2u + 1u + 3u);
}

}  // namespace
}  // namespace quor
