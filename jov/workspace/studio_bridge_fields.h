// The studio bridge group's field rows and its group in the workspace document: the reader, the writer, the live
// director page's speed gear slider and the camera and assist page's gear buttons take their keys and ranges from
// these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/studio_club_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<StudioBridgeSnapshot> kStudioBridgeFields[] = {
    field<&StudioBridgeSnapshot::game_speed_gear>("gameSpeedGear").in_group(wrapped(1, 4)),
    field<&StudioBridgeSnapshot::watch_mode>("watchMode").in_group(on_off()),
    field<&StudioBridgeSnapshot::skip_ceremony>("skipCeremony").in_group(on_off()),
    field<&StudioBridgeSnapshot::active_zavoni_category>("activeZavoniCategory").in_group(free_text_or_empty(32)),
};

/// The speed gear row the launcher slides.
inline constexpr const Field<StudioBridgeSnapshot>& kStudioBridgeGearRow =
    row_named(kStudioBridgeFields, "gameSpeedGear");

/// The group in the workspace document.
inline constexpr auto kStudioBridgeGroup = document_group<kStudioBridgeFields>("studioBridge");

}  // namespace quor::jov
