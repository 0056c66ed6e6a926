// The referee group's field rows and its group in the workspace document: the reader and the writer take their
// keys and ranges from these rows.
#pragma once

#include "jov/lab/lab_referee.h"
#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, fields in record order (the severities and the penalty area stay the studio's).
inline constexpr Field<RefereeConfig> kRefereeFields[] = {
    field<&RefereeConfig::strictness>("strictness").in_group(fraction(0.05f, 1.0f)),
    field<&RefereeConfig::advantage_window_sec>("advantageWindowSec").in_group(fraction(0.5f, 6.0f)),
    field<&RefereeConfig::offside_tolerance_m>("offsideToleranceM").in_group(fraction(0.0f, 0.5f)),
};

/// The group in the workspace document.
inline constexpr auto kRefereeGroup = document_group<kRefereeFields>("referee");

}  // namespace quor::jov
