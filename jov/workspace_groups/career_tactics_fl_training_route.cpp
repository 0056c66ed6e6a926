/*
 * Picks one of three pages by the config's preset id and gives each its own query values, so
 * fields the chosen page does not use never reach the address.
 */
#include "jov/workspace_groups/career_tactics_fl_training_route.h"

#include <string>
#include <string_view>

#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/common/group_read.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_career_tactics_fl_training_route(const CareerTacticsFlTrainingConfig& group) {
    const CareerTacticsFlTrainingConfig& g = group;
    // The preset id is compared exactly; one matching neither test, even an empty one, goes on to
    // the transfer address at the end.
    if (g.preset_id == "insurance-lapsed-429-quota-unavailable")
        return "index.html#training?from=studio&ctft=1&type=" +
               route_word(g.session.activity, kCtftSessionActivities, "1v1") +
               "&focus=" + route_word(g.session.focus, kCtftSessionFocuses, "finishing");
    if (g.preset_id == "release-clause-subcap-pending")
        return "index.html#game?from=studio&ctft=1&tab=" +
               route_word(g.tactics_tab, kCtftTacticsTabs, "lineup") +
               "&formation=" + route_word(g.formation, kCtftFormations, "4-3-3") +
               "&subs=" + route_number(g.subs_used, 0, 5);
    // The transfer route goes in as it is, only once the list has it.
    const std::string_view route =
        detail::is_listed(kCtftTransferRoutes, g.transfer_route) ? std::string_view(g.transfer_route) : "#career-transfers";
    // The route brings its own "#", as the fallback "#career-transfers" does, so none is added
    // after "index.html".
    return "index.html" + std::string(route) + "?from=studio&ctft=1&round=" +
           route_number(g.negotiation_round, 1, 4) + "&sellOn=" + route_number(g.sell_on_pct, 0, 25);
}

}  // namespace quor::jov
