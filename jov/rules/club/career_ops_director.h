// Director of the career operations lab: staff effects, a home match's ticket pricing, one transfer's
// clause presentation and the career server's session policy; four presets, a scene preview and the
// "QUORCAREEROPS1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/club/career_ops_config.h"
#include "jov/rules/club/career_ops_fields.h"
#include "jov/rules/club/career_ops_rules.h"
#include "jov/rules/club/career_ops_summaries.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class CareerOpsStaffTicketSessionDirector
    : public ConfigDirector<CareerOpsStaffTicketSessionDirector, CareerOpsStaffTicketSessionConfig> {
public:
    static constexpr std::string_view kSceneTag = "JovCareerOps3D";
    static constexpr const auto& kPresetIds = kCareerOpsPresetIds;
    /// The settings' rows: the workspace group, the pull, the payload and the page's controls.
    static constexpr const auto& kConfigFields = kCareerOpsConfigFields;
    /// What the lab's workspace group shows beside the config.
    using ShownType = CareerOpsShown;

    CareerOpsStaffTicketSessionDirector();
    /// The presets in button order; the first is the default.
    static std::span<const CareerOpsStaffTicketSessionConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    HomeTicketEstimate active_ticket_estimate() const;
    double active_attack_strength_mult() const;
    double active_defense_strength_mult() const;
    double active_role_fit() const;
    std::string active_refresh_mode() const;
    CareerOpsTicketSummary active_ticket_summary() const;
    CareerOpsSessionSummary active_session_summary() const;
    CareerOpsStaffSummary active_staff_summary() const;
    CareerOpsTransferSummary active_transfer_summary() const;

    /// Plan: replaces the tagged preview blocks with twelve new ones.
    StagingPlan staging_plan() const;
    /// The audit document (no final line break).
    std::string to_career_ops_audit_json() const;
    /// What the lab shows of the director's scenario: the staff fit and multiplier, the ticket estimate, the transfer's
    /// upfront share and the session's refresh mode.
    CareerOpsShown shown() const;
};

/// Audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string career_ops_audit_document(std::string_view preset_id) {
    using D = CareerOpsStaffTicketSessionDirector;
    return audit_document<D, &D::to_career_ops_audit_json>(preset_id);
}

}  // namespace quor::jov
