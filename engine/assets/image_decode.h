// Decoding of encoded images (PNG, JPEG, BMP, TGA, ...) into RGBA8 pixels, with size limits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/mesh_asset.h"

namespace quor {

/// Largest pixel count (width x height) the decoder accepts before allocating: 64 Mi pixels (256 MiB RGBA).
inline constexpr std::uint64_t kMaxDecodedImagePixels = 64ull * 1024ull * 1024ull;

/// Decodes an encoded image into RGBA8, rows top to bottom. Empty when the bytes are not a decodable
/// image, exceed 2^31 - 1 bytes, or describe more than kMaxDecodedImagePixels; `reason` (when given)
/// then receives the decoder's failure reason, or "unsupported format" when it gives none.
std::optional<EmbeddedImage> decode_image_rgba(std::span<const std::uint8_t> bytes, std::string* reason = nullptr);

/// The same for a file read by path; empty with a reason when it cannot be read or decoded.
std::optional<EmbeddedImage> decode_image_file_rgba(const std::filesystem::path& path, std::string* reason = nullptr);

/// Size after holding the larger side to `limit`: unchanged when both sides fit, else both sides scaled by
/// limit / max(w, h) (double precision, truncated, each at least 1).
void fit_image_size(std::uint32_t width, std::uint32_t height, std::uint32_t limit, std::uint32_t& out_width,
                    std::uint32_t& out_height);

/// Nearest-neighbour resample of RGBA8 pixels: output (x, y) takes source (min(x*W/W', W-1), min(y*H/H', H-1)).
/// A source shorter than width x height x 4 bytes reads as transparent black where it is missing.
std::vector<std::uint8_t> resample_nearest_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                                std::uint32_t height, std::uint32_t new_width,
                                                std::uint32_t new_height);

/// Holds an image to `limit` pixels per side with the nearest-neighbour rule (unchanged when it fits).
void limit_image_size(EmbeddedImage& image, std::uint32_t limit);

}  // namespace quor
