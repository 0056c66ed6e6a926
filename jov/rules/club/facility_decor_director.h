// Director of the facility decor lab: a height probe in the facility building, one desk accessory on one
// desk surface, a morale value, a career language and a sample person name; four presets, a scene preview
// and the "QUORFACILITYDECOR1" audit document.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/club/facility_decor_config.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/rules/club/facility_decor_rules.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class FacilityDecorLineupGuardDirector
    : public ConfigDirector<FacilityDecorLineupGuardDirector, FacilityDecorLineupConfig> {
public:
    static constexpr std::string_view kSceneTag = "JovFacilityDecor3D";
    static constexpr const auto& kPresetIds = kFacilityDecorPresetIds;
    using ShownType = FacilityDecorShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kFacilityDecorConfigFields;
    static constexpr const auto& kShownFields = kFacilityDecorShownFields;

    FacilityDecorLineupGuardDirector();
    /// The presets in button order; the first is the default.
    static std::span<const FacilityDecorLineupConfig> preset_rows();

    const FacilityDeskAccessorySpec& active_accessory() const;
    const FacilityDeskSurfaceSpec& active_surface() const;
    bool evaluate_placement_fit() const;
    LineupAlignmentReport evaluate_lineup_alignment() const;
    FacilityMoraleArrowSpec evaluate_morale_arrow() const;
    /// What the lab shows beside its config now: the active accessory and surface, the fit, the accessory's price,
    /// the morale arrow and the name's fingerprint, each evaluated afresh.
    FacilityDecorShown shown() const;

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
