/*
 * Decides whether a path stays inside a project folder and finds free file names. A
 * project-relative text is first cleaned as text, then joined to the root and finally compared
 * with links resolved, because a well-formed text can still lead out through a link. Nothing is
 * stored between calls, and a refusal comes back as false or an empty optional.
 */
#include "engine/project/project_paths.h"

#include <system_error>

#include "engine/core/paths.h"

namespace quor::detail {

namespace fs = std::filesystem;

bool is_path_contained(const fs::path& project_root, const fs::path& candidate) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(project_root, ec);
    if (ec) return false;
    const fs::path cand = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    std::string r = root.string();
    const std::string c = cand.string();
    if (c == r) return true;
    // The closing slash makes the prefix end at a folder border: for root /a/proj the path
    // /a/proj2/x fails against "/a/proj/", while /a/proj/x passes.
    if (r.empty() || r.back() != '/') r.push_back('/');
    return c.compare(0, r.size(), r) == 0;
}

std::optional<fs::path> resolve_contained_subpath(const fs::path& project_root, std::string_view relative) {
    std::error_code ec;
    if (project_root.empty() || !fs::is_directory(project_root, ec)) return std::nullopt;
    if (relative.empty() || relative == "." || relative == "/") {
        fs::path root = fs::weakly_canonical(project_root, ec);
        if (ec) return std::nullopt;
        return root;
    }
    const std::optional<std::string> clean = sanitize_vfs_path(relative);
    if (!clean) return std::nullopt;
    fs::path candidate = project_root / *clean;
    if (!is_path_contained(project_root, candidate)) return std::nullopt;
    // This is the joined path, not the canonical one that the root case returns.
    return candidate;
}

std::optional<fs::path> unique_numbered_path(const fs::path& folder, const std::string& stem, const std::string& ext) {
    for (int i = 1; i <= 999; ++i) {
        const std::string name = i == 1 ? stem + ext : stem + "_" + std::to_string(i) + ext;
        fs::path candidate = folder / name;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(candidate, ec);
        if (st.type() == fs::file_type::not_found) return candidate;
        if (ec && st.type() == fs::file_type::none) return candidate;  // status unreadable: try the write
    }
    return std::nullopt;
}

}  // namespace quor::detail
