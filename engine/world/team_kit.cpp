/*
 * Builds team kits from 0xRRGGBB colours and keeps the pattern and preset tables behind them. Text
 * enters through the hex parser, and the numeric helpers split a colour into channels to get
 * luminance, RGB distance and a combined contrast score. The away and third kit functions rest on
 * that score: the away kit takes a colour pair from a rule table and replaces it if it clashes
 * with the home shirt, while the third kit takes the best scorer among candidates. Apart from
 * constant tables nothing is shared, so calls can come in any order.
 */
#include "engine/world/team_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quor {
namespace {

// Rows are looked up by position and the index field is not consulted, so a row inserted in the
// middle would change what later pattern indices mean. With fewer rows than kKitPatternCount the
// tail would compile as blank entries.
constexpr std::array<KitPatternSpec, kKitPatternCount> kKitPatterns{{
    {0, "classic", "0 · Klasik Düz", "0 · Classic Solid"},
    {1, "center-stripe", "1 · Orta Dikey Şerit", "1 · Center Vertical Stripe"},
    {2, "diagonal-sash", "2 · Çapraz Kuşak", "2 · Diagonal Sash"},
    {3, "chest-hoop", "3 · Göğüs Bandı", "3 · Chest Hoop"},
    {4, "dual-stripes", "4 · Çift Dikey Şerit", "4 · Dual Vertical Stripes"},
    {5, "triple-stripes", "5 · Üçlü Dikey Şerit", "5 · Three Vertical Stripes"},
    {6, "four-hoops", "6 · Dört Yatay Bant", "6 · Four Horizontal Hoops"},
    {7, "double-sash", "7 · Çift Çapraz", "7 · Double Sash"},
    {8, "chest-cross", "8 · Göğüs Artısı", "8 · Chest Cross"},
    {9, "five-pinstripes", "9 · İnce 5 Çizgi", "9 · Five Pinstripes"},
    {10, "two-thick-hoops", "10 · Çift Kalın Bant", "10 · Two Thick Hoops"},
    {11, "bold-sash", "11 · Geniş Kuşak", "11 · Bold Wide Sash"},
    {12, "half-and-half", "12 · Parçalı (Yarım)", "12 · Half & Half Split"},
    {13, "triple-chevrons", "13 · Üçlü V-Şerit", "13 · Triple Chevrons"},
}};

// Values are matched to JovKitPreset fields by position: shirt, shorts, socks, pattern, accent,
// dark accent. Reordering the struct's colour fields would still compile but would silently
// recolour every preset.
constexpr std::array<JovKitPreset, kJovKitPresetCount> kPresets{{
    {"Kırmızı", "Crimson Red", 0xD32F2F, 0xFFFFFF, 0xD32F2F, 0xFFFFFF, 0x00BCD4, 0x006064},
    {"Lacivert", "Royal Navy", 0x14275C, 0xFFFFFF, 0x14275C, 0xFFFFFF, 0xFF9F1A, 0x8A5200},
    {"Yeşil", "Forest Green", 0x1B5E20, 0x0D3311, 0x1B5E20, 0xFFFFFF, 0xE23B3B, 0x7A1616},
    {"Turuncu", "Blaze Orange", 0xE65100, 0x212121, 0xE65100, 0xFFFFFF, 0x76FF03, 0x33691E},
    {"Mor", "Imperial Purple", 0x5E35B1, 0xFFFFFF, 0x5E35B1, 0xFFFFFF, 0xFFD600, 0x827717},
    {"Siyah", "Obsidian Black", 0x111111, 0xFFFFFF, 0x111111, 0xFFFFFF, 0x20C997, 0x0E5C46},
    {"Mavi", "Ocean Blue", 0x0288D1, 0xFFFFFF, 0x0288D1, 0xFFFFFF, 0xEF6C00, 0x803000},
    {"Sarı", "Canary Yellow", 0xFBC02D, 0x111111, 0xFBC02D, 0x111827, 0x673AB7, 0x311B92},
    {"Bordo", "Claret Maroon", 0x7A1024, 0xFBC02D, 0x7A1024, 0xFFFFFF, 0x00BCD4, 0x006064},
    {"Turkuaz", "Deep Teal", 0x008080, 0xFFFFFF, 0x008080, 0xFFFFFF, 0xE91E63, 0x880E4F},
    {"Pembe", "Electric Pink", 0xE91E63, 0x111111, 0xE91E63, 0xFFFFFF, 0x00E5FF, 0x006064},
    {"Altın", "Championship Gold", 0xAF9500, 0x111111, 0xAF9500, 0xFFFFFF, 0x3F51B5, 0x1A237E},
    {"Beyaz", "Pure White", 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x111827, 0xE65100, 0x212121},
    {"Gri", "Steel Slate", 0x757575, 0x111111, 0x757575, 0xFFFFFF, 0xFFD600, 0x827717},
    {"Kahverengi", "Espresso Brown", 0x4E342E, 0xFFFFFF, 0x4E342E, 0xFFFFFF, 0x00BCD4, 0x006064},
    {"Açık Mavi", "Sky Blue", 0x81D4FA, 0xFFFFFF, 0x81D4FA, 0x111827, 0xD32F2F, 0xFFFFFF},
    {"Fıstık Yeşili", "Pitch Lime", 0x66BB6A, 0x1B5E20, 0x66BB6A, 0x111827, 0x111111, 0xFFFFFF},
    {"Haki", "Olive Khaki", 0x556B2F, 0xFFFFFF, 0x556B2F, 0xFFFFFF, 0xFF8F00, 0x222222},
    {"Lila", "Soft Lilac", 0xE1BEE7, 0x4A148C, 0xE1BEE7, 0x111827, 0x111111, 0xFFFFFF},
    {"Neon Sarı", "Volt Neon", 0xD4FF00, 0x111111, 0xD4FF00, 0x111827, 0xE91E63, 0x111111},
    {"Mercan", "Coral Reef", 0xFF6F61, 0xFFFFFF, 0xFF6F61, 0xFFFFFF, 0x00E5FF, 0x111111},
    {"Krem", "Vintage Cream", 0xF5F5DC, 0x3E2723, 0xF5F5DC, 0x111827, 0x0288D1, 0xFFFFFF},
}};

// Drops whatever sits in the top byte, so 0xFFD32F2F is handled as 0xD32F2F.
constexpr std::uint32_t kLow24 = 0xFFFFFFu;

// Signed, so that subtracting two channels can go below zero.
struct Channels {
    int r, g, b;
};

// Bits above the low 24 are ignored, so luminance and distance accept unmasked colours. 0xD32F2F
// gives 211, 47, 47.
Channels channels(std::uint32_t hex) {
    return {static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF), static_cast<int>(hex & 0xFF)};
}

// Returns -1 for a non-hex character, which the parser uses to reject the whole text.
int kit_hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Straight-line distance in RGB space, from 0 for equal colours to about 441.7 between black and
// white.
float rgb_distance(std::uint32_t a, std::uint32_t b) {
    const Channels x = channels(a);
    const Channels y = channels(b);
    const float dr = static_cast<float>(x.r - y.r);
    const float dg = static_cast<float>(x.g - y.g);
    const float db = static_cast<float>(x.b - y.b);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// For one colour at most one of red, green and blue is set, but magenta can join red or blue.
// Flags merged from two garments can hold several at once.
struct Dominance {
    bool red = false;
    bool green = false;
    bool blue = false;
    bool magenta = false;
};

// The strict comparisons mean a tie for the highest channel sets no primary: 0x808000 is neither
// red nor green. 0x7C3AED (124, 58, 237) is both blue and magenta.
Dominance dominance(std::uint32_t hex) {
    const Channels c = channels(hex);
    return {c.r >= 81 && c.r > c.g && c.r > c.b, c.g >= 81 && c.g > c.r && c.g > c.b,
            c.b >= 81 && c.b > c.r && c.b > c.g, c.r >= 81 && c.b >= 81 && c.g < 100};
}

// A row of the away-kit choice: the first row whose condition holds wins.
struct AwayRow {
    bool bright;  // avg > 140
    // A plain function pointer; lambdas without captures convert to it, which lets the table be
    // constexpr.
    bool (*holds)(const Dominance&, float top);
    // Because 0 is the marker, pure black cannot be given as a row's shirt colour.
    std::uint32_t shirt;  // 0 in the last dark row: chosen by top
    std::uint32_t shorts;
};

// Order matters: narrower conditions come before broader ones, so red with blue is tested before
// blue alone. Each brightness group ends with a condition that always holds, so every home kit
// finds a row.
constexpr std::array<AwayRow, 9> kAwayRows{{
    {true, [](const Dominance& d, float) { return d.red && d.blue && d.green; }, 0x18181B, 0x27272A},
    {true, [](const Dominance& d, float) { return d.red && d.blue; }, 0x064E3B, 0x065F46},
    {true, [](const Dominance& d, float) { return d.blue; }, 0x450A0A, 0x7F1D1D},
    {true, [](const Dominance&, float) { return true; }, 0x0F172A, 0x1E293B},
    {false, [](const Dominance& d, float) { return d.red && !d.blue; }, 0xFFEB3B, 0x0F172A},
    {false, [](const Dominance& d, float) { return d.blue && !d.red; }, 0xFFD54F, 0x18181B},
    {false, [](const Dominance& d, float) { return d.green; }, 0xF5F5DC, 0x1B5E20},
    {false, [](const Dominance& d, float) { return d.magenta; }, 0xD4FF00, 0x3F1DCB},
    {false, [](const Dominance&, float) { return true; }, 0, 0x18181B},
}};

constexpr std::array<std::uint32_t, 8> kThirdKitColours{0x0B1020, 0xF4F1E8, 0xC8FF1A, 0xFF6B35,
                                                        0x7C3AED, 0x00A7C4, 0xF6C90E, 0x166534};

}  // namespace

const std::array<KitPatternSpec, kKitPatternCount>& all_kit_patterns() { return kKitPatterns; }

std::int32_t clamp_kit_pattern_index(std::int32_t index) { return std::clamp(index, 0, kKitPatternCount - 1); }

// The clamp has to come before the cast, since a negative index would turn into a huge unsigned
// one. The reference points into the static table and stays valid.
const KitPatternSpec& kit_pattern_spec(std::int32_t index) {
    return kKitPatterns[static_cast<std::size_t>(clamp_kit_pattern_index(index))];
}

const std::array<JovKitPreset, kJovKitPresetCount>& all_jov_kit_presets() { return kPresets; }

std::uint32_t parse_kit_hex(std::string_view text, std::uint32_t fallback) {
    fallback &= kLow24;
    std::size_t begin = 0;
    while (begin < text.size() && (text[begin] == '#' || text[begin] == ' ')) ++begin;
    std::size_t end = text.size();
    while (end > begin && text[end - 1] == ' ') --end;
    // Exactly six digits are required, so a three-digit shorthand gets the fallback and the value
    // cannot exceed 24 bits.
    if (end - begin != 6) return fallback;
    std::uint32_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const int d = kit_hex_digit(text[i]);
        if (d < 0) return fallback;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

std::string format_kit_hex(std::uint32_t hex) {
    // Room for '#', six digits and the terminator; the mask below keeps the number from needing
    // more digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(hex & kLow24));
    return buffer;
}

KitRgb01 kit_hex_to_rgb01(std::uint32_t hex) {
    const Channels c = channels(hex);
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f};
}

std::uint32_t rgb01_to_kit_hex(float r, float g, float b) {
    const auto byte = [](float c) {
        // A NaN channel counts as 0.
        const float held = c >= 0.0f ? std::min(c, 1.0f) : 0.0f;
        // Adding 0.5 before truncating rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5,
        // cut to 255, so a channel cannot spill into its neighbour.
        return static_cast<std::uint32_t>(held * 255.0f + 0.5f);
    };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

float kit_luminance_255(std::uint32_t hex) {
    const Channels c = channels(hex);
    return 0.299f * static_cast<float>(c.r) + 0.587f * static_cast<float>(c.g) + 0.114f * static_cast<float>(c.b);
}

// Symmetric, 0 for equal colours and about 824 for black against white.
float kit_contrast_score(std::uint32_t a, std::uint32_t b) {
    return 1.5f * std::fabs(kit_luminance_255(a) - kit_luminance_255(b)) + rgb_distance(a, b);
}

// The away kit code repeats this 320 limit as a literal, so the two must change together.
bool has_kit_clash(std::uint32_t a, std::uint32_t b) { return kit_contrast_score(a, b) < 320.0f; }

std::uint32_t resolve_contrast_text_hex(std::uint32_t background) {
    return kit_luminance_255(background) > 160.0f ? 0x111111u : 0xFFFFFFu;
}

// Only brightness is compared, so a different hue of similar luminance is replaced too. Red
// 0xD32F2F on itself has luminance 96, below 140, and becomes white.
std::uint32_t resolve_contrast_pattern_hex(std::uint32_t base, std::uint32_t pattern) {
    const float base_l = kit_luminance_255(base);
    if (std::fabs(base_l - kit_luminance_255(pattern)) < 55.0f) return base_l < 140.0f ? 0xFFFFFFu : 0x111111u;
    return pattern & kLow24;
}

TeamKitDesign compute_auto_away_kit(std::uint32_t home_shirt, std::uint32_t home_shorts, std::int32_t pattern_index) {
    home_shirt &= kLow24;
    home_shorts &= kLow24;
    const Dominance a = dominance(home_shirt);
    const Dominance b = dominance(home_shorts);
    // Shirt and shorts are merged, so a colour on either garment can trigger a row.
    const Dominance kit{a.red || b.red, a.green || b.green, a.blue || b.blue, a.magenta || b.magenta};
    const float l_shirt = kit_luminance_255(home_shirt);
    const float l_shorts = kit_luminance_255(home_shorts);
    const float avg = (l_shirt + l_shorts) / 2.0f;
    const float top = std::max(l_shirt, l_shorts);
    const bool bright = avg > 140.0f;

    std::uint32_t shirt = 0xFFFFFF;
    std::uint32_t shorts = 0x18181B;
    for (const AwayRow& row : kAwayRows) {
        if (row.bright != bright || !row.holds(kit, top)) continue;
        // Black 0x111111 with white shorts averages 136, so it counts as dark, yet top is 255 and
        // the shirt becomes 0xFFD54F. An all-black kit gets white.
        shirt = row.shirt != 0 ? row.shirt : (top > 160.0f ? 0xFFD54Fu : 0xFFFFFFu);
        shorts = row.shorts;
        break;
    }
    // The table looks at the whole kit, so its shirt can still clash with the home shirt. Home
    // 0xD32F2F with white shorts picks 0x0F172A, which scores about 307; the near-white
    // alternative scores about 521 and wins. Shorts are swapped along with the shirt to keep the
    // pair matched.
    if (kit_contrast_score(home_shirt, shirt) < 320.0f) {
        if (kit_contrast_score(home_shirt, 0x0F172A) >= kit_contrast_score(home_shirt, 0xF8FAFC)) {
            shirt = 0x0F172A;
            shorts = 0x1E293B;
        } else {
            shirt = 0xF8FAFC;
            shorts = 0x18181B;
        }
    }
    TeamKitDesign kit_out;
    kit_out.shirt_hex = shirt;
    kit_out.shorts_hex = shorts;
    kit_out.socks_hex = shirt;
    kit_out.pattern_hex = resolve_contrast_pattern_hex(shirt, home_shirt);
    kit_out.text_hex = resolve_contrast_text_hex(shirt);
    kit_out.pattern_index = clamp_kit_pattern_index(pattern_index);
    kit_out.pattern_strength = 0.95f;
    kit_out.texture_size = 256;
    return kit_out;
}

TeamKitDesign compute_auto_third_kit(std::uint32_t home_shirt, std::uint32_t away_shirt,
                                     std::span<const std::uint32_t> candidates) {
    home_shirt &= kLow24;
    away_shirt &= kLow24;
    std::uint32_t pick = kThirdKitColours.front();
    // Scores are never negative, so the first colour considered always replaces this.
    float best = -1.0f;
    const auto consider = [&](std::uint32_t colour) {
        // The weaker of the two contrasts counts, so a colour far from one shirt but close to the
        // other ranks low.
        const float score = std::min(kit_contrast_score(colour, home_shirt), kit_contrast_score(colour, away_shirt));
        if (score > best) {
            best = score;
            pick = colour;
        }
    };
    for (std::uint32_t c : candidates) {
        c &= kLow24;
        // Candidates nearly identical to either shirt are dropped before scoring.
        if (rgb_distance(c, home_shirt) > 28.0f && rgb_distance(c, away_shirt) > 28.0f) consider(c);
    }
    // The fixed colours always compete, so an empty candidate list still yields a pick. They come
    // second, so a candidate wins a tie.
    for (std::uint32_t c : kThirdKitColours) consider(c);

    TeamKitDesign kit;
    kit.shirt_hex = pick;
    kit.socks_hex = pick;
    kit.shorts_hex = kit_luminance_255(pick) > 155.0f ? 0x111827u : pick;
    kit.text_hex = resolve_contrast_text_hex(pick);
    // Needs text_hex set first. That colour is always at least 95 away from the shirt in
    // luminance, so it passes through unchanged and the pattern matches the lettering.
    kit.pattern_hex = resolve_contrast_pattern_hex(pick, kit.text_hex);
    kit.pattern_index = 0;
    kit.pattern_strength = 0.95f;
    kit.texture_size = 256;
    return kit;
}

}  // namespace quor
