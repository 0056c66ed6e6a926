// Settings of the street match lab: the small-sided format, venue, goals, control and rules, the ball, pitch and
// weather and the controller slots. The record is also the lab's workspace group record: its field table names
// each setting's group key, read rule and editor hint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// The venues the lab accepts, the default first.
inline constexpr std::string_view kStreetVenues[] = {"turf-court", "street-cage", "asphalt-court", "street-stadium"};
/// The goal sizes, smallest first.
inline constexpr std::string_view kStreetGoalSizes[] = {"mini", "small", "medium", "full"};
inline constexpr std::string_view kStreetControlModes[] = {"player", "team"};
/// The match balls (street_match_rules.h holds their physics).
inline constexpr std::string_view kStreetBallPhysicsIds[] = {"modern-match", "futsal", "power-heavy", "training-light",
                                                             "retro-leather"};
/// The pitch conditions in the order of their physics profiles.
inline constexpr std::string_view kStreetPitchConditions[] = {"pristine", "firm",        "dry",          "worn",
                                                              "muddy",    "muddy-heavy", "muddy-extreme"};
/// The weathers in the order of their physics profiles.
inline constexpr std::string_view kStreetWeatherIds[] = {"sunny",      "rain",        "rain-heavy",
                                                         "snow-light", "snow-normal", "snow-heavy"};

/// Who controls one side's player slot.
struct StreetControllerSlot {
    std::int32_t slot = 0;
    std::string device;
    std::int32_t device_index = 0;
    bool ai_controlled = false;

    friend bool operator==(const StreetControllerSlot&, const StreetControllerSlot&) = default;
};

/// Everything the street match lab configures.
struct StreetMatchConfigState {
    std::int32_t side_size_outfield = 3;
    bool goalkeeper_enabled = true;
    std::string venue_id = "turf-court";
    std::string goal_size = "small";
    std::string control_mode = "player";
    bool use_football_life_player = false;
    bool offside = false;
    bool throw_ins = false;  ///< off: the ball rebounds off the cage walls
    std::string ball_physics_id = "modern-match";
    std::string pitch_condition = "pristine";
    std::string weather_id = "sunny";
    std::string physics_model = "realistic";
    std::vector<StreetControllerSlot> controllers;

    friend bool operator==(const StreetMatchConfigState&, const StreetMatchConfigState&) = default;
};

}  // namespace quor::jov
