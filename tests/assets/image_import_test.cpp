#include "engine/core/text_util.h"
#include "engine/assets/image_import.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>


#include "engine/assets/image_decode.h"
#include "tests/assets/decode_over.h"
#include "tests/assets/image_samples.h"
#include "tests/assets/png_bytes.h"

namespace quor {
namespace {

/// A folder of the temporary folder that is this process's alone: test runs that share the machine never write into
/// each other's files.
std::filesystem::path own_temp_folder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

using test::bmp_file;
using test::decode_over;
using test::jpeg_bytes;
using test::png_bytes;
using test::psd_bytes;
using test::text_bytes;

std::vector<std::uint8_t> pixel(const PbrTextureSet& set, const std::vector<std::uint8_t>& map, std::uint32_t x,
                                std::uint32_t y) {
    const std::size_t at = (static_cast<std::size_t>(y) * set.width + x) * 4u;
    return {map[at], map[at + 1], map[at + 2], map[at + 3]};
}

TEST(ImageImport, LargeImagesAreHeldTo2048OnTheLongerSide) {
    struct Case {
        std::uint32_t w, h, out_w, out_h;
    };
    for (const Case& c : {Case{4096, 1024, 2048, 512}, Case{3000, 1, 2048, 1}, Case{2048, 2048, 2048, 2048},
                          Case{1, 5000, 1, 2048}}) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.w) * c.h * 4u, 0);
        // Column x carries x mod 256 in red so the nearest-neighbour source column can be checked.
        for (std::uint32_t y = 0; y < c.h; ++y) {
            for (std::uint32_t x = 0; x < c.w; ++x) rgba[(static_cast<std::size_t>(y) * c.w + x) * 4u] = x % 256u;
        }
        const PbrTextureSet set = build_pbr_set_from_rgba(rgba, c.w, c.h, 1.6f, 0.55f, 0.05f);
        EXPECT_EQ(set.width, c.out_w) << c.w << "x" << c.h;
        EXPECT_EQ(set.height, c.out_h) << c.w << "x" << c.h;
        const std::size_t size = static_cast<std::size_t>(c.out_w) * c.out_h * 4u;
        EXPECT_EQ(set.albedo.size(), size);
        EXPECT_EQ(set.normal.size(), size);
        EXPECT_EQ(set.orm.size(), size);
        if (c.w == 4096) {
            EXPECT_EQ(set.albedo[5u * 4u], 10u);  // output column 5 takes source column 10
        }
    }
}

TEST(ImageImport, OrmAndNormalBytesFollowTheBrightnessAndConstants) {
    const std::vector<std::uint8_t> black{0, 0, 0, 255};
    const PbrTextureSet one = build_pbr_set_from_rgba(black, 1, 1, 1.6f, 0.55f, 0.05f);
    EXPECT_EQ(pixel(one, one.orm, 0, 0), (std::vector<std::uint8_t>{183, 140, 12, 255}));
    EXPECT_EQ(pixel(one, one.normal, 0, 0), (std::vector<std::uint8_t>{127, 127, 255, 255}));
    EXPECT_EQ(one.albedo, black);

    const std::vector<std::uint8_t> white{255, 255, 255, 255};
    const PbrTextureSet bright = build_pbr_set_from_rgba(white, 1, 1, 1.6f, 0.55f, 0.05f);
    EXPECT_EQ(bright.orm[0], 255u);

    struct Case {
        float roughness, metallic;
        std::uint8_t g, b;
    };
    for (const Case& c : {Case{0.0f, -1.0f, 10, 0}, Case{2.0f, 2.0f, 255, 255}, Case{0.04f, 0.5f, 10, 127}}) {
        const PbrTextureSet set = build_pbr_set_from_rgba(black, 1, 1, 1.0f, c.roughness, c.metallic);
        EXPECT_EQ(set.orm[1], c.g) << c.roughness;
        EXPECT_EQ(set.orm[2], c.b) << c.metallic;
    }
}

TEST(ImageImport, SobelNormalsWrapAroundTheEdges) {
    // 4 x 2: columns 0-1 black, columns 2-3 white.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t v = x < 2 ? 0 : 255;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    }
    const PbrTextureSet set = build_pbr_set_from_rgba(rgba, 4, 2, 1.0f, 0.55f, 0.05f);
    // Column 1 (black) has the bright column 2 on its right: dx = 4k, n leans towards -x.
    const auto c1 = pixel(set, set.normal, 1, 0);
    const float dx = 4.0f;
    const float nx = -dx / std::sqrt(dx * dx + 1.0f);
    EXPECT_EQ(c1[0], static_cast<std::uint8_t>(255.0f * (0.5f * nx + 0.5f)));
    EXPECT_LT(c1[0], 127u);
    EXPECT_EQ(c1[1], 127u);
    // Column 0 (black) sees the bright last column on its left through the wrap: leans towards +x.
    EXPECT_GT(pixel(set, set.normal, 0, 0)[0], 127u);
    // Column 3 (bright) sees black column 0 on its right: leans towards +x as well.
    EXPECT_GT(pixel(set, set.normal, 3, 1)[0], 127u);

    const PbrTextureSet flat = build_pbr_set_from_rgba(rgba, 4, 2, 0.0f, 0.55f, 0.05f);
    for (std::uint32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(pixel(flat, flat.normal, x, 1), (std::vector<std::uint8_t>{127, 127, 255, 255}));
    }
}

TEST(ImageImport, EncodedBytesAndFilesDecodeOrFailWithTheirTexts) {
    const std::vector<std::uint8_t> rgba{10, 20, 30, 40, 50, 60, 70, 80};
    const std::vector<std::uint8_t> png = png_bytes(2, 1, rgba);
    std::string error;
    const auto set = load_pbr_texture_image_bytes(png, 1.6f, 0.55f, 0.05f, &error);
    ASSERT_TRUE(set) << error;
    EXPECT_EQ(set->albedo, rgba);

    EXPECT_FALSE(load_pbr_texture_image_bytes({}, 1.6f, 0.55f, 0.05f, &error));
    EXPECT_EQ(error, "Empty image buffer");
    const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(load_pbr_texture_image_bytes(junk, 1.6f, 0.55f, 0.05f, &error));
    EXPECT_EQ(error.rfind("stb_image decode failed: ", 0), 0u) << error;
    EXPECT_GT(error.size(), std::string("stb_image decode failed: ").size());

    const auto dir = own_temp_folder("quor_image_import_test");
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(load_pbr_texture_image_file(dir, 1.6f, 0.55f, 0.05f, &error));
    EXPECT_EQ(error, "Texture file not found: " + quor::detail::echoed_path(dir.string(), quor::detail::kNoQuote));
    {
        std::ofstream(dir / "wall.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                 static_cast<std::streamsize>(png.size()));
        std::ofstream(dir / "bad.png", std::ios::binary) << "garbage";
    }
    const auto from_file = load_pbr_texture_image_file(dir / "wall.png", 1.6f, 0.55f, 0.05f, &error);
    ASSERT_TRUE(from_file) << error;
    EXPECT_EQ(*from_file, *set);
    EXPECT_FALSE(load_pbr_texture_image_file(dir / "bad.png", 1.6f, 0.55f, 0.05f, &error));
    EXPECT_EQ(error.rfind("stb_image failed to load bad.png: ", 0), 0u) << error;
    std::filesystem::remove_all(dir);
}

TEST(ImageImport, AHeaderTheLibraryRefusesFailsWithTheLibrarysReasonForItsFormat) {
    const std::vector<std::uint8_t> two_colours{0, 0, 255, 0, 0, 255, 0, 0};
    const auto with_palette = [&](const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> out = two_colours;
        out.insert(out.end(), data.begin(), data.end());
        return out;
    };
    // 2 x 2 run-length images: two pixels of entry 1, end of row, two of entry 0, end of image.
    const std::vector<std::uint8_t> rle8{2, 1, 0, 0, 2, 0, 0, 1};
    const std::vector<std::uint8_t> rle4{2, 0x11, 0, 0, 2, 0, 0, 1};
    // A PNG whose header chunk is one byte short.
    std::vector<std::uint8_t> short_ihdr = text_bytes("\x89PNG\r\n\x1A\n", {0, 0, 0, 12, 'I', 'H', 'D', 'R'});
    short_ihdr.insert(short_ihdr.end(), 16, 0);
    struct Row {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Row rows[] = {
        {"8-bit run-length BMP", test::bmp_bytes(40, 62, 2, 2, 8, 1, with_palette(rle8)), "BMP RLE"},
        {"4-bit run-length BMP", test::bmp_bytes(40, 62, 2, 2, 4, 2, with_palette(rle4)), "BMP RLE"},
        {"BMP holding a PNG", test::bmp_bytes(40, 54, 2, 2, 0, 5, std::vector<std::uint8_t>(8, 0)), "BMP JPEG/PNG"},
        {"PNG with a short header chunk", short_ihdr, "bad IHDR len"},
        {"bytes of no format", text_bytes("not an image", {}), "unknown image type"},
    };
    const auto dir = own_temp_folder("quor_image_refused_test");
    std::filesystem::create_directories(dir);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string error;
        EXPECT_FALSE(load_pbr_texture_image_bytes(row.bytes, 1.6f, 0.55f, 0.05f, &error));
        EXPECT_EQ(error, std::string("stb_image decode failed: ") + row.reason);
        std::ofstream(dir / "refused.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(row.bytes.data()), static_cast<std::streamsize>(row.bytes.size()));
        EXPECT_FALSE(load_pbr_texture_image_file(dir / "refused.bmp", 1.6f, 0.55f, 0.05f, &error));
        EXPECT_EQ(error, std::string("stb_image failed to load refused.bmp: ") + row.reason);
    }
    std::filesystem::remove_all(dir);
}

TEST(ImageImport, ImagesClaimingTooManyPixelsAreRefusedBeforeDecoding) {
    // A BMP header claiming 30000 x 30000 pixels with no pixel data behind it.
    std::vector<std::uint8_t> bmp(54, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put(10, 54);
    put(14, 40);
    put(18, 30000);
    put(22, 30000);
    bmp[26] = 1;
    bmp[28] = 24;
    std::string error;
    EXPECT_FALSE(load_pbr_texture_image_bytes(bmp, 1.6f, 0.55f, 0.05f, &error));
    EXPECT_EQ(error.rfind("stb_image decode failed: ", 0), 0u) << error;

    EmbeddedImage big{9000, 3, std::vector<std::uint8_t>(9000u * 3u * 4u, 7)};
    limit_image_size(big, 8192);
    EXPECT_EQ(big.width, 8192u);
    EXPECT_EQ(big.height, 2u);
    EXPECT_EQ(big.rgba.size(), 8192u * 2u * 4u);
}

TEST(ImageImport, HeadersClaimingMorePixelsThanTheirBytesHoldAreRefusedBeforeDecoding) {
    // TGA: 18-byte header (type, width, height, 24 bits per pixel) and the bytes that follow.
    const auto tga = [](std::uint8_t type, std::uint16_t w, std::uint16_t h, std::vector<std::uint8_t> data) {
        std::vector<std::uint8_t> out(18, 0);
        out[2] = type;
        out[12] = static_cast<std::uint8_t>(w);
        out[13] = static_cast<std::uint8_t>(w >> 8);
        out[14] = static_cast<std::uint8_t>(h);
        out[15] = static_cast<std::uint8_t>(h >> 8);
        out[16] = 24;
        out.insert(out.end(), data.begin(), data.end());
        return out;
    };
    std::vector<std::uint8_t> long_run;  // 64 packets of 128 pixels: 8192 pixels in 256 bytes
    for (int k = 0; k < 64; ++k) long_run.insert(long_run.end(), {0xFF, 1, 2, 3});
    struct Row {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::uint32_t width, height;  // 0 x 0 when refused
        const char* reason;
    };
    const Row rows[] = {
        {"41-byte run-length TGA of 61437 x 253", tga(10, 61437, 253, std::vector<std::uint8_t>(23, 0x80)), 0, 0,
         "image data too short for its dimensions"},
        {"raw TGA of 100 x 100 with 10 pixels", tga(2, 100, 100, std::vector<std::uint8_t>(30, 9)), 0, 0,
         "image data too short for its dimensions"},
        {"run-length TGA of 8192 x 1 in 64 packets", tga(10, 8192, 1, long_run), 8192, 1, ""},
        {"run-length TGA of 2 x 1", tga(10, 2, 1, {0x81, 30, 20, 10}), 2, 1, ""},
        {"raw TGA of 1 x 2", tga(2, 1, 2, {1, 2, 3, 4, 5, 6}), 1, 2, ""},
        {"PNG of 2 x 1", png_bytes(2, 1, {10, 20, 30, 40, 50, 60, 70, 80}), 2, 1, ""},
    };
    const auto dir = own_temp_folder("quor_image_budget_test");
    std::filesystem::create_directories(dir);
    for (const Row& r : rows) {
        std::string reason;
        const auto image = decode_image_rgba(r.bytes, &reason);
        std::ofstream(dir / "image", std::ios::binary)
            .write(reinterpret_cast<const char*>(r.bytes.data()), static_cast<std::streamsize>(r.bytes.size()));
        std::string file_reason;
        const auto from_file = decode_image_file_rgba(dir / "image", &file_reason);
        if (r.width == 0) {
            EXPECT_FALSE(image) << r.what;
            EXPECT_EQ(reason, r.reason) << r.what;
            EXPECT_FALSE(from_file) << r.what;
            EXPECT_EQ(file_reason, r.reason) << r.what;
            continue;
        }
        ASSERT_TRUE(image) << r.what << ": " << reason;
        EXPECT_EQ(image->width, r.width) << r.what;
        EXPECT_EQ(image->height, r.height) << r.what;
        ASSERT_TRUE(from_file) << r.what << ": " << file_reason;
        EXPECT_EQ(from_file->rgba, image->rgba) << r.what;
    }
    const auto run = decode_image_rgba(tga(10, 2, 1, {0x81, 30, 20, 10}));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->rgba, (std::vector<std::uint8_t>{10, 20, 30, 255, 10, 20, 30, 255}));
    std::filesystem::remove_all(dir);
}


// Each format's header is checked before the library decodes (offsets, palette size, the pixels its
// dimensions need against the bytes present), so a decode is a function of the file's bytes alone: the
// same file decodes to the same pixels, or is refused with a reason, whatever memory the decoder is given.
TEST(ImageImport, HeadersAreCheckedSoADecodeDependsOnTheBytesAlone) {
    const std::vector<std::uint8_t> two_colours{0, 0, 255, 0, 0, 255, 0, 0};  // red, green (B, G, R, 0)
    const std::vector<std::uint8_t> rows_1bit{0x80, 0, 0, 0, 0x40, 0, 0, 0};     // 2 x 2: pixel 0 then pixel 1 set
    const auto psd = [](const std::vector<std::uint8_t>& planes) { return psd_bytes(0, planes); };
    const std::string hdr_head = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n";
    // An 8 x 8 JPEG from the library's writer, whole and cut after its headers and first bytes of data.
    const std::vector<std::uint8_t> jpeg = jpeg_bytes();
    const std::vector<std::uint8_t> jpeg_cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() - 20));
    struct Row {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;  // empty: decodes; null: decodes or is refused, the same both times
        std::uint32_t width = 0, height = 0;
    };
    const Row rows[] = {
        {"1-bit BMP whose data offset 0 lies inside its headers", bmp_file(0, 8, 2, 1, two_colours, rows_1bit),
         "BMP pixel data offset lies inside its headers"},
        {"BMP whose data offset lies past its end", bmp_file(4000, 2, 2, 24, {}, std::vector<std::uint8_t>(16, 9)),
         "BMP pixel data offset lies past the end of the file"},
        {"1-bit BMP with one palette entry and a pixel naming the second", bmp_file(58, 2, 2, 1, {0, 0, 255, 0}, rows_1bit),
         "BMP pixel refers past the end of its palette"},
        {"8-bit BMP with two palette entries and a pixel naming entry 7",
         bmp_file(62, 2, 1, 8, two_colours, {1, 7, 0, 0}), "BMP pixel refers past the end of its palette"},
        {"24-bit BMP missing its last row", bmp_file(54, 2, 2, 24, {}, std::vector<std::uint8_t>(8, 9)),
         "image data too short for its dimensions"},
        {"1-bit BMP with its two palette entries", bmp_file(62, 2, 2, 1, two_colours, rows_1bit), "", 2, 2},
        {"8-bit BMP with a short palette its pixels stay within", bmp_file(62, 2, 1, 8, two_colours, {1, 0, 0, 0}), "", 2, 1},
        {"24-bit BMP", bmp_file(54, 2, 2, 24, {}, std::vector<std::uint8_t>(16, 9)), "", 2, 2},
        {"32-bit raw TGA with a quarter of its bytes",
         text_bytes(std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x08\0\x08\0\x20\0", 18), std::vector<std::uint8_t>(64, 5)),
         "image data too short for its dimensions"},
        {"8-bit colour-mapped TGA missing pixels",
         text_bytes(std::string("\0\x01\x01\0\0\x02\0\x18\0\0\0\0\x04\0\x01\0\x08\0", 18), {1, 2, 3, 4, 5, 6, 1, 0}),
         "image data too short for its dimensions"},
        {"8-bit colour-mapped TGA",
         text_bytes(std::string("\0\x01\x01\0\0\x02\0\x18\0\0\0\0\x02\0\x01\0\x08\0", 18), {1, 2, 3, 4, 5, 6, 1, 0}),
         "", 2, 1},
        {"PPM missing samples", text_bytes("P6\n2 2\n255\n", {1, 2, 3, 4, 5, 6}), "image data too short for its dimensions"},
        {"16-bit PGM", text_bytes("P5 2 1 65535\n", {1, 2, 3, 4}), "PNM with 16-bit samples is not supported"},
        {"PGM with maximum value 0", text_bytes("P5 1 1 0\n", {0}), "PNM maximum value must be 1 to 65535"},
        {"PPM", text_bytes("P6\n# made by hand\n2 1\n255\n", {1, 2, 3, 4, 5, 6}), "", 2, 1},
        {"flat HDR missing a pixel", text_bytes(hdr_head + "-Y 1 +X 2\n", {128, 128, 128, 128}),
         "image data too short for its dimensions"},
        {"run-length HDR cut inside a scanline", text_bytes(hdr_head + "-Y 1 +X 8\n", {2, 2, 0, 8, 136, 100}),
         "image data too short for its dimensions"},
        {"flat HDR", text_bytes(hdr_head + "-Y 1 +X 2\n", {128, 64, 32, 129, 128, 64, 32, 129}), "", 2, 1},
        {"raw PSD missing its blue plane", psd({0, 10, 0, 20}), "image data too short for its dimensions"},
        {"raw PSD", psd({0, 10, 0, 20, 0, 30}), "", 2, 1},
        {"PNG", test::png_bytes(2, 1, {10, 20, 30, 40, 50, 60, 70, 80}), "", 2, 1},
        {"JPEG", jpeg, "", 8, 8},
        {"JPEG cut short", jpeg_cut, nullptr},
    };
    for (const Row& row : rows) {
        std::string reason_a, reason_b;
        const auto a = decode_over(0x11, row.bytes, reason_a);
        const auto b = decode_over(0xEE, row.bytes, reason_b);
        if (row.reason == nullptr) {
            ASSERT_EQ(a.has_value(), b.has_value()) << row.what;
            EXPECT_EQ(reason_a, reason_b) << row.what;
            if (a) {
                EXPECT_EQ(a->rgba, b->rgba) << row.what;
            }
            continue;
        }
        if (*row.reason != '\0') {
            EXPECT_FALSE(a) << row.what;
            EXPECT_EQ(reason_a, row.reason) << row.what;
            EXPECT_FALSE(b) << row.what;
            continue;
        }
        ASSERT_TRUE(a) << row.what << ": " << reason_a;
        ASSERT_TRUE(b) << row.what << ": " << reason_b;
        EXPECT_EQ(a->width, row.width) << row.what;
        EXPECT_EQ(a->height, row.height) << row.what;
        EXPECT_EQ(a->rgba, b->rgba) << row.what;
    }
    // The palette colours come through: the file's first row is the bottom one (green then red), its second
    // the top one (red then green).
    std::string reason;
    const auto two = decode_over(0x11, bmp_file(62, 2, 2, 1, two_colours, rows_1bit), reason);
    ASSERT_TRUE(two) << reason;
    EXPECT_EQ(two->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 255, 0, 0, 255}));
}


// Every sample of every format, whole and cut at every length: a cut decodes the same pixels over two
// different fills of the memory the decoder meets, or is refused both times with the same reason. A cut
// inside a header is seen by the header checks exactly as the library reads it (the library reads the
// bytes that are there and zeros past the end), so no field of a header is judged by a value the library
// never sees.
TEST(ImageImport, EveryCutOfEverySampleDecodesTheSameTwiceOrIsRefused) {
    const auto dir = own_temp_folder("quor_image_cut_test");
    std::filesystem::create_directories(dir);
    for (const test::ImageSample& sample : test::image_samples()) {
        SCOPED_TRACE(sample.name);
        std::string reason;
        const auto whole = decode_over(0x11, sample.bytes, reason);
        // The file entry decodes the same.
        std::ofstream(dir / "image", std::ios::binary)
            .write(reinterpret_cast<const char*>(sample.bytes.data()), static_cast<std::streamsize>(sample.bytes.size()));
        std::string file_reason;
        const auto from_file = decode_image_file_rgba(dir / "image", &file_reason);
        ASSERT_EQ(from_file.has_value(), whole.has_value()) << file_reason;
        EXPECT_EQ(file_reason, reason);
        if (whole) {
            EXPECT_EQ(from_file->rgba, whole->rgba);
        }
        if (*sample.refusal != '\0') {
            EXPECT_FALSE(whole);
            EXPECT_EQ(reason, sample.refusal);
        } else {
            ASSERT_TRUE(whole) << reason;
            EXPECT_LE(sample.needs, sample.bytes.size());
            EXPECT_EQ(whole->width, sample.width);
            EXPECT_EQ(whole->height, sample.height);
            if (sample.top_left) {
                EXPECT_EQ((std::array<std::uint8_t, 4>{whole->rgba[0], whole->rgba[1], whole->rgba[2], whole->rgba[3]}),
                          *sample.top_left);
            }
        }
        for (std::size_t length = 0; length <= sample.bytes.size(); ++length) {
            const std::vector<std::uint8_t> cut(sample.bytes.begin(), sample.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            std::string reason_a, reason_b;
            const auto a = decode_over(0x11, cut, reason_a);
            const auto b = decode_over(0xEE, cut, reason_b);
            ASSERT_EQ(a.has_value(), b.has_value()) << "cut to " << length << " bytes";
            if (!a) {
                EXPECT_FALSE(reason_a.empty()) << "cut to " << length << " bytes";
                EXPECT_EQ(reason_a, reason_b) << "cut to " << length << " bytes";
                continue;
            }
            EXPECT_GE(length, sample.needs) << "cut to " << length << " bytes decodes as " << a->width << " x " << a->height;
            EXPECT_EQ(a->rgba.size(), std::size_t{a->width} * a->height * 4u) << "cut to " << length << " bytes";
            EXPECT_EQ(a->width, b->width) << "cut to " << length << " bytes";
            EXPECT_EQ(a->height, b->height) << "cut to " << length << " bytes";
            EXPECT_EQ(a->rgba, b->rgba) << "cut to " << length << " bytes";
        }
    }
    std::filesystem::remove_all(dir);
    // A BMP cut inside the bits-per-pixel field of its info header (one byte of two left) is refused
    // rather than decoded through a palette the library never filled.
    const auto offset_0 = test::bmp_file(0, 2, 1, 8, {0, 0, 255, 0, 0, 255, 0, 0}, {1, 0, 0, 0});
    std::string reason;
    EXPECT_FALSE(decode_over(0x11, std::vector<std::uint8_t>(offset_0.begin(), offset_0.begin() + 29), reason));
    EXPECT_EQ(reason, "BMP header cut short");
}

// Every sample of every format with each of its bytes changed (all bits, and the lowest, a middle and the highest
// bit alone): decoded twice, over memory filled with 0x00 and then with 0xA5, the changed file gives the same
// pixels both times or the same refusal.
TEST(ImageImport, EveryFlippedByteOfEverySampleDecodesTheSameTwiceOrIsRefused) {
    constexpr std::uint8_t kFlips[] = {0xFF, 0x01, 0x10, 0x80};
    for (const test::ImageSample& sample : test::image_samples()) {
        SCOPED_TRACE(sample.name);
        for (std::size_t at = 0; at < sample.bytes.size(); ++at) {
            for (const std::uint8_t flip : kFlips) {
                std::vector<std::uint8_t> changed = sample.bytes;
                changed[at] ^= flip;
                std::string reason_a, reason_b;
                const auto a = decode_over(0x00, changed, reason_a);
                const auto b = decode_over(0xA5, changed, reason_b);
                const std::string where = "byte " + std::to_string(at) + " xor " + std::to_string(flip);
                ASSERT_EQ(a.has_value(), b.has_value()) << where << ": " << reason_a << reason_b;
                if (!a) {
                    EXPECT_FALSE(reason_a.empty()) << where;
                    EXPECT_EQ(reason_a, reason_b) << where;
                    continue;
                }
                EXPECT_EQ(a->rgba.size(), std::size_t{a->width} * a->height * 4u) << where;
                EXPECT_EQ(a->width, b->width) << where;
                EXPECT_EQ(a->height, b->height) << where;
                EXPECT_EQ(a->rgba, b->rgba) << where;
            }
        }
    }
}

// The two ways past the format checks a decode once took to memory it never wrote, each refused with its reason:
// a JPEG whose start marker follows a fill byte (checked as the library reads it) and a PNG whose compressed data
// uses a reserved distance code (refused by the strict inflater before the library sees it). The same JPEG with a
// scan decodes exactly as without the fill bytes.
TEST(ImageImport, FillBytesBeforeAJpegAndReservedDeflateCodesInAPngAreChecked) {
    const std::vector<std::uint8_t> bare_frame{0xFF, 0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0, 0xFF, 0xD9};
    ASSERT_EQ(bare_frame.size(), 18u);
    for (const int code : {30, 31}) {
        SCOPED_TRACE(code);
        std::string reason;
        EXPECT_FALSE(decode_over(0x00, test::grey_run_png(code), reason));
        EXPECT_EQ(reason, "PNG image data is not a valid deflate stream");
    }
    std::string reason;
    EXPECT_FALSE(decode_over(0x00, bare_frame, reason));
    EXPECT_EQ(reason, "JPEG component that no scan decodes");
    // With distance code 0 (distance 1) the matches repeat the 7.
    const auto png = decode_over(0x00, test::grey_run_png(0), reason);
    ASSERT_TRUE(png) << reason;
    for (std::size_t i = 0; i < png->rgba.size(); ++i) EXPECT_EQ(png->rgba[i], i % 4 == 3 ? 255 : 7) << i;
    const std::vector<std::uint8_t> jpeg = jpeg_bytes();
    for (const std::size_t fill : {1u, 2u, 7u}) {
        std::vector<std::uint8_t> filled(fill, 0xFF);
        filled.insert(filled.end(), jpeg.begin(), jpeg.end());
        const auto a = decode_over(0x00, jpeg, reason);
        const auto b = decode_over(0xA5, filled, reason);
        ASSERT_TRUE(a && b) << reason;
        EXPECT_EQ(a->rgba, b->rgba) << fill << " fill bytes";
    }
}

}  // namespace
}  // namespace quor
