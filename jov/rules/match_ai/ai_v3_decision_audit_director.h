// Lab director that audits the web game's match AI V3 decisions: one scenario (override reason, engine
// state contract values, decision profile inputs, one tactical plan assignment) with four presets, its
// four summaries, a 12-cube preview in the scene and the QUORAIV3AUDIT1 document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_config.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct AiV3AuditSummary {
    std::int32_t override_reason_code = 0;
    std::string override_reason_name;
    std::int32_t controller_mode = 0;
    std::string kick_context;
    std::string shot_reaction_role;
    std::string set_piece_probe_schema;
    std::string pose_stress_schema;
    bool metric_available = true;
};

struct EngineStateLabSummary {
    std::int32_t match_phase = 0;
    std::int32_t drill_reject_reason = 0;
    std::string drill_reject_label;
    double carry_pressure_reach_m = 0.0;
    double through_aim_cone_deg = 0.0;
    std::int32_t forced_shot_type = 0;
    std::string forced_shot_label;
    std::int32_t card_level = 0;
    bool designated_bool_invariant = true;
    std::string preview_action;
};

struct PlayerDecisionProfileV3Summary {
    std::int32_t schema_version = 4;
    char condition_grade = 'C';
    double condition_readiness = 0.0;
    double sharpness = 0.0;
    double initial_energy = 0.0;
    double confidence = 0.0;
    double stress = 0.0;
    double motivation = 0.0;
    double expression = 0.0;
    double finish_distinctiveness = 0.0;
    bool keeper_cross_claimer_filtered = false;
    bool style_budget_within_cap = true;
};

struct TacticalAdapterV3Summary {
    std::int32_t schema_version = 5;
    std::string delivery;
    std::string assignment_duty;
    std::int32_t assignment_ordinal = 0;
    double assignment_lane = 0.0;
    std::uint32_t stable_assignment_id = 0;
    double clamped_anchor_radius = 0.0;
    double clamped_anchor_authority = 0.0;
    std::int32_t clamped_runner_count = 1;
    double clamped_risk_bias = 0.0;
    bool slot_count_valid = true;
};

class AiV3TacticalDecisionAuditDirector
    : public ConfigDirector<AiV3TacticalDecisionAuditDirector, AiV3TacticalDecisionAuditConfig> {
public:
    using ShownType = AiV3DecisionAuditShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kAiV3DecisionAuditConfigFields;
    static constexpr const auto& kShownFields = kAiV3DecisionAuditShownFields;

    /// The "v3-box-threat-override" preset.
    AiV3TacticalDecisionAuditDirector();

    /// The presets in button order; the first is the default.
    static std::span<const AiV3TacticalDecisionAuditConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    AiV3AuditSummary active_ai_audit_summary() const;
    EngineStateLabSummary active_engine_state_summary() const;
    PlayerDecisionProfileV3Summary active_decision_profile_summary() const;
    TacticalAdapterV3Summary active_tactical_adapter_summary() const;
    /// What the lab shows beside its config now: the carry reach, the through-ball cone, the initial energy, the
    /// expression and the assignment's lane, each evaluated afresh.
    AiV3DecisionAuditShown shown() const;
    /// Plan: replaces the preview cubes (tag "JovAiV3Decision3D").
    StagingPlan staging_plan() const;
    /// The QUORAIV3AUDIT1 document.
    std::string to_ai_v3_decision_audit_json() const;
};

/// The audit a fresh director prints after applying the preset named (runtime option "--ai-v3-decision-audit").
inline std::string ai_v3_decision_audit_document(std::string_view preset) {
    using D = AiV3TacticalDecisionAuditDirector;
    return audit_document<D, &D::to_ai_v3_decision_audit_json>(preset);
}

}  // namespace quor::jov
