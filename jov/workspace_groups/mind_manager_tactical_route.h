// The route builder of the mind manager tactical lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_ai/mind_manager_tactical_config.h"

namespace quor::jov {

/// The web game's address of the mind, manager and tactical lab for its config as the group holds it
/// (`group_form` of the config's table) and its results: the match page with the manager's action, the formation and
/// the target schema; a value outside what the group accepts gives the page's default.
std::string build_mind_manager_tactical_route(const MindManagerTacticalAdapterConfig& group,
                                              const MindManagerTacticalResults& results);

}  // namespace quor::jov
