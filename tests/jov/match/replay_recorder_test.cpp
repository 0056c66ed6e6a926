/*
 * Checks how ReplayRecorder samples a Scene into timed frames and writes them back. Tests mostly
 * spawn tagged entities, call force_record with chosen clock values so that frame times are known,
 * then move the live entities and see what apply_at_time or step_and_apply restores. record_if_due
 * is the timed route into the same frame list and adds nothing while a replay plays. Playback
 * needs at least two frames, and the cursor is kept in recorded clock seconds, so its range starts
 * at the first frame's time and not at zero.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "jov/match/replay_recorder.h"

namespace quor::jov {
namespace {

// The tag is assigned after the spawn because the recorder picks entities by it. The id must
// resolve straight away, since the result of get is dereferenced here.
std::uint64_t add_tagged(Scene& scene, const char* tag, DVec3 at) {
    Transform64 tf;
    tf.position = at;
    const std::uint64_t id = scene.spawn(tag, tf);
    scene.get(id)->tag = tag;
    return id;
}

TEST(ReplayRecorder, Construction_limits) {
    struct Row {
        std::uint64_t capacity;
        float rate;
        std::uint64_t kept;
        float interval;
    };
    // Limits seen from both sides: a capacity of 10 is raised to 30 frames, 5 Hz is raised to 10
    // Hz (0.1 s between samples), 240 Hz is lowered to 120 Hz, and the last row lies inside the
    // limits and passes unchanged.
    const Row rows[] = {{10, 5.0f, 30, 0.1f}, {900, 240.0f, 900, 1.0f / 120.0f}, {900, 60.0f, 900, 1.0f / 60.0f}};
    for (const Row& row : rows) {
        const ReplayRecorder r(row.capacity, row.rate);
        EXPECT_EQ(r.capacity, row.kept);
        EXPECT_FLOAT_EQ(r.sample_interval_sec, row.interval);
        EXPECT_FLOAT_EQ(r.speed, 0.35f);
    }
}

TEST(ReplayRecorder, Empty_and_single_frame_histories) {
    Scene scene("replay");
    ReplayRecorder r(900, 60.0f);
    EXPECT_EQ(r.duration_sec(), 0.0);
    EXPECT_EQ(r.cursor_normalized(), 1.0f);
    r.start_replay(1.0f, 2.0f);
    EXPECT_FALSE(r.playing);
    EXPECT_FALSE(r.step_and_apply(0.1f, scene).has_value());
    const std::uint64_t ball = add_tagged(scene, "Ball", DVec3{1, 2, 3});
    r.force_record(5.0, scene);
    // One frame gives no span to play through, so start_replay still leaves playing false.
    // apply_at_time below works without a running replay.
    r.start_replay(1.0f, 2.0f);
    EXPECT_FALSE(r.playing);
    scene.get(ball)->transform.position = DVec3{9, 9, 9};
    // Time 100 lies far past the single frame at 5.0, so the lookup is held to that frame and its
    // pose overwrites the moved ball.
    const auto focus = r.apply_at_time(100.0, scene);
    ASSERT_TRUE(focus.has_value());
    EXPECT_EQ(*focus, (DVec3{1, 2, 3}));
    EXPECT_EQ(scene.get(ball)->transform.position, (DVec3{1, 2, 3}));
    // A bookmark with fewer than two frames has fraction 1.
    r.add_bookmark("", "", 0);
    EXPECT_EQ(r.bookmarks.back().timeline_fraction, 1.0f);
    EXPECT_EQ(r.bookmarks.back().kind, "custom");
}

TEST(ReplayRecorder, Record_if_due_records_one_frame_and_keeps_the_remainder) {
    Scene scene("replay");
    add_tagged(scene, "MatchBall", DVec3{});
    ReplayRecorder r(900, 10.0f);
    // 0.35 s covers three 0.1 s intervals, yet one frame is added. The whole intervals are used up
    // and 0.35 - 3 × 0.1 = 0.05 stays; adding 0.04 below makes 0.09, still short of the next
    // sample.
    r.record_if_due(0.35f, 1.0, scene);
    EXPECT_EQ(r.frames.size(), 1u);
    EXPECT_NEAR(r.accumulator_sec, 0.05f, 1e-6f);
    r.record_if_due(0.04f, 1.1, scene);
    EXPECT_EQ(r.frames.size(), 1u);
}

TEST(ReplayRecorder, A_time_bound_keeps_the_span_however_far_apart_the_frames_are) {
    Scene scene("replay");
    add_tagged(scene, "MatchBall", DVec3{});
    struct Row {
        double span;      ///< the recorder's time bound (0: none)
        double step;      ///< clock seconds between recorded frames
        std::size_t kept; ///< frames after 200 records
        double duration;
    };
    // Worked counts: 15 s in steps of 0.25 s is 60 gaps, so 61 frames; at 1/60 s the capacity of
    // 900 is reached first and leaves 899 gaps, just under 15 s; without a bound, 200 frames span
    // 199 × 0.25 = 49.75 s.
    const Row rows[] = {
        {15.0, 0.25, 61, 15.0},       // slow frames: 15 s of history, not 900 frames' worth
        {15.0, 1.0 / 60.0, 900, 899.0 / 60.0},
        {0.0, 0.25, 200, 49.75},      // no bound: the frames alone decide
        {15.0, 20.0, 2, 20.0},        // two frames always stay
    };
    for (const Row& row : rows) {
        ReplayRecorder r(900, 60.0f, row.span);
        EXPECT_EQ(r.keep_seconds, row.span);
        const int records = row.step < 0.1 ? 1000 : 200;
        for (int i = 0; i < records; ++i) r.force_record(i * row.step, scene);
        EXPECT_EQ(r.frames.size(), row.kept) << row.span << " / " << row.step;
        EXPECT_NEAR(r.duration_sec(), row.duration, 1e-9) << row.span << " / " << row.step;
    }
}

// Five entities go in and three poses come out, in spawn order. The plain Prop is skipped, and so
// is the ball that has a chunk, despite its tag; a vehicle, a dynamic body or a player tag is
// enough to be recorded. The skipped ball does not supply the focus either, which falls to the car
// until a ball without a chunk is added.
TEST(ReplayRecorder, What_is_recorded_and_the_focus) {
    Scene scene("replay");
    const std::uint64_t prop = add_tagged(scene, "Prop", DVec3{});
    const std::uint64_t chunked = add_tagged(scene, "Ball", DVec3{7, 0, 7});
    scene.get(chunked)->chunk = ChunkCoord{1, 2};
    const std::uint64_t car = add_tagged(scene, "Prop", DVec3{4, 0, 4});
    scene.get(car)->vehicle = VehicleComponent{};
    const std::uint64_t crate = add_tagged(scene, "Prop", DVec3{});
    scene.get(crate)->physics = PhysicsBodyComponent{};
    scene.get(crate)->physics->kind = RigidBodyKind::Dynamic;
    const std::uint64_t player = add_tagged(scene, "HomePlayer", DVec3{});
    ReplayRecorder r;
    r.force_record(0.0, scene);
    ASSERT_EQ(r.frames.back().poses.size(), 3u);
    EXPECT_EQ(r.frames.back().poses[0].entity_id, car);
    EXPECT_EQ(r.frames.back().poses[1].entity_id, crate);
    EXPECT_EQ(r.frames.back().poses[2].entity_id, player);
    EXPECT_EQ(r.frames.back().focus, (DVec3{4, 0, 4}));  // the player-driven vehicle
    add_tagged(scene, "Ball", DVec3{-1, 0, 1});
    r.force_record(1.0, scene);
    EXPECT_EQ(r.frames.back().focus, (DVec3{-1, 0, 1}));  // a ball always wins
    (void)prop;
}

TEST(ReplayRecorder, Interpolation_rules) {
    Scene scene("replay");
    const std::uint64_t ball = add_tagged(scene, "Ball", DVec3{0, 0, 0});
    const std::uint64_t dancer = add_tagged(scene, "Prop", DVec3{});
    scene.get(dancer)->animation = AnimationPlayerComponent{};
    scene.get(dancer)->animation->active_clip = "Run";
    scene.get(dancer)->animation->time_sec = 1.0f;
    const std::uint64_t leaver = add_tagged(scene, "AwayPlayer", DVec3{5, 0, 0});
    ReplayRecorder r;
    r.force_record(0.0, scene);
    scene.get(ball)->transform.position = DVec3{10, 0, 0};
    scene.get(dancer)->animation->active_clip = "";
    scene.get(dancer)->animation->time_sec = 3.0f;
    scene.get(leaver)->tag = "Prop";  // no longer recorded: present in A only
    const std::uint64_t late = add_tagged(scene, "HomePlayer", DVec3{50, 0, 0});
    r.force_record(2.0, scene);

    // An A-only entity takes A's pose, a B-only entity is left alone.
    scene.get(leaver)->transform.position = DVec3{77, 0, 0};
    scene.get(late)->transform.position = DVec3{99, 0, 0};
    // Frames lie at 0 and 2, so time 0.5 gives alpha 0.25: ball x is 10 × 0.25 = 2.5 and clip time
    // is 1 + 2 × 0.25 = 1.5. Clip names cannot be blended, so A's name holds below alpha 0.5.
    auto focus = r.apply_at_time(0.5, scene);
    ASSERT_TRUE(focus.has_value());
    EXPECT_EQ(focus->x, 2.5);
    EXPECT_EQ(scene.get(ball)->transform.position.x, 2.5);
    EXPECT_EQ(scene.get(late)->transform.position.x, 99.0);
    EXPECT_EQ(scene.get(leaver)->transform.position.x, 5.0);
    EXPECT_EQ(scene.get(dancer)->animation->active_clip, "Run");
    EXPECT_FLOAT_EQ(scene.get(dancer)->animation->time_sec, 1.5f);
    r.apply_at_time(1.0, scene);  // alpha exactly 0.5 switches to B's clip, even an empty one
    EXPECT_EQ(scene.get(dancer)->animation->active_clip, "");
    EXPECT_FLOAT_EQ(scene.get(dancer)->animation->time_sec, 2.0f);
}

TEST(ReplayRecorder, Playback_wraps_to_the_first_frame) {
    Scene scene("replay");
    add_tagged(scene, "Ball", DVec3{});
    ReplayRecorder r;
    for (int i = 0; i <= 10; ++i) r.force_record(1.0 + i * 0.1, scene);
    // Frames run from clock 1.0 to 2.0. The arguments are speed 2 and a start 0.1 s before the
    // end, hence the cursor at 1.9.
    r.start_replay(2.0f, 0.1f);
    EXPECT_TRUE(r.playing);
    EXPECT_NEAR(r.cursor_sec, 1.9, 1e-8);
    // The overshoot is discarded: 2.1 goes to the first frame's clock, 1.0, and not to 1.1.
    r.step_and_apply(0.1f, scene);  // 1.9 + 0.2 passes the end
    EXPECT_EQ(r.cursor_sec, 1.0);
    r.paused = true;
    r.step_and_apply(0.5f, scene);
    EXPECT_EQ(r.cursor_sec, 1.0);
    r.set_speed(9.0f);
    EXPECT_EQ(r.speed, 4.0f);
    r.scrub_normalized(0.5f);
    EXPECT_DOUBLE_EQ(r.cursor_sec, 1.5);
    EXPECT_FLOAT_EQ(r.cursor_normalized(), 0.5f);
    r.record_if_due(1.0f, 5.0, scene);  // the history is frozen while a replay plays, paused or not
    EXPECT_EQ(r.frames.size(), 11u);
    r.stop_replay();
    EXPECT_FALSE(r.playing);
    r.record_if_due(1.0f, 5.0, scene);
    EXPECT_EQ(r.frames.size(), 12u);
}

TEST(ReplayRecorder, The_25th_bookmark_drops_the_first) {
    Scene scene("replay");
    ReplayRecorder r;
    for (int i = 0; i < 24; ++i) r.add_bookmark("k", "", 1);
    EXPECT_EQ(r.bookmarks.front().label, "Highlight #1");
    // The return value is the count after adding, 24, since the oldest entry was removed to make
    // room. The default label follows the list's length and is not a running total, so the 25th
    // bookmark reads #24.
    EXPECT_EQ(r.add_bookmark("", "", 2), 24u);
    EXPECT_EQ(r.bookmarks.front().label, "Highlight #2");
    EXPECT_EQ(r.bookmarks.back().label, "Highlight #24");
    EXPECT_FALSE(r.jump_to_bookmark(0));  // no frames
    EXPECT_FALSE(r.jump_to_bookmark(30));
}

TEST(ReplayRecorder, Highlight_clip_holds_121_frames_with_three_bookmarks_and_restores_the_scene) {
    Scene scene("replay");
    const std::uint64_t ball = add_tagged(scene, "MatchBall", DVec3{3, 0.22, 1});
    std::vector<std::uint64_t> players;
    for (int i = 0; i < 8; ++i) players.push_back(add_tagged(scene, i % 2 ? "AwayPlayer" : "HomePlayer", DVec3{double(i), 0, 0}));
    const Scene before = scene;
    ReplayRecorder r;
    // 4 s at 30 Hz is 120 gaps, so 121 frames with both ends included.
    EXPECT_EQ(r.synthesize_highlight_clip(scene, 4.0f, 30.0f), 121u);
    EXPECT_EQ(scene.entities, before.entities);
    ASSERT_EQ(r.bookmarks.size(), 3u);
    const float fractions[3] = {0.15f, 0.58f, 0.9f};
    const char* kinds[3] = {"runup", "curve", "goal"};
    const std::uint8_t angles[3] = {0, 4, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r.bookmarks[i].timeline_fraction, fractions[i], 1e-6f);
        EXPECT_EQ(r.bookmarks[i].kind, kinds[i]);
        EXPECT_EQ(r.bookmarks[i].angle, angles[i]);
    }
    EXPECT_EQ(r.bookmarks[1].label, "Magnus Flight");
    EXPECT_EQ(r.cursor_sec, 0.0);
    EXPECT_FALSE(r.playing);
    EXPECT_DOUBLE_EQ(r.duration_sec(), 4.0);
    // The ball flies from (22, 0.22, 4.2) to (52.5, 0.22, -1.4); runner 1 runs back 5.1 m.
    const ReplayFrame& last = r.frames.back();
    EXPECT_NEAR(last.focus.x, 52.5, 1e-9);
    EXPECT_NEAR(last.focus.z, -1.4, 1e-6);
    EXPECT_EQ(r.frames.front().focus, (DVec3{22.0, 0.22, 4.2}));
    for (const auto& pose : last.poses) {
        if (pose.entity_id == players[1]) {
            EXPECT_NEAR(pose.position.x, 1.0 - 5.1, 1e-9);
        }
        if (pose.entity_id == players[6]) {
            EXPECT_EQ(pose.position.x, 6.0);  // only the first six run
        }
    }
    ASSERT_TRUE(r.jump_to_bookmark(2));
    EXPECT_EQ(r.angle, 1);
    EXPECT_NEAR(r.cursor_sec, 3.6, 1e-6);
    (void)ball;

    Scene empty("empty");
    ReplayRecorder e;
    // A length of 0 s is raised to 1 s and 100 Hz is lowered to 60 Hz: 60 gaps, 61 frames. The
    // bookmarks do not depend on there being a ball or players.
    EXPECT_EQ(e.synthesize_highlight_clip(empty, 0.0f, 100.0f), 61u);  // 1 s at 60 Hz
    EXPECT_EQ(e.bookmarks.size(), 3u);
}

TEST(ReplayRecorder, Camera_poses_and_angle_names) {
    // A focus below the ground is not followed down: y of -5 gives a target height of 0.8, while x
    // and z pass through.
    const ReplayCameraPose low = compute_replay_camera_pose(0, DVec3{1, -5, 2}, 0.5f);
    EXPECT_EQ(low.target, (DVec3{1, 0.8, 2}));
    EXPECT_FLOAT_EQ(low.distance, 32.0f - 1.75f);
    EXPECT_FLOAT_EQ(low.yaw, 0.0f);
    const ReplayCameraPose spider = compute_replay_camera_pose(4, DVec3{0, 1, 0}, 2.0f);
    EXPECT_NEAR(spider.distance, 24.0f, 1e-5f);
    EXPECT_FLOAT_EQ(spider.yaw, 0.75f);
    EXPECT_FLOAT_EQ(spider.target.y, 1.6);
    EXPECT_FLOAT_EQ(compute_replay_camera_pose(3, DVec3{-1, 0, 0}, 0.0f).yaw, -0.06f);
    EXPECT_FLOAT_EQ(compute_replay_camera_pose(9, DVec3{}, 0.0f).fov_deg, 32.0f);
    // Angle 9 names no camera, so id and label fall back to broadcast. The reverse lookup is
    // case-sensitive and gives 0 for an id it does not match.
    EXPECT_EQ(replay_camera_angle_id(9), "broadcast");
    EXPECT_EQ(replay_camera_angle_label(9, true), "Broadcast");
    EXPECT_EQ(replay_camera_angle_label(3, true), "Kale Çizgisi (VAR)");
    EXPECT_EQ(replay_camera_angle_from_id("spider_cam"), 4);
    EXPECT_EQ(replay_camera_angle_from_id("Spider_cam"), 0);
}

}  // namespace
}  // namespace quor::jov
