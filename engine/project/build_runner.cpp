/*
 * Turns a task kind into a working folder and argument list, runs that command as a child process
 * group on a worker thread, and streams its output into a bounded log. start_build plans on the
 * caller's thread and hands the command to run_task, which forks, reads the pipe, reaps the child
 * and publishes the result. The log, the pending completion and the elapsed time are shared under
 * log_mutex_, while the running flag, kind, exit code and process id are atomics read without it.
 * run_task clears the running flag as its last step, so whoever sees it drop finds the results
 * already in place.
 */
#include "engine/project/build_runner.h"

#include "engine/core/text_util.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. run_task reads the list to build the child's
// environment.
extern char** environ;

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct KindLabel {
    const char* english;
    const char* turkish;
};

// Indexed by the numeric value of ProjectBuildKind, so the rows must keep the enum's order:
// NativeCmake = 2 picks the third row. Row 0 also serves as the fallback label.
constexpr KindLabel kKindLabels[] = {
    {"Idle", "Hazır"},
    {"TS Menu & UI (Vite)", "TS Menü & Arayüz (Vite)"},
    {"C++ Native Engine (CMake)", "C++ Yerel Motor (CMake)"},
    {"C++ Match Engine (WASM)", "C++ Maç Motoru (WASM)"},
    {"TS Typecheck & Modular Tests", "TS Tip & Modüler Testler"},
    {"C++ CTest Verification", "C++ CTest Doğrulama"},
};

// The order is the search order: a tool present in both /opt/homebrew/bin and /usr/bin is taken
// from the former.
constexpr const char* kSystemFolders[] = {"/opt/homebrew/bin", "/opt/homebrew/sbin", "/usr/local/bin", "/usr/bin",
                                          "/bin",              "/usr/sbin",          "/sbin"};

// Run by bash from client/, which the relative paths depend on. The && skips the tests when the
// type check fails, and the failing command's exit code becomes the task's.
constexpr const char* kTypecheckScript = "./node_modules/.bin/tsc --noEmit && node tests/quor_modular.test.mjs";

// The error_code overload makes a missing or unreadable path count as "no" instead of throwing.
bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

void set_reason(std::string* error, const char* text) {
    if (error) *error = text;
}

// "<versions>/<newest name>/bin" when such a folder exists; names are ranked as plain bytes.
void add_newest_node_bin(const fs::path& versions, std::vector<std::string>& out) {
    if (!is_dir(versions)) return;
    std::vector<std::string> names;
    std::error_code ec;
    // An error while opening or advancing ends the walk without throwing; the names gathered so
    // far are still used.
    for (fs::directory_iterator it(versions, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_directory(type_ec)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    // The first name in descending order that has a bin folder wins; a version folder without one
    // is passed over for the next.
    for (const std::string& name : names) {
        const fs::path bin = versions / name / "bin";
        if (is_dir(bin)) {
            out.push_back(bin.string());
            return;
        }
    }
}

// The executable execvp would start for `name` along `search_path`; empty when none.
std::string resolve_executable(const std::string& name, const std::string& search_path) {
    if (name.empty()) return {};
    // As with execvp, a name holding a slash skips the search. It is not checked here, so a bad
    // path shows up only when the child's execve fails.
    if (name.find('/') != std::string::npos) return name;
    std::size_t start = 0;
    // The <= lets the loop see an empty last entry: for "/bin:" the second pass starts at 5, equal
    // to the size, and yields the empty folder, read as ".".
    while (start <= search_path.size()) {
        std::size_t end = search_path.find(':', start);
        if (end == std::string::npos) end = search_path.size();
        std::string folder = search_path.substr(start, end - start);
        if (folder.empty()) folder = ".";
        const std::string candidate = folder + "/" + name;
        // access with X_OK also succeeds on searchable directories, so the regular-file test is
        // needed as well.
        if (::access(candidate.c_str(), X_OK) == 0 && is_file(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

// In the child after fork: closes every descriptor above the standard three, also those the editor
// itself inherited without close-on-exec. Async-signal-safe.
void close_inherited_descriptors() {
#if defined(__linux__)
    if (::close_range(3, ~0U, 0) == 0) return;
#endif
    // Reached when close_range is not compiled in or fails. Closing a number that is not open just
    // returns an error, so no check is needed.
    for (int fd = 3; fd < 4096; ++fd) ::close(fd);
}

// Follows the shell convention: a child ended by SIGTERM (15) gives 143, by SIGKILL (9) gives 137,
// and an ordinary exit keeps its own code.
std::int32_t status_code(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

const char* project_build_kind_label(ProjectBuildKind kind, bool turkish) {
    const auto index = static_cast<std::size_t>(kind);
    const KindLabel& label = index < std::size(kKindLabels) ? kKindLabels[index] : kKindLabels[0];
    return turkish ? label.turkish : label.english;
}

// Only looks at the file system and starts nothing. Arguments stay separate list items, so a root
// path with spaces needs no quoting, and `error` is written only on refusal.
std::optional<ProjectBuildCommand> plan_project_build(const fs::path& root, ProjectBuildKind kind,
                                                      std::string* error) {
    if (root.empty() || !is_dir(root)) {
        set_reason(error, "Project root directory not found");
        return std::nullopt;
    }
    ProjectBuildCommand cmd;
    switch (kind) {
        case ProjectBuildKind::TsMenuVite: {
            // Listed by priority: the first folder with a package.json wins, so the root is used
            // only when neither subfolder has one. `found` points into this array and must not
            // outlive the case.
            const fs::path candidates[] = {root / "client", root / "jov_web", root};
            const fs::path* found = nullptr;
            for (const fs::path& c : candidates) {
                if (is_file(c / "package.json")) {
                    found = &c;
                    break;
                }
            }
            if (!found) {
                set_reason(error, "package.json not found in client/, jov_web/, or project root");
                return std::nullopt;
            }
            cmd.working_dir = *found;
            const fs::path vite = *found / "node_modules" / ".bin" / "vite";
            // The project's own vite is started directly when installed; otherwise npm runs the
            // package's build script.
            if (is_file(vite))
                cmd.argv = {vite.string(), "build"};
            else
                cmd.argv = {"npm", "run", "build"};
            cmd.reload_live_view = true;
            break;
        }
        case ProjectBuildKind::NativeCmake:
        case ProjectBuildKind::CtestVerification: {
            // An existing build/ folder is a precondition for both tasks, since neither command
            // configures CMake.
            if (!is_dir(root / "build")) {
                set_reason(error, "CMake build/ folder not configured yet");
                return std::nullopt;
            }
            cmd.working_dir = root;
            if (kind == ProjectBuildKind::NativeCmake)
                cmd.argv = {"cmake", "--build", (root / "build").string(), "-j4"};
            else
                cmd.argv = {"ctest", "--test-dir", (root / "build").string(), "--output-on-failure"};
            break;
        }
        case ProjectBuildKind::WasmMatchEngine: {
            fs::path script = root / "engine" / "wasm" / "build.sh";
            if (!is_file(script)) script = root / "jov_wasm" / "build.sh";
            if (!is_file(script)) {
                set_reason(error, "engine/wasm/build.sh not found");
                return std::nullopt;
            }
            // The script runs from its own folder, whichever of the two locations it was found in.
            cmd.working_dir = script.parent_path();
            cmd.argv = {"/bin/bash", script.string()};
            cmd.reload_live_view = true;
            break;
        }
        case ProjectBuildKind::TsTypecheckTests: {
            if (!is_dir(root / "client")) {
                set_reason(error, "client/ directory not found");
                return std::nullopt;
            }
            cmd.working_dir = root / "client";
            cmd.argv = {"/bin/bash", "-lc", kTypecheckScript};
            break;
        }
        // Catches Idle as well as values outside the enum.
        default:
            set_reason(error, "Unknown build target");
            return std::nullopt;
    }
    return cmd;
}

// Earlier folders win a lookup, so the Node and user folders come before the system ones and the
// inherited path comes last. A folder listed twice does no harm, because its first place decides.
std::string build_enriched_search_path(const char* home, const char* inherited_path) {
    std::vector<std::string> folders;
    if (home && *home) {
        const fs::path h(home);
        add_newest_node_bin(h / "Library" / "Application Support" / "Herd" / "config" / "nvm" / "versions" / "node",
                            folders);
        add_newest_node_bin(h / ".nvm" / "versions" / "node", folders);
        for (const fs::path& p : {h / ".volta" / "bin", h / ".local" / "bin"})
            if (is_dir(p)) folders.push_back(p.string());
    }
    for (const char* p : kSystemFolders)
        if (is_dir(p)) folders.push_back(p);
    // Appended whole, as it may already be a colon-separated list.
    if (inherited_path && *inherited_path) folders.push_back(inherited_path);
    std::string joined;
    for (std::size_t k = 0; k < folders.size(); ++k) {
        if (k) joined += ':';
        joined += folders[k];
    }
    return joined;
}

// The text is cut, not rounded: 0.059 prints as "0.05".
std::string format_build_elapsed(double seconds) {
    return detail::format_c("%.6f", seconds).substr(0, 4);
}

ProjectBuildRunner::ProjectBuildRunner(ProjectBuildRunnerSettings settings) : settings_(settings) {}

// When the task has already finished, the loop is skipped and only the join remains.
ProjectBuildRunner::~ProjectBuildRunner() {
    if (!worker_.joinable()) return;
    // Terminate the whole task group, then kill it once the grace period is over; the worker ends as
    // soon as the child has been reaped, so the join below cannot hang on a stubborn task.
    const auto t0 = Clock::now();
    bool terminated = false;
    while (running.load()) {
        // Read again on every pass, because the worker may not have forked yet or may just have
        // cleared the id.
        const std::int32_t pid = child_pid.load();
        const bool late = Clock::now() - t0 >= settings_.kill_grace;
        // SIGTERM goes out once, on the first pass with a live id. After the grace, 3000 ms by
        // default, SIGKILL is repeated on each pass until the worker clears `running`.
        if (pid > 0 && (late || !terminated)) {
            const int sig = late ? SIGKILL : SIGTERM;
            // A negative id addresses the whole group; the single process is the fallback when the
            // group cannot be signalled.
            if (::kill(-pid, sig) != 0) ::kill(pid, sig);
            terminated = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker_.join();
}

bool ProjectBuildRunner::start_build(const fs::path& root, ProjectBuildKind kind, std::string* error) {
    if (running.load()) {
        set_reason(error, "A build is already running");
        return false;
    }
    // A finished worker stays joinable until joined, and assigning over a joinable std::thread
    // terminates the program. With `running` already false this wait is short.
    if (worker_.joinable()) worker_.join();
    // Planned before the log is cleared, so a refused task leaves the previous log and completion
    // untouched.
    std::optional<ProjectBuildCommand> cmd = plan_project_build(root, kind, error);
    if (!cmd) return false;
    {
        std::lock_guard<std::mutex> lock(log_mutex_);
        log_lines_.clear();
        pending_completion_.reset();
    }
    // Set before the thread exists; set afterwards, it could overwrite the false stored by a
    // worker that finished quickly.
    running.store(true);
    active_kind.store(kind);
    try {
        worker_ = std::thread([this, c = std::move(*cmd), kind]() mutable { run_task(std::move(c), kind); });
    } catch (const std::system_error&) {
        // No worker exists to clear the flag after a failed thread creation, so it is taken back
        // here.
        running.store(false);
        set_reason(error, "Cannot start the build worker");
        return false;
    }
    return true;
}

// Only sends the signal; run_task still reaps the child and reports it, with code 143 if SIGTERM
// ended it. The id is loaded once so that the check and the kill use the same value, and the guard
// matters because negating -1 would address process 1.
void ProjectBuildRunner::cancel() {
    const std::int32_t pid = child_pid.load();
    if (pid <= 0) return;
    if (::kill(-pid, SIGTERM) != 0) ::kill(pid, SIGTERM);
}

// Copy and reset happen under one lock, so a record is handed out once even with several callers.
std::optional<ProjectBuildCompletion> ProjectBuildRunner::poll_completion() {
    std::lock_guard<std::mutex> lock(log_mutex_);
    std::optional<ProjectBuildCompletion> out = pending_completion_;
    pending_completion_.reset();
    return out;
}

// Returns a copy, so the caller can walk it while the worker keeps appending.
std::deque<std::string> ProjectBuildRunner::snapshot_logs() const {
    std::lock_guard<std::mutex> lock(log_mutex_);
    return log_lines_;
}

double ProjectBuildRunner::last_elapsed_sec() const {
    std::lock_guard<std::mutex> lock(log_mutex_);
    return last_elapsed_;
}

// Takes log_mutex_ itself, and that mutex is not recursive, so it must not be called with the lock
// held.
void ProjectBuildRunner::append_log(std::string line) {
    std::lock_guard<std::mutex> lock(log_mutex_);
    log_lines_.push_back(std::move(line));
    while (log_lines_.size() > kMaxLogLines) log_lines_.pop_front();
}

// Worker thread body. It prepares everything, forks, reads output until the pipe ends or the drain
// grace is over, then reaps the child and publishes the outcome.
void ProjectBuildRunner::run_task(ProjectBuildCommand command, ProjectBuildKind kind) {
    const auto t0 = Clock::now();
    std::string banner = "$ cd " + command.working_dir.string() + " &&";
    for (const std::string& a : command.argv) banner += " " + a;
    append_log(std::move(banner));

    // For failures before a child exists: the exit code becomes -1 and no completion record is
    // left, so poll_completion reports nothing for such a run.
    auto fail = [this](const char* line) {
        append_log(line);
        last_exit_code.store(-1);
        running.store(false);
    };

    int fds[2];
    // Close-on-exec keeps both ends out of programs started by other threads. The child's dup2
    // copies on 1 and 2 do not inherit that flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) return fail("[error] pipe() failed");

    // Everything the child needs is prepared here: after fork it only duplicates descriptors,
    // changes folder and executes.
    const std::string search_path = build_enriched_search_path(std::getenv("HOME"), std::getenv("PATH"));
    const std::string path_entry = "PATH=" + search_path;
    std::vector<char*> envp;
    // The inherited PATH is dropped so that the list holds only the enriched one. The pointers are
    // borrowed from environ and path_entry, which must stay alive until the fork.
    for (char** e = environ; e && *e; ++e)
        if (std::string_view(*e).substr(0, 5) != "PATH=") envp.push_back(*e);
    envp.push_back(const_cast<char*>(path_entry.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& a : command.argv) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Looked up before the fork because the search allocates memory, which is not safe in the
    // child of a threaded process.
    const std::string exe = resolve_executable(command.argv.empty() ? std::string() : command.argv[0], search_path);
    const std::string cwd = command.working_dir.string();
    // As standard input this gives a tool that prompts an immediate end of file instead of a wait.
    const int dev_null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        if (dev_null >= 0) ::close(dev_null);
        return fail("[error] fork() failed");
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        // Ignored signals and the signal mask survive execve, so both are reset; a blocked SIGTERM
        // would otherwise make cancel ineffective.
        struct sigaction dfl{};
        dfl.sa_handler = SIG_DFL;
        ::sigaction(SIGPIPE, &dfl, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (dev_null >= 0) ::dup2(dev_null, STDIN_FILENO);
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        // Must follow the dup2 calls, since it closes the original pipe ends and the /dev/null
        // descriptor.
        close_inherited_descriptors();
        // Shell-style codes: 126 when the folder cannot be entered, 127 when the program is not
        // found or cannot be executed. _exit avoids running the parent's exit handlers and
        // flushing its copied buffers.
        if (::chdir(cwd.c_str()) != 0) ::_exit(126);
        if (!exe.empty()) ::execve(exe.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);  // also here, so a cancel right after fork reaches the group
    // From here cancel and the destructor can reach the child. The parent's write end is closed
    // next; left open, it would keep the read below from ever seeing end of file.
    child_pid.store(pid);
    ::close(fds[1]);
    if (dev_null >= 0) ::close(dev_null);

    // Stream the output; once the child has ended, left-over grandchildren holding the pipe get only
    // the drain grace before reading stops.
    std::string current;
    char buffer[1024];
    bool child_ended = false;
    Clock::time_point ended_at{};
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // The 50 ms timeout lets a silent child still be checked for its end. A closed pipe also
        // gives r > 0, and the read then returns 0.
        const int r = ::poll(&p, 1, 50);
        if (r > 0) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                break;
            }
            // `current` carries an unfinished line from one read to the next: "ab" followed by
            // "c\r\n" logs "abc".
            for (ssize_t k = 0; k < n; ++k) {
                const char c = buffer[k];
                if (c == '\r') continue;
                if (c == '\n') {
                    append_log(std::move(current));
                    current.clear();
                } else {
                    current += c;
                }
            }
        } else if (r < 0 && errno != EINTR) {
            break;
        }
        if (!child_ended) {
            // With WNOHANG the call also returns 0 while the child is still running, leaving
            // si_pid 0, hence the zeroed struct and the id comparison. WNOWAIT leaves the child
            // unreaped.
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid) {
                child_ended = true;
                ended_at = Clock::now();
            }
        } else if (Clock::now() - ended_at >= settings_.drain_grace) {
            break;
        }
    }
    // Output that ends without a newline still gets its last line.
    if (!current.empty()) append_log(std::move(current));
    ::close(fds[0]);

    // Wait without reaping first, so the id cannot be reused while a cancel may still signal it.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    // Cleared before waitpid, because reaping frees the id for reuse by an unrelated process.
    child_pid.store(-1);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::int32_t code = status_code(status);
    const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    last_exit_code.store(code);
    {
        std::lock_guard<std::mutex> lock(log_mutex_);
        last_elapsed_ = elapsed;
        // The reload request survives only an exit code of 0, so a failed or cancelled build never
        // asks for it.
        pending_completion_ = ProjectBuildCompletion{kind, code, elapsed, command.reload_live_view && code == 0};
    }
    if (code == 0)
        append_log("[OK] Build succeeded (" + format_build_elapsed(elapsed) + "s)");
    else
        append_log("[ERROR] Build failed with exit code " + std::to_string(code));
    // Must stay last: start_build and the destructor take false to mean that the worker is done
    // and can be joined.
    running.store(false);
}

}  // namespace quor::editor
