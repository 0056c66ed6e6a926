// How the viewport's world-space overlays place world points on the scene image, and the two line rules they all
// share: a polyline breaks where a point does not project, and a ring is a closed polyline of n points.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "editor/draw_kit/draw_sink.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace quor::editor {

/// The camera and the scene image the overlays draw over.
struct OverlayView {
    ViewportCamera camera;
    DVec3 floating_origin;
    float aspect = 1.0f;      ///< image width / max(image height, 1), at least 0.1
    Vec2 image_origin;        ///< top-left corner of the image in screen pixels
    Vec2 image_size;

    /// Screen point of a world point; none when its clip w is at most 0.05 or its depth lies outside 0..1
    /// (points beside, above or below the image are kept).
    std::optional<Vec2> screen_point(DVec3 world) const;
};

/// Draws the points as polylines: a segment joins a point to the one before it when both project; a point that
/// does not project breaks the line, which goes on from the next two that do.
void draw_world_polyline(DrawSink& sink, const OverlayView& view, std::span<const DVec3> points, Rgba8 colour,
                         float thickness);
/// The n points of a horizontal ring around (x, y, z): angle k / (n - 1) x 2 pi, so the last point closes it.
std::vector<DVec3> ring_points(DVec3 centre, double radius, int n);
/// `count` points evenly from a to b, both ends included (count at least 2).
std::vector<DVec3> line_points(DVec3 a, DVec3 b, int count);

}  // namespace quor::editor
