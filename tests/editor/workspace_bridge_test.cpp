// The football workspace bridge: push and pull as studio operations, the labs' settings taken back on pull,
// and both against the studio's own loopback live-game server with a small fake page.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "engine/core/text_util.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/registered_labs.h"
#include "editor/labs/workspace_lab_settings.h"
#include "editor/club_matchup.h"
#include "editor/workspace_bridge.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/club_catalog.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/loopback_http.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPageEvent = "window.dispatchEvent(new CustomEvent('quor-studio-workspace-updated'));";

class WorkspaceBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        file = jov::default_jov_workspace_file();
        fs::remove_all(file);
        state.plugins.hooks.run_live_game_script = [this](std::string_view js) { scripts.emplace_back(js); };
    }
    void TearDown() override { fs::remove_all(file); }

    jov::JovProjectWorkspace read_file() const {
        auto doc = jov::load_jov_workspace(file);
        EXPECT_TRUE(doc.has_value());
        return doc.value_or(jov::JovProjectWorkspace{});
    }
    void write_file(const jov::JovProjectWorkspace& doc) const { ASSERT_TRUE(jov::save_jov_workspace_atomic(file, doc)); }

    EditorState state;
    fs::path file;
    std::vector<std::string> scripts;
};

TEST_F(WorkspaceBridgeTest, PushCountsRevisionsAndAFailedSaveUsesUpANumber) {
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(read_file().revision, 2u) << "a fresh studio pushes revision 2";
    EXPECT_EQ(read_file().source_app, "QuorGameStudio");
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0], kPageEvent);
    EXPECT_EQ(scripts[0].size(), 71u);
    EXPECT_EQ(state.services.log.toast_text, "DUDUDER_IZIVOVEZO_V1 -> QuorJOV synced!");

    fs::remove(file);
    fs::create_directories(file / "blocker");
    EXPECT_FALSE(sync_push_jov_workspace(state));
    EXPECT_EQ(state.services.log.toast_text, "Workspace sync failed");
    // Before the toast's own line, the log keeps the one that names the file and the system's reason.
    ASSERT_GE(state.services.log.lines.size(), 2u);
    EXPECT_EQ(state.services.log.lines[1], "Atomic rename failed: " + detail::echoed_value(file.string(), detail::kNoQuote) +
                                               ": Is a directory");
    EXPECT_EQ(scripts.size(), 1u) << "a failed save tells the page nothing";
    fs::remove_all(file);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(read_file().revision, 4u);

    // The counter saturates instead of wrapping to 0 (which reads back as 1).
    state.features.workspace_revision = 4294967295u;
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(read_file().revision, 4294967295u);
}

// The game may save the file between the studio's pull and its push: the push writes a revision above the
// file's, and the studio counts on from the one it wrote.
TEST_F(WorkspaceBridgeTest, PushGoesAboveTheRevisionOnDisk) {
    const struct {
        std::uint32_t on_disk;  // 0: no file
        std::uint32_t studio;
        std::uint32_t pushed;
    } rows[] = {
        {50, 1, 51}, {3, 9, 10}, {9, 9, 10}, {10, 9, 11}, {0, 4, 5}, {4294967295u, 1, 4294967295u},
    };
    for (const auto& row : rows) {
        fs::remove_all(file);
        if (row.on_disk != 0) {
            jov::JovProjectWorkspace game;
            game.revision = row.on_disk;
            game.source_app = "QuorJOV";
            write_file(game);
        }
        state.features.workspace_revision = row.studio;
        ASSERT_TRUE(sync_push_jov_workspace(state)) << row.on_disk;
        EXPECT_EQ(read_file().revision, row.pushed) << row.on_disk << " " << row.studio;
        EXPECT_EQ(state.features.workspace_revision, row.pushed) << row.on_disk << " " << row.studio;
    }
}

TEST_F(WorkspaceBridgeTest, PushRefreshesTheGroupsItSummarises) {
    jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    state.features.lab_home_squad.name = "Harbour FC";
    state.features.lab_home_squad.short_code = "HFC";
    state.features.lab_home_squad.kit_color = Vec3{1.0f, 0.0f, 0.0f};
    state.features.lab_home_squad.gk_kit_color = Vec3{0.0f, 0.0f, 1.0f};
    ws.club_override.secondary_hex = "#123456";
    ws.tactics_v3.formation = "4-4-2";
    ws.audio_mix.commentary_lang = "en";
    state.language = Language::Turkish;
    // Ten starters: the line-up is rebuilt from the home squad.
    ws.squad_lineup.starters.assign(10, jov::SquadStarterSlotSnapshot{});
    ASSERT_TRUE(sync_push_jov_workspace(state));
    jov::JovProjectWorkspace doc = read_file();
    EXPECT_EQ(doc.club_override.club_name, "Harbour FC");
    EXPECT_EQ(doc.club_override.short_code, "HFC");
    EXPECT_EQ(doc.club_override.primary_hex, "#ff0000");
    EXPECT_EQ(doc.club_override.accent_hex, "#0000ff");
    EXPECT_EQ(doc.club_override.secondary_hex, "#123456");
    EXPECT_EQ(doc.audio_mix.commentary_lang, "tr");
    ASSERT_EQ(doc.squad_lineup.starters.size(), 11u);
    EXPECT_EQ(doc.squad_lineup.starters[0].name, state.features.lab_home_squad.players[0].name);
    EXPECT_EQ(doc.squad_lineup.formation, "4-4-2");
    std::vector<std::string> names;
    for (const auto& p : state.features.lab_home_squad.players) names.push_back(p.name);
    EXPECT_EQ(doc.tactics_v3.roster_fingerprint, jov::TacticsV3Snapshot::compute_roster_fingerprint(names));

    // Eleven starters keep their players and take only the formation and the team name.
    ws.squad_lineup.starters[3].name = "Kept";
    ws.tactics_v3.formation = "3-5-2";
    ASSERT_TRUE(sync_push_jov_workspace(state));
    doc = read_file();
    EXPECT_EQ(doc.squad_lineup.starters[3].name, "Kept");
    EXPECT_EQ(doc.squad_lineup.formation, "3-5-2");
    EXPECT_EQ(doc.squad_lineup.team_name, "Harbour FC");

    // The replay speed follows the recorder only while a replay plays.
    ws.replay_moment.playback_speed = 0.5f;
    state.features.replay.speed = 2.0f;
    state.features.replay.playing = false;
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_FLOAT_EQ(read_file().replay_moment.playback_speed, 0.5f);
    state.features.replay.playing = true;
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_FLOAT_EQ(read_file().replay_moment.playback_speed, 2.0f);
    state.features.replay.playing = false;
}

TEST_F(WorkspaceBridgeTest, PullOfNoFileOrAHostileFileChangesNothingAndSaysWhy) {
    const jov::JovProjectWorkspace before = state.features.jov_workspace;
    const std::uint32_t revision = state.features.workspace_revision;
    state.services.log.toast_text.clear();

    state.language = Language::English;
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(state.services.log.toast_text, "") << "quiet: a missing file is not reported";
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "No saved QuorJOV workspace yet.");
    state.language = Language::Turkish;
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "Henüz kayıtlı QuorJOV çalışma alanı yok.");
    state.language = Language::English;

    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    std::string valid = jov::JovProjectWorkspace{}.to_json_pretty();
    std::string oversized = valid;
    oversized.insert(oversized.size() - 1, ",\"pad\":\"" + std::string(131073, 'x') + "\"");
    const Case cases[] = {
        {"not JSON", "{\"format\":", "not JSON or its format is not DUDUDER_IZIVOVEZO_V1"},
        {"wrong format", "{\"format\":\"OTHER\",\"revision\":9}", "not JSON or its format is not DUDUDER_IZIVOVEZO_V1"},
        {"an array", "[1,2,3]", "not JSON or its format is not DUDUDER_IZIVOVEZO_V1"},
        {"131073 bytes", oversized, "the file is larger than 131072 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << c.text;
        EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, true)) << "a refused file is reported even when quiet";
        EXPECT_EQ(state.services.log.toast_text, std::string("QuorJOV workspace not loaded: ") + c.reason);
        EXPECT_EQ(state.features.workspace_pull_problem, state.services.log.toast_text);
        EXPECT_EQ(state.features.jov_workspace, before);
        EXPECT_EQ(state.features.workspace_revision, revision);
    }
    fs::remove_all(file);
    fs::create_directories(file);
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "QuorJOV workspace not loaded: not a regular file (folder or device)");
    EXPECT_EQ(state.features.jov_workspace, before);
}

TEST_F(WorkspaceBridgeTest, PullAppliesTheLineUpRevisionIdentityAndHeadline) {
    jov::JovProjectWorkspace doc;
    doc.revision = 7;
    doc.source_app = "QuorGameStudio";
    doc.club_override.club_name = "Harbour FC";
    doc.club_override.short_code = "HFC";
    doc.club_override.primary_hex = "#ff0000";
    doc.club_override.accent_hex = "#0000ff";
    doc.squad_lineup.formation = "4-4-2";
    for (int i = 0; i < 14; ++i) {
        jov::SquadStarterSlotSnapshot s;
        s.name = "P" + std::to_string(i);
        s.shirt_number = 5;
        s.overall = 70;
        doc.squad_lineup.starters.push_back(s);
    }
    doc.squad_lineup.starters[0].shirt_number = 0;
    doc.squad_lineup.starters[1].overall = 25;
    doc.squad_lineup.starters[2].overall = 120;
    doc.match_telemetry.match_minute = 0;
    write_file(doc);
    // On the stadium already, so the match-up loads no scene (a new scene drops the old one's headline).
    state.load_template(ProjectTemplate::FootballStadium);
    state.features.jov_workspace.match_momentum.samples.resize(3);
    state.features.jov_workspace.match_momentum.swing_count = 5;
    state.features.broadcast_hud.scoreboard_headline = "before";
    state.language = Language::Turkish;

    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "Loaded DUDUDER_IZIVOVEZO_V1 from QuorGameStudio (rev 7)");
    const jov::ClubSquad& home = state.features.lab_home_squad;
    EXPECT_EQ(home.players[0].shirt, 1) << "shirt 0 becomes 1";
    EXPECT_EQ(home.players[1].overall, 40);
    EXPECT_EQ(home.players[2].overall, 99);
    EXPECT_EQ(home.players[10].name, "P10");
    EXPECT_EQ(home.name, "Harbour FC");
    EXPECT_EQ(home.short_code, "HFC");
    EXPECT_FLOAT_EQ(home.kit_color.x, 1.0f);
    EXPECT_FLOAT_EQ(home.gk_kit_color.z, 1.0f);
    EXPECT_EQ(state.features.jov_workspace.tactics_v3.formation, "4-4-2");
    EXPECT_EQ(state.features.jov_workspace.match_momentum.samples.size(), 3u) << "empty samples keep the studio's";
    EXPECT_EQ(state.features.jov_workspace.match_momentum.swing_count, 5u);
    EXPECT_EQ(state.features.broadcast_hud.scoreboard_headline, "before") << "minute 0 without shots";
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(read_file().revision, 8u);

    // No starters: the squad and the tactics formation stay; telemetry with shots writes the headline.
    doc.squad_lineup.starters.clear();
    doc.squad_lineup.formation = "5-3-2";
    doc.tactics_v3.formation = "3-4-3";
    doc.match_telemetry.home_shots = 4;
    write_file(doc);
    const std::string kept = home.players[4].name;
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(home.players[4].name, kept);
    EXPECT_EQ(state.features.jov_workspace.tactics_v3.formation, "3-4-3") << "the tactics group's, not the line-up's";
    EXPECT_EQ(state.features.broadcast_hud.scoreboard_headline,
              doc.match_telemetry.format_scoreboard_headline("HFC", state.features.lab_away_squad.short_code));
}

/// The scene's players of a side, in scene order.
std::vector<std::string> player_names(const EditorState& state, std::string_view tag) {
    std::vector<std::string> names;
    for (const Entity& e : state.document.scene.entities)
        if (e.tag == tag) names.push_back(e.name);
    return names;
}

// Two catalogue clubs applied to the stadium: every player is named once by his label, and a studio started again
// that pulls the pushed workspace shows the same names and the venue's away club, not the studio's default one;
// a workspace that already holds the doubled names shows them once.
TEST_F(WorkspaceBridgeTest, CatalogueClubsAreNamedOnceAndComeBackAfterARestart) {
    const jov::JovClubCatalog& catalog = state.features.jov_club_catalog;
    ASSERT_NE(catalog.find_by_name("Karatepe Yildizlari"), nullptr);
    ASSERT_NE(catalog.find_by_name("Northgate Harriers"), nullptr);
    state.load_template(ProjectTemplate::FootballStadium);
    jov::VenueMatchPresetSnapshot& venue = state.features.jov_workspace.venue_preset;
    venue.home_club = "Karatepe Yildizlari";
    venue.away_club = "Northgate Harriers";
    const jov::ClubSquad home = catalog.find_by_name(venue.home_club)->to_club_squad();
    const jov::ClubSquad away = catalog.find_by_name(venue.away_club)->to_club_squad();
    apply_jov_club_matchup(state, home, away, nullptr);
    std::vector<std::string> want_home, want_away;
    for (const jov::PlayerProfile& p : home.players) want_home.push_back("KRT #" + std::to_string(p.shirt));
    for (const jov::PlayerProfile& p : away.players) want_away.push_back("NGH #" + std::to_string(p.shirt));
    const auto first_eleven = [](const EditorState& s, std::string_view tag) {
        std::vector<std::string> names = player_names(s, tag);
        names.resize(std::min<std::size_t>(names.size(), 11));
        return names;
    };
    EXPECT_EQ(first_eleven(state, "HomePlayer"), want_home);
    EXPECT_EQ(first_eleven(state, "AwayPlayer"), want_away);
    ASSERT_TRUE(sync_push_jov_workspace(state));

    {
        EditorState restarted;
        restarted.load_template(ProjectTemplate::FootballStadium);
        ASSERT_TRUE(sync_pull_jov_workspace(restarted, nullptr, true));
        EXPECT_EQ(first_eleven(restarted, "HomePlayer"), want_home);
        EXPECT_EQ(first_eleven(restarted, "AwayPlayer"), want_away);
        EXPECT_EQ(restarted.features.broadcast_hud.home_code, "KRT");
        EXPECT_EQ(restarted.features.broadcast_hud.away_code, "NGH");
        EXPECT_EQ(restarted.features.lab_away_squad.name, "Northgate Harriers");
    }

    // A workspace written before the names were mended holds each label twice: it is shown once.
    jov::JovProjectWorkspace doubled = read_file();
    ASSERT_EQ(doubled.squad_lineup.starters.size(), 11u);
    for (jov::SquadStarterSlotSnapshot& s : doubled.squad_lineup.starters) {
        const std::string label = "KRT #" + std::to_string(s.shirt_number);
        ASSERT_EQ(s.name, label);
        s.name = label + " " + label;
    }
    write_file(doubled);
    EditorState restarted;
    restarted.load_template(ProjectTemplate::FootballStadium);
    ASSERT_TRUE(sync_pull_jov_workspace(restarted, nullptr, true));
    EXPECT_EQ(first_eleven(restarted, "HomePlayer"), want_home);
}

// Every listed field of every lab in the table, moved away from its value in the document, reaches the
// director's configuration (with its conversion) over the director's preset.
TEST_F(WorkspaceBridgeTest, EveryListedLabFieldReachesItsDirector) {
    for (const WorkspaceLabRow& row : workspace_lab_rows()) {
        for (const WorkspaceLabFieldProbe& field : row.fields) {
            SCOPED_TRACE(std::string(row.group) + "." + std::string(field.record_field));
            jov::JovProjectWorkspace doc;
            field.perturb(doc);
            LabSet labs;
            SharedDirectors shared;
            row.apply(doc, labs, shared);
            EXPECT_TRUE(field.reached(doc, labs, shared));
        }
    }
}

TEST_F(WorkspaceBridgeTest, LabConversionsAndRulesGiveTheExactValues) {
    jov::JovProjectWorkspace doc;
    doc.stadium_architect.budget = -500;
    doc.stadium_architect.mascot_nw = "live-eagle";
    doc.stadium_architect.mascot_ne = "xlive-eagle";
    doc.stadium_architect.mascot_sw = "live";
    doc.stadium_architect.mascot_se = "static-lion";
    doc.tactics_plan_v3.offside_trap = false;
    doc.manager_discipline.owner_sub_locked = true;
    doc.set_piece_probe.side = "home";
    doc.match_broadcast_offside.config.offside_margin_m = 0.37;
    doc.training_team_ai_fl.config.player_model = "fullbody";
    doc.devtools_diag_anim_editor.playback_speed = 0.5;
    doc.mind_manager_tactical.config.preset_id = "protect-tired-lead";
    doc.mind_manager_tactical.config.player_stat = 61;
    jov::JovProjectWorkspace records;
    LabSet lab_set;
    SharedDirectors d;
    records.take_groups(doc);
    apply_workspace_labs(records, lab_set, d);
    EXPECT_EQ(d.stadium_architect_director.budget, 0);
    EXPECT_TRUE(d.stadium_architect_director.state.mascots[0].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[1].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[2].live);
    EXPECT_FALSE(d.stadium_architect_director.state.mascots[3].live);
    EXPECT_EQ(lab_set.director<jov::MatchManagerDisciplineDirector>().owner_locked_player_id, "p10");
    EXPECT_TRUE(lab_set.director<jov::SetPieceKickProbeDirector>().config.attacks_positive_x);
    EXPECT_DOUBLE_EQ(lab_set.director<jov::MatchBroadcastOffsideTurfDirector>().config.offside_margin_m, 0.37);
    EXPECT_EQ(lab_set.director<jov::TrainingTeamAiFlReplayDirector>().config.player_skeleton, "player");
    EXPECT_DOUBLE_EQ(lab_set.director<jov::DevtoolsDiagAnimEditorDirector>().config.playback_speed, 0.5);
    EXPECT_EQ(lab_set.director<jov::MindManagerTacticalAdapterDirector>().config.preset_id, "protect-tired-lead");
    EXPECT_EQ(lab_set.director<jov::MindManagerTacticalAdapterDirector>().config.player_stat, 61) << "a listed field beats the preset";
    EXPECT_EQ(records, doc) << "every lab record equals the document's group";

    doc.manager_discipline.owner_sub_locked = false;
    doc.set_piece_probe.side = "away";
    doc.training_team_ai_fl.config.player_model = "jov";
    records.take_groups(doc);
    apply_workspace_labs(records, lab_set, d);
    EXPECT_EQ(lab_set.director<jov::MatchManagerDisciplineDirector>().owner_locked_player_id, "");
    EXPECT_FALSE(lab_set.director<jov::SetPieceKickProbeDirector>().config.attacks_positive_x);
    EXPECT_EQ(lab_set.director<jov::TrainingTeamAiFlReplayDirector>().config.player_skeleton, "jov_player");

    // The calendar's replay speed is held by the recorder.
    EditorState& s = state;
    doc.calendar_replay.replay_speed = 9.0f;
    write_file(doc);
    ASSERT_TRUE(sync_pull_jov_workspace(s, nullptr, false));
    // The reader holds the file's speed to its range. The recorder takes it, and then the replay moment's speed,
    // which the studio refresh applies after the labs.
    EXPECT_LE(s.features.jov_workspace.calendar_replay.replay_speed, 4.0f);
    EXPECT_FLOAT_EQ(s.features.replay.speed, s.features.jov_workspace.replay_moment.playback_speed);
    doc.replay_moment.playback_speed = 1.75f;
    write_file(doc);
    ASSERT_TRUE(sync_pull_jov_workspace(s, nullptr, false));
    EXPECT_FLOAT_EQ(s.features.replay.speed, 1.75f);
}

// The labs whose settings go through the director's own operations (which hold them) or a conversion.
TEST_F(WorkspaceBridgeTest, LabOperationsHoldWhatTheyTakeAndListedFieldsBeatPresets) {
    jov::JovProjectWorkspace doc;
    doc.media_press.followers = -3;
    doc.media_press.club_handle = "@quor_fc";
    doc.club_builder.club_name = "Lowmere Town";
    doc.club_builder.third_shirt_hex = "#123456";
    doc.anim_tuning.window_start = 0.5f;
    doc.anim_tuning.window_end = 0.4f;
    doc.anim_tuning.window_feather = 0.9f;
    doc.anim_tuning.ai_motion_class = 7;
    doc.play_style_adapter.formation = "3-5-2";
    doc.match_labs.lab_kind = jov::NativeMatchLabKind::GoalkeeperPress;
    doc.match_labs.audit_case = jov::TacticalAuditCase::OffsideLine;
    doc.match_labs.run_context = jov::TacticalRunContext::Central;
    doc.match_labs.gameplay_preset = "keeper-sweeper";
    doc.match_labs.gk_line_distance_bias = 0.25f;
    doc.street_match.side_size_outfield = 9;
    doc.street_match.venue_id = "rooftop";
    doc.street_match.use_football_life_player = true;
    doc.character_motion_morph.morph_preset = "goal_roar";
    doc.character_motion_morph.smile_weight = 0.4f;
    doc.character_motion_morph.mouth_open_weight = 2.0f;
    doc.character_motion_morph.anim_once = false;
    doc.ai_v3_decision_audit.config.condition_grade = 'D';
    doc.wasm_ffi_gpf.config.preset_id = "gpf-sprint-intercept";
    doc.wasm_ffi_gpf.config.role = "GK";
    doc.master_host_orchestrator.engine_valid_slot_mask = 40;  // the group's reader holds a negative mask to 0
    doc.match_loop_lab_pause.tick_loop.fixed_frame_ms = 8.0;
    doc.audio_control_palette.shown.accent_hex = "#ff0000";
    doc.gamepad_friendly_settlement.config.settlement.online_match = true;
    doc.cup_replay_bridge_choreo.human_player_count = 3;
    doc.milestones_tactics_boot_probe.player_ovr = 91;
    doc.calendar_replay.season = 1;
    doc.calendar_replay.total_matchdays = 34;
    doc.calendar_replay.elapsed_days = 40;
    jov::JovProjectWorkspace records;
    LabSet lab_set;
    SharedDirectors d;
    records.take_groups(doc);
    apply_workspace_labs(records, lab_set, d);

    EXPECT_EQ(d.club_media_press_director.followers, 0);
    EXPECT_EQ(d.club_media_press_director.club_handle, "@quor_fc");
    EXPECT_EQ(d.club_builder_director.identity.club_name, "Lowmere Town");
    EXPECT_EQ(d.club_builder_director.identity.third_shirt_hex, "#123456");
    // The window operation keeps the end past the start and the fade within 0..0.5, and records no undo step.
    const jov::TuningWindowRange& window = lab_set.director<jov::SkeletalAnimTuningDirector>().state.window;
    EXPECT_DOUBLE_EQ(window.start, 0.5);
    EXPECT_DOUBLE_EQ(window.end, 0.51);
    EXPECT_DOUBLE_EQ(window.fade, 0.5);
    EXPECT_TRUE(lab_set.director<jov::SkeletalAnimTuningDirector>().undo_history.empty());
    EXPECT_EQ(lab_set.director<jov::SkeletalAnimTuningDirector>().state.ai_motion_class, 7);
    EXPECT_EQ(lab_set.director<jov::PlayerPlayStyleAdapterDirector>().formation, "3-5-2");
    const auto& labs = lab_set.director<jov::MatchLabsDiagnosticsDirector>();
    EXPECT_EQ(labs.lab_kind, jov::NativeMatchLabKind::GoalkeeperPress);
    EXPECT_EQ(labs.audit_case, jov::TacticalAuditCase::OffsideLine);
    EXPECT_EQ(labs.run_context, jov::TacticalRunContext::Central);
    EXPECT_EQ(labs.gameplay_preset, "Kaleci · süpürücü");
    EXPECT_DOUBLE_EQ(labs.gk_catch_bias, 0.15);  // from the gameplay preset
    EXPECT_DOUBLE_EQ(labs.gk_line_distance_bias, 0.25);  // the listed field after it
    EXPECT_TRUE(lab_set.director<jov::StreetMatchSurfaceDirector>().config.use_football_life_player);
    const auto& motion = lab_set.director<jov::CharacterMotionMorphDirector>();
    EXPECT_EQ(motion.facial.preset, "goal_roar");
    EXPECT_FLOAT_EQ(motion.facial.get_channel("smile"), 0.4f);
    EXPECT_FLOAT_EQ(motion.facial.get_channel("mouthOpen"), 1.0f);
    EXPECT_FALSE(motion.config.once);
    EXPECT_EQ(lab_set.director<jov::AiV3TacticalDecisionAuditDirector>().config.condition_grade, 'D');
    const auto& gpf = lab_set.director<jov::WasmFfiGpfTelemetryDirector>().config;
    EXPECT_EQ(gpf.preset_id, "gpf-sprint-intercept");
    EXPECT_EQ(gpf.role, "GK");                       // listed: the record's
    EXPECT_DOUBLE_EQ(gpf.distance_to_ball_m, 11.5);  // not listed: the preset's
    EXPECT_DOUBLE_EQ(gpf.tired_factor, static_cast<double>(doc.wasm_ffi_gpf.config.tired_factor));
    EXPECT_EQ(lab_set.director<jov::MasterHostOrchestratorDirector>().config.engine_valid_slot_mask, 40u);
    EXPECT_DOUBLE_EQ(lab_set.director<jov::MatchLoopLabPauseDirector>().config.tick_loop.fixed_frame_ms, 8.0);
    EXPECT_EQ(lab_set.director<jov::MatchAudioControlPaletteDirector>().config.custom_accent, "#ff0000");
    EXPECT_TRUE(lab_set.director<jov::GamepadFriendlySettlementDirector>().config.settlement.online_match);
    EXPECT_EQ(lab_set.director<jov::CupReplayBridgeChoreoDirector>().config.human_player_count, 3);
    EXPECT_EQ(lab_set.director<jov::MilestonesTacticsBootProbeDirector>().config.player_ovr, 91);
    const jov::CareerCalendarState& day = d.career_calendar.state;
    EXPECT_EQ(day.season, 1);
    EXPECT_EQ(day.matchday_count, 34);
    EXPECT_EQ(day.elapsed_day, 40);
    EXPECT_EQ(records, doc);

    // Through the studio: a saved workspace pulled back gives the directors the same settings.
    write_file(doc);
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(state.features.shared->club_media_press_director.followers, 0);
    EXPECT_EQ(state.labs->director<jov::WasmFfiGpfTelemetryDirector>().config.role, "GK");
    EXPECT_EQ(state.labs->director<jov::PlayerPlayStyleAdapterDirector>().formation, "3-5-2");
    // The street match lab takes its group as the reader holds it: the side size to 1..6, a venue outside the four
    // refused (the default record's stays).
    EXPECT_EQ(state.labs->director<jov::StreetMatchSurfaceDirector>().config.side_size_outfield, 6);
    EXPECT_EQ(state.labs->director<jov::StreetMatchSurfaceDirector>().config.venue_id, "turf-court");
    EXPECT_TRUE(state.labs->director<jov::StreetMatchSurfaceDirector>().config.use_football_life_player);
}

TEST_F(WorkspaceBridgeTest, PushThenPullChangesNothing) {
    const auto file_text = [this] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    ws.mind_manager_tactical.shown.manager_action = "protect";
    state.features.shared->stadium_architect_director.budget = 1234;
    ws.crowd_tifo.banner_code = "RT1";
    // The broadcast group holds its director's config: its copy step writes the director's margin (in centimetres).
    state.labs->director<jov::MatchBroadcastOffsideTurfDirector>().config.offside_margin_m = 0.41;
    // The labs copy their directors into their groups, as their buttons do before they push.
    capture_workspace_labs(*state.labs, *state.features.shared, ws);
    // The first pull lines up the groups the studio views derive from others (the stadium environment sets
    // the ball's roll drag and the broadcast atmosphere); from then on push and pull are each other's inverse.
    ASSERT_TRUE(sync_push_jov_workspace(state));
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));

    ASSERT_TRUE(sync_push_jov_workspace(state));
    const std::string first = file_text();
    const std::string records = ws.to_json_pretty();
    const jov::GraphicsAnimTacticalAudioDirector director_before =
        state.labs->director<jov::GraphicsAnimTacticalAudioDirector>();
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(ws.to_json_pretty(), records);
    EXPECT_EQ(state.labs->director<jov::GraphicsAnimTacticalAudioDirector>().config,
              director_before.config);
    EXPECT_DOUBLE_EQ(state.labs->director<jov::MatchBroadcastOffsideTurfDirector>().config.offside_margin_m, 0.41);
    EXPECT_EQ(state.features.shared->stadium_architect_director.budget, 1234);
    // The same number again over no file (a push goes above the file's own revision), so the texts compare whole.
    state.features.workspace_revision -= 1;
    fs::remove(file);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(file_text(), first);
}

// A lab whose group record is its director's config: its copy step takes the config as it is now and the push
// writes it through the rows' write rules; the pull applies the record's preset and takes back every row the
// config's table takes, never one it marks not taken.
TEST_F(WorkspaceBridgeTest, TheCopyAndPushWriteEachConfigHeldLabAsItsConfigIsAndThePullTakesOnlyTakenRows) {
    auto& cup = state.labs->director<jov::CupReplayBridgeChoreoDirector>().config;
    auto& trophies = state.labs->director<jov::TrophiesFinancesFriendlyMediaDirector>().config;
    cup.cup_team_count = 12;
    cup.human_player_count = 7;
    cup.p1_team_rating = 150;
    cup.max_gamepad_count = 3;  // not in the group
    trophies.friendly_status = "finished";
    trophies.season_gross = 60000000;
    trophies.server_tour_lock = true;
    trophies.season_expense_2 = -4;
    capture_workspace_labs(*state.labs, *state.features.shared, state.features.jov_workspace);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    const nlohmann::json& c = written["cupReplayBridgeChoreo"];
    EXPECT_EQ(c["cupTeamCount"], 8);
    EXPECT_EQ(c["cupHumanCount"], 1);
    EXPECT_EQ(c["cupFeaturedRating"], 100);
    EXPECT_FALSE(c.contains("maxGamepadCount"));
    const nlohmann::json& t = written["trophiesFinancesFriendlyMedia"];
    EXPECT_EQ(t["friendlyStatus"], "settled");
    EXPECT_EQ(t["financesSeasonGross"], 50000000);
    EXPECT_EQ(t["financesSimLocked"], true);
    EXPECT_EQ(t["financesOpDue"], 0);

    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(cup.cup_team_count, 8);
    EXPECT_EQ(cup.human_player_count, 1);
    EXPECT_EQ(cup.p1_team_rating, 100);
    EXPECT_EQ(cup.max_gamepad_count, 4);  // the preset's
    EXPECT_EQ(trophies.friendly_status, "settled");
    EXPECT_EQ(trophies.season_gross, 50000000);
    // The finances' lock, wait and due are settings like the others: the pull takes them over the preset's.
    EXPECT_TRUE(trophies.server_tour_lock);
    EXPECT_EQ(trophies.season_expense_2, 0);
    EXPECT_TRUE(state.features.jov_workspace.trophies_finances_friendly_media.server_tour_lock);
}

// A lab whose group record sits beside its director: its copy step fills the record from the director as it is now,
// the push writes an enum as its slug and a float widened, and the copy leaves what only the tab fills (the focused
// player); the pull gives the directors those settings back.
TEST_F(WorkspaceBridgeTest, TheCopyAndPushFillEachRecordBesideItsDirectorAndThePullGivesItBack) {
    auto& labs = state.labs->director<jov::MatchLabsDiagnosticsDirector>();
    auto& motion = state.labs->director<jov::CharacterMotionMorphDirector>();
    auto& adapter = state.labs->director<jov::PlayerPlayStyleAdapterDirector>();
    labs.lab_kind = jov::NativeMatchLabKind::Kit;
    labs.audit_case = jov::TacticalAuditCase::Counter;
    labs.run_context = jov::TacticalRunContext::WideLoose;
    labs.players_in_box = 7;
    labs.gk_line_distance_bias = 0.1;
    motion.config.gk_phase = "land";
    (void)motion.facial.set_channel("smile", 2.5f);  // the rig holds it to 1
    adapter.set_formation("4-4-2");
    const std::int32_t cost = adapter.total_affinity_cost();
    capture_workspace_labs(*state.labs, *state.features.shared, state.features.jov_workspace);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    const nlohmann::json& m = written["matchLabs"];
    EXPECT_EQ(m["labKind"], "kit");
    EXPECT_EQ(m["auditCase"], "counter");
    EXPECT_EQ(m["runContext"], "wide-loose");
    EXPECT_EQ(m["playersInBox"], 7);
    EXPECT_EQ(m["gkLineDistanceBias"], static_cast<double>(0.1f));
    const nlohmann::json& c = written["characterMotionMorph"];
    EXPECT_EQ(c["gkPhase"], "land");
    EXPECT_EQ(c["smileWeight"], 1.0);
    EXPECT_EQ(c["morphPreset"], "focused_athlete");
    const nlohmann::json& a = written["playStyleAdapter"];
    EXPECT_EQ(a["formation"], "4-4-2");
    EXPECT_EQ(a["totalAffinityCost"], cost);
    EXPECT_EQ(a["focusPlayStyle"], "Dead Ball");  // the tab's: the record's own
    EXPECT_EQ(a["activePlayStyleCount"], 3);

    labs.lab_kind = jov::NativeMatchLabKind::SetPiece;
    labs.run_context = jov::TacticalRunContext::Central;
    labs.players_in_box = 2;
    motion.config.gk_phase = "plant";
    (void)motion.facial.set_channel("smile", 0.0f);
    adapter.set_formation("3-5-2");
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(labs.lab_kind, jov::NativeMatchLabKind::Kit);
    EXPECT_EQ(labs.run_context, jov::TacticalRunContext::WideLoose);
    EXPECT_EQ(labs.players_in_box, 7);
    EXPECT_DOUBLE_EQ(labs.gk_line_distance_bias, static_cast<double>(0.1f));
    EXPECT_EQ(motion.config.gk_phase, "land");
    EXPECT_FLOAT_EQ(motion.facial.get_channel("smile"), 1.0f);
    EXPECT_EQ(adapter.formation, "4-4-2");
}

// The push writes the groups as the studio holds them: a value a group read from the file and its director does not
// hold (a row the pull does not take, a director changed since and not copied by its lab) stays as read.
TEST_F(WorkspaceBridgeTest, ThePushWritesTheGroupsAsHeldNotAsTheirDirectorsHoldThem) {
    jov::JovProjectWorkspace game;
    game.source_app = "QuorJOV";
    game.player_skill_set_piece.config.role = "GK";  // not taken: the director keeps the preset's
    game.cup_replay_bridge_choreo.cup_team_count = 16;
    game.media_press.followers = 555;
    game.facility_decor_lineup.config.probe_world_y = static_cast<double>(2.9f);
    write_file(game);
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, true));
    ASSERT_EQ(state.labs->director<jov::PlayerSkillSetPieceDirector>().config.role, "FW");
    // The directors move on without their labs copying them.
    state.labs->director<jov::CupReplayBridgeChoreoDirector>().config.cup_team_count = 4;
    state.features.shared->club_media_press_director.followers = 777;
    state.labs->director<jov::FacilityDecorLineupGuardDirector>().config.probe_world_y = 11.0;

    ASSERT_TRUE(sync_push_jov_workspace(state));
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    EXPECT_EQ(written["playerSkillSetPiece"]["role"], "GK");
    EXPECT_EQ(written["cupReplayBridgeChoreo"]["cupTeamCount"], 16);
    EXPECT_EQ(written["mediaPress"]["followers"], 555);
    EXPECT_EQ(written["facilityDecorLineup"]["nearestFloorY"], static_cast<double>(2.9f));
}

}  // namespace
}  // namespace quor::editor
