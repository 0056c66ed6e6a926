/*
 * Puts last_action into the live match address with percent-encoding only, so an empty action
 * gives an empty managerAction value.
 */
#include "jov/workspace_groups/manager_discipline_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/tactics/manager_discipline_fields.h"

namespace quor::jov {

std::string build_manager_route(const ManagerDisciplineRecord& group) {
    return "index.html#game?managerAction=" + detail::percent_encode(group.last_action) + "&skip=1";
}

}  // namespace quor::jov
