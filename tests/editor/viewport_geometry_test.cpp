// The viewport's geometry and mouse rules as tables of inputs and expected values.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/rules/viewport_geometry.h"

namespace quor::editor {
namespace {

constexpr float kPi = 3.14159265358979f;

TEST(ViewportGeometry, GizmoSizeZoomAndPitchStayInTheirRanges) {
    struct SizeRow { float distance, size; };
    // The size grows by 0.16 per unit of distance, held between 1.8 and 18. 20 gives 3.2; the
    // limits are met at 11.25 (11.25 * 0.16 = 1.8) and at 112.5.
    for (const SizeRow& r : {SizeRow{5.0f, 1.8f}, SizeRow{0.0f, 1.8f}, SizeRow{11.25f, 1.8f}, SizeRow{20.0f, 3.2f},
                             SizeRow{112.5f, 18.0f}, SizeRow{200.0f, 18.0f}}) {
        EXPECT_FLOAT_EQ(gizmo_size(r.distance), r.size) << r.distance;
    }
    struct ZoomRow { float distance, wheel, expected; };
    // One wheel step changes the distance by a tenth: 10 becomes 9 for +1 and 12 for -2. Turns as
    // small as 0.01 are ignored. The result is held to 1.5..380, which also catches a factor below
    // zero: 20 steps from 100 would give -100.
    for (const ZoomRow& r : {ZoomRow{10.0f, 0.01f, 10.0f}, ZoomRow{10.0f, -0.005f, 10.0f}, ZoomRow{10.0f, 1.0f, 9.0f},
                             ZoomRow{10.0f, -2.0f, 12.0f}, ZoomRow{1.6f, 5.0f, 1.5f}, ZoomRow{370.0f, -3.0f, 380.0f},
                             ZoomRow{100.0f, 20.0f, 1.5f}}) {
        EXPECT_FLOAT_EQ(wheel_zoom_distance(r.distance, r.wheel), r.expected) << r.distance << " " << r.wheel;
    }
    struct PitchRow { float pitch, dy, expected; };
    // Each pixel adds 0.0055, so 100 pixels add 0.55. The limits are not symmetric: 1.4 + 0.55
    // stops at 1.45, and -1.3 - 0.55 stops at -1.35.
    for (const PitchRow& r : {PitchRow{0.0f, 100.0f, 0.55f}, PitchRow{1.4f, 100.0f, 1.45f},
                              PitchRow{-1.3f, -100.0f, -1.35f}, PitchRow{0.2f, 0.0f, 0.2f}}) {
        EXPECT_FLOAT_EQ(orbit_pitch(r.pitch, r.dy), r.expected) << r.pitch << " " << r.dy;
    }
    // Yaw runs against the mouse, by 0.0065 per pixel.
    EXPECT_FLOAT_EQ(orbit_yaw(1.0f, 100.0f), 1.0f - 0.65f);
}

TEST(ViewportGeometry, HitTestThresholdsAndTieOrder) {
    struct NearestRow { std::array<float, 3> d; float limit; std::optional<int> expected; };
    // The smallest distance within the limit wins, not the first one that passes: in {20, 9, 4}
    // both Y and Z are near enough and Z is chosen. Equal distances go to the earlier axis.
    const NearestRow rows[] = {
        {{12.0f, 12.0f, 12.0f}, kAxisHitPx, 0},           // a three-way tie goes to X
        {{20.0f, 5.0f, 5.0f}, kAxisHitPx, 1},             // Y before Z
        {{20.0f, 9.0f, 4.0f}, kAxisHitPx, 2},
        {{12.01f, 13.0f, 1e9f}, kAxisHitPx, std::nullopt},  // just outside the axis limit
        {{11.0f, 11.0f, 3.0f}, kRingHitPx, 2},
        {{11.0f, 11.5f, 30.0f}, kRingHitPx, 0},
        {{11.2f, 11.5f, 30.0f}, kRingHitPx, std::nullopt},
        {{1e9f, 1e9f, 1e9f}, kAxisHitPx, std::nullopt},   // no tip projects
    };
    for (const NearestRow& r : rows) {
        EXPECT_EQ(nearest_axis_within(r.d, r.limit), r.expected) << r.d[0] << " " << r.d[1] << " " << r.d[2];
    }
    struct DiscRow { Vec2 mouse; float radius; bool hit; };
    // The edge counts as a hit. For the plane handle 12, 5 lies exactly 13 away, while 12, 5.1
    // gives 170.01 against 169. For the uniform handle 14, 0.5 gives 196.25 against 196.
    const DiscRow discs[] = {
        {{13.0f, 0.0f}, kPlaneHitPx, true},  {{12.0f, 5.0f}, kPlaneHitPx, true},  // 144 + 25 = 169
        {{12.0f, 5.1f}, kPlaneHitPx, false}, {{14.0f, 0.0f}, kUniformHitPx, true},
        {{14.0f, 0.5f}, kUniformHitPx, false}, {{0.0f, -14.0f}, kUniformHitPx, true},
    };
    for (const DiscRow& r : discs) {
        EXPECT_EQ(within_pixels(Vec2{0.0f, 0.0f}, r.mouse, r.radius), r.hit) << r.mouse.x << "," << r.mouse.y;
    }
}

TEST(ViewportGeometry, RingPlaneAndHandlePoints) {
    struct RingRow { Vec3 axis; Vec3 u1; Vec3 u2; };
    // The rows fit u1 = axis x reference and u2 = axis x u1. A reference parallel to the axis
    // would make the first product zero, which is why the Y axis needs another one.
    const RingRow rings[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // reference (0, 1, 0)
        {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
        {{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},  // |axis.y| >= 0.9: reference (1, 0, 0)
    };
    for (const RingRow& r : rings) {
        const RingPlane p = ring_plane(r.axis);
        EXPECT_NEAR(p.u1.x, r.u1.x, 1e-6f); EXPECT_NEAR(p.u1.y, r.u1.y, 1e-6f); EXPECT_NEAR(p.u1.z, r.u1.z, 1e-6f);
        EXPECT_NEAR(p.u2.x, r.u2.x, 1e-6f); EXPECT_NEAR(p.u2.y, r.u2.y, 1e-6f); EXPECT_NEAR(p.u2.z, r.u2.z, 1e-6f);
    }
    // Ring of the Y axis at size 10: radius 8.8 in the XZ plane.
    const Vec3 start = ring_point({1, 2, 3}, {0, 1, 0}, 10.0f, 0.0f);
    EXPECT_NEAR(start.x, 1.0f, 1e-5f); EXPECT_NEAR(start.y, 2.0f, 1e-5f); EXPECT_NEAR(start.z, 3.0f - 8.8f, 1e-5f);
    const Vec3 quarter = ring_point({1, 2, 3}, {0, 1, 0}, 10.0f, kPi / 2);
    // Angle 0 lies along u1 and a quarter turn along u2. For the Y axis these are -Z and -X, so
    // the radius of 8.8 comes off z first and then off x.
    EXPECT_NEAR(quarter.x, 1.0f - 8.8f, 1e-5f); EXPECT_NEAR(quarter.z, 3.0f, 1e-5f);

    const GizmoBasis basis;
    const Vec3 p = plane_handle_point({0, 0, 0}, basis.x, basis.z, 10.0f);
    EXPECT_FLOAT_EQ(p.x, 3.4f); EXPECT_FLOAT_EQ(p.y, 0.0f); EXPECT_FLOAT_EQ(p.z, 3.4f);
    // The corners run round the square, so neighbours share an edge. Its sides span 1.6 to 4.4
    // with the middle at 3.0, so the handle point at 3.4 lies inside it but not at its centre.
    const auto square = plane_handle_square({0, 0, 0}, basis.x, basis.y, 10.0f);
    const float expected[4][2] = {{1.6f, 1.6f}, {4.4f, 1.6f}, {4.4f, 4.4f}, {1.6f, 4.4f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(square[std::size_t(k)].x, expected[k][0]) << k;
        EXPECT_FLOAT_EQ(square[std::size_t(k)].y, expected[k][1]) << k;
    }
    struct AxesRow { GizmoHandleKind h; Vec3 a, b; };
    // The pair follows the letters of the handle's name. A swapped order would fail here.
    for (const AxesRow& r : {AxesRow{GizmoHandleKind::PlaneXY, basis.x, basis.y}, AxesRow{GizmoHandleKind::PlaneXZ, basis.x, basis.z},
                             AxesRow{GizmoHandleKind::PlaneYZ, basis.y, basis.z}}) {
        const auto axes = plane_handle_axes(r.h, basis);
        EXPECT_EQ(axes[0], r.a);
        EXPECT_EQ(axes[1], r.b);
    }
}

TEST(ViewportGeometry, BoxSelectThresholdAndImageCoordinates) {
    struct MoveRow { Vec2 now; bool moved; };
    // The straight-line distance decides, from 6 pixels on. 4, 4 is about 5.66 away and does not
    // count; 4.3, 4.3 is about 6.08 and does, although neither axis reaches 6 alone.
    for (const MoveRow& r : {MoveRow{{105, 100}, false}, MoveRow{{106, 100}, true}, MoveRow{{100, 94}, true},
                             MoveRow{{104, 104}, false}, MoveRow{{104.3f, 104.3f}, true}}) {
        EXPECT_EQ(box_select_moved({100, 100}, r.now), r.moved) << r.now.x << "," << r.now.y;
    }
    struct UvRow { Vec2 screen, pos, size, uv; };
    // The position is taken relative to the image and divided by its size: (150 - 50) / 200 = 0.5
    // and (80 - 30) / 100 = 0.5.
    const UvRow uvs[] = {
        {{150, 80}, {50, 30}, {200, 100}, {0.5f, 0.5f}},
        {{10, 10}, {50, 30}, {200, 100}, {0.0f, 0.0f}},   // held to 0
        {{900, 900}, {50, 30}, {200, 100}, {1.0f, 1.0f}},  // held to 1
        {{50.5f, 30.25f}, {50, 30}, {0, 0}, {0.5f, 0.25f}},  // zero size divides by 1
    };
    for (const UvRow& r : uvs) {
        const Vec2 uv = image_uv(r.screen, r.pos, r.size);
        EXPECT_FLOAT_EQ(uv.x, r.uv.x);
        EXPECT_FLOAT_EQ(uv.y, r.uv.y);
    }
}

TEST(ViewportGeometry, GroundPointOfDropsAndBrushes) {
    struct Row {
        Vec3 origin, dir;
        // Added to the hit's x and z only. In the second row the ray meets the ground at x = 10,
        // giving 1010; the 5 in y changes neither the ray's length nor the result's height.
        DVec3 floating;
        // An upper bound on t, which counts multiples of dir rather than metres, as dir is not
        // normalised. 10 / 0.0201 is about 497.5: below 500, but beyond 480.
        float max_t;
        bool snap;
        std::optional<DVec3> expected;
    };
    // The last row rounds each coordinate to the nearest multiple of 0.5: 0.3 goes up to 0.5 and
    // 1.7 down to 1.5.
    const Row rows[] = {
        {{0, 10, 0}, {0, -1, 0}, {}, 500, false, DVec3{0, 0, 0}},
        {{0, 10, 0}, {1, -1, 0}, {1000, 5, -2000}, 500, false, DVec3{1010, 0, -2000}},
        {{0, 10, 0}, {1, -0.1f, 0}, {}, 500, false, DVec3{100, 0, 0}},             // 100 m away
        {{0, 10, 0}, {1, -0.02f, 0}, {}, 500, false, std::nullopt},                  // t = 500 is not below 500
        {{0, 10, 0}, {1, -0.0201f, 0}, {}, 500, false, DVec3{10 / 0.0201f, 0, 0}},
        {{0, 10, 0}, {1, -0.0201f, 0}, {}, 480, false, std::nullopt},                // beyond the brush's reach
        {{0, 0.4f, 0}, {0, -1, 0}, {}, 500, false, std::nullopt},                    // t = 0.4 is too near
        {{0, 10, 0}, {0, 1, 0}, {}, 500, false, std::nullopt},                       // looking up
        {{0, 10, 0}, {1, 0.00005f, 0}, {}, 500, false, std::nullopt},                // level ray
        {{0.3f, 10, 1.7f}, {0, -1, 0}, {}, 500, true, DVec3{0.5, 0, 1.5}},         // snapped to 0.5
    };
    for (const Row& r : rows) {
        const auto p = ground_point(r.origin, r.dir, r.floating, r.max_t, r.snap, 0.5f);
        // Both must agree on whether there is a hit before either is read. Rows that rightly have
        // none end at the next line.
        ASSERT_EQ(p.has_value(), r.expected.has_value()) << r.dir.x << " " << r.dir.y << " " << r.max_t;
        if (!p) continue;
        EXPECT_NEAR(p->x, r.expected->x, 1e-3);
        // The height is compared exactly, since a ground point has y = 0 by rule; x and z come
        // from float rays and need a tolerance.
        EXPECT_EQ(p->y, 0.0);
        EXPECT_NEAR(p->z, r.expected->z, 1e-3);
    }
}

TEST(ViewportGeometry, TargetSizeIsAtLeast64PixelsAndFollowsTheDisplayScale) {
    struct Row { float avail, scale; std::uint32_t extent; };
    // The product is rounded down, so 100.9 gives 100, and a negative width still gives 64. A
    // scale of 0 or below counts as 1: 300 stays 300, where multiplying by 0 would have ended at
    // 64.
    for (const Row& r : {Row{40, 1, 64}, Row{64, 1, 64}, Row{64.5f, 1, 64}, Row{65, 1, 65}, Row{500, 2, 1000},
                         Row{300, 2, 600}, Row{300, 0, 300}, Row{300, -1, 300}, Row{-20, 1, 64}, Row{100.9f, 1, 100}}) {
        EXPECT_EQ(viewport_target_extent(r.avail, r.scale), r.extent) << r.avail << " x " << r.scale;
    }
}

TEST(ViewportGeometry, FrustumCornersFollowTheFieldOfViewLimits) {
    // An unrotated camera looks down -Z with +Y up and +X right.
    const FrustumCorners f = camera_frustum({0, 0, 0}, Quat{}, 90.0f);
    const float near_h = 1.2f, far_h = 8.5f;  // tan 45 = 1
    // The order is top left, top right, bottom right, bottom left. Half the height is the distance
    // times the tangent of half the angle, here equal to the distance, and half the width is 1.6
    // times that.
    const Vec3 expected_near[4] = {{-1.6f * near_h, near_h, -1.2f}, {1.6f * near_h, near_h, -1.2f},
                                   {1.6f * near_h, -near_h, -1.2f}, {-1.6f * near_h, -near_h, -1.2f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(f.near_corners[std::size_t(k)].x, expected_near[k].x, 1e-5f) << k;
        EXPECT_NEAR(f.near_corners[std::size_t(k)].y, expected_near[k].y, 1e-5f) << k;
        EXPECT_NEAR(f.near_corners[std::size_t(k)].z, expected_near[k].z, 1e-5f) << k;
    }
    // Index 2 is the bottom right corner, hence positive x and negative y.
    EXPECT_NEAR(f.far_corners[2].x, 1.6f * far_h, 1e-4f);
    EXPECT_NEAR(f.far_corners[2].y, -far_h, 1e-4f);
    // The apex is not the camera's position: it sits in the far plane, above the rectangle's top
    // edge, at 1.45 times its half height.
    EXPECT_NEAR(f.apex.y, 1.45f * far_h, 1e-4f);
    EXPECT_NEAR(f.apex.z, -8.5f, 1e-5f);

    struct Same { float fov, as; };
    // Angles are held to 20..120 degrees, so one outside must give the same corners as the limit
    // itself. Both sides come from the same calculation, so they are compared exactly.
    for (const Same& s : {Same{150, 120}, Same{10, 20}, Same{0, 20}, Same{121, 120}}) {
        const FrustumCorners a = camera_frustum({1, 2, 3}, Quat{0, 0.3826834f, 0, 0.9238795f}, s.fov);
        const FrustumCorners b = camera_frustum({1, 2, 3}, Quat{0, 0.3826834f, 0, 0.9238795f}, s.as);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(a.near_corners[k], b.near_corners[k]) << s.fov;
            EXPECT_EQ(a.far_corners[k], b.far_corners[k]) << s.fov;
        }
        EXPECT_EQ(a.apex, b.apex) << s.fov;
    }
}

TEST(ViewportGeometry, SpotCircleMinimapAndRadar) {
    const SpotCircle spot = spot_light_circle(100.0f, 80.0f);
    EXPECT_FLOAT_EQ(spot.distance, 38.0f);
    // An argument of 80 must give the tangent of 75 degrees. The tangent climbs steeply toward 90:
    // the radius is about 142 here and would be about 216 at 80.
    EXPECT_FLOAT_EQ(spot.radius, 38.0f * std::tan(75.0f * kPi / 180.0f));
    EXPECT_FLOAT_EQ(spot_light_circle(2.0f, 4.0f).distance, 3.0f);

    struct Visible { Vec2 size; bool shown; };
    // Both sizes must be exceeded, not just met: more than 460 wide and more than 260 high.
    for (const Visible& v : {Visible{{460, 400}, false}, Visible{{461, 261}, true}, Visible{{461, 260}, false},
                             Visible{{1200, 700}, true}}) {
        EXPECT_EQ(minimap_visible(v.size), v.shown) << v.size.x << "x" << v.size.y;
    }
    struct MapRow { double x, z; bool cage; float u, v; };
    // The centre maps to 0.5 and the pitch spans 105 by 68, so 26.25 / 105 + 0.5 = 0.75. The cage
    // spans 42 by 23, so -10.5 / 42 + 0.5 = 0.25. Results are held to 0.03..0.97 across and
    // 0.04..0.96 down, which keeps even the pitch's own corner off the edge.
    const MapRow maps[] = {
        {0, 0, false, 0.5f, 0.5f},
        {26.25, -17, false, 0.75f, 0.25f},
        {52.5, 34, false, 0.97f, 0.96f},
        {30, 0, true, 0.97f, 0.5f},     // beyond the cage's end: right clamp
        {-10.5, 5.75, true, 0.25f, 0.75f},
        {-400, -400, true, 0.03f, 0.04f},
    };
    for (const MapRow& m : maps) {
        const Vec2 uv = minimap_uv(m.x, m.z, m.cage);
        EXPECT_FLOAT_EQ(uv.x, m.u) << m.x;
        EXPECT_FLOAT_EQ(uv.y, m.v) << m.z;
    }
    struct RadarRow { double dx, dz; bool shown; };
    // The range is round: 140, 140 is about 198 away and hidden, though either coordinate alone
    // would be shown.
    for (const RadarRow& r : {RadarRow{200, 0, false}, RadarRow{188, 0, true}, RadarRow{0, -188, true},
                              RadarRow{140, 140, false}, RadarRow{0, 0, true}}) {
        const auto o = radar_offset(r.dx, r.dz);
        EXPECT_EQ(o.has_value(), r.shown) << r.dx << "," << r.dz;
        if (o) {
            // The offset is 0.35 per unit, so 188 lands at 65.8. The product is formed in double
            // and then narrowed to the float being compared.
            EXPECT_FLOAT_EQ(o->x, float(r.dx * 0.35));
            EXPECT_FLOAT_EQ(o->y, float(r.dz * 0.35));
        }
    }
}

}  // namespace
}  // namespace quor::editor
