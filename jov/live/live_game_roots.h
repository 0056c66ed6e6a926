// The folders the live-game server may serve files from, and the one workspace file it reads and writes.
#pragma once

#include <filesystem>

namespace quor::jov {

struct JovLiveGameRoots {
    std::filesystem::path web_dist;          ///< primary root holding "index.html"; empty when none
    std::filesystem::path engine_dir;        ///< answers "engine/…" requests
    std::filesystem::path public_dir;        ///< public assets of the web game's source tree
    std::filesystem::path legacy_media_dir;  ///< answers only avatar-asset and "licenses/" requests
    std::filesystem::path workspace_file;    ///< the football workspace document; always set
    friend bool operator==(const JovLiveGameRoots&, const JovLiveGameRoots&) = default;
};

/// Settles the roots of a project folder (may be empty). Reports nothing: a folder that cannot be
/// tested or canonicalised counts as absent.
JovLiveGameRoots resolve_live_game_roots(const std::filesystem::path& project_root);

}  // namespace quor::jov
