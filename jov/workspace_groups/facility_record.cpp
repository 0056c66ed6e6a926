/*
 * Builds the facility tour's address step by step. The base already holds the "?", so each
 * optional part is added with "&".
 */
#include "jov/workspace_groups/facility_record.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"

namespace quor::jov {

std::string FacilityCampusWorkspaceSnapshot::build_facility_tour_route(bool open_minigame) const {
    std::string route = "index.html#team-facility?from=studio";
    if (!focus_room_id.empty()) route += "&room=" + detail::percent_encode(focus_room_id);
    // With the flag unset, the default record gives only "&room=lobby" after the base.
    if (open_minigame && !active_minigame_id.empty())
        route += "&activity=" + detail::percent_encode(active_minigame_id);
    return route;
}

}  // namespace quor::jov
