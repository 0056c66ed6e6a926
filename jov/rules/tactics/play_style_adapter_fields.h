// The field rows of the play style adapter lab's settings record (`play_style_adapter_record.h`): each group key,
// its read rule, what the pull takes back and the payload's keys. Only what reads or writes the group or builds the
// payload includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/tactics/play_style_adapter_record.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_playstyle_adapter" payload. The pull gives the director the formation;
/// the focused player's styles, the cost and the squad order switch are what the lab shows.
inline constexpr Field<PlayStyleAdapterRecord> kPlayStyleAdapterRecordFields[] = {
    field<&PlayStyleAdapterRecord::formation>("formation")
        .in_group(word(kPlayStyleAdapterFormations))
        .in_payload(),
    field<&PlayStyleAdapterRecord::focus_playing_style>("focusPlayingStyle")
        .in_group(whole_text(1, 48))
        .computed()
        .in_payload(),
    field<&PlayStyleAdapterRecord::focus_play_style>("focusPlayStyle")
        .in_group(whole_text(1, 48))
        .computed()
        .in_payload(),
    field<&PlayStyleAdapterRecord::active_play_style_count>("activePlayStyleCount")
        .in_group(truncated(0, 30))
        .computed()
        .in_payload(),
    field<&PlayStyleAdapterRecord::total_affinity_cost>("totalAffinityCost")
        .in_group(truncated(0, 66))
        .computed()
        .in_payload(),
    field<&PlayStyleAdapterRecord::preserve_squad_order>("preserveSquadOrder")
        .in_group(on_off())
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kPlayStyleAdapterGroup = document_group<kPlayStyleAdapterRecordFields>("playStyleAdapter");

}  // namespace quor::jov
