// Goalkeeper save vocabularies, body pose and the two-pass CCD arm IK.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace quor::jov {

/// Save archetype.
enum class GkActionArchetype : std::uint8_t {
    None = 0, Dive = 1, CentralBlock = 2, PenaltyCenter = 3, Spread = 4, KickSave = 5, Smother = 6, HighParry = 7
};
/// Action phase of a save.
enum class GkActionPhase : std::uint8_t { Plant = 0, Launch = 1, Reach = 2, Impact = 3, Land = 4, Recover = 5 };
/// Ready phase before the shot.
enum class GkReadyPhase : std::uint8_t { None = 0, Track = 1, Rush = 2, Set = 3, Spread = 4, Smother = 5 };

/// Body pose of a save.
struct GkBodyPose {
    GkActionArchetype archetype = GkActionArchetype::Dive;  ///< archetype evaluated
    GkActionPhase phase = GkActionPhase::Reach;             ///< phase evaluated
    float hand_height = 0.0f;                               ///< metres
    bool uses_both_hands = false;                           ///< both hands used
};

/// Solved arm.
struct GkArmIkSolution {
    Vec3 elbow;                      ///< solved elbow
    Vec3 wrist;                      ///< solved wrist
    float upper_arm_length = 0.0f;   ///< metres
    float forearm_length = 0.0f;     ///< metres
    float residual_error = 0.0f;     ///< wrist to adjusted target, metres
    bool clamped_by_reach = false;   ///< target distance limited to the reach band
    bool target_limited = false;     ///< target pulled to within 0.58 m of the wrist
};

/// Id of an archetype; values above 7 give "dive".
std::string_view gk_archetype_id(GkActionArchetype a);
/// Archetype of an id; unknown texts give Dive.
GkActionArchetype gk_archetype_from_id(std::string_view id);
/// Id of an action phase; values above 5 give "reach".
std::string_view gk_action_phase_id(GkActionPhase p);
/// Phase of an id; unknown texts give Reach.
GkActionPhase gk_action_phase_from_id(std::string_view id);
/// Id of a ready phase; values above 5 give "set".
std::string_view gk_ready_phase_id(GkReadyPhase r);
/// Hand height and both-hands flag of a save at a phase progress.
GkBodyPose evaluate_gk_body_pose(GkActionArchetype archetype, GkReadyPhase ready, GkActionPhase phase,
                                 float phase_progress, float effort, bool both_hands);
/// Two CCD passes (elbow, then shoulder) bending the arm toward the adjusted target.
GkArmIkSolution solve_gk_arm_ccd_2pass(const Vec3& shoulder, const Vec3& elbow, const Vec3& wrist, const Vec3& target,
                                       float stiffness);

}  // namespace quor::jov
