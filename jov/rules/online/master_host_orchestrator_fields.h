// The field rows of the master host orchestrator lab's settings record (`master_host_orchestrator_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/online/master_host_orchestrator_config.h"

namespace quor::jov {

/// Snapshot order: texts, i32, u32 and f64 in place; the eighteen booleans as bits 0–17 of the flag word,
/// in the order of their rows. Names are the workspace keys where the lab has one. The group holds every value
/// as the config holds it; the page's sliders, check boxes and combos come from the hints.
inline constexpr Field<MasterHostOrchestratorConfig> kMasterHostConfigFields[] = {
    field<&master_host_fields::C::preset_id>("presetId")
        .in_group(word(kMasterHostPresetIds))
        .taken_by_preset()
        .in_payload(),
    flag_word<master_host_fields::C>(),
    field<&master_host_fields::C::fl_training_active>("flTrainingActive"),
    field<&master_host_fields::C::reload_invalidated>("reloadInvalidated")
        .in_group(on_off())
        .edited(check_box_hint("Reload Invalidated (Fail-Closed)", "Reload Invalidated (Fail-Closed)")),
    field<&master_host_fields::C::fl_training_completed>("flTrainingCompleted"),
    field<&master_host_fields::C::shot_outcome_matched>("shotOutcomeMatched")
        .in_group(on_off())
        .edited(check_box_hint("Human Shot Outcome Matched", "Human Shot Outcome Matched")),
    field<&master_host_fields::C::wasm_main_aux_flag>("wasmMainAuxFlag"),
    field<&master_host_fields::C::ready_announcement_consumed>("readyAnnouncementConsumed"),
    field<&master_host_fields::C::engine_online_lockstep>("engineOnlineLockstep")
        .in_group(on_off())
        .edited(check_box_hint("Online Career Lockstep Active", "Online Career Lockstep Active")),
    field<&master_host_fields::C::engine_aux_flag>("engineAuxFlag"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::reward_verification_available>("flRewardVerificationAvailable")
        .in_group(on_off())
        .edited(check_box_hint("Reward Verification Available", "Reward Verification Available")),
    field<&master_host_fields::C::football_life, &master_host_fields::L::fl_aux_flag>("flAuxFlag"),
    field<&master_host_fields::C::career_sync_response_ok>("careerSyncResponseOk")
        .edited(check_box_hint("Career Sync Response OK", "Career Sync Response OK")),
    field<&master_host_fields::C::career_exists_on_server>("careerExistsOnServer")
        .edited(check_box_hint("Career Exists on Server", "Career Exists on Server")),
    field<&master_host_fields::C::career_apply_ready>("careerApplyReady"),
    field<&master_host_fields::C::career_local_fallback_quarantined>("careerLocalFallbackQuarantined"),
    field<&master_host_fields::C::career_commit_blocked>("careerCommitBlocked"),
    field<&master_host_fields::C::career_commit_requirement_1>("careerCommitRequirement1"),
    field<&master_host_fields::C::career_commit_requirement_2>("careerCommitRequirement2"),
    field<&master_host_fields::C::career_online_pyramid>("careerOnlinePyramid")
        .in_group(on_off())
        .edited(check_box_hint("Online League Pyramid", "Online League Pyramid")),
    field<&master_host_fields::C::fl_training_purpose>("flTrainingPurpose")
        .in_group(word(kMasterHostTrainingPurposes))
        .in_payload()
        .edited(combo_hint("FL Training Purpose", "FL Training Purpose", 4)),
    field<&master_host_fields::C::native_step>("nativeStep")
        .in_group(truncated(0, 100000))
        .edited(slider_hint("Native Step (10Hz)", "Native Step (10Hz)", 0, 2400)),
    field<&master_host_fields::C::pending_human_shots>("pendingHumanShots"),
    field<&master_host_fields::C::quiet_pause_leases>("quietPauseLeases")
        .in_group(truncated(0, 8)),
    field<&master_host_fields::C::goal_celebration_pick>("goalCelebrationPick"),
    field<&master_host_fields::C::engine_startup_state>("engineStartupState")
        .in_group(word(kMasterHostStartupStates))
        .in_payload()
        .edited(combo_hint("Engine Startup State", "Engine Startup State", 3)),
    field<&master_host_fields::C::engine_checkpoint_id>("engineCheckpointId"),
    field<&master_host_fields::C::host_metric_primary>("hostMetricPrimary"),
    field<&master_host_fields::C::host_metric_secondary>("hostMetricSecondary"),
    field<&master_host_fields::C::start_total_ms>("startTotalMs"),
    field<&master_host_fields::C::start_deduct_first_ms>("startDeductFirstMs"),
    field<&master_host_fields::C::start_deduct_second_ms>("startDeductSecondMs"),
    field<&master_host_fields::C::engine_local_celebrations>("engineLocalCelebrations")
        .in_group(word(kMasterHostLocalCelebrations)),
    field<&master_host_fields::C::engine_finalized_episodes>("engineFinalizedEpisodes")
        .in_group(truncated(-1, 64)),
    field<&master_host_fields::C::engine_slot_cache_episodes>("engineSlotCacheEpisodes"),
    field<&master_host_fields::C::engine_valid_slot_mask>("engineValidSlotMask")
        .in_group(truncated_unsigned(0, 63)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::active_view>("flActiveView")
        .in_group(word(kMasterHostLifeViews))
        .in_payload()
        .edited(combo_hint("FL Active View", "FL Active View", 3)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::active_hub_tab>("flActiveHubTab")
        .in_group(word(kMasterHostHubTabs)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::position>("flPosition")
        .in_group(word(kMasterHostPositions))
        .in_payload()
        .edited(combo_hint("FL Position", "FL Position", 0)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::locale>("flLocale")
        .in_group(word(kMasterHostLocales)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::training_return_status>("flTrainingReturnStatus")
        .in_group(word(kMasterHostReturnStatuses)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::weekly_objective>("flWeeklyObjective"),
    field<&master_host_fields::C::career_season>("careerSeason")
        .in_group(truncated(1, 99))
        .in_payload()
        .edited(slider_hint("Career Season", "Career Season", 1, 20)),
    field<&master_host_fields::C::career_week>("careerWeek")
        .in_group(truncated(1, 60))
        .in_payload()
        .edited(slider_hint("Career Week", "Career Week", 1, 40)),
    field<&master_host_fields::C::career_sync_http_status>("careerSyncHttpStatus")
        .in_group(truncated_choice(kMasterHostSyncStatuses))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kMasterHostOrchestratorGroup = document_group<kMasterHostConfigFields>("masterHostOrchestrator");

}  // namespace quor::jov
