// The folder where the studio and the player keep their own files (quick saves, save slots, captures, plugin
// state): the platform's data folder, and the older Linux place whose files are still read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quor {

/// How a platform names its per-user data folder.
enum class DataFolderStyle : std::uint8_t {
    Xdg,           ///< $XDG_DATA_HOME, or ~/.local/share (Linux and other desktops)
    AppleLibrary,  ///< ~/Library/Application Support (macOS)
};

/// The style of the platform this program was built for.
#if defined(__APPLE__)
inline constexpr DataFolderStyle kHostDataFolderStyle = DataFolderStyle::AppleLibrary;
#else
inline constexpr DataFolderStyle kHostDataFolderStyle = DataFolderStyle::Xdg;
#endif

/// What the data folder is made of: the home folder (the caller's fallback already applied when HOME is unset)
/// and $XDG_DATA_HOME (null or empty when unset).
struct DataFolderEnvironment {
    std::filesystem::path home;
    const char* xdg_data_home = nullptr;
};

/// The process environment: HOME (else `home_fallback`) and XDG_DATA_HOME.
DataFolderEnvironment data_folder_environment(const std::filesystem::path& home_fallback);

/// <data folder>/QuorGameStudio. Xdg: $XDG_DATA_HOME when it is an absolute path (a relative one is ignored, as
/// the XDG rules say), else <home>/.local/share. AppleLibrary: <home>/Library/Application Support.
std::filesystem::path app_data_folder(const DataFolderEnvironment& env, DataFolderStyle style = kHostDataFolderStyle);

/// Where earlier versions kept the same files on this platform, when that is another folder:
/// <home>/Library/Application Support/QuorGameStudio for Xdg; none for AppleLibrary (it never moved).
std::optional<std::filesystem::path> legacy_app_data_folder(const DataFolderEnvironment& env,
                                                            DataFolderStyle style = kHostDataFolderStyle);

/// The file to read for `file` (a path inside the data folder): `file` itself when it exists or lies outside the
/// data folder, else the same path under the older folder when a file is there, else `file`.
std::filesystem::path app_data_file_to_read(const std::filesystem::path& file, const DataFolderEnvironment& env,
                                            DataFolderStyle style = kHostDataFolderStyle);

}  // namespace quor
