/*
 * Builds the default document path by appending fixed folders to the home, or gives an empty path
 * without one.
 */
#include "engine/project/football_workspace_path.h"

#include <optional>

#include "engine/core/home_folder.h"

namespace quor::jov {

std::filesystem::path default_jov_workspace_file() {
    const std::optional<std::filesystem::path> home = user_home_folder(EmptyHome::Relative);
    if (!home) return {};
    return *home / "Documents" / "QuorGameStudio" / "jov_workspace" / "quor_jov_project.json";
}

}  // namespace quor::jov
