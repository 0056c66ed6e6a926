/*
 * Checks how a skeleton and its clips become a palette of skinning matrices, and how movement
 * input becomes an articulation pose. Rigs are built by hand, mostly with bones that only
 * translate, so that the x translation of one palette entry shows which time, key or blend was
 * used. The tests go from sampling and blending through the parent hierarchy to rotation
 * overrides, and end with the articulation values and the bones they reach.
 */
#include "engine/assets/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

// A parent of -1 marks a root. Rotation, scale and inverse bind matrix keep their defaults, so a
// lone bone's palette entry is just its translation.
SkeletonBone bone(const char* name, std::int32_t parent, Vec3 t = {}) {
    SkeletonBone b;
    b.name = name;
    b.parent = parent;
    b.translation = t;
    return b;
}

// One bone with a translation track along x: value 10 * key time.
SkeletonRig slide_rig(std::vector<float> times, float duration = 2.0f) {
    SkeletonRig rig;
    rig.bones.push_back(bone("root", -1));
    AnimationClip clip;
    clip.name = "Slide";
    clip.duration = duration;
    AnimChannel ch;
    ch.bone = 0;
    ch.translation_times = times;
    // Because x is ten times the key time, a sampled x of 12.5 reads directly as time 1.25.
    for (const float t : times) ch.translations.push_back(Vec3{10.0f * t, 0, 0});
    clip.channels.push_back(ch);
    rig.clips.push_back(clip);
    return rig;
}

// Element 12 is the x translation of a column-major matrix. The null pose and the empty override
// span switch off the later stages, leaving only clip sampling and blending.
float palette_x(const SkeletonRig& rig, std::string_view clip, float time, std::string_view blend = {},
                float weight = 0.0f) {
    SkinPalette palette;
    detail::evaluate_skeleton_pose_with(rig, clip, time, palette, blend, weight, nullptr, {}, 0.0f);
    return palette[0].m[12];
}

TEST(SkeletonPoseSampling, LoopingTimeAndTwoKeyLerp) {
    const SkeletonRig rig = slide_rig({0.0f, 2.0f});
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 0.5f), 5.0f);    // a quarter of the way from 0 to 20
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", -1.0f), 0.0f);   // negative time samples 0
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 2.5f), 5.0f);    // 2.5 s in a 2 s clip is 0.5 s
    EXPECT_FLOAT_EQ(palette_x(rig, "Unknown", 1.5f), 15.0f);  // unknown name: first clip
    const SkeletonRig keys = slide_rig({0.5f, 1.0f, 1.5f});
    EXPECT_FLOAT_EQ(palette_x(keys, "Slide", 0.2f), 5.0f);   // before the first key
    EXPECT_FLOAT_EQ(palette_x(keys, "Slide", 1.9f), 15.0f);  // after the last key
    // Time 1.25 is halfway between the keys at 1.0 and 1.5, so x is 10 + 0.5 * 5 = 12.5.
    EXPECT_FLOAT_EQ(palette_x(keys, "Slide", 1.25f), 12.5f);
}

TEST(SkeletonPoseSampling, ShortValueListIsNeverReadPastItsEnd) {
    SkeletonRig rig = slide_rig({0.0f, 1.0f, 2.0f});
    rig.clips[0].channels[0].translations.resize(2);  // three key times, two values
    // At 1.5 the surrounding keys are 1.0 and 2.0, but the value for 2.0 is gone, so the last one
    // present, 10, is held.
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 1.5f), 10.0f);
    rig.clips[0].channels[0].translations.clear();  // an absent track leaves the rest pose
    // A rest translation of 7 cannot be mistaken for a sampled value or for the zero default.
    rig.bones[0].translation = Vec3{7, 0, 0};
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 1.5f), 7.0f);
    rig.clips[0].channels[0].bone = 5;  // channel beyond the bone count
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 1.5f), 7.0f);
}

TEST(SkeletonPoseSampling, BlendWeights) {
    SkeletonRig rig = slide_rig({0.0f, 2.0f});
    AnimationClip hold;
    hold.name = "Hold";
    hold.duration = 2.0f;
    // The bone index is left at its default, which has to mean bone 0 for the blended values below
    // to come out.
    AnimChannel ch;
    ch.translation_times = {0.0f};
    ch.translations = {Vec3{100, 0, 0}};
    hold.channels.push_back(ch);
    rig.clips.push_back(hold);
    // A weight this small is ignored: a real blend would give 10 + 0.01 * 90 = 10.9.
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 1.0f, "Hold", 0.01f), 10.0f);
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 1.0f, "Hold", 0.5f), 55.0f);
    // The weight is held to 1; used as given, 2 would overshoot to 190.
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 1.0f, "Hold", 2.0f), 100.0f);
    EXPECT_FLOAT_EQ(palette_x(rig, "Slide", 1.0f, "", 1.0f), 10.0f);
}

TEST(SkeletonPoseRig, NoClipsGivesRestPoseAndAbsentBonesStayIdentity) {
    SkeletonRig rig;
    rig.bones.push_back(bone("a", -1, Vec3{0, 1, 0}));
    rig.bones.push_back(bone("b", 0, Vec3{0, 2, 0}));
    rig.bones[0].inverse_bind = Mat4::translation(Vec3{0, -1, 0});
    // Bone b rests at 1 + 2 = 3 above the origin, so its inverse bind moves by -3. In the rest
    // pose the two cancel and leave the identity.
    rig.bones[1].inverse_bind = Mat4::translation(Vec3{0, -3, 0});
    SkinPalette palette;
    // Slot 5 has no bone. Filling it with zeros first proves that the evaluation rewrites unused
    // slots to the identity and does not leave old contents.
    palette[5] = Mat4::zero();
    evaluate_skeleton_pose(rig, "Idle", 0.3f, palette);
    for (const Mat4& m : palette) EXPECT_EQ(m, Mat4{});
}

TEST(SkeletonPoseRig, OnlySixtyFourBonesAreEvaluated) {
    SkeletonRig rig;
    // The chain puts bone i at x = i + 1, so slot 63 must read 64. The six bones after it have no
    // slot.
    for (int i = 0; i < 70; ++i) rig.bones.push_back(bone("b", i - 1, Vec3{1, 0, 0}));
    SkinPalette palette;
    evaluate_skeleton_pose(rig, "", 0.0f, palette);
    EXPECT_FLOAT_EQ(palette[0].m[12], 1.0f);
    EXPECT_FLOAT_EQ(palette[63].m[12], 64.0f);
}

TEST(SkeletonPoseRig, SelfParentIsRootAndCyclesTerminate) {
    SkeletonRig rig;
    rig.bones.push_back(bone("a", 0, Vec3{1, 0, 0}));
    // Bones b and c name each other as parent. The test asks only that evaluation ends; no value
    // is expected for their slots.
    rig.bones.push_back(bone("b", 2, Vec3{0, 1, 0}));
    rig.bones.push_back(bone("c", 1, Vec3{0, 0, 1}));
    rig.bones.push_back(bone("d", 99, Vec3{2, 0, 0}));
    SkinPalette palette;
    evaluate_skeleton_pose(rig, "", 0.0f, palette);
    EXPECT_FLOAT_EQ(palette[0].m[12], 1.0f);
    EXPECT_FLOAT_EQ(palette[3].m[12], 2.0f);  // parent out of range: a root
}

TEST(SkeletonPoseOverrides, FullWeightReplacesRotationAndRestoresRest) {
    SkeletonRig rig = slide_rig({0.0f, 2.0f});
    // Scaled to unit length this is (0, 0, 0.707, 0.707), a half angle of 45 degrees. Used
    // unscaled it would also stretch the matrix, and the sine read below would not be 1.
    const Quat turn{0.0f, 0.0f, 2.0f, 2.0f};  // 90 degrees about z, unnormalised
    SkinPalette palette;
    detail::evaluate_skeleton_pose_with(rig, "Slide", 1.0f, palette, {}, 0.0f, nullptr, std::span(&turn, 1), 1.0f);
    EXPECT_FLOAT_EQ(palette[0].m[12], 0.0f);  // translation back at rest
    EXPECT_NEAR(palette[0].at(1, 0), 1.0f, 1e-6f);
    detail::evaluate_skeleton_pose_with(rig, "Slide", 1.0f, palette, {}, 0.0f, nullptr, std::span(&turn, 1), 0.5f);
    EXPECT_FLOAT_EQ(palette[0].m[12], 5.0f);  // halfway from 10 toward the rest 0
    // Such a weight counts as zero; blending with it would give 9.999, outside the tolerance of
    // EXPECT_FLOAT_EQ.
    detail::evaluate_skeleton_pose_with(rig, "Slide", 1.0f, palette, {}, 0.0f, nullptr, std::span(&turn, 1), 1e-4f);
    EXPECT_FLOAT_EQ(palette[0].m[12], 10.0f);
}

TEST(SkeletonArticulation, ZeroIntensityAndBoneNameMatching) {
    HumanoidArticulationInput in;
    // Speed and time are set so that the zeros below can only come from the intensity.
    in.velocity = Vec3{5, 0, 0};
    in.time = 1.3f;
    in.intensity = 0.0f;
    const HumanoidArticulationPose zero = compute_humanoid_articulation(in);
    EXPECT_EQ(zero.torso_pitch, 0.0f);
    EXPECT_EQ(zero.arm_swing, 0.0f);
    EXPECT_EQ(zero.head_pitch, 0.0f);

    HumanoidArticulationPose pose;
    pose.torso_pitch = 0.5f;
    pose.arm_swing = 0.4f;
    SkeletonRig rig;
    // These bones are separate roots at rest, so turning one cannot move another and an untouched
    // one stays the identity. Matching accepts a prefix before LeftArm but does not take
    // LeftShoulder for an arm.
    rig.bones = {bone("Spine1", -1), bone("LeftShoulder", -1), bone("mixamo:LeftArm", -1), bone("Hips", -1)};
    SkinPalette palette;
    evaluate_skeleton_pose(rig, "", 0.0f, palette, {}, 0.0f, &pose);
    EXPECT_NE(palette[0], Mat4{});
    EXPECT_EQ(palette[1], Mat4{});
    EXPECT_NE(palette[2], Mat4{});
    EXPECT_EQ(palette[3], Mat4{});
}

TEST(SkeletonArticulation, RunningAndLooking) {
    HumanoidArticulationInput in;
    in.forward = Vec3{0, 5, 0};  // no horizontal forward: faces +z
    in.velocity = Vec3{0, 0, 7.8f};
    in.time = 0.0f;
    in.phase_seed = 64;  // phase pi / 2
    const HumanoidArticulationPose run = compute_humanoid_articulation(in);
    const float s = std::sin(64 * 0.02454369f);
    // Speed 7.8 gives 7.15 / 3.8 = 1.88, held to 1, so yaw and arm swing reach their full
    // amplitude.
    const float u = std::clamp((7.8f - 0.65f) / 3.8f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(run.torso_pitch, 0.145f);  // full lean, no idle breathing at speed
    EXPECT_FLOAT_EQ(run.torso_yaw, 0.135f * s * u);
    EXPECT_FLOAT_EQ(run.arm_swing, 0.175f * s * u);
    EXPECT_FLOAT_EQ(run.head_pitch, 0.55f * 0.145f);
    EXPECT_EQ(run.ready, 0.0f);

    HumanoidArticulationInput keeper;
    keeper.ready_stance = true;
    keeper.track_target = true;
    keeper.has_look_target = true;
    keeper.look_target = Vec3{-5, 1.62f, 5};  // 45 degrees to the left, at head height
    keeper.intensity = 2.0f;                  // held to 1.5
    const HumanoidArticulationPose k = compute_humanoid_articulation(keeper);
    EXPECT_FLOAT_EQ(k.ready, 1.5f);
    const float c = 0.70710677f;
    // The angle atan2(c, c) is 0.785 and is cut to the head's limit of 0.62.
    const float yaw = std::clamp(std::atan2(-(-c * 1.0f), c), -0.62f, 0.62f);
    // The first factor fades the turn out for targets behind: it is 0 once the forward component
    // drops to -0.38, and here 1.28 is held to 1. The result is 0.62 * 1.5 = 0.93.
    EXPECT_FLOAT_EQ(k.head_yaw, std::clamp((c + 0.38f) / 0.85f, 0.0f, 1.0f) * yaw * 1.5f);
}

}  // namespace
}  // namespace quor
