// Runtime audit options of the play-style adapter, coach coverage and player skill labs.
#pragma once

#include <array>

#include "jov/rules/common/audit_option.h"
#include "jov/rules/tactics/coach_coverage_director.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/player_skill_director.h"

namespace quor::jov {

/// option                    arguments                                                default
/// --squad-adapter-audit     4-3-3 | 4-4-2 | 3-5-2 (other texts keep 4-3-3)           4-3-3
/// --coach-coverage-audit    balanced-433 | gegenpress | narrow-overlap | broken-width balanced-433
/// --player-skill-audit      elite-striker | tiki-taka-mid | stopper-cb | sweeper-gk   elite-striker
inline constexpr std::array<RuleAuditOption, 3> kPlayerModelAuditOptions{{
    {"--squad-adapter-audit", "4-3-3", &squad_adapter_audit_document},
    {"--coach-coverage-audit", "balanced-433", &coach_coverage_audit_document},
    {"--player-skill-audit", "elite-striker", &player_skill_audit_document},
}};

}  // namespace quor::jov
