// Plugin commands and the frames after them: the TypeScript tests' runner, the net's ripple, a started
// choreography, the broadcast camera, the stadium environment and the turf bake.

#include <filesystem>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/workspace_bridge.h"
#include "editor/commands/plugin_commands.h"
#include "editor/shell/studio_shell.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/project/build_runner.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/match/broadcast_camera.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/plugin_commands_fixture.h"
#include "tests/editor/upload_recorder.h"

namespace quor::editor {
namespace {

using testing::PluginCommandsTest;
using testing::UploadRecorder;

TEST_F(PluginCommandsTest, TsTestsGoThroughTheBuildRunner) {
    StudioShell shell;
    ProjectBuildRunner runner;
    connect_plugin_build_runner(state, plugins, shell, runner);
    const std::filesystem::path root = testing::test_home() / "ts-tests-project";
    // A `client` folder left by an earlier run would let the second request succeed, so the
    // project folder is built from nothing.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);

    // Without a project the command answers in two places: the reply carries its own message, and
    // the toast tells the user what to do first.
    state.session.project_root.clear();
    auto r = send(kGameManagerPluginId, "run_ts_tests");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not start tests");
    EXPECT_EQ(state.services.log.toast_text, "Open a project first.");

    state.session.project_root = root;  // no client/ folder: the runner refuses
    // The language is changed between requests to show that the reply is worded when the command
    // runs, not when it is connected.
    state.language = Language::Turkish;
    r = send(kGameManagerPluginId, "run_ts_tests");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Test başlatılamadı (proje açık mı?)");

    std::filesystem::create_directories(root / "client");
    state.language = Language::English;
    // The requested tab is emptied first, so that the "project_code" found below must come from
    // this request and not from an earlier one.
    state.dock.requested_tool_tab.clear();
    r = send(kGameManagerPluginId, "run_ts_tests");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Started QuorJOV TS + Modular tests");
    EXPECT_EQ(state.dock.requested_tool_tab, "project_code");
    // Only the start of the toast is fixed, and the full text is printed if it does not match.
    EXPECT_TRUE(state.services.log.toast_text.starts_with("Building: ")) << state.services.log.toast_text;
}

TEST_F(PluginCommandsTest, FramesRippleTheNetOnlyWhileItMoves) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::FootballStadium, &link);
    // The match demo is turned off so that the shot sent by the test is the only thing expected to
    // disturb the net.
    state.features.match_demo_enabled = false;
    // Loading through the link may already have reached the recorder, so its list is emptied right
    // before the frame being measured. The same is done again after the shot and after the later
    // impact.
    device.invalidated.clear();
    state.run_frame(testing::frame_of(1.0f / 60.0f), &link);
    EXPECT_TRUE(device.invalidated.empty()) << "a resting net is neither rewritten nor uploaded";

    ASSERT_TRUE(send(kArenaBuilderPluginId, "test_goal_net_shot").ok);
    device.invalidated.clear();
    // The vertices are copied, because the frame rewrites the mesh in place and a pointer to it
    // would only compare the mesh with itself.
    const std::vector<Vertex> before = state.services.assets.get("goal_net_away")->vertices;
    state.run_frame(testing::frame_of(1.0f / 60.0f), &link);
    // The exact list shows three things at once: the away net was refreshed, it was refreshed once
    // in the frame, and the home net was left alone.
    EXPECT_EQ(device.invalidated, (std::vector<std::string>{"goal_net_away"}));
    EXPECT_NE(state.services.assets.get("goal_net_away")->vertices, before);

    // Another template: the nets stand still (the impact itself still acts).
    state.load_template(ProjectTemplate::BlankSandbox, &link);
    EXPECT_TRUE(trigger_goal_net_impact(football_stage(state), true, Vec3{1.48f, 1.55f, 0.9f}, Vec3{25.0f, 2.5f, 3.5f}, &link));
    const auto particles = state.features.away_goal_net.particles();
    device.invalidated.clear();
    state.run_frame(testing::frame_of(1.0f / 60.0f), &link);
    EXPECT_TRUE(device.invalidated.empty());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // The impact has already acted on the net when the positions are taken, so particles that
        // stay put over the next frame show that the frame did not step it.
        EXPECT_EQ(state.features.away_goal_net.particles()[i].position.x, particles[i].position.x);
    }
}

TEST_F(PluginCommandsTest, FramesPlayAStartedChoreography) {
    // The command also selects the actor it animates, and the test relies on this when it reads
    // the selected entity below without checking it.
    ASSERT_TRUE(send(kArticulationPluginId, "play_freekick_choreo_3d").ok);
    state.features.match_demo_enabled = false;
    const std::uint64_t actor = *state.document.selected_entity;
    for (int i = 0; i < 30; ++i) state.run_frame(testing::frame_of(1.0f / 60.0f));
    // Thirty frames add up to 0.5 s. Asking for more than 0.4 s proves that the frames advance the
    // choreography without depending on the exact sum.
    EXPECT_GT(state.features.choreo_player.time_sec, 0.4f);
    // The pose is evaluated at the player's present time, the one the last frame left, so it can
    // be compared with where that frame put the actor. Only the ground position is checked, not
    // the height.
    const jov::ChoreoSamplePose pose = state.features.choreo_player.evaluate();
    ASSERT_TRUE(pose.valid);
    const Entity* e = state.document.scene.get(actor);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->transform.position.x, pose.position.x, 1e-6);
    EXPECT_NEAR(e->transform.position.z, pose.position.z, 1e-6);
}

TEST_F(PluginCommandsTest, BroadcastCameraFollowsOnlyWhenAskedOnAFootballVenue) {
    const struct {
        ProjectTemplate tpl;
        bool follow;
        std::uint8_t play_state;
        bool live_view;
        bool moves;
    } rows[] = {
        {ProjectTemplate::FootballStadium, true, 0, false, true},
        {ProjectTemplate::FiveVsFiveCage, true, 2, false, true},  // paused passes
        {ProjectTemplate::FootballStadium, false, 0, false, false},
        {ProjectTemplate::FootballStadium, true, 0, true, true},  // live view chosen, but no live game shown
        {ProjectTemplate::BlankSandbox, true, 0, false, false},
    };
    for (const auto& row : rows) {
        state.load_template(row.tpl);
        state.features.match_demo_enabled = false;
        // The director keeps its shot between steps, so it is cleared for each row. Otherwise a
        // row that should not move the camera could inherit a shot from the one before.
        state.features.broadcast_camera_director.reset();
        state.features.broadcast_camera_live_follow = row.follow;
        state.document.play_state = row.play_state;
        state.session.live_view = row.live_view;
        // The distance 1234 is a marker far from any shot expected here. A later value other than
        // 1234 means that the director wrote to the camera.
        state.viewport.camera.distance = 1234.0f;
        // The step is called directly, without the frame loop, so only its own conditions are
        // tested. Whether a live game is visible is passed in as a result, which is why choosing
        // the live view alone does not stop the camera.
        step_broadcast_camera_director_3d(football_stage(state), 1.0f / 60.0f, is_live_game_viewport_visible(state));
        EXPECT_EQ(state.viewport.camera.distance != 1234.0f, row.moves) << int(row.tpl) << " follow " << row.follow;
        // The play state was written directly and has no snapshot behind it. It goes back to 0
        // before the next template load, which would otherwise try to leave play first.
        state.document.play_state = 0;
    }
}

// The play snapshot: nobody on the ball leaves the carrier fields at their start, the facing along the pitch;
// a home holder attacks towards +x, an away one towards -x, facing where his heading points.
TEST_F(PluginCommandsTest, TheBroadcastSnapshotStartsFacingAlongThePitch) {
    // Holders 10 and 11 lie on either side of the border between the teams: of the 22 players, 0
    // to 10 are home and 11 to 21 away. An index off by one would flip the attack sign.
    const struct {
        int holder;  // -1 nobody
        bool has_carrier;
        float attack_sign;
        Vec3 facing;
    } rows[] = {
        {-1, false, 1.0f, {1.0f, 0.0f, 0.0f}},
        {10, true, 1.0f, {0.0f, 0.0f, 1.0f}},
        {11, true, -1.0f, {0.0f, 0.0f, 1.0f}},
    };
    state.load_template(ProjectTemplate::FootballStadium);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.holder);
        jov::JovMatchFrame& frame = state.features.tactics_sim.frame;
        frame.player_count = 22;
        for (std::size_t i = 0; i < 22; ++i) {
            // Heading 0 faces +z, which differs from the +x used when nobody has the ball. The
            // test can therefore tell a facing read from the player from one left at its start.
            frame.players[i].heading = 0.0f;
            // The flag is written for all 22 players, so the holder of the previous row is cleared
            // too. With -1 no index matches and nobody has the ball.
            frame.players[i].has_ball = static_cast<int>(i) == row.holder;
        }
        const jov::BroadcastCameraSnapshot snap = build_broadcast_camera_snapshot(state.features, state.document);
        EXPECT_EQ(snap.has_focus_player, row.has_carrier);
        EXPECT_EQ(snap.focus_has_ball, row.has_carrier);
        EXPECT_EQ(snap.attack_sign, row.attack_sign);
        EXPECT_FLOAT_EQ(snap.focus_facing.x, row.facing.x);
        EXPECT_FLOAT_EQ(snap.focus_facing.y, row.facing.y);
        EXPECT_FLOAT_EQ(snap.focus_facing.z, row.facing.z);
    }
}

// The frame loop drives the rig: the orbit camera ends on the director's shot while following in edit or
// pause, and is left to the user while playing, without follow or away from a football venue.
TEST_F(PluginCommandsTest, TheFrameLoopMovesTheViewportCameraOntoTheBroadcastShot) {
    // The rows vary one condition at a time. Play state 2 still lets the director drive while 1
    // does not, so the test must not treat every state other than 0 alike.
    const struct {
        ProjectTemplate tpl;
        bool follow;
        std::uint8_t play_state;
        bool director_drives;
    } rows[] = {
        {ProjectTemplate::FootballStadium, true, 0, true},
        {ProjectTemplate::FiveVsFiveCage, true, 2, true},
        {ProjectTemplate::FootballStadium, true, 1, false},
        {ProjectTemplate::FootballStadium, false, 0, false},
        {ProjectTemplate::OpenWorldCity, true, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.tpl)) + " follow " + std::to_string(row.follow) + " play " +
                     std::to_string(row.play_state));
        state.load_template(row.tpl);
        state.features.broadcast_camera_director.reset();
        state.features.broadcast_camera_live_follow = row.follow;
        state.features.jov_workspace.camera_rig.mode = "tele";
        state.document.play_state = row.play_state;
        // Target and distance are put far from any pitch, so a camera still at these numbers has
        // clearly not been touched.
        state.viewport.camera.target = DVec3{900.0, 900.0, 900.0};
        state.viewport.camera.distance = 1234.0f;
        for (int i = 0; i < 3; ++i) state.run_frame(testing::frame_of(1.0f / 60.0f));
        const jov::BroadcastCameraDirector& director = state.features.broadcast_camera_director;
        // The director was reset at the start of the row, so a shot now present means the frame
        // loop ran it. A row that should not be driven must not even create one.
        EXPECT_EQ(director.has_shot, row.director_drives);
        if (row.director_drives) {
            DVec3 target;
            float distance = 0.0f, yaw = 0.0f, pitch = 0.0f, fov = 0.0f;
            // The shot is turned into orbit values with the engine's own conversion, and the
            // camera must match them exactly. Anything that changed the camera after the director
            // in the same frame would break the equality.
            jov::broadcast_shot_to_orbit(director.current, target, distance, yaw, pitch, fov);
            EXPECT_EQ(state.viewport.camera.target.x, target.x);
            EXPECT_EQ(state.viewport.camera.target.z, target.z);
            EXPECT_EQ(state.viewport.camera.distance, distance);
            EXPECT_EQ(state.viewport.camera.yaw, yaw);
            EXPECT_EQ(state.viewport.camera.fov_deg, fov);
            EXPECT_LT(state.viewport.camera.distance, 1234.0f);
        } else if (row.play_state != 1) {
            // The playing row is left out here because play has its own camera, which may move the
            // view. Only the edit rows can promise the marker values.
            EXPECT_EQ(state.viewport.camera.distance, 1234.0f);
            EXPECT_EQ(state.viewport.camera.target.x, 900.0);
        }
        state.document.play_state = 0;
    }
    // After a pause the camera follows again.
    state.load_template(ProjectTemplate::FootballStadium);
    state.features.broadcast_camera_director.reset();
    state.features.broadcast_camera_live_follow = true;
    state.document.play_state = 1;
    state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_FALSE(state.features.broadcast_camera_director.has_shot);
    state.document.play_state = 2;
    // The playing frame may have changed the distance, so the marker is set again. The drop below
    // 1234 then belongs to the paused frame alone.
    state.viewport.camera.distance = 1234.0f;
    state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_TRUE(state.features.broadcast_camera_director.has_shot);
    EXPECT_LT(state.viewport.camera.distance, 1234.0f);
}

TEST_F(PluginCommandsTest, StadiumEnvironmentSetsSkySunAndFloodlights) {
    // Weather and time of day act together. At night the sun is 0.85 in both sunny and rainy rows,
    // and the lamps are at 36. By day a clear sky gives 2.75 and clouds 1.75. Afternoon and dusk
    // share 17.6 hours but differ in the lamps, 18 against 6, and in the broadcast name.
    const struct {
        const char* weather;
        const char* time_of_day;
        WeatherKind kind;
        float clouds;
        float fog;
        float hours;
        float sun;
        float floodlight;
        const char* broadcast_time;
        const char* broadcast_weather;
    } rows[] = {
        {"sunny", "afternoon", WeatherKind::GoldenSunset, 0.52f, 0.0014f, 17.6f, 2.35f, 18.0f, "sunset", "clear"},
        {"sunny", "day", WeatherKind::ClearDay, 0.28f, 0.001f, 13.0f, 2.75f, 6.0f, "day", "clear"},
        {"cloudy", "day", WeatherKind::ClearDay, 0.28f, 0.001f, 13.0f, 1.75f, 6.0f, "day", "clear"},
        {"sunny", "night", WeatherKind::ClearDay, 0.28f, 0.0022f, 21.8f, 0.85f, 36.0f, "night", "clear"},
        {"rain", "night", WeatherKind::NeonRain, 0.9f, 0.0032f, 21.8f, 0.85f, 36.0f, "night", "rain"},
        {"rain-heavy", "afternoon", WeatherKind::NeonRain, 0.9f, 0.0052f, 17.6f, 1.55f, 18.0f, "sunset", "rain"},
        {"snow-light", "dusk", WeatherKind::HarborFog, 0.72f, 0.0028f, 17.6f, 1.55f, 6.0f, "dusk", "snow"},
        {"snow-heavy", "day", WeatherKind::HarborFog, 0.72f, 0.0058f, 13.0f, 1.75f, 6.0f, "day", "snow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.weather) + " " + row.time_of_day);
        // The template is loaded again for each row, so values set by one weather cannot carry
        // over and hide a field the next one fails to set.
        state.load_template(ProjectTemplate::FootballStadium);
        state.features.jov_workspace.stadium_environment.weather = row.weather;
        state.features.jov_workspace.stadium_environment.time_of_day = row.time_of_day;
        apply_stadium_environment_3d(football_stage(state), nullptr, true);
        const EnvironmentSettings& env = state.document.scene.environment;
        EXPECT_EQ(env.weather, row.kind);
        EXPECT_FLOAT_EQ(env.cloud_coverage, row.clouds);
        EXPECT_FLOAT_EQ(env.fog_density, row.fog);
        EXPECT_FLOAT_EQ(env.time_of_day_hours, row.hours);
        EXPECT_FLOAT_EQ(env.sun_intensity, row.sun);
        EXPECT_FALSE(env.custom_atmosphere_override);
        EXPECT_EQ(state.features.jov_workspace.broadcast_atmosphere.time_of_day, row.broadcast_time);
        EXPECT_EQ(state.features.jov_workspace.broadcast_atmosphere.weather, row.broadcast_weather);
        // The time is wrapped in a `std::string` so that the texts are compared. Two plain `const
        // char*` would compare addresses.
        EXPECT_EQ(state.features.jov_workspace.venue_preset.night_floodlights, std::string(row.time_of_day) == "night");
        std::size_t lights = 0;
        for (const Entity& e : state.document.scene.entities) {
            // Pitch entities are skipped by tag even if they carry a light, and the rest must have
            // "Floodlight" or "LED" in their names. Renaming the lamps in the template would take
            // them out of this check.
            if (!e.point_light || e.tag == "Pitch" || e.tag == "PitchLine") continue;
            if (e.name.find("Floodlight") == std::string::npos && e.name.find("LED") == std::string::npos) continue;
            EXPECT_EQ(e.point_light->intensity, row.floodlight) << e.name;
            ++lights;
        }
        // Without this count the loop would pass on a scene where no lamp matched, having compared
        // nothing.
        EXPECT_GT(lights, 0u);
    }
}

TEST_F(PluginCommandsTest, StadiumUpgradesBakeTheTurfWithARenderer) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::FootballStadium, &link);
    // Uploads made while the template loads are dropped here, so the list below holds only what
    // the upgrade sends.
    device.uploads.clear();
    ASSERT_TRUE(send(kArenaBuilderPluginId, "upgrade_stadium_3d").ok);
    // The order is part of the expectation: the football turf goes first, then the artificial one,
    // each uploaded once and at size 256. An extra or repeated bake would lengthen the list and
    // fail.
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"football_turf", "pro_artificial_turf_3g"}));
    EXPECT_EQ(device.sizes, (std::vector<std::uint32_t>{256, 256}));
}

}  // namespace
}  // namespace quor::editor
