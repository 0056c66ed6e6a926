// The viewport's pass of world-space overlays and screen cards over the scene image, drawn after the gizmos and
// camera frustums: football overlays, gameplay labels and cards, then the debug gizmos, in a fixed order.
#pragma once

#include "editor/draw_kit/draw_sink.h"
#include "editor/rules/viewport_hud_layout.h"
#include "engine/core/math.h"

namespace quor::editor {

class EditorState;

/// Draws the pass over the image at `origin` of `size` pixels whose projection has the aspect ratio `aspect`, its
/// cards where `layout` put them (a card it left out is not drawn); nothing in photo mode. Reads the state only.
void draw_tactical_and_nav_overlays(const EditorState& state, DrawSink& sink, Vec2 origin, Vec2 size, float aspect,
                                    const HudLayout& layout);
/// The same with the viewport's layout of the state's boxes for this image.
void draw_tactical_and_nav_overlays(const EditorState& state, DrawSink& sink, Vec2 origin, Vec2 size, float aspect);

}  // namespace quor::editor
