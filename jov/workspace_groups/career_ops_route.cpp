/*
 * Builds the career screen's address from two focus words, each checked against its list before it
 * is percent-encoded.
 */
#include "jov/workspace_groups/career_ops_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/club/career_ops_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {

std::string build_career_ops_route(const CareerOpsStaffTicketSessionConfig& held) {
    // The check runs on the stored word, so an unlisted training focus becomes "flFocus=dribbling"
    // rather than its encoded text.
    return "index.html#career?from=studio&focus=" +
           detail::percent_encode(detail::is_listed(kCareerDevFocuses, held.dev_focus) ? held.dev_focus : "attack") +
           "&flFocus=" +
           detail::percent_encode(detail::is_listed(kFlTrainingFocuses, held.training_focus) ? held.training_focus : "dribbling");
}

}  // namespace quor::jov
