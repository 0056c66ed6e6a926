// The field rows of the manager discipline lab's settings record (`manager_discipline_record.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/tactics/manager_discipline_record.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_manager_discipline" payload. The pull gives the director the owner's
/// lock; the action and the counts are what the match shows, the policy the lab's own.
inline constexpr Field<ManagerDisciplineRecord> kManagerDisciplineRecordFields[] = {
    field<&ManagerDisciplineRecord::last_action>("lastAction")
        .in_group(word(kManagerActionIds))
        .not_kept("the match's running state, which the pull does not restore")
        .in_payload(),
    field<&ManagerDisciplineRecord::evidence_quality>("evidenceQuality")
        .in_group(fraction(0.0f, 1.0f))
        .not_kept("the lab's own policy: its push writes the one it shows")
        .in_payload(),
    field<&ManagerDisciplineRecord::cooldown_ms>("cooldownMs")
        .in_group(truncated(30000, 180000))
        .not_kept("the lab's own policy: its push writes the one it shows")
        .in_payload(),
    field<&ManagerDisciplineRecord::substitutions_used>("substitutionsUsed")
        .in_group(truncated(0, 3))
        .not_kept("the match's running state, which the pull does not restore")
        .in_payload(),
    field<&ManagerDisciplineRecord::yellow_cards>("yellowCards")
        .in_group(truncated(0, 11))
        .not_kept("the match's running state, which the pull does not restore")
        .in_payload(),
    field<&ManagerDisciplineRecord::red_cards>("redCards")
        .in_group(truncated(0, 5))
        .not_kept("the match's running state, which the pull does not restore")
        .in_payload(),
    field<&ManagerDisciplineRecord::owner_sub_locked>("ownerSubLocked").in_group(on_off()).in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kManagerDisciplineGroup = document_group<kManagerDisciplineRecordFields>("managerDiscipline");

}  // namespace quor::jov
