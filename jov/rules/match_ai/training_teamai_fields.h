// The field rows of the training teamai lab's settings record (`training_teamai_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_ai/training_teamai_config.h"

namespace quor::jov {

using TrainingTeamAiFlFields = Field<TrainingTeamAiFlConfig>;
/// The rows the workspace group, the studio's pull and the lab page need.
inline constexpr TrainingTeamAiFlFields kTrainingTeamAiFlConfigFields[] = {
    field<&TrainingTeamAiFlConfig::preset_id>("presetId")
        .in_group(word(kTrainingTeamAiFlPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&TrainingTeamAiFlConfig::station_id>("stationId")
        .in_group(word(kTrainingStationIds), written_through(&normalize_training_station))
        .in_payload(),
    field<&TrainingTeamAiFlConfig::role>("role")
        .in_group(word(kTeamRoleCodes), written_through(&normalize_training_role))
        .in_payload(),
    field<&TrainingTeamAiFlConfig::opponent_goals>("opponentGoals")
        .edited(slider_hint("Opponent Goals", "Rakip Gol", 0, 5).only_results_kept()),
    field<&TrainingTeamAiFlConfig::possession_balance_60s>("possessionBalance60s")
        .edited(slider_hint("60s Possession", "60sn Top Sahipliği", -1.0, 1.0, "%+.2f").only_results_kept()),
    field<&TrainingTeamAiFlConfig::user_tactics>("userTactics")
        .edited(slider_hint("User Tactics (0..1)", "Kullanıcı Taktik (0..1)", 0.0, 1.0, "%.2f")),
    field<&TrainingTeamAiFlConfig::player_model>("playerModel")
        .in_group(word(kTrainingPlayerModels))
        .in_payload(),
    field<&TrainingTeamAiFlConfig::authority_locked>("authorityLocked")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("FL Runtime Authority Lock (FF=0ms)", "FL Çalışma Zamanı Otorite Kilidi (FF=0ms)")),
    field<&TrainingTeamAiFlConfig::shot_input_buffer_ms>("shotInputBufferMs")
        .in_group(truncated(0, 600), held_to_range())
        .in_payload()
        .edited(slider_hint("Shot Input Buffer (ms)", "Şut Giriş Tamponu (ms)", 0, 600)),
    field<&TrainingTeamAiFlConfig::zavoni_kicks_version>("zavoniKicksVersion")
        .in_group(truncated_through(&one_or_two), written_through(&one_or_two))
        .in_payload(),
    field<&TrainingTeamAiFlConfig::full_sprint_touch_scale>("fullSprintTouchScale")
        .in_group(fraction(1.0f, 1.125f), held_to_range())
        .in_payload()
        .edited(slider_hint("Full Sprint Touch Scale", "Tam Sprint Dokunuş Ölçeği", 1.0, 1.125, "%.3f")),
    field<&TrainingTeamAiFlConfig::defence_jockey_gap_m>("defenceJockeyGapM")
        .in_group(fraction(0.5f, 4.0f), held_to_range())
        .in_payload()
        .edited(slider_hint("Defence Jockey Gap (m)", "Savunma Jockey Mesafesi (m)", 0.5, 4.0, "%.2f")),
    field<&TrainingTeamAiFlConfig::forced_shot_type>("forcedShotType")
        .in_group(truncated(0, 4), held_to_range())
        .in_payload(),
    field<&TrainingTeamAiFlConfig::tracking_replay_active>("trackingReplayActive")
        .in_group(on_off())
        .in_payload(),
    field<&TrainingTeamAiFlConfig::saved_replay_slots>("savedReplaySlots")
        .in_group(truncated(0, 32), held_to_range())
        .in_payload(),
    field<&TrainingTeamAiFlConfig::crowd_spectators>("crowdSpectators")
        .in_group(truncated(0, 120000), held_to_range())
        .in_payload(),
};

/// The results' rows in the group, each also in the lab's payload.
inline constexpr Field<TrainingTeamAiFlResults> kTrainingTeamAiFlResultFields[] = {
    field<&TrainingTeamAiFlResults::station_flow>("stationFlow")
        .in_group(word(kTrainingStationFlows)).computed().in_payload(),
    field<&TrainingTeamAiFlResults::offensiveness_bias>("offensivenessBias")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&TrainingTeamAiFlResults::trap_offset_xm>("trapOffsetXM")
        .in_group(fraction(20.0f, 30.0f)).computed().in_payload(),
    field<&TrainingTeamAiFlResults::marking_quality>("markingQuality")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&TrainingTeamAiFlResults::effective_fixed_frame_ms>("effectiveFixedFrameMs")
        .in_group(truncated(0, 100)).computed().in_payload(),
};

/// The group's finishing step: a locked authority runs without a fixed frame, whatever the group says.
inline void finish_training_team_ai_fl(const nlohmann::json&, const TrainingTeamAiFlConfig& config,
                                       TrainingTeamAiFlResults& results) {
    if (config.authority_locked) results.effective_fixed_frame_ms = 0;
}

/// The lab's group in the workspace document.
inline constexpr auto kTrainingTeamAiFlGroup = document_group_with_shown<kTrainingTeamAiFlConfigFields, kTrainingTeamAiFlResultFields, &finish_training_team_ai_fl>("trainingTeamAiFl");

}  // namespace quor::jov
