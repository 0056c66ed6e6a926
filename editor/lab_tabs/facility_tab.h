// The facility lab tab: the club's four-storey headquarters edited through the workspace's facility group on a
// clickable floor plan (a room click flies the camera there), the campus options that rebuild or cut the campus
// in the scene, furniture placed in the focused room, the lounge minigame, the career facility upgrades, and the
// buttons that open the web game's facility tour and send the settings ("open_facility_tour",
// "apply_facility_campus"). It reports on the studio's shared status line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/lab_kit.h"

namespace quor {
struct FacilityRoomSpec;
struct CareerFacilityUpgradeSpec;
}  // namespace quor

namespace quor::jov {
struct FacilityCampusWorkspaceSnapshot;
}

namespace quor::editor {

struct FootballStage;
struct StudioDocument;

/// What the tab acts on: the football stage (the kit colours in its features, the scene and selection of its
/// document, the viewport's camera) and the facility group.
struct FacilityLab {
    const FootballStage& stage;
    jov::FacilityCampusWorkspaceSnapshot& campus;
    /// The page's stage target: with it, a campus load over unsaved work goes to the unsaved-changes guard and a prop
    /// placed on the campus is one undo step (none: loads at once, no history).
    lab::LabStageTarget* target = nullptr;
};

/// One button of the floor row: its label and the floor it shows.
struct FacilityFloorButton {
    lab::LabText label;
    int floor = 0;
};
std::span<const FacilityFloorButton> facility_floor_buttons();

/// One furniture button: its label and the prop kind it places.
struct FacilityPropButton {
    lab::LabText label;
    std::string_view prop;
};
std::span<const FacilityPropButton> facility_prop_buttons();

/// The president office tiers, in button order.
std::span<const std::string_view> facility_office_tiers();

// --- the floor plan ---------------------------------------------------------------------------------------------

/// Height of the floor plan canvas in pixels.
inline constexpr float kFacilityPlanHeight = 158.0f;

/// Where the floor plan lies on screen: its top-left corner and its width (the height is fixed).
struct FacilityPlan {
    Vec2 origin;
    float width = 260.0f;
};
/// The canvas width for the room left in the column: that room, at least 260.
float facility_plan_width(float available);
/// A world point (x, z) on the canvas: x -46..46 across the width and z -20..20 down the height, inside an
/// 8-pixel margin.
Vec2 facility_plan_point(const FacilityPlan& plan, float x, float z);

/// A room's rectangle on the canvas.
struct PlanRect {
    Vec2 min;
    Vec2 max;
};
PlanRect facility_room_rect(const FacilityPlan& plan, const FacilityRoomSpec& room);
/// The first of the rooms whose rectangle holds the point, edges included.
std::optional<std::size_t> facility_room_at(const FacilityPlan& plan, std::span<const FacilityRoomSpec> rooms, Vec2 point);
/// A room's label as the plan writes it: at most its first 12 bytes, cut back to a whole UTF-8 character.
std::string facility_plan_label(const FacilityRoomSpec& room, Language lang);
/// The label as it fits in the room's rectangle `r` on the plan: facility_plan_label cut back a character at a
/// time until, measured by the sink, it leaves 3 px on each side; empty for a room 34 px wide or narrower, lower
/// than a line and 3 px, or too narrow for its first character.
std::string facility_plan_fitted_label(const FacilityRoomSpec& room, Language lang, const PlanRect& r,
                                      const DrawSink& sink);
/// The hover text of a room: label, floor elevation and size.
std::string facility_room_tooltip(const FacilityRoomSpec& room, Language lang);
/// Draws the plan of one floor's rooms (in table order): background, corridor, stair annex, then each room filled
/// by focus, hover or neither, outlined, and labelled with its fitted label.
void draw_facility_floor_plan(DrawSink& sink, const FacilityPlan& plan, std::span<const FacilityRoomSpec> rooms,
                              std::string_view focus_room_id, std::optional<std::size_t> hovered, Language lang);

// --- texts ------------------------------------------------------------------------------------------------------

/// What the minigame combo shows closed: the label of the station the id (or short id) names, else the id itself.
std::string facility_minigame_preview(std::string_view active_minigame_id, Language lang);
/// One line of the upgrades list: "[category] label  price€".
std::string facility_upgrade_line(const CareerFacilityUpgradeSpec& upgrade, Language lang);
/// Its colour by category: "tesis" green, "personel" blue, any other amber.
lab::LabColour facility_upgrade_colour(std::string_view category);

// --- payloads ---------------------------------------------------------------------------------------------------

inline constexpr std::string_view kFacilityTourCommand = "open_facility_tour";
inline constexpr std::string_view kFacilityCampusCommand = "apply_facility_campus";
/// The tour button's payload: the active floor and the focus room.
std::string facility_tour_payload(const jov::FacilityCampusWorkspaceSnapshot& campus);
/// The minigame button's payload: the minigame, the lounge as focus room and the activity flag.
std::string facility_minigame_payload(const jov::FacilityCampusWorkspaceSnapshot& campus);
/// The sync button's payload: floors, minigame, focus room and office tier.
std::string facility_campus_payload(const jov::FacilityCampusWorkspaceSnapshot& campus);

// --- actions ----------------------------------------------------------------------------------------------------

/// Whether the campus is the loaded template.
bool facility_campus_loaded(const StudioDocument& document);
/// Floor button: the floor becomes the active and cutaway floor, cut in the scene when the campus is loaded.
void press_facility_floor(const FacilityLab& lab, int floor);
/// The cutaway floor or the roof switch changed: cut the scene again when the campus is loaded.
void recut_facility_campus(const FacilityLab& lab);
/// Floors, training pitch or office tier changed: the campus is built again when it is loaded.
void rebuild_facility_campus(const FacilityLab& lab);
/// Office tier button: the tier stored, the campus rebuilt when loaded.
void press_facility_office_tier(const FacilityLab& lab, std::string_view tier);
/// A room clicked on the plan: the campus loaded when another template shows, then the flight; status.
bool click_facility_room(const FacilityLab& lab, std::string_view room_id, lab::LabStatus& status, Language lang);
/// Load button: the campus replaces the scene; status with its entity count.
void load_facility_campus(const FacilityLab& lab, lab::LabStatus& status, Language lang);
/// Furniture button: the campus loaded unless it shows, a prop in the focus room (the lobby's centre on the active
/// floor when the focus names no room), selected alone; status. Returns the prop's entity id.
std::uint64_t spawn_facility_prop(const FacilityLab& lab, std::size_t index, lab::LabStatus& status, Language lang);
/// Tour button (or, with `minigame`, the minigame deep link): save, queue the tour command, show the route;
/// status. Returns the route.
std::string open_facility_tour(const FacilityLab& lab, const lab::LabLiveLink& link, bool minigame,
                               lab::LabStatus& status, Language lang);
/// Sync button: save, queue "apply_facility_campus" whatever the save did; status by the save (and the queue).
/// Returns whether the save succeeded.
bool sync_facility_campus(const FacilityLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang);

}  // namespace quor::editor
