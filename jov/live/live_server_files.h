// The files the live-game server sends: opened beneath the folder that serves them and without waiting, so
// neither a link swapped in nor a FIFO, device or socket in a file's place can take the server elsewhere
// or hold its thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "jov/live/live_game_roots.h"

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
};

/// What an open gave, named: `fd` (or -1, the cause in errno) kept open in the result when it is a regular
/// file, else closed. A folder is absent, as is a name that leads nowhere or out of the folder.
LiveServedFile live_file_opened(int fd);

/// `relative` opened beneath `folder` (see quor::open_beneath) and named by live_file_opened.
LiveServedFile open_live_file(const std::filesystem::path& folder, std::string_view relative);

/// The file a decoded request path names in the roots, tried in the order of live_asset_places: the first
/// place holding a regular file serves it. Otherwise busy as soon as one place is, then not_regular or
/// failed when a place had such a thing there, else absent (a refused path too).
LiveServedFile open_live_asset(const JovLiveGameRoots& roots, std::string_view path);

}  // namespace quor::jov
