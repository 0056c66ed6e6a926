// Settings of the master host orchestrator lab: the host's training run, the engine start-up, the
// Zuzadere Vivi hub and the career sync, with the field table of the "QUORMHO1" snapshot.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The Zuzadere Vivi hub.
struct MhoZuzadereViviConfig {
    std::string active_view = "hub";
    std::string active_hub_tab = "story";
    std::string position = "CF";
    std::string locale = "tr";
    std::string training_return_status = "complete";
    bool reward_verification_available = true;
    std::string weekly_objective = "shots_on_target";
    bool fl_aux_flag = false;

    friend bool operator==(const MhoZuzadereViviConfig&, const MhoZuzadereViviConfig&) = default;
};

/// One scenario; the default member values are the default preset.
struct MasterHostOrchestratorConfig {
    std::string preset_id = "live-match-ready-career-apply";
    bool fl_training_active = true;
    bool reload_invalidated = false;
    bool fl_training_completed = false;
    std::string fl_training_purpose = "weekly_objective";
    std::int32_t native_step = 1200;  ///< 10 Hz steps
    std::int32_t pending_human_shots = 2;
    bool shot_outcome_matched = false;
    std::int32_t quiet_pause_leases = 0;
    std::int32_t goal_celebration_pick = -1;  ///< −1: none
    bool wasm_main_aux_flag = false;
    std::string engine_startup_state = "ready";
    std::string engine_checkpoint_id = "a1b2c3d4e5f6";
    double host_metric_primary = 180.0;
    double host_metric_secondary = 14.5;
    double start_total_ms = 112.5;
    double start_deduct_first_ms = 42.0;
    double start_deduct_second_ms = 28.0;
    std::string engine_local_celebrations = "loaded";
    bool ready_announcement_consumed = false;
    bool engine_online_lockstep = false;
    bool engine_aux_flag = false;
    std::int32_t engine_finalized_episodes = 3;
    std::int32_t engine_slot_cache_episodes = 3;
    std::uint32_t engine_valid_slot_mask = 31;  ///< bits 0–2 finalized slots, bits 3–5 active slots
    MhoZuzadereViviConfig football_life;
    std::int32_t career_season = 1;
    std::int32_t career_week = 12;
    std::int32_t career_sync_http_status = 200;
    bool career_sync_response_ok = true;
    bool career_exists_on_server = true;
    bool career_apply_ready = true;
    bool career_local_fallback_quarantined = false;
    bool career_commit_blocked = false;
    bool career_commit_requirement_1 = true;
    bool career_commit_requirement_2 = true;
    bool career_online_pyramid = false;

    friend bool operator==(const MasterHostOrchestratorConfig&, const MasterHostOrchestratorConfig&) = default;
};

using MhoConfig = MasterHostOrchestratorConfig;
using MhoFl = MhoZuzadereViviConfig;

/// Snapshot order: texts, i32, u32 and f64 in place; the eighteen booleans as bits 0–17 of the flag word,
/// in the order of their rows. Names are the workspace keys where the lab has one.
inline constexpr Field<MhoConfig> kMhoConfigFields[] = {
    field<&MhoConfig::preset_id>("presetId"),
    flag_word<MhoConfig>(),
    field<&MhoConfig::fl_training_active>("flTrainingActive"),
    field<&MhoConfig::reload_invalidated>("reloadInvalidated"),
    field<&MhoConfig::fl_training_completed>("flTrainingCompleted"),
    field<&MhoConfig::shot_outcome_matched>("shotOutcomeMatched"),
    field<&MhoConfig::wasm_main_aux_flag>("wasmMainAuxFlag"),
    field<&MhoConfig::ready_announcement_consumed>("readyAnnouncementConsumed"),
    field<&MhoConfig::engine_online_lockstep>("engineOnlineLockstep"),
    field<&MhoConfig::engine_aux_flag>("engineAuxFlag"),
    field<&MhoConfig::football_life, &MhoFl::reward_verification_available>("flRewardVerificationAvailable"),
    field<&MhoConfig::football_life, &MhoFl::fl_aux_flag>("flAuxFlag"),
    field<&MhoConfig::career_sync_response_ok>("careerSyncResponseOk"),
    field<&MhoConfig::career_exists_on_server>("careerExistsOnServer"),
    field<&MhoConfig::career_apply_ready>("careerApplyReady"),
    field<&MhoConfig::career_local_fallback_quarantined>("careerLocalFallbackQuarantined"),
    field<&MhoConfig::career_commit_blocked>("careerCommitBlocked"),
    field<&MhoConfig::career_commit_requirement_1>("careerCommitRequirement1"),
    field<&MhoConfig::career_commit_requirement_2>("careerCommitRequirement2"),
    field<&MhoConfig::career_online_pyramid>("careerOnlinePyramid"),
    field<&MhoConfig::fl_training_purpose>("flTrainingPurpose"),
    field<&MhoConfig::native_step>("nativeStep"),
    field<&MhoConfig::pending_human_shots>("pendingHumanShots"),
    field<&MhoConfig::quiet_pause_leases>("quietPauseLeases"),
    field<&MhoConfig::goal_celebration_pick>("goalCelebrationPick"),
    field<&MhoConfig::engine_startup_state>("engineStartupState"),
    field<&MhoConfig::engine_checkpoint_id>("engineCheckpointId"),
    field<&MhoConfig::host_metric_primary>("hostMetricPrimary"),
    field<&MhoConfig::host_metric_secondary>("hostMetricSecondary"),
    field<&MhoConfig::start_total_ms>("startTotalMs"),
    field<&MhoConfig::start_deduct_first_ms>("startDeductFirstMs"),
    field<&MhoConfig::start_deduct_second_ms>("startDeductSecondMs"),
    field<&MhoConfig::engine_local_celebrations>("engineLocalCelebrations"),
    field<&MhoConfig::engine_finalized_episodes>("engineFinalizedEpisodes"),
    field<&MhoConfig::engine_slot_cache_episodes>("engineSlotCacheEpisodes"),
    field<&MhoConfig::engine_valid_slot_mask>("engineValidSlotMask"),
    field<&MhoConfig::football_life, &MhoFl::active_view>("flActiveView"),
    field<&MhoConfig::football_life, &MhoFl::active_hub_tab>("flActiveHubTab"),
    field<&MhoConfig::football_life, &MhoFl::position>("flPosition"),
    field<&MhoConfig::football_life, &MhoFl::locale>("flLocale"),
    field<&MhoConfig::football_life, &MhoFl::training_return_status>("flTrainingReturnStatus"),
    field<&MhoConfig::football_life, &MhoFl::weekly_objective>("flWeeklyObjective"),
    field<&MhoConfig::career_season>("careerSeason"),
    field<&MhoConfig::career_week>("careerWeek"),
    field<&MhoConfig::career_sync_http_status>("careerSyncHttpStatus"),
};

}  // namespace quor::jov
