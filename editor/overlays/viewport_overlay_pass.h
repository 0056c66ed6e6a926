// The viewport's pass of world-space overlays and screen cards over the scene image, drawn after the gizmos and
// camera frustums: football overlays, gameplay labels and cards, then the debug gizmos, in a fixed order.
#pragma once

#include "editor/draw_kit/draw_sink.h"
#include "engine/core/math.h"

namespace quor::editor {

class EditorState;

/// Draws the pass over the image at `origin` of `size` pixels whose projection has the aspect ratio `aspect`;
/// nothing in photo mode. Reads the state only.
void draw_tactical_and_nav_overlays(const EditorState& state, DrawSink& sink, Vec2 origin, Vec2 size, float aspect);

}  // namespace quor::editor
