// The drawing kit's colour bytes and the recording sink's records and text metric.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "editor/draw_kit/recording_draw_sink.h"

namespace quor::editor {
namespace {

TEST(DrawKit, ColoursPackRedInTheLowestByte) {
    // Red fills bits 0 to 7, green 8 to 15, blue 16 to 23 and alpha 24 to 31, so 0x11, 0x22, 0x33,
    // 0x44 reads backwards as 0x44332211.
    EXPECT_EQ((Rgba8{0x11, 0x22, 0x33, 0x44}.packed()), 0x44332211u);
    EXPECT_EQ((Rgba8{255, 0, 0, 255}.packed()), 0xFF0000FFu);
    // A default colour is opaque black, not transparent.
    EXPECT_EQ(Rgba8{}.packed(), 0xFF000000u);
}

TEST(DrawKit, UnitChannelsAreHeldScaledAndTruncated) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row { float in; std::uint8_t out; };
    // Values are held to 0..1, multiplied by 255 and cut, not rounded: 0.5 gives 127.5 and so 127,
    // 0.999 gives 254.7 and so 254, 0.004 gives 1.02 and so 1. NaN needs its own answer, 0, since
    // converting it to an integer is undefined.
    const Row rows[] = {{0.0f, 0},   {-0.5f, 0},  {nan, 0},      {-inf, 0},      {inf, 255},  {1.0f, 255},
                        {1.5f, 255}, {0.5f, 127}, {0.84f, 214}, {0.999f, 254}, {1e-3f, 0}, {0.0040f, 1}};
    for (const Row& r : rows) EXPECT_EQ(unit_to_byte(r.in), r.out) << r.in;
    EXPECT_EQ(rgba8_from_unit(0.04f, 0.09f, 0.16f, 0.84f), (Rgba8{10, 22, 40, 214}));
    // These inputs are already on the 0..255 scale, so they are only held and cut: 12.9 gives 12
    // and 300 gives 255.
    const Row bytes[] = {{-3.0f, 0}, {nan, 0}, {12.9f, 12}, {254.99f, 254}, {255.0f, 255}, {300.0f, 255}};
    for (const Row& r : bytes) EXPECT_EQ(clamp_byte(r.in), r.out) << r.in;
}

TEST(DrawKit, RecordsEveryCallInOrderWithItsValues) {
    RecordingDrawSink sink;
    const Rgba8 c{1, 2, 3, 4};
    const std::array<Vec2, 3> three{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}};
    sink.line({0, 0}, {5, 5}, c, 2.5f);
    sink.polyline(three, c, true, 1.2f);
    sink.polyline(std::span<const Vec2>(three.data(), 1), c, false, 1.0f);  // one point: nothing
    sink.triangle_filled({0, 0}, {1, 0}, {0, 1}, c);
    sink.quad_filled({0, 0}, {1, 0}, {1, 1}, {0, 1}, c);
    sink.convex_poly_filled(three, c);
    sink.convex_poly_filled(std::span<const Vec2>(three.data(), 2), c);  // two points: nothing
    sink.circle({3, 4}, 8.0f, c, 16, 2.0f);
    sink.circle_filled({3, 4}, 6.5f, c, 0);
    sink.rect({1, 2}, {3, 4}, c, 6.0f, 1.4f);
    sink.rect_filled({1, 2}, {3, 4}, c, 5.0f);
    sink.bezier_cubic({0, 0}, {1, 0}, {2, 0}, {3, 0}, c, 2.0f, 24);
    // Text must be kept literally; treated as a format string, these specifiers would read
    // arguments that were not passed.
    sink.text({7, 8}, c, "%s%n");
    const std::vector<DrawOp> ops = {DrawOp::Line,   DrawOp::Polyline,   DrawOp::TriangleFilled, DrawOp::QuadFilled,
                                     DrawOp::ConvexPolyFilled, DrawOp::Circle, DrawOp::CircleFilled, DrawOp::Rect,
                                     DrawOp::RectFilled, DrawOp::BezierCubic, DrawOp::Text};
    // Thirteen calls leave eleven records, because the two with too few points take no slot. The
    // fixed indices further down rely on that.
    ASSERT_EQ(sink.commands().size(), ops.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(sink.commands()[i].op, ops[i]) << draw_op_name(sink.commands()[i].op);
        EXPECT_EQ(sink.commands()[i].colour, c);
    }
    const auto& cmds = sink.commands();
    EXPECT_EQ(cmds[0].thickness, 2.5f);
    EXPECT_EQ(cmds[1].points.size(), 3u);
    EXPECT_TRUE(cmds[1].closed);
    EXPECT_EQ(cmds[5].radius, 8.0f);
    EXPECT_EQ(cmds[5].segments, 16);
    EXPECT_EQ(cmds[7].rounding, 6.0f);
    EXPECT_EQ(cmds[7].thickness, 1.4f);
    EXPECT_EQ(cmds[9].segments, 24);
    EXPECT_EQ(cmds[10].text, "%s%n");
    EXPECT_EQ(cmds[10].points.front(), (Vec2{7, 8}));
    EXPECT_EQ(sink.count(DrawOp::Polyline), 1u);
    EXPECT_NE(sink.find_text("%s%n"), nullptr);
    // The search matches a whole text, not a part of it.
    EXPECT_EQ(sink.find_text("%s"), nullptr);
    sink.clear();
    EXPECT_TRUE(sink.commands().empty());
}

TEST(DrawKit, TextsMeasureOneWidthPerCharacter) {
    RecordingDrawSink sink(7.0f, 13.0f);
    // An empty text has no width but keeps the line height, so layout does not collapse.
    EXPECT_EQ(sink.text_size(""), (Vec2{0.0f, 13.0f}));
    EXPECT_EQ(sink.text_size("#10"), (Vec2{21.0f, 13.0f}));
    // Five characters at 7 each give 35; counting bytes would give 42.
    EXPECT_EQ(sink.text_size("Dünya"), (Vec2{35.0f, 13.0f}));  // ü is two bytes, one character
    EXPECT_EQ(sink.line_height(), 13.0f);
    RecordingDrawSink wide(10.0f, 20.0f);
    EXPECT_EQ(wide.text_size("ab"), (Vec2{20.0f, 20.0f}));
}

}  // namespace
}  // namespace quor::editor
