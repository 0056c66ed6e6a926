// One colour image made into a full albedo / normal / ORM texture set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/pbr_textures.h"

namespace quor {

/// Largest side of a set built from an image; larger images are resampled nearest-neighbour.
inline constexpr std::uint32_t kImageTextureMaxSide = 2048;

/// Decodes encoded image bytes and builds the set. Empty on failure with "Empty image buffer" or
/// "stb_image decode failed: <reason>" in `error` (when given).
std::optional<PbrTextureSet> load_pbr_texture_image_bytes(std::span<const std::uint8_t> bytes, float normal_strength,
                                                          float roughness, float metallic,
                                                          std::string* error = nullptr);

/// Decodes an image file and builds the set. Empty on failure with "Texture file not found: <path>" or
/// "stb_image failed to load <file name>: <reason>" in `error` (when given).
std::optional<PbrTextureSet> load_pbr_texture_image_file(const std::filesystem::path& path, float normal_strength,
                                                         float roughness, float metallic,
                                                         std::string* error = nullptr);

/// Builds the set from RGBA8 pixels (rows top to bottom, at least width x height x 4 bytes; missing bytes
/// read as 0): size held to kImageTextureMaxSide, albedo copied, normal from a wrapping Sobel of the
/// brightness, ORM = (occlusion from brightness, roughness, metallic, 255). Never fails.
PbrTextureSet build_pbr_set_from_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height,
                                      float normal_strength, float roughness, float metallic);

}  // namespace quor
