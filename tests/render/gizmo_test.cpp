/*
 * Feeds hand-built rays, quaternions and handle kinds to the free functions of the gizmo header
 * and checks the numbers that come back. The same path recurs: a ray is reduced to a point on an
 * axis or plane, and the move, scale or rotation evaluator turns its offset from the drag start
 * into a snapped or clamped result. A drag with no usable answer comes back as an empty optional,
 * so a test asserts that a value is present before it dereferences it. No state passes from one
 * test to the next.
 */
#include "engine/render/gizmo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

TEST(GizmoSnap, RoundsHalfAwayFromZero) {
    struct Case {
        float value, step;
        bool on;
        float expected;
    };
    // The quotient value / step is rounded, then multiplied back: 1.25 / 0.5 = 2.5 goes to 3 and
    // gives 1.5, -2.5 goes to -3 and gives -1.5, while 1.24 / 0.5 = 2.48 goes to 2 and gives 1.0.
    // The last three rows must return the value untouched: snapping off, a step of 1e-4, and a
    // negative step.
    for (const Case& c : {Case{1.26f, 0.5f, true, 1.5f}, Case{1.25f, 0.5f, true, 1.5f}, Case{-1.25f, 0.5f, true, -1.5f},
                          Case{1.24f, 0.5f, true, 1.0f}, Case{1.26f, 0.5f, false, 1.26f},
                          Case{1.26f, 1e-4f, true, 1.26f}, Case{1.26f, -1.0f, true, 1.26f}}) {
        EXPECT_EQ(snap_scalar(c.value, c.step, c.on), c.expected) << c.value << " step " << c.step;
    }
}

TEST(GizmoBasisSpace, LocalFollowsRotationAndZeroQuatIsWorld) {
    // This quaternion is a quarter turn about y, so an unchanged x axis proves that World space
    // ignores the rotation.
    const GizmoBasis world = compute_gizmo_basis(Quat{0.0f, 0.70710677f, 0.0f, 0.70710677f}, GizmoSpace::World);
    EXPECT_EQ(world.x, (Vec3{1, 0, 0}));
    // A zero quaternion has no length to divide by; the result must be the world axes, not NaN.
    const GizmoBasis zero = compute_gizmo_basis(Quat{0, 0, 0, 0}, GizmoSpace::Local);
    EXPECT_EQ(zero.x, (Vec3{1, 0, 0}));
    EXPECT_EQ(zero.y, (Vec3{0, 1, 0}));
    EXPECT_EQ(zero.z, (Vec3{0, 0, 1}));
    // 90 degrees about y (unnormalised input): x axis turns to -z.
    const GizmoBasis local = compute_gizmo_basis(Quat{0.0f, 2.0f, 0.0f, 2.0f}, GizmoSpace::Local);
    // Scaled to unit length the input is (0, 0.7071, 0, 0.7071), so x.z = -2 * w * y = -1 and z.x
    // = 2 * w * y = 1. Without that scaling both would be far from 1 in size.
    EXPECT_NEAR(local.x.z, -1.0f, 1e-6f);
    EXPECT_NEAR(local.z.x, 1.0f, 1e-6f);
    EXPECT_STREQ(gizmo_space_label(GizmoSpace::Local), "Gizmo Space: Local");
    EXPECT_STREQ(gizmo_space_label(GizmoSpace::World), "Gizmo Space: World");
}

TEST(GizmoAxisDrag, ParallelRayGivesNoResult) {
    // The ray runs along the axis itself, so no single closest point exists. Move and scale must
    // pass that empty result on instead of reporting a zero change.
    const Ray3 along_x{Vec3{-5, 0, 0}, Vec3{1, 0, 0}};
    EXPECT_FALSE(project_ray_to_axis(along_x, Vec3{}, Vec3{1, 0, 0}));
    EXPECT_FALSE(evaluate_gizmo_move_delta(GizmoHandleKind::AxisX, GizmoBasis{}, along_x, Vec3{}, Vec3{}, 0.5f, true));
    EXPECT_FALSE(evaluate_gizmo_scale(GizmoHandleKind::AxisX, GizmoBasis{}, along_x, Vec3{}, 0, 1, Vec3{1, 1, 1}, 0,
                                      false));
}

TEST(GizmoAxisDrag, MoveSnapsAlongAxis) {
    const Ray3 down{Vec3{1.26f, 5, 0}, Vec3{0, -1, 0}};
    // The axis is given with length 2, yet the answer is 1.26 and not 0.63: the parameter is a
    // distance along the unit axis.
    const std::optional<float> s = project_ray_to_axis(down, Vec3{}, Vec3{2, 0, 0});
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(*s, 1.26f);
    // 1.26 / 0.5 = 2.52 rounds to 3, hence 1.5 along x and exactly zero on the other two axes.
    const auto snapped = evaluate_gizmo_move_delta(GizmoHandleKind::AxisX, GizmoBasis{}, down, Vec3{}, Vec3{}, 0.5f, true);
    ASSERT_TRUE(snapped);
    EXPECT_EQ(*snapped, (Vec3{1.5f, 0, 0}));
    // The drag start offsets the parameter.
    const auto free = evaluate_gizmo_move_delta(GizmoHandleKind::AxisX, GizmoBasis{}, down, Vec3{}, Vec3{0.26f, 3, 0},
                                                0.5f, false);
    ASSERT_TRUE(free);
    // 1.26 - 0.26 = 1.0. The drag start's y of 3 has no effect, because just its projection onto
    // the axis is subtracted.
    EXPECT_FLOAT_EQ(free->x, 1.0f);
    EXPECT_FALSE(evaluate_gizmo_move_delta(GizmoHandleKind::RingX, GizmoBasis{}, down, Vec3{}, Vec3{}, 0.5f, true));
    EXPECT_FALSE(evaluate_gizmo_move_delta(GizmoHandleKind::None, GizmoBasis{}, down, Vec3{}, Vec3{}, 0.5f, true));
}

TEST(GizmoPlaneDrag, RayPlaneLimits) {
    const Vec3 up{0, 1, 0};
    // Grazing ray.
    EXPECT_FALSE(intersect_ray_plane(Ray3{Vec3{0, 1, 0}, Vec3{1, 0, 0}}, Vec3{}, up));
    // The slope against the plane normal is 9e-6, not zero, and still counts as parallel.
    EXPECT_FALSE(intersect_ray_plane(Ray3{Vec3{0, 1, 0}, Vec3{1, -0.000009f, 0}}, Vec3{}, up));
    // Too far and too near.
    EXPECT_FALSE(intersect_ray_plane(Ray3{Vec3{0, 5001, 0}, Vec3{0, -1, 0}}, Vec3{}, up));
    EXPECT_FALSE(intersect_ray_plane(Ray3{Vec3{0, 0.04f, 0}, Vec3{0, -1, 0}}, Vec3{}, up));
    // Behind the origin.
    EXPECT_FALSE(intersect_ray_plane(Ray3{Vec3{0, 1, 0}, Vec3{0, 1, 0}}, Vec3{}, up));
    // 4999 is accepted where 5001 was refused, which brackets the far limit. The direction has
    // length 7, so the hit must not depend on a unit direction.
    const auto hit = intersect_ray_plane(Ray3{Vec3{3, 4999, 2}, Vec3{0, -7, 0}}, Vec3{}, up);
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, (Vec3{3, 0, 2}));

    // XZ plane drag with snapping per in-plane axis.
    const auto delta = evaluate_gizmo_move_delta(GizmoHandleKind::PlaneXZ, GizmoBasis{},
                                                 Ray3{Vec3{1.3f, 10, -0.7f}, Vec3{0, -1, 0}}, Vec3{}, Vec3{}, 0.5f, true);
    ASSERT_TRUE(delta);
    // x: 1.3 / 0.5 = 2.6 rounds to 3, giving 1.5. z: -0.7 / 0.5 = -1.4 rounds to -1, giving -0.5.
    // y is the plane's normal and stays 0.
    EXPECT_EQ(*delta, (Vec3{1.5f, 0, -0.5f}));
    EXPECT_FALSE(evaluate_gizmo_move_delta(GizmoHandleKind::PlaneXZ, GizmoBasis{},
                                           Ray3{Vec3{0, 10, 0}, Vec3{1, 0, 0}}, Vec3{}, Vec3{}, 0.5f, true));
}

TEST(GizmoRotation, YRingQuarterTurnSnapsToExactlyNinety) {
    const Quat q0{0.0f, 0.0f, 0.38268343f, 0.92387953f};  // 45 degrees about z
    // Start vector +x; the ray hits the y = 0 plane at (0.1, 0, -1.2): about 85 degrees round.
    const Ray3 ray{Vec3{0.1f, 5, -1.2f}, Vec3{0, -1, 0}};
    float angle = 0.0f;
    const auto q = evaluate_gizmo_rotation(GizmoHandleKind::RingY, GizmoBasis{}, ray, Vec3{}, Vec3{1, 0, 0}, q0, 15.0f,
                                           true, &angle);
    ASSERT_TRUE(q);
    // The 85 degrees divided by the 15 degree step is about 5.7, which rounds to 6 steps. The
    // angle is reported in degrees after snapping.
    EXPECT_EQ(angle, 90.0f);
    const float h = 0.70710677f;
    // delta (0, sin 45, 0, cos 45) applied after q0.
    const Quat d{0.0f, h, 0.0f, h};
    // This is the quaternion product d * q0. The order shows in x: here it is about +0.27, while
    // q0 * d would give -0.27.
    const Quat expect{d.w * q0.x + d.x * q0.w + d.y * q0.z - d.z * q0.y, d.w * q0.y - d.x * q0.z + d.y * q0.w + d.z * q0.x,
                      d.w * q0.z + d.x * q0.y - d.y * q0.x + d.z * q0.w, d.w * q0.w - d.x * q0.x - d.y * q0.y - d.z * q0.z};
    EXPECT_NEAR(q->x, expect.x, 1e-6f);
    EXPECT_NEAR(q->y, expect.y, 1e-6f);
    EXPECT_NEAR(q->z, expect.z, 1e-6f);
    EXPECT_NEAR(q->w, expect.w, 1e-6f);
    // Axis handles rotate too; the uniform handle and values above 9 do not.
    EXPECT_TRUE(evaluate_gizmo_rotation(GizmoHandleKind::AxisY, GizmoBasis{}, ray, Vec3{}, Vec3{1, 0, 0}, q0, 15, true));
    EXPECT_FALSE(evaluate_gizmo_rotation(GizmoHandleKind::UniformScale, GizmoBasis{}, ray, Vec3{}, Vec3{1, 0, 0}, q0,
                                         15, true));
    EXPECT_FALSE(evaluate_gizmo_rotation(static_cast<GizmoHandleKind>(12), GizmoBasis{}, ray, Vec3{}, Vec3{1, 0, 0},
                                         q0, 15, true));
}

TEST(GizmoRotation, SignedAngle) {
    // The sign follows the right-hand rule: +x crossed with -z points along +y, the axis, so the
    // angle is positive.
    EXPECT_FLOAT_EQ(signed_angle_around_axis(Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{0, 1, 0}), 1.5707964f);
    EXPECT_FLOAT_EQ(signed_angle_around_axis(Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 1, 0}), -1.5707964f);
    // The first vector lies along the axis and leaves nothing in the plane of rotation, so the
    // angle falls back to 0.
    EXPECT_EQ(signed_angle_around_axis(Vec3{0, 3, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}), 0.0f);
}

TEST(GizmoScale, ClampsAndUniformFactorLimit) {
    // Ray straight down onto the x axis at x = s.
    const auto ray_at = [](float x) { return Ray3{Vec3{x, 5, 0}, Vec3{0, -1, 0}}; };
    // The factor is (-10 - 1) / 1 + 1 = -10, which would turn 2 into -20; the result is held at
    // 0.05, so a drag past the centre cannot mirror the object.
    const auto small = evaluate_gizmo_scale(GizmoHandleKind::AxisX, GizmoBasis{}, ray_at(-10.0f), Vec3{}, 1.0f, 1.0f,
                                            Vec3{2, 3, 4}, 0.1f, false);
    ASSERT_TRUE(small);
    EXPECT_EQ(*small, (Vec3{0.05f, 3, 4}));
    const auto doubled = evaluate_gizmo_scale(GizmoHandleKind::AxisX, GizmoBasis{}, ray_at(2.0f), Vec3{}, 1.0f, 0.2f,
                                              Vec3{2, 3, 4}, 0.1f, false);
    ASSERT_TRUE(doubled);
    EXPECT_FLOAT_EQ(doubled->x, 6.0f);  // reference length raised to 0.5: factor (2 - 1) / 0.5 + 1 = 3
    EXPECT_EQ(doubled->y, 3.0f);
    // 4000 / 0.5 + 1 = 8001 would be the scale; the component stops at 500.
    const auto huge = evaluate_gizmo_scale(GizmoHandleKind::AxisX, GizmoBasis{}, ray_at(4000.0f), Vec3{}, 0.0f, 0.5f,
                                           Vec3{1, 1, 1}, 0.1f, false);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->x, 500.0f);

    // Uniform: the axis is (1, 1, 1) normalised; a far drag stops at factor 20.
    const Ray3 diag{Vec3{3000, 3000, 3000}, Vec3{1, -1, 0}};
    // The closest point lies about 5196 along the diagonal, far beyond the limit. One factor of 20
    // multiplies all three components, so their 1 : 2 : 0.5 ratio survives.
    const auto uniform = evaluate_gizmo_scale(GizmoHandleKind::UniformScale, GizmoBasis{}, diag, Vec3{}, 0.0f, 1.0f,
                                              Vec3{1, 2, 0.5f}, 0.1f, true);
    ASSERT_TRUE(uniform);
    EXPECT_FLOAT_EQ(uniform->x, 20.0f);
    EXPECT_FLOAT_EQ(uniform->y, 40.0f);
    EXPECT_FLOAT_EQ(uniform->z, 10.0f);
    EXPECT_FALSE(evaluate_gizmo_scale(GizmoHandleKind::PlaneXY, GizmoBasis{}, diag, Vec3{}, 0, 1, Vec3{1, 1, 1}, 0,
                                      false));
}

TEST(GizmoScreen, PointToSegmentDistance) {
    // Both ends coincide, so the segment has no length to divide by and the distance to that point
    // is taken.
    EXPECT_FLOAT_EQ(point_to_segment_distance_2d(Vec2{3, 4}, Vec2{0, 0}, Vec2{0, 0}), 5.0f);
    EXPECT_FLOAT_EQ(point_to_segment_distance_2d(Vec2{5, 3}, Vec2{0, 0}, Vec2{10, 0}), 3.0f);
    // The foot of the perpendicular falls before the start here, and past the end in the next
    // line. It is held to the nearer end, which leaves a 3-4-5 triangle both times.
    EXPECT_FLOAT_EQ(point_to_segment_distance_2d(Vec2{-3, 4}, Vec2{0, 0}, Vec2{10, 0}), 5.0f);
    EXPECT_FLOAT_EQ(point_to_segment_distance_2d(Vec2{13, 4}, Vec2{0, 0}, Vec2{10, 0}), 5.0f);
}

}  // namespace
}  // namespace quor
