// The route builder of the training teamai lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_ai/training_teamai_config.h"

namespace quor::jov {

/// The web game's address of the training and team-AI lab for its config as the group holds it (`group_form` of
/// the config's table): the match page with the station, the role and the player model; a value outside what the
/// group accepts gives the page's default.
std::string build_training_teamai_fl_route(const TrainingTeamAiFlConfig& group);

}  // namespace quor::jov
