// The replay recorder: a rolling history of the poses of the scene's moving actors, named bookmarks,
// looping playback into the scene at an adjustable speed with interpolation between recorded frames, a
// scripted strike highlight, and five replay camera angles as orbit poses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quor {
class Scene;
}

namespace quor::jov {

/// 0 broadcast, 1 behind goal, 2 tactical high, 3 goal line, 4 spider cam.
enum class ReplayCameraAngle : std::uint8_t { Broadcast = 0, BehindGoal = 1, TacticalHigh = 2, GoalLine = 3, SpiderCam = 4 };

/// One entity at one instant.
struct ReplayEntityPose {
    std::uint64_t entity_id = 0;
    DVec3 position;
    Quat rotation;
    std::string clip;  ///< empty without an animation part
    float clip_time = 0.0f;
};

/// One recorded instant.
struct ReplayFrame {
    double time_sec = 0.0;
    DVec3 focus;  ///< where a replay camera should look
    std::vector<ReplayEntityPose> poses;
};

/// A marked moment; jumps use the fraction so it keeps its place while the history rolls.
struct ReplayBookmark {
    double time_sec = 0.0;
    float timeline_fraction = 1.0f;
    std::string kind = "custom";
    std::string label;
    std::uint8_t angle = 0;
};

/// Orbit-camera values (target, distance, yaw, pitch, field of view).
struct ReplayCameraPose {
    DVec3 target;
    float distance = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float fov_deg = 0.0f;
};

/// Rolling history and playback of one scene.
class ReplayRecorder {
public:
    std::uint64_t capacity = 30;
    float sample_interval_sec = 0.1f;
    /// Above 0: frames further than this many seconds before the newest one are dropped as well, so that the
    /// history spans at most that long however far apart slow frames were recorded (0: frames alone bound it).
    double keep_seconds = 0.0;
    float accumulator_sec = 0.0f;
    std::deque<ReplayFrame> frames;  ///< oldest first
    std::vector<ReplayBookmark> bookmarks;  ///< at most 24
    std::uint8_t angle = 0;
    bool playing = false;
    bool paused = false;
    float speed = 0.35f;
    double cursor_sec = 0.0;

    /// At least 30 frames; rate below 10 Hz records every 0.1 s, else 1 / min(rate, 120); `span_sec` is
    /// `keep_seconds` (a value that is not above 0 keeps no time bound).
    ReplayRecorder(std::uint64_t keep_frames = 900, float rate_hz = 60.0f, double span_sec = 0.0);

    /// Empties history and bookmarks and stops playback; angle and speed stay.
    void clear();
    /// Records at most one frame when the interval has passed (never while playing).
    void record_if_due(float dt, double clock, const Scene& scene);
    /// Captures one frame now and trims the oldest beyond capacity and, with `keep_seconds`, beyond that span
    /// before the newest (two frames always stay).
    void force_record(double clock, const Scene& scene);
    double duration_sec() const;
    float cursor_normalized() const;
    void scrub_normalized(float fraction);
    /// Plays from `seconds_back` before the end (needs two frames).
    void start_replay(float at_speed, float seconds_back);
    void stop_replay();
    void set_speed(float value);
    /// Adds a bookmark at the cursor (the oldest dropped beyond 24); returns the count.
    std::size_t add_bookmark(std::string kind, std::string label, std::uint8_t at_angle);
    /// Jumps to a bookmark's fraction and plays; false for a bad index or no frames.
    bool jump_to_bookmark(std::size_t index);
    /// Writes the poses at a time into the scene (interpolated); returns the focus, none without frames.
    std::optional<DVec3> apply_at_time(double t, Scene& scene) const;
    /// Advances the cursor (looping) and applies; none unless playing with frames.
    std::optional<DVec3> step_and_apply(float dt, Scene& scene);
    /// Replaces the history with a scripted long-range strike built from the scene (which ends unchanged);
    /// returns the frames held.
    std::size_t synthesize_highlight_clip(Scene& scene, float duration, float rate);
};

std::string_view replay_camera_angle_id(std::uint8_t angle);
std::string_view replay_camera_angle_label(std::uint8_t angle, bool turkish);
std::uint8_t replay_camera_angle_from_id(std::string_view id);
/// The orbit pose of an angle around a focus point at a playback progress (held to 0..1).
ReplayCameraPose compute_replay_camera_pose(std::uint8_t angle, DVec3 focus, float progress);

}  // namespace quor::jov
