// Career-mode stadium upgrades: the catalogue, the build state, the construction queue, maintenance and
// the 3D pieces the upgrades add to the football stadium scene.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// Category of a stadium upgrade.
enum class StadiumUpgradeCategory : std::uint8_t {
    Pitch = 0,
    Grass = 1,
    Pattern = 2,
    Lines = 3,
    Goal = 4,
    Capacity = 5,
    SeatPaint = 6,
    Mascot = 7,
};

/// Corner of the ground that holds a mascot.
enum class StadiumMascotCorner : std::uint8_t { NorthWest = 0, NorthEast = 1, SouthWest = 2, SouthEast = 3 };

/// One purchasable upgrade.
struct StadiumUpgradeItemDef {
    std::string_view id;
    StadiumUpgradeCategory category = StadiumUpgradeCategory::Pitch;
    std::string_view label_tr;
    std::string_view label_en;
    std::int32_t cost = 0;        ///< euros
    std::int32_t build_days = 0;  ///< career days of construction
    std::string_view style;       ///< the value the item sets; empty for capacity items
    std::string_view sub_style;   ///< goal net style or mascot mode; empty otherwise
    std::int32_t level = 0;       ///< pitch quality, line visibility % or seat count; 0 otherwise
};

/// A corner's mascot; an empty id means none.
struct StadiumMascotSlot {
    std::string mascot_id;
    bool live = false;
};

/// What the stadium currently has.
struct StadiumBuildState {
    std::string pitch_condition = "worn";
    std::string grass_style = "community";
    std::string mowing_pattern = "classic";
    std::int32_t pitch_quality = 38;
    std::int32_t line_visibility = 45;  ///< percent
    std::string goal_style = "classic";
    std::string goal_net = "loose";
    std::int32_t seat_capacity = 600;
    std::string seat_paint_hex = "#f4f5f2";
    std::array<StadiumMascotSlot, 4> mascots;  ///< indexed by corner

    /// Corners with a live mascot.
    int live_mascot_count() const;
    /// Corners with a static mascot.
    int static_mascot_count() const;
    /// 4 from 2000 seats, 3 from 1200, 2 from 900, else 1.
    int stand_tier_level() const;
};

/// One queued construction.
struct StadiumConstructionProject {
    std::string item_id;
    StadiumUpgradeCategory category = StadiumUpgradeCategory::Pitch;
    std::string label_tr;
    std::string label_en;
    std::int32_t corner = 0;
    std::int32_t total_days = 0;
    std::int32_t elapsed_days = 0;
    std::int32_t cost = 0;
};

/// Line visibility and takings of the pitch as it is maintained.
struct StadiumMaintenanceReport {
    bool groundskeeper = false;
    std::string pitch_condition;
    std::int32_t line_visibility = 0;  ///< percent
    float line_alpha = 1.0f;
    std::int32_t max_gross_per_match = 0;  ///< euros
};

/// What the scene builder did.
struct StadiumSceneUpgradeResult {
    std::size_t spawned = 0;
    std::size_t structures = 0;
    std::size_t mascots = 0;
    std::size_t led_boards = 0;
    std::int32_t tier = 1;
};

/// The 32 upgrades.
const std::array<StadiumUpgradeItemDef, 32>& all_stadium_upgrade_items();
/// Item with exactly that id, or none.
std::optional<StadiumUpgradeItemDef> find_stadium_upgrade_item(std::string_view id);
/// Id of a category; "pitch" for an unknown value.
std::string_view stadium_category_id(StadiumUpgradeCategory category);
/// Turkish label of a category.
std::string_view stadium_category_label_tr(StadiumUpgradeCategory category);
/// English label of a category.
std::string_view stadium_category_label_en(StadiumUpgradeCategory category);
/// Id of a corner; "north-west" for an unknown value.
std::string_view stadium_corner_id(StadiumMascotCorner corner);
/// Turkish label of a corner.
std::string_view stadium_corner_label_tr(StadiumMascotCorner corner);
/// English label of a corner.
std::string_view stadium_corner_label_en(StadiumMascotCorner corner);
/// Corner with exactly that id; north-west for anything else.
StadiumMascotCorner stadium_corner_from_id(std::string_view id);
/// "#RRGGBB" (either case) as 0..1 channels; the fallback for any other text.
Vec3 parse_hex_color_rgb01(std::string_view text, Vec3 fallback);

/// Line visibility, condition and takings for a stadium with or without a groundskeeper.
StadiumMaintenanceReport evaluate_stadium_maintenance(const StadiumBuildState& state, bool groundskeeper,
                                                      int ticket_price);
/// Recolours the stands and replaces the upgrade pieces of the scene; the club colour lights LEDs and live plinths.
StadiumSceneUpgradeResult apply_stadium_upgrades_to_scene(Scene& scene, const StadiumBuildState& state,
                                                          Vec3 club_rgb);

/// The club's stadium, budget and construction queue.
class StadiumArchitectDirector {
public:
    /// The starter stadium with 45000 euros.
    StadiumArchitectDirector();

    /// Back to the starter director.
    void reset_starter_stadium();
    /// Whether the stadium already has the item; false for an unknown id and for mascots.
    bool is_item_active(std::string_view id) const;
    /// Whether a queued project has that category.
    bool has_active_project_in_category(StadiumUpgradeCategory category) const;
    /// Writes the item into the build state.
    void apply_item_immediately(const StadiumUpgradeItemDef& item, StadiumMascotCorner corner);
    /// Buys an item, now or queued; false (nothing changed) for an unknown, active or smaller-capacity item,
    /// a short budget or, when queued, a busy category.
    bool start_upgrade_project(std::string_view id, StadiumMascotCorner corner, bool instant);
    /// Advances the queue by n days; returns the projects finished (none for n <= 0).
    int advance_career_days(int days);
    /// Finishes the whole queue; returns the projects finished.
    int complete_all_projects();

    std::int32_t budget = 45000;
    std::int32_t completed_projects = 0;
    StadiumBuildState state;
    std::vector<StadiumConstructionProject> projects;

private:
    void finish(const StadiumConstructionProject& project);
};

}  // namespace quor
