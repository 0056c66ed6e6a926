// A file the live-game server opened, named by what the open gave: a regular file to send, or why there is
// none. Shared by the static files, which the server's thread opens, and the workspace document, which the
// disk's reader reads.
#pragma once

#include <cstdint>

namespace quor::jov {

/// An opened file the server may send, or why there is none.
struct LiveServedFile {
    enum class Kind : std::uint8_t {
        file,         ///< a regular file, open in `fd`
        absent,       ///< nothing there, a folder, or a link that leads out of the folder
        not_regular,  ///< a FIFO, socket or device
        busy,         ///< the process is out of descriptors or memory for now
        failed,       ///< there but not readable (permissions, an input/output error)
    };
    Kind kind = Kind::absent;
    int fd = -1;             ///< the caller's to close; -1 unless a file
    std::uint64_t size = 0;  ///< of the file, when it opened
    /// Which file it is: its file system's device and its inode number.
    std::uint64_t device = 0, inode = 0;
};

/// What an open gave, named: `fd` (or -1, the cause in errno) kept open in the result when it is a regular
/// file, else closed. A folder is absent, as is a name that leads nowhere or out of the folder.
LiveServedFile live_file_opened(int fd);

namespace live_server {

/// Whether a failed accept or open ran out of descriptors or memory (EMFILE, ENFILE, ENOBUFS, ENOMEM):
/// the failure passes once descriptors are freed, so it is waited out, never answered as a missing file.
bool out_of_descriptors(int err);

}  // namespace live_server

}  // namespace quor::jov
