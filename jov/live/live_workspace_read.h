// The workspace document as a GET of the live-game server finds it, read as the studio reads it: on the
// disk's reader's thread, so the thread that serves every client never opens or reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace quor::jov {

/// The workspace file as a GET finds it.
struct LiveWorkspaceRead {
    enum class Kind : std::uint8_t {
        document,     ///< `bytes` hold it (1 byte to the cap)
        absent,       ///< no file there, or an empty one
        not_regular,  ///< a FIFO, socket, device or folder
        busy,         ///< the process is out of descriptors or memory for now
        failed,       ///< unreadable, or larger than the cap
    };
    Kind kind = Kind::absent;
    std::string bytes;
};

/// Reads the workspace file as the studio reads it, through a link too: opened without waiting, only a
/// regular file is read, and at most one byte past `max_bytes`.
LiveWorkspaceRead read_live_workspace(const std::filesystem::path& file, std::size_t max_bytes);
/// The same read into `read`, its bytes read into the room `read.bytes` holds already: with room for one
/// byte past `max_bytes`, it allocates nothing.
void read_live_workspace_into(const std::filesystem::path& file, std::size_t max_bytes, LiveWorkspaceRead& read);

}  // namespace quor::jov
