// The fourteen-joint football player mesh with its Idle, Run and Kick clips.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/mesh_asset.h"

namespace quor {

/// One joint of the player rig: name, parent row (-1 for the root) and offset from the parent in millimetres.
struct RigBoneDef {
    std::string_view name;
    std::int32_t parent = -1;
    std::int16_t x_mm = 0;
    std::int16_t y_mm = 0;
    std::int16_t z_mm = 0;
};

/// The player rig; row order is shared with live pose data (fourteen rotations by index).
inline constexpr std::array<RigBoneDef, 14> kJovRigBones{{
    {"player", -1, 0, 0, 0},
    {"body", 0, 0, 960, 0},
    {"middle", 1, 0, 150, 0},
    {"neck", 2, 0, 500, -30},
    {"left_shoulder", 2, -160, 480, -10},
    {"left_elbow", 4, 10, -330, 0},
    {"right_shoulder", 2, 160, 480, -10},
    {"right_elbow", 6, -10, -330, 0},
    {"left_thigh", 1, -87, -10, 0},
    {"left_knee", 8, 0, -420, 0},
    {"left_ankle", 9, 0, -440, -40},
    {"right_thigh", 1, 87, -10, 0},
    {"right_knee", 11, 0, -420, 0},
    {"right_ankle", 12, 0, -440, -40},
}};

/// The "jov_humanoid" mesh: 22 rigidly skinned boxes, 14 bones, 3 clips (never fails).
MeshAsset make_jov_humanoid_mesh();
/// FNV-1a fingerprint of a rig's bone names, parents and millimetre offsets; 0x811C9DC5 for no bones.
std::uint32_t jov_rig_hash_of(const SkeletonRig& rig);
/// The same fingerprint computed straight from the constant table.
std::uint32_t jov_rig_hash_of_table();
/// Model-space joint positions from per-bone local rotations (missing ones use the rest rotation).
std::vector<Vec3> skeleton_joint_positions(const SkeletonRig& rig, std::span<const Quat> local_rotations);

}  // namespace quor
