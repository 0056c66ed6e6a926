/*
 * Maps the record's target screen to a fixed address by exact comparison.
 */
#include "jov/workspace_groups/career_sim_record.h"

#include <string>
#include <string_view>

namespace quor::jov {

std::string CareerSimWorkspaceSnapshot::build_career_sim_route() const {
    if (target_screen == "league-table") return "index.html#career-league";
    if (target_screen == "fixtures") return "index.html#career-fixtures";
    // "hub" lands here, as does any unlisted or empty word.
    return "index.html#career";
}

}  // namespace quor::jov
