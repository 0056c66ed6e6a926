/*
 * Pins down the viewport camera's numbers: eye position, projection, shake, picking rays, frustum
 * planes, level of detail and the play-mode rigs. Most tests start from one simple camera, change
 * a few fields and compare with values worked out by hand. Eye, rays and planes are expressed
 * relative to an origin passed in by the caller, while targets stay in double precision world
 * coordinates. Exact comparisons are used where a value is stored or clamped, tolerances where
 * rounding enters.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Puts the eye at (0, 0, 10), looking at the world origin. Field of view, clip planes and trauma
// keep their start values, and several tests rely on the 58 degrees and the 2200 far plane.
ViewportCamera looking_down_minus_z() {
    ViewportCamera cam;
    cam.target = DVec3{0, 0, 0};
    cam.distance = 10.0f;
    cam.yaw = 0.0f;
    cam.pitch = 0.0f;
    return cam;
}

TEST(ViewportCameraModel, EditorStartValuesAndEyeOffset) {
    ViewportCamera cam;
    EXPECT_EQ(cam.target, (DVec3{48, 2, 56}));
    EXPECT_EQ(cam.distance, 18.0f);
    EXPECT_EQ(cam.yaw, 0.55f);
    EXPECT_EQ(cam.pitch, 0.36f);
    EXPECT_EQ(cam.fov_deg, 58.0f);
    EXPECT_EQ(cam.near_clip, 0.25f);
    EXPECT_EQ(cam.far_clip, 2200.0f);
    // The preset's angles differ from the start values (0.58 against 0.55, 0.38 against 0.36), so
    // these checks cannot pass unless the call changes them.
    apply_perspective_view_preset(cam);
    EXPECT_EQ(cam.yaw, 0.58f);
    EXPECT_EQ(cam.pitch, 0.38f);

    // yaw 0 puts the eye on the +z side; the origin is subtracted in double precision.
    ViewportCamera c = looking_down_minus_z();
    c.target = DVec3{1e7 + 1.0, 2.0, 3.0};
    // Target minus origin is (1, 2, 3), and the distance of 10 adds to z, which gives (1, 2, 13).
    const Vec3 eye = c.eye_local(DVec3{1e7, 0, 0});
    EXPECT_FLOAT_EQ(eye.x, 1.0f);
    EXPECT_FLOAT_EQ(eye.y, 2.0f);
    EXPECT_FLOAT_EQ(eye.z, 13.0f);
}

TEST(ViewportCameraModel, EyeOffsetScalesTheUnitDirectionByDistance) {
    // distance x (sin yaw x cos pitch, sin pitch, cos yaw x cos pitch), bit for bit.
    int checked = 0;
    for (const float distance : {0.45f, 1.1f, 6.2f, 13.7f, 18.0f, 44.0f, 333.3f}) {
        for (float yaw = -3.1f; yaw < 3.2f; yaw += 0.37f) {
            for (float pitch = -1.4f; pitch < 1.45f; pitch += 0.29f) {
                ViewportCamera cam;
                cam.target = DVec3{0, 0, 0};
                cam.distance = distance;
                cam.yaw = yaw;
                cam.pitch = pitch;
                const float cp = std::cos(pitch);
                const Vec3 eye = cam.eye_local(DVec3{0, 0, 0});
                // The parentheses matter: (distance * sin) * cos can round differently in the last
                // bit, and ASSERT_EQ would notice.
                ASSERT_EQ(eye.x, distance * (std::sin(yaw) * cp)) << distance << ' ' << yaw << ' ' << pitch;
                ASSERT_EQ(eye.y, distance * std::sin(pitch));
                ASSERT_EQ(eye.z, distance * (std::cos(yaw) * cp)) << distance << ' ' << yaw << ' ' << pitch;
                ++checked;
            }
        }
    }
    // Guards against loop bounds that would let the test pass without checking anything.
    EXPECT_GT(checked, 0);
}

TEST(ViewportCameraProjection, ClipPlanesAreClamped) {
    struct Case {
        float near_clip, far_clip, near_p, far_p;
    };
    // Near is raised to at least 0.02 and far to at least near + 10, so a far plane of 5 with near
    // 0.25 becomes 10.25. The last case passes through unchanged.
    for (const Case& c : {Case{0.001f, 100.0f, 0.02f, 100.0f}, Case{0.25f, 5.0f, 0.25f, 10.25f},
                          Case{0.25f, 2200.0f, 0.25f, 2200.0f}}) {
        ViewportCamera cam = looking_down_minus_z();
        cam.near_clip = c.near_clip;
        cam.far_clip = c.far_clip;
        Mat4 view, proj;
        Vec3 eye;
        cam.view_proj(1.5f, DVec3{}, view, proj, eye);
        // These two entries map the near plane to depth 0 and the far plane to depth 1. The -1 in
        // the bottom row makes w the distance in front of the eye.
        EXPECT_EQ(proj.at(2, 2), c.far_p / (c.near_p - c.far_p));
        EXPECT_EQ(proj.at(2, 3), c.near_p * c.far_p / (c.near_p - c.far_p));
        EXPECT_EQ(proj.at(3, 2), -1.0f);
        EXPECT_EQ(proj.at(3, 3), 0.0f);
    }
    // Aspect is held to at least 0.1.
    ViewportCamera cam = looking_down_minus_z();
    Mat4 view, proj;
    Vec3 eye;
    cam.view_proj(0.0f, DVec3{}, view, proj, eye);
    // Half the vertical field of view sets the height; an aspect of 0 is treated as 0.1, so the x
    // scale stays finite.
    const float h = std::tan(58.0f * kDegToRad * 0.5f);
    EXPECT_FLOAT_EQ(proj.at(0, 0), 1.0f / (h * 0.1f));
    EXPECT_FLOAT_EQ(proj.at(1, 1), 1.0f / h);
}

TEST(ViewportCameraProjection, ViewIsRightHandedLookAt) {
    ViewportCamera cam = looking_down_minus_z();
    Mat4 view, proj;
    Vec3 eye;
    cam.view_proj(1.0f, DVec3{}, view, proj, eye);
    EXPECT_EQ(eye, (Vec3{0, 0, 10}));
    float out[4];
    mat4_transform(view, 0, 0, 0, 1, out);
    EXPECT_FLOAT_EQ(out[2], -10.0f);  // the target lies 10 m in front (negative view z)
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(ViewportCameraProjection, ShakeMovesEyeAndLookPoint) {
    ViewportCamera cam = looking_down_minus_z();
    cam.trauma = 0.005f;  // at the threshold: no shake
    Mat4 view, proj;
    Vec3 eye;
    cam.view_proj(1.0f, DVec3{}, view, proj, eye);
    EXPECT_EQ(eye, (Vec3{0, 0, 10}));
    cam.trauma = 1.0f;
    cam.shake_time = 0.0f;
    cam.view_proj(1.0f, DVec3{}, view, proj, eye);
    // The undisturbed eye is (0, 0, 10), so full trauma at time 0 moves it by about 0.19, 0.29 and
    // 0.25 along the axes.
    EXPECT_FLOAT_EQ(eye.x, 0.35f * 0.55f);
    EXPECT_FLOAT_EQ(eye.y, 0.65f * 0.45f);
    EXPECT_FLOAT_EQ(eye.z, 10.0f + 0.45f * 0.55f);
}

TEST(Mat4Inverse, SingularGivesIdentityAndRegularRoundTrips) {
    EXPECT_EQ(Mat4::zero().inverse(), Mat4{});
    // The quaternion is a 45 degree turn about y, so the matrix combines translation, rotation and
    // a scale of 2.
    const Mat4 m = Mat4::trs(Vec3{1, 2, 3}, Quat{0.0f, 0.38268343f, 0.0f, 0.92387953f}, Vec3{2, 2, 2});
    const Mat4 p = m * m.inverse();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(p.at(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    }
    // A zero in the first pivot position needs a row swap.
    Mat4 swap = Mat4::zero();
    // This matrix exchanges x and y and is its own inverse, so the result can be compared exactly.
    swap.at(0, 1) = 1.0f;
    swap.at(1, 0) = 1.0f;
    swap.at(2, 2) = 1.0f;
    swap.at(3, 3) = 1.0f;
    EXPECT_EQ(swap.inverse(), swap);
}

TEST(ViewportCameraSceneCamera, StraightDownClampsPitch) {
    Transform64 t;
    t.position = DVec3{5, 20, 5};
    t.rotation = Quat{-0.70710677f, 0.0f, 0.0f, 0.70710677f};  // forward (0, -1, 0)
    // Each lens value is out of range: the field of view of 200 drops to 120, near rises to 0.02
    // and far to near + 10. The target is placed 10 units along the forward direction, from y = 20
    // down to 10.
    const ViewportCamera cam = ViewportCamera::from_scene_camera(t, 200.0f, 0.001f, 3.0f);
    EXPECT_FLOAT_EQ(cam.pitch, std::asin(0.995f));
    EXPECT_EQ(cam.distance, 10.0f);
    EXPECT_EQ(cam.fov_deg, 120.0f);
    EXPECT_EQ(cam.near_clip, 0.02f);
    EXPECT_EQ(cam.far_clip, 10.02f);
    EXPECT_NEAR(cam.target.y, 10.0, 1e-5);
    // With the pitch clamped the eye no longer sits at the camera position.
    const Vec3 eye = cam.eye_local(DVec3{});
    // The clamped pitch puts the eye at 10 + 10 * 0.995 = 19.95, which is 0.05 below the camera's
    // real height.
    EXPECT_GT(std::fabs(eye.y - 20.0f), 0.01f);
}

TEST(ViewportCameraSceneCamera, EyeMatchesPositionWhenNotClamped) {
    Transform64 t;
    t.position = DVec3{3, 4, 5};
    t.rotation = Quat::from_euler_yxz_deg(Vec3{-20.0f, 35.0f, 0.0f});
    const ViewportCamera cam = ViewportCamera::from_scene_camera(t, 10.0f, 0.5f, 900.0f);
    // The lower limit of the field of view: 10 is raised to 20.
    EXPECT_EQ(cam.fov_deg, 20.0f);
    const Vec3 eye = cam.eye_local(DVec3{});
    // The target is set ahead of the camera and the eye is computed back from it, so the eye has
    // to return to the position given.
    EXPECT_NEAR(eye.x, 3.0f, 1e-4f);
    EXPECT_NEAR(eye.y, 4.0f, 1e-4f);
    EXPECT_NEAR(eye.z, 5.0f, 1e-4f);
}

TEST(ViewportCameraLod, BandsAndBiasClamp) {
    struct Case {
        float distance, bias;
        int level;
    };
    // The levels fit distance divided by bias, with level 1 from 95 and level 2 from 220. The bias
    // is limited at both ends: 760 / 10 = 76 would be level 0 without an upper limit, and a bias
    // of 0 acts as 0.25, so 23 gives 92, 24 gives 96 and 55 gives 220.
    for (const Case& c : {Case{200, 2, 1}, Case{200, 4, 0}, Case{300, 1, 2}, Case{94.9f, 1, 0}, Case{95, 1, 1},
                          Case{220, 1, 2}, Case{760, 10, 1}, Case{23, 0, 0}, Case{24, 0, 1}, Case{55, 0, 2}}) {
        EXPECT_EQ(select_lod_level(c.distance, c.bias), c.level) << c.distance << " / " << c.bias;
    }
}

TEST(ViewportCameraProjection, ProjectToViewport) {
    const ViewportCamera cam = looking_down_minus_z();
    const std::optional<Vec2> centre = project_to_viewport(DVec3{0, 0, 0}, cam, 1.0f, DVec3{});
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, 0.5f);
    EXPECT_FLOAT_EQ(centre->y, 0.5f);
    // Up in the world is up on screen (smaller y).
    const std::optional<Vec2> up = project_to_viewport(DVec3{0, 1, 0}, cam, 1.0f, DVec3{});
    ASSERT_TRUE(up);
    EXPECT_LT(up->y, 0.5f);
    EXPECT_FALSE(project_to_viewport(DVec3{0, 0, 20}, cam, 1.0f, DVec3{}));      // behind
    EXPECT_FALSE(project_to_viewport(DVec3{0, 0, 9.9}, cam, 1.0f, DVec3{}));     // w <= 0.05
    // The eye stands at z = 10, so this point is 2210 away and the next one 2190, on either side
    // of the far plane at 2200.
    EXPECT_FALSE(project_to_viewport(DVec3{0, 0, -2200}, cam, 1.0f, DVec3{}));   // beyond far
    EXPECT_TRUE(project_to_viewport(DVec3{0, 0, -2180}, cam, 1.0f, DVec3{}));
    // The origin shift gives the same answer for a shifted world.
    ViewportCamera far_cam = cam;
    // Target, point and origin move together, so the values relative to the origin, and with them
    // the screen position, stay the same.
    far_cam.target = DVec3{1e6, 0, 1e6};
    const std::optional<Vec2> shifted = project_to_viewport(DVec3{1e6, 1, 1e6}, far_cam, 1.0f, DVec3{1e6, 0, 1e6});
    ASSERT_TRUE(shifted);
    EXPECT_FLOAT_EQ(shifted->y, up->y);
}

TEST(ViewportCameraProjection, ScreenRayThroughCentreHitsTarget) {
    ViewportCamera cam;
    cam.target = DVec3{100, 5, -40};
    const DVec3 origin{90, 0, -50};
    const Ray3 ray = cam.screen_ray(0.5f, 0.5f, 1.6f, origin);
    EXPECT_EQ(ray.origin, cam.eye_local(origin));
    // The target relative to the origin is (100 - 90, 5 - 0, -40 + 50) = (10, 5, 10), the same
    // space the ray's origin is given in.
    const Vec3 to_target{10.0f - ray.origin.x, 5.0f - ray.origin.y, 10.0f - ray.origin.z};
    const float len = std::sqrt(to_target.x * to_target.x + to_target.y * to_target.y + to_target.z * to_target.z);
    EXPECT_NEAR(ray.direction.x, to_target.x / len, 1e-4f);
    EXPECT_NEAR(ray.direction.y, to_target.y / len, 1e-4f);
    EXPECT_NEAR(ray.direction.z, to_target.z / len, 1e-4f);
    // Top-left corner: the ray tilts up and left of the view direction.
    const Ray3 corner = looking_down_minus_z().screen_ray(0.0f, 0.0f, 1.0f, DVec3{});
    EXPECT_LT(corner.direction.x, 0.0f);
    EXPECT_GT(corner.direction.y, 0.0f);
}

TEST(ViewportCameraFrustum, PlanesFromViewProjection) {
    const ViewportCamera cam = looking_down_minus_z();
    Mat4 view, proj;
    Vec3 eye;
    cam.view_proj(1.0f, DVec3{}, view, proj, eye);
    // The view matrix is applied first, so the planes come out in the space the view takes as
    // input and can be tested against untransformed points.
    const Frustum fr = Frustum::from_view_proj(proj * view);
    // Plane normals point inwards: a point is inside when no plane gives it a negative distance.
    const auto inside = [&](Vec3 p) {
        for (const auto& pl : fr.planes) {
            if (pl[0] * p.x + pl[1] * p.y + pl[2] * p.z + pl[3] < 0.0f) return false;
        }
        return true;
    };
    EXPECT_TRUE(inside(Vec3{0, 0, 0}));
    // The eye is at z = 10, so z = 11 is behind it. At the target's depth the half width is about
    // 10 * tan 29° = 5.5, which leaves x = 100 far outside, and z = -3000 lies beyond the far
    // plane.
    EXPECT_FALSE(inside(Vec3{0, 0, 11}));
    EXPECT_FALSE(inside(Vec3{100, 0, 0}));
    EXPECT_FALSE(inside(Vec3{0, 0, -3000}));
    // Normals are unit length; the near plane faces the view direction.
    for (const auto& pl : fr.planes) EXPECT_NEAR(pl[0] * pl[0] + pl[1] * pl[1] + pl[2] * pl[2], 1.0f, 1e-5f);
    // Index 4 is the near plane, so this also fixes its place in the array.
    EXPECT_LT(fr.planes[4][2], 0.0f);
    // A zero matrix keeps its (zero) planes.
    const Frustum zero = Frustum::from_view_proj(Mat4::zero());
    // A zero normal cannot be scaled to unit length; dividing by its length would give NaN, which
    // compares equal to nothing.
    for (const auto& pl : zero.planes) EXPECT_EQ(pl, (std::array<float, 4>{0, 0, 0, 0}));
}

TEST(ViewportCameraRigs, LabelsAndCycle) {
    EXPECT_EQ(camera_rig_label(CameraRigMode::TopDown), "Top-Down");
    EXPECT_EQ(camera_rig_label(CameraRigMode::Chase), "Chase");
    // Cinematic is the last rig, and the cycle wraps from it to TopDown.
    EXPECT_EQ(next_camera_rig(CameraRigMode::Cinematic), CameraRigMode::TopDown);
    EXPECT_EQ(next_camera_rig(CameraRigMode::TopDown), CameraRigMode::Chase);
}

TEST(ViewportCameraRigs, FullEaseReachesRigPose) {
    const DVec3 player{10, 0, 20};
    const Vec3 fwd{0, 0, -1};
    ViewportCamera cam;
    cam.yaw = 0.5f;
    cam.update_play_camera(CameraRigMode::TopDown, player, fwd, 0.0f, false, 0.0, 1.0f);  // k = 1
    EXPECT_EQ(cam.target, player);
    // Even with k = 1 the yaw covers just 0.4 of the way. The difference to the wanted yaw of 0
    // wraps to -0.5, so the yaw ends at 0.5 - 0.2 = 0.3.
    EXPECT_FLOAT_EQ(cam.yaw, 0.5f + (std::fmod(3.0f * kPi - 0.5f, 2.0f * kPi) - kPi) * 0.4f);
    EXPECT_EQ(cam.distance, 44.0f);
    EXPECT_EQ(cam.pitch, 1.28f);
    EXPECT_EQ(cam.fov_deg, 52.0f);

    // Continues from the pose the top-down call left, so the order of the calls matters. The
    // forward vector of length 2 is normalised first: the target moves 0.6 ahead to z = 19.4, not
    // 1.2. With a time step of 0, target, distance and pitch still jump to the cockpit pose, while
    // the field of view eases from 52 to 53.1.
    cam.update_play_camera(CameraRigMode::Cockpit, player, Vec3{0, 0, -2}, 0.0f, true, 0.0, 0.0f);
    EXPECT_NEAR(cam.target.x, 10.0, 1e-9);
    EXPECT_NEAR(cam.target.y, 1.55, 1e-6);
    EXPECT_NEAR(cam.target.z, 19.4, 1e-6);
    EXPECT_EQ(cam.distance, 0.45f);
    EXPECT_EQ(cam.pitch, 0.03f);
    EXPECT_FLOAT_EQ(cam.fov_deg, 52.0f + (74.0f - 52.0f) * 0.05f);  // k is at least 0.05

    // Chase at 180 km/h in a vehicle with k = 1.
    cam.update_play_camera(CameraRigMode::Chase, player, fwd, 360.0f, true, 0.0, 0.5f);
    EXPECT_EQ(cam.distance, 13.7f);
    EXPECT_EQ(cam.pitch, 0.25f);
    EXPECT_EQ(cam.fov_deg, 72.0f);
    EXPECT_NEAR(cam.target.y, 1.8, 1e-9);

    // Cinematic sets the yaw from behind (-z forward: behind = atan2(0, 1) = 0) and time.
    cam.update_play_camera(CameraRigMode::Cinematic, player, fwd, 0.0f, false, 10.0, 1.0f);
    // The yaw is not wrapped: 3.2 is already beyond pi.
    EXPECT_FLOAT_EQ(cam.yaw, 3.2f);

    // A degenerate forward becomes (0, 1, 0): behind is atan2(-0, -0) = -pi.
    ViewportCamera cin;
    cin.update_play_camera(CameraRigMode::Cinematic, player, Vec3{0, 0, 0}, 0.0f, false, 0.0, 1.0f);
    EXPECT_FLOAT_EQ(cin.yaw, -kPi);

    // Unknown modes change nothing.
    ViewportCamera before;
    ViewportCamera after = before;
    // Any rig would pull the target from its start at (48, 2, 56) towards the player at (10, 0,
    // 20), so an unchanged target shows that nothing was applied.
    after.update_play_camera(static_cast<CameraRigMode>(7), player, fwd, 50.0f, true, 1.0, 1.0f);
    EXPECT_EQ(after.target, before.target);
    EXPECT_EQ(after.distance, before.distance);
}

}  // namespace
}  // namespace quor
