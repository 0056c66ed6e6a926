/*
 * Derives per-user folder paths from a snapshot of the environment and picks which of two places a
 * file should be read from. The path functions work from the snapshot and the style alone, while
 * the file lookup also asks the disk. Nothing here creates a folder or moves a file.
 */
#include "engine/core/app_data_folder.h"

#include <cstdlib>
#include <system_error>

namespace quor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolderName = "QuorGameStudio";

fs::path apple_library_folder(const fs::path& home) { return home / "Library" / "Application Support" / kAppFolderName; }

}  // namespace

DataFolderEnvironment data_folder_environment(const fs::path& home_fallback) {
    DataFolderEnvironment env;
    const char* home = std::getenv("HOME");
    env.home = home != nullptr && *home != '\0' ? fs::path(home) : home_fallback;
    // The pointer from getenv is kept, not copied, so a later setenv or putenv of this variable
    // can invalidate the snapshot.
    env.xdg_data_home = std::getenv("XDG_DATA_HOME");
    return env;
}

fs::path app_data_folder(const DataFolderEnvironment& env, DataFolderStyle style) {
    if (style == DataFolderStyle::AppleLibrary) return apple_library_folder(env.home);
    if (env.xdg_data_home != nullptr && *env.xdg_data_home != '\0') {
        const fs::path xdg(env.xdg_data_home);
        if (xdg.is_absolute()) return xdg / kAppFolderName;
    }
    return env.home / ".local" / "share" / kAppFolderName;
}

std::optional<fs::path> legacy_app_data_folder(const DataFolderEnvironment& env, DataFolderStyle style) {
    if (style == DataFolderStyle::AppleLibrary) return std::nullopt;
    fs::path older = apple_library_folder(env.home);
    // Both agree when XDG_DATA_HOME is itself <home>/Library/Application Support, and then there
    // is no second place to look.
    if (older == app_data_folder(env, style)) return std::nullopt;
    return older;
}

fs::path app_data_file_to_read(const fs::path& file, const DataFolderEnvironment& env, DataFolderStyle style) {
    std::error_code ec;
    if (fs::exists(file, ec)) return file;
    const std::optional<fs::path> older = legacy_app_data_folder(env, style);
    if (!older) return file;
    const fs::path rel = file.lexically_relative(app_data_folder(env, style));
    // The test is lexical: with data folder /d/QuorGameStudio, /d/QuorGameStudio/a/b gives a/b,
    // /d/x gives ../x, and a relative `file` gives an empty path.
    if (rel.empty() || *rel.begin() == ".." || rel == ".") return file;
    const fs::path twin = *older / rel;
    return fs::is_regular_file(twin, ec) ? twin : file;
}

}  // namespace quor
