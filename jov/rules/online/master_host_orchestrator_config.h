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

namespace master_host_fields {
using C = MasterHostOrchestratorConfig;
using L = MhoZuzadereViviConfig;
}  // namespace master_host_fields

/// Snapshot order: texts, i32, u32 and f64 in place; the eighteen booleans as bits 0–17 of the flag word,
/// in the order of their rows. Names are the workspace keys where the lab has one.
inline constexpr Field<MasterHostOrchestratorConfig> kMasterHostConfigFields[] = {
    field<&master_host_fields::C::preset_id>("presetId"),
    flag_word<master_host_fields::C>(),
    field<&master_host_fields::C::fl_training_active>("flTrainingActive"),
    field<&master_host_fields::C::reload_invalidated>("reloadInvalidated"),
    field<&master_host_fields::C::fl_training_completed>("flTrainingCompleted"),
    field<&master_host_fields::C::shot_outcome_matched>("shotOutcomeMatched"),
    field<&master_host_fields::C::wasm_main_aux_flag>("wasmMainAuxFlag"),
    field<&master_host_fields::C::ready_announcement_consumed>("readyAnnouncementConsumed"),
    field<&master_host_fields::C::engine_online_lockstep>("engineOnlineLockstep"),
    field<&master_host_fields::C::engine_aux_flag>("engineAuxFlag"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::reward_verification_available>("flRewardVerificationAvailable"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::fl_aux_flag>("flAuxFlag"),
    field<&master_host_fields::C::career_sync_response_ok>("careerSyncResponseOk"),
    field<&master_host_fields::C::career_exists_on_server>("careerExistsOnServer"),
    field<&master_host_fields::C::career_apply_ready>("careerApplyReady"),
    field<&master_host_fields::C::career_local_fallback_quarantined>("careerLocalFallbackQuarantined"),
    field<&master_host_fields::C::career_commit_blocked>("careerCommitBlocked"),
    field<&master_host_fields::C::career_commit_requirement_1>("careerCommitRequirement1"),
    field<&master_host_fields::C::career_commit_requirement_2>("careerCommitRequirement2"),
    field<&master_host_fields::C::career_online_pyramid>("careerOnlinePyramid"),
    field<&master_host_fields::C::fl_training_purpose>("flTrainingPurpose"),
    field<&master_host_fields::C::native_step>("nativeStep"),
    field<&master_host_fields::C::pending_human_shots>("pendingHumanShots"),
    field<&master_host_fields::C::quiet_pause_leases>("quietPauseLeases"),
    field<&master_host_fields::C::goal_celebration_pick>("goalCelebrationPick"),
    field<&master_host_fields::C::engine_startup_state>("engineStartupState"),
    field<&master_host_fields::C::engine_checkpoint_id>("engineCheckpointId"),
    field<&master_host_fields::C::host_metric_primary>("hostMetricPrimary"),
    field<&master_host_fields::C::host_metric_secondary>("hostMetricSecondary"),
    field<&master_host_fields::C::start_total_ms>("startTotalMs"),
    field<&master_host_fields::C::start_deduct_first_ms>("startDeductFirstMs"),
    field<&master_host_fields::C::start_deduct_second_ms>("startDeductSecondMs"),
    field<&master_host_fields::C::engine_local_celebrations>("engineLocalCelebrations"),
    field<&master_host_fields::C::engine_finalized_episodes>("engineFinalizedEpisodes"),
    field<&master_host_fields::C::engine_slot_cache_episodes>("engineSlotCacheEpisodes"),
    field<&master_host_fields::C::engine_valid_slot_mask>("engineValidSlotMask"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::active_view>("flActiveView"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::active_hub_tab>("flActiveHubTab"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::position>("flPosition"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::locale>("flLocale"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::training_return_status>("flTrainingReturnStatus"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::weekly_objective>("flWeeklyObjective"),
    field<&master_host_fields::C::career_season>("careerSeason"),
    field<&master_host_fields::C::career_week>("careerWeek"),
    field<&master_host_fields::C::career_sync_http_status>("careerSyncHttpStatus"),
};

}  // namespace quor::jov
