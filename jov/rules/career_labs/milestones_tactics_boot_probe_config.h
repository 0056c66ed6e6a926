// Open settings record of the milestones, tactics overlay, main boot and probe lab. The default member
// values are the preset "fl-drill-tactics-boot-ok"; the field table gives the ranges the snapshot reader
// holds the numbers to (the record itself keeps whatever it is given; each rule clamps what it reads). The record
// is also the lab's workspace group record: the table names each setting's group key (the web game's names), its
// read and write rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kMilestonesTacticsBootProbePresetIds{
    "fl-drill-tactics-boot-ok", "fl-hyperbaric-oop-penalty", "fl-reload-fence-draft-corrupt",
    "tactics-transient-rain-probe"};
/// The weekly drills, in the page's order.
inline constexpr std::string_view kWeeklyDrillIds[] = {"drill_freekick", "drill_slalom", "drill_rondo", "drill_aerial"};
/// The medical treatments, in the page's order.
inline constexpr std::string_view kMedicalTreatmentIds[] = {"ice_bath", "sports_massage", "physio_therapy",
                                                            "hyperbaric_chamber", "nutrition_diet"};
inline constexpr std::string_view kTacticsFormations[] = {"4-3-3", "4-4-2", "4-2-3-1", "3-5-2", "5-3-2"};
inline constexpr std::string_view kBootRouteModes[] = {"game", "menu", "training", "fl_recovery"};

struct MilestonesTacticsBootProbeConfig {
    std::string preset_id = "fl-drill-tactics-boot-ok";  ///< id of the preset last applied
    std::string weekly_drill_id = "drill_freekick";
    std::string medical_treatment_id = "ice_bath";
    std::int32_t fatigue_pct = 28;  ///< 60 and above is critical
    std::int32_t balance = 450;     ///< pays for treatments
    std::int32_t morale = 78;
    std::int32_t extra_pct = 74;  ///< carried only
    std::int32_t drill_stat = 76;  ///< value of the drilled attribute, 40..99
    std::int32_t xp = 1200;
    std::int32_t weekly_drills_done = 1;  ///< 0..4 this cycle
    std::string formation = "4-3-3";
    std::string pressing_style = "balanced";  ///< carried only
    std::int32_t defensive_depth = 71;        ///< 1..100
    std::int32_t tactics_extra_level = 5;     ///< carried only
    std::int32_t player_ovr = 82;
    bool out_of_position = false;
    bool tactics_transient = false;  ///< the overlay is not kept in storage
    std::string route_mode = "game";  ///< "game", "fl_recovery" or "training"
    std::string boot_match_id = "match-w115";  ///< carried only
    std::string recovery_destination = "training";
    std::string kit_text_hex = "#f8fafc";  ///< "#" and six hexadecimal digits
    bool draft_corrupted = false;
    bool reload_fence = false;  ///< the recovery route then cancels training
    bool online_unavailable = false;
    std::int32_t frame_perf_frames = 1200;
    std::int32_t roster_mismatches = 0;
    std::int32_t cadence_ticks = 120;  ///< 10 per recorded write
    std::int32_t cadence_writes = 4;
    std::uint32_t cadence_digest = 0x876F6C25;  ///< FNV-1a of the last recorded cadence write
    std::int32_t presentation_probe_frame = 240;
    double inspect_fov_deg = 45.0;
    double zavoni_elevation = 0.25;
    double zavoni_distance_m = 4.7;
    double rain_intensity = 0.0;
    double weather_detail = 0.0;
    double roster_stat_sample = 0.0;  ///< carried only

    friend bool operator==(const MilestonesTacticsBootProbeConfig&, const MilestonesTacticsBootProbeConfig&) = default;
};

namespace milestones_probe_fields {
inline constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
}

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to. The group rows carry the
/// web game's keys; the group holds every number to its range (the two fractions as 32-bit floats, NaN and -inf at
/// the low bound, +inf at the high one).
inline constexpr Field<MilestonesTacticsBootProbeConfig> kMilestonesTacticsBootProbeConfigFields[] = {
    field<&MilestonesTacticsBootProbeConfig::preset_id>("presetId")
        .in_group("presetId", word(kMilestonesTacticsBootProbePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&MilestonesTacticsBootProbeConfig::weekly_drill_id>("weeklyDrillId")
        .in_group("flWeeklyDrillId", word(kWeeklyDrillIds))
        .in_payload()
        .edited(combo_hint("Weekly drill", "Haftalik Idman", 0)),
    field<&MilestonesTacticsBootProbeConfig::medical_treatment_id>("medicalTreatmentId")
        .in_group("flMedicalTreatmentId", word(kMedicalTreatmentIds))
        .in_payload()
        .edited(combo_hint("Medical treatment", "Medikal Tedavi", 0)),
    field<&MilestonesTacticsBootProbeConfig::fatigue_pct>("fatiguePct", limits(0, 100))
        .in_group("flFatiguePct", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Fatigue % (>=60 critical)", "Yorgunluk % (>=60 Kritik)", 0, 100)),
    field<&MilestonesTacticsBootProbeConfig::balance>("balance", limits(0, 1000000))
        .in_group("flBalance", truncated_to_limits(), held_to_range())
        .edited(slider_hint("FL balance ($)", "FL Bakiye ($)", 0, 2000)),
    field<&MilestonesTacticsBootProbeConfig::morale>("morale", limits(0, 100)),
    field<&MilestonesTacticsBootProbeConfig::extra_pct>("extraPct", limits(0, 100)),
    field<&MilestonesTacticsBootProbeConfig::drill_stat>("drillStat", limits(40, 99)),
    field<&MilestonesTacticsBootProbeConfig::xp>("xp", limits(0, milestones_probe_fields::kIntMax)),
    field<&MilestonesTacticsBootProbeConfig::weekly_drills_done>("weeklyDrillsDone", limits(0, 4)),
    field<&MilestonesTacticsBootProbeConfig::formation>("formation")
        .in_group("tacticsFormation", word(kTacticsFormations))
        .in_payload()
        .edited(combo_hint("Tactical formation", "Taktik Dizilis", 0)),
    field<&MilestonesTacticsBootProbeConfig::pressing_style>("pressingStyle"),
    field<&MilestonesTacticsBootProbeConfig::defensive_depth>("defensiveDepth", limits(1, 100))
        .in_group("tacticsDefensiveDepth", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Defensive depth (def=71)", "Savunma Derinligi (Def=71)", 1, 100)),
    field<&MilestonesTacticsBootProbeConfig::tactics_extra_level>("tacticsExtraLevel", limits(1, 10)),
    field<&MilestonesTacticsBootProbeConfig::player_ovr>("playerOvr", limits(0, 99))
        .in_group("tacticsPlayerStat", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Player stat / OVR", "Oyuncu Stat / OVR", 40, 99)),
    field<&MilestonesTacticsBootProbeConfig::out_of_position>("outOfPosition")
        .in_group("tacticsOutOfPosition", on_off())
        .edited(check_box_hint("Out of position (-6 OVR)", "Mevki Disi (-6 OVR)")),
    field<&MilestonesTacticsBootProbeConfig::tactics_transient>("tacticsTransient"),
    field<&MilestonesTacticsBootProbeConfig::route_mode>("routeMode").in_group("bootRouteMode", word(kBootRouteModes)).in_payload(),
    field<&MilestonesTacticsBootProbeConfig::boot_match_id>("bootMatchId"),
    field<&MilestonesTacticsBootProbeConfig::recovery_destination>("recoveryDestination"),
    field<&MilestonesTacticsBootProbeConfig::kit_text_hex>("kitTextHex"),
    field<&MilestonesTacticsBootProbeConfig::draft_corrupted>("draftCorrupted").in_group("bootDraftCorrupted", on_off()),
    field<&MilestonesTacticsBootProbeConfig::reload_fence>("reloadFence").edited(check_box_hint("Reload fence (FL)", "Reload Fence (FL)")),
    field<&MilestonesTacticsBootProbeConfig::online_unavailable>("onlineUnavailable"),
    field<&MilestonesTacticsBootProbeConfig::frame_perf_frames>("framePerfFrames", limits(128, 7200))
        .in_group("bootFramePerfFrames", truncated_to_limits(), held_to_range()),
    field<&MilestonesTacticsBootProbeConfig::roster_mismatches>("rosterMismatches", limits(0, 16))
        .in_group("probeRosterMismatches", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Roster audit mismatches", "Kadro Denetim Uyusmazligi", 0, 16)),
    field<&MilestonesTacticsBootProbeConfig::cadence_ticks>("cadenceTicks", limits(0, milestones_probe_fields::kIntMax))
        .in_group("probeCadenceTicks", truncated(0, 100000), held_to_range())
        .in_payload(),
    field<&MilestonesTacticsBootProbeConfig::cadence_writes>("cadenceWrites", limits(0, milestones_probe_fields::kIntMax)),
    field<&MilestonesTacticsBootProbeConfig::cadence_digest>("cadenceDigest"),
    field<&MilestonesTacticsBootProbeConfig::presentation_probe_frame>("presentationProbeFrame",
                                                                       limits(0, milestones_probe_fields::kIntMax)),
    field<&MilestonesTacticsBootProbeConfig::inspect_fov_deg>("inspectFovDeg")
        .in_group("probeInspectFov", signed_fraction(10.0f, 90.0f), held_to_range()),
    field<&MilestonesTacticsBootProbeConfig::zavoni_elevation>("zavoniElevation"),
    field<&MilestonesTacticsBootProbeConfig::zavoni_distance_m>("zavoniDistanceM"),
    field<&MilestonesTacticsBootProbeConfig::rain_intensity>("rainIntensity")
        .in_group("probeRainIntensity", signed_fraction(0.0f, 2.0f), held_to_range())
        .edited(slider_hint("Local rain intensity", "Yerel Yagmur Yogunlugu", 0, 2, "%.2f")),
    field<&MilestonesTacticsBootProbeConfig::weather_detail>("weatherDetail"),
    field<&MilestonesTacticsBootProbeConfig::roster_stat_sample>("rosterStatSample"),
};

}  // namespace quor::jov
