// The route builder of the master host orchestrator lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/online/master_host_orchestrator_config.h"

namespace quor::jov {

/// The web game's address of the master host orchestrator lab for its config as the group holds it: the life
/// mode, the online career or the native match page, chosen by the preset; a value outside what the group
/// accepts gives the page's default.
std::string build_master_host_orchestrator_route(const MasterHostOrchestratorConfig& group);

}  // namespace quor::jov
