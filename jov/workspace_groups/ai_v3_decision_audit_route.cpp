/*
 * Puts three fields of the audit config into a live-match address, giving each unlisted value a
 * fixed default first.
 */
#include "jov/workspace_groups/ai_v3_decision_audit_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"

namespace quor::jov {

std::string build_ai_v3_decision_audit_route(const AiV3TacticalDecisionAuditConfig& group) {
    // The grade enters the address unencoded, so this range check is what bounds it: 'C' stays,
    // while 'F' or 'c' becomes 'B'.
    const char grade = group.condition_grade >= 'A' && group.condition_grade <= 'E' ? group.condition_grade : 'B';
    return "index.html#game?from=studio&aiV3Audit=1&delivery=" +
           detail::percent_encode(detail::is_listed(kAiV3Deliveries, group.delivery) ? group.delivery : "near") +
           "&duty=" + detail::percent_encode(detail::is_listed(kAiV3Duties, group.assignment_duty) ? group.assignment_duty : "runner") +
           "&cond=" + std::string(1, grade);
}

}  // namespace quor::jov
