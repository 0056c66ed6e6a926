// The field rows of the player skill set piece lab's settings record (`player_skill_set_piece_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/tactics/player_skill_set_piece_config.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need: the pull applies the
/// archetype preset, then takes the four stats and the routine (the role and position are the preset's); the
/// PlayStyles and takers stay out. The stats are held to 40..99 where the page edits them.
inline constexpr Field<PlayerSkillSetPieceConfig> kPlayerSkillSetPieceConfigFields[] = {
    field<&PlayerSkillSetPieceConfig::preset>("archetypePreset")
        .in_group(word(kPlayerSkillPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&PlayerSkillSetPieceConfig::role>("role")
        .in_group(word(kPlayerSkillRoles))
        .not_kept("the archetype preset's, which the pull applies")
        .in_payload(),
    field<&PlayerSkillSetPieceConfig::primary_position>("primaryPosition")
        .in_group(word(kPlayerPositionCodes))
        .not_kept("the archetype preset's, which the pull applies")
        .in_payload(),
    field<&PlayerSkillSetPieceConfig::stats, &CanonicalPlayerStats::dribbling>("dribblingStat", limits(40, 99))
        .in_group(truncated_to_limits())
        .in_payload()
        .edited(slider_hint("Dribbling (40-99)", "Dribling (40-99)", 40, 99)),
    field<&PlayerSkillSetPieceConfig::stats, &CanonicalPlayerStats::tight_possession>("tightPossessionStat",
                                                                                      limits(40, 99))
        .in_group(truncated_to_limits())
        .in_payload()
        .edited(slider_hint("Tight Poss (40-99)", "Dar Alan (40-99)", 40, 99)),
    field<&PlayerSkillSetPieceConfig::stats, &CanonicalPlayerStats::finishing>("finishingStat", limits(40, 99))
        .in_group(truncated_to_limits())
        .in_payload()
        .edited(slider_hint("Finishing (40-99)", "Bitiricilik (40-99)", 40, 99)),
    field<&PlayerSkillSetPieceConfig::stats, &CanonicalPlayerStats::low_pass>("lowPassStat", limits(40, 99))
        .in_group(truncated_to_limits())
        .in_payload()
        .edited(slider_hint("Low Pass (40-99)", "Yerden Pas (40-99)", 40, 99)),
    field<&PlayerSkillSetPieceConfig::routine>("activeRoutine")
        .in_group(word(kPlayerSetPieceRoutines))
        .in_payload()
        .edited(combo_hint("Set-Piece Routine (6)", "Duran Top Rutini (6)")),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<PlayerSkillSetPieceShown> kPlayerSkillSetPieceShownFields[] = {
    field<&PlayerSkillSetPieceShown::overall>("overall").in_group(truncated(40, 99)).computed().in_payload(),
    field<&PlayerSkillSetPieceShown::touch_length_scale>("touchLengthScale")
        .in_group(fraction(0.74f, 1.48f))
        .computed()
        .in_payload(),
    field<&PlayerSkillSetPieceShown::primary_taker_id>("primaryTakerId")
        .in_group(whole_text(1, 32))
        .computed()
        .in_payload(),
    field<&PlayerSkillSetPieceShown::has_playstyle_plus>("hasPlaystylePlus")
        .in_group(on_off())
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kPlayerSkillSetPieceGroup = document_group_with_shown<kPlayerSkillSetPieceConfigFields, kPlayerSkillSetPieceShownFields>("playerSkillSetPiece");

}  // namespace quor::jov
