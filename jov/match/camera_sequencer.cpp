/*
 * Turns a few timed keys into a camera pose for any moment and moves a playhead along them. The
 * two built-in tracks are copied from constant rows, and `SequencerPlayer::step` advances and
 * wraps its time, then asks `SequencerTrack::evaluate` for the pose. Keys must be in ascending
 * time, since the search stops at the first key that is late enough. Loading leaves the player
 * stopped, so `playing` has to be set before a step yields anything.
 */
#include "jov/match/camera_sequencer.h"

#include <algorithm>
#include <cmath>

namespace quor::jov {
namespace {

struct SequencerKeyRow {
    float t;
    double x, y, z;
    float distance, yaw, pitch, fov, sun;
};

constexpr SequencerKeyRow kStadiumIntroKeys[] = {
    {0.0f, 0, 26, -40, 86, 0.35f, 0.42f, 54, 19.2f},  {3.0f, 22, 6, -14, 36, 1.15f, 0.24f, 60, 19.5f},
    {6.0f, 0, 2, 0, 18, 2.35f, 0.18f, 64, 19.8f},     {8.5f, -12, 3, 10, 48, 0.4f, 0.44f, 58, 20.1f},
    {10.0f, 0, 1.5, 0, 68, 0.0f, 0.56f, 56, 20.2f},
};
constexpr SequencerKeyRow kCityDroneKeys[] = {
    {0.0f, 48, 38, 95, 95, 0.4f, 0.46f, 58, 16.5f},   {4.0f, 48, 10, 48, 44, 1.25f, 0.3f, 62, 17.6f},
    {8.0f, 48, 3.5, 22, 20, 2.15f, 0.22f, 66, 18.4f}, {12.0f, 48, 2, 56, 24, 0.52f, 0.34f, 58, 19.2f},
};

template <std::size_t N>
SequencerTrack build_track(const char* name, float duration, const SequencerKeyRow (&rows)[N]) {
    SequencerTrack track;
    track.name = name;
    track.duration_sec = duration;
    track.loop = true;
    for (const auto& r : rows)
        track.keys.push_back(CameraKeyframe{r.t, DVec3{r.x, r.y, r.z}, r.distance, r.yaw, r.pitch, r.fov, r.sun});
    return track;
}

// Passes exactly through p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the path between them.
double catmull_rom(double p0, double p1, double p2, double p3, double u) {
    return 0.5 * (2.0 * p1 + (p2 - p0) * u + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * u * u +
                  (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * u * u * u);
}

}  // namespace

SequencerTrack SequencerTrack::jov_stadium_intro() {
    return build_track("JOV 2027 Match Intro Flythrough (10s)", 10.0f, kStadiumIntroKeys);
}

SequencerTrack SequencerTrack::quorcity_golden_drone() {
    return build_track("QuorCity Golden-Hour Drone (12s)", 12.0f, kCityDroneKeys);
}

CameraKeyframe SequencerTrack::evaluate(float t) const {
    if (keys.empty()) return CameraKeyframe{};
    if (keys.size() == 1) return keys.front();
    // The floor keeps the divisor of `fmod` above zero for a track without length.
    const float d = std::max(duration_sec, 0.01f);
    float tt = 0.0f;
    // On a 10 s loop, 23 s plays as 3 s and exactly 10 s as 0 s; negative times play the start.
    if (loop) tt = std::fmod(std::max(t, 0.0f), d);
    else tt = t < 0.0f ? 0.0f : std::min(t, d);
    if (!(tt == tt)) tt = 0.0f;  // a NaN time plays the start
    if (tt <= keys.front().time_sec) return keys.front();
    // Past these two returns the time lies strictly between the first and last key, so the scan
    // below ends on a valid index with a key before it.
    if (tt >= keys.back().time_sec) return keys.back();
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time_sec < tt) ++i;
    const CameraKeyframe& p1 = keys[i - 1];
    const CameraKeyframe& p2 = keys[i];
    // At either end of the track the missing neighbour is replaced by the end key itself.
    const CameraKeyframe& p0 = keys[i >= 2 ? i - 2 : 0];
    const CameraKeyframe& p3 = keys[std::min(i + 1, keys.size() - 1)];
    float u = (tt - p1.time_sec) / std::max(p2.time_sec - p1.time_sec, 0.0001f);
    u = std::clamp(u, 0.0f, 1.0f);
    // Smoothstep has zero slope at both ends, so the orbit values settle at each key, while the
    // target uses the plain `u` and can move on through it. In the stadium track at 0.75 s, u is
    // 0.25 and s is 0.15625, so the distance is 86 - 50 x 0.15625 = 78.19.
    const float s = u * u * (3.0f - 2.0f * u);
    const double ud = u;
    CameraKeyframe out;
    out.time_sec = tt;
    out.target = DVec3{catmull_rom(p0.target.x, p1.target.x, p2.target.x, p3.target.x, ud),
                       catmull_rom(p0.target.y, p1.target.y, p2.target.y, p3.target.y, ud),
                       catmull_rom(p0.target.z, p1.target.z, p2.target.z, p3.target.z, ud)};
    out.distance = p1.distance + (p2.distance - p1.distance) * s;
    // Yaw is blended as a plain number with no wrap at a full turn, so keys 0.1 and 6.2 sweep
    // almost all the way round.
    out.yaw = p1.yaw + (p2.yaw - p1.yaw) * s;
    out.pitch = p1.pitch + (p2.pitch - p1.pitch) * s;
    out.fov_deg = p1.fov_deg + (p2.fov_deg - p1.fov_deg) * s;
    // One negative hour is enough to give -1, since blending it with a real hour would produce a
    // false time of day.
    out.sun_hour = (p1.sun_hour >= 0.0f && p2.sun_hour >= 0.0f) ? p1.sun_hour + (p2.sun_hour - p1.sun_hour) * s : -1.0f;
    return out;
}

void SequencerPlayer::load(SequencerTrack next) {
    track = std::move(next);
    time_sec = 0.0f;
    playing = false;
}

bool SequencerPlayer::step(float dt, CameraKeyframe& out) {
    if (!playing || track.keys.empty()) return false;
    time_sec += dt * speed;
    if (track.loop) {
        // The stored time itself is wrapped, so it stays small however long the loop runs; with a
        // negative speed it stops at 0.
        time_sec = std::fmod(std::max(time_sec, 0.0f), std::max(track.duration_sec, 0.01f));
        if (!(time_sec == time_sec)) time_sec = 0.0f;
    } else if (time_sec >= track.duration_sec) {
        time_sec = track.duration_sec;
        // This call still writes the end pose and returns true; the next one returns false.
        playing = false;
    }
    out = track.evaluate(time_sec);
    return true;
}

}  // namespace quor::jov
