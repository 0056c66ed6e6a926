// Opening a file inside a folder so that no link leads out of it and no special file holds the caller.
#pragma once

#include <filesystem>
#include <string_view>

namespace quor {

/// Opens `relative` (names separated by "/"; empty and "." names skipped, ".." refused with EXDEV) beneath
/// the open folder `folder_fd` for reading: non-blocking, so a FIFO in a file's place cannot hold the
/// caller (fstat tells what was opened), close-on-exec and never as a controlling terminal. No element
/// is resolved outside the folder: a link that leads out of it or is absolute fails with EXDEV or ELOOP
/// (openat2 with RESOLVE_BENEATH; where the system lacks it, the walk below). -1 with errno on failure.
int open_beneath(int folder_fd, std::string_view relative);

/// open_beneath from the folder at `folder` (its own path followed as given: it is the caller's folder).
int open_beneath(const std::filesystem::path& folder, std::string_view relative);

/// The walk open_beneath falls back on: one element at a time from `folder_fd`, each folder opened with
/// O_DIRECTORY and O_NOFOLLOW and the last with O_NOFOLLOW, so it follows no link at all (ELOOP or ENOTDIR).
int open_beneath_by_walk(int folder_fd, std::string_view relative);

}  // namespace quor
