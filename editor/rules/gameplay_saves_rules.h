// The Save & Time-Trial tab's rules: its texts, the status lines it shows (slot sizes, the running circuit, the
// match's shots and pass links, the arena waves) and what its buttons do (flash tests, the penalty shoot-out and its
// kicks, the waves, the time-trial run and the four arrange tools). No UI toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/rules/palette_operations.h"
#include "editor/texts/ui_texts.h"

namespace quor {
struct SaveSlotSummary;
class TimeTrialTracker;
struct WaveDirector;
struct ViewportCamera;
struct RenderSettings;
}  // namespace quor
namespace quor::jov {
struct JovMatchAnalytics;
struct JovPassLink;
}  // namespace quor::jov

namespace quor::editor {

struct StudioDocument;
struct StudioGameplay;
struct StudioServices;
struct ViewportView;

enum class GameplayTabText : std::uint8_t {
    SlotsTitle, QuickSave, QuickLoad, Refresh, SaveNamed, NoSlots, ColumnSlot, ColumnScene, ColumnScore, ColumnAction,
    LoadSlot, TrialTitle, SpawnCircuit, NoCourse, RestartRun, ClearCourse, TrialGo, PropsTitle, PortalGate, JumpPad,
    DamageFlash, BoostFlash, AnalyticsTitle, ShotMapOverlay, PassNetworkOverlay, ShootoutTitle, StartShootout,
    ShootoutStarted, TakeKick, StopWaves, StartWaves, WavesStarted, ClearDecals, AlignGrid, DropGround, Distribute,
    Circle, SelectThree, UnsavedBeforeStadium,
};
std::string_view gameplay_tab_text(GameplayTabText key, Language language);

/// The slot table's scene cell: "<scene> (<size in KiB, one decimal> KB)".
std::string save_slot_scene_cell(const SaveSlotSummary& slot);
/// "Course: <name> | Lap <lap>/<laps> | Gate <next + 1>/<gates> | Lap: <s>s | Best: <s>s".
std::string time_trial_status_line(const TimeTrialTracker& trial);
/// The strongest pass links the tab reports per side: at least one pass, at most five.
inline constexpr std::uint16_t kTopLinkMinPasses = 1;
inline constexpr std::size_t kTopLinkCount = 5;
/// "Shots Logged: n | Home xG: x | Away xG: x | Top Links: H:n / A:n".
std::string shot_summary_line(const jov::JovMatchAnalytics& analytics, std::size_t home_links, std::size_t away_links);
/// "Top Home Link: #a <-> #b (n passes)" (or Away), player numbers counted from 1.
std::string top_pass_link_line(const jov::JovPassLink& link, bool home);
/// "Wave n | Left: n | Defeated: n | Best: n".
std::string wave_status_line(const WaveDirector& waves);

/// The damage-flash test: the screen flash at 0.9 (with a renderer) and 0.45 more camera shake, held to 0..1.
void test_damage_flash(RenderSettings* settings, ViewportCamera& camera);
/// The boost-flash test: the second screen flash at 0.9 and the nitro sound.
void test_boost_flash(StudioServices& services, RenderSettings* settings);

/// Waves around the camera's target (28 m out) with a toast.
void start_wave_survival(StudioServices& services, StudioGameplay& gameplay, ViewportView& viewport, Language language);
/// Ends the waves, taking their enemies off the scene, and rebuilds the physics bodies.
void stop_wave_survival(StudioDocument& document, StudioServices& services, StudioGameplay& gameplay);
/// Restarts timing of the circuit from its first gate with a toast.
void restart_time_trial(StudioServices& services, StudioGameplay& gameplay, Language language);

/// The tab's arrange tool over the selection (see apply_scene_operation) with its counted toast; false when the
/// selection is too small, which only Distribute answers, with a hint.
bool run_arrange_tool(StudioDocument& document, StudioServices& services, ViewportView& viewport, Language language, SceneOperation op);

}  // namespace quor::editor
