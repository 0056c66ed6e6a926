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

/// Whether `line` is one line that names `file` (at least as much of it as a line shows) and the system's words for
/// `error`, no longer than a line of ours grows.
inline ::testing::AssertionResult names_file_and_reason(const std::string& line, const std::filesystem::path& file,
                                                        int error) {
    const std::string shown(detail::utf8_truncate(file.string(), detail::kEchoedValueBytes));
    if (line.find('\n') != std::string::npos) return ::testing::AssertionFailure() << "more than one line: " << line;
    if (line.find(shown) == std::string::npos)
        return ::testing::AssertionFailure() << "the file " << shown << " is not named: " << line;
    if (!line.ends_with(std::string(": ") + std::strerror(error)))
        return ::testing::AssertionFailure() << "the reason " << std::strerror(error) << " is not given: " << line;
    if (line.size() > 240) return ::testing::AssertionFailure() << "not cut: " << line.size() << " bytes: " << line;
    return ::testing::AssertionSuccess();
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
/// that run took, then with a folder (not empty) in the way at the file's path.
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
    std::filesystem::remove_all(w.file);  // the next test finds the file's place as a fixture leaves it
}

}  // namespace quor::test
