// Runtime audit options of the manager and morale directors (option, default argument, builder).
#pragma once

#include <array>

#include "jov/rules/common/audit_option.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/morale_tutorial_director.h"

namespace quor::jov {

/// "--manager-audit" (scenario) and "--morale-tutorial-audit" (director preset).
inline constexpr std::array<RuleAuditOption, 2> kManagerMoraleAuditOptions = {{
    {"--manager-audit", "chase", &manager_audit_document},
    {"--morale-tutorial-audit", "derby-kickoff", &morale_tutorial_audit_document},
}};

}  // namespace quor::jov
