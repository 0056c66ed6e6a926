// Ordered set-piece takers of a routine, from the club's typed taker names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/tactics/name_matching.h"

namespace quor::jov {

/// The club's preferred takers as typed person names; an empty name names nobody.
struct TeamSetPieceTakersConfig {
    std::string fallback_taker;
    std::string penalty_taker;
    std::string free_kick_near_taker;
    std::string free_kick_long_taker;
    std::string corner_left_taker;
    std::string corner_right_taker;
    std::string throw_in_taker;
};

/// Roster ids for the routine ("penalty", "free-kick-near", "free-kick-long", "corner-left-attack",
/// "corner-right-attack", "throw-in"), in priority order without repeats; empty for any other id.
std::vector<std::string> resolve_set_piece_taker_priority(std::string_view routine,
                                                          const TeamSetPieceTakersConfig& takers,
                                                          const std::vector<SetPieceRosterEntry>& roster);

}  // namespace quor::jov
