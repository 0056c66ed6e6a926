// The cockpit's rules, the first four tabs of the game manager: the venue rule and the venue launch's match
// settings, the graphics payload and frame-cap items, the gameplay tab's profiles, formations, push and pull, and the
// web game's layer health with the last build's line. Plain functions over the parts they read; the tabs' pages are
// drawn in editor/app/game_manager_panel.cpp and their studio operations are in editor/shell/cockpit_operations.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"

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

struct FootballFeatures;

struct ProjectBuildCompletion;

// --- live director and modes -----------------------------------------------------------------------------------

/// The venue preset plays on the turf court (exactly "turf-court"); anything else counts as the stadium.
bool venue_is_turf(const jov::VenueMatchPresetSnapshot& venue);
/// The lab match settings a venue preset asks for: the realistic ball with Aero Ball on (classic without), the
/// mind signals at full scale when on (0 when off).
void apply_venue_match_settings(const jov::VenueMatchPresetSnapshot& venue, jov::BallPhysicsConfig& ball,
                                jov::AiDecisionWeights& ai);

// --- graphics and rig ----------------------------------------------------------------------------------------

/// The payload of "apply_graphics_profile": the profile's eleven fields, compact, keys in byte order.
std::string graphics_profile_payload(const jov::GraphicsProfileSnapshot& profile);
/// The "Target FPS Cap" items and the cap each stands for.
struct FpsCapItem {
    std::string_view label;
    std::uint32_t max_fps;
};
std::span<const FpsCapItem> fps_cap_items();
/// The "Target FPS Cap" item of a cap: 0, 30, 60, 90 → items 0..3, anything else item 4.
std::size_t fps_cap_item(std::uint32_t max_fps);
/// The graphics profile buttons: label and profile id.
struct GraphicsProfileButton {
    std::string_view label;
    std::string_view id;
};
std::span<const GraphicsProfileButton> graphics_profile_buttons();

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
/// The gameplay tab's parts of the football features.
GameplayLab gameplay_lab(FootballFeatures& features);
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
/// file, or "✗ " and the reason a file was refused (given in both languages; empty when none).
lab::LabStatus gameplay_pull_status(bool pulled, std::uint32_t revision, const lab::LabText& refusal, Language lang);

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
