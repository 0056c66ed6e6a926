// The route builder of the workforce contracts lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/workforce_contracts_config.h"

namespace quor::jov {

/// The workforce and contracts lab's route: the career screen with the department, the position and the squad
/// role, over the settings as the group holds them (a word of no list gives "technical", "CF" or "star").
std::string build_workforce_contracts_route(const WorkforceContractsConfig& held);

}  // namespace quor::jov
