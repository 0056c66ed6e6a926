// Small-sided street matches: the default rules of a venue, the formation of one side, and the
// ball x pitch x weather surface physics with its derived pass-roll and rebound figures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Rules a venue plays with by default.
struct StreetMatchRules {
    bool offside = false;
    bool throw_ins = false;
};

/// One spot of a side's formation: x from the own goal line (0) to the opponent's (1), y across.
struct StreetFormationSpot {
    double x = 0.0;
    double y = 0.0;
    std::string role;  ///< "GK", "DF", "MF" or "FW"
};

/// A match ball and how it flies, bounces and rolls.
struct BallPhysicsProfile {
    std::string_view id;
    std::string_view label;  ///< Turkish display name
    std::int32_t mass_g;
    double pace_scale;
    double curve_scale;
    double bounce_scale;
    double roll_resistance_scale;
};

/// A pitch or weather condition and how it changes rolling, bouncing and grip.
struct SurfacePhysicsProfile {
    std::string_view id;
    double roll_resistance_scale;
    double bounce_scale;
    double grip_scale;
};
using PitchPhysicsProfile = SurfacePhysicsProfile;
using WeatherPhysicsProfile = SurfacePhysicsProfile;

/// Ball, pitch and weather together with the figures they give.
struct CombinedBallSurfacePhysics {
    std::string ball_id;
    std::string pitch_id;
    std::string weather_id;
    std::string model;  ///< "engine" or "realistic"
    std::int32_t mass_g = 0;
    double curve_scale = 1.0;
    double bounce_scale = 1.0;
    double roll_resistance_scale = 1.0;
    double grip_scale = 1.0;
    double standard_pass_roll_dist_m = 0.0;  ///< rolling distance of an 18 m/s pass
    double drop_rebound_height_m = 0.0;      ///< rebound of a ball dropped from 4 m
};

/// Offside and throw-ins for "street-stadium", neither elsewhere.
StreetMatchRules default_street_match_rules(std::string_view venue_id);
/// The spots of one side: n outfield players (held to 1..6), after a keeper when one plays.
std::vector<StreetFormationSpot> build_street_formation(int outfield_players, bool goalkeeper);

std::span<const BallPhysicsProfile> all_ball_physics_profiles();
std::span<const PitchPhysicsProfile> all_pitch_physics_profiles();
std::span<const WeatherPhysicsProfile> all_weather_physics_profiles();
/// Profile with exactly that id, else the table's first one. Never null.
const BallPhysicsProfile& find_ball_physics_profile(std::string_view id);
const PitchPhysicsProfile& find_pitch_physics_profile(std::string_view id);
const WeatherPhysicsProfile& find_weather_physics_profile(std::string_view id);

/// The combined physics of the three profiles (ids outside a table fall back to its first row).
CombinedBallSurfacePhysics combine_ball_surface_physics(std::string_view ball_id, std::string_view pitch_id,
                                                        std::string_view weather_id, std::string_view model_id);

}  // namespace quor::jov
