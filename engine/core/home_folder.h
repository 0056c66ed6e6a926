// The user's home folder, under which the studio and the plugins keep their files: $HOME, else the home of the
// user's passwd entry. Never the shared temporary folder, where another user could make the folders first (and
// plant links in them); with no home at all the caller refuses, naming the cause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quor {

/// Where a home folder can come from. The process's own: host_home_sources().
struct HomeSources {
    /// $HOME; null when it is unset.
    const char* home_variable = nullptr;
    /// The home folder of the user's passwd entry; nullopt, and the cause in *error (when not null), when there is
    /// none. Asked only when HOME does not give the home.
    std::function<std::optional<std::filesystem::path>(std::string* error)> passwd_home;
};

/// What a HOME that is set but empty means to a caller.
enum class EmptyHome : std::uint8_t {
    Relative,  ///< the empty path: the files go relative to the working folder
    Unset,     ///< as if HOME were unset
};

/// This process's sources: getenv("HOME") and the passwd entry of its real user id (getpwuid_r).
HomeSources host_home_sources();

/// The home: HOME when it is set (an empty one as `empty` says), else the passwd entry's home when it is an absolute
/// path. nullopt and a one-line cause in *error (when not null) otherwise, e.g. "HOME is unset and user 1000 has no
/// passwd entry; set HOME to a folder of your own".
std::optional<std::filesystem::path> user_home_folder(const HomeSources& sources, EmptyHome empty,
                                                      std::string* error = nullptr);
/// The same from host_home_sources().
std::optional<std::filesystem::path> user_home_folder(EmptyHome empty, std::string* error = nullptr);

}  // namespace quor
