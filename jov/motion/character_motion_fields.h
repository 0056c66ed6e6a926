// The field rows of the character motion lab's settings record (`character_motion_record.h`): each group key, its
// read rule and the payload's keys. Only what reads or writes the group or builds the payload includes them; the
// record itself stays plain data.
#pragma once

#include "jov/motion/character_motion_record.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, every one taken back by the pull and in the "apply_character_motion_morph" payload.
inline constexpr Field<CharacterMotionMorphRecord> kCharacterMotionMorphRecordFields[] = {
    field<&CharacterMotionMorphRecord::mode>("mode").in_group(word(kCharacterMotionModes)).in_payload(),
    field<&CharacterMotionMorphRecord::morph_preset>("morphPreset")
        .in_group(word(kCharacterMorphPresets))
        .in_payload(),
    field<&CharacterMotionMorphRecord::from_anim_state>("fromAnimState")
        .in_group(whole_text(1, 48))
        .in_payload(),
    field<&CharacterMotionMorphRecord::anim_state>("animState").in_group(whole_text(1, 48)).in_payload(),
    field<&CharacterMotionMorphRecord::anim_once>("animOnce").in_group(on_off()).in_payload(),
    field<&CharacterMotionMorphRecord::aerial_kind>("aerialKind")
        .in_group(word(kCharacterAerialKinds))
        .in_payload(),
    field<&CharacterMotionMorphRecord::aerial_progress>("aerialProgress")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload(),
    field<&CharacterMotionMorphRecord::aerial_power>("aerialPower")
        .in_group(fraction(0.35f, 1.0f))
        .in_payload(),
    field<&CharacterMotionMorphRecord::gk_archetype>("gkArchetype")
        .in_group(word(kCharacterGkArchetypes))
        .in_payload(),
    field<&CharacterMotionMorphRecord::gk_phase>("gkPhase").in_group(word(kCharacterGkPhases)).in_payload(),
    field<&CharacterMotionMorphRecord::gk_progress>("gkProgress").in_group(fraction(0.0f, 1.0f)).in_payload(),
    field<&CharacterMotionMorphRecord::smile_weight>("smileWeight")
        .in_group(fraction(-1.0f, 1.0f))
        .in_payload(),
    field<&CharacterMotionMorphRecord::mouth_open_weight>("mouthOpenWeight")
        .in_group(fraction(-1.0f, 1.0f))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCharacterMotionMorphGroup = document_group<kCharacterMotionMorphRecordFields>("characterMotionMorph");

}  // namespace quor::jov
