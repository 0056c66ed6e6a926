// The plugins tab drawn in headless UI frames over a real editor state and its plugin manager, with the mouse and
// keys fed through the UI's input queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "editor/app/plugins_tab.h"
#include "editor/editor_state.h"
#include "editor/commands/plugin_commands.h"
#include "imgui.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

// Held as std::string because the tests use the ids as layout keys, list them in vectors and join
// them to expected messages.
const std::string kGameManager(kGameManagerPluginId);
const std::string kArena(kArenaBuilderPluginId);
const std::string kRig(kArticulationPluginId);

// Each test gets a new editor state, a reset tab state and no saved plugin file, so no toggle,
// search or selection carries over from the test before.
class PluginsTab : public HeadlessUiTest {
protected:
    void SetUp() override {
        HeadlessUiTest::SetUp();
        std::error_code ec;
        // The toggles write this file, so one left by an earlier run goes before the editor state
        // is built. With the error code passed in, a file that isn't there is no failure.
        std::filesystem::remove(PluginManager::default_state_file(), ec);
        state_ = std::make_unique<EditorState>();
        state_->language = Language::English;
        setup_plugin_command_dispatcher(*state_, state_->plugins, nullptr);
        // The tab's state lives outside the fixture and outlasts it, so it has to be reset by
        // hand.
        plugins_tab_state() = PluginsTabState{};
    }
    void TearDown() override {
        // The editor state goes before the base class's teardown, the reverse of the order in
        // SetUp, and the file goes last, once no state is left that could write it.
        state_.reset();
        HeadlessUiTest::TearDown();
        std::error_code ec;
        std::filesystem::remove(PluginManager::default_state_file(), ec);
    }

    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(1100, 700));
        ImGui::Begin("Plugins");
        draw_plugins_tab(*state_);
        ImGui::End();
    }
    // The plugin goes into the Rendering category, which the filter test finds under value 1. A
    // failed registration ends this helper but not the test that called it.
    void add_project_plugin(const std::string& id, const std::string& name, std::vector<std::string> deps = {}) {
        PluginManifest m;
        m.id = id;
        m.name = name;
        m.category = PluginCategory::Rendering;
        m.dependencies = std::move(deps);
        ASSERT_TRUE(state_->plugins.manager.register_or_merge_manifest(m, true));
    }

    std::unique_ptr<EditorState> state_;
};

// Text handed to a printf-style call as its format would have %s read and %n write through
// arguments that were never passed. Each user text here carries such signs, and they have to come
// back unchanged in the reply.
TEST_F(PluginsTab, PercentSignsInEveryUserTextDrawAsText) {
    PluginManifest m;
    m.id = "com.project.percent";
    // Dear ImGui hides what follows ## in a label, but the reply below is expected to name the
    // plugin with the whole text.
    m.name = "%n%s%n##Name";
    m.version = "%n";
    m.author = "%s%n";
    m.description_en = m.description_tr = "%n%n%s%s%n";
    m.capabilities = 0x221;
    m.source_path = "/tmp/plugins/%n%s.quorplugin.json";
    m.commands.push_back(PluginCommandSpec{"%n%n", "%n%s", "%n%s##x", "%s%n", "%n%n", "Plugin"});
    m.settings = {{"%n", "%s%n"}, {"key", "%n"}};
    ASSERT_TRUE(state_->plugins.manager.register_or_merge_manifest(m, true));
    state_->plugins.manager.status_line = "✗ %n%s";
    plugins_tab_state().selected_id = m.id;
    for (bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        frame();
        // The pointer leaves the window first, so the hover starts anew in each language.
        move_to(ImVec2(-1, -1));
        // Hover the command button for its tooltip, then press it: the reply carries the id back.
        const ImVec2 button = at(last_plugins_tab_layout().commands, "%n%n");
        for (int k = 0; k < 40; ++k) move_to(button);
        click(button);
        EXPECT_FALSE(plugins_tab_state().last_action_ok);
        // A project plugin's command that opens none of its tabs or routes is unknown, and the reply says why,
        // naming the command and plugin.
        const std::string reply =
            turkish ? "✗ Bilinmeyen eklenti komutu: %n%n — proje eklentisinin komutu kendi stüdyo sekmelerinden veya web "
                      "oyunu rotalarından birini id'siyle açar; %n%s%n##Name bu ada sahip değil ("
                    : "✗ Unknown plugin command: %n%n — a project plugin's command opens one of its studio tabs or "
                      "web-game routes by their id, and %n%s%n##Name has neither named %n%n (";
        // rfind from position 0 can only match at the start, so this is a prefix check; what
        // follows the opening bracket is left open.
        EXPECT_EQ(plugins_tab_state().last_action_line.rfind(reply, 0), 0u)
            << plugins_tab_state().last_action_line;
        EXPECT_EQ(state_->services.log.toast_text, plugins_tab_state().last_action_line);
        // One more frame is drawn while the reply, percent signs included, is the last action
        // line.
        frame();
    }
    EXPECT_EQ(last_plugins_tab_layout().rows.count(m.id), 1u);
}

TEST_F(PluginsTab, ClickingTheCheckboxTogglesAndARefusalKeepsTheFlag) {
    frame();
    // The rectangle comes from the layout recorded by the last drawn frame, which is why a frame
    // has to come before the first click.
    click(at(last_plugins_tab_layout().checkboxes, kArena));
    EXPECT_FALSE(state_->plugins.manager.is_enabled(kArena));
    // regex_match has to cover the whole line; only the clock time, which differs in each run, is
    // matched by its shape.
    EXPECT_TRUE(std::regex_match(plugins_tab_state().last_action_line,
                                 std::regex(R"(• Pro Football & Halı Saha 3D Builder -> Disabled \(\d\d:\d\d:\d\d\))")))
        << plugins_tab_state().last_action_line;
    EXPECT_EQ(state_->services.log.toast_text, plugins_tab_state().last_action_line);
    // SetUp removed the file, so finding it here shows that the toggle wrote it.
    EXPECT_TRUE(std::filesystem::exists(PluginManager::default_state_file())) << "saved at once";

    click(at(last_plugins_tab_layout().checkboxes, kArena));
    EXPECT_TRUE(state_->plugins.manager.is_enabled(kArena));
    EXPECT_EQ(plugins_tab_state().last_action_line.rfind("✓ Pro Football & Halı Saha 3D Builder -> Enabled (", 0),
              0u);

    // Turning the rig off takes its dependant with it; turning the dependant on alone is refused.
    add_project_plugin("com.project.addon", "Addon", {kRig});
    // The new plugin has no checkbox rectangle until a frame has drawn its row.
    frame();
    click(at(last_plugins_tab_layout().checkboxes, kRig));
    EXPECT_FALSE(state_->plugins.manager.is_enabled("com.project.addon"));
    click(at(last_plugins_tab_layout().checkboxes, "com.project.addon"));
    EXPECT_FALSE(state_->plugins.manager.is_enabled("com.project.addon"));
    EXPECT_FALSE(plugins_tab_state().last_action_ok);
    // Compared whole, since a refusal carries no clock time, unlike the lines for a toggle that
    // worked.
    EXPECT_EQ(plugins_tab_state().last_action_line, "✗ Missing/disabled dependency: " + kRig);
    EXPECT_EQ(state_->services.log.toast_text, plugins_tab_state().last_action_line);
}

TEST_F(PluginsTab, TypedSearchAndCategoryFilterChooseTheRows) {
    add_project_plugin("com.project.shader", "Shader Pack");
    frame();
    // The three built-in plugins and the one just added.
    EXPECT_EQ(last_plugins_tab_layout().rows.size(), 4u);

    click(centre_of(last_plugins_tab_layout().search));
    type("ARENA");
    EXPECT_EQ(plugins_tab_state().search, "ARENA");
    ASSERT_EQ(last_plugins_tab_layout().rows.size(), 1u);
    // With the size of 1 checked above, this proves that the arena builder is the one row left.
    // The name seen in the toggle test has no "arena" in it, so the match comes from another of
    // its texts.
    EXPECT_EQ(last_plugins_tab_layout().rows.count(kArena), 1u);

    struct Row {
        std::int32_t filter;
        std::vector<std::string> listed;
    };
    // The value -1 lists all four plugins. Each plugin then turns up under exactly one of the
    // other values, and 5 lists none, so an empty result is covered too.
    const Row rows[] = {{-1, {kGameManager, kArena, kRig, "com.project.shader"}},
                        {0, {kGameManager}},
                        {4, {kArena}},
                        {2, {kRig}},
                        {5, {}},
                        {1, {"com.project.shader"}}};
    plugins_tab_state().search.clear();
    // A focused Dear ImGui text field keeps its own copy of the text while it is edited, so
    // clearing the string alone might not last. Escape ends the edit before the filters are tried.
    keys({ImGuiKey_Escape});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.filter);
        plugins_tab_state().category_filter = r.filter;
        frame();
        EXPECT_EQ(last_plugins_tab_layout().rows.size(), r.listed.size());
        // Equal sizes and each expected id present together mean the rows are exactly those
        // listed, with no extra one.
        for (const std::string& id : r.listed) EXPECT_EQ(last_plugins_tab_layout().rows.count(id), 1u) << id;
    }
}

TEST_F(PluginsTab, CommandButtonsRunOnlyWhileThePluginIsEnabled) {
    frame();
    // The command buttons are those of the selected plugin, so the row has to be clicked before a
    // command can be.
    click(at(last_plugins_tab_layout().rows, kGameManager));
    EXPECT_EQ(plugins_tab_state().selected_id, kGameManager);
    click(at(last_plugins_tab_layout().commands, "open_choreo_lab"));
    EXPECT_TRUE(plugins_tab_state().last_action_ok);
    EXPECT_TRUE(std::regex_match(plugins_tab_state().last_action_line,
                                 std::regex(R"(✓ Opened Choreography & Micro-Pose Lab \(\d+\.\d\dms · \d\d:\d\d:\d\d\))")))
        << plugins_tab_state().last_action_line;
    EXPECT_EQ(state_->plugins.requested_game_manager_subtab, 9);
    // Taken after the first run as the baseline, so the check below doesn't depend on where the
    // count began.
    const std::uint64_t calls = state_->plugins.manager.find(kGameManager)->command_calls;

    ASSERT_TRUE(state_->plugins.manager.set_enabled(kGameManager, false));
    // The line still holds the reply of the run above; only once it is cleared does an empty line
    // show that the second click did nothing.
    plugins_tab_state().last_action_line.clear();
    frame();
    // The button of a disabled plugin is still laid out and can be found here; the click on it
    // must neither count as a call nor write a reply.
    click(at(last_plugins_tab_layout().commands, "open_choreo_lab"));
    EXPECT_EQ(state_->plugins.manager.find(kGameManager)->command_calls, calls);
    EXPECT_TRUE(plugins_tab_state().last_action_line.empty());

    // A selection whose plugin is gone draws the hint; the commands of no plugin are laid out.
    plugins_tab_state().selected_id = "com.project.gone";
    frame();
    EXPECT_TRUE(last_plugins_tab_layout().commands.empty());
}

}  // namespace
}  // namespace quor::editor
