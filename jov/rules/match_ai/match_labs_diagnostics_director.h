// Lab director of the native match labs: the active lab, the tactical audit case and run context, the
// gameplay preset with its keeper biases, a fixed role-profile A/B measurement, the run-context gate,
// marker staging and the QUORLABDIAG1 audit document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/match_ai/match_lab_catalogue.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The fixed role-profile A/B pair of the current side.
struct RoleProfileMeasurement {
    std::int32_t samples = 0;
    bool defensive = false;
    std::string baseline_role;
    std::string variant_role;
    double baseline_target_x = 0.0;
    double baseline_target_z = 0.0;
    double variant_target_x = 0.0;
    double variant_target_z = 0.0;
    double target_delta_m = 0.0;
    double scaled_delta_m = 0.0;
    double baseline_pass_bias = 0.0;
    double variant_pass_bias = 0.0;
    double pass_bias_delta = 0.0;
    std::int32_t variant_count = 2;
};

class MatchLabsDiagnosticsDirector {
public:
    NativeMatchLabKind lab_kind = NativeMatchLabKind::TacticalPhase;
    TacticalAuditCase audit_case = TacticalAuditCase::Settled;
    TacticalRunContext run_context = TacticalRunContext::Wide;
    bool role_profile_defensive = false;
    std::string gameplay_preset = "Default";  ///< label of the chosen gameplay preset
    std::int32_t audit_seed = 2027;           ///< sent to the web game; nothing here reads it
    std::int32_t target_speed = 1;
    std::int32_t players_in_box = 5;
    double gk_line_distance_bias = 0.0;
    double gk_catch_bias = 0.0;
    double gk_distribution_bias = 0.0;

    /// The defaults with the "default" gameplay preset.
    MatchLabsDiagnosticsDirector();

    /// Stores the label and keeper biases of the named gameplay preset ("default" for unknown names).
    void apply_gameplay_preset(std::string_view name);
    /// Makes the lab of that slug active ("tactical-phase" for unknown slugs).
    void apply_lab_kind(std::string_view slug);
    /// The role-profile pair of the current side with the slot held to 0..10 as the sample count.
    RoleProfileMeasurement run_role_profile_ab_measurement(int slot) const;
    /// Fixed gate: all flags for "wide", all but has_count otherwise.
    TacticalRunContextGate evaluate_active_run_context_gate() const;
    /// Plan: replaces the lab markers and moves every ball.
    StagingPlan staging_plan() const;
    /// The QUORLABDIAG1 document.
    std::string to_match_lab_audit_json() const;
};

/// The audit a fresh director prints with the lab kind named (runtime option "--match-lab-audit").
std::string match_lab_audit_document(std::string_view lab_kind);

}  // namespace quor::jov
