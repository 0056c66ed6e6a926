// The field rows of the club builder lab's settings record (`club_builder_record.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/club/club_builder_record.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_club_builder" payload. The pull gives the director the name and
/// the four shirt colours; the budget and the drafted count are what the builder shows, the screen the lab's own
/// (the record keeps it as read).
inline constexpr Field<ClubBuilderRecord> kClubBuilderRecordFields[] = {
    field<&ClubBuilderRecord::club_name>("clubName").in_group(free_text(48)).in_payload(),
    field<&ClubBuilderRecord::home_shirt_hex>("homeShirtHex").in_group(hex_color()).in_payload(),
    field<&ClubBuilderRecord::home_shorts_hex>("homeShortsHex").in_group(hex_color()).in_payload(),
    field<&ClubBuilderRecord::away_shirt_hex>("awayShirtHex").in_group(hex_color()).in_payload(),
    field<&ClubBuilderRecord::third_shirt_hex>("thirdShirtHex").in_group(hex_color()).in_payload(),
    field<&ClubBuilderRecord::starting_budget>("startingBudget")
        .in_group(rounded(0, 50000000))
        .computed()
        .in_payload(),
    field<&ClubBuilderRecord::owned_count>("ownedCount").in_group(rounded(0, 32)).computed().in_payload(),
    field<&ClubBuilderRecord::target_screen>("targetScreen")
        .in_group(word(kClubBuilderScreens))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kClubBuilderGroup = document_group<kClubBuilderRecordFields>("clubBuilder");

}  // namespace quor::jov
