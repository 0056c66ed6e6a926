// libFuzzer entry for the image decoder: a decode is a function of the bytes alone. Each input is decoded
// twice with the stack below the caller filled differently before each; both decodes must agree (the same
// refusal, or the same pixels). Inputs are raw bytes or edits of one of a few small images of each format
// the decoder reads, picked by the first input byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image_decode.h"
#include "fuzz/fuzz_edits.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "image_decode: %s\n", what);
    std::abort();
}

std::string le(std::uint32_t v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>(v >> (8 * i));
    return out;
}

// Small images: 1-bit and 8-bit palette BMPs, a 24-bit BMP, raw and run-length TGAs, a colour-mapped TGA,
// a PPM, a 16-bit PGM, flat and run-length HDRs and a raw PSD.
std::vector<std::string> bases() {
    const auto bmp = [](std::uint32_t offset, std::uint32_t w, std::uint32_t h, std::uint16_t bpp, const std::string& rest) {
        return "BM" + le(0, 4) + le(0, 4) + le(offset, 4) + le(40, 4) + le(w, 4) + le(h, 4) + le(1, 2) + le(bpp, 2) +
               std::string(24, '\0') + rest;
    };
    const std::string two_colours("\0\0\xff\0\0\xff\0\0", 8);
    const std::string hdr = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n";
    std::string rle_scanline("\x02\x02\x00\x08", 4);
    for (int c = 0; c < 4; ++c) rle_scanline += std::string("\x88\x80", 2);
    return {
        bmp(62, 2, 2, 1, two_colours + std::string("\x80\0\0\0\x40\0\0\0", 8)),
        bmp(62, 3, 1, 8, two_colours + std::string("\x01\0\x01\0", 4)),
        bmp(54, 2, 2, 24, std::string(16, '\x09')),
        std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x18\0", 18) + std::string(12, '\x21'),
        std::string("\0\0\x0a\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x18\0", 18) + std::string("\x83\x10\x20\x30", 4),
        std::string("\0\x01\x01\0\0\x02\0\x18\0\0\0\0\x02\0\x01\0\x08\0", 18) + std::string("\x01\x02\x03\x04\x05\x06\x01\x00", 8),
        std::string("P6\n2 1\n255\n\x01\x02\x03\x04\x05\x06", 17),
        std::string("P5 2 1 65535\n\x01\x02\x03\x04", 17),
        hdr + "-Y 1 +X 2\n" + std::string("\x80\x40\x20\x81\x80\x40\x20\x81", 8),
        hdr + "-Y 1 +X 8\n" + rle_scanline,
        std::string("8BPS\0\x01\0\0\0\0\0\0\0\x03\0\0\0\x01\0\0\0\x02\0\x08\0\x03", 26) + std::string(14, '\0') +
            std::string("\0\x0a\0\x14\0\x1e", 6),
    };
}

[[gnu::noinline]] void fill_stack(std::uint8_t fill) {
    volatile std::uint8_t area[64 * 1024];
    for (std::size_t i = 0; i < sizeof area; ++i) area[i] = fill;
}

[[gnu::noinline]] std::optional<quor::EmbeddedImage> decode_over(std::uint8_t fill, const std::string& doc, std::string& reason) {
    fill_stack(fill);
    return quor::decode_image_rgba(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(doc.data()), doc.size()), &reason);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> kBases = bases();
    if (size == 0) return 0;
    const std::string doc = quor::fuzz::edited_document(kBases[data[0] % kBases.size()], data + 1, size - 1);
    std::string reason_a, reason_b;
    const auto a = decode_over(0x11, doc, reason_a);
    const auto b = decode_over(0xEE, doc, reason_b);
    if (a.has_value() != b.has_value() || reason_a != reason_b) fail("two decodes of the same bytes disagree");
    if (!a) {
        if (reason_a.empty()) fail("refused without a reason");
        return 0;
    }
    if (a->width != b->width || a->height != b->height || a->rgba != b->rgba)
        fail("two decodes of the same bytes give different pixels");
    if (a->rgba.size() != std::size_t{a->width} * a->height * 4u) fail("the pixels do not match the size");
    return 0;
}
