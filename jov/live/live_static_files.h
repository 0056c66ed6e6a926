// Mapping of a request path onto a file inside the live-game roots, its content type and byte range.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jov/live/live_game_roots.h"

namespace quor::jov {

/// First folder of the legacy media layout whose requests are also looked for in `legacy_media_dir`.
inline constexpr std::string_view kLiveAvatarAssetFolder = "avatars";

/// A place a request path may name: a root folder and the path inside it.
struct LiveAssetPlace {
    std::filesystem::path root;
    std::string relative;
    friend bool operator==(const LiveAssetPlace&, const LiveAssetPlace&) = default;
};
/// The places a decoded request path may name, in the order they are tried: the web build, the engine
/// folder for "engine/…", the public folder, the legacy media for avatar-asset and "licenses/…" paths
/// (roots that are not set are left out); "/" names "index.html". None for a path that does not begin with
/// "/", holds a NUL byte, holds ".." anywhere or has an element beginning with ".".
std::vector<LiveAssetPlace> live_asset_places(const JovLiveGameRoots& roots, std::string_view path);
/// The canonical regular file a decoded request path names inside the roots (the first of its places that
/// holds one, through contained_file), or none.
std::optional<std::filesystem::path> resolve_safe_asset(const JovLiveGameRoots& roots, std::string_view path);
/// The canonical regular file at root/relative when it lies inside the canonical root (links resolved).
std::optional<std::filesystem::path> contained_file(const std::filesystem::path& root, std::string_view relative);
/// Content type of an extension (with or without its dot, any case); "application/octet-stream" otherwise.
const char* mime_type_for_ext(std::string_view ext);

/// What a Range field asks of a file: the whole file (no field, another unit, several ranges, a range that
/// does not read, an empty file), one part of it, or nothing it holds (a start at or past its end).
struct LiveByteRange {
    enum class Kind : std::uint8_t { whole, part, unsatisfiable };
    Kind kind = Kind::whole;
    std::uint64_t start = 0;
    std::uint64_t end = 0;  ///< inclusive; both 0 unless a part
    friend bool operator==(const LiveByteRange&, const LiveByteRange&) = default;
};
/// The range a Range field's text asks of a file of `size` bytes: "bytes=" (that case) and one of
/// "first-last" (last past the end reads as the end), "first-" or "-suffix" (a suffix over the size is the
/// whole file as a part; "-0" is no range), digits with blanks around them only.
LiveByteRange parse_live_byte_range(std::string_view range_text, std::uint64_t size);
/// Unsigned decimal digits at the start of the text, saturating at UINT64_MAX; 0 without digits.
std::uint64_t parse_decimal_saturating(std::string_view text);
/// "%XX" decoded (either case); a "%" without two hex digits stays; "+" stays.
std::string percent_decode_path(std::string_view text);

}  // namespace quor::jov
