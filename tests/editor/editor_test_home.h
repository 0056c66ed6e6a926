// Shared by the editor tests: HOME points at a fresh temporary folder for the whole run, so the
// studio folder, the preferences and the save slots never touch the user's files.
#pragma once

#include <filesystem>

namespace quor::editor::testing {

/// The temporary home folder of this test run (created before the first test).
const std::filesystem::path& test_home();

}  // namespace quor::editor::testing
