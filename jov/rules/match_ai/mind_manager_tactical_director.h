// Lab director of the mind, manager and tactical adapter lab: one configuration with four presets, the
// compiled mind signal, the manager decision policy, the team adapter with the plan revision upgrade,
// twelve preview props and the QUORMINDTAC1 document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_config.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct MindSignalSummary {
    std::string signal_name;
    std::int32_t catalog_count = 33;
    double population_center = 0.5;
    double population_spread = 0.105;
    double stretch = 1.0;
    double value = 0.5;
    double salience = 0.0;
    double strength = 0.0;
    double base_value = 0.0;
    double applied_value = 0.0;
    double applied_delta = 0.0;
};

struct ManagerDecisionPolicySummary {
    double manager_ability = 0.0;
    double production_expectation_scale = 1.0;
    double physical_readiness = 0.0;
    double mental_readiness = 0.0;
    double squad_readiness = 0.0;
    double readiness_pressure = 0.0;
    double cooldown_progress = 0.0;
    double intensity = 0.0;
    double confidence = 0.0;
    std::string action;
    std::string reason;
    std::string workload_plan;
    std::string matchup_attack;
    std::string matchup_defence;
    double live_attack_bias = 1.0;
    double live_pressing = 1.0;
    double live_defensive_line = 0.0;
};

struct TeamAdapterSummary {
    std::int32_t jov_stat_count = 29;
    std::int32_t engine_profile_count = 22;
    double stat_profile01 = 0.0;
    double form_scale = 1.0;
    double match_state_scale = 1.0;
    double manager_tactical_comm = 0.0;
    double build_up_tempo = 0.5;
    double pass_distance_bias = 0.0;
    std::int32_t source_schema = 5;
    std::int32_t target_schema = 5;
    std::int32_t revision = 1;
    bool upgrade_valid = false;
    std::string formation_id;
    std::int32_t slot_count = 11;
    std::int32_t macro_moment_count = 4;
    std::int32_t team_instruction_count = 14;
};

class MindManagerTacticalAdapterDirector
    : public ConfigDirector<MindManagerTacticalAdapterDirector, MindManagerTacticalAdapterConfig> {
public:
    static constexpr const auto& kConfigFields = kMindManagerTacticalAdapterConfigFields;
    /// What the lab's workspace group holds beside the config.
    using ShownType = MindManagerTacticalResults;

    /// The defaults with "centennial-elite-chase" applied.
    MindManagerTacticalAdapterDirector();

    /// The presets in button order; the first is the default.
    static std::span<const MindManagerTacticalAdapterConfig> preset_rows();
    MindSignalSummary active_mind_signal_summary() const;
    ManagerDecisionPolicySummary active_manager_decision_summary() const;
    TeamAdapterSummary active_team_adapter_summary() const;
    /// Plan: replaces the twelve preview props (tag "JovMindManagerTactical3D").
    StagingPlan staging_plan() const;
    /// The QUORMINDTAC1 document.
    std::string to_mind_manager_tactical_audit_json() const;
    /// The results the lab's group shows, from the three summaries of the director's config.
    MindManagerTacticalResults shown() const;
};

/// The audit a fresh director prints after applying the preset named (runtime option
/// "--mind-manager-tactical-audit"); an unknown id leaves the default state.
inline std::string mind_manager_tactical_audit_document(std::string_view preset) {
    using D = MindManagerTacticalAdapterDirector;
    return audit_document<D, &D::to_mind_manager_tactical_audit_json>(preset);
}

}  // namespace quor::jov
