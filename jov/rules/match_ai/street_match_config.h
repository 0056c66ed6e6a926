// Settings of the street match lab: the small-sided format, venue, goals, control and rules, the ball, pitch and
// weather and the controller slots. The record is also the lab's workspace group record: its field table names
// each setting's group key, read rule and editor hint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/field_table.h"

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

/// The rows the workspace group, the studio's pull and the lab page need, in record order; the group keys are the
/// web game's names. Every group row is in the lab's payload; the physics model and the controllers are not in
/// the group.
inline constexpr Field<StreetMatchConfigState> kStreetMatchConfigFields[] = {
    field<&StreetMatchConfigState::side_size_outfield>("sideSizeOutfield")
        .in_group("sideSize", truncated(1, 6))
        .in_payload(),
    field<&StreetMatchConfigState::goalkeeper_enabled>("goalkeeperEnabled")
        .in_group("goalkeeperEnabled", on_off())
        .in_payload()
        .edited(check_box_hint("Goalkeeper Enabled (+1 GK)", "Kaleci Aktif (+1 GK)")),
    field<&StreetMatchConfigState::venue_id>("venueId").in_group("venueId", word(kStreetVenues)).in_payload(),
    field<&StreetMatchConfigState::goal_size>("goalSize").in_group("goalSize", word(kStreetGoalSizes)).in_payload(),
    field<&StreetMatchConfigState::control_mode>("controlMode")
        .in_group("controlMode", word(kStreetControlModes))
        .in_payload(),
    field<&StreetMatchConfigState::use_football_life_player>("useFootballLifePlayer")
        .in_group("useZuzadereViviPlayer", on_off())
        .in_payload()
        .edited(check_box_hint("Use Zuzadere Vivi Player", "Zuzadere Vivi Oyuncum")),
    field<&StreetMatchConfigState::offside>("offside")
        .in_group("offside", on_off())
        .in_payload()
        .edited(check_box_hint("Offside Rule", "Ofsayt Kuralı")),
    field<&StreetMatchConfigState::throw_ins>("throwIns")
        .in_group("throwIns", on_off())
        .in_payload()
        .edited(check_box_hint("Throw-Ins (Off = Wall Rebound)", "Taç Atışı (Kapalı = Kafes Sekmesi)")),
    field<&StreetMatchConfigState::ball_physics_id>("ballPhysicsId")
        .in_group("ballPhysicsId", word(kStreetBallPhysicsIds))
        .in_payload(),
    field<&StreetMatchConfigState::pitch_condition>("pitchCondition")
        .in_group("pitchCondition", word(kStreetPitchConditions))
        .in_payload()
        .edited(combo_hint("Pitch Condition (7)", "Zemin Koşulu (7)")),
    field<&StreetMatchConfigState::weather_id>("weatherId")
        .in_group("weatherId", word(kStreetWeatherIds))
        .in_payload()
        .edited(combo_hint("Weather Physics (6)", "Hava Fiziği (6)")),
};

/// The record a fresh workspace holds: the config with 4 outfield players on a firm pitch (the "turf-court"
/// preset's, which the default workspace document holds); a plain config keeps 3 and "pristine".
inline StreetMatchConfigState street_match_workspace_default() {
    StreetMatchConfigState c;
    c.side_size_outfield = 4;
    c.pitch_condition = "firm";
    return c;
}

}  // namespace quor::jov
