// Where the football workspace document lives by default on this machine.
#pragma once

#include <filesystem>

namespace quor::jov {

/// The home (user_home_folder: HOME as it stands, even empty; the passwd entry's home when unset) joined with
/// "Documents/QuorGameStudio/jov_workspace/quor_jov_project.json"; empty when there is no home (nothing is read
/// from it and a save to it fails). Touches nothing on disk.
std::filesystem::path default_jov_workspace_file();

}  // namespace quor::jov
