// The route builder of the gamepad settlement lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/online/gamepad_settlement_config.h"

namespace quor::jov {

/// The web game's address of the gamepad and settlement lab for its config as the group holds it (`group_form` of
/// the config's table): the menu at the match type's scene with the gamepad preset (unlisted ones giving "cup" and
/// "technical").
std::string build_gamepad_settlement_route(const GamepadFriendlySettlementConfig& group);

}  // namespace quor::jov
