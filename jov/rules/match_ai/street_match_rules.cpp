/*
 * Answers questions about a street match from constant tables: a side's formation, a venue's
 * default rules and the figures for a ball on a given pitch in given weather. Lookups go by id and
 * fall back to the first row of their table, so an unknown id still gives a usable profile. The
 * combining step looks up one row of each kind, multiplies their scales and derives a pass
 * distance and a rebound height from the products. No function keeps state between calls.
 */
#include "jov/rules/match_ai/street_match_rules.h"

#include <algorithm>

namespace quor::jov {
namespace {

struct SpotXY {
    double x;
    double y;
};

/// Outfield spots for one to six players, in order.
constexpr SpotXY kSpots1[] = {{0.4, 0.5}};
constexpr SpotXY kSpots2[] = {{0.32, 0.5}, {0.58, 0.5}};
constexpr SpotXY kSpots3[] = {{0.3, 0.28}, {0.36, 0.72}, {0.62, 0.5}};
constexpr SpotXY kSpots4[] = {{0.27, 0.3}, {0.27, 0.7}, {0.57, 0.28}, {0.57, 0.72}};
constexpr SpotXY kSpots5[] = {{0.25, 0.27}, {0.25, 0.73}, {0.46, 0.5}, {0.62, 0.25}, {0.62, 0.75}};
constexpr SpotXY kSpots6[] = {{0.23, 0.24}, {0.23, 0.76}, {0.42, 0.34}, {0.42, 0.66}, {0.64, 0.26}, {0.64, 0.74}};
// Entry n - 1 must hold exactly n spots, because the formation copies the whole row without
// counting it.
constexpr std::span<const SpotXY> kTemplates[] = {kSpots1, kSpots2, kSpots3, kSpots4, kSpots5, kSpots6};

constexpr SpotXY kKeeperSpot{0.065, 0.5};

// The numbers are mass, then the pace, curve, bounce and roll resistance scales. Row 0 is the
// fallback, so moving it changes what unknown ids get.
constexpr BallPhysicsProfile kBalls[] = {
    {"modern-match", "Modern Maç Topu (430g)", 430, 1.0, 1.0, 1.0, 1.0},
    {"retro-leather", "Retro Deri (470g)", 470, 0.96, 0.82, 0.9, 1.08},
    {"futsal", "Futsal Düşük Sekme", 430, 0.94, 0.86, 0.58, 1.22},
    {"training-light", "Hafif Antrenman (390g)", 390, 1.05, 1.18, 1.12, 0.94},
    {"power-heavy", "Ağır Şut Topu (500g)", 500, 0.93, 0.76, 0.96, 1.06},
};

constexpr PitchPhysicsProfile kPitches[] = {
    {"pristine", 1.0, 1.0, 1.0},   {"firm", 0.94, 1.04, 1.0},         {"dry", 0.96, 1.06, 0.98},
    {"worn", 1.04, 0.98, 0.97},    {"muddy", 1.1, 0.92, 0.95},        {"muddy-heavy", 1.2, 0.84, 0.91},
    {"muddy-extreme", 1.34, 0.72, 0.86},
};

constexpr WeatherPhysicsProfile kWeathers[] = {
    {"sunny", 1.0, 1.0, 1.0},       {"rain", 1.0, 1.0, 1.0},        {"rain-heavy", 1.06, 0.96, 0.985},
    {"snow-light", 1.0, 1.0, 1.0},  {"snow-normal", 1.0, 1.0, 1.0}, {"snow-heavy", 1.0, 1.0, 1.0},
};

// The match is exact and case-sensitive. The reference points into a constant table, so it stays
// valid after the call.
template <typename Row, std::size_t N>
const Row& find_row(const Row (&rows)[N], std::string_view id) {
    for (const Row& row : rows) {
        if (row.id == id) return row;
    }
    return rows[0];
}

// The bounds are exclusive: 0.32 in the two-player template is a "DF", 0.36 in the three-player
// one an "MF".
std::string_view role_for_depth(double x) {
    if (x < 0.34) return "DF";
    if (x < 0.56) return "MF";
    return "FW";
}

}  // namespace

StreetMatchRules default_street_match_rules(std::string_view venue_id) {
    const bool stadium = venue_id == "street-stadium";
    return {stadium, stadium};
}

std::vector<StreetFormationSpot> build_street_formation(int outfield_players, bool goalkeeper) {
    // The clamp also guards the template index below: 0 becomes 1 and 9 becomes 6.
    const int n = std::clamp(outfield_players, 1, 6);
    std::vector<StreetFormationSpot> spots;
    spots.reserve(static_cast<std::size_t>(n) + 1);
    // The keeper goes first, so with a keeper the outfield spots start at index 1.
    if (goalkeeper) spots.push_back({kKeeperSpot.x, kKeeperSpot.y, "GK"});
    for (const SpotXY& s : kTemplates[n - 1]) spots.push_back({s.x, s.y, std::string(role_for_depth(s.x))});
    return spots;
}

std::span<const BallPhysicsProfile> all_ball_physics_profiles() { return kBalls; }
std::span<const PitchPhysicsProfile> all_pitch_physics_profiles() { return kPitches; }
std::span<const WeatherPhysicsProfile> all_weather_physics_profiles() { return kWeathers; }
const BallPhysicsProfile& find_ball_physics_profile(std::string_view id) { return find_row(kBalls, id); }
const PitchPhysicsProfile& find_pitch_physics_profile(std::string_view id) { return find_row(kPitches, id); }
const WeatherPhysicsProfile& find_weather_physics_profile(std::string_view id) { return find_row(kWeathers, id); }

CombinedBallSurfacePhysics combine_ball_surface_physics(std::string_view ball_id, std::string_view pitch_id,
                                                        std::string_view weather_id, std::string_view model_id) {
    const BallPhysicsProfile& b = find_ball_physics_profile(ball_id);
    const PitchPhysicsProfile& p = find_pitch_physics_profile(pitch_id);
    const WeatherPhysicsProfile& w = find_weather_physics_profile(weather_id);
    CombinedBallSurfacePhysics c;
    // The ids come from the rows found, so after a fallback the result names the profile really
    // used.
    c.ball_id = b.id;
    c.pitch_id = p.id;
    c.weather_id = w.id;
    c.model = model_id == "engine" ? "engine" : "realistic";
    c.mass_g = b.mass_g;
    c.curve_scale = b.curve_scale;
    // For "retro-leather" on "muddy-extreme" in "rain-heavy" this is 0.9 * 0.72 * 0.96 = 0.622.
    c.bounce_scale = (b.bounce_scale * p.bounce_scale) * w.bounce_scale;
    c.roll_resistance_scale = (b.roll_resistance_scale * p.roll_resistance_scale) * w.roll_resistance_scale;
    c.grip_scale = p.grip_scale * w.grip_scale;
    const double pass_speed = 18.0 * b.pace_scale;
    // Stopping distance v² / (2a), with a floor of 0.5 on the deceleration to keep the divisor
    // positive. With all scales at 1 it is 324 / 8.4 = 38.6 m.
    c.standard_pass_roll_dist_m = (pass_speed * pass_speed) / (2.0 * std::max(4.2 * c.roll_resistance_scale, 0.5));
    // Rebound height is the drop height times the restitution squared: 0.62 gives 4 * 0.3844 =
    // 1.54 m.
    const double e = std::clamp(0.62 * c.bounce_scale, 0.15, 0.92);
    c.drop_rebound_height_m = 4.0 * (e * e);
    return c;
}

}  // namespace quor::jov
