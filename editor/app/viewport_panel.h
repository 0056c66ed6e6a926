// The viewport window: the scene image (or the live web game's place), the drop target, the mouse and keys over
// the image, and the overlays drawn on it (gizmo, helpers, camera frustums, the football, gameplay and debug
// overlays, the HUD canvas, heads-up lines, minimap or radar, the camera preview frame, the toast and, over all
// of them, the broadcast stinger).
#pragma once

#include "editor/rules/viewport_interaction.h"
#include "engine/core/math.h"

struct ImDrawList;

namespace quor::editor {

class EditorState;
struct StudioUiContext;
struct UiRect;
struct HudLayout;

/// Draws the viewport window at `area` (where it is placed every frame, see place_dock_window) and writes the
/// wanted offscreen target size (each side at least 64) to the context; a collapsed window leaves it.
void draw_viewport_panel(StudioUiContext& ctx, const UiRect& area);

/// The box-selection rectangle, the selected entity's gizmo and helpers, and the scene cameras' frustums.
void draw_viewport_gizmos_and_frustums(const EditorState& state, ImDrawList* draw_list, Vec2 pos, Vec2 size,
                                       float aspect);
/// The heads-up lines (replay, photo mode, player status or scoreboard, lower third) and the minimap or radar, each
/// where the viewport's layout put it.
void draw_viewport_hud_and_minimap(const EditorState& state, ImDrawList* draw_list, const HudLayout& layout);

/// The scene image's place in the last frame the viewport drew it (zero size in live mode or before any frame).
ViewportArea last_viewport_image_area();

}  // namespace quor::editor
