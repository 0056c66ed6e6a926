/*
 * Builds the set-piece lab's address by appending optional parameters to a fixed start, so an
 * option that is off leaves no trace in it, and a home corner without hold ends after the kind.
 */
#include "jov/workspace_groups/set_piece_probe_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"

namespace quor::jov {

std::string build_setpiece_lab_route(const SetPieceProbeRecord& group) {
    std::string route = "cppmatch.html?lab=set-piece&kind=" + detail::percent_encode(group.kind);
    if (group.side == "away") route += "&side=away";
    if (group.kind == "free-kick") route += "&wall=" + detail::percent_encode(group.wall_band);
    if (group.hold) route += "&hold=1";
    return route;
}

}  // namespace quor::jov
