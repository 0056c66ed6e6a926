// Director of the goal-net lab: a goal, a net, a shot into it, a ball, a pitch, the weather and the time of
// day, answered from the goal frame, cloth impact, surface physics and lighting models.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/match_physics/ball_surface_physics.h"
#include "jov/rules/match_physics/goal_net_cloth.h"
#include "jov/rules/match_physics/pitch_lighting.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the goal-net preview entities.
inline constexpr std::string_view kGoalNetTag = "JovGoalNet3D";
/// Built-in prop mesh of the floodlight towers.
inline constexpr std::string_view kFloodlightTowerAssetId = "floodlight_tower";
/// Preset ids; the first is the default.
inline constexpr std::array<std::string_view, 4> kGoalNetPresetIds = {"power-top-bins", "wet-finesse-curl",
                                                                      "futsal-street-low", "snow-retro-chip"};

/// The goal-net lab's configuration (a plain open record; evaluators hold what they read).
struct GoalNetPhysicsAtmosphereConfig {
    std::string preset_id = "power-top-bins";
    std::string goal_style = "broadcast";
    std::string net_system = "balanced";
    std::string contact_panel = "back";  ///< "back", "side" or "top"
    std::string shot_kind = "power";
    double shot_power01 = 0.92;
    double strike_quality01 = 0.88;
    bool power_boost = true;             ///< adds 1.8 m/s to the base shot speed
    double impact_height_m = 2.15;
    double impact_lateral_m = 2.65;
    std::string ball_physics_id = "modern-match";
    std::string pitch_condition = "pristine";
    std::string pitch_style = "broadcast";
    std::string grass_style = "stadium";
    std::string pitch_line_color = "white";
    std::string time_of_day = "afternoon";
    std::string weather = "sunny";
};

class GoalNetPhysicsAtmosphereDirector
    : public ConfigDirector<GoalNetPhysicsAtmosphereDirector, GoalNetPhysicsAtmosphereConfig> {
public:
    /// Default configuration, then "power-top-bins".
    GoalNetPhysicsAtmosphereDirector();


    /// The presets in button order; the first is the default.
    static std::span<const GoalNetPhysicsAtmosphereConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    /// Shot speed of the configured shot times the ball's kick speed scale.
    double current_shot_speed_mps() const;
    /// Ball-surface factors of the configured ball, pitch and weather ("v3-aero").
    BallSurfaceCombinedPhysics evaluate_surface_physics() const;
    /// Lighting of the configured time of day and weather.
    PitchAtmosphereSolution evaluate_atmosphere() const;
    /// Cloth impact of the configured shot (strength 1, 1.8 s).
    GoalNetImpactTelemetry simulate_current_net_impact() const;
    /// Plan: replaces the "JovGoalNet3D" preview (frame, bulge markers, ball, four towers).
    StagingPlan staging_plan() const;
    /// The "QUORNET1" audit document (no final line break).
    std::string to_goal_net_audit_json() const;
};

/// Audit document of a fresh director after apply_preset(preset).
inline std::string goal_net_audit_document(std::string_view preset) {
    using D = GoalNetPhysicsAtmosphereDirector;
    return audit_document<D, &D::to_goal_net_audit_json>(preset);
}

}  // namespace quor::jov
