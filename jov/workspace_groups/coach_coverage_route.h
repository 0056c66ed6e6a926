// The route builder of the coach coverage lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/tactics/coach_coverage_config.h"

namespace quor::jov {

/// The web game's address of the coach coverage lab for its config as the group holds it (`group_form` of the
/// config's table): the squad screen's tactics v3 view with the ball flight model ("engine", anything else
/// "realistic") and the defensive depth held to 1..100.
std::string build_coach_coverage_route(const CoachCoverageConfig& group);

}  // namespace quor::jov
