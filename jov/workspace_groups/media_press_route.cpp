/*
 * Picks one of three fixed addresses by exact match on the record's target_screen; an empty or
 * unknown target ends on the social page.
 */
#include "jov/workspace_groups/media_press_route.h"

#include <string>

#include "jov/rules/club/media_press_fields.h"

namespace quor::jov {

std::string build_media_route(const MediaPressRecord& group) {
    const std::string& target_screen = group.target_screen;
    if (target_screen == "notifications") return "index.html#career-notifications";
    if (target_screen == "football-life") return "index.html#football-life";
    return "index.html#career-social";
}

}  // namespace quor::jov
