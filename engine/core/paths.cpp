/*
 * Splits a relative path at either kind of slash and rebuilds it from the segments that count,
 * giving up at the first ".."; "a\.//b" becomes "a/b".
 */
#include "engine/core/paths.h"

namespace quor {

std::optional<std::string> sanitize_vfs_path(std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (path.front() == '/' || path.front() == '\\') return std::nullopt;
    if (path.find('\0') != std::string_view::npos) return std::nullopt;

    std::string out;
    out.reserve(path.size());
    std::size_t start = 0;
    // The <= allows one last empty segment after a trailing slash; substr accepts a start equal to
    // the size.
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && path[end] != '/' && path[end] != '\\') ++end;
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) out.push_back('/');
            out.append(segment);
        }
        start = end + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace quor
