// The strip of quick controls under the menu bar: scene switcher, gizmo tools, snapping, play controls, shading
// and workspace pickers, save, new project, the football project and the viewport capture.
#pragma once

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// Draws the 40-pixel strip right below the main menu bar (inside a UI frame). The renderer may be null (the
/// capture then reports an error); the frame time is not used.
void draw_top_toolbar(EditorState& s, StudioShell& shell, const RendererLink* renderer, float frame_time);

}  // namespace quor::editor
