/*
 * Converts club colours between hex text and float channels, and reduces free text to a short club
 * code. Bad input gives a usable fallback instead of an error.
 */
#include "jov/workspace/studio_club_snapshots.h"

#include <cmath>
#include <cstdio>

#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ClubOverrideSnapshot::is_valid_hex_color(std::string_view text) { return detail::is_hex_color(text); }

std::array<float, 3> ClubOverrideSnapshot::hex_to_rgb01(std::string_view text) {
    // This fallback rounds to #f5f5fa, since 0.96 * 255 = 244.8 and 0.98 * 255 = 249.9. The check
    // also guarantees that the indexes up to 6 below exist.
    if (!is_valid_hex_color(text)) return {0.96f, 0.96f, 0.98f};
    std::array<float, 3> rgb{};
    for (std::size_t c = 0; c < 3; ++c)
        rgb[c] = static_cast<float>(hex_digit(text[1 + 2 * c]) * 16 + hex_digit(text[2 + 2 * c])) / 255.0f;
    return rgb;
}

std::string ClubOverrideSnapshot::rgb01_to_hex(const std::array<float, 3>& rgb) {
    int v[3];
    for (std::size_t c = 0; c < 3; ++c) {
        float x = rgb[c] > 1.0f ? 1.0f : rgb[c];
        x *= 255.0f;
        // NaN slips past the upper cap because it compares false, so it must be caught before
        // lround.
        if (!std::isfinite(x) || x < 0.0f) x = 0.0f;
        v[c] = static_cast<int>(std::lround(x));
    }
    // Seven characters and the terminator fill the buffer exactly, as each channel is 0..255.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", v[0], v[1], v[2]);
    return buf;
}

std::string sanitize_short_code(std::string_view text) {
    std::string code;
    for (const char c : text) {
        // Counts kept characters, not input bytes: "fc-corvana" gives "FCCO".
        if (code.size() == 4) break;
        if (c >= 'a' && c <= 'z') code += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) code += c;
    }
    return code.size() < 2 ? std::string("JOV") : code;
}

}  // namespace quor::jov
