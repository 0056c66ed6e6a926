/*
 * Turns loosely written pitch ids into canonical ones and derives mowing shades, line colours and
 * ball physics from them. Each lookup first passes its text through the alias tables, so callers
 * may hand over raw ids and unknown ones take a default. The branches and data rows compare
 * canonical ids only, so a new canonical id needs an alias row as well as its own branch or data
 * row. All tables are constant and no state is kept between calls.
 */
#include "engine/world/pitch_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace quor {
namespace {

// An accepted text and the canonical id it stands for (a canonical id maps to itself).
struct IdAlias {
    std::string_view text;
    std::string_view canonical;
};

// The array size must equal the number of rows. A larger size would leave blank entries at the
// end, and an empty id would match one of them and return an empty name instead of the default.
constexpr std::array<IdAlias, 19> kMowingIds{{
    {"broadcast", "broadcast"}, {"wide", "wide"}, {"narrow", "narrow"}, {"horizontal", "horizontal"},
    {"double-stripe", "double-stripe"}, {"triple-stripe", "triple-stripe"}, {"mixed-stripe", "mixed-stripe"},
    {"diagonal", "diagonal"}, {"checker", "checker"}, {"wide-checker", "wide-checker"}, {"rings", "rings"},
    {"classic", "classic"}, {"chevron", "diagonal"}, {"herringbone", "diagonal"}, {"diagonal-checker", "diagonal"},
    {"diamonds", "wide-checker"}, {"crosshatch", "classic"}, {"waves", "broadcast"}, {"concentric", "broadcast"},
}};

// Aliases are resolved in a single step, so the right-hand column must hold a final id and never
// another alias.
constexpr std::array<IdAlias, 10> kGrassIds{{
    {"stadium", "stadium"}, {"fresh", "fresh"}, {"worn", "worn"}, {"hybrid", "hybrid"},
    {"community", "community"}, {"mediterranean", "mediterranean"}, {"summer", "fresh"}, {"winter", "worn"},
    {"northern", "mediterranean"}, {"rain", "stadium"},
}};

constexpr std::array<IdAlias, 7> kConditionIds{{
    {"pristine", "pristine"}, {"dry", "dry"}, {"firm", "firm"}, {"worn", "worn"}, {"muddy", "muddy"},
    {"muddy-heavy", "muddy-heavy"}, {"muddy-extreme", "muddy-extreme"},
}};

constexpr std::array<IdAlias, 5> kLineIds{{
    {"white", "white"}, {"ivory", "ivory"}, {"yellow", "yellow"}, {"orange", "orange"}, {"sky", "sky"},
}};

// An alias takes on the full effect of its target: "fog" plays with the physics of "rain", and
// "clear" changes nothing, like "sunny".
constexpr std::array<IdAlias, 9> kWeatherIds{{
    {"sunny", "sunny"}, {"rain", "rain"}, {"rain-heavy", "rain-heavy"}, {"snow-light", "snow-light"},
    {"snow-normal", "snow-normal"}, {"snow-heavy", "snow-heavy"}, {"clear", "sunny"}, {"snow", "snow-normal"},
    {"fog", "rain"},
}};

constexpr std::array<IdAlias, 3> kTimeIds{{{"afternoon", "afternoon"}, {"day", "day"}, {"night", "night"}}};

// The first row of each table is the default for anything unknown.
std::string_view canonical(std::span<const IdAlias> table, std::string_view id) {
    // The comparison is exact and case-sensitive, so "Rain" is unknown and becomes "sunny".
    for (const IdAlias& row : table)
        if (row.text == id) return row.canonical;
    // Needs a table with at least one row. The returned view refers to a string literal and stays
    // valid after the call.
    return table.front().canonical;
}

struct LineColourRow {
    std::string_view id;
    PitchRgb01 rgb;
};

constexpr std::array<LineColourRow, 5> kLineColours{{
    {"white", {0.98f, 0.99f, 1.0f}},
    {"ivory", {1.0f, 0.945f, 0.78f}},
    {"yellow", {1.0f, 0.878f, 0.4f}},
    {"orange", {1.0f, 0.678f, 0.4f}},
    {"sky", {0.62f, 0.863f, 1.0f}},
}};

// Ball values of a pitch condition before weather is applied.
struct ConditionRow {
    std::string_view id;
    float ball_drag;
    float bounce;
    float wetness;
    float mud_amount;
};

constexpr std::array<ConditionRow, 7> kConditions{{
    {"pristine", 0.62f, 0.64f, 0.0f, 0.0f},
    {"dry", 0.68f, 0.66f, 0.0f, 0.0f},
    {"firm", 0.52f, 0.70f, 0.0f, 0.0f},
    {"worn", 0.70f, 0.60f, 0.0f, 0.14f},
    {"muddy", 0.86f, 0.48f, 0.35f, 0.42f},
    {"muddy-heavy", 1.02f, 0.38f, 0.55f, 0.70f},
    {"muddy-extreme", 1.18f, 0.30f, 0.72f, 0.92f},
}};

// Expects a whole number. Comparing the remainder with 0 also works for negatives, where fmod
// gives -1 for odd values.
float even(double n) { return std::fmod(n, 2.0) == 0.0 ? 1.0f : 0.0f; }
float even_floor(float x) { return even(std::floor(static_cast<double>(x))); }

// Half-open, so neighbouring ranges neither overlap nor leave a gap.
bool in_range(float t, float low, float high) { return t >= low && t < high; }

}  // namespace

std::string normalize_pitch_style_id(std::string_view id) { return std::string(canonical(kMowingIds, id)); }
std::string normalize_grass_style_id(std::string_view id) { return std::string(canonical(kGrassIds, id)); }
std::string normalize_pitch_condition_id(std::string_view id) { return std::string(canonical(kConditionIds, id)); }
std::string normalize_pitch_line_color_id(std::string_view id) { return std::string(canonical(kLineIds, id)); }
std::string normalize_jov_weather_id(std::string_view id) { return std::string(canonical(kWeatherIds, id)); }
std::string normalize_jov_time_of_day_id(std::string_view id) { return std::string(canonical(kTimeIds, id)); }

// Contrast of the pattern around mid-grey 0.5: a strength of 0.35 yields the shades 0.325 and
// 0.675, and 1 yields 0 and 1.
float pitch_mowing_pattern_strength(std::string_view style) {
    const std::string_view s = canonical(kMowingIds, style);
    if (s == "classic" || s == "checker") return 0.35f;
    if (s == "wide-checker") return 0.4f;
    return 1.0f;
}

// Each branch sets f to 1 for a light area and 0 for a dark one, with in-between values only for
// "rings"; the last line then reduces the contrast for the style.
float sample_pitch_mowing_pattern(std::string_view style, float u, float v) {
    const std::string_view s = canonical(kMowingIds, style);
    const auto fl = [](float x) { return std::floor(static_cast<double>(x)); };
    float f = 0.0f;
    if (s == "broadcast") {
        // Eighteen stripes across u, starting light: u = 0.1 gives 1.8, stripe 1, which is odd and
        // dark.
        f = even_floor(18.0f * u);
    } else if (s == "wide") {
        f = even_floor(8.0f * u);
    } else if (s == "narrow") {
        f = even_floor(24.0f * u);
    } else if (s == "horizontal") {
        f = even_floor(10.0f * v);
    } else if (s == "double-stripe") {
        f = even(std::floor(fl(16.0f * u) / 2.0));
    } else if (s == "triple-stripe") {
        // Groups eighteen narrow strips by three into six stripes: u = 0.2 lies in strip 3, group
        // 1, which is dark.
        f = even(std::floor(fl(18.0f * u) / 3.0));
    } else if (s == "mixed-stripe") {
        // u held to 0..0.9999; a negative or NaN u counts as 0.
        const float held = 20.0f * (u > 0.0f ? std::min(u, 0.9999f) : 0.0f);
        // Twenty units across, with dark stripes one or two units wide. Holding u below 1 keeps
        // the far edge at 19.998, inside the last dark range; at 20 it would turn light.
        const bool dark = in_range(held, 1, 2) || in_range(held, 4, 5) || in_range(held, 8, 10) ||
                          in_range(held, 11, 13) || in_range(held, 16, 17) || in_range(held, 18, 20);
        f = dark ? 0.0f : 1.0f;
    } else if (s == "diagonal") {
        f = even_floor(12.0f * u + 7.5f * v);
    } else if (s == "checker") {
        // Moving one cell in either direction changes the sum by one and flips the shade, which
        // gives the checkerboard.
        f = even(fl(10.0f * v) + fl(16.0f * u));
    } else if (s == "wide-checker") {
        f = even(fl(10.0f * u) + fl(6.0f * v));
    } else if (s == "rings") {
        // Scaling u makes each ring an ellipse in texture coordinates: the one at 0.30 reaches
        // 0.30 from the centre along v but only about 0.195 along u.
        const float du = 1.54f * (u - 0.5f);
        const float dv = v - 0.5f;
        const float r = std::sqrt(du * du + dv * dv);
        float ring = 0.0f;
        for (float centre : {0.14f, 0.30f, 0.46f})
            if (std::fabs(r - centre) <= 0.035f) ring = 0.35f;
        // Light stripes are lowered to 0.82 so that a ring still shows on them: 0.82 + 0.35 is
        // clamped to 1, while on a dark stripe the ring gives 0.35.
        f = std::clamp(even_floor(14.0f * u) * 0.82f + ring, 0.0f, 1.0f);
    } else {  // classic
        f = even(fl(14.0f * u) + fl(8.0f * v));
    }
    return 0.5f + (f - 0.5f) * pitch_mowing_pattern_strength(s);
}

PitchRgb01 pitch_line_rgb01(std::string_view line_color) {
    const std::string_view id = canonical(kLineIds, line_color);
    for (const LineColourRow& row : kLineColours)
        if (row.id == id) return row.rgb;
    return kLineColours.front().rgb;
}

PitchPhysicsModifiers compute_pitch_physics_modifiers(const PitchSurfaceParams& params) {
    const std::string_view condition = canonical(kConditionIds, params.condition);
    // Starting at the first row keeps the pointer valid even if no row matches.
    const ConditionRow* row = &kConditions.front();
    for (const ConditionRow& r : kConditions)
        if (r.id == condition) row = &r;
    // The weather branches compute from these base values and not from the output being changed.
    const float d = row->ball_drag;
    const float b = row->bounce;
    const float w = row->wetness;

    PitchPhysicsModifiers out;
    out.ball_drag = d;
    out.bounce = b;
    out.wetness = w;
    out.mud_amount = row->mud_amount;
    out.snow_cover = 0.0f;
    const std::string_view weather = canonical(kWeatherIds, params.weather);
    // On "pristine" rain gives a drag of about 0.533, a bounce of 0.678 and a wetness of 0.65. A
    // pitch that is already wetter keeps its own value, such as 0.72 for "muddy-extreme".
    if (weather == "rain") {
        out.ball_drag = std::max(0.86f * d, 0.42f);
        out.bounce = std::min(1.06f * b, 0.74f);
        out.wetness = std::max(w, 0.65f);
    } else if (weather == "rain-heavy") {
        // The limits matter on the worst ground: "muddy-extreme" would reach a drag of 1.239 and a
        // bounce of 0.264, and is held to 1.2 and 0.32.
        out.ball_drag = std::min(1.05f * d, 1.2f);
        out.bounce = std::max(0.88f * b, 0.32f);
        out.wetness = 0.92f;
    } else if (weather == "snow-light") {
        // Snow adds a fixed drag and scales the bounce, leaving wetness and mud as the condition
        // set them. "snow-normal" on "pristine" gives a drag of 0.90 and a bounce of 0.448.
        out.ball_drag = d + 0.14f;
        out.bounce = 0.84f * b;
        out.snow_cover = 0.28f;
    } else if (weather == "snow-normal") {
        out.ball_drag = d + 0.28f;
        out.bounce = 0.70f * b;
        out.snow_cover = 0.58f;
    } else if (weather == "snow-heavy") {
        out.ball_drag = d + 0.44f;
        out.bounce = 0.56f * b;
        out.snow_cover = 0.86f;
    }
    // Only "day" tires players faster; an unknown time counts as "afternoon" and gives 1.
    out.fatigue_multiplier = canonical(kTimeIds, params.time_of_day) == "day" ? 1.1f : 1.0f;
    return out;
}

}  // namespace quor
