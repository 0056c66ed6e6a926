// The Pro Tools tab's rules: its texts, the input presets and the input profile export, the proximity scan over the
// spatial hash (its tag filter, its rows and its counts), the one-click gameplans, the architecture props and the
// match momentum chart. No UI toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "engine/core/math.h"

namespace quor {
class Scene;
class SpatialHashGrid;
struct SpatialHashStats;
struct SpatialHit;
enum class InputPreset : std::uint8_t;
enum class UpgradeKind : std::uint8_t;
struct PlayerEconomy;
struct SceneDiffReport;
}  // namespace quor
namespace quor::jov {
struct JovMomentumSample;
}  // namespace quor::jov

namespace quor::editor {

class DrawSink;
struct FootballFeatures;
struct StudioDocument;
struct StudioGameplay;
struct StudioServices;
struct ViewportView;

enum class ProToolsText : std::uint8_t {
    InputTitle, ExportJson, ColumnAction, ScannerTitle, RebuildIndex, NoHits, KitTitle, MomentumTitle, ShopTitle,
    RollLoot, NotEnoughCredits, DiffTitle, CaptureSnapshot, DiffLive, CaptureFirst, DiffHint,
};
std::string_view pro_tools_text(ProToolsText key, Language language);

/// Applies the preset to the input map with the click and "InputMap -> <label>" (also for the active preset).
void apply_input_preset(StudioServices& services, InputPreset preset);
/// Where the input profile goes: "input_profile.quorinput.json" in the studio folder.
std::string input_profile_path_name();
/// Writes the input map's document there; toasts the file name, or "Input export error: <reason>".
bool export_input_profile(StudioServices& services);

/// The scan's tag list: the combo's items and the filters they pass ("" for all tags).
inline constexpr std::array<std::string_view, 6> kScanTags = {"All Tags", "Prop", "Trigger", "Destructible", "WaveEnemy", "Light"};
/// The filter of a tag index, held to 0..5; "" for index 0.
std::string_view scan_tag_filter(std::int32_t index);
/// Rebuilds the index over the scene and toasts "SpatialHashGrid: <n> entities in <m> cells".
void rebuild_spatial_index(StudioDocument& document, StudioServices& services);
/// The frame's scan: the index is built first when it holds nothing while the scene has entities; the hits within
/// the radius of `centre` with the tag filter, nearest first.
std::vector<SpatialHit> run_proximity_scan(SpatialHashGrid& grid, const Scene& scene, const DVec3& centre, float radius,
                                           std::int32_t tag_index);
/// "Indexed: n | Cells: n | MaxBucket: n | Hits: n".
std::string scan_stats_line(const SpatialHashStats& stats, std::size_t hits);
/// One row of the hit list.
struct ScanRow {
    std::uint64_t id = 0;
    std::string text;  ///< "#<id> <name> [<tag>] — <distance>m", at most 159 bytes
};
/// The rows shown: hits whose entity still exists, at most eight, in hit order.
std::vector<ScanRow> scan_rows(std::span<const SpatialHit> hits, const Scene& scene);
/// Selects the entity alone and flies the camera to it.
void focus_scan_hit(StudioDocument& document, StudioServices& services, ViewportView& viewport, std::uint64_t id);

/// The home side plays the gameplan (0..3), with its commentary line, the click and a toast.
void apply_home_gameplan(FootballFeatures& features, StudioServices& services, Language language, std::uint8_t preset);

/// An architecture prop button: its labels, the mesh it spawns and whether it brings a light.
struct ArchitectureProp {
    std::string_view english;
    std::string_view turkish;
    std::string_view mesh;
    bool with_light;
};
const std::array<ArchitectureProp, 4>& architecture_props();

/// The momentum chart's height of a full bar, its box height, and its bar step for `width` and `samples`.
inline constexpr float kMomentumBarMax = 14.96f;
inline constexpr float kMomentumChartHeight = 34.0f;
float momentum_bar_step(float width, std::size_t samples);
/// The chart at `at`, `width` wide: box, middle line and one bar per sample (up for home, down for away).
void draw_momentum_chart(DrawSink& sink, Vec2 at, float width, std::span<const jov::JovMomentumSample> samples);

// --- the lower block: upgrade shop and scene comparison ---------------------------------------------------

/// "Player Upgrade Shop (QUORECON1) — <credits> CR" in the language.
std::string shop_title(std::uint32_t credits, Language language);
/// Rolls a drop and grants it, with the sound; toasts "[RARITY] +<quantity> <item> (+<credits> CR)".
void roll_shop_loot(StudioServices& services, StudioGameplay& gameplay);
/// An upgrade's button: "<label> [Lv <tier>/5] — <cost> CR", or "<label> [MAX]" at the top tier.
std::string upgrade_button_label(const PlayerEconomy& economy, UpgradeKind kind, Language language);
enum class UpgradeOutcome : std::uint8_t { Bought, TooFewCredits, AtMaximum };
/// Buys the kind's next tier; after a purchase the shield and health maxima and the launcher speed follow all
/// tiers again, with 20 shield and 25 health restored. Too few credits toasts why; the top tier does nothing.
UpgradeOutcome buy_upgrade(StudioServices& services, StudioGameplay& gameplay, Language language, UpgradeKind kind);

/// Keeps a copy of the scene as the comparison baseline and compares at once (an empty report), with a toast.
void capture_scene_snapshot(StudioDocument& document, StudioServices& services);
/// Compares the live scene with the baseline and toasts the change count; false, with a hint, without one.
bool diff_live_scene(StudioDocument& document, StudioServices& services, Language language);
/// "+n Added | -n Removed | ~n Moved | *n Modified", with " | Env!" when the environment changed.
std::string scene_diff_line(const SceneDiffReport& report);

}  // namespace quor::editor
