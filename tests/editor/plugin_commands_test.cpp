// Plugin commands through the plugin manager with the editor's dispatcher over a real editor state.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/plugin_commands.h"
#include "engine/assets/pbr_textures.h"
#include "engine/render/render_budget.h"
#include "engine/render/render_device.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

class PluginCommandsTest : public ::testing::Test {
protected:
    PluginCommandsTest() {
        state.turkish = false;
        register_builtin_studio_plugins(plugins.manager);
        setup_plugin_command_dispatcher(state, plugins, nullptr);
        plugins.hooks.run_ts_tests = [this] { return ++test_runs, true; };
        plugins.hooks.push_workspace = [this] { return ++pushes, true; };
        plugins.hooks.launch_venue_live = [this] { ++launches; };
        plugins.hooks.launch_choreography = [this](std::string_view id) { return choreographies.emplace_back(id), true; };
    }
    PluginCommandResult send(std::string_view plugin, std::string_view command, std::string_view args = "") {
        return plugins.manager.dispatch_command(plugin, command, args);
    }
    // The same command in English, then in Turkish (the state is reset in between by the caller).
    EditorState state;
    StudioPlugins plugins;
    int test_runs = 0;
    int pushes = 0;
    int launches = 0;
    std::vector<std::string> choreographies;
};

// Commands whose studio operations (campus, kits, crowd, replay, ball, broadcast camera, stadium PA, stinger,
// stadium upgrades, goal-net shot) are not in this build.
const std::set<std::string> kNotBuiltYet = {
    "test_goal_net_shot", "trigger_mexican_wave", "blow_referee_whistle_pa",
    "snap_tele_broadcast_cam", "cycle_match_ball_style", "apply_studio_kits_3d", "load_facility_campus_3d",
    "trigger_broadcast_stinger", "upgrade_stadium_3d", "capture_3d_replay_clip"};

TEST_F(PluginCommandsTest, EveryDeclaredCommandAnswersInBothLanguages) {
    std::size_t sent = 0;
    std::size_t answered = 0;
    for (const auto& record : std::vector<PluginRecord>(plugins.manager.plugins)) {
        for (const auto& command : record.manifest.commands) {
            for (const bool turkish : {false, true}) {
                state.turkish = turkish;
                state.project_root = "/tmp/some-project";
                const auto r = send(record.manifest.id, command.id);
                ++sent;
                SCOPED_TRACE(command.id);
                EXPECT_FALSE(r.message.empty());
                EXPECT_EQ(r.message.find("Unknown plugin command"), std::string::npos);
                EXPECT_EQ(r.message.find("Bilinmeyen eklenti komutu"), std::string::npos);
                if (command.id == "apply_3g_turf_pbr") {
                    EXPECT_FALSE(r.ok);  // no renderer in this fixture
                    EXPECT_EQ(r.message, "Renderer unavailable");
                    continue;
                }
                if (kNotBuiltYet.count(command.id)) {
                    EXPECT_FALSE(r.ok);
                    EXPECT_EQ(r.message, (turkish ? "Bu sürümde kullanılamıyor: " : "Not available in this build: ") + command.id);
                    continue;
                }
                ++answered;
                EXPECT_TRUE(r.ok) << r.message;
            }
        }
    }
    EXPECT_EQ(sent, 2u * (75 + 53 + 4));
    EXPECT_EQ(answered, 2u * (75 + 53 + 4 - 10 - 1));
    EXPECT_EQ(test_runs, 2);
    EXPECT_EQ(pushes, 2);
    EXPECT_EQ(launches, 4);
    EXPECT_EQ(choreographies, (std::vector<std::string>{"ball_place_freekick", "ball_place_freekick"}));
}

TEST_F(PluginCommandsTest, FixedRepliesInEnglishAndTurkish) {
    const struct {
        std::string_view plugin;
        const char* command;
        bool ok;
        const char* en;
        const char* tr;
    } rows[] = {
        {kGameManagerPluginId, "open_game_manager", true, "Opened JOV Game Manager tab", "JOV Oyun Yöneticisi sekmesi açıldı"},
        {kGameManagerPluginId, "open_choreo_lab", true, "Opened Choreography & Micro-Pose Lab",
         "Koreografi & Mikro-Poz Zaman Çizelgesi Lab açıldı"},
        {kGameManagerPluginId, "open_career_ops_lab", true,
         "Opened 22-Effect Staff Impact, Ticket Elasticity, Transfer & Session Policy Lab (Sub-Tab 49)",
         "22-Etki Personel, Bilet Esnekliği, Transfer & Oturum Politikası Lab (Alt Sekme 49) açıldı"},
        {kGameManagerPluginId, "open_v3_flag_lab", true, "Opened V3 AI Flags A/B Lab", "V3 AI Bayrakları A/B Laboratuvarı açıldı"},
        {kGameManagerPluginId, "run_ts_tests", false, "Could not start tests", "Test başlatılamadı (proje açık mı?)"},
        {kGameManagerPluginId, "sync_workspace_push", true, "Pushed DUDUDER_IZIVOVEZO_V1 to live game",
         "DUDUDER_IZIVOVEZO_V1 canlı oyuna gönderildi"},
        {kGameManagerPluginId, "launch_stadium_match", true, "Launched stadium match in live viewport",
         "Stadyum maçı gömülü görünümde başlatıldı"},
        {kGameManagerPluginId, "launch_hali_saha_5v5", true, "Launched Pro Halı Saha 5v5 in live viewport",
         "Pro Halı Saha 5v5 gömülü görünümde başlatıldı"},
        {kArenaBuilderPluginId, "load_stadium_3d", true, "Loaded FIFA 105x68m 3D Stadium", "FIFA 105x68m 3B Stadyum sahnesi yüklendi"},
        {kArenaBuilderPluginId, "load_hali_saha_3d", true, "Loaded Pro 3G/4G Halı Saha 3D Arena",
         "Pro 3G/4G Halı Saha 3B sahnesi yüklendi"},
        {kArticulationPluginId, "play_freekick_choreo_3d", true, "Started 3D Freekick Ball Placement choreography",
         "3B Frikik Top Koyma koreografisi başlatıldı"},
        {kArticulationPluginId, "Toggle_articulation", false, "Unknown plugin command: Toggle_articulation",
         "Bilinmeyen eklenti komutu: Toggle_articulation"},
        {kArticulationPluginId, "toggle_articulation ", false, "Unknown plugin command: toggle_articulation ",
         "Bilinmeyen eklenti komutu: toggle_articulation "},
        {kGameManagerPluginId, "toggle_articulation", false, "Unknown plugin command: toggle_articulation",
         "Bilinmeyen eklenti komutu: toggle_articulation"},
        {kGameManagerPluginId, "Open_choreo_lab", false, "Unknown plugin command: Open_choreo_lab",
         "Bilinmeyen eklenti komutu: Open_choreo_lab"},
        {kArenaBuilderPluginId, "", false, "Unknown plugin command: ", "Bilinmeyen eklenti komutu: "},
        {kArenaBuilderPluginId, "LOAD_STADIUM_3D", false, "Unknown plugin command: LOAD_STADIUM_3D",
         "Bilinmeyen eklenti komutu: LOAD_STADIUM_3D"},
    };
    for (const auto& row : rows) {
        for (const bool turkish : {false, true}) {
            state.turkish = turkish;
            const auto r = send(row.plugin, row.command, "ignored=1");
            EXPECT_EQ(r.ok, row.ok) << row.command;
            EXPECT_EQ(r.message, turkish ? row.tr : row.en) << row.command;
        }
    }
}

TEST_F(PluginCommandsTest, LabOpenersRequestTheirSubTab) {
    state.workspace_mode = 0;
    send(kGameManagerPluginId, "open_choreo_lab");
    EXPECT_EQ(state.workspace_mode, 1);
    EXPECT_EQ(state.requested_tool_tab, "jov_game_manager");
    EXPECT_EQ(plugins.requested_game_manager_subtab, 9);
    send(kGameManagerPluginId, "open_game_manager");
    EXPECT_EQ(plugins.requested_game_manager_subtab, 9);
    send(kGameManagerPluginId, "open_trophies_finances_friendly_media_lab");
    EXPECT_EQ(plugins.requested_game_manager_subtab, 72);
    std::set<int> sub_tabs;
    for (const auto& lab : builtin_lab_openers()) {
        plugins.requested_game_manager_subtab = -1;
        EXPECT_TRUE(send(kGameManagerPluginId, lab.command).ok);
        EXPECT_EQ(plugins.requested_game_manager_subtab, lab.sub_tab - 1) << lab.command;
        sub_tabs.insert(lab.sub_tab);
    }
    EXPECT_EQ(sub_tabs.size(), 70u);
    EXPECT_EQ(*sub_tabs.begin(), 5);
    EXPECT_EQ(*sub_tabs.rbegin(), 74);
}

TEST_F(PluginCommandsTest, TestsAndPushReportTheirFailures) {
    state.project_root.clear();
    EXPECT_FALSE(send(kGameManagerPluginId, "run_ts_tests").ok);
    EXPECT_EQ(test_runs, 0);
    plugins.hooks.push_workspace = [] { return false; };
    const auto r = send(kGameManagerPluginId, "sync_workspace_push");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Workspace sync failed");
    plugins.hooks = {};
    state.project_root = "/tmp/p";
    EXPECT_EQ(send(kGameManagerPluginId, "run_ts_tests").message, "Could not start tests");
    EXPECT_EQ(send(kGameManagerPluginId, "launch_stadium_match").message,
              "Not available in this build: launch_stadium_match");
}

TEST_F(PluginCommandsTest, VenuePresetFollowsTheLaunches) {
    send(kGameManagerPluginId, "launch_hali_saha_5v5");
    EXPECT_EQ(plugins.venue_id, "turf-court");
    EXPECT_EQ(plugins.team_size, 5);
    send(kGameManagerPluginId, "launch_stadium_match");
    EXPECT_EQ(plugins.venue_id, "stadium");
    EXPECT_EQ(plugins.team_size, 11);
}

TEST_F(PluginCommandsTest, ArticulationToggleFlipsAndIgnoresArguments) {
    const bool start = plugins.secondary_articulation;
    const auto first = send(kArticulationPluginId, "toggle_articulation", "anything at all");
    const auto second = send(kArticulationPluginId, "toggle_articulation");
    EXPECT_EQ(plugins.secondary_articulation, start);
    EXPECT_EQ(first.message, start ? "Secondary Articulation Rig: OFF" : "Secondary Articulation Rig: ON");
    EXPECT_EQ(second.message, start ? "Secondary Articulation Rig: ON" : "Secondary Articulation Rig: OFF");
    state.turkish = true;
    EXPECT_EQ(send(kArticulationPluginId, "toggle_articulation").message,
              start ? "İkincil Rig Eklemlemesi: KAPALI" : "İkincil Rig Eklemlemesi: AÇIK");
}

TEST_F(PluginCommandsTest, VenueGuardKeepsFootballVenues) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    state.live_view = true;
    auto r = send(kArticulationPluginId, "spawn_3d_rig_mannequin");
    EXPECT_EQ(state.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_FALSE(state.live_view);
    EXPECT_EQ(r.message, "Spawned 14-joint 3D FK rig mannequin (14 joints)");

    state.load_template(ProjectTemplate::OpenWorldCity);
    r = send(kArenaBuilderPluginId, "stage_xg_heatmap_3d");
    EXPECT_EQ(state.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(r.ok);
    const std::string prefix = "Staged 8 Wyscout xG pads, 3D replay orbit & VAR line (";
    ASSERT_EQ(r.message.rfind(prefix, 0), 0u) << r.message;
    EXPECT_TRUE(r.message.ends_with(" objs)"));
    const std::string count = r.message.substr(prefix.size(), r.message.size() - prefix.size() - 6);
    EXPECT_FALSE(count.empty());
    EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos);

    state.turkish = true;
    r = send(kArenaBuilderPluginId, "stage_freekick_arc_3d");
    EXPECT_EQ(r.message.rfind("3B stadyuma frikik barajı ve 24-noktalı Magnus yayı kuruldu (", 0), 0u);
    EXPECT_TRUE(r.message.ends_with(" objs)"));
}

TEST_F(PluginCommandsTest, RenderBudgetAuditWithoutRenderer) {
    state.load_template(ProjectTemplate::FootballStadium);
    const auto r = send(kArenaBuilderPluginId, "audit_render_budget");
    ASSERT_TRUE(plugins.last_render_budget);
    const RenderBudgetReport expected = audit_scene_render_budget(state.scene, state.assets, state.camera, 1.7777778f,
                                                                  state.world_streamer.origin.origin, 1.0f);
    const RenderBudgetReport& kept = *plugins.last_render_budget;
    EXPECT_EQ(kept.estimated_draw_calls, expected.estimated_draw_calls);
    EXPECT_EQ(kept.estimated_triangles, expected.estimated_triangles);
    EXPECT_EQ(kept.culled_entities, expected.culled_entities);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, std::string("WebGPU Render Budget [") + expected.grade + "]: " +
                             std::to_string(expected.estimated_draw_calls) + " draw · " +
                             std::to_string(expected.estimated_triangles) + " tris · " +
                             std::to_string(expected.culled_entities) + " culled");
    EXPECT_GT(expected.estimated_draw_calls, 0u);
}

TEST_F(PluginCommandsTest, TurfUploadNeedsARendererAndChangesNothingWithoutOne) {
    state.pbr_texture_set_name = "asphalt_road";
    for (const bool turkish : {false, true}) {
        state.turkish = turkish;
        const auto r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "Renderer unavailable");
    }
    EXPECT_EQ(state.pbr_texture_set_name, "asphalt_road");
}

// A device that only records the texture sets it is given.
class UploadRecorder : public IRenderDevice {
public:
    bool ensure_size(std::uint32_t, std::uint32_t) override { return false; }
    void render_scene(const Scene&, const AssetRegistry&, const ViewportCamera&, const DVec3&,
                      std::optional<std::uint64_t>, ShadingMode, TextureViewHandle) override {}
    TextureViewHandle offscreen_color_view() const override { return nullptr; }
    void invalidate_mesh(const std::string&) override {}
    void upload_pbr_texture(const std::string& name, const PbrTextureSet& set) override {
        uploads.push_back(name);
        sizes.push_back(set.width);
    }
    bool save_viewport_png(const std::filesystem::path&, std::uint32_t*, std::uint32_t*, std::string*) override {
        return false;
    }
    std::vector<std::string> uploads;
    std::vector<std::uint32_t> sizes;
};

TEST_F(PluginCommandsTest, TurfUploadGoesToTheDeviceAndTheSelection) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::BlankSandbox);
    const auto live = state.live_view;
    const auto tpl = state.current_template;
    state.selected_entity.reset();
    auto r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Uploaded Pro 3G/4G Turf PBR to GPU");
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"pro_artificial_turf_3g"}));
    EXPECT_EQ(device.sizes, (std::vector<std::uint32_t>{256}));
    EXPECT_EQ(state.pbr_texture_set_name, "pro_artificial_turf_3g");
    EXPECT_EQ(state.current_template, tpl);
    EXPECT_EQ(state.live_view, live);

    const std::uint64_t cube = state.spawn_quick_cube();
    state.select_single(cube);
    state.turkish = true;
    r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
    EXPECT_EQ(r.message, "Pro 3G/4G Sentetik Çim PBR GPU'ya yüklendi");
    EXPECT_EQ(state.scene.get(cube)->material.texture_id, "pro_artificial_turf_3g");
}

TEST(StudioPluginsStart, RegistersBuiltInsThenReadsTheStateFile) {
    (void)testing::test_home();
    {
        StudioPlugins first;
        start_studio_plugins(first);
        first.manager.set_enabled(std::string(kArenaBuilderPluginId), false);
        first.manager.set_setting(kArticulationPluginId, "intensity", "0.25");
        ASSERT_TRUE(first.manager.save_state_atomic(PluginManager::default_state_file()));
    }
    StudioPlugins second;
    start_studio_plugins(second);
    ASSERT_EQ(second.manager.plugins.size(), 3u);
    EXPECT_FALSE(second.manager.is_enabled(kArenaBuilderPluginId));
    EXPECT_EQ(second.manager.get_setting(kArticulationPluginId, "intensity", ""), "0.25");
    std::filesystem::remove(PluginManager::default_state_file());
}

TEST_F(PluginCommandsTest, ProjectPluginsAndDisabledPlugins) {
    PluginManifest project;
    project.id = "com.project.tool";
    project.name = "Project Tool";
    plugins.manager.register_or_merge_manifest(project, true);
    auto r = send("com.project.tool", "toggle_articulation");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Unknown plugin command: toggle_articulation");
    plugins.manager.set_enabled(std::string(kArticulationPluginId), false);
    const bool before = plugins.secondary_articulation;
    r = send(kArticulationPluginId, "toggle_articulation");
    EXPECT_EQ(r.message, "Plugin is disabled: Humanoid Secondary Articulation Rig");
    EXPECT_EQ(plugins.secondary_articulation, before);
    EXPECT_EQ(plugins.manager.find(kGameManagerPluginId)->command_calls, 0u);
    send(kGameManagerPluginId, "open_choreo_lab");
    EXPECT_EQ(plugins.manager.find(kGameManagerPluginId)->command_calls, 1u);
    EXPECT_EQ(plugins.manager.find(kGameManagerPluginId)->last_status, "Opened Choreography & Micro-Pose Lab");
}

TEST_F(PluginCommandsTest, EveryStagingCommandRepliesWithItsPrefixAndCountAndStagesOnce) {
    std::size_t rows = 0;
    for (const bool turkish : {false, true}) {
        state.turkish = turkish;
        for (const auto& text : builtin_staging_replies()) {
            SCOPED_TRACE(text.command);
            state.load_template(ProjectTemplate::FootballStadium);
            const auto first = send(kArenaBuilderPluginId, text.command);
            const std::size_t entities = state.scene.entities.size();
            const auto again = send(kArenaBuilderPluginId, text.command);
            ASSERT_TRUE(first.ok) << first.message;
            const std::string prefix(turkish ? text.prefix_tr : text.prefix_en);
            ASSERT_EQ(first.message.rfind(prefix, 0), 0u) << first.message;
            ASSERT_TRUE(first.message.ends_with(" objs)")) << first.message;
            const std::string count = first.message.substr(prefix.size(), first.message.size() - prefix.size() - 6);
            EXPECT_FALSE(count.empty());
            EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << count;
            EXPECT_EQ(again.message, first.message) << "a repeat replaces the director's own previews";
            EXPECT_EQ(state.scene.entities.size(), entities);
            EXPECT_EQ(state.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
            ++rows;
        }
    }
    EXPECT_EQ(rows, 2u * 39);
}

TEST_F(PluginCommandsTest, FacilityStagingLoadsTheCampusUnlessAFootballVenueShows) {
    const struct {
        ProjectTemplate before;
        ProjectTemplate after;
        bool scene_kept;
    } rows[] = {
        {ProjectTemplate::OpenWorldCity, ProjectTemplate::ClubFacilityCampus, false},
        {ProjectTemplate::ClubFacilityCampus, ProjectTemplate::ClubFacilityCampus, false},  // loaded again
        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true},
        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium, true},
    };
    for (const char* command :
         {"stage_career_ops_3d", "stage_facility_decor_3d", "stage_facility_mind_3d", "stage_workforce_contracts_3d"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(command) + " from template " + std::to_string(int(row.before)));
            state.load_template(row.before);
            state.live_view = true;
            state.scene.spawn("Marker kept unless the scene is replaced", Transform64{});
            const auto r = send(kArenaBuilderPluginId, command);
            EXPECT_TRUE(r.ok) << r.message;
            EXPECT_EQ(state.current_template, static_cast<std::uint8_t>(row.after));
            // Entity ids start again in a new scene: the marker is found by its name.
            const bool kept = std::any_of(state.scene.entities.begin(), state.scene.entities.end(), [](const Entity& e) {
                return e.name == "Marker kept unless the scene is replaced";
            });
            EXPECT_EQ(kept, row.scene_kept);
            EXPECT_FALSE(state.live_view);
        }
    }
    // A stadium-row command from the campus loads the stadium.
    state.load_template(ProjectTemplate::ClubFacilityCampus);
    EXPECT_TRUE(send(kArenaBuilderPluginId, "stage_live_match_runtime_3d").ok);
    EXPECT_EQ(state.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}

}  // namespace
}  // namespace quor::editor
