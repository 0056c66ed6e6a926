// What the milestones, tactics overlay, main boot and probe lab shows: four records computed from its
// settings, and their field tables as the "QUORMTBP1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The player's week: the selected treatment and the drilled attribute.
struct MtbpMilestonesSummary {
    // Zero when the selected treatment is unknown, which makes the audit fail; the three effects
    // below are then zero as well.
    std::int32_t treatment_cost = 0;
    std::int32_t fatigue_reduction = 0;
    std::int32_t morale_bonus = 0;
    std::int32_t permanent_stamina_bonus = 0;
    bool can_afford_treatment = false;
    // Set from fatigue 60 upwards, whatever treatment is selected.
    bool critical_fatigue_warning = false;
    std::string drill_stat_key;
    std::int32_t catalog_domains = 24;  ///< domains of the milestone catalogue
};

/// The tactics overlay's read of the player.
struct MtbpTacticsSummary {
    std::string stat_color_hex;
    // Lies between 40 and 99 once filled in; the 0 here only marks a summary not yet computed.
    std::int32_t effective_overall = 0;
    // The inverse of the record's `tactics_transient` setting.
    bool persists_to_storage = false;
};

/// The main boot's decisions.
struct MtbpBootSummary {
    // Laid out as 0xRRGGBB with the top byte clear. Read it together with `kit_text_valid`.
    std::uint32_t kit_text_rgb = 0;
    bool kit_text_valid = false;
    // Depends on online availability alone, so it can be true while `draft_purged` is true too.
    bool draft_save_allowed = false;
    bool draft_purged = false;
    // A hash route with its query, ready to use; the reload fence adds "training=cancelled" when
    // the destination is "training".
    std::string fl_recovery_route;
    std::int32_t frame_perf_frames = 0;
};

/// The roster, cadence, camera and weather probe.
struct MtbpProbeSummary {
    bool roster_audit_passed = false;
    std::int32_t rng_samples_recorded = 0;
    bool presentation_probe_due = false;
    // This default and the two below equal the fallbacks that the director's clamps give for
    // values that are not finite, so keep them in step.
    double inspect_fov_deg = 45.0;
    double zavoni_elevation = 0.25;
    double zavoni_distance_m = 4.7;
    double rain_intensity = 0.0;
    double weather_detail = 0.0;
};

// Adding a member to a summary does not put it in the document by itself; it needs a row here.
// `catalogDomains` reports the member's default of 24, as the director does not set it.
inline constexpr Field<MtbpMilestonesSummary> kMilestonesTacticsBootProbeMilestonesFields[] = {
    field<&MtbpMilestonesSummary::treatment_cost>("treatmentCost"),
    field<&MtbpMilestonesSummary::fatigue_reduction>("fatigueReduction"),
    field<&MtbpMilestonesSummary::morale_bonus>("moraleBonus"),
    field<&MtbpMilestonesSummary::permanent_stamina_bonus>("permanentStaminaBonus"),
    field<&MtbpMilestonesSummary::can_afford_treatment>("canAffordTreatment"),
    field<&MtbpMilestonesSummary::critical_fatigue_warning>("criticalFatigueWarning"),
    field<&MtbpMilestonesSummary::drill_stat_key>("drillStatKey"),
    field<&MtbpMilestonesSummary::catalog_domains>("catalogDomains"),
};

inline constexpr Field<MtbpTacticsSummary> kMilestonesTacticsBootProbeTacticsFields[] = {
    field<&MtbpTacticsSummary::stat_color_hex>("statColorHex"),
    field<&MtbpTacticsSummary::effective_overall>("effectiveOverall"),
    field<&MtbpTacticsSummary::persists_to_storage>("persistsToStorage"),
};

// The route is written as "flRecoveryHash", a key that differs from its member's name, so renaming
// either one leaves the other as it is.
inline constexpr Field<MtbpBootSummary> kMilestonesTacticsBootProbeBootFields[] = {
    field<&MtbpBootSummary::kit_text_rgb>("kitTextRgb"),
    field<&MtbpBootSummary::kit_text_valid>("kitTextValid"),
    field<&MtbpBootSummary::draft_save_allowed>("draftSaveAllowed"),
    field<&MtbpBootSummary::draft_purged>("draftPurged"),
    field<&MtbpBootSummary::fl_recovery_route>("flRecoveryHash"),
    field<&MtbpBootSummary::frame_perf_frames>("framePerfFrames"),
};

// The elevation and detail rows are marked hidden, unlike the rest, although the director fills
// both members.
inline constexpr Field<MtbpProbeSummary> kMilestonesTacticsBootProbeProbeFields[] = {
    field<&MtbpProbeSummary::roster_audit_passed>("rosterAuditPassed"),
    field<&MtbpProbeSummary::rng_samples_recorded>("rngSamplesRecorded"),
    field<&MtbpProbeSummary::presentation_probe_due>("presentationProbeDue"),
    field<&MtbpProbeSummary::inspect_fov_deg>("inspectFovDeg"),
    field<&MtbpProbeSummary::zavoni_elevation>("zavoniElevation", {}, {}, FieldPrint::kHidden),
    field<&MtbpProbeSummary::zavoni_distance_m>("zavoniDistanceM"),
    field<&MtbpProbeSummary::rain_intensity>("rainIntensity"),
    field<&MtbpProbeSummary::weather_detail>("weatherDetail", {}, {}, FieldPrint::kHidden),
};

}  // namespace quor::jov
