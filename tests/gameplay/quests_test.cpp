/*
 * Checks the quest log from starting quests to saving them. Game events and the player's position
 * advance objectives, and both calls return a reward event for a quest only when that call
 * finishes it. Most tests therefore look at the returned list as well as the stored progress. The
 * last ones write the log as JSON, read it back, and separate values that are repaired from
 * documents that are refused.
 */
#include "engine/gameplay/quests.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using QK = QuestObjectiveKind;

TEST(QuestLog, StartingTheSameQuestTwiceIsRefused) {
    QuestLog log;
    EXPECT_TRUE(log.start_quest(QuestDef::quorcity_syndicate_heist()));
    EXPECT_FALSE(log.start_quest(QuestDef::quorcity_syndicate_heist()));
    // A default-made quest is turned away as well, so the log still holds just the first one.
    EXPECT_FALSE(log.start_quest(QuestDef{}));
    EXPECT_EQ(log.quests.size(), 1u);
}

TEST(QuestLog, BuiltInQuests) {
    const auto heist = QuestDef::quorcity_syndicate_heist();
    EXPECT_EQ(heist.title_tr, "Sendika Sinyalini Kes");
    ASSERT_EQ(heist.objectives.size(), 4u);
    // The 1 and 0 after the kind are the target and the progress; the whole struct is compared, so
    // a change to any field shows up.
    EXPECT_EQ(heist.objectives[1],
              (QuestObjective{"smash_crate", "Shatter a Destructible Crate (V / X)", "Kırılabilir sandık parçala (V / X)",
                              QK::DestroyObject, 1, 0, {48, 1.5, 42}, true}));
    const auto match = QuestDef::jov_matchday_challenge();
    EXPECT_EQ(match.id, "jov_matchday");
    EXPECT_EQ(match.reward_score, 1000u);
    EXPECT_EQ(match.reward_item_id, "golden_trophy");
    EXPECT_EQ(match.objectives[1].waypoint, (DVec3{48, 2.2, 0}));
}

TEST(QuestLog, HeistCompletesOnTheLastOpenObjective) {
    QuestLog log;
    log.start_quest(QuestDef::quorcity_syndicate_heist());
    // Objectives may be met in any order: the pickup is the third in the list yet counts first.
    // The amount of 3 is cut to the target, so the progress reads 1.
    EXPECT_TRUE(log.notify_event(QK::CollectPickup, 3).empty());
    EXPECT_EQ(log.quests[0].objectives[2].progress, 1u);
    // An amount of 0 is accepted but advances nothing.
    EXPECT_TRUE(log.notify_event(QK::TalkToNpc, 0).empty());
    EXPECT_EQ(log.quests[0].objectives[0].progress, 0u);
    EXPECT_TRUE(log.notify_event(QK::TalkToNpc, 1).empty());
    EXPECT_TRUE(log.notify_event(QK::DestroyObject, 1).empty());
    const auto events = log.notify_event(QK::ReachSpeed, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (QuestRewardEvent{"syndicate_heist", "Disrupt Syndicate Signal", "Sendika Sinyalini Kes", 750,
                                           "syndicate_chip"}));
    EXPECT_TRUE(log.quests[0].completed);
    // A finished quest ignores further events, so its reward is not handed out twice.
    EXPECT_TRUE(log.notify_event(QK::ReachSpeed, 1).empty());
    EXPECT_EQ(log.active_quest(), nullptr);
    EXPECT_EQ(log.completed_count(), 1u);
}

TEST(QuestLog, OneEventAdvancesSeveralQuests) {
    QuestLog log;
    log.start_quest(QuestDef::quorcity_syndicate_heist());
    log.start_quest(QuestDef::jov_matchday_challenge());
    log.notify_event(QK::TalkToNpc, 1);
    EXPECT_EQ(log.quests[0].objectives[0].progress, 1u);
    EXPECT_EQ(log.quests[1].objectives[0].progress, 1u);
    const auto events = log.notify_event(QK::ScoreGoal, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].quest_id, "jov_matchday");
    // The quest started second finished first, so the active one is the heist, which is still
    // open.
    EXPECT_EQ(log.active_quest()->id, "syndicate_heist");
}

// Builds a quest with one objective of the given kind, target 1, at (10, 0, 0). The reward is left
// at its default, which is where the score of 500 checked below comes from.
QuestDef quest_with_location(QK kind) {
    QuestDef q;
    q.id = "walk";
    q.objectives.push_back({"spot", "Spot", "Spot", kind, 1, 0, {10, 0, 0}, true});
    return q;
}

TEST(QuestLog, LocationCompletesReachObjectivesWithinRadius) {
    QuestLog log;
    log.start_quest(quest_with_location(QK::ReachLocation));
    // At x = 2.9 the spot is 7.1 m away, just outside the radius of 7.
    EXPECT_TRUE(log.check_player_location({2.9, 0, 0}, 7.0f).empty());
    const auto events = log.check_player_location({3.5, 0, 0}, 7.0f);  // 6.5 m away
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].quest_id, "walk");
    EXPECT_EQ(events[0].reward_score, 500u);
}

TEST(QuestLog, TinyRadiusCountsAsOneMetre) {
    QuestLog log;
    log.start_quest(quest_with_location(QK::ReachLocation));
    // The radius of 0.2 is raised to 1: 1.1 m away still misses, while exactly 1 m away counts, so
    // the limit is inclusive.
    EXPECT_TRUE(log.check_player_location({8.9, 0, 0}, 0.2f).empty());
    EXPECT_EQ(log.check_player_location({9.0, 0, 0}, 0.2f).size(), 1u);
}

TEST(QuestLog, OtherKindsAreNotCompletedByStandingOnTheirWaypoint) {
    QuestLog log;
    log.start_quest(quest_with_location(QK::TalkToNpc));
    // The player stands right on the waypoint, so only the objective's kind can hold it back.
    EXPECT_TRUE(log.check_player_location({10, 0, 0}, 7.0f).empty());
    EXPECT_EQ(log.quests[0].objectives[0].progress, 0u);
}

TEST(QuestLog, DocumentRoundTrip) {
    QuestLog log;
    log.start_quest(QuestDef::quorcity_syndicate_heist());
    log.start_quest(QuestDef::jov_matchday_challenge());
    // These events leave one quest partly done and the other completed, so the round trip covers
    // both states.
    log.notify_event(QK::TalkToNpc, 1);
    log.notify_event(QK::ScoreGoal, 1);
    const std::string text = log.to_json_pretty();
    EXPECT_NE(text.find("\"format\": \"QUORQUEST1\""), std::string::npos);
    QuestLog back;
    ASSERT_TRUE(back.apply_json(text));
    EXPECT_EQ(back.quests, log.quests);
}

TEST(QuestLog, ReaderClampsAndDefaults) {
    QuestLog log;
    // Numbers out of range are pulled to the nearest valid value: kind 9 becomes the last kind and
    // -3 the first, target 0 becomes 1, progress 7 of 2 becomes 2 and -1 becomes 0. A waypoint
    // with two numbers is dropped whole. The entry titled skipped never enters the log, which
    // makes r the second quest.
    ASSERT_TRUE(log.apply_json(R"({"format": "QUORQUEST1", "quests": [
        {"id": "q", "objectives": [
            {"kind": 9, "target": 0},
            {"id": "b", "target": 2, "progress": 7, "waypoint": [1, 2]},
            {"id": "c", "kind": -3, "progress": -1, "waypoint": [1, 2, 3], "has_waypoint": true}]},
        {"id": "", "title_en": "skipped"},
        {"id": "r", "objectives": "none"}]})"));
    ASSERT_EQ(log.quests.size(), 2u);
    const auto& q = log.quests[0];
    // Missing titles fall back to the quest's id, and missing labels to the objective's id.
    EXPECT_EQ(q.title_en, "q");
    EXPECT_EQ(q.title_tr, "q");
    EXPECT_EQ(q.reward_score, 500u);
    EXPECT_EQ(q.reward_item_id, "nitro_cell");
    ASSERT_EQ(q.objectives.size(), 3u);
    EXPECT_EQ(q.objectives[0].kind, QK::ReachSpeed);
    EXPECT_EQ(q.objectives[0].target, 1u);
    EXPECT_EQ(q.objectives[0].id, "");
    EXPECT_EQ(q.objectives[1].progress, 2u);
    EXPECT_EQ(q.objectives[1].label_tr, "b");
    EXPECT_EQ(q.objectives[1].waypoint, DVec3{});
    EXPECT_EQ(q.objectives[2].kind, QK::ReachLocation);
    EXPECT_EQ(q.objectives[2].progress, 0u);
    EXPECT_EQ(q.objectives[2].waypoint, (DVec3{1, 2, 3}));
    // Objectives given as text count as an empty list, unlike a list with a wrong element, which
    // refuses the whole document in the next test.
    EXPECT_TRUE(log.quests[1].objectives.empty());
}

TEST(QuestLog, BadDocumentsLeaveTheLogAsItWas) {
    // A wrong type anywhere refuses the document, even deep inside an otherwise readable quest,
    // and so does a missing or different format tag.
    const char* bad[] = {
        R"({"quests": []})",
        R"({"format": "QUORQUEST2", "quests": []})",
        R"({"format": "QUORQUEST1", "quests": {}})",
        R"({"format": "QUORQUEST1", "quests": [1]})",
        R"({"format": "QUORQUEST1", "quests": [{"id": "a", "objectives": [2]}]})",
        R"({"format": "QUORQUEST1", "quests": [{"id": "a", "completed": "yes"}]})",
        R"({"format": "QUORQUEST1", "quests": [{"id": "a", "objectives": [{"target": "x"}]}]})",
        "",
    };
    for (const char* text : bad) {
        QuestLog log;
        // The log starts with a quest in it, so a reader that cleared or half-filled the log
        // before failing would be noticed.
        log.start_quest(QuestDef::jov_matchday_challenge());
        const auto before = log.quests;
        EXPECT_FALSE(log.apply_json(text)) << text;
        EXPECT_EQ(log.quests, before) << text;
    }
}

}  // namespace
}  // namespace quor
