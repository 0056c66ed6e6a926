// The football workspace bridge and the labs: the copy and push write each lab's group as it holds it, and push then
// pull changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/features/football_features.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/facility_decor_lab.h"
#include "editor/labs/graphics_anim_tactical_audio_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/match_broadcast_lab.h"
#include "editor/labs/match_labs_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "editor/workspace_bridge.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/workspace_bridge_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::WorkspaceBridgeTest;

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
