// Director of the goal-net lab: a goal, a net, a shot into it, a ball, a pitch, the weather and the time of
// day, answered from the goal frame, cloth impact, surface physics and lighting models.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_physics/ball_surface_physics.h"
#include "jov/rules/match_physics/goal_net_cloth.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/match_physics/pitch_lighting.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the goal-net preview entities.
inline constexpr std::string_view kGoalNetTag = "JovGoalNet3D";
/// Built-in prop mesh of the floodlight towers.
inline constexpr std::string_view kFloodlightTowerAssetId = "floodlight_tower";
class GoalNetPhysicsAtmosphereDirector
    : public ConfigDirector<GoalNetPhysicsAtmosphereDirector, GoalNetPhysicsAtmosphereConfig> {
public:
    using ShownType = GoalNetPhysicsShown;
    /// The config's rows (its workspace group's among them).
    static constexpr const auto& kConfigFields = kGoalNetPhysicsConfigFields;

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
    /// Cloth impact of the configured shot (strength 1, 1.8 s). The simulation is pure: the impact of the shot asked
    /// for last is kept and given again while the shot stays the same.
    GoalNetImpactTelemetry simulate_current_net_impact() const;
    /// What the lab shows beside the config: the shot's speed and the peak pocket bulge of its impact (that of the
    /// config as it stands, not the lab's cache), narrowed to floats, and whether the floodlights are on.
    GoalNetPhysicsShown shown() const;
    /// Plan: replaces the "JovGoalNet3D" preview (frame, bulge markers, ball, four towers).
    StagingPlan staging_plan() const;
    /// The "QUORNET1" audit document (no final line break).
    std::string to_goal_net_audit_json() const;

private:
    /// The shot simulated last and its impact.
    struct LastImpact {
        GoalNetImpactParams shot;
        GoalNetImpactTelemetry impact;
    };
    mutable std::optional<LastImpact> last_impact_;
};

/// Audit document of a fresh director after apply_preset(preset).
inline std::string goal_net_audit_document(std::string_view preset) {
    using D = GoalNetPhysicsAtmosphereDirector;
    return audit_document<D, &D::to_goal_net_audit_json>(preset);
}

}  // namespace quor::jov
