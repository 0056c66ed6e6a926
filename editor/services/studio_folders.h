// Where the studio keeps its own files.
#pragma once

#include <filesystem>

namespace quor::editor {

/// The studio folder: <home>/Documents/QuorGameStudio, the home as user_home_folder finds it (an empty HOME counts
/// as unset); empty when there is none, in which case the studio does not start. Creates nothing.
std::filesystem::path default_projects_dir();
/// The studio folder under `home`. Creates nothing.
std::filesystem::path studio_folder_under(const std::filesystem::path& home);

}  // namespace quor::editor
