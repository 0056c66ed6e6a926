#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "jov/workspace/jov_workspace.h"
#include "engine/core/text_util.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;
using GC = GameplayControlSnapshot;
using T = BallTrainingWorkspaceSnapshot;

TEST(GameplayTrainingGroups, FieldsAcceptedByJsonKind) {
    struct Case {
        std::string member;
        std::function<bool(const W&)> holds;
    };
    const auto gear = [](const char* value, float expected) {
        return Case{std::string(R"("gameplayControl":{"gameSpeedGear":)") + value + "}",
                    [expected](const W& w) { return w.gameplay_control.game_speed_gear == expected; }};
    };
    const Case cases[] = {
        gear("1.25", 1.0f), gear("1.75", 1.5f), gear("3.6", 4.0f), gear("4.5", 4.0f), gear("9", 5.0f),
        gear("-3", 1.0f), gear("1e39", 2.0f), gear("2.6", 2.5f), gear("\"3\"", 2.0f),
        {R"("gameplayControl":{"assist":{"shot":"manual","pass":"full"}})",
         [](const W& w) { return w.gameplay_control.assist.shot == "manual" && w.gameplay_control.assist.pass == "semi"; }},
        {R"("gameplayControl":{"assist":["manual"]})", [](const W& w) { return w.gameplay_control.assist == GC::Assist{}; }},
        {R"("gameplayControl":{"nextSwitchIndicator":"OFF"})",
         [](const W& w) { return w.gameplay_control.next_switch_indicator == "on"; }},
        {R"("gameplayControl":{"nextSwitchIndicator":"off"})",
         [](const W& w) { return w.gameplay_control.next_switch_indicator == "off"; }},
        {R"("gameplayControl":{"difficulty":"Hard"})", [](const W& w) { return w.gameplay_control.difficulty == "normal"; }},
        {R"("gameplayControl":{"difficulty":"ultra"})", [](const W& w) { return w.gameplay_control.difficulty == "ultra"; }},
        {R"("gameplayControl":{"haptics":{"intensity":1.2,"duelFeedback":false,"enabled":0}})",
         [](const W& w) {
             return w.gameplay_control.haptics.intensity == 1.0f && !w.gameplay_control.haptics.duel_feedback &&
                    w.gameplay_control.haptics.enabled;
         }},
        {R"("gameplayControl":{"haptics":{"intensity":-1}})",
         [](const W& w) { return w.gameplay_control.haptics.intensity == 0.0f; }},
        {R"("ballTraining":{"streetSideSize":0})", [](const W& w) { return w.ball_training.street_side_size == 1; }},
        {R"("ballTraining":{"streetSideSize":7.6})", [](const W& w) { return w.ball_training.street_side_size == 6; }},
        {R"("ballTraining":{"streetSideSize":2.5})", [](const W& w) { return w.ball_training.street_side_size == 3; }},
        {R"("ballTraining":{"ballStyle":"Neon","trainingScenario":"long-shot","streetVenue":"small-field","streetGoalSize":"huge"})",
         [](const W& w) {
             return w.ball_training.ball_style == "classic" && w.ball_training.training_scenario == "long-shot" &&
                    w.ball_training.street_venue == "small-field" && w.ball_training.street_goal_size == "small";
         }},
    };
    for (const Case& c : cases) {
        W w;
        ASSERT_TRUE(w.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1",)" + c.member + "}")) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
}

TEST(GameplayTrainingGroups, GearsDifficultiesAndRoutes) {
    EXPECT_EQ(GC::normalize_speed_gear(std::numeric_limits<float>::quiet_NaN()), 2.0f);
    GC g;
    g.game_speed_gear = 2.5f;
    EXPECT_EQ(g.speed_scale(), 1.15f);
    g.game_speed_gear = 4.4f;
    EXPECT_EQ(g.speed_scale(), 1.35f);
    g.game_speed_gear = std::numeric_limits<float>::infinity();
    EXPECT_EQ(g.speed_scale(), 1.1f);
    EXPECT_EQ(GC::difficulty_multipliers("Hard"), DifficultyMultipliers{});
    EXPECT_EQ(GC::difficulty_multipliers("easy"), (DifficultyMultipliers{0.84f, 0.82f, -2.2f, 0.86f, 0.78f, 1.5f, 0.86f}));
    EXPECT_EQ(GC::difficulty_multipliers("ultra").delay_scale, 0.68f);

    T t;
    t.training_scenario = "long-shot";
    t.ball_style = "neon";
    EXPECT_EQ(t.build_training_launch_route(), "index.html#game?training=1&scenario=long-shot&ball=neon&skip=1");
    t.training_scenario = "juggling";
    t.ball_style = "gold";
    EXPECT_EQ(t.build_training_launch_route(),
              "index.html#game?training=1&scenario=free-practice&ball=classic&skip=1");
    EXPECT_EQ(quor::detail::percent_encode("a b&c=d/\xC3\xA9~"), "a%20b%26c%3Dd%2F%C3%A9~");
    EXPECT_EQ(quor::detail::percent_encode(""), "");

    W w;
    w.gameplay_control.game_speed_gear = std::numeric_limits<float>::quiet_NaN();
    W back;
    ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
    EXPECT_EQ(back.gameplay_control.game_speed_gear, 2.0f);
}

}  // namespace
}  // namespace quor::jov
