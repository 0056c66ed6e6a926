// Where and how the web game's next live match is played, and the stadium's pitch, weather and goals, as
// workspace records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

struct V3FlagOverridesSnapshot;

/// Venue, side size, the two clubs, floodlights and three switches of the match engine.
struct VenueMatchPresetSnapshot {
    std::string venue = "stadium";  ///< "stadium" or "turf-court"
    std::uint32_t team_size = 11;   ///< 5, 7 or 11
    std::string home_club = "Castelmar";   ///< the sample home club; at most 48 bytes
    std::string away_club = "FC Corvana";  ///< the sample away club; at most 48 bytes
    bool night_floodlights = false;
    bool v3_tactical_routes = true;
    bool v3_mind_signals = true;
    bool v3_aero_ball = true;

    /// The venues.
    static constexpr std::string_view kVenues[] = {"stadium", "turf-court"};
    /// The small-sided team sizes; the group reads any other number as 11.
    static constexpr int kSmallTeamSizes[] = {5, 7};

    /// One of kVenues.
    static bool is_valid_venue(std::string_view venue);
    /// The web game's live-match route ("index.html#game?…"); speed 2 adds nothing, others are held to 1..4.
    /// Given overrides append "&" and their query fragment, unless that fragment is empty.
    std::string build_live_route(bool watch, bool skip, std::int32_t speed,
                                 const V3FlagOverridesSnapshot* overrides = nullptr) const;

    friend bool operator==(const VenueMatchPresetSnapshot&, const VenueMatchPresetSnapshot&) = default;
};

/// Pitch pattern, grass, surface, line colour, weather, time of day, goal frames and goal net.
struct StadiumEnvironmentSnapshot {
    std::string pitch_style = "broadcast";
    std::string grass_style = "stadium";
    std::string pitch_condition = "pristine";
    std::string pitch_line_color = "white";
    std::string weather = "sunny";
    std::string time_of_day = "afternoon";
    std::string goal_style = "broadcast";
    std::string goal_net_system = "balanced";
    float net_tension = 1.0f;  ///< 0.4..2
    float net_damping = 1.0f;  ///< 0.4..2

    /// "velora_night", "derby_rain", "retro_mud" and "winter_snow"; any other name gives the defaults.
    static StadiumEnvironmentSnapshot preset_by_name(std::string_view name);
    /// "pitch=…&grass=…&condition=…&lineColor=…&weather=…&timeOfDay=…&goalStyle=…&goalNet=…".
    std::string build_query_fragment() const;

    friend bool operator==(const StadiumEnvironmentSnapshot&, const StadiumEnvironmentSnapshot&) = default;
};

/// The stored form of a stadium text: kept as it is, an alias's canonical value, or the field's default.
/// `key` is the group's JSON key ("pitchStyle", "grassStyle", …); an unknown key returns the text unchanged.
std::string normalize_stadium_text(std::string_view key, std::string_view text);

}  // namespace quor::jov
