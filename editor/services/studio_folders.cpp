#include "editor/services/studio_folders.h"

#include <cstdlib>
#include <system_error>

namespace quor::editor {

std::filesystem::path default_projects_dir() { return studio_folder_under(std::getenv("HOME")); }

std::filesystem::path studio_folder_under(const char* home) {
    std::filesystem::path base;
    if (home != nullptr && *home != '\0') {
        base = home;
    } else {
        std::error_code ec;
        base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
    }
    return base / "Documents" / "QuorGameStudio";
}

}  // namespace quor::editor
