// A real editor state with the built-in plugins and the editor's command dispatcher, for the plugin commands' tests:
// commands are sent through the plugin manager as a plugin sends them.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "editor/editor_state.h"
#include "editor/services/studio_plugins.h"
#include "plugins/plugin_manager.h"

namespace quor::editor::testing {

class PluginCommandsTest : public ::testing::Test {
protected:
    PluginCommandsTest();
    ~PluginCommandsTest() override;
    PluginCommandResult send(std::string_view plugin, std::string_view command, std::string_view args = "");
    // The same command in English, then in Turkish (the state is reset in between by the caller).
    EditorState state;
    StudioPlugins plugins;
    int test_runs = 0;
    int launches = 0;
};

}  // namespace quor::editor::testing
