// The route builder of the career tactics fl training lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/career_tactics_fl_training_config.h"

namespace quor::jov {

/// The web game's address of the career tactics lab for its config as the group holds it: the training, the
/// tactics or the transfer page, chosen by the preset; a value outside what the group accepts gives the page's
/// default.
std::string build_career_tactics_fl_training_route(const CareerTacticsFlTrainingConfig& group);

}  // namespace quor::jov
