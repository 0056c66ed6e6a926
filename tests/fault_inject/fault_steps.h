// Faults at a chosen step, for tests that run a writer in their own process: linked into the test program, the kit
// stands in front of the system calls that change files (open for writing, write, sendfile, copy_file_range, fsync,
// close, link, rename, unlink, mkdir, rmdir, chmod and the like) and counts those that touch a path below one watched
// folder. A FaultSteps alive makes its step `fail_at` (counted from 1) fail with the row's error, so every step of a
// writer can be failed in turn, the same way every run. What it does not see (a C++ stream's or stdio's writes, made
// inside the C library; pwrite, ftruncate, fdatasync, a shared mapping) product code never calls:
// scripts/check-floors.py refuses it, and a writer that writes bytes the kit did not count is refused by the runner
// (writer_faults.h) before any fault is tried.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quor::test {

/// One way a file system refuses a change.
struct FaultRow {
    const char* name;
    int error;     // errno of the refused call
    bool lasting;  // the refusal holds for every later call that needs room (a disk that stays full)
};

/// The faults every writer that replaces a file is run against.
inline constexpr FaultRow kFaultRows[] = {
    {"full disk", ENOSPC, true},
    {"read-only", EROFS, false},
    {"immutable", EPERM, false},
    {"no write bits", EACCES, false},
};

/// While alive, counts the steps below `folder` (an existing folder) and fails step `fail_at` (0: none) with
/// `row.error`; with `row.lasting`, every later step that needs room fails too. One at a time.
class FaultSteps {
public:
    explicit FaultSteps(const std::filesystem::path& folder, int fail_at = 0, FaultRow row = {"none", 0, false});
    ~FaultSteps();
    FaultSteps(const FaultSteps&) = delete;
    FaultSteps& operator=(const FaultSteps&) = delete;

    /// Steps counted so far.
    int steps() const;
    /// Bytes the counted calls wrote so far (what write, sendfile and copy_file_range gave back).
    std::uint64_t bytes_written() const;
    /// Whether the fault was met.
    bool failed() const;
    /// Each step counted, as "<call> <path>" (the path as the call named it, or the open file's path).
    std::vector<std::string> log() const;
};

/// Each entry below `root` (not following links) with its kind, permissions, link target or size and bytes, keyed by
/// its path relative to `root`: two equal listings mean an equal folder.
std::map<std::string, std::string> folder_listing(const std::filesystem::path& root);

}  // namespace quor::test
