// The studio operations behind the command palette's fixed rows that no menu, key or plugin command already
// offers, each over the parts of the studio it reads and writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/gameplay/loot_table.h"
#include "engine/gameplay/navigation.h"
#include "engine/scene/environment.h"

namespace quor {
class IRenderDevice;
struct RenderSettings;
}  // namespace quor

namespace quor::editor {

struct FootballFeatures;
struct ProjectSession;
struct StudioDocument;
struct StudioGameplay;
struct StudioServices;
struct ViewportView;

/// Off (a click selects) becomes the pine-tree stamp; any stamp becomes off. Toasts the new brush.
void toggle_level_brush(StudioServices& services, ViewportView& viewport);
/// Sets the weather preset's six environment fields and marks the scene unsaved.
void apply_weather_row(StudioDocument& document, WeatherKind kind);
/// The ids a selection command works on: the multi-selection, else the primary selection, else none.
std::vector<std::uint64_t> palette_selection(const StudioDocument& document);

enum class SceneOperation : std::uint8_t { AlignToGrid, DropToGround, DistributeLinear, ArrangeCircle };
/// Runs the operation on the selection's ids with one undo step and returns the count it reports: the grid of
/// `grid_step`, the ground at height 0, an even line, or a ring of 14 around `centre` facing it. None, with nothing
/// recorded, when the selection is too small (none for align and drop, fewer than 3 for distribute, 2 for the ring).
std::optional<std::size_t> apply_scene_operation(StudioDocument& document, SceneOperation op, float grid_step,
                                                 const DVec3& centre);
/// Runs the operation with one undo step and a toast; false, with nothing recorded, when the selection is
/// too small (none for align and drop; fewer than 3 multi-selected for distribute, 2 for the circle).
bool run_scene_operation(StudioDocument& document, StudioServices& services, ViewportView& viewport, SceneOperation op);
/// Keeps a copy of the scene as the comparison baseline, replacing an earlier one.
void capture_diff_baseline(StudioDocument& document, StudioServices& services);
/// Writes the selected entity's mesh ("cube" without one) as OBJ into the export folder; false when the mesh
/// is not registered (silently) or the write failed (with a toast).
bool export_selected_mesh_obj(StudioDocument& document, StudioServices& services, ProjectSession& session);
/// Standard optics, night vision, thermal, round again; toasts the new mode.
void cycle_vision_mode(StudioServices& services, RenderSettings& settings);
/// Off, synthwave, stadium, deep sea, round again, played at 0.65; toasts the theme's label.
void cycle_music_theme(StudioServices& services, StudioGameplay& gameplay);
/// Below 0.5 back to 1.0, else 0.25, with a toast.
void toggle_bullet_time(StudioServices& services, StudioGameplay& gameplay);
/// Adds 0.65 to the camera shake, held to 0..1.
void add_camera_trauma(ViewportView& viewport);
/// Saves the viewport as "QuorCapture.png" in "Screenshots" beside the export folder; toasts the size or error.
bool capture_viewport_png(StudioServices& services, ProjectSession& session, IRenderDevice* device);
/// Bakes the walkable grid around the camera's target (half extent 96, cells of 2, margin 0.85); no toast.
NavBakeReport bake_studio_nav_grid(StudioDocument& document, StudioServices& services, ViewportView& viewport);
/// The same bake, toasting the obstacles found.
void bake_nav_grid(StudioDocument& document, StudioServices& services, ViewportView& viewport);
/// "COMMON", "RARE", "EPIC" or "LEGENDARY" for rarity 0..3; "COMMON" for any other value.
std::string_view loot_rarity_word(std::uint8_t rarity);
/// Rolls the loot table (advancing its seed) and grants the drop's item and credits; returns the drop.
LootDropEntry roll_and_grant_loot(StudioGameplay& gameplay);
/// Rolls the loot table, grants the item and the credits; toasts "[RARITY] +<credits> CR".
void roll_palette_loot(StudioServices& services, StudioGameplay& gameplay);
/// The demo match's analytics and commentary documents, written beside the export folder in "Analytics"; the
/// toast names the saved document, or the failure ("<what> export error: <reason>"). False when not written.
bool export_match_analytics_json(FootballFeatures& features, StudioServices& services, ProjectSession& session, std::string_view saved_toast = "Saved JOV Analytics JSON");
bool export_commentary_json(FootballFeatures& features, StudioServices& services, ProjectSession& session, std::string_view saved_toast = "Saved JOV Commentary JSON");
/// The 900-tick lab match of the lab squads with seed 2027; keeps and toasts its score.
void run_palette_lab_match(FootballFeatures& features, StudioServices& services);

}  // namespace quor::editor
