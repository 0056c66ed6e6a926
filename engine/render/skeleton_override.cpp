/*
 * Passes a pose request on to detail::evaluate_skeleton_pose_with, with the optional override
 * unpacked into a span of rotations and a weight.
 */
#include <span>

#include "engine/render/skeleton.h"

#if __has_include("engine/core/entity.h")
#include "engine/core/entity.h"
#define QUOR_HAS_POSE_OVERRIDE 1
#endif

namespace quor {

void evaluate_skeleton_pose(const SkeletonRig& rig, std::string_view clip_name, float time, SkinPalette& palette,
                            std::string_view blend_clip, float blend_weight,
                            const HumanoidArticulationPose* articulation, const SkeletalPoseOverride* pose_override) {
    std::span<const Quat> rotations;
    float weight = 0.0f;
#ifdef QUOR_HAS_POSE_OVERRIDE
    // Without an override the span stays empty and the weight 0.
    if (pose_override != nullptr) {
        // The span only views the override's rotations, so they must stay in place until the call
        // below returns.
        rotations = std::span<const Quat>(pose_override->bone_rotations.data(), pose_override->bone_rotations.size());
        weight = pose_override->weight;
    }
#else
    (void)pose_override;
#endif
    detail::evaluate_skeleton_pose_with(rig, clip_name, time, palette, blend_clip, blend_weight, articulation, rotations,
                                        weight);
}

}  // namespace quor
