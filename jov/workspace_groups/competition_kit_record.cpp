/*
 * Holds the rule tying the team count to the competition format, and builds the menu address that
 * opens the format's setup step.
 */
#include "jov/workspace_groups/competition_kit_record.h"

#include <string>
#include <string_view>

#include "jov/rules/common/group_read.h"

namespace quor::jov {

// The format is tested before the count: 12 teams give 16 in a league but 8 in a cup. A result
// passed in again with the same format comes back unchanged.
int CompetitionKitWorkspaceSnapshot::normalize_team_count(std::string_view format, int team_count) {
    if (format == "nations") return 8;
    if (format == "league") return team_count > 11 ? 16 : 8;
    if (team_count < 7) return 4;
    if (team_count < 13) return 8;
    if (team_count < 25) return 16;
    return 32;
}

std::string CompetitionKitWorkspaceSnapshot::build_competition_launch_route() const {
    const std::string_view scene = detail::is_listed(kCompetitionKitFormats, format) ? std::string_view(format) : "league";
    return "index.html#menu?scene=" + std::string(scene) + "&step=setup";
}

}  // namespace quor::jov
