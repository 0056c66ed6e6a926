// Play mode, the render camera choice, the selection, bookmarks, flights and view presets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_state.h"
#include "editor/workspace_bridge.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

using testing::frame_of;

// A sandbox scene with one dynamic crate held in the air, and no player.
std::uint64_t sandbox_with_crate(EditorState& state) {
    // The view target is raised to y = 6 before the cube is spawned, since the spawn takes its
    // place from the view. The order matters: with the target set afterwards the crate would not
    // start in the air, and the tests that watch it fall would have nothing to measure.
    state.load_template(ProjectTemplate::BlankSandbox);
    state.viewport.camera.target = DVec3{0.0, 6.0, 0.0};
    const std::uint64_t crate = state.spawn_quick_cube();
    // Clearing the undo steps and the unsaved mark makes the crate part of the starting scene, so
    // an undo in a test cannot reach back and take its spawn away.
    forget_undo_steps(state.document);
    set_unsaved(state.document, false);
    return crate;
}

// The whole scene is compared as text, so a change play leaves behind in a value written to that
// text fails the test, not only a moved crate.
TEST(EditorPlayMode, PlayMoveStopRestoresTheSceneText) {
    EditorState state;
    const std::uint64_t crate = sandbox_with_crate(state);
    const std::string before = state.document.scene.to_json_pretty();
    // The height is copied out as a number because the entity itself is changed by the simulation.
    const double start_y = state.document.scene.get(crate)->transform.position.y;

    state.enter_play();
    ASSERT_EQ(state.document.play_state, 1);
    ASSERT_TRUE(state.document.play_snapshot.has_value());
    // Forty frames of 1/60 s are about 0.67 s of play. Under ordinary gravity a free fall covers
    // about 2 m in that time, so the 0.1 m asked for below leaves a wide margin.
    for (int i = 0; i < 40; ++i) state.run_frame(frame_of(1.0f / 60.0f));
    // The crate is looked up by id again after the frames instead of through a pointer kept from
    // before play. A null result stops the test here, before the next line dereferences it.
    ASSERT_NE(state.document.scene.get(crate), nullptr);
    EXPECT_LT(state.document.scene.get(crate)->transform.position.y, start_y - 0.1) << "gravity moved the crate";

    state.stop_play();
    EXPECT_EQ(state.document.play_state, 0);
    EXPECT_FALSE(state.document.play_snapshot.has_value());
    EXPECT_EQ(state.document.scene.to_json_pretty(), before);
}

// Play moves the view (its follow camera, a shake, a flight); stop brings the editor's view back as it was.
TEST(EditorPlayMode, StopBringsBackTheEditorView) {
    EditorState state;
    state.load_template(ProjectTemplate::OpenWorldCity);
    // This is a reference, so later reads see whatever play has done to the live camera, while
    // `before` a few lines down is a copy that stays fixed.
    ViewportCamera& camera = state.viewport.camera;
    camera.target = DVec3{12.0, 3.0, -7.0};
    camera.distance = 31.0f;
    camera.yaw = 1.1f;
    camera.pitch = 0.42f;
    camera.fov_deg = 47.0f;
    const ViewportCamera before = camera;
    state.enter_play();
    for (int i = 0; i < 90; ++i) state.run_frame(frame_of(1.0f / 60.0f));
    // This guards the test itself: if 1.5 s of play had left the distance at 31, the comparisons
    // after the stop would pass without anything having been restored.
    ASSERT_NE(camera.distance, before.distance) << "the play camera follows the player";
    // A shake and a flight are both left running when play ends, and the stop comes from the
    // paused state, so the restore has to cope with all three at once.
    camera.trauma = 0.8f;
    state.fly_to_bookmark(1);
    state.pause_play();
    state.stop_play();
    // The comparisons are exact because the view is expected back as the stored numbers, not as
    // the end of a blend towards them.
    EXPECT_EQ(camera.target.x, before.target.x);
    EXPECT_EQ(camera.target.y, before.target.y);
    EXPECT_EQ(camera.target.z, before.target.z);
    EXPECT_EQ(camera.distance, before.distance);
    EXPECT_EQ(camera.yaw, before.yaw);
    EXPECT_EQ(camera.pitch, before.pitch);
    EXPECT_EQ(camera.fov_deg, before.fov_deg);
    EXPECT_EQ(camera.trauma, 0.0f);
    EXPECT_FALSE(state.viewport.camera_flight.active);
    // One more edit frame shows that nothing is still pending: a flight left active would advance
    // here and pull the yaw off 1.1.
    state.run_frame(frame_of(1.0f / 60.0f));
    EXPECT_EQ(camera.yaw, before.yaw) << "nothing of play moves it afterwards";
    // A second stop, with no play, leaves the view alone.
    camera.yaw = 0.2f;
    // The saved view may be used only once. If this stop applied it again, the yaw would jump from
    // 0.2 back to 1.1.
    state.stop_play();
    EXPECT_EQ(camera.yaw, 0.2f);
}

TEST(EditorPlayMode, TransitionsAndToasts) {
    EditorState state;
    state.language = Language::English;
    // A non-zero score is planted first, so that the 0 expected after entering play can only come
    // from the mission restart.
    state.services.missions.score = 7;
    state.enter_play();
    EXPECT_EQ(state.services.log.toast_text, "Play Mode Active (WASD / Shift / Space / F / C / R / P)");
    EXPECT_EQ(state.services.missions.score, 0u) << "missions restart on entering play";
    // Pausing is a toggle on the play state: 1 becomes 2, 2 becomes 1, and 0 stays 0. The steps
    // below go through all three cases.
    state.pause_play();
    EXPECT_EQ(state.document.play_state, 2);
    // Resuming from pause takes no snapshot, shows no toast and keeps the missions.
    state.services.missions.score = 9;
    // The stored scene is renamed as a tracer. A resume that took a new snapshot would replace it
    // and lose the name "marker".
    state.document.play_snapshot->name = "marker";
    state.services.log.toast_text.clear();
    state.enter_play();
    EXPECT_EQ(state.document.play_state, 1);
    EXPECT_TRUE(state.services.log.toast_text.empty());
    EXPECT_EQ(state.services.missions.score, 9u);
    EXPECT_EQ(state.document.play_snapshot->name, "marker");
    // Two calls in a row go from 1 to 2 and back to 1, so the second one resumes without
    // `enter_play`.
    state.pause_play();
    state.pause_play();
    EXPECT_EQ(state.document.play_state, 1);
    state.stop_play();
    EXPECT_EQ(state.services.log.toast_text, "Returned to Edit Mode");
    state.pause_play();
    EXPECT_EQ(state.document.play_state, 0) << "pause leaves edit mode alone";
    // Stop in edit mode still toasts.
    state.services.log.toast_text.clear();
    state.stop_play();
    EXPECT_EQ(state.services.log.toast_text, "Returned to Edit Mode");
}

TEST(EditorPlayMode, StepFromEditSavesTheSceneAndRunsExactlyOneSixtieth) {
    EditorState state;
    state.language = Language::English;
    // Asked for from edit mode, a step first enters play, with its snapshot and toast, and then
    // rests in the paused state with one frame pending. Nothing is simulated until the next
    // `run_frame`.
    state.request_play_step_frame();
    EXPECT_EQ(state.document.play_state, 2);
    EXPECT_TRUE(state.document.step_one_frame);
    EXPECT_TRUE(state.document.play_snapshot.has_value());
    EXPECT_EQ(state.services.log.toast_text, "Play Mode Active (WASD / Shift / Space / F / C / R / P)");

    // Both inputs are chosen to give a wrong answer if they were used: 0.2 s clamps to 0.05 s, and
    // times 3 that would be a step of 0.15 s. The pending step ignores them and takes 1/60 s.
    state.gameplay.time_scale = 3.0f;
    const EditorFrameReport stepped = state.run_frame(frame_of(0.2f));
    // The report gives the branch the frame ran, not the stored play state: the pending step makes
    // a paused editor run one frame as playing.
    EXPECT_EQ(stepped.mode, 1);
    EXPECT_EQ(stepped.game_step, 1.0f / 60.0f);
    // Only the game step is fixed at 1/60 s. The frame time still follows the ordinary clamp, from
    // 0.2 to 0.05.
    EXPECT_EQ(stepped.frame_time, 0.05f);
    EXPECT_FALSE(state.document.step_one_frame);
    // The next paused frame runs the edit branch.
    const EditorFrameReport paused = state.run_frame(frame_of(0.01f));
    EXPECT_EQ(paused.mode, 2);
    // Playing then step: paused with one frame pending.
    state.enter_play();
    // The step is asked for while playing this time, so the request itself has to pause. The flag
    // stays set because no frame follows to use it up.
    state.request_play_step_frame();
    EXPECT_EQ(state.document.play_state, 2);
    EXPECT_TRUE(state.document.step_one_frame);
}

// The two clamps work separately: the raw time is held to 0.001 to 0.05 s, the scale to 0.1 to 3,
// and the game step is their product. For a raw 0.02 s with a scale of 10 that gives 0.02 × 3 =
// 0.06 s.
TEST(EditorFrame, ClampsFrameTimeAndTimeScale) {
    struct Row {
        float raw, scale, frame, step;
    };
    const Row rows[] = {
        {0.2f, 1.0f, 0.05f, 0.05f},      // a 200 ms stall advances 50 ms
        {0.0f, 1.0f, 0.001f, 0.001f},    // zero-length frame
        {0.02f, 0.0f, 0.02f, 0.02f * 0.1f},
        {0.02f, 10.0f, 0.02f, 0.02f * 3.0f},
    };
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    for (const Row& r : rows) {
        state.gameplay.time_scale = r.scale;
        // The clock runs on through all rows, so each row measures its own difference. It advances
        // by the clamped but unscaled frame time: slow motion does not slow the editor's clock.
        const double clock = state.services.editor_clock;
        const EditorFrameReport rep = state.run_frame(frame_of(r.raw));
        EXPECT_FLOAT_EQ(rep.frame_time, r.frame);
        EXPECT_FLOAT_EQ(rep.game_step, r.step);
        EXPECT_DOUBLE_EQ(state.services.editor_clock - clock, static_cast<double>(r.frame));
    }
}

// The thirty frames with the switch off let 1.5 s go by without reporting a check. Switching it on
// therefore finds one due at once, and the frame 10 ms later is too soon for another.
TEST(EditorFrame, ShaderCheckComesDueOnTheFirstFrameAfterEnabling) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    state.services.shader_hot_reload = false;
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(state.run_frame(frame_of(0.05f)).shader_check_due);
    state.services.shader_hot_reload = true;
    EXPECT_TRUE(state.run_frame(frame_of(0.01f)).shader_check_due);
    EXPECT_FALSE(state.run_frame(frame_of(0.01f)).shader_check_due);
}

TEST(EditorRenderCamera, ChoiceOrder) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    state.viewport.camera.target = DVec3{5.0, 1.0, 5.0};
    const std::uint64_t cam = state.spawn_scene_camera();
    ASSERT_TRUE(state.document.scene.get(cam)->camera->is_primary);
    // The scene camera is moved far from the editor's view, so that the comparison of target and
    // distance below can tell the two apart.
    state.document.scene.get(cam)->transform.position = DVec3{100.0, 50.0, 100.0};
    // A player would give play a camera of its own and hide the rule for scenes without one, so
    // its absence is checked first.
    ASSERT_FALSE(state.document.scene.active_player_entity().has_value());
    const auto is_editor_camera = [&](const ViewportCamera& c) {
        return c.target == state.viewport.camera.target && c.distance == state.viewport.camera.distance;
    };

    // Edit mode: the editor camera.
    EXPECT_TRUE(is_editor_camera(state.active_render_camera()));
    // Playing without a player: the scene's primary camera.
    state.enter_play();
    EXPECT_FALSE(is_editor_camera(state.active_render_camera()));
    // Paused: the editor camera even with a primary camera in the scene.
    state.pause_play();
    EXPECT_TRUE(is_editor_camera(state.active_render_camera()));
    // Photo mode while playing: the editor camera.
    state.pause_play();
    // The pause just above was the second one and so resumed play. Photo mode is tested in the one
    // state where the scene's camera would otherwise win.
    state.viewport.photo_mode = true;
    EXPECT_TRUE(is_editor_camera(state.active_render_camera()));
    state.viewport.photo_mode = false;
    // The camera entity was spawned before play and is in the snapshot, so its id still finds it
    // after this stop.
    state.stop_play();

    // A pinned camera wins in edit mode; disabled, it is ignored.
    state.viewport.camera_view_entity = cam;
    EXPECT_FALSE(is_editor_camera(state.active_render_camera()));
    // The pin itself stays set. It is passed over only because the camera it names is disabled, so
    // the choice has to look at the entity on each call.
    state.document.scene.get(cam)->camera->enabled = false;
    EXPECT_TRUE(is_editor_camera(state.active_render_camera()));
}

// The load has to end play before it replaces the scene. With the snapshot still in place, a later
// stop would put the old scene back over the new template.
TEST(EditorPlayMode, TemplateLoadWhilePlayingRestoresFirst) {
    EditorState state;
    state.enter_play();
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    EXPECT_EQ(state.document.play_state, 0);
    EXPECT_FALSE(state.document.play_snapshot.has_value());
    EXPECT_EQ(state.document.current_template, 3);
}

TEST(EditorSelection, ToggleAndSingleRules) {
    EditorState state;
    // Selecting nothing empties both the primary and the list. The two are stored apart and have
    // to be changed together.
    state.select_single(std::nullopt);
    EXPECT_FALSE(state.document.selected_entity);
    EXPECT_TRUE(state.document.multi_selection.empty());

    // Each entity toggled on joins the end of the list and becomes the primary, so after 1, 2 and
    // 3 the primary is 3.
    state.toggle_multi_select(1);
    state.toggle_multi_select(2);
    state.toggle_multi_select(3);
    EXPECT_EQ(state.document.selected_entity, 3u);
    // Toggling a non-primary entity off keeps the primary.
    state.toggle_multi_select(1);
    EXPECT_EQ(state.document.selected_entity, 3u);
    EXPECT_EQ(state.document.multi_selection, (std::vector<std::uint64_t>{2, 3}));
    // Toggling the primary off makes the last remaining one primary.
    state.toggle_multi_select(3);
    EXPECT_EQ(state.document.selected_entity, 2u);
    state.toggle_multi_select(2);
    EXPECT_FALSE(state.document.selected_entity);
    EXPECT_TRUE(state.document.multi_selection.empty());

    // A primary missing from the multi-selection still counts as selected.
    state.document.selected_entity = 9;
    // The primary is written directly, without the list, to reach a state the toggles do not
    // produce. The query therefore has to look at both places.
    EXPECT_TRUE(state.is_entity_selected(9));
    EXPECT_FALSE(state.is_entity_selected(8));
    // A single selection brings the two back in step: the list becomes just {5}, and the stray
    // primary 9 is gone.
    state.select_single(5);
    EXPECT_EQ(state.document.multi_selection, (std::vector<std::uint64_t>{5}));
}

TEST(EditorCameraFlight, EndsOnTheTenthStepAtFiftyMilliseconds) {
    EditorState state;
    state.language = Language::Turkish;
    state.viewport.camera.target = DVec3{0.0, 0.0, 0.0};
    state.viewport.camera.distance = 10.0f;
    state.fly_to_bookmark(3);  // "4: Harbor Coast"
    EXPECT_EQ(state.services.log.toast_text, "Camera -> 4: Harbor Coast");
    // The flight starts from the current view, not from a bookmark, so its starting point carries
    // no label.
    EXPECT_TRUE(state.viewport.camera_flight.from.label.empty());
    for (int i = 1; i <= 9; ++i) {
        state.step_camera_transition(0.05f);
        EXPECT_TRUE(state.viewport.camera_flight.active) << "step " << i;
    }
    // A tolerance is needed because the progress is a sum of nine rounded float steps. After the
    // last step the value is set to 1 and can be compared exactly.
    EXPECT_NEAR(state.viewport.camera_flight.t, 0.99f, 1e-5f);
    state.step_camera_transition(0.05f);
    EXPECT_FALSE(state.viewport.camera_flight.active);
    EXPECT_EQ(state.viewport.camera_flight.t, 1.0f);
    // The end is exactly the bookmark's numbers, so arriving leaves no remainder from the blend.
    EXPECT_EQ(state.viewport.camera.target, (DVec3{48.0, 8.0, 240.0}));
    EXPECT_EQ(state.viewport.camera.distance, 95.0f);
    EXPECT_FLOAT_EQ(state.viewport.camera.yaw, 2.85f);
}

// This uses the same ten steps of 0.05 s, now through `run_frame`. They sit right at the frame
// clamp's upper limit, so none is shortened, and a frame that advanced the flight twice would end
// it too early.
TEST(EditorCameraFlight, FrameLoopDrivesTheFlight) {
    EditorState state;
    state.fly_to_bookmark(0);
    for (int i = 0; i < 9; ++i) state.run_frame(frame_of(0.05f));
    EXPECT_TRUE(state.viewport.camera_flight.active);
    state.run_frame(frame_of(0.05f));
    EXPECT_FALSE(state.viewport.camera_flight.active);
}

TEST(EditorBookmarks, SaveKeepsTheLabelAndSlotsAboveFourAreIgnored) {
    EditorState state;
    state.viewport.camera.target = DVec3{1.0, 2.0, 3.0};
    state.viewport.camera.distance = 33.0f;
    // Slots count from 0 while the toast and the labels count from 1, so slot 1 is reported as #2.
    // Saving replaces the view and keeps the name.
    state.save_camera_bookmark(1);
    EXPECT_EQ(state.services.log.toast_text, "Saved Camera Bookmark #2");
    EXPECT_EQ(state.viewport.bookmarks[1].label, "2: Stunt Ramp");
    EXPECT_EQ(state.viewport.bookmarks[1].target, (DVec3{1.0, 2.0, 3.0}));
    EXPECT_EQ(state.viewport.bookmarks[1].distance, 33.0f);
    // The toast is emptied so that an ignored call can be told from one that shows a message.
    // Valid slots are 0 to 4, and both 5 and 7 have to return without any effect.
    state.services.log.toast_text.clear();
    state.save_camera_bookmark(5);
    state.fly_to_bookmark(7);
    EXPECT_TRUE(state.services.log.toast_text.empty());
    EXPECT_FALSE(state.viewport.camera_flight.active);
}

TEST(EditorBookmarks, TemplateSets) {
    struct Row {
        ProjectTemplate tpl;
        const char* first;
        const char* last;
        DVec3 last_target;
    };
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, "1: Broadcast TV", "5: Sideline Coach", {0.0, 1.6, 22.0}},
        {ProjectTemplate::FiveVsFiveCage, "1: Halı Saha Yayın", "5: Yedek Kulübesi", {0.0, 1.5, 11.5}},
        {ProjectTemplate::ClubFacilityCampus, "1: Campus Overview", "5: Training Pitch", {-91.5, 1.5, 0.0}},
        {ProjectTemplate::CharacterShowcase, "1: Hero Street", "5: Overview Map", {48.0, 0.0, 48.0}},
    };
    // One state serves all rows, so each set has to replace the labels and targets of the one
    // before. Checking slots 0 and 4 covers both ends of the five.
    EditorState state;
    for (const Row& r : rows) {
        // The flag is set by hand to give the reset a flight to cancel. A flight that went on
        // would head for a bookmark of the previous set.
        state.viewport.camera_flight.active = true;
        state.reset_template_bookmarks(r.tpl);
        EXPECT_FALSE(state.viewport.camera_flight.active);
        EXPECT_EQ(state.viewport.bookmarks[0].label, r.first);
        EXPECT_EQ(state.viewport.bookmarks[4].label, r.last);
        EXPECT_EQ(state.viewport.bookmarks[4].target, r.last_target);
    }
}

TEST(EditorViewPresets, AnglesFieldOfViewAndFlightStop) {
    struct Row {
        int preset;
        float yaw, pitch, fov;
        const char* en;
    };
    const Row rows[] = {
        {0, 0.58f, 0.38f, 58.0f, "Camera: Perspective"},
        {1, 0.0f, 1.44f, 42.0f, "Camera: Top View"},
        {2, 0.0f, 0.02f, 45.0f, "Camera: Front View"},
        {3, 1.570796f, 0.02f, 45.0f, "Camera: Right View"},
    };
    EditorState state;
    state.language = Language::English;
    for (const Row& r : rows) {
        // One step into a flight leaves target and distance partway between two views. The preset
        // has to stop there, keep those two as they are and change only the angles and the field
        // of view.
        state.fly_to_bookmark(2);
        state.step_camera_transition(0.05f);
        const DVec3 target = state.viewport.camera.target;
        const float distance = state.viewport.camera.distance;
        state.set_camera_view_preset(r.preset);
        EXPECT_FALSE(state.viewport.camera_flight.active);
        EXPECT_EQ(state.viewport.camera.target, target);
        EXPECT_EQ(state.viewport.camera.distance, distance);
        EXPECT_EQ(state.viewport.camera.yaw, r.yaw);
        EXPECT_EQ(state.viewport.camera.pitch, r.pitch);
        EXPECT_EQ(state.viewport.camera.fov_deg, r.fov);
        EXPECT_EQ(state.services.log.toast_text, r.en);
    }
    state.fly_to_bookmark(2);
    state.services.log.toast_text.clear();
    const float yaw = state.viewport.camera.yaw;
    // An unknown preset still ends the flight, but changes no angle and shows no toast. The
    // cancelling therefore does not depend on the number being valid.
    state.set_camera_view_preset(9);
    EXPECT_FALSE(state.viewport.camera_flight.active);
    EXPECT_EQ(state.viewport.camera.yaw, yaw);
    EXPECT_TRUE(state.services.log.toast_text.empty());
}


TEST(EditorPlayMode, UndoWhilePlayingDoesNotOutliveStop) {
    EditorState state;
    const std::uint64_t crate = sandbox_with_crate(state);
    (void)crate;
    const std::string before = state.document.scene.to_json_pretty();
    state.enter_play();
    state.spawn_quick_light();
    // The undo acts on the playing scene, where the light has just been added. Whatever it does
    // there must be gone after the stop, which is why the scene text is compared with the one from
    // before play.
    state.undo();
    EXPECT_EQ(state.document.play_state, 1) << "undo leaves play mode alone";
    state.stop_play();
    EXPECT_EQ(state.document.scene.to_json_pretty(), before);
}


TEST(EditorPlayMode, SingleStepSimulatesExactlyOneSixtiethWhateverTheFrameTime) {
    // Two studios with the same falling crate: a paused single step after a 200 ms frame, and one played
    // frame of 1/60 s. The crate ends at the same height.
    EditorState stepped;
    const std::uint64_t a = sandbox_with_crate(stepped);
    EditorState played;
    const std::uint64_t b = sandbox_with_crate(played);
    for (EditorState* s : {&stepped, &played}) {
        s->enter_play();
        // Both studios get this same first frame, so the compared frame starts from equal heights
        // and speeds.
        s->run_frame(frame_of(1.0f / 60.0f));  // builds the bodies
    }
    // With the scale applied, the stepped studio would simulate 0.05 × 3 = 0.15 s against the
    // other's 1/60 s, and the heights would differ clearly.
    stepped.gameplay.time_scale = 3.0f;
    stepped.request_play_step_frame();
    stepped.run_frame(frame_of(0.2f));
    played.run_frame(frame_of(1.0f / 60.0f));
    const double ya = stepped.document.scene.get(a)->transform.position.y;
    const double yb = played.document.scene.get(b)->transform.position.y;
    // Equality is exact because both crates go through the same simulation with the same step. A
    // step that was only close to 1/60 s would show up here.
    EXPECT_EQ(ya, yb);
    // A played frame of 50 ms moves it further.
    played.run_frame(frame_of(0.05f));
    EXPECT_LT(played.document.scene.get(b)->transform.position.y, yb);
}

// Only the open world streams the city around the player while playing; the venues play alone, so the
// stadium keeps its own entities and no chunk is laid over the pitch.
TEST(EditorPlayMode, OnlyTheOpenWorldStreamsTheCityWhilePlaying) {
    struct Case {
        ProjectTemplate tpl;
        bool streams;
    };
    for (const Case c : {Case{ProjectTemplate::FootballStadium, false}, Case{ProjectTemplate::OpenWorldCity, true}}) {
        SCOPED_TRACE(static_cast<int>(c.tpl));
        // Each case gets its own state, so chunks loaded for one template cannot be counted for
        // the next.
        EditorState state;
        state.load_template(c.tpl);
        const std::size_t before = state.document.scene.entities.size();
        const std::uint64_t chunks_before = state.services.world_streamer.telemetry().loaded_chunks;
        state.enter_play();
        for (int i = 0; i < 20; ++i) state.run_frame(frame_of(1.0f / 30.0f));
        const std::uint64_t chunks = state.services.world_streamer.telemetry().loaded_chunks;
        if (c.streams) {
            EXPECT_GT(chunks, 0u);
        } else {
            // The count is compared with the one before play, not with zero, so the rule tested is
            // that playing adds nothing. The entity count catches city entities added to the
            // scene.
            EXPECT_EQ(chunks, chunks_before);
            EXPECT_EQ(state.document.scene.entities.size(), before);
        }
        state.stop_play();
    }
    EditorState stadium;
    stadium.load_template(ProjectTemplate::FootballStadium);
    EXPECT_EQ(stadium.document.scene.entities.size(), 80u);
}

// The selection is the user's: a quick load and a pull, in play or in edit mode, and the stop after them, keep it
// as far as the scene still holds its ids; an id the scene no longer holds leaves it, the primary's place going to
// the first left.
TEST(EditorPlayMode, AQuickLoadAPullAndStopKeepTheSelectionWhileItsIdsAreInTheScene) {
    // The action is a plain function pointer, so the lambdas in the table must capture nothing.
    // What they need arrives through the state passed in.
    struct Row {
        const char* name;
        bool in_play;
        bool (*act)(EditorState&);
    };
    const Row rows[] = {
        {"a quick load in play", true, [](EditorState& s) { return s.quick_load_slot("kept-selection"); }},
        {"a pull in play", true, [](EditorState& s) { return sync_pull_jov_workspace(s, nullptr, false); }},
        {"a quick load", false, [](EditorState& s) { return s.quick_load_slot("kept-selection"); }},
        {"a pull", false, [](EditorState& s) { return sync_pull_jov_workspace(s, nullptr, false); }},
    };
    for (const Row& row : rows) {
        EditorState s;
        s.load_template(ProjectTemplate::FootballStadium);
        std::vector<std::uint64_t> players;
        for (const Entity& e : s.document.scene.entities)
            if (e.tag == "HomePlayer") players.push_back(e.id);
        ASSERT_GE(players.size(), 2u);
        // The slot is saved and the workspace pushed before the crate exists. The quick load then
        // brings back a scene without it, while the pull leaves it in place, and this explains the
        // two expected selections.
        ASSERT_TRUE(s.quick_save_slot("kept-selection"));
        ASSERT_TRUE(sync_push_jov_workspace(s));
        // Selected: two players, and last (as the primary) a crate the saved slot does not hold.
        const std::uint64_t crate = s.spawn_quick_cube();
        s.select_single(players[0]);
        s.toggle_multi_select(players[1]);
        s.toggle_multi_select(crate);
        ASSERT_EQ(s.document.selected_entity, crate);
        if (row.in_play) s.enter_play();
        ASSERT_TRUE(row.act(s)) << row.name;
        // The expected result is chosen from the row's name, so the words "quick load" in the
        // table are part of the logic and must stay in those names.
        const bool loaded = std::string_view(row.name).find("quick load") != std::string_view::npos;
        const std::vector<std::uint64_t> kept =
            loaded ? std::vector<std::uint64_t>{players[0], players[1]} : std::vector<std::uint64_t>{players[0], players[1], crate};
        EXPECT_EQ(s.document.multi_selection, kept) << row.name;
        // After a quick load the lost primary is replaced by the first id left, players[0]. This
        // differs from toggling the primary off, where the last one left takes over.
        EXPECT_EQ(s.document.selected_entity, loaded ? players[0] : crate) << row.name;
        if (row.in_play) {
            // Stop: the edit scene holds all three again; what the selection kept stays.
            s.stop_play();
            // The crate is back in the scene after the stop but is not selected again, since the
            // selection is filtered and not restored from before play.
            EXPECT_EQ(s.document.multi_selection, kept) << row.name << ", then stop";
            EXPECT_EQ(s.document.selected_entity, loaded ? players[0] : crate) << row.name << ", then stop";
        }
        // The pushed workspace is this row's alone: the next test finds the home as it was.
        std::filesystem::remove(jov::default_jov_workspace_file());
    }
}

}  // namespace
}  // namespace quor::editor
