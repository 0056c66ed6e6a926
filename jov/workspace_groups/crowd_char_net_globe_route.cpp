/*
 * Builds the menu page's address from the crowd style, goal architecture and country. The two
 * words are checked against lists; the country key is sanitized first and percent-encoded after,
 * so the sanitizer sees the raw key.
 */
#include "jov/workspace_groups/crowd_char_net_globe_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_crowd_char_net_globe_route(const CrowdCharNetGlobeConfig& group) {
    return "index.html#menu?from=studio&ccng=1&crowd=" + route_word(group.crowd_style, kCrowdStyles, "v2") +
           "&goal=" + route_word(group.goal_architecture, kGoalArchitectures, "broadcast-tower") +
           "&country=" + detail::percent_encode(sanitize_country_key(group.country_key));
}

}  // namespace quor::jov
