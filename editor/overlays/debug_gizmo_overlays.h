// The debug gizmos of the viewport's overlay pass: per entity its navigation route, trigger box, vision cone, loot
// marker, joint link and pulsing sound range; then the launcher's predicted flight in play mode and the last spline
// road. Each draws through the drawing interface from the values it reads.
#pragma once

#include <cstdint>

#include "editor/draw_kit/draw_sink.h"
#include "editor/overlays/overlay_view.h"

namespace quor {
class Scene;
struct Entity;
struct SplinePath3D;
}  // namespace quor

namespace quor::editor {

/// The per-entity gizmos of every visible entity in scene order; `clock` (editor seconds) drives the sound pulse.
void draw_entity_gizmos(DrawSink& sink, const OverlayView& view, const Scene& scene, double clock);
/// The gizmos of one entity (visible or not), as the scene walk draws them.
void draw_entity_gizmo(DrawSink& sink, const OverlayView& view, const Scene& scene, const Entity& entity, double clock);
/// The launcher's predicted flight from just in front of the camera, 2.2 s in 18 steps, with a ring where it ends.
void draw_launch_arc(DrawSink& sink, const OverlayView& view, float projectile_speed);
/// The spline road: 49 samples 0.45 m up and a dot 0.5 m over each control point (nothing under 2 points).
void draw_spline_path(DrawSink& sink, const OverlayView& view, const SplinePath3D& path);

}  // namespace quor::editor
