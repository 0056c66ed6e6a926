// The dribbling group's field rows and its group in the workspace document: the reader (after its start step),
// the writer and the autonomy and rhythm sliders of the gameplay page and the modular lab take their keys and ranges
// from these rows.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/match_tuning_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order; the profile is read by the start step.
inline constexpr Field<DribblingTuningSnapshot> kDribblingFields[] = {
    field<&DribblingTuningSnapshot::profile_id>("profileId").in_group(read_by_group<std::string>()),
    field<&DribblingTuningSnapshot::low_speed_ball_offset>("lowSpeedBallOffset").in_group(fraction(0.15f, 1.0f)),
    field<&DribblingTuningSnapshot::run_ball_offset>("runBallOffset").in_group(fraction(0.3f, 1.8f)),
    field<&DribblingTuningSnapshot::sprint_ball_offset>("sprintBallOffset").in_group(fraction(0.6f, 2.8f)),
    field<&DribblingTuningSnapshot::tether_spring>("tetherSpring").in_group(fraction(0.5f, 12.0f)),
    field<&DribblingTuningSnapshot::ball_autonomy>("ballAutonomy").in_group(fraction(0.0f, 1.0f)),
    field<&DribblingTuningSnapshot::foot_rhythm_weight>("footRhythmWeight").in_group(fraction(0.0f, 1.0f)),
    field<&DribblingTuningSnapshot::ballistic_touch_model>("ballisticTouchModel").in_group(fraction(0.0f, 1.0f)),
    field<&DribblingTuningSnapshot::knock_chase_gain>("knockChaseGain").in_group(fraction(0.0f, 1.0f)),
};

/// The rows the pages slide.
inline constexpr const Field<DribblingTuningSnapshot>& kDribblingProfileRow = row_named(kDribblingFields, "profileId");
inline constexpr const Field<DribblingTuningSnapshot>& kDribblingAutonomyRow =
    row_named(kDribblingFields, "ballAutonomy");
inline constexpr const Field<DribblingTuningSnapshot>& kDribblingRhythmRow =
    row_named(kDribblingFields, "footRhythmWeight");

/// The start step: a known profile replaces the whole record first; the numbers that follow override single values.
inline void start_dribbling(const nlohmann::json& group, DribblingTuningSnapshot& record) {
    std::string id;
    detail::read_enum(group, kDribblingProfileRow.group.key, id, &DribblingTuningSnapshot::is_valid_profile_id);
    if (!id.empty()) record = DribblingTuningSnapshot::preset_by_id(id);
}

/// The group in the workspace document.
inline constexpr auto kDribblingGroup = document_group<kDribblingFields, nullptr, &start_dribbling>("dribbling");

}  // namespace quor::jov
