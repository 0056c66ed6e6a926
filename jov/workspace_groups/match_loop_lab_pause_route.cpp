/*
 * Picks between two pages by preset and fills the query from the tick loop and lab runner
 * settings.
 */
#include "jov/workspace_groups/match_loop_lab_pause_route.h"

#include <string>

#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_match_loop_lab_pause_route(const MatchLoopLabPauseConfig& group) {
    const MatchLoopLabPauseConfig& g = group;
    const std::string gfx = route_word(g.tick_loop.graphics_profile, kMatchLoopGraphicsProfiles, "broadcast120");
    // The preset alone decides the page; the active lab is read only inside this branch, and frame
    // rate and online state are left out of its address.
    if (g.preset_id == "native-role-profile-ab-lab" || g.preset_id == "kit-lab-split-keyboard-replay")
        return "cppmatch.html?from=studio&mllp=1&lab=" +
               route_word(g.lab_runner.active_lab, kMatchLoopNativeLabs, "tactical-phase") + "&gfx=" + gfx;
    return "index.html#game?from=studio&mllp=1&gfx=" + gfx + "&fps=" + route_number(g.tick_loop.max_fps, 0, 120) +
           (g.tick_loop.online_lockstep_active ? "&online=1" : "");
}

}  // namespace quor::jov
