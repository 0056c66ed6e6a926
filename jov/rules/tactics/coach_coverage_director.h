// The "Coach DNA & Coverage V3" lab model: a seeded coach with chosen tactics, its baseline tactics,
// the coverage v3 report of an eleven-slot plan, a sample explanation, zone pads in the scene and the
// QUORCOACHCOV1 audit document.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/tactics/coach_coverage_config.h"
#include "jov/rules/tactics/coach_coverage_fields.h"
#include "jov/rules/tactics/coach_profile.h"
#include "jov/rules/tactics/explainability.h"
#include "jov/rules/tactics/structure_coverage.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class CoachCoverageExplainDirector {
public:
    /// The preset ids in button order; the first is the default.
    static constexpr std::array<std::string_view, 4> kPresetIds{"balanced-433", "gegenpress", "narrow-overlap",
                                                                "broken-width"};
    using ConfigType = CoachCoverageConfig;
    using ShownType = CoachCoverageShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kCoachCoverageConfigFields;
    static constexpr const auto& kShownFields = kCoachCoverageShownFields;

    /// Member defaults, then the "balanced-433" preset.
    CoachCoverageExplainDirector();

    /// "balanced-433", "gegenpress", "narrow-overlap" or "broken-width"; any other name gives
    /// "balanced-433". Leaves the ball flight model and the uniform pattern alone.
    void apply_preset(std::string_view preset);

    /// Coach generated from the club, level and manager, with the configured tactics applied.
    CoachProfile current_coach() const;
    CoachTacticsSelection current_baseline_tactics() const;
    TacticalCoverageReport evaluate_current_coverage() const;
    /// What the lab shows beside its config now: the current coach's personality slug and the coverage violations.
    CoachCoverageShown shown() const;
    /// The sample striker's explanation for the configured moment.
    ProjectedPlayerExplanationV3 evaluate_sample_explanation() const;
    /// Plan: replaces the "CoverageZonePad" entities with six pads (green when covered, red when violated).
    StagingPlan staging_plan() const;
    /// The QUORCOACHCOV1 document, without a final newline.
    std::string to_coach_coverage_audit_json() const;

    CoachCoverageConfig config;
    std::vector<CoveragePlanSlotInput> planSlots;
};

/// The sample breakdown the lab explains for a moment.
PlayerUtilityBreakdownV3 coach_coverage_sample_breakdown(std::int32_t moment);
/// Audit document for the runtime: a fresh director with the preset applied.
inline std::string coach_coverage_audit_document(std::string_view preset) {
    using D = CoachCoverageExplainDirector;
    return audit_document<D, &D::to_coach_coverage_audit_json>(preset);
}

}  // namespace quor::jov
