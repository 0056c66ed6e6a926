/*
 * Builds the squad screen address from a set-piece routine and a role. Each is looked up in its
 * own list and replaced alone when absent, so an unlisted role with a listed routine gives that
 * routine with "FW".
 */
#include "jov/workspace_groups/player_skill_set_piece_route.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/tactics/player_skill_set_piece_fields.h"

namespace quor::jov {

std::string build_skill_setpiece_route(const PlayerSkillSetPieceConfig& group) {
    const std::string_view routine = detail::is_listed(kPlayerSetPieceRoutines, group.routine) ? std::string_view(group.routine)
                                                                                      : "free-kick-near";
    const bool role_known = std::find(std::begin(kPlayerSkillRoles), std::end(kPlayerSkillRoles), group.role) !=
                            std::end(kPlayerSkillRoles);
    // This view points into the record's string or at a literal, and the encoding below uses it
    // while the record is still alive.
    const std::string_view shown_role = role_known ? std::string_view(group.role) : "FW";
    return "index.html#career-squad?setpiece=" + detail::percent_encode(routine) +
           "&role=" + detail::percent_encode(shown_role);
}

}  // namespace quor::jov
