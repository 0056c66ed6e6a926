// The Tactics & NavGrid tab's rules: its texts, the match and grid lines it shows, the pitch heat panel, what its
// buttons do to the demo match (formations, mentalities, kick-off, fresh legs, exports), to the navigation grid and
// the selected entity's agent, to the level stamp brush and to the inventory. No UI toolkit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"
#include "engine/core/math.h"

namespace quor {
struct Entity;
struct InventoryItem;
class NetSnapshotPacker;
struct NavGrid2D;
}  // namespace quor
namespace quor::jov {
struct JovMatchAnalytics;
struct JovTacticsSimulator;
}  // namespace quor::jov

namespace quor::editor {

class DrawSink;
struct FootballFeatures;
struct ProjectSession;
struct StudioDocument;
struct StudioGameplay;
struct StudioServices;
struct ViewportView;

enum class TacticsNavText : std::uint8_t {
    Title, LiveMatch, VarOverlay, FreshSubs, FreshSubsDone, Heatmap, PlayerNumbers, MotionTrails, Commentary, NavTitle,
    Bake, DynamicWeather, StartQuest, AddAgent, SelectFirst, SupplyCrate, SupplyCrateDone, InventoryEmpty, NotBaked,
    InventoryTitle,
};
std::string_view tactics_nav_text(TacticsNavText key, Language language);

/// "Passes: h - a | Shots: h - a | xG: h - a | Poss: h% - a%".
std::string match_stats_line(const jov::JovTacticsSimulator& sim);
/// "Stamina: Home n% | Away n%".
std::string stamina_line(const jov::JovTacticsSimulator& sim);
/// "WxH | Obstacles: n | Blocked: n" of the last bake; "Not baked yet" (in the language) before one.
std::string nav_grid_line(const NavGrid2D& grid, Language language);
/// "Inventory (n items | n credits)" in the language.
std::string inventory_title(std::uint32_t units, std::uint32_t credits, Language language);
/// An item's button: "<name> x<quantity>##use_<id>" in the language, cut to 95 bytes.
std::string inventory_button_label(const InventoryItem& item, Language language);
/// Share of bytes the last delta packet saved against a full one, in per cent: 0 with no full size, never negative.
float net_sync_saved_pct(const NetSnapshotPacker& packer);

/// The heat panel's size and grid.
inline constexpr Vec2 kHeatPanelSize{252.0f, 68.0f};
/// A heat cell's colour: blue when cold, green in the middle, red when hot; alpha 195.
struct HeatCellColour {
    std::uint8_t r, g, b, a;
};
HeatCellColour heat_panel_colour(float heat);
/// The 252 x 68 panel at `origin`: background, the cells at or above 0.08, outline and halfway line.
void draw_heat_panel(DrawSink& sink, Vec2 origin, const jov::JovMatchAnalytics& analytics);

/// A side's formation (0..3) with the commentary event and toast; a mentality likewise without the commentary.
void choose_formation(FootballFeatures& features, StudioServices& services, bool home, std::uint8_t formation);
void choose_mentality(FootballFeatures& features, StudioServices& services, bool home, std::uint8_t mentality);
/// Kick-off at 0 - 0 with the clock back to 0.
void kickoff_reset(FootballFeatures& features, StudioServices& services);
/// Every player fresh again, with the click and a toast.
void fresh_subs(FootballFeatures& features, StudioServices& services, Language language);
/// The two match exports of the tab with their own toasts; false when not written.
bool export_tab_match_analytics(FootballFeatures& features, StudioServices& services, ProjectSession& session);
bool export_tab_commentary_log(FootballFeatures& features, StudioServices& services, ProjectSession& session);

/// A new route from the entity's position to its agent's goal: waypoint 1 next when the route has two or more.
void reroute_nav_agent(const NavGrid2D& grid, Entity& entity);
/// Bakes the grid around the camera's target, routes every agent of the scene again and toasts the size.
void bake_nav_grid_and_reroute(StudioDocument& document, StudioServices& services, ViewportView& viewport);
/// Gives the selected entity an agent (goal 26 m ahead on x, 18 m back on z; 7.5 m/s) or wakes its own, routes it
/// (baking first when the grid never was) and shows the routes; false without a live selection.
bool add_nav_agent_and_route(StudioDocument& document, StudioServices& services, ViewportView& viewport, Language language);
/// The agent editor's goal edit: x and z become the given values (y stays); routed again once the grid is baked.
void set_nav_agent_goal(const NavGrid2D& grid, Entity& entity, float x, float z);

/// The level stamp brush: kinds 1..13 also turn the terrain sculpt brush off.
void choose_level_stamp(ViewportView& view, std::uint8_t kind);
/// One repair kit and one nitro cell, with the click and a toast.
void grant_supply_crate(StudioServices& services, StudioGameplay& gameplay, Language language);

}  // namespace quor::editor
