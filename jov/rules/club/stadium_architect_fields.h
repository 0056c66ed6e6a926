// The field rows of the stadium architect lab's group record (`stadium_architect_record.h`): each group key, its
// read rule and the payload's keys. Only what reads or writes the group or builds the payload includes them; the
// record itself stays plain data.
#pragma once

#include "jov/rules/club/stadium_architect_record.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_stadium_architect" payload. The pull gives the architect the seats,
/// the paint, the lines, the four mascots and the budget; the target route is the lab's own,
/// which the record keeps as read.
inline constexpr Field<StadiumArchitectRecord> kStadiumArchitectRecordFields[] = {
    field<&StadiumArchitectRecord::seat_capacity>("seatCapacity")
        .in_group(rounded_through(&normalize_stadium_capacity))
        .in_payload(),
    field<&StadiumArchitectRecord::seat_color_hex>("seatColorHex").in_group(hex_color()).in_payload(),
    field<&StadiumArchitectRecord::line_quality>("lineQuality").in_group(rounded(0, 100)).in_payload(),
    field<&StadiumArchitectRecord::mascot_nw>("mascotNw").in_group(word(kStadiumMascotSlots)).in_payload(),
    field<&StadiumArchitectRecord::mascot_ne>("mascotNe").in_group(word(kStadiumMascotSlots)).in_payload(),
    field<&StadiumArchitectRecord::mascot_sw>("mascotSw").in_group(word(kStadiumMascotSlots)).in_payload(),
    field<&StadiumArchitectRecord::mascot_se>("mascotSe").in_group(word(kStadiumMascotSlots)).in_payload(),
    field<&StadiumArchitectRecord::budget>("budget").in_group(rounded(0, 10000000)).in_payload(),
    field<&StadiumArchitectRecord::target_route>("targetRoute")
        .in_group(word(kStadiumTargets))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kStadiumArchitectGroup = document_group<kStadiumArchitectRecordFields>("stadiumArchitect");

}  // namespace quor::jov
