/*
 * Builds a blocky humanoid with its skeleton and three animation clips, and offers a rig
 * fingerprint and a joint position solver. The mesh builder walks the bone table once for bind
 * positions, hangs coloured boxes on those joints, then adds the clips and computes the bounds.
 * Box and clip tables refer to bones by their index in kJovRigBones, so reordering that table
 * means renumbering both. The two hash functions feed the same fields in the same order, one from
 * a live rig and one from the table, so that their results can be compared.
 */
#include "engine/assets/jov_humanoid_mesh.h"

#include <cmath>
#include <functional>

#include "engine/assets/bone_box.h"
#include "engine/core/vec_ops.h"

namespace quor {

namespace {

using Color = std::array<float, 4>;
constexpr Color kShorts{0.14f, 0.17f, 0.26f, 1.0f};
constexpr Color kShirt{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSkin{0.95f, 0.80f, 0.68f, 1.0f};
constexpr Color kHair{0.16f, 0.12f, 0.10f, 1.0f};
constexpr Color kSock{0.90f, 0.90f, 0.93f, 1.0f};
constexpr Color kBoot{0.08f, 0.08f, 0.10f, 1.0f};

struct Segment {
    std::uint32_t joint;
    Vec3 offset;
    Vec3 half;
    Color color;
};

// Each joint number must be a valid index into kJovRigBones, as it is used unchecked to look up a
// bind position. Joints 4, 5 and 8 to 10 are mirrored by 6, 7 and 11 to 13 with the x offset
// negated, so a change to one side needs the same change on the other.
constexpr Segment kSegments[22] = {
    {1, {0, 0.02f, 0}, {0.165f, 0.105f, 0.105f}, kShorts},
    {2, {0, 0.235f, -0.01f}, {0.135f, 0.265f, 0.11f}, kShirt},
    {3, {0, 0.03f, 0}, {0.048f, 0.04f, 0.05f}, kSkin},
    {3, {0, 0.165f, -0.012f}, {0.092f, 0.108f, 0.094f}, kSkin},
    {3, {0, 0.2f, 0.06f}, {0.097f, 0.09f, 0.05f}, kHair},
    {3, {0, 0.283f, 0}, {0.097f, 0.022f, 0.1f}, kHair},
    {4, {-0.012f, -0.075f, 0}, {0.052f, 0.095f, 0.056f}, kShirt},
    {4, {-0.004f, -0.245f, 0}, {0.04f, 0.085f, 0.042f}, kSkin},
    {5, {0, -0.135f, 0}, {0.035f, 0.135f, 0.036f}, kSkin},
    {5, {0, -0.31f, 0}, {0.038f, 0.045f, 0.028f}, kSkin},
    {8, {0, -0.105f, 0}, {0.078f, 0.115f, 0.086f}, kShorts},
    {8, {0, -0.315f, 0}, {0.06f, 0.105f, 0.064f}, kSkin},
    {9, {0, -0.225f, -0.02f}, {0.047f, 0.215f, 0.05f}, kSock},
    {10, {0, -0.048f, -0.062f}, {0.047f, 0.042f, 0.125f}, kBoot},
    {6, {0.012f, -0.075f, 0}, {0.052f, 0.095f, 0.056f}, kShirt},
    {6, {0.004f, -0.245f, 0}, {0.04f, 0.085f, 0.042f}, kSkin},
    {7, {0, -0.135f, 0}, {0.035f, 0.135f, 0.036f}, kSkin},
    {7, {0, -0.31f, 0}, {0.038f, 0.045f, 0.028f}, kSkin},
    {11, {0, -0.105f, 0}, {0.078f, 0.115f, 0.086f}, kShorts},
    {11, {0, -0.315f, 0}, {0.06f, 0.105f, 0.064f}, kSkin},
    {12, {0, -0.225f, -0.02f}, {0.047f, 0.215f, 0.05f}, kSock},
    {13, {0, -0.048f, -0.062f}, {0.047f, 0.042f, 0.125f}, kBoot},
};

Quat rot_x_deg(float deg) {
    // A quaternion holds the sine and cosine of half the angle: 90 degrees gives x = w = 0.7071.
    const float half = deg * 0.5f * 3.14159265358979323846f / 180.0f;
    return detail::normalize_quat(Quat{std::sin(half), 0.0f, 0.0f, std::cos(half)});
}

// Makes a channel with rotation keys only. Times and degrees pair up by position, so both lists
// need the same length, with angles about the X axis.
AnimChannel rotations(std::uint32_t bone, std::vector<float> times, std::initializer_list<float> degrees) {
    AnimChannel ch;
    ch.bone = bone;
    ch.rotation_times = std::move(times);
    for (const float d : degrees) ch.rotations.push_back(rot_x_deg(d));
    return ch;
}

AnimChannel translations(std::uint32_t bone, std::vector<float> times, std::initializer_list<Vec3> values) {
    AnimChannel ch;
    ch.bone = bone;
    ch.translation_times = std::move(times);
    ch.translations = values;
    return ch;
}

std::vector<AnimationClip> jov_clips() {
    // Indices into kJovRigBones, the same numbering the box table uses.
    constexpr std::uint32_t kBody = 1, kMiddle = 2, kLShoulder = 4, kLElbow = 5, kRShoulder = 6, kRElbow = 7,
                            kLThigh = 8, kLKnee = 9, kRThigh = 11, kRKnee = 12;
    std::vector<AnimationClip> clips;

    AnimationClip idle;
    idle.name = "Idle";
    idle.duration = 2.0f;
    // The first and last keys of each channel match, so the clip can repeat without a jump.
    const std::vector<float> it{0.0f, 1.0f, 2.0f};
    idle.channels.push_back(translations(kBody, it, {{0, 0.96f, 0}, {0, 0.972f, 0}, {0, 0.96f, 0}}));
    idle.channels.push_back(rotations(kLShoulder, it, {-4, 4, -4}));
    idle.channels.push_back(rotations(kRShoulder, it, {4, -4, 4}));
    idle.channels.push_back(rotations(kLElbow, it, {10, 14, 10}));
    idle.channels.push_back(rotations(kRElbow, it, {14, 10, 14}));
    clips.push_back(std::move(idle));

    AnimationClip run;
    run.name = "Run";
    run.duration = 0.64f;
    const std::vector<float> rt{0.0f, 0.16f, 0.32f, 0.48f, 0.64f};
    const std::vector<float> ends{0.0f, 0.64f};
    AnimChannel body = translations(kBody, rt, {{0, 0.96f, 0}, {0, 1.005f, 0}, {0, 0.96f, 0}, {0, 1.005f, 0}, {0, 0.96f, 0}});
    // Rotation and translation for this bone go into one channel, each with its own key times. The
    // lean stays constant, so two equal keys spanning the clip are enough, while the bob needs
    // five.
    const AnimChannel lean = rotations(kBody, ends, {-9, -9});
    body.rotation_times = lean.rotation_times;
    body.rotations = lean.rotations;
    run.channels.push_back(std::move(body));
    // The right leg repeats the left leg half a cycle (0.32 s, two keys) later: the left thigh
    // reaches 38 degrees at 0 s and the right at 0.32 s. Each shoulder swings against the thigh on
    // its own side. Shift both sides together when retiming.
    run.channels.push_back(rotations(kLThigh, rt, {38, 0, -28, 0, 38}));
    run.channels.push_back(rotations(kRThigh, rt, {-28, 0, 38, 0, -28}));
    run.channels.push_back(rotations(kLKnee, rt, {-25, -5, -15, -85, -25}));
    run.channels.push_back(rotations(kRKnee, rt, {-15, -85, -25, -5, -15}));
    run.channels.push_back(rotations(kLShoulder, rt, {-32, 0, 32, 0, -32}));
    run.channels.push_back(rotations(kRShoulder, rt, {32, 0, -32, 0, 32}));
    run.channels.push_back(rotations(kLElbow, ends, {75, 75}));
    run.channels.push_back(rotations(kRElbow, ends, {75, 75}));
    run.events = {{0.25f, "foot_plant_l", "contact"}, {0.75f, "foot_plant_r", "contact"}};
    clips.push_back(std::move(run));

    AnimationClip kick;
    kick.name = "Kick";
    kick.duration = 0.55f;
    const std::vector<float> kt{0.0f, 0.18f, 0.34f, 0.55f};
    // Wind-up, swing and recovery: the right thigh goes back to -40 at 0.18 s, sweeps to 65 by
    // 0.34 s and returns to 0, while the knee opens from -80 to -10 during the swing. Every
    // channel starts and ends at 0.
    kick.channels.push_back(rotations(kRThigh, kt, {0, -40, 65, 0}));
    kick.channels.push_back(rotations(kRKnee, kt, {0, -80, -10, 0}));
    kick.channels.push_back(rotations(kLShoulder, kt, {0, 30, -25, 0}));
    kick.channels.push_back(rotations(kMiddle, kt, {0, 8, -10, 0}));
    kick.events = {{0.32f, "plant_foot", "contact"}, {0.58f, "ball_strike", "impact"}};
    clips.push_back(std::move(kick));
    return clips;
}

void push_segment(MeshAsset& mesh, std::uint32_t joint, Vec3 centre, Vec3 half, const Color& color) {
    // Same face order, corners and texture coordinates as the registry's bone box.
    push_box_bone(mesh.vertices, mesh.indices, centre, half, color, joint);
}

// 32-bit FNV-1a, which XORs each byte in before multiplying. State carries on between calls and no
// separators are added, so the order of the calls is part of the result.
class Fnv1a {
public:
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x01000193u;
        }
    }
    void le32(std::uint32_t v) {
        // Bytes are split out by shifts, lowest first, so the hash does not depend on the byte
        // order of the machine. A parent of -1 enters as four 0xFF bytes.
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        bytes(b, 4);
    }
    std::uint32_t value() const { return hash_; }

private:
    std::uint32_t hash_ = 0x811C9DC5u;
};

std::uint32_t to_mm(float metres) {
    // Rounding undoes the float error of metre values: 0.96f times 1000 is slightly below 960 and
    // would truncate to 959.
    const double mm = std::round(static_cast<double>(metres) * 1000.0);
    // Out-of-range or non-finite offsets cannot come from the table; keep the conversion defined.
    if (!(mm >= -2147483648.0 && mm <= 2147483647.0)) return 0;
    // Going through a signed integer keeps negative offsets defined: -5 mm becomes 0xFFFFFFFB, the
    // same bits the table hash feeds.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(mm));
}

}  // namespace

MeshAsset make_jov_humanoid_mesh() {
    MeshAsset mesh;
    mesh.name = "jov_humanoid";
    mesh.source_name = "JOV 2027 Player (14-Joint Match Rig)";
    std::array<Vec3, kJovRigBones.size()> world{};
    for (std::size_t i = 0; i < kJovRigBones.size(); ++i) {
        const RigBoneDef& def = kJovRigBones[i];
        const Vec3 local{static_cast<float>(def.x_mm) * 0.001f, static_cast<float>(def.y_mm) * 0.001f,
                         static_cast<float>(def.z_mm) * 0.001f};
        // Bind positions are plain sums because no rotation is applied here. A parent must come
        // before its children in the table, or its entry would still be zero when it is added.
        world[i] = def.parent < 0 ? local : detail::add(local, world[static_cast<std::size_t>(def.parent)]);
        SkeletonBone bone;
        bone.name = std::string(def.name);
        bone.parent = def.parent;
        bone.translation = local;
        // With an unrotated bind pose the inverse is just the negated position: a bone 0.1 above a
        // parent at height 0.9 sits at 1.0 and gets a y translation of -1.0.
        bone.inverse_bind = Mat4::translation(Vec3{-world[i].x, -world[i].y, -world[i].z});
        mesh.skeleton.bones.push_back(std::move(bone));
    }
    for (const Segment& s : kSegments) {
        // Vertices are stored in model space at the bind pose, which is what the inverse bind
        // matrices expect.
        push_segment(mesh, s.joint, detail::add(world[s.joint], s.offset), s.half, s.color);
    }
    mesh.skeleton.clips = jov_clips();
    mesh.recompute_bounds();
    return mesh;
}

// Covers names, parents and translations in whole millimetres. Rotations, inverse binds and clips
// are left out, so editing those does not change the value.
std::uint32_t jov_rig_hash_of(const SkeletonRig& rig) {
    Fnv1a h;
    for (const SkeletonBone& b : rig.bones) {
        h.bytes(b.name.data(), b.name.size());
        h.le32(static_cast<std::uint32_t>(b.parent));
        h.le32(to_mm(b.translation.x));
        h.le32(to_mm(b.translation.y));
        h.le32(to_mm(b.translation.z));
    }
    return h.value();
}

// Must stay in step with jov_rig_hash_of in fields, order and width; the table already holds
// millimetres, so no rounding is needed.
std::uint32_t jov_rig_hash_of_table() {
    Fnv1a h;
    for (const RigBoneDef& def : kJovRigBones) {
        h.bytes(def.name.data(), def.name.size());
        h.le32(static_cast<std::uint32_t>(def.parent));
        h.le32(static_cast<std::uint32_t>(static_cast<std::int32_t>(def.x_mm)));
        h.le32(static_cast<std::uint32_t>(static_cast<std::int32_t>(def.y_mm)));
        h.le32(static_cast<std::uint32_t>(static_cast<std::int32_t>(def.z_mm)));
    }
    return h.value();
}

// Forward kinematics using the rig's own translations. Parents are resolved on demand, so bones
// may be listed in any order, and a bone beyond the end of local_rotations falls back to its
// stored rotation.
std::vector<Vec3> skeleton_joint_positions(const SkeletonRig& rig, std::span<const Quat> local_rotations) {
    const std::size_t n = rig.bones.size();
    std::vector<Vec3> pos(n);
    std::vector<Quat> rot(n);
    std::vector<bool> visited(n, false);
    std::function<void(std::size_t, int)> resolve = [&](std::size_t i, int depth) {
        if (depth > 64 || visited[i]) return;
        // Marked before the parent is visited, so a loop of parents ends instead of recursing
        // forever.
        visited[i] = true;
        const SkeletonBone& bone = rig.bones[i];
        const Quat local = detail::normalize_quat(i < local_rotations.size() ? local_rotations[i] : bone.rotation);
        const std::int32_t parent = bone.parent;
        // A negative, out-of-range or self-referencing parent makes the bone a root, placed at its
        // own translation.
        if (parent < 0 || static_cast<std::size_t>(parent) == i || static_cast<std::size_t>(parent) >= n) {
            pos[i] = bone.translation;
            rot[i] = local;
            return;
        }
        const auto p = static_cast<std::size_t>(parent);
        resolve(p, depth + 1);
        // The parent's accumulated rotation turns the offset; a bone's own rotation moves only its
        // descendants. With a parent at y = 1 turned 180 degrees about X, a child offset of y =
        // 0.3 lands at y = 0.7.
        pos[i] = detail::add(pos[p], detail::quat_rotate(rot[p], bone.translation));
        rot[i] = detail::normalize_quat(detail::quat_mul_raw(rot[p], local));
    };
    for (std::size_t i = 0; i < n; ++i) resolve(i, 0);
    return pos;
}

}  // namespace quor
