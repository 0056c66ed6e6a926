// The route builder of the crowd char net globe lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/presentation_labs/crowd_char_net_globe_config.h"

namespace quor::jov {

/// The web game's address of the crowd, character, net and globe lab for its config as the group holds it
/// (`group_form` of the config's table): the menu page with the crowd style, the goal architecture and the country
/// key; a value outside what the group accepts gives the page's default.
std::string build_crowd_char_net_globe_route(const CrowdCharNetGlobeConfig& group);

}  // namespace quor::jov
