// The field rows of the match labs' settings record (`match_labs_record.h`): each group key, its read and write
// rules and the payload's keys. Only what reads or writes the group or builds the payload includes them; the record
// itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_ai/match_labs_record.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_match_labs" payload and taken back by the pull, the gameplay preset
/// first (it sets the keeper's line bias the row after it may override); the lab, case and context are held as
/// their slugs.
inline constexpr Field<MatchLabsRecord> kMatchLabsRecordFields[] = {
    field<&MatchLabsRecord::lab_kind>("labKind").in_group(slug_of(kNativeMatchLabSlugs)).in_payload(),
    field<&MatchLabsRecord::audit_case>("auditCase").in_group(slug_of(kTacticalAuditCaseSlugs)).in_payload(),
    field<&MatchLabsRecord::run_context>("runContext")
        .in_group(slug_of(kTacticalRunContextSlugs))
        .in_payload(),
    field<&MatchLabsRecord::gameplay_preset>("gameplayPreset")
        .in_group(whole_text(1, 40))
        .taken_by_preset()
        .in_payload(),
    field<&MatchLabsRecord::role_profile_defensive>("roleProfileDefensive")
        .in_group(on_off())
        .in_payload(),
    field<&MatchLabsRecord::players_in_box>("playersInBox").in_group(truncated(1, 10)).in_payload(),
    field<&MatchLabsRecord::audit_seed>("auditSeed").in_group(truncated(0, 9999999)).in_payload(),
    field<&MatchLabsRecord::target_speed>("targetSpeed").in_group(truncated(1, 24)).in_payload(),
    field<&MatchLabsRecord::gk_line_distance_bias>("gkLineDistanceBias")
        .in_group(fraction(-2.0f, 2.0f))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kMatchLabsGroup = document_group<kMatchLabsRecordFields>("matchLabs");

}  // namespace quor::jov
