// Where the football workspace document lives by default on this machine.
#pragma once

#include <filesystem>

namespace quor::jov {

/// HOME (as it stands, even empty; the temporary folder when unset) joined with
/// "Documents/QuorGameStudio/jov_workspace/quor_jov_project.json". Touches nothing on disk.
std::filesystem::path default_jov_workspace_file();

}  // namespace quor::jov
