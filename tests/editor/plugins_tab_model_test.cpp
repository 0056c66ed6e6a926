// The plugins tab's lines and actions over a real editor state and plugin manager.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/commands/plugin_commands.h"
#include "editor/rules/plugins_tab_model.h"
#include "editor/services/renderer_link.h"
#include "engine/render/render_settings.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// The tests act on the plugins tab's functions through one fixture holding an editor state, a real
// plugin manager and the tab's own state. The fixture sets up the test home before the built-in
// plugins are registered, and every test then changes the manager or the tab and compares the line
// a tab function returns with the state it leaves behind. Exact strings are compared where the
// time is passed in; where a measured duration is printed, a pattern or a prefix is used. This
// helper checks the shape of the UTF-8 in lines that may be cut at a byte limit.
bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: "ç" is C3 A7, and 0xC3 >> 5 is 6, so two
        // bytes. A continuation byte such as 0xA7 in the lead place matches none and gives 0.
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A character cut off at the end of the text fails here, which also keeps the reads of s[i
        // + k] below inside the string.
        if (len == 0 || i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += len;
    }
    return true;
}

// GoogleTest builds a new fixture for each test, so manager and tab start afresh. The state file
// on disk would outlive them, which is why the destructor removes it.
class PluginsTabModelTest : public ::testing::Test {
protected:
    PluginsTabModelTest() {
        (void)testing::test_home();
        state.language = Language::English;
        register_builtin_studio_plugins(plugins.manager);
        // There is no renderer link here; the test that needs one calls this again with its own.
        setup_plugin_command_dispatcher(state, plugins, nullptr);
    }
    ~PluginsTabModelTest() override {
        // The error_code overload does not throw on a file system error, and an exception leaving
        // a destructor would end the test run.
        std::error_code ec;
        std::filesystem::remove(PluginManager::default_state_file(), ec);
    }
    // Gives both languages the same description, so a search finds the plugin whichever language
    // the tab is in.
    void add_project_plugin(std::string id, PluginCategory category, std::vector<std::string> deps = {},
                            std::string description = "") {
        PluginManifest m;
        m.id = id;
        m.name = "Project " + id;
        m.category = category;
        m.dependencies = std::move(deps);
        m.description_en = m.description_tr = std::move(description);
        plugins.manager.register_or_merge_manifest(m, true);
    }
    EditorState state;
    StudioPlugins plugins;
    PluginsTabState tab;
};

TEST_F(PluginsTabModelTest, HeadCountsEnabledOfRegistered) {
    // All three built-ins start enabled, so switching one off gives 2/3.
    plugins.manager.set_enabled(std::string(kArenaBuilderPluginId), false);
    EXPECT_EQ(plugins_tab_head(plugins.manager, Language::English), "Modular Plugin Manager (QUORPLUGIN1) (2/3 active)");
    EXPECT_EQ(plugins_tab_head(plugins.manager, Language::Turkish), "Modüler Eklenti Yöneticisi (QUORPLUGIN1) (2/3 aktif)");
    // Nothing in the test selects a plugin; this is the selection a new tab starts with.
    EXPECT_EQ(tab.selected_id, kGameManagerPluginId);
}

TEST_F(PluginsTabModelTest, SearchAndCategoryFilter) {
    // The printf conversions in the description are plain text to the search: "%N%S" must find it,
    // ignoring case.
    add_project_plugin("com.project.render", PluginCategory::Rendering, {}, "Draws %n%s%n safely");
    // Filter -1 lists every category; other values list one category, and one without plugins
    // gives an empty list. The last row also fixes the order: built-ins as registered, then the
    // project's plugin.
    const struct {
        std::string search;
        std::int32_t filter;
        std::vector<std::string> listed;
    } cases[] = {
        {"ARENA", -1, {std::string(kArenaBuilderPluginId)}},
        {"", 4, {std::string(kArenaBuilderPluginId)}},
        {"", 1, {"com.project.render"}},
        {"", 0, {std::string(kGameManagerPluginId)}},
        {"", 5, {}},
        {"%N%S", -1, {"com.project.render"}},
        {"", -1,
         {std::string(kGameManagerPluginId), std::string(kArenaBuilderPluginId), std::string(kArticulationPluginId),
          "com.project.render"}},
    };
    for (const auto& c : cases) {
        // All rows share one tab, so both fields are set each time and nothing of the previous row
        // stays in force.
        tab.search = c.search;
        tab.category_filter = c.filter;
        std::vector<std::string> listed;
        for (const auto& r : plugins.manager.plugins) {
            if (plugins_tab_lists(r, tab, Language::English)) listed.push_back(r.manifest.id);
        }
        EXPECT_EQ(listed, c.listed) << c.search << " / " << c.filter;
    }
}

TEST_F(PluginsTabModelTest, RowDetailLines) {
    // The built-ins take indexes 0 to 2, so the project's plugin is index 3.
    add_project_plugin("com.project.tool", PluginCategory::Tooling);
    EXPECT_EQ(plugins_tab_row_detail(plugins.manager.plugins[1], Language::English), "World & Arena · Built-in");
    EXPECT_EQ(plugins_tab_row_detail(plugins.manager.plugins[3], Language::Turkish), "Stüdyo Aracı · Proje Manifest");
    // Setting the flag by hand gives the third wording, a built-in with a project manifest,
    // without a file on disk.
    plugins.manager.plugins[0].project_manifest_linked = true;
    EXPECT_EQ(plugins_tab_row_detail(plugins.manager.plugins[0], Language::English),
              "Game Module · Built-in + .quorplugin.json linked");
}

TEST_F(PluginsTabModelTest, EnablingAndDisablingLeaveTheirLines) {
    add_project_plugin("com.project.addon", PluginCategory::Gameplay, {std::string(kArticulationPluginId)});
    // Removed first, so that the file's presence below shows that the toggle itself saved the
    // state.
    std::filesystem::remove(PluginManager::default_state_file());
    auto line = plugins_tab_set_enabled(plugins, tab, kArticulationPluginId, false, Language::English, "12:34:56");
    EXPECT_EQ(line, "• Humanoid Secondary Articulation Rig -> Disabled (12:34:56)");
    EXPECT_TRUE(tab.last_action_ok);
    // The add-on depends on the rig plugin, so it may not count as enabled once the rig is off.
    EXPECT_FALSE(plugins.manager.is_enabled("com.project.addon"));
    EXPECT_TRUE(std::filesystem::exists(PluginManager::default_state_file()));

    // The dependency is still off, so the request is refused; the tab keeps the same line that the
    // caller gets.
    line = plugins_tab_set_enabled(plugins, tab, "com.project.addon", true, Language::English, "12:34:57");
    EXPECT_EQ(line, "✗ Missing/disabled dependency: com.marlowind.plugin.humanoid_articulation");
    EXPECT_FALSE(tab.last_action_ok);
    EXPECT_EQ(tab.last_action_line, line);

    line = plugins_tab_set_enabled(plugins, tab, kArticulationPluginId, true, Language::Turkish, "12:34:58");
    EXPECT_EQ(line, "✓ Humanoid Secondary Articulation Rig -> Etkinleştirildi (12:34:58)");
}

TEST_F(PluginsTabModelTest, CommandLinesAreSafeAndCut) {
    std::string line = plugins_tab_run_command(plugins, tab, kGameManagerPluginId, "open_choreo_lab", "09:08:07");
    EXPECT_TRUE(tab.last_action_ok);
    // The duration is measured, so only its form with two decimals can be checked.
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(✓ Opened Choreography & Micro-Pose Lab \(\d+\.\d\dms · 09:08:07\))")))
        << line;

    line = plugins_tab_run_command(plugins, tab, kArticulationPluginId, "%n%n%s%n", "09:08:07");
    EXPECT_FALSE(tab.last_action_ok);
    // rfind with position 0 tests for a prefix, leaving the measured time out. The command must
    // appear literally, not be read as a format.
    EXPECT_EQ(line.rfind("✗ Unknown plugin command: %n%n%s%n (", 0), 0u) << line;

    std::string long_command;
    // Each "ç" takes two bytes: 150 of them make 300 bytes, and a cut at 64 bytes falls after 32
    // whole characters.
    for (int i = 0; i < 150; ++i) long_command += "ç";
    line = plugins_tab_run_command(plugins, tab, kArticulationPluginId, long_command, "09:08:07");
    EXPECT_LE(line.size(), 219u);
    // The command is repeated as every outside value is: its first 64 bytes, then its length.
    EXPECT_EQ(line.rfind("✗ Unknown plugin command: " + long_command.substr(0, 64) + "... (300 bytes) (", 0), 0u)
        << line;
    EXPECT_TRUE(valid_utf8(line));

    // A disabled plugin's command is refused, and the line still carries a duration, printed as
    // 0.00ms.
    plugins.manager.set_enabled(std::string(kGameManagerPluginId), false);
    line = plugins_tab_run_command(plugins, tab, kGameManagerPluginId, "open_choreo_lab", "09:08:07");
    EXPECT_EQ(line.rfind("✗ Plugin is disabled: QuorJOV 2027 Game Manager (0.00ms", 0), 0u) << line;
}

TEST_F(PluginsTabModelTest, SwitchingTheRigPluginReachesTheRenderer) {
    RenderSettings settings;
    RendererLink link{nullptr, &settings, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    plugins.secondary_articulation = true;
    // The plugin starts enabled, so each row is a real change. Off must bring the intensity to 0
    // as well as clear the switch.
    const struct {
        bool enable;
        bool articulation;
        float intensity;
    } rows[] = {{false, false, 0.0f}, {true, true, 1.0f}, {false, false, 0.0f}};
    for (const auto& row : rows) {
        plugins_tab_set_enabled(plugins, tab, kArticulationPluginId, row.enable, Language::English, "12:00:00");
        EXPECT_EQ(settings.articulation_enabled, row.articulation);
        EXPECT_EQ(settings.articulation_intensity, row.intensity);
    }
    // A scan syncs as well: the toggle off with the plugin on gives the switch off at full intensity.
    plugins.manager.set_enabled(std::string(kArticulationPluginId), true);
    plugins.secondary_articulation = false;
    // Both settings start at values the scan must change, so neither check can pass by chance.
    settings.articulation_enabled = true;
    settings.articulation_intensity = 0.5f;
    plugins_tab_scan(plugins, "", Language::English, "12:00:01");
    EXPECT_FALSE(settings.articulation_enabled);
    EXPECT_EQ(settings.articulation_intensity, 1.0f);
}

TEST_F(PluginsTabModelTest, ScanAndSaveStatusLines) {
    // An empty project path is no error: the scan succeeds and says that nothing extra was found.
    EXPECT_EQ(plugins_tab_scan(plugins, "", Language::English, "10:00:00"),
              "✓ Scan complete — no extra .quorplugin.json manifests found in project plugins/ (10:00:00)");
    EXPECT_EQ(plugins.manager.status_line, "✓ Scan complete — no extra .quorplugin.json manifests found in project plugins/ (10:00:00)");
    const std::string turkish = plugins_tab_scan(plugins, "", Language::Turkish, "10:00:00");
    EXPECT_LE(turkish.size(), 191u);
    // Turkish letters take two bytes, so a cut to the byte limit could split one.
    EXPECT_TRUE(valid_utf8(turkish));

    const auto project = testing::test_home() / "tab-project";
    std::filesystem::create_directories(project / "plugins");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scan reads it.
    std::ofstream(project / "plugins" / "a.quorplugin.json") << R"({"format":"QUORPLUGIN1","id":"com.tab.one"})";
    std::ofstream(project / "plugins" / "b.quorplugin.json") << "not json";
    // A rejected manifest does not fail the scan: 2 scanned is 1 loaded plus 1 rejected, and the
    // line keeps its check mark.
    EXPECT_EQ(plugins_tab_scan(plugins, project, Language::English, "10:00:01"), "✓ Scanned 2 · 1 loaded/merged · 1 rejected (10:00:01)");
    EXPECT_EQ(plugins_tab_scan(plugins, project, Language::Turkish, "10:00:02"),
              "✓ 2 manifest tarandı · 1 yüklendi · 1 reddedildi (10:00:02)");
    EXPECT_TRUE(plugins.manager.find("com.tab.one")->project_manifest_linked);
    // A loaded manifest's unknown key comes back as a warning line for the studio's log.
    std::ofstream(project / "plugins" / "a.quorplugin.json") << R"({"format":"QUORPLUGIN1","id":"com.tab.one","titel":1})";
    std::vector<std::string> warnings;
    plugins_tab_scan(plugins, project, Language::English, "10:00:02", &warnings);
    // Exactly one warning is expected, so the rejected b file adds none to this list.
    EXPECT_EQ(warnings, std::vector<std::string>{R"(a.quorplugin.json: unknown key "titel" ignored)"});

    EXPECT_EQ(plugins_tab_save(plugins, Language::English, "10:00:03"), "✓ Saved: plugins_state.json (10:00:03)");
    const std::string home = testing::test_home().string();
    ::setenv("HOME", (project / "plugins" / "a.quorplugin.json").c_str(), 1);
    // HOME now names a plain file, so no folder can be made below it and the save must fail. HOME
    // is put back right after, before the result is checked.
    const std::string failed = plugins_tab_save(plugins, Language::English, "10:00:04");
    ::setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(failed.rfind("✗ ", 0), 0u) << failed;
    // The cross takes three bytes and the space one, so more than 4 bytes means that a reason
    // follows.
    EXPECT_GT(failed.size(), 4u);
}

TEST(PluginsTabTime, WallClockFormat) {
    // The time comes from the clock, so only its shape can be tested.
    EXPECT_TRUE(std::regex_match(timestamp_hms(), std::regex(R"(\d\d:\d\d:\d\d)")));
}

}  // namespace
}  // namespace quor::editor
