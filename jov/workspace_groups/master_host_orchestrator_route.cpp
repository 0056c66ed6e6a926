/*
 * Picks one of three pages by preset_id and fills its query from the config values that page uses.
 * Only the chosen branch reads its values, so a bad career week, for example, has no effect on the
 * life mode address.
 */
#include "jov/workspace_groups/master_host_orchestrator_route.h"

#include <string>

#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_master_host_orchestrator_route(const MasterHostOrchestratorConfig& group) {
    const MasterHostOrchestratorConfig& g = group;
    if (g.preset_id == "fl-first-1v1-shot-complete")
        return "index.html#football-life?from=studio&mho=1&view=" +
               route_word(g.football_life.active_view, kMasterHostLifeViews, "hub") +
               "&pos=" + route_word(g.football_life.position, kMasterHostPositions, "CF") +
               "&locale=" + route_word(g.football_life.locale, kMasterHostLocales, "tr");
    // Season 0 becomes 1 and week 75 becomes 60; online=1 is fixed by the preset.
    if (g.preset_id == "online-lockstep-career-401")
        return "index.html#career?from=studio&mho=1&season=" + route_number(g.career_season, 1, 99) +
               "&week=" + route_number(g.career_week, 1, 60) + "&online=1";
    // Any other preset, an empty one included, ends here.
    return "cppmatch.html?from=studio&mho=1&purpose=" +
           route_word(g.fl_training_purpose, kMasterHostTrainingPurposes, "weekly_objective") +
           "&startup=" + route_word(g.engine_startup_state, kMasterHostStartupStates, "ready");
}

}  // namespace quor::jov
