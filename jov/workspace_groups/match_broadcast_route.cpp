/*
 * Builds the live match address from the camera station and the replay angle, each checked against
 * its own list.
 */
#include "jov/workspace_groups/match_broadcast_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/presentation/match_broadcast_fields.h"

namespace quor::jov {

std::string build_match_broadcast_route(const MatchBroadcastOffsideTurfConfig& group) {
    // With an unlisted station and an unlisted angle, the query is
    // from=studio&station=box-high&replay=behindGoal; the check runs before encoding because the
    // lists hold plain words.
    return "index.html#game?from=studio&station=" +
           detail::percent_encode(detail::is_listed(kBroadcastStationIds, group.station_id) ? group.station_id : "box-high") +
           "&replay=" +
           detail::percent_encode(detail::is_listed(kBroadcastReplayAngleIds, group.replay_angle) ? group.replay_angle
                                                                                         : "behindGoal");
}

}  // namespace quor::jov
