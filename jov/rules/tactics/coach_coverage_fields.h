// The field rows of the coach coverage lab's settings record (`coach_coverage_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/tactics/coach_coverage_config.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds each setting as it is (the coach level and the moment stay out).
inline constexpr Field<CoachCoverageConfig> kCoachCoverageConfigFields[] = {
    field<&CoachCoverageConfig::clubName>("clubName").in_group(whole_text(1, 48)).in_payload(),
    field<&CoachCoverageConfig::managerName>("managerName")
        .in_group(free_text_or_empty(48))
        .in_payload(),
    field<&CoachCoverageConfig::coachLevel>("coachLevel"),
    field<&CoachCoverageConfig::defensiveStyle>("defensiveStyle")
        .in_group(word(kCoachDefensiveStyles))
        .in_payload()
        .edited(combo_hint("Defensive Style", "Savunma Tarzı")),
    field<&CoachCoverageConfig::defensiveDepth>("defensiveDepth")
        .in_group(truncated(1, 100))
        .in_payload()
        .edited(slider_hint("Defensive Depth (1-100)", "Savunma Derinliği (1-100)", 1, 100)),
    field<&CoachCoverageConfig::buildUpPlay>("buildUpPlay")
        .in_group(word(kCoachBuildUps))
        .in_payload()
        .edited(combo_hint("Build-Up Play", "Oyun Kurma")),
    field<&CoachCoverageConfig::chanceCreation>("chanceCreation")
        .in_group(word(kCoachChanceCreations))
        .in_payload()
        .edited(combo_hint("Chance Creation", "Fırsat Yaratma")),
    field<&CoachCoverageConfig::narrowAttackingWidth>("narrowAttackingWidth")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Narrow Attacking Width (Requires FB Overlap)",
                               "Dar Hücum Genişliği (Bek Bindirmesi Şartı)")),
    field<&CoachCoverageConfig::ballFlightModel>("ballFlightModel")
        .in_group(word(kCoachBallFlightModels))
        .in_payload(),
    field<&CoachCoverageConfig::uniformPattern>("uniformPattern")
        .in_group(truncated(0, 13))
        .in_payload()
        .edited(slider_hint("Uniform Pattern Gate (0-13)", "Forma Desen Kapısı (0-13)", 0, 13)),
    field<&CoachCoverageConfig::explainMoment>("explainMoment"),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<CoachCoverageShown> kCoachCoverageShownFields[] = {
    field<&CoachCoverageShown::personality_slug>("personalitySlug")
        .in_group(word(kCoachPersonalitySlugs))
        .computed()
        .in_payload(),
    field<&CoachCoverageShown::coverage_violations>("coverageViolations")
        .in_group(truncated(0, 9))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCoachCoverageGroup = document_group_with_shown<kCoachCoverageConfigFields, kCoachCoverageShownFields>("coachCoverage");

}  // namespace quor::jov
