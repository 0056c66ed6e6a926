// The club override group's field rows and its group in the workspace document: the reader and the writer take
// their keys, lengths and colour rules from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/studio_club_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<ClubOverrideSnapshot> kClubOverrideFields[] = {
    field<&ClubOverrideSnapshot::club_name>("clubName").in_group(free_text(48)),
    field<&ClubOverrideSnapshot::short_code>("shortCode").in_group(text_through(&sanitize_short_code)),
    field<&ClubOverrideSnapshot::primary_hex>("primaryHex").in_group(hex_color()),
    field<&ClubOverrideSnapshot::secondary_hex>("secondaryHex").in_group(hex_color()),
    field<&ClubOverrideSnapshot::accent_hex>("accentHex").in_group(hex_color()),
};

/// The group in the workspace document.
inline constexpr auto kClubOverrideGroup = document_group<kClubOverrideFields>("clubOverride");

}  // namespace quor::jov
