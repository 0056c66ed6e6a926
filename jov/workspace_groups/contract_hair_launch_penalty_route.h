// The route builder of the contract hair launch penalty lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/contract_hair_launch_penalty_config.h"

namespace quor::jov {

/// The web game's address of the contract, hair, launch and penalty lab for its config as the group holds it
/// (`group_form` of the config's table): the penalty mini-game, the hair editor, the transfers or the match page,
/// chosen by the preset; a value outside what the group accepts gives the page's default.
std::string build_contract_hair_launch_penalty_route(const ContractHairLaunchPenaltyConfig& group);

}  // namespace quor::jov
