// The route builder of the route menu pad dialogue lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_flow/route_menu_pad_dialogue_config.h"

namespace quor::jov {

/// The web game's address of the route, menu, pad and dialogue lab for its config as the group holds it
/// (`group_form` of the config's table): the team facility page for the career kind, the street match for the
/// street kind, else the menu; a value outside what the group accepts gives the page's default.
std::string build_route_menu_pad_dialogue_route(const RouteMenuPadDialogueConfig& group);

}  // namespace quor::jov
