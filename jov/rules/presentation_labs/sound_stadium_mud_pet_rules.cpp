/*
 * Turns raw lab settings into bounded figures and known words, using pure functions and constant
 * tables with no changing state, so calls may come in any order. The numeric rules generally test
 * for a non-finite input first, then clamp, compute and round last; testing first lets a rule
 * choose its own fallback where infinity would otherwise land on a bound. Word rules look up a
 * table or compare exact text and fall back to a default, so none of them reports an error.
 */
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/numeric.h"
#include "jov/rules/common/rounding.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/presentation_labs/club_code.h"

namespace quor::jov {
namespace {

// Rounded to `decimals` places with halves away from zero; a non-finite value gives 0.
double rounded(double v, int decimals) { return std::isfinite(v) ? jov::round_half_away_to(v, decimals) : 0.0; }

// Mud decals per pitch end; the last row is every other level.
struct MudRow {
    std::string_view level;
    std::int32_t water_pockets;
    std::int32_t stud_clusters;
    std::int32_t slide_scars;
    std::int32_t grass_tufts;
};
// Counts do not all rise with the level: "heavy" has more grass tufts, 155, than "extreme" with
// 95.
constexpr MudRow kMudRows[] = {
    {"heavy", 16, 115, 21, 155},
    {"extreme", 28, 150, 30, 95},
    {"normal", 7, 54, 8, 92},
};

const MudRow& mud_row(std::string_view level) {
    for (const MudRow& row : kMudRows) {
        if (row.level == level) return row;
    }
    // The fallback is picked by index, so "normal" must stay third if rows are added or moved.
    return kMudRows[2];
}

// Lower-case words of one normalised value.
struct WordRow {
    std::string_view value;
    // Shorter rows leave the remaining slots as empty views, which the lookup has to skip. The
    // "dog" row fills all seven, so another word there needs a larger array.
    std::array<std::string_view, 7> words;
};

// "k\xC3\x96pek" is the all-capital Turkish spelling after ASCII lowering (the capital O-umlaut stays).
constexpr WordRow kSpeciesWords[] = {
    {"dog", {"dog", "canine", "kopek", "k\xC3\xB6pek", "perro", "\xE7\x8B\x97", "k\xC3\x96pek"}},
    {"cat", {"cat", "feline", "kedi", "gato", "\xE7\x8C\xAB"}},
};
// Words are compared with trimmed, ASCII-lowered input, so an entry containing A-Z could never
// match.
constexpr WordRow kSexWords[] = {
    {"male", {"male", "erkek", "macho", "\xE9\x9B\x84\xE6\x80\xA7"}},
    {"female", {"female", "disi", "di\xC5\x9Fi", "hembra", "\xE9\x9B\x8C\xE6\x80\xA7"}},
};

// Drops spaces, tabs, line feeds and carriage returns at both ends, then lowers ASCII A-Z only.
std::string trim_ascii_lower(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    std::string out(s);
    for (char& c : out) {
        // Bytes outside A-Z pass unchanged, which keeps UTF-8 sequences intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Matches whole words only: " Kedi " folds to "kedi" and finds "cat", while "cats" gives the
// fallback.
template <std::size_t N>
std::string normalize_word(std::string_view word, const WordRow (&rows)[N], std::string_view otherwise) {
    const std::string folded = trim_ascii_lower(word);
    for (const WordRow& row : rows) {
        for (const std::string_view w : row.words) {
            // Without the empty test, blank input would match the unused slots of a short row and
            // be taken for that row's value.
            if (!w.empty() && w == folded) return std::string(row.value);
        }
    }
    return std::string(otherwise);
}

// Equals 1 at the centre and falls off with distance measured in units of sx and sy; a larger k
// makes it steeper. One sx away with k = 1.8 it is exp(-1.8), about 0.165.
double gaussian_bump(double x, double cx, double sx, double y, double cy, double sy, double k) {
    const double dx = (x - cx) / sx;
    const double dy = (y - cy) / sy;
    return std::exp(-k * (dx * dx + dy * dy));
}

// Depends on y alone, so a band runs the full length of the pitch; 0.11 away from its middle it
// has dropped to about 0.37.
double wing_band(double y, double cy) {
    const double d = (y - cy) / 0.11;
    return std::exp(-(d * d));
}

}  // namespace

double ssmp_crowd_loop_volume(bool announcer_ducked, double crowd_intensity, double crowd_loop_gain,
                              bool runtime_muted) {
    if (runtime_muted) return 0.0;
    const double base = announcer_ducked ? 0.12 : 0.24;
    // The fallbacks differ: a non-finite intensity is neutral, a non-finite gain silences the
    // loop. Ducked with intensity 1.15 and gain 0.5, the volume is 0.12 x 1.15 x 0.5 = 0.069.
    const double intensity = std::isfinite(crowd_intensity) ? clamp_keep_nan(crowd_intensity, 0.5, 1.6) : 1.0;
    const double gain = std::isfinite(crowd_loop_gain) ? clamp_keep_nan(crowd_loop_gain, 0.0, 1.0) : 0.0;
    double volume = base * intensity * gain;
    volume = std::isfinite(volume) ? clamp_keep_nan(volume, 0.0, 1.0) : 0.0;
    return rounded(volume, 4);
}

double ssmp_dribble_lowpass_hz(double x) {
    // Positive infinity also ends here and gives 115, not the upper limit. Negatives are gone
    // after this line, so the next needs only an upper bound: 0.45 gives 200.5.
    if (!std::isfinite(x) || x < 0.0) return 115.0;
    return rounded(115.0 + 190.0 * std::min(x, 1.0), 1);
}

double ssmp_dribble_body_start_hz(double x) {
    if (!std::isfinite(x) || x < 0.0) return 102.0;
    return rounded(102.0 + 22.0 * std::min(x, 1.0), 1);
}

double ssmp_turf_roll_bandpass_hz(double speed) {
    if (!std::isfinite(speed) || speed < 1.1) return 0.0;
    // The tone starts at 620 with no ramp from 0 and reaches 1540 at 13.1 m/s; 7.1 m/s gives t =
    // 0.5 and 1080 Hz.
    const double t = clamp_keep_nan((speed - 1.1) / 12.0, 0.0, 1.0);
    return rounded(620.0 + 920.0 * t, 1);
}

namespace {
// Smoothstep of the post impact speed: 0 at 1.4 m/s, 1 at 29 m/s.
double post_clang_ease(double speed) {
    double t = (speed - 1.4) / 27.6;
    // Holding t to 0..1 is essential, since the cubic below turns back outside that range. At 15.2
    // m/s t is 0.5 and so is the ease, giving volume 0.54 and rate 0.98.
    t = std::isfinite(t) ? clamp_keep_nan(t, 0.0, 1.0) : 0.0;
    return t * t * (3.0 - 2.0 * t);
}
}  // namespace

// The ease only adds to the base, so even a speed of 0 gives 0.34, not silence.
double ssmp_post_clang_volume(double speed) { return rounded(0.34 + 0.4 * post_clang_ease(speed), 3); }

double ssmp_post_clang_rate(double speed) { return rounded(0.93 + 0.1 * post_clang_ease(speed), 3); }

double ssmp_target_hit_primary_hz(std::string_view zone) {
    if (zone == "bullseye") return 880.0;
    if (zone == "mid") return 660.0;
    if (zone == "outer") return 523.0;
    return 220.0;
}

double ssmp_rgb_luma(std::uint32_t rgb) {
    const std::int64_t r = (rgb >> 16) & 0xFFu;
    const std::int64_t g = (rgb >> 8) & 0xFFu;
    const std::int64_t b = rgb & 0xFFu;
    // The weights add up to 1000, so white gives exactly 255. Summing in integers leaves the
    // division as the only inexact step before rounding.
    return rounded(static_cast<double>(299 * r + 587 * g + 114 * b) / 1000.0, 2);
}

double ssmp_lift_luma_to(std::uint32_t rgb, double target_luma) {
    const double luma = ssmp_rgb_luma(rgb);
    if (luma >= target_luma) return luma;
    return rounded(target_luma, 2);
}

std::int32_t ssmp_dot_text_columns(std::string_view text) {
    if (text.empty()) return 0;
    // Counts bytes, not characters: "JOV" gives 17, and a letter stored as two UTF-8 bytes takes
    // 12 columns.
    return jov::saturate_i32(jov::sub_sat_i64(jov::mul_sat_i64(6, static_cast<std::int64_t>(text.size())), 1));
}

// The group's club code row reads and writes through this same function, so the group and the
// fascia text follow one rule.
std::string ssmp_sanitize_club_code(std::string_view text) { return sanitize_club_code(text); }

std::int32_t ssmp_mud_water_pockets(std::string_view intensity) { return mud_row(intensity).water_pockets; }
std::int32_t ssmp_mud_stud_clusters(std::string_view intensity) { return mud_row(intensity).stud_clusters; }
std::int32_t ssmp_mud_slide_scars(std::string_view intensity) { return mud_row(intensity).slide_scars; }
std::int32_t ssmp_mud_grass_tufts(std::string_view intensity) { return mud_row(intensity).grass_tufts; }

// Expects a normalised level: an unknown word gets 1.0 here although mud_row() gives it the
// "normal" counts.
double ssmp_mud_goal_opacity(std::string_view intensity) { return intensity == "normal" ? 0.48 : 1.0; }
double ssmp_mud_goal_scale(std::string_view intensity) { return intensity == "normal" ? 0.78 : 1.0; }

double ssmp_mud_traffic_weight(double x, double y) {
    x = std::isfinite(x) ? clamp_keep_nan(x, 0.0, 1.0) : 0.0;
    y = std::isfinite(y) ? clamp_keep_nan(y, 0.0, 1.0) : 0.0;
    // West and east mirror each other about x = 0.5, as the two wing bands do about y = 0.5; move
    // them in pairs to keep the pitch symmetric.
    const double west = gaussian_bump(x, 0.055, 0.13, y, 0.5, 0.28, 1.8);
    const double east = gaussian_bump(x, 0.945, 0.13, y, 0.5, 0.28, 1.8);
    const double centre = gaussian_bump(x, 0.5, 0.14, y, 0.5, 0.19, 1.7);
    const double wings = 0.42 * std::max(wing_band(y, 0.16), wing_band(y, 0.84));
    // Taking the largest instead of the sum keeps overlapping areas within 0..1. The centre spot
    // gives 1, and the point (0.5, 0.16) gives 0.42 from its wing band.
    return rounded(std::max({west, east, centre, wings}), 4);
}

std::string ssmp_normalize_pet_species(std::string_view species) {
    return normalize_word(species, kSpeciesWords, "other");
}

std::string ssmp_normalize_pet_sex(std::string_view sex) { return normalize_word(sex, kSexWords, "unknown"); }

bool ssmp_is_valid_pet_idempotency_key(std::string_view key) {
    while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    // Checks length only, not the key's form. Line breaks are not trimmed here, so they count
    // towards the length.
    return key.size() >= 8 && key.size() <= 100;
}

std::int32_t ssmp_clamp_pet_loyalty(double loyalty, bool adopted) {
    if (!std::isfinite(loyalty)) return adopted ? 12 : 0;
    // Clamping before the conversion keeps the value well inside the integer's range: 250 gives
    // 100 and -3 gives 0.
    return jov::round_to_i32(clamp_keep_nan(loyalty, 0.0, 100.0));
}

double ssmp_clamp_pet_morale_bonus(double bonus) {
    return rounded(std::isfinite(bonus) ? clamp_keep_nan(bonus, 0.0, 15.0) : 0.0, kSoundStadiumMudPetKeptDecimals);
}

}  // namespace quor::jov
