// Director of the facility mind lab: facility hours and lighting, the pet companion, a player's mind
// evidence, one club business and a gamepad focus move; four presets, a scene preview and the
// "QUORFACILITYMIND1" audit document.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/club/facility_mind_summaries.h"
#include "jov/rules/club/facility_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Settings of the facility mind lab. A record made on its own differs from the default preset in
/// `condition_grade` and `business_demand`; the director applies the default preset on construction.
struct FacilityMindBusinessFocusConfig {
    std::string preset_id = "morning-mind-campus";
    double facility_hour = 9.5;
    int pet_loyalty = 64;
    int pet_daily_interactions_left = 3;
    int pet_cooldown_seconds = 0;
    std::string market_value_text = "\xE2\x82\xAC" "45.5M";
    int player_age = 24;
    char condition_grade = 'B';
    int keeper_handling_raw_a = 74;
    int keeper_handling_raw_b = 78;
    int keeper_distribution_raw = 52;
    std::string business_id = "club-market";
    bool business_open = true;
    bool business_staffed = true;
    int business_stock_units = 450;
    double business_demand = 0.5;
    std::string focus_direction = "right";

    friend bool operator==(const FacilityMindBusinessFocusConfig&, const FacilityMindBusinessFocusConfig&) = default;
};

class FacilityMindBusinessFocusDirector
    : public ConfigDirector<FacilityMindBusinessFocusDirector, FacilityMindBusinessFocusConfig> {
public:
    static constexpr std::string_view kSceneTag = "JovFacilityMind3D";
    static constexpr std::array<std::string_view, 4> kPresetIds{
        "morning-mind-campus", "evening-restaurant-rush", "night-pet-cooldown", "gamepad-spatial-grid"};

    FacilityMindBusinessFocusDirector();
    /// The presets in button order; the first is the default.
    static std::span<const FacilityMindBusinessFocusConfig> preset_rows();

    FacilityOperatingState evaluate_schedule() const;
    FacilityLightPalette evaluate_lighting() const;
    FacilityPetBlockResult evaluate_pet_policy() const;
    FacilityMindEvidence evaluate_mind_evidence() const;
    ClubBusinessAudit evaluate_business() const;
    SpatialFocusResolution evaluate_spatial_focus() const;

    /// Plan: replaces the tagged preview entities.
    StagingPlan staging_plan() const;
    /// The audit document (no final line break).
    std::string to_facility_mind_audit_json() const;
};

/// Audit document of a fresh director after applying the preset (an unknown id keeps the default).
inline std::string facility_mind_audit_document(std::string_view preset_id) {
    using D = FacilityMindBusinessFocusDirector;
    return audit_document<D, &D::to_facility_mind_audit_json>(preset_id);
}

}  // namespace quor::jov
