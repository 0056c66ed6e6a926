// The field rows of the match handoff auth lab's settings record (`match_handoff_auth_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/online/match_handoff_auth_config.h"

namespace quor::jov {

/// The settings' rows: group "matchHandoffAuth", the pull, the command payload and the page's sliders.
inline constexpr Field<MatchHandoffAuthDirectorConfig> kMatchHandoffAuthConfigFields[] = {
    field<&MatchHandoffAuthDirectorConfig::preset_id>("presetId")
        .in_group(word(kMatchHandoffAuthPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&MatchHandoffAuthDirectorConfig::game_mode>("gameMode")
        .edited(slider_hint("Game Mode (0..6)", "Oyun Modu (0..6)", 0, 6).only_results_kept()),
    field<&MatchHandoffAuthDirectorConfig::handoff_mode>("handoffMode")
        .in_group(word(kMatchHandoffModes))
        .in_payload(),
    field<&MatchHandoffAuthDirectorConfig::match_outcome>("matchOutcome")
        .in_group(word(kMatchOutcomes))
        .in_payload(),
    field<&MatchHandoffAuthDirectorConfig::post_match_action>("postMatchAction")
        .in_group(word(kPostMatchActions))
        .in_payload(),
    field<&MatchHandoffAuthDirectorConfig::telemetry_valid>("telemetryValid")
        .in_group(on_off())
        .in_payload(),
    field<&MatchHandoffAuthDirectorConfig::played_steps>("playedSteps")
        .in_group(truncated(0, 360000))
        .in_payload()
        .edited(slider_hint("Played Steps", "Oynanan Adım", 0, 5400)),
    field<&MatchHandoffAuthDirectorConfig::game_duration_steps>("gameDurationSteps")
        .in_group(truncated(1, 360000))
        .in_payload(),
    field<&MatchHandoffAuthDirectorConfig::final_fatigue>("finalFatigue")
        .in_group(fraction(0.0f, 1.0f), held_to_range())
        .in_payload()
        .edited(slider_hint("Final Fatigue", "Final Yorgunluk", 0.0, 1.0, "%.2f")),
    field<&MatchHandoffAuthDirectorConfig::career_generation>("careerGeneration")
        .in_group(truncated(1, 9999))
        .in_payload()
        .edited(slider_hint("Career Generation", "Kariyer Nesli", 1, 12)),
    field<&MatchHandoffAuthDirectorConfig::has_career_id>("hasCareerId")
        .in_group(on_off())
        .in_payload(),
    field<&MatchHandoffAuthDirectorConfig::mutation_path>("mutationPath")
        .in_group(text_through(&same_site_path_or_empty))
        .in_payload(),
};

/// The shown values' rows in the same group: written and read with the settings, never taken back.
inline constexpr Field<MatchHandoffAuthShown> kMatchHandoffAuthShownFields[] = {
    field<&MatchHandoffAuthShown::game_mode>("gameMode")
        .in_group(word(kMatchStatusGameModes))
        .computed()
        .in_payload(),
    field<&MatchHandoffAuthShown::clip_source>("clipSource").in_group(truncated(0, 2)).computed().in_payload(),
    field<&MatchHandoffAuthShown::authority_valid>("authorityValid")
        .in_group(on_off())
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kMatchHandoffAuthGroup = document_group_with_shown<kMatchHandoffAuthConfigFields, kMatchHandoffAuthShownFields>("matchHandoffAuth");

}  // namespace quor::jov
