// The choreography group's field rows and its group in the workspace document: the reader, the writer, the
// choreography page's speed slider and its preview payload take their keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order; the preview payload carries all but the phase count and duration, as
/// the group writes them.
inline constexpr Field<ChoreographyWorkspaceSnapshot> kChoreographyFields[] = {
    field<&ChoreographyWorkspaceSnapshot::active_id>("activeId")
        .in_group(cut_checked(64, &ChoreographyWorkspaceSnapshot::is_valid_id))
        .in_payload(),
    field<&ChoreographyWorkspaceSnapshot::type>("type")
        .in_group(text_through(&ChoreographyWorkspaceSnapshot::anim_or_scene))
        .in_payload(),
    field<&ChoreographyWorkspaceSnapshot::ball_mode>("ballMode")
        .in_group(text_through(&ChoreographyWorkspaceSnapshot::listed_ball_mode))
        .in_payload(),
    field<&ChoreographyWorkspaceSnapshot::speed_scale>("speedScale").in_group(fraction(0.25f, 2.5f)).in_payload(),
    field<&ChoreographyWorkspaceSnapshot::side_sign>("sideSign")
        .in_group(low_bits_through(&ChoreographyWorkspaceSnapshot::side_of))
        .in_payload(),
    field<&ChoreographyWorkspaceSnapshot::loop>("loop").in_group(on_off()).in_payload(),
    field<&ChoreographyWorkspaceSnapshot::retime_enabled>("retimeEnabled").in_group(on_off()).in_payload(),
    field<&ChoreographyWorkspaceSnapshot::phase_count>("phaseCount").in_group(unsigned_range(1, 32)),
    field<&ChoreographyWorkspaceSnapshot::duration_sec>("durationSec").in_group(fraction(0.1f, 60.0f)),
};

/// The speed row the choreography page slides.
inline constexpr const Field<ChoreographyWorkspaceSnapshot>& kChoreographySpeedRow =
    row_named(kChoreographyFields, "speedScale");

/// The group in the workspace document.
inline constexpr auto kChoreographyGroup = document_group<kChoreographyFields>("choreography");

}  // namespace quor::jov
