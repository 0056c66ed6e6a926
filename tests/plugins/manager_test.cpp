/*
 * Exercises PluginManager from registration to discovery: native and manifest-only records,
 * switching, command dispatch, ticks, settings, merging and the search for manifests on disk. Each
 * test builds its own manager, so no records pass from one test to the next. Tests keep their own
 * shared pointer to a native plugin, which lets them read its hook counters after the manager has
 * run the hooks. The discovery tests first write a temporary project tree, then compare the
 * report's counts and messages with the records that result.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "plugins/plugin_manager.h"
#include "tests/plugins/plugin_test_support.h"

namespace quor {
namespace {

namespace fs = std::filesystem;
using plugin_test::manifest_doc;
using plugin_test::TempDir;
using plugin_test::write_file;

// A native plugin that counts its hooks.
class CountingPlugin : public IEnginePlugin {
public:
    explicit CountingPlugin(PluginManifest m) : manifest_(std::move(m)) {}
    PluginManifest manifest() const override { return manifest_; }
    void on_enable() override { ++enables; }
    void on_disable() override { ++disables; }
    void on_tick(float) override { ++ticks; }
    int enables = 0;
    int disables = 0;
    int ticks = 0;

private:
    PluginManifest manifest_;
};

PluginManifest manifest_with(std::string id, std::vector<std::string> deps = {}, std::uint32_t caps = 0) {
    PluginManifest m;
    m.id = std::move(id);
    // Built from m.id because the parameter `id` has already been moved from.
    m.name = "Name of " + m.id;
    m.dependencies = std::move(deps);
    m.capabilities = caps;
    return m;
}

// Registers one id twice to show what the second call replaces: the plugin object and the manifest
// are new, while the record's switch is kept. Passing true the second time therefore neither
// enables the plugin nor runs on_enable.
TEST(PluginManagerRegister, NativePlugins) {
    PluginManager pm;
    EXPECT_FALSE(pm.register_native(nullptr, true));
    EXPECT_FALSE(pm.register_native(std::make_shared<CountingPlugin>(manifest_with("x")), true));
    EXPECT_TRUE(pm.plugins.empty());

    auto first = std::make_shared<CountingPlugin>(manifest_with("com.a"));
    ASSERT_TRUE(pm.register_native(first, false));
    EXPECT_EQ(pm.plugins[0].last_status, "Disabled");
    EXPECT_EQ(first->enables, 0);
    auto second_manifest = manifest_with("com.a");
    second_manifest.version = "9.9.9";
    auto second = std::make_shared<CountingPlugin>(second_manifest);
    ASSERT_TRUE(pm.register_native(second, true));
    ASSERT_EQ(pm.plugins.size(), 1u);
    EXPECT_EQ(pm.plugins[0].plugin, second);
    EXPECT_EQ(pm.plugins[0].manifest.version, "9.9.9");
    EXPECT_FALSE(pm.plugins[0].enabled);
    EXPECT_EQ(pm.plugins[0].last_status, "Disabled");
    EXPECT_EQ(second->enables, 0);

    // Registration does not check dependencies: com.b starts enabled although com.missing is not
    // registered. set_enabled does apply that rule, as the next test shows.
    auto enabled = std::make_shared<CountingPlugin>(manifest_with("com.b", {"com.missing"}));
    ASSERT_TRUE(pm.register_native(enabled, true));
    EXPECT_EQ(enabled->enables, 1);
    EXPECT_EQ(pm.find("com.b")->last_status, "Active");
}

// com.c depends on com.b, which depends on com.a. Turning one on needs its direct dependency to be
// on already, so they are enabled in the order a, b, c.
TEST(PluginManagerEnable, DependencyRuleAndOneLevelCascade) {
    PluginManager pm;
    auto a = std::make_shared<CountingPlugin>(manifest_with("com.a"));
    auto b = std::make_shared<CountingPlugin>(manifest_with("com.b", {"com.a"}));
    auto c = std::make_shared<CountingPlugin>(manifest_with("com.c", {"com.b"}));
    pm.register_native(a, false);
    pm.register_native(b, false);
    pm.register_native(c, false);
    pm.register_or_merge_manifest(manifest_with("com.d", {"com.nowhere"}), false);

    std::string reason;
    EXPECT_FALSE(pm.set_enabled("com.b", true, &reason));
    EXPECT_EQ(reason, "Missing/disabled dependency: com.a");
    EXPECT_FALSE(pm.set_enabled("com.d", true, &reason));
    EXPECT_EQ(reason, "Missing/disabled dependency: com.nowhere");
    EXPECT_FALSE(pm.set_enabled("com.zzz", true, &reason));
    EXPECT_EQ(reason, "Plugin not found");

    ASSERT_TRUE(pm.set_enabled("com.a", true));
    ASSERT_TRUE(pm.set_enabled("com.b", true));
    ASSERT_TRUE(pm.set_enabled("com.c", true));
    EXPECT_EQ(pm.find("com.b")->last_status, "Enabled");
    EXPECT_EQ(b->enables, 1);
    // Enabling what is already on succeeds without running on_enable again, so the count stays at
    // 1.
    EXPECT_TRUE(pm.set_enabled("com.b", true));
    EXPECT_EQ(b->enables, 1);

    // Switching off com.a takes com.b with it and runs its on_disable. com.c names com.b, not
    // com.a, as its dependency, so it stays on and is the one record still counted as enabled.
    ASSERT_TRUE(pm.set_enabled("com.a", false));
    EXPECT_FALSE(pm.is_enabled("com.a"));
    EXPECT_EQ(pm.find("com.a")->last_status, "Disabled");
    EXPECT_FALSE(pm.is_enabled("com.b"));
    EXPECT_EQ(pm.find("com.b")->last_status, "Disabled (dependency turned off)");
    EXPECT_EQ(b->disables, 1);
    EXPECT_TRUE(pm.is_enabled("com.c"));
    EXPECT_EQ(pm.enabled_count(), 1u);
}

TEST(PluginManagerDispatch, HostAnswersAndFallbacks) {
    struct Case {
        PluginCommandResult host;
        bool ok;
        std::string message;
        std::string status;
    };
    // An empty host message is handled by outcome: on success the caller gets it empty and the
    // status reads "OK", on failure both carry "Command not handled: " and the command name. A
    // message that is not empty goes unchanged to the caller and the status.
    const Case cases[] = {
        {{true, "", 0.0}, true, "", "OK"},
        {{true, "Done", 5.0}, true, "Done", "Done"},
        {{false, "", 0.0}, false, "Command not handled: go", "Command not handled: go"},
        {{false, "Refused", 0.0}, false, "Refused", "Refused"},
    };
    for (const auto& c : cases) {
        PluginManager pm;
        pm.register_native(std::make_shared<CountingPlugin>(manifest_with("com.a")), true);
        int host_calls = 0;
        pm.command_dispatcher = [&](std::string_view id, std::string_view cmd, std::string_view args) {
            ++host_calls;
            EXPECT_EQ(id, "com.a");
            EXPECT_EQ(cmd, "go");
            EXPECT_EQ(args, "x=1");
            return c.host;
        };
        const auto r = pm.dispatch_command("com.a", "go", "x=1");
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_GE(r.elapsed_ms, 0.0);
        // One host answer carries 5.0 ms, and the result must lie below it, so the host's figure
        // is not passed through.
        EXPECT_LT(r.elapsed_ms, 5.0);
        EXPECT_EQ(host_calls, 1);
        EXPECT_EQ(pm.find("com.a")->command_calls, 1u);
        EXPECT_EQ(pm.find("com.a")->last_status, c.status);
    }

    PluginManager pm;
    pm.register_native(std::make_shared<CountingPlugin>(manifest_with("com.a")), false);
    pm.register_or_merge_manifest(manifest_with("com.project"), true);
    auto r = pm.dispatch_command("com.none", "go", "");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Plugin not found: com.none");
    r = pm.dispatch_command("com.a", "go", "");
    EXPECT_EQ(r.message, "Plugin is disabled: Name of com.a");
    EXPECT_EQ(pm.find("com.a")->command_calls, 0u);
    // com.project is enabled but has neither a native object nor a host dispatcher to answer. The
    // call fails with an empty message, and the record's status falls back to "Failed".
    r = pm.dispatch_command("com.project", "go", "");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(pm.find("com.project")->last_status, "Failed");
}

TEST(PluginManagerTick, OnlyEnabledRuntimeTickPlugins) {
    PluginManager pm;
    auto ticking = std::make_shared<CountingPlugin>(manifest_with("com.tick", {}, kPluginCapabilityRuntimeTick));
    // 0x1DF is 0x1FF without 0x20, the tick bit. This plugin is enabled and has the other
    // capabilities, so its zero count shows that being enabled is not enough to be ticked.
    auto quiet = std::make_shared<CountingPlugin>(manifest_with("com.quiet", {}, 0x1DF));
    auto off = std::make_shared<CountingPlugin>(manifest_with("com.off", {}, kPluginCapabilityRuntimeTick));
    pm.register_native(ticking, true);
    pm.register_native(quiet, true);
    pm.register_native(off, false);
    pm.tick_enabled(0.016f);
    pm.tick_enabled(0.016f);
    EXPECT_EQ(ticking->ticks, 2);
    EXPECT_EQ(quiet->ticks, 0);
    EXPECT_EQ(off->ticks, 0);
}

TEST(PluginManagerSettings, SetAndGet) {
    PluginManager pm;
    pm.register_or_merge_manifest(manifest_with("com.a"), true);
    EXPECT_FALSE(pm.set_setting("com.a", "", "v"));
    EXPECT_FALSE(pm.set_setting("com.none", "k", "v"));
    // Key and value are cut when stored, here from 70 to 64 and from 300 to 256 characters. Lookup
    // does not cut its key, so asking with the same 70 characters finds nothing and gives the
    // fallback.
    ASSERT_TRUE(pm.set_setting("com.a", std::string(70, 'k'), std::string(300, 'v')));
    EXPECT_EQ(pm.get_setting("com.a", std::string(64, 'k'), "fb"), std::string(256, 'v'));
    EXPECT_EQ(pm.get_setting("com.a", std::string(70, 'k'), "fb"), "fb");
    EXPECT_EQ(pm.get_setting("com.none", "k", "fb"), "fb");
}

// Merging works field by field. The project manifest wins for the version and for a command with a
// known id; the built-in record keeps its name and the settings it already has; new tabs, routes,
// commands and settings are added.
TEST(PluginManagerMerge, ProjectManifestMergesIntoBuiltInAndSurvivesClear) {
    PluginManager pm;
    PluginManifest base = manifest_with("com.base");
    base.builtin = true;
    base.studio_tabs = {"t1"};
    base.commands = {{"c1", "T", "T", "", "", "Plugin"}};
    base.settings = {{"keep", "mine"}};
    pm.register_native(std::make_shared<CountingPlugin>(base), true);

    PluginManifest project = manifest_with("com.base");
    project.name = "Other Name";
    project.version = "3.1.0";
    project.capabilities = 0x80;
    project.studio_tabs = {"t1", "t2"};
    project.routes = {{"r", "R", "R", "r.html", "modes"}};
    project.commands = {{"c1", "New", "New", "", "", "Plugin"}, {"c2", "C2", "C2", "", "", "Plugin"}};
    project.settings = {{"keep", "theirs"}, {"added", "yes"}};
    project.source_path = "p/x.quorplugin.json";
    ASSERT_TRUE(pm.register_or_merge_manifest(project, true));
    const PluginRecord& r = *pm.find("com.base");
    EXPECT_TRUE(r.project_manifest_linked);
    EXPECT_EQ(r.last_status, "Synced project manifest (3.1.0)");
    EXPECT_EQ(r.manifest.name, "Name of com.base");
    EXPECT_EQ(r.manifest.version, "3.1.0");
    EXPECT_EQ(r.manifest.capabilities, 0x80u);
    EXPECT_EQ(r.manifest.studio_tabs, (std::vector<std::string>{"t1", "t2"}));
    // c1 is already there, so its text is replaced in place, and c2 is appended: two commands, not
    // three.
    ASSERT_EQ(r.manifest.commands.size(), 2u);
    EXPECT_EQ(r.manifest.commands[0].title_en, "New");
    EXPECT_EQ(r.manifest.settings.at("keep"), "mine");
    EXPECT_EQ(r.manifest.settings.at("added"), "yes");

    pm.register_or_merge_manifest(manifest_with("com.project.only"), true);
    std::string reason;
    EXPECT_FALSE(pm.register_or_merge_manifest(manifest_with("x"), true, &reason));
    EXPECT_EQ(reason, "Invalid plugin id");
    // Clearing removes the record that came from a manifest alone and keeps the built-in one. The
    // built-in loses its link flag and source path, but the merged route and setting stay, so
    // clearing does not undo a merge.
    pm.clear_external_project_plugins();
    ASSERT_EQ(pm.plugins.size(), 1u);
    EXPECT_FALSE(pm.plugins[0].project_manifest_linked);
    EXPECT_TRUE(pm.plugins[0].manifest.source_path.empty());
    EXPECT_EQ(pm.plugins[0].manifest.routes.size(), 1u);
    EXPECT_EQ(pm.plugins[0].manifest.settings.at("added"), "yes");
}

TEST(PluginManagerTabs, EnabledPluginsSwitchTabsOn) {
    PluginManager pm;
    PluginManifest m = manifest_with("com.tabs");
    m.studio_tabs = {"tab_x"};
    // A manifest without a native plugin is enough to switch a tab on. Tab names are compared with
    // their case.
    pm.register_or_merge_manifest(m, true);
    EXPECT_TRUE(pm.is_tab_enabled("tab_x"));
    EXPECT_FALSE(pm.is_tab_enabled("Tab_x"));
    pm.set_enabled("com.tabs", false);
    EXPECT_FALSE(pm.is_tab_enabled("tab_x"));
}

// Holds the project root that is searched and a separate folder for files the search must not
// reach, even through links.
class PluginDiscoveryTest : public ::testing::Test {
protected:
    TempDir root{"plugin_project"};
    TempDir outside{"plugin_outside"};
    fs::path plugins_dir() const { return root.path / "plugins"; }

    bool message_contains(const PluginDiscoveryReport& report, const std::string& text) const {
        // The text must equal a whole message; part of one does not match.
        return std::any_of(report.messages.begin(), report.messages.end(),
                           [&](const std::string& m) { return m == text; });
    }
};

// Mixes accepted, rejected and skipped entries in one tree. Skipped ones do not count as scanned:
// the file two folders down, the upper-case ending, the text file, the FIFO, and the folder link
// with the manifests behind it.
TEST_F(PluginDiscoveryTest, FindsManifestsOneLevelDeepAndRefusesUnsafeOnes) {
    write_file(plugins_dir() / "a.quorplugin.json", manifest_doc("com.top"));
    write_file(plugins_dir() / "sub" / "b.quorplugin.json", manifest_doc("com.sub"));
    write_file(plugins_dir() / "sub" / "deeper" / "c.quorplugin.json", manifest_doc("com.deep"));
    write_file(plugins_dir() / ".quorplugin.json", manifest_doc("com.bare"));
    write_file(plugins_dir() / "d.QUORPLUGIN.JSON", manifest_doc("com.upper"));
    write_file(plugins_dir() / "notes.txt", "hello");
    write_file(outside.path / "evil.quorplugin.json", manifest_doc("com.evil"));
    fs::create_symlink(outside.path / "evil.quorplugin.json", plugins_dir() / "evil.quorplugin.json");
    fs::create_symlink(outside.path, plugins_dir() / "linked_folder");
    write_file(outside.path / "hidden.quorplugin.json", manifest_doc("com.hidden"));
    // File links are judged by where they lead: this one ends inside the root and is read, while
    // evil.quorplugin.json ends outside and is rejected.
    fs::create_symlink(root.path / "plugins" / "a.quorplugin.json", plugins_dir() / "inside_link.quorplugin.json");

    std::string big = manifest_doc("com.big", "\"descriptionEn\":\"\"");
    // The padding goes in before the last two characters, inside the empty description string, so
    // it does not break the JSON. A 200-byte document would get 65337 x's to reach 65537, one byte
    // over the limit; the next one stops at 65536 and loads.
    big.insert(big.size() - 2, std::string(65537 - big.size(), 'x'));
    ASSERT_EQ(big.size(), 65537u);
    write_file(plugins_dir() / "big.quorplugin.json", big);
    std::string exact = manifest_doc("com.exact", "\"descriptionEn\":\"\"");
    exact.insert(exact.size() - 2, std::string(65536 - exact.size(), 'x'));
    write_file(plugins_dir() / "exact.quorplugin.json", exact);
    write_file(plugins_dir() / "empty.quorplugin.json", "");
    write_file(plugins_dir() / "bad.quorplugin.json", "{\"format\":\"QUORPLUGIN1\",\"id\":\"x\"}");
    // A plain open of a FIFO for reading blocks until a writer comes, so discovery has to pass
    // over it by file type or this test would hang.
    ASSERT_EQ(::mkfifo((plugins_dir() / "fifo.quorplugin.json").c_str(), 0600), 0);

    PluginManager pm;
    const auto report = pm.discover_project_plugins(root.path);
    // a, b, .quorplugin.json, evil, inside_link, big, exact, empty, bad
    EXPECT_EQ(report.scanned, 9u);
    // Loaded are a, b, the bare name, inside_link and exact; rejected are evil, big, empty and
    // bad. A merge into an existing record counts as loaded too.
    EXPECT_EQ(report.loaded, 5u);
    EXPECT_EQ(report.rejected, 4u);
    EXPECT_TRUE(message_contains(report, "Rejected outside-root symlink/path: evil.quorplugin.json"));
    EXPECT_TRUE(message_contains(report, "Rejected oversized/empty manifest: big.quorplugin.json"));
    EXPECT_TRUE(message_contains(report, "Rejected oversized/empty manifest: empty.quorplugin.json"));
    EXPECT_TRUE(message_contains(report, "Invalid bad.quorplugin.json: Invalid plugin id: x"));
    EXPECT_TRUE(message_contains(report, "Loaded b.quorplugin.json"));
    EXPECT_TRUE(pm.find("com.top"));
    EXPECT_TRUE(pm.find("com.sub"));
    EXPECT_TRUE(pm.find("com.bare"));
    EXPECT_TRUE(pm.find("com.exact"));
    EXPECT_FALSE(pm.find("com.deep"));
    EXPECT_FALSE(pm.find("com.upper"));
    EXPECT_FALSE(pm.find("com.evil"));
    EXPECT_FALSE(pm.find("com.hidden"));
    EXPECT_FALSE(pm.find("com.big"));
    EXPECT_EQ(pm.find("com.sub")->manifest.source_path, (plugins_dir() / "sub" / "b.quorplugin.json").string());
    EXPECT_EQ(pm.find("com.sub")->last_status, "Loaded from project");
    EXPECT_TRUE(pm.find("com.sub")->enabled);
    // com.top was registered by one file and merged by its in-root link (listing order decides which).
    EXPECT_TRUE(pm.find("com.top")->project_manifest_linked);
}

// An unknown key is dropped with a warning and is no error: the tabs stay empty while the route in
// the same file is kept. Comparing the whole warning list also shows that the second file adds
// none.
TEST_F(PluginDiscoveryTest, UnknownKeysAreWarnedByFileAndTheManifestStillLoads) {
    write_file(plugins_dir() / "typo.quorplugin.json",
               manifest_doc("com.typo", R"("studio_tabs":["jov_bridge"],"routes":[{"id":"a","route":"index.html"}])"));
    write_file(plugins_dir() / "clean.quorplugin.json", manifest_doc("com.clean"));
    PluginManager pm;
    const auto report = pm.discover_project_plugins(root.path);
    EXPECT_EQ(report.loaded, 2u);
    EXPECT_EQ(report.rejected, 0u);
    EXPECT_EQ(report.warnings, std::vector<std::string>{
                                   R"(typo.quorplugin.json: unknown key "studio_tabs" ignored (did you mean "studioTabs"?))"});
    ASSERT_TRUE(pm.find("com.typo"));
    EXPECT_TRUE(pm.find("com.typo")->manifest.studio_tabs.empty());
    EXPECT_EQ(pm.find("com.typo")->manifest.routes.size(), 1u);
}

TEST_F(PluginDiscoveryTest, MissingFoldersGiveEmptyReports) {
    PluginManager pm;
    // In turn an empty path, a folder that does not exist, and a real root without a plugins
    // folder.
    for (const fs::path& p : {fs::path(), root.path / "nope", root.path}) {
        const auto report = pm.discover_project_plugins(p);
        EXPECT_EQ(report.scanned, 0u);
        EXPECT_TRUE(report.messages.empty());
    }
    // Written after the loop, because the loop's last case needs a root with nothing called
    // plugins in it.
    write_file(root.path / "plugins", "a file, not a folder");
    EXPECT_EQ(pm.discover_project_plugins(root.path).scanned, 0u);
}

}  // namespace
}  // namespace quor
