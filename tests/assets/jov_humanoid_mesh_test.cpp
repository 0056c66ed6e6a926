#include "engine/assets/jov_humanoid_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

TEST(JovHumanoidMesh, CountsRigAndBounds) {
    const MeshAsset m = make_jov_humanoid_mesh();
    EXPECT_EQ(m.name, "jov_humanoid");
    EXPECT_EQ(m.source_name, "JOV 2027 Player (14-Joint Match Rig)");
    EXPECT_EQ(m.vertices.size(), 528u);
    EXPECT_EQ(m.indices.size(), 792u);
    EXPECT_TRUE(m.lods.empty());
    EXPECT_TRUE(m.submeshes.empty());
    EXPECT_EQ(m.material.roughness, 0.55f);
    ASSERT_EQ(m.skeleton.bones.size(), 14u);
    ASSERT_EQ(m.skeleton.clips.size(), 3u);
    EXPECT_EQ(m.skeleton.clips[0].name, "Idle");
    EXPECT_EQ(m.skeleton.clips[1].name, "Run");
    EXPECT_EQ(m.skeleton.clips[2].name, "Kick");
    EXPECT_NEAR(m.bounds.min.x, -0.224, 1e-6);
    EXPECT_NEAR(m.bounds.min.y, 0.0, 1e-6);
    EXPECT_NEAR(m.bounds.min.z, -0.227, 1e-6);
    EXPECT_NEAR(m.bounds.max.x, 0.224, 1e-6);
    EXPECT_NEAR(m.bounds.max.y, 1.915, 1e-6);
    EXPECT_NEAR(m.bounds.max.z, 0.105, 1e-6);
    // Bone 10 (left ankle): rest offset and inverse bind of its world rest position.
    const SkeletonBone& ankle = m.skeleton.bones[10];
    EXPECT_EQ(ankle.name, "left_ankle");
    EXPECT_EQ(ankle.parent, 9);
    EXPECT_FLOAT_EQ(ankle.translation.y, -0.44f);
    EXPECT_NEAR(ankle.inverse_bind.m[12], 0.087f, 1e-6f);
    EXPECT_NEAR(ankle.inverse_bind.m[13], -0.09f, 1e-6f);
    EXPECT_NEAR(ankle.inverse_bind.m[14], 0.04f, 1e-6f);
    // Each box binds rigidly to one joint: the boot (last box) to the right ankle.
    EXPECT_EQ(m.vertices.back().joints, (std::array<std::uint32_t, 4>{13, 0, 0, 0}));
    EXPECT_EQ(m.vertices.back().weights, (std::array<float, 4>{1, 0, 0, 0}));
    EXPECT_EQ(m.vertices[0].color, (std::array<float, 4>{0.14f, 0.17f, 0.26f, 1.0f}));
}

TEST(JovHumanoidMesh, ClipsAndMarkers) {
    const MeshAsset m = make_jov_humanoid_mesh();
    const AnimationClip& run = m.skeleton.clips[1];
    EXPECT_EQ(run.duration, 0.64f);
    ASSERT_EQ(run.channels.size(), 9u);
    const AnimChannel& body = run.channels[0];
    EXPECT_EQ(body.bone, 1u);
    EXPECT_EQ(body.translations.size(), 5u);
    EXPECT_EQ(body.rotation_times, (std::vector<float>{0.0f, 0.64f}));
    EXPECT_NEAR(body.rotations[0].x, std::sin(-9.0f * 3.14159265f / 360.0f), 1e-7f);
    EXPECT_TRUE(run.channels[1].translations.empty());
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.events[0].time, 0.25f);  // a phase, not seconds
    EXPECT_EQ(run.events[1].name, "foot_plant_r");
    const AnimationClip& kick = m.skeleton.clips[2];
    EXPECT_EQ(kick.channels[3].bone, 2u);  // "middle"
    EXPECT_EQ(kick.events[1].name, "ball_strike");
    EXPECT_EQ(kick.events[1].kind, "impact");
    EXPECT_EQ(m.skeleton.clips[0].channels.size(), 5u);
}

TEST(JovHumanoidMesh, FingerprintMatchesTable) {
    const MeshAsset m = make_jov_humanoid_mesh();
    EXPECT_EQ(jov_rig_hash_of(m.skeleton), jov_rig_hash_of_table());
    EXPECT_EQ(jov_rig_hash_of(SkeletonRig{}), 0x811C9DC5u);
    SkeletonRig changed = m.skeleton;
    changed.bones[5].translation.x += 0.001f;
    EXPECT_NE(jov_rig_hash_of(changed), jov_rig_hash_of_table());
    // One bone "a", parent -1, offsets 0: FNV-1a over 'a', ff ff ff ff, then twelve zero bytes.
    SkeletonRig one;
    one.bones.resize(1);
    one.bones[0].name = "a";
    std::uint32_t h = 0x811C9DC5u;
    const unsigned char bytes[17] = {'a', 0xFF, 0xFF, 0xFF, 0xFF};
    for (const unsigned char b : bytes) h = (h ^ b) * 0x01000193u;
    EXPECT_EQ(jov_rig_hash_of(one), h);
}

TEST(JovHumanoidMesh, ForwardKinematics) {
    const MeshAsset m = make_jov_humanoid_mesh();
    const std::vector<Vec3> rest = skeleton_joint_positions(m.skeleton, {});
    ASSERT_EQ(rest.size(), 14u);
    EXPECT_NEAR(rest[10].x, -0.087f, 1e-6f);
    EXPECT_NEAR(rest[10].y, 0.09f, 1e-6f);
    EXPECT_NEAR(rest[10].z, -0.04f, 1e-6f);
    std::vector<Quat> pose(9, Quat{0, 0, 0, 0});  // zero quaternions count as identity; the span is short
    pose[8] = Quat{0.70710677f, 0.0f, 0.0f, 0.70710677f};  // left_thigh 90 degrees about +x
    const std::vector<Vec3> bent = skeleton_joint_positions(m.skeleton, pose);
    EXPECT_NEAR(bent[9].x, -0.087f, 1e-6f);
    EXPECT_NEAR(bent[9].y, 0.95f, 1e-6f);
    EXPECT_NEAR(bent[9].z, -0.42f, 1e-6f);
    EXPECT_NEAR(bent[3].y, 1.61f, 1e-6f);
}

TEST(JovHumanoidMesh, ForwardKinematicsOnBrokenParents) {
    SkeletonRig rig;
    rig.bones.resize(4);
    rig.bones[0].parent = 0;  // self: a root
    rig.bones[0].translation = Vec3{1, 0, 0};
    rig.bones[1].parent = 2;  // 1 and 2 form a cycle
    rig.bones[1].translation = Vec3{0, 1, 0};
    rig.bones[2].parent = 1;
    rig.bones[2].translation = Vec3{0, 0, 1};
    rig.bones[3].parent = 40;  // out of range: a root
    rig.bones[3].translation = Vec3{2, 0, 0};
    const std::vector<Vec3> p = skeleton_joint_positions(rig, {});
    EXPECT_EQ(p[0], (Vec3{1, 0, 0}));
    EXPECT_EQ(p[3], (Vec3{2, 0, 0}));
    // Resolving 1 reaches 2, which meets 1 again (origin, identity): 2 = (0, 0, 1), 1 = (0, 1, 1).
    EXPECT_EQ(p[2], (Vec3{0, 0, 1}));
    EXPECT_EQ(p[1], (Vec3{0, 1, 1}));

    // A chain of 100 bones: the depth limit cuts the first walk, the outer loop finishes the rest.
    SkeletonRig chain;
    chain.bones.resize(100);
    for (int i = 0; i < 100; ++i) {
        chain.bones[static_cast<std::size_t>(i)].parent = i == 0 ? -1 : i - 1;
        chain.bones[static_cast<std::size_t>(i)].translation = Vec3{0, 1, 0};
    }
    const std::vector<Vec3> c = skeleton_joint_positions(chain, {});
    EXPECT_EQ(c[99].y, 100.0f);

    // Parents after their children: walking from bone 0 stops 64 links up, so bone 65 is still at the
    // origin when bone 64 reads it; the outer loop resolves 65 and above afterwards.
    SkeletonRig reversed;
    reversed.bones.resize(100);
    for (int i = 0; i < 100; ++i) {
        reversed.bones[static_cast<std::size_t>(i)].parent = i == 99 ? -1 : i + 1;
        reversed.bones[static_cast<std::size_t>(i)].translation = Vec3{0, 1, 0};
    }
    const std::vector<Vec3> r = skeleton_joint_positions(reversed, {});
    EXPECT_EQ(r[64].y, 1.0f);
    EXPECT_EQ(r[0].y, 65.0f);
    EXPECT_EQ(r[65].y, 35.0f);
    EXPECT_EQ(r[99].y, 1.0f);
}

}  // namespace
}  // namespace quor
