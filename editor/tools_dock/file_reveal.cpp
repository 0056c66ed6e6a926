/*
 * Opens the file manager on a project file without holding up the studio. reveal_asset_in_finder
 * checks that the path exists, reveal_command_for builds the argument list, and the current
 * ProcessStarter launches it. The installed starter is a plain global pointer that is read at each
 * reveal.
 */
#include "editor/tools_dock/file_reveal.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace quor::editor {
namespace {

/// fork and exec with the arguments; the intermediate child exits at once so the opener is never left as a
/// zombie of the studio, and the studio waits only for that short-lived child.
class SystemProcessStarter final : public ProcessStarter {
public:
    void start(const std::vector<std::string>& argv) override {
        if (argv.empty()) return;
        // The pointer list is complete before the fork, so the child allocates nothing ahead of
        // execv. The pointers refer to the strings in argv, and execv needs the null at the end.
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const pid_t child = fork();
        if (child < 0) return;
        if (child == 0) {
            const pid_t grandchild = fork();
            if (grandchild == 0) {
                execv(args[0], args.data());
                // Reached when execv fails; _exit skips the exit handlers and buffered output
                // inherited from the studio.
                _exit(127);
            }
            _exit(grandchild < 0 ? 127 : 0);
        }
        int status = 0;
        // A signal can interrupt the wait, which is then repeated; other errors end the loop.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
};

SystemProcessStarter& system_starter() {
    static SystemProcessStarter s;
    return s;
}
// Not owned: an installed starter must outlive its use here.
ProcessStarter* installed = nullptr;

}  // namespace

ProcessStarter& reveal_process_starter() { return installed != nullptr ? *installed : system_starter(); }
void set_reveal_process_starter(ProcessStarter* starter) { installed = starter; }

std::vector<std::string> reveal_command_for(const std::filesystem::path& path) {
#if defined(__APPLE__)
    return {"/usr/bin/open", "-R", path.string()};
#else
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent part, so its folder is the current one.
    if (folder.empty()) folder = ".";
    return {"/usr/bin/xdg-open", folder.string()};
#endif
}

void reveal_asset_in_finder(const std::filesystem::path& path) {
    if (path.empty()) return;
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(st)) return;
    reveal_process_starter().start(reveal_command_for(path));
}

}  // namespace quor::editor
