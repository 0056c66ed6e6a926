// The route builder of the street match lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_ai/street_match_config.h"

namespace quor::jov {

/// The web game's address of the street match lab for its config as the group holds it: the set-up screen with
/// size (held to 1..6), keeper, venue, goal size, mode and rules; a venue, goal size or mode outside what the
/// group accepts gives the screen's default.
std::string build_street_setup_route(const StreetMatchConfigState& group);

}  // namespace quor::jov
