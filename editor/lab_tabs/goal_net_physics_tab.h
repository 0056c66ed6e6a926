// The goal-net physics and pitch lighting lab tab: a goal style, a net system and a shot into it (the cloth impact
// simulated on demand and kept between frames), the ball, pitch, time of day and weather with the ball-surface and
// lighting answers, the preview staged in the stadium, the workspace group "goalNetPhysics" and the
// "apply_goal_net_physics_atmosphere" command. A page on the kit's column steps.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/goal_net_physics_lab.h"
#include "editor/labs/lab_kit.h"
#include "jov/rules/match_physics/goal_net_cloth.h"
#include "jov/rules/match_physics/goal_net_physics_config.h"

namespace quor::jov {
class GoalNetPhysicsAtmosphereDirector;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct GoalNetPhysicsLab {
    jov::GoalNetPhysicsAtmosphereDirector& director;
    jov::GoalNetPhysicsGroupRecord& record;  ///< its workspace group record: the config and what the lab shows
};

/// The shot kinds, ball physics ids and pitch conditions of the combos, in order.
std::span<const std::string_view> goal_net_shot_kinds();
std::span<const std::string_view> goal_net_ball_physics_ids();
std::span<const std::string_view> goal_net_pitch_conditions();
/// The twelve time / weather pairs of the sky combo: each time of day with each weather, "time / weather".
std::vector<std::string> goal_net_sky_items();

/// Simulates the configured impact into the tab's cache.
void resimulate_goal_net(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab);
/// Fills the cache when it is empty (the first draw).
void ensure_goal_net_impact(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab);
/// The payload of "apply_goal_net_physics_atmosphere" from the group record: the config's and the shown values' rows,
/// as the group writes them.
std::string goal_net_physics_payload(const jov::GoalNetPhysicsGroupRecord& record);

/// The result line (one text in both languages) over the cached impact.
std::string goal_net_physics_summary(const jov::GoalNetPhysicsAtmosphereDirector& director,
                                     const jov::GoalNetImpactTelemetry& impact);
/// The left column's dim line: frame name, net depths and the cached panel bulges.
std::string goal_net_frame_line(const jov::GoalNetPhysicsAtmosphereDirector& director,
                                const jov::GoalNetImpactTelemetry& impact);
/// The right column's lines: the ball on the surface, and the sky (dim).
std::string goal_net_surface_line(const jov::GoalNetPhysicsAtmosphereDirector& director);
std::string goal_net_sky_line(const jov::GoalNetPhysicsAtmosphereDirector& director);

/// Picks: a goal style, net system, shot kind or ball re-simulates the cache; every pick copies the config and what
/// the director shows into the group (lab::copy_config).
enum class GoalNetPick : std::uint8_t { GoalStyle, NetSystem, ShotKind, BallPhysics, PitchCondition };
void pick_goal_net_field(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab, GoalNetPick field,
                         std::string_view value);
/// The sky pair at the row of `goal_net_sky_items`.
void pick_goal_net_sky(const GoalNetPhysicsLab& lab, std::size_t row);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps goal_net_physics_steps(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab);
void run_goal_net_simulation(const GoalNetPhysicsLab& lab, GoalNetPhysicsTabState& tab, Language lang);

}  // namespace quor::editor
