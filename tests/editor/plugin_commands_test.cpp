// Plugin commands through the plugin manager with the editor's dispatcher over a real editor state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "quor_source_dir.h"

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/lab_kit.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/workspace_bridge.h"
#include "editor/commands/plugin_commands.h"
#include "editor/shell/studio_shell.h"
#include "engine/assets/match_balls.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "engine/world/team_kit.h"
#include "jov/directors/director_registry.h"
#include "jov/match/broadcast_camera.h"
#include "engine/render/render_budget.h"
#include "engine/render/render_device.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/upload_recorder.h"

namespace quor::editor {
namespace {

class PluginCommandsTest : public ::testing::Test {
protected:
    PluginCommandsTest() {
        state.language = Language::English;
        register_builtin_studio_plugins(plugins.manager);
        setup_plugin_command_dispatcher(state, plugins, nullptr);
        plugins.hooks.run_ts_tests = [this] { return !state.session.project_root.empty() && (++test_runs, true); };
        plugins.hooks.launch_venue_live = [this] { ++launches; };
    }
    PluginCommandResult send(std::string_view plugin, std::string_view command, std::string_view args = "") {
        return plugins.manager.dispatch_command(plugin, command, args);
    }
    // The same command in English, then in Turkish (the state is reset in between by the caller).
    EditorState state;
    StudioPlugins plugins;
    int test_runs = 0;
    int launches = 0;
};

TEST_F(PluginCommandsTest, EveryDeclaredCommandAnswersInBothLanguages) {
    std::size_t sent = 0;
    std::size_t answered = 0;
    for (const auto& record : std::vector<PluginRecord>(plugins.manager.plugins)) {
        for (const auto& command : record.manifest.commands) {
            for (const bool turkish : {false, true}) {
                state.language = language_of(turkish);
                state.session.project_root = "/tmp/some-project";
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
                EXPECT_EQ(r.message.find("Not available in this build"), std::string::npos);
                EXPECT_EQ(r.message.find("Bu sürümde kullanılamıyor"), std::string::npos);
                ++answered;
                EXPECT_TRUE(r.ok) << r.message;
            }
        }
    }
    EXPECT_EQ(sent, 2u * (75 + 53 + 4));
    EXPECT_EQ(answered, 2u * (75 + 53 + 4 - 1));
    EXPECT_EQ(test_runs, 2);
    EXPECT_EQ(state.features.workspace_revision, 3u);
    EXPECT_EQ(launches, 4);
    EXPECT_EQ(state.features.choreo_player.sequence.id, "ball_place_freekick");
}

TEST_F(PluginCommandsTest, FixedRepliesInEnglishAndTurkish) {
    const struct {
        std::string_view plugin;
        std::string command;
        bool ok;
        std::string en;
        std::string tr;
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
        {kArenaBuilderPluginId, "load_stadium_3", false, "Unknown plugin command: load_stadium_3",
         "Bilinmeyen eklenti komutu: load_stadium_3"},  // 14 bytes
        {kArenaBuilderPluginId, "stage_trophies_finances_friendly_media_3dX", false,
         "Unknown plugin command: stage_trophies_finances_friendly_media_3dX",
         "Bilinmeyen eklenti komutu: stage_trophies_finances_friendly_media_3dX"},  // 42 bytes
        // The command as sent comes from outside: repeated escaped (a terminal sequence, a line break, a byte of no
        // UTF-8 as '?') and cut to 64 bytes, followed by its length.
        {kArticulationPluginId, "bad\x1b[2Jname\n", false, "Unknown plugin command: bad?[2Jname?",
         "Bilinmeyen eklenti komutu: bad?[2Jname?"},
        {kGameManagerPluginId, "open\xFF\xC2\x85lab", false, "Unknown plugin command: open???lab",
         "Bilinmeyen eklenti komutu: open???lab"},
        {kArenaBuilderPluginId, std::string(100, 'x') + "\n", false,
         "Unknown plugin command: " + std::string(64, 'x') + "... (101 bytes)",
         "Bilinmeyen eklenti komutu: " + std::string(64, 'x') + "... (101 bytes)"},
    };
    for (const auto& row : rows) {
        for (const bool turkish : {false, true}) {
            state.language = language_of(turkish);
            const auto r = send(row.plugin, row.command, "ignored=1");
            EXPECT_EQ(r.ok, row.ok) << row.command;
            EXPECT_EQ(r.message, turkish ? row.tr : row.en) << row.command;
        }
    }
}

TEST_F(PluginCommandsTest, LabOpenersRequestTheirSubTab) {
    state.dock.workspace_mode = 0;
    send(kGameManagerPluginId, "open_choreo_lab");
    EXPECT_EQ(state.dock.workspace_mode, 1);
    EXPECT_EQ(state.dock.requested_tool_tab, "jov_game_manager");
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
    plugins.hooks = {};
    state.session.project_root = "/tmp/p";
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
    EXPECT_EQ(state.features.jov_workspace.venue_preset.venue, "stadium");
    EXPECT_EQ(state.features.jov_workspace.venue_preset.team_size, 11u);
    send(kGameManagerPluginId, "launch_hali_saha_5v5");
    EXPECT_EQ(state.features.jov_workspace.venue_preset.venue, "turf-court");
    EXPECT_EQ(state.features.jov_workspace.venue_preset.team_size, 5u);
}

TEST_F(PluginCommandsTest, ArticulationToggleFlipsAndIgnoresArguments) {
    const bool start = state.features.jov_workspace.graphics_profile.secondary_articulation;
    const auto first = send(kArticulationPluginId, "toggle_articulation", "anything at all");
    EXPECT_EQ(state.features.jov_workspace.graphics_profile.secondary_articulation, !start);  // the workspace's switch is the one the toggle flips
    const auto second = send(kArticulationPluginId, "toggle_articulation");
    EXPECT_EQ(state.features.jov_workspace.graphics_profile.secondary_articulation, start);
    EXPECT_EQ(first.message, start ? "Secondary Articulation Rig: OFF" : "Secondary Articulation Rig: ON");
    EXPECT_EQ(second.message, start ? "Secondary Articulation Rig: ON" : "Secondary Articulation Rig: OFF");
    state.language = Language::Turkish;
    EXPECT_EQ(send(kArticulationPluginId, "toggle_articulation").message,
              start ? "İkincil Rig Eklemlemesi: KAPALI" : "İkincil Rig Eklemlemesi: AÇIK");
}

TEST_F(PluginCommandsTest, VenueGuardKeepsFootballVenues) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    state.session.live_view = true;
    auto r = send(kArticulationPluginId, "spawn_3d_rig_mannequin");
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_FALSE(state.session.live_view);
    EXPECT_EQ(r.message, "Spawned 14-joint 3D FK rig mannequin (14 joints)");

    state.load_template(ProjectTemplate::OpenWorldCity);
    r = send(kArenaBuilderPluginId, "stage_xg_heatmap_3d");
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(r.ok);
    const std::string prefix = "Staged 8 Wyscout xG pads, 3D replay orbit & VAR line (";
    ASSERT_EQ(r.message.rfind(prefix, 0), 0u) << r.message;
    EXPECT_TRUE(r.message.ends_with(" objs)"));
    const std::string count = r.message.substr(prefix.size(), r.message.size() - prefix.size() - 6);
    EXPECT_FALSE(count.empty());
    EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos);

    state.language = Language::Turkish;
    r = send(kArenaBuilderPluginId, "stage_freekick_arc_3d");
    EXPECT_EQ(r.message.rfind("3B stadyuma frikik barajı ve 24-noktalı Magnus yayı kuruldu (", 0), 0u);
    EXPECT_TRUE(r.message.ends_with(" objs)"));
}

TEST_F(PluginCommandsTest, RenderBudgetAuditWithoutRenderer) {
    state.load_template(ProjectTemplate::FootballStadium);
    const auto r = send(kArenaBuilderPluginId, "audit_render_budget");
    ASSERT_TRUE(plugins.last_render_budget);
    const RenderBudgetReport expected = audit_scene_render_budget(state.document.scene, state.services.assets, state.viewport.camera, 1.7777778f,
                                                                  state.services.world_streamer.origin.origin, 1.0f);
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
    state.services.pbr_texture_set_name = "asphalt_road";
    for (const bool turkish : {false, true}) {
        state.language = language_of(turkish);
        const auto r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "Renderer unavailable");
    }
    EXPECT_EQ(state.services.pbr_texture_set_name, "asphalt_road");
}

using testing::UploadRecorder;

TEST_F(PluginCommandsTest, TurfUploadGoesToTheDeviceAndTheSelection) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::BlankSandbox);
    const auto live = state.session.live_view;
    const auto tpl = state.document.current_template;
    state.document.selected_entity.reset();
    auto r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Uploaded Pro 3G/4G Turf PBR to GPU");
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"pro_artificial_turf_3g"}));
    EXPECT_EQ(device.sizes, (std::vector<std::uint32_t>{256}));
    EXPECT_EQ(state.services.pbr_texture_set_name, "pro_artificial_turf_3g");
    EXPECT_EQ(state.document.current_template, tpl);
    EXPECT_EQ(state.session.live_view, live);

    const std::uint64_t cube = state.spawn_quick_cube();
    state.select_single(cube);
    state.language = Language::Turkish;
    r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
    EXPECT_EQ(r.message, "Pro 3G/4G Sentetik Çim PBR GPU'ya yüklendi");
    EXPECT_EQ(state.document.scene.get(cube)->material.texture_id, "pro_artificial_turf_3g");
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
    EXPECT_EQ(r.message, "Unknown plugin command: toggle_articulation — a project plugin's command opens one of "
                         "its studio tabs or web-game routes by their id, and Project Tool has neither named "
                         "toggle_articulation");
    plugins.manager.set_enabled(std::string(kArticulationPluginId), false);
    const bool before = state.features.jov_workspace.graphics_profile.secondary_articulation;
    r = send(kArticulationPluginId, "toggle_articulation");
    EXPECT_EQ(r.message, "Plugin is disabled: Humanoid Secondary Articulation Rig");
    EXPECT_EQ(state.features.jov_workspace.graphics_profile.secondary_articulation, before);
    EXPECT_EQ(plugins.manager.find(kGameManagerPluginId)->command_calls, 0u);
    send(kGameManagerPluginId, "open_choreo_lab");
    EXPECT_EQ(plugins.manager.find(kGameManagerPluginId)->command_calls, 1u);
    EXPECT_EQ(plugins.manager.find(kGameManagerPluginId)->last_status, "Opened Choreography & Micro-Pose Lab");
}

// A project plugin is data: the guide's example opens its tab and its routes, and every other command, or a tab the
// studio does not have, gets "Unknown plugin command: " as any plugin's unknown command does, then why.
TEST_F(PluginCommandsTest, ProjectPluginCommandsOpenTheirTabsAndRoutesAndRefuseTheRest) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/plugins/examples/match_day.quorplugin.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto manifest = PluginManifest::from_json(text);
    ASSERT_TRUE(manifest);
    manifest->studio_tabs.push_back("no_such_tab");
    ASSERT_TRUE(plugins.manager.register_or_merge_manifest(*manifest, true));
    const std::string id = manifest->id;

    const struct {
        Language lang;
        std::string command;
        bool ok;
        std::string message;
    } cases[] = {
        {Language::English, "jov_bridge", true, "Opened JOV 2027 Bridge tab"},
        {Language::Turkish, "jov_bridge", true, "JOV 2027 Bridge sekmesi açıldı"},
        {Language::English, "street_match", false,
         "Route index.html#game?street=1&venue=turf-court&size=7 kept, not shown: no project open"},
        {Language::English, "main_menu", false, "Route index.html#menu kept, not shown: no project open"},
        {Language::English, "no_such_tab", false,
         "Unknown plugin command: no_such_tab — the studio has no tools tab \"no_such_tab\""},
        {Language::Turkish, "no_such_tab", false,
         "Bilinmeyen eklenti komutu: no_such_tab — stüdyoda \"no_such_tab\" araç sekmesi yok"},
        {Language::English, "export_game", false,
         "Unknown plugin command: export_game — a project plugin's command opens one of its studio tabs or "
         "web-game routes by their id, and Match Day Shortcuts has neither named export_game"},
        {Language::English, "no\x1b[2J\nway", false,
         "Unknown plugin command: no?[2J?way — a project plugin's command opens one of its studio tabs or "
         "web-game routes by their id, and Match Day Shortcuts has neither named no?[2J?way"},
        {Language::Turkish, "Jov_bridge", false,
         "Bilinmeyen eklenti komutu: Jov_bridge — proje eklentisinin komutu kendi stüdyo sekmelerinden veya web "
         "oyunu rotalarından birini id'siyle açar; Match Day Shortcuts bu ada sahip değil"},
    };
    for (const auto& c : cases) {
        state.language = c.lang;
        state.dock.requested_tool_tab.clear();
        const std::string route_before = state.session.live_route;
        const auto r = send(id, c.command);
        EXPECT_EQ(r.ok, c.ok) << c.command;
        EXPECT_EQ(r.message, c.message) << c.command;
        EXPECT_EQ(state.dock.requested_tool_tab, c.ok ? c.command : "") << c.command;
        const auto route = std::find_if(manifest->routes.begin(), manifest->routes.end(),
                                        [&](const PluginRouteSpec& s) { return s.id == c.command; });
        EXPECT_EQ(state.session.live_route, route != manifest->routes.end() ? route->route : route_before) << c.command;
    }
    EXPECT_FALSE(state.session.live_view);
}

TEST_F(PluginCommandsTest, EveryStagingCommandRepliesWithItsPrefixAndCountAndStagesOnce) {
    std::size_t rows = 0;
    for (const bool turkish : {false, true}) {
        state.language = language_of(turkish);
        for (const auto& text : builtin_staging_replies()) {
            SCOPED_TRACE(text.command);
            state.load_template(ProjectTemplate::FootballStadium);
            const auto first = send(kArenaBuilderPluginId, text.command);
            const std::size_t entities = state.document.scene.entities.size();
            const auto again = send(kArenaBuilderPluginId, text.command);
            ASSERT_TRUE(first.ok) << first.message;
            const std::string prefix(turkish ? text.prefix_tr : text.prefix_en);
            ASSERT_EQ(first.message.rfind(prefix, 0), 0u) << first.message;
            ASSERT_TRUE(first.message.ends_with(" objs)")) << first.message;
            const std::string count = first.message.substr(prefix.size(), first.message.size() - prefix.size() - 6);
            EXPECT_FALSE(count.empty());
            EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos) << count;
            EXPECT_EQ(again.message, first.message) << "a repeat replaces the director's own previews";
            EXPECT_EQ(state.document.scene.entities.size(), entities);
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
            ++rows;
        }
    }
    EXPECT_EQ(rows, 2u * 39);
}

// A director registered with a staging command is staged by the studio and has a reply text, in both directions.
TEST_F(PluginCommandsTest, EveryRegisteredStagingCommandHasAReplyRowAndEveryReplyRowARegistryRow) {
    std::set<std::string_view> registered;
    for (const jov::DirectorEntry& entry : jov::director_registry())
        if (!entry.staging_command.empty()) registered.insert(entry.staging_command);
    std::set<std::string_view> replied;
    for (const auto& text : builtin_staging_replies()) replied.insert(text.command);
    EXPECT_EQ(registered, replied);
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
            state.session.live_view = true;
            state.document.scene.spawn("Marker kept unless the scene is replaced", Transform64{});
            const auto r = send(kArenaBuilderPluginId, command);
            EXPECT_TRUE(r.ok) << r.message;
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.after));
            // Entity ids start again in a new scene: the marker is found by its name.
            const bool kept = std::any_of(state.document.scene.entities.begin(), state.document.scene.entities.end(), [](const Entity& e) {
                return e.name == "Marker kept unless the scene is replaced";
            });
            EXPECT_EQ(kept, row.scene_kept);
            EXPECT_FALSE(state.session.live_view);
        }
    }
    // A stadium-row command from the campus loads the stadium.
    state.load_template(ProjectTemplate::ClubFacilityCampus);
    EXPECT_TRUE(send(kArenaBuilderPluginId, "stage_live_match_runtime_3d").ok);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}


// Whether the string starts with `head` and ends with `end`, with a decimal number between them.
bool is_count_reply(const std::string& text, std::string_view head, std::string_view end, std::string* number = nullptr) {
    if (!text.starts_with(head) || !text.ends_with(end) || text.size() <= head.size() + end.size()) return false;
    const std::string n = text.substr(head.size(), text.size() - head.size() - end.size());
    if (number != nullptr) *number = n;
    return n.find_first_not_of("0123456789") == std::string::npos;
}

std::size_t count_tagged(const Scene& scene, std::string_view a, std::string_view b = {}) {
    return static_cast<std::size_t>(std::count_if(scene.entities.begin(), scene.entities.end(),
                                                  [&](const Entity& e) { return e.tag == a || (!b.empty() && e.tag == b); }));
}

TEST_F(PluginCommandsTest, EffectCommandsWithFixedRepliesInBothLanguages) {
    const struct {
        const char* command;
        ProjectTemplate before;
        ProjectTemplate after;
        const char* en;
        const char* tr;
    } rows[] = {
        {"load_facility_campus_3d", ProjectTemplate::FootballStadium, ProjectTemplate::ClubFacilityCampus,
         "Loaded 4-Story 33-Room 3D Club Facility Campus", "4-Katlı 33 Odalı 3B Kulüp Tesisi Kampüsü yüklendi"},
        {"test_goal_net_shot", ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium,
         "Fired test shot into 3D Spring-Mass goal net", "3B Spring-Mass kale ağına test şutu gönderildi"},
        {"test_goal_net_shot", ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage,
         "Fired test shot into 3D Spring-Mass goal net", "3B Spring-Mass kale ağına test şutu gönderildi"},
        {"snap_tele_broadcast_cam", ProjectTemplate::NeonDriftTrack, ProjectTemplate::FootballStadium,
         "Framed 3D stadium with 26° Tele Broadcast lens", "3B stadyum 26° Tele Yayın kamerasına kadrajlandı"},
    };
    for (const auto& row : rows) {
        for (const bool turkish : {false, true}) {
            SCOPED_TRACE(std::string(row.command) + (turkish ? " tr" : " en"));
            state.load_template(row.before);
            state.session.live_view = true;
            state.language = language_of(turkish);
            const auto r = send(kArenaBuilderPluginId, row.command);
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.message, turkish ? row.tr : row.en);
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.after));
            EXPECT_FALSE(state.session.live_view);
        }
    }
}

TEST_F(PluginCommandsTest, WhistleLeavesSceneTemplateAndLiveFlag) {
    state.load_template(ProjectTemplate::BlankSandbox);
    state.session.live_view = true;
    const std::size_t entities = state.document.scene.entities.size();
    for (const bool turkish : {false, true}) {
        state.language = language_of(turkish);
        state.features.stadium_sfx_preview.clear();
        state.features.audio_cue_director->clear_history();
        const auto r = send(kArenaBuilderPluginId, "blow_referee_whistle_pa");
        ASSERT_FALSE(state.features.audio_cue_director->history.empty());
        EXPECT_EQ(state.features.audio_cue_director->history.front().rule_id, "match_has_started");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.message, turkish ? "Hakem düdüğü + Stadyum PA yankısı çalındı"
                                     : "Played Referee Whistle with Stadium PA Reverb");
        EXPECT_EQ(state.features.stadium_sfx_preview.size(), 96u);
    }
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::BlankSandbox));
    EXPECT_EQ(state.document.scene.entities.size(), entities);
    EXPECT_TRUE(state.session.live_view);
}

TEST_F(PluginCommandsTest, BallStyleCyclesThroughTheTable) {
    const struct {
        const char* current;
        const char* next;
        const char* en;
        const char* tr;
        float drag;
        float restitution;
    } rows[] = {
        {"classic", "orange", "Switched 32-panel ball style: Winter Orange", "32-panelli top stili değiştirildi: Turuncu", 0.22f, 0.54f},
        {"futsal", "training-light", "Switched 32-panel ball style: Training Light",
         "32-panelli top stili değiştirildi: Hafif Antrenman", 0.2464f, 0.6048f},
        {"training-light", "power-heavy", "Switched 32-panel ball style: Power Heavy",
         "32-panelli top stili değiştirildi: Ağır Güç Topu", 0.198f, 0.4968f},
        {"power-heavy", "classic", "Switched 32-panel ball style: Classic", "32-panelli top stili değiştirildi: Klasik", 0.22f, 0.54f},
        {"no-such-ball", "classic", "Switched 32-panel ball style: Classic", "32-panelli top stili değiştirildi: Klasik", 0.22f, 0.54f},
        {"", "classic", "Switched 32-panel ball style: Classic", "32-panelli top stili değiştirildi: Klasik", 0.22f, 0.54f},
    };
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::FootballStadium);
    for (const auto& row : rows) {
        for (const bool turkish : {false, true}) {
            SCOPED_TRACE(row.current);
            state.language = language_of(turkish);
            state.features.jov_workspace.ball_training.ball_style = row.current;
            device.invalidated.clear();
            const auto r = send(kArenaBuilderPluginId, "cycle_match_ball_style");
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.message, turkish ? row.tr : row.en);
            EXPECT_EQ(state.features.jov_workspace.ball_training.ball_style, row.next);
            EXPECT_NEAR(state.features.jov_workspace.ball.drag_coeff_base, row.drag, 1e-5f);
            EXPECT_NEAR(state.features.jov_workspace.ball.turf_restitution, row.restitution, 1e-5f);
            // The lab match's ball plays with the same values.
            EXPECT_NEAR(state.features.lab_ball_config.drag_coeff_base, row.drag, 1e-5f);
            EXPECT_NEAR(state.features.lab_ball_config.turf_restitution, row.restitution, 1e-5f);
            EXPECT_EQ(device.invalidated, (std::vector<std::string>{"soccer_ball"}));
        }
    }
    ASSERT_NE(state.services.assets.get("soccer_ball"), nullptr);
    const auto ball = std::find_if(state.document.scene.entities.begin(), state.document.scene.entities.end(),
                                   [](const Entity& e) { return e.tag == "Ball"; });
    ASSERT_NE(ball, state.document.scene.entities.end());
    ASSERT_TRUE(ball->mesh);
    EXPECT_EQ(ball->mesh->kind, MeshKind::Imported);
    EXPECT_EQ(ball->mesh->asset_id, "soccer_ball");
    EXPECT_EQ(ball->material.base_color, (Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(ball->material.metallic, 0.02f);
    EXPECT_FLOAT_EQ(ball->material.roughness, ball_style_spec("classic").roughness_b);
}

TEST_F(PluginCommandsTest, StudioKitsDressEveryPlayer) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    for (const auto& [before, after] : {std::pair{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium},
                                        std::pair{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage}}) {
        for (const bool turkish : {false, true}) {
            state.load_template(before);
            state.session.live_view = true;
            state.language = language_of(turkish);
            device.uploads.clear();
            device.sizes.clear();
            const auto r = send(kArenaBuilderPluginId, "apply_studio_kits_3d");
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(after));
            EXPECT_FALSE(state.session.live_view);
            const std::size_t players = count_tagged(state.document.scene, "HomePlayer", "AwayPlayer");
            EXPECT_GT(players, 0u);
            EXPECT_EQ(r.message, turkish ? "14-desen PBR formalar 3B sahaya giydirildi: " + std::to_string(players) + " oyuncu"
                                         : "Applied 14-pattern PBR kits in 3D: " + std::to_string(players) + " players");
            EXPECT_EQ(device.uploads, (std::vector<std::string>{"jov_kit_home", "jov_kit_away"}));
            EXPECT_EQ(device.sizes, (std::vector<std::uint32_t>{256, 256}));
            for (const Entity& e : state.document.scene.entities) {
                if (e.tag != "HomePlayer" && e.tag != "AwayPlayer") continue;
                EXPECT_EQ(e.material.texture_id, e.tag == "HomePlayer" ? "jov_kit_home" : "jov_kit_away");
                EXPECT_FLOAT_EQ(e.material.metallic, 0.04f);
                EXPECT_FLOAT_EQ(e.material.roughness, 0.68f);
            }
        }
    }
    // Without a renderer the players are dressed all the same, and nothing is uploaded.
    setup_plugin_command_dispatcher(state, plugins, nullptr);
    device.uploads.clear();
    state.language = Language::English;
    EXPECT_TRUE(send(kArenaBuilderPluginId, "apply_studio_kits_3d").ok);
    EXPECT_TRUE(device.uploads.empty());
}

TEST_F(PluginCommandsTest, MexicanWaveRebuildsOneCrowdOnTheStadium) {
    for (const ProjectTemplate before : {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FootballStadium}) {
        for (const bool turkish : {false, true}) {
            state.load_template(before);
            state.session.live_view = true;
            state.language = language_of(turkish);
            state.features.jov_workspace.crowd_tifo.wave_mode = "calm";
            state.features.jov_workspace.crowd_tifo.banner_code = "ab-c!d";
            const auto first = send(kArenaBuilderPluginId, "trigger_mexican_wave");
            const auto again = send(kArenaBuilderPluginId, "trigger_mexican_wave");
            EXPECT_TRUE(first.ok);
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
            EXPECT_FALSE(state.session.live_view);
            EXPECT_EQ(state.features.jov_workspace.crowd_tifo.wave_mode, "mexican_wave");
            EXPECT_EQ(state.features.jov_workspace.crowd_tifo.banner_code, "ABCD");
            std::size_t batches = 0;
            std::size_t members = 0;
            for (const InstanceBatch& b : state.document.scene.instance_batches) {
                if (b.name.find("Stadium Crowd") == std::string::npos) continue;
                ++batches;
                members = b.items.size();
            }
            EXPECT_EQ(batches, 1u);
            EXPECT_GT(members, 0u);
            const std::string n = std::to_string(members);
            EXPECT_EQ(first.message, turkish ? "360° Meksika Dalgası başlatıldı: " + n + " GPU fans"
                                             : "Started 360° Mexican Wave: " + n + " GPU fans");
            EXPECT_EQ(again.message, first.message);
        }
    }
}

TEST_F(PluginCommandsTest, ReplayClipCapturesAndPlaysBack) {
    for (const bool turkish : {false, true}) {
        state.load_template(ProjectTemplate::OpenWorldCity);
        state.language = language_of(turkish);
        const auto r = send(kArenaBuilderPluginId, "capture_3d_replay_clip");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        std::string frames;
        EXPECT_TRUE(turkish ? is_count_reply(r.message, "3B gol tekrarı yakalandı: ", " kare · 3 yer imi", &frames)
                            : is_count_reply(r.message, "Captured 3D goal highlight reel: ", " frames · 3 bookmarks", &frames))
            << r.message;
        EXPECT_GE(std::stoul(frames), 120u);  // 4 s at 30 per second
        EXPECT_TRUE(state.features.replay.playing);
        EXPECT_FLOAT_EQ(state.features.replay.speed, 0.35f);
    }
}

TEST_F(PluginCommandsTest, TeleCameraSnapsTheViewportToTheDirectorsShot) {
    state.load_template(ProjectTemplate::OpenWorldCity);
    state.features.jov_workspace.camera_rig.mode = "broadcast";
    ASSERT_TRUE(send(kArenaBuilderPluginId, "snap_tele_broadcast_cam").ok);
    EXPECT_EQ(state.features.jov_workspace.camera_rig.mode, "tele");
    EXPECT_EQ(state.features.broadcast_camera_director.mode, jov::broadcast_camera_mode_from_key("tele"));
    EXPECT_TRUE(state.features.broadcast_camera_director.has_shot);
    ViewportCamera expected = state.viewport.camera;
    jov::broadcast_shot_to_orbit(state.features.broadcast_camera_director.current, expected.target, expected.distance,
                                 expected.yaw, expected.pitch, expected.fov_deg);
    EXPECT_EQ(state.viewport.camera.target.x, expected.target.x);
    EXPECT_EQ(state.viewport.camera.target.z, expected.target.z);
    EXPECT_EQ(state.viewport.camera.distance, expected.distance);
    EXPECT_EQ(state.viewport.camera.yaw, expected.yaw);
    EXPECT_EQ(state.viewport.camera.pitch, expected.pitch);
    EXPECT_EQ(state.viewport.camera.fov_deg, expected.fov_deg);
}

TEST_F(PluginCommandsTest, StingerTakesTheNextVariantAndRemembersIt) {
    std::set<std::string> seen;
    for (const bool turkish : {false, true, false, true}) {
        state.language = language_of(turkish);
        state.session.live_view = true;
        const std::string before = state.features.jov_workspace.broadcast_analytics.stinger_variant;
        const auto r = send(kArenaBuilderPluginId, "trigger_broadcast_stinger");
        const std::string& now = state.features.jov_workspace.broadcast_analytics.stinger_variant;
        EXPECT_TRUE(r.ok);
        EXPECT_NE(now, before);
        EXPECT_TRUE(jov::BroadcastAnalyticsWorkspaceSnapshot::is_valid_stinger_variant(now)) << now;
        EXPECT_EQ(r.message, (turkish ? "3B Yayın Stinger perdesi oynatıldı: " : "Triggered 3D Broadcast Stinger: ") + now);
        EXPECT_FALSE(state.session.live_view);
        EXPECT_NE(state.features.broadcast_stinger_director.phase, 0) << "the cover runs";
        seen.insert(now);
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(PluginCommandsTest, StadiumUpgradesReportTierStructuresAndMascots) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    state.session.live_view = true;
    auto r = send(kArenaBuilderPluginId, "upgrade_stadium_3d");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state.session.live_view);
    EXPECT_TRUE(r.message.starts_with("Applied 3D Stadium upgrades (Tier 1 · ")) << r.message;
    EXPECT_TRUE(r.message.ends_with(" structs · 0 mascots)")) << r.message;
    const auto& env = state.features.jov_workspace.stadium_environment;
    EXPECT_EQ(env.pitch_condition, "worn");
    EXPECT_EQ(env.grass_style, "community");
    EXPECT_EQ(env.pitch_style, "classic");
    EXPECT_EQ(env.goal_style, "classic");
    EXPECT_EQ(env.goal_net_system, "loose");
    EXPECT_EQ(state.features.jov_workspace.stadium_architect.seat_capacity, 600);

    StadiumBuildState& build = state.features.shared->stadium_architect_director.state;
    build.seat_capacity = 2000;
    build.mascots[0] = StadiumMascotSlot{"live-lion", true};
    state.language = Language::Turkish;
    r = send(kArenaBuilderPluginId, "upgrade_stadium_3d");
    const std::size_t entities = state.document.scene.entities.size();
    const auto again = send(kArenaBuilderPluginId, "upgrade_stadium_3d");
    EXPECT_TRUE(r.message.starts_with("3B Stadyum yükseltmesi uygulandı (Kat 4 · ")) << r.message;
    EXPECT_TRUE(r.message.ends_with(" yapı · 1 maskot)")) << r.message;
    EXPECT_EQ(again.message, r.message);
    EXPECT_EQ(state.document.scene.entities.size(), entities) << "a second build replaces the first";
    EXPECT_EQ(state.features.jov_workspace.stadium_architect.seat_capacity, 2000);
    EXPECT_EQ(state.features.jov_workspace.stadium_architect.mascot_nw, "live-lion");
    EXPECT_EQ(state.features.jov_workspace.club_economy.stadium_capacity, 2000);
    EXPECT_EQ(state.features.jov_workspace.club_economy.live_mascot_count, 1);
}

TEST_F(PluginCommandsTest, CampusLoadFollowsTheFacilityGroup) {
    state.load_template(ProjectTemplate::FootballStadium);
    state.session.live_view = true;
    state.features.jov_workspace.facility_campus.unlocked_floors = 9;
    ASSERT_TRUE(send(kArenaBuilderPluginId, "load_facility_campus_3d").ok);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_FALSE(state.session.live_view);
    EXPECT_EQ(state.viewport.camera.target.x, -12.0);
    EXPECT_EQ(state.viewport.camera.target.y, 4.0);
    EXPECT_EQ(state.viewport.camera.distance, 64.0f);
    EXPECT_EQ(state.viewport.camera.yaw, 0.42f);
    EXPECT_EQ(state.viewport.camera.pitch, 0.58f);
    EXPECT_EQ(state.document.selected_entity, state.document.scene.active_player_entity());
    FacilityCampusSpec spec;
    spec.unlocked_floors = 4;
    spec.primary_hex = parse_kit_hex(state.features.jov_workspace.competition_kit.home_shirt_hex, 0x35E3A4);
    spec.secondary_hex = parse_kit_hex(state.features.jov_workspace.competition_kit.away_shirt_hex, 0x14275C);
    EXPECT_EQ(state.document.scene.entities.size(), build_club_facility_campus_scene(spec).entities.size());
}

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
        device.invalidated.clear();
        ClothNetSolver expected = state.features.away_goal_net;  // the same shot by hand
        ASSERT_TRUE(expected.apply_ball_impact(point, Vec3{25.0f, 2.5f, 3.5f}, 0.22f));
        expected.step(1.0f / 60.0f);
        ASSERT_TRUE(send(kArenaBuilderPluginId, "test_goal_net_shot").ok);
        ASSERT_EQ(state.features.away_goal_net.particles().size(), expected.particles().size());
        for (std::size_t i = 0; i < expected.particles().size(); ++i) {
            EXPECT_EQ(state.features.away_goal_net.particles()[i].position.x, expected.particles()[i].position.x) << i;
            EXPECT_EQ(state.features.away_goal_net.particles()[i].position.z, expected.particles()[i].position.z) << i;
        }
        float widest = 0.0f;
        bool moved = false;
        for (const ClothParticle& p : state.features.away_goal_net.particles()) {
            widest = std::max(widest, std::abs(p.rest.z));
            moved = moved || p.position.x != p.rest.x || p.position.y != p.rest.y || p.position.z != p.rest.z;
        }
        EXPECT_NEAR(widest, half_width, 1e-4f);
        EXPECT_TRUE(moved);
        const MeshAsset* mesh = state.services.assets.get("goal_net_away");
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertices.size(), state.features.away_goal_net.particles().size());
        EXPECT_EQ(mesh->source_name, "Away Cloth Goal Net");
        EXPECT_EQ(device.invalidated, (std::vector<std::string>{"goal_net_away"}));
    }
    // A ball slower than 0.25 m/s does not reach the net.
    EXPECT_FALSE(trigger_goal_net_impact(football_stage(state), false, Vec3{-1.0f, 1.2f, 0.0f}, Vec3{-0.1f, 0.0f, 0.1f}, nullptr));
}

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
            if (e.tag == "HomePlayer") homes.push_back(e.id);
        }
        ASSERT_FALSE(homes.empty());
        EXPECT_EQ(state.document.selected_entity, homes.size() >= 10 ? homes[9] : homes[0]);
        EXPECT_EQ(state.viewport.camera.target.x, spot_x);
        EXPECT_EQ(state.viewport.camera.target.y, 1.15);
        EXPECT_EQ(state.viewport.camera.target.z, spot_z);
        EXPECT_EQ(state.viewport.camera.distance, distance);
    }
}

TEST_F(PluginCommandsTest, ArticulationReachesTheRenderer) {
    RenderSettings settings;
    RendererLink link{nullptr, &settings, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    for (int i = 0; i < 3; ++i) {
        send(kArticulationPluginId, "toggle_articulation");
        EXPECT_EQ(settings.articulation_enabled, state.features.jov_workspace.graphics_profile.secondary_articulation);
        EXPECT_EQ(settings.articulation_intensity, 1.0f);
    }
    plugins.manager.set_enabled(std::string(kArticulationPluginId), false);
    sync_articulation_to_renderer(plugins, &link);
    EXPECT_FALSE(settings.articulation_enabled);
    EXPECT_EQ(settings.articulation_intensity, 0.0f);
    sync_articulation_to_renderer(plugins, nullptr);  // nothing to do, nothing breaks
}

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
        RendererLink link{nullptr, &settings, nullptr};
        setup_plugin_command_dispatcher(state, plugins, &link);
        const auto r = send(kArenaBuilderPluginId, "audit_render_budget");
        ASSERT_TRUE(plugins.last_render_budget);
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

TEST_F(PluginCommandsTest, WorkspacePushSavesTheGroupsAndCountsRevisions) {
    (void)testing::test_home();
    const std::filesystem::path file = jov::default_jov_workspace_file();
    std::filesystem::remove_all(file);
    std::vector<std::string> scripts;
    state.plugins.hooks.run_live_game_script = [&scripts](std::string_view js) { scripts.emplace_back(js); };
    state.features.jov_workspace.crowd_tifo.banner_code = "PUSH1";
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
    EXPECT_EQ(read.revision, 5u);
    in.close();
    std::filesystem::remove_all(file);
}

TEST_F(PluginCommandsTest, TsTestsGoThroughTheBuildRunner) {
    StudioShell shell;
    ProjectBuildRunner runner;
    connect_plugin_build_runner(state, plugins, shell, runner);
    const std::filesystem::path root = testing::test_home() / "ts-tests-project";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);

    state.session.project_root.clear();
    auto r = send(kGameManagerPluginId, "run_ts_tests");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Could not start tests");
    EXPECT_EQ(state.services.log.toast_text, "Open a project first.");

    state.session.project_root = root;  // no client/ folder: the runner refuses
    state.language = Language::Turkish;
    r = send(kGameManagerPluginId, "run_ts_tests");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Test başlatılamadı (proje açık mı?)");

    std::filesystem::create_directories(root / "client");
    state.language = Language::English;
    state.dock.requested_tool_tab.clear();
    r = send(kGameManagerPluginId, "run_ts_tests");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Started QuorJOV TS + Modular tests");
    EXPECT_EQ(state.dock.requested_tool_tab, "project_code");
    EXPECT_TRUE(state.services.log.toast_text.starts_with("Building: ")) << state.services.log.toast_text;
}

TEST_F(PluginCommandsTest, FramesRippleTheNetOnlyWhileItMoves) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::FootballStadium, &link);
    state.features.match_demo_enabled = false;
    device.invalidated.clear();
    state.run_frame(testing::frame_of(1.0f / 60.0f), &link);
    EXPECT_TRUE(device.invalidated.empty()) << "a resting net is neither rewritten nor uploaded";

    ASSERT_TRUE(send(kArenaBuilderPluginId, "test_goal_net_shot").ok);
    device.invalidated.clear();
    const std::vector<Vertex> before = state.services.assets.get("goal_net_away")->vertices;
    state.run_frame(testing::frame_of(1.0f / 60.0f), &link);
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
        EXPECT_EQ(state.features.away_goal_net.particles()[i].position.x, particles[i].position.x);
    }
}

TEST_F(PluginCommandsTest, FramesPlayAStartedChoreography) {
    ASSERT_TRUE(send(kArticulationPluginId, "play_freekick_choreo_3d").ok);
    state.features.match_demo_enabled = false;
    const std::uint64_t actor = *state.document.selected_entity;
    for (int i = 0; i < 30; ++i) state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_GT(state.features.choreo_player.time_sec, 0.4f);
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
        state.features.broadcast_camera_director.reset();
        state.features.broadcast_camera_live_follow = row.follow;
        state.document.play_state = row.play_state;
        state.session.live_view = row.live_view;
        state.viewport.camera.distance = 1234.0f;
        step_broadcast_camera_director_3d(football_stage(state), 1.0f / 60.0f, is_live_game_viewport_visible(state));
        EXPECT_EQ(state.viewport.camera.distance != 1234.0f, row.moves) << int(row.tpl) << " follow " << row.follow;
        state.document.play_state = 0;
    }
}

// The play snapshot: nobody on the ball leaves the carrier fields at their start, the facing along the pitch;
// a home holder attacks towards +x, an away one towards -x, facing where his heading points.
TEST_F(PluginCommandsTest, TheBroadcastSnapshotStartsFacingAlongThePitch) {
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
            frame.players[i].heading = 0.0f;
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
        state.viewport.camera.target = DVec3{900.0, 900.0, 900.0};
        state.viewport.camera.distance = 1234.0f;
        for (int i = 0; i < 3; ++i) state.run_frame(testing::frame_of(1.0f / 60.0f));
        const jov::BroadcastCameraDirector& director = state.features.broadcast_camera_director;
        EXPECT_EQ(director.has_shot, row.director_drives);
        if (row.director_drives) {
            DVec3 target;
            float distance = 0.0f, yaw = 0.0f, pitch = 0.0f, fov = 0.0f;
            jov::broadcast_shot_to_orbit(director.current, target, distance, yaw, pitch, fov);
            EXPECT_EQ(state.viewport.camera.target.x, target.x);
            EXPECT_EQ(state.viewport.camera.target.z, target.z);
            EXPECT_EQ(state.viewport.camera.distance, distance);
            EXPECT_EQ(state.viewport.camera.yaw, yaw);
            EXPECT_EQ(state.viewport.camera.fov_deg, fov);
            EXPECT_LT(state.viewport.camera.distance, 1234.0f);
        } else if (row.play_state != 1) {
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
    state.viewport.camera.distance = 1234.0f;
    state.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_TRUE(state.features.broadcast_camera_director.has_shot);
    EXPECT_LT(state.viewport.camera.distance, 1234.0f);
}

TEST_F(PluginCommandsTest, StadiumEnvironmentSetsSkySunAndFloodlights) {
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
        EXPECT_EQ(state.features.jov_workspace.venue_preset.night_floodlights, std::string(row.time_of_day) == "night");
        std::size_t lights = 0;
        for (const Entity& e : state.document.scene.entities) {
            if (!e.point_light || e.tag == "Pitch" || e.tag == "PitchLine") continue;
            if (e.name.find("Floodlight") == std::string::npos && e.name.find("LED") == std::string::npos) continue;
            EXPECT_EQ(e.point_light->intensity, row.floodlight) << e.name;
            ++lights;
        }
        EXPECT_GT(lights, 0u);
    }
}

TEST_F(PluginCommandsTest, StadiumUpgradesBakeTheTurfWithARenderer) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::FootballStadium, &link);
    device.uploads.clear();
    ASSERT_TRUE(send(kArenaBuilderPluginId, "upgrade_stadium_3d").ok);
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"football_turf", "pro_artificial_turf_3g"}));
    EXPECT_EQ(device.sizes, (std::vector<std::uint32_t>{256, 256}));
}

// --- the unsaved-changes guard in front of every command's template load --------------------------------

// The template a command loads when no football venue (or, for some, not exactly its venue) shows: every command
// that builds into or loads a scene, the directors' staging commands from the registry the dispatcher reads.
struct LoadingCommand {
    std::string_view plugin;
    std::string command;
    ProjectTemplate venue;
    bool changes_scene;  ///< on its venue the command changes the scene (one undo step), else it only shows it
};

std::vector<LoadingCommand> loading_commands() {
    std::vector<LoadingCommand> rows = {
        {kArenaBuilderPluginId, "load_stadium_3d", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "load_hali_saha_3d", ProjectTemplate::FiveVsFiveCage, false},
        {kArenaBuilderPluginId, "load_facility_campus_3d", ProjectTemplate::ClubFacilityCampus, false},
        {kArenaBuilderPluginId, "upgrade_stadium_3d", ProjectTemplate::FootballStadium, true},
        {kArenaBuilderPluginId, "test_goal_net_shot", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "apply_studio_kits_3d", ProjectTemplate::FootballStadium, true},
        // The wave moves the crowd's instances, which the scene's file does not hold: nothing to save.
        {kArenaBuilderPluginId, "trigger_mexican_wave", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "capture_3d_replay_clip", ProjectTemplate::FootballStadium, false},
        {kArenaBuilderPluginId, "snap_tele_broadcast_cam", ProjectTemplate::FootballStadium, false},
        {kArticulationPluginId, "spawn_3d_rig_mannequin", ProjectTemplate::FootballStadium, true},
        {kArticulationPluginId, "stage_aerial_gk_pose_3d", ProjectTemplate::FootballStadium, true},
        {kArticulationPluginId, "play_freekick_choreo_3d", ProjectTemplate::FootballStadium, true},
    };
    for (const jov::DirectorEntry& entry : jov::director_registry()) {
        if (entry.staging_command.empty()) continue;
        const ProjectTemplate venue = entry.venue == jov::StagingVenue::ClubCampus ? ProjectTemplate::ClubFacilityCampus
                                                                                   : ProjectTemplate::FootballStadium;
        rows.push_back({kArenaBuilderPluginId, std::string(entry.staging_command), venue, true});
    }
    return rows;
}

const LoadingCommand* find_loading(const std::vector<LoadingCommand>& rows, std::string_view plugin, std::string_view command) {
    for (const LoadingCommand& row : rows)
        if (row.plugin == plugin && row.command == command) return &row;
    return nullptr;
}

class GuardedCommandsTest : public PluginCommandsTest {
protected:
    GuardedCommandsTest() {
        setup_plugin_command_dispatcher(state, plugins, nullptr,
                                        [this] { return lab::studio_stage_target(state, &shell, nullptr); });
    }
    // `tpl` loaded, then an edit of the user's that is not saved.
    void load_with_unsaved_edit(ProjectTemplate tpl) {
        state.load_template(tpl);
        change_scene(state.document, [&] { state.document.scene.spawn("Unsaved edit", Transform64{}); });
        ASSERT_TRUE(unsaved(state.document));
    }
    StudioShell shell;
};

// Over unsaved work every command that would load a template hands the load to the guard and does nothing else,
// answering the held text; every other declared command loads nothing and asks the guard nothing.
TEST_F(GuardedCommandsTest, OverUnsavedWorkNoCommandLoadsATemplatePastTheGuard) {
    const std::vector<LoadingCommand> loading = loading_commands();
    std::size_t held = 0;
    for (const ProjectTemplate before : {ProjectTemplate::BlankSandbox, ProjectTemplate::ClubFacilityCampus}) {
        for (const auto& record : std::vector<PluginRecord>(plugins.manager.plugins)) {
            for (const auto& command : record.manifest.commands) {
                for (const bool turkish : {false, true}) {
                    SCOPED_TRACE(command.id + " from template " + std::to_string(int(before)) + (turkish ? " tr" : " en"));
                    state.language = language_of(turkish);
                    load_with_unsaved_edit(before);
                    state.session.live_view = true;
                    const std::string scene = state.document.scene.to_json_pretty();
                    const std::size_t steps = undo_steps(state.document);
                    const std::uint64_t requests = shell.guard.requests;
                    const auto r = send(record.manifest.id, command.id);
                    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(before));
                    EXPECT_TRUE(unsaved(state.document));
                    // Neither template is a football venue, and a loaded campus is built afresh: every loading
                    // command asks from both.
                    const LoadingCommand* row = find_loading(loading, record.manifest.id, command.id);
                    if (row == nullptr) {
                        EXPECT_EQ(shell.guard.requests, requests);
                        EXPECT_FALSE(state.modals.show_unsaved_guard);
                        continue;
                    }
                    ++held;
                    EXPECT_FALSE(r.ok);
                    EXPECT_EQ(r.message, turkish ? lab::kStageHeld.tr : lab::kStageHeld.en);
                    EXPECT_EQ(state.document.scene.to_json_pretty(), scene);
                    EXPECT_EQ(undo_steps(state.document), steps);
                    EXPECT_TRUE(state.session.live_view);
                    EXPECT_EQ(shell.guard.requests, requests + 1);
                    EXPECT_TRUE(state.modals.show_unsaved_guard);
                    EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
                    EXPECT_EQ(shell.guard.pending_template, row->venue);
                    cancel_pending_dirty_action(state.modals, shell.guard);
                }
            }
        }
    }
    EXPECT_EQ(held, 2u * 2u * loading.size());
}

// Without unsaved work the same commands load their venue at once; on it, one that changes the scene is one undo
// step that leaves the scene unsaved, and one undo brings back the scene from before it.
TEST_F(GuardedCommandsTest, WithoutUnsavedWorkEachCommandStagesAsOneUndoStep) {
    for (const LoadingCommand& row : loading_commands()) {
        SCOPED_TRACE(row.command);
        state.load_template(ProjectTemplate::BlankSandbox);
        ASSERT_FALSE(unsaved(state.document));
        auto r = send(row.plugin, row.command);
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(shell.guard.requests, 0u);
        EXPECT_FALSE(state.modals.show_unsaved_guard);
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.venue));

        // Again on the loaded venue, saved.
        state.load_template(row.venue);
        const std::string before = state.document.scene.to_json_pretty();
        r = send(row.plugin, row.command);
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.venue));
        if (!row.changes_scene) {
            EXPECT_FALSE(can_undo(state.document));
            EXPECT_FALSE(unsaved(state.document));
            continue;
        }
        EXPECT_EQ(undo_steps(state.document), 1u);
        EXPECT_TRUE(unsaved(state.document));
        state.undo();
        EXPECT_EQ(state.document.scene.to_json_pretty(), before);
    }
    // The in-place restyles of what is loaded are undo steps too.
    state.load_template(ProjectTemplate::FootballStadium);
    const std::string stadium = state.document.scene.to_json_pretty();
    EXPECT_TRUE(send(kArenaBuilderPluginId, "cycle_match_ball_style").ok);
    EXPECT_EQ(undo_steps(state.document), 1u);
    EXPECT_TRUE(unsaved(state.document));
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), stadium);
}

// The guard's "continue without saving" runs the load it holds; the command, sent again, then stages.
TEST_F(GuardedCommandsTest, AHeldLoadRunsWhenTheGuardIsAnswered) {
    load_with_unsaved_edit(ProjectTemplate::OpenWorldCity);
    EXPECT_FALSE(send(kArticulationPluginId, "spawn_3d_rig_mannequin").ok);
    set_unsaved(state.document, false);  // discarded
    execute_pending_dirty_action(state, shell);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state.modals.show_unsaved_guard);
    EXPECT_TRUE(send(kArticulationPluginId, "spawn_3d_rig_mannequin").ok);
}

}  // namespace
}  // namespace quor::editor
