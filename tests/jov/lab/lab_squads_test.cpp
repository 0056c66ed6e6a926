/*
 * Tests how a ball carrier chooses between shooting, passing, playing a through ball and
 * dribbling, and the squads, names and weight documents behind that choice. The decision tests
 * place all 22 players by hand, so that usually one option is open, and switch mood off where only
 * the base utility matters. Indexes 0 to 10 are home, attacking +x, and 11 to 21 are away,
 * attacking -x. The explanation text is checked too, so a change of wording or rounding fails
 * here.
 */
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/lab_squads.h"

namespace quor::jov {
namespace {

// The largest mood shift per channel. The tests below use channel 0 for shots (0.16) and channel 1
// for through balls (0.14).
constexpr MindChannelCaps kCaps{{0.16f, 0.14f, 0.15f, 0.22f, 0.18f}};

// Every player parked on the carrier (never a pass target) and the opponents far behind it.
std::array<Vec3, 22> parked_positions(int carrier, Vec3 at) {
    std::array<Vec3, 22> pos{};
    // The two comparisons agree when player i is on the carrier's side. Those players stand at
    // distance 0, under the 6 m minimum for a pass, until a test moves one of them.
    for (int i = 0; i < 22; ++i) pos[static_cast<std::size_t>(i)] = (i < 11) == (carrier < 11) ? at : Vec3{-100.0f, 0.0f, 0.0f};
    return pos;
}

AiDecisionWeights without_mind() {
    AiDecisionWeights w;
    // A scale of 0 cancels every mood shift, which leaves the base utility alone.
    w.mind_influence_scale = 0.0f;
    return w;
}

TEST(LabCarrierDecision, Shot_from_10m_has_base_09736) {
    PlayerProfile p;
    p.name = "Striker";
    p.shirt = 9;
    p.role = 3;
    p.shooting = 90;
    // The goal line is at x = 52.5, so the carrier is 10 m out and straight in front.
    const auto pos = parked_positions(9, Vec3{42.5f, 0.0f, 0.0f});
    const CarrierDecision d = evaluate_carrier_decision(9, true, p, pos, without_mind(), kCaps);
    EXPECT_EQ(d.action, static_cast<std::uint8_t>(AiActionKind::Shoot));
    EXPECT_NEAR(d.utility, 0.9736f, 5e-5f);  // 0.52 + 0.55 x (1 - 10/28) + 0.4 x 0.25
    EXPECT_EQ(d.mind_delta, 0.0f);
    EXPECT_EQ(d.aim, (Vec3{52.5f, 1.25f, 0.0f}));
    // PASS(-1.00) is the score of a pass when no team mate can be a target. It also shows that the
    // runner-up is written after the winner.
    EXPECT_EQ(d.explanation, "#9 Striker -> SHOOT (u=0.97, mind=+0.00, d=10.0m) > PASS(-1.00)");
}

TEST(LabCarrierDecision, Goalkeeper_gets_no_base_shot_but_a_mood_shift) {
    PlayerProfile keeper;
    keeper.role = 0;
    keeper.pace = 0;
    keeper.channels.channels[0] = MindSignal{1.0f, 1.0f};
    const auto pos = parked_positions(0, Vec3{42.5f, 0.0f, 0.0f});
    AiDecisionWeights w;
    w.mind_influence_scale = 2.0f;
    // Together with zero pace, this keeps the dribble below 0.32, so that the mood shift alone can
    // make the shot win.
    w.dribble_space_weight = 0.05f;
    const CarrierDecision d = evaluate_carrier_decision(0, true, keeper, pos, w, kCaps);
    EXPECT_EQ(d.action, static_cast<std::uint8_t>(AiActionKind::Shoot));
    EXPECT_NEAR(d.utility, 0.32f, 1e-6f);  // 2 x 0.16 x 1 x (2 - 1), base 0
    EXPECT_NEAR(d.mind_delta, 0.32f, 1e-6f);
    // With the same player and place but no mood, the shot is back at its base of 0 and the
    // dribble wins.
    w.mind_influence_scale = 0.0f;
    const CarrierDecision none = evaluate_carrier_decision(0, true, keeper, pos, w, kCaps);
    EXPECT_EQ(none.action, static_cast<std::uint8_t>(AiActionKind::Dribble));
    EXPECT_EQ(none.mind_delta, 0.0f);
}

TEST(LabCarrierDecision, Pass_targets_lie_between_6_and_44_metres) {
    struct Row {
        float distance;
        int target;
    };
    // Both limits are inclusive. The team mate stands straight across the pitch, so the distance
    // changes without any forward gain, and the carrier is 52.5 m from goal, too far out for a
    // shot to compete.
    const Row rows[] = {{5.9f, -1}, {6.0f, 3}, {44.0f, 3}, {44.1f, -1}};
    for (const Row& row : rows) {
        PlayerProfile p;
        p.pace = 0;
        auto pos = parked_positions(5, Vec3{0.0f, 0.0f, 0.0f});
        // Moves one team mate out of the parked group to make him the only possible target.
        pos[3] = Vec3{0.0f, 0.0f, row.distance};
        const CarrierDecision d = evaluate_carrier_decision(5, true, p, pos, without_mind(), kCaps);
        EXPECT_EQ(d.target, row.target) << row.distance;
        EXPECT_EQ(d.action, static_cast<std::uint8_t>(row.target < 0 ? AiActionKind::Dribble : AiActionKind::Pass));
    }
}

TEST(LabCarrierDecision, Long_forward_pass_is_a_through_ball) {
    struct Row {
        float distance;
        AiActionKind kind;
        const char* label;
    };
    const Row rows[] = {{20.0f, AiActionKind::ThroughBall, "THROUGH BALL"}, {16.0f, AiActionKind::Pass, "PASS"}};
    for (const Row& row : rows) {
        PlayerProfile p;
        p.pace = 0;
        p.shirt = 6;
        p.name = "Mid";
        p.channels.channels[1] = MindSignal{1.0f, 1.0f};
        auto pos = parked_positions(5, Vec3{0.0f, 0.0f, 0.0f});
        const float forward = 15.2f;  // progress 0.7
        // The sideways offset is worked out so that both rows gain the same 15.2 m forward: about
        // 13.0 m across at 20 m and 5.0 m at 16 m. Only the length of the pass then separates a
        // through ball from a plain pass.
        pos[8] = Vec3{forward, 0.0f, std::sqrt(row.distance * row.distance - forward * forward)};
        const CarrierDecision d = evaluate_carrier_decision(5, true, p, pos, AiDecisionWeights{}, kCaps);
        EXPECT_EQ(d.action, static_cast<std::uint8_t>(row.kind)) << row.distance;
        // The passer is named by shirt, but the target by index plus one, so index 8 shows as #9.
        EXPECT_EQ(d.explanation.rfind(std::string("#6 Mid -> ") + row.label + " #9 (u=", 0), 0u) << d.explanation;
        // The full mood signal adds the whole channel 1 cap to a through ball and nothing to a
        // plain pass.
        EXPECT_FLOAT_EQ(d.mind_delta, row.kind == AiActionKind::ThroughBall ? 0.14f : 0.0f) << row.distance;
    }
}

TEST(LabCarrierDecision, Equal_passes_keep_the_lower_index) {
    PlayerProfile p;
    p.pace = 0;
    auto pos = parked_positions(16, Vec3{0.0f, 0.0f, 0.0f});
    // The helper parks opponents at x = -100, which for an away carrier is the attacking end, so
    // they are moved behind him.
    for (int i = 0; i < 11; ++i) pos[static_cast<std::size_t>(i)] = Vec3{100.0f, 0.0f, 0.0f};
    pos[14] = Vec3{0.0f, 0.0f, 10.0f};
    // Mirror image of player 14, with the same distance and the same forward gain, so both passes
    // score equally.
    pos[18] = Vec3{0.0f, 0.0f, -10.0f};
    const CarrierDecision d = evaluate_carrier_decision(16, false, p, pos, without_mind(), kCaps);
    EXPECT_EQ(d.target, 14);
}

TEST(LabSquads, Samples_and_labels) {
    EXPECT_FLOAT_EQ(ClubSquad::lowmere_1star().average_overall(), 654.0f / 11.0f);
    const ClubSquad c = ClubSquad::castelmar_5star();
    EXPECT_EQ(c.name, "Castelmar");
    EXPECT_EQ(c.stars, 5);
    const PlayerProfile& nine = c.players[9];
    EXPECT_EQ(nine.shirt, 9);
    EXPECT_EQ(nine.channels.channels[0], (MindSignal{0.90f, 0.72f}));
    EXPECT_EQ(nine.channels.channels[3], (MindSignal{0.42f, 0.65f}));
    // Resilience is a player figure divided by 110, here 92 / 110, or about 0.84.
    EXPECT_FLOAT_EQ(nine.mind.resilience, 92.0f / 110.0f);
    EXPECT_EQ(nine.mind.experience_caps, 86);
    EXPECT_FLOAT_EQ(ClubSquad::lowmere_1star().players[10].mind.resilience, 58.0f / 110.0f);
    EXPECT_EQ(ClubSquad::fc_corvana_5star().players[9].mind.experience_caps, 148);
    // An unknown action number is labelled PASS.
    EXPECT_EQ(ai_action_label(7), "PASS");
    EXPECT_EQ(ai_action_label(2), "THROUGH BALL");
}

// A player is named once: the label, then the player's own name; a label of the club's already at the front of the
// name (a catalogue club's players carry it as their name, a workspace may hold it doubled) is not repeated.
TEST(LabSquads, Display_name_shows_the_label_once) {
    struct Row {
        const char* name;
        std::uint8_t shirt;
        const char* shown;
    };
    const Row rows[] = {
        {"Arda Kaya", 9, "KRT #9 Arda Kaya"},
        {"", 9, "KRT #9"},
        {"KRT #9", 9, "KRT #9"},
        {"KRT #9 KRT #9", 9, "KRT #9"},
        {"KRT #9 KRT #9 Arda", 9, "KRT #9 Arda"},
        {"KRT #7", 9, "KRT #9"},             // a label with a number since changed
        {"KRT #9x", 9, "KRT #9 KRT #9x"},    // not a label: the number runs on into letters
        {"KRT #", 9, "KRT #9 KRT #"},        // no number
        {"LOW #9", 9, "KRT #9 LOW #9"},      // another club's code is part of the name
        {"krt #9", 9, "KRT #9 krt #9"},      // the code in another case is too
    };
    for (const Row& r : rows) {
        PlayerProfile p;
        p.name = r.name;
        p.shirt = r.shirt;
        // Leading labels with the club's code are removed as often as they occur, whatever their
        // number, and one label with the current shirt is put in front. "KRT #9 KRT #9 Arda" loses
        // both and becomes "KRT #9 Arda".
        EXPECT_EQ(squad_player_display_name("KRT", p), r.shown) << r.name;
    }
    EXPECT_EQ(squad_player_label("JOV", 10), "JOV #10");
}

TEST(LabAiWeights, Document_round_trips_with_clamps) {
    AiDecisionWeights w;
    w.shot_max_dist_m = 31.5f;
    w.through_ball_bonus = 0.3f;
    AiDecisionWeights back;
    ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
    EXPECT_EQ(back, w);
    // Values are held to their limits, while keys that are not in the document keep their current
    // value, as through_ball_bonus shows.
    ASSERT_TRUE(back.apply_json(R"({"format":"QUORAICFG1","shot_max_dist_m":1,"mind_influence_scale":9})"));
    EXPECT_FLOAT_EQ(back.shot_max_dist_m, 12.0f);
    EXPECT_FLOAT_EQ(back.mind_influence_scale, 2.0f);
    EXPECT_FLOAT_EQ(back.through_ball_bonus, 0.3f);
    // A false return does not undo anything: the distance of 20 was read before the array stopped
    // the read, and it stays.
    EXPECT_FALSE(back.apply_json(R"({"format":"QUORAICFG1","shot_max_dist_m":20,"shot_base_bias":[1]})"));
    EXPECT_FLOAT_EQ(back.shot_max_dist_m, 20.0f);
    // Without the format key the document is refused before any value is taken.
    EXPECT_FALSE(back.apply_json(R"({"shot_max_dist_m":30})"));
    EXPECT_FLOAT_EQ(back.shot_max_dist_m, 20.0f);
}

}  // namespace
}  // namespace quor::jov
