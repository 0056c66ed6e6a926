/*
 * Builds the career address from three stored words, each tested against its own list and replaced
 * by that parameter's default when it is not there, so one unknown word does not disturb the other
 * two.
 */
#include "jov/workspace_groups/workforce_contracts_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/career_labs/workforce_contracts_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {

std::string build_workforce_contracts_route(const WorkforceContractsConfig& held) {
    return "index.html#career?from=studio&dept=" +
           detail::percent_encode(detail::is_listed(kStaffDepartments, held.department) ? held.department : "technical") +
           "&pos=" + detail::percent_encode(detail::is_listed(kProcPlayerPositions, held.position) ? held.position : "CF") +
           "&role=" + detail::percent_encode(detail::is_listed(kTransferSquadRoles, held.squad_role) ? held.squad_role : "star");
}

}  // namespace quor::jov
