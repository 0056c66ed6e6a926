/*
 * Builds one relative address from two records: the settings give the page, outcome and
 * generation, the shown values give the game mode.
 */
#include "jov/workspace_groups/match_handoff_auth_route.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/online/match_handoff_auth_fields.h"

namespace quor::jov {

std::string build_match_handoff_auth_route(const MatchHandoffAuthDirectorConfig& held, const MatchHandoffAuthShown& shown) {
    // The query stands after the #, so a browser keeps it in the fragment and does not send it to
    // the server.
    const std::string_view page = held.handoff_mode == "training" ? "index.html#training" : "index.html#game";
    // Words are checked against their lists before encoding; a generation of 0 goes out as 1.
    return std::string(page) + "?from=studio&gameMode=" +
           detail::percent_encode(detail::is_listed(kMatchStatusGameModes, shown.game_mode) ? shown.game_mode : "Normal") +
           "&outcome=" +
           detail::percent_encode(detail::is_listed(kMatchOutcomes, held.match_outcome) ? held.match_outcome : "completed") +
           "&gen=" + std::to_string(std::clamp(held.career_generation, 1, 9999));
}

}  // namespace quor::jov
