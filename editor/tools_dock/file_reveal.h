// Showing a project file in the desktop's file manager: the opener runs as a child process started with an
// argument list (never through a shell), behind a small starter the tests replace with a recording one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quor::editor {

/// Starts a program with an argument list (the first item names the program) and does not wait for it.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual void start(const std::vector<std::string>& argv) = 0;
};

/// The starter the reveal uses: the system one unless a test installed another.
ProcessStarter& reveal_process_starter();
/// Installs `starter` for the reveal (null restores the system one).
void set_reveal_process_starter(ProcessStarter* starter);

/// The opener's argument list for an existing path: on macOS the file manager selects the item itself; on other
/// desktops the opener shows the folder the item lies in.
std::vector<std::string> reveal_command_for(const std::filesystem::path& path);

/// Shows the file or folder in the file manager; nothing happens for an empty or missing path.
void reveal_asset_in_finder(const std::filesystem::path& path);

}  // namespace quor::editor
