// The player development lab's field rows and its group in the workspace document.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/development_budget_record.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<PlayerDevelopmentWorkspaceSnapshot> kDevelopmentBudgetFields[] = {
    field<&PlayerDevelopmentWorkspaceSnapshot::focus>("focus").in_group(word(kPlayerDevelopmentFocusAreas)),
    field<&PlayerDevelopmentWorkspaceSnapshot::intensity>("intensity").in_group(word(kPlayerDevelopmentIntensities)),
    field<&PlayerDevelopmentWorkspaceSnapshot::coach_temperament>("coachTemperament").in_group(word(kPlayerDevelopmentTemperaments)),
    field<&PlayerDevelopmentWorkspaceSnapshot::has_training_ground>("hasTrainingGround").in_group(on_off()),
    field<&PlayerDevelopmentWorkspaceSnapshot::has_gym>("hasGym").in_group(on_off()),
    field<&PlayerDevelopmentWorkspaceSnapshot::render_lod_bias>("renderLodBias").in_group(fraction(0.4f, 2.2f)),
    field<&PlayerDevelopmentWorkspaceSnapshot::target_screen>("targetScreen").in_group(word(kPlayerDevelopmentTargets)),
};

/// The lab's group in the workspace document.
inline constexpr auto kDevelopmentBudgetGroup = document_group<kDevelopmentBudgetFields>("playerDevelopment");

}  // namespace quor::jov
