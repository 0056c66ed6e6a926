// The scene's HUD canvas over the viewport image, with live values, and the blueprint key events its button
// widgets fire when clicked.
#pragma once

#include <optional>

#include "editor/draw_kit/draw_sink.h"
#include "engine/core/math.h"

namespace quor::editor {

class EditorState;

/// Draws the canvas over the image at `origin` of `size` pixels (nothing in photo mode); each button widget with a
/// blueprint event under `click` (this frame's left click, if any) fires its key event at the player (else at the
/// camera's target) into the studio's blueprint commands, with a click sound. Returns how many fired.
std::size_t draw_scene_hud_canvas_overlay(EditorState& state, DrawSink& sink, Vec2 origin, Vec2 size,
                                          std::optional<Vec2> click);

}  // namespace quor::editor
