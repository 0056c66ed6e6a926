// The studio's choreography on the scene: who acts it, which ball it carries, what a launch plays where, the
// workspace mirror, and the frame loop that steps it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/features/choreography_scene.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/choreo_catalog.h"
#include "jov/motion/choreography_player.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

/// Adds an entity with the name and tag; its id.
std::uint64_t add(StudioDocument& doc, const std::string& name, const std::string& tag, bool animated = false) {
    const std::uint64_t id = doc.scene.spawn(name, Transform64{});
    Entity* e = doc.scene.get(id);
    e->tag = tag;
    if (animated) e->animation = AnimationPlayerComponent{};
    return id;
}

std::vector<std::uint64_t> tagged(const Scene& scene, const std::string& tag) {
    std::vector<std::uint64_t> ids;
    for (const Entity& e : scene.entities)
        if (e.tag == tag) ids.push_back(e.id);
    return ids;
}

TEST(ChoreographyActor, TheTenthHomePlayerThenTheFirstThenTheSelectionThenTheFirstAnimatedEntity) {
    // Each scene names the entity (by its index among the added ones) that must act; -1 for none.
    struct Row {
        const char* what;
        int homes;
        bool named_home_decoy;  ///< an entity named "HomePlayer" with another tag, added first
        bool select_deleted;
        bool select_live;
        bool animated;
        int actor;  ///< index into the added entities, -1 for none
    };
    const Row rows[] = {
        {"eleven home players: the tenth", 11, false, false, false, true, 9},
        {"ten: the tenth", 10, false, false, false, false, 9},
        {"five: the first", 5, false, false, false, true, 0},
        {"a decoy named HomePlayer never counts", 2, true, false, false, false, 1},
        {"none, selection deleted: the animated entity", 0, false, true, false, true, 0},
        {"none, live selection before the animated entity", 0, false, false, true, true, 0},
        {"nothing to act", 0, true, true, false, false, -1},
    };
    for (const Row& row : rows) {
        StudioDocument doc;
        std::vector<std::uint64_t> added;
        if (row.named_home_decoy) added.push_back(add(doc, "HomePlayer", "Prop"));
        for (int i = 0; i < row.homes; ++i) added.push_back(add(doc, "Player " + std::to_string(i), "HomePlayer"));
        if (row.select_deleted) {
            const std::uint64_t gone = add(doc, "Gone", "Prop");
            doc.selected_entity = gone;
            doc.scene.remove(gone);
        }
        if (row.select_live) {
            added.push_back(add(doc, "Picked", "Prop"));
            doc.selected_entity = added.back();
        }
        if (row.animated) added.push_back(add(doc, "Rig", "Prop", true));
        const std::optional<std::uint64_t> actor = find_choreo_actor_entity(doc);
        if (row.actor < 0)
            EXPECT_FALSE(actor.has_value()) << row.what;
        else
            EXPECT_EQ(actor, added[static_cast<std::size_t>(row.actor)]) << row.what;
    }
}

TEST(ChoreographyActor, TheBallIsTheFirstEntityTaggedBallOrMatchBall) {
    StudioDocument doc;
    add(doc, "Ball", "Prop");  // a name alone is no ball
    EXPECT_FALSE(find_choreo_ball_entity(doc.scene).has_value());
    const std::uint64_t match_ball = add(doc, "Match", "MatchBall");
    add(doc, "Spare", "Ball");
    EXPECT_EQ(find_choreo_ball_entity(doc.scene), match_ball);
}

class ChoreographyScene : public ::testing::Test {
protected:
    ChoreographyScene() { state.language = Language::English; }
    jov::ChoreographyPlayer& player() { return state.features.choreo_player; }
    jov::ChoreographyWorkspaceSnapshot& snap() { return state.features.jov_workspace.choreography; }
    EditorState state;
};

TEST_F(ChoreographyScene, ALaunchStartsOnTheVenuesSpotAndAimsTheCamera) {
    struct Row {
        ProjectTemplate before, after;
        DVec3 spot;
        float distance;
    };
    const Row rows[] = {
        {ProjectTemplate::BlankSandbox, ProjectTemplate::FootballStadium, {28.0, 0.0, 4.5}, 10.5f},
        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium, {28.0, 0.0, 4.5}, 10.5f},
        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, {10.5, 0.0, 2.0}, 8.5f},
    };
    for (const Row& row : rows) {
        state.load_template(row.before);
        state.features.match_demo_enabled = true;
        state.session.live_view = true;
        EXPECT_TRUE(launch_choreography_3d(football_stage(state), "corner_flag_setup", nullptr));
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.after));
        EXPECT_TRUE(state.features.match_demo_enabled) << "the user's switch for the match stays";
        EXPECT_TRUE(demo_match_held(state.features)) << "the match is held while it plays";
        EXPECT_FALSE(state.session.live_view);
        EXPECT_EQ(player().origin.x, row.spot.x);
        EXPECT_EQ(player().origin.z, row.spot.z);
        EXPECT_TRUE(player().playing);
        EXPECT_EQ(player().time_sec, 0.0f);
        const ViewportCamera& cam = state.viewport.camera;
        EXPECT_EQ(cam.target.x, row.spot.x);
        EXPECT_EQ(cam.target.y, 1.15);
        EXPECT_EQ(cam.target.z, row.spot.z);
        EXPECT_EQ(cam.distance, row.distance);
        EXPECT_EQ(cam.yaw, 0.72f);
        EXPECT_EQ(cam.pitch, 0.24f);
        // The actor is posed on the spot and selected.
        const std::vector<std::uint64_t> homes = tagged(state.document.scene, "HomePlayer");
        ASSERT_FALSE(homes.empty());
        const std::uint64_t actor = homes.size() >= 10 ? homes[9] : homes[0];
        EXPECT_EQ(state.document.selected_entity, actor);
        const jov::ChoreoSamplePose pose = player().evaluate();
        EXPECT_NEAR(state.document.scene.get(actor)->transform.position.x, pose.position.x, 1e-9);
        EXPECT_NEAR(state.document.scene.get(actor)->transform.position.z, pose.position.z, 1e-9);
    }
}

TEST_F(ChoreographyScene, TheIdChoosesAPresetACatalogueStandInOrTheDefault) {
    jov::JovChoreoCatalog& catalog = state.features.jov_choreo_catalog;
    catalog.entries.push_back({"swing_probe_short", "anim", {"wind_up", "release"}, 0.1f, 12});
    catalog.entries.push_back({"parade_long", "scene", {"lap"}, 12.0f, 0});
    catalog.entries.push_back({"nameless_scene", "scene", {}, 3.0f, 0});
    catalog.entries.push_back({"corner_flag_setup", "anim", {"other"}, 4.0f, 0});  // a preset wins over its entry
    struct Row {
        const char* id;
        const char* played_id;
        const char* type;
        const char* based_on;  ///< the preset whose phases it plays
        const char* first_phase;  ///< null: the preset's own
        float first_seconds;      ///< < 0: the preset's own
    };
    const Row rows[] = {
        {"goal_celebration_knee_slide", "goal_celebration_knee_slide", "scene", "goal_celebration_knee_slide", nullptr, -1},
        {"no_such_choreo", "ball_place_freekick", "scene", "ball_place_freekick", nullptr, -1},
        {"swing_probe_short", "swing_probe_short", "anim", "pose_strike_swing", "wind_up", 0.2f},
        {"parade_long", "parade_long", "scene", "ball_place_freekick", "lap", 8.0f},
        {"nameless_scene", "nameless_scene", "scene", "ball_place_freekick", nullptr, -1},
        {"corner_flag_setup", "corner_flag_setup", "scene", "corner_flag_setup", nullptr, -1},
    };
    state.load_template(ProjectTemplate::FootballStadium);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        launch_choreography_3d(football_stage(state), row.id, nullptr);
        const jov::ChoreoSequence base = jov::ChoreoSequence::preset_by_id(row.based_on);
        const jov::ChoreoSequence& seq = player().sequence;
        EXPECT_EQ(seq.id, row.played_id);
        EXPECT_EQ(seq.type, row.type);
        ASSERT_EQ(seq.phases.size(), base.phases.size());
        EXPECT_EQ(seq.phases[0].name, row.first_phase != nullptr ? row.first_phase : base.phases[0].name);
        EXPECT_EQ(seq.phases[0].seconds, row.first_seconds >= 0 ? row.first_seconds : base.phases[0].seconds);
        for (std::size_t i = 1; i < seq.phases.size(); ++i) EXPECT_EQ(seq.phases[i], base.phases[i]);
        EXPECT_EQ(snap().active_id, row.played_id);
        EXPECT_EQ(snap().type, row.type);
    }
}

TEST_F(ChoreographyScene, TheSnapshotMirrorsThePlayerAfterALaunch) {
    state.load_template(ProjectTemplate::FootballStadium);
    snap().ball_mode = "chest";
    snap().side_sign = -1;
    launch_choreography_3d(football_stage(state), "penalty_runup_ritual", nullptr);
    EXPECT_EQ(player().side_sign, -1.0f);  // a mirrored (left-footed) start
    const jov::ChoreoSequence& seq = player().sequence;
    EXPECT_EQ(snap().side_sign, -1);
    EXPECT_EQ(snap().phase_count, seq.active_phase_count());
    EXPECT_GE(snap().phase_count, 1u);
    EXPECT_EQ(snap().duration_sec, seq.total_duration_sec());
    EXPECT_EQ(snap().speed_scale, player().speed_scale);
    EXPECT_EQ(snap().loop, player().loop);
    EXPECT_EQ(snap().retime_enabled, player().retime_enabled);
    EXPECT_EQ(snap().ball_mode, jov::choreo_ball_mode_id(player().evaluate().ball_mode));

    // Mirrored and unmirrored starts leave the actor on opposite sides of the run's line at the same moment.
    const auto actor_side = [this](int side) {
        snap().side_sign = side;
        launch_choreography_3d(football_stage(state), "penalty_runup_ritual", nullptr);
        player().scrub_to_norm(0.6f);
        EXPECT_TRUE(pose_choreo_actor(player(), state.features.choreo_cast, state.document.scene));
        return state.document.scene.get(*state.document.selected_entity)->transform.position;
    };
    const DVec3 right = actor_side(1);
    const DVec3 left = actor_side(-1);
    EXPECT_NE(right.x, left.x);
}

TEST_F(ChoreographyScene, PhaseCountIsAtLeastOneAndAnInvalidPoseKeepsTheBallMode) {
    jov::ChoreographyPlayer p;
    jov::ChoreographyWorkspaceSnapshot s;
    s.ball_mode = "head";
    p.sequence.phases.clear();  // no time: the pose is not valid
    sync_choreo_snapshot_from_player(p, s);
    EXPECT_EQ(s.phase_count, 1u);
    EXPECT_EQ(s.ball_mode, "head");
    EXPECT_EQ(s.duration_sec, 0.0f);

    p.sequence = jov::ChoreoSequence::preset_by_id("ball_place_freekick");
    for (jov::ChoreoPhase& phase : p.sequence.phases) phase.disabled = true;
    p.sequence.phases.back().disabled = false;
    p.side_sign = -0.5f;
    sync_choreo_snapshot_from_player(p, s);
    EXPECT_EQ(s.phase_count, 1u);
    EXPECT_EQ(s.side_sign, -1);
    EXPECT_EQ(s.ball_mode, jov::choreo_ball_mode_id(p.sequence.phases.back().ball));
}

TEST_F(ChoreographyScene, FramesStepThePlayingChoreographyAndAStepOfZeroStillPoses) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    launch_choreography_3d(football_stage(state), "ball_place_freekick", nullptr);
    const std::uint64_t actor = *state.document.selected_entity;
    Entity* e = state.document.scene.get(actor);
    e->transform.position = DVec3{-40.0, 0.0, -40.0};
    step_choreography_3d(state.features, state.document, 0.0f);
    EXPECT_NEAR(e->transform.position.x, player().evaluate().position.x, 1e-9);

    // The frame loop steps it: time goes on and the actor follows the pose.
    for (int i = 0; i < 20; ++i) state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_GT(player().time_sec, 0.2f);
    EXPECT_NEAR(state.document.scene.get(actor)->transform.position.x, player().evaluate().position.x, 1e-9);

    // Paused: frames leave time and actor alone, the demo match held as while it played.
    player().pause();
    const float paused_at = player().time_sec;
    e->transform.position = DVec3{-40.0, 0.0, -40.0};
    for (int i = 0; i < 5; ++i) state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_EQ(player().time_sec, paused_at);
    EXPECT_EQ(state.document.scene.get(actor)->transform.position.x, -40.0);
}

// A choreography playing holds the demo match where it stands (its actor is one of the match's players) and leaves
// the user's switch for the match alone: when it ends, is stopped or its scene goes, the match goes on as the user
// had it, and a match the user switched off meanwhile stays off.
TEST_F(ChoreographyScene, TheDemoMatchIsHeldWhileItPlaysAndGoesOnAsTheUserHadItAfter) {
    struct Row {
        const char* end;
        std::function<void(EditorState&)> finish;
        bool user_switches_off;
        bool goes_on;
    };
    const Row rows[] = {
        {"it plays to its end",
         [](EditorState& s) {
             for (int i = 0; i < 2000 && s.features.choreo_player.playing; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
         },
         false, true},
        {"it is stopped", [](EditorState& s) { s.features.choreo_player.stop(); }, false, true},
        {"another venue arrives", [](EditorState& s) { s.load_template(ProjectTemplate::FiveVsFiveCage); }, false, true},
        {"the user switched the match off meanwhile", [](EditorState& s) { s.features.choreo_player.stop(); }, true, false},
    };
    const auto frames = [](EditorState& s, int n) {
        for (int i = 0; i < n; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.end);
        EditorState s;
        s.load_template(ProjectTemplate::FootballStadium);
        frames(s, 15);
        ASSERT_GT(s.features.match_clock, 0.0) << "the stadium's match runs";
        ASSERT_TRUE(launch_choreography_3d(football_stage(s), "ball_place_freekick", nullptr));
        const double held_at = s.features.match_clock;
        frames(s, 30);
        EXPECT_EQ(s.features.match_clock, held_at) << "the match is held while the choreography plays";
        EXPECT_TRUE(s.features.match_demo_enabled) << "the user's switch stays on";
        if (row.user_switches_off) s.features.match_demo_enabled = false;
        row.finish(s);
        ASSERT_FALSE(s.features.choreo_player.playing);
        EXPECT_FALSE(demo_match_held(s.features));
        EXPECT_EQ(s.features.match_demo_enabled, !row.user_switches_off);
        const double ended_at = s.features.match_clock;
        frames(s, 30);
        if (row.goes_on) {
            EXPECT_GT(s.features.match_clock, ended_at) << "the match goes on";
        } else {
            EXPECT_EQ(s.features.match_clock, ended_at) << "the match the user switched off stays still";
        }
    }
}

// A choreography poses the entities it was launched with, by id: not the entity the lookup would pick now, and no
// other once its actor is gone; another scene arriving ends it, and its frames pose none of the new scene's players.
TEST_F(ChoreographyScene, ItPosesOnlyTheEntitiesItWasLaunchedWithAndGoesWithItsScene) {
    state.load_template(ProjectTemplate::FootballStadium);
    launch_choreography_3d(football_stage(state), "goal_celebration_knee_slide", nullptr);
    player().loop = true;
    state.features.match_demo_enabled = false;
    const ChoreoCast cast = state.features.choreo_cast;
    ASSERT_TRUE(cast.actor.has_value());
    ASSERT_TRUE(cast.ball.has_value());
    EXPECT_EQ(state.document.selected_entity, cast.actor);
    Scene& scene = state.document.scene;

    // The actor no longer tagged as one: the lookup picks another player, the choreography keeps its own.
    scene.get(*cast.actor)->tag = "Prop";
    const std::optional<std::uint64_t> picked_now = find_choreo_actor_entity(state.document);
    ASSERT_TRUE(picked_now.has_value());
    ASSERT_NE(picked_now, cast.actor);
    const DVec3 picked_at = scene.get(*picked_now)->transform.position;
    state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_NEAR(scene.get(*cast.actor)->transform.position.x, player().evaluate().position.x, 1e-9);
    EXPECT_EQ(scene.get(*picked_now)->transform.position, picked_at) << "the player the lookup picks now stays";

    // Its actor gone (as an undo of its spawn takes it): the frames pose nobody else.
    scene.remove(*cast.actor);
    state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_EQ(scene.get(*picked_now)->transform.position, picked_at);

    // The cage arrives: the choreography ends there, cast on nobody, and the cage's players stay where it put them.
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    EXPECT_FALSE(player().playing);
    EXPECT_FALSE(state.features.choreo_cast.cast);
    state.features.match_demo_enabled = false;
    const std::optional<std::uint64_t> cage_actor = find_choreo_actor_entity(state.document);
    const std::optional<std::uint64_t> cage_ball = find_choreo_ball_entity(state.document.scene);
    ASSERT_TRUE(cage_actor && cage_ball);
    const DVec3 actor_at = state.document.scene.get(*cage_actor)->transform.position;
    const DVec3 ball_at = state.document.scene.get(*cage_ball)->transform.position;
    for (int i = 0; i < 30; ++i) state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_EQ(state.document.scene.get(*cage_actor)->transform.position, actor_at);
    EXPECT_EQ(state.document.scene.get(*cage_ball)->transform.position, ball_at);

    // A launch there casts it on the cage's own players.
    launch_choreography_3d(football_stage(state), "goal_celebration_knee_slide", nullptr);
    EXPECT_EQ(state.features.choreo_cast.actor, cage_actor);
    EXPECT_EQ(state.features.choreo_cast.ball, cage_ball);
}

TEST_F(ChoreographyScene, WithoutAnActorTheChoreographyStillLoadsPlaysAimsAndMirrors) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    while (!state.document.scene.entities.empty()) state.document.scene.remove(state.document.scene.entities.front().id);
    state.document.selected_entity.reset();
    EXPECT_TRUE(launch_choreography_3d(football_stage(state), "corner_flag_setup", nullptr));
    EXPECT_FALSE(state.document.selected_entity.has_value());
    EXPECT_TRUE(player().playing);
    EXPECT_EQ(state.viewport.camera.distance, 8.5f);
    EXPECT_EQ(snap().active_id, "corner_flag_setup");
    step_choreography_3d(state.features, state.document, 0.1f);
    EXPECT_GT(player().time_sec, 0.0f);
}

}  // namespace
}  // namespace quor::editor
