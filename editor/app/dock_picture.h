// Pictures of a fixed size in a narrow dock: drawn through a sink that scales everything about the picture's
// top-left corner, so the picture shrinks to the room it has and keeps its aspect instead of being cut.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "editor/draw_kit/draw_sink.h"

namespace quor::editor {

/// Passes drawing on to `out` with every point moved to `origin + (point - origin) * scale` and every radius and
/// corner rounding scaled alike. Line widths stay (a thin outline stays visible) and texts keep their size at
/// their scaled place; texts are measured in the picture's own units, so a picture that centres a text keeps it
/// centred.
class ScaledDrawSink final : public DrawSink {
public:
    ScaledDrawSink(DrawSink& out, Vec2 origin, float scale) : out_(out), origin_(origin), scale_(scale) {}

    void line(Vec2 a, Vec2 b, Rgba8 colour, float thickness) override { out_.line(at(a), at(b), colour, thickness); }
    void polyline(std::span<const Vec2> points, Rgba8 colour, bool closed, float thickness) override {
        out_.polyline(scaled(points), colour, closed, thickness);
    }
    void triangle_filled(Vec2 a, Vec2 b, Vec2 c, Rgba8 colour) override {
        out_.triangle_filled(at(a), at(b), at(c), colour);
    }
    void quad_filled(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba8 colour) override {
        out_.quad_filled(at(a), at(b), at(c), at(d), colour);
    }
    void convex_poly_filled(std::span<const Vec2> points, Rgba8 colour) override {
        out_.convex_poly_filled(scaled(points), colour);
    }
    void circle(Vec2 centre, float radius, Rgba8 colour, int segments, float thickness) override {
        out_.circle(at(centre), radius * scale_, colour, segments, thickness);
    }
    void circle_filled(Vec2 centre, float radius, Rgba8 colour, int segments) override {
        out_.circle_filled(at(centre), radius * scale_, colour, segments);
    }
    void rect(Vec2 min, Vec2 max, Rgba8 colour, float rounding, float thickness) override {
        out_.rect(at(min), at(max), colour, rounding * scale_, thickness);
    }
    void rect_filled(Vec2 min, Vec2 max, Rgba8 colour, float rounding) override {
        out_.rect_filled(at(min), at(max), colour, rounding * scale_);
    }
    void bezier_cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Rgba8 colour, float thickness, int segments) override {
        out_.bezier_cubic(at(p0), at(p1), at(p2), at(p3), colour, thickness, segments);
    }
    void text(Vec2 where, Rgba8 colour, std::string_view text) override { out_.text(at(where), colour, text); }
    Vec2 text_size(std::string_view text) const override {
        const Vec2 size = out_.text_size(text);
        return Vec2{size.x / scale_, size.y / scale_};
    }
    float line_height() const override { return out_.line_height() / scale_; }
    void push_clip(Vec2 min, Vec2 max) override { out_.push_clip(at(min), at(max)); }
    void pop_clip() override { out_.pop_clip(); }

    /// A point of the picture on screen.
    Vec2 at(Vec2 p) const { return Vec2{origin_.x + (p.x - origin_.x) * scale_, origin_.y + (p.y - origin_.y) * scale_}; }

private:
    std::vector<Vec2> scaled(std::span<const Vec2> points) const {
        std::vector<Vec2> out;
        out.reserve(points.size());
        for (const Vec2 p : points) out.push_back(at(p));
        return out;
    }

    DrawSink& out_;
    Vec2 origin_;
    float scale_;
};

}  // namespace quor::editor
