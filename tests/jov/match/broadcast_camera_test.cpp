/*
 * Checks how match state becomes a camera view. A mode key selects a row of numbers, the resolver
 * combines that row with tuning and a snapshot of the play into an ideal shot, and the director
 * eases its current shot towards that ideal on each step. The last stage turns a shot into orbit
 * parameters. Mode lookups never fail: keys or ids that match nothing lead to mode 0. A director
 * is normally placed with snap_immediate before it is stepped, because its first step otherwise
 * jumps.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "jov/match/broadcast_camera.h"

namespace quor::jov {
namespace {

TEST(BroadcastCamera, Keys_and_rows) {
    EXPECT_EQ(all_broadcast_camera_modes().size(), 13u);
    struct Row {
        const char* key;
        BroadcastCameraModeId id;
        bool valid;
    };
    // Matching is case-sensitive. A rejected key yields id 0, which is also the id of "broadcast",
    // so only the validity check can tell the two apart.
    const Row rows[] = {{"broadcast", 0, true}, {"manager-wide", 9, true}, {"tele", 12, true},
                        {"Broadcast", 0, false}, {"", 0, false},          {"unknown", 0, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(broadcast_camera_mode_from_key(row.key), row.id) << row.key;
        EXPECT_EQ(is_valid_broadcast_camera_mode_key(row.key), row.valid) << row.key;
    }
    // There are 13 rows with ids 0 to 12, so 20 is out of range and reads row 0. Callers can pass
    // an id on without checking it first.
    EXPECT_EQ(broadcast_camera_mode_spec(20).key, "broadcast");
    EXPECT_EQ(broadcast_camera_mode_spec(10).label_en, "Analyst High");
    EXPECT_EQ(BroadcastCameraTuning::preset_by_name("immersive").dynamic_zoom, 7);
    EXPECT_EQ(BroadcastCameraTuning::preset_by_name("nope").tracking_speed, 10);
    // The scale is held at both ends: -3 gives the same 0.45 that the director test below expects
    // for -1, and 40 cannot exceed 1.55.
    EXPECT_FLOAT_EQ(camera_tracking_scale(BroadcastCameraTuning{0, 0, -3}), 0.45f);
    EXPECT_FLOAT_EQ(camera_tracking_scale(BroadcastCameraTuning{0, 0, 40}), 1.55f);
}

TEST(BroadcastCamera, Field_of_view_clamps_and_caps_the_speed_term) {
    BroadcastCameraTuning t;
    t.zoom = 10;
    EXPECT_FLOAT_EQ(resolve_broadcast_camera_fov(broadcast_camera_mode_spec(0), t, 0.0f), 20.0f);
    t.zoom = 0;
    t.dynamic_zoom = 10;
    // Speed 100 widens the view by only 3.7 degrees over speed 10 (31.0 against 27.3), which shows
    // the cap on the speed term. The zero speed above leaves that term out, so there the lower
    // limit of 20 is tested alone.
    EXPECT_FLOAT_EQ(resolve_broadcast_camera_fov(broadcast_camera_mode_spec(0), t, 100.0f), 31.0f);
    EXPECT_FLOAT_EQ(resolve_broadcast_camera_fov(broadcast_camera_mode_spec(0), t, 10.0f), 27.3f);
}

TEST(BroadcastCamera, Unknown_mode_frames_like_broadcast) {
    BroadcastCameraSnapshot snap;
    snap.ball_position = Vec3{12.0f, 0.22f, -6.0f};
    const BroadcastCameraTuning t;
    // Whole shots are compared, so eye, look-at and field of view must all come from row 0 and not
    // just the position.
    EXPECT_EQ(resolve_ideal_broadcast_shot(20, t, snap), resolve_ideal_broadcast_shot(0, t, snap));
    // Player mode without a focused player: main-stand formulas with row 2's numbers.
    const BroadcastCameraShot player = resolve_ideal_broadcast_shot(2, t, snap);
    EXPECT_FLOAT_EQ(player.eye.y, 3.95f);
    EXPECT_FLOAT_EQ(player.look_at.y, 0.97f);
}

TEST(BroadcastCamera, Near_wing_lift) {
    // With the ball at the reference depth of 29 both lift parts count in full: 8.6 + 2.6 = 11.2.
    // At the centre line or on the far half the lift is exactly zero, so play there leaves the
    // camera height alone.
    EXPECT_FLOAT_EQ(near_wing_radar_clearance(29.0f, 29.0f, 8.6f, 2.6f, 1.0f), 11.2f);
    EXPECT_EQ(near_wing_radar_clearance(0.0f, 29.0f, 8.6f, 2.6f, 1.0f), 0.0f);
    EXPECT_EQ(near_wing_radar_clearance(-3.0f, 29.0f, 8.6f, 2.6f, 1.0f), 0.0f);
    // The broadcast eye rises by 0.95 x 11.2 when play reaches the near touchline.
    BroadcastCameraSnapshot near, far;
    near.ball_position = Vec3{0.0f, 0.22f, 33.0f};
    far.ball_position = Vec3{0.0f, 0.22f, -10.0f};
    const BroadcastCameraTuning t;
    // The ball at z = 33 is beyond the reference depth of 29, yet the lift is still 11.2, so it
    // does not go on growing towards the touchline.
    EXPECT_FLOAT_EQ(resolve_ideal_broadcast_shot(0, t, near).eye.y, 22.58f + 0.95f * 11.2f);
    EXPECT_FLOAT_EQ(resolve_ideal_broadcast_shot(0, t, far).eye.y, 22.58f);
}

TEST(BroadcastCamera, Player_mode_looks_along_the_attack_without_facing) {
    BroadcastCameraSnapshot snap;
    snap.has_focus_player = true;
    snap.focus_position = Vec3{5.0f, 0.0f, 2.0f};
    // The ball shares x and z with the focused player, so the pull towards the ball adds nothing
    // and the offsets below come from the attack direction alone. For sign 1 the look-at is at
    // 12.8 and the eye at -2.1; for sign -1 they are at -2.8 and 12.1.
    snap.ball_position = Vec3{5.0f, 0.22f, 2.0f};
    const BroadcastCameraTuning t;
    for (const float sign : {1.0f, -1.0f}) {
        snap.attack_sign = sign;
        const BroadcastCameraShot s = resolve_ideal_broadcast_shot(2, t, snap);
        EXPECT_FLOAT_EQ(s.look_at.x, 5.0f + 7.8f * sign);
        EXPECT_FLOAT_EQ(s.eye.x, 5.0f - 7.1f * sign);
    }
    // A ball 10 m away shifts the look-at by at most 3.8 x Q (Q = 0.35 at default focus).
    snap.attack_sign = 1.0f;
    snap.ball_position = Vec3{5.0f, 0.22f, 12.0f};
    const BroadcastCameraShot s = resolve_ideal_broadcast_shot(2, t, snap);
    EXPECT_FLOAT_EQ(s.look_at.z, 2.0f + 0.35f * 3.8f);
}

TEST(BroadcastCamera, Endline_camera_switches_ends_at_x_0) {
    BroadcastCameraSnapshot snap;
    const BroadcastCameraTuning t;
    snap.ball_position = Vec3{0.0f, 0.22f, 0.0f};
    // Exactly x = 0 belongs to the positive end; the smallest step below it moves the eye across
    // the whole pitch. The director's easing is what turns such a jump into a movement.
    EXPECT_FLOAT_EQ(resolve_ideal_broadcast_shot(5, t, snap).eye.x, 65.5f);
    snap.ball_position = Vec3{-0.01f, 0.22f, 0.0f};
    EXPECT_FLOAT_EQ(resolve_ideal_broadcast_shot(5, t, snap).eye.x, -65.5f);
}

TEST(BroadcastCamera, Director_eases_at_most_01_s_and_at_least_rate_05) {
    BroadcastCameraSnapshot a, b;
    a.ball_position = Vec3{-30.0f, 0.22f, 0.0f};
    b.ball_position = Vec3{30.0f, 0.22f, 0.0f};
    BroadcastCameraDirector d1, d2;
    d1.snap_immediate(a);
    d2.snap_immediate(a);
    // Both directors start from the same shot, so exact equality holds only if the 1.0 s step is
    // cut to 0.1 s. A long frame therefore cannot throw the camera across the pitch.
    EXPECT_EQ(d1.step(1.0f, b), d2.step(0.1f, b));
    BroadcastCameraDirector slow;
    slow.tuning.tracking_speed = -1;
    slow.mode = 9;  // 2.35 x 0.45 = 1.06; still above 0.5
    slow.snap_immediate(a);
    const BroadcastCameraShot ideal = resolve_ideal_broadcast_shot(9, slow.tuning, b);
    // Must be read before the step, which overwrites the current shot.
    const float before = slow.current.eye.x;
    slow.step(0.1f, b);
    // The easing is exponential in time: 0.1 x 2.35 x 0.45 = 0.106, so alpha is about 0.10 and one
    // step covers a tenth of the remaining distance.
    const float alpha = 1.0f - std::exp(-0.1f * 2.35f * 0.45f);
    EXPECT_FLOAT_EQ(slow.current.eye.x, before + (ideal.eye.x - before) * alpha);
    BroadcastCameraDirector fresh;
    // Without an earlier snap there is no shot to ease from, so the first step lands on the ideal
    // one even after only 0.016 s.
    EXPECT_EQ(fresh.step(0.016f, b), resolve_ideal_broadcast_shot(0, fresh.tuning, b));
}

TEST(BroadcastCamera, Shot_to_orbit) {
    BroadcastCameraShot shot;
    shot.eye = Vec3{1.0f, 2.0f, 3.0f};
    shot.look_at = shot.eye;
    shot.fov_deg = 100.0f;
    DVec3 target;
    float distance = 0, yaw = 0, pitch = 0, fov = 0;
    broadcast_shot_to_orbit(shot, target, distance, yaw, pitch, fov);
    // Eye and look-at coincide here, so the true distance is 0 and is raised to 0.5, while the
    // field of view of 100 is cut to 85. Yaw and pitch are left unchecked because a zero-length
    // view has no direction.
    EXPECT_EQ(distance, 0.5f);
    EXPECT_EQ(fov, 85.0f);
    EXPECT_EQ(target, (DVec3{1.0, 2.0, 3.0}));
    shot.eye = Vec3{0.0f, 10.0f, 10.0f};
    shot.look_at = Vec3{};
    broadcast_shot_to_orbit(shot, target, distance, yaw, pitch, fov);
    // The eye is 10 up and 10 back, so pitch is atan(10 / 10), which is 45 degrees in radians. Yaw
    // is zero along positive z.
    EXPECT_FLOAT_EQ(pitch, 0.78539819f);
    EXPECT_FLOAT_EQ(yaw, 0.0f);
    EXPECT_FLOAT_EQ(distance, std::sqrt(200.0f));
}

}  // namespace
}  // namespace quor::jov

namespace quor::jov {
namespace {

// Expected placement for one mode. The field of view is not stored, since the loop compares it
// with the mode's own row.
struct ModeShotRow {
    BroadcastCameraModeId mode;
    Vec3 eye;
    Vec3 look_at;
};

// Ball at (10, 0.22, 5) on a standard pitch, default tuning, nobody focused: each mode's own formulas
// written out from the mode table.
TEST(BroadcastCamera, Each_mode_frames_the_ball_from_its_own_place) {
    BroadcastCameraSnapshot snap;
    snap.ball_position = Vec3{10.0f, 0.22f, 5.0f};
    const BroadcastCameraTuning t;
    // The lifts come from the tested function itself, so this table checks how each mode weights
    // them; the values of the lift are pinned in Near_wing_lift.
    const float wing = near_wing_radar_clearance(5.0f, 29.0f, 8.6f, 2.6f, 1.0f);
    const float top_lift = near_wing_radar_clearance(5.0f, 29.0f, 5.0f, 0.0f, 1.0f);
    // Mode 3 looks down from 58.06 with the eye 0.65 off in z, so the view is never exactly
    // vertical. Modes 7 and 8 stand at negative z, across the pitch from modes 0, 9, 10 and 11.
    const ModeShotRow rows[] = {
        {0, {10.0f, 22.58f + 0.95f * wing, 33.06f + 0.34f * 5.0f + 2.5f * wing}, {10.0f, 0.2f, 0.48f * 5.0f + wing}},
        {3, {10.0f, 58.06f, 5.0f + top_lift + 0.65f}, {10.0f, 0.0f, 5.0f + top_lift}},
        {5, {65.5f, 5.24f, 2.25f}, {10.0f, 0.8f, 5.0f}},
        {6, {7.0f, 4.03f, 17.1f}, {10.0f, 0.6f, 5.0f}},
        {7, {5.0f, 2.2f, -40.5f}, {10.0f, 0.7f, 5.0f}},
        {8, {7.8f, 3.06f, -38.03f}, {10.0f, 0.82f, 3.6f}},
        {9, {5.8f, 22.58f, 50.94f}, {10.0f, 0.5f, 2.1f}},
        {10, {3.4f, 46.77f, 21.77f}, {10.0f, 0.25f, 1.4f}},
        {11, {1.6f, 10.08f, 48.11f}, {10.0f, 0.62f, 3.1f}},
    };
    for (const ModeShotRow& row : rows) {
        const BroadcastCameraShot s = resolve_ideal_broadcast_shot(row.mode, t, snap);
        EXPECT_NEAR(s.eye.x, row.eye.x, 1e-4f) << int(row.mode);
        EXPECT_NEAR(s.eye.y, row.eye.y, 1e-4f) << int(row.mode);
        EXPECT_NEAR(s.eye.z, row.eye.z, 1e-4f) << int(row.mode);
        EXPECT_NEAR(s.look_at.x, row.look_at.x, 1e-4f) << int(row.mode);
        EXPECT_NEAR(s.look_at.y, row.look_at.y, 1e-4f) << int(row.mode);
        EXPECT_NEAR(s.look_at.z, row.look_at.z, 1e-4f) << int(row.mode);
        EXPECT_FLOAT_EQ(s.fov_deg, broadcast_camera_mode_spec(row.mode).fov_deg) << int(row.mode);
    }
}

// The small street pitch (half length 22, half width 12, scale 0.48): the close camera and the main stand
// keep out of the pitch.
TEST(BroadcastCamera, Small_venues_lift_and_push_back_the_cameras) {
    BroadcastCameraSnapshot snap;
    snap.ball_position = Vec3{0.0f, 0.22f, 0.0f};
    snap.pitch_half_length = 22.0f;
    snap.pitch_half_width = 12.0f;
    // The scale shrinks the offsets while the half width sets how close the main stand may come,
    // so these fields have to describe the same venue.
    snap.venue_scale = 0.48f;
    const BroadcastCameraTuning t;
    const BroadcastCameraShot action = resolve_ideal_broadcast_shot(6, t, snap);
    EXPECT_FLOAT_EQ(action.eye.x, -2.4f);
    EXPECT_FLOAT_EQ(action.eye.y, 7.2f);          // 4.03 + 2.8 raised to 7.2
    EXPECT_FLOAT_EQ(action.eye.z, 18.5f);          // 12.1 behind the ball, held to 18.5..31
    const BroadcastCameraShot main = resolve_ideal_broadcast_shot(0, t, snap);
    EXPECT_FLOAT_EQ(main.eye.y, 11.2f);            // 22.58 x 0.48 = 10.84, raised to 11.2
    EXPECT_FLOAT_EQ(main.eye.z, 22.5f);            // 33.06 x 0.48 = 15.87, below the floor 12 + 10.5
    EXPECT_FLOAT_EQ(main.look_at.z, 0.0f);
}

}  // namespace
}  // namespace quor::jov
