/*
 * Maps the market screen to one of four fixed addresses; "transfers" has no test of its own, since
 * the last return covers it.
 */
#include "jov/workspace_groups/transfer_scout_record.h"

#include <string>
#include <string_view>

namespace quor::jov {

std::string TransferScoutWorkspaceSnapshot::build_transfer_route() const {
    if (market_screen == "scouting") return "index.html#career-scouting";
    if (market_screen == "incoming-offers") return "index.html#career-incoming-offers";
    if (market_screen == "squad") return "index.html#career-squad";
    return "index.html#career-transfers";
}

}  // namespace quor::jov
