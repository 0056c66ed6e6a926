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

}  // namespace quor::jov
