// The route builder of the player motor perf lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_physics/player_motor_perf_record.h"

namespace quor::jov {

/// The web game's address of the player motor lab for its record as the group holds it (`group_form` of the
/// record's table): the player motor page with the preset and dribble pocket (unlisted ones giving
/// "sprint-carry-arc" and "sprint").
std::string build_player_motor_route(const PlayerMotorPerfRecord& group);

}  // namespace quor::jov
