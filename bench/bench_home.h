// Homes of their own for the starts the benchmarks measure: nothing of an earlier start (settings, caches) is found
// there, while the display stays reachable.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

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

/// Holds a connection to the X display named by DISPLAY while it lives. An X server that resets once its last
/// client leaves (Xvfb without -noreset) refuses connections while it resets, so a start right after the one before
/// it (or after any client that came and went before the benchmark) would find no display; with the benchmark's own
/// connection open the server never resets between its starts. Nothing without DISPLAY or the X library; a server
/// still resetting when the benchmark begins is tried again for up to two seconds.
class DisplayHold {
public:
    DisplayHold() {
        const char* name = std::getenv("DISPLAY");
        if (name == nullptr || *name == '\0') return;
        library_ = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (library_ == nullptr) return;
        const auto open = reinterpret_cast<void* (*)(const char*)>(::dlsym(library_, "XOpenDisplay"));
        close_ = reinterpret_cast<int (*)(void*)>(::dlsym(library_, "XCloseDisplay"));
        if (open == nullptr || close_ == nullptr) return;
        for (int attempt = 0; attempt < 20 && display_ == nullptr; ++attempt) {
            display_ = open(nullptr);
            if (display_ == nullptr) ::usleep(100000);
        }
    }
    ~DisplayHold() {
        if (display_ != nullptr) close_(display_);
        if (library_ != nullptr) ::dlclose(library_);
    }
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

private:
    void* library_ = nullptr;
    void* display_ = nullptr;
    int (*close_)(void*) = nullptr;
};

/// An empty folder `name` under `under` (emptied when it exists).
inline std::filesystem::path fresh_folder(const std::filesystem::path& under, const std::string& name) {
    const std::filesystem::path folder = under / name;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace quor::bench
