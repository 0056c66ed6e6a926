// The route builder of the morale tutorial clock lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/tactics/morale_tutorial_clock_config.h"

namespace quor::jov {

/// The web game's address of the morale, tutorial and clock lab for its config as the group holds it
/// (`group_form` of the config's table): the first-run tutorial with the sample club, whatever the config holds.
std::string build_tutorial_bootstrap_route(const MoraleTutorialClockConfig& group);

}  // namespace quor::jov
