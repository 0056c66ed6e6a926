// The stadium architect lab tab: the club's own stadium bought up from the 32-item upgrade catalogue with its
// budget (now, or as construction projects advanced by career days), corner mascots, a drawn blueprint with the
// maintenance figures the club's groundskeepers allow, the build into the 3D stadium, an elite preset, the
// "apply_stadium_architect" push and the stadium tour openers. Its page reports on the studio's status line.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/draw_kit/draw_sink.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/stadium_architect_lab.h"

namespace quor {
struct StadiumBuildState;
struct StadiumMaintenanceReport;
struct StadiumUpgradeItemDef;
struct StadiumSceneUpgradeResult;
}  // namespace quor

namespace quor::jov {
struct StadiumArchitectRecord;
struct ClubEconomyWorkspaceSnapshot;
}

namespace quor::editor {

struct FootballFeatures;
struct RendererLink;

/// What the tab acts on: the football operations' parts (the features with the architect and the club's staff; the
/// scene and its template load), the two workspace groups the architect fills, the renderer (null headless) and the
/// stage target whose unsaved-changes guard asks before the stadium replaces unsaved work (none: the stadium loads at
/// once).
struct StadiumArchitectLab {
    FootballStage stage;
    jov::StadiumArchitectRecord& record;
    jov::ClubEconomyWorkspaceSnapshot& economy;
    const RendererLink* renderer = nullptr;
    lab::LabStageTarget* target = nullptr;
};

/// One button of the category filter: the category it shows (-1 all) and the line it sits on.
struct StadiumCategoryButton {
    int category = -1;
    int row = 0;
};
std::span<const StadiumCategoryButton> stadium_category_buttons();
/// A filter button's label: "All" or the category's label.
std::string_view stadium_category_button_label(int category, Language lang);
/// The corner buttons' labels, by corner.
std::span<const lab::LabText> stadium_corner_labels();

/// The catalogue items the filter shows, in catalogue order.
std::vector<StadiumUpgradeItemDef> stadium_catalog_shown(int category);
/// An item's line: "[category] label · price€ (days g)".
std::string stadium_item_line(const StadiumUpgradeItemDef& item, Language lang);

/// The groundskeepers the club has hired.
int stadium_groundskeepers(const FootballFeatures& features);
/// The maintenance of the stadium as it stands, with or without a groundskeeper, at the club's ticket price.
StadiumMaintenanceReport stadium_architect_maintenance(const FootballFeatures& features);
/// "Pitch: … · Lines: …% · Max Gross: …€/match · Mascots: … (… live)".
std::string stadium_maintenance_text(const StadiumMaintenanceReport& report, const StadiumBuildState& build,
                                     Language lang);

// --- the blueprint ---------------------------------------------------------------------------------------------

/// The blueprint's size for the room left in the column: (room − 8, at least 240) × 112.
Vec2 stadium_blueprint_size(float available);
/// The blueprint as a canvas as wide as its region and 112 high: drawn at the blueprint's size for that width, held to
/// the region when the region is narrower than the blueprint's least width.
lab::PageCanvas stadium_blueprint_canvas(const StadiumBuildState& build, const StadiumMaintenanceReport& report);
/// Draws the blueprint at `origin`: ground, stands in the seat colour (thicker with each tier), pitch, lines at the
/// maintained visibility and a disc at each pitch corner for its mascot (live, static or free).
void draw_stadium_blueprint(DrawSink& sink, Vec2 origin, Vec2 size, const StadiumBuildState& build,
                            const StadiumMaintenanceReport& report);

// --- actions ----------------------------------------------------------------------------------------------------

inline constexpr std::string_view kStadiumArchitectCommand = "apply_stadium_architect";
inline constexpr std::string_view kStadiumTourCommand = "open_stadium_tour";
/// The push's payload from the group record: budget, line quality, the four mascots, seats, seat colour, target
/// route, as the group writes them.
std::string stadium_architect_payload(const jov::StadiumArchitectRecord& arch);

/// Build button of an item: bought at the tab's corner, now or queued by the tab's switch, the groups follow;
/// status. Whether the director took it.
bool build_stadium_item(const StadiumArchitectLab& lab, const StadiumArchitectTabState& tab, std::string_view id,
                        lab::LabStatus& status, Language lang);
/// "+3 Career Days": the queue advanced three days, the groups follow; status. The projects finished.
int advance_stadium_projects(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang);
/// "Finish All": the whole queue finished, the groups follow; status. The projects finished.
int finish_stadium_projects(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang);
/// Build button: the upgrades into the 3D stadium, the 3D view shown; status. The build's result.
StadiumSceneUpgradeResult build_stadium_into_scene(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang);
/// Elite preset: a 100000 € budget spent on the professional pitch, 2000 seats, red seats and three mascots, then
/// built into the 3D stadium; status.
void apply_stadium_elite_preset(const StadiumArchitectLab& lab, lab::LabStatus& status, Language lang);
/// Push button: the groups follow the architect, the workspace saved, the command queued whatever the save did;
/// status by the save (and the queue). Whether the save succeeded.
bool push_stadium_architect(const StadiumArchitectLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                            Language lang);
/// Tour buttons ("tour" or "career-stadium"): the target route stored, saved, the tour command queued, the route
/// shown; status. Returns the route.
std::string open_stadium_tour(const StadiumArchitectLab& lab, const lab::LabLiveLink& link, std::string_view target,
                              lab::LabStatus& status, Language lang);

/// The page under the lab's header: the catalogue section (the budget in its heading, the category filter, the mascot corner and the instant
/// switch, a build button or the active mark with each item's line, the projects line with its two buttons while
/// projects run) and the blueprint section (tier and seats in its heading, the blueprint, the maintenance line and
/// the groundskeeper warning, the 3D build and the elite preset, the push and the two tours). Every button reports on
/// the studio's status line through `ctx`.
void stadium_architect_page(LabPageContext& ctx, const StadiumArchitectLab& lab, StadiumArchitectTabState& tab,
                            lab::LabPage& page);

}  // namespace quor::editor
