// The files the live-game server sends: opened beneath the folder that serves them and without waiting, so
// neither a link swapped in nor a FIFO, device or socket in a file's place can take the server elsewhere
// or hold its thread.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "jov/live/live_game_roots.h"
#include "jov/live/live_served_file.h"

namespace quor::jov {

/// `relative` opened beneath `folder` (see quor::open_beneath) and named by live_file_opened.
LiveServedFile open_live_file(const std::filesystem::path& folder, std::string_view relative);

/// The file a decoded request path names in the roots, tried in the order of live_asset_places: the first
/// place holding a regular file serves it. Otherwise busy as soon as one place is, then not_regular or
/// failed when a place had such a thing there, else absent (a refused path too).
LiveServedFile open_live_asset(const JovLiveGameRoots& roots, std::string_view path);

/// The folders files are served from, kept open while the server runs, so a request opens its file alone.
/// Each open first looks at the folder at the path (one status, no descriptor): a folder replaced
/// there, moved away or turned into a link elsewhere is let go, and the one there now opened, so what is
/// served is always what the path names at the time of the request, as open_live_asset serves it.
class LiveServedFolders {
public:
    LiveServedFolders() = default;
    ~LiveServedFolders() { close_all(); }
    LiveServedFolders(const LiveServedFolders&) = delete;
    LiveServedFolders& operator=(const LiveServedFolders&) = delete;

    /// Every folder of `roots` that files are served from, opened and kept (those there now); any kept
    /// before are let go.
    void keep(const JovLiveGameRoots& roots);
    /// open_live_asset, from the kept folders.
    LiveServedFile open_asset(const JovLiveGameRoots& roots, std::string_view path);
    /// `relative` opened beneath the folder at `folder` (see quor::open_beneath) and named by
    /// live_file_opened.
    LiveServedFile open_file(const std::filesystem::path& folder, std::string_view relative);
    /// The descriptors kept, all closed.
    void close_all();

private:
    struct Kept {
        std::filesystem::path path;
        int fd = -1;
        dev_t dev = 0;
        ino_t ino = 0;
    };
    /// The descriptor of the folder at `kept.path` now; -1 when there is none (errno tells why).
    int folder(Kept& kept);
    static void close_kept(Kept& kept);

    std::vector<Kept> folders_;
};

}  // namespace quor::jov
