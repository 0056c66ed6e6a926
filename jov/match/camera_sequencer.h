// Camera sequencer: a timed track of orbit-camera keyframes evaluated with a Catmull-Rom spline for the
// target and smoothstep easing for the orbit values and the sun hour, and a player advancing a playhead.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor::jov {

/// One key: orbit target, distance (m), yaw and pitch (rad), field of view (deg) and sun hour (negative:
/// leave the time of day alone).
struct CameraKeyframe {
    float time_sec = 0.0f;
    DVec3 target;
    float distance = 24.0f;
    float yaw = 0.0f;
    float pitch = 0.35f;
    float fov_deg = 58.0f;
    float sun_hour = -1.0f;

    friend bool operator==(const CameraKeyframe&, const CameraKeyframe&) = default;
};

/// A named, timed sequence of keys in ascending time.
struct SequencerTrack {
    std::string name = "Cinematic Intro";
    float duration_sec = 10.0f;
    bool loop = true;
    std::vector<CameraKeyframe> keys;

    /// The 10-second stadium flythrough.
    static SequencerTrack jov_stadium_intro();
    /// The 12-second golden-hour drone flight over the city.
    static SequencerTrack quorcity_golden_drone();
    /// The keyframe at time t (looped or held to the duration).
    CameraKeyframe evaluate(float t) const;
};

/// Plays one track.
struct SequencerPlayer {
    SequencerTrack track;
    float time_sec = 0.0f;
    float speed = 1.0f;
    bool playing = false;

    /// Takes the track, rewinds and stops; the speed stays.
    void load(SequencerTrack next);
    /// Advances the playhead and writes the keyframe; false (out untouched) when stopped or empty. A
    /// track without loop stops itself at its end, writing the end keyframe once more.
    bool step(float dt, CameraKeyframe& out);
};

}  // namespace quor::jov
