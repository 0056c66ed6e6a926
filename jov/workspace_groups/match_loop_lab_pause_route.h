// The route builder of the match loop lab pause lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_flow/match_loop_lab_pause_config.h"

namespace quor::jov {

/// The web game's address of the match loop, lab runner and pause menu lab for its config as the group holds it:
/// the native match page for the two lab-runner presets, else the match page; a value outside what the group
/// accepts gives the page's default.
std::string build_match_loop_lab_pause_route(const MatchLoopLabPauseConfig& group);

}  // namespace quor::jov
