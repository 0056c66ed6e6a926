/*
 * Starts each test in English with the built-in plugins registered, a dispatcher without a
 * renderer link, and two hooks replaced by counting stubs.
 */
#include "tests/editor/plugin_commands_fixture.h"

#include "editor/commands/plugin_commands.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor::testing {

PluginCommandsTest::PluginCommandsTest() {
    state.language = Language::English;
    register_builtin_studio_plugins(plugins.manager);
    setup_plugin_command_dispatcher(state, plugins, nullptr);
    // With an empty project root this returns false and leaves test_runs alone; the comma
    // expression counts only accepted runs.
    plugins.hooks.run_ts_tests = [this] { return !state.session.project_root.empty() && (++test_runs, true); };
    plugins.hooks.launch_venue_live = [this] { ++launches; };
}

PluginCommandsTest::~PluginCommandsTest() = default;

PluginCommandResult PluginCommandsTest::send(std::string_view plugin, std::string_view command, std::string_view args) {
    return plugins.manager.dispatch_command(plugin, command, args);
}

}  // namespace quor::editor::testing
