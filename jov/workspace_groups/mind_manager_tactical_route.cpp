/*
 * Builds a single match-page address from two records: the action and schema come from the results
 * and the formation from the config, so both should belong to the same run of the lab.
 */
#include "jov/workspace_groups/mind_manager_tactical_route.h"

#include <algorithm>
#include <string>

#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_mind_manager_tactical_route(const MindManagerTacticalAdapterConfig& group,
                                              const MindManagerTacticalResults& results) {
    return "index.html#game?from=studio&centennial=1&action=" +
           route_word(results.manager_action, kMindManagerActions, "baseline") +
           "&formation=" + route_word(group.formation_id, kTacticalPlanFormations, "4-3-3") +
           "&schema=" + std::to_string(std::clamp(results.target_schema, 3, 5));
}

}  // namespace quor::jov
