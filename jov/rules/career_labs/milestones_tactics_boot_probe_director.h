// Director of the milestones, tactics overlay, main boot and roster/cadence probe lab: one open settings
// record, four presets, its rules and actions, four summaries, the "QUORMTBP1" audit, the "MTBP1" snapshot
// and the scene preview.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/career_labs/milestones_tactics_boot_probe_config.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The audit: the four summaries and whether they pass the lab's checks.
struct MilestonesTacticsBootProbeAuditReport {
    std::string format = "QUORMTBP1";
    std::int32_t wave = 115;
    std::int32_t total_source_lines_ported = 4187;
    std::string preset_id;
    MtbpMilestonesSummary milestones;
    MtbpTacticsSummary tactics;
    MtbpBootSummary boot;
    MtbpProbeSummary probe;
    bool all_checks_passed = false;
};

class MilestonesTacticsBootProbeDirector {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovMilestonesTacticsBootProbe3D";
    /// Magic tag of the binary snapshot.
    static constexpr std::string_view kSnapshotMagic = "MTBP1";

    /// On the default preset.
    MilestonesTacticsBootProbeDirector() = default;

    /// Replaces the settings with a known preset's row and returns true; an unknown id (case counts)
    /// returns false and changes nothing.
    bool apply_preset(std::string_view preset_id);
    /// The preset ids in button order; the first is the default.
    static const std::vector<std::string>& available_presets();

    // Rules.
    static std::uint32_t fnv1a_cadence_digest(std::string_view text);
    /// "passing", "dribbling", "stamina" or (any other drill) "finishing".
    static std::string weekly_drill_stat_key(std::string_view drill_id);
    static std::int32_t medical_treatment_cost(std::string_view treatment_id);
    static std::int32_t medical_fatigue_reduction(std::string_view treatment_id);
    static std::int32_t medical_morale_bonus(std::string_view treatment_id);
    static std::int32_t medical_permanent_stamina_bonus(std::string_view treatment_id);
    static std::string stat_color_hex(std::int32_t value);
    /// The rating held to 40..99, less 6 (from at least 46) out of position.
    static std::int32_t effective_slot_overall(std::int32_t ovr, bool out_of_position);
    /// "#" and six hexadecimal digits into 0xRRGGBB; false (rgb unchanged) for anything else.
    static bool parse_kit_text_hex(std::string_view text, std::uint32_t& rgb);
    static std::string football_life_recovery_destination(std::string_view key, bool training_cancelled);
    static std::int32_t clamp_frame_perf_frames(std::int32_t frames);
    /// Six decimals (ties to even) of the value seen as a float.
    static float native_roster_stat_round(double value);
    static double clamp_inspect_fov(double deg);
    static double clamp_zavoni_elevation(double elevation);
    static double clamp_zavoni_distance(double metres);
    static double clamp_weather_intensity(double intensity);
    static double clamp_weather_detail(double detail);

    // Actions.
    /// One more drill this week (stat +1 to 99, 100 xp, morale +5 to 100); false after four.
    bool complete_weekly_drill();
    /// Pays for the selected treatment and applies it; false (nothing changed) for an unknown treatment or
    /// a balance below its cost.
    bool apply_medical_treatment();
    /// Records one cadence write of the text and returns its digest.
    std::uint32_t record_cadence_write(std::string_view text);

    MtbpMilestonesSummary active_milestones_summary() const;
    MtbpTacticsSummary active_tactics_summary() const;
    MtbpBootSummary active_boot_summary() const;
    MtbpProbeSummary active_probe_summary() const;

    MilestonesTacticsBootProbeAuditReport run_audit() const;
    /// The "QUORMTBP1" document (keys sorted, no final line break).
    std::string run_audit_json() const;

    /// The "MTBP1" snapshot of the settings (texts cut to 128 bytes).
    std::vector<std::uint8_t> serialize_binary() const;
    /// Reads an "MTBP1" snapshot and replaces the settings; false, nothing changed, for bytes it refuses.
    bool deserialize_binary(const std::uint8_t* data, std::size_t size);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    MilestonesTacticsBootProbeConfig config;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
std::string milestones_tactics_boot_probe_audit_document(std::string_view preset_id);

}  // namespace quor::jov
