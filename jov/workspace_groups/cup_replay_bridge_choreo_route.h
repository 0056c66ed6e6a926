// The route builder of the cup replay bridge choreo lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_flow/cup_replay_bridge_choreo_config.h"

namespace quor::jov {

/// The web game's address of the cup, replay, bridge and choreography lab for its config as the group holds it
/// (`group_form` of the config's table): the match, choreography editor, league or cup page, chosen by the
/// preset. The team and human counts and the slide version go through the config's normalisers, as the group
/// writes them (12 teams open the 8-team cup the document then holds); a word outside its list gives the page's
/// default.
std::string build_cup_replay_bridge_choreo_route(const CupReplayBridgeChoreoConfig& group);

}  // namespace quor::jov
