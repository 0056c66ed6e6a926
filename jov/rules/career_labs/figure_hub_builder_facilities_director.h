// Director of the animated figure, career hub, squad builder and club facilities lab: one open settings
// record, four presets, its rules and two actions, four summaries, the "QUORFHBF1" audit and snapshot and
// the scene preview.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/career_labs/figure_hub_builder_facilities_config.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_summaries.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The audit: the four summaries, whether they pass the lab's checks and four note lines.
struct FigureHubBuilderFacilitiesAuditReport {
    std::string preset_id;
    FigureSummary figure;
    HubSummary hub;
    BuilderSummary builder;
    FhbfFacilitiesSummary facilities;
    std::int32_t total_source_lines_ported = 3927;
    bool all_checks_passed = false;
    std::vector<std::string> notes;
};

class FigureHubBuilderFacilitiesDirector
    : public ConfigDirector<FigureHubBuilderFacilitiesDirector, FigureHubBuilderFacilitiesConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovFigureHubBuilderFacilities3D";

    /// On the default preset.
    FigureHubBuilderFacilitiesDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const FigureHubBuilderFacilitiesConfig> preset_rows();
    /// Back to the default preset; true.
    bool reset();

    // Rules.
    /// "shirt", "shorts", "socks", "boots", "eyelash_or_beard", "hair", "body" or "other".
    static std::string classify_character_mesh_part(std::string_view mesh_name);
    static bool should_hide_character_hair_mesh(bool visible_primary, bool visible_secondary, bool force_hidden);
    /// The playhead held to the clip range (wrapped when looping, else stopped and paused at its end).
    static void advance_clip_range_time(double time, std::int32_t start_frame, std::int32_t end_frame, double fps,
                                        double speed, bool loop, double& out_time, bool& out_paused);
    static double compute_pass_leg_foot_retention(double weight);
    static std::string resolve_gk_clip_name(std::int32_t shot_side, std::int32_t shot_height,
                                            std::string_view archetype, std::int32_t clip_side,
                                            std::int32_t target_side);
    static double compute_kit_contrast_score(std::uint32_t a, std::uint32_t b);
    static std::string build_career_sim_request_key(std::int32_t career_id, std::int32_t revision,
                                                    std::string_view fixture_id);
    static std::string resolve_builder_kit_text_hex(std::uint32_t rgb);
    /// Budget plus extra less spent and reserved (each counted from 0), saturated to int32.
    static std::int32_t compute_builder_available_budget(std::int32_t budget, std::int32_t extra, std::int32_t spent,
                                                         std::int32_t reserved);
    /// Price of a catalogue item; 0 for an id not for sale.
    static std::int32_t facility_catalog_price(std::string_view id);
    /// due − funds when funds fall short, as a wrapping 32-bit difference (0 when that is negative).
    static std::int32_t compute_termination_shortfall(std::int32_t funds, std::int32_t due);

    // Actions.
    /// Drafts the next candidate when the builder allows it; false (nothing changed) otherwise.
    bool draft_one_builder_player();
    /// Buys the target facility when it is for sale, not owned and affordable; false otherwise.
    bool purchase_target_facility();

    FigureSummary active_figure_summary() const;
    HubSummary active_hub_summary() const;
    BuilderSummary active_builder_summary() const;
    FhbfFacilitiesSummary active_facilities_summary() const;

    FigureHubBuilderFacilitiesAuditReport run_audit() const;
    /// The "QUORFHBF1" document (keys sorted, no final line break).
    std::string run_audit_json() const;

    /// The config's snapshot: its field table and tag.
    static constexpr const auto& kConfigFields = kFigureHubBuilderFacilitiesConfigFields;
    static constexpr ConfigSnapshot kSnapshot = tagged_snapshot(kFhbfMagic, 512, 256, 13);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string figure_hub_builder_facilities_audit_document(std::string_view preset_id) {
    return audit_document<FigureHubBuilderFacilitiesDirector>(preset_id);
}

}  // namespace quor::jov
