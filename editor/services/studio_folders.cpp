/*
 * Joins the studio's folder names onto the home folder; without a home the result is an empty
 * path, not a relative one.
 */
#include "editor/services/studio_folders.h"

#include "engine/core/home_folder.h"

namespace quor::editor {

std::filesystem::path default_projects_dir() {
    const std::optional<std::filesystem::path> home = user_home_folder(EmptyHome::Unset);
    return home ? studio_folder_under(*home) : std::filesystem::path{};
}

std::filesystem::path studio_folder_under(const std::filesystem::path& home) { return home / "Documents" / "QuorGameStudio"; }

}  // namespace quor::editor
