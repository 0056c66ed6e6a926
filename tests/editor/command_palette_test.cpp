// The command palette's rows: their order, the filter, the plugin and entity rows, the drawn line, and every
// fixed command run once against a real studio state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/rules/palette_operations.h"
#include "editor/services/renderer_link.h"
#include "editor/commands/studio_keys.h"
#include "editor/shell/studio_shell.h"
#include "engine/project/build_runner.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// A device that only captures: it records where the picture went and answers with a fixed size.
class CaptureRecorder : public IRenderDevice {
public:
    bool ensure_size(std::uint32_t, std::uint32_t) override { return false; }
    void render_scene(const Scene&, const AssetRegistry&, const ViewportCamera&, const DVec3&, std::optional<std::uint64_t>,
                      ShadingMode, TextureViewHandle) override {}
    TextureViewHandle offscreen_color_view() const override { return nullptr; }
    void invalidate_mesh(const std::string&) override {}
    void upload_pbr_texture(const std::string&, const PbrTextureSet&) override {}
    bool save_viewport_png(const std::filesystem::path& path, std::uint32_t* w, std::uint32_t* h,
                           std::string*) override {
        captures.push_back(path);
        *w = 640;
        *h = 360;
        return true;
    }
    std::vector<std::filesystem::path> captures;
};

class CommandPaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.language = Language::English;
        s.load_template(ProjectTemplate::BlankSandbox);
        s.session.export_dir = testing::test_home() / "palette" / "Exports";
        sv.renderer = &link;
        sv.shell = &shell;
        sv.build_runner = &runner;
        sv.reload_shaders = [](std::string* error) {
            *error = "line 3: bad token";
            return false;
        };
        sv.choose_project_folder = [this] { ++folder_dialogs; };
    }

    std::vector<PaletteEntry> rows() { return build_palette_rows(s, sv); }

    // Runs the one row whose label starts with `prefix`.
    void run(std::string_view prefix) {
        std::vector<PaletteEntry> all = rows();
        const PaletteEntry* found = nullptr;
        for (const PaletteEntry& r : all) {
            if (r.label.rfind(prefix, 0) != 0) continue;
            ASSERT_EQ(found, nullptr) << "two rows start with " << prefix;
            found = &r;
        }
        ASSERT_NE(found, nullptr) << "no row starts with " << prefix;
        found->action();
    }

    std::size_t tagged(std::string_view tag) const {
        return static_cast<std::size_t>(std::count_if(s.document.scene.entities.begin(), s.document.scene.entities.end(),
                                                      [&](const Entity& e) { return e.tag == tag; }));
    }

    EditorState s;
    StudioShell shell;
    ProjectBuildRunner runner;
    RenderSettings settings;
    CaptureRecorder device;
    RendererLink link{&device, &settings, nullptr};
    PaletteServices sv;
    int folder_dialogs = 0;
};

std::vector<std::string> labels(const std::vector<PaletteEntry>& rows) {
    std::vector<std::string> out;
    for (const PaletteEntry& r : rows) out.push_back(r.label);
    return out;
}

TEST_F(CommandPaletteTest, FixedRowsInOrderWithThePluginRowsAfterThePluginManager) {
    for (PluginRecord& r : s.plugins.manager.plugins) r.enabled = false;
    std::vector<PaletteEntry> all = rows();
    ASSERT_EQ(all.size(), kPaletteFixedRows);
    // Spot checks at fixed positions (1-based in the list, 0-based here; position 9 holds no fixed row).
    EXPECT_EQ(all[0].label, "Load: Open World City (QuorCity)");
    EXPECT_EQ(all[7].label, "Open Plugin Manager");
    EXPECT_EQ(all[8].label, "Toggle Cinematic Bokeh DoF (OFF)");
    EXPECT_EQ(all[8].category, "Render");
    EXPECT_EQ(all[32].label, "Fire QuorBlueprint Test Event");
    EXPECT_EQ(all[101].label, "Oyun \xC4\xB0\xC3\xA7i C++ Motoru Derle (CMake)");
    EXPECT_EQ(all[116].label, "Toggle Clean Photo Mode (P)");
    const std::vector<std::string> fixed_labels = labels(all);
    const std::set<std::string> unique(fixed_labels.begin(), fixed_labels.end());
    EXPECT_EQ(unique.size(), kPaletteFixedRows);

    // Only the plugin manager's label follows the language.
    s.language = Language::Turkish;
    all = rows();
    EXPECT_EQ(all[7].label, "Eklenti Y\xC3\xB6neticisini A\xC3\xA7 (Plugins)");
    EXPECT_EQ(all[0].label, "Load: Open World City (QuorCity)");

    // An enabled plugin's commands go in after the plugin manager, in manifest order, titled in the language.
    PluginRecord& first = s.plugins.manager.plugins.front();
    first.enabled = true;
    first.manifest.commands = {PluginCommandSpec{"one", "Bir", "One", "", "", "Kit"},
                               PluginCommandSpec{"two", "\xC4\xB0ki", "Two", "", "", "Kit"}};
    all = rows();
    ASSERT_EQ(all.size(), kPaletteFixedRows + 2);
    EXPECT_EQ(all[8].label, "Bir");
    EXPECT_EQ(all[9].label, "\xC4\xB0ki");
    EXPECT_EQ(all[9].category, "Kit");
    EXPECT_EQ(all[10].label, "Toggle Cinematic Bokeh DoF (OFF)");

    // Choosing one sends it with empty arguments and toasts the answer with a check mark or a cross.
    std::vector<std::string> sent;
    s.plugins.manager.command_dispatcher = [&](std::string_view plugin, std::string_view command, std::string_view args) {
        sent.push_back(std::string(plugin) + "/" + std::string(command) + "/" + std::string(args));
        return PluginCommandResult{command == "one", command == "one" ? "done" : "refused", 0.0};
    };
    all[8].action();
    EXPECT_EQ(s.services.log.toast_text, "\xE2\x9C\x93 done");
    all[9].action();
    EXPECT_EQ(s.services.log.toast_text, "\xE2\x9C\x97 refused");
    EXPECT_EQ(sent, (std::vector<std::string>{first.manifest.id + "/one/", first.manifest.id + "/two/"}));

    first.enabled = false;
    EXPECT_EQ(rows().size(), kPaletteFixedRows);
}

TEST_F(CommandPaletteTest, FilterFoldsOnlyAsciiLettersAndTriesTheLabelThenTheCategory) {
    for (PluginRecord& r : s.plugins.manager.plugins) r.enabled = false;
    struct Case {
        const char* query;
        std::vector<std::string> must_show;
        std::size_t count;
    };
    const Case cases[] = {
        {"", {"Load: Open World City (QuorCity)", "Toggle Clean Photo Mode (P)"}, kPaletteFixedRows},
        // "Spawn" in the label, any category, and the scatter row through its category.
        {"SPAWN", {"Scatter 100 3D Stylized Trees (1 Draw Call, GPU Wind)", "Spawn AI Guard (Stealth FSM + Vision Cone + NavA*)",
                   "Spawn 3D Spline Neon Drift Oval", "Spawn 5-Gate 3D Time-Trial Circuit"}, 24},
        {"\xC4\xB0\xC3\xA7i",
         {"Oyun \xC4\xB0\xC3\xA7i C++ Motoru Derle (CMake)", "Oyun \xC4\xB0\xC3\xA7i C++ Ma\xC3\xA7 WASM Derle & Yenile",
          "Proje Alan\xC4\xB1 -> Yaln\xC4\xB1zca Oyun \xC4\xB0\xC3\xA7i / Ma\xC3\xA7 (C++)"}, 3},
        {"i\xC3\xA7i", {}, 0},  // the dotted capital I is not folded
        {"no such command", {}, 0},
        {"weather", {"Weather: Harbor Fog", "Toggle Dynamic Weather Cycle (OFF)"}, 5},
    };
    for (const Case& c : cases) {
        std::vector<PaletteEntry> all = rows();
        const std::vector<std::string> shown = labels(palette_filter(all, c.query));
        EXPECT_EQ(shown.size(), c.count) << c.query;
        for (const std::string& label : c.must_show)
            EXPECT_NE(std::find(shown.begin(), shown.end(), label), shown.end()) << c.query << ": " << label;
        // Shown rows keep the order of all rows.
        std::vector<PaletteEntry> again = rows();
        std::vector<std::string> order;
        for (const std::string& l : labels(again))
            if (std::find(shown.begin(), shown.end(), l) != shown.end()) order.push_back(l);
        EXPECT_EQ(order, shown) << c.query;
    }
    EXPECT_TRUE(palette_text_matches("Spawn Stunt Ramp", "sTuNt"));
    EXPECT_FALSE(palette_text_matches("Spawn", "Spawned"));
}

TEST_F(CommandPaletteTest, EntityRowsMatchNameElseTagAndStopAtFourteen) {
    s.document.scene.clear();
    for (int i = 0; i < 30; ++i) s.document.scene.spawn("Crate " + std::to_string(i), Transform64{});
    const std::uint64_t tagged_id = s.document.scene.spawn("Lamp", Transform64{});
    s.document.scene.get(tagged_id)->tag = "Crate";

    std::vector<PaletteEntry> shown;
    append_palette_entity_rows(s, "crate", shown);
    ASSERT_EQ(shown.size(), kPaletteEntityRowsMax);
    EXPECT_EQ(shown.front().category, "Entity");
    EXPECT_EQ(shown.front().label, "Focus Entity: Crate 0 [Prop]");
    EXPECT_EQ(shown.back().label, "Focus Entity: Crate 13 [Prop]");

    shown.clear();
    append_palette_entity_rows(s, "lamp", shown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().label, "Focus Entity: Lamp [Crate]");

    // A query that names only an entity: the first shown row focuses it.
    std::vector<PaletteEntry> all = rows();
    shown = palette_filter(all, "Crate 29");
    append_palette_entity_rows(s, "Crate 29", shown);
    ASSERT_EQ(shown.size(), 1u);
    const Entity& target = s.document.scene.entities[29];
    s.document.scene.get(target.id)->transform.position = DVec3{5.0, 1.0, -7.0};
    s.viewport.camera.distance = 40.0f;
    shown.front().action();
    EXPECT_EQ(s.document.selected_entity, target.id);
    EXPECT_EQ(s.viewport.camera.target, (DVec3{5.0, 1.0, -7.0}));
    EXPECT_EQ(s.viewport.camera.distance, 24.0f);
    EXPECT_EQ(s.services.log.toast_text, "Focused -> #" + std::to_string(target.id));
    s.viewport.camera.distance = 10.0f;
    focus_palette_entity(s, tagged_id);
    EXPECT_EQ(s.viewport.camera.distance, 10.0f);
}

TEST(CommandPaletteLine, PadsShortCategoriesAndCutsAt255Bytes) {
    EXPECT_EQ(palette_row_line("Edit", "Duplicate"), "[Edit    ]  Duplicate");
    EXPECT_EQ(palette_row_line("JOV 2027", "Go"), "[JOV 2027]  Go");
    EXPECT_EQ(palette_row_line("Build WASM", "x"), "[Build WASM]  x");
    const std::string line = palette_row_line("Entity", std::string(300, 'n'));
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.substr(0, 12), "[Entity  ]  ");
    // A name that looks like a format stays as typed.
    EXPECT_EQ(palette_row_line("Entity", "%s%n##x"), "[Entity  ]  %s%n##x");
}

TEST_F(CommandPaletteTest, ToggleLabelsShowTheStateAfterTheLastRun) {
    run("Toggle Cinematic Bokeh DoF (OFF)");
    EXPECT_TRUE(settings.dof_enabled);
    EXPECT_EQ(s.services.log.toast_text, "Cinematic Bokeh DoF: ON");
    run("Toggle Cinematic Bokeh DoF (ON)");
    EXPECT_FALSE(settings.dof_enabled);
    run("Toggle Dynamic Weather Cycle (OFF)");
    EXPECT_EQ(s.services.log.toast_text, "Dynamic Weather Director: ON");
    run("Toggle Dynamic Weather Cycle (ON)");
    EXPECT_FALSE(s.gameplay.dynamic_weather);
}


// Every fixed row run once against the studio: what is set up before it, and what it must have done. The
// toast is reset to "-" before each row.
#if defined(__APPLE__)
constexpr std::string_view kModifier = "Cmd+";
#else
constexpr std::string_view kModifier = "Ctrl+";
#endif

// The palette speaks of the platform it runs on: its title and rows name the command modifier as the platform
// does (Ctrl on Linux) and the physics library the engine links (Bullet).
TEST_F(CommandPaletteTest, TitleAndRowsNameThePlatformsModifierAndPhysicsLibrary) {
    const std::string mod(kModifier);
    const struct {
        std::string text;
        std::string expected;
    } titles[] = {
        {palette_text(PaletteText::Title, Language::English), "QuorGameStudio Command Palette (" + mod + "K | ESC: Close)"},
        {palette_text(PaletteText::Title, Language::Turkish), "QuorGameStudio Komut Paleti (" + mod + "K | ESC: Kapat)"},
        {palette_text(PaletteText::Title, Language::English, ModifierNames::Ctrl),
         "QuorGameStudio Command Palette (Ctrl+K | ESC: Close)"},
        {palette_text(PaletteText::Title, Language::English, ModifierNames::Cmd),
         "QuorGameStudio Command Palette (Cmd+K | ESC: Close)"},
        {palette_text(PaletteText::SearchHint, Language::English), "Search commands, templates, shaders, or entities..."},
    };
    for (const auto& t : titles) EXPECT_EQ(t.text, t.expected);

    const std::vector<std::string> all = labels(rows());
    const std::string wanted[] = {
        "Duplicate Selected Entity (" + mod + "D)",
        "Open Project Hub / Proje Y\xC3\xB6neticisi (" + mod + "O)",
        "Cycle Bullet Projectile Launcher Mode (Q: Kinetic / Plasma 3x / Cluster 5x)",
        "Spawn Bullet 3D Swinging Pendulum (DistanceSpring Joint)",
        "Spawn Bullet 3D Swinging Hinge Gate (HingeY Joint)",
        "Launch Bullet Physics Projectile Orb (V)",
    };
    for (const std::string& label : wanted)
        EXPECT_NE(std::find(all.begin(), all.end(), label), all.end()) << label;
    const std::string other_modifier = kModifier == "Cmd+" ? "Ctrl+" : "Cmd+";
    for (const std::string& label : all) {
        EXPECT_EQ(label.find(other_modifier), std::string::npos) << label;
        EXPECT_EQ(label.find("Jolt"), std::string::npos) << label;
    }
}

TEST_F(CommandPaletteTest, EveryFixedRowDoesWhatItSays) {
    using Step = std::function<void()>;
    struct Case {
        const char* label;  ///< the row's label, or its start for the rows that end in their state
        Step setup;
        Step check;
    };
    auto toast_is = [this](std::string text) { return [this, text] { EXPECT_EQ(s.services.log.toast_text, text); }; };
    auto toasted = [this] { EXPECT_NE(s.services.log.toast_text, "-"); };
    std::size_t entities_before = 0;
    auto count_now = [this, &entities_before] { entities_before = s.document.scene.entities.size(); };
    auto grew = [this, &entities_before](std::size_t by) {
        return [this, &entities_before, by] { EXPECT_EQ(s.document.scene.entities.size(), entities_before + by); };
    };
    auto has_mesh = [this](std::string asset) {
        return [this, asset] {
            EXPECT_TRUE(std::any_of(s.document.scene.entities.begin(), s.document.scene.entities.end(), [&](const Entity& e) {
                return e.mesh && e.mesh->asset_id == asset;
            })) << asset;
        };
    };
    auto grew_some = [this, &entities_before] { EXPECT_GT(s.document.scene.entities.size(), entities_before); };
    auto flips = [](bool& flag) {
        auto before = std::make_shared<bool>();
        return std::pair<Step, Step>{[&flag, before] { *before = flag; }, [&flag, before] { EXPECT_NE(flag, *before); }};
    };
    auto parked_template = [this](ProjectTemplate tpl) {
        return [this, tpl] {
            EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
            EXPECT_EQ(shell.guard.pending_template, tpl);
            shell.guard.pending_action = PendingDirtyAction::None;
        };
    };
    auto stadium = [this] { s.load_template(ProjectTemplate::FootballStadium); };
    auto three_selected = [this] {
        s.document.scene.clear();
        s.document.multi_selection.clear();
        for (int i = 0; i < 3; ++i) {
            Transform64 at;
            at.position = DVec3{0.3 + i * i * 7.0, 4.0, 0.6 * i};  // off the grid, unevenly apart
            s.document.multi_selection.push_back(s.document.scene.spawn("Box", at));
        }
        forget_undo_steps(s.document);
    };
    auto one_undo = [this] { EXPECT_EQ(undo_steps(s.document), 1u); };
    auto file_holds = [](std::filesystem::path path, std::string text) {
        return [path, text] {
            std::ifstream in(path);
            const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_NE(body.find(text), std::string::npos) << path;
        };
    };
    const std::filesystem::path beside = s.session.export_dir.parent_path();
    auto route_is = [this](std::string route) { return [this, route] { EXPECT_EQ(s.session.live_route, route); }; };
    auto [demo_on, demo_check] = flips(s.features.match_demo_enabled);
    auto [var_on, var_check] = flips(s.viewport.show_tactical_overlay);
    auto [heat_on, heat_check] = flips(s.viewport.show_pitch_heatmap);
    auto [quest_on, quest_check] = flips(s.gameplay.show_quest_tracker);
    auto [xg_on, xg_check] = flips(s.viewport.show_xg_shot_map);
    auto [pass_on, pass_check] = flips(s.viewport.show_passing_network);
    auto [seq_on, seq_check] = flips(s.features.sequencer.playing);
    auto [amb_on, amb_check] = flips(s.gameplay.ambience_enabled);
    auto [giz_on, giz_check] = flips(s.viewport.show_debug_gizmos);
    auto [photo_on, photo_check] = flips(s.viewport.photo_mode);
    const Step nothing = [] {};

    const std::vector<Case> cases = {
        {"Load: Open World City (QuorCity)", nothing, parked_template(ProjectTemplate::OpenWorldCity)},
        {"Load: JOV 2027 3D Football Stadium", nothing, parked_template(ProjectTemplate::FootballStadium)},
        {"Load: Pro 3G/4G Hal\xC4\xB1 Saha (5v5 Cage Arena)", nothing, parked_template(ProjectTemplate::FiveVsFiveCage)},
        {"Load: 4-Story 33-Room Club Facility Campus", nothing,
         [this] { EXPECT_EQ(s.document.current_template, static_cast<int>(ProjectTemplate::ClubFacilityCampus)); }},
        {"Load: Neon Drift Track", nothing, parked_template(ProjectTemplate::NeonDriftTrack)},
        {"Load: Character & Rig Showcase", nothing, parked_template(ProjectTemplate::CharacterShowcase)},
        {"Load: Blank Sandbox", nothing, parked_template(ProjectTemplate::BlankSandbox)},
        {"Open Plugin Manager", [this] { s.dock.requested_tool_tab = "console"; },
         [this] { EXPECT_EQ(s.dock.requested_tool_tab, "plugins"); }},
        {"Toggle Cinematic Bokeh DoF (", nothing, toast_is("Cinematic Bokeh DoF: ON")},
        {"Toggle Volumetric God-Rays (", nothing, toast_is("Volumetric Sun Shafts: OFF")},
        {"Toggle Shader A/B Split-Screen Wipe (", nothing, toast_is("Shader A/B Split Wipe: ON (Raw HDR vs PostFX)")},
        {"Toggle Anamorphic 2.39:1 Cinema Bars (", nothing, toast_is("Anamorphic 2.39:1 Cinema Bars: ON")},
        {"Cycle Tactical Vision Mode", [this] { settings.vision_mode = 2; }, [&] {
             EXPECT_EQ(settings.vision_mode, 0);
             toast_is("Vision -> Standard Optics")();
         }},
        {"Cycle Bullet Projectile Launcher Mode", nothing, [this] {
             EXPECT_EQ(s.gameplay.launcher_mode, 1);
             EXPECT_EQ(s.services.log.toast_text, "Launcher -> Plasma Burst (3x)");
         }},
        {"Toggle Level Stamp Brush", [this] { s.viewport.level_brush = 7; }, [&] {
             EXPECT_EQ(s.viewport.level_brush, 0);
             toast_is("Level Brush -> Off (Select)")();
         }},
        {"Hot-Reload All 6 WGSL Shaders (F6)", nothing, toast_is("Shader error: line 3: bad token")},
        {"Capture High-Res Viewport PNG", nothing, [&] {
             ASSERT_EQ(device.captures.size(), 1u);
             EXPECT_EQ(device.captures[0], beside / "Screenshots" / "QuorCapture.png");
             toast_is("Saved PNG 640x360")();
         }},
        {"Weather: Clear Day", nothing, [this] { EXPECT_EQ(s.document.scene.environment.time_of_day_hours, 14.5f); }},
        {"Weather: Golden Sunset (Best for God-Rays)", nothing,
         [this] { EXPECT_EQ(s.document.scene.environment.cloud_coverage, 0.52f); }},
        {"Weather: Neon Rain (Wet Puddles)", nothing, [this] { EXPECT_EQ(s.document.scene.environment.fog_density, 0.0026f); }},
        {"Weather: Harbor Fog", [this] { s.document.scene.environment.custom_atmosphere_override = true; }, [this] {
             const EnvironmentSettings& e = s.document.scene.environment;
             EXPECT_EQ(static_cast<int>(e.weather), 3);
             EXPECT_EQ(e.time_of_day_hours, 8.4f);
             EXPECT_EQ(e.sun_intensity, 1.9f);
             EXPECT_FALSE(e.custom_atmosphere_override);
             EXPECT_TRUE(unsaved(s.document));
         }},
        {"Toggle Dynamic Weather Cycle (", nothing, toast_is("Dynamic Weather Director: ON")},
        {"Spawn 3D Spatial Audio Beacon", count_now, grew(1)},
        {"Set Piece: Launch Penalty Kick (11m)", stadium, [this] {
             EXPECT_TRUE(s.features.match_demo_enabled);
             EXPECT_EQ(s.features.commentary.entries.back().en.rfind("PENALTY KICK!!", 0), 0u);
         }},
        {"Set Piece: Launch Free Kick (Magnus Curve)", stadium,
         [this] { EXPECT_EQ(s.features.commentary.entries.back().en.rfind("FREE KICK!", 0), 0u); }},
        {"Set Piece: Launch Corner Kick Cross", stadium, [this] { EXPECT_TRUE(s.features.match_demo_enabled); }},
        {"Toggle Live 11v11 Tactical Match", demo_on, demo_check},
        {"Toggle 3D VAR Offside & Pass Overlay", var_on, var_check},
        {"Toggle 3D JOV Player Numbers (#1-11)", nothing, toast_is("3D JOV Player Numbers: OFF")},
        {"Toggle 3D Pitch Thermal Heatmap", heat_on, heat_check},
        {"Export JOV Match Analytics JSON (xG + Heatmap)", nothing, [&] {
             file_holds(beside / "Analytics" / "jov2027_match_report.json", "QUORJOV_ANALYTICS1")();
             toast_is("Saved JOV Analytics JSON")();
         }},
        {"Trigger Home Goal Celebration (+1)", [this] { s.features.match_score.home = 4; },
         [this] { EXPECT_EQ(s.features.match_score.home, 5); }},
        {"Fire QuorBlueprint Test Event", [this] { s.gameplay.blueprint = BlueprintGraph{}; },
         [this] { EXPECT_EQ(s.services.log.toast_text, "-"); }},
        {"Scatter 100 3D Stylized Trees", [this] { s.document.scene.instance_batches.clear(); }, [this] {
             ASSERT_EQ(s.document.scene.instance_batches.size(), 1u);
             EXPECT_EQ(s.document.scene.instance_batches[0].mesh_id, "stylized_tree");
         }},
        {"Spawn Lit Street Lamp", count_now, has_mesh("street_lamp")},
        {"Spawn Stadium Triumph Arch (18m Steel Arch)", count_now,
         has_mesh("stadium_arch")},
        {"Spawn Cyber Neon Billboard (8m Glowing Sign)", count_now,
         has_mesh("cyber_billboard")},
        {"Spawn Jersey Concrete Barrier", count_now,
         has_mesh("concrete_barrier")},
        {"Spawn Bullet 3D Swinging Pendulum", count_now, grew_some},
        {"Spawn Bullet 3D Swinging Hinge Gate", count_now, grew_some},
        {"Bring On Fresh Subs", [this] { s.features.tactics_sim.stamina.fill(0.2f); }, [this] {
             EXPECT_EQ(s.features.tactics_sim.stamina[3], 1.0f);
             EXPECT_EQ(s.services.log.toast_text, "Squad Stamina Restored to 100%");
         }},
        {"Spawn AI Guard", count_now, grew(1)},
        {"Spawn 3D Floating Loot Pickup (Nano Repair Kit)", count_now, grew(1)},
        {"Spawn 3D Floating Loot Pickup (Hyper Nitro Cell)", count_now, grew(1)},
        {"Toggle Live Broadcast Commentary Ticker", nothing, toast_is("JOV Commentary Ticker: OFF")},
        {"Export JOV Broadcast Commentary Log JSON", nothing, [&] {
             file_holds(beside / "Analytics" / "jov2027_commentary_log.json", "QUORJOVLOG1")();
             toast_is("Saved JOV Commentary JSON")();
         }},
        {"Toggle 3D Motion Ribbon Trails", nothing, toast_is("3D Motion Trails: OFF")},
        {"Cycle Adaptive Procedural Music Theme", nothing, [&] {
             EXPECT_EQ(s.gameplay.music_theme, 1);
             toast_is("Music -> Synthwave Drive (116 BPM)")();
         }},
        {"Use Nano Repair Kit (H)", [this] { s.gameplay.inventory.grant_catalog_item("repair_kit", 2); },
         [this] { EXPECT_EQ(s.gameplay.inventory.count_of("repair_kit"), 1u); }},
        {"Use Hyper Nitro Cell (N)", [this] { s.gameplay.inventory.grant_catalog_item("nitro_cell", 1); },
         [this] { EXPECT_EQ(s.gameplay.inventory.count_of("nitro_cell"), 0u); }},
        {"Launch Bullet Physics Projectile Orb (V)", count_now, grew_some},
        {"Spawn 6-Crate Destructible Barrier Wall", count_now, grew_some},
        {"Open Branching Cinematic Dialogue", nothing, [this] { EXPECT_TRUE(s.gameplay.dialogue.active); }},
        {"Start Active Template Quest", nothing, toasted},
        {"Toggle Quest Tracker HUD Card", quest_on, quest_check},
        {"Toggle 0.25x Bullet-Time Slow-Motion (Tab)", [this] { s.gameplay.time_scale = 0.4f; }, [&] {
             EXPECT_EQ(s.gameplay.time_scale, 1.0f);
             toast_is("Normal Speed 1.0x")();
         }},
        {"Test Trauma Camera Shake Impact", [this] { s.viewport.camera.trauma = 0.5f; },
         [this] { EXPECT_EQ(s.viewport.camera.trauma, 1.0f); }},
        {"Save Studio Preferences (studio_prefs.json)", nothing, toast_is("Studio preferences saved!")},
        {"Spawn 3D Spline Coastal S-Curve Road", count_now, grew(1)},
        {"Spawn 3D Spline Neon Drift Oval", count_now, grew(1)},
        {"Run QUORNET1 Delta Replication Loopback Test", nothing, toasted},
        {"Run Scene Health Auditor (0-100 Score)", [this] { s.document.scene_audit.reset(); },
         [this] { EXPECT_TRUE(s.document.scene_audit.has_value()); }},
        {"Duplicate Selected Entity (", [&] {
             s.select_single(s.document.scene.spawn("Original", Transform64{}));
             count_now();
         }, grew(1)},
        {"Focus Camera on Selected Entity (F)", [this] { s.select_single(s.document.scene.spawn("Seen", Transform64{})); },
         [this] { EXPECT_TRUE(s.viewport.camera_flight.active); }},
        {"Export Selected Mesh to Wavefront .OBJ", [this] { s.select_single(std::nullopt); }, [&] {
             EXPECT_TRUE(std::filesystem::is_regular_file(s.session.export_dir / "cube.obj"));
             toast_is("Exported OBJ: cube.obj")();
         }},
        {"Bake NavGrid2D Obstacle Map", nothing,
         [this] { EXPECT_EQ(s.services.log.toast_text.rfind("NavGrid2D baked (", 0), 0u); }},
        {"Spawn Kinetic Jump & Boost Pad", count_now, grew(1)},
        {"Spawn Quantum Teleport Portal", count_now, grew(1)},
        {"Spawn Physics Shockwave Trap", count_now, grew(1)},
        {"Spawn 5-Gate 3D Time-Trial Circuit", [this] {
             s.document.scene.clear();
             s.viewport.camera.target = DVec3{100.0, 0.0, 200.0};
         }, [this] {
             ASSERT_EQ(s.gameplay.time_trial.gates.size(), 5u);
             EXPECT_EQ(s.gameplay.time_trial.gates[0].pos, (DVec3{100.0, 1.8, 172.0}));
             ASSERT_EQ(tagged("TimeTrialGate"), 5u);
             EXPECT_EQ(s.document.scene.entities[0].transform.position, (DVec3{100.0, 0.0, 172.0}));
             EXPECT_EQ(s.document.scene.entities[0].name, "Time-Trial Gate #1");
         }},
        {"Start 3D Arena Wave Survival Director", nothing, [&] {
             EXPECT_TRUE(s.gameplay.waves.active);
             toast_is("Arena Wave Director Started!")();
         }},
        {"Clear All 3D Surface Decals",
         [this] { s.gameplay.decals.emit(DVec3{}, DecalKind::PalePaint, 1.0f, 10.0f, 0.0f); }, [&] {
             EXPECT_TRUE(s.gameplay.decals.marks().empty());
             toast_is("Cleared 3D decals")();
         }},
        {"Spawn Stadium Floodlight Tower", count_now,
         has_mesh("floodlight_tower")},
        {"Spawn Cyber Racing Finish Gantry", count_now,
         has_mesh("neon_archway")},
        {"Roll Weighted Arena Loot Drop", [this] {
             s.gameplay.loot_table.entries.clear();
             s.gameplay.economy.credits = 10;
         }, [&] {
             EXPECT_EQ(s.gameplay.economy.credits, 60u);
             toast_is("[COMMON] +50 CR")();
         }},
        {"Capture Scene Diff Baseline Snapshot", [this] { s.document.diff_snapshot.reset(); }, [&] {
             EXPECT_TRUE(s.document.diff_snapshot.has_value());
             toast_is("Captured diff snapshot")();
         }},
        {"Spawn Broadcast & Tactical Watchtower", count_now,
         has_mesh("watchtower")},
        {"Spawn VTOL Drone Landing Pad", count_now,
         has_mesh("drone_pad")},
        {"InputMap Preset: WASD Standard", [this] { s.services.input_map.apply_preset(InputPreset::EsdfPro); }, [&] {
             EXPECT_EQ(s.services.input_map.preset, InputPreset::WasdStandard);
             toast_is("InputMap -> WASD Standard")();
         }},
        {"InputMap Preset: Arrows (Left-Handed)", nothing, [&] {
             EXPECT_EQ(s.services.input_map.preset, InputPreset::ArrowsLeftHanded);
             toast_is("InputMap -> Arrows")();
         }},
        {"InputMap Preset: ESDF Pro", nothing, toast_is("InputMap -> ESDF Pro")},
        {"SpatialHashGrid: Focus Nearest Entity", [this] {
             s.document.scene.clear();
             s.select_single(std::nullopt);
             Transform64 at;
             at.position = s.viewport.camera.target;
             at.position.x += 5.0;
             s.document.scene.spawn("Near", at);
         }, [this] {
             ASSERT_TRUE(s.document.selected_entity.has_value());
             EXPECT_EQ(s.document.scene.get(*s.document.selected_entity)->name, "Near");
         }},
        {"Matchup: Castelmar (5*) vs Lowmere (1*)", stadium, [this] {
             EXPECT_EQ(s.features.broadcast_hud.home_code, jov::ClubSquad::castelmar_5star().short_code);
             EXPECT_EQ(s.features.lab_away_squad.name, jov::ClubSquad::lowmere_1star().name);
         }},
        {"Matchup: Castelmar (5*) vs FC Corvana (5*)", stadium,
         [this] { EXPECT_EQ(s.features.lab_away_squad.name, jov::ClubSquad::fc_corvana_5star().name); }},
        {"Run 900-Tick Modular JOV Lab Match", [this] { s.features.lab_match_report.reset(); }, [this] {
             ASSERT_TRUE(s.features.lab_match_report.has_value());
             EXPECT_EQ(s.services.log.toast_text,
                       "Modular JOV Match -> " + std::to_string(s.features.lab_match_report->home_goals) + "-" +
                           std::to_string(s.features.lab_match_report->away_goals));
         }},
        {"Toggle Ball Physics: Realistic Aero / Classic Arcade", nothing, [&] {
             EXPECT_EQ(s.features.lab_ball_config.model, 1);
             toast_is("Ball Model -> Classic Arcade")();
         }},
        {"Gameplan: Home High Press 4-3-3", nothing, toast_is("JOV -> High Press 4-3-3")},
        {"Start FIFA Penalty Shootout (Best-of-5)", nothing, [&] {
             EXPECT_TRUE(s.features.shootout.active);
             toast_is("Penalty Shootout Started!")();
         }},
        {"Align Selected Entities to Grid", three_selected, [&] {
             one_undo();
             EXPECT_EQ(s.document.scene.get(s.document.multi_selection[0])->transform.position.x, 0.0);
             toast_is("Aligned to grid")();
         }},
        {"Drop Selected Entities to Ground", three_selected, [&] {
             one_undo();
             toast_is("Dropped to ground")();
         }},
        {"Distribute Selected Entities Linearly", three_selected, [&] {
             one_undo();
             toast_is("Distributed evenly")();
         }},
        {"Arrange Selected Entities in Circle", three_selected, [&] {
             one_undo();
             toast_is("Arranged in circle")();
         }},
        {"Quick-Save Full Game Slot (F5", [this] { s.document.scene.name = "Saved Scene"; },
         [this] {
             const auto slots = SaveSlotManager::list_slots(SaveSlotManager::default_saves_dir());
             EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const SaveSlotSummary& x) { return x.slot_name == "quicksave"; }));
         }},
        {"Quick-Load Full Game Slot (F9", [this] {
             s.document.scene.name = "Edited Since";
         }, [this] { EXPECT_EQ(s.document.scene.name, "Saved Scene"); }},
        {"Toggle 3D xG Shot Map Overlay", xg_on, xg_check},
        {"Toggle 3D Passing Network Graph", pass_on, pass_check},
        {"Spawn Stunt Ramp", count_now, grew(1)},
        {"Spawn Neon Point Light", count_now, grew(1)},
        {"Open Project Hub / Proje Y\xC3\xB6neticisi (", nothing, [this] { EXPECT_TRUE(s.modals.show_project_hub); }},
        {"Open QuorJOV (JOV 2027) Project Workspace", [this] { s.modals.show_project_hub = false; }, toasted},
        {"Men\xC3\xBC / UI (TS) Derle", nothing, toasted},
        {"Oyun \xC4\xB0\xC3\xA7i C++ Motoru Derle (CMake)", nothing, toasted},
        {"Oyun \xC4\xB0\xC3\xA7i C++ Ma\xC3\xA7 WASM Derle & Yenile", nothing, toasted},
        {"Proje Alan\xC4\xB1 -> Yaln\xC4\xB1zca Men\xC3\xBC", nothing, [this] { EXPECT_EQ(shell.projects.workspace.layer_filter, 0); }},
        {"Proje Alan\xC4\xB1 -> Yaln\xC4\xB1zca Oyun", nothing, [this] { EXPECT_EQ(shell.projects.workspace.layer_filter, 1); }},
        {"Live Viewport -> JOV 2027 Main Menu", [this] { s.session.live_route = "x"; }, route_is("index.html#menu")},
        {"Live Viewport -> JOV 2027 Career Mode", nothing, route_is("index.html#career")},
        {"Live Viewport -> JOV 2027 Live 3D Match", nothing,
         route_is("cppmatch.html#game?home=Castelmar&away=Lowmere&skip=1&watch=1")},
        {"Live Viewport -> Character Studio", nothing, route_is("character-studio.html")},
        {"Switch Viewport -> WebGPU 3D Sandbox", [this] { s.session.live_view = true; },
         [this] { EXPECT_FALSE(s.session.live_view); }},
        {"Choose Project Folder (Finder)...", nothing, [this] { EXPECT_EQ(folder_dialogs, 1); }},
        {"Launch QuorJOV.app", nothing, toasted},
        {"Toggle Play / Stop Simulation", [this] { s.document.play_state = 0; },
         [this] { EXPECT_EQ(s.document.play_state, 1); }},
        {"Toggle Cinematic Sequencer Playback", seq_on, seq_check},
        {"Toggle Live Procedural Ambience Audio", amb_on, amb_check},
        {"Toggle 3D Debug Gizmos (F3)", giz_on, giz_check},
        {"Toggle Clean Photo Mode (P)", photo_on, photo_check},
    };

    // The table covers every fixed row once, in palette order.
    for (PluginRecord& r : s.plugins.manager.plugins) r.enabled = false;
    const std::vector<PaletteEntry> all = rows();
    ASSERT_EQ(cases.size(), all.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(all[i].label.rfind(cases[i].label, 0), 0u) << i << ": " << all[i].label << " vs " << cases[i].label;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.setup();
        s.services.log.toast_text = "-";
        run(c.label);
        c.check();
    }
}

TEST_F(CommandPaletteTest, UnsavedEditsStopATemplateLoadAtTheGuard) {
    set_unsaved(s.document, true);
    run("Load: Open World City (QuorCity)");
    EXPECT_TRUE(s.modals.show_unsaved_guard);
    EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
    EXPECT_EQ(s.document.current_template, static_cast<int>(ProjectTemplate::BlankSandbox));
}

// Every template row, the campus's own build among them, stops at the guard over unsaved edits and keeps the scene.
TEST_F(CommandPaletteTest, EveryTemplateRowStopsAtTheGuardOverUnsavedEdits) {
    const struct {
        const char* label;
        ProjectTemplate tpl;
    } loads[] = {
        {"Load: Open World City (QuorCity)", ProjectTemplate::OpenWorldCity},
        {"Load: JOV 2027 3D Football Stadium", ProjectTemplate::FootballStadium},
        {"Load: Pro 3G/4G Hal\xC4\xB1 Saha (5v5 Cage Arena)", ProjectTemplate::FiveVsFiveCage},
        {"Load: 4-Story 33-Room Club Facility Campus", ProjectTemplate::ClubFacilityCampus},
        {"Load: Neon Drift Track", ProjectTemplate::NeonDriftTrack},
        {"Load: Character & Rig Showcase", ProjectTemplate::CharacterShowcase},
        {"Load: Blank Sandbox", ProjectTemplate::BlankSandbox},
    };
    std::size_t template_rows = 0;
    for (const PaletteEntry& row : rows())
        template_rows += row.category == "Template" ? 1 : 0;
    EXPECT_EQ(template_rows, std::size(loads));
    for (const auto& row : loads) {
        SCOPED_TRACE(row.label);
        s.load_template(ProjectTemplate::BlankSandbox);
        change_scene(s.document, [&] { s.document.scene.spawn("Unsaved edit", Transform64{}); });
        const std::string scene = s.document.scene.to_json_pretty();
        run(row.label);
        EXPECT_TRUE(s.modals.show_unsaved_guard);
        EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
        EXPECT_EQ(shell.guard.pending_template, row.tpl);
        EXPECT_EQ(s.document.current_template, static_cast<int>(ProjectTemplate::BlankSandbox));
        EXPECT_EQ(s.document.scene.to_json_pretty(), scene);
        cancel_pending_dirty_action(s.modals, shell.guard);
    }
}

TEST_F(CommandPaletteTest, SelectionCommandsNeedEnoughSelected) {
    struct Case {
        SceneOperation op;
        std::size_t multi;
        bool primary;
        bool runs;
    };
    const Case cases[] = {
        {SceneOperation::AlignToGrid, 0, true, true},   {SceneOperation::AlignToGrid, 0, false, false},
        {SceneOperation::DropToGround, 0, true, true},  {SceneOperation::DistributeLinear, 2, true, false},
        {SceneOperation::DistributeLinear, 3, false, true}, {SceneOperation::ArrangeCircle, 1, true, false},
        {SceneOperation::ArrangeCircle, 2, false, true},
    };
    for (const Case& c : cases) {
        s.document.scene.clear();
        s.document.multi_selection.clear();
        s.document.selected_entity.reset();
        // Off the grid, above the ground and unevenly apart, so that every operation that runs moves something.
        Transform64 at;
        for (std::size_t i = 0; i < c.multi; ++i) {
            at.position = DVec3{0.4 + 3.0 * static_cast<double>(i * i), 2.3, -0.7};
            s.document.multi_selection.push_back(s.document.scene.spawn("M", at));
        }
        at.position = DVec3{0.4, 2.3, -0.7};
        if (c.primary) s.document.selected_entity = s.document.scene.spawn("P", at);
        forget_undo_steps(s.document);
        EXPECT_EQ(run_scene_operation(s.document, s.services, s.viewport, c.op), c.runs) << static_cast<int>(c.op) << " " << c.multi;
        EXPECT_EQ(undo_steps(s.document), c.runs ? 1u : 0u);
    }
}

TEST_F(CommandPaletteTest, CyclesComeBackRound) {
    // Music: the labels of themes 1, 2, 3 and then off.
    std::vector<std::string> toasts;
    for (int i = 0; i < 4; ++i) {
        cycle_music_theme(s.services, s.gameplay);
        toasts.push_back(s.services.log.toast_text);
    }
    EXPECT_EQ(toasts, (std::vector<std::string>{"Music -> Synthwave Drive (116 BPM)", "Music -> Stadium Anthem (124 BPM)",
                                                "Music -> Deep Sea Glass Pad (72 BPM)", "Music -> Off"}));
    for (int i = 0; i < 3; ++i) cycle_vision_mode(s.services, settings);
    EXPECT_EQ(settings.vision_mode, 0);
    s.gameplay.time_scale = 0.5f;
    toggle_bullet_time(s.services, s.gameplay);
    EXPECT_EQ(s.gameplay.time_scale, 0.25f);
    // The launcher in Turkish: three runs come back to the kinetic orb.
    s.language = Language::Turkish;
    for (int i = 0; i < 3; ++i) run("Cycle Bullet Projectile Launcher Mode");
    EXPECT_EQ(s.gameplay.launcher_mode, 0);
    EXPECT_EQ(s.services.log.toast_text, "Launcher -> Kinetik K\xC3\xBCre");
}

TEST_F(CommandPaletteTest, ExportsOverwriteAndAFailedWriteSaysWhy) {
    export_match_analytics_json(s.features, s.services, s.session);
    s.features.match_score.home = 9;
    export_match_analytics_json(s.features, s.services, s.session);
    const std::filesystem::path file = s.session.export_dir.parent_path() / "Analytics" / "jov2027_match_report.json";
    std::ifstream in(file);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(body.find("9"), std::string::npos);
    // A file where the folder should be makes the write fail: the toast says so.
    const std::filesystem::path blocked = testing::test_home() / "palette_blocked";
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked / "Analytics") << "not a folder";
    s.session.export_dir = blocked / "Exports";
    export_commentary_json(s.features, s.services, s.session);
    EXPECT_EQ(s.services.log.toast_text.rfind("Commentary export error: ", 0), 0u) << s.services.log.toast_text;
}

}  // namespace
}  // namespace quor::editor
