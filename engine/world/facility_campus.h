// The club facility campus: a four-storey headquarters of primitive boxes with rooms, lounge games,
// terraces, a roof and the club manager, plus the cutaway that hides the floors above a chosen one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// One room of the headquarters.
struct FacilityRoomSpec {
    std::string_view id;
    std::string_view kind;  ///< "locker", "wet-area", "gym", "medical", "lounge", ... , "press"
    std::string_view label_tr;
    std::string_view label_en;
    std::int32_t floor = 0;  ///< 0..3
    float floor_y = 0.0f;    ///< elevation of the room's floor
    float center_x = 0.0f;
    float center_z = 0.0f;
    float width = 0.0f;  ///< along x
    float depth = 0.0f;  ///< along z
    std::uint32_t color_hex = 0;
};

/// One lounge game station on floor 1.
struct FacilityMinigameSpec {
    std::string_view id;
    std::string_view activity_id;
    std::string_view room_id;
    std::string_view label_tr;
    std::string_view label_en;
    float x = 0.0f;
    float z = 0.0f;
};

/// One entry of the career facility and staff catalogue.
struct CareerFacilityUpgradeSpec {
    std::string_view id;
    std::string_view category;
    std::string_view label_tr;
    std::string_view label_en;
    std::int64_t cost = 0;  ///< euros
};

/// Build options of the campus.
struct FacilityCampusSpec {
    std::int32_t unlocked_floors = 4;  ///< floors built, held to 1..4
    std::int32_t cutaway_floor = 4;    ///< highest floor left visible
    bool show_roof = false;            ///< roof visible after the cutaway (only from floor 3 up)
    bool include_training_pitch = true;
    std::string president_office_tier = "normal";  ///< "ultra", "normal" or anything else
    std::uint32_t primary_hex = 0x35E3A4;
    std::uint32_t secondary_hex = 0x14275C;
};

/// Elevation of a floor; the index is held to 0..3.
float facility_floor_elevation_y(int floor);
/// Floor whose elevation is nearest to y (a tie goes to the lower floor); 0 for a non-finite y.
int nearest_facility_floor_index(float y);
/// The 33 rooms, built once.
const std::vector<FacilityRoomSpec>& all_facility_rooms();
/// Room with exactly that id, or none.
std::optional<FacilityRoomSpec> find_facility_room(std::string_view id);
/// Copies of the rooms of one floor, in table order.
std::vector<FacilityRoomSpec> facility_rooms_on_floor(int floor);
/// The 11 lounge game stations.
const std::array<FacilityMinigameSpec, 11>& all_facility_minigames();
/// Station whose id or short activity id equals the text exactly, or none.
std::optional<FacilityMinigameSpec> find_facility_minigame(std::string_view id);
/// The 12 facility and staff upgrades of the career mode.
const std::array<CareerFacilityUpgradeSpec, 12>& all_career_facility_upgrades();

/// A new scene holding the campus, with the requested cutaway applied.
Scene build_club_facility_campus_scene(const FacilityCampusSpec& spec);
/// Name of the campus scene.
inline constexpr std::string_view kCampusSceneName = "JOV 2027 — 4-Story Club Facility Campus";
/// Shows floors up to `floor` (and the roof when asked and floor >= 3); returns the visible entity count.
std::size_t apply_facility_floor_cutaway(Scene& scene, int floor, bool show_roof);
/// Adds a furniture prop of that kind (the table for an unknown kind) standing on the floor (held to
/// 0..3) at the position's x and z; returns its entity id.
std::uint64_t spawn_facility_furniture_prop(Scene& scene, std::string_view kind, int floor, Vec3 position);

}  // namespace quor
