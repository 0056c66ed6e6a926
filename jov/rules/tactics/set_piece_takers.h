// Ordered set-piece takers of a routine, from the club's typed taker names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/tactics/name_matching.h"
#include "jov/rules/tactics/player_skill_set_piece_config.h"

namespace quor::jov {


/// Roster ids for the routine ("penalty", "free-kick-near", "free-kick-long", "corner-left-attack",
/// "corner-right-attack", "throw-in"), in priority order without repeats; empty for any other id.
std::vector<std::string> resolve_set_piece_taker_priority(std::string_view routine,
                                                          const TeamSetPieceTakersConfig& takers,
                                                          const std::vector<SetPieceRosterEntry>& roster);

}  // namespace quor::jov
