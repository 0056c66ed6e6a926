// The JOV Modular Lab tab's rules over a real editor state: its lines and each tuner and group button's effect on
// the workspace groups and the studio. The configuration export: modular_lab_export_test.cpp; the shoot-out, the kit,
// the player minds, the carrier decision and the lab match: modular_lab_play_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "editor/features/football_features.h"
#include "editor/operations/modular_lab_operations.h"
#include "editor/rules/modular_lab_rules.h"
#include "jov/lab/lab_match.h"
#include "jov/lab/player_mind.h"
#include "tests/editor/modular_lab_fixture.h"

namespace quor::editor {
namespace {

using testing::ModularLabRules;

// Fills workspace groups, squads and a match report by hand and compares the text or state that
// the lab's functions make of them with literal expectations. The first test calls the line
// builders, which take their input and return a string, so nothing has to be simulated. The second
// calls the functions that change state and then reads the groups, the viewport camera, the
// caption and the last toast. Within a test the state carries over from section to section, and
// each test starts from a fixture of its own.
TEST_F(ModularLabRules, LinesShowTheGroupsInBothLanguages) {
    FootballFeatures& f = state.features;
    jov::ClubSquad home;
    home.name = "Alpha";
    jov::ClubSquad away;
    away.name = "Beta";
    for (jov::PlayerProfile& p : home.players) p.overall = 80;
    for (jov::PlayerProfile& p : away.players) p.overall = 61;
    // One better player proves that the rating is an average: ten at 61 and one at 72 sum to 682,
    // which over eleven players gives 62.0.
    away.players[0].overall = 72;
    EXPECT_EQ(lab_matchup_line(home, away), "Alpha (OVR 80.0) vs Beta (OVR 62.0)");

    f.workspace_revision = 7;
    f.jov_workspace.dribbling.profile_id = "v34";
    f.jov_workspace.audio_mix.muted = true;
    f.jov_workspace.audio_mix.master_gain = 0.85f;
    f.jov_workspace.audio_mix.commentary_lang = "tr";
    f.jov_workspace.match_momentum.current_balance = 0.2f;
    f.jov_workspace.match_momentum.swing_count = 3;
    f.jov_workspace.broadcast_atmosphere.camera_preset = "tele";
    f.jov_workspace.broadcast_atmosphere.time_of_day = "night";
    f.jov_workspace.broadcast_atmosphere.weather = "rain";
    struct Row {
        Language language;
        std::string sync, audio, momentum, atmosphere, shootout, phase;
    };
    // Both rows read the same groups, so only the wording may differ. Ids such as "tr", "home",
    // "tele" and "rain" stay as stored in Turkish too, and the audio language is the group's own,
    // not that of the interface.
    const Row rows[] = {
        {Language::English, "QuorJOV Live Sync (v4-v34 & Tactics V3) (v34 · rev 7)", "5-Bus Audio: Muted · tr (85%)",
         "Momentum: home (+0.20 · 3 swings)", "Broadcast Cam & Sky: tele · night / rain", "FIFA Shootout: Idle",
         "Phase: Kick-Off | Click Run 900-Tick Match to test current tuners."},
        {Language::Turkish, "QuorJOV Canlı Köprü (v4-v34 & Taktik V3) (v34 · rev 7)", "5-Kanal Ses: Sessiz · tr (85%)",
         "Maç Momentumu: home (+0.20 · 3 dönüş)", "Yayın Kamera & Stadyum: tele · night / rain",
         "FIFA Penaltı Serisi: Hazır Değil", "Evre: Santra | Modüler maç testi için butona tıklayın."},
    };
    f.lab_referee.phase = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(lab_sync_header(f, row.language), row.sync);
        EXPECT_EQ(lab_audio_line(f, row.language), row.audio);
        EXPECT_EQ(lab_momentum_line(f, row.language), row.momentum);
        EXPECT_EQ(lab_atmosphere_line(f, row.language), row.atmosphere);
        EXPECT_EQ(lab_shootout_line(f, row.language), row.shootout);
        EXPECT_EQ(lab_phase_line(f.lab_referee, row.language), row.phase);
    }
    // The word after the colon is "Muted" while the mix is muted and the music theme otherwise;
    // language and gain stay in both cases.
    f.jov_workspace.audio_mix.muted = false;
    f.jov_workspace.audio_mix.music_theme = "stadium";
    EXPECT_EQ(lab_audio_line(f, Language::English), "5-Bus Audio: stadium · tr (85%)");

    EXPECT_EQ(lab_bank_line(f), "Zavoni Bank: 6 clips · 2 loops · 2 contact · 2 GK")
        << "a fresh studio's group holds the built-in catalogue's counts";
    f.jov_workspace.animation_bank = jov::AnimationBankSnapshot{};
    EXPECT_EQ(lab_bank_line(f), "") << "an empty bank shows no line";
    // The seven counts all differ, so a line that read the wrong field would show. It uses the
    // first, second, third and fifth: 120, 30, 12 and 8.
    f.jov_workspace.animation_bank = jov::AnimationBankSnapshot{120, 30, 12, 5, 8, 4, 40};
    EXPECT_EQ(lab_bank_line(f), "Zavoni Bank: 120 clips · 30 loops · 12 contact · 8 GK");

    jov::ModularLabMatchReport r;
    r.home_club = "Alpha";
    r.away_club = "Beta";
    r.ball_model = 1;
    r.home_goals = 3;
    r.away_goals = 1;
    r.home_shots = 9;
    r.away_shots = 4;
    r.home_xg = 1.234f;
    r.away_xg = 0.5f;
    r.home_passes = 210;
    r.away_passes = 150;
    r.home_fouls = 6;
    r.away_fouls = 8;
    r.offsides = 2;
    // As a float this lies slightly above 0.0125, so three decimals round it up to 0.013.
    r.avg_mind_delta = 0.0125f;
    const std::array<std::string, 3> lines = lab_report_lines(r);
    EXPECT_EQ(lines[0], "Alpha 3 - 1 Beta (Classic Arcade)");
    EXPECT_EQ(lines[1], "Shots: 9-4 | xG: 1.23-0.50 | Passes: 210-150");
    EXPECT_EQ(lines[2], "Fouls: 6-8 | Offsides: 2 | Avg |MindDelta|: 0.013");
    // Only the model changes, so the score part of the line must stay the same while the name in
    // brackets follows the number: 1 is the arcade ball, 0 the realistic one.
    r.ball_model = 0;
    EXPECT_EQ(lab_report_lines(r)[0], "Alpha 3 - 1 Beta (Realistic Aero)");
}

// The reference into the state's features sees every change the calls make, so the sections can
// check groups without fetching them again. The order matters where a later section uses what an
// earlier one left, as the momentum part does with the replay caption.
TEST_F(ModularLabRules, TunerAndGroupButtonsChangeWhatTheyName) {
    FootballFeatures& f = state.features;
    toggle_modular_lab_ball_model(state.features, state.services);
    EXPECT_EQ(f.lab_ball_config.model, 1);
    EXPECT_EQ(toast(), "JOV Ball Model -> Classic Arcade");
    // The argument says whether the classic ball is active; the label names that model first and
    // then the one a click would switch to.
    EXPECT_EQ(lab_ball_button_label(true), "Ball: Classic Arcade -> Switch Realistic");
    toggle_modular_lab_ball_model(state.features, state.services);
    EXPECT_EQ(toast(), "JOV Ball Model -> Realistic Aero");
    EXPECT_EQ(lab_ball_button_label(false), "Ball: Realistic Aero -> Switch Classic");

    for (const std::string_view id : kLabDribblingProfiles) {
        apply_lab_dribbling_profile(f, id);
        EXPECT_EQ(f.jov_workspace.dribbling, jov::DribblingTuningSnapshot::preset_by_id(id));
        // Checked apart from the whole group, because a lookup that answered an unknown id with
        // another profile would still pass the comparison above.
        EXPECT_EQ(f.jov_workspace.dribbling.profile_id, id);
    }

    // Camera presets reach the viewport camera through the atmosphere.
    f.jov_workspace.broadcast_atmosphere.camera_zoom = 1.0f;
    struct Cam {
        std::string_view preset;
        float distance, pitch, fov;
    };
    // The nearer the preset, the flatter and wider the view: from "tele" to "pro" the distance
    // falls from 56 to 22 and the pitch from 0.56 to 0.24, while the field of view grows from 42
    // to 60 degrees.
    for (const Cam& c : {Cam{"broadcast", 46.0f, 0.49f, 48.0f}, Cam{"tele", 56.0f, 0.56f, 42.0f},
                         Cam{"dynamic", 34.0f, 0.42f, 54.0f}, Cam{"pro", 22.0f, 0.24f, 60.0f}}) {
        set_lab_camera_preset(state.features, state.document, state.viewport, c.preset);
        EXPECT_EQ(f.jov_workspace.broadcast_atmosphere.camera_preset, c.preset);
        EXPECT_FLOAT_EQ(state.viewport.camera.distance, c.distance);
        EXPECT_FLOAT_EQ(state.viewport.camera.pitch, c.pitch);
        EXPECT_FLOAT_EQ(state.viewport.camera.fov_deg, c.fov);
    }

    // Set pieces: the scenario takes the kind's home preset; away from the stadium the staging refuses.
    const char* kinds[] = {"free_kick", "corner_left", "penalty"};
    for (int i = 0; i < 3; ++i) {
        stage_lab_set_piece(state, i);
        // The refusal does not undo the choice: the scenario is in the group although the toast
        // asks for the stadium. The index passed to the staging must match the order of the kinds
        // listed above.
        EXPECT_EQ(f.jov_workspace.set_piece_scenario, jov::SetPieceScenarioSnapshot::preset_for_kind(kinds[i], true));
        EXPECT_EQ(f.jov_workspace.set_piece_scenario.kind, kinds[i]);
        EXPECT_EQ(toast(), "Load JOV 2027 Stadium template first!");
    }

    // A formation rebuilds the line-up from the home squad and its fingerprint.
    for (const std::string_view formation : kLabFormations) {
        choose_lab_formation(f, formation);
        EXPECT_EQ(f.jov_workspace.tactics_v3.formation, formation);
        EXPECT_EQ(f.jov_workspace.squad_lineup.formation, formation);
        // Stops the test before the index below could reach past a shorter line-up.
        ASSERT_EQ(f.jov_workspace.squad_lineup.starters.size(), 11u);
        EXPECT_EQ(f.jov_workspace.squad_lineup.starters[9].name, f.lab_home_squad.players[9].name);
        // Recomputed from the line-up just built, so a fingerprint left over from the previous
        // formation would fail here.
        EXPECT_EQ(f.jov_workspace.tactics_v3.roster_fingerprint, f.jov_workspace.squad_lineup.compute_fingerprint());
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rating, which depends on the squad, open.
        EXPECT_EQ(lab_starting_xi_line(f, Language::English).rfind("Starting XI: " + std::string(formation) + " · OVR ", 0), 0u);
    }
    EXPECT_NE(lab_starting_xi_line(f, Language::English).find("(11/11)"), std::string::npos);

    // Replay: the moment's title and angle become the caption.
    for (const std::string_view kind : kLabReplayKinds) {
        apply_lab_replay_preset(state.features, kind);
        const jov::ReplayMomentSnapshot& r = f.jov_workspace.replay_moment;
        EXPECT_EQ(r.kind, kind);
        EXPECT_EQ(f.broadcast_hud.lower_third_text, r.title + " (" + r.camera_angle + ")");
    }

    // Momentum presets change the group and nothing else.
    const EnvironmentSettings env = state.document.scene.environment;
    // Copied before the call. The replay loop has just left a caption that is not empty, so a
    // preset that cleared or rewrote it would be noticed.
    const std::string caption = f.broadcast_hud.lower_third_text;
    apply_lab_momentum_preset(f, "derby_seesaw");
    EXPECT_EQ(f.jov_workspace.match_momentum, jov::MatchMomentumSnapshot::preset_by_name("derby_seesaw"));
    // Keeps the comparison above from passing on two groups without samples.
    EXPECT_FALSE(f.jov_workspace.match_momentum.samples.empty());
    EXPECT_EQ(f.broadcast_hud.lower_third_text, caption);
    EXPECT_EQ(state.document.scene.environment.weather, env.weather);
}

}  // namespace
}  // namespace quor::editor
