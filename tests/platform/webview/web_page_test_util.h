// Pumping an off-screen page in tests: the host loop in small steps, frames kept, the web process found.
#pragma once

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/webview/offscreen_web_page.h"

namespace quor::webview::test {

/// A copy of one frame, tightly packed B, G, R, A.
struct CopiedFrame {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> bgra;
    const std::uint8_t* at(std::uint32_t x, std::uint32_t y) const { return &bgra[(std::size_t(y) * width + x) * 4]; }
};

/// Runs the host loop (events, the newest frame copied into `last` when given, frame shown, ~4 ms apart)
/// until `done` holds or the time is up; false on time-out. Without `last` frames stay with the page.
inline bool pump_until(OffscreenWebPage& page, const std::function<bool()>& done, CopiedFrame* last = nullptr,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pump_web_page_events();
        if (last != nullptr) page.take_frame([&](const PageFrame& f) {
            last->width = f.width;
            last->height = f.height;
            last->bgra.resize(std::size_t(f.width) * f.height * 4);
            for (std::uint32_t y = 0; y < f.height; ++y)
                std::copy(f.pixels + std::size_t(y) * f.stride, f.pixels + std::size_t(y) * f.stride + f.width * 4,
                          last->bgra.begin() + std::size_t(y) * f.width * 4);
        });
        page.frame_shown();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
}

/// Runs a script and waits for its result; "<error> " + message when it failed, "<timeout>" when none came.
inline std::string script_result(OffscreenWebPage& page, const std::string& script) {
    bool have = false;
    std::string out;
    page.run_script(script, [&](bool ok, std::string text) {
        out = ok ? text : "<error> " + text;
        have = true;
    });
    if (!pump_until(page, [&] { return have; })) return "<timeout>";
    return out;
}

/// Runs the script until it gives `expected` (input reaches the page one event at a time) or 10 s pass;
/// the last result.
inline std::string script_result_becomes(OffscreenWebPage& page, const std::string& script, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string out;
    do {
        out = script_result(page, script);
        if (out == expected) break;
        pump_until(page, [] { return false; }, nullptr, std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return out;
}

/// One child process as it was found: its id and its start time (clock ticks after boot, the 22nd field of
/// /proc/<pid>/stat), which a later process given the same id does not share.
struct ChildProcess {
    pid_t pid = 0;
    unsigned long long start_time = 0;
};

/// The fields of /proc/<pid>/stat after the name: the state first, then the parent's id, …; empty when unreadable.
inline std::vector<std::string> stat_fields_after_name(pid_t pid, std::string* name = nullptr) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return {};
    const auto open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    if (name != nullptr) *name = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

/// The start time of `pid` (0 when it cannot be read).
inline unsigned long long process_start_time(pid_t pid) {
    const std::vector<std::string> fields = stat_fields_after_name(pid);
    return fields.size() > 19 ? std::stoull(fields[19]) : 0;
}

/// This process's children whose name starts with `name`.
inline std::vector<ChildProcess> child_processes(const std::string& name) {
    std::vector<ChildProcess> out;
    DIR* dir = opendir("/proc");
    if (dir == nullptr) return out;
    while (dirent* entry = readdir(dir)) {
        const std::string pid_text = entry->d_name;
        if (pid_text.empty() || pid_text.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto pid = static_cast<pid_t>(std::stol(pid_text));
        std::string comm;
        const std::vector<std::string> fields = stat_fields_after_name(pid, &comm);
        if (fields.size() <= 19 || std::stol(fields[1]) != getpid() || comm.rfind(name, 0) != 0) continue;
        out.push_back({pid, std::stoull(fields[19])});
    }
    closedir(dir);
    return out;
}

/// True while `child` runs: it is still a child of this process that has not ended (asked without collecting
/// it, so the web engine still reaps its own), and the process with its id is the one that was found. Once the
/// child has been collected its id may go to another process at once (a crowded machine hands freed ids out
/// again), which is never taken for it.
inline bool child_running(const ChildProcess& child) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(child.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return false;  // not ours
    if (info.si_pid == child.pid) return false;  // ended, not yet collected
    return process_start_time(child.pid) == child.start_time;
}

}  // namespace quor::webview::test
