// The JOV Modular Lab tab's rules over a real editor state: its lines, the configuration export, each button's
// effect on the workspace groups and the studio, the player minds, the carrier decision and the lab match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/operations/modular_lab_operations.h"
#include "editor/rules/modular_lab_rules.h"
#include "jov/lab/lab_match.h"
#include "jov/lab/player_mind.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ModularLabRules : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        fs::remove_all(lab_configs_folder());
        state.language = Language::English;
    }
    void TearDown() override { fs::remove_all(lab_configs_folder()); }
    const std::string& toast() const { return state.services.log.toast_text; }
    /// The squads' codes around a regulation score, as the tally starts.
    std::string codes(const char* regulation = "2-2") const {
        return state.features.lab_home_squad.short_code + " " + regulation + " " + state.features.lab_away_squad.short_code;
    }

    EditorState state;
};

TEST_F(ModularLabRules, LinesShowTheGroupsInBothLanguages) {
    FootballFeatures& f = state.features;
    jov::ClubSquad home;
    home.name = "Alpha";
    jov::ClubSquad away;
    away.name = "Beta";
    for (jov::PlayerProfile& p : home.players) p.overall = 80;
    for (jov::PlayerProfile& p : away.players) p.overall = 61;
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
    f.jov_workspace.audio_mix.muted = false;
    f.jov_workspace.audio_mix.music_theme = "stadium";
    EXPECT_EQ(lab_audio_line(f, Language::English), "5-Bus Audio: stadium · tr (85%)");

    EXPECT_EQ(lab_bank_line(f), "Zavoni Bank: 6 clips · 2 loops · 2 contact · 2 GK")
        << "a fresh studio's group holds the built-in catalogue's counts";
    f.jov_workspace.animation_bank = jov::AnimationBankSnapshot{};
    EXPECT_EQ(lab_bank_line(f), "") << "an empty bank shows no line";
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
    r.avg_mind_delta = 0.0125f;
    const std::array<std::string, 3> lines = lab_report_lines(r);
    EXPECT_EQ(lines[0], "Alpha 3 - 1 Beta (Classic Arcade)");
    EXPECT_EQ(lines[1], "Shots: 9-4 | xG: 1.23-0.50 | Passes: 210-150");
    EXPECT_EQ(lines[2], "Fouls: 6-8 | Offsides: 2 | Avg |MindDelta|: 0.013");
    r.ball_model = 0;
    EXPECT_EQ(lab_report_lines(r)[0], "Alpha 3 - 1 Beta (Realistic Aero)");
}

TEST_F(ModularLabRules, TheExportWritesThreeByteOrderedDocumentsAndOverwritesThem) {
    state.features.lab_ball_config.model = 1;
    state.features.lab_ai_weights.shot_max_dist_m = 30.0f;
    state.features.lab_referee.config.strictness = 0.75f;
    struct File {
        const char* name;
        std::vector<std::string> keys;
    };
    const File files[] = {
        {"jov_ball.json",
         {"drag_coeff_base", "format", "gravity_mps2", "half_length_m", "half_width_m", "magnus_scale", "model",
          "turf_restitution", "turf_roll_drag"}},
        {"jov_ai.json",
         {"dribble_space_weight", "format", "mind_influence_scale", "pass_openness_weight", "pass_progress_weight",
          "shot_base_bias", "shot_max_dist_m", "through_ball_bonus"}},
        {"jov_referee.json",
         {"advantage_window_sec", "format", "offside_tolerance_m", "straight_red_severity", "strictness",
          "yellow_severity"}},
    };
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(export_lab_configs(state.features, state.services));
        EXPECT_EQ(toast(), "Exported JOV JSON configs -> Documents/QuorGameStudio/jov_configs");
        for (const File& file : files) {
            SCOPED_TRACE(file.name);
            const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(read_all(lab_configs_folder() / file.name));
            std::vector<std::string> keys;
            for (const auto& item : doc.items()) keys.push_back(item.key());
            EXPECT_EQ(keys, file.keys);
        }
        const nlohmann::json ball = nlohmann::json::parse(read_all(lab_configs_folder() / "jov_ball.json"));
        EXPECT_EQ(ball["model"], round == 0 ? "classic" : "realistic");
        EXPECT_EQ(ball["format"], "QUORBALLCFG1");
        EXPECT_EQ(nlohmann::json::parse(read_all(lab_configs_folder() / "jov_ai.json"))["shot_max_dist_m"], 30.0);
        EXPECT_EQ(nlohmann::json::parse(read_all(lab_configs_folder() / "jov_referee.json"))["strictness"], 0.75);
        state.features.lab_ball_config.model = 0;  // the second export writes over the first
    }
    // A file that cannot be written (a folder stands in its place): the export is reported failed as a whole, and
    // the other two are still written.
    fs::remove_all(lab_configs_folder());
    fs::create_directories(lab_configs_folder() / "jov_ball.json");
    EXPECT_FALSE(export_lab_configs(state.features, state.services));
    EXPECT_EQ(toast(), "Config export failed");
    EXPECT_TRUE(fs::is_regular_file(lab_configs_folder() / "jov_ai.json"));
    EXPECT_TRUE(fs::is_regular_file(lab_configs_folder() / "jov_referee.json"));
}

TEST_F(ModularLabRules, TunerAndGroupButtonsChangeWhatTheyName) {
    FootballFeatures& f = state.features;
    toggle_modular_lab_ball_model(state.features, state.services);
    EXPECT_EQ(f.lab_ball_config.model, 1);
    EXPECT_EQ(toast(), "JOV Ball Model -> Classic Arcade");
    EXPECT_EQ(lab_ball_button_label(true), "Ball: Classic Arcade -> Switch Realistic");
    toggle_modular_lab_ball_model(state.features, state.services);
    EXPECT_EQ(toast(), "JOV Ball Model -> Realistic Aero");
    EXPECT_EQ(lab_ball_button_label(false), "Ball: Realistic Aero -> Switch Classic");

    for (const std::string_view id : kLabDribblingProfiles) {
        apply_lab_dribbling_profile(f, id);
        EXPECT_EQ(f.jov_workspace.dribbling, jov::DribblingTuningSnapshot::preset_by_id(id));
        EXPECT_EQ(f.jov_workspace.dribbling.profile_id, id);
    }

    // Camera presets reach the viewport camera through the atmosphere.
    f.jov_workspace.broadcast_atmosphere.camera_zoom = 1.0f;
    struct Cam {
        std::string_view preset;
        float distance, pitch, fov;
    };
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
        EXPECT_EQ(f.jov_workspace.set_piece_scenario, jov::SetPieceScenarioSnapshot::preset_for_kind(kinds[i], true));
        EXPECT_EQ(f.jov_workspace.set_piece_scenario.kind, kinds[i]);
        EXPECT_EQ(toast(), "Load JOV 2027 Stadium template first!");
    }

    // A formation rebuilds the line-up from the home squad and its fingerprint.
    for (const std::string_view formation : kLabFormations) {
        choose_lab_formation(f, formation);
        EXPECT_EQ(f.jov_workspace.tactics_v3.formation, formation);
        EXPECT_EQ(f.jov_workspace.squad_lineup.formation, formation);
        ASSERT_EQ(f.jov_workspace.squad_lineup.starters.size(), 11u);
        EXPECT_EQ(f.jov_workspace.squad_lineup.starters[9].name, f.lab_home_squad.players[9].name);
        EXPECT_EQ(f.jov_workspace.tactics_v3.roster_fingerprint, f.jov_workspace.squad_lineup.compute_fingerprint());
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
    const std::string caption = f.broadcast_hud.lower_third_text;
    apply_lab_momentum_preset(f, "derby_seesaw");
    EXPECT_EQ(f.jov_workspace.match_momentum, jov::MatchMomentumSnapshot::preset_by_name("derby_seesaw"));
    EXPECT_FALSE(f.jov_workspace.match_momentum.samples.empty());
    EXPECT_EQ(f.broadcast_hud.lower_third_text, caption);
    EXPECT_EQ(state.document.scene.environment.weather, env.weather);
}

TEST_F(ModularLabRules, ShootOutPresetsAndTheKick) {
    FootballFeatures& f = state.features;
    apply_lab_shootout_preset(state.features, "ready");
    EXPECT_TRUE(f.shootout.active);
    EXPECT_TRUE(f.shootout.home_kicks.empty());
    EXPECT_EQ(lab_shootout_line(f, Language::English), "FIFA Shootout: " + codes("1-1") + " (0-0 pen)");

    kick_lab_shootout(state.features);
    EXPECT_EQ(f.shootout.home_kicks.size(), 1u);
    EXPECT_EQ(f.jov_workspace.penalty_shootout.home_kicks, f.shootout.home_kicks);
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
    for (const bool scored : {true, false, true, false, true, false}) (void)f.shootout.record_kick(scored);
    ASSERT_TRUE(f.shootout.decided);
    const std::vector<bool> home = f.shootout.home_kicks;
    const std::vector<bool> away = f.shootout.away_kicks;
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
    const Rgba before{0.1f, 0.1f, 0.1f, 0.5f};
    for (const Row& row : rows) {
        Entity e;
        e.id = state.document.scene.entities.size() + 500;
        e.name = row.name;
        e.tag = row.tag;
        e.material.base_color = before;
        state.document.scene.entities.push_back(e);
    }
    set_unsaved(state.document, false);
    f.lab_home_squad.kit_color = Vec3{1.0f, 0.2f, 0.0f};
    recolour_lab_home_kit(state.features, state.document);
    EXPECT_EQ(f.jov_workspace.club_override.primary_hex, "#ff3300");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Rgba& c = state.document.scene.entities[state.document.scene.entities.size() - std::size(rows) + i].material.base_color;
        SCOPED_TRACE(rows[i].name);
        const Rgba want = rows[i].recoloured ? Rgba{1.0f, 0.2f, 0.0f, 1.0f} : before;
        EXPECT_EQ(c, want);
    }
    EXPECT_TRUE(unsaved(state.document)) << "the kit is saved with the scene";
    f.lab_home_squad.kit_color = Vec3{0.0f, 0.5f, 1.0f};
    recolour_lab_home_kit(state.features, state.document);
    EXPECT_EQ(f.jov_workspace.club_override.primary_hex, "#0080ff");
}

TEST_F(ModularLabRules, TheMindColumnWrapsHoldsAndMovesOnlyItsPlayers) {
    FootballFeatures& f = state.features;
    struct Hold {
        int stored, held;
    };
    for (const Hold& h : {Hold{9, 9}, Hold{-3, 0}, Hold{14, 10}}) {
        f.lab_mind_player = h.stored;
        EXPECT_EQ(held_lab_mind_player(f), h.held);
        EXPECT_EQ(f.lab_mind_player, h.held);
    }
    struct Step {
        int index, step, next;
    };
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
    before[3].apply_event(11);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(f.lab_home_squad.players[i].mind, before[i]) << i;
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
    const Row rows[] = {{-1, 0, true}, {4, 4, true}, {11, 11, false}, {30, 21, false}};
    std::array<Vec3, 22> positions{};
    for (std::size_t i = 0; i < 22; ++i) positions[i] = f.tactics_sim.frame.players[i].position;
    const jov::MindChannelCaps caps{{0.16f, 0.14f, 0.15f, 0.22f, 0.18f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.carrier);
        f.tactics_sim.overlay.carrier = row.carrier;
        inspect_lab_carrier_decision(state.features, state.services);
        ASSERT_TRUE(f.lab_last_decision);
        EXPECT_EQ(f.lab_last_decision->carrier, row.slot);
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
    const jov::ModularLabMatchReport want =
        jov::run_modular_lab_match(f.lab_home_squad, f.lab_away_squad, f.lab_ball_config, f.lab_ai_weights,
                                   f.lab_referee.config, 900, 2027);
    const jov::ModularLabMatchReport& r = *f.lab_match_report;
    EXPECT_EQ(r.to_json_pretty(), want.to_json_pretty());
    EXPECT_EQ(f.jov_workspace.match_telemetry, jov::MatchTelemetrySnapshot::from_lab_report(r));
    EXPECT_EQ(f.jov_workspace.match_momentum, jov::MatchMomentumSnapshot::from_lab_report(r));
    EXPECT_EQ(f.broadcast_hud.lower_third_text,
              f.jov_workspace.match_telemetry.format_scoreboard_headline(f.lab_home_squad.short_code,
                                                                         f.lab_away_squad.short_code));
    EXPECT_EQ(f.broadcast_hud.lower_third_text.rfind(f.lab_home_squad.short_code + " " + std::to_string(r.home_goals) +
                                                         " - " + std::to_string(r.away_goals) + " ",
                                                     0),
              0u);
    EXPECT_EQ(toast(), "Modular Lab Match -> " + r.home_club + " " + std::to_string(r.home_goals) + "-" +
                           std::to_string(r.away_goals) + " " + r.away_club);
    // A second run replaces the report with the same one: the match is seeded.
    run_lab_tab_match(state.features, state.services);
    EXPECT_EQ(f.lab_match_report->to_json_pretty(), want.to_json_pretty());
}

}  // namespace
}  // namespace quor::editor
