#include "engine/project/football_workspace_path.h"

#include <cstdlib>
#include <system_error>

namespace quor::jov {

std::filesystem::path default_jov_workspace_file() {
    std::filesystem::path home;
    if (const char* h = std::getenv("HOME")) {
        home = h;
    } else {
        std::error_code ec;
        home = std::filesystem::temp_directory_path(ec);
        // TMPDIR naming a missing folder: the system's own temporary folder.
        if (ec || home.empty()) home = "/tmp";
    }
    return home / "Documents" / "QuorGameStudio" / "jov_workspace" / "quor_jov_project.json";
}

}  // namespace quor::jov
