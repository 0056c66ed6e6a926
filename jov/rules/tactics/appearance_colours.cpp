/*
 * Turns text look keys and packed colours into the values the engine takes. Text keys go through a
 * linear search of a constant table with a fallback for unknown keys, while colours are split into
 * channels by three shared helpers and then compared, weighted or divided. The functions keep no
 * state and depend on their arguments and the constants alone. Returned strings point at literals,
 * so they stay valid for the whole run and must not be freed.
 */
#include "jov/rules/tactics/appearance_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "jov/rules/common/sample_names.h"

namespace quor::jov {
namespace {

struct HairSlugRow {
    std::string_view key;
    const char* slug;
};

// Several keys share a slug, so a slug cannot be mapped back to one key. The size must match the
// row count: a larger size would add a row with an empty key and a null slug, and an empty key
// would then return null.
constexpr std::array<HairSlugRow, 19> kHairSlugs{{
    {"bald", "bald"},
    {"horseshoe", "bald"},
    {"buzz", "jov_kendi_asker_tirasi"},
    {"fade", "jov_kendi_fade_yanlar_sifira"},
    {"afro", "jov_kendi_daginik_orta"},
    {"long", "jov_kendi_omuza_kadar_uzun"},
    {"spiky", "jov_kendi_kirpi_dik_daginik"},
    {"mohawk", "jov_kendi_kirpi_dik_daginik"},
    {"crest", "jov_kendi_fade_dik_ust"},
    {"curly", "jov_kendi_dalgali_orta"},
    {"dreads", "jov_kendi_uzun_kivircik_gur"},
    {"mullet", "jov_kendi_mullet"},
    {"bun", "jov_kendi_at_kuyrugu"},
    {"braid", "jov_kendi_at_kuyrugu"},
    {"topknot", "jov_kendi_at_kuyrugu"},
    {"ponytail", "jov_kendi_at_kuyrugu"},
    {"receding", "jov_kendi_undercut"},
    {"curtains", "jov_kendi_ortadan_ayrik_perde"},
    {kSignatureHairKey, "jov_kendi_yana_tarali"},
}};
constexpr const char* kDefaultHairSlug = "jov_kendi_kisa_klasik";

struct BeardRow {
    const char* key;
    std::int32_t mask;
};
// The masks are consecutive numbers, not bits to combine: 1 | 2 gives 3, which is "heavy" and not
// stubble plus full.
constexpr std::array<BeardRow, 5> kBeards{{{"stubble", 1}, {"full", 2}, {"heavy", 3}, {"goatee", 4}, {"mustache", 5}}};

struct HairColourRow {
    const char* name;
    int r, g, b;
};
constexpr HairColourRow kBlonde{"blonde", 176, 141, 87};
constexpr HairColourRow kDarkBlonde{"darkblonde", 107, 74, 43};
constexpr HairColourRow kBrown{"brown", 74, 47, 23};
constexpr HairColourRow kBlack{"black", 20, 16, 12};
constexpr HairColourRow kRed{"red", 138, 51, 36};

// The byte mask drops anything above bit 23. For 0x8A3324 the three helpers give 138, 51 and 36,
// exactly kRed.
constexpr int red_of(std::uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF); }
constexpr int green_of(std::uint32_t rgb) { return static_cast<int>((rgb >> 8) & 0xFF); }
constexpr int blue_of(std::uint32_t rgb) { return static_cast<int>(rgb & 0xFF); }

// The root is left out because callers only compare distances. The largest possible result is 3 *
// 255 * 255 = 195075.
std::int64_t distance_sq(std::uint32_t rgb, const HairColourRow& ref) {
    const std::int64_t dr = red_of(rgb) - ref.r;
    const std::int64_t dg = green_of(rgb) - ref.g;
    const std::int64_t db = blue_of(rgb) - ref.b;
    return dr * dr + dg * dg + db * db;
}

// The sRGB decoding curve, from 0..255 to linear 0..1. Channel 10 (0.0392) takes the straight
// segment and 11 (0.0431) the power curve.
double linearise(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

const char* resolve_engine_hair_style_slug(std::string_view key) {
    for (const HairSlugRow& row : kHairSlugs)
        if (key == row.key) return row.slug;
    return kDefaultHairSlug;
}

std::int32_t resolve_engine_beard_mask(std::string_view key) {
    for (const BeardRow& row : kBeards)
        if (key == row.key) return row.mask;
    return 0;
}

const char* nearest_engine_hair_color(std::uint32_t rgb) {
    const std::int64_t blonde = distance_sq(rgb, kBlonde);
    const std::int64_t dark = distance_sq(rgb, kDarkBlonde);
    const std::int64_t brown = distance_sq(rgb, kBrown);
    const std::int64_t black = distance_sq(rgb, kBlack);
    const std::int64_t red = distance_sq(rgb, kRed);
    // Red must beat all four others outright. Once it fails, one of them is at least as near, so
    // the later tests can ignore red, and each compares only with the darker colours left.
    if (red < blonde && red < dark && red < brown && red < black) return kRed.name;
    if (blonde < dark && blonde < brown && blonde < black) return kBlonde.name;
    if (dark < brown && dark < black) return kDarkBlonde.name;
    if (brown < black) return kBrown.name;
    return kBlack.name;
}

std::int32_t engine_skin_color_tier(std::uint32_t rgb) {
    double luma = green_of(rgb) * 0.587;
    // The products are summed in a fixed order because rounding can move a colour that lies on a
    // threshold. RGB 200, 150, 110 gives about 160.4, hence tier 3; a luma of exactly 200 is tier
    // 2.
    luma = std::fma(red_of(rgb), 0.299, luma);
    luma = std::fma(blue_of(rgb), 0.114, luma);
    if (luma > 200) return 1;
    if (luma > 165) return 2;
    if (luma > 120) return 3;
    return 4;
}

std::uint32_t tint_towards_rgb(std::uint32_t first, std::uint32_t second, double gain_cap) {
    const int a[3] = {red_of(first), green_of(first), blue_of(first)};
    const int b[3] = {red_of(second), green_of(second), blue_of(second)};
    std::uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        // A zero divisor channel counts as ratio 1.0, which avoids the division; the cap below
        // still applies to it.
        const double ratio = b[i] == 0 ? 1.0 : static_cast<double>(a[i]) / b[i];
        double factor = ratio < gain_cap ? ratio : gain_cap;
        if (!(factor >= 0.3)) factor = 0.3;  // a cap that is not a number ends here too
        // With 200 over 100 and a cap of 1.5, the factor is 1.5 and the byte 191. Factors of 2.0
        // and more saturate at 255, and the 0.3 floor gives 38.
        const double value = std::clamp(std::round(factor * 127.5), 1.0, 255.0);
        out = (out << 8) | static_cast<std::uint32_t>(value);
    }
    return out;
}

std::uint32_t resolved_kit_text_wcag_rgb(std::uint32_t kit_rgb) {
    double l = linearise(green_of(kit_rgb)) * 0.7152;
    l = std::fma(linearise(red_of(kit_rgb)), 0.2126, l);
    l = std::fma(linearise(blue_of(kit_rgb)), 0.0722, l);
    // The weights add up to 1, so a grey keeps its linear value: 0x808080 gives about 0.22 and
    // white text, 0xC0C0C0 about 0.53 and dark text.
    return l > 0.45 ? 0x141414u : 0xFFFFFFu;
}

}  // namespace quor::jov
