/*
 * Compares Quat and Transform64 results with values worked out by hand. The cases go from Euler
 * angles to quaternions and back, through slerp between two rotations, to a child pose combined
 * with its parent. Checks use exact equality where the result must be bit for bit the same, and a
 * tolerance where trigonometry brings rounding.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

// Compares component by component, so q and -q count as different here although they describe the
// same rotation.
void expect_quat_near(Quat q, Quat e, float tol = 1e-6f) {
    EXPECT_NEAR(q.x, e.x, tol);
    EXPECT_NEAR(q.y, e.y, tol);
    EXPECT_NEAR(q.z, e.z, tol);
    EXPECT_NEAR(q.w, e.w, tol);
}

void expect_vec_near(Vec3 v, Vec3 e, float tol) {
    EXPECT_NEAR(v.x, e.x, tol);
    EXPECT_NEAR(v.y, e.y, tol);
    EXPECT_NEAR(v.z, e.z, tol);
}

TEST(Math, EulerZeroIsExactIdentity) {
    EXPECT_EQ(Quat::from_euler_yxz_deg({0, 0, 0}), (Quat{0, 0, 0, 1}));
}

TEST(Math, YawNinetyRoundTrips) {
    const Quat q = Quat::from_euler_yxz_deg({0, 90, 0});
    expect_quat_near(q, {0, 0.70710677f, 0, 0.70710677f});
    Transform64 t;
    t.rotation = q;
    expect_vec_near(t.euler_degrees(), {0, 90, 0}, 1e-3f);
    expect_vec_near(t.forward(), {-1, 0, 0}, 1e-6f);
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    // A pitch of 89 is one degree short of the pole, where yaw and roll turn about the same axis.
    for (Vec3 e : {Vec3{45, -60, 15}, Vec3{89, 0, 0}, Vec3{-30, 170, -120}}) {
        Transform64 t;
        t.rotation = Quat::from_euler_yxz_deg(e);
        expect_vec_near(t.euler_degrees(), e, 0.02f);
    }
}

TEST(Math, IdentityForwardIsMinusZ) { EXPECT_EQ(Transform64{}.forward(), (Vec3{0, 0, -1})); }

TEST(Math, SlerpWithNegatedQuaternionReturnsTheFirst) {
    const Quat a = Quat::from_euler_yxz_deg({10, 20, 30});
    // Negating all four components gives the same rotation. A plain blend of a and -a would pass
    // through zero halfway, so slerp has to flip one side, and even t = 1 gives a rather than b.
    const Quat b{-a.x, -a.y, -a.z, -a.w};
    for (float t : {0.0f, 0.3f, 1.0f}) expect_quat_near(Quat::slerp(a, b, t), a);
}

TEST(Math, ForwardOfAYawedPoseTurnsTowardMinusX) {
    Transform64 t;
    t.rotation = Quat::from_euler_yxz_deg({0, 90, 0});
    expect_vec_near(t.forward(), Vec3{-1, 0, 0}, 1e-6f);
}

// Only a dot product strictly above 0.9995 blends linearly; extrapolating far (t = 10) separates the
// trigonometric result (angle grows with t) from the normalised linear one.
TEST(Math, SlerpThresholdDotTakesTheTrigonometricBranch) {
    const Quat a{};
    for (const float d : {kSlerpLinearThreshold, std::nextafter(kSlerpLinearThreshold, 1.0f)}) {
        // Makes b a unit quaternion. With d = 0.9995, s is about 0.0316, and at t = 10 the
        // trigonometric x is about 0.311 against 0.303 for the linear one, far more than the
        // tolerances.
        const float s = std::sqrt(1.0f - d * d);
        const Quat b{s, 0, 0, d};
        const Quat r = Quat::slerp(a, b, 10.0f);
        if (d > kSlerpLinearThreshold) {
            expect_quat_near(r, Quat{10.0f * s, 0, 0, 1.0f + (d - 1.0f) * 10.0f}.normalized(), 1e-6f);
        } else {
            const float theta = std::acos(d);
            EXPECT_NEAR(r.w, std::cos(10.0f * theta), 1e-4f);
            EXPECT_NEAR(r.x, std::sin(10.0f * theta), 1e-4f);
        }
    }
}

TEST(Math, SlerpOfZeroQuaternionsIsIdentity) {
    // Zero quaternions have no length to divide by; the result is the identity instead of NaN.
    EXPECT_EQ(Quat::slerp(Quat{0, 0, 0, 0}, Quat{0, 0, 0, 0}, 0.5f), Quat{});
}

TEST(Math, SlerpHalfwayBetweenIdentityAndYaw) {
    const Quat r = Quat::slerp(Quat{}, Quat::from_euler_yxz_deg({0, 90, 0}), 0.5f);
    expect_quat_near(r, Quat::from_euler_yxz_deg({0, 45, 0}), 1e-5f);
}

TEST(Math, CombineChildKeepsLargeParentPrecision) {
    Transform64 parent;
    parent.position = {1000000.0, 0, 0};
    Transform64 child;
    child.position = {0.001, 0, 0};
    const Transform64 world = parent.combine_child(child);
    // Floats near 1000000 are 0.0625 apart and would lose the 0.001, so the sum has to be made in
    // double. The child's offset itself still passes through float.
    EXPECT_EQ(world.position.x, 1000000.0 + static_cast<double>(0.001f));
}

TEST(Math, CombineChildOfIdentityParentRoundsPositionThroughFloat) {
    Transform64 child;
    child.position = {0.1, 2.5, -3.3};
    child.rotation = Quat::from_euler_yxz_deg({0, 30, 0});
    const Transform64 world = Transform64{}.combine_child(child);
    EXPECT_EQ(world.position.x, static_cast<double>(0.1f));
    EXPECT_EQ(world.position.z, static_cast<double>(-3.3f));
    expect_quat_near(world.rotation, child.rotation);
}

TEST(Math, CombineChildAppliesScaleThenRotation) {
    Transform64 parent;
    parent.scale = {2, 2, 2};
    parent.rotation = Quat::from_euler_yxz_deg({0, 90, 0});
    Transform64 child;
    child.position = {0, 0, -1};
    const Transform64 world = parent.combine_child(child);
    // The child's (0, 0, -1) is scaled to (0, 0, -2), and the yaw of 90 then turns -Z to -X,
    // giving (-2, 0, 0).
    EXPECT_NEAR(world.position.x, -2.0, 1e-6);
    EXPECT_NEAR(world.position.z, 0.0, 1e-6);
    EXPECT_EQ(world.scale, (Vec3{2, 2, 2}));
}

}  // namespace
}  // namespace quor
