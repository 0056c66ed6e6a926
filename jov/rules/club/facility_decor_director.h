// Director of the facility decor lab: a height probe in the facility building, one desk accessory on one
// desk surface, a morale value, a career language and a sample person name; four presets, a scene preview
// and the "QUORFACILITYDECOR1" audit document.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/club/facility_decor_rules.h"
#include "jov/rules/common/sample_names.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Settings of the facility decor lab. A record made on its own differs from the default preset in
/// `probe_world_y`, `surface_id` and `morale_value`; the director applies the default preset on construction.
struct FacilityDecorLineupConfig {
    std::string preset_id = "executive-suite-desk";
    double probe_world_y = 3.2;
    std::string accessory_id = "luxury-executive-computer";
    std::string surface_id = "owner-executive-desk";
    int morale_value = 84;
    std::string language = "tr";
    std::string name_sample = std::string(kSampleDecorNameExecutive);

    friend bool operator==(const FacilityDecorLineupConfig&, const FacilityDecorLineupConfig&) = default;
};

class FacilityDecorLineupGuardDirector
    : public ConfigDirector<FacilityDecorLineupGuardDirector, FacilityDecorLineupConfig> {
public:
    static constexpr std::string_view kSceneTag = "JovFacilityDecor3D";
    static constexpr std::array<std::string_view, 4> kPresetIds{
        "executive-suite-desk", "media-dual-monitor", "tactical-xi-realign", "fnv-name-guard-audit"};

    FacilityDecorLineupGuardDirector();
    /// The presets in button order; the first is the default.
    static std::span<const FacilityDecorLineupConfig> preset_rows();

    const FacilityDeskAccessorySpec& active_accessory() const;
    const FacilityDeskSurfaceSpec& active_surface() const;
    bool evaluate_placement_fit() const;
    LineupAlignmentReport evaluate_lineup_alignment() const;
    FacilityMoraleArrowSpec evaluate_morale_arrow() const;

    /// Plan: replaces the tagged preview entities with twelve new ones.
    StagingPlan staging_plan() const;
    /// The audit document (no final line break).
    std::string to_facility_decor_audit_json() const;
};

/// Audit document of a fresh director after applying the preset (an unknown id keeps the default).
inline std::string facility_decor_audit_document(std::string_view preset_id) {
    using D = FacilityDecorLineupGuardDirector;
    return audit_document<D, &D::to_facility_decor_audit_json>(preset_id);
}

}  // namespace quor::jov
