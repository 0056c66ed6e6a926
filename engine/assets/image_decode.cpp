#include "engine/assets/image_decode.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <libdeflate.h>
#include <stb_image.h>

#include "engine/core/crc32.h"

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

// The format the image library takes the bytes for: its own tests, in its own order (the run-length TGA test,
// which accepts almost anything, last). A JPEG may begin with fill bytes (0xFF) before its start marker.
enum class Format { png, bmp, gif, psd, pic, jpeg, pnm, hdr, other };

bool holds_at(std::span<const std::uint8_t> b, std::size_t at, std::string_view magic) {
    return b.size() >= at && b.size() - at >= magic.size() && std::memcmp(b.data() + at, magic.data(), magic.size()) == 0;
}

// Where the bytes after a JPEG's start marker begin (past any fill bytes before it); 0 when the bytes hold
// no start marker there.
std::size_t jpeg_body(std::span<const std::uint8_t> b) {
    if (b.empty() || b[0] != 0xFF) return 0;
    std::size_t at = 1;
    while (at < b.size() && b[at] == 0xFF) ++at;
    return at < b.size() && b[at] == 0xD8 ? at + 1 : 0;
}

Format library_format(std::span<const std::uint8_t> b) {
    if (holds_at(b, 0, "\x89PNG\r\n\x1A\n")) return Format::png;
    if (holds_at(b, 0, "BM")) {
        const std::uint32_t info = b.size() >= 18 ? std::uint32_t(b[14]) | std::uint32_t(b[15]) << 8 |
                                                        std::uint32_t(b[16]) << 16 | std::uint32_t(b[17]) << 24
                                                  : 0;
        if (info == 12 || info == 40 || info == 56 || info == 108 || info == 124) return Format::bmp;
    }
    if (holds_at(b, 0, "GIF87a") || holds_at(b, 0, "GIF89a")) return Format::gif;
    if (holds_at(b, 0, "8BPS")) return Format::psd;
    if (holds_at(b, 0, "\x53\x80\xF6\x34") && holds_at(b, 88, "PICT")) return Format::pic;
    if (jpeg_body(b) != 0) return Format::jpeg;
    if (holds_at(b, 0, "P5") || holds_at(b, 0, "P6")) return Format::pnm;
    if (holds_at(b, 0, "#?RADIANCE\n") || holds_at(b, 0, "#?RGBE\n")) return Format::hdr;
    return Format::other;
}

// The library's reason for bytes its information call refused. That call tries every format in turn, so the reason it
// leaves is the last format's ("unknown image type"), not that of the format the bytes are in. The loader tests the
// formats as `library_format` does and reads the same header first, allocating nothing of the image's size before
// it, so it fails at the same place with that format's own reason (a run-length BMP: "BMP RLE"). Not for a PIC (whose
// loader allocates the image before it reads the packets the information call checks) nor for what the run-length
// TGA test takes (its loader accepts more than its information call).
std::string refused_header_text(std::span<const std::uint8_t> bytes) {
    const std::string tried_all = failure_text();
    const Format format = library_format(bytes);
    if (format == Format::other || format == Format::pic) return tried_all;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) return failure_text();
    stbi_image_free(pixels);
    return tried_all;
}

// Most pixels the encoded bytes `b` can describe in `format`, from the densest coding of each format (the
// longest run or code per byte). A header claiming more describes pixels that are not in the bytes, which the
// decoder would only fill in at the cost of time and memory.
std::uint64_t most_pixels_held(Format format, std::span<const std::uint8_t> b) {
    std::uint64_t per_byte = 1;
    switch (format) {
        case Format::png: per_byte = 8u * 1032u; break;  // deflate expands at most 1032-fold, at one bit per pixel
        case Format::jpeg: per_byte = 1024u; break;      // at least one bit per 8x8 block, with room to spare
        case Format::gif: per_byte = 4096u; break;       // a 12-bit code stands for at most 4096 pixels
        case Format::bmp: per_byte = 8u; break;          // one bit per pixel, no runs
        case Format::psd:
        case Format::hdr: per_byte = 64u; break;  // runs of at most 128 pixels in two bytes
        case Format::pic: per_byte = 32768u; break;  // runs of up to 65535 pixels in a few bytes
        case Format::pnm: per_byte = 1u; break;
        case Format::other:
            if (b.size() >= 3 && (b[2] & 8u) != 0) per_byte = 64u;  // run-length TGA: at most 128 pixels per two-byte packet
            break;
    }
    return std::min<std::uint64_t>(b.size(), 1ull << 40) * per_byte;
}

bool bytes_hold(Format format, std::span<const std::uint8_t> b, int w, int h) {
    return static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) <= most_pixels_held(format, b);
}

constexpr const char* kTooShort = "image data too short for its dimensions";

constexpr const char* kBmpHeaderCut = "BMP header cut short";

// Reads the encoded bytes the way the image library does: past the end every single byte reads as 0.
// A field of several bytes is present whole or not at all: where the file ends inside it, the library
// reads the bytes that are there and zeros after them, so no one value stands for what the library
// sees and the field reads as missing.
struct ByteReader {
    std::span<const std::uint8_t> b;
    std::uint64_t pos = 0;
    bool at_end() const { return pos >= b.size(); }
    std::uint8_t get8() { return at_end() ? 0 : b[pos++]; }
    bool holds(std::uint64_t at, std::uint64_t n) const { return at <= b.size() && n <= b.size() - at; }
    std::optional<std::uint32_t> le16(std::uint64_t at) const {
        if (!holds(at, 2)) return std::nullopt;
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
    }
    std::optional<std::uint32_t> le32(std::uint64_t at) const {
        if (!holds(at, 4)) return std::nullopt;
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
               std::uint32_t(b[at + 3]) << 24;
    }
    std::optional<std::uint32_t> be16(std::uint64_t at) const {
        if (!holds(at, 2)) return std::nullopt;
        return std::uint32_t(b[at]) << 8 | std::uint32_t(b[at + 1]);
    }
    std::optional<std::uint32_t> be32(std::uint64_t at) const {
        if (!holds(at, 4)) return std::nullopt;
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
               std::uint32_t(b[at + 3]);
    }
};

// BMP: the headers are whole, the pixel data lies past them and inside the file, every row is present,
// and a palette image's pixels name only palette entries the file holds (the library reads the rest of
// its palette from memory it never filled).
const char* bmp_fault(std::span<const std::uint8_t> b, std::uint64_t w, std::uint64_t h) {
    const ByteReader r{b};
    const std::optional<std::uint32_t> info_size = r.le32(14);
    if (!info_size) return kBmpHeaderCut;
    const std::uint32_t hsz = *info_size;
    if (hsz != 12 && hsz != 40 && hsz != 56 && hsz != 108 && hsz != 124) return nullptr;  // not a BMP the library reads
    // Every field read below lies inside the two headers.
    if (!r.holds(0, 14 + std::uint64_t{hsz})) return kBmpHeaderCut;
    const auto offset = static_cast<std::int64_t>(static_cast<std::int32_t>(*r.le32(10)));
    const std::uint32_t bpp = *r.le16(hsz == 12 ? 24 : 28);
    const std::uint32_t compress = hsz == 12 ? 0 : *r.le32(30);
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;  // refused by the library
    const bool masks_follow = (hsz == 40 || hsz == 56) && (bpp == 16 || bpp == 32) && compress == 3;
    const std::int64_t headers = 14 + static_cast<std::int64_t>(hsz) + (masks_follow ? 12 : 0);
    if (offset < headers) return "BMP pixel data offset lies inside its headers";
    if (static_cast<std::uint64_t>(offset) > b.size()) return "BMP pixel data offset lies past the end of the file";
    const std::uint64_t row = (w * bpp + 7) / 8;
    const std::uint64_t stride = (row + 3) / 4 * 4;
    if (static_cast<std::uint64_t>(offset) + stride * (h - 1) + row > b.size()) return kTooShort;
    if (bpp > 8) return nullptr;
    // The palette entries as the library counts them from the data offset.
    const std::int64_t entries = hsz == 12 ? (offset - 14 - 24) / 3 : (offset - 14 - static_cast<std::int64_t>(hsz)) >> 2;
    if (entries < 1) return "BMP palette too short for its pixels";
    if (entries >= (std::int64_t{1} << bpp)) return nullptr;
    for (std::uint64_t y = 0; y < h; ++y) {
        const std::uint8_t* line = b.data() + offset + y * stride;
        for (std::uint64_t x = 0; x < w; ++x) {
            const std::uint8_t byte = line[x * bpp / 8];
            const unsigned index = bpp == 8 ? byte : bpp == 4 ? (x % 2 == 0 ? byte >> 4 : byte & 15u) : (byte >> (7 - x % 8)) & 1u;
            if (index >= static_cast<std::uint64_t>(entries)) return "BMP pixel refers past the end of its palette";
        }
    }
    return nullptr;
}

// TGA: an uncompressed image holds all its pixels (the library leaves rows it cannot read unfilled).
const char* tga_fault(std::span<const std::uint8_t> b, std::uint64_t w, std::uint64_t h) {
    const ByteReader r{b};
    if (!r.holds(0, 18)) return kTooShort;
    const bool indexed = b[1] == 1;
    const std::uint8_t type = b[2];
    if (type >= 8) return nullptr;  // run-length: held by the pixels-per-byte bound
    std::uint64_t need = 18 + std::uint64_t{b[0]};
    if (indexed) need += std::uint64_t{*r.le16(3)} + std::uint64_t{*r.le16(5)} * ((b[7] + 7u) / 8u);
    need += w * h * ((b[16] + 7u) / 8u);
    return need > b.size() ? kTooShort : nullptr;
}

// PNM (binary P5 and P6): 8-bit samples (a maximum value of 1..255) and every sample present (the library
// leaves missing samples unfilled). The header is read the way the library reads it.
const char* pnm_fault(std::span<const std::uint8_t> b, std::uint64_t w, std::uint64_t h) {
    ByteReader r{b};
    r.pos = 2;
    const bool colour = b[1] == '6';
    char c = static_cast<char>(r.get8());
    const auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r'; };
    const auto skip = [&] {
        for (;;) {
            while (!r.at_end() && space(c)) c = static_cast<char>(r.get8());
            if (r.at_end() || c != '#') break;
            while (!r.at_end() && c != '\n' && c != '\r') c = static_cast<char>(r.get8());
        }
    };
    const auto integer = [&] {
        std::uint64_t v = 0;
        while (!r.at_end() && c >= '0' && c <= '9') {
            v = std::min<std::uint64_t>(v * 10 + static_cast<std::uint64_t>(c - '0'), 1ull << 40);
            c = static_cast<char>(r.get8());
        }
        return v;
    };
    skip();
    integer();
    skip();
    integer();
    skip();
    const std::uint64_t max_value = integer();
    if (max_value < 1 || max_value > 65535) return "PNM maximum value must be 1 to 65535";
    // The library converts 16-bit samples to 8 bits as if they were already 8-bit, reading past its own
    // buffer; such images are refused rather than decoded from memory beyond the file.
    if (max_value > 255) return "PNM with 16-bit samples is not supported";
    const std::uint64_t need = r.pos + w * h * (colour ? 3 : 1);
    return need > b.size() ? kTooShort : nullptr;
}

// Radiance HDR: every scanline present. A flat image needs four bytes a pixel; a run-length scanline is
// walked as the library walks it (which, at the end of the bytes, would read zero-length runs forever).
const char* hdr_fault(std::span<const std::uint8_t> b, std::uint64_t w, std::uint64_t h) {
    ByteReader r{b};
    // One header line, read as the library reads it; true when the library takes it for the empty line
    // that ends the header (nothing before the newline, or a NUL byte first: the line is a C string).
    const auto line_ends_header = [&] {
        std::size_t len = 0;
        char c = static_cast<char>(r.get8());
        const char first = c;
        while (!r.at_end() && c != '\n') {
            if (++len == 1023) {
                while (!r.at_end() && r.get8() != '\n') {
                }
                break;
            }
            c = static_cast<char>(r.get8());
        }
        return len == 0 || first == '\0';
    };
    line_ends_header();  // the identifier
    while (!r.at_end() && !line_ends_header()) {
    }
    line_ends_header();  // "-Y height +X width"
    const auto flat_from = [&](std::uint64_t pixels) { return r.pos + pixels * 4 > b.size() ? kTooShort : nullptr; };
    if (w < 8 || w >= 32768) return flat_from(w * h);
    for (std::uint64_t y = 0; y < h; ++y) {
        if (r.pos + 4 > b.size()) return kTooShort;
        const std::uint8_t c1 = r.get8(), c2 = r.get8(), hi = r.get8();
        if (c1 != 2 || c2 != 2 || (hi & 0x80) != 0) {
            r.get8();
            return flat_from(w * h - 1);  // the library starts over, flat, from the second pixel
        }
        if ((std::uint64_t{hi} << 8 | r.get8()) != w) return nullptr;  // refused by the library
        for (int channel = 0; channel < 4; ++channel) {
            for (std::uint64_t x = 0; x < w;) {
                if (r.at_end()) return kTooShort;
                std::uint32_t count = r.get8();
                if (count > 128) {
                    count -= 128;
                    if (count > w - x) return nullptr;  // refused by the library
                    if (r.at_end()) return kTooShort;
                    r.get8();
                } else {
                    if (count > w - x) return nullptr;
                    if (r.pos + count > b.size()) return kTooShort;
                    r.pos += count;
                }
                x += count;
            }
        }
    }
    return nullptr;
}

// PSD: an uncompressed image holds all its channel planes.
const char* psd_fault(std::span<const std::uint8_t> b, std::uint64_t w, std::uint64_t h) {
    const ByteReader r{b};
    const std::optional<std::uint32_t> channels = r.be16(12), depth = r.be16(22);
    if (!channels || !depth) return kTooShort;
    std::uint64_t pos = 26;
    for (int section = 0; section < 3; ++section) {
        const std::optional<std::uint32_t> length = r.be32(pos);
        if (!length) return kTooShort;
        pos += 4 + std::uint64_t{*length};
    }
    const std::optional<std::uint32_t> compression = r.be16(pos);
    if (!compression) return kTooShort;
    if (*compression != 0) return nullptr;  // run-length: held by the pixels-per-byte bound
    const std::uint64_t need = pos + 2 + std::min<std::uint64_t>(*channels, 4) * w * h * (*depth == 16 ? 2 : 1);
    return need > b.size() ? kTooShort : nullptr;
}

// JPEG: the library allocates each component's plane (and a progressive image's coefficients) and its
// quantisation and Huffman tables without filling them, so a decode is a function of the bytes alone only
// when every component the frame declares is decoded, every block of it, with tables the file defines.
// The marker segments are walked as the library walks them, up to the end-of-image marker: every component
// is in a scan (a first DC scan when progressive), every table a scan uses is defined before it, and a scan
// with a restart interval holds a restart marker for each interval boundary (the library ends a scan at a
// boundary without one, leaving the blocks after it unwritten).
const char* jpeg_fault(std::span<const std::uint8_t> b) {
    constexpr int kNoMarker = 0xFF;
    constexpr const char* kCut = "JPEG ends before its end-of-image marker";
    constexpr const char* kMalformed = "JPEG marker segment the decoder cannot read";
    ByteReader r{b};
    r.pos = jpeg_body(b);
    int pending = kNoMarker;  // the marker that ended the last scan's data
    const auto next_marker = [&] {
        if (pending != kNoMarker) return std::exchange(pending, kNoMarker);
        std::uint8_t x = r.get8();
        if (x != 0xFF) return kNoMarker;
        while (x == 0xFF) x = r.get8();
        return int{x};
    };
    bool quant[4] = {}, huff[2][4] = {};
    std::uint32_t restart = 0;
    enum class Read { ok, refused, cut };
    // A table, restart interval, application or comment segment; the library refuses any other here.
    const auto segment = [&](int m) {
        const bool skipped = (m >= 0xE0 && m <= 0xEF) || m == 0xFE;
        if (!skipped && m != 0xDD && m != 0xDB && m != 0xC4) return Read::refused;
        const std::optional<std::uint32_t> length = r.be16(r.pos);
        if (!length) return Read::cut;
        const std::uint64_t start = r.pos + 2;
        if (m == 0xDD) {
            const std::optional<std::uint32_t> interval = r.be16(start);
            if (*length != 4) return Read::refused;
            if (!interval) return Read::cut;
            restart = *interval;
            r.pos = start + 2;
            return Read::ok;
        }
        if (skipped) {
            if (*length < 2) return Read::refused;
            if (!r.holds(r.pos, *length)) return Read::cut;
            r.pos += *length;
            return Read::ok;
        }
        std::int64_t left = std::int64_t{*length} - 2;
        std::uint64_t at = start;
        while (left > 0) {
            if (!r.holds(at, 1)) return Read::cut;
            const unsigned kind = b[at] >> 4, table = b[at] & 15u;
            std::uint64_t size = 0;
            if (m == 0xDB) {
                if (kind > 1 || table > 3) return Read::refused;
                quant[table] = true;
                size = kind == 1 ? 129 : 65;
            } else {
                if (kind > 1 || table > 3) return Read::refused;
                if (!r.holds(at, 17)) return Read::cut;
                huff[kind][table] = true;
                size = 17;
                for (int i = 1; i <= 16; ++i) size += b[at + i];
            }
            at += size;
            left -= static_cast<std::int64_t>(size);
        }
        if (left != 0) return Read::refused;
        if (at > b.size()) return Read::cut;
        r.pos = at;
        return Read::ok;
    };
    const auto failed = [&](Read read) { return read == Read::cut ? kCut : kMalformed; };

    // Before the frame, stray bytes between segments are skipped.
    int m = next_marker();
    while (m != 0xC0 && m != 0xC1 && m != 0xC2) {
        if (const Read read = segment(m); read != Read::ok) return failed(read);
        m = next_marker();
        while (m == kNoMarker) {
            if (r.at_end()) return kCut;
            m = next_marker();
        }
    }
    const bool progressive = m == 0xC2;
    const std::optional<std::uint32_t> frame_length = r.be16(r.pos);
    if (!frame_length || !r.holds(r.pos, std::max<std::uint32_t>(*frame_length, 8))) return kCut;
    const std::uint64_t f = r.pos;
    const unsigned count = b[f + 7];
    if ((count != 1 && count != 3 && count != 4) || *frame_length != 8 + 3 * count) return kMalformed;
    const std::uint64_t width = *r.be16(f + 5), height = *r.be16(f + 3);
    struct Component {
        unsigned id, h, v, quant;
        bool decoded = false;
    };
    Component comps[4];
    unsigned h_max = 1, v_max = 1;
    for (unsigned i = 0; i < count; ++i) {
        const std::uint64_t at = f + 8 + 3 * i;
        comps[i] = {b[at], static_cast<unsigned>(b[at + 1] >> 4), static_cast<unsigned>(b[at + 1] & 15), b[at + 2]};
        if (comps[i].h < 1 || comps[i].h > 4 || comps[i].v < 1 || comps[i].v > 4 || comps[i].quant > 3) return kMalformed;
        h_max = std::max(h_max, comps[i].h);
        v_max = std::max(v_max, comps[i].v);
    }
    r.pos = f + *frame_length;
    const std::uint64_t mcus = (width + 8 * h_max - 1) / (8 * h_max) * ((height + 8 * v_max - 1) / (8 * v_max));
    const auto blocks = [&](const Component& c) {
        const std::uint64_t x = (width * c.h + h_max - 1) / h_max, y = (height * c.v + v_max - 1) / v_max;
        return (x + 7) / 8 * ((y + 7) / 8);
    };

    m = next_marker();
    while (m != 0xD9) {
        if (m == 0xDA) {
            const std::optional<std::uint32_t> scan_length = r.be16(r.pos);
            if (!scan_length || !r.holds(r.pos, std::max<std::uint32_t>(*scan_length, 3))) return kCut;
            const std::uint64_t s = r.pos;
            const unsigned n = b[s + 2];
            if (n < 1 || n > count || *scan_length != 6 + 2 * n) return kMalformed;
            const unsigned spectral_start = b[s + 3 + 2 * n], approx_high = b[s + 5 + 2 * n] >> 4;
            if (!progressive && (spectral_start != 0 || b[s + 5 + 2 * n] != 0)) return kMalformed;
            Component* in_scan[4] = {};
            for (unsigned i = 0; i < n; ++i) {
                const unsigned id = b[s + 3 + 2 * i], dc = b[s + 4 + 2 * i] >> 4, ac = b[s + 4 + 2 * i] & 15u;
                Component* c = std::find_if(comps, comps + count, [&](const Component& k) { return k.id == id; });
                if (c == comps + count || dc > 3 || ac > 3) return kMalformed;
                const bool dc_used = !progressive || (spectral_start == 0 && approx_high == 0);
                const bool ac_used = !progressive || spectral_start != 0;
                if ((dc_used && !huff[0][dc]) || (ac_used && !huff[1][ac]) || (!progressive && !quant[c->quant]))
                    return "JPEG scan uses a table the file does not define";
                in_scan[i] = c;
            }
            r.pos = s + *scan_length;
            // The coded data runs to the first marker other than a restart marker (0xFF 0x00 is a data byte).
            std::uint64_t restarts = 0;
            while (pending == kNoMarker) {
                if (r.at_end()) return kCut;
                if (r.get8() != 0xFF) continue;
                std::uint8_t c = r.get8();
                while (c == 0xFF) c = r.get8();
                if (c >= 0xD0 && c <= 0xD7) {
                    ++restarts;
                } else if (c != 0) {
                    pending = c;
                }
            }
            const std::uint64_t units = n == 1 ? blocks(*in_scan[0]) : mcus;
            if (restart != 0 && (restarts + 1) * restart < units) return "JPEG scan holds fewer restart markers than its intervals";
            if (!progressive || (spectral_start == 0 && approx_high == 0)) {
                for (unsigned i = 0; i < n; ++i) in_scan[i]->decoded = true;
            }
        } else if (m == 0xDC) {
            if (!r.holds(r.pos, 4)) return kCut;
            if (*r.be16(r.pos) != 4 || *r.be16(r.pos + 2) != height) return kMalformed;
            r.pos += 4;
        } else if (const Read read = segment(m); read != Read::ok) {
            return failed(read);
        }
        m = next_marker();
    }
    for (unsigned i = 0; i < count; ++i) {
        if (!comps[i].decoded) return "JPEG component that no scan decodes";
        if (!quant[comps[i].quant]) return "JPEG scan uses a table the file does not define";
    }
    return nullptr;
}

// PNG: the library keeps a palette image's palette in 256 entries, fills those the file gives and looks up
// every pixel's index unchecked, so an index past the palette would show whatever the stack held. The
// library is given the image with each palette padded to 256 entries of opaque black (what other decoders
// show for such an index, which the format calls an error). Empty when the bytes need no padding, and when
// a palette's transparency outruns the palette the file gives (refused by the library, as it must stay).
std::vector<std::uint8_t> png_with_full_palettes(std::span<const std::uint8_t> b) {
    constexpr std::uint32_t kPalette = 0x504C5445, kTransparency = 0x74524E53, kEnd = 0x49454E44;
    constexpr std::uint32_t kFull = 256 * 3;
    const ByteReader r{b};
    if (!r.holds(0, 26) || b[25] != 3) return {};  // the header chunk comes first: colour type 3, a palette image
    std::vector<std::uint8_t> out;
    std::uint64_t copied = 0;  // b before this is in `out` (when `out` is in use)
    std::uint32_t entries = 0;
    for (std::uint64_t at = 8;;) {
        const std::optional<std::uint32_t> length = r.be32(at), type = r.be32(at + 4);
        if (!length || !type || !r.holds(at, 12 + std::uint64_t{*length}) || *type == kEnd) break;
        if (*type == kPalette && *length % 3 == 0 && *length <= kFull) {
            entries = *length / 3;
            if (*length < kFull) {
                out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(copied), b.begin() + static_cast<std::ptrdiff_t>(at));
                std::vector<std::uint8_t> chunk{0, 0, 3, 0, 'P', 'L', 'T', 'E'};
                chunk.insert(chunk.end(), b.begin() + static_cast<std::ptrdiff_t>(at + 8),
                             b.begin() + static_cast<std::ptrdiff_t>(at + 8 + *length));
                chunk.resize(8 + kFull, 0);
                const std::uint32_t crc = crc32_ieee(std::span<const std::uint8_t>(chunk).subspan(4));
                for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
                out.insert(out.end(), chunk.begin(), chunk.end());
                copied = at + 12 + *length;
            }
        } else if (*type == kTransparency && entries != 0 && *length > entries) {
            return {};
        }
        at += 12 + std::uint64_t{*length};
    }
    if (out.empty()) return {};
    out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(copied), b.end());
    return out;
}

// PNG: the library inflates the image data (every IDAT chunk's data, joined) with its own reader, which takes
// the reserved distance codes 30 and 31 for distance 0 and copies bytes it never wrote. The data is first
// inflated by a strict reader (libdeflate), which refuses such codes and any other stream that is not deflate,
// into room for the bytes the image needs; only a stream it reads whole, or past those bytes, reaches the
// library. The chunks are walked as the library walks them, up to the end chunk (a walk the library would not
// finish is refused by the library, except a data chunk longer than the bytes left, refused here).
const char* png_fault(std::span<const std::uint8_t> b, std::uint64_t w, std::uint64_t h) {
    constexpr std::uint32_t kHeader = 0x49484452, kPalette = 0x504C5445, kTransparency = 0x74524E53, kData = 0x49444154,
                            kEnd = 0x49454E44, kApple = 0x43674249;
    ByteReader r{b};
    r.pos = 8;
    const auto get32 = [&] {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | r.get8();
        return v;
    };
    std::vector<std::uint8_t> data;
    bool header = false, apple = false;  // apple: the data is a bare deflate stream, without the zlib header
    unsigned depth = 0, colour = 0, interlaced = 0;
    for (;;) {
        const std::uint32_t length = get32(), type = get32();
        if (type == kApple) {
            apple = true;
        } else if (type == kHeader) {
            if (header || length != 13 || !r.holds(r.pos, 13)) return nullptr;  // refused by the library
            header = true;
            depth = b[r.pos + 8];
            colour = b[r.pos + 9];
            interlaced = b[r.pos + 12];
        } else if (!header) {
            return nullptr;  // refused by the library: the header comes first
        } else if (type == kEnd) {
            break;
        } else if (type == kData) {
            // The library reserves room for a data chunk's length before it reads it (up to 1 GiB): a length past
            // the end of the bytes is refused first.
            if (!r.holds(r.pos, length)) return "PNG image data chunk is longer than the bytes left";
            data.insert(data.end(), b.begin() + static_cast<std::ptrdiff_t>(r.pos),
                        b.begin() + static_cast<std::ptrdiff_t>(r.pos + length));
        } else if (type != kPalette && type != kTransparency && (type & (1u << 29)) == 0) {
            return nullptr;  // a critical chunk the library does not know (or the zeros past the end): refused
        }
        // The library skips a chunk of 2 GiB or more to the end of the bytes; then the chunk's CRC, unchecked.
        r.pos = (length > 0x7FFFFFFFu ? b.size() : r.pos + length) + 4;
    }
    if (data.empty() || depth == 0 || depth > 16 || colour > 6 || interlaced > 1) return nullptr;
    std::size_t from = 0;
    if (!apple) {
        // The zlib header, as the library checks it.
        if (data.size() < 3 || (data[0] * 256u + data[1]) % 31u != 0 || (data[1] & 32u) != 0 || (data[0] & 15u) != 8)
            return nullptr;
        from = 2;
    }
    // The bytes the image needs: one filter byte a row, then the row's samples, for each of the seven passes
    // of an interlaced image.
    const std::uint64_t samples = colour == 3 ? 1 : ((colour & 2u) != 0 ? 3 : 1) + ((colour & 4u) != 0 ? 1 : 0);
    const auto pass_bytes = [&](std::uint64_t x, std::uint64_t y) {
        return x == 0 || y == 0 ? 0 : ((samples * x * depth + 7) / 8 + 1) * y;
    };
    std::uint64_t needed = 0;
    if (interlaced == 0) {
        needed = pass_bytes(w, h);
    } else {
        constexpr std::uint64_t x0[] = {0, 4, 0, 2, 0, 1, 0}, y0[] = {0, 0, 4, 0, 2, 0, 1};
        constexpr std::uint64_t dx[] = {8, 8, 4, 4, 2, 2, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
        for (int p = 0; p < 7; ++p) {
            needed += pass_bytes(w > x0[p] ? (w - x0[p] + dx[p] - 1) / dx[p] : 0, h > y0[p] ? (h - y0[p] + dy[p] - 1) / dy[p] : 0);
        }
    }
    // Room for the longest match past the bytes needed: a stream that runs out of room has had every byte the
    // library reads for pixels inflated and checked.
    const std::size_t room = static_cast<std::size_t>(needed) + 258;
    const std::unique_ptr<std::uint8_t[]> out(new (std::nothrow) std::uint8_t[room]);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!out || inflater == nullptr) {
        libdeflate_free_decompressor(inflater);
        return "out of memory";
    }
    std::size_t in_used = 0, out_made = 0;  // given, so the stream may end before the data and the room
    const libdeflate_result result =
        libdeflate_deflate_decompress_ex(inflater, data.data() + from, data.size() - from, out.get(), room, &in_used, &out_made);
    libdeflate_free_decompressor(inflater);
    // Read whole (the library checks its length against the image), or past the bytes the image needs.
    return result == LIBDEFLATE_BAD_DATA ? "PNG image data is not a valid deflate stream" : nullptr;
}

// What is wrong with the header of an image the library would decode as w x h, before it decodes: the
// checks that make a decode a function of the bytes alone. Null when nothing is.
const char* header_fault(Format format, std::span<const std::uint8_t> b, int w, int h) {
    const auto uw = static_cast<std::uint64_t>(w), uh = static_cast<std::uint64_t>(h);
    switch (format) {
        case Format::png: return png_fault(b, uw, uh);
        case Format::jpeg: return jpeg_fault(b);
        case Format::bmp: return bmp_fault(b, uw, uh);
        case Format::psd: return psd_fault(b, uw, uh);
        case Format::pnm: return pnm_fault(b, uw, uh);
        case Format::hdr: return hdr_fault(b, uw, uh);
        case Format::gif:
        case Format::pic: return nullptr;
        case Format::other: return b.size() >= 2 && b[1] <= 1 ? tga_fault(b, uw, uh) : nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<EmbeddedImage> decode_image_rgba(std::span<const std::uint8_t> bytes, std::string* reason) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        if (reason) *reason = bytes.empty() ? "unsupported format" : "image data larger than 2 GiB";
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &w, &h, &channels) == 0) {
        if (reason) *reason = refused_header_text(bytes);
        return std::nullopt;
    }
    // A BMP stored top row first gives a negative height, which the library decodes as its magnitude.
    if (h < 0 && h != INT_MIN && bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') h = -h;
    if (!dimensions_allowed(w, h)) {
        if (reason) *reason = "image dimensions exceed the decode limit";
        return std::nullopt;
    }
    const Format format = library_format(bytes);
    if (!bytes_hold(format, bytes, w, h)) {
        if (reason) *reason = kTooShort;
        return std::nullopt;
    }
    if (const char* fault = header_fault(format, bytes, w, h)) {
        if (reason) *reason = fault;
        return std::nullopt;
    }
    const std::vector<std::uint8_t> padded = format == Format::png ? png_with_full_palettes(bytes) : std::vector<std::uint8_t>();
    const std::span<const std::uint8_t> input = padded.empty() ? bytes : std::span<const std::uint8_t>(padded);
    if (input.size() > static_cast<std::size_t>(INT_MAX)) {
        if (reason) *reason = "image data larger than 2 GiB";
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(input.data(), static_cast<int>(input.size()), &w, &h, &channels, 4);
    return take_pixels(pixels, w, h, reason);
}

std::optional<EmbeddedImage> decode_image_file_rgba(const std::filesystem::path& path, std::string* reason) {
    const std::string name = path.string();
    int w = 0, h = 0, channels = 0;
    // A negative height (a BMP stored top row first), and a header the library refuses (whose reason decoding the
    // bytes names), are judged with the bytes below.
    const bool header_read = stbi_info(name.c_str(), &w, &h, &channels) != 0;
    if (header_read && h >= 0 && !dimensions_allowed(w, h)) {
        if (reason) *reason = "image dimensions exceed the decode limit";
        return std::nullopt;
    }
    // The whole file is read and decoded from memory, so its header is checked like any other bytes.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > static_cast<std::uintmax_t>(INT_MAX)) {
        if (reason)
            *reason = ec ? std::string("can't fopen") : size == 0 ? failure_text() : std::string("image data larger than 2 GiB");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        if (reason) *reason = "can't fopen";
        return std::nullopt;
    }
    return decode_image_rgba(bytes, reason);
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
