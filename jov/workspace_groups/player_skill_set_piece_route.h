// The route builder of the player skill set piece lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/tactics/player_skill_set_piece_config.h"

namespace quor::jov {

/// The web game's address of the player skill and set-piece lab for its config as the group holds it
/// (`group_form` of the config's table): the squad screen at the routine and role (invalid ones giving
/// "free-kick-near" and "FW").
std::string build_skill_setpiece_route(const PlayerSkillSetPieceConfig& group);

}  // namespace quor::jov
