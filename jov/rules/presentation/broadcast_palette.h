// Broadcast colour palettes: nine built-in themes with their kit colours, and one custom theme.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Kit colours of one theme ("#" and six lower-case hex digits).
struct KitColorThemeSpec {
    std::string home_shirt, home_trim, home_shorts, home_socks;
    std::string away_shirt, away_trim, away_shorts, away_socks;
    std::string gk_shirt, gk_trim;
};

/// One broadcast theme: interface colours and kit colours.
struct BroadcastColorPaletteSpec {
    std::string id;
    std::string name;          ///< Turkish display name (UTF-8)
    std::string accent;
    std::string accent_light;
    std::string accent_ink;    ///< text colour on the accent
    std::string bg;
    std::string bg_deep;
    KitColorThemeSpec kit;
};

/// Red, green and blue of a colour text, each 0..255.
using Rgb8 = std::array<std::int32_t, 3>;

/// The nine built-in palettes in order; the first ("emerald") is the fallback.
const std::vector<BroadcastColorPaletteSpec>& all_broadcast_color_palettes();
/// The hex digits of the text (others skipped): 3 digits doubled, 6 digits as pairs; any other count
/// gives (16, 185, 129).
Rgb8 parse_hex_rgb(std::string_view text);
/// The "custom" palette of an accent, a background and a light accent (empty texts take defaults).
BroadcastColorPaletteSpec derive_custom_color_palette(std::string_view accent, std::string_view bg,
                                                      std::string_view accent_light);
/// "custom" gives the custom palette, a built-in id its palette, anything else "emerald".
BroadcastColorPaletteSpec resolve_color_palette_by_id(std::string_view id, std::string_view accent,
                                                      std::string_view bg, std::string_view accent_light);

}  // namespace quor::jov
