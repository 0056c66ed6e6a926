// The JOV Modular Lab tab's rules over a real editor state: the shoot-out's presets and kick, the home kit, the
// player minds' column, the carrier decision and the lab match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/features/football_features.h"
#include "editor/operations/modular_lab_operations.h"
#include "editor/rules/modular_lab_rules.h"
#include "jov/lab/lab_match.h"
#include "jov/lab/player_mind.h"
#include "tests/document_setup.h"
#include "tests/editor/modular_lab_fixture.h"

namespace quor::editor {
namespace {

using testing::ModularLabRules;

// Follows a shoot-out through three places that have to agree: the live f.shootout, the
// penalty_shootout group in the workspace and the lower-third caption. The presets and the kick
// are run on the same state one after another, so a later step starts from what the earlier one
// left unless it resets.
TEST_F(ModularLabRules, ShootOutPresetsAndTheKick) {
    // A reference, not a copy: the calls change state.features and the checks read the result
    // through f.
    FootballFeatures& f = state.features;
    apply_lab_shootout_preset(state.features, "ready");
    EXPECT_TRUE(f.shootout.active);
    EXPECT_TRUE(f.shootout.home_kicks.empty());
    // This preset stands at 1-1 after regulation, while the 4-4 one below has the 2-2 that codes()
    // gives by default.
    EXPECT_EQ(lab_shootout_line(f, Language::English), "FIFA Shootout: " + codes("1-1") + " (0-0 pen)");

    kick_lab_shootout(state.features);
    EXPECT_EQ(f.shootout.home_kicks.size(), 1u);
    EXPECT_EQ(f.jov_workspace.penalty_shootout.home_kicks, f.shootout.home_kicks);
    // The home side kicks first, so one recorded kick leaves the turn with the away side.
    EXPECT_FALSE(f.jov_workspace.penalty_shootout.home_turn);
    EXPECT_EQ(f.broadcast_hud.lower_third_text,
              f.jov_workspace.penalty_shootout.format_tally(f.lab_home_squad.short_code, f.lab_away_squad.short_code));

    // 4-4 after five each: sudden death, undecided.
    apply_lab_shootout_preset(state.features, "dramatic_4_4");
    EXPECT_EQ(f.shootout.home_kicks.size(), 5u);
    EXPECT_TRUE(f.jov_workspace.penalty_shootout.sudden_death);
    EXPECT_FALSE(f.jov_workspace.penalty_shootout.finished);
    EXPECT_EQ(f.broadcast_hud.lower_third_text, codes() + " (4-4 pen SD)");

    // A kick from idle starts the shoot-out first.
    f.shootout.reset();
    kick_lab_shootout(state.features);
    EXPECT_TRUE(f.shootout.active);
    EXPECT_EQ(f.shootout.home_kicks.size(), 1u);

    // After the decision a kick only refreshes the group and the caption.
    f.shootout.reset();
    f.shootout.start();
    // Kicks alternate from the home side, so home gets three goals and away three misses. At 3-0
    // with two kicks left away can reach only 2, which decides the shoot-out before five each.
    for (const bool scored : {true, false, true, false, true, false}) (void)f.shootout.record_kick(scored);
    ASSERT_TRUE(f.shootout.decided);
    const std::vector<bool> home = f.shootout.home_kicks;
    const std::vector<bool> away = f.shootout.away_kicks;
    // A marker text: no kick is added below, so only a rewritten caption can replace it.
    f.broadcast_hud.lower_third_text = "stale";
    kick_lab_shootout(state.features);
    EXPECT_EQ(f.shootout.home_kicks, home);
    EXPECT_EQ(f.shootout.away_kicks, away);
    EXPECT_TRUE(f.jov_workspace.penalty_shootout.finished);
    EXPECT_EQ(f.jov_workspace.penalty_shootout.winner_team, 0);
    EXPECT_EQ(f.broadcast_hud.lower_third_text, codes() + " (3-0 pen)");
}

TEST_F(ModularLabRules, TheHomeKitRecoloursAllButTheNamedGoalkeeper) {
    FootballFeatures& f = state.features;
    struct Row {
        const char* name;
        const char* tag;
        bool recoloured;
    };
    // A home entity is skipped when its name holds "#1 " with the space after it. The tag decides
    // the side, so the away player and the ball keep their colour whatever they are called.
    const Row rows[] = {
        {"CAS #1 Keeper", "HomePlayer", false},
        {"CAS #10 Playmaker", "HomePlayer", true},  // "#10 " is not "#1 "
        {"CAS #11 Winger", "HomePlayer", true},
        {"CAS #1 Outfielder", "HomePlayer", false},  // a shirt 1 given to an outfielder is skipped too
        {"GK", "HomePlayer", true},                 // short names are recoloured
        {"Goalie", "HomePlayer", true},             // a keeper without "#1 " is recoloured
        {"LOW #4 Back", "AwayPlayer", false},
        {"Ball", "Ball", false},
    };
    // The half alpha differs from the wanted 1.0, so the test also sees that recolouring makes the
    // kit opaque.
    const Rgba before{0.1f, 0.1f, 0.1f, 0.5f};
    for (const Row& row : rows) {
        Entity e;
        e.id = state.document.scene.entities.size() + 500;
        e.name = row.name;
        e.tag = row.tag;
        e.material.base_color = before;
        state.document.scene.entities.push_back(e);
    }
    // Cleared after the entities are added, so that the unsaved mark checked below can come only
    // from the recolouring.
    set_unsaved(state.document, false);
    f.lab_home_squad.kit_color = Vec3{1.0f, 0.2f, 0.0f};
    recolour_lab_home_kit(state.features, state.document);
    // Channels are scaled to 255 and written as two hex digits: 1.0 is ff, 0.2 is 51 or 33, and
    // 0.0 is 00.
    EXPECT_EQ(f.jov_workspace.club_override.primary_hex, "#ff3300");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // The rows were appended last, so counting back from the end finds them whatever the scene
        // held before: with eight rows, row 0 is at size - 8.
        const Rgba& c = state.document.scene.entities[state.document.scene.entities.size() - std::size(rows) + i].material.base_color;
        SCOPED_TRACE(rows[i].name);
        const Rgba want = rows[i].recoloured ? Rgba{1.0f, 0.2f, 0.0f, 1.0f} : before;
        EXPECT_EQ(c, want);
    }
    EXPECT_TRUE(unsaved(state.document)) << "the kit is saved with the scene";
    // Pins the rounding: 0.5 * 255 is 127.5, which goes up to 128 or 80, where cutting it off
    // would give 7f.
    f.lab_home_squad.kit_color = Vec3{0.0f, 0.5f, 1.0f};
    recolour_lab_home_kit(state.features, state.document);
    EXPECT_EQ(f.jov_workspace.club_override.primary_hex, "#0080ff");
}

TEST_F(ModularLabRules, TheMindColumnWrapsHoldsAndMovesOnlyItsPlayers) {
    FootballFeatures& f = state.features;
    struct Hold {
        int stored, held;
    };
    // The index is held to 0..10 for the eleven players, and the held value is written back to the
    // state, so 14 is stored as 10 afterwards.
    for (const Hold& h : {Hold{9, 9}, Hold{-3, 0}, Hold{14, 10}}) {
        f.lab_mind_player = h.stored;
        EXPECT_EQ(held_lab_mind_player(f), h.held);
        EXPECT_EQ(f.lab_mind_player, h.held);
    }
    struct Step {
        int index, step, next;
    };
    // Stepping wraps round the eleven where holding stops at the ends: one before 0 is 10, and one
    // after 10 is 0.
    for (const Step& s : {Step{0, -1, 10}, Step{10, 1, 0}, Step{4, 1, 5}, Step{4, -1, 3}})
        EXPECT_EQ(stepped_lab_mind_player(s.index, s.step), s.next);

    const jov::PlayerProfile& p = f.lab_home_squad.players[9];
    EXPECT_EQ(lab_mind_player_line(p), "#9 K. Marvane (OVR 92 | Caps 86)");

    jov::PlayerMindState m;
    m.confidence = 0.1f;
    m.focus = -0.15f;
    m.momentum = 0.15f;
    m.stress = 0.25f;
    m.anger = 0.15f;
    struct Bar {
        const char* english;
        const char* turkish;
        float fraction;
        std::array<float, 4> colour;
    };
    // The channels have their own ranges, so one value fills bars differently: +0.15 is a full
    // momentum bar but half an anger bar. The text shows the signed value with two decimals, not
    // the fraction.
    const Bar bars[] = {
        {"Confidence: +0.10", "Özgüven: +0.10", 0.75f, {0.22f, 0.85f, 0.56f, 1.0f}},
        {"Focus: -0.15", "Odak: -0.15", 0.0f, {0.26f, 0.78f, 1.0f, 1.0f}},
        {"Momentum: +0.15", "Momentum: +0.15", 1.0f, {0.98f, 0.82f, 0.26f, 1.0f}},
        {"Stress: +0.25", "Stres: +0.25", 1.0f, {0.96f, 0.52f, 0.22f, 1.0f}},
        {"Anger: +0.15", "Öfke (Faul): +0.15", 0.5f, {0.96f, 0.22f, 0.26f, 1.0f}},
    };
    const std::array<LabMindBar, 5> english = lab_mind_bars(m, Language::English);
    const std::array<LabMindBar, 5> turkish = lab_mind_bars(m, Language::Turkish);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(english[i].text, bars[i].english);
        EXPECT_EQ(turkish[i].text, bars[i].turkish);
        EXPECT_NEAR(english[i].fraction, bars[i].fraction, 1e-6f) << bars[i].english;
        EXPECT_EQ(english[i].colour, bars[i].colour);
    }
    m.confidence = 0.5f;   // out of its range: the fill stays full
    // Below the range the fill stops at empty instead of turning negative.
    m.anger = -0.2f;
    EXPECT_FLOAT_EQ(lab_mind_bars(m, Language::English)[0].fraction, 1.0f);
    EXPECT_FLOAT_EQ(lab_mind_bars(m, Language::English)[4].fraction, 0.0f);

    // Team talks reach all eleven; an event reaches only the shown player.
    struct Talk {
        int kind;
        const char* toast;
    };
    for (const Talk& t : {Talk{0, "Team Talk -> Encourage"}, Talk{2, "Team Talk -> Calm Down"}}) {
        std::array<jov::PlayerMindState, 11> expected;
        for (std::size_t i = 0; i < 11; ++i) {
            // The expected mind is taken afresh before the talk, so the second talk is checked on
            // top of what the first one left.
            expected[i] = f.lab_home_squad.players[i].mind;
            expected[i].apply_team_talk(t.kind);
        }
        lab_team_talk(state.features, state.services, t.kind);
        for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(f.lab_home_squad.players[i].mind, expected[i]) << i;
        EXPECT_EQ(toast(), t.toast);
    }
    f.lab_mind_player = 3;
    std::array<jov::PlayerMindState, 11> before;
    for (std::size_t i = 0; i < 11; ++i) before[i] = f.lab_home_squad.players[i].mind;
    lab_mind_event(state.features, 11);
    // Applied to the copy of the shown player only, so the loop below also proves that the other
    // ten are unchanged.
    before[3].apply_event(11);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(f.lab_home_squad.players[i].mind, before[i]) << i;
    // The comparison alone would also pass if the event did nothing to a mind, so the anger is
    // checked by itself.
    EXPECT_GT(f.lab_home_squad.players[3].mind.anger, 0.0f);
}

TEST_F(ModularLabRules, TheCarrierDecisionTakesTheSlotsSide) {
    FootballFeatures& f = state.features;
    f.tactics_sim.reset_kickoff(0, 0);
    struct Row {
        std::int32_t carrier;
        std::int32_t slot;
        bool home;
    };
    // Slots 0..10 are home and 11..21 away. A carrier outside 0..21 is held to the nearest end: -1
    // becomes slot 0 and 30 becomes slot 21.
    const Row rows[] = {{-1, 0, true}, {4, 4, true}, {11, 11, false}, {30, 21, false}};
    std::array<Vec3, 22> positions{};
    for (std::size_t i = 0; i < 22; ++i) positions[i] = f.tactics_sim.frame.players[i].position;
    // These caps have to match the ones the inspected decision uses, or the two evaluations could
    // differ in action or explanation.
    const jov::MindChannelCaps caps{{0.16f, 0.14f, 0.15f, 0.22f, 0.18f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.carrier);
        f.tactics_sim.overlay.carrier = row.carrier;
        inspect_lab_carrier_decision(state.features, state.services);
        ASSERT_TRUE(f.lab_last_decision);
        EXPECT_EQ(f.lab_last_decision->carrier, row.slot);
        // Away slots count on from the home ones, so 11 is taken off to index the squad: slot 11
        // is player 0 and slot 21 is player 10.
        const jov::PlayerProfile& profile = row.home ? f.lab_home_squad.players[static_cast<std::size_t>(row.slot)]
                                                     : f.lab_away_squad.players[static_cast<std::size_t>(row.slot - 11)];
        const jov::CarrierDecision want =
            jov::evaluate_carrier_decision(row.slot, row.home, profile, positions, f.lab_ai_weights, caps);
        EXPECT_EQ(f.lab_last_decision->explanation, want.explanation);
        EXPECT_EQ(f.lab_last_decision->action, want.action);
        EXPECT_EQ(toast(), want.explanation);
    }
}

TEST_F(ModularLabRules, TheLabMatchFillsTelemetryMomentumAndTheCaption) {
    FootballFeatures& f = state.features;
    run_lab_tab_match(state.features, state.services);
    ASSERT_TRUE(f.lab_match_report);
    // The expected match is run directly with the same squads and settings; 900 and 2027 have to
    // equal what the tab passes for the reports to agree.
    const jov::ModularLabMatchReport want =
        jov::run_modular_lab_match(f.lab_home_squad, f.lab_away_squad, f.lab_ball_config, f.lab_ai_weights,
                                   f.lab_referee.config, 900, 2027);
    const jov::ModularLabMatchReport& r = *f.lab_match_report;
    // Comparing the JSON text checks all that the report writes out in one step.
    EXPECT_EQ(r.to_json_pretty(), want.to_json_pretty());
    EXPECT_EQ(f.jov_workspace.match_telemetry, jov::MatchTelemetrySnapshot::from_lab_report(r));
    EXPECT_EQ(f.jov_workspace.match_momentum, jov::MatchMomentumSnapshot::from_lab_report(r));
    EXPECT_EQ(f.broadcast_hud.lower_third_text,
              f.jov_workspace.match_telemetry.format_scoreboard_headline(f.lab_home_squad.short_code,
                                                                         f.lab_away_squad.short_code));
    // rfind from position 0 can match only at the start, so this tests that the headline begins
    // with the home code and the score, and leaves the rest open.
    EXPECT_EQ(f.broadcast_hud.lower_third_text.rfind(f.lab_home_squad.short_code + " " + std::to_string(r.home_goals) +
                                                         " - " + std::to_string(r.away_goals) + " ",
                                                     0),
              0u);
    EXPECT_EQ(toast(), "Modular Lab Match -> " + r.home_club + " " + std::to_string(r.home_goals) + "-" +
                           std::to_string(r.away_goals) + " " + r.away_club);
    // A second run replaces the report with the same one: the match is seeded.
    run_lab_tab_match(state.features, state.services);
    // Read through the state again, not through r, because the second run has replaced the report
    // that r was bound to.
    EXPECT_EQ(f.lab_match_report->to_json_pretty(), want.to_json_pretty());
}

}  // namespace
}  // namespace quor::editor
