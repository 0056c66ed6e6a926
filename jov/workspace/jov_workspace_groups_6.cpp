// Part 6 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "facility_decor_lineup" to "wasm_ffi_gpf", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/rules/career_labs/workforce_contracts_fields.h"
#include "jov/rules/club/career_ops_fields.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/rules/presentation/match_broadcast_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov::detail {
namespace {

constexpr WorkspaceGroupEntry kWorkspaceGroupsPart6[] = {
    group<&JovProjectWorkspace::facility_decor_lineup, kFacilityDecorLineupGroup>(),
    group<&JovProjectWorkspace::match_broadcast_offside, kMatchBroadcastOffsideGroup>(),
    group<&JovProjectWorkspace::career_ops_staff_ticket, kCareerOpsStaffTicketGroup>(),
    group<&JovProjectWorkspace::pad_trace_realism, kPadTraceRealismGroup>(),
    group<&JovProjectWorkspace::match_handoff_auth, kMatchHandoffAuthGroup>(),
    group<&JovProjectWorkspace::workforce_contracts, kWorkforceContractsGroup>(),
    group<&JovProjectWorkspace::ai_v3_decision_audit, kAiV3DecisionAuditGroup>(),
    group<&JovProjectWorkspace::wasm_ffi_gpf, kWasmFfiGpfGroup>(),
};

}  // namespace

std::span<const WorkspaceGroupEntry> workspace_groups_part_6() {
    return kWorkspaceGroupsPart6;
}

}  // namespace quor::jov::detail
