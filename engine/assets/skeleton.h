// Bones, keyframe clips with event markers, and the pose evaluator that feeds skinning.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/mat4.h"

namespace quor {

struct SkeletalPoseOverride;

/// Most bones a pose takes into account; the palette always has this many matrices.
inline constexpr std::size_t kMaxSkinBones = 64;

/// One bone: rest pose relative to its parent and the inverse of its model-space bind matrix.
struct SkeletonBone {
    std::string name;
    std::int32_t parent = -1;
    Vec3 translation;
    Quat rotation;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    alignas(16) Mat4 inverse_bind;
};

/// Keyframe tracks of one bone; a track with no values is absent.
struct AnimChannel {
    std::uint32_t bone = 0;
    std::vector<float> translation_times;
    std::vector<Vec3> translations;
    std::vector<float> rotation_times;
    std::vector<Quat> rotations;
    std::vector<float> scale_times;
    std::vector<Vec3> scales;
};

/// A named marker at a normalised clip time (0..1).
struct AnimEventMarker {
    float time = 0.0f;
    std::string name;
    std::string kind;
};

/// A looping clip: duration in seconds, channels and event markers.
struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimChannel> channels;
    std::vector<AnimEventMarker> events;
};

/// Bones and clips of a skinned mesh; both empty for a static mesh.
struct SkeletonRig {
    std::vector<SkeletonBone> bones;
    std::vector<AnimationClip> clips;

    /// The clip with exactly that name, else the first clip; null when there are no clips.
    const AnimationClip* find_clip(std::string_view name) const {
        for (const AnimationClip& clip : clips) {
            if (clip.name == name) return &clip;
        }
        return clips.empty() ? nullptr : &clips.front();
    }
};

/// Inputs of the procedural humanoid layer (render-space positions).
struct HumanoidArticulationInput {
    Vec3 position;
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Vec3 velocity;
    Vec3 look_target;
    bool has_look_target = false;
    float time = 0.0f;
    std::uint8_t phase_seed = 0;
    bool ready_stance = false;
    bool track_target = false;
    float intensity = 1.0f;
};

/// Procedural joint offsets in radians; `ready` weighs the arms' outward spread.
struct HumanoidArticulationPose {
    float torso_pitch = 0.0f;
    float torso_roll = 0.0f;
    float torso_yaw = 0.0f;
    float arm_swing = 0.0f;
    float head_yaw = 0.0f;
    float head_pitch = 0.0f;
    float ready = 0.0f;
};

/// Skinning palette of exactly kMaxSkinBones matrices.
using SkinPalette = std::array<Mat4, kMaxSkinBones>;

/// Fills the palette (identity for absent bones); missing clips fall back as documented, never fails.
void evaluate_skeleton_pose(const SkeletonRig& rig, std::string_view clip_name, float time, SkinPalette& palette,
                            std::string_view blend_clip = {}, float blend_weight = 0.0f,
                            const HumanoidArticulationPose* articulation = nullptr,
                            const SkeletalPoseOverride* pose_override = nullptr);

/// Procedural torso, arm and head offsets for a walking/looking character (never fails).
HumanoidArticulationPose compute_humanoid_articulation(const HumanoidArticulationInput& input);

namespace detail {
/// The evaluator with the override given as rotations and a weight (the entity part's contents).
void evaluate_skeleton_pose_with(const SkeletonRig& rig, std::string_view clip_name, float time, SkinPalette& palette,
                                 std::string_view blend_clip, float blend_weight,
                                 const HumanoidArticulationPose* articulation, std::span<const Quat> override_rotations,
                                 float override_weight);
}  // namespace detail

}  // namespace quor
