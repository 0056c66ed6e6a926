// The viewport marks of the play-mode modules: decals on the ground, the wave banner, the shoot-out scoreboard, the
// time-trial gates and lap panel, and on the football stadium the xG shot map and the passing network. Each draws
// through the drawing interface from the values it reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/overlays/overlay_view.h"
#include "editor/rules/viewport_hud_layout.h"

namespace quor {
class DecalBuffer;
class TimeTrialTracker;
struct WaveDirector;
}  // namespace quor
namespace quor::jov {
struct JovMatchAnalytics;
struct JovPenaltyShootout;
}  // namespace quor::jov

namespace quor::editor {

class EditorState;

/// Each live decal as a 12-point ring 4 cm above it (an ellipse a third as wide for skid marks), outlined for
/// kinds 2 and 3 and filled for the others, fading over its last quarter; skipped whole when a point does not project.
void draw_decal_marks(DrawSink& sink, const OverlayView& view, const DecalBuffer& decals);
// The three boxes below draw at `at` when given (where the viewport's layout put them), else at their home.
/// "WAVE n   ENEMIES: n   BEST: n" in a red box at the top centre.
void draw_wave_banner(DrawSink& sink, const OverlayView& view, const WaveDirector& waves, const UiRect* at = nullptr);
/// The score with both club codes and a row of kick dots per side at the bottom centre; "  [SD]" in sudden death.
void draw_shootout_scoreboard(DrawSink& sink, const OverlayView& view, const jov::JovPenaltyShootout& shootout,
                              std::string_view home_code, std::string_view away_code, const UiRect* at = nullptr);
/// Every gate's post, ring and number (the next one taller and gold) and the chain between them.
void draw_time_trial_gates(DrawSink& sink, const OverlayView& view, const TimeTrialTracker& trial);
/// The lap panel's two lines: "TIME-TRIAL  LAP 1/2  GATE 1/2" and "TIME 12.50s   BEST 40.00s   (-0.25s)".
std::array<std::string, 2> time_trial_panel_lines(const TimeTrialTracker& trial);
/// The lap panel's width for its longer line: the line + 20, at least 232.
float time_trial_panel_width(float longer_line_width);
/// The lap panel at the top right while a run goes on or has finished, as wide as its longer line needs.
void draw_time_trial_panel(DrawSink& sink, const OverlayView& view, const TimeTrialTracker& trial,
                           const UiRect* at = nullptr);
/// A disc per logged shot, sized by its xG, gold for goals.
void draw_xg_shot_map(DrawSink& sink, const OverlayView& view, const jov::JovMatchAnalytics& analytics);
/// The sixteen strongest pass links of each side between the players' average positions.
void draw_pass_network(DrawSink& sink, const OverlayView& view, const jov::JovMatchAnalytics& analytics);

/// All of the above in that order over the image at `origin` of `size` pixels (shot map and network only on the
/// football stadium with their switches on), the boxes where `layout` put them (a box it left out is not drawn).
/// Reads the state only.
void draw_gameplay_3d_overlays(const EditorState& state, DrawSink& sink, Vec2 origin, Vec2 size, float aspect,
                               const HudLayout& layout);

}  // namespace quor::editor
