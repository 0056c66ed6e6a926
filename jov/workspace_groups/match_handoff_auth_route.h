// The route builder of the match handoff auth lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/online/match_handoff_auth_config.h"

namespace quor::jov {

/// The match hand-off and authority lab's route: the live match (or training, for a training hand-off) with
/// the game mode, the outcome and the generation, over the settings and shown values as the group holds them
/// (a game mode or outcome of no list gives the first, the generation is held to 1..9999).
std::string build_match_handoff_auth_route(const MatchHandoffAuthDirectorConfig& held, const MatchHandoffAuthShown& shown);

}  // namespace quor::jov
