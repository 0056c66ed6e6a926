/*
 * Advances a clock through timed phases and turns the current time into a world-space pose for a
 * player, a ball and named elements. step() moves time_sec, and evaluate() reads it without
 * changing anything: it finds the phase, then lets phase tweens and keyed channels set the
 * offsets. Those offsets are laid out from origin along the ground facing, with side_sign
 * mirroring the sideways axis. apply_to_scene() calls evaluate() and copies the result into
 * entities. Load a sequence first, then call start() to set the anchor, facing and side and begin
 * playing.
 */
#include "jov/motion/choreography_player.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/core/numeric.h"

namespace quor::jov {

namespace {

// Channel angles are authored in degrees and the pose carries radians; apply_to_scene() converts
// back because the quaternion builder takes degrees.
constexpr float kDegToRadF = 0.017453292f;
constexpr float kRadToDegF = 57.295776f;

struct AttachedOffset {
    float forward, up, side;
};

// Offsets are relative to the player's position. Left and right variants differ only in the sign
// of side, and evaluate() multiplies that axis by side_sign, so a mirrored HandR ball lands on the
// other side without a table entry of its own. evaluate() handles Free and Ground before calling
// this.
AttachedOffset attached_ball_local_offset(ChoreoBallMode mode) {
    switch (mode) {
        case ChoreoBallMode::HandR: return {0.36f, 0.96f, 0.28f};
        case ChoreoBallMode::HandL: return {0.36f, 0.96f, -0.28f};
        case ChoreoBallMode::BothHands: return {0.42f, 1.06f, 0.0f};
        case ChoreoBallMode::FootR: return {0.32f, 0.22f, 0.16f};
        case ChoreoBallMode::FootL: return {0.32f, 0.22f, -0.16f};
        case ChoreoBallMode::Head: return {0.06f, 1.92f, 0.0f};
        case ChoreoBallMode::Chest: return {0.34f, 1.32f, 0.0f};
        default: return {0.0f, 0.22f, 0.0f};
    }
}

// A key with its gaps filled in: fields that the authored key omits hold the value carried over
// from earlier keys, or 0 when none has set them.
struct ResolvedKey {
    float t = 0.0f;
    float back = 0.0f, side = 0.0f, y = 0.0f, rot = 0.0f, tilt = 0.0f, roll = 0.0f;
    ChoreoEase ease = ChoreoEase::Linear;
    bool has_position = false;
    std::map<std::string, ChoreoBoneOffsetDeg> bones;
};

struct ChannelEval {
    bool has_position = false;
    float back = 0.0f, side = 0.0f, y = 0.0f, rot = 0.0f, tilt = 0.0f, roll = 0.0f;
    std::map<std::string, ChoreoBoneOffsetDeg> bones;
};

// The braces fill ChannelEval by position, so reordering its fields without changing this list
// would silently swap values.
ChannelEval from_resolved(const ResolvedKey& k) {
    return {k.has_position, k.back, k.side, k.y, k.rot, k.tilt, k.roll, k.bones};
}

float lerpf(float a, float b, float s) { return a + (b - a) * s; }

ChannelEval sample_channel(const ChoreoChannel& channel, float v) {
    if (channel.keys.empty()) return {};
    std::vector<ChoreoChannelKey> keys = channel.keys;
    // Works on a sorted copy, so keys may be authored in any order. Stability matters for equal
    // times: the key listed later is applied later, and its fields win in the running state.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ChoreoChannelKey& a, const ChoreoChannelKey& b) { return a.t < b.t; });
    std::vector<ResolvedKey> resolved;
    resolved.reserve(keys.size());
    ResolvedKey run;
    for (const ChoreoChannelKey& k : keys) {
        if (k.back) run.back = *k.back;
        if (k.side) run.side = *k.side;
        if (k.y) run.y = *k.y;
        if (k.rot) run.rot = *k.rot;
        if (k.tilt) run.tilt = *k.tilt;
        if (k.roll) run.roll = *k.roll;
        // Stays true once any of the three is keyed. Rotation-only channels never set it, which
        // lets evaluate() leave the tweened position alone.
        if (k.back || k.side || k.y) run.has_position = true;
        // A named bone replaces its whole earlier offset, while bones not named here keep theirs.
        for (const auto& [name, b] : k.bones) run.bones[name] = b;
        ResolvedKey out = run;
        out.t = clamp_non_finite_low_f(k.t, 0.0f, 1.0f);
        out.ease = k.ease;
        resolved.push_back(std::move(out));
    }
    // Before the first key and after the last one the channel holds the end value; nothing is
    // extrapolated.
    if (resolved.size() == 1 || v <= resolved.front().t) return from_resolved(resolved.front());
    if (v >= resolved.back().t) return from_resolved(resolved.back());
    std::size_t k = 1;
    while (k < resolved.size() && resolved[k].t < v) ++k;
    if (k >= resolved.size()) return from_resolved(resolved.back());
    const ResolvedKey& a = resolved[k - 1];
    const ResolvedKey& b = resolved[k];
    // The floor on the divisor matters for keys less than 0.0001 apart, where the division would
    // otherwise blow up.
    const float u = clamp_non_finite_low_f((v - a.t) / std::max(b.t - a.t, 0.0001f), 0.0f, 1.0f);
    // The ease belongs to the key being approached, so the first key's own ease is never used.
    const float s = apply_choreo_ease(u, b.ease);
    ChannelEval e;
    e.back = lerpf(a.back, b.back, s);
    e.side = lerpf(a.side, b.side, s);
    e.y = lerpf(a.y, b.y, s);
    e.rot = lerpf(a.rot, b.rot, s);
    e.tilt = lerpf(a.tilt, b.tilt, s);
    e.roll = lerpf(a.roll, b.roll, s);
    e.has_position = a.has_position || b.has_position;
    // Walking b's bones is enough, since the running map only grows and b therefore holds every
    // bone of a. A bone first named in b blends in from a default offset.
    for (const auto& [name, bv] : b.bones) {
        ChoreoBoneOffsetDeg av;
        if (const auto it = a.bones.find(name); it != a.bones.end()) av = it->second;
        e.bones[name] = {lerpf(av.x, bv.x, s), lerpf(av.y, bv.y, s), lerpf(av.z, bv.z, s)};
    }
    return e;
}

// Shared by step() and evaluate() so that both refuse the same sequences before dividing by total.
bool without_time(const ChoreoSequence& s, float total) { return s.phases.empty() || total <= 0.0001f; }

}  // namespace

void ChoreographyPlayer::load(ChoreoSequence seq) {
    sequence = std::move(seq);
    // A time left over from the previous sequence could lie beyond the end of the new one.
    time_sec = 0.0f;
    playing = false;
    finished = false;
}

void ChoreographyPlayer::start(const DVec3& at, const Vec3& facing, float side) {
    origin = at;
    const float l2 = facing.x * facing.x + facing.z * facing.z;
    // Written as a negated comparison so that a NaN facing also takes the fallback. The vertical
    // part is ignored: (3, 5, 4) becomes (0.6, 0, 0.8).
    if (!(l2 > 0.00001f)) {
        forward = {1.0f, 0.0f, 0.0f};
    } else {
        const float l = std::sqrt(l2);
        forward = {facing.x / l, 0.0f, facing.z / l};
    }
    side_sign = side < 0.0f ? -1.0f : 1.0f;
    time_sec = 0.0f;
    playing = true;
    finished = false;
}

void ChoreographyPlayer::play() {
    // After a finished run time_sec sits at the total, so without the rewind the next step would
    // end playback at once.
    if (finished) time_sec = 0.0f;
    playing = true;
    finished = false;
}

void ChoreographyPlayer::pause() { playing = false; }

void ChoreographyPlayer::stop() {
    playing = false;
    finished = false;
    time_sec = 0.0f;
}

void ChoreographyPlayer::scrub_to_norm(float fraction) {
    time_sec = clamp_non_finite_low_f(fraction, 0.0f, 1.0f) * sequence.total_duration_sec();
    finished = false;
}

bool ChoreographyPlayer::step(float dt) {
    if (!playing) return false;
    const float total = sequence.total_duration_sec();
    if (without_time(sequence, total)) {
        playing = false;
        finished = true;
        return false;
    }
    // The multiplier is sampled at the position before this step, so the curve bends the rate of
    // the clock, not the pose directly.
    const float m = retime_enabled
                        ? sample_choreo_retime_multiplier(sequence.retime, clamp_non_finite_low_f(time_sec / total, 0.0f, 1.0f))
                        : 1.0f;
    // A long frame counts as at most 0.1 s: dt 0.5 with speed 2 and multiplier 1 advances 0.2 s.
    time_sec += m * clamp_non_finite_low_f(dt, 0.0f, 0.1f) * clamp_non_finite_low_f(speed_scale, 0.1f, 4.0f);
    if (time_sec < total) return true;
    if (loop) {
        // Keeps the overshoot so that looping doesn't drift: with a total of 4 s, 4.03 wraps to
        // 0.03.
        time_sec = std::fmod(time_sec, total);
    } else {
        // Parks exactly on the end so that evaluate() keeps giving the final pose. This step still
        // returns true; the next one returns false because playing is off.
        time_sec = total;
        playing = false;
        finished = true;
    }
    return true;
}

ChoreoSamplePose ChoreographyPlayer::evaluate() const {
    ChoreoSamplePose pose;
    const float total = sequence.total_duration_sec();
    if (without_time(sequence, total)) return pose;
    pose.valid = true;
    pose.finished = finished;
    // time_sec is public and may have been set outside step(), so it is bounded again here.
    const float n = clamp_non_finite_low_f(time_sec, 0.0f, total);
    pose.progress = n / total;
    pose.retime_mul = retime_enabled ? sample_choreo_retime_multiplier(sequence.retime, n / total) : 1.0f;

    // Current phase.
    const std::vector<ChoreoPhase>& phases = sequence.phases;
    std::optional<std::size_t> current;
    float v = 1.0f;
    // Start time of the phase under test; disabled phases are skipped and add nothing to it.
    float q = 0.0f;
    std::optional<std::size_t> last_enabled;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        if (phases[i].disabled) continue;
        last_enabled = i;
        const float p = phases[i].effective_duration_sec();
        // An exact boundary belongs to the earlier phase. With phases of 2 s and 3 s, n=2 gives
        // the first at v=1 and n=3.5 the second at v=0.5. The last phase also takes whatever time
        // is left over.
        if (n <= q + p || i + 1 == phases.size()) {
            current = i;
            v = clamp_non_finite_low_f((n - q) / p, 0.0f, 1.0f);
            break;
        }
        q += p;
    }
    // Reached when the list ends in a disabled phase and the time lies past the enabled ones: the
    // last enabled phase is held at its end. If all are disabled, a fresh pose is returned,
    // dropping the valid flag set above.
    if (!current) {
        if (!last_enabled) return ChoreoSamplePose{};
        current = last_enabled;
        v = 1.0f;
    }
    const ChoreoPhase& phase = phases[*current];
    pose.phase_index = *current;
    pose.phase_name = phase.name;
    pose.anim = phase.anim;
    pose.ball_mode = phase.ball;
    pose.phase_t = v;

    // Ground basis.
    float fx = forward.x, fz = forward.z;
    const float l2 = fx * fx + fz * fz;
    // Normalised again because forward can be assigned directly, without going through start().
    if (!(l2 > 0.00001f)) {
        fx = 1.0f;
        fz = 0.0f;
    } else {
        const float l = std::sqrt(l2);
        fx /= l;
        fz /= l;
    }
    // The facing turned a quarter on the ground. Facing +x with side_sign 1, back 2 and side 1
    // land at origin + (-2, y, 1); side_sign -1 changes only the z part, to -1.
    const float rx = side_sign * -fz, rz = side_sign * fx;
    const auto place = [&](float back, float side, float y) {
        const float ox = rx * side - fx * back;
        const float oz = rz * side - fz * back;
        return DVec3{origin.x + static_cast<double>(ox), origin.y + static_cast<double>(y),
                     origin.z + static_cast<double>(oz)};
    };

    // Tweens.
    float back = phase.move_back.enabled
                     ? lerpf(phase.move_back.from, phase.move_back.to, apply_choreo_ease(v, phase.move_back.ease))
                     : 0.0f;
    float side = phase.move_side.enabled
                     ? lerpf(phase.move_side.from, phase.move_side.to, apply_choreo_ease(v, phase.move_side.ease))
                     : 0.0f;
    float y = 0.0f, rot = 0.0f, tilt = 0.0f, roll = 0.0f;

    // Channels.
    std::optional<DVec3> ball_from_channel;
    for (const ChoreoChannel& ch : phase.channels) {
        const ChannelEval e = sample_channel(ch, v);
        if (ch.element == "player") {
            // Any position key replaces both tweens together, so a channel that keys only y puts
            // back and side at 0. Rotation and bones are taken either way.
            if (e.has_position) {
                back = e.back;
                side = e.side;
                y = e.y;
            }
            rot = e.rot;
            tilt = e.tilt;
            roll = e.roll;
            pose.bones = e.bones;
        } else if (ch.element == "ball") {
            // Measured from origin, not from the player, and it overrides the phase's ball mode
            // below.
            if (e.has_position) ball_from_channel = place(e.back, e.side, e.y);
        } else if (e.has_position) {
            pose.element_positions[ch.element] = place(e.back, e.side, e.y);
        }
    }
    pose.position = place(back, side, y);
    // atan2 takes x first, so facing +z is 0 and facing +x is a quarter turn.
    pose.yaw = std::atan2(fx, fz) + rot * kDegToRadF;
    pose.tilt = tilt * kDegToRadF;
    pose.roll = roll * kDegToRadF;

    // Ball.
    if (ball_from_channel) {
        pose.ball_visible = true;
        pose.ball_attached = false;
        pose.ball_position = *ball_from_channel;
    } else if (phase.ball == ChoreoBallMode::Free) {
        pose.ball_visible = false;
    } else if (phase.ball == ChoreoBallMode::Ground) {
        pose.ball_visible = true;
        pose.ball_attached = false;
        pose.ball_position = {origin.x, origin.y + 0.22, origin.z};
    } else {
        pose.ball_visible = true;
        pose.ball_attached = true;
        // The table offset and the phase's own offset are summed, then laid along the ground
        // facing and the mirrored side axis from the player's final position.
        const AttachedOffset o = attached_ball_local_offset(phase.ball);
        const float f = o.forward + phase.ball_offset.forward;
        const float u = o.up + phase.ball_offset.up;
        const float s = o.side + phase.ball_offset.side;
        pose.ball_position = {pose.position.x + static_cast<double>(fx * f + rx * s),
                              pose.position.y + static_cast<double>(u),
                              pose.position.z + static_cast<double>(fz * f + rz * s)};
    }
    return pose;
}

bool ChoreographyPlayer::apply_to_scene(Scene& scene, std::uint64_t actor_id,
                                        std::optional<std::uint64_t> ball_id) const {
    const ChoreoSamplePose pose = evaluate();
    // Both checks come before the first write, so a false return leaves the scene untouched.
    if (!pose.valid) return false;
    Entity* actor = scene.get(actor_id);
    if (!actor) return false;
    actor->transform.position = pose.position;
    actor->transform.rotation =
        Quat::from_euler_yxz_deg(Vec3{pose.tilt * kRadToDegF, pose.yaw * kRadToDegF, pose.roll * kRadToDegF});
    if (actor->animation) {
        actor->animation->active_clip = pose.anim;
        // Copies the clock state, so pausing the choreography also pauses the clip.
        actor->animation->playing = playing;
    }
    // A hidden ball keeps its last position, and a missing ball entity doesn't change the result.
    if (pose.ball_visible && ball_id) {
        if (Entity* ball = scene.get(*ball_id)) ball->transform.position = pose.ball_position;
    }
    return true;
}

}  // namespace quor::jov
