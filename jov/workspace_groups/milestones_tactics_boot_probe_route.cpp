/*
 * Picks one of four pages by exact match on route_mode, the match page taking any other value, and
 * fills in parameters from the config, which it only reads.
 */
#include "jov/workspace_groups/milestones_tactics_boot_probe_route.h"

#include <string>

#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_milestones_tactics_boot_probe_route(const MilestonesTacticsBootProbeConfig& group) {
    const MilestonesTacticsBootProbeConfig& g = group;
    // Prepared ahead of the mode tests because two addresses share it, menu and match; recovery
    // and training do without it.
    const std::string formation = route_word(g.formation, kTacticsFormations, "4-3-3");
    if (g.route_mode == "fl_recovery")
        return "index.html#football-life?view=development&mtbp=1&drill=" +
               route_word(g.weekly_drill_id, kWeeklyDrillIds, "drill_freekick");
    if (g.route_mode == "training")
        return "index.html#training?from=studio&mtbp=1&frames=" + route_number(g.frame_perf_frames, 128, 7200);
    if (g.route_mode == "menu") return "index.html#menu?from=studio&mtbp=1&formation=" + formation;
    return "index.html#game?from=studio&mtbp=1&formation=" + formation +
           "&cadence=" + route_number(g.cadence_ticks, 0, 100000);
}

}  // namespace quor::jov
