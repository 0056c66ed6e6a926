/*
 * Appends the career screen to the page's address only after a list check, so "finances" gives
 * "index.html#career-finances".
 */
#include "jov/workspace_groups/club_economy_record.h"

#include <string>
#include <string_view>

#include "jov/rules/common/group_read.h"

namespace quor::jov {

std::string ClubEconomyWorkspaceSnapshot::build_career_screen_route() const {
    // "hub" is a listed word but has no suffix of its own, so it shares the plain address with
    // unlisted text.
    if (detail::is_listed(kClubEconomyCareerScreens, career_screen) && career_screen != "hub") return "index.html#career-" + career_screen;
    return "index.html#career";
}

}  // namespace quor::jov
