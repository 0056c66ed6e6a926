// The field rows of the tactics v3 lab's settings record (`tactics_v3_record.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/tactics/tactics_v3_record.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_tactics_v3_schema5" payload. The schema is read as 5 whatever version
/// it names; the pull applies the preset, then the plan takes the four instructions and the offside trap; the
/// moment and the focused role are the lab's own view, which its push writes as it shows them.
inline constexpr Field<TacticsV3Record> kTacticsV3RecordFields[] = {
    field<&TacticsV3Record::schema_version>("schemaVersion").in_group(fixed(5)).computed().in_payload(),
    field<&TacticsV3Record::active_moment>("activeMoment")
        .in_group(word(kTacticsMacroMomentIds))
        .not_kept("the lab's own view: its push writes the one it shows")
        .in_payload(),
    field<&TacticsV3Record::preset_id>("presetId")
        .in_group(word(kTacticsPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&TacticsV3Record::focus_archetype>("focusArchetype")
        .in_group(whole_text(1, 40))
        .not_kept("the lab's own view: its push writes the one it shows")
        .in_payload(),
    field<&TacticsV3Record::tempo>("tempo").in_group(word(kTacticsTempos)).in_payload(),
    field<&TacticsV3Record::line_height>("lineHeight").in_group(word(kTacticsLineHeights)).in_payload(),
    field<&TacticsV3Record::pressing_intensity>("pressingIntensity")
        .in_group(word(kTacticsPressingIntensities))
        .in_payload(),
    field<&TacticsV3Record::passing_directness>("passingDirectness")
        .in_group(word(kTacticsPassingDirectness))
        .in_payload(),
    field<&TacticsV3Record::offside_trap>("offsideTrap").in_group(on_off()).in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kTacticsPlanV3Group = document_group<kTacticsV3RecordFields>("tacticsPlanV3");

}  // namespace quor::jov
