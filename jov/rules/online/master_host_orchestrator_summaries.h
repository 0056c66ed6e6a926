// What the master host orchestrator lab shows: four records computed from its scenario, with the field
// tables of the audit document ("wasmMain", "engine", "zuzadereVivi", "career").
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The host's training run and shot bookkeeping.
struct MhoWasmMainSummary {
    // Starts empty, unlike the reason below, so a record that was never filled shows no purpose at
    // all.
    std::string fl_training_purpose;
    // Uses the texts of evaluate_fl_training_completion; "none" means that neither a matched shot
    // nor the step budget has ended the run.
    std::string completion_reason = "none";
    bool training_completed = false;
    bool fail_closed = false;
    std::int32_t clamped_pending_shots = 0;
    bool quiet_paused = false;
    std::int32_t goal_celebration_pick = -1;
};

/// The engine's start-up stopwatch and slots.
struct MhoEngineWasmSummary {
    std::string schema = "jov-startup/1";
    std::string startup_state = "ready";
    // Follows compute_start_setup_ms: 100.456 total less 20 and 30 gives 50.46, while 10 less 8
    // and 5 gives 0 rather than -3.
    double start_setup_ms = 0.0;
    bool startup_active = false;
    bool ready_announcement_available = false;
    bool slot_cache_hit = false;
    std::int32_t decoded_finalized_slots = 0;
    std::int32_t decoded_active_slots = 0;
    bool online_lockstep_active = false;
};

/// The Zuzadere Vivi hub.
struct MhoZuzadereViviSummary {
    std::string active_view;
    std::string active_hub_tab;
    // 9 is the number for "CF". An unrecognised position maps to 8, so this default does not stand
    // for an unknown one.
    std::int32_t iconic_shirt_number = 9;
    std::string locale_tag = "tr-TR";
    std::string training_announcement_code = "complete";
    // "1v1" is also what an unrecognised objective maps to, so the value alone does not prove that
    // the objective was known.
    std::string weekly_activity = "1v1";
    std::int32_t local_command_count = 9;
};

/// The career sync's answer.
struct MhoCareerSyncSummary {
    std::int32_t schema_version = 1;
    std::int32_t season = 1;
    std::int32_t week = 12;
    // The defaults here and in commit_allowed describe an accepted sync, so a refusal has to be
    // written into the record explicitly.
    std::string sync_decision = "apply";
    bool commit_allowed = true;
    bool local_fallback_quarantined = false;
    bool online_league_pyramid = false;
};

// Each row ties a member, checked by the compiler, to a key that is plain text. Renaming the
// member leaves the audit key alone; changing the text changes the document for its readers.
inline constexpr Field<MhoWasmMainSummary> kMasterHostWasmMainFields[] = {
    field<&MhoWasmMainSummary::fl_training_purpose>("flTrainingPurpose"),
    field<&MhoWasmMainSummary::completion_reason>("completionReason"),
    field<&MhoWasmMainSummary::training_completed>("trainingCompleted"),
    field<&MhoWasmMainSummary::fail_closed>("failClosed"),
    field<&MhoWasmMainSummary::clamped_pending_shots>("clampedPendingShots"),
    field<&MhoWasmMainSummary::quiet_paused>("quietPaused"),
    field<&MhoWasmMainSummary::goal_celebration_pick>("goalCelebrationPick"),
};

// A member added to the record does not appear through this table until it gets a row; the array
// takes its length from the rows.
inline constexpr Field<MhoEngineWasmSummary> kMasterHostEngineFields[] = {
    field<&MhoEngineWasmSummary::schema>("schema"),
    field<&MhoEngineWasmSummary::startup_state>("startupState"),
    field<&MhoEngineWasmSummary::start_setup_ms>("startSetupMs"),
    field<&MhoEngineWasmSummary::startup_active>("startupActive"),
    field<&MhoEngineWasmSummary::ready_announcement_available>("readyAnnouncementAvailable"),
    field<&MhoEngineWasmSummary::slot_cache_hit>("slotCacheHit"),
    field<&MhoEngineWasmSummary::decoded_finalized_slots>("decodedFinalizedSlots"),
    field<&MhoEngineWasmSummary::decoded_active_slots>("decodedActiveSlots"),
    field<&MhoEngineWasmSummary::online_lockstep_active>("onlineLockstepActive"),
};

// Rows follow the record's declaration order, which makes a left-out member easy to spot when the
// two are compared.
inline constexpr Field<MhoZuzadereViviSummary> kMasterHostZuzadereViviFields[] = {
    field<&MhoZuzadereViviSummary::active_view>("activeView"),
    field<&MhoZuzadereViviSummary::active_hub_tab>("activeHubTab"),
    field<&MhoZuzadereViviSummary::iconic_shirt_number>("iconicShirtNumber"),
    field<&MhoZuzadereViviSummary::locale_tag>("localeTag"),
    field<&MhoZuzadereViviSummary::training_announcement_code>("trainingAnnouncementCode"),
    field<&MhoZuzadereViviSummary::weekly_activity>("weeklyActivity"),
    field<&MhoZuzadereViviSummary::local_command_count>("localCommandCount"),
};

// The audit keys are camelCase versions of the member names, written by hand, so nothing but the
// text itself keeps the two in step.
inline constexpr Field<MhoCareerSyncSummary> kMasterHostCareerFields[] = {
    field<&MhoCareerSyncSummary::schema_version>("schemaVersion"),
    field<&MhoCareerSyncSummary::season>("season"),
    field<&MhoCareerSyncSummary::week>("week"),
    field<&MhoCareerSyncSummary::sync_decision>("syncDecision"),
    field<&MhoCareerSyncSummary::commit_allowed>("commitAllowed"),
    field<&MhoCareerSyncSummary::local_fallback_quarantined>("localFallbackQuarantined"),
    field<&MhoCareerSyncSummary::online_league_pyramid>("onlineLeaguePyramid"),
};

}  // namespace quor::jov
