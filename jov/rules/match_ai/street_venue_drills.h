// Street venue sizes (pitch, goal and box for a venue, goal size and side size) and the staging of a
// training scenario's marker props into the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct StreetVenueProfile {
    std::string venue_id;      ///< "turf-court", "small-field" or "street-stadium"
    std::string goal_size_id;  ///< "mini", "small" or "standard"
    std::int32_t players_per_side = 6;
    float half_length_m = 0.0f;
    float half_width_m = 0.0f;
    float goal_half_width_m = 0.0f;
    float goal_height_m = 0.0f;
    float box_depth_m = 0.0f;
    float box_half_width_m = 0.0f;
    bool artificial_turf = false;
};

bool is_valid_street_venue_id(std::string_view id);
bool is_valid_street_goal_size_id(std::string_view id);
/// Sizes for the venue and goal (unknown ids give "turf-court" and "small") and 1..6 players a side.
StreetVenueProfile compute_street_venue_profile(std::string_view venue_id, std::string_view goal_size_id,
                                                int players_per_side);
/// Plan: replaces the "TrainingProp" entities with the props of the scenario's group (unknown ids stage the
/// drill zones).
StagingPlan training_drill_plan(std::string_view scenario_id);

}  // namespace quor::jov
