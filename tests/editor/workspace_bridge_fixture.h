// The studio beside its football workspace file, for the bridge's tests: a fresh file in the test home and the
// scripts the studio asks the live game to run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_state.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor::testing {

/// Whether the two documents are equal (the document's own comparison, compiled once for the tests in
/// workspace_bridge_fixture.cpp); on failure, the groups whose written text differs.
::testing::AssertionResult same_document(const jov::JovProjectWorkspace& got, const jov::JovProjectWorkspace& want);

class WorkspaceBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)test_home();
        file = jov::default_jov_workspace_file();
        std::filesystem::remove_all(file);
        state.plugins.hooks.run_live_game_script = [this](std::string_view js) { scripts.emplace_back(js); };
    }
    void TearDown() override { std::filesystem::remove_all(file); }

    jov::JovProjectWorkspace read_file() const {
        auto doc = jov::load_jov_workspace(file);
        EXPECT_TRUE(doc.has_value());
        return doc.value_or(jov::JovProjectWorkspace{});
    }
    void write_file(const jov::JovProjectWorkspace& doc) const { ASSERT_TRUE(jov::save_jov_workspace_atomic(file, doc)); }

    EditorState state;
    std::filesystem::path file;
    std::vector<std::string> scripts;
};

}  // namespace quor::editor::testing
