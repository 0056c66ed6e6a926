// The route builder of the goal net physics lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_physics/goal_net_physics_config.h"

namespace quor::jov {

/// The web game's address of the goal-net lab for its config as the group holds it (`group_form` of the config's
/// table): the live match with goal style, net system, time of day and weather (ones outside their lists giving
/// "broadcast", "balanced", "afternoon" and "sunny").
std::string build_goal_net_route(const GoalNetPhysicsAtmosphereConfig& group);

}  // namespace quor::jov
