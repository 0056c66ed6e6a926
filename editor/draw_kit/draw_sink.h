// The small drawing interface the studio's overlays, canvases and maps draw through: lines, polylines, filled
// quadrilaterals and polygons, circles, rectangles, Bézier curves and text in screen pixels, colours as four exact
// bytes, with nested clip rectangles. The program hands a draw list adapter (editor/app/imgui_draw_sink.h); tests hand the recording sink.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace quor::editor {

/// A colour of four bytes: red, green, blue, alpha.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Packed as draw lists take it: red in the lowest byte, alpha in the highest.
    constexpr std::uint32_t packed() const {
        return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16) | (std::uint32_t(a) << 24);
    }
    friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

/// A float channel (0..1) as a byte: held to 0..1 (NaN counts as 0), times 255, truncated.
std::uint8_t unit_to_byte(float v);
/// Four float channels as bytes, each as unit_to_byte.
Rgba8 rgba8_from_unit(float r, float g, float b, float a);
/// A byte value held to 0..255 and truncated (NaN counts as 0): for colours computed as 255 x something.
std::uint8_t clamp_byte(float v);

/// Where drawing goes. Every call draws at once in the order made; nothing is kept between frames.
class DrawSink {
public:
    virtual ~DrawSink() = default;

    virtual void line(Vec2 a, Vec2 b, Rgba8 colour, float thickness) = 0;
    /// Connected segments through the points (closed: back to the first); fewer than 2 points draw nothing.
    virtual void polyline(std::span<const Vec2> points, Rgba8 colour, bool closed, float thickness) = 0;
    virtual void triangle_filled(Vec2 a, Vec2 b, Vec2 c, Rgba8 colour) = 0;
    virtual void quad_filled(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba8 colour) = 0;
    /// A filled convex polygon; fewer than 3 points draw nothing.
    virtual void convex_poly_filled(std::span<const Vec2> points, Rgba8 colour) = 0;
    /// Outlined circle; 0 segments lets the back end choose.
    virtual void circle(Vec2 centre, float radius, Rgba8 colour, int segments, float thickness) = 0;
    virtual void circle_filled(Vec2 centre, float radius, Rgba8 colour, int segments) = 0;
    virtual void rect(Vec2 min, Vec2 max, Rgba8 colour, float rounding, float thickness) = 0;
    virtual void rect_filled(Vec2 min, Vec2 max, Rgba8 colour, float rounding) = 0;
    /// Cubic Bézier from p0 to p3 with control points p1 and p2; 0 segments lets the back end choose.
    virtual void bezier_cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Rgba8 colour, float thickness, int segments) = 0;
    /// Text with its top-left corner at `at`, drawn as given (never read as a format).
    virtual void text(Vec2 at, Rgba8 colour, std::string_view text) = 0;
    /// Size of a text in the current font.
    virtual Vec2 text_size(std::string_view text) const = 0;
    /// Height of one text line in the current font.
    virtual float line_height() const = 0;
    /// Limits what follows to the rectangle (intersected with the limit already in force) until `pop_clip`.
    virtual void push_clip(Vec2 min, Vec2 max) = 0;
    /// Ends the limit of the matching `push_clip`.
    virtual void pop_clip() = 0;
};

}  // namespace quor::editor
