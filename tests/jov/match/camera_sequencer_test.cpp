/*
 * Checks keyframed camera tracks and the player that runs them. A track turns a time into an
 * interpolated key, wrapping or holding the time according to its loop flag. The player advances
 * its own clock by the step times its speed and writes the evaluated key to the caller.
 */
#include <gtest/gtest.h>

#include "jov/match/camera_sequencer.h"

namespace quor::jov {
namespace {

// Compares field by field with tolerances, because a key reached through interpolation may differ
// from the stored one in its last bits.
void expect_key_near(const CameraKeyframe& got, const CameraKeyframe& want) {
    EXPECT_FLOAT_EQ(got.time_sec, want.time_sec);
    EXPECT_NEAR(got.target.x, want.target.x, 1e-9);
    EXPECT_NEAR(got.target.y, want.target.y, 1e-9);
    EXPECT_NEAR(got.target.z, want.target.z, 1e-9);
    EXPECT_FLOAT_EQ(got.distance, want.distance);
    EXPECT_FLOAT_EQ(got.yaw, want.yaw);
    EXPECT_FLOAT_EQ(got.pitch, want.pitch);
    EXPECT_FLOAT_EQ(got.fov_deg, want.fov_deg);
    EXPECT_FLOAT_EQ(got.sun_hour, want.sun_hour);
}

TEST(CameraSequencer, Empty_track_evaluates_to_the_default_key) {
    SequencerTrack track;
    const CameraKeyframe k = track.evaluate(3.0f);
    EXPECT_EQ(k, CameraKeyframe{});
    EXPECT_EQ(k.sun_hour, -1.0f);
    SequencerPlayer player;
    player.load(track);
    player.playing = true;
    CameraKeyframe out;
    out.distance = 99.0f;
    // With no keys the player reports false even while playing and leaves the caller's key
    // untouched, so the 99 survives.
    EXPECT_FALSE(player.step(0.1f, out));
    EXPECT_EQ(out.distance, 99.0f);
}

TEST(CameraSequencer, Looping_and_held_times) {
    const SequencerTrack intro = SequencerTrack::jov_stadium_intro();
    EXPECT_EQ(intro.name, "JOV 2027 Match Intro Flythrough (10s)");
    // 23 s in a 10 s loop is 3 s, the time of key 1. Negative time is not wrapped but held at the
    // first key.
    expect_key_near(intro.evaluate(23.0f), intro.keys[1]);
    EXPECT_EQ(intro.evaluate(-5.0f), intro.keys[0]);
    EXPECT_FLOAT_EQ(intro.evaluate(1.5f).sun_hour, 19.35f);
    SequencerTrack once = intro;
    once.loop = false;
    EXPECT_EQ(once.evaluate(30.0f), intro.keys[4]);
    const CameraKeyframe mid = intro.evaluate(1.5f);
    // Catmull-Rom at u = 0.5 with P0 = P1 (first segment).
    EXPECT_DOUBLE_EQ(mid.target.x, 0.5 * (0.0 + 22.0 * 0.5 + (-5.0 * 0.0 + 4.0 * 22.0 - 0.0) * 0.25 +
                                           (3.0 * 0.0 - 3.0 * 22.0 + 0.0) * 0.125));
    EXPECT_FLOAT_EQ(mid.distance, 61.0f);
}

TEST(CameraSequencer, Negative_sun_propagates) {
    SequencerTrack t;
    t.duration_sec = 2.0f;
    t.keys = {CameraKeyframe{0.0f, {}, 10, 0, 0, 50, -1.0f}, CameraKeyframe{2.0f, {}, 20, 0, 0, 50, 12.0f}};
    // Plain interpolation would give (-1 + 12) / 2 = 5.5, a believable hour; the negative marker
    // is passed on instead, while distance still blends to 15.
    EXPECT_EQ(t.evaluate(1.0f).sun_hour, -1.0f);
    EXPECT_FLOAT_EQ(t.evaluate(1.0f).distance, 15.0f);
}

TEST(CameraSequencer, Player_stops_at_the_end_of_a_one_shot_track) {
    SequencerPlayer player;
    player.speed = 2.0f;
    SequencerTrack drone = SequencerTrack::quorcity_golden_drone();
    drone.loop = false;
    player.load(drone);
    // Loading a track keeps the chosen speed and does not start playback.
    EXPECT_EQ(player.speed, 2.0f);
    EXPECT_FALSE(player.playing);
    player.playing = true;
    CameraKeyframe out;
    EXPECT_TRUE(player.step(5.0f, out));
    EXPECT_EQ(player.time_sec, 10.0f);
    // The clock would reach 10 + 5 x 2 = 20 and is held at 12. This step still returns true and
    // delivers the last key; only the following one returns false.
    EXPECT_TRUE(player.step(5.0f, out));
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(player.time_sec, 12.0f);
    EXPECT_EQ(out, drone.keys.back());
    EXPECT_FALSE(player.step(0.1f, out));
    SequencerPlayer looping;
    looping.load(SequencerTrack::jov_stadium_intro());
    looping.playing = true;
    EXPECT_TRUE(looping.step(13.0f, out));
    EXPECT_FLOAT_EQ(looping.time_sec, 3.0f);
    expect_key_near(out, looping.track.keys[1]);
}

}  // namespace
}  // namespace quor::jov
