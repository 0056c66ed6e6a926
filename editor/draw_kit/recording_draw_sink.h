// A drawing sink that keeps every call as a plain record instead of drawing, with a fixed text metric, so tests
// check what an overlay draws: shapes, exact colour bytes, thicknesses, point counts and texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/draw_kit/draw_sink.h"

namespace quor::editor {

/// The kind of one recorded call.
enum class DrawOp : std::uint8_t {
    Line,
    Polyline,
    TriangleFilled,
    QuadFilled,
    ConvexPolyFilled,
    Circle,
    CircleFilled,
    Rect,
    RectFilled,
    BezierCubic,
    Text,
    PushClip,
    PopClip,
};
/// "line", "polyline", ... for test messages.
std::string_view draw_op_name(DrawOp op);

/// One recorded call. `points` holds the call's points in order: the two ends of a line, the polyline's or
/// polygon's points, the corners of a triangle or quadrilateral, a circle's centre, a rectangle's two corners,
/// the four points of a Bézier curve, a text's top-left corner, a clip rectangle's two corners (none for its end).
struct DrawCommand {
    DrawOp op = DrawOp::Line;
    Rgba8 colour;
    std::vector<Vec2> points;
    float thickness = 0.0f;  ///< lines, outlines and curves
    float rounding = 0.0f;   ///< rectangles
    float radius = 0.0f;     ///< circles
    int segments = 0;        ///< circles and curves
    bool closed = false;     ///< polylines
    std::string text;        ///< texts
};

class RecordingDrawSink final : public DrawSink {
public:
    /// Texts measure `char_width` per character (UTF-8 code point) by `line_height`.
    explicit RecordingDrawSink(float char_width = 7.0f, float line_height = 13.0f)
        : char_width_(char_width), line_height_(line_height) {}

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
    float line_height() const override { return line_height_; }
    void push_clip(Vec2 min, Vec2 max) override;
    void pop_clip() override;

    /// Every call so far, in order.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }
    /// The calls of one kind, in order.
    std::vector<DrawCommand> of(DrawOp op) const;
    /// The calls in one colour, in order.
    std::vector<DrawCommand> in_colour(Rgba8 colour) const;
    /// How many calls of one kind were made.
    std::size_t count(DrawOp op) const;
    /// The texts drawn, in order.
    std::vector<std::string> texts() const;
    /// The first text call drawing exactly `text`; null when there is none.
    const DrawCommand* find_text(std::string_view text) const;

private:
    DrawCommand& add(DrawOp op, Rgba8 colour);

    float char_width_;
    float line_height_;
    std::vector<DrawCommand> commands_;
};

}  // namespace quor::editor
