// The field rows of the career ops lab's settings record (`career_ops_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/club/career_ops_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The settings' rows: group "careerOpsStaffTicket", the pull, the command payload and the page's controls.
inline constexpr Field<CareerOpsStaffTicketSessionConfig> kCareerOpsConfigFields[] = {
    field<&CareerOpsStaffTicketSessionConfig::preset_id>("presetId")
        .in_group(word(kCareerOpsPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&CareerOpsStaffTicketSessionConfig::dev_focus>("devFocus")
        .in_group(word(kCareerDevFocuses))
        .in_payload()
        .edited(combo_hint("Dev Focus (4)", "Gelişim Odağı (4)")),
    field<&CareerOpsStaffTicketSessionConfig::team_ovr>("teamOvr")
        .edited(slider_hint("Team OVR", "Takım OVR", 50, 95).only_results_kept()),
    field<&CareerOpsStaffTicketSessionConfig::ticket_price>("ticketPrice")
        .in_group(truncated(1, 100))
        .in_payload(),
    field<&CareerOpsStaffTicketSessionConfig::negotiation_round>("negotiationRound")
        .in_group(truncated(1, 4))
        .in_payload()
        .edited(slider_hint("Negotiation Round (1..4)", "Pazarlık Turu (1..4)", 1, 4)),
    field<&CareerOpsStaffTicketSessionConfig::training_focus>("trainingFocus")
        .in_group(word(kFlTrainingFocuses))
        .in_payload()
        .edited(combo_hint("FL Training Focus (5)", "FL Antrenman Odağı (5)")),
};

/// The shown values' rows in the same group: written and read with the settings, never taken back.
inline constexpr Field<CareerOpsShown> kCareerOpsShownFields[] = {
    field<&CareerOpsShown::role_fit>("roleFit").in_group(fraction(0.0f, 1.25f)).computed().in_payload(),
    field<&CareerOpsShown::attack_strength_mult>("attackStrengthMult")
        .in_group(fraction(0.968f, 1.032f))
        .computed()
        .in_payload(),
    field<&CareerOpsShown::recommended_ticket_price>("recommendedTicketPrice")
        .in_group(truncated(1, 100))
        .computed()
        .in_payload(),
    field<&CareerOpsShown::projected_attendance>("projectedAttendance")
        .in_group(truncated(0, 120000))
        .computed()
        .in_payload(),
    field<&CareerOpsShown::projected_revenue>("projectedRevenue")
        .in_group(truncated(0, 12000000))
        .computed()
        .in_payload(),
    field<&CareerOpsShown::upfront_pct>("upfrontPct").in_group(truncated(25, 100)).computed().in_payload(),
    field<&CareerOpsShown::refresh_mode>("refreshMode")
        .in_group(word(kCareerServerRefreshModes))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCareerOpsStaffTicketGroup = document_group_with_shown<kCareerOpsConfigFields, kCareerOpsShownFields>("careerOpsStaffTicket");

}  // namespace quor::jov
