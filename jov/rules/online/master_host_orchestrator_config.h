// Settings of the master host orchestrator lab: the host's training run, the engine start-up, the
// Zuzadere Vivi hub and the career sync, with the field table of the "QUORMHO1" snapshot. The record is also the
// lab's workspace group record: the table's rows name each setting's group key, read rule and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace quor::jov
