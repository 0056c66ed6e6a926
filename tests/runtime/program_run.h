// Runs a program of the build with arguments and an environment, capturing its output and exit code.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace quor::runtime::test {

struct RunResult {
    int exit_code = -1;       ///< -1 when the program did not start or did not exit normally
    std::string out;
    std::string err;
};

inline std::string read_all(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

/// The current environment without the variables named in `drop` and with `set` ("NAME=value") added.
inline std::vector<std::string> environment_with(const std::vector<std::string>& drop,
                                                 const std::vector<std::string>& set = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool dropped = false;
        for (const auto& name : drop)
            if (entry.compare(0, name.size() + 1, name + "=") == 0) dropped = true;
        for (const auto& s : set)
            if (entry.compare(0, s.find('=') + 1, s.substr(0, s.find('=') + 1)) == 0) dropped = true;
        if (!dropped) env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

/// Runs `binary` (searched in PATH when it has no slash) with `args`; standard output and error go through files in `scratch`. The current
/// environment unless `env` is given; standard output goes to `stdout_path` instead when one is given (for
/// example "/dev/full"), and `out` stays empty.
inline RunResult run_program(const std::string& binary, const std::vector<std::string>& args,
                             const std::filesystem::path& scratch, const std::vector<std::string>* env = nullptr,
                             const std::filesystem::path* stdout_path = nullptr) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (env) {
        for (const auto& e : *env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }
    const std::filesystem::path out = scratch / "stdout.txt";
    const std::filesystem::path err = scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdout_path ? stdout_path->c_str() : out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, binary.c_str(), &actions, nullptr, argv.data(), env ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    RunResult r;
    if (spawned != 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = stdout_path ? std::string() : read_all(out);
    r.err = read_all(err);
    return r;
}

/// The last line of a text (without its line break); other programs' libraries may write lines before it.
inline std::string last_line(const std::string& text) {
    std::string t = text;
    if (!t.empty() && t.back() == '\n') t.pop_back();
    const auto at = t.rfind('\n');
    return at == std::string::npos ? t : t.substr(at + 1);
}

}  // namespace quor::runtime::test
