// The ten two-letter role codes of a team's positions, goalkeeper first.
#pragma once

#include <string_view>

namespace quor::jov {

/// "GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "CF".
inline constexpr std::string_view kTeamRoleCodes[] = {"GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "CF"};

}  // namespace quor::jov
