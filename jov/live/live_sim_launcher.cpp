/*
 * Builds the simulator's command line, finds its binary, and runs it as one child process at a
 * time. The options become an argument list that start() hands to posix_spawn, and the child's id
 * is then held until its end is collected. Both is_running() and stop() reap the child, record its
 * exit code and clear the id, which lets start() launch again. is_running() returns at once, while
 * stop() blocks until the child is gone.
 */
#include "jov/live/live_sim_launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/text_util.h"

extern char** environ;

namespace quor::jov {
namespace fs = std::filesystem;
namespace {

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
bool regular_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A child that exits with 3 gives 3; one ended by a signal has no exit code and gives -1.
int status_code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

// Out-of-range options are pulled into range rather than refused: match_seconds 30 becomes 60,
// formations 7 and -1 become "5,0", and a difficulty of 1.7 becomes "1.000". NaN is tested apart
// because clamp would let it through.
std::vector<std::string> jov_real_match_arguments(const JovRealMatchOptions& o) {
    char difficulty[32];
    std::snprintf(difficulty, sizeof difficulty, "%.3f",
                  static_cast<double>(std::isnan(o.difficulty) ? 0.0f : std::clamp(o.difficulty, 0.0f, 1.0f)));
    std::vector<std::string> args = {
        o.sim_path.string(),
        "--port", std::to_string(o.port),
        "--hz", std::to_string(o.hz),
        "--match-seconds", std::to_string(std::max(o.match_seconds, 60)),
        "--frames", std::to_string(std::max(o.frames, 0)),
        "--skip-seconds", std::to_string(std::max(o.skip_seconds, 0)),
        "--seed", std::to_string(o.seed),
        "--difficulty", difficulty,
        "--formation", std::to_string(std::clamp(o.home_formation, 0, 5)) + "," +
                           std::to_string(std::clamp(o.away_formation, 0, 5)),
    };
    if (!o.with_pose) args.push_back("--no-pose");
    if (!o.pose_dump.empty()) {
        args.push_back("--pose-dump");
        args.push_back(o.pose_dump.string());
    }
    if (o.fast) args.push_back("--fast");
    return args;
}

JovRealMatchProcess::~JovRealMatchProcess() { stop(); }

// The project's build wins over the one under HOME. An empty path means neither exists, and
// start() refuses that.
fs::path JovRealMatchProcess::find_sim_binary(const fs::path& project_root) {
    if (!project_root.empty()) {
        const fs::path candidate = project_root / "build" / kJovSimBinaryName;
        if (regular_file(candidate)) return candidate;
    }
    // An empty HOME would make this a path relative to the working folder: treat it as unset.
    const char* home = std::getenv("HOME");
    if (home && *home) {
        const fs::path candidate = fs::path(home) / ".local" / "bin" / kJovSimBinaryName;
        if (regular_file(candidate)) return candidate;
    }
    return {};
}

bool JovRealMatchProcess::start(const JovRealMatchOptions& options, std::string* reason) {
    auto fail = [reason](std::string text) {
        if (reason) *reason = std::move(text);
        return false;
    };
    // is_running() also reaps a child that has ended by itself, so a finished match does not block
    // the next one.
    if (pid_ > 0) {
        if (is_running()) return fail("A real match is already running");
    }
    if (options.sim_path.empty() || !regular_file(options.sim_path))
        return fail("quor-jov-sim was not found (build it in QuorJOV with ./scripts/build-local.sh)");
    if (::access(options.sim_path.c_str(), X_OK) != 0)
        return fail("quor-jov-sim is not executable: " + quor::detail::echoed_path(options.sim_path.string(), quor::detail::kNoQuote));

    const std::vector<std::string> args = jov_real_match_arguments(options);
    // These pointers lead into the strings of `args`, which must stay alive and unchanged until
    // posix_spawn returns; the null ends the list.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // none of our sockets or files
    // Ignored signals and the signal mask pass through exec. Without these resets, a SIGTERM
    // ignored or blocked here would be so in the child too, and stop() would have to wait out its
    // grace period.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);  // a group of its own, so stop reaches the whole tree
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    pid_t child = -1;
    const int rc = ::posix_spawn(&child, options.sim_path.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0 || child <= 0) return fail("Could not start quor-jov-sim (the system refused to create the process)");
    pid_ = child;
    launched_ = true;
    exit_code_.reset();
    return true;
}

bool JovRealMatchProcess::is_running() {
    if (pid_ <= 0) return false;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(static_cast<pid_t>(pid_), &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0) return true;
    // The status can be collected only once, so it is kept here; a failed wait records -1.
    exit_code_ = r > 0 ? status_code(status) : -1;
    pid_ = -1;
    return false;
}

void JovRealMatchProcess::stop() {
    if (pid_ <= 0) return;
    const auto pid = static_cast<pid_t>(pid_);
    ::kill(-pid, SIGTERM);
    bool ended = false;
    // At most 40 looks 10 ms apart, about 400 ms of grace after SIGTERM.
    for (int attempt = 0; attempt < 40 && !ended; ++attempt) {
        // Looked at without reaping: the zombie keeps its id, so the group can still be named below.
        siginfo_t info{};
        const int r = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        // With nothing to report, waitid returns 0 and si_pid stays 0 from the zeroed `info`. An
        // error other than EINTR ends the loop, since more looks would not help.
        ended = r != 0 ? errno != EINTR : info.si_pid == pid;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(-pid, SIGKILL);  // the child after the grace period, or what it left behind in its group
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    // A child that outlasted the grace period records -1, whatever its status says.
    exit_code_ = ended && r == pid ? status_code(status) : -1;
    pid_ = -1;
}

}  // namespace quor::jov
