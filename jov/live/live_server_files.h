// The files the live-game server sends: opened beneath the folder that serves them and without waiting, so
// neither a link swapped in nor a FIFO, device or socket in a file's place can take the server elsewhere
// or hold its thread.
#pragma once

#include <filesystem>
#include <string_view>

#include "jov/live/live_game_roots.h"
#include "jov/live/live_served_file.h"

namespace quor::jov {

/// `relative` opened beneath `folder` (see quor::open_beneath) and named by live_file_opened.
LiveServedFile open_live_file(const std::filesystem::path& folder, std::string_view relative);

/// The file a decoded request path names in the roots, tried in the order of live_asset_places: the first
/// place holding a regular file serves it. Otherwise busy as soon as one place is, then not_regular or
/// failed when a place had such a thing there, else absent (a refused path too).
LiveServedFile open_live_asset(const JovLiveGameRoots& roots, std::string_view path);

}  // namespace quor::jov
