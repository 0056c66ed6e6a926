// Homes of their own for the starts the benchmarks measure: nothing of an earlier start (settings, caches) is found
// there, while the display stays reachable.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace quor::bench {

/// Points XAUTHORITY at the display's authority file of the home the program started in, when it is not set and
/// that home has one: the windowing library reads it from the home's .Xauthority otherwise, so a program that moves
/// HOME would find no authority there and a display that asks for one would refuse its windows.
inline void keep_display_authority() {
    const char* set = std::getenv("XAUTHORITY");
    const char* home = std::getenv("HOME");
    if ((set != nullptr && *set != '\0') || home == nullptr || *home == '\0') return;
    const std::filesystem::path file = std::filesystem::path(home) / ".Xauthority";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) ::setenv("XAUTHORITY", file.c_str(), 1);
}

/// An empty folder `name` under `under` (emptied when it exists).
inline std::filesystem::path fresh_folder(const std::filesystem::path& under, const std::string& name) {
    const std::filesystem::path folder = under / name;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace quor::bench
