/*
 * Prepares formation, step and AI mode once, then picks the online match, the tutorial or the
 * ordinary match address in that order.
 */
#include "jov/workspace_groups/live_match_runtime_route.h"

#include <string>

#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_live_match_runtime_route(const LiveMatchRuntimeConfig& group) {
    const LiveMatchRuntimeConfig& g = group;
    const std::string shape = route_word(g.formation, kLiveMatchRuntimeFormations, "4-3-3");
    const std::string step = route_word(g.tutorial_step_id, kLiveMatchTutorialStepIds, "beat_defender");
    const std::string ai = route_number(g.ai_v3_mode, 0, 2);
    // This test comes first, so a live online career wins over the tutorial preset, and its
    // address carries no step.
    if (g.online_career_live) return "index.html#game?from=studio&lmrt=1&online=1&formation=" + shape + "&v3=" + ai;
    // With this preset, 15 completed steps still open the tutorial and 16 go on to the match
    // address.
    if (g.tutorial_completed_steps <= 15 && g.preset_id == "online-pause-tutorial-complete")
        return "index.html#training?from=studio&lmrt=1&tutorial=1&step=" + step;
    return "index.html#game?from=studio&lmrt=1&formation=" + shape + "&v3=" + ai + "&step=" + step;
}

}  // namespace quor::jov
