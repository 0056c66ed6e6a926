/*
 * Normalises stadium texts through a rule table, builds the live-match route and the stadium's
 * query fragment, and supplies named stadium presets. The rule table is matched by JSON key, and
 * its fallbacks equal the defaults of the stadium record, so a new default has to be changed in
 * both places.
 */
#include "jov/workspace/venue_stadium_snapshots.h"

#include <array>
#include <utility>

#include "engine/core/text_util.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/rules/common/group_read.h"
#include "jov/workspace/gameplay_training_snapshots.h"

namespace quor::jov {
namespace {

// One field's rule: words stored as they are, older or alternative words mapped to a kept one, and
// the fallback for anything else. Shorter lists leave empty views at the end of the arrays, which
// the lookup has to skip.
struct StadiumTextRule {
    std::string_view key;
    std::string_view fallback;
    std::array<std::string_view, 12> kept;
    std::array<std::pair<std::string_view, std::string_view>, 7> aliases;
};

// Each alias target and fallback must itself be a kept word, so that normalising a stored text
// again leaves it unchanged. The pitch style row fills both arrays; one more word there needs a
// larger array size.
constexpr StadiumTextRule kStadiumRules[] = {
    {"pitchStyle",
     "broadcast",
     {"wide", "rings", "narrow", "classic", "checker", "diagonal", "broadcast", "horizontal", "mixed-stripe",
      "wide-checker", "double-stripe", "triple-stripe"},
     {{{"waves", "broadcast"},
       {"concentric", "broadcast"},
       {"chevron", "diagonal"},
       {"herringbone", "diagonal"},
       {"diagonal-checker", "diagonal"},
       {"diamonds", "wide-checker"},
       {"crosshatch", "classic"}}}},
    {"grassStyle",
     "stadium",
     {"worn", "fresh", "hybrid", "stadium", "community", "mediterranean"},
     {{{"rain", "stadium"}, {"summer", "fresh"}, {"winter", "worn"}, {"northern", "mediterranean"}}}},
    {"pitchCondition", "pristine", {"dry", "firm", "worn", "muddy", "pristine", "muddy-heavy", "muddy-extreme"}, {}},
    {"pitchLineColor", "white", {"sky", "white", "ivory", "yellow", "orange"}, {}},
    {"weather",
     "sunny",
     {"rain", "sunny", "rain-heavy", "snow-light", "snow-heavy", "snow-normal"},
     {{{"snow", "snow-normal"}, {"clear", "sunny"}}}},
    {"timeOfDay", "afternoon", {"day", "afternoon", "night"}, {}},
    {"goalStyle",
     "broadcast",
     {"box", "jov", "slim", "retro", "night", "street", "classic", "training", "broadcast", "continental",
      "championship"},
     {}},
    {"goalNetSystem", "balanced", {"hex", "loose", "tight", "heavy", "diamond", "balanced"}, {}},
};

}  // namespace

// Kept words are tried before aliases, and the first rule with the key decides. For "weather",
// "rain" stays "rain", "snow" becomes "snow-normal" and "fog" becomes "sunny".
std::string normalize_stadium_text(std::string_view key, std::string_view text) {
    for (const StadiumTextRule& rule : kStadiumRules) {
        if (rule.key != key) continue;
        // Without the empty check, an empty text would match the unused slots of a shorter list
        // and be stored as empty instead of reaching the fallback.
        for (const auto kept : rule.kept)
            if (!kept.empty() && kept == text) return std::string(text);
        for (const auto& [alias, canonical] : rule.aliases)
            if (!alias.empty() && alias == text) return std::string(canonical);
        return std::string(rule.fallback);
    }
    return std::string(text);
}

bool VenueMatchPresetSnapshot::is_valid_venue(std::string_view v) { return detail::is_listed(kVenues, v); }

// Appends the parameters in a fixed order; the venue or club part comes first and has no leading
// "&", so everything after it must bring its own.
std::string VenueMatchPresetSnapshot::build_live_route(bool watch, bool skip, std::int32_t speed,
                                                       const V3FlagOverridesSnapshot* overrides) const {
    // Supplies the club names when a stored one is empty, so the route does not carry an empty
    // club.
    const VenueMatchPresetSnapshot defaults;
    std::string r = "index.html#game?";
    if (venue == "turf-court") {
        // Any size but 7 becomes 5 here, including the record's default of 11. The court route
        // names no clubs.
        r += "street=1&venue=turf-court&size=" + std::string(team_size == 7 ? "7" : "5");
    } else {
        // Club names are free text; encoding keeps a character such as "&" in a name from starting
        // a new parameter.
        r += "home=" + quor::detail::percent_encode(home_club.empty() ? defaults.home_club : home_club);
        r += "&away=" + quor::detail::percent_encode(away_club.empty() ? defaults.away_club : away_club);
    }
    r += v3_aero_ball ? "&physics=realistic" : "&physics=engine";
    if (!v3_mind_signals) r += "&mindSignals=off";
    if (watch) r += "&watch=1";
    if (skip) r += "&skip=1";
    // Holding to 1..4 cannot turn another speed into the omitted 2: 0 gives "&speed=1" and 9 gives
    // "&speed=4".
    if (speed != 2) r += "&speed=" + std::to_string(speed < 1 ? 1 : (speed > 4 ? 4 : speed));
    if (overrides) {
        if (const std::string fragment = overrides->to_query_fragment(); !fragment.empty()) r += "&" + fragment;
    }
    return r;
}

// The presets fill the record by position, with net tension and net damping last, so reordering
// the fields in the header would silently change them. Their texts are kept words of the rule
// table, so normalising does not alter them.
StadiumEnvironmentSnapshot StadiumEnvironmentSnapshot::preset_by_name(std::string_view name) {
    using S = StadiumEnvironmentSnapshot;
    if (name == "velora_night")
        return S{"broadcast", "hybrid", "pristine", "white", "sunny", "night", "championship", "hex", 1.15f, 1.0f};
    if (name == "derby_rain")
        return S{"wide", "stadium", "muddy", "ivory", "rain-heavy", "night", "broadcast", "heavy", 0.9f, 1.25f};
    if (name == "retro_mud")
        return S{"classic", "community", "muddy-heavy", "yellow", "rain", "afternoon", "retro", "loose", 0.72f, 0.85f};
    if (name == "winter_snow")
        return S{"narrow", "worn", "worn", "orange", "snow-normal", "day", "continental", "tight", 1.25f, 1.1f};
    return S{};
}

// Carries the eight texts; net tension and net damping are not part of the fragment.
std::string StadiumEnvironmentSnapshot::build_query_fragment() const {
    const auto e = [](const std::string& v) { return quor::detail::percent_encode(v); };
    return "pitch=" + e(pitch_style) + "&grass=" + e(grass_style) + "&condition=" + e(pitch_condition) +
           "&lineColor=" + e(pitch_line_color) + "&weather=" + e(weather) + "&timeOfDay=" + e(time_of_day) +
           "&goalStyle=" + e(goal_style) + "&goalNet=" + e(goal_net_system);
}

}  // namespace quor::jov
