/*
 * Forwards each drawing call to the ImGui draw list given at construction, converting points to
 * ImVec2 and colours to packed integers on the way. Shapes with too few points and empty texts are
 * dropped before they reach the list. Clip rectangles form a stack in the list, so each push needs
 * its pop.
 */
#include "editor/app/imgui_draw_sink.h"

#include <vector>

#include "imgui.h"

namespace quor::editor {
namespace {

ImVec2 im(Vec2 v) { return ImVec2(v.x, v.y); }

/// The points as the draw list's vector type (same layout: two floats).
std::vector<ImVec2> im_points(std::span<const Vec2> points) {
    // The points are copied into one allocation of the right size, which has to live until the
    // draw list call has read it.
    std::vector<ImVec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points) out.push_back(im(p));
    return out;
}

}  // namespace

void ImDrawListSink::line(Vec2 a, Vec2 b, Rgba8 colour, float thickness) {
    list_->AddLine(im(a), im(b), colour.packed(), thickness);
}

void ImDrawListSink::polyline(std::span<const Vec2> points, Rgba8 colour, bool closed, float thickness) {
    // One point makes no line, so nothing is added.
    if (points.size() < 2) return;
    const std::vector<ImVec2> p = im_points(points);
    list_->AddPolyline(p.data(), static_cast<int>(p.size()), colour.packed(),
                       closed ? ImDrawFlags_Closed : ImDrawFlags_None, thickness);
}

// The last argument intersects the new rectangle with the current one, so nested clips can only
// narrow: 50 to 150 inside 0 to 100 leaves 50 to 100.
void ImDrawListSink::push_clip(Vec2 min, Vec2 max) { list_->PushClipRect(im(min), im(max), true); }

void ImDrawListSink::pop_clip() { list_->PopClipRect(); }

void ImDrawListSink::triangle_filled(Vec2 a, Vec2 b, Vec2 c, Rgba8 colour) {
    list_->AddTriangleFilled(im(a), im(b), im(c), colour.packed());
}

void ImDrawListSink::quad_filled(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba8 colour) {
    list_->AddQuadFilled(im(a), im(b), im(c), im(d), colour.packed());
}

void ImDrawListSink::convex_poly_filled(std::span<const Vec2> points, Rgba8 colour) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    const std::vector<ImVec2> p = im_points(points);
    list_->AddConvexPolyFilled(p.data(), static_cast<int>(p.size()), colour.packed());
}

void ImDrawListSink::circle(Vec2 centre, float radius, Rgba8 colour, int segments, float thickness) {
    list_->AddCircle(im(centre), radius, colour.packed(), segments, thickness);
}

void ImDrawListSink::circle_filled(Vec2 centre, float radius, Rgba8 colour, int segments) {
    list_->AddCircleFilled(im(centre), radius, colour.packed(), segments);
}

void ImDrawListSink::rect(Vec2 min, Vec2 max, Rgba8 colour, float rounding, float thickness) {
    list_->AddRect(im(min), im(max), colour.packed(), rounding, ImDrawFlags_None, thickness);
}

void ImDrawListSink::rect_filled(Vec2 min, Vec2 max, Rgba8 colour, float rounding) {
    list_->AddRectFilled(im(min), im(max), colour.packed(), rounding);
}

void ImDrawListSink::bezier_cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Rgba8 colour, float thickness, int segments) {
    list_->AddBezierCubic(im(p0), im(p1), im(p2), im(p3), colour.packed(), thickness, segments);
}

void ImDrawListSink::text(Vec2 at, Rgba8 colour, std::string_view text) {
    // An empty view may hold a null pointer, and ImGui takes a null end as a request to search for
    // the closing zero.
    if (text.empty()) return;
    // A view need not end in a zero, so both ends are passed.
    list_->AddText(im(at), colour.packed(), text.data(), text.data() + text.size());
}

Vec2 ImDrawListSink::text_size(std::string_view text) const {
    // An empty text has no width but still takes a line's height, so a layout built on it keeps
    // its row.
    if (text.empty()) return Vec2{0.0f, ImGui::GetTextLineHeight()};
    const ImVec2 s = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    return Vec2{s.x, s.y};
}

float ImDrawListSink::line_height() const { return ImGui::GetTextLineHeight(); }

}  // namespace quor::editor
