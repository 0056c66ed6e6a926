// Plugin commands that change the scene, the renderer or the workspace file: the campus load, the goal net shot,
// the free-kick choreography, the articulation, the render budget's aspect and the workspace push.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/workspace_bridge.h"
#include "editor/commands/plugin_commands.h"
#include "editor/shell/studio_shell.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/render_settings.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "engine/world/team_kit.h"
#include "jov/match/broadcast_camera.h"
#include "engine/render/render_budget.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/plugin_commands_fixture.h"
#include "tests/editor/upload_recorder.h"

namespace quor::editor {
namespace {

using testing::PluginCommandsTest;
using testing::UploadRecorder;

// The scene is compared with one built directly from a spec, by the number of entities, so the
// test doesn't need to know what the campus contains.
TEST_F(PluginCommandsTest, CampusLoadFollowsTheFacilityGroup) {
    state.load_template(ProjectTemplate::FootballStadium);
    state.session.live_view = true;
    // More floors than the campus has. The expected spec below uses 4, so the command must bring 9
    // down to 4 before it builds; otherwise the entity counts would differ.
    state.features.jov_workspace.facility_campus.unlocked_floors = 9;
    ASSERT_TRUE(send(kArenaBuilderPluginId, "load_facility_campus_3d").ok);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_FALSE(state.session.live_view);
    EXPECT_EQ(state.viewport.camera.target.x, -12.0);
    EXPECT_EQ(state.viewport.camera.target.y, 4.0);
    EXPECT_EQ(state.viewport.camera.distance, 64.0f);
    EXPECT_EQ(state.viewport.camera.yaw, 0.42f);
    EXPECT_EQ(state.viewport.camera.pitch, 0.58f);
    // The selection must point into the new scene. An id kept from the stadium could name nothing,
    // or another entity, after the load.
    EXPECT_EQ(state.document.selected_entity, state.document.scene.active_player_entity());
    FacilityCampusSpec spec;
    spec.unlocked_floors = 4;
    spec.primary_hex = parse_kit_hex(state.features.jov_workspace.competition_kit.home_shirt_hex, 0x35E3A4);
    spec.secondary_hex = parse_kit_hex(state.features.jov_workspace.competition_kit.away_shirt_hex, 0x14275C);
    EXPECT_EQ(state.document.scene.entities.size(), build_club_facility_campus_scene(spec).entities.size());
}

// The command's shot is repeated by hand on a copy of the solver, and both must end with the same
// particle positions. Half width, impact point and net mesh differ per venue, so each venue needs
// its own row: 2.1 means a goal 4.2 wide, and 3.66 one 7.32 wide.
TEST_F(PluginCommandsTest, GoalNetShotMovesTheAwayNet) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    const struct {
        ProjectTemplate tpl;
        float half_width;
        Vec3 point;
    } venues[] = {{ProjectTemplate::FiveVsFiveCage, 2.1f, Vec3{0.95f, 1.25f, 0.9f}},
                  {ProjectTemplate::FootballStadium, 3.66f, Vec3{1.48f, 1.55f, 0.9f}}};
    for (const auto& [tpl, half_width, point] : venues) {
        device.invalidated.clear();
        state.load_template(tpl, &link);  // builds both nets for the venue
        EXPECT_EQ(device.invalidated, (std::vector<std::string>{"goal_net_home", "goal_net_away"}));
        // The load has just reported both nets. Emptying the list again lets the last check of the
        // round show that the shot refreshes the away net only.
        device.invalidated.clear();
        // Copied before the command is sent, so the copy and the real net start from the same
        // state. Taken afterwards, it would carry the impact twice.
        ClothNetSolver expected = state.features.away_goal_net;  // the same shot by hand
        ASSERT_TRUE(expected.apply_ball_impact(point, Vec3{25.0f, 2.5f, 3.5f}, 0.22f));
        // One step of a sixtieth of a second, the same as the command takes. Another step length
        // or number of steps would move the particles differently, and the exact comparisons below
        // would fail.
        expected.step(1.0f / 60.0f);
        ASSERT_TRUE(send(kArenaBuilderPluginId, "test_goal_net_shot").ok);
        // Fatal, because the loop indexes both particle lists by the size of one of them.
        ASSERT_EQ(state.features.away_goal_net.particles().size(), expected.particles().size());
        for (std::size_t i = 0; i < expected.particles().size(); ++i) {
            EXPECT_EQ(state.features.away_goal_net.particles()[i].position.x, expected.particles()[i].position.x) << i;
            EXPECT_EQ(state.features.away_goal_net.particles()[i].position.z, expected.particles()[i].position.z) << i;
        }
        float widest = 0.0f;
        bool moved = false;
        for (const ClothParticle& p : state.features.away_goal_net.particles()) {
            // Measured on the rest positions, which describe the net as built, so the bulge from
            // the shot doesn't count towards the width. The net is centred on z = 0, so the
            // largest absolute z is half the goal's width.
            widest = std::max(widest, std::abs(p.rest.z));
            // One particle away from its rest position is enough. This shows that the shot had an
            // effect at all, which two equally unmoved nets would not.
            moved = moved || p.position.x != p.rest.x || p.position.y != p.rest.y || p.position.z != p.rest.z;
        }
        EXPECT_NEAR(widest, half_width, 1e-4f);
        EXPECT_TRUE(moved);
        const MeshAsset* mesh = state.services.assets.get("goal_net_away");
        ASSERT_NE(mesh, nullptr);
        // The mesh has one vertex per cloth particle, so a moved particle can be written straight
        // to its vertex.
        EXPECT_EQ(mesh->vertices.size(), state.features.away_goal_net.particles().size());
        EXPECT_EQ(mesh->source_name, "Away Cloth Goal Net");
        EXPECT_EQ(device.invalidated, (std::vector<std::string>{"goal_net_away"}));
    }
    // A ball slower than 0.25 m/s does not reach the net.
    EXPECT_FALSE(trigger_goal_net_impact(football_stage(state), false, Vec3{-1.0f, 1.2f, 0.0f}, Vec3{-0.1f, 0.0f, 0.1f}, nullptr));
}

// From the city the stadium is loaded, while the cage stays, and the free-kick spot and camera
// distance follow the venue that results: 28.0 and 4.5 at distance 10.5 in the stadium, 10.5 and
// 2.0 at 8.5 in the cage.
TEST_F(PluginCommandsTest, FreekickChoreographyStartsOnTheTenthHomePlayer) {
    for (const auto& [before, after, spot_x, spot_z, distance] :
         {std::tuple{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, 28.0, 4.5, 10.5f},
          std::tuple{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, 10.5, 2.0, 8.5f}}) {
        state.load_template(before);
        state.session.live_view = true;
        ASSERT_TRUE(send(kArticulationPluginId, "play_freekick_choreo_3d").ok);
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(after));
        EXPECT_FALSE(state.session.live_view);
        EXPECT_TRUE(state.features.choreo_player.playing);
        EXPECT_EQ(state.features.choreo_player.sequence.id, "ball_place_freekick");
        EXPECT_EQ(state.features.jov_workspace.choreography.active_id, "ball_place_freekick");
        std::vector<std::uint64_t> homes;
        for (const Entity& e : state.document.scene.entities) {
            // Collected in scene order, because that order decides who is the tenth player.
            if (e.tag == "HomePlayer") homes.push_back(e.id);
        }
        ASSERT_FALSE(homes.empty());
        // Index 9 is the tenth home player. A side with fewer than ten falls back to its first:
        // with 11 entries homes[9] is selected, with 5 it is homes[0]. The check above makes sure
        // that homes[0] exists.
        EXPECT_EQ(state.document.selected_entity, homes.size() >= 10 ? homes[9] : homes[0]);
        EXPECT_EQ(state.viewport.camera.target.x, spot_x);
        EXPECT_EQ(state.viewport.camera.target.y, 1.15);
        EXPECT_EQ(state.viewport.camera.target.z, spot_z);
        EXPECT_EQ(state.viewport.camera.distance, distance);
    }
}

// The flag is compared with the workspace, not with a fixed value, so the test doesn't depend on
// whether articulation starts on or off. Three toggles pass through both states.
TEST_F(PluginCommandsTest, ArticulationReachesTheRenderer) {
    RenderSettings settings;
    RendererLink link{nullptr, &settings, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    for (int i = 0; i < 3; ++i) {
        send(kArticulationPluginId, "toggle_articulation");
        EXPECT_EQ(settings.articulation_enabled, state.features.jov_workspace.graphics_profile.secondary_articulation);
        // The intensity stays at 1 even when the toggle is off; only the disabled plugin, further
        // down, brings it to 0.
        EXPECT_EQ(settings.articulation_intensity, 1.0f);
    }
    // Here the plugin itself is switched off and no command is sent, so the test calls the sync
    // directly to carry the change to the render settings.
    plugins.manager.set_enabled(std::string(kArticulationPluginId), false);
    sync_articulation_to_renderer(plugins, &link);
    EXPECT_FALSE(settings.articulation_enabled);
    EXPECT_EQ(settings.articulation_intensity, 0.0f);
    sync_articulation_to_renderer(plugins, nullptr);  // nothing to do, nothing breaks
}

// The aspect is width divided by height: 1000 by 500 gives 2.0. A height of zero can't be divided
// by, so 800 by 0 and 0 by 0 both use 16:9, about 1.7777778.
TEST_F(PluginCommandsTest, RenderBudgetAuditTakesTheViewportAspect) {
    state.load_template(ProjectTemplate::FootballStadium);
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        float lod;
        float aspect;
    } rows[] = {
        {1000, 500, 1.0f, 2.0f},
        {640, 960, 1.5f, 640.0f / 960.0f},
        {800, 0, 0.5f, 1.7777778f},
        {0, 0, 1.0f, 1.7777778f},
    };
    for (const auto& row : rows) {
        RenderSettings settings;
        settings.viewport_width = row.width;
        settings.viewport_height = row.height;
        settings.lod_bias = row.lod;
        // The link points at this row's own settings, so the dispatcher is set up again in each
        // round; otherwise the audit would still use the previous row's link.
        RendererLink link{nullptr, &settings, nullptr};
        setup_plugin_command_dispatcher(state, plugins, &link);
        const auto r = send(kArenaBuilderPluginId, "audit_render_budget");
        // Fatal, as the report is dereferenced below.
        ASSERT_TRUE(plugins.last_render_budget);
        // Audits the same scene, assets, camera and origin as the command, leaving aspect and
        // detail bias as the inputs that can make the two reports differ.
        const RenderBudgetReport expected = audit_scene_render_budget(
            state.document.scene, state.services.assets, state.viewport.camera, row.aspect, state.services.world_streamer.origin.origin, row.lod);
        EXPECT_EQ(plugins.last_render_budget->estimated_draw_calls, expected.estimated_draw_calls);
        EXPECT_EQ(plugins.last_render_budget->estimated_triangles, expected.estimated_triangles);
        EXPECT_EQ(plugins.last_render_budget->culled_entities, expected.culled_entities);
        EXPECT_EQ(r.message, std::string("WebGPU Render Budget [") + expected.grade + "]: " +
                                 std::to_string(expected.estimated_draw_calls) + " draw · " +
                                 std::to_string(expected.estimated_triangles) + " tris · " +
                                 std::to_string(expected.culled_entities) + " culled");
    }
}

// Walks through four pushes on one studio: one that succeeds, two that fail and one that succeeds
// again. The order matters, because each push takes a revision number and the last check counts on
// all four.
TEST_F(PluginCommandsTest, WorkspacePushSavesTheGroupsAndCountsRevisions) {
    (void)testing::test_home();
    const std::filesystem::path file = jov::default_jov_workspace_file();
    // Clears the path whether it holds a file or a folder with contents, such as the blocker a
    // broken-off run of this test can leave behind. A plain remove would fail on a folder that
    // isn't empty.
    std::filesystem::remove_all(file);
    std::vector<std::string> scripts;
    // The script arrives as a view, so it is copied into a string that stays valid after the call.
    // The list is captured by reference and has to outlive the pushes.
    state.plugins.hooks.run_live_game_script = [&scripts](std::string_view js) { scripts.emplace_back(js); };
    state.features.jov_workspace.crowd_tifo.banner_code = "PUSH1";
    // Deliberately at odds with the studio's language on the next line. The file must hold "tr",
    // so the push takes the commentary language from the studio and overwrites this value.
    state.features.jov_workspace.audio_mix.commentary_lang = "en";
    state.language = Language::Turkish;
    auto r = send(kGameManagerPluginId, "sync_workspace_push");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "DUDUDER_IZIVOVEZO_V1 canlı oyuna gönderildi");
    EXPECT_EQ(state.services.log.toast_text, "DUDUDER_IZIVOVEZO_V1 -> QuorJOV synced!");
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0], "window.dispatchEvent(new CustomEvent('quor-studio-workspace-updated'));");
    EXPECT_EQ(scripts[0].size(), 71u);
    jov::JovProjectWorkspace read;
    {
        // The inner block closes the stream before the file is removed below; on Windows an open
        // file can block its removal.
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(read.apply_json(text));
    }
    EXPECT_EQ(read.crowd_tifo.banner_code, "PUSH1");
    EXPECT_EQ(read.audio_mix.commentary_lang, "tr");
    EXPECT_EQ(read.revision, 2u) << "a fresh studio pushes revision 2";
    EXPECT_EQ(read.source_app, "QuorGameStudio");

    // A folder in the file's place: the save fails, the number is used up all the same.
    std::filesystem::remove(file);
    // The folder has an entry of its own, so it can be neither opened as a file nor removed as if
    // it were empty, and the save has to fail.
    std::filesystem::create_directories(file / "blocker");
    state.language = Language::English;
    r = send(kGameManagerPluginId, "sync_workspace_push");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Workspace sync failed");
    EXPECT_EQ(state.services.log.toast_text, "Workspace sync failed");
    EXPECT_EQ(scripts.size(), 1u) << "a failed save tells the live game nothing";
    state.language = Language::Turkish;
    EXPECT_EQ(send(kGameManagerPluginId, "sync_workspace_push").message, "Çalışma alanı eşitlenemedi");
    std::filesystem::remove_all(file);
    EXPECT_TRUE(send(kGameManagerPluginId, "sync_workspace_push").ok);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(read.apply_json(text));
    // The first push wrote 2. The failed English and Turkish pushes used up 3 and 4 without
    // writing a file, so the next one that succeeds writes 5.
    EXPECT_EQ(read.revision, 5u);
    // This stream lives until the end of the test, so it is closed by hand before the file is
    // removed.
    in.close();
    std::filesystem::remove_all(file);
}

}  // namespace
}  // namespace quor::editor
