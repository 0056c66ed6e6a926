// The route builder of the live match runtime lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_flow/live_match_runtime_config.h"

namespace quor::jov {

/// The web game's address of the live match runtime lab for its config as the group holds it (`group_form` of
/// the config's table): the online match while a career match is live, the tutorial for the tutorial preset with
/// steps left, else the match with formation, AI generation and step; a value outside what the group accepts
/// gives the page's default.
std::string build_live_match_runtime_route(const LiveMatchRuntimeConfig& group);

}  // namespace quor::jov
