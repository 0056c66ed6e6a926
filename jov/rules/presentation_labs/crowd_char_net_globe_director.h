// Director of the crowd, character, goal net and globe lab: one open settings record, four presets, the
// lab's summaries, its scene preview and its "QUORCCNG1" audit document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_config.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class CrowdCharNetGlobeDirector : public ConfigDirector<CrowdCharNetGlobeDirector, CrowdCharNetGlobeConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovCrowdCharNetGlobe3D";
    /// Preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kCrowdCharNetGlobePresetIds;
    static constexpr const auto& kConfigFields = kCrowdCharNetGlobeConfigFields;
    /// What the lab's workspace group holds beside the config.
    using ShownType = CrowdCharNetGlobeResults;

    /// On the default preset.
    CrowdCharNetGlobeDirector();

    /// The presets in button order; the first is the default.
    static std::span<const CrowdCharNetGlobeConfig> preset_rows();

    CrowdTextureSummary active_crowd_summary() const;
    CharTextureSummary active_char_texture_summary() const;
    GoalNetSummary active_goal_net_summary() const;
    GlobeSummary active_globe_summary() const;

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    /// The "QUORCCNG1" document of the current settings (no final line break).
    std::string to_crowd_char_net_globe_audit_json() const;

    friend bool operator==(const CrowdCharNetGlobeDirector&, const CrowdCharNetGlobeDirector&) = default;
    /// The results the lab's group shows, from the character, goal net and globe summaries of the director's config.
    CrowdCharNetGlobeResults shown() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string crowd_char_net_globe_audit_document(std::string_view preset_id) {
    using D = CrowdCharNetGlobeDirector;
    return audit_document<D, &D::to_crowd_char_net_globe_audit_json>(preset_id);
}

}  // namespace quor::jov
