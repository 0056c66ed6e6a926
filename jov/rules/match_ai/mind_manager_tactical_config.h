// Settings of the mind, manager and tactical adapter lab, and the results its workspace group shows beside them.
// The default member values are the preset "centennial-elite-chase". The config's field table names the settings'
// group keys (the web game's names), read rules, payload keys and the page's editor hints; the results record
// holds what the director computes from the config (the signal, the manager's decision, the adapter's plan), with
// its own table, so the group keeps what a document gave it until the lab computes it again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Preset ids in list order, the default first.
inline constexpr std::array<std::string_view, 4> kMindManagerTacticalPresetIds = {
    "centennial-elite-chase", "protect-tired-lead", "sweeper-keeper-mind", "schema3-to-5-rebase"};
/// The manager's actions.
inline constexpr std::string_view kMindManagerActions[] = {"chase", "protect", "baseline", "stabilise", "improve-attack"};
/// The manager's workload plans.
inline constexpr std::string_view kMindManagerWorkloadPlans[] = {"protect-structure", "normal"};
/// The formations a tactical plan may name.
inline constexpr std::string_view kTacticalPlanFormations[] = {"4-2-3-1", "4-3-3", "4-4-2", "3-5-2", "5-3-2"};

/// The lab's settings; the defaults are the "centennial-elite-chase" preset.
struct MindManagerTacticalAdapterConfig {
    std::string preset_id = "centennial-elite-chase";
    std::string signal_name = "firstTimeFinishBias";
    double raw_mind_value = 0.72;
    double data_confidence = 0.85;
    double signal_scale = 1.0;  ///< 0 switches the signal off
    double base_decision_value = 0.5;
    double signal_influence = 0.25;
    double manager_axis_1 = 86;
    double manager_axis_2 = 88;
    double manager_axis_3 = 82;
    double manager_axis_4 = 80;
    double manager_axis_5 = 58;
    double match_progress = 0.68;
    std::int32_t goals_for = 1;
    std::int32_t goals_against = 2;
    double expected_production = 0.82;
    double actual_production = 0.7;
    double squad_fatigue = 0.34;
    double physical_strain = 0.22;
    double mental_input_1 = 0.06;
    double mental_input_2 = 0.08;
    double mental_input_3 = 0.05;
    double mental_input_4 = 0.04;
    std::int32_t player_stat = 88;
    char match_state_grade = 'A';
    std::int32_t player_form = 7;
    double match_state_factor = 1.03;
    std::string build_up_tempo = "fast";
    std::int32_t source_schema = 5;
    std::int32_t plan_revision = 4;
    std::string formation_id = "4-3-3";

    friend bool operator==(const MindManagerTacticalAdapterConfig&, const MindManagerTacticalAdapterConfig&) = default;
};

/// What the lab computes from its config and the group shows: the compiled signal, the manager's decision and the
/// adapter's plan (the plan revision as the upgrade gives it: the studio's pull takes it back as the config's plan
/// revision). The defaults are those of the default preset.
struct MindManagerTacticalResults {
    float signal_value = 0.86f;
    float signal_strength = 0.72f;
    float applied_delta = 0.13f;
    std::string manager_action = "chase";
    std::string workload_plan = "normal";
    float squad_readiness = 0.65f;
    float production_scale = 1.16f;
    float match_form_scale = 1.07f;
    float manager_comm = 0.87f;
    std::int32_t target_schema = 5;
    std::int32_t plan_revision = 4;

    bool operator==(const MindManagerTacticalResults&) const = default;
};

}  // namespace quor::jov
