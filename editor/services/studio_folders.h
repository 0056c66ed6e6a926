// Where the studio keeps its own files.
#pragma once

#include <filesystem>

namespace quor::editor {

/// The studio folder: $HOME/Documents/QuorGameStudio, the temporary folder standing in for an unset
/// HOME. Creates nothing.
std::filesystem::path default_projects_dir();
/// The studio folder under `home` (the temporary folder when null or empty). Creates nothing.
std::filesystem::path studio_folder_under(const char* home);

}  // namespace quor::editor
