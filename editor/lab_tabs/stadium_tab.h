// The stadium lab tab: the workspace's stadium environment edited in place (mowing pattern, grass, condition and
// line colour with a drawn pitch preview and the ball factors they give; goal frame style, net weave, tension
// and damping with the two cloth nets' live figures and a test shot; weather and time of day), and the buttons
// that bake the turf, dress the 3D scene, push the environment to the web game ("apply_stadium_environment") and
// start a live match in this stadium. It reports on the studio's status line and toasts.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/features/football_stage.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/stadium_lab.h"

namespace quor {
struct PitchPhysicsModifiers;
struct GoalNetStyleProfile;
struct ClothNetStats;
}  // namespace quor

namespace quor::jov {
struct StadiumEnvironmentSnapshot;
}

namespace quor::editor {

struct FootballFeatures;
struct RendererLink;

/// What the tab acts on: the football operations' parts (nets, scene and camera), its stadium environment group, the
/// renderer (null headless), the stage target whose guard asks before the stadium replaces unsaved work (none: the
/// stadium loads at once) and the toast (none shows nothing).
struct StadiumLab {
    FootballStage stage;
    jov::StadiumEnvironmentSnapshot& environment;
    const RendererLink* renderer = nullptr;
    lab::LabStageTarget* target = nullptr;
    /// Toasts a status, in both languages when it holds both.
    std::function<void(const lab::LabStatus&)> toast;
};

/// One preset button: its label and the environment preset it loads.
struct StadiumPreset {
    lab::LabText label;
    std::string_view name;
};
std::span<const StadiumPreset> stadium_presets();

// --- the pitch preview ------------------------------------------------------------------------------------------

/// The preview's width for the canvas's width: that width less 6 pixels, at least 1.
float stadium_preview_width(float available);
/// The grass colour of the preview cell at (u, v): the mowing pattern's shade darkened by wetness, goalmouths
/// browned by mud and everything paled by snow.
lab::LabColour stadium_pitch_cell_colour(std::string_view pitch_style, float u, float v,
                                         const PitchPhysicsModifiers& mods);
/// The preview at `origin`, `width` wide and 76 pixels high: 28 x 14 grass cells, then the outline, halfway line
/// and centre circle in the line colour.
void draw_stadium_pitch_preview(DrawSink& sink, Vec2 origin, float width, const jov::StadiumEnvironmentSnapshot& env,
                                const PitchPhysicsModifiers& mods);

// --- result lines -----------------------------------------------------------------------------------------------

/// "Ball Drag: … | Bounce: … | Wet: …% | Snow: …%".
std::string stadium_ball_factors_text(const PitchPhysicsModifiers& mods, Language lang);
/// "Fatigue Multiplier: …x (Noon sun +10%)".
std::string stadium_fatigue_text(const PitchPhysicsModifiers& mods, Language lang);
/// "Depth: top …m / base …m · Post Metal: …%".
std::string stadium_net_depth_text(const GoalNetStyleProfile& profile, Language lang);
/// The nets' state: active while either moves, with the away net's node and triangle counts.
lab::StatusLine stadium_net_state_line(const ClothNetStats& away, const ClothNetStats& home, Language lang);
/// "Max Bulge: … cm | Energy: … | Impacts: …" over both nets.
std::string stadium_net_motion_text(const ClothNetStats& away, const ClothNetStats& home, Language lang);

// --- actions ----------------------------------------------------------------------------------------------------

/// The command the push sends.
inline constexpr std::string_view kStadiumEnvironmentCommand = "apply_stadium_environment";
/// Its payload: the environment's eight texts and two floats (widened) under their workspace keys, and
/// "relaunch": false.
std::string stadium_environment_payload(const jov::StadiumEnvironmentSnapshot& env);

/// Preset button: the environment replaced by the preset, applied to the scene with a bake; status and toast.
void press_stadium_preset(const StadiumLab& lab, std::size_t index, lab::LabStatus& status, Language lang);
/// Bake button: the stadium unless a football venue is loaded, the environment applied with a bake, the 3D view
/// shown; status and toast. Over unsaved work the stadium load goes to the unsaved-changes guard and nothing else
/// happens (the status says so); the same for the apply-all button and the test shot.
void bake_stadium_pitch(const StadiumLab& lab, lab::LabStatus& status, Language lang);
/// Apply-all button: as the bake, with its own message.
void apply_stadium_to_scene(const StadiumLab& lab, lab::LabStatus& status, Language lang);
/// Test shot: the stadium unless a football venue is loaded, the 3D view shown, a ball into the away net (built
/// first when empty), the camera on that goal, the impact sound when audio runs; status and toast whether or not
/// the net took the ball. Returns whether it did.
bool fire_stadium_test_shot(const StadiumLab& lab, lab::LabStatus& status, Language lang);
/// Rebuild button: both nets afresh; status, no toast.
void rebuild_stadium_nets(const StadiumLab& lab, lab::LabStatus& status, Language lang);
/// Calm button: both nets back to rest, then rebuilt; status, no toast.
void calm_stadium_nets(const StadiumLab& lab, lab::LabStatus& status, Language lang);
/// Push button: the environment applied with a bake, the workspace saved, the command queued whatever the save
/// did, the page script while the game shows; status (the save's result) and toast. Returns the save's result.
bool push_stadium_live(const StadiumLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang);
/// The live-match route of the venue preset, its switches and overrides, with the stadium's query fragment.
std::string stadium_match_route(const FootballFeatures& features);
/// Launch button: the environment applied with a bake, the workspace saved, the match route shown; status and
/// toast. Returns the route.
std::string launch_stadium_match(const StadiumLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                                 Language lang);

}  // namespace quor::editor
