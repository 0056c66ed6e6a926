/*
 * Folders for the live game are found by probing the disk under a given root, with the installed
 * app bundle as fallback for the web build. Lookups report failure as false or an empty path
 * instead of throwing, so a field stays empty when nothing suitable is found.
 */
#include "jov/live/live_game_roots.h"

#include <system_error>

#include "engine/project/football_project_index.h"
#include "engine/project/football_workspace_path.h"

namespace quor::jov {
namespace fs = std::filesystem;
namespace {

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
fs::path canonical_or_empty(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? fs::path() : c;
}

}  // namespace

JovLiveGameRoots resolve_live_game_roots(const fs::path& root) {
    JovLiveGameRoots r;
    if (!root.empty()) {
        // The first folder holding an index.html wins, so the order is the priority: a built
        // client is preferred over the root itself.
        for (const fs::path& candidate : {root / "client" / "dist", root / "jov_web" / "dist", root / "dist", root}) {
            if (is_file(candidate / "index.html")) {
                r.web_dist = canonical_or_empty(candidate);
                break;
            }
        }
    }
    // This also runs for an empty root, or when the chosen folder could not be made canonical.
    if (r.web_dist.empty()) {
        if (const auto bundle = resolve_quorjov_app_path()) {
            const fs::path dist = *bundle / "Contents" / "Resources" / "web_dist";
            if (is_file(dist / "index.html")) r.web_dist = dist;
        }
    }
    if (!root.empty()) {
        // This one test picks both the public and the legacy media folder, so the two layouts are
        // never mixed.
        const bool assets_layout = is_dir(root / "assets" / "public");
        const fs::path pub = assets_layout ? root / "assets" / "public" : root / "public";
        if (assets_layout || is_dir(pub)) {
            r.public_dir = canonical_or_empty(pub);
            if (!r.public_dir.empty() && is_dir(r.public_dir / "engine")) r.engine_dir = r.public_dir / "engine";
            const fs::path legacy = assets_layout ? root / "assets" / "legacy-media" : root / "dist";
            if (is_dir(legacy)) r.legacy_media_dir = canonical_or_empty(legacy);
        }
    }
    r.workspace_file = default_jov_workspace_file();
    return r;
}

}  // namespace quor::jov
