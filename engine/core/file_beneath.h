// Opening a file inside a folder so that no link leads out of it and no special file holds the caller.
#pragma once

#include <filesystem>
#include <string_view>

namespace quor {

/// Opens `relative` beneath the open folder `folder_fd` for reading: non-blocking, so a FIFO in a file's
/// place cannot hold the caller (fstat tells what was opened), close-on-exec and never as a controlling
/// terminal. -1 with errno on failure.
///
/// The one rule: what the name resolves to, following links as the system does, lies inside the folder;
/// the way there does not decide. The name is walked element by element ("/" separates them; "." and
/// repeated "/" change nothing); a link's target takes its place, a relative one walked on from the link's
/// folder, an absolute one from the top of the file system, and ".." goes to the folder above. The way may
/// leave the folder and come back (a link to "../served/a.txt", an absolute link naming the folder by any
/// path, a link to another link to it): it is inside again where it enters the folder itself (the same
/// device and inode). Outside, folders are only looked through and nothing else is opened; a name that
/// ends or fails there is EXDEV, a loop of links there too. A link on a mount that follows none
/// ("nosymfollow") is ELOOP, as the system answers, and so are more than 40 links when the last one lies
/// inside. A "/" after an element asks for a folder ("index.html/" fails with ENOTDIR). A name from the top
/// ("/...") is EXDEV; one holding a NUL byte is refused whole
/// (EINVAL), one longer than PATH_MAX or with an element longer than NAME_MAX too (ENAMETOOLONG); an empty
/// name is ENOENT.
///
/// The system's confined open (openat2 with RESOLVE_BENEATH) answers where it can; where it is missing or
/// refused, or where the way leaves the folder (EXDEV), the walk answers: both give the same.
int open_beneath(int folder_fd, std::string_view relative);

/// open_beneath from the folder at `folder` (its own path followed as given: it is the caller's folder).
int open_beneath(const std::filesystem::path& folder, std::string_view relative);

/// The walk of open_beneath alone, without the system's confined open: one element at a time from
/// `folder_fd`, each opened without following a link, each link read and followed by the rule above, the
/// same on every system.
int open_beneath_by_walk(int folder_fd, std::string_view relative);

}  // namespace quor
