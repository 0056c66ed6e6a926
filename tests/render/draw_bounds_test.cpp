#include "engine/render/draw_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/mesh_asset.h"

namespace quor {
namespace {

Vertex vertex_at(float x, float y, float z) {
    Vertex v;
    v.position = {x, y, z};
    return v;
}

BoundingSphere sphere(Vec3 c, float r) { return BoundingSphere{c, r, true}; }

LightListRecord one_light(Vec3 p, float range) {
    LightListRecord list;
    list.count = 1;
    list.lights[0].position_range = {p.x, p.y, p.z, range};
    return list;
}

TEST(DrawBounds, VertexSphereHoldsEveryVertexOfEveryLevel) {
    const std::vector<Vertex> lod0{vertex_at(-1, 0, 0), vertex_at(1, 0, 0), vertex_at(0, 2, 0)};
    const std::vector<Vertex> lod1{vertex_at(0, 0, 5)};
    const std::span<const Vertex> lists[] = {lod0, lod1};
    const BoundingSphere s = vertex_bounds(lists);
    ASSERT_TRUE(s.bounded);
    for (const std::vector<Vertex>* list : {&lod0, &lod1}) {
        for (const Vertex& v : *list) {
            const float d = std::hypot(v.position.x - s.centre.x, v.position.y - s.centre.y, v.position.z - s.centre.z);
            EXPECT_LE(d, s.radius);
        }
    }
    EXPECT_LT(s.radius, 3.5f);  // the box centre (0, 1, 2.5) is within 3.4 of every point
}

TEST(DrawBounds, NoVerticesNegativeWeightsOrNonFinitePositionsLeaveTheSphereUnbounded) {
    const std::vector<Vertex> none;
    std::vector<Vertex> negative{vertex_at(0, 0, 0)};
    negative[0].weights = {1.2f, -0.2f, 0.0f, 0.0f};
    const std::vector<Vertex> nan{vertex_at(std::numeric_limits<float>::quiet_NaN(), 0, 0)};
    for (const std::vector<Vertex>* list : std::initializer_list<const std::vector<Vertex>*>{&none, &negative, &nan}) {
        const std::span<const Vertex> lists[] = {*list};
        EXPECT_FALSE(vertex_bounds(lists).bounded);
    }
}

TEST(DrawBounds, ModelMatrixMovesTheCentreAndScalesTheRadiusByTheLongestAxis) {
    const Mat4 model = Mat4::trs({10, 0, 0}, Quat{}, {1, 3, 1});
    const BoundingSphere s = transform_bounds(model, sphere({0, 1, 0}, 1));
    ASSERT_TRUE(s.bounded);
    EXPECT_NEAR(s.centre.x, 10.0f, 1e-5f);
    EXPECT_NEAR(s.centre.y, 3.0f, 1e-5f);
    EXPECT_GE(s.radius, 3.0f);
    EXPECT_LT(s.radius, 3.01f);

    Mat4 projective;
    projective.at(3, 2) = -1.0f;
    EXPECT_FALSE(transform_bounds(projective, sphere({0, 0, 0}, 1)).bounded);
    EXPECT_FALSE(transform_bounds(model, BoundingSphere{}).bounded);
}

TEST(DrawBounds, PosedSphereHoldsTheMeshMovedByAnyOfItsBones) {
    std::vector<Mat4> palette(64);  // identity bones
    palette[7] = Mat4::translation({6, 0, 0});
    const BoundingSphere s = skinned_bounds(palette, sphere({0, 0, 0}, 1));
    ASSERT_TRUE(s.bounded);
    // Both the resting copy (around the origin) and bone 7's copy (around x = 6) lie inside.
    for (const float x : {-1.0f, 7.0f}) EXPECT_LE(std::fabs(x - s.centre.x), s.radius);
    EXPECT_LT(s.radius, 4.1f);

    palette[3].at(3, 0) = 0.5f;  // not affine: anything may happen
    EXPECT_FALSE(skinned_bounds(palette, sphere({0, 0, 0}, 1)).bounded);
}

TEST(DrawBounds, ALightIsKeptExactlyWhenItsRangeCanReachTheSphere) {
    struct Case {
        float light_x;
        float range;
        bool reaches;
    };
    // Sphere of radius 1 at the origin: a light reaches it while its distance is below range + 1.
    const Case cases[] = {{5.0f, 4.5f, true}, {5.0f, 4.01f, true}, {5.0f, 3.99f, false}, {40.0f, 32.0f, false},
                          {0.0f, 0.5f, true}, {2.0f, 0.0f, false}};
    for (const Case& c : cases) {
        const std::uint32_t mask = lights_reaching(one_light({c.light_x, 0, 0}, c.range), sphere({0, 0, 0}, 1));
        EXPECT_EQ(mask, c.reaches ? 1u : 0u) << "light at " << c.light_x << " range " << c.range;
    }
}

TEST(DrawBounds, LightMaskKeepsListOrderAndTakesEveryLightForAnUnboundedDraw) {
    LightListRecord list;
    list.count = 20;  // more than the list holds: only 16 count
    for (std::size_t i = 0; i < kMaxFrameLights; ++i) {
        const float x = i % 2 == 0 ? 1.0f : 500.0f;
        list.lights[i].position_range = {x, 0, 0, 10.0f};
    }
    EXPECT_EQ(lights_reaching(list, sphere({0, 0, 0}, 1)), 0x5555u);
    EXPECT_EQ(lights_reaching(list, BoundingSphere{}), 0xFFFFu);

    LightListRecord nan = one_light({std::numeric_limits<float>::quiet_NaN(), 0, 0}, 10.0f);
    EXPECT_EQ(lights_reaching(nan, sphere({0, 0, 0}, 1)), 1u);
}

TEST(DrawBounds, OnlySpheresWhollyOutsideTheCascadeBoxAreLeftOut) {
    // A cascade like the renderer's: half-width 38, light 120 m out on +z looking at the origin, depth 8..288.
    const Mat4 cascade = orthographic_rh(-38, 38, -38, 38, 8, 288) * look_at_view({0, 0, 120}, {0, 0, 0});
    struct Case {
        Vec3 centre;
        float radius;
        bool outside;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, false},     {{38.5f, 0, 0}, 1, false}, {{40, 0, 0}, 1, true},       // beside
        {{0, -45, 0}, 5, true},    {{0, -42, 0}, 5, false},                                 // below
        {{0, 0, 115}, 2, true},    {{0, 0, 115}, 4, false},                                 // before the near plane
        {{0, 0, -175}, 5, true},   {{0, 0, -170}, 5, false},                                // beyond the far plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outside_ortho_volume(cascade, sphere(c.centre, c.radius)), c.outside)
            << c.centre.x << ", " << c.centre.y << ", " << c.centre.z << " r " << c.radius;
    }
    EXPECT_FALSE(outside_ortho_volume(cascade, BoundingSphere{}));
}

TEST(DrawBounds, HeightSpanFollowsTheBoxThroughScaleRotationAndMove) {
    const std::vector<Vertex> quad{vertex_at(-0.5f, 0, -0.5f), vertex_at(0.5f, 0, 0.5f)};
    const std::vector<std::span<const Vertex>> lists{std::span<const Vertex>(quad)};
    const BoundingBox box = vertex_box(lists);
    ASSERT_TRUE(box.bounded);
    Mat4 ground;  // a 240 m plane lifted 3 m: its sphere would reach 170 m down, its box stays at 3
    ground.at(0, 0) = 240.0f;
    ground.at(2, 2) = 240.0f;
    ground.at(1, 3) = 3.0f;
    const HeightSpan flat = height_span(ground, box);
    EXPECT_NEAR(flat.lowest, 3.0f, 0.01f);
    EXPECT_NEAR(flat.highest, 3.0f, 0.01f);
    EXPECT_LE(flat.lowest, 3.0f);
    EXPECT_GE(flat.highest, 3.0f);
    Mat4 tilted;  // turned 90 degrees about x: the quad now stands, from -0.5 to 0.5 high
    tilted.at(1, 1) = 0.0f;
    tilted.at(1, 2) = -1.0f;
    tilted.at(2, 1) = 1.0f;
    tilted.at(2, 2) = 0.0f;
    EXPECT_NEAR(height_span(tilted, box).lowest, -0.5f, 0.01f);
    EXPECT_NEAR(height_span(tilted, box).highest, 0.5f, 0.01f);
    EXPECT_EQ(height_span(ground, BoundingBox{}).lowest, -INFINITY);
    EXPECT_EQ(height_span(ground, BoundingBox{}).highest, INFINITY);
    Mat4 projective = ground;
    projective.at(3, 2) = 1.0f;
    EXPECT_EQ(height_span(projective, box).lowest, -INFINITY);
    const std::vector<Vertex> broken{vertex_at(0, NAN, 0)};
    EXPECT_FALSE(vertex_box(std::vector<std::span<const Vertex>>{std::span<const Vertex>(broken)}).bounded);
}

TEST(DrawBounds, AShadowReachesADistanceUnlessAllOfItLiesNearerTheEye) {
    // Sun 45 degrees up in the +z direction: a shadow runs toward -z, one metre back for each metre down.
    const Vec3 sun{0.0f, 1.0f, 1.0f};
    const Vec3 eye{0, 10, 0};
    struct Case {
        const char* what;
        BoundingSphere caster;
        float floor;
        float min_distance;
        bool reaches;
    };
    // The caster of radius 1 at (0, 1, 20) throws its shadow down to the floor at 0: to (0, -1, 18) with the
    // spread of 0 (run 2 / 0.707 along the light). Farthest point from the eye: the centre side, |(0,-9,20)| + 1.
    const float far_end = std::sqrt(81.0f + 400.0f) + 1.0f;
    const Case cases[] = {
        {"all of it nearer", sphere({0, 1, 20}, 1), 0.0f, far_end + 0.5f, false},
        {"just reaches", sphere({0, 1, 20}, 1), 0.0f, far_end - 0.5f, true},
        {"a deeper floor lengthens it", sphere({0, 1, 20}, 1), -30.0f, far_end + 0.5f, true},
        {"no floor", sphere({0, 1, 20}, 1), -INFINITY, far_end + 0.5f, true},
        {"unbounded caster", BoundingSphere{}, 0.0f, 1000.0f, true},
        {"far caster", sphere({0, 1, 200}, 1), 0.0f, 115.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shadow_reaches_distance(c.caster, sun, c.floor, 0.0f, eye, c.min_distance), c.reaches) << c.what;
    }
    // The spread widens the shadow sideways; a sun on the horizon throws shadows without end.
    EXPECT_TRUE(shadow_reaches_distance(sphere({0, 1, 20}, 1), sun, 0.0f, 1.0f, eye, far_end + 0.5f));
    EXPECT_TRUE(shadow_reaches_distance(sphere({0, 1, 20}, 1), {0.0f, 0.0f, 1.0f}, 0.0f, 0.0f, eye, 100.0f));
    EXPECT_TRUE(shadow_reaches_distance(sphere({0, 1, 20}, 1), {0.0f, -1.0f, 0.0f}, 0.0f, 0.0f, eye, 100.0f));
}

}  // namespace
}  // namespace quor
