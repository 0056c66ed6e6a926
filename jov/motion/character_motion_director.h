// Character motion lab model: aerial strike, state change, goalkeeper save and facial morph, with
// preview staging and the QUORCHARMOTION1 audit.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "jov/motion/aerial_strike.h"
#include "jov/motion/facial_morph_rig.h"
#include "jov/motion/goalkeeper_pose.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Configuration of the character motion lab.
struct CharacterMotionMorphConfig {
    std::string mode = "aerial_strike";          ///< "aerial_strike", "facial_morph" or "gk_dive_ik"
    std::string morph_preset = "focused_athlete";  ///< facial preset id to apply
    std::string from_state = "dive";             ///< state being left
    std::string state = "bicycle_kick";          ///< state being entered
    bool once = true;                            ///< the entered state is a one-shot action
    std::string aerial_kind = "bicycle";         ///< aerial strike kind id
    float strike_progress = 0.49f;               ///< 0..1 through the strike
    float strike_power = 0.88f;                  ///< 0.35..1
    AerialStrikeShape aerial_shape{0.5f, 0.5f, 0.5f, 0.25f, 0.25f};  ///< shape weights w1..w5
    std::string gk_archetype = "dive";           ///< goalkeeper archetype id
    std::string gk_phase = "reach";              ///< goalkeeper action phase id
    float gk_phase_progress = 0.62f;             ///< 0..1 through the phase
    Vec3 ball_target{0.72f, 1.88f, 0.36f};       ///< point the lead hand reaches for, metres
};

/// Tag of the preview spheres.
inline constexpr std::string_view kCharMotionPreviewTag = "CharMotionPreview";

/// The character motion director: configuration plus facial state.
class CharacterMotionMorphDirector {
public:
    CharacterMotionMorphConfig config;  ///< lab configuration
    FacialMorphRigState facial;         ///< facial morph weights

    /// Defaults, facial preset "focused_athlete" applied.
    CharacterMotionMorphDirector();
    /// "header", "morph-roar", "gk-dive" (and aliases); any other id acts as "bicycle".
    void apply_preset(std::string_view id);
    /// The aerial frame of the configuration.
    AerialStrikeFrame evaluate_current_aerial() const;
    /// The goalkeeper body pose (ready "set", effort 1, both hands).
    GkBodyPose evaluate_current_gk_body() const;
    /// The lead arm solved toward the ball target.
    GkArmIkSolution solve_current_gk_lead_arm() const;
    /// Plan: replaces the seven "CharMotionPreview" spheres.
    StagingPlan staging_plan() const;
    /// The QUORCHARMOTION1 document (sorted keys, no final newline).
    std::string to_character_motion_audit_json() const;
};

/// QUORCHARMOTION1 of a fresh director after apply_preset(preset).
std::string character_motion_audit_document(std::string_view preset);

}  // namespace quor::jov
