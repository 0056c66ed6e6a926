/*
 * Turns one colour image into albedo, normal and ORM pixels, with brightness standing in for
 * surface height. Both loaders decode to RGBA8 first, report failure through the optional error
 * string, and hand the pixels to the same builder. The builder fixes the output size and fills the
 * albedo before anything else, because the height field is read from the finished albedo, and both
 * the occlusion byte and the normals are read from that height field.
 */
#include "engine/assets/image_import.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/assets/image_decode.h"
#include "engine/core/text_util.h"

namespace quor {
namespace {

/// Integer part of 255 x v after clamping v to [0, 1].
std::uint8_t unit_byte(float v) {
    // The negated test also catches NaN, which fails every comparison and would otherwise reach an
    // undefined float-to-integer cast.
    if (!(v > 0.0f)) return 0;
    if (v > 1.0f) v = 1.0f;
    return static_cast<std::uint8_t>(255.0f * v);
}

}  // namespace

PbrTextureSet build_pbr_set_from_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height,
                                      float normal_strength, float roughness, float metallic) {
    PbrTextureSet set;
    // A zero side returns the set as constructed, and the wrap arithmetic below can then rely on w
    // and h being at least 1.
    if (width == 0 || height == 0) return set;
    std::uint32_t w = 0, h = 0;
    fit_image_size(width, height, kImageTextureMaxSide, w, h);
    set.width = w;
    set.height = h;
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    const std::size_t size = pixels * 4u;
    // The plain copy needs an unchanged size and enough bytes; surplus bytes are dropped. A short
    // buffer takes the resampler even at equal size, since that fills the missing pixels with
    // zeros instead of reading past the end.
    if (w == width && h == height && rgba.size() >= size) {
        set.albedo.assign(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(size));
    } else {
        set.albedo = resample_nearest_rgba(rgba, width, height, w, h);
    }

    std::vector<float> height_field(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &set.albedo[i * 4u];
        // Luma weights add up to 1, so heights stay within about 0 to 1. Alpha is ignored.
        height_field[i] = 0.299f * (static_cast<float>(p[0]) / 255.0f) + 0.587f * (static_cast<float>(p[1]) / 255.0f) +
                          0.114f * (static_cast<float>(p[2]) / 255.0f);
    }

    // NaN is replaced first because std::clamp would pass it through. The floor of 0.04 becomes
    // byte 10 (10.2 truncated).
    const float clamped_roughness = std::clamp(std::isnan(roughness) ? 0.04f : roughness, 0.04f, 1.0f);
    const auto roughness_byte = static_cast<std::uint8_t>(255.0f * clamped_roughness);
    const std::uint8_t metallic_byte = unit_byte(metallic);
    set.orm.resize(size);
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint8_t* o = &set.orm[i * 4u];
        // Brightness only darkens occlusion mildly: a black pixel gives 0.72, stored as 183.
        o[0] = unit_byte(0.72f + 0.28f * height_field[i]);
        o[1] = roughness_byte;
        o[2] = metallic_byte;
        o[3] = 255;
    }

    const float k = std::clamp(std::isnan(normal_strength) ? 0.0f : normal_strength, 0.0f, 8.0f);
    set.normal.resize(size);
    for (std::uint32_t y = 0; y < h; ++y) {
        // Neighbours wrap round the edges so the normals tile: with h = 4, row 0 uses row 3 above
        // it and row 3 uses row 0 below it. Choosing h before subtracting keeps the unsigned value
        // from underflowing.
        const std::uint32_t up = (y == 0 ? h : y) - 1u;
        const std::uint32_t down = (y + 1u == h) ? 0u : y + 1u;
        const float* row_t = &height_field[static_cast<std::size_t>(up) * w];
        const float* row_c = &height_field[static_cast<std::size_t>(y) * w];
        const float* row_b = &height_field[static_cast<std::size_t>(down) * w];
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t l = (x == 0 ? w : x) - 1u;
            const std::uint32_t r = (x + 1u == w) ? 0u : x + 1u;
            // Sobel differences, right minus left and below minus above, with the middle sample
            // weighted double. With k = 1, a step from 0 on the left to 1 on the right gives dx =
            // 4.
            const float dx = k * ((row_t[r] + 2.0f * row_c[r] + row_b[r]) - (row_t[l] + 2.0f * row_c[l] + row_b[l]));
            const float dy = k * ((row_b[l] + 2.0f * row_b[x] + row_b[r]) - (row_t[l] + 2.0f * row_t[x] + row_t[r]));
            const float inv = 1.0f / std::sqrt(dx * dx + dy * dy + 1.0f);
            std::uint8_t* n = &set.normal[(static_cast<std::size_t>(y) * w + x) * 4u];
            // The normal (-dx, -dy, 1) is scaled to unit length and mapped from [-1, 1] to bytes.
            // Flat ground stores (127, 127, 255); dx = 4 with dy = 0 stores (3, 127, 158).
            n[0] = unit_byte(0.5f * (-dx * inv) + 0.5f);
            n[1] = unit_byte(0.5f * (-dy * inv) + 0.5f);
            n[2] = unit_byte(0.5f * inv + 0.5f);
            n[3] = 255;
        }
    }
    return set;
}

std::optional<PbrTextureSet> load_pbr_texture_image_bytes(std::span<const std::uint8_t> bytes, float normal_strength,
                                                          float roughness, float metallic, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "Empty image buffer";
        return std::nullopt;
    }
    std::string reason;
    std::optional<EmbeddedImage> image = decode_image_rgba(bytes, &reason);
    if (!image) {
        if (error) *error = "stb_image decode failed: " + reason;
        return std::nullopt;
    }
    return build_pbr_set_from_rgba(image->rgba, image->width, image->height, normal_strength, roughness, metallic);
}

std::optional<PbrTextureSet> load_pbr_texture_image_file(const std::filesystem::path& path, float normal_strength,
                                                         float roughness, float metallic, std::string* error) {
    std::error_code ec;
    // The error_code overload reports file system errors as false instead of throwing, so a
    // directory or an unreadable path ends here too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "Texture file not found: " + detail::echoed_path(path.string(), detail::kNoQuote);
        return std::nullopt;
    }
    std::string reason;
    std::optional<EmbeddedImage> image = decode_image_file_rgba(path, &reason);
    if (!image) {
        if (error)
            *error = "stb_image failed to load " + detail::echoed_path(path.filename().string(), detail::kNoQuote) + ": " +
                     reason;
        return std::nullopt;
    }
    return build_pbr_set_from_rgba(image->rgba, image->width, image->height, normal_strength, roughness, metallic);
}

}  // namespace quor
