// Small encoded images of every format the image decoder reads, built byte by byte (or with the image
// library's writer), for the decoder's tests and its fuzz target.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/core/crc32.h"
#include "tests/assets/png_bytes.h"

namespace quor::test {

/// `v` as `n` little-endian bytes.
inline std::vector<std::uint8_t> le_bytes(std::uint32_t v, int n) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}

/// `text` followed by `tail`.
inline std::vector<std::uint8_t> text_bytes(std::string_view text, std::vector<std::uint8_t> tail = {}) {
    std::vector<std::uint8_t> out(text.begin(), text.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

/// A BMP with an info header of `info_size` bytes (12: the core header with 16-bit sides; 40, 56, 108 or
/// 124: 32-bit sides and a compression field, the rest zero), then `rest` (masks, palette, pixels).
inline std::vector<std::uint8_t> bmp_bytes(std::uint32_t info_size, std::uint32_t offset, std::int32_t w, std::int32_t h,
                                           std::uint16_t bpp, std::uint32_t compress, const std::vector<std::uint8_t>& rest) {
    std::vector<std::uint8_t> out{'B', 'M'};
    const auto add = [&](const std::vector<std::uint8_t>& v) { out.insert(out.end(), v.begin(), v.end()); };
    add(le_bytes(0, 4));
    add(le_bytes(0, 4));
    add(le_bytes(offset, 4));
    add(le_bytes(info_size, 4));
    const int side = info_size == 12 ? 2 : 4;
    add(le_bytes(static_cast<std::uint32_t>(w), side));
    add(le_bytes(static_cast<std::uint32_t>(h), side));
    add(le_bytes(1, 2));
    add(le_bytes(bpp, 2));
    if (info_size != 12) {
        add(le_bytes(compress, 4));
        add(std::vector<std::uint8_t>(info_size - 20, 0));
    }
    add(rest);
    return out;
}

/// A BMP with a 40-byte info header: data offset, size, bits per pixel, palette entries (4 bytes each)
/// and the pixel bytes.
inline std::vector<std::uint8_t> bmp_file(std::uint32_t offset, std::int32_t w, std::int32_t h, std::uint16_t bpp,
                                          std::vector<std::uint8_t> palette, const std::vector<std::uint8_t>& pixels) {
    palette.insert(palette.end(), pixels.begin(), pixels.end());
    return bmp_bytes(40, offset, w, h, bpp, 0, palette);
}

/// A 2 x 1 PSD of three 8-bit channels, no colour mode data, resources or layers, then the compression
/// field and `data`.
inline std::vector<std::uint8_t> psd_bytes(std::uint16_t compression, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out{'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 8, 0, 3};
    out.insert(out.end(), 12, 0);
    out.push_back(static_cast<std::uint8_t>(compression >> 8));
    out.push_back(static_cast<std::uint8_t>(compression));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

/// A 2 x 1 Softimage PIC with one RGB packet of `type` (0 uncompressed, 1 pure run-length), then `data`.
inline std::vector<std::uint8_t> pic_bytes(std::uint8_t type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out{0x53, 0x80, 0xF6, 0x34};
    out.insert(out.end(), 84, 0);
    out.insert(out.end(), {'P', 'I', 'C', 'T', 0, 2, 0, 1});
    out.insert(out.end(), 8, 0);              // ratio, fields, padding
    out.insert(out.end(), {0, 8, type, 0xE0});  // the last packet, 8 bits, red, green and blue
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

/// A PNG of w x h at `depth` bits in colour type `colour` (interlaced when `interlace` is 1), with `chunks` (type
/// and data) after its header and then `zlib` (the compressed image data) in one IDAT chunk.
inline std::vector<std::uint8_t> png_with_data(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t colour,
                                               const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& chunks,
                                               const std::vector<std::uint8_t>& zlib, std::uint8_t interlace = 0) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto be32 = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                         static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    };
    const auto chunk = [&](std::string_view type, std::vector<std::uint8_t> data) {
        const std::vector<std::uint8_t> length = be32(static_cast<std::uint32_t>(data.size()));
        out.insert(out.end(), length.begin(), length.end());
        data.insert(data.begin(), type.begin(), type.end());
        const std::vector<std::uint8_t> crc = be32(crc32_ieee(data));
        out.insert(out.end(), data.begin(), data.end());
        out.insert(out.end(), crc.begin(), crc.end());
    };
    std::vector<std::uint8_t> header = be32(w);
    const std::vector<std::uint8_t> height = be32(h);
    header.insert(header.end(), height.begin(), height.end());
    header.insert(header.end(), {depth, colour, 0, 0, interlace});
    chunk("IHDR", header);
    for (const auto& [type, data] : chunks) chunk(type, data);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    return out;
}

/// `data` as a zlib stream: the header, `deflate` (the compressed blocks) and the Adler-32 of `data`.
inline std::vector<std::uint8_t> zlib_stream(const std::vector<std::uint8_t>& deflate, const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t v : data) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    std::vector<std::uint8_t> out{0x78, 0x01};
    out.insert(out.end(), deflate.begin(), deflate.end());
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>((b << 16 | a) >> (8 * i)));
    return out;
}

/// A PNG of w x h at `depth` bits in colour type `colour`, with `chunks` (type and data) after its header
/// and then `rows` (each scanline with its filter byte first) in one uncompressed zlib stream.
inline std::vector<std::uint8_t> png_file(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t colour,
                                          const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& chunks,
                                          const std::vector<std::uint8_t>& rows, std::uint8_t interlace = 0) {
    const auto n = static_cast<std::uint16_t>(rows.size());
    std::vector<std::uint8_t> stored{0x01, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                     static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)};
    stored.insert(stored.end(), rows.begin(), rows.end());
    return png_with_data(w, h, depth, colour, chunks, zlib_stream(stored, rows), interlace);
}

/// A 2 x 1 grey PNG whose one data chunk's length field reaches `extra` bytes past the end of the file.
inline std::vector<std::uint8_t> png_with_data_length(std::uint32_t extra) {
    std::vector<std::uint8_t> png = png_file(2, 1, 8, 0, {}, {0, 5, 6});
    const std::string_view type = "IDAT";
    const auto at = static_cast<std::size_t>(std::search(png.begin(), png.end(), type.begin(), type.end()) - png.begin()) - 4;
    const auto length = static_cast<std::uint32_t>(png.size() - (at + 8) + extra);
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    return png;
}

/// One deflate block in the fixed Huffman codes: each entry a literal byte (0..255) or, as a pair (-length,
/// distance code), a match of `length` (3..10) at the distance that distance code starts (its extra bits zero; none
/// for the reserved codes 30 and 31), then the end of the block.
inline std::vector<std::uint8_t> fixed_deflate(const std::vector<std::pair<int, int>>& symbols) {
    std::vector<std::uint8_t> out;
    int used = 0;
    const auto bit = [&](unsigned v) {
        if (used % 8 == 0) out.push_back(0);
        out.back() = static_cast<std::uint8_t>(out.back() | (v & 1u) << (used % 8));
        ++used;
    };
    const auto code = [&](unsigned v, int n) {  // Huffman codes go out from their first bit
        for (int i = n - 1; i >= 0; --i) bit(v >> i);
    };
    bit(1);  // the last block
    bit(1);  // fixed codes (type 01, low bit first)
    bit(0);
    for (const auto& [symbol, distance] : symbols) {
        if (symbol >= 0) {
            if (symbol < 144) {
                code(0x30u + static_cast<unsigned>(symbol), 8);
            } else {
                code(0x190u + static_cast<unsigned>(symbol - 144), 9);
            }
        } else {
            code(static_cast<unsigned>(-symbol - 3 + 1), 7);  // length codes 257.. for 3..10, no extra bits
            code(static_cast<unsigned>(distance), 5);
            for (int i = 0; i < (distance < 4 || distance >= 30 ? 0 : distance / 2 - 1); ++i) bit(0);  // no extra bits for 30, 31
        }
    }
    code(0, 7);  // the end of the block
    return out;
}

/// A 24 x 1 grey PNG compressed in the fixed codes: the filter byte, a 7, then matches of 10, 10 and 3 at the
/// distance `distance_code` starts: with 0 (distance 1) a row of 7s; 30 and 31 are reserved, and the image library
/// reads them as distance 0, copying bytes it never wrote.
inline std::vector<std::uint8_t> grey_run_png(int distance_code) {
    std::vector<std::uint8_t> row(25, 7);
    row[0] = 0;
    return png_with_data(24, 1, 8, 0, {},
                         zlib_stream(fixed_deflate({{0, 0}, {7, 0}, {-10, distance_code}, {-10, distance_code}, {-3, distance_code}}), row));
}

/// A w x h colour gradient as a baseline JPEG from the image library's writer (quality 90: colour
/// subsampled in 16 x 16 blocks).
inline std::vector<std::uint8_t> jpeg_bytes(int w = 8, int h = 8) {
    std::vector<std::uint8_t> jpeg;
    std::vector<std::uint8_t> gradient(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < gradient.size(); ++i) gradient[i] = static_cast<std::uint8_t>(i * 5);
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &jpeg, w, h, 3, gradient.data(), 90);
    return jpeg;
}

/// A JPEG's marker segments before its scan data, each as its marker byte and its bytes (the two marker
/// bytes included), then the scan header with the rest of the file as one last segment.
inline std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> jpeg_segments(const std::vector<std::uint8_t>& jpeg) {
    std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> out{{0xD8, {0xFF, 0xD8}}};
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        const std::uint8_t marker = jpeg[at + 1];
        const std::size_t end = marker == 0xDA ? jpeg.size() : at + 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
        out.push_back({marker, std::vector<std::uint8_t>(jpeg.begin() + static_cast<std::ptrdiff_t>(at),
                                                         jpeg.begin() + static_cast<std::ptrdiff_t>(end))});
        at = end;
    }
    return out;
}

/// The segments joined back into a file.
inline std::vector<std::uint8_t> jpeg_join(const std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>>& segments) {
    std::vector<std::uint8_t> out;
    for (const auto& [marker, bytes] : segments) out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

/// Variants of the writer's 32 x 8 JPEG (two blocks of 16 x 16 side by side): `edit` changes its segments.
template <typename Edit>
std::vector<std::uint8_t> jpeg_edited(Edit edit) {
    auto segments = jpeg_segments(jpeg_bytes(32, 8));
    edit(segments);
    return jpeg_join(segments);
}

/// One sample image and what the decoder makes of it whole.
struct ImageSample {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* refusal;  // empty: decodes to width x height; else the reason it is refused with
    std::uint32_t width = 0, height = 0;
    std::optional<std::array<std::uint8_t, 4>> top_left = std::nullopt;  // where its value is exact
    std::size_t needs = 0;  // every cut shorter than this is refused (0: no bound is claimed)
};

/// Every sample: one or more of each format the decoder reads, and a few headers it refuses whole.
inline std::vector<ImageSample> image_samples() {
    using Px = std::array<std::uint8_t, 4>;
    const std::vector<std::uint8_t> two_colours{0, 0, 255, 0, 0, 255, 0, 0};  // red, green (B, G, R, 0)
    const std::vector<std::uint8_t> rows_1bit{0x80, 0, 0, 0, 0x40, 0, 0, 0};     // 2 x 2: pixel 0 then pixel 1 set
    const auto join = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Red, green, blue in 5:6:5 bit fields, then one red 16-bit pixel and one blue.
    const std::vector<std::uint8_t> masks_565 = join(join(le_bytes(0xF800, 4), le_bytes(0x07E0, 4)), le_bytes(0x001F, 4));
    // Core header: the library counts the palette from 12 bytes past its start, so 6 entries hold 2.
    const std::vector<std::uint8_t> core_palette{0, 0, 255, 0, 255, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    const std::string tga_raw("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x18\0", 18);
    const std::string tga_rle("\0\0\x0a\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x18\0", 18);
    const std::string tga_mapped("\0\x01\x01\0\0\x02\0\x18\0\0\0\0\x02\0\x01\0\x08\0", 18);
    const std::string tga_grey("\0\0\x03\0\0\0\0\0\0\0\0\0\x02\0\x01\0\x08\0", 18);
    const std::string hdr = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n";
    std::vector<std::uint8_t> rle_scanline{2, 2, 0, 8};
    for (int c = 0; c < 4; ++c) rle_scanline.insert(rle_scanline.end(), {0x88, 0x80});
    const std::vector<std::uint8_t> flat_pair{128, 64, 32, 129, 128, 64, 32, 129};
    // Four colours (red, green, blue, white), then codes clear, 0, 1, end in 3 bits each.
    const std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x81, 0, 0, 255, 0, 0, 0, 255, 0,
                                        0, 0, 255, 255, 255, 255, ',', 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x0A, 0, ';'};
    const Px red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // A JPEG frame of one 8 x 8 grey component after a fill byte, and no scan: 18 bytes.
    const std::vector<std::uint8_t> bare_frame{0xFF, 0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0, 0xFF, 0xD9};
    std::vector<std::uint8_t> filled_jpeg = jpeg_bytes();
    filled_jpeg.insert(filled_jpeg.begin(), 3, 0xFF);
    // 3 x 3 grey, interlaced: pass 1 holds pixel (0, 0), pass 4 (2, 0), pass 5 (0, 2) and (2, 2), pass 6 the
    // second column's (1, 0) and (1, 2), pass 7 the middle row; each row of a pass starts with its filter byte.
    const std::vector<std::uint8_t> interlaced_rows{0, 10, 0, 20, 0, 30, 40, 0, 50, 0, 60, 0, 70, 80, 90};
    // Restart interval segments of 1 and 2 blocks, placed before the scan.
    const std::pair<std::uint8_t, std::vector<std::uint8_t>> restart_1{0xDD, {0xFF, 0xDD, 0, 4, 0, 1}},
        restart_2{0xDD, {0xFF, 0xDD, 0, 4, 0, 2}};
    return {
        {"1-bit BMP", bmp_file(62, 2, 2, 1, two_colours, rows_1bit), "", 2, 2, red, 67},
        {"4-bit BMP", bmp_file(62, 3, 1, 4, two_colours, {0x01, 0x00, 0, 0}), "", 3, 1, red, 64},
        {"8-bit BMP", bmp_file(62, 3, 1, 8, two_colours, {1, 0, 1, 0}), "", 3, 1, green, 65},
        {"24-bit BMP", bmp_file(54, 2, 2, 24, {}, std::vector<std::uint8_t>(16, 9)), "", 2, 2, Px{9, 9, 9, 255}, 68},
        {"24-bit BMP stored top row first", bmp_file(54, 2, -2, 24, {}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}),
         "", 2, 2, Px{3, 2, 1, 255}, 68},
        {"16-bit BMP with bit fields", bmp_bytes(40, 66, 2, 1, 16, 3, join(masks_565, {0x00, 0xF8, 0x1F, 0x00})), "", 2, 1,
         red, 70},
        {"32-bit BMP with a 124-byte header", bmp_bytes(124, 138, 2, 1, 32, 0, {0x10, 0x20, 0x30, 0x40, 1, 2, 3, 4}), "",
         2, 1, Px{0x30, 0x20, 0x10, 0x40}, 146},
        {"8-bit BMP with the core header", bmp_bytes(12, 44, 2, 1, 8, 0, join(core_palette, {1, 0, 0, 0})), "", 2, 1,
         green, 46},
        {"24-bit BMP with the core header", bmp_bytes(12, 26, 2, 1, 24, 0, {1, 2, 3, 4, 5, 6, 0, 0}), "", 2, 1,
         Px{3, 2, 1, 255}, 32},
        {"8-bit BMP whose data offset 0 lies inside its headers", bmp_file(0, 2, 1, 8, two_colours, {1, 0, 0, 0}),
         "BMP pixel data offset lies inside its headers"},
        {"8-bit BMP with the core header and its palette where the format puts it",
         bmp_bytes(12, 32, 2, 1, 8, 0, {0, 0, 255, 0, 255, 0, 1, 0, 0, 0}), "BMP palette too short for its pixels"},
        {"raw TGA", text_bytes(tga_raw, std::vector<std::uint8_t>(12, 0x21)), "", 2, 2, Px{0x21, 0x21, 0x21, 255}, 30},
        {"run-length TGA", text_bytes(tga_rle, {0x83, 0x10, 0x20, 0x30}), "", 2, 2, Px{0x30, 0x20, 0x10, 255}},
        {"colour-mapped TGA", text_bytes(tga_mapped, {1, 2, 3, 4, 5, 6, 1, 0}), "", 2, 1, Px{6, 5, 4, 255}, 26},
        {"grey TGA", text_bytes(tga_grey, {7, 8}), "", 2, 1, Px{7, 7, 7, 255}, 20},
        {"PPM", text_bytes("P6\n2 1\n255\n", {1, 2, 3, 4, 5, 6}), "", 2, 1, Px{1, 2, 3, 255}, 17},
        {"PGM with a comment", text_bytes("P5\n# grey\n2 2\n255\n", {10, 20, 30, 40}), "", 2, 2, Px{10, 10, 10, 255}, 22},
        {"16-bit PGM", text_bytes("P5 2 1 65535\n", {1, 2, 3, 4}), "PNM with 16-bit samples is not supported"},
        {"flat HDR", text_bytes(hdr + "\n-Y 1 +X 2\n", flat_pair), "", 2, 1, std::nullopt, 53},
        {"run-length HDR", text_bytes(hdr + "\n-Y 1 +X 8\n", rle_scanline), "", 8, 1, std::nullopt, 57},
        {"flat HDR whose header ends at a line starting with a NUL byte",
         text_bytes(hdr + std::string("\0 made by hand\n", 15) + "-Y 1 +X 2\n", flat_pair), "", 2, 1, std::nullopt, 67},
        {"raw PSD", psd_bytes(0, {10, 11, 20, 21, 30, 31}), "", 2, 1, Px{10, 20, 30, 255}, 46},
        {"run-length PSD", psd_bytes(1, {0, 2, 0, 2, 0, 2, 0xFF, 10, 0xFF, 20, 0xFF, 30}), "", 2, 1, Px{10, 20, 30, 255}},
        {"PNG", png_bytes(2, 1, {10, 20, 30, 40, 50, 60, 70, 80}), "", 2, 1, Px{10, 20, 30, 40}},
        {"PNG with a palette", png_file(2, 1, 8, 3, {{"PLTE", {255, 0, 0, 0, 255, 0}}}, {0, 1, 0}), "", 2, 1, green},
        {"PNG with a palette and transparency", png_file(3, 1, 2, 3, {{"PLTE", {255, 0, 0, 0, 255, 0}}, {"tRNS", {128}}}, {0, 0x10}),
         "", 3, 1, Px{255, 0, 0, 128}},
        {"PNG whose pixel names an entry past its palette", png_file(2, 1, 8, 3, {{"PLTE", {255, 0, 0, 0, 255, 0}}}, {0, 200, 1}),
         "", 2, 1, Px{0, 0, 0, 255}},
        {"PNG whose transparency outruns its palette",
         png_file(2, 1, 8, 3, {{"PLTE", {255, 0, 0, 0, 255, 0}}, {"tRNS", {1, 2, 3}}}, {0, 0, 1}), "bad tRNS len"},
        {"PNG compressed with matches", grey_run_png(0), "", 24, 1, Px{7, 7, 7, 255}},
        {"PNG whose matches use the reserved distance code 30", grey_run_png(30), "PNG image data is not a valid deflate stream"},
        {"PNG whose data chunk reaches a byte past the file", png_with_data_length(1),
         "PNG image data chunk is longer than the bytes left"},
        {"PNG whose data chunk claims 1 GiB", png_with_data_length(0x40000000 - 0x100),
         "PNG image data chunk is longer than the bytes left"},
        {"interlaced PNG", png_file(3, 3, 8, 0, {}, interlaced_rows, 1), "", 3, 3, Px{10, 10, 10, 255}},
        {"JPEG", jpeg_bytes(), "", 8, 8},
        {"JPEG after fill bytes", filled_jpeg, "", 8, 8},
        {"JPEG frame after a fill byte without a scan", bare_frame, "JPEG component that no scan decodes"},
        {"JPEG of two blocks", jpeg_bytes(32, 8), "", 32, 8},
        {"JPEG with a restart interval as long as its scan", jpeg_edited([&](auto& seg) { seg.insert(seg.end() - 1, restart_2); }),
         "", 32, 8},
        {"JPEG with a restart interval and no restart marker",
         jpeg_edited([&](auto& seg) { seg.insert(seg.end() - 1, restart_1); }),
         "JPEG scan holds fewer restart markers than its intervals"},
        {"JPEG without a scan", jpeg_edited([](auto& seg) { seg.back().second = {0xFF, 0xD9}; }),
         "JPEG component that no scan decodes"},
        {"JPEG whose scan leaves out two of its components", jpeg_edited([](auto& seg) {
             std::vector<std::uint8_t>& scan = seg.back().second;  // FF DA, length, count, 3 x (id, tables), 3 bytes
             scan.erase(scan.begin() + 7, scan.begin() + 11);
             scan[3] = 8;
             scan[4] = 1;
         }),
         "JPEG component that no scan decodes"},
        {"progressive JPEG whose only scan holds no DC coefficients", jpeg_edited([](auto& seg) {
             for (auto& [marker, bytes] : seg) {
                 if (marker == 0xC0) bytes[1] = 0xC2;
             }
             seg.back().second[11] = 1;  // the scan's first coefficient
         }),
         "JPEG component that no scan decodes"},
        {"JPEG without Huffman tables", jpeg_edited([](auto& seg) { std::erase_if(seg, [](const auto& s) { return s.first == 0xC4; }); }),
         "JPEG scan uses a table the file does not define"},
        {"JPEG without quantisation tables",
         jpeg_edited([](auto& seg) { std::erase_if(seg, [](const auto& s) { return s.first == 0xDB; }); }),
         "JPEG scan uses a table the file does not define"},
        {"GIF", gif, "", 2, 1, red},
        {"PIC", pic_bytes(0, {1, 2, 3, 4, 5, 6}), "", 2, 1, Px{1, 2, 3, 255}},
        {"run-length PIC", pic_bytes(1, {2, 1, 2, 3}), "", 2, 1, Px{1, 2, 3, 255}},
    };
}

}  // namespace quor::test
