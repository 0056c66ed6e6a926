// Director of the milestones, tactics overlay, main boot and roster/cadence probe lab: one open settings
// record, four presets, its rules and actions, four summaries, the "QUORMTBP1" audit, the "MTBP1" snapshot
// and the scene preview.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/career_labs/milestones_tactics_boot_probe_config.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_summaries.h"
#include "jov/rules/common/config_director.h"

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

class MilestonesTacticsBootProbeDirector
    : public ConfigDirector<MilestonesTacticsBootProbeDirector, MilestonesTacticsBootProbeConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovMilestonesTacticsBootProbe3D";
    /// Magic tag of the binary snapshot.
    static constexpr std::string_view kSnapshotMagic = "MTBP1";

    /// On the default preset.
    MilestonesTacticsBootProbeDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const MilestonesTacticsBootProbeConfig> preset_rows();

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

    /// The config's snapshot: its field table and tag.
    static constexpr const auto& kConfigFields = kMilestonesTacticsBootProbeConfigFields;
    static constexpr ConfigSnapshot kSnapshot = tagged_snapshot(kSnapshotMagic, 256);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string milestones_tactics_boot_probe_audit_document(std::string_view preset_id) {
    return audit_document<MilestonesTacticsBootProbeDirector>(preset_id);
}

}  // namespace quor::jov
