// The stadium environment group's field rows and its group in the workspace document: the reader, the writer, the
// stadium page's net sliders and the stadium payload take their keys and ranges from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/lab_group.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::jov {

/// Every text of the stadium: as given, an alias's canonical value, or the field's default (by its key).
inline constexpr Rule<std::string> kStadiumText = text_through_keyed(&normalize_stadium_text);

/// The group's rows, fields in record order; the payload carries every one as the group writes it.
inline constexpr Field<StadiumEnvironmentSnapshot> kStadiumEnvironmentFields[] = {
    field<&StadiumEnvironmentSnapshot::pitch_style>("pitchStyle").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::grass_style>("grassStyle").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::pitch_condition>("pitchCondition").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::pitch_line_color>("pitchLineColor").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::weather>("weather").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::time_of_day>("timeOfDay").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::goal_style>("goalStyle").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::goal_net_system>("goalNetSystem").in_group(kStadiumText).in_payload(),
    field<&StadiumEnvironmentSnapshot::net_tension>("netTension").in_group(fraction(0.4f, 2.0f)).in_payload(),
    field<&StadiumEnvironmentSnapshot::net_damping>("netDamping").in_group(fraction(0.4f, 2.0f)).in_payload(),
};

/// The rows the stadium page slides.
inline constexpr const Field<StadiumEnvironmentSnapshot>& kStadiumNetTensionRow = kStadiumEnvironmentFields[8];
inline constexpr const Field<StadiumEnvironmentSnapshot>& kStadiumNetDampingRow = kStadiumEnvironmentFields[9];

/// The group in the workspace document.
inline constexpr auto kStadiumEnvironmentGroup = lab_group<kStadiumEnvironmentFields>("stadiumEnvironment");

}  // namespace quor::jov
