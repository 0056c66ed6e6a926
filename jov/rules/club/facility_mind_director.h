// Director of the facility mind lab: facility hours and lighting, the pet companion, a player's mind
// evidence, one club business and a gamepad focus move; four presets, a scene preview and the
// "QUORFACILITYMIND1" audit document.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/club/facility_mind_config.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/rules/club/facility_mind_summaries.h"
#include "jov/rules/club/facility_rules.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class FacilityMindBusinessFocusDirector
    : public ConfigDirector<FacilityMindBusinessFocusDirector, FacilityMindBusinessFocusConfig> {
public:
    static constexpr std::string_view kSceneTag = "JovFacilityMind3D";
    static constexpr const auto& kPresetIds = kFacilityMindPresetIds;
    using ShownType = FacilityMindShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kFacilityMindConfigFields;
    static constexpr const auto& kShownFields = kFacilityMindShownFields;

    FacilityMindBusinessFocusDirector();
    /// The presets in button order; the first is the default.
    static std::span<const FacilityMindBusinessFocusConfig> preset_rows();

    FacilityOperatingState evaluate_schedule() const;
    FacilityLightPalette evaluate_lighting() const;
    FacilityPetBlockResult evaluate_pet_policy() const;
    FacilityMindEvidence evaluate_mind_evidence() const;
    ClubBusinessAudit evaluate_business() const;
    SpatialFocusResolution evaluate_spatial_focus() const;
    /// What the lab shows beside its config now: the schedule, the pet's block, the mind's scores, the business's
    /// status and net, and the focus target, each evaluated afresh.
    FacilityMindShown shown() const;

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
