/*
 * Turns the street match config into the set-up screen's address, settling venue and goal size
 * first so that a listed word or a default goes into the string.
 */
#include "jov/workspace_groups/street_match_route.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/match_ai/street_match_fields.h"

namespace quor::jov {

std::string build_street_setup_route(const StreetMatchConfigState& group) {
    const StreetMatchConfigState& g = group;
    // Both branches must be a string_view: a std::string beside a literal would make a temporary
    // string, and the view would point into it after it is gone.
    const std::string_view venue = detail::is_listed(kStreetVenues, g.venue_id) ? std::string_view(g.venue_id) : "turf-court";
    const std::string_view goal = g.goal_size == "mini" || g.goal_size == "medium" || g.goal_size == "full"
                                      ? std::string_view(g.goal_size)
                                      : "small";
    return "index.html#street?step=setup&size=" + std::to_string(std::clamp(g.side_size_outfield, 1, 6)) +
           "&gk=" + (g.goalkeeper_enabled ? "1" : "0") + "&venue=" + detail::percent_encode(venue) +
           "&goalSize=" + detail::percent_encode(goal) + "&mode=" + (g.control_mode == "team" ? "team" : "player") +
           "&offside=" + (g.offside ? "1" : "0") + "&throwIns=" + (g.throw_ins ? "1" : "0");
}

}  // namespace quor::jov
