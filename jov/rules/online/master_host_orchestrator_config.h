// Settings of the master host orchestrator lab: the host's training run, the engine start-up, the
// Zuzadere Vivi hub and the career sync, with the field table of the "QUORMHO1" snapshot. The record is also the
// lab's workspace group record: the table's rows name each setting's group key, read rule and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kMasterHostPresetIds{
    "live-match-ready-career-apply", "fl-first-1v1-shot-complete", "online-lockstep-career-401",
    "startup-aborted-career-retry"};
/// Why the host runs a training session.
inline constexpr std::string_view kMasterHostTrainingPurposes[] = {"none", "training", "first_1v1", "practice_1v1",
                                                                   "weekly_objective"};
/// The engine's start-up states, in the order it passes them.
inline constexpr std::string_view kMasterHostStartupStates[] = {"loading", "loaded", "starting",
                                                                "ready",   "failed", "aborted"};
inline constexpr std::string_view kMasterHostLocalCelebrations[] = {"loaded", "pending", "skipped"};
/// The Zuzadere Vivi shell's views.
inline constexpr std::string_view kMasterHostLifeViews[] = {"status", "welcome",     "create",      "hub",
                                                            "home",   "phone",       "development", "story_dialog"};
inline constexpr std::string_view kMasterHostHubTabs[] = {"story",   "media",    "phone",    "skills",   "locker",
                                                          "medical", "national", "chapters", "trophies", "transfers"};
inline constexpr std::string_view kMasterHostPositions[] = {"CF", "RWF", "LWF", "AMF", "CMF"};
inline constexpr std::string_view kMasterHostLocales[] = {"tr", "en", "es", "zh"};
/// How a training session came back; the empty text is none.
inline constexpr std::string_view kMasterHostReturnStatuses[] = {"",          "pending",  "complete",
                                                                 "practice", "cancelled", "unverified"};
/// The answers of the career sync the host knows.
inline constexpr int kMasterHostSyncStatuses[] = {200, 401, 500, 503};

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
/// in the order of their rows. Names are the workspace keys where the lab has one. The group holds every value
/// as the config holds it; the page's sliders, check boxes and combos come from the hints.
inline constexpr Field<MasterHostOrchestratorConfig> kMasterHostConfigFields[] = {
    field<&master_host_fields::C::preset_id>("presetId")
        .in_group("presetId", word(kMasterHostPresetIds))
        .taken_by_preset()
        .in_payload(),
    flag_word<master_host_fields::C>(),
    field<&master_host_fields::C::fl_training_active>("flTrainingActive"),
    field<&master_host_fields::C::reload_invalidated>("reloadInvalidated")
        .in_group("reloadInvalidated", on_off())
        .edited(check_box_hint("Reload Invalidated (Fail-Closed)", "Reload Invalidated (Fail-Closed)")),
    field<&master_host_fields::C::fl_training_completed>("flTrainingCompleted"),
    field<&master_host_fields::C::shot_outcome_matched>("shotOutcomeMatched")
        .in_group("shotOutcomeMatched", on_off())
        .edited(check_box_hint("Human Shot Outcome Matched", "Human Shot Outcome Matched")),
    field<&master_host_fields::C::wasm_main_aux_flag>("wasmMainAuxFlag"),
    field<&master_host_fields::C::ready_announcement_consumed>("readyAnnouncementConsumed"),
    field<&master_host_fields::C::engine_online_lockstep>("engineOnlineLockstep")
        .in_group("engineOnlineLockstep", on_off())
        .edited(check_box_hint("Online Career Lockstep Active", "Online Career Lockstep Active")),
    field<&master_host_fields::C::engine_aux_flag>("engineAuxFlag"),
    field<&master_host_fields::C::football_life, &master_host_fields::L::reward_verification_available>("flRewardVerificationAvailable")
        .in_group("flRewardVerificationAvailable", on_off())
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
        .in_group("careerOnlinePyramid", on_off())
        .edited(check_box_hint("Online League Pyramid", "Online League Pyramid")),
    field<&master_host_fields::C::fl_training_purpose>("flTrainingPurpose")
        .in_group("flTrainingPurpose", word(kMasterHostTrainingPurposes))
        .in_payload()
        .edited(combo_hint("FL Training Purpose", "FL Training Purpose", 4)),
    field<&master_host_fields::C::native_step>("nativeStep")
        .in_group("nativeStep", truncated(0, 100000))
        .edited(slider_hint("Native Step (10Hz)", "Native Step (10Hz)", 0, 2400)),
    field<&master_host_fields::C::pending_human_shots>("pendingHumanShots"),
    field<&master_host_fields::C::quiet_pause_leases>("quietPauseLeases")
        .in_group("quietPauseLeases", truncated(0, 8)),
    field<&master_host_fields::C::goal_celebration_pick>("goalCelebrationPick"),
    field<&master_host_fields::C::engine_startup_state>("engineStartupState")
        .in_group("engineStartupState", word(kMasterHostStartupStates))
        .in_payload()
        .edited(combo_hint("Engine Startup State", "Engine Startup State", 3)),
    field<&master_host_fields::C::engine_checkpoint_id>("engineCheckpointId"),
    field<&master_host_fields::C::host_metric_primary>("hostMetricPrimary"),
    field<&master_host_fields::C::host_metric_secondary>("hostMetricSecondary"),
    field<&master_host_fields::C::start_total_ms>("startTotalMs"),
    field<&master_host_fields::C::start_deduct_first_ms>("startDeductFirstMs"),
    field<&master_host_fields::C::start_deduct_second_ms>("startDeductSecondMs"),
    field<&master_host_fields::C::engine_local_celebrations>("engineLocalCelebrations")
        .in_group("engineLocalCelebrations", word(kMasterHostLocalCelebrations)),
    field<&master_host_fields::C::engine_finalized_episodes>("engineFinalizedEpisodes")
        .in_group("engineFinalizedEpisodes", truncated(-1, 64)),
    field<&master_host_fields::C::engine_slot_cache_episodes>("engineSlotCacheEpisodes"),
    field<&master_host_fields::C::engine_valid_slot_mask>("engineValidSlotMask")
        .in_group("engineValidSlotMask", truncated_unsigned(0, 63)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::active_view>("flActiveView")
        .in_group("flActiveView", word(kMasterHostLifeViews))
        .in_payload()
        .edited(combo_hint("FL Active View", "FL Active View", 3)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::active_hub_tab>("flActiveHubTab")
        .in_group("flActiveHubTab", word(kMasterHostHubTabs)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::position>("flPosition")
        .in_group("flPosition", word(kMasterHostPositions))
        .in_payload()
        .edited(combo_hint("FL Position", "FL Position", 0)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::locale>("flLocale")
        .in_group("flLocale", word(kMasterHostLocales)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::training_return_status>("flTrainingReturnStatus")
        .in_group("flTrainingReturnStatus", word(kMasterHostReturnStatuses)),
    field<&master_host_fields::C::football_life, &master_host_fields::L::weekly_objective>("flWeeklyObjective"),
    field<&master_host_fields::C::career_season>("careerSeason")
        .in_group("careerSeason", truncated(1, 99))
        .in_payload()
        .edited(slider_hint("Career Season", "Career Season", 1, 20)),
    field<&master_host_fields::C::career_week>("careerWeek")
        .in_group("careerWeek", truncated(1, 60))
        .in_payload()
        .edited(slider_hint("Career Week", "Career Week", 1, 40)),
    field<&master_host_fields::C::career_sync_http_status>("careerSyncHttpStatus")
        .in_group("careerSyncHttpStatus", truncated_choice(kMasterHostSyncStatuses))
        .in_payload(),
};

}  // namespace quor::jov
