/*
 * Turns world points into pixels of the scene image. The two builders only make point lists, and
 * draw_world_polyline projects such a list point by point, so a shape cut into more points loses
 * less of itself where part of it does not project.
 */
#include "editor/overlays/overlay_view.h"

#include <cmath>

namespace quor::editor {

std::optional<Vec2> OverlayView::screen_point(DVec3 world) const {
    const std::optional<Vec2> uv = project_to_viewport(world, camera, aspect, floating_origin);
    if (!uv) return std::nullopt;
    return Vec2{image_origin.x + uv->x * image_size.x, image_origin.y + uv->y * image_size.y};
}

void draw_world_polyline(DrawSink& sink, const OverlayView& view, std::span<const DVec3> points, Rgba8 colour,
                         float thickness) {
    std::vector<Vec2> run;
    // A lone point has no segment and is dropped. With A, B, a miss, C and D, this draws A-B and
    // C-D and never bridges the gap.
    const auto flush = [&] {
        if (run.size() >= 2) sink.polyline(run, colour, false, thickness);
        run.clear();
    };
    for (const DVec3& p : points) {
        if (const std::optional<Vec2> s = view.screen_point(p)) {
            run.push_back(*s);
        } else {
            flush();
        }
    }
    flush();
}

std::vector<DVec3> ring_points(DVec3 centre, double radius, int n) {
    constexpr float kTwoPi = 6.2831855f;
    std::vector<DVec3> out;
    // The angle divides by n - 1, so one point would divide by zero. With n = 5 the angles are 0,
    // 90, 180, 270 and 360 degrees.
    if (n < 2) return out;
    out.reserve(static_cast<std::size_t>(n));
    const float r = static_cast<float>(radius);
    for (int k = 0; k < n; ++k) {
        const float a = static_cast<float>(k) / static_cast<float>(n - 1) * kTwoPi;
        out.push_back(DVec3{centre.x + static_cast<double>(r * std::cos(a)), centre.y,
                            centre.z + static_cast<double>(r * std::sin(a))});
    }
    return out;
}

std::vector<DVec3> line_points(DVec3 a, DVec3 b, int count) {
    std::vector<DVec3> out;
    // Raising the count to 2 keeps count - 1 from being zero and keeps both ends.
    if (count < 2) count = 2;
    out.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / static_cast<double>(count - 1);
        out.push_back(DVec3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
    }
    return out;
}

}  // namespace quor::editor
