/*
 * Turns a request path into a file on disk, and a Range text into the bytes wanted from that file.
 * live_asset_places expects a path that is already percent-decoded, because its checks look at
 * literal characters, and it lists candidate places from the text alone without touching the disk.
 * resolve_safe_asset hands those places in order to contained_file, which asks the file system and
 * accepts a regular file under the place's root. Content type and byte range are worked out on
 * their own, from the extension and the file size. No state is kept between calls.
 */
#include "jov/live/live_static_files.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace fs = std::filesystem;
namespace {

// Returns -1 for a non-digit, so a caller has to test the sign before combining two digits.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// substr clamps its length, so a text shorter than the prefix compares unequal instead of being
// read past its end.
bool asset_starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A range number's text without the spaces and tabs around it; any other byte stays and makes it no number.
std::string_view without_blanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::uint64_t parse_decimal_saturating(std::string_view text) {
    std::uint64_t v = 0;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        const auto d = static_cast<std::uint64_t>(c - '0');
        // The test runs before the multiplication, so v never wraps. With v at
        // 1844674407370955161, a next digit of 5 gives exactly UINT64_MAX, while 6 lowers the
        // limit to 1844674407370955160 and saturates. Once v is at the maximum, further digits
        // keep it there.
        v = v > (kMax - d) / 10 ? kMax : v * 10 + d;
    }
    return v;
}

std::string percent_decode_path(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%41" decodes to "A", but a trailing "%4" is
        // copied as it stands. Decoding is a single pass, so "%252e" becomes "%2e" and is not
        // decoded again.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                // Skips the two digits; the loop's own increment passes the "%".
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::optional<fs::path> contained_file(const fs::path& root, std::string_view relative) {
    if (root.empty() || relative.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(root, ec) || ec) return std::nullopt;
    const fs::path canonical_root = fs::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    // Joining with an absolute path discards the root, and links may lead elsewhere, so the text
    // of `relative` proves nothing yet. The decision falls on the resolved path below.
    const fs::path candidate = fs::weakly_canonical(canonical_root / fs::path(std::string(relative)), ec);
    if (ec) return std::nullopt;
    if (!fs::is_regular_file(candidate, ec) || ec) return std::nullopt;
    std::string prefix = canonical_root.string();
    // The closing slash makes the comparison end at a folder boundary: with root "/srv/web", the
    // file "/srv/web-old/a.js" must not count as inside. A root of "/" already ends in one.
    if (prefix.empty() || prefix.back() != '/') prefix.push_back('/');
    if (!asset_starts_with(candidate.string(), prefix)) return std::nullopt;
    return candidate;
}

std::vector<LiveAssetPlace> live_asset_places(const JovLiveGameRoots& roots, std::string_view path) {
    std::vector<LiveAssetPlace> places;
    // The ".." search covers the whole text, so a harmless name such as "a..b.js" is refused as
    // well.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos ||
        path.find("..") != std::string_view::npos)
        return places;
    std::string relative(path.substr(1));
    if (relative.empty()) relative = "index.html";
    // No element may be ".." or begin with "." (".git", ".env"): a web build needs none.
    for (const auto& element : fs::path(relative)) {
        const std::string name = element.string();
        // A path ending in "/" yields an empty last element, so the name is tested for emptiness
        // before front() is read.
        if (name == ".." || (!name.empty() && name.front() == '.')) return places;
    }
    const auto add = [&](const fs::path& root, std::string_view inside) {
        if (!root.empty()) places.push_back({root, std::string(inside)});
    };
    add(roots.web_dist, relative);
    // The 7 is the length of "engine/", which the engine folder does not repeat. "/engine/a.wasm"
    // is tried as engine/a.wasm in the web build, then a.wasm in the engine folder, then
    // engine/a.wasm in the public folder. A bare "/engine/" leaves an empty inner path, which
    // contained_file refuses.
    if (asset_starts_with(relative, "engine/")) add(roots.engine_dir, std::string_view(relative).substr(7));
    add(roots.public_dir, relative);
    if (asset_starts_with(relative, std::string(kLiveAvatarAssetFolder) + "/") || asset_starts_with(relative, "licenses/"))
        add(roots.legacy_media_dir, relative);
    return places;
}

std::optional<fs::path> resolve_safe_asset(const JovLiveGameRoots& roots, std::string_view path) {
    // The order of the places is the precedence: a file in the web build hides one of the same
    // name in a later root.
    for (const LiveAssetPlace& place : live_asset_places(roots, path))
        if (auto hit = contained_file(place.root, place.relative)) return hit;
    return std::nullopt;
}

const char* mime_type_for_ext(std::string_view ext) {
    std::string e = to_lower_ascii(ext);
    // Drops one leading dot, so ".JS" and "js" meet the same row. The table's keys must stay lower
    // case and without a dot to be found.
    if (!e.empty() && e.front() == '.') e.erase(0, 1);
    static constexpr struct {
        const char* ext;
        const char* type;
    } kTable[] = {
        {"html", "text/html; charset=utf-8"}, {"htm", "text/html; charset=utf-8"},
        {"js", "application/javascript; charset=utf-8"}, {"mjs", "application/javascript; charset=utf-8"},
        {"css", "text/css; charset=utf-8"}, {"json", "application/json; charset=utf-8"},
        {"map", "application/json; charset=utf-8"}, {"txt", "text/plain; charset=utf-8"},
        {"md", "text/plain; charset=utf-8"}, {"xml", "application/xml; charset=utf-8"},
        {"wasm", "application/wasm"}, {"data", "application/octet-stream"}, {"bin", "application/octet-stream"},
        {"anim", "application/octet-stream"}, {"svg", "image/svg+xml"}, {"png", "image/png"},
        {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"webp", "image/webp"}, {"avif", "image/avif"},
        {"bmp", "image/bmp"}, {"ico", "image/x-icon"}, {"wav", "audio/wav"}, {"mp3", "audio/mpeg"},
        {"ogg", "audio/ogg"}, {"mp4", "video/mp4"}, {"webm", "video/webm"}, {"woff2", "font/woff2"},
        {"woff", "font/woff"}, {"ttf", "font/ttf"}, {"glb", "model/gltf-binary"}, {"gltf", "model/gltf+json"},
    };
    for (const auto& row : kTable)
        if (e == row.ext) return row.type;
    return "application/octet-stream";
}

LiveByteRange parse_live_byte_range(std::string_view text, std::uint64_t size) {
    using Kind = LiveByteRange::Kind;
    const LiveByteRange whole{};
    // An empty file leaves here, which also keeps the `size - 1` further down from wrapping.
    if (text.empty() || size == 0 || !asset_starts_with(text, "bytes=")) return whole;
    const std::string_view ranges = text.substr(6);
    if (ranges.find(',') != std::string_view::npos) return whole;  // several ranges: the whole file answers them
    const auto dash = ranges.find('-');
    if (dash == std::string_view::npos) return whole;
    const std::string_view first = without_blanks(ranges.substr(0, dash));
    const std::string_view last = without_blanks(ranges.substr(dash + 1));
    const auto digits = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Checked before parsing because parse_decimal_saturating stops quietly at the first non-digit
    // and would read "12x" as 12. It also refuses "1-2-3", whose second half is "2-3".
    if ((!first.empty() && !digits(first)) || (!last.empty() && !digits(last))) return whole;
    if (!first.empty()) {
        const std::uint64_t start = parse_decimal_saturating(first);
        const std::uint64_t end = last.empty() ? std::numeric_limits<std::uint64_t>::max() : parse_decimal_saturating(last);
        // Comes before the size test, so for a 1000-byte file "bytes=2000-1500" gives the whole
        // file and not an unsatisfiable range.
        if (end < start) return whole;  // reversed: no valid range at all
        if (start >= size) return {Kind::unsatisfiable, 0, 0};
        // The end is inclusive and cut to the last byte: with 1000 bytes, "bytes=900-2000" gives
        // 900 to 999, and "bytes=900-" does the same through the maximum used as its end.
        return {Kind::part, start, std::min(end, size - 1)};
    }
    if (last.empty()) return whole;
    const std::uint64_t suffix = parse_decimal_saturating(last);
    if (suffix == 0) return whole;
    // A suffix counts back from the end: of 1000 bytes, "bytes=-300" gives 700 to 999. A suffix of
    // 5000 starts at 0, because the subtraction would wrap.
    return {Kind::part, suffix >= size ? 0 : size - suffix, size - 1};
}

}  // namespace quor::jov
