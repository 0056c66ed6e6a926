// Settings of the AI V3 decision audit lab: one scenario (override reason, engine state contract values, decision
// profile inputs, one tactical plan assignment). The record is also the config half of the lab's workspace group
// record; the other half holds what the lab shows beside it (the carry reach, the through-ball cone, the initial
// energy, the expression and the assignment's lane). The field tables (ai_v3_decision_audit_fields.h) name each
// group key, its read and write rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// Preset ids in the order the lab offers them, the default first.
inline constexpr std::array<std::string_view, 4> kAiV3DecisionAuditPresetIds = {
    "v3-box-threat-override", "wonderkid-decision-profile", "schema5-corner-routine", "drill-throughball-debug"};
/// The kick contexts (the first is what any other text counts as).
inline constexpr std::string_view kAiV3KickContexts[] = {"match-history", "fresh-reception"};
/// The shot reaction roles (likewise).
inline constexpr std::string_view kAiV3ShotReactionRoles[] = {"shooter", "teammate", "ignored-teammate"};
/// The set-piece deliveries (likewise).
inline constexpr std::string_view kAiV3Deliveries[] = {"near", "far", "short", "mixed", "central", "shot"};
/// The assignment duties ("runner" is what any other text counts as).
inline constexpr std::string_view kAiV3Duties[] = {"taker", "runner", "safety", "rebound", "screener", "defender"};

/// The kick context as the audit reads it: "fresh-reception" as it is, anything else "match-history".
std::string normalize_ai_v3_kick_context(std::string_view context);
/// The shot reaction role as the audit reads it: "teammate" and "ignored-teammate" as they are, anything else "shooter".
std::string normalize_ai_v3_shot_role(std::string_view role);
/// The delivery as the adapter reads it: a listed one as it is, anything else "near".
std::string normalize_ai_v3_delivery(std::string_view delivery);
/// The duty as the adapter reads it: a listed one as it is, anything else "runner".
std::string normalize_ai_v3_duty(std::string_view duty);

/// The condition grade (a character's code) as the decision profile reads it: upper case, "A" to "E", anything else "C".
constexpr std::int32_t ai_v3_condition_grade(std::int32_t grade) {
    const std::int32_t upper = grade >= 'a' && grade <= 'z' ? grade - 'a' + 'A' : grade;
    return upper >= 'A' && upper <= 'E' ? upper : 'C';
}
/// The anchor radius as the adapter clamps it: 0.02..0.35, a non-finite one 0.02.
inline double ai_v3_anchor_radius(double radius) {
    if (!std::isfinite(radius)) return 0.02;
    return radius < 0.02 ? 0.02 : (radius > 0.35 ? 0.35 : radius);
}
/// The anchor authority as the adapter clamps it: 0..0.85, a non-finite one 0.
inline double ai_v3_anchor_authority(double authority) {
    if (!std::isfinite(authority)) return 0.0;
    return authority < 0.0 ? 0.0 : (authority > 0.85 ? 0.85 : authority);
}

/// The audited scenario. Fields take any value; the evaluators clamp what they read.
struct AiV3TacticalDecisionAuditConfig {
    std::string preset_id;
    std::int32_t override_reason_code = 0;
    std::int32_t controller_mode = 0;
    std::string kick_context;
    std::string shot_reaction_role;
    std::int32_t match_phase = 0;
    std::int32_t drill_reject_reason = 0;
    double carry_pressure_factor = 0.0;
    double through_aim_cone_scale = 1.0;
    std::int32_t forced_shot_type = 0;
    std::int32_t card_level = 0;
    std::string preview_action;
    char condition_grade = 'C';
    std::int32_t form_value = 1;
    double career_load = 0.0;
    double morale = 0.0;
    double finish_style_raw = 0.0;
    std::string keeper_playstyle;
    std::string delivery;
    std::string assignment_key;
    std::string assignment_duty;
    std::int32_t assignment_ordinal = 0;
    double anchor_radius = 0.02;
    double anchor_authority = 0.0;
    std::int32_t runner_count = 1;
    double risk_bias = 0.0;

    friend bool operator==(const AiV3TacticalDecisionAuditConfig&, const AiV3TacticalDecisionAuditConfig&) = default;
};

/// What the AI V3 audit lab shows beside its settings, as its workspace group holds it.
struct AiV3DecisionAuditShown {
    float carry_pressure_reach_m = 0.7f;  ///< the engine state's carry pressure reach
    float through_aim_cone_deg = 8.0f;    ///< the engine state's through-ball aim cone
    float initial_energy = 0.934f;        ///< the decision profile's initial energy
    float expression_score = 0.92f;       ///< the decision profile's expression
    float assignment_lane = -0.65f;       ///< the adapter's lane of the assignment

    bool operator==(const AiV3DecisionAuditShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using AiV3DecisionAuditGroupRecord = ConfigAndShown<AiV3TacticalDecisionAuditConfig, AiV3DecisionAuditShown>;

}  // namespace quor::jov
