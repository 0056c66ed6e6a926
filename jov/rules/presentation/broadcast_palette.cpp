/*
 * Serves colour themes from a constant table and derives one more from caller-supplied colours.
 * The table is expanded into owning strings on first use, and lookups by id return copies from
 * that shared list. The derived theme keeps the caller's texts as given; parsed RGB values serve
 * only to choose a readable ink colour.
 */
#include "jov/rules/presentation/broadcast_palette.h"

#include "jov/rules/presentation/ordered_clamp.h"

namespace quor::jov {
namespace {

// Plain pointers let the table be a compile-time constant; the string-owning specs are built from
// it later.
struct PaletteRow {
    const char* id;
    const char* name;
    const char* accent;
    const char* accent_light;
    const char* accent_ink;
    const char* bg;
    const char* bg_deep;
    const char* kit[10];
};

// Row order matters, because the first row is the fallback for unknown ids. The ten kit colours
// are positional: four for home, four for away, then the goalkeeper's shirt and trim, as in
// KitColorThemeSpec.
constexpr PaletteRow kPaletteRows[] = {
    {"emerald", "Z\xc3\xbcmr\xc3\xbct Ye\xc5\x9fili", "#35d875", "#57edb8", "#032016", "#04100d", "#020706",
     {"#059669", "#ffffff", "#059669", "#fbbf24", "#0f172a", "#10b981", "#ffffff", "#ffffff", "#00bcd4", "#006064"}},
    {"sapphire", "Safir Mavisi", "#3b82f6", "#60a5fa", "#031633", "#030a16", "#02050f",
     {"#1d4ed8", "#ffffff", "#1d4ed8", "#ffffff", "#f8fafc", "#1e3a8a", "#f8fafc", "#1d4ed8", "#ff9f1a", "#8a5200"}},
    {"ruby", "Yakut Ate\xc5\x9fi", "#f43f5e", "#fb7185", "#2b040e", "#120407", "#090204",
     {"#dc2626", "#18181b", "#b91c1c", "#ffffff", "#ffffff", "#dc2626", "#ffffff", "#dc2626", "#00bcd4", "#006064"}},
    {"amethyst", "Ametist Moru", "#a855f7", "#c084fc", "#1e0533", "#0b0314", "#05010a",
     {"#7e22ce", "#ffffff", "#7e22ce", "#fbbf24", "#fef08a", "#581c87", "#fef08a", "#581c87", "#ffd600", "#827717"}},
    {"amber", "Alt\xc4\xb1n Kehribar", "#f59e0b", "#fbbf24", "#291500", "#100902", "#080400",
     {"#d97706", "#18181b", "#b45309", "#ffffff", "#18181b", "#d97706", "#18181b", "#fbbf24", "#3f51b5", "#1a237e"}},
    {"cyberpunk", "Siber Neon", "#06b6d4", "#22d3ee", "#032029", "#020d14", "#01060a",
     {"#0891b2", "#0f172a", "#0891b2", "#ffffff", "#f43f5e", "#0f172a", "#f43f5e", "#ffffff", "#e91e63", "#880e4f"}},
    {"obsidian", "Karbon Obsidiyen", "#e2e8f0", "#f8fafc", "#09090b", "#09090b", "#040405",
     {"#18181b", "#27272a", "#18181b", "#ffffff", "#f8fafc", "#18181b", "#f8fafc", "#09090b", "#20c997", "#0e5c46"}},
    {"console_pro", "Modern Konsol", "#10b981", "#34d399", "#091510", "#0c0e1e", "#060710",
     {"#18153d", "#10b981", "#18153d", "#ffffff", "#f8fafc", "#18153d", "#f8fafc", "#18153d", "#f59e0b", "#18153d"}},
    {"modern_emerald", "Modern Z\xc3\xbcmr\xc3\xbct", "#059669", "#10b981", "#022c22", "#02140e", "#010a07",
     {"#059669", "#02140e", "#059669", "#34d399", "#ffffff", "#059669", "#ffffff", "#059669", "#06b6d4", "#083344"}},
};

}  // namespace

// The list is built once, on the first call, and the returned reference stays valid for later
// callers.
const std::vector<BroadcastColorPaletteSpec>& all_broadcast_color_palettes() {
    static const std::vector<BroadcastColorPaletteSpec> kPalettes = [] {
        std::vector<BroadcastColorPaletteSpec> out;
        for (const auto& r : kPaletteRows) {
            // Values are matched to members by position, so reordering the fields of either spec
            // would silently shift colours.
            out.push_back({r.id, r.name, r.accent, r.accent_light, r.accent_ink, r.bg, r.bg_deep,
                           {r.kit[0], r.kit[1], r.kit[2], r.kit[3], r.kit[4], r.kit[5], r.kit[6], r.kit[7], r.kit[8],
                            r.kit[9]}});
        }
        return out;
    }();
    return kPalettes;
}

Rgb8 parse_hex_rgb(std::string_view text) {
    int digits[6];
    std::size_t count = 0;
    for (char c : text) {
        const int v = hex_digit_value(c);
        if (v < 0) continue;
        // Leaving at a seventh digit also keeps the write below inside the six-element array.
        if (count == 6) return {16, 185, 129};  // too many digits
        digits[count++] = v;
    }
    // Multiplying by 17 repeats a hex digit: "f" becomes 15 * 17 = 255, so "#fff" equals
    // "#ffffff".
    if (count == 3) return {digits[0] * 17, digits[1] * 17, digits[2] * 17};
    if (count == 6) return {digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]};
    return {16, 185, 129};
}

BroadcastColorPaletteSpec derive_custom_color_palette(std::string_view accent, std::string_view bg,
                                                      std::string_view accent_light) {
    // Only empty texts are replaced here. An accent without a usable digit count stays in the
    // palette unchanged, while its luminance is computed from the parser's fallback colour.
    const std::string a = accent.empty() ? std::string("#10b981") : std::string(accent);
    const std::string b = bg.empty() ? std::string("#05120e") : std::string(bg);
    const std::string l = accent_light.empty() ? std::string("#34d399") : std::string(accent_light);
    const Rgb8 rgb = parse_hex_rgb(a);
    const double luminance = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
    BroadcastColorPaletteSpec p;
    p.id = "custom";
    p.name = "\xc3\x96zel Palet";
    p.accent = a;
    p.accent_light = l;
    // Bright accents get dark ink. "#fbbf24" is (251, 191, 36) with luminance about 191, so its
    // ink is dark; the default "#10b981" comes to about 128 and gets white.
    p.accent_ink = luminance > 150.0 ? "#050a08" : "#ffffff";
    p.bg = b;
    p.bg_deep = b;
    p.kit = {a, "#ffffff", a, l, "#ffffff", b, "#ffffff", a, l, b};
    return p;
}

BroadcastColorPaletteSpec resolve_color_palette_by_id(std::string_view id, std::string_view accent,
                                                      std::string_view bg, std::string_view accent_light) {
    // Handled before the search, since "custom" is not in the table. The three colour arguments
    // matter only here and are ignored for built-in ids.
    if (id == "custom") return derive_custom_color_palette(accent, bg, accent_light);
    const auto& all = all_broadcast_color_palettes();
    for (const auto& p : all)
        if (p.id == id) return p;
    return all.front();
}

}  // namespace quor::jov
