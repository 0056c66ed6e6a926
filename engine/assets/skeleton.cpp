/*
 * Turns a bone list and keyframe clips into skinning matrices, and separately derives small
 * walking, idling and looking offsets from a character's motion. Evaluation starts from the rest
 * pose and layers onto it in a fixed order: primary clip, blend clip, articulation deltas,
 * override rotations. Each layer mixes into or replaces what the one before left, so reordering
 * them changes the result. Only then are local matrices built, chained through their parents and
 * multiplied by the inverse binds. Nothing is kept between calls.
 */
#include "engine/assets/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec_ops.h"

namespace quor {

namespace {

Vec3 lerp3(Vec3 a, Vec3 b, float t) {
    return Vec3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Parent-relative pose that the layers edit in place; entries from the used bone count upward are
// never filled, so loops must stop at n.
struct LocalPose {
    std::array<Vec3, kMaxSkinBones> translation;
    std::array<Quat, kMaxSkinBones> rotation;
    std::array<Vec3, kMaxSkinBones> scale;
};

// Index of the segment end for t strictly inside the keys: the first i >= 1 with t <= times[i].
std::size_t segment_end(const std::vector<float>& times, std::size_t count, float t) {
    if (count == 2) return 1;
    for (std::size_t i = 1; i < count; ++i) {
        if (t <= times[i]) return i;
    }
    return count - 1;
}

// Returns false and leaves out untouched when the track has no usable key, so the caller keeps the
// pose of the earlier layer. Times outside the keys hold the first or last value; fix is applied
// to those held values, while in-between values come straight from lerp.
template <typename T, typename Lerp, typename Fix>
bool sample_track(const std::vector<float>& times, const std::vector<T>& values, float t, Lerp lerp, Fix fix, T& out) {
    // A value list shorter than its key list only uses the keys that have values.
    const std::size_t count = std::min(times.size(), values.size());
    if (values.empty() || count == 0) return false;
    if (count == 1 || t <= times[0]) {
        out = fix(values[0]);
        return true;
    }
    if (t >= times[count - 1]) {
        out = fix(values[count - 1]);
        return true;
    }
    const std::size_t i = segment_end(times, count, t);
    // The floor keeps two keys at the same time from dividing by zero. With keys at 1.0 and 1.5
    // and t = 1.125, the span is 0.5 and u is 0.25.
    const float span = std::max(times[i] - times[i - 1], 1e-5f);
    const float u = std::clamp((t - times[i - 1]) / span, 0.0f, 1.0f);
    out = lerp(values[i - 1], values[i], u);
    return true;
}

// Bones and tracks without keys in this clip keep what they had, which lets a partial blend clip
// leave the primary clip showing elsewhere.
void sample_clip(const AnimationClip& clip, float time, float weight, std::size_t n, LocalPose& pose) {
    if (!(weight > 1e-4f)) return;
    // Negative times hold at the start and later ones loop: 2.5 s into a 1 s clip samples 0.5, and
    // exactly 1 s samples 0.
    const float t = std::fmod(std::max(time, 0.0f), std::max(clip.duration, 0.01f));
    const bool replace = weight >= 0.999f;
    const auto same3 = [](Vec3 v) { return v; };
    const auto fixq = [](Quat q) { return detail::normalize_quat(q); };
    const auto slerp = [](Quat a, Quat b, float u) { return Quat::slerp(a, b, u); };
    for (const AnimChannel& ch : clip.channels) {
        if (ch.bone >= n) continue;
        const std::size_t b = ch.bone;
        Vec3 v3;
        if (sample_track(ch.translation_times, ch.translations, t, lerp3, same3, v3)) {
            pose.translation[b] = replace ? v3 : lerp3(pose.translation[b], v3, weight);
        }
        Quat q;
        if (sample_track(ch.rotation_times, ch.rotations, t, slerp, fixq, q)) {
            pose.rotation[b] = replace ? q : Quat::slerp(pose.rotation[b], q, weight);
        }
        if (sample_track(ch.scale_times, ch.scales, t, lerp3, same3, v3)) {
            pose.scale[b] = replace ? v3 : lerp3(pose.scale[b], v3, weight);
        }
    }
}

// Builds a unit quaternion (x, y, z, w) from the half angle; axis 0 is x, 1 is y and any other
// value means z.
Quat axis_rotation(int axis, float angle) {
    const float s = std::sin(angle * 0.5f);
    const float c = std::cos(angle * 0.5f);
    if (axis == 0) return Quat{s, 0.0f, 0.0f, c};
    if (axis == 1) return Quat{0.0f, s, 0.0f, c};
    return Quat{0.0f, 0.0f, s, c};
}

// Only hay is lowered, and only its ASCII letters, so needle must be passed in lower case to match
// at all.
bool contains_ci(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size()) return false;
    for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
        bool match = true;
        for (std::size_t k = 0; k < needle.size(); ++k) {
            char c = hay[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != needle[k]) {
                match = false;
                break;
            }
        }
        if (match) return true;
    }
    return false;
}

// Delta rotation for a bone name, or false when no articulation group matches.
bool articulation_delta(std::string_view name, const HumanoidArticulationPose& a, Quat& d) {
    using detail::quat_mul_raw;
    // The groups are tested in order and the first hit decides: a bone named Spine_Neck moves as
    // torso, not as neck.
    if (contains_ci(name, "torso") || contains_ci(name, "spine") || contains_ci(name, "middle")) {
        d = quat_mul_raw(quat_mul_raw(axis_rotation(1, a.torso_yaw), axis_rotation(0, a.torso_pitch)),
                         axis_rotation(2, a.torso_roll));
        return true;
    }
    if (contains_ci(name, "head") || contains_ci(name, "neck")) {
        // The negated pitch makes a positive head pitch turn against a positive torso pitch.
        d = quat_mul_raw(axis_rotation(1, a.head_yaw), axis_rotation(0, -a.head_pitch));
        return true;
    }
    // Gives 0.068 rad at ready 0 and 0.163 at 1; intensity can raise ready to 1.5, which gives
    // 0.2105.
    const float spread = 0.068f + 0.095f * a.ready;
    // A bone named LeftForeArm does not contain leftarm, so it gets no delta of its own and
    // follows through its parents.
    if (contains_ci(name, "leftarm") || contains_ci(name, "left_shoulder")) {
        d = quat_mul_raw(axis_rotation(0, a.arm_swing), axis_rotation(2, -spread));
        return true;
    }
    if (contains_ci(name, "rightarm") || contains_ci(name, "right_shoulder")) {
        d = quat_mul_raw(axis_rotation(0, -a.arm_swing), axis_rotation(2, spread));
        return true;
    }
    return false;
}

// Computes model matrices on demand and caches them, so a parent may stand after its children in
// the bone list. It borrows the rig and the local matrices, which must outlive it.
struct ModelBuilder {
    const SkeletonRig& rig;
    std::size_t n;
    const std::array<Mat4, kMaxSkinBones>& local;
    std::array<Mat4, kMaxSkinBones> model{};
    std::array<bool, kMaxSkinBones> done{};
    std::array<bool, kMaxSkinBones> active{};

    const Mat4& resolve(std::size_t i, int depth) {
        if (done[i]) return model[i];
        const std::int32_t parent = rig.bones[i].parent;
        // A parent index at or past n, possible when the rig exceeds the palette, makes the bone a
        // root.
        const bool has_parent = parent >= 0 && static_cast<std::size_t>(parent) < n && static_cast<std::size_t>(parent) != i;
        // A parent cycle or a chain deeper than the limit ends at this bone's local matrix.
        if (!has_parent || depth >= static_cast<int>(kMaxSkinBones) || active[static_cast<std::size_t>(parent)]) {
            model[i] = local[i];
        } else {
            // Marks this bone as waiting for its parent. If bones 0 and 1 name each other,
            // resolving 0 asks for 1, which finds 0 active and stops at its local matrix; bone 0
            // then builds on that.
            active[i] = true;
            const Mat4 parent_model = resolve(static_cast<std::size_t>(parent), depth + 1);
            active[i] = false;
            model[i] = parent_model * local[i];
        }
        done[i] = true;
        return model[i];
    }
};

}  // namespace

void detail::evaluate_skeleton_pose_with(const SkeletonRig& rig, std::string_view clip_name, float time,
                                         SkinPalette& palette, std::string_view blend_clip, float blend_weight,
                                         const HumanoidArticulationPose* articulation,
                                         std::span<const Quat> override_rotations, float override_weight) {
    palette.fill(Mat4{});
    const std::size_t n = std::min(rig.bones.size(), kMaxSkinBones);
    if (n == 0) return;
    LocalPose pose;
    for (std::size_t i = 0; i < n; ++i) {
        pose.translation[i] = rig.bones[i].translation;
        pose.rotation[i] = rig.bones[i].rotation;
        pose.scale[i] = rig.bones[i].scale;
    }
    if (const AnimationClip* primary = rig.find_clip(clip_name)) sample_clip(*primary, time, 1.0f, n, pose);
    if (!blend_clip.empty() && blend_weight > 0.01f) {
        // An unknown non-empty name still blends, because find_clip falls back to the first clip.
        // Both clips receive the same time and wrap at their own durations.
        if (const AnimationClip* blend = rig.find_clip(blend_clip)) {
            sample_clip(*blend, time, std::min(blend_weight, 1.0f), n, pose);
        }
    }
    if (articulation != nullptr) {
        for (std::size_t i = 0; i < n; ++i) {
            Quat d;
            if (articulation_delta(rig.bones[i].name, *articulation, d)) {
                pose.rotation[i] = normalize_quat(quat_mul_raw(pose.rotation[i], d));
            }
        }
    }
    // At full weight this discards clips and articulation for the covered bones. The override
    // carries rotations only, so translation and scale move towards rest by the same weight; bones
    // past the end of the list keep their pose.
    if (override_weight > 1e-4f) {
        const float w = std::min(override_weight, 1.0f);
        const std::size_t m = std::min(override_rotations.size(), n);
        for (std::size_t i = 0; i < m; ++i) {
            const Quat q = normalize_quat(override_rotations[i]);
            const SkeletonBone& bone = rig.bones[i];
            if (w >= 0.999f) {
                pose.rotation[i] = q;
                pose.translation[i] = bone.translation;
                pose.scale[i] = bone.scale;
            } else {
                pose.rotation[i] = Quat::slerp(pose.rotation[i], q, w);
                pose.translation[i] = lerp3(pose.translation[i], bone.translation, w);
                pose.scale[i] = lerp3(pose.scale[i], bone.scale, w);
            }
        }
    }
    std::array<Mat4, kMaxSkinBones> local;
    for (std::size_t i = 0; i < n; ++i) {
        local[i] = Mat4::trs(pose.translation[i], normalize_quat(pose.rotation[i]), pose.scale[i]);
    }
    ModelBuilder builder{rig, n, local};
    // The inverse bind takes a vertex into bone space and the model matrix brings it back posed,
    // so a bone standing in its bind pose yields the identity.
    for (std::size_t i = 0; i < n; ++i) palette[i] = builder.resolve(i, 0) * rig.bones[i].inverse_bind;
}

HumanoidArticulationPose compute_humanoid_articulation(const HumanoidArticulationInput& in) {
    HumanoidArticulationPose out;
    const float a = std::clamp(in.intensity, 0.0f, 1.5f);
    if (!(a > 1e-4f)) return out;
    const float fl = std::sqrt(in.forward.x * in.forward.x + in.forward.z * in.forward.z);
    Vec3 f{0.0f, 0.0f, 1.0f};
    if (fl >= 0.01f) f = Vec3{in.forward.x / fl, 0.0f, in.forward.z / fl};
    const float speed = std::sqrt(in.velocity.x * in.velocity.x + in.velocity.z * in.velocity.z);
    // Spreads the seeds over one turn so characters do not move in step: 255 gives about 6.259
    // rad, just short of seed 0 again.
    const float phi = static_cast<float>(in.phase_seed) * 0.02454369f;
    // Idle sway is full up to speed 0.4 and gone at 2.0, while the stride factor u rises from 0.65
    // to 4.45, so the two cross-fade.
    const float idle = std::clamp((2.0f - speed) / 1.6f, 0.0f, 1.0f);
    const float b1 = 0.024f * idle * std::sin(2.25f * in.time + phi);
    const float b2 = 0.022f * idle * std::sin(1.05f * in.time + 1.7f * phi);
    const float s = std::sin(in.time * (6.0f + 0.95f * speed) + phi);
    const float u = std::clamp((speed - 0.65f) / 3.8f, 0.0f, 1.0f);
    const float lean = std::clamp((in.velocity.x * f.x + in.velocity.z * f.z) / 7.8f, 0.0f, 1.0f) * 0.145f;
    const float side = std::clamp((in.velocity.x * f.z - in.velocity.z * f.x) / 4.8f, -1.0f, 1.0f) * 0.115f;
    // Full up to speed 0.6, half at 1.2 and zero from 1.8.
    const float ready =
        (in.ready_stance && in.track_target && speed < 1.8f) ? std::clamp((1.8f - speed) / 1.2f, 0.0f, 1.0f) : 0.0f;
    float look_yaw = 0.0f;
    float look_pitch = 0.0f;
    if (in.has_look_target && in.track_target) {
        const float dx = in.look_target.x - in.position.x;
        const float dz = in.look_target.z - in.position.z;
        const float h = std::sqrt(dx * dx + dz * dz);
        if (h > 0.35f && h < 52.0f) {
            const float gx = dx / h;
            const float gz = dz / h;
            const float c = std::clamp(gx * f.x + gz * f.z, -1.0f, 1.0f);
            const float s2 = std::clamp(gx * f.z - gz * f.x, -1.0f, 1.0f);
            const float yaw = std::clamp(std::atan2(-s2, std::max(c, 0.05f)), -0.62f, 0.62f);
            const float pitch =
                std::clamp(std::atan2(in.look_target.y - (in.position.y + 1.62f), std::max(h, 1.2f)), -0.18f, 0.4f);
            // Fades the look out as the target moves behind: full from c = 0.47, none at -0.38.
            // For a character facing +z with the target straight towards +x, c is 0 and k about
            // 0.447, so the clamped yaw of -0.62 becomes about -0.277.
            const float k = std::clamp((c + 0.38f) / 0.85f, 0.0f, 1.0f);
            look_yaw = k * yaw;
            look_pitch = k * pitch;
        }
    }
    out.torso_pitch = (lean + b1 + 0.085f * ready) * a;
    out.torso_roll = (side + b2) * a;
    out.torso_yaw = 0.135f * s * u * a;
    out.arm_swing = 0.175f * s * u * a;
    out.head_yaw = look_yaw * a;
    // The lean share partly cancels the torso's forward tilt. Clamping comes before scaling, so
    // intensity 1.5 can reach 0.63.
    out.head_pitch = std::clamp(0.55f * lean + look_pitch, -0.22f, 0.42f) * a;
    out.ready = ready * a;
    return out;
}

}  // namespace quor
