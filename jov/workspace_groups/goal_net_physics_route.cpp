/*
 * Builds the live match address from four words of the config, each checked against its own list
 * before it is percent-encoded. The checks do not affect each other, so one unlisted word leaves
 * the other three as stored.
 */
#include "jov/workspace_groups/goal_net_physics_route.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"

namespace quor::jov {

std::string build_goal_net_route(const GoalNetPhysicsAtmosphereConfig& group) {
    const GoalNetPhysicsAtmosphereConfig& g = group;
    // The explicit string_view gives both arms of the choice one type, so picking a word copies no
    // text.
    const std::string_view style = detail::is_listed(kGoalNetGoalStyles, g.goal_style) ? std::string_view(g.goal_style) : "broadcast";
    const std::string_view system = detail::is_listed(kGoalNetSystems, g.net_system) ? std::string_view(g.net_system) : "balanced";
    const std::string_view time = detail::is_listed(kGoalNetTimesOfDay, g.time_of_day) ? std::string_view(g.time_of_day) : "afternoon";
    const std::string_view sky = detail::is_listed(kGoalNetWeathers, g.weather) ? std::string_view(g.weather) : "sunny";
    return "index.html#game?goalStyle=" + detail::percent_encode(style) +
           "&netSystem=" + detail::percent_encode(system) + "&time=" + detail::percent_encode(time) +
           "&weather=" + detail::percent_encode(sky);
}

}  // namespace quor::jov
