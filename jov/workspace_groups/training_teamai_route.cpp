/*
 * Builds the address from three words, each passed to route_word with its own list and default
 * ("target", "CF", "jov"), so a list and its default must be changed together.
 */
#include "jov/workspace_groups/training_teamai_route.h"

#include <string>

#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_training_teamai_fl_route(const TrainingTeamAiFlConfig& group) {
    return "index.html#game?from=studio&trAiFl=1&station=" +
           route_word(group.station_id, kTrainingStationIds, "target") +
           "&role=" + route_word(group.role, kTeamRoleCodes, "CF") +
           "&model=" + route_word(group.player_model, kTrainingPlayerModels, "jov");
}

}  // namespace quor::jov
