// The career simulation lab's field rows and its group in the workspace document.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/career_sim_record.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<CareerSimWorkspaceSnapshot> kCareerSimFields[] = {
    field<&CareerSimWorkspaceSnapshot::division_level>("divisionLevel").in_group(rounded(1, 5)),
    field<&CareerSimWorkspaceSnapshot::home_identity>("homeIdentity").in_group(word(kCareerSimIdentities)),
    field<&CareerSimWorkspaceSnapshot::away_identity>("awayIdentity").in_group(word(kCareerSimIdentities)),
    field<&CareerSimWorkspaceSnapshot::matchday>("matchday").in_group(rounded(0, 38)),
    field<&CareerSimWorkspaceSnapshot::seed>("seed").in_group(seed()),
    field<&CareerSimWorkspaceSnapshot::target_screen>("targetScreen").in_group(word(kCareerSimTargets)),
};

/// The lab's group in the workspace document.
inline constexpr auto kCareerSimGroup = document_group<kCareerSimFields>("careerSim");

}  // namespace quor::jov
