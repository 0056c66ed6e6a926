// Starts, polls and stops the outside match simulator that streams a match to the live receiver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quor::jov {

/// Name of the simulator's executable.
inline constexpr const char* kJovSimBinaryName = "quor-jov-sim";

struct JovRealMatchOptions {
    std::filesystem::path sim_path;
    std::uint16_t port = 20270;
    std::int32_t hz = 50;
    std::int32_t match_seconds = 300;
    std::int32_t frames = 0;
    std::int32_t skip_seconds = 0;
    std::uint32_t seed = 2027;
    float difficulty = 0.8f;
    std::int32_t home_formation = 0;
    std::int32_t away_formation = 1;
    bool fast = false;
    bool with_pose = true;
    std::filesystem::path pose_dump;
};

/// The simulator's argument vector, the executable first.
std::vector<std::string> jov_real_match_arguments(const JovRealMatchOptions& options);

/// One simulator child at a time, in a process group of its own, with its output silenced and none of
/// our descriptors. Exit status 0: final whistle; 4: stopped at its safety limit; else an unexpected end.
class JovRealMatchProcess {
public:
    JovRealMatchProcess() = default;
    ~JovRealMatchProcess();
    JovRealMatchProcess(const JovRealMatchProcess&) = delete;
    JovRealMatchProcess& operator=(const JovRealMatchProcess&) = delete;

    /// project/build/quor-jov-sim, else $HOME/.local/bin/quor-jov-sim (an empty HOME counts as unset);
    /// the first regular file wins; empty when neither is.
    static std::filesystem::path find_sim_binary(const std::filesystem::path& project_root);
    /// Starts the simulator; false with a reason when one still runs, the file is missing or not
    /// executable, or the system refuses to start it.
    bool start(const JovRealMatchOptions& options, std::string* reason = nullptr);
    /// TERM to the child's group, up to 40 polls 10 ms apart, then KILL; records the exit status.
    void stop();
    /// True while the child runs; records its exit status once it has ended.
    bool is_running();

    std::int64_t pid() const { return pid_; }
    bool launched() const { return launched_; }
    /// Exit code of the last child that ended; -1 when a signal ended it or it could not be waited for.
    std::optional<int> exit_code() const { return exit_code_; }

private:
    std::int64_t pid_ = -1;
    bool launched_ = false;
    std::optional<int> exit_code_;
};

}  // namespace quor::jov
