// The cockpit core tabs, the first four of the game manager's bar: live director and modes, graphics and rig,
// gameplay and tactics, build and health. Their labels carry no fixed id and the sub-tab request never selects
// them; a core tab that is not built is not listed. The actions and rules behind their buttons are the plain
// functions below; the tabs report on the studio's shared status line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"

namespace quor {
struct RenderSettings;
}
namespace quor::jov {
struct AiDecisionWeights;
struct BallPhysicsConfig;
struct ClubSquad;
struct DribblingTuningSnapshot;
struct GraphicsProfileSnapshot;
struct SquadLineupSnapshot;
struct TacticsV3Snapshot;
struct VenueMatchPresetSnapshot;
}  // namespace quor::jov

namespace quor::editor {

class EditorState;
struct StudioShell;
struct LabTabContext;
struct ProjectBuildCompletion;

/// One core tab: its label and what draws it (null while not built).
struct CoreTab {
    lab::LabText label;
    void (*draw)(LabTabContext&) = nullptr;
};

/// The four core tabs in bar order.
std::span<const CoreTab> cockpit_core_tabs();

/// Adds the built core tabs to the current tab bar.
void draw_jov_manager_core_tabs(LabTabContext& ctx);

// --- live director and modes -----------------------------------------------------------------------------------

/// The venue preset plays on the turf court (exactly "turf-court"); anything else counts as the stadium.
bool venue_is_turf(const jov::VenueMatchPresetSnapshot& venue);
/// The lab match settings a venue preset asks for: the realistic ball with Aero Ball on (classic without), the
/// mind signals at full scale when on (0 when off).
void apply_venue_match_settings(const jov::VenueMatchPresetSnapshot& venue, jov::BallPhysicsConfig& ball,
                                jov::AiDecisionWeights& ai);
/// Prepares the lab match settings of the venue preset, saves the workspace, opens the venue preset's live match route (with the bridge's watch, intro and speed
/// settings and the V3 overrides) in the embedded view and follows the articulation rule. The status line is
/// "✓ Launched live route: …" only when the save succeeded and the view shows the game, else "✗ …"; toasted.
void launch_jov_venue_live(EditorState& state, StudioShell& shell, RenderSettings* renderer);
/// Opens a plugin route; "✓ Opened route: …" only when the view shows the game afterwards, else "✗ …".
void open_plugin_route(EditorState& state, StudioShell& shell, std::string_view route);
/// Loads the venue's 3D template (the cage pitch on turf, else the stadium) and shows the scene; over unsaved work
/// the target's guard asks instead and the status says so.
void open_venue_scene_3d(EditorState& state, StudioShell& shell, lab::LabStageTarget target);
/// Queues "toggle_overlay" and runs the page's drawer script.
void toggle_live_drawer(EditorState& state);

// --- graphics and rig ----------------------------------------------------------------------------------------

/// The payload of "apply_graphics_profile": the profile's eleven fields, compact, keys in byte order.
std::string graphics_profile_payload(const jov::GraphicsProfileSnapshot& profile);
/// The articulation rule: the renderer follows the profile's switch at intensity 1 while the articulation
/// plugin is enabled, else it is off at intensity 0. A null renderer changes nothing.
void apply_articulation_rule(EditorState& state, RenderSettings* renderer);
/// Saves the workspace, queues "apply_graphics_profile" whatever the save did, runs the same object as a page
/// script while the view shows the game, reports and toasts; true when saved.
bool apply_jov_graphics_live(EditorState& state, StudioShell& shell, RenderSettings* renderer);
/// The "Target FPS Cap" item of a cap: 0, 30, 60, 90 → items 0..3, anything else item 4.
std::size_t fps_cap_item(std::uint32_t max_fps);

// --- gameplay and tactics -----------------------------------------------------------------------------------

/// What the gameplay tab edits: the dribbling feel, the tactics sliders and the line-up with the home squad it is
/// rebuilt from, and the lab match's ball and decision configurations (the ones the workspace carries).
struct GameplayLab {
    jov::DribblingTuningSnapshot& dribbling;
    jov::TacticsV3Snapshot& tactics;
    jov::SquadLineupSnapshot& lineup;
    const jov::ClubSquad& home_squad;
    jov::BallPhysicsConfig& ball;
    jov::AiDecisionWeights& ai;
};
GameplayLab gameplay_lab(EditorState& state);

/// The dribbling profile buttons ("v4" … "v34"; label and id are the same text).
std::span<const std::string_view> gameplay_dribbling_profiles();
/// The formation buttons.
std::span<const std::string_view> gameplay_formations();
/// Replaces the whole dribbling record with the profile's preset.
void choose_dribbling_profile(GameplayLab& lab, std::string_view profile_id);
/// Sets the formation, then rebuilds the whole line-up from the home squad in it (also when it did not change).
void choose_formation(GameplayLab& lab, std::string_view formation);
/// Saves the workspace, queues "pull_workspace" with "{}" whatever the save did, runs the fixed pull script while
/// the game is shown. The status reads the revision after the save: "✓ Gameplay/Tactics pushed live (rev n · time)"
/// or "✗ Push failed".
lab::LabStatus push_gameplay_live(const lab::LabLiveLink& link, const std::uint32_t& revision, Language lang);
/// The pull's status: "✓ Pulled QuorJOV settings (rev n · time)", "✗ No saved workspace found" when there is no
/// file, or "✗ " and the reason a file was refused.
lab::LabStatus gameplay_pull_status(bool pulled, std::uint32_t revision, std::string_view refusal, Language lang);

// --- build and health -----------------------------------------------------------------------------------------

/// The web game's layer checks under its project folder (all false for an empty root; file-system errors
/// count as false and never throw).
struct LayerHealth {
    bool client_page = false;
    bool engine_module = false;
    double engine_module_mib = 0.0;
    bool plugin_manifest = false;
    bool native_build = false;
};
/// The match engine's WebAssembly file the check looks for under assets/public/engine/.
inline constexpr std::string_view kEngineModuleFile = "pitchcore.wasm";
LayerHealth layer_health(std::string_view root);
/// "✓ <kind> (exit 0 · 3.4s)" in green, or "✗ …" in red for a non-zero exit.
lab::StatusLine last_build_line(const ProjectBuildCompletion& build, Language lang);

}  // namespace quor::editor
