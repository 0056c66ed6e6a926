// The transfer scout lab's field rows and its group in the workspace document.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/transfer_scout_record.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<TransferScoutWorkspaceSnapshot> kTransferScoutFields[] = {
    field<&TransferScoutWorkspaceSnapshot::scout_role_id>("scoutRoleId").in_group(word(kTransferScoutRoles)),
    field<&TransferScoutWorkspaceSnapshot::scout_quality>("scoutQuality").in_group(rounded(40, 99)),
    field<&TransferScoutWorkspaceSnapshot::base_accuracy_pct>("baseAccuracyPct").in_group(rounded(40, 95)),
    field<&TransferScoutWorkspaceSnapshot::base_candidate_capacity>("baseCandidateCapacity").in_group(rounded(1, 20)),
    field<&TransferScoutWorkspaceSnapshot::region_focus>("regionFocus").in_group(word(kTransferScoutRegionFocuses)),
    field<&TransferScoutWorkspaceSnapshot::transfer_budget>("transferBudget").in_group(rounded(0, 10000000)),
    field<&TransferScoutWorkspaceSnapshot::market_screen>("marketScreen").in_group(word(kTransferScoutMarketScreens)),
};

/// The lab's group in the workspace document.
inline constexpr auto kTransferScoutGroup = document_group<kTransferScoutFields>("transferScout");

}  // namespace quor::jov
