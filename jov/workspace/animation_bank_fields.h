// The animation bank group's field rows and its group in the workspace document: the reader and the writer take
// their keys and limits from these rows.
#pragma once

#include "jov/lab/animation_bank_snapshot.h"
#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<AnimationBankSnapshot> kAnimationBankFields[] = {
    field<&AnimationBankSnapshot::total_clips>("totalClips").in_group(unsigned_range(0, 100000)),
    field<&AnimationBankSnapshot::looped_clips>("loopedClips").in_group(unsigned_range(0, 100000)),
    field<&AnimationBankSnapshot::contact_marked_clips>("contactMarkedClips").in_group(unsigned_range(0, 100000)),
    field<&AnimationBankSnapshot::families_count>("familiesCount").in_group(unsigned_range(0, 10000)),
    field<&AnimationBankSnapshot::goalkeeper_clips>("goalkeeperClips").in_group(unsigned_range(0, 100000)),
    field<&AnimationBankSnapshot::celebration_clips>("celebrationClips").in_group(unsigned_range(0, 100000)),
    field<&AnimationBankSnapshot::locomotion_clips>("locomotionClips").in_group(unsigned_range(0, 100000)),
};

/// The group in the workspace document.
inline constexpr auto kAnimationBankGroup = document_group<kAnimationBankFields>("animationBank");

}  // namespace quor::jov
