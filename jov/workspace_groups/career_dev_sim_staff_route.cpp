/*
 * Builds the career club page's address from three words of the config, each passed through
 * route_word with its own list and fallback.
 */
#include "jov/workspace_groups/career_dev_sim_staff_route.h"

#include <string>

#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_career_dev_sim_staff_route(const CareerDevSimStaffConfig& group) {
    // A development focus outside its list gives "focus=attack".
    return "index.html#career-club?from=studio&cdss=1&focus=" + route_word(group.dev_focus, kDevelopmentFocuses, "attack") +
           "&style=" + route_word(group.tactical_identity, kTacticalIdentities, "pressing") +
           "&pay=" + route_word(group.pay_period, kStaffPayPeriods, "monthly");
}

}  // namespace quor::jov
