// Director of the master host orchestrator lab: the host's training completion, the engine's start-up
// stopwatch and slots, the Zuzadere Vivi hub and the career sync answer; four presets, four summaries,
// the "QUORMHO1" audit and snapshot, and a scene preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/online/master_host_orchestrator_config.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/rules/online/master_host_orchestrator_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Upper bound of pending human shots.
inline constexpr std::int32_t kMhoPendingHumanShotLimit = 32;
/// Head of the snapshot and value of the audit's "magic".
inline constexpr std::string_view kMhoMagic = "QUORMHO1";

/// The audit report: the four summaries and the checks' notes.
struct MasterHostOrchestratorAuditReport {
    std::string preset_id;
    MhoWasmMainSummary wasm_main;
    MhoEngineWasmSummary engine;
    MhoZuzadereViviSummary football_life;
    MhoCareerSyncSummary career;
    std::int32_t total_source_lines_ported = 6704;
    bool all_checks_passed = false;
    std::vector<std::string> notes;
};

class MasterHostOrchestratorDirector
    : public ConfigDirector<MasterHostOrchestratorDirector, MasterHostOrchestratorConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovMasterHostOrchestrator3D";

    /// On the default preset.
    MasterHostOrchestratorDirector() = default;

    /// The default preset.
    void reset();
    /// The presets in button order; the first is the default.
    static std::span<const MasterHostOrchestratorConfig> preset_rows();
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kMasterHostPresetIds;
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    /// max(total − first − second, 0) (NaN counts as 0) rounded to hundredths, halves away from zero.
    static double compute_start_setup_ms(double total_ms, double first_ms, double second_ms);
    /// The engine's module and data, the player texture and the 12-lower-hex-digit checkpoint files.
    static bool is_public_startup_resource_path(std::string_view path);
    /// "none", "first-human-shot-outcome" or "weekly-step-budget" (1200 native steps).
    static std::string evaluate_fl_training_completion(bool training_active, bool reload_invalidated,
                                                       bool already_completed, std::string_view purpose,
                                                       std::int32_t native_step, bool shot_outcome_matched);
    /// "RWF" 7, "LWF" 11, "AMF" 10, "CF" 9, anything else 8.
    static std::int32_t player_number_for_position(std::string_view position);
    /// The hub activity of a weekly objective; "1v1" for anything else.
    static std::string weekly_activity_for_objective(std::string_view objective);
    /// The training announcement of a return status; "none" for an unknown status.
    static std::string resolve_training_announcement_code(std::string_view status, bool verification_available);
    /// "invalid-session" (401), "retry", "missing" or "apply".
    static std::string decide_career_sync_response(std::int32_t http_status, bool response_ok, bool career_exists,
                                                   bool apply_ready);

    /// native_step + delta, 0 when negative.
    void advance_training_steps(std::int32_t delta);
    /// Marks the ready announcement consumed when the engine is "ready" and it was not yet; true then.
    bool consume_ready_announcement();

    MhoWasmMainSummary active_wasm_main_summary() const;
    MhoEngineWasmSummary active_engine_summary() const;
    MhoZuzadereViviSummary active_football_life_summary() const;
    MhoCareerSyncSummary active_career_summary() const;

    MasterHostOrchestratorAuditReport run_audit() const;
    /// The audit document (no final line break).
    std::string run_audit_json() const;
    /// The config's snapshot: its field table and tag.
    static constexpr const auto& kConfigFields = kMasterHostConfigFields;
    static constexpr ConfigSnapshot kSnapshot = word_snapshot(kMhoMagic, 12);

    /// Plan: replaces the lab's tagged preview cubes with twelve new ones.
    StagingPlan staging_plan() const;

    friend bool operator==(const MasterHostOrchestratorDirector&, const MasterHostOrchestratorDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string master_host_orchestrator_audit_document(std::string_view preset_id) {
    return audit_document<MasterHostOrchestratorDirector>(preset_id);
}

}  // namespace quor::jov
