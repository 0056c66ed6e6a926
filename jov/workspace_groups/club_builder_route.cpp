/*
 * Picks one of three fixed addresses by exact match on the target screen; an empty or unknown
 * target opens the builder.
 */
#include "jov/workspace_groups/club_builder_route.h"

#include <string>

#include "jov/rules/club/club_builder_fields.h"

namespace quor::jov {

std::string build_club_builder_route(const ClubBuilderRecord& group) {
    if (group.target_screen == "store") return "index.html#career-store";
    if (group.target_screen == "settings") return "index.html#career-settings";
    return "index.html#career-builder";
}

}  // namespace quor::jov
