// Runtime audit options of the match AI directors: the runtime prints build(argument) plus "\n".
// Each builder makes a fresh director, applies the argument as that director's preset (or lab kind) and
// returns its document; how an unknown argument is answered is the director's own rule.
#pragma once

#include <span>
#include <string_view>

#include "jov/rules/common/audit_option.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"

namespace quor::jov {

/// Slugs the match lab audit accepts, the default first.
inline constexpr std::string_view kMatchLabAuditKinds[] = {"tactical-phase", "role-profile", "goalkeeper-press", "kit",
                                                           "set-piece"};

/// One audit option with the arguments its help text lists.
struct MatchAiAuditOption {
    RuleAuditOption audit;
    std::span<const std::string_view> arguments;
};

/// option, default argument, builder; arguments offered.
inline constexpr MatchAiAuditOption kMatchAiAuditOptions[] = {
    {{"--setpiece-audit", "free-kick", &setpiece_audit_document}, kSetPiecePresetNames},
    {{"--match-lab-audit", "tactical-phase", &match_lab_audit_document}, kMatchLabAuditKinds},
    {{"--street-match-audit", "turf-court", &street_match_audit_document}, kStreetMatchPresetNames},
    {{"--ai-v3-decision-audit", "v3-box-threat-override", &ai_v3_decision_audit_document}, kAiV3DecisionAuditPresetIds},
    {{"--wasm-ffi-gpf-audit", "v3-telemetry-full-ffi", &wasm_ffi_gpf_audit_document}, kWasmFfiGpfPresetIds},
    {{"--mind-manager-tactical-audit", "centennial-elite-chase", &mind_manager_tactical_audit_document},
     kMindManagerTacticalPresetIds},
    {{"--training-teamai-fl-audit", "target-drill-fl-authority", &training_teamai_fl_audit_document},
     kTrainingTeamAiFlPresetIds},
};

}  // namespace quor::jov
