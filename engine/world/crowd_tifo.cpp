/*
 * Fills a stadium's four stands with a crowd whose colours form a pattern or a banner code, and
 * places it in a scene as one instance batch. The builder walks stand by stand, row by row,
 * decides whether each seat is taken, then picks its colour, scale and animation phase. Letter
 * seats come from 5x7 glyphs stretched over the stand. All chance comes from one seeded stream, so
 * equal specs give equal crowds, and adding, dropping or reordering a draw changes every seat
 * after it.
 */
#include "engine/world/crowd_tifo.h"

#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor {
namespace {

struct LabelRow {
    std::string_view id;
    std::string_view label_en;
    std::string_view label_tr;
};

// Rows are indexed by the enumerator's value, and id lookup casts the index back, so the row order
// must match the enum.
constexpr std::array<LabelRow, 6> kPatterns{{
    {"club_lettering", "Club Lettering (5x7)", "Kulüp Yazısı (5x7)"},
    {"vertical_stripes", "Vertical Stripes", "Dikey Şeritler"},
    {"horizontal_bands", "Horizontal Flag Bands", "Yatay Bayrak Bant"},
    {"checker_mosaic", "Orbis Cup Checker Mosaic", "Orbis Cup Dama Mozaik"},
    {"center_crest", "Center Crest Tifo", "Merkez Arma Tifo"},
    {"mexican_wave", "360° Mexican Wave", "360° Meksika Dalgası"},
}};
// Used for a value outside the table; both languages then show the English text.
constexpr LabelRow kPatternFallback{"club_lettering", "Club Lettering", "Club Lettering"};

constexpr std::array<LabelRow, 4> kWaveModes{{
    {"cheer_random", "Organic Cheering", "Doğal Tezahürat"},
    {"mexican_wave", "360° Mexican Wave", "360° Meksika Dalgası"},
    {"synchronized", "Synchronized Bounce", "Senkron Zıplama"},
    {"calm", "Calm (Static)", "Sakin (Sabit)"},
}};
constexpr LabelRow kWaveFallback{"cheer_random", "Organic Cheering", "Organic Cheering"};

// 5x7 glyphs of '0'..'9' then 'A'..'Z', top row first, bit 4 the leftmost column.
constexpr std::array<std::array<std::uint8_t, 7>, 36> kGlyphs{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x06, 0x08, 0x10, 0x1F}, {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x0E, 0x10, 0x1E, 0x11, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x01, 0x0E},
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x12, 0x12, 0x0C},
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11},
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
    {0x0E, 0x11, 0x10, 0x0E, 0x01, 0x11, 0x0E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},
}};

constexpr TifoRgb kLightLetter{0.957f, 0.961f, 0.949f};
constexpr TifoRgb kDarkLetter{0.09f, 0.125f, 0.114f};
constexpr TifoRgb kAwayNeutral{0.95f, 0.95f, 0.98f};
constexpr TifoRgb kAwayDark{0.2f, 0.24f, 0.32f};
// Least contrast ratio at which a team colour is accepted for letters; equal colours score 1 and
// black on white 21.
constexpr float kReadableRatio = 1.65f;
constexpr std::uint32_t kDefaultSeed = 0x2027F00Du;
// The stands hold 2 x 12 x 84 + 2 x 10 x 54 = 3096 seats, so even a full crowd fits without
// reallocating.
constexpr std::size_t kReservedItems = 3400;

// Which characters of the code a stand shows.
enum class StandText : std::uint8_t { Whole, First, Second };

// One stand: rows x seats; seat (r, s) at x = x0 + xr r + xs s, y = 2.6 + 1.15 r, z = z0 + zr r + zs s.
struct StandLayout {
    int rows;
    int seats;
    double x0, xr, xs;
    double z0, zr, zs;
    StandText text;
    bool mirror;
    bool away;
};

// Rows climb outwards: the first stand runs from (-52, 2.6, -36.2) to (51.75, 15.25, -47.75). Seen
// from the centre in a right-handed, y-up world, the seat index runs right to left on the two
// mirrored stands, so their text is flipped to read correctly.
constexpr std::array<StandLayout, 4> kStands{{
    {12, 84, -52.0, 0.0, 1.25, -36.2, -1.05, 0.0, StandText::Whole, false, false},
    {12, 84, -52.0, 0.0, 1.25, 36.2, 1.05, 0.0, StandText::Whole, true, false},
    {10, 54, -55.2, -1.05, 0.0, -33.0, 0.0, 1.25, StandText::First, true, false},
    {10, 54, 55.2, 1.05, 0.0, -33.0, 0.0, 1.25, StandText::Second, false, true},
}};

// Undoes the sRGB curve. The comparison is written so that NaN, like a negative channel, becomes
// 0.
float linearise(float c) {
    c = c > 0.0f ? std::min(c, 1.0f) : 0.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float relative_luminance(const TifoRgb& c) {
    return 0.2126f * linearise(c[0]) + 0.7152f * linearise(c[1]) + 0.0722f * linearise(c[2]);
}

// Plain ASCII ranges, independent of locale; the bytes of accented UTF-8 letters fail the test and
// get dropped from a code.
bool is_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The build's one random stream.
struct TifoRandom {
    std::uint32_t state;
    float next() {
        // Unsigned arithmetic wraps by definition. Bits 8 to 23 are used because the lowest bits
        // of such a generator repeat quickly; the result covers 0 to 1 with both ends possible.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xFFFFu) / 65535.0f;
    }
};

// Only the Mexican wave pattern draws from the random stream here; the others depend on the seat
// alone.
TifoRgb home_seat_colour(const CrowdTifoSpec& spec, const StandLayout& stand, std::string_view text, int row,
                         int seat, const TifoRgb& letter, TifoRandom& random) {
    switch (spec.pattern) {
    case CrowdTifoPattern::ClubLettering:
        if (seat_carries_tifo_code(text, row, seat, stand.rows, stand.seats, stand.mirror)) return letter;
        return (row + seat) % 7 == 0 ? spec.primary_rgb : spec.secondary_rgb;
    case CrowdTifoPattern::VerticalStripes: return (seat / 6) % 2 == 0 ? spec.primary_rgb : spec.secondary_rgb;
    case CrowdTifoPattern::HorizontalBands: {
        // Leftover rows go to the top band: 12 rows split 4/4/4, while 10 rows split 3/3/4.
        const int third = stand.rows / 3;
        if (row < third) return spec.primary_rgb;
        return row < 2 * third ? spec.secondary_rgb : spec.accent_rgb;
    }
    case CrowdTifoPattern::CheckerMosaic:
        return (seat / 4 + row / 2) % 2 == 0 ? spec.primary_rgb : spec.secondary_rgb;
    case CrowdTifoPattern::CenterCrest: {
        const float across = std::fabs(2.0f * static_cast<float>(seat) / static_cast<float>(stand.seats - 1) - 1.0f);
        const float up = std::fabs(2.0f * static_cast<float>(row) / static_cast<float>(stand.rows - 1) - 1.0f);
        // Both distances are 0 at the stand's centre and 1 at its edges, which makes a diamond
        // narrowed by the 2.4. In a 12 x 84 stand, row 5 seat 41 gives about 0.12 and takes the
        // accent; row 0 is always at least 1 and stays secondary.
        const float d = 2.4f * across + up;
        if (d < 0.55f) return spec.accent_rgb;
        return d < 0.95f ? spec.primary_rgb : spec.secondary_rgb;
    }
    case CrowdTifoPattern::MexicanWave: {
        const float u = random.next();
        if (u < 0.54f) return spec.primary_rgb;
        return u < 0.84f ? spec.secondary_rgb : spec.accent_rgb;
    }
    }
    return spec.primary_rgb;
}

}  // namespace

std::string_view crowd_tifo_pattern_id(CrowdTifoPattern pattern) {
    const auto i = static_cast<std::size_t>(pattern);
    return i < kPatterns.size() ? kPatterns[i].id : kPatternFallback.id;
}

std::string_view crowd_wave_mode_id(CrowdWaveMode mode) {
    const auto i = static_cast<std::size_t>(mode);
    return i < kWaveModes.size() ? kWaveModes[i].id : kWaveFallback.id;
}

std::string_view crowd_tifo_pattern_label(CrowdTifoPattern pattern, bool turkish) {
    const auto i = static_cast<std::size_t>(pattern);
    const LabelRow& row = i < kPatterns.size() ? kPatterns[i] : kPatternFallback;
    return turkish ? row.label_tr : row.label_en;
}

std::string_view crowd_wave_mode_label(CrowdWaveMode mode, bool turkish) {
    const auto i = static_cast<std::size_t>(mode);
    const LabelRow& row = i < kWaveModes.size() ? kWaveModes[i] : kWaveFallback;
    return turkish ? row.label_tr : row.label_en;
}

CrowdTifoPattern crowd_tifo_pattern_from_id(std::string_view id) {
    for (std::size_t i = 0; i < kPatterns.size(); ++i)
        if (kPatterns[i].id == id) return static_cast<CrowdTifoPattern>(i);
    return CrowdTifoPattern::ClubLettering;
}

CrowdWaveMode crowd_wave_mode_from_id(std::string_view id) {
    for (std::size_t i = 0; i < kWaveModes.size(); ++i)
        if (kWaveModes[i].id == id) return static_cast<CrowdWaveMode>(i);
    return CrowdWaveMode::CheerRandom;
}

// Keeps the first six ASCII letters and digits in upper case: "Fc-bar 2027" becomes "FCBAR2". The
// result is never empty, which callers rely on when reading its first character, and cleaning it
// again changes nothing.
std::string sanitize_tifo_banner_code(std::string_view text) {
    std::string code;
    for (char c : text) {
        if (code.size() == 6) break;
        if (!is_alnum(c)) continue;
        code.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return code.empty() ? std::string("JOV") : code;
}

float rgb01_contrast_ratio(const TifoRgb& a, const TifoRgb& b) {
    const float la = relative_luminance(a);
    const float lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `first` is tried before `second` although it comes last in the parameter list, so mind the
// argument order. When neither stands out, the background's weighted brightness chooses between a
// light and a dark letter.
TifoRgb pick_readable_tifo_letter_rgb(const TifoRgb& background, const TifoRgb& second, const TifoRgb& first) {
    if (rgb01_contrast_ratio(background, first) >= kReadableRatio) return first;
    if (rgb01_contrast_ratio(background, second) >= kReadableRatio) return second;
    const float luma = 0.299f * background[0] + 0.587f * background[1] + 0.114f * background[2];
    return luma < 0.57f ? kLightLetter : kDarkLetter;
}

// Lower-case letters have no glyph, so text must be sanitised before it gets here.
std::optional<std::array<std::uint8_t, 7>> glyph_rows_for(char c) {
    if (c >= '0' && c <= '9') return kGlyphs[static_cast<std::size_t>(c - '0')];
    if (c >= 'A' && c <= 'Z') return kGlyphs[static_cast<std::size_t>(10 + c - 'A')];
    return std::nullopt;
}

// Maps a seat back to one glyph bit. For "JOV" on 12 x 84 seats, the glyphs are one row per pixel
// in rows 2 to 8; 17 text columns at 3 seats each fill columns 16 to 66. Seat 20 falls in text
// column 1, the second column of J, and in row 2 it is lit.
bool seat_carries_tifo_code(std::string_view text, int row, int column, int rows, int columns, bool mirror) {
    if (row < 0 || rows < 7 || columns < 7 || row >= rows || column < 0 || column >= columns) return false;
    const std::string code = sanitize_tifo_banner_code(text);
    const int n = static_cast<int>(code.size());
    const int v = rows / 7;
    const int band_start = (rows % 7) / 2;
    if (row < band_start || row >= band_start + 7 * v) return false;
    // Five columns per character plus a blank one between neighbours; three characters need 17.
    const int f = 5 * n + n - 1;
    const int h = std::clamp((columns - 4) / f, 1, 3);
    const int width = f * h;
    const int start = (columns - width) / 2;
    if (column < start || column >= start + width) return false;
    int g = (column - start) * f / width;
    // Flipping the whole text column before it is split reverses both the letter order and each
    // letter's shape.
    if (mirror) g = f - 1 - g;
    const int index = g / 6;
    const int inside = g % 6;
    if (inside == 5 || index >= n) return false;
    const auto glyph = glyph_rows_for(code[static_cast<std::size_t>(index)]);
    if (!glyph) return false;
    // Row 0 is the lowest seat row while glyphs are stored top first, hence the subtraction.
    const int glyph_row = 6 - (row - band_start) / v;
    return (((*glyph)[static_cast<std::size_t>(glyph_row)] >> (4 - inside)) & 1u) != 0;
}

InstanceBatch build_stadium_crowd_tifo(const CrowdTifoSpec& spec) {
    InstanceBatch batch;
    batch.name = std::string(kStadiumCrowdBatchName);
    batch.mesh_id = "cube";
    batch.items.reserve(kReservedItems);

    const std::string code = sanitize_tifo_banner_code(spec.banner_code);
    const std::string first(1, code[0]);
    // A one-character code shows the same letter on both end stands.
    const std::string second(1, code.size() > 1 ? code[1] : code[0]);
    // A NaN density counts as the lowest.
    const float density = spec.density >= 0.35f ? std::min(spec.density, 1.0f) : 0.35f;
    // The Mexican wave pattern forces the matching motion, whatever mode the spec asks for.
    const CrowdWaveMode wave =
        spec.pattern == CrowdTifoPattern::MexicanWave ? CrowdWaveMode::MexicanWave : spec.wave_mode;
    // Contrast is measured against the secondary colour because it fills six of seven seats around
    // the letters.
    const TifoRgb home_letter = pick_readable_tifo_letter_rgb(spec.secondary_rgb, spec.primary_rgb, spec.accent_rgb);
    const TifoRgb away_letter = pick_readable_tifo_letter_rgb(spec.away_rgb, spec.primary_rgb, spec.accent_rgb);
    TifoRandom random{spec.seed != 0 ? spec.seed : kDefaultSeed};

    for (const StandLayout& stand : kStands) {
        const std::string_view text =
            stand.text == StandText::Whole ? std::string_view(code)
                                           : (stand.text == StandText::First ? std::string_view(first)
                                                                             : std::string_view(second));
        for (int r = 0; r < stand.rows; ++r) {
            for (int s = 0; s < stand.seats; ++s) {
                // Empty seats use up a draw too. At density 1 nothing is skipped, since a draw
                // never exceeds 1.
                if (random.next() > density) continue;
                const DVec3 position{stand.x0 + stand.xr * r + stand.xs * s, 2.6 + 1.15 * r,
                                     stand.z0 + stand.zr * r + stand.zs * s};
                TifoRgb colour;
                if (stand.away) {
                    // The away stand follows the pattern only for lettering; otherwise it mixes
                    // about 72% away colour, 18% neutral and 10% dark.
                    if (spec.pattern == CrowdTifoPattern::ClubLettering &&
                        seat_carries_tifo_code(text, r, s, stand.rows, stand.seats, stand.mirror)) {
                        colour = away_letter;
                    } else {
                        const float u = random.next();
                        colour = u < 0.72f ? spec.away_rgb : (u < 0.9f ? kAwayNeutral : kAwayDark);
                    }
                } else {
                    colour = home_seat_colour(spec, stand, text, r, s, home_letter, random);
                }
                const float scale = 0.68f + 0.14f * random.next();
                float phase = 0.0f;
                switch (wave) {
                case CrowdWaveMode::MexicanWave:
                    // The phase follows the seat's angle around the centre, from 0.15 to 4π +
                    // 0.15. The jump where the angle wraps is 4π, two full turns, so a sine of the
                    // phase has no seam there.
                    phase = 2.0f * (std::atan2(static_cast<float>(position.z), static_cast<float>(position.x)) +
                                    std::numbers::pi_v<float>) +
                            0.15f;
                    break;
                case CrowdWaveMode::Synchronized: phase = 1.25f; break;
                case CrowdWaveMode::Calm: phase = 0.0f; break;
                // Only this mode takes an extra draw per seat, so changing the wave mode can also
                // alter which later seats are filled.
                default: phase = 0.5f + 2.0f * std::numbers::pi_v<float> * random.next(); break;
                }
                batch.items.push_back({position, scale, Vec3{colour[0], colour[1], colour[2]}, phase});
            }
        }
    }
    return batch;
}

// Overwrites the first batch whose name contains "Stadium Crowd", so repeated calls need not pile
// up crowds; without a match the batch is appended. The count is read before the items are moved
// away.
std::size_t apply_stadium_crowd_tifo_to_scene(Scene& scene, const CrowdTifoSpec& spec) {
    InstanceBatch built = build_stadium_crowd_tifo(spec);
    const std::size_t count = built.items.size();
    for (InstanceBatch& batch : scene.instance_batches) {
        if (batch.name.find("Stadium Crowd") != std::string::npos) {
            // Just these three members are replaced; anything else the batch holds keeps its
            // value.
            batch.name = std::move(built.name);
            batch.mesh_id = std::move(built.mesh_id);
            batch.items = std::move(built.items);
            return count;
        }
    }
    scene.instance_batches.push_back(std::move(built));
    return count;
}

}  // namespace quor
