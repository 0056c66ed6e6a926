// The field rows of the goal-net lab's settings record (`goal_net_physics_config.h`): each group key, its read and
// write rules and the payload's keys, for the config and for the values shown beside it. Only what reads or writes
// the group or the payload includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_physics/ball_surface_physics.h"
#include "jov/rules/match_physics/goal_net_physics_config.h"
#include "jov/rules/match_physics/match_environment.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull and the payload need, in record order. The group holds
/// the ball, pitch condition, line colour, time of day and weather as the evaluators resolve them (each listed word
/// resolves to itself); the mowing and grass styles as given, since their reader takes any text of 1..24 bytes; the
/// shot's strength and aim stay out.
inline constexpr Field<GoalNetPhysicsAtmosphereConfig> kGoalNetPhysicsConfigFields[] = {
    field<&GoalNetPhysicsAtmosphereConfig::preset_id>("presetId")
        .in_group(word(kGoalNetPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::goal_style>("goalStyle")
        .in_group(word(kGoalNetGoalStyles))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::net_system>("netSystem")
        .in_group(word(kGoalNetSystems))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::contact_panel>("contactPanel")
        .in_group(word(kGoalNetContactPanels))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::shot_kind>("shotKind").in_group(word(kGoalNetShotKinds)).in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::shot_power01>("shotPower01"),
    field<&GoalNetPhysicsAtmosphereConfig::strike_quality01>("strikeQuality01"),
    field<&GoalNetPhysicsAtmosphereConfig::power_boost>("powerBoost"),
    field<&GoalNetPhysicsAtmosphereConfig::impact_height_m>("impactHeightM"),
    field<&GoalNetPhysicsAtmosphereConfig::impact_lateral_m>("impactLateralM"),
    field<&GoalNetPhysicsAtmosphereConfig::ball_physics_id>("ballPhysicsId")
        .in_group(word(kGoalNetBallPhysicsIds), written_through(&normalize_ball_physics_id_v2))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::pitch_condition>("pitchCondition")
        .in_group(word(kPitchConditionIds), written_through(&normalize_pitch_condition_env))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::pitch_style>("pitchStyle")
        .in_group(whole_text(1, 24))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::grass_style>("grassStyle")
        .in_group(whole_text(1, 24))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::pitch_line_color>("pitchLineColor")
        .in_group(word(kGoalNetLineColours), written_through(&normalize_pitch_line_color_env))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::time_of_day>("timeOfDay")
        .in_group(word(kGoalNetTimesOfDay), written_through(&normalize_time_of_day_env))
        .in_payload(),
    field<&GoalNetPhysicsAtmosphereConfig::weather>("weather")
        .in_group(word(kGoalNetWeathers), written_through(&normalize_weather_env))
        .in_payload(),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<GoalNetPhysicsShown> kGoalNetPhysicsShownFields[] = {
    field<&GoalNetPhysicsShown::shot_speed_mps>("shotSpeedMps")
        .in_group(fraction(5.0f, 55.0f))
        .computed()
        .in_payload(),
    field<&GoalNetPhysicsShown::peak_pocket_bulge_m>("peakPocketBulgeM")
        .in_group(fraction(0.0f, 2.0f))
        .computed()
        .in_payload(),
    field<&GoalNetPhysicsShown::floodlights_active>("floodlightsActive")
        .in_group(on_off())
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kGoalNetPhysicsGroup = document_group_with_shown<kGoalNetPhysicsConfigFields, kGoalNetPhysicsShownFields>("goalNetPhysics");

}  // namespace quor::jov
