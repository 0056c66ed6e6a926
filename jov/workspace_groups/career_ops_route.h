// The route builder of the career ops lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/club/career_ops_config.h"

namespace quor::jov {

/// The career operations lab's route: the career screen with the development and training focus, over the
/// settings as the group holds them (a focus of no list gives the first).
std::string build_career_ops_route(const CareerOpsStaffTicketSessionConfig& held);

}  // namespace quor::jov
