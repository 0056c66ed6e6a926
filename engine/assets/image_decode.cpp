#include "engine/assets/image_decode.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>

#include <stb_image.h>

namespace quor {
namespace {

std::string failure_text() {
    const char* why = stbi_failure_reason();
    return (why != nullptr && *why != '\0') ? std::string(why) : std::string("unsupported format");
}

bool dimensions_allowed(int w, int h) {
    return w > 0 && h > 0 &&
           static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) <= kMaxDecodedImagePixels;
}

std::optional<EmbeddedImage> take_pixels(stbi_uc* pixels, int w, int h, std::string* reason) {
    if (pixels == nullptr || w <= 0 || h <= 0) {
        if (reason) *reason = failure_text();
        if (pixels != nullptr) stbi_image_free(pixels);
        return std::nullopt;
    }
    EmbeddedImage image;
    image.width = static_cast<std::uint32_t>(w);
    image.height = static_cast<std::uint32_t>(h);
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
    image.rgba.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return image;
}

// Most pixels `size` encoded bytes can describe in the format their first bytes name, from the densest
// coding of each format (the longest run or code per byte). A header claiming more describes pixels that
// are not in the bytes, which the decoder would only fill in at the cost of time and memory.
std::uint64_t most_pixels_held(std::span<const std::uint8_t> head, std::uint64_t size) {
    const auto starts = [&](std::string_view magic) {
        return head.size() >= magic.size() && std::memcmp(head.data(), magic.data(), magic.size()) == 0;
    };
    std::uint64_t per_byte = 1;
    if (starts("\x89PNG")) {
        per_byte = 8u * 1032u;  // deflate expands at most 1032-fold, at one bit per pixel
    } else if (starts("\xFF\xD8")) {
        per_byte = 1024u;  // at least one bit per 8x8 block, with room to spare
    } else if (starts("GIF8")) {
        per_byte = 4096u;  // a 12-bit code stands for at most 4096 pixels
    } else if (starts("BM")) {
        per_byte = 8u;  // one bit per pixel, no runs
    } else if (starts("8BPS") || starts("#?")) {
        per_byte = 64u;  // runs of at most 128 pixels in two bytes
    } else if (starts("\x53\x80\xF6\x34")) {
        per_byte = 32768u;  // runs of up to 65535 pixels in a few bytes
    } else if (starts("P5") || starts("P6")) {
        per_byte = 1u;
    } else if (head.size() >= 3 && (head[2] & 8u) != 0) {
        per_byte = 64u;  // run-length TGA: at most 128 pixels per two-byte packet
    }
    return std::min<std::uint64_t>(size, 1ull << 40) * per_byte;
}

bool bytes_hold(std::span<const std::uint8_t> head, std::uint64_t size, int w, int h) {
    return static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) <= most_pixels_held(head, size);
}

constexpr const char* kTooShort = "image data too short for its dimensions";

}  // namespace

std::optional<EmbeddedImage> decode_image_rgba(std::span<const std::uint8_t> bytes, std::string* reason) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        if (reason) *reason = bytes.empty() ? "unsupported format" : "image data larger than 2 GiB";
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &w, &h, &channels) == 0) {
        if (reason) *reason = failure_text();
        return std::nullopt;
    }
    if (!dimensions_allowed(w, h)) {
        if (reason) *reason = "image dimensions exceed the decode limit";
        return std::nullopt;
    }
    if (!bytes_hold(bytes.first(std::min<std::size_t>(bytes.size(), 16)), bytes.size(), w, h)) {
        if (reason) *reason = kTooShort;
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    return take_pixels(pixels, w, h, reason);
}

std::optional<EmbeddedImage> decode_image_file_rgba(const std::filesystem::path& path, std::string* reason) {
    const std::string name = path.string();
    int w = 0, h = 0, channels = 0;
    if (stbi_info(name.c_str(), &w, &h, &channels) == 0) {
        if (reason) *reason = failure_text();
        return std::nullopt;
    }
    if (!dimensions_allowed(w, h)) {
        if (reason) *reason = "image dimensions exceed the decode limit";
        return std::nullopt;
    }
    std::uint8_t head[16] = {};
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const auto got = static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0));
    if (ec || !bytes_hold(std::span<const std::uint8_t>(head, got), size, w, h)) {
        if (reason) *reason = kTooShort;
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load(name.c_str(), &w, &h, &channels, 4);
    return take_pixels(pixels, w, h, reason);
}

void fit_image_size(std::uint32_t width, std::uint32_t height, std::uint32_t limit, std::uint32_t& out_width,
                    std::uint32_t& out_height) {
    if (width <= limit && height <= limit) {
        out_width = width;
        out_height = height;
        return;
    }
    const double s = static_cast<double>(limit) / static_cast<double>(width > height ? width : height);
    const auto scaled = [s](std::uint32_t side) {
        const double v = s * static_cast<double>(side);
        const auto n = static_cast<std::uint32_t>(v);
        return n < 1u ? 1u : n;
    };
    out_width = scaled(width);
    out_height = scaled(height);
}

std::vector<std::uint8_t> resample_nearest_rgba(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                                std::uint32_t height, std::uint32_t new_width,
                                                std::uint32_t new_height) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(new_width) * new_height * 4u, 0);
    if (width == 0 || height == 0) return out;
    for (std::uint64_t y = 0; y < new_height; ++y) {
        std::uint64_t sy = y * height / new_height;
        if (sy > height - 1u) sy = height - 1u;
        for (std::uint64_t x = 0; x < new_width; ++x) {
            std::uint64_t sx = x * width / new_width;
            if (sx > width - 1u) sx = width - 1u;
            const std::uint64_t src = (sy * width + sx) * 4u;
            const std::uint64_t dst = (y * new_width + x) * 4u;
            if (src + 4u <= rgba.size()) std::memcpy(&out[dst], &rgba[src], 4);
        }
    }
    return out;
}

void limit_image_size(EmbeddedImage& image, std::uint32_t limit) {
    std::uint32_t w = 0, h = 0;
    fit_image_size(image.width, image.height, limit, w, h);
    if (w == image.width && h == image.height) return;
    image.rgba = resample_nearest_rgba(image.rgba, image.width, image.height, w, h);
    image.width = w;
    image.height = h;
}

}  // namespace quor
