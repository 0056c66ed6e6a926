// Runs one build or test task of the football game's sources in the background with a live log.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quor::editor {

/// The build and test tasks the runner knows.
enum class ProjectBuildKind : std::uint8_t {
    Idle = 0,
    TsMenuVite = 1,
    NativeCmake = 2,
    WasmMatchEngine = 3,
    TsTypecheckTests = 4,
    CtestVerification = 5,
};

/// Label of a task kind in English or Turkish; "Idle" for a value outside the table.
const char* project_build_kind_label(ProjectBuildKind kind, bool turkish);

/// What the UI receives once per finished task.
struct ProjectBuildCompletion {
    ProjectBuildKind kind = ProjectBuildKind::Idle;
    std::int32_t exit_code = 0;     ///< exit code, 128 + signal when a signal ended the child
    double elapsed_sec = 0.0;       ///< from the worker's start to the child's end
    bool reload_live_view = false;  ///< a successful task that rebuilt what the live web game loads
};

/// Working folder and argument list chosen for a task.
struct ProjectBuildCommand {
    std::filesystem::path working_dir;
    std::vector<std::string> argv;
    bool reload_live_view = false;
};

/// The command of `kind` inside `root`; none with the refusal text in `error` (when given) when the
/// root, the task's files or the kind are missing.
std::optional<ProjectBuildCommand> plan_project_build(const std::filesystem::path& root, ProjectBuildKind kind,
                                                      std::string* error = nullptr);

/// The search path handed to build tools: the newest Node.js versions under `home`, the user's tool
/// folders and the usual system folders that exist, then `inherited_path`; either may be null.
std::string build_enriched_search_path(const char* home, const char* inherited_path);

/// Seconds as the log's result line prints them: the first four characters of "%.6f" (12.345678 → "12.3").
std::string format_build_elapsed(double seconds);

/// How long the runner waits before it escalates and stops reading.
struct ProjectBuildRunnerSettings {
    /// Time the task's process group gets after the terminate signal before it is killed on destruction.
    std::chrono::milliseconds kill_grace{3000};
    /// Time output is still read after the child ended (left-over grandchildren may hold the pipe).
    std::chrono::milliseconds drain_grace{250};
};

/// One build task at a time, run as a child process group on a worker thread; output streams line by
/// line into a log of at most 240 lines. Owned by the editor for its whole run; not copied.
class ProjectBuildRunner {
public:
    static constexpr std::size_t kMaxLogLines = 240;

    explicit ProjectBuildRunner(ProjectBuildRunnerSettings settings = {});
    /// Terminates a live task's process group (killing it after the grace period) and joins the worker.
    ~ProjectBuildRunner();
    ProjectBuildRunner(const ProjectBuildRunner&) = delete;
    ProjectBuildRunner& operator=(const ProjectBuildRunner&) = delete;

    /// Starts the task `kind` in `root`. False with a reason in `error` (when given) while a task runs
    /// or when the task cannot be planned; nothing is started then and the log stays.
    bool start_build(const std::filesystem::path& root, ProjectBuildKind kind, std::string* error = nullptr);
    /// Sends the terminate signal to the running task's process group; does nothing when none runs.
    void cancel();
    /// The completion record of the last task, once; none when not yet taken or already taken.
    std::optional<ProjectBuildCompletion> poll_completion();
    /// Copy of the current task's log, oldest first.
    std::deque<std::string> snapshot_logs() const;
    /// Elapsed seconds of the last finished task; 0 before any.
    double last_elapsed_sec() const;
    /// Appends one log line, dropping the oldest beyond 240.
    void append_log(std::string line);

    /// A task is running.
    std::atomic<bool> running{false};
    /// Kind of the running or last started task.
    std::atomic<ProjectBuildKind> active_kind{ProjectBuildKind::Idle};
    /// Exit status of the last task; -1 when the pipe or the child could not be created; 0 before any.
    std::atomic<std::int32_t> last_exit_code{0};
    /// Process id (and process group) of the running child; -1 when none.
    std::atomic<std::int32_t> child_pid{-1};

private:
    void run_task(ProjectBuildCommand command, ProjectBuildKind kind);

    ProjectBuildRunnerSettings settings_;
    mutable std::mutex log_mutex_;
    std::deque<std::string> log_lines_;
    std::optional<ProjectBuildCompletion> pending_completion_;
    double last_elapsed_ = 0.0;
    std::thread worker_;
};

}  // namespace quor::editor
