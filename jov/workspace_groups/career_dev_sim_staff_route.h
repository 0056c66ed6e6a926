// The route builder of the career dev sim staff lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/career_dev_sim_staff_config.h"

namespace quor::jov {

/// The web game's address of the career development, simulation and staff lab for its config as the group holds
/// it (`group_form` of the config's table): the career club page with the development focus, the tactical style
/// and the pay period; a value outside what the group accepts gives the page's default.
std::string build_career_dev_sim_staff_route(const CareerDevSimStaffConfig& group);

}  // namespace quor::jov
