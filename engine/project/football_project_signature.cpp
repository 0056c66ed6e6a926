/*
 * Recognises the game's source tree and its read-only reference copy by looking for fixed folders,
 * without reading file contents. The tests build on is_dir, which answers false on errors, so an
 * unreadable folder counts as missing.
 */
#include "engine/project/football_project_signature.h"

#include "engine/core/text_util.h"

#include <system_error>

namespace quor::jov {
namespace {
namespace fs = std::filesystem;

bool is_dir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
}  // namespace

bool has_quorjov_signature(const fs::path& dir) {
    if (is_dir(dir / "client" / "src" / "quor")) return true;
    if (is_dir(dir / "client" / "src") && is_dir(dir / "engine" / "core" / "src")) return true;
    if (is_dir(dir / "jov_web" / "src" / "quor")) return true;
    return is_dir(dir / "jov_web" / "src") && is_dir(dir / "jov_engine" / "src");
}

bool is_jov2027_source_signature(const fs::path& dir) {
    // "…/jov2027/" names the same folder as "…/jov2027".
    const fs::path named = dir.has_filename() ? dir : dir.parent_path();
    // The name is compared before the disk is touched.
    if (detail::ascii_lower(named.filename().string()) != "jov2027") return false;
    return is_dir(dir / "src") && is_dir(dir / "engine" / "src");
}

bool is_inside_jov2027_reference(const fs::path& root) {
    if (root.empty()) return false;
    // Tried before links are resolved, because resolving could replace a link named jov2027 with
    // its target's name.
    if (is_jov2027_source_signature(root)) return true;
    std::error_code ec;
    fs::path p = fs::weakly_canonical(root, ec);
    if (ec) return false;
    for (int guard = 0; guard < 256 && !p.empty(); ++guard) {
        if (is_jov2027_source_signature(p)) return true;
        const fs::path parent = p.parent_path();
        // The filesystem root is its own parent, which ends the climb.
        if (parent == p) break;
        p = parent;
    }
    return false;
}

}  // namespace quor::jov
