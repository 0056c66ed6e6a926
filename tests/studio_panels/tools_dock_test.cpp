// The Studio Tools dock and its tabs drawn in headless UI frames over a real editor state: which tabs a workspace
// mode and the plugins show, tab requests, each tab's actions, the shortcuts modal and the dialogue box.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/app/game_manager_panel.h"
#include "editor/app/modal_keys.h"
#include "editor/app/shown_ui_frame.h"
#include "editor/app/studio_modals.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/commands/studio_keys.h"
#include "editor/rules/studio_layout.h"
#include "editor/session/unsaved_guard.h"
#include "editor/shell/studio_shell.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "editor/services/renderer_link.h"
#include "engine/assets/pbr_textures.h"
#include "engine/project/preview_server.h"
#include "engine/audio/sfx.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_audit.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

/// Every tab of the table in English, in order.
std::vector<std::string> labels_of(const std::vector<ToolTab>& tabs) {
    std::vector<std::string> out;
    for (const ToolTab t : tabs) out.emplace_back(tool_tab_row(t).english);
    return out;
}

class ToolsDock : public HeadlessUiTest {
protected:
    // Wide enough for all twenty-one tabs without scrolling the tab bar.
    ToolsDock() : HeadlessUiTest(ImVec2(3000.0f, 1000.0f)) {}

    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        tools_dock_state().view = ToolDockView{};
        tools_dock_state().last_export = ExportResults{};
        tools_dock_state().export_platform = kHostExportPlatform;
        set_football_plugin(false);
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    void set_football_plugin(bool enabled) {
        state_->plugins.manager.set_enabled(kGameManagerPluginId, enabled);
    }

    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(window_size_);
        if (ImGui::Begin("Studio Tools")) {
            ToolsDockContext ctx{state_.get(), &shell_, nullptr, &link_, &stats_, {}, ""};
            draw_bottom_tools_panel(ctx);
        }
        ImGui::End();
        draw_shortcuts_modal(state_->viewport, state_->modals);
        draw_dialogue_overlay(*state_);
        expect_ui_stacks_balanced();
        EXPECT_TRUE(tools_dock_items().shared_ids().empty()) << tools_dock_items().shared_ids().front();
    }

    /// The tab labels the dock drew in the last frame, in drawing order.
    std::vector<std::string> drawn_tabs() const {
        std::vector<std::string> out;
        for (const ToolTabRow& row : tool_tab_rows())
            if (tools_dock_items().has(row.english)) out.emplace_back(row.english);
        return out;
    }
    /// Opens a tab by clicking its label, then draws one more frame.
    void open_tab(ToolTab tab) {
        frame();  // a new window's first frame lays out nothing yet
        frame();
        const std::string label(tool_tab_row(tab).english);
        ASSERT_TRUE(tools_dock_items().has(label)) << label;
        click(centre_of(tools_dock_items().rect(label)));
        frame();
        ASSERT_EQ(tools_dock_state().open_tab, tab) << label;
    }
    void press(const std::string& label) {
        ASSERT_TRUE(tools_dock_items().has(label)) << label;
        click(centre_of(tools_dock_items().rect(label)));
    }

    ImVec2 window_size_{3000, 640};
    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    RenderFrameStats stats_;
    RenderSettings settings_;
    RendererLink link_{nullptr, &settings_, nullptr};
};

TEST_F(ToolsDock, ShowsTheTabsOfEachWorkspaceModeAndPluginState) {
    struct Case {
        std::uint8_t mode;
        bool plugin;
        std::size_t count;
    };
    for (const Case c : {Case{0, false, 13}, Case{0, true, 13}, Case{1, false, 15}, Case{1, true, 18},
                         Case{2, false, 18}, Case{2, true, 21}, Case{7, true, 13}}) {
        state_->dock.workspace_mode = c.mode;
        set_football_plugin(c.plugin);
        frame();
        const auto expected = labels_of(visible_tool_tabs(c.mode, "", "", [this](std::string_view id) {
            return state_->plugins.manager.is_tab_enabled(id);
        }));
        EXPECT_EQ(drawn_tabs(), expected) << int(c.mode) << " " << c.plugin;
        EXPECT_EQ(drawn_tabs().size(), c.count) << int(c.mode) << " " << c.plugin;
    }
    // Mode 0 holds exactly rows 1, 2, 6 to 13 and 19 to 21.
    state_->dock.workspace_mode = 0;
    frame();
    EXPECT_EQ(drawn_tabs(), (std::vector<std::string>{"Content Browser", "Code Editor", "World & Map", "Lighting & Sky",
                                                      "QuorBlueprint", "UI / HUD Canvas", "Sequencer", "QuorShader",
                                                      "QuorTex", "QuorSFX", "Plugins", "Export Studio",
                                                      "Console & Profiler"}));
}

TEST_F(ToolsDock, RequestsBringTheirTabForwardAndAreClearedEvenWhenNothingMatches) {
    frame();
    state_->dock.requested_tool_tab = "lighting_sky";
    frame();
    frame();
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::LightingSky);
    EXPECT_TRUE(state_->dock.requested_tool_tab.empty());
    state_->dock.requested_tool_tab = "no_such_tab";
    frame();
    frame();
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::LightingSky);
    EXPECT_TRUE(state_->dock.requested_tool_tab.empty());
    // A football tab requested in mode 0 with its plugin on is shown and brought forward; in mode 1 without the
    // plugin, a request shows nothing and is cleared.
    set_football_plugin(true);
    state_->dock.requested_tool_tab = "jov_bridge";
    frame();
    frame();
    EXPECT_EQ(tools_dock_state().open_tab, ToolTab::JovBridge);
    set_football_plugin(false);
    state_->dock.workspace_mode = 1;
    state_->dock.requested_tool_tab = "jov_modular_lab";
    frame();
    frame();
    EXPECT_FALSE(tools_dock_items().has("JOV Modular Lab"));
    EXPECT_TRUE(state_->dock.requested_tool_tab.empty());
}

TEST_F(ToolsDock, EveryTabDrawsInBothLanguagesWithItsStacksBalanced) {
    state_->dock.workspace_mode = 2;
    set_football_plugin(true);
    state_->document.scene = Scene{};
    state_->load_template(ProjectTemplate::FootballStadium);
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const ToolTabRow& row : tool_tab_rows()) {
            frame();
            ASSERT_TRUE(tools_dock_items().has(row.english)) << row.english;
            click(centre_of(tools_dock_items().rect(row.english)));
            frame();
            EXPECT_EQ(tools_dock_state().open_tab, row.tab) << row.english << " turkish=" << turkish;
        }
    }
}

TEST_F(ToolsDock, WorldMapClickMovesTheCameraTarget) {
    open_tab(ToolTab::WorldMap);
    const UiRect map = tools_dock_items().rect("world_map");
    struct Case {
        float u, v;
        double x, z;
        const char* toast;
    };
    for (const Case c : {Case{0.5f, 0.5f, 0.0, 0.0, "Camera teleported to (0, 0)"},
                         Case{0.0f, 0.0f, -600.0, -600.0, "Camera teleported to (-600, -600)"}}) {
        click(ImVec2(map.x + map.width * c.u, map.y + map.height * c.v));
        EXPECT_NEAR(state_->viewport.camera.target.x, c.x, 1e-6);
        EXPECT_DOUBLE_EQ(state_->viewport.camera.target.y, 2.0);
        EXPECT_NEAR(state_->viewport.camera.target.z, c.z, 1e-6);
        EXPECT_EQ(state_->services.log.toast_text, c.toast);
    }
    // A weather button applies its preset, which the scene's file holds: one undo step, the scene unsaved.
    const std::size_t undo = undo_steps(state_->document);
    press("Neon Rain");
    EXPECT_EQ(state_->document.scene.environment.weather, WeatherKind::NeonRain);
    EXPECT_FLOAT_EQ(state_->document.scene.environment.time_of_day_hours, 22.4f);
    EXPECT_EQ(undo_steps(state_->document), undo + 1);
    EXPECT_TRUE(unsaved(state_->document));
}

TEST_F(ToolsDock, LightingPresetsAndTheResetPushUndoSteps) {
    open_tab(ToolTab::LightingSky);
    EnvironmentSettings& env = state_->document.scene.environment;
    const EnvironmentSettings before = env;
    const std::size_t undo = undo_steps(state_->document);
    press("Studio Neutral Clay");
    EXPECT_EQ(env.weather, WeatherKind::ClearDay);
    EXPECT_TRUE(env.custom_atmosphere_override);
    EXPECT_FLOAT_EQ(env.time_of_day_hours, 11.5f);
    EXPECT_EQ(state_->services.log.toast_text, "Applied lighting preset: Studio Neutral Clay");
    press("Studio Neutral Clay");
    // The second press changed nothing and records nothing: one undo brings back the start.
    EXPECT_EQ(undo_steps(state_->document), undo + 1);
    state_->undo();
    EXPECT_EQ(state_->document.scene.environment, before);
    frame();
    env.auto_day_night_cycle = true;
    press("Reset Procedural Sky");
    EXPECT_EQ(state_->document.scene.environment, EnvironmentSettings{});
    EXPECT_EQ(state_->services.log.toast_text, "Reset atmosphere to default procedural sky");
}

TEST_F(ToolsDock, HudStageMovesWithFivePercentSnapAndResizes) {
    open_tab(ToolTab::HudCanvas);
    press("+ Bar");
    frame();
    HudCanvasLayout& canvas = state_->document.scene.hud_canvas;
    ASSERT_EQ(canvas.widgets.size(), 1u);
    const std::uint32_t id = canvas.widgets[0].id;
    EXPECT_EQ(state_->viewport.hud_selected_widget, id);
    EXPECT_FLOAT_EQ(canvas.widgets[0].norm_x, 0.08f);
    EXPECT_FLOAT_EQ(canvas.widgets[0].norm_y, 0.12f);
    const std::size_t undo = undo_steps(state_->document);
    ASSERT_TRUE(tools_dock_items().has("move:Health Bar"));
    const UiRect move = tools_dock_items().rect("move:Health Bar");
    const ImVec2 from(move.x + 6.0f, move.y + 6.0f);
    drag(from, ImVec2(from.x + 97.0f, from.y + 41.0f), 5);
    frame();
    const HudWidget* w = canvas.find_widget(id);
    ASSERT_NE(w, nullptr);
    // Snapped to multiples of 0.05 per axis after the release.
    EXPECT_NEAR(w->norm_x * 20.0f, std::round(w->norm_x * 20.0f), 1e-4);
    EXPECT_NEAR(w->norm_y * 20.0f, std::round(w->norm_y * 20.0f), 1e-4);
    EXPECT_GT(w->norm_x, 0.08f);
    EXPECT_GT(w->norm_y, 0.12f);
    EXPECT_EQ(undo_steps(state_->document), undo + 1);
    EXPECT_TRUE(unsaved(state_->document));
    // The grip grows the widget by the movement over the stage scale, never past its limits.
    const UiRect grip = tools_dock_items().rect("resize:Health Bar");
    const float width_before = w->width_px;
    drag(centre_of(grip), ImVec2(centre_of(grip).x + 40.0f, centre_of(grip).y + 4000.0f), 4);
    w = canvas.find_widget(id);
    ASSERT_NE(w, nullptr);
    EXPECT_GT(w->width_px, width_before);
    EXPECT_FLOAT_EQ(w->height_px, 540.0f);
    EXPECT_EQ(undo_steps(state_->document), undo + 2);
    // Delete in the inspector clears the selection.
    frame();
    press("Delete Widget");
    EXPECT_TRUE(canvas.widgets.empty());
    EXPECT_EQ(state_->viewport.hud_selected_widget, 0u);
}

TEST_F(ToolsDock, ConsoleWritesTheTelemetryFileAndTheHealthLineShowsOnlyTheAudit) {
    const auto root = fresh_temp_folder("quor-dock-telemetry");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->document.scene.name = "Derby \"Night\"\\";
    stats_.draws = 500;
    open_tab(ToolTab::ConsoleProfiler);
    press("Export Telemetry JSON");
    const auto path = root / "Analytics" / "studio_telemetry.json";
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << path;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str());
    EXPECT_EQ(doc["format"], "QUORTEL1");
    EXPECT_EQ(doc["scene"], "Derby \"Night\"\\");
    EXPECT_EQ(doc["draw_calls"], 500);
    EXPECT_EQ(state_->services.log.toast_text, "Telemetry JSON saved: studio_telemetry.json");
    EXPECT_FALSE(state_->document.scene_audit.has_value());
    EXPECT_FALSE(tools_dock_items().has("health_line"));
    press("Run Scene Health Audit (0-100)");
    frame();
    EXPECT_TRUE(state_->document.scene_audit.has_value());
    EXPECT_TRUE(tools_dock_items().has("health_line"));
    std::filesystem::remove_all(root);
}

// The tab that shows what the frame costs does not make every frame cost a drawing of its own: its numbers are
// taken afresh twice a second of the studio's clock, so frames between two takes draw exactly the picture already
// shown (and an idle studio is left alone), while the next take shows the new numbers.
TEST_F(ToolsDock, TheProfilerTabsNumbersMoveTwiceASecondNotEveryFrame) {
    open_tab(ToolTab::ConsoleProfiler);
    ShownUiFrame shown;
    // Far from the last take of any earlier state, then one frame to take the readout and keep its picture.
    state_->services.editor_clock += 100.0;
    const auto sample_frame = [&](float ms) {
        state_->push_profiler_sample(ms, ms / 4.0f);
        state_->services.fps = 1000.0f / ms;
        stats_.draws += 7;
        frame();
        return shown.same_as_shown(*ImGui::GetDrawData());
    };
    sample_frame(16.0f);
    const double taken = state_->services.editor_clock;
    sample_frame(16.0f);  // the tables and wrapped lines settle on the frame after new texts
    const float frame_times[] = {20.0f, 31.0f, 9.0f, 45.0f};
    for (std::size_t i = 0; i < std::size(frame_times); ++i) {
        state_->services.editor_clock = taken + 0.1 * static_cast<double>(i + 1);
        EXPECT_TRUE(sample_frame(frame_times[i])) << "frame " << i << " drew again though the readout was not due";
    }
    state_->services.editor_clock = taken + kProfilerReadoutSeconds;
    EXPECT_FALSE(sample_frame(12.0f)) << "the readout due after half a second shows the new numbers";
    // A clock that went back takes the readout at once.
    state_->services.editor_clock = taken - 1.0;
    EXPECT_FALSE(sample_frame(70.0f));
}

TEST(ProfilerReadout, IsDueOnceHalfASecondPassedOrTheClockWentBack) {
    ProfilerReadout r;
    EXPECT_TRUE(profiler_readout_due(r, 0.0));
    r.taken = true;
    r.taken_at = 10.0;
    struct Row {
        double clock;
        bool due;
    };
    const Row rows[] = {{10.0, false}, {10.49, false}, {10.5, true}, {11.0, true}, {9.99, true},
                        {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const Row& row : rows) EXPECT_EQ(profiler_readout_due(r, row.clock), row.due) << row.clock;
    // The ring in time order: the slot after the newest sample first.
    std::array<float, 120> ring{};
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<float>(i);
    const std::array<float, 120> ordered = ring_in_order(ring, 122);
    EXPECT_EQ(ordered.front(), 2.0f);
    EXPECT_EQ(ordered[117], 119.0f);
    EXPECT_EQ(ordered.back(), 1.0f);
    EXPECT_EQ(ring_in_order(ring, 0), ring);
}

TEST_F(ToolsDock, MeshAuditorExportsTheSelectedMeshAsObj) {
    const auto root = fresh_temp_folder("quor-dock-mesh");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->dock.workspace_mode = 2;
    // Nothing selected: the cube.
    open_tab(ToolTab::Mesh);
    press("Export .OBJ");
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "Exports" / "cube.obj"));
    EXPECT_EQ(state_->services.log.toast_text, "Exported OBJ: cube.obj");
    // A selected sphere: its primitive's mesh.
    const std::uint64_t id = state_->spawn_primitive_entity("Ball", MeshRef{MeshKind::Sphere, ""});
    state_->select_single(id);
    frame();
    press("Recalculate Normals");
    EXPECT_EQ(state_->services.log.toast_text, "Normals recalculated for sphere");
    frame();
    press("Export .OBJ");
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "Exports" / "sphere.obj"));
    std::filesystem::remove_all(root);
}

TEST_F(ToolsDock, ExportStudioExportsVerifiesAndTheRuntimePlaysTheExport) {
    const auto root = fresh_temp_folder("quor-dock-export");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->services.shader_dir = QUOR_SHADER_SOURCE_DIR;
    state_->load_template(ProjectTemplate::FootballStadium);
    open_tab(ToolTab::ExportStudio);
    // Before any export: only the size-map hint, no launch or preview button.
    EXPECT_FALSE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    EXPECT_FALSE(tools_dock_items().has("verify_line"));
    press("Export & Verify Bundle");
    frame();
    const ExportResults& last = tools_dock_state().last_export;
    ASSERT_TRUE(last.report.has_value()) << state_->services.log.toast_text;
    ASSERT_TRUE(last.verification.has_value());
    EXPECT_TRUE(bundle_verification_passed(*last.verification)) << last.verification->summary;
    EXPECT_EQ(state_->services.log.toast_text.rfind("Export OK: ", 0), 0u) << state_->services.log.toast_text;
    EXPECT_EQ(last.report->output_dir, root / "Exports" / "linux-x64");
    EXPECT_TRUE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    EXPECT_TRUE(tools_dock_items().has("verify_line"));
    // The real runtime plays the exported archive headless.
    const std::string command = std::string("\"") + QUOR_RUNTIME_EXE + "\" --pak \"" + last.report->archive_path.string() +
                                "\" --platform linux-x64 --smoke-frames 30 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
    EXPECT_EQ(pclose(pipe), 0) << out;
    EXPECT_NE(out.find("SMOKE OK | platform=linux-x64 | frames=30"), std::string::npos) << out;
    // The CI workflow file, twice: the same content.
    press("Write GitHub CI YAML");
    const auto ci = root / "Exports" / "quor-ci.yml";
    std::ifstream first(ci);
    std::stringstream a;
    a << first.rdbuf();
    press("Write GitHub CI YAML");
    std::ifstream second(ci);
    std::stringstream b;
    b << second.rdbuf();
    EXPECT_FALSE(a.str().empty());
    EXPECT_EQ(a.str(), b.str());
    EXPECT_EQ(state_->services.log.toast_text, "CI YAML written: quor-ci.yml");
    std::filesystem::remove_all(root);
}

TEST_F(ToolsDock, AWebExportIsServedAndAnotherTargetLaunchesItsArchive) {
    const auto root = fresh_temp_folder("quor-dock-web");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->services.shader_dir = QUOR_SHADER_SOURCE_DIR;
    tools_dock_state().export_platform = TargetPlatform::WebWasm;
    open_tab(ToolTab::ExportStudio);
    EXPECT_FALSE(tools_dock_items().has("Start Localhost COOP/COEP Server"));
    press("Export & Verify Bundle");
    frame();
    ASSERT_TRUE(tools_dock_state().last_export.report.has_value()) << state_->services.log.toast_text;
    // The web target offers the preview server on the export, never the standalone runtime.
    EXPECT_FALSE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    press("Start Localhost COOP/COEP Server");
    frame();
    WebPreviewServer& server = tools_dock_state().preview_server();
    ASSERT_TRUE(server.is_running()) << state_->services.log.toast_text;
    EXPECT_EQ(state_->services.log.toast_text, "Web preview: " + server.url());
    press("Stop Server");
    EXPECT_FALSE(server.is_running());
    // Switching to a desktop target shows the launch button for the web export's archive.
    tools_dock_state().export_platform = TargetPlatform::LinuxX64;
    frame();
    EXPECT_TRUE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    EXPECT_FALSE(tools_dock_items().has("Start Localhost COOP/COEP Server"));
    std::filesystem::remove_all(root);
}

// The Bridge tab's stadium load replaces the scene: over an unsaved edit the guard asks first and the scene stays.
TEST_F(ToolsDock, TheBridgesStadiumLoadStopsAtTheGuardOverAnUnsavedEdit) {
    set_football_plugin(true);
    state_->dock.workspace_mode = 1;
    open_tab(ToolTab::JovBridge);
    state_->load_template(ProjectTemplate::OpenWorldCity);
    change_scene(state_->document, [&] { state_->document.scene.spawn("Unsaved edit", Transform64{}); });
    const std::size_t entities = state_->document.scene.entities.size();
    frame();
    press("Load JOV 2027 3D Football Stadium");
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_EQ(state_->document.scene.entities.size(), entities);
    EXPECT_TRUE(state_->modals.show_unsaved_guard);
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::LoadTemplate);
    EXPECT_EQ(shell_.guard.pending_template, ProjectTemplate::FootballStadium);
}

TEST_F(ToolsDock, BridgeTestPulseReachesTheStudiosOwnReceiver) {
    set_football_plugin(true);
    state_->dock.workspace_mode = 1;
    open_tab(ToolTab::JovBridge);
    // Another template: only the load button.
    state_->load_template(ProjectTemplate::OpenWorldCity);
    frame();
    EXPECT_TRUE(tools_dock_items().has("Load JOV 2027 3D Football Stadium"));
    EXPECT_FALSE(tools_dock_items().has("Start Live UDP Bridge (127.0.0.1:20270)"));
    press("Load JOV 2027 3D Football Stadium");
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    frame();
    EXPECT_FALSE(tools_dock_items().has("Send Test Pulse"));
    press("Start Live UDP Bridge (127.0.0.1:20270)");
    jov::JovUdpReceiver& rx = state_->features.udp_receiver;
    if (!rx.is_listening()) GTEST_SKIP() << "port 20270 is busy here: " << state_->services.log.toast_text;
    EXPECT_EQ(state_->services.log.toast_text, "UDP Bridge listening on 127.0.0.1:20270");
    frame();
    state_->features.match_clock = 0.0;
    press("Send Test Pulse");
    // The frame carries the clock one second ahead of the studio's.
    std::optional<jov::JovMatchFrame> got;
    for (int i = 0; i < 200 && !got; ++i) {
        got = rx.poll_latest();
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_DOUBLE_EQ(got->clock, 1.0);
    EXPECT_EQ(got->player_count, 22);
    EXPECT_EQ(rx.packets_received(), 1u);
    frame();
    press("Stop UDP");
    EXPECT_FALSE(rx.is_listening());
}

TEST_F(ToolsDock, ScrubbingWhileLiveStartsAPausedReplayAndReturnLiveLeavesIt) {
    state_->dock.workspace_mode = 1;
    state_->load_template(ProjectTemplate::FootballStadium);
    jov::ReplayRecorder& r = state_->features.replay;
    for (int i = 0; i < 60; ++i) r.force_record(i * 0.5, state_->document.scene);
    open_tab(ToolTab::Replay);
    ASSERT_FALSE(r.playing);
    const UiRect scrub = tools_dock_items().rect("replay_scrub");
    click(ImVec2(scrub.x + scrub.width * 0.5f, scrub.y + scrub.height * 0.5f));
    EXPECT_TRUE(r.playing);
    EXPECT_TRUE(r.paused);
    EXPECT_NEAR(r.cursor_normalized(), 0.5f, 0.05f);
    frame();
    press("Resume");
    EXPECT_FALSE(r.paused);
    frame();
    press("0.25x");
    EXPECT_FLOAT_EQ(r.speed, 0.25f);
    frame();
    press("Pause");
    EXPECT_TRUE(r.paused);
    frame();
    press("Return Live");
    EXPECT_FALSE(r.playing);
    EXPECT_FALSE(r.paused);
}

TEST_F(ToolsDock, ReplayAndSequencerButtons) {
    state_->dock.workspace_mode = 1;
    open_tab(ToolTab::Replay);
    // With no recorded frames the start button only toasts and the scrub starts no replay.
    press("Start Instant Replay (0.35x Slow-Mo)");
    EXPECT_FALSE(state_->features.replay.playing);
    EXPECT_EQ(state_->services.log.toast_text, "Run Play Mode or JOV Match Demo for a moment to fill replay buffer.");
    open_tab(ToolTab::Sequencer);
    jov::SequencerPlayer& p = state_->features.sequencer;
    p.load(jov::SequencerTrack::jov_stadium_intro());
    p.time_sec = 2.5f;
    const std::size_t keys = p.track.keys.size();
    frame();
    press("+ Keyframe from Camera");
    EXPECT_EQ(p.track.keys.size(), keys + 1);
    EXPECT_EQ(state_->services.log.toast_text, "Added Sequencer Keyframe @ 2.50s");
    for (std::size_t i = 1; i < p.track.keys.size(); ++i) EXPECT_LE(p.track.keys[i - 1].time_sec, p.track.keys[i].time_sec);
    press("Play Sequence");
    EXPECT_TRUE(p.playing);
    frame();
    press("Stop");
    EXPECT_FALSE(p.playing);
    EXPECT_FLOAT_EQ(p.time_sec, 0.0f);
}

TEST_F(ToolsDock, ShaderTabShowsTheDepthOfFieldControlsOnlyWhileTheyApply) {
    open_tab(ToolTab::Shader);
    struct Case {
        bool dof, autofocus;
        bool focus_slider, aperture_slider;
    };
    for (const Case c : {Case{false, false, false, false}, Case{true, true, false, true}, Case{true, false, true, true}}) {
        settings_.dof_enabled = c.dof;
        settings_.dof_auto_focus = c.autofocus;
        frame();
        EXPECT_EQ(tools_dock_items().has("DoF Auto-Focus (Camera Distance)"), c.dof);
        EXPECT_EQ(tools_dock_items().has("DoF Focus Distance (m)"), c.focus_slider);
        EXPECT_EQ(tools_dock_items().has("DoF Bokeh Aperture"), c.aperture_slider);
    }
}

TEST_F(ToolsDock, SoundTabMutatesWithTheSeedPlusSeventeenAndExportsTheWav) {
    const auto root = fresh_temp_folder("quor-dock-sfx");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    open_tab(ToolTab::Sound);
    state_->gameplay.sfx_params = sfx_default_params(SfxPreset::V8EngineRev);
    const std::uint32_t seed = state_->gameplay.sfx_params.seed;
    press("Mutate");
    EXPECT_EQ(state_->gameplay.sfx_params, sfx_mutated(sfx_default_params(SfxPreset::V8EngineRev), seed + 17u));
    EXPECT_EQ(state_->gameplay.sfx_params.seed, seed + 17u);
    press("Mutate");
    EXPECT_EQ(state_->gameplay.sfx_params.seed, seed + 34u);
    EXPECT_EQ(state_->gameplay.sfx_waveform.size(), 96u);
    std::filesystem::create_directories(root / "SFX");
    std::ofstream(root / "SFX" / "v8_engine_rev.wav") << "old";
    press("Export WAV");
    EXPECT_EQ(state_->services.log.toast_text, "WAV saved: v8_engine_rev.wav");
    EXPECT_GT(std::filesystem::file_size(root / "SFX" / "v8_engine_rev.wav"), 44u);
    std::filesystem::remove_all(root);
}

TEST_F(ToolsDock, TextureTabPutsThePresetOnTheSelectedEntityEvenWithoutARenderer) {
    const std::uint64_t id = state_->spawn_primitive_entity("Box", MeshRef{MeshKind::Cube, ""});
    state_->select_single(id);
    open_tab(ToolTab::Texture);
    press("Generate to GPU & Apply to Selected");
    const std::string expected(pbr_preset_id(state_->services.pbr_tex_params.preset));
    EXPECT_EQ(state_->document.scene.get(id)->material.texture_id, expected);
    EXPECT_EQ(state_->services.log.toast_text, "QuorTex PBR uploaded: " + expected);
}

TEST_F(ToolsDock, ContentBrowserSpawnsMeshesAndAppliesTexturePresets) {
    open_tab(ToolTab::ContentBrowser);
    press("Built-in Assets");
    press("3D Meshes");
    frame();
    // The first card is the registry's first mesh.
    const std::string first = state_->services.assets.meshes.begin()->first;
    const std::size_t before = state_->document.scene.entities.size();
    press("+ Spawn");
    ASSERT_EQ(state_->document.scene.entities.size(), before + 1);
    ASSERT_TRUE(state_->document.selected_entity.has_value());
    EXPECT_STREQ(state_->document.scene.get(*state_->document.selected_entity)->mesh->key(), first.c_str());
    // Texture presets: nothing selected refreshes the preset's textures; two selected entities are both retextured.
    press("QuorTex PBR (7)");
    frame();
    state_->select_single(std::nullopt);
    press("Apply Selected");
    const std::string id(pbr_preset_id(PbrMaterialPreset{}));
    EXPECT_EQ(state_->services.log.toast_text, "Refreshed GPU PBR: " + id);
    const std::uint64_t a = state_->spawn_primitive_entity("A", MeshRef{MeshKind::Cube, ""});
    const std::uint64_t b = state_->spawn_primitive_entity("B", MeshRef{MeshKind::Cube, ""});
    state_->document.multi_selection = {a, b};
    frame();
    press("Apply Selected");
    EXPECT_EQ(state_->document.scene.get(a)->material.texture_id, id);
    EXPECT_EQ(state_->document.scene.get(b)->material.texture_id, id);
    EXPECT_EQ(state_->services.log.toast_text, "Applied PBR texture to 2 entity(s): " + id);
    // An empty prefab library shows only its hint.
    press("Prefabs");
    frame();
    EXPECT_FALSE(tools_dock_items().has("+ Stamp"));
}

TEST_F(ToolsDock, F1OpensTheShortcutsModalAndCloseClearsIt) {
    frame();
    EXPECT_FALSE(shortcuts_modal_items().has("Close"));
    apply_studio_key(*state_, shell_, StudioKeyPress{"F1"}, nullptr);
    ASSERT_TRUE(state_->viewport.show_shortcuts);
    frame();
    frame();
    ASSERT_TRUE(shortcuts_modal_items().has("Close"));
    // While it is up the keys see a modal over the studio: F1 again waits behind it.
    StudioKeyPress over{"F1"};
    note_popups_over_studio(over);
    EXPECT_TRUE(over.modal_open);
    apply_studio_key(*state_, shell_, over, nullptr);
    EXPECT_TRUE(state_->viewport.show_shortcuts);
    click(centre_of(shortcuts_modal_items().rect("Close")));
    EXPECT_FALSE(state_->viewport.show_shortcuts);
    frame();
    EXPECT_FALSE(shortcuts_modal_items().has("Close"));
    EXPECT_EQ(shortcut_reference_lines().size(), 12u);
    // Closed, it lies over nothing (the UI may keep the window undrawn among its popups): F1 opens it again.
    StudioKeyPress again{"F1"};
    note_popups_over_studio(again);
    EXPECT_FALSE(again.modal_open);
    EXPECT_FALSE(again.popup_open);
    apply_studio_key(*state_, shell_, again, nullptr);
    EXPECT_TRUE(state_->viewport.show_shortcuts);
}

TEST_F(ToolsDock, DialogueBoxAnswersApplyTheirRewards) {
    DialogueTree tree;
    DialogueNode intro;
    intro.id = "intro";
    intro.speaker = "Vega";
    intro.text_en = "Deal?";
    intro.text_tr = "Anla\xC5\x9Ft\xC4\xB1k m\xC4\xB1?";
    intro.choices.push_back(DialogueChoice{"Pay", "\xC3\x96" "de", "", 150, false, false});
    tree.nodes.push_back(intro);
    state_->gameplay.dialogue.start(tree, "intro");
    state_->services.missions.score = 10;
    frame();
    frame();
    ASSERT_TRUE(dialogue_box_items().has("1. Pay"));
    click(centre_of(dialogue_box_items().rect("1. Pay")));
    EXPECT_EQ(state_->services.missions.score, 160u);
    EXPECT_FALSE(state_->gameplay.dialogue.active);
    EXPECT_EQ(state_->services.log.toast_text, "Dialogue Reward Applied: Pay");
    frame();
    EXPECT_FALSE(dialogue_box_items().has("1. Pay"));
    // Close ends it without rewards.
    state_->gameplay.dialogue.start(tree, "intro");
    frame();
    frame();
    click(centre_of(dialogue_box_items().rect("Close")));
    EXPECT_FALSE(state_->gameplay.dialogue.active);
    EXPECT_EQ(state_->services.missions.score, 160u);
}

/// The tab bars drawn in the last frame: their right edges (where the scroll arrows sit), by bar.
std::map<ImGuiID, float> drawn_tab_bar_edges() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    std::map<ImGuiID, float> edges;
    for (int i = 0; i < g.TabBars.GetMapSize(); ++i)
        if (const ImGuiTabBar* bar = g.TabBars.TryGetMapData(i))
            if (bar->CurrFrameVisible == g.FrameCount) edges[bar->ID] = bar->BarRect.Max.x;
    return edges;
}

ImGuiTabBar* tab_bar(ImGuiID id) { return ImGui::GetCurrentContext()->TabBars.GetByKey(id); }

// In the dock at its size in the studio's window, every tab bar (the dock's own and the game manager's) keeps its
// right edge, and so its scroll arrows, whichever tab is open: a tab whose content needs a scrollbar scrolls below
// the bar, so repeated clicks on an arrow land on it every time.
TEST_F(ToolsDock, TabBarsKeepTheirArrowsInPlaceWhateverTheOpenTabHolds) {
    const float frame_height = 15.0f + 2 * 4.5f;
    const UiRect area = build_default_dock_layout(dock_host_rect(UiRect{0, 0, 1480, 920}, frame_height))[
        static_cast<std::size_t>(DockArea::Tools)];
    window_size_ = ImVec2(area.width, area.height);
    state_->dock.workspace_mode = 2;
    set_football_plugin(true);
    frame();
    frame();
    const ImGuiID outer = ImHashStr("##ToolTabs", 0, ImGui::FindWindowByName("Studio Tools")->ID);
    ASSERT_NE(tab_bar(outer), nullptr);
    std::map<ImGuiID, float> first_edges;
    std::set<float> outer_edges;
    std::size_t tabs_seen = 0, sub_tabs_seen = 0;
    const auto open_and_compare = [&](ImGuiTabBar* bar, ImGuiID tab, const std::string& what) {
        bar->NextSelectedTabId = tab;
        for (int i = 0; i < 3; ++i) frame();  // opens, lays out its content, shows a scrollbar if it wants one
        for (const auto& [id, edge] : drawn_tab_bar_edges()) {
            const auto [it, first] = first_edges.emplace(id, edge);
            if (!first) { EXPECT_EQ(edge, it->second) << what; }
            if (id == outer) outer_edges.insert(edge);
        }
    };
    std::vector<ImGuiID> tabs;
    for (const ImGuiTabItem& t : tab_bar(outer)->Tabs) tabs.push_back(t.ID);
    for (const ImGuiID tab : tabs) {
        open_and_compare(tab_bar(outer), tab, "dock tab " + std::to_string(tabs_seen));
        ++tabs_seen;
        // A tab with a tab bar of its own: each of its tabs too.
        for (const auto& [id, edge] : drawn_tab_bar_edges()) {
            if (id == outer) continue;
            std::vector<ImGuiID> sub;
            for (const ImGuiTabItem& t : tab_bar(id)->Tabs) sub.push_back(t.ID);
            for (const ImGuiID s : sub) {
                if (tab_bar(id) == nullptr) break;
                open_and_compare(tab_bar(id), s, "sub tab " + std::to_string(sub_tabs_seen));
                ++sub_tabs_seen;
            }
        }
    }
    EXPECT_EQ(tabs_seen, kToolTabCount);
    EXPECT_GT(sub_tabs_seen, 20u);
    EXPECT_EQ(outer_edges.size(), 1u);
}

// A language switch keeps the open tab of every tab bar in the dock (its own with the Component Types tab, the game
// manager's cockpit and lab tabs): each tab, opened in English, is still the open one after a frame in Turkish and
// after the switch back; the bar never falls back to its first tab.
TEST_F(ToolsDock, ALanguageSwitchKeepsTheOpenTabOfEveryBar) {
    state_->dock.workspace_mode = 2;
    state_->dock.show_component_types = true;
    set_football_plugin(true);
    frame();
    frame();
    const ImGuiID outer = ImHashStr("##ToolTabs", 0, ImGui::FindWindowByName("Studio Tools")->ID);
    ASSERT_NE(tab_bar(outer), nullptr);
    std::size_t tabs_seen = 0, sub_tabs_seen = 0;
    const auto expect_kept = [&](ImGuiID bar_id, ImGuiID tab, const std::string& what) {
        state_->language = Language::English;
        tab_bar(bar_id)->NextSelectedTabId = tab;
        frame();
        frame();
        ASSERT_EQ(tab_bar(bar_id)->SelectedTabId, tab) << what << " did not open";
        for (const Language language : {Language::Turkish, Language::English}) {
            state_->language = language;
            frame();
            frame();
            ASSERT_NE(tab_bar(bar_id), nullptr) << what;
            EXPECT_EQ(tab_bar(bar_id)->SelectedTabId, tab)
                << what << " after the switch to " << (is_turkish(language) ? "Turkish" : "English");
        }
    };
    std::vector<ImGuiID> tabs;
    for (const ImGuiTabItem& t : tab_bar(outer)->Tabs) tabs.push_back(t.ID);
    for (const ImGuiID tab : tabs) {
        expect_kept(outer, tab, "dock tab " + std::to_string(tabs_seen));
        ++tabs_seen;
        // A tab with a tab bar of its own: each of its tabs too.
        for (const auto& [id, edge] : drawn_tab_bar_edges()) {
            if (id == outer) continue;
            std::vector<ImGuiID> sub;
            for (const ImGuiTabItem& t : tab_bar(id)->Tabs) sub.push_back(t.ID);
            for (const ImGuiID s : sub) {
                expect_kept(id, s, "sub tab " + std::to_string(sub_tabs_seen));
                ++sub_tabs_seen;
            }
            tab_bar(outer)->NextSelectedTabId = tab;
        }
    }
    EXPECT_EQ(tabs_seen, kToolTabCount + 1) << "every tool tab and Component Types";
    EXPECT_EQ(sub_tabs_seen, cockpit_core_tabs().size() + lab_sub_tab_slots().size()) << "the game manager's tabs";
}

}  // namespace
}  // namespace quor::editor
