// The command palette's rows: their order, the filter, the entity rows, the toggles' labels and the drawn line.
// Each fixed command run: command_palette_rows_run_test.cpp; the guard, the selection, the cycles and the exports:
// command_palette_runs_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/commands/command_palette.h"
#include "editor/commands/studio_keys.h"
#include "engine/render/camera.h"
#include "tests/editor/command_palette_fixture.h"

namespace quor::editor {
namespace {

using testing::CommandPaletteTest;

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

}  // namespace
}  // namespace quor::editor
