// The field rows of the AI V3 decision audit lab's settings record (`ai_v3_decision_audit_config.h`): each group key,
// its read and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_config.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order; the
/// group holds each setting as the director's evaluators read it (codes held to their ranges, words and the grade
/// normalised, the anchor's radius and authority clamped, as 32-bit floats).
inline constexpr Field<AiV3TacticalDecisionAuditConfig> kAiV3DecisionAuditConfigFields[] = {
    field<&AiV3TacticalDecisionAuditConfig::preset_id>("presetId")
        .in_group(word(kAiV3DecisionAuditPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::override_reason_code>("overrideReasonCode")
        .in_group(truncated(0, 8), held_to_range())
        .in_payload()
        .edited(slider_hint("Local Override Code (0..8)", "Yerel Override Kodu (0..8)", 0, 8)),
    field<&AiV3TacticalDecisionAuditConfig::controller_mode>("controllerMode")
        .in_group(truncated(0, 4), held_to_range())
        .in_payload()
        .edited(slider_hint("Controller Mode (0..4)", "Kontrolör Modu (0..4)", 0, 4)),
    field<&AiV3TacticalDecisionAuditConfig::kick_context>("zavoniKickContext")
        .in_group(word(kAiV3KickContexts), written_through(&normalize_ai_v3_kick_context))
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::shot_reaction_role>("shotReactionRole")
        .in_group(word(kAiV3ShotReactionRoles), written_through(&normalize_ai_v3_shot_role))
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::match_phase>("matchPhase")
        .in_group(truncated(0, 2), held_to_range())
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::drill_reject_reason>("drillRejectReason")
        .in_group(truncated(0, 6), held_to_range())
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::carry_pressure_factor>("carryPressureFactor")
        .edited(slider_hint("Carry Pressure Factor", "Top Taşıma Baskı Erişimi", 0.0, 1.0, "%.2f").only_results_kept()),
    field<&AiV3TacticalDecisionAuditConfig::through_aim_cone_scale>("throughAimConeScale")
        .edited(slider_hint("Through Aim Cone Scale (x8°)", "Ara Pas Koni Ölçeği (×8°)", 0.25, 3.0, "%.2fx")
                    .only_results_kept()),
    field<&AiV3TacticalDecisionAuditConfig::forced_shot_type>("forcedShotType")
        .in_group(truncated(0, 4), held_to_range())
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::condition_grade>("conditionGrade")
        .in_group(letter_within('A', 'E'), written_through(&ai_v3_condition_grade))
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::form_value>("formValue")
        .in_group(truncated(1, 8))
        .in_payload()
        .edited(slider_hint("Form (1..8 -> Sharpness)", "Form (1..8 -> Keskinlik)", 1, 8)),
    field<&AiV3TacticalDecisionAuditConfig::career_load>("careerLoad")
        .edited(slider_hint("Career Load (0..1)", "Kariyer Yükü (0..1)", 0.0, 1.0, "%.2f").only_results_kept()),
    // "delivery" is its key in the lab's audit document (tacticalPlanV3Adapter.delivery)
    field<&AiV3TacticalDecisionAuditConfig::delivery>("delivery")
        .in_group("tacticalDelivery", word(kAiV3Deliveries), written_through(&normalize_ai_v3_delivery))
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::assignment_duty>("assignmentDuty")
        .in_group(word(kAiV3Duties), written_through(&normalize_ai_v3_duty))
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::anchor_radius>("anchorRadius")
        .in_group(fraction(0.02f, 0.35f), written_through(&ai_v3_anchor_radius))
        .in_payload()
        .edited(slider_hint("Anchor Radius (0.02..0.35)", "Çapa Yarıçapı (0.02..0.35)", 0.02, 0.35, "%.2f")),
    field<&AiV3TacticalDecisionAuditConfig::anchor_authority>("anchorAuthority")
        .in_group(fraction(0.0f, 0.85f), written_through(&ai_v3_anchor_authority))
        .in_payload(),
    field<&AiV3TacticalDecisionAuditConfig::runner_count>("runnerCount")
        .in_group(truncated(1, 5), held_to_range())
        .in_payload()
        .edited(slider_hint("Runner Count (1..5)", "Koşucu Sayısı (1..5)", 1, 5)),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<AiV3DecisionAuditShown> kAiV3DecisionAuditShownFields[] = {
    field<&AiV3DecisionAuditShown::carry_pressure_reach_m>("carryPressureReachM")
        .in_group(fraction(0.3f, 1.1f))
        .computed()
        .in_payload(),
    field<&AiV3DecisionAuditShown::through_aim_cone_deg>("throughAimConeDeg")
        .in_group(fraction(2.0f, 24.0f))
        .computed()
        .in_payload(),
    field<&AiV3DecisionAuditShown::initial_energy>("initialEnergy")
        .in_group(fraction(0.76f, 1.0f))
        .computed()
        .in_payload(),
    field<&AiV3DecisionAuditShown::expression_score>("expressionScore")
        .in_group(fraction(0.72f, 1.0f))
        .computed()
        .in_payload(),
    field<&AiV3DecisionAuditShown::assignment_lane>("assignmentLane")
        .in_group(fraction(-0.75f, 0.75f))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kAiV3DecisionAuditGroup = document_group_with_shown<kAiV3DecisionAuditConfigFields, kAiV3DecisionAuditShownFields>("aiV3DecisionAudit");

}  // namespace quor::jov
