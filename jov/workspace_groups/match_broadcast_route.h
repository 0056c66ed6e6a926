// The route builder of the match broadcast lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/presentation/match_broadcast_config.h"

namespace quor::jov {

/// The web game's address of the match broadcast lab for its config as the group holds it (`group_form` of the
/// config's table): the live match at the station and replay angle (unlisted ones giving "box-high" and
/// "behindGoal").
std::string build_match_broadcast_route(const MatchBroadcastOffsideTurfConfig& group);

}  // namespace quor::jov
