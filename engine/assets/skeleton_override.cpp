/*
 * Unpacks an optional pose override into a rotation span and a weight, then hands everything to
 * the evaluator. A null override becomes an empty span with weight 0, which skips the override
 * layer. The span borrows the override's storage, so no rotations are copied.
 */
#include <span>

#include "engine/assets/skeleton.h"

#include "engine/core/entity_parts.h"

namespace quor {

void evaluate_skeleton_pose(const SkeletonRig& rig, std::string_view clip_name, float time, SkinPalette& palette,
                            std::string_view blend_clip, float blend_weight,
                            const HumanoidArticulationPose* articulation, const SkeletalPoseOverride* pose_override) {
    std::span<const Quat> rotations;
    float weight = 0.0f;
    if (pose_override != nullptr) {
        rotations = std::span<const Quat>(pose_override->bone_rotations.data(), pose_override->bone_rotations.size());
        weight = pose_override->weight;
    }
    detail::evaluate_skeleton_pose_with(rig, clip_name, time, palette, blend_clip, blend_weight, articulation, rotations,
                                        weight);
}

}  // namespace quor
