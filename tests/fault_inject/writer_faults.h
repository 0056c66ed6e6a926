// Every fault of kFaultRows at every step of a writer that replaces one file: after each, the old file or the new one
// is whole, nothing else is left in its folder, and a failure is one line that names the file and the system's reason.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/text_util.h"
#include "tests/fault_inject/fault_steps.h"

namespace quor::test {

/// A writer that replaces `file`, a file in a folder of its own (the folder holds what the writer's user keeps there).
struct ReplacingWriter {
    std::filesystem::path file;
    std::function<void()> put_old;                  // puts the folder as it is before the write, the old file in it
    std::function<bool(std::string* line)> write;  // the write; `line` receives its one line on failure
    bool gives_line = true;                         // false: the writer answers with a flag alone
};

/// Whether `line` is one line that names `file` as a line shows a path (its end when cut, so its file's name is
/// there), or the writer's temporary beside it ("<file>.<pid>.<n>.part"), and ends with `why`, no longer than a
/// line of ours grows.
inline ::testing::AssertionResult names_file_and_why(const std::string& line, const std::filesystem::path& file,
                                                     const std::string& why) {
    const std::string shown = detail::echoed_path(file.string(), detail::kNoQuote);
    const std::string temporary = file.filename().string() + "." + std::to_string(::getpid()) + ".";
    if (line.find('\n') != std::string::npos) return ::testing::AssertionFailure() << "more than one line: " << line;
    if (line.find(shown) == std::string::npos && line.find(temporary) == std::string::npos)
        return ::testing::AssertionFailure() << "the file " << shown << " is not named: " << line;
    if (const std::string name = file.filename().string();
        name.size() <= detail::kEchoedValueBytes && line.find(name) == std::string::npos)
        return ::testing::AssertionFailure() << "the file's name " << name << " is not in the line: " << line;
    if (!line.ends_with(": " + why))
        return ::testing::AssertionFailure() << "the reason " << why << " is not given: " << line;
    if (line.size() > 240) return ::testing::AssertionFailure() << "not cut: " << line.size() << " bytes: " << line;
    return ::testing::AssertionSuccess();
}

/// names_file_and_why with the system's words for `error`.
inline ::testing::AssertionResult names_file_and_reason(const std::string& line, const std::filesystem::path& file,
                                                        int error) {
    return names_file_and_why(line, file, std::strerror(error));
}

/// Makes a socket file at `path` (bound, then closed: the file stays). A path too long for a socket's address is
/// bound by its name from inside its folder.
inline bool make_socket_file(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::filesystem::path here = std::filesystem::current_path();
    std::string name = path.string();
    if (name.size() >= sizeof address.sun_path) {
        std::filesystem::current_path(path.parent_path());
        name = path.filename().string();
    }
    bool made = name.size() < sizeof address.sun_path;
    if (made) {
        std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
        made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ::close(fd);
    std::filesystem::current_path(here);
    return made;
}

/// Something at a writer's path that is neither a file nor a link, made by the test in its own folder.
struct NodeRow {
    const char* name;
    bool (*make)(const std::filesystem::path& path);  // false: cannot be made here (a device node needs root)
};

/// The nodes every writer that replaces a file is run over: each one is refused and left as it was. The device
/// node is the test's own, with the numbers of the full device (writes to it fail), never one under /dev.
inline constexpr NodeRow kNodeRows[] = {
    {"a FIFO", [](const std::filesystem::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    {"a socket", make_socket_file},
    {"a device node",
     [](const std::filesystem::path& p) {
         return ::geteuid() == 0 && ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
     }},
};

/// Runs the writer with each of kNodeRows at its file's path: each write fails with one line naming the file and
/// "not a regular file", the node keeps its kind, numbers and inode, and nothing is left beside it.
inline void expect_every_node_refused(const ReplacingWriter& w) {
    const std::filesystem::path folder = w.file.parent_path();
    for (const NodeRow& row : kNodeRows) {
        SCOPED_TRACE(std::string(row.name) + " at the path");
        w.put_old();
        std::filesystem::remove(w.file);
        if (!row.make(w.file)) {
            EXPECT_NE(::geteuid(), 0u) << "could not make " << row.name << ": " << std::strerror(errno);
            continue;
        }
        struct stat was {};
        ASSERT_EQ(::lstat(w.file.c_str(), &was), 0);
        const auto before = folder_listing(folder);
        std::string line;
        EXPECT_FALSE(w.write(&line));
        EXPECT_EQ(folder_listing(folder), before);
        struct stat now {};
        ASSERT_EQ(::lstat(w.file.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode, was.st_mode);
        EXPECT_EQ(now.st_rdev, was.st_rdev);
        EXPECT_EQ(now.st_ino, was.st_ino);
        if (w.gives_line) {
            EXPECT_TRUE(names_file_and_why(line, w.file, "not a regular file"));
        }
        std::filesystem::remove(w.file);
    }
}

/// Whether `run` (still alive) counted the bytes written below `root` since `before` (its folder_listing): the regular
/// files new or changed there hold no more bytes than the counted calls wrote. A writer that writes through a call the
/// kit does not stand in front of (a C++ stream or stdio, pwrite, a shared mapping) fails here, before its faults are
/// tried: at steps the kit does not count, no fault would ever be met.
inline ::testing::AssertionResult saw_every_byte_written(const FaultSteps& run,
                                                         const std::map<std::string, std::string>& before,
                                                         const std::filesystem::path& root) {
    std::uintmax_t changed = 0;
    for (const auto& [name, what] : folder_listing(root)) {
        const auto was = before.find(name);
        std::error_code ec;
        if ((was == before.end() || was->second != what) &&
            std::filesystem::is_regular_file(std::filesystem::symlink_status(root / name, ec)))
            changed += std::filesystem::file_size(root / name, ec);
    }
    if (run.bytes_written() >= changed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "files of " << changed << " bytes were written below " << root.string()
                                         << " but the kit saw " << run.bytes_written() << " bytes in " << run.steps()
                                         << " steps: the writer writes through calls the kit does not stand in front of";
}

/// Runs the writer once whole (every byte it writes seen by the kit), then with each fault row at each of the steps
/// that run took, then with a folder (not empty) in the way at the file's path, then over every node of kNodeRows.
inline void expect_whole_under_every_fault(const ReplacingWriter& w) {
    const std::filesystem::path folder = w.file.parent_path();
    w.put_old();
    const auto before = folder_listing(folder);
    int steps = 0;
    {
        const FaultSteps count(folder);
        std::string line;
        ASSERT_TRUE(w.write(&line)) << line;
        steps = count.steps();
        ASSERT_TRUE(saw_every_byte_written(count, before, folder));
    }
    const auto after = folder_listing(folder);
    ASSERT_NE(after, before) << "the write changed nothing";
    ASSERT_GT(steps, 0);
    for (const FaultRow& row : kFaultRows) {
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(std::string(row.name) + " at step " + std::to_string(step) + " of " + std::to_string(steps));
            w.put_old();
            std::string line;
            bool ok = false;
            bool met = false;
            std::vector<std::string> log;
            {
                const FaultSteps fault(folder, step, row);
                ok = w.write(&line);
                met = fault.failed();
                log = fault.log();
            }
            EXPECT_TRUE(met);
            const auto now = folder_listing(folder);
            if (ok) {
                EXPECT_EQ(now, after) << log.at(static_cast<std::size_t>(step) - 1);
            } else {
                EXPECT_EQ(now, before) << log.at(static_cast<std::size_t>(step) - 1);
                if (w.gives_line) {
                    EXPECT_TRUE(names_file_and_reason(line, w.file, row.error));
                }
            }
        }
    }
    SCOPED_TRACE("a folder in the way");
    w.put_old();
    std::filesystem::remove(w.file);
    std::filesystem::create_directories(w.file / "inside");
    const auto blocked = folder_listing(folder);
    std::string line;
    EXPECT_FALSE(w.write(&line));
    EXPECT_EQ(folder_listing(folder), blocked);
    if (w.gives_line) {
        EXPECT_TRUE(names_file_and_reason(line, w.file, EISDIR));
    }
    std::filesystem::remove_all(w.file);
    expect_every_node_refused(w);
    std::filesystem::remove_all(w.file);  // the next test finds the file's place as a fixture leaves it
}

}  // namespace quor::test
