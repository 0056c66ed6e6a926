/*
 * Turns free setting texts into known environment ids and derives a few match values from them.
 * Each normaliser looks its text up in a constant table and falls back to a default, so unknown
 * input never fails and normalising a result again changes nothing. The line colour hex and the
 * rain intensity normalise their argument first, so they take raw text as well.
 */
#include "jov/rules/match_physics/match_environment.h"

#include <array>
#include <span>

namespace quor::jov {
namespace {

/// An accepted text and the id it stands for (itself for a plain id).
struct Alias {
    // Compared exactly, so a different case or a stray space leads to the fallback.
    std::string_view text;
    // Must itself be listed as a text in the same table, because the lookup makes one pass and
    // does not follow chains.
    std::string_view id;
};

// clang-format off
constexpr std::array<Alias, 7> kPitchConditions = {{
    {"pristine", "pristine"}, {"firm", "firm"}, {"dry", "dry"}, {"worn", "worn"}, {"muddy", "muddy"},
    {"muddy-heavy", "muddy-heavy"}, {"muddy-extreme", "muddy-extreme"}}};
constexpr std::array<Alias, 8> kWeathers = {{
    {"sunny", "sunny"}, {"rain", "rain"}, {"rain-heavy", "rain-heavy"}, {"snow-light", "snow-light"},
    {"snow-normal", "snow-normal"}, {"snow-heavy", "snow-heavy"}, {"clear", "sunny"}, {"snow", "snow-normal"}}};
constexpr std::array<Alias, 3> kTimesOfDay = {{{"afternoon", "afternoon"}, {"day", "day"}, {"night", "night"}}};
// The last seven rows fold further pattern names into the twelve plain ones, for example
// "herringbone" into "diagonal".
constexpr std::array<Alias, 19> kPitchStyles = {{
    {"broadcast", "broadcast"}, {"wide", "wide"}, {"narrow", "narrow"}, {"diagonal", "diagonal"},
    {"classic", "classic"}, {"checker", "checker"}, {"wide-checker", "wide-checker"},
    {"double-stripe", "double-stripe"}, {"triple-stripe", "triple-stripe"}, {"mixed-stripe", "mixed-stripe"},
    {"horizontal", "horizontal"}, {"rings", "rings"}, {"chevron", "diagonal"}, {"herringbone", "diagonal"},
    {"diagonal-checker", "diagonal"}, {"crosshatch", "classic"}, {"diamonds", "wide-checker"},
    {"waves", "broadcast"}, {"concentric", "broadcast"}}};
// Words are local to their table: "rain" becomes "stadium" here but stays "rain" as a weather.
constexpr std::array<Alias, 10> kGrassStyles = {{
    {"stadium", "stadium"}, {"fresh", "fresh"}, {"worn", "worn"}, {"hybrid", "hybrid"},
    {"community", "community"}, {"mediterranean", "mediterranean"}, {"summer", "fresh"}, {"winter", "worn"},
    {"northern", "mediterranean"}, {"rain", "stadium"}}};
// clang-format on

struct LineColour {
    std::string_view id;
    std::string_view hex;
};
constexpr std::array<LineColour, 5> kLineColours = {{{"white", "#ffffff"}, {"ivory", "#fff1c7"},
                                                     {"yellow", "#ffe066"}, {"orange", "#ffad66"},
                                                     {"sky", "#9edcff"}}};

// The first matching row wins. The fallback is returned without a lookup, so it has to be a plain
// id of the table. The result is an owned copy, independent of the caller's text.
std::string resolve(std::span<const Alias> table, std::string_view id, std::string_view fallback) {
    for (const Alias& a : table)
        if (a.text == id) return std::string(a.id);
    return std::string(fallback);
}

}  // namespace

std::string normalize_pitch_condition_env(std::string_view id) { return resolve(kPitchConditions, id, "pristine"); }
std::string normalize_weather_env(std::string_view id) { return resolve(kWeathers, id, "sunny"); }
std::string normalize_time_of_day_env(std::string_view id) { return resolve(kTimesOfDay, id, "afternoon"); }
std::string normalize_pitch_style_env(std::string_view id) { return resolve(kPitchStyles, id, "broadcast"); }
std::string normalize_grass_style_env(std::string_view id) { return resolve(kGrassStyles, id, "stadium"); }

// Colours have no aliases, so a text either is an id or becomes "white".
std::string normalize_pitch_line_color_env(std::string_view id) {
    for (const LineColour& c : kLineColours)
        if (c.id == id) return std::string(c.id);
    return "white";
}

std::string pitch_line_color_hex_env(std::string_view id) {
    const std::string resolved = normalize_pitch_line_color_env(id);
    for (const LineColour& c : kLineColours)
        if (c.id == resolved) return std::string(c.hex);
    // The resolved id always has a row in the same table, so this line only completes the
    // function. An unlisted "pink" has already become "white" and found its hex above.
    return "#ffffff";
}

double rain_weather_intensity_env(std::string_view weather) {
    // Aliases and unknown texts are settled first; "snow" becomes "snow-normal" and, like every
    // other dry or snowy weather, gives 0.
    const std::string w = normalize_weather_env(weather);
    if (w == "rain") return 1.0;
    if (w == "rain-heavy") return 1.6;
    return 0.0;
}

double time_of_day_fatigue_multiplier_env(std::string_view time_of_day) {
    // Raw text is enough here: no other text normalises to "day", and unknown ones fall back to
    // "afternoon", which also gives 1.0.
    return time_of_day == "day" ? 1.1 : 1.0;
}

}  // namespace quor::jov
