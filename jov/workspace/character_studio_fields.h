// The character studio group's field rows and its group in the workspace document: the reader, the writer, the
// character page's sliders and the character payload all take their keys and ranges from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/lab_group.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order; the payload carries every one as the group writes it.
inline constexpr Field<CharacterAppearanceSnapshot> kCharacterStudioFields[] = {
    field<&CharacterAppearanceSnapshot::hair_style>("hairStyle")
        .in_group(word(CharacterAppearanceSnapshot::kHairStyles))
        .in_payload(),
    field<&CharacterAppearanceSnapshot::beard_style>("beardStyle")
        .in_group(word(CharacterAppearanceSnapshot::kBeardStyles))
        .in_payload(),
    field<&CharacterAppearanceSnapshot::hair_hex>("hairHex").in_group(hex_color()).in_payload(),
    field<&CharacterAppearanceSnapshot::skin_hex>("skinHex").in_group(hex_color()).in_payload(),
    field<&CharacterAppearanceSnapshot::boots_hex>("bootsHex").in_group(hex_color()).in_payload(),
    field<&CharacterAppearanceSnapshot::height_m>("heightM").in_group(fraction(1.65f, 2.06f)).in_payload(),
    field<&CharacterAppearanceSnapshot::build_width>("buildWidth").in_group(fraction(0.85f, 1.18f)).in_payload(),
    field<&CharacterAppearanceSnapshot::shirt_number>("shirtNumber").in_group(unsigned_range(1, 99)).in_payload(),
};

/// The rows the character page slides.
inline constexpr const Field<CharacterAppearanceSnapshot>& kCharacterHeightRow = kCharacterStudioFields[5];
inline constexpr const Field<CharacterAppearanceSnapshot>& kCharacterBuildRow = kCharacterStudioFields[6];
inline constexpr const Field<CharacterAppearanceSnapshot>& kCharacterShirtRow = kCharacterStudioFields[7];

/// The group in the workspace document.
inline constexpr auto kCharacterStudioGroup = lab_group<kCharacterStudioFields>("characterStudio");

}  // namespace quor::jov
