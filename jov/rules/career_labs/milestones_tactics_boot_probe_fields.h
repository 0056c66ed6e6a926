// The field rows of the milestones tactics boot probe lab's settings record (`milestones_tactics_boot_probe_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to. The group rows carry the
/// web game's keys; the group holds every number to its range (the two fractions as 32-bit floats, NaN and -inf at
/// the low bound, +inf at the high one).
inline constexpr Field<MilestonesTacticsBootProbeConfig> kMilestonesTacticsBootProbeConfigFields[] = {
    field<&MilestonesTacticsBootProbeConfig::preset_id>("presetId")
        .in_group(word(kMilestonesTacticsBootProbePresetIds))
        .taken_by_preset()
        .in_payload(),
    // the page picks the row as "weeklyDrillId", the lab's audit document has milestones.weeklyDrillId
    field<&MilestonesTacticsBootProbeConfig::weekly_drill_id>("weeklyDrillId")
        .in_group("flWeeklyDrillId", word(kWeeklyDrillIds))
        .in_payload()
        .edited(combo_hint("Weekly drill", "Haftalik Idman", 0)),
    // the page picks the row as "medicalTreatmentId", the lab's audit document has milestones.medicalTreatmentId
    field<&MilestonesTacticsBootProbeConfig::medical_treatment_id>("medicalTreatmentId")
        .in_group("flMedicalTreatmentId", word(kMedicalTreatmentIds))
        .in_payload()
        .edited(combo_hint("Medical treatment", "Medikal Tedavi", 0)),
    field<&MilestonesTacticsBootProbeConfig::fatigue_pct>("fatiguePct", limits(0, 100))
        .in_group("flFatiguePct", truncated_to_limits(), held_to_range())  // the page picks the row as "fatiguePct"
        .edited(slider_hint("Fatigue % (>=60 critical)", "Yorgunluk % (>=60 Kritik)", 0, 100)),
    field<&MilestonesTacticsBootProbeConfig::balance>("balance", limits(0, 1000000))
        .in_group("flBalance", truncated_to_limits(), held_to_range())  // the page picks the row as "balance"
        .edited(slider_hint("FL balance ($)", "FL Bakiye ($)", 0, 2000)),
    field<&MilestonesTacticsBootProbeConfig::morale>("morale", limits(0, 100)),
    field<&MilestonesTacticsBootProbeConfig::extra_pct>("extraPct", limits(0, 100)),
    field<&MilestonesTacticsBootProbeConfig::drill_stat>("drillStat", limits(40, 99)),
    field<&MilestonesTacticsBootProbeConfig::xp>("xp", limits(0, milestones_probe_fields::kIntMax)),
    field<&MilestonesTacticsBootProbeConfig::weekly_drills_done>("weeklyDrillsDone", limits(0, 4)),
    // the page picks the row as "formation", the lab's audit document has tactics.formation
    field<&MilestonesTacticsBootProbeConfig::formation>("formation")
        .in_group("tacticsFormation", word(kTacticsFormations))
        .in_payload()
        .edited(combo_hint("Tactical formation", "Taktik Dizilis", 0)),
    field<&MilestonesTacticsBootProbeConfig::pressing_style>("pressingStyle"),
    // the page picks the row as "defensiveDepth", the lab's audit document has tactics.defensiveDepth
    field<&MilestonesTacticsBootProbeConfig::defensive_depth>("defensiveDepth", limits(1, 100))
        .in_group("tacticsDefensiveDepth", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Defensive depth (def=71)", "Savunma Derinligi (Def=71)", 1, 100)),
    field<&MilestonesTacticsBootProbeConfig::tactics_extra_level>("tacticsExtraLevel", limits(1, 10)),
    field<&MilestonesTacticsBootProbeConfig::player_ovr>("playerOvr", limits(0, 99))
        .in_group("tacticsPlayerStat", truncated_to_limits(), held_to_range())  // the page picks the row as "playerOvr"
        .edited(slider_hint("Player stat / OVR", "Oyuncu Stat / OVR", 40, 99)),
    field<&MilestonesTacticsBootProbeConfig::out_of_position>("outOfPosition")
        .in_group("tacticsOutOfPosition", on_off())  // the page picks the row as "outOfPosition"
        .edited(check_box_hint("Out of position (-6 OVR)", "Mevki Disi (-6 OVR)")),
    field<&MilestonesTacticsBootProbeConfig::tactics_transient>("tacticsTransient"),
    // "routeMode" is its key in the lab's audit document (boot.routeMode)
    field<&MilestonesTacticsBootProbeConfig::route_mode>("routeMode").in_group("bootRouteMode", word(kBootRouteModes)).in_payload(),
    field<&MilestonesTacticsBootProbeConfig::boot_match_id>("bootMatchId"),
    field<&MilestonesTacticsBootProbeConfig::recovery_destination>("recoveryDestination"),
    field<&MilestonesTacticsBootProbeConfig::kit_text_hex>("kitTextHex"),
    field<&MilestonesTacticsBootProbeConfig::draft_corrupted>("bootDraftCorrupted").in_group(on_off()),
    field<&MilestonesTacticsBootProbeConfig::reload_fence>("reloadFence").edited(check_box_hint("Reload fence (FL)", "Reload Fence (FL)")),
    field<&MilestonesTacticsBootProbeConfig::online_unavailable>("onlineUnavailable"),
    // "framePerfFrames" is its key in the lab's audit document (boot.framePerfFrames)
    field<&MilestonesTacticsBootProbeConfig::frame_perf_frames>("framePerfFrames", limits(128, 7200))
        .in_group("bootFramePerfFrames", truncated_to_limits(), held_to_range()),
    // the page picks the row as "rosterMismatches", the lab's audit document has probe.rosterMismatches
    field<&MilestonesTacticsBootProbeConfig::roster_mismatches>("rosterMismatches", limits(0, 16))
        .in_group("probeRosterMismatches", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Roster audit mismatches", "Kadro Denetim Uyusmazligi", 0, 16)),
    // "cadenceTicks" is its key in the lab's audit document (probe.cadenceTicks)
    field<&MilestonesTacticsBootProbeConfig::cadence_ticks>("cadenceTicks", limits(0, milestones_probe_fields::kIntMax))
        .in_group("probeCadenceTicks", truncated(0, 100000), held_to_range())
        .in_payload(),
    field<&MilestonesTacticsBootProbeConfig::cadence_writes>("cadenceWrites", limits(0, milestones_probe_fields::kIntMax)),
    field<&MilestonesTacticsBootProbeConfig::cadence_digest>("cadenceDigest"),
    field<&MilestonesTacticsBootProbeConfig::presentation_probe_frame>("presentationProbeFrame",
                                                                       limits(0, milestones_probe_fields::kIntMax)),
    // "inspectFovDeg" is its key in the lab's audit document (probe.inspectFovDeg)
    field<&MilestonesTacticsBootProbeConfig::inspect_fov_deg>("inspectFovDeg")
        .in_group("probeInspectFov", signed_fraction(10.0f, 90.0f), held_to_range()),
    field<&MilestonesTacticsBootProbeConfig::zavoni_elevation>("zavoniElevation"),
    field<&MilestonesTacticsBootProbeConfig::zavoni_distance_m>("zavoniDistanceM"),
    // the page picks the row as "rainIntensity", the lab's audit document has probe.rainIntensity
    field<&MilestonesTacticsBootProbeConfig::rain_intensity>("rainIntensity")
        .in_group("probeRainIntensity", signed_fraction(0.0f, 2.0f), held_to_range())
        .edited(slider_hint("Local rain intensity", "Yerel Yagmur Yogunlugu", 0, 2, "%.2f")),
    field<&MilestonesTacticsBootProbeConfig::weather_detail>("weatherDetail"),
    field<&MilestonesTacticsBootProbeConfig::roster_stat_sample>("rosterStatSample"),
};

/// The lab's group in the workspace document.
inline constexpr auto kMilestonesTacticsBootProbeGroup = document_group<kMilestonesTacticsBootProbeConfigFields>("milestonesTacticsBootProbe");

}  // namespace quor::jov
