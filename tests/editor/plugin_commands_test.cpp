// Plugin commands through the plugin manager with the editor's dispatcher over a real editor state: every
// declared command's replies in both languages, the lab openers, the venue guard, the render budget and turf
// uploads, the plugins the studio starts and a project's plugins.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "quor_source_dir.h"

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/workspace_bridge.h"
#include "editor/commands/plugin_commands.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "jov/directors/director_registry.h"
#include "jov/match/broadcast_camera.h"
#include "engine/render/render_budget.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/plugin_commands_fixture.h"
#include "tests/editor/upload_recorder.h"

namespace quor::editor {
namespace {

using testing::PluginCommandsTest;

// Walks the manifests instead of a fixed list, so a newly declared command is sent here without
// being added by hand. The state is not reset between commands: the totals checked at the end add
// up over the whole walk, and each command runs on whatever scene the one before it left.
TEST_F(PluginCommandsTest, EveryDeclaredCommandAnswersInBothLanguages) {
    std::size_t sent = 0;
    std::size_t answered = 0;
    // Iterates over a copy because dispatching writes to the manager's own records (call count,
    // last status); the references held by both loops stay valid whatever a command does to that
    // list.
    for (const auto& record : std::vector<PluginRecord>(plugins.manager.plugins)) {
        for (const auto& command : record.manifest.commands) {
            for (const bool turkish : {false, true}) {
                state.language = language_of(turkish);
                // Set again before every send: the fixture's run_ts_tests stub refuses an empty
                // root, which would turn that command's reply into a failure. The stub only looks
                // at whether the path is empty.
                state.session.project_root = "/tmp/some-project";
                const auto r = send(record.manifest.id, command.id);
                ++sent;
                SCOPED_TRACE(command.id);
                EXPECT_FALSE(r.message.empty());
                // Both languages' texts are searched for whatever the current language is, so a
                // refusal worded in the wrong language is caught too.
                EXPECT_EQ(r.message.find("Unknown plugin command"), std::string::npos);
                EXPECT_EQ(r.message.find("Bilinmeyen eklenti komutu"), std::string::npos);
                // The one declared command that may fail here. Its reply is the same text in both
                // languages, and the continue keeps it out of `answered`.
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
    // The three terms add up to 132 declared commands, each sent twice, so 264 sends. Declaring or
    // removing a command in a manifest means changing this sum and the next one.
    EXPECT_EQ(sent, 2u * (75 + 53 + 4));
    // One command fewer per language, the turf upload skipped above: 2 x 131 = 262.
    EXPECT_EQ(answered, 2u * (75 + 53 + 4 - 1));
    // run_ts_tests is declared once and sent in two languages, and the stub accepted both because
    // the project root was set.
    EXPECT_EQ(test_runs, 2);
    EXPECT_EQ(state.features.workspace_revision, 3u);
    // The stadium and the 5v5 launch commands each reach the launch hook once per language: 2 x 2.
    EXPECT_EQ(launches, 4);
    EXPECT_EQ(state.features.choreo_player.sequence.id, "ball_place_freekick");
}

// Pins replies word for word. Command names match exactly: another case, a trailing space, a
// missing last letter or another plugin's command are all unknown. No project root is set here, so
// the fixture's stub refuses run_ts_tests and the row expects a failure. In the escaped rows each
// replaced byte gives its own '?': FF, C2 and 85 become three. The length after a cut name counts
// the bytes as sent, so 100 letters and a line break give 101.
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
            // Every row is sent with an argument string that the expected replies take no notice
            // of, the unknown commands included.
            const auto r = send(row.plugin, row.command, "ignored=1");
            EXPECT_EQ(r.ok, row.ok) << row.command;
            EXPECT_EQ(r.message, turkish ? row.tr : row.en) << row.command;
        }
    }
}

// The requested sub-tab is an index from zero while the openers' table counts from one, so a lab
// listed as 10 is requested as 9.
TEST_F(PluginCommandsTest, LabOpenersRequestTheirSubTab) {
    // Starts from another mode so that the switch to 1 has to come from the command.
    state.dock.workspace_mode = 0;
    send(kGameManagerPluginId, "open_choreo_lab");
    EXPECT_EQ(state.dock.workspace_mode, 1);
    EXPECT_EQ(state.dock.requested_tool_tab, "jov_game_manager");
    EXPECT_EQ(plugins.requested_game_manager_subtab, 9);
    send(kGameManagerPluginId, "open_game_manager");
    // Opening the manager itself names no sub-tab, so the request left by the lab opener before it
    // stays at 9.
    EXPECT_EQ(plugins.requested_game_manager_subtab, 9);
    send(kGameManagerPluginId, "open_trophies_finances_friendly_media_lab");
    EXPECT_EQ(plugins.requested_game_manager_subtab, 72);
    std::set<int> sub_tabs;
    for (const auto& lab : builtin_lab_openers()) {
        // Reset to a value no listed opener asks for; otherwise a command that wrote nothing could
        // pass on the request of the one before it.
        plugins.requested_game_manager_subtab = -1;
        EXPECT_TRUE(send(kGameManagerPluginId, lab.command).ok);
        EXPECT_EQ(plugins.requested_game_manager_subtab, lab.sub_tab - 1) << lab.command;
        sub_tabs.insert(lab.sub_tab);
    }
    // With the two bounds below this shows the numbering has no gap: 5 to 74 holds exactly 70
    // numbers and 70 different ones were seen. An opener added at either end changes the size and
    // one of the bounds.
    EXPECT_EQ(sub_tabs.size(), 70u);
    EXPECT_EQ(*sub_tabs.begin(), 5);
    EXPECT_EQ(*sub_tabs.rbegin(), 74);
}

// Empties the hooks the fixture filled in, so the commands that depend on them have nothing to
// call and must answer with a failure instead.
TEST_F(PluginCommandsTest, TestsAndPushReportTheirFailures) {
    plugins.hooks = {};
    // With a project root set, an empty root can no longer be what fails the run; the missing hook
    // gives the same reply as a hook that returns false.
    state.session.project_root = "/tmp/p";
    EXPECT_EQ(send(kGameManagerPluginId, "run_ts_tests").message, "Could not start tests");
    // Unlike the test run, a launch without its hook names the command in its reply.
    // EveryDeclaredCommandAnswersInBothLanguages searches for this wording to find commands left
    // without a handler.
    EXPECT_EQ(send(kGameManagerPluginId, "launch_stadium_match").message,
              "Not available in this build: launch_stadium_match");
}

// A launch writes the venue and team size in two places, the plugins' own fields and the
// workspace's preset, and both have to agree afterwards.
TEST_F(PluginCommandsTest, VenuePresetFollowsTheLaunches) {
    send(kGameManagerPluginId, "launch_hali_saha_5v5");
    EXPECT_EQ(plugins.venue_id, "turf-court");
    EXPECT_EQ(plugins.team_size, 5);
    send(kGameManagerPluginId, "launch_stadium_match");
    EXPECT_EQ(plugins.venue_id, "stadium");
    EXPECT_EQ(plugins.team_size, 11);
    EXPECT_EQ(state.features.jov_workspace.venue_preset.venue, "stadium");
    EXPECT_EQ(state.features.jov_workspace.venue_preset.team_size, 11u);
    // Launched a second time so that the workspace's preset has to move back from 11 players to 5;
    // a value that was merely there from the start would not show that.
    send(kGameManagerPluginId, "launch_hali_saha_5v5");
    EXPECT_EQ(state.features.jov_workspace.venue_preset.venue, "turf-court");
    EXPECT_EQ(state.features.jov_workspace.venue_preset.team_size, 5u);
}

// Reads the starting value instead of assuming one, so the test holds whichever way the profile's
// default is set.
TEST_F(PluginCommandsTest, ArticulationToggleFlipsAndIgnoresArguments) {
    const bool start = state.features.jov_workspace.graphics_profile.secondary_articulation;
    const auto first = send(kArticulationPluginId, "toggle_articulation", "anything at all");
    EXPECT_EQ(state.features.jov_workspace.graphics_profile.secondary_articulation, !start);  // the workspace's switch is the one the toggle flips
    const auto second = send(kArticulationPluginId, "toggle_articulation");
    EXPECT_EQ(state.features.jov_workspace.graphics_profile.secondary_articulation, start);
    // The reply names the state after the flip. Starting from on, the first toggle answers OFF and
    // the second ON; both replies were kept in locals, so they can be compared after the switch is
    // back where it began.
    EXPECT_EQ(first.message, start ? "Secondary Articulation Rig: OFF" : "Secondary Articulation Rig: ON");
    EXPECT_EQ(second.message, start ? "Secondary Articulation Rig: ON" : "Secondary Articulation Rig: OFF");
    state.language = Language::Turkish;
    // The third flip leaves from `start` again, so it must report the same state as the first,
    // this time in Turkish.
    EXPECT_EQ(send(kArticulationPluginId, "toggle_articulation").message,
              start ? "İkincil Rig Eklemlemesi: KAPALI" : "İkincil Rig Eklemlemesi: AÇIK");
}

// A command that needs a football venue accepts the one already showing and loads the stadium only
// over something else. Both loads made directly here leave nothing unsaved, so the staging
// commands are free to load.
TEST_F(PluginCommandsTest, VenueGuardKeepsFootballVenues) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    // Turned on so that the command has something to turn off: staging has to bring the editor's
    // scene back into view.
    state.session.live_view = true;
    auto r = send(kArticulationPluginId, "spawn_3d_rig_mannequin");
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    // The mannequin went into the five-a-side cage itself; leaving live view did not cost the user
    // the loaded venue.
    EXPECT_FALSE(state.session.live_view);
    EXPECT_EQ(r.message, "Spawned 14-joint 3D FK rig mannequin (14 joints)");

    // The city is no football venue, so this time the command replaces it with the stadium before
    // it stages.
    state.load_template(ProjectTemplate::OpenWorldCity);
    r = send(kArenaBuilderPluginId, "stage_xg_heatmap_3d");
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(r.ok);
    const std::string prefix = "Staged 8 Wyscout xG pads, 3D replay orbit & VAR line (";
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check. It has to be an ASSERT: on a message shorter than the prefix the substr
    // below would throw.
    ASSERT_EQ(r.message.rfind(prefix, 0), 0u) << r.message;
    EXPECT_TRUE(r.message.ends_with(" objs)"));
    // Cuts out what stands between the prefix and " objs)", whose 6 characters are the number
    // subtracted. A tail of "41 objs)" leaves "41". The count itself is not pinned, so changing
    // what the director stages does not break the test.
    const std::string count = r.message.substr(prefix.size(), r.message.size() - prefix.size() - 6);
    // Checked apart from the digits because find_first_not_of returns npos for an empty string as
    // well.
    EXPECT_FALSE(count.empty());
    EXPECT_EQ(count.find_first_not_of("0123456789"), std::string::npos);

    // The stadium from the step above is still loaded, so this command stages onto it. The
    // sentence is translated while the " objs)" ending stays the same in both languages.
    state.language = Language::Turkish;
    r = send(kArenaBuilderPluginId, "stage_freekick_arc_3d");
    EXPECT_EQ(r.message.rfind("3B stadyuma frikik barajı ve 24-noktalı Magnus yayı kuruldu (", 0), 0u);
    EXPECT_TRUE(r.message.ends_with(" objs)"));
}

// The audit needs only the scene, the assets and the camera, so it works without a renderer. The
// test runs the same audit itself and compares counts instead of fixing numbers that would change
// with the stadium.
TEST_F(PluginCommandsTest, RenderBudgetAuditWithoutRenderer) {
    state.load_template(ProjectTemplate::FootballStadium);
    const auto r = send(kArenaBuilderPluginId, "audit_render_budget");
    // Must stop the test when empty, since the report is dereferenced below.
    ASSERT_TRUE(plugins.last_render_budget);
    // These arguments have to match what the command passes to the audit; changing the aspect,
    // origin or last factor on one side only can make the counts differ.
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
    // Guards the comparison itself: two audits of a scene that drew nothing would also agree.
    EXPECT_GT(expected.estimated_draw_calls, 0u);
}

TEST_F(PluginCommandsTest, TurfUploadNeedsARendererAndChangesNothingWithoutOne) {
    // A name the turf command would not write, so an early assignment made before the renderer
    // check would show up at the end.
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

// First without a selection, then with one: the upload and the set's name happen either way, while
// an entity's material changes only when it is selected.
TEST_F(PluginCommandsTest, TurfUploadGoesToTheDeviceAndTheSelection) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    // Sets the dispatcher up again, now with a renderer link, in place of the fixture's one
    // without. The recorder and the link are locals of the whole test body, so the pointers handed
    // over stay valid for every send below.
    setup_plugin_command_dispatcher(state, plugins, &link);
    state.load_template(ProjectTemplate::BlankSandbox);
    // Remembered because this command, unlike the staging ones, must neither load a venue nor
    // leave live view; the blank sandbox would otherwise be replaced.
    const auto live = state.session.live_view;
    const auto tpl = state.document.current_template;
    state.document.selected_entity.reset();
    auto r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Uploaded Pro 3G/4G Turf PBR to GPU");
    // Comparing the whole list also proves there was a single upload.
    EXPECT_EQ(device.uploads, (std::vector<std::string>{"pro_artificial_turf_3g"}));
    EXPECT_EQ(device.sizes, (std::vector<std::uint32_t>{256}));
    EXPECT_EQ(state.services.pbr_texture_set_name, "pro_artificial_turf_3g");
    EXPECT_EQ(state.document.current_template, tpl);
    EXPECT_EQ(state.session.live_view, live);

    // The second pass differs only in the selected cube and the language, so the texture on its
    // material comes from the selection.
    const std::uint64_t cube = state.spawn_quick_cube();
    state.select_single(cube);
    state.language = Language::Turkish;
    r = send(kArenaBuilderPluginId, "apply_3g_turf_pbr");
    EXPECT_EQ(r.message, "Pro 3G/4G Sentetik Çim PBR GPU'ya yüklendi");
    EXPECT_EQ(state.document.scene.get(cube)->material.texture_id, "pro_artificial_turf_3g");
}

// A plain TEST without the fixture, since the point is the studio's own start: what one
// StudioPlugins saves, a later one must find.
TEST(StudioPluginsStart, RegistersBuiltInsThenReadsTheStateFile) {
    (void)testing::test_home();
    {
        // Lives in its own scope and is destroyed before the second start, so the values checked
        // later can only have come through the file.
        StudioPlugins first;
        start_studio_plugins(first);
        first.manager.set_enabled(std::string(kArenaBuilderPluginId), false);
        first.manager.set_setting(kArticulationPluginId, "intensity", "0.25");
        // Without a written file the second half would have nothing to read back, so the test
        // stops here.
        ASSERT_TRUE(first.manager.save_state_atomic(PluginManager::default_state_file()));
    }
    StudioPlugins second;
    start_studio_plugins(second);
    // Switching a plugin off does not unregister it: all three built-ins are there, and the file
    // only changes their enabled flag and settings.
    ASSERT_EQ(second.manager.plugins.size(), 3u);
    EXPECT_FALSE(second.manager.is_enabled(kArenaBuilderPluginId));
    EXPECT_EQ(second.manager.get_setting(kArticulationPluginId, "intensity", ""), "0.25");
    // Removed so that a later start using the same state file does not find the arena builder
    // switched off.
    std::filesystem::remove(PluginManager::default_state_file());
}

// Three things the manager decides per plugin: whose commands a name belongs to, whether the
// plugin is enabled, and what its record remembers of the calls.
TEST_F(PluginCommandsTest, ProjectPluginsAndDisabledPlugins) {
    PluginManifest project;
    project.id = "com.project.tool";
    project.name = "Project Tool";
    plugins.manager.register_or_merge_manifest(project, true);
    // The name is a real command of a built-in plugin, but this manifest declares no tabs or
    // routes, and a project plugin cannot borrow another's command.
    auto r = send("com.project.tool", "toggle_articulation");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Unknown plugin command: toggle_articulation — a project plugin's command opens one of "
                         "its studio tabs or web-game routes by their id, and Project Tool has neither named "
                         "toggle_articulation");
    plugins.manager.set_enabled(std::string(kArticulationPluginId), false);
    const bool before = state.features.jov_workspace.graphics_profile.secondary_articulation;
    r = send(kArticulationPluginId, "toggle_articulation");
    // A disabled plugin is refused by its display name, not its id, and the switch checked next
    // shows that the toggle never ran.
    EXPECT_EQ(r.message, "Plugin is disabled: Humanoid Secondary Articulation Rig");
    EXPECT_EQ(state.features.jov_workspace.graphics_profile.secondary_articulation, before);
    // The calls made so far went to two other plugins; the count belongs to the record of the
    // plugin addressed.
    EXPECT_EQ(plugins.manager.find(kGameManagerPluginId)->command_calls, 0u);
    send(kGameManagerPluginId, "open_choreo_lab");
    // One dispatch adds one, and the reply is kept as the record's last status.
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
    // Declares a tab the studio lacks, so the command belongs to the plugin but cannot open
    // anything. Its refusal gives a different reason from that of a name the manifest does not
    // hold at all.
    manifest->studio_tabs.push_back("no_such_tab");
    ASSERT_TRUE(plugins.manager.register_or_merge_manifest(*manifest, true));
    const std::string id = manifest->id;

    // The cases run in this order on one state. With no project open a route command answers false
    // although it keeps its route, so `ok` alone does not tell whether something changed. In the
    // longer refusals the name appears twice and is escaped in both places.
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
        // Cleared for each case, since a tab requested by the one before would otherwise look like
        // this one's.
        state.dock.requested_tool_tab.clear();
        // The route is deliberately carried over: the one main_menu keeps must still be there
        // after export_game and the other refusals.
        const std::string route_before = state.session.live_route;
        const auto r = send(id, c.command);
        EXPECT_EQ(r.ok, c.ok) << c.command;
        EXPECT_EQ(r.message, c.message) << c.command;
        // Only the commands that open a tab succeed here, so a failed one, routes included, must
        // leave the request empty.
        EXPECT_EQ(state.dock.requested_tool_tab, c.ok ? c.command : "") << c.command;
        const auto route = std::find_if(manifest->routes.begin(), manifest->routes.end(),
                                        [&](const PluginRouteSpec& s) { return s.id == c.command; });
        // A command naming one of the manifest's routes must store that route even though it
        // answered false; any other must leave the earlier one in place.
        EXPECT_EQ(state.session.live_route, route != manifest->routes.end() ? route->route : route_before) << c.command;
    }
    // Keeping a route is not showing it: without a project none of the cases may switch to live
    // view.
    EXPECT_FALSE(state.session.live_view);
}

}  // namespace
}  // namespace quor::editor
