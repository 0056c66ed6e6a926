// The football overlays of the viewport's overlay pass: the pitch heat map, the tactical block (VAR offside lines,
// pass or shot arrow, focus ring), shirt number badges with cards, the set-piece marker, motion trails and the
// commentary ticker. Each step draws through the drawing interface from the values it reads.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "editor/texts/ui_texts.h"
#include "editor/draw_kit/draw_sink.h"
#include "editor/overlays/overlay_view.h"
#include "editor/rules/studio_layout.h"

namespace quor {
class Scene;
struct TrailPoint;
}  // namespace quor

namespace quor::jov {
struct JovMatchAnalytics;
struct JovMatchState;
struct JovTacticsSimulator;
struct JovCommentaryFeed;
}  // namespace quor::jov

namespace quor::editor {

/// Half length (along x) and half width (along z) of a football template's pitch in metres: the five-a-side cage
/// (template 3) 21 x 11.5, any other 52.5 x 34.
struct PitchHalfSize {
    double length = 52.5;
    double width = 34.0;
};
PitchHalfSize pitch_half_size(std::uint8_t current_template);
/// True for the football stadium (2) and the five-a-side cage (3).
bool is_football_template(std::uint8_t current_template);
/// True while a football template's pitch (an entity tagged "Pitch") is in the scene: the scoreboard, the
/// pitch minimap and the football overlays show only then, not over an empty or new scene made afterwards.
bool is_football_scene(std::uint8_t current_template, const Scene& scene);

/// Colour of a heat cell of heat h: red 255 x clamp(2h), green 230 x clamp(1 - 2|h - 0.5|), blue
/// 240 x clamp(1 - 1.8h), alpha clamp(35 + 140h, 35, 175), each truncated.
Rgba8 pitch_heat_colour(float h);

/// Step 1: 21 x 14 cells over the pitch at 0.12 m, those of heat 0.1 or more whose four corners all project.
void draw_pitch_heat_map(DrawSink& sink, const OverlayView& view, const jov::JovMatchAnalytics& analytics,
                         PitchHalfSize pitch);
/// Step 2: the demo match's offside lines with their labels (not in the cage), its pass or shot arrow and the ring
/// around the player in focus.
void draw_tactical_block(DrawSink& sink, const OverlayView& view, const jov::JovTacticsSimulator& sim, bool cage,
                         PitchHalfSize pitch);
/// Step 3: "#n" over the first eleven "HomePlayer" and "AwayPlayer" entities of each side in scene order, with the
/// card of the live match state beside it; invisible players keep their number but get no badge.
void draw_shirt_badges(DrawSink& sink, const OverlayView& view, const Scene& scene,
                       const std::optional<jov::JovMatchState>& live_state);
/// Step 4: a ring at the live restart spot (a second 9.15 m ring for a free kick) and the restart's name.
void draw_set_piece_marker(DrawSink& sink, const OverlayView& view, const jov::JovMatchState& state, Language language);
/// Step 5: each pair of neighbouring trail points as an outer and an inner line fading with the points' age.
void draw_motion_trails(DrawSink& sink, const OverlayView& view, std::span<const TrailPoint> trail);
/// The commentary ticker's text: "[clock] " and the newest line in the language; empty for an empty feed.
std::string commentary_ticker_text(const jov::JovCommentaryFeed& feed, Language language);
/// Step 8: the newest commentary line in a box at the bottom of the image (at `at` when the viewport's layout placed
/// it, else at its home), the text ending in "…" where the box is too narrow for it.
void draw_commentary_ticker(DrawSink& sink, const OverlayView& view, const jov::JovCommentaryFeed& feed, Language language,
                            const UiRect* at = nullptr);

}  // namespace quor::editor
