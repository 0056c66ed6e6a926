// The route builder of the ai v3 decision audit lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_ai/ai_v3_decision_audit_config.h"

namespace quor::jov {

/// The web game's address of the AI V3 decision audit lab for its config as the group holds it (`group_form` of the
/// config's table): the live match's AI audit with the delivery, the duty and the condition grade (unlisted ones
/// giving "near", "runner" and "B").
std::string build_ai_v3_decision_audit_route(const AiV3TacticalDecisionAuditConfig& group);

}  // namespace quor::jov
