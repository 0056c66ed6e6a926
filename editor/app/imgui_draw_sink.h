// The drawing interface over a UI draw list: what the overlays and canvases draw through in the program.
#pragma once

#include "editor/draw_kit/draw_sink.h"

struct ImDrawList;

namespace quor::editor {

/// Draws into one draw list; texts are measured and drawn in the UI's current font (a UI frame must be running).
class ImDrawListSink final : public DrawSink {
public:
    explicit ImDrawListSink(ImDrawList* list) : list_(list) {}

    void line(Vec2 a, Vec2 b, Rgba8 colour, float thickness) override;
    void polyline(std::span<const Vec2> points, Rgba8 colour, bool closed, float thickness) override;
    void triangle_filled(Vec2 a, Vec2 b, Vec2 c, Rgba8 colour) override;
    void quad_filled(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba8 colour) override;
    void convex_poly_filled(std::span<const Vec2> points, Rgba8 colour) override;
    void circle(Vec2 centre, float radius, Rgba8 colour, int segments, float thickness) override;
    void circle_filled(Vec2 centre, float radius, Rgba8 colour, int segments) override;
    void rect(Vec2 min, Vec2 max, Rgba8 colour, float rounding, float thickness) override;
    void rect_filled(Vec2 min, Vec2 max, Rgba8 colour, float rounding) override;
    void bezier_cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Rgba8 colour, float thickness, int segments) override;
    void text(Vec2 at, Rgba8 colour, std::string_view text) override;
    Vec2 text_size(std::string_view text) const override;
    float line_height() const override;
    void push_clip(Vec2 min, Vec2 max) override;
    void pop_clip() override;

private:
    ImDrawList* list_;
};

}  // namespace quor::editor
