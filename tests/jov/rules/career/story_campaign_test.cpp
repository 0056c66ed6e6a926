/*
 * Checks the story director, which holds the chapter and episode cursor, the relationship values,
 * the trophies and a player profile. Completing an episode pays its reward once and moves the
 * cursor; choices and tones change the same values, and a workspace load overwrites them.
 */
#include <gtest/gtest.h>

#include "jov/rules/career/story_campaign.h"

namespace quor::jov {
namespace {

TEST(StoryCampaign, CataloguesAndFreshState) {
    EXPECT_EQ(StoryCampaignDirector::all_chapters().size(), 6u);
    EXPECT_EQ(StoryCampaignDirector::all_episodes().size(), 19u);
    EXPECT_EQ(StoryCampaignDirector::all_trophies().size(), 7u);
    const StoryCampaignDirector d;
    EXPECT_EQ(d.current_chapter_id, "ch1_street");
    EXPECT_EQ(d.current_episode_id, "ep_1_1_street_kickoff");
    EXPECT_EQ(d.coach_trust, 50);
    EXPECT_EQ(d.fan_reputation, 10);
    EXPECT_EQ(d.team_chemistry, 50);
    EXPECT_EQ(d.player_morale, 80);
    EXPECT_EQ(d.unlocked_trophy_count(), 0u);
    EXPECT_EQ(d.rpg.stats.pace, 64);
    // The last episode has no successor, while the last one of chapter one leads into chapter two.
    EXPECT_FALSE(StoryCampaignDirector::find_next_episode("ep_6_3_world_stage_final"));
    EXPECT_EQ(StoryCampaignDirector::find_next_episode("ep_1_4_scout_watching")->id, std::string("ep_2_1_trials_day"));
}

TEST(StoryCampaign, EpisodesRewardOnceAndMoveTheCursor) {
    StoryCampaignDirector d;
    ASSERT_TRUE(d.complete_episode("ep_1_1_street_kickoff"));
    EXPECT_EQ(d.coach_trust, 60);
    EXPECT_EQ(d.fan_reputation, 15);
    EXPECT_EQ(d.rpg.xp, 100);
    EXPECT_EQ(d.rpg.money, 0);
    EXPECT_EQ(d.skill_points, 1);
    EXPECT_EQ(d.current_episode_id, "ep_1_2_target_practice");
    // The cursor is moved away first, so the replay shows that the next position follows from the
    // completed episode and not from the old cursor. The reward is not paid again.
    d.current_episode_id = "elsewhere";
    ASSERT_TRUE(d.complete_episode("ep_1_1_street_kickoff"));
    EXPECT_EQ(d.rpg.xp, 100);
    EXPECT_EQ(d.skill_points, 1);
    EXPECT_EQ(d.current_episode_id, "ep_1_2_target_practice");
    // Episodes can be completed out of order; 1_2 and 1_3 were skipped.
    d.complete_episode("ep_1_4_scout_watching");
    EXPECT_EQ(d.current_chapter_id, "ch2_scout");
    EXPECT_FALSE(d.is_trophy_unlocked("trophy_u17_cup"));
    d.complete_episode("ep_3_3_u17_derby_final");
    EXPECT_TRUE(d.is_trophy_unlocked("trophy_u17_cup"));
    EXPECT_FALSE(d.is_trophy_unlocked("trophy_unknown"));
    // With no next episode, the cursor rests on the final itself.
    d.complete_episode("ep_6_3_world_stage_final");
    EXPECT_EQ(d.current_episode_id, "ep_6_3_world_stage_final");
    EXPECT_EQ(d.fan_reputation, 100);
    EXPECT_EQ(d.unlocked_trophy_count(), 2u);
    EXPECT_FALSE(d.complete_episode("EP_1_1_STREET_KICKOFF"));
}

TEST(StoryCampaign, ChoicesTonesAndWorkspace) {
    StoryCampaignDirector d;
    EXPECT_FALSE(d.record_choice("", "x", {}));
    // Trust 50 - 80 is held at 0, and the negative experience also stops at 0.
    ASSERT_TRUE(d.record_choice("x", "c", {-80, 0, 0, 0, -30}));
    EXPECT_EQ(d.coach_trust, 0);
    EXPECT_EQ(d.rpg.xp, 0);
    d.record_tone_choice("k", "ambitious");
    // Unlike an episode, a repeated tone pays again: reputation goes 10, 20, 30, while the choice
    // map keeps one entry for the key.
    d.record_tone_choice("k", "ambitious");
    EXPECT_EQ(d.fan_reputation, 30);
    EXPECT_EQ(d.rpg.xp, 100);
    EXPECT_EQ(d.choices.at("k"), "ambitious");
    d.record_tone_choice("h", "humble");
    EXPECT_EQ(d.coach_trust, 8);
    // A known episode decides the chapter, so the ch3 argument gives way to ch5.
    d.set_state_from_workspace("ch3_academy", "ep_5_1_derby_atmosphere", 150, -5, 40, 60);
    EXPECT_EQ(d.current_chapter_id, "ch5_league_glory");
    EXPECT_EQ(d.current_episode_id, "ep_5_1_derby_atmosphere");
    EXPECT_EQ(d.coach_trust, 100);
    EXPECT_EQ(d.fan_reputation, 0);
    // Unknown ids leave the cursor alone, yet the four numbers are still applied.
    d.set_state_from_workspace("nope", "nope", 1, 2, 3, 4);
    EXPECT_EQ(d.current_episode_id, "ep_5_1_derby_atmosphere");
    EXPECT_EQ(d.player_morale, 4);
    d.set_state_from_workspace("ch3_academy", "", 1, 2, 3, 4);
    EXPECT_EQ(d.current_chapter_id, "ch3_academy");
}

}  // namespace
}  // namespace quor::jov
