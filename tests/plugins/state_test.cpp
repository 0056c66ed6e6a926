/*
 * Pins how PluginManager keeps the on/off flags and settings of plugins across runs. Plugins are
 * registered first, then a state document is applied to them, either as text through
 * import_state_json or from a file through load_state. Saving goes the other way, from
 * export_state_json to save_state_atomic, which adds a final newline. The tests cover where the
 * default file lies, which documents are refused, what a dependency does to the order of switching
 * on, and what is left on disk when a save fails.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/home_folder.h"
#include "plugins/builtin_studio_plugins.h"
#include "plugins/plugin_manager.h"
#include "tests/plugins/plugin_test_support.h"
#include "tests/fault_inject/writer_faults.h"
#include "tests/scoped_env.h"

namespace quor {
namespace {

namespace fs = std::filesystem;
using plugin_test::read_file;
using plugin_test::ScopedHome;
using plugin_test::TempDir;
using plugin_test::write_file;

// The name is copied from m.id and not from the parameter, which has been moved from by then. The
// one declared setting gives the tests a default to compare with.
PluginManifest project_manifest(std::string id, std::vector<std::string> deps = {}) {
    PluginManifest m;
    m.id = std::move(id);
    m.name = m.id;
    m.dependencies = std::move(deps);
    m.settings = {{"declared", "default"}};
    return m;
}

TEST(PluginStateFile, DefaultFileFollowsHome) {
    TempDir home{"plugin_home"};
    // Unsets the variable for the whole test, so that a value from the machine running it cannot
    // decide the first result.
    testing::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    {
        ScopedHome scoped(home.path.c_str());
        EXPECT_EQ(PluginManager::default_state_file(),
                  home.path / ".local" / "share" / "QuorGameStudio" / "plugins_state.json");
        // XDG_DATA_HOME wins over HOME while both are set, and it names the data folder itself: no
        // ".local/share" is put in between.
        testing::ScopedEnv data("XDG_DATA_HOME", (home.path / "data").c_str());
        EXPECT_EQ(PluginManager::default_state_file(), home.path / "data" / "QuorGameStudio" / "plugins_state.json");
    }
    {
        // The home of the user's passwd entry, never the shared temporary folder.
        ScopedHome scoped(nullptr);
        const std::optional<fs::path> passwd_home = user_home_folder(EmptyHome::Relative);
        ASSERT_TRUE(passwd_home.has_value());
        EXPECT_EQ(PluginManager::default_state_file(),
                  *passwd_home / ".local" / "share" / "QuorGameStudio" / "plugins_state.json");
    }
    {
        // An empty HOME is not the same as a missing one: it gives a relative path, while the
        // unset one above falls back to the passwd entry.
        ScopedHome scoped("");
        EXPECT_TRUE(PluginManager::default_state_file().is_relative());
    }
}

TEST(PluginStateFile, RoundTripsThroughTheDefaultFile) {
    TempDir home{"plugin_home"};
    ScopedHome scoped(home.path.c_str());
    PluginManager saved;
    register_builtin_studio_plugins(saved);
    saved.register_or_merge_manifest(project_manifest("com.project.tool"), true);
    saved.set_enabled(std::string(kArenaBuilderPluginId), false);
    saved.set_setting(std::string(kArticulationPluginId), "intensity", "0.5");
    // The manifest does not declare this key, yet the value must survive saving and loading.
    saved.set_setting("com.project.tool", "undeclared", "kept");
    std::string reason;
    ASSERT_TRUE(saved.save_state_atomic(PluginManager::default_state_file(), &reason)) << reason;
    const std::string text = read_file(PluginManager::default_state_file());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Together with the check before it this means exactly one newline at the end: the exported
    // text has none and the save adds it.
    EXPECT_NE(text[text.size() - 2], '\n');
    EXPECT_EQ(text, saved.export_state_json() + "\n");
    EXPECT_LT(text.find("\"format\""), text.find("\"plugins\""));
    EXPECT_LT(text.find("\"enabled\""), text.find("\"settings\""));

    // The second manager registers the same plugins before loading, since the state is applied to
    // plugins already known to it.
    PluginManager loaded;
    register_builtin_studio_plugins(loaded);
    loaded.register_or_merge_manifest(project_manifest("com.project.tool"), true);
    ASSERT_TRUE(loaded.load_state(PluginManager::default_state_file()));
    EXPECT_FALSE(loaded.is_enabled(kArenaBuilderPluginId));
    EXPECT_TRUE(loaded.is_enabled(kGameManagerPluginId));
    EXPECT_EQ(loaded.get_setting(kArticulationPluginId, "intensity", ""), "0.5");
    EXPECT_EQ(loaded.get_setting("com.project.tool", "undeclared", ""), "kept");
    EXPECT_EQ(loaded.export_state_json(), saved.export_state_json());
}

TEST(PluginStateFile, RefusedDocumentsChangeNothing) {
    // The result tells whether the document was accepted, not whether it changed anything. Bad
    // JSON, a root that is no object and a wrong or missing format give false. A missing or
    // mistyped plugins member, a flag given as the string "false" and an unknown plugin give true
    // and are passed over.
    const struct {
        std::string text;
        bool result;
    } cases[] = {
        {"", false},
        {"not json", false},
        {"[]", false},
        {R"({"format":"QUORPLUGINSTATE2","plugins":{"com.a":{"enabled":false}}})", false},
        {R"({"format":1,"plugins":{"com.a":{"enabled":false}}})", false},
        {R"({"plugins":{"com.a":{"enabled":false}}})", false},
        {R"({"format":"QUORPLUGINSTATE1"})", true},
        {R"({"format":"QUORPLUGINSTATE1","plugins":[]})", true},
        {R"({"format":"QUORPLUGINSTATE1","plugins":{"com.a":{"enabled":"false"},"com.zzz":{"enabled":false}}})", true},
    };
    for (const auto& c : cases) {
        PluginManager pm;
        // The plugin starts switched on, so a flag wrongly taken from a refused document would
        // show at once.
        pm.register_or_merge_manifest(project_manifest("com.a"), true);
        EXPECT_EQ(pm.import_state_json(c.text), c.result) << c.text;
        EXPECT_TRUE(pm.is_enabled("com.a")) << c.text;
    }
}

TEST(PluginStateFile, SettingsTakeOnlyStrings) {
    PluginManager pm;
    pm.register_or_merge_manifest(project_manifest("com.a"), true);
    ASSERT_TRUE(pm.import_state_json(
        R"({"format":"QUORPLUGINSTATE1","plugins":{"com.a":{"settings":{"declared":5,"s":"text","n":null}}}})"));
    // The number is skipped and not turned into text, so the manifest's default stays. The null
    // for "n" leaves no entry, and the caller's fallback is returned.
    EXPECT_EQ(pm.get_setting("com.a", "declared", ""), "default");
    EXPECT_EQ(pm.get_setting("com.a", "s", ""), "text");
    EXPECT_EQ(pm.get_setting("com.a", "n", "absent"), "absent");
}

TEST(PluginStateFile, DependencyOrderOnImport) {
    // A (sorted first) depends on B; both off; the file turns both on: B comes on, A stays off.
    PluginManager pm;
    pm.register_or_merge_manifest(project_manifest("com.a", {"com.b"}), false);
    pm.register_or_merge_manifest(project_manifest("com.b"), false);
    // The import reports success even though com.a stays off: when its turn comes, com.b is not on
    // yet, and there is no second pass.
    EXPECT_TRUE(pm.import_state_json(
        R"({"format":"QUORPLUGINSTATE1","plugins":{"com.a":{"enabled":true},"com.b":{"enabled":true}}})"));
    EXPECT_TRUE(pm.is_enabled("com.b"));
    EXPECT_FALSE(pm.is_enabled("com.a"));

    // The other way round (the dependency sorts first) both come on.
    PluginManager other;
    // The document names com.z first, but com.b sorts before it and is switched on first, so key
    // order decides and not the order in the text.
    other.register_or_merge_manifest(project_manifest("com.z", {"com.b"}), false);
    other.register_or_merge_manifest(project_manifest("com.b"), false);
    other.import_state_json(
        R"({"format":"QUORPLUGINSTATE1","plugins":{"com.z":{"enabled":true},"com.b":{"enabled":true}}})");
    EXPECT_TRUE(other.is_enabled("com.b"));
    EXPECT_TRUE(other.is_enabled("com.z"));
}

TEST(PluginStateFile, SizeCapAndMissingFiles) {
    TempDir dir{"plugin_state"};
    PluginManager pm;
    pm.register_or_merge_manifest(project_manifest("com.a"), true);
    const std::string head = R"({"format":"QUORPLUGINSTATE1","plugins":{"com.a":{"enabled":false}}})";
    // The limit is 131072 bytes inclusive. Trailing spaces are legal JSON, so the two files differ
    // in size and not in meaning.
    for (const std::size_t size : {std::size_t{131072}, std::size_t{131073}}) {
        const fs::path file = dir.path / ("state_" + std::to_string(size) + ".json");
        write_file(file, head + std::string(size - head.size(), ' '));
        EXPECT_EQ(pm.load_state(file), size == 131072) << size;
        // At the limit the file is applied and turns the plugin off; one byte more and it stays
        // on.
        EXPECT_EQ(pm.is_enabled("com.a"), size != 131072) << size;
        // Switches the plugin back on for the next round; otherwise the oversized file would be
        // checked against a plugin that is already off.
        pm.set_enabled("com.a", true);
    }
    EXPECT_FALSE(pm.load_state(dir.path / "missing.json"));
    // A folder given as the state file is a plain failure, like a missing or an empty file.
    EXPECT_FALSE(pm.load_state(dir.path));
    write_file(dir.path / "empty.json", "");
    EXPECT_FALSE(pm.load_state(dir.path / "empty.json"));
}

TEST(PluginStateFile, ExportWithoutRecordsAndFailedSaveKeepsOldFile) {
    PluginManager empty;
    EXPECT_EQ(empty.export_state_json(), "{\n  \"format\": \"QUORPLUGINSTATE1\",\n  \"plugins\": {}\n}");
    TempDir dir{"plugin_state"};
    // An ordinary file takes the place of the parent folder, so the state file cannot be created
    // there. The save must fail with a reason and leave the blocking file's bytes alone.
    write_file(dir.path / "blocker", "a file where a folder is wanted");
    std::string reason;
    EXPECT_FALSE(empty.save_state_atomic(dir.path / "blocker" / "plugins_state.json", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(read_file(dir.path / "blocker"), "a file where a folder is wanted");
}

// A refusal of the file system at any step of the save: the old state file or the new one stands whole, nothing else
// is left beside it, and the reason names the file and the system's words.
TEST(PluginStateFile, AFaultAtAnyStepOfTheSaveKeepsTheOldFileOrTheNewOne) {
    // Saving works on a const manager, so a failed save cannot be recorded in it.
    const PluginManager pm;
    TempDir dir{"plugin_state_faults"};
    const fs::path file = dir.path / "QuorGameStudio" / "plugins_state.json";
    test::expect_whole_under_every_fault({file,
                                          [&] {
                                              // Clearing the whole folder first keeps remains of
                                              // one attempt out of the next. The old file is a
                                              // single line while the export is indented over
                                              // several, so the two can be told apart although
                                              // they hold the same state.
                                              fs::remove_all(file.parent_path());
                                              write_file(file, "{\"format\": \"QUORPLUGINSTATE1\", \"plugins\": {}}");
                                          },
                                          [&](std::string* line) { return pm.save_state_atomic(file, line); }});
}

}  // namespace
}  // namespace quor
