/*
 * Samples the scene's moving entities into a queue of timed frames and writes them back, blended,
 * at a playback cursor. Recording goes through force_record, either at the sampling interval or
 * from the scripted highlight, and trims the oldest frames as it adds new ones. Playback moves the
 * cursor in step_and_apply, and apply_at_time finds the two frames around it. Cursor and frames
 * share one time scale, and the search between frames relies on rising times, so the clock handed
 * to the recorder must not run backwards within one history. Bookmarks hold a fraction of the
 * history and are turned back into a time on a jump.
 */
#include "jov/match/replay_recorder.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

constexpr std::size_t kReplayBookmarkCap = 24;

struct ReplayAngleRow {
    std::string_view id;
    std::string_view en;
    std::string_view tr;
};
constexpr ReplayAngleRow kReplayAngles[5] = {
    {"broadcast", "Broadcast (Tele)", "Ana Yayın (Tele)"},
    {"behind_goal", "Behind Goal", "Kale Arkası"},
    {"tactical_high", "Tactical High", "Taktik Yüksek"},
    {"goal_line", "Goal Line (VAR)", "Kale Çizgisi (VAR)"},
    {"spider_cam", "Spider Cam", "Örümcek Kamera"},
};

bool is_ball_tag(const std::string& tag) { return tag == "Ball" || tag == "MatchBall"; }
bool is_player_tag(const std::string& tag) { return tag == "HomePlayer" || tag == "AwayPlayer"; }

// Chunk entities are refused first, whatever other parts they have. Tagged balls and players count
// even without a physics body; an entity with none of these parts or tags must be a dynamic body.
bool is_recordable(const Entity& e) {
    if (e.chunk.has_value()) return false;
    if (e.vehicle || e.character || e.police_pursuit || e.npc_traffic || e.animation) return true;
    if (is_ball_tag(e.tag) || is_player_tag(e.tag)) return true;
    return e.physics.has_value() && e.physics->kind == RigidBodyKind::Dynamic;
}

// Used at the ends of the history, where there is nothing to blend. Entities that have left the
// scene since the recording are skipped, and an empty clip leaves the current animation alone.
void apply_pose_exactly(const ReplayFrame& frame, Scene& scene) {
    for (const auto& pose : frame.poses) {
        Entity* e = scene.get(pose.entity_id);
        if (e == nullptr) continue;
        e->transform.position = pose.position;
        e->transform.rotation = pose.rotation;
        if (e->animation && !pose.clip.empty()) {
            e->animation->active_clip = pose.clip;
            e->animation->time_sec = pose.clip_time;
        }
    }
}

DVec3 lerp_point(DVec3 a, DVec3 b, double t) {
    return DVec3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

// An angle above 4 uses row 0, which keeps the index inside the table.
std::string_view replay_camera_angle_id(std::uint8_t angle) { return kReplayAngles[angle > 4 ? 0 : angle].id; }

std::string_view replay_camera_angle_label(std::uint8_t angle, bool turkish) {
    if (angle > 4) return "Broadcast";
    return turkish ? kReplayAngles[angle].tr : kReplayAngles[angle].en;
}

std::uint8_t replay_camera_angle_from_id(std::string_view id) {
    // Row 0 needs no test: its id and an unknown one both end in the 0 below.
    for (std::uint8_t i = 1; i < 5; ++i)
        if (kReplayAngles[i].id == id) return i;
    return 0;
}

ReplayCameraPose compute_replay_camera_pose(std::uint8_t angle, DVec3 focus, float progress) {
    const float t = clamp_non_finite_low_f(progress, 0.0f, 1.0f);
    ReplayCameraPose pose;
    // Looks 0.6 above the focus but never below 0.8: a focus at height 0.22 gives 0.82, one at 0
    // gives 0.8.
    pose.target = DVec3{focus.x, std::max(focus.y + 0.6, 0.8), focus.z};
    switch (angle) {
        case 1:
            pose.distance = 17.5f - 4.0f * t;
            pose.yaw = 1.57f + 0.28f * (t - 0.5f);
            pose.pitch = 0.24f;
            pose.fov_deg = 44.0f;
            break;
        case 2:
            pose.distance = 54.0f;
            pose.yaw = 0.0f;
            pose.pitch = 0.88f;
            pose.fov_deg = 38.0f;
            break;
        case 3:
            pose.distance = 12.5f;
            // The small yaw changes sign with the half of the pitch the focus lies in.
            pose.yaw = focus.x >= 0.0 ? 0.06f : -0.06f;
            pose.pitch = 0.14f;
            pose.fov_deg = 34.0f;
            break;
        case 4:
            // The sine makes the camera pull back and return: 24 at the start, 30 halfway, 24
            // again at the end, while the yaw sweeps from -0.75 to 0.75.
            pose.distance = 24.0f + 6.0f * std::sin(3.1415927f * t);
            pose.yaw = -0.75f + 1.5f * t;
            pose.pitch = 0.48f - 0.12f * t;
            pose.fov_deg = 50.0f;
            break;
        default:
            pose.distance = 32.0f - 3.5f * t;
            pose.yaw = 0.16f * (t - 0.5f);
            pose.pitch = 0.36f;
            pose.fov_deg = 32.0f;
            break;
    }
    return pose;
}

// The negated comparison also sends a NaN rate to the 0.1 s interval. A rate of 60 gives 1/60 s,
// and 240 is held to 1/120 s. A NaN span becomes 0, meaning no time bound.
ReplayRecorder::ReplayRecorder(std::uint64_t keep_frames, float rate_hz, double span_sec)
    : capacity(std::max<std::uint64_t>(keep_frames, 30)),
      sample_interval_sec(!(rate_hz >= 10.0f) ? 0.1f : 1.0f / std::min(rate_hz, 120.0f)),
      keep_seconds(span_sec > 0.0 ? span_sec : 0.0) {}

void ReplayRecorder::clear() {
    frames.clear();
    bookmarks.clear();
    accumulator_sec = 0.0f;
    playing = paused = false;
    cursor_sec = 0.0;
}

void ReplayRecorder::record_if_due(float dt, double clock, const Scene& scene) {
    // During playback the scene holds replayed poses, which would otherwise be recorded as new
    // history.
    if (playing) return;
    accumulator_sec += dt;
    if (accumulator_sec >= sample_interval_sec) {
        // Keeps only the remainder, so a slow step yields one frame and no burst: with an interval
        // of 0.1 and 0.35 accumulated, one frame is taken and about 0.05 stays.
        accumulator_sec = std::fmod(accumulator_sec, sample_interval_sec);
        force_record(clock, scene);
    }
}

void ReplayRecorder::force_record(double clock, const Scene& scene) {
    ReplayFrame frame;
    frame.time_sec = clock;
    // A ball sets the focus whenever one is met, even over a controlled vehicle or character found
    // earlier; those count only while no focus is set. With neither, the focus keeps its default
    // value.
    bool focus_set = false;
    for (const Entity& e : scene.entities) {
        if (!is_recordable(e)) continue;
        ReplayEntityPose pose;
        pose.entity_id = e.id;
        pose.position = e.transform.position;
        pose.rotation = e.transform.rotation;
        if (e.animation) {
            pose.clip = e.animation->active_clip;
            pose.clip_time = e.animation->time_sec;
        }
        frame.poses.push_back(std::move(pose));
        if (is_ball_tag(e.tag)) {
            frame.focus = e.transform.position;
            focus_set = true;
        } else if (!focus_set && ((e.vehicle && e.vehicle->is_player_controlled) ||
                                  (e.character && e.character->is_player_controlled))) {
            frame.focus = e.transform.position;
            focus_set = true;
        }
    }
    frames.push_back(std::move(frame));
    while (frames.size() > capacity) frames.pop_front();
    // Stopping at two frames leaves a pair to blend even when they lie further apart than the
    // limit. With 10 s kept, frames at 0, 5 and 12 lose the first and then span 7 s.
    while (keep_seconds > 0.0 && frames.size() > 2 && frames.back().time_sec - frames.front().time_sec > keep_seconds)
        frames.pop_front();
}

double ReplayRecorder::duration_sec() const {
    if (frames.size() < 2) return 0.0;
    return std::max(frames.back().time_sec - frames.front().time_sec, 0.0);
}

// Fewer than two frames, or a span too short to divide by, count as the end of the timeline.
float ReplayRecorder::cursor_normalized() const {
    if (frames.size() < 2) return 1.0f;
    const double span = frames.back().time_sec - frames.front().time_sec;
    if (!(span > 1e-5)) return 1.0f;
    return static_cast<float>(clamp_nan_low((cursor_sec - frames.front().time_sec) / span, 0.0, 1.0));
}

// Maps the fraction onto the history held now: 0.25 of frames from 10 s to 20 s puts the cursor at
// 12.5 s. It does not touch the scene; the next apply does.
void ReplayRecorder::scrub_normalized(float fraction) {
    if (frames.empty()) return;
    const double span = std::max(frames.back().time_sec - frames.front().time_sec, 0.0);
    cursor_sec = frames.front().time_sec + static_cast<double>(clamp_non_finite_low_f(fraction, 0.0f, 1.0f)) * span;
}

void ReplayRecorder::start_replay(float at_speed, float seconds_back) {
    if (frames.size() < 2) return;
    playing = true;
    paused = false;
    speed = clamp_non_finite_low_f(at_speed, 0.05f, 4.0f);
    // Asking for more seconds than are held starts at the oldest frame.
    cursor_sec = std::max(frames.front().time_sec, frames.back().time_sec - static_cast<double>(seconds_back));
}

void ReplayRecorder::stop_replay() { playing = paused = false; }

void ReplayRecorder::set_speed(float value) { speed = clamp_non_finite_low_f(value, 0.05f, 4.0f); }

// Time and fraction both come from the cursor, so the cursor must be placed before the call. The
// fraction is measured against the frames held at that moment.
std::size_t ReplayRecorder::add_bookmark(std::string kind, std::string label, std::uint8_t at_angle) {
    if (bookmarks.size() >= kReplayBookmarkCap) bookmarks.erase(bookmarks.begin());
    ReplayBookmark mark;
    mark.time_sec = cursor_sec;
    mark.timeline_fraction = cursor_normalized();
    mark.kind = kind.empty() ? std::string("custom") : std::move(kind);
    mark.label = label.empty() ? "Highlight #" + std::to_string(bookmarks.size() + 1) : std::move(label);
    mark.angle = at_angle;
    bookmarks.push_back(std::move(mark));
    return bookmarks.size();
}

bool ReplayRecorder::jump_to_bookmark(std::size_t index) {
    if (index >= bookmarks.size() || frames.empty()) return false;
    const ReplayBookmark& mark = bookmarks[index];
    angle = mark.angle;
    const double span = std::max(frames.back().time_sec - frames.front().time_sec, 0.0);
    // The cursor comes from the fraction, not the stored time: a mark at 0.5 set over 0..10 s
    // leads to 25 s once the history covers 20..30 s. Speed and pause stay as they were.
    cursor_sec = frames.front().time_sec + static_cast<double>(clamp_non_finite_low_f(mark.timeline_fraction, 0.0f, 1.0f)) * span;
    playing = true;
    return true;
}

std::optional<DVec3> ReplayRecorder::apply_at_time(double t, Scene& scene) const {
    if (frames.empty()) return std::nullopt;
    // Written as a negation so that a NaN time also lands on the first frame.
    if (frames.size() == 1 || !(t > frames.front().time_sec)) {
        apply_pose_exactly(frames.front(), scene);
        return frames.front().focus;
    }
    if (t >= frames.back().time_sec) {
        apply_pose_exactly(frames.back(), scene);
        return frames.back().focus;
    }
    // Times at or beyond either end have returned above, so the search finds a frame after the
    // first and it - 1 is valid.
    const auto it = std::lower_bound(frames.begin(), frames.end(), t,
                                     [](const ReplayFrame& f, double value) { return f.time_sec < value; });
    const ReplayFrame& B = *it;
    const ReplayFrame& A = *(it - 1);
    // The floor on the divisor avoids dividing by zero for frames with equal times. Frames at 2.0
    // and 2.1 with t at 2.025 give 0.25.
    const double alpha = clamp_nan_low((t - A.time_sec) / std::max(B.time_sec - A.time_sec, 1e-6), 0.0, 1.0);
    for (const auto& a : A.poses) {
        Entity* e = scene.get(a.entity_id);
        if (e == nullptr) continue;
        const ReplayEntityPose* b = nullptr;
        // Poses are matched by id, since entities may appear or vanish between frames and shift
        // the positions in the list. One found only in the later frame is left untouched here.
        for (const auto& candidate : B.poses)
            if (candidate.entity_id == a.entity_id) {
                b = &candidate;
                break;
            }
        // Gone by the later frame: it holds its last recorded place.
        if (b == nullptr) {
            e->transform.position = a.position;
            e->transform.rotation = a.rotation;
            continue;
        }
        e->transform.position = lerp_point(a.position, b->position, alpha);
        e->transform.rotation = Quat::slerp(a.rotation, b->rotation, static_cast<float>(alpha));
        if (e->animation && !a.clip.empty()) {
            // Clip names cannot be blended, so the name switches halfway while the clip time runs
            // on smoothly.
            e->animation->active_clip = alpha < 0.5 ? a.clip : b->clip;
            e->animation->time_sec =
                a.clip_time + (b->clip_time - a.clip_time) * static_cast<float>(alpha);
        }
    }
    return lerp_point(A.focus, B.focus, alpha);
}

std::optional<DVec3> ReplayRecorder::step_and_apply(float dt, Scene& scene) {
    if (!playing || frames.empty()) return std::nullopt;
    if (!paused) {
        cursor_sec += static_cast<double>(dt) * static_cast<double>(speed);
        // Passing the end restarts at the oldest frame and discards the overshoot.
        if (cursor_sec > frames.back().time_sec) cursor_sec = frames.front().time_sec;
    }
    // Runs while paused too, which keeps the scene on the frozen moment and lets scrubbing show.
    return apply_at_time(cursor_sec, scene);
}

std::size_t ReplayRecorder::synthesize_highlight_clip(Scene& scene, float duration, float rate) {
    clear();
    const float d = clamp_non_finite_low_f(duration, 1.0f, 12.0f);
    const float hz = clamp_non_finite_low_f(rate, 15.0f, 60.0f);
    // Steps are intervals, so there is one frame more: 2 s at 30 Hz make 60 steps and 61 recorded
    // frames.
    const int steps = std::max(static_cast<int>(std::round(d * hz)), 15);

    struct SavedTf {
        std::uint64_t id;
        DVec3 position;
        Quat rotation;
    };
    // The starting transforms of what the script moves, needed to put the scene back afterwards.
    // With several balls the last one flies; at most six players run.
    std::vector<SavedTf> saved;
    std::optional<std::uint64_t> ball;
    std::vector<SavedTf> runners;
    for (const Entity& e : scene.entities) {
        if (is_ball_tag(e.tag)) {
            saved.push_back(SavedTf{e.id, e.transform.position, e.transform.rotation});
            ball = e.id;
        } else if (is_player_tag(e.tag) && runners.size() < 6) {
            runners.push_back(SavedTf{e.id, e.transform.position, e.transform.rotation});
            saved.push_back(runners.back());
        }
    }

    for (int i = 0; i <= steps; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(steps);
        if (ball) {
            if (Entity* e = scene.get(*ball)) {
                const double s = std::sin(3.14159265 * u);
                // The flight goes from (22, 0.22, 4.2) to about (52.5, 0.22, -1.4). The sine adds
                // height and sideways bend, peaking halfway at a height of 3.32.
                e->transform.position = DVec3{22.0 + 30.5 * u, 0.22 + 3.1 * s, 4.2 * (1.0 - u) + 1.8 * s - 1.4 * u};
                // A quaternion takes half the angle, so 9 radians here spin the ball 18 radians
                // about y, nearly three turns.
                const float half = static_cast<float>(9.0 * u);
                e->transform.rotation = Quat{0.0f, std::sin(half), 0.0f, std::cos(half)}.normalized();
            }
        }
        for (std::size_t k = 0; k < runners.size(); ++k) {
            Entity* e = scene.get(runners[k].id);
            if (e == nullptr) continue;
            // Even runners go 8.5 forward along x, odd ones 5.1 back. The offset is added to the
            // saved start, so it does not build up from step to step.
            const double run = k % 2 == 0 ? 8.5 * u : 8.5 * -0.6 * u;
            e->transform.position.x = runners[k].position.x + run;
        }
        force_record(static_cast<double>(d) * u, scene);
    }

    // Must follow the recording loop, which reads its poses from the moved entities.
    for (const SavedTf& s : saved) {
        if (Entity* e = scene.get(s.id)) {
            e->transform.position = s.position;
            e->transform.rotation = s.rotation;
        }
    }

    struct HighlightMark {
        float at;
        const char* kind;
        const char* label;
        ReplayCameraAngle angle;
    };
    constexpr HighlightMark kMarks[3] = {
        {0.15f, "runup", "Run-up & Strike", ReplayCameraAngle::Broadcast},
        {0.58f, "curve", "Magnus Flight", ReplayCameraAngle::SpiderCam},
        {0.9f, "goal", "Top-Corner Impact", ReplayCameraAngle::BehindGoal},
    };
    // Runs once the frames exist, because each fraction is measured against them. A 4 s clip gets
    // its marks at 0.6, 2.32 and 3.6 s.
    for (const auto& mark : kMarks) {
        cursor_sec = static_cast<double>(mark.at * d);
        add_bookmark(mark.kind, mark.label, static_cast<std::uint8_t>(mark.angle));
    }
    cursor_sec = 0.0;
    // Counts the frames left after trimming, which a small capacity can make fewer than were
    // recorded.
    return frames.size();
}

}  // namespace quor::jov
