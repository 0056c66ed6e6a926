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
    const Row rows[] = {{"broadcast", 0, true}, {"manager-wide", 9, true}, {"tele", 12, true},
                        {"Broadcast", 0, false}, {"", 0, false},          {"unknown", 0, false}};
    for (const Row& row : rows) {
        EXPECT_EQ(broadcast_camera_mode_from_key(row.key), row.id) << row.key;
        EXPECT_EQ(is_valid_broadcast_camera_mode_key(row.key), row.valid) << row.key;
    }
    EXPECT_EQ(broadcast_camera_mode_spec(20).key, "broadcast");
    EXPECT_EQ(broadcast_camera_mode_spec(10).label_en, "Analyst High");
    EXPECT_EQ(BroadcastCameraTuning::preset_by_name("immersive").dynamic_zoom, 7);
    EXPECT_EQ(BroadcastCameraTuning::preset_by_name("nope").tracking_speed, 10);
    EXPECT_FLOAT_EQ(camera_tracking_scale(BroadcastCameraTuning{0, 0, -3}), 0.45f);
    EXPECT_FLOAT_EQ(camera_tracking_scale(BroadcastCameraTuning{0, 0, 40}), 1.55f);
}

TEST(BroadcastCamera, Field_of_view_clamps_and_caps_the_speed_term) {
    BroadcastCameraTuning t;
    t.zoom = 10;
    EXPECT_FLOAT_EQ(resolve_broadcast_camera_fov(broadcast_camera_mode_spec(0), t, 0.0f), 20.0f);
    t.zoom = 0;
    t.dynamic_zoom = 10;
    EXPECT_FLOAT_EQ(resolve_broadcast_camera_fov(broadcast_camera_mode_spec(0), t, 100.0f), 31.0f);
    EXPECT_FLOAT_EQ(resolve_broadcast_camera_fov(broadcast_camera_mode_spec(0), t, 10.0f), 27.3f);
}

TEST(BroadcastCamera, Unknown_mode_frames_like_broadcast) {
    BroadcastCameraSnapshot snap;
    snap.ball_position = Vec3{12.0f, 0.22f, -6.0f};
    const BroadcastCameraTuning t;
    EXPECT_EQ(resolve_ideal_broadcast_shot(20, t, snap), resolve_ideal_broadcast_shot(0, t, snap));
    // Player mode without a focused player: main-stand formulas with row 2's numbers.
    const BroadcastCameraShot player = resolve_ideal_broadcast_shot(2, t, snap);
    EXPECT_FLOAT_EQ(player.eye.y, 3.95f);
    EXPECT_FLOAT_EQ(player.look_at.y, 0.97f);
}

TEST(BroadcastCamera, Near_wing_lift) {
    EXPECT_FLOAT_EQ(near_wing_radar_clearance(29.0f, 29.0f, 8.6f, 2.6f, 1.0f), 11.2f);
    EXPECT_EQ(near_wing_radar_clearance(0.0f, 29.0f, 8.6f, 2.6f, 1.0f), 0.0f);
    EXPECT_EQ(near_wing_radar_clearance(-3.0f, 29.0f, 8.6f, 2.6f, 1.0f), 0.0f);
    // The broadcast eye rises by 0.95 x 11.2 when play reaches the near touchline.
    BroadcastCameraSnapshot near, far;
    near.ball_position = Vec3{0.0f, 0.22f, 33.0f};
    far.ball_position = Vec3{0.0f, 0.22f, -10.0f};
    const BroadcastCameraTuning t;
    EXPECT_FLOAT_EQ(resolve_ideal_broadcast_shot(0, t, near).eye.y, 22.58f + 0.95f * 11.2f);
    EXPECT_FLOAT_EQ(resolve_ideal_broadcast_shot(0, t, far).eye.y, 22.58f);
}

TEST(BroadcastCamera, Player_mode_looks_along_the_attack_without_facing) {
    BroadcastCameraSnapshot snap;
    snap.has_focus_player = true;
    snap.focus_position = Vec3{5.0f, 0.0f, 2.0f};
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
    EXPECT_EQ(d1.step(1.0f, b), d2.step(0.1f, b));
    BroadcastCameraDirector slow;
    slow.tuning.tracking_speed = -1;
    slow.mode = 9;  // 2.35 x 0.45 = 1.06; still above 0.5
    slow.snap_immediate(a);
    const BroadcastCameraShot ideal = resolve_ideal_broadcast_shot(9, slow.tuning, b);
    const float before = slow.current.eye.x;
    slow.step(0.1f, b);
    const float alpha = 1.0f - std::exp(-0.1f * 2.35f * 0.45f);
    EXPECT_FLOAT_EQ(slow.current.eye.x, before + (ideal.eye.x - before) * alpha);
    BroadcastCameraDirector fresh;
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
    EXPECT_EQ(distance, 0.5f);
    EXPECT_EQ(fov, 85.0f);
    EXPECT_EQ(target, (DVec3{1.0, 2.0, 3.0}));
    shot.eye = Vec3{0.0f, 10.0f, 10.0f};
    shot.look_at = Vec3{};
    broadcast_shot_to_orbit(shot, target, distance, yaw, pitch, fov);
    EXPECT_FLOAT_EQ(pitch, 0.78539819f);
    EXPECT_FLOAT_EQ(yaw, 0.0f);
    EXPECT_FLOAT_EQ(distance, std::sqrt(200.0f));
}

}  // namespace
}  // namespace quor::jov
