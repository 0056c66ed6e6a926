/*
 * Checks spline paths and the road mesh swept along them. The path tests cover position, tangent
 * and length for open, closed, empty and single-point paths. The mesh tests build on them: the
 * road is a row of rings with four vertices each, placed at evenly spaced parameters, so straight
 * paths give positions and counts that can be worked out by hand. Degenerate paths come last,
 * where tangent or side vector has no length and a fallback direction must step in.
 */
#include "engine/assets/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor {
namespace {

// Running along +x makes x the distance travelled and z the sideways offset of the road.
SplinePath3D straight(double length) {
    SplinePath3D p;
    p.points = {DVec3{0, 0, 0}, DVec3{length, 0, 0}};
    return p;
}

TEST(SplinePath, OpenPathClampsAndEases) {
    const SplinePath3D p = straight(10);
    EXPECT_EQ(p.sample_position(0.5f), (DVec3{5, 0, 0}));
    EXPECT_EQ(p.sample_position(-1.0f), (DVec3{0, 0, 0}));
    EXPECT_EQ(p.sample_position(2.0f), (DVec3{10, 0, 0}));
    // Repeated end points ease in and out: start + (end - start)(0.5u + 1.5u^2 - u^3).
    const double u = static_cast<double>(0.25f);
    // At u = 0.25 the polynomial is 0.125 + 0.09375 - 0.015625 = 0.203125, so x is about 2.03
    // rather than 2.5.
    EXPECT_NEAR(p.sample_position(0.25f).x, 10.0 * (0.5 * u + 1.5 * u * u - u * u * u), 1e-12);
    SplinePath3D none;
    // An empty path yields the origin, and the single point added below is returned for any
    // parameter, with length 0.
    EXPECT_EQ(none.sample_position(0.3f), (DVec3{}));
    EXPECT_EQ(none.name, "Highway Spline");
    EXPECT_FALSE(none.closed);
    none.points = {DVec3{1, 2, 3}};
    EXPECT_EQ(none.sample_position(0.7f), (DVec3{1, 2, 3}));
    EXPECT_EQ(none.approximate_length_m(64), 0.0);
}

TEST(SplinePath, ClosedPathWraps) {
    SplinePath3D sq;
    sq.closed = true;
    // Closing adds a fourth segment back to the first point, so corners sit at multiples of 0.25
    // and 0.5 lands on the third point.
    sq.points = {DVec3{0, 0, 0}, DVec3{10, 0, 0}, DVec3{10, 0, 10}, DVec3{0, 0, 10}};
    EXPECT_EQ(sq.sample_position(0.25f), sq.sample_position(1.25f));
    EXPECT_EQ(sq.sample_position(1.0f), sq.sample_position(0.0f));
    EXPECT_EQ(sq.sample_position(0.0f), (DVec3{0, 0, 0}));
    EXPECT_EQ(sq.sample_position(0.5f), (DVec3{10, 0, 10}));
    // A negative parameter wraps from the end; on the open path above it is clamped to the start.
    EXPECT_EQ(sq.sample_position(-0.25f), sq.sample_position(0.75f));
    // The loop is closed: the length is near the perimeter, more than the open polyline.
    EXPECT_GT(sq.approximate_length_m(512), 35.0);
}

TEST(SplinePath, TangentAndLengthSampling) {
    const SplinePath3D p = straight(100);
    EXPECT_EQ(p.sample_tangent(0.0f), (Vec3{1, 0, 0}));
    EXPECT_EQ(p.sample_tangent(1.0f), (Vec3{1, 0, 0}));
    SplinePath3D same;
    same.points = {DVec3{3, 3, 3}, DVec3{3, 3, 3}, DVec3{3, 3, 3}};
    // With no direction to normalise, the tangent falls back to +z instead of dividing by zero.
    // The road builder depends on this for its side vector.
    EXPECT_EQ(same.sample_tangent(0.4f), (Vec3{0, 0, 1}));
    EXPECT_EQ(same.approximate_length_m(100), 0.0);
    // Along a straight line every sample count gives the full length.
    EXPECT_NEAR(p.approximate_length_m(3), 100.0, 1e-9);
    // Sample counts are clamped to 8..512: a wiggly path shows the difference.
    const SplinePath3D s = SplinePath3D::coastal_s_curve(DVec3{});
    EXPECT_EQ(s.approximate_length_m(3), s.approximate_length_m(8));
    EXPECT_EQ(s.approximate_length_m(10000), s.approximate_length_m(512));
    // The length adds up straight chords between samples, so coarse sampling cuts the bends and
    // comes out shorter.
    EXPECT_LT(s.approximate_length_m(8), s.approximate_length_m(512));
}

TEST(SplinePath, BuiltInLayouts) {
    const SplinePath3D s = SplinePath3D::coastal_s_curve(DVec3{100, 0, 0});
    EXPECT_EQ(s.name, "Coastal S-Curve Highway");
    EXPECT_FALSE(s.closed);
    ASSERT_EQ(s.points.size(), 5u);
    EXPECT_EQ(s.points[0], (DVec3{55, 0.25, -40}));
    const SplinePath3D o = SplinePath3D::neon_drift_oval(DVec3{});
    EXPECT_EQ(o.name, "Neon Drift Speedway Oval");
    EXPECT_TRUE(o.closed);
    // The closed flag joins the last point to the first, so the first is not repeated in the list.
    ASSERT_EQ(o.points.size(), 8u);
    EXPECT_EQ(o.points[7], (DVec3{-52, 0.9, 0}));
}

TEST(SplineRoadMesh, StraightRoadCounts) {
    const MeshAsset road = build_spline_road_mesh(straight(100), 5.0f, 10, 0.08f);
    EXPECT_EQ(road.name, "spline_road");
    EXPECT_EQ(road.source_name, "Highway Spline");
    EXPECT_EQ(road.material.texture_id, "asphalt_road");
    EXPECT_EQ(road.material.roughness, 0.62f);
    EXPECT_EQ(road.material.base_color, (Rgba{0.24f, 0.26f, 0.30f, 1.0f}));
    // Ten segments need 11 rings of 4 vertices. Between two rings lie three strips of two
    // triangles, giving 10 * 3 * 6 = 180 indices.
    EXPECT_EQ(road.vertices.size(), 44u);
    EXPECT_EQ(road.indices.size(), 180u);
    EXPECT_EQ(road.lods.size(), 2u);
    EXPECT_EQ(road.vertices[0].uv.y, 0.0f);
    // Vertex 40 opens the last ring, where v is the length times the last argument: 100 * 0.08 =
    // 8.
    EXPECT_NEAR(road.vertices[40].uv.y, 8.0f, 1e-5f);
    // Ring 0: kerb, road edge, road edge, kerb across the road (side +z for travel along +x).
    EXPECT_EQ(road.vertices[0].position, (Vec3{0, 0.24f, -5.65f}));
    // The road edge sits at the half width of 5; the kerb's outer vertex is 0.65 further out and
    // 0.24 higher.
    EXPECT_EQ(road.vertices[1].position, (Vec3{0, 0, -5}));
    EXPECT_EQ(road.vertices[2].position, (Vec3{0, 0, 5}));
    EXPECT_EQ(road.vertices[3].uv, (Vec2{1, 0}));
    EXPECT_EQ(road.vertices[1].uv.x, 0.15f);
    EXPECT_EQ(road.vertices[0].normal, (Vec3{0, 1, 0}));
    // Rings are not evenly spaced: the spline eases in at the start.
    EXPECT_LT(road.vertices[4].position.x, 10.0f);
    EXPECT_EQ(road.indices[0], 0u);
    // The first triangle takes vertices 0 and 4, the same corner in rings 0 and 1, then 1; the
    // second ends at vertex 5. This order sets the winding of the surface.
    EXPECT_EQ(road.indices[1], 4u);
    EXPECT_EQ(road.indices[2], 1u);
    EXPECT_EQ(road.indices[5], 5u);
    // The segment count is held between 8 and 256, so 3 gives 9 rings and 1000 gives 257.
    EXPECT_EQ(build_spline_road_mesh(straight(100), 5.0f, 3, 0.08f).vertices.size(), 36u);
    EXPECT_EQ(build_spline_road_mesh(straight(100), 5.0f, 1000, 0.08f).vertices.size(), 257u * 4u);
}

TEST(SplineRoadMesh, WidthClampAndKerbStripes) {
    const MeshAsset wide = build_spline_road_mesh(straight(100), 30.0f, 8, 0.1f);
    // The half width is held between 1.5 and 24, and the 0.65 kerb is added after the clamp.
    EXPECT_FLOAT_EQ(wide.vertices[0].position.z, -24.65f);
    EXPECT_FLOAT_EQ(wide.vertices[3].position.z, 24.65f);
    const MeshAsset narrow = build_spline_road_mesh(straight(100), 0.5f, 8, 0.1f);
    EXPECT_FLOAT_EQ(narrow.vertices[2].position.z, 1.5f);
    const std::array<float, 4> red{0.94f, 0.20f, 0.22f, 1.0f};
    const std::array<float, 4> light{0.96f, 0.96f, 0.98f, 1.0f};
    // The colour changes every second ring, by the parity of ring / 2: ring 3 gives 1, light, and
    // ring 8 gives 4, red again.
    const std::array<float, 4> expected[] = {red, red, light, light, red, red, light, light, red};
    for (std::size_t ring = 0; ring < 9; ++ring) {
        EXPECT_EQ(wide.vertices[ring * 4].color, expected[ring]) << ring;
        EXPECT_EQ(wide.vertices[ring * 4 + 3].color, expected[ring]) << ring;
        // The inner vertices stay white, so the kerb colour blends out toward the road edge.
        EXPECT_EQ(wide.vertices[ring * 4 + 1].color, (std::array<float, 4>{1, 1, 1, 1}));
    }
}

TEST(SplineRoadMesh, RingFrameIsDividedByItsLength) {
    // S = (-T.z, 0, T.x) / |S| and M = (S x T) / |M|, upward, on a path that climbs and turns.
    const SplinePath3D path = SplinePath3D::coastal_s_curve(DVec3{3, 0, -7});
    const int n = 64;
    const MeshAsset road = build_spline_road_mesh(path, 5.2f, n, 0.08f);
    ASSERT_EQ(road.vertices.size(), static_cast<std::size_t>(n + 1) * 4);
    for (int i = 0; i <= n; ++i) {
        // The parameter has to be formed in float just like the builder's, or the tangent and the
        // exact comparison at the end would differ in the last bits.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const Vec3 tan = path.sample_tangent(t);
        Vec3 side{-tan.z, 0.0f, tan.x};
        const float sl = std::sqrt(side.x * side.x + side.y * side.y + side.z * side.z);
        // Dividing each component, rather than multiplying by 1 / sl, matters for the same reason.
        side = Vec3{side.x / sl, side.y / sl, side.z / sl};
        Vec3 up{side.y * tan.z - side.z * tan.y, side.z * tan.x - side.x * tan.z, side.x * tan.y - side.y * tan.x};
        const float ul = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
        up = Vec3{up.x / ul, up.y / ul, up.z / ul};
        // For travel along +x the side is (0, 0, 1) and the cross product (0, 1, 0). The sign is
        // turned only if the product points down.
        if (up.y < 0.0f) up = Vec3{-up.x, -up.y, -up.z};
        ASSERT_EQ(road.vertices[static_cast<std::size_t>(i) * 4].normal, up) << i;
    }
}

TEST(SplineRoadMesh, DegeneratePaths) {
    SplinePath3D one;
    one.points = {DVec3{1, 1, 1}};
    // Fewer than two points give no road, yet name and material are still filled in.
    const MeshAsset empty = build_spline_road_mesh(one, 5.0f, 10, 0.1f);
    EXPECT_EQ(empty.name, "spline_road");
    EXPECT_EQ(empty.material.texture_id, "asphalt_road");
    EXPECT_TRUE(empty.vertices.empty());
    EXPECT_TRUE(empty.indices.empty());
    // All points equal: side (-1, 0, 0), up (0, 1, 0).
    SplinePath3D same;
    same.points = {DVec3{0, 0, 0}, DVec3{0, 0, 0}};
    const MeshAsset flat = build_spline_road_mesh(same, 2.0f, 8, 0.1f);
    // The fallback tangent +z makes the side (-1, 0, 0), so vertex 2 at half width 2 lands on x =
    // -2.
    EXPECT_EQ(flat.vertices[2].position, (Vec3{-2, 0, 0}));
    EXPECT_EQ(flat.vertices[2].normal, (Vec3{0, 1, 0}));
    // A path straight up: zero side vector replaced by (1, 0, 0).
    SplinePath3D up;
    up.points = {DVec3{0, 0, 0}, DVec3{0, 10, 0}};
    const MeshAsset wall = build_spline_road_mesh(up, 2.0f, 8, 0.1f);
    // The tangent (0, 1, 0) has no horizontal part to build a side from; with the replacement,
    // vertex 2 moves to x = 2.
    EXPECT_EQ(wall.vertices[2].position.x, 2.0f);
    // The oval closes: the last ring sits on the first with the full length as v.
    const SplinePath3D oval = SplinePath3D::neon_drift_oval(DVec3{});
    const MeshAsset ring = build_spline_road_mesh(oval, 6.5f, 96, 0.08f);
    // Ring 96 repeats the position of ring 0 but has its own vertices, so v can run to the full
    // length there instead of jumping back to 0.
    EXPECT_EQ(ring.vertices.size(), 97u * 4u);
    EXPECT_NEAR(ring.vertices[96 * 4 + 1].position.x, ring.vertices[1].position.x, 1e-4f);
    EXPECT_GT(ring.vertices[96 * 4].uv.y, 20.0f);
}

}  // namespace
}  // namespace quor

namespace quor {
namespace {

TEST(SplinePath, NonFiniteParameterSamplesTheStart) {
    SplinePath3D p;
    p.points = {DVec3{1, 0, 0}, DVec3{5, 0, 0}, DVec3{9, 0, 0}};
    // A NaN passes through ordinary clamping and cannot be turned into a segment index, so it has
    // to be caught before that.
    EXPECT_EQ(p.sample_position(std::nanf("")), (DVec3{1, 0, 0}));
    p.closed = true;
    // On a closed path, wrapping infinity by subtracting its floor would give NaN, so this input
    // too must end at the first point.
    EXPECT_EQ(p.sample_position(std::numeric_limits<float>::infinity()), (DVec3{1, 0, 0}));
}

}  // namespace
}  // namespace quor
