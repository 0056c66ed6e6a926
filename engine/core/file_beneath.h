// Opening a file inside a folder so that no link leads out of it and no special file holds the caller.
#pragma once

#include <filesystem>
#include <string_view>

namespace quor {

/// Opens `relative` beneath the open folder `folder_fd` for reading: non-blocking, so a FIFO in a file's
/// place cannot hold the caller (fstat tells what was opened), close-on-exec and never as a controlling
/// terminal. -1 with errno on failure.
///
/// The one rule: what the name resolves to, following links, lies inside the folder. The name is walked
/// element by element ("/" separates them; "." and repeated "/" change nothing); a link is followed when
/// its target stays inside: a relative target is walked on from the link's folder, an absolute one only
/// when it names the folder's own real path or a place beneath it. ".." goes up one folder and never above
/// `folder_fd` (EXDEV), as neither does a link nor an absolute name; more than 40 links end in ELOOP.
/// A "/" after an element asks for a folder ("index.html/" fails with ENOTDIR). A name holding a NUL byte
/// is refused whole (EINVAL), one longer than PATH_MAX or with an element longer than NAME_MAX too
/// (ENAMETOOLONG); an empty name is ENOENT.
///
/// The system's confined open (openat2 with RESOLVE_BENEATH) answers where it can; where it is missing or
/// refused, or refuses a link the rule may allow (an absolute one), the walk answers: both give the same.
int open_beneath(int folder_fd, std::string_view relative);

/// open_beneath from the folder at `folder` (its own path followed as given: it is the caller's folder).
int open_beneath(const std::filesystem::path& folder, std::string_view relative);

/// The walk of open_beneath alone, without the system's confined open: one element at a time from
/// `folder_fd`, each opened without following a link, each link read and followed by the rule above.
int open_beneath_by_walk(int folder_fd, std::string_view relative);

}  // namespace quor
