/*
 * Turns the lab's config into one of four page addresses. The preset id alone selects the page,
 * and each branch returns at once, reading only the fields its page needs. Words are given with
 * their list and a fallback.
 */
#include "jov/workspace_groups/contract_hair_launch_penalty_route.h"

#include <string>

#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_contract_hair_launch_penalty_route(const ContractHairLaunchPenaltyConfig& group) {
    const ContractHairLaunchPenaltyConfig& g = group;
    // The std::string around the flag is needed: two character pointers cannot be joined with +.
    if (g.preset_id == "contract-review-online-live-sudden-death")
        return "index.html#team-facility?from=studio&chlp=1&minigame=consolePenalty&sd=" +
               std::string(g.sudden_death ? "1" : "0");
    // The brush size is passed with the limits 6 and 48.
    if (g.preset_id == "free-agent-hair-clear-route-recover-watch-only")
        return "character-studio.html?from=studio&chlp=1&hairTool=" +
               route_word_as_is(g.hair.active_tool, kHairTools, "paint") +
               "&brush=" + route_number(g.hair.brush_px, 6, 48);
    if (g.preset_id == "contract-rejected-hair-strip-versus-blocked")
        return "index.html#career-transfers?from=studio&chlp=1&role=" +
               route_word_as_is(g.squad_role, kContractSquadRoles, "star");
    // The match page is the fallback for every preset not matched above.
    return "index.html#game?from=studio&chlp=1&sides=" +
           route_word_as_is(g.launch.side_select_mode, kSideSelectModes, "free") +
           "&lab=" + route_word_as_is(g.launch.native_lab, kLaunchNativeLabs, "none");
}

}  // namespace quor::jov
