/*
 * Stores drawing calls as records in one list and answers questions about that list, so drawing
 * can be checked without a screen. The drawing methods go through add(), which appends a record
 * with its kind and colour, and then fill in the fields that kind uses; other fields keep their
 * defaults. Text measuring records nothing and depends only on the two metrics given at
 * construction. The queries scan the list from the front, so results keep call order, and the list
 * grows until clear() empties it.
 */
#include "editor/draw_kit/recording_draw_sink.h"

#include <algorithm>
#include <array>

namespace quor::editor {

std::string_view draw_op_name(DrawOp op) {
    // Indexed by the enumerator's value, so the names must stay in the order of DrawOp:
    // BezierCubic is 9 and finds "bezier_cubic". A kind added in the middle of the enum needs its
    // name at the same place here.
    static constexpr std::array<std::string_view, 13> kNames = {
        "line", "polyline", "triangle_filled", "quad_filled", "convex_poly_filled", "circle",
        "circle_filled", "rect", "rect_filled", "bezier_cubic", "text", "push_clip", "pop_clip"};
    const auto i = static_cast<std::size_t>(op);
    // A value cast from outside the enum gives "?" instead of reading past the array.
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

// The reference points into commands_ and lasts only until the next record is added, since growth
// may move the elements. Callers fill it at once and don't keep it.
DrawCommand& RecordingDrawSink::add(DrawOp op, Rgba8 colour) {
    DrawCommand& c = commands_.emplace_back();
    c.op = op;
    c.colour = colour;
    return c;
}

void RecordingDrawSink::line(Vec2 a, Vec2 b, Rgba8 colour, float thickness) {
    DrawCommand& c = add(DrawOp::Line, colour);
    c.points = {a, b};
    c.thickness = thickness;
}

void RecordingDrawSink::polyline(std::span<const Vec2> points, Rgba8 colour, bool closed, float thickness) {
    // Leaves before add(), so a call that draws nothing leaves no record and doesn't raise
    // count().
    if (points.size() < 2) return;
    DrawCommand& c = add(DrawOp::Polyline, colour);
    c.points.assign(points.begin(), points.end());
    c.closed = closed;
    c.thickness = thickness;
}

void RecordingDrawSink::triangle_filled(Vec2 a, Vec2 b, Vec2 c, Rgba8 colour) {
    add(DrawOp::TriangleFilled, colour).points = {a, b, c};
}

void RecordingDrawSink::quad_filled(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba8 colour) {
    add(DrawOp::QuadFilled, colour).points = {a, b, c, d};
}

void RecordingDrawSink::convex_poly_filled(std::span<const Vec2> points, Rgba8 colour) {
    if (points.size() < 3) return;
    add(DrawOp::ConvexPolyFilled, colour).points.assign(points.begin(), points.end());
}

// The corners are kept as given, not intersected with an outer clip. Clip records carry the
// default colour, opaque black, so in_colour() with that colour returns them too.
void RecordingDrawSink::push_clip(Vec2 min, Vec2 max) { add(DrawOp::PushClip, Rgba8{}).points = {min, max}; }

void RecordingDrawSink::pop_clip() { add(DrawOp::PopClip, Rgba8{}); }

void RecordingDrawSink::circle(Vec2 centre, float radius, Rgba8 colour, int segments, float thickness) {
    DrawCommand& c = add(DrawOp::Circle, colour);
    c.points = {centre};
    c.radius = radius;
    c.segments = segments;
    c.thickness = thickness;
}

void RecordingDrawSink::circle_filled(Vec2 centre, float radius, Rgba8 colour, int segments) {
    DrawCommand& c = add(DrawOp::CircleFilled, colour);
    c.points = {centre};
    c.radius = radius;
    c.segments = segments;
}

void RecordingDrawSink::rect(Vec2 min, Vec2 max, Rgba8 colour, float rounding, float thickness) {
    DrawCommand& c = add(DrawOp::Rect, colour);
    c.points = {min, max};
    c.rounding = rounding;
    c.thickness = thickness;
}

void RecordingDrawSink::rect_filled(Vec2 min, Vec2 max, Rgba8 colour, float rounding) {
    DrawCommand& c = add(DrawOp::RectFilled, colour);
    c.points = {min, max};
    c.rounding = rounding;
}

void RecordingDrawSink::bezier_cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Rgba8 colour, float thickness,
                                     int segments) {
    DrawCommand& c = add(DrawOp::BezierCubic, colour);
    c.points = {p0, p1, p2, p3};
    c.thickness = thickness;
    c.segments = segments;
}

void RecordingDrawSink::text(Vec2 at, Rgba8 colour, std::string_view text) {
    DrawCommand& c = add(DrawOp::Text, colour);
    c.points = {at};
    // Copies the characters, so the record stays valid after the caller's buffer is gone.
    c.text.assign(text);
}

Vec2 RecordingDrawSink::text_size(std::string_view text) const {
    // One width per UTF-8 code point: continuation bytes (10xxxxxx) add nothing.
    const auto code_points = std::count_if(text.begin(), text.end(),
                                           [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0u) != 0x80u; });
    // With the default metrics "añb" is four bytes but three code points, so it measures 21 by 13.
    // An empty text has no width but keeps the line height.
    return Vec2{char_width_ * static_cast<float>(code_points), line_height_};
}

std::vector<DrawCommand> RecordingDrawSink::of(DrawOp op) const {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : commands_)
        if (c.op == op) out.push_back(c);
    return out;
}

std::vector<DrawCommand> RecordingDrawSink::in_colour(Rgba8 colour) const {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : commands_)
        if (c.colour == colour) out.push_back(c);
    return out;
}

std::size_t RecordingDrawSink::count(DrawOp op) const {
    return static_cast<std::size_t>(
        std::count_if(commands_.begin(), commands_.end(), [op](const DrawCommand& c) { return c.op == op; }));
}

std::vector<std::string> RecordingDrawSink::texts() const {
    std::vector<std::string> out;
    for (const DrawCommand& c : commands_)
        if (c.op == DrawOp::Text) out.push_back(c.text);
    return out;
}

// The result points into commands_, so a further recorded call or clear() can leave it dangling;
// of() returns copies that outlast both.
const DrawCommand* RecordingDrawSink::find_text(std::string_view text) const {
    for (const DrawCommand& c : commands_)
        if (c.op == DrawOp::Text && c.text == text) return &c;
    return nullptr;
}

}  // namespace quor::editor
