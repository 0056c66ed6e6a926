// The records the facility mind lab's "QUORFACILITYMIND1" document writes, with their field tables.
#pragma once

#include <string>

#include "jov/rules/club/facility_rules.h"
#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// A player's mind evidence.
struct FacilityMindEvidence {
    // Mean of the condition and reputation scores, held to 55-96, so low scores still read 55.
    int blended_score = 0;
    // Held to 15-45, whatever age is configured.
    int age = 0;
    // Above 69 it makes the archetype "veteran-anchor", unless the reputation is over 79.
    int experience = 0;
    // Derived from the letter grade; blended_score and condition_index are both built on it.
    int condition_score = 0;
    // Also 40 when the market value text cannot be parsed, so a 40 does not prove that a value was
    // read.
    int market_reputation = 0;
    // Mean of the two raw handling values, each scaled separately first.
    int keeper_handling_100 = 0;
    int keeper_distribution_100 = 0;
    // condition_score / 3 + 48, which runs from 48 to 81 for scores of 0 to 100.
    int condition_index = 0;
    // 50 + experience / 3, so 50 to 83 for an experience of 0 to 100.
    int experience_index = 0;
    // 45 + market_reputation / 2, so 45 to 95 for a reputation of 0 to 100.
    int reputation_index = 0;
    // 65 - experience / 2: the one index that falls as experience grows, from 65 down to 15 over 0
    // to 100.
    int inexperience_index = 0;
    // One of three fixed words, chosen by reputation first and experience second.
    std::string archetype;
};

/// The schedule with the lighting figures the document adds to it.
struct FacilityMindScheduleSummary {
    FacilityOperatingState state;
    // Taken from the palette of the period in state, so both must be evaluated from the same
    // config.
    double exposure = 0.0;
    double ceiling_intensity = 0.0;
};

/// The evaluated business and the size of the business table.
struct FacilityMindBusinessSummary {
    ClubBusinessAudit audit;
    // Size of the whole spec table, independent of the settings.
    int count = 0;
};

// Rows with two member pointers step through state into the nested record, so its values sit flat
// beside exposure and ceilingIntensity in the schedule object. decimalHour has a row but is not
// printed.
inline constexpr Field<FacilityMindScheduleSummary> kFacilityMindScheduleFields[] = {
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::open>("open"),
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::hour>("hour"),
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::minute>("minute"),
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::decimal_hour>("decimalHour", {}, {},
                                                                                      FieldPrint::kHidden),
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::period>("period"),
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::opens_at>("opensAt"),
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::closes_at>("closesAt"),
    field<&FacilityMindScheduleSummary::state, &FacilityOperatingState::time_label>("timeLabel"),
    field<&FacilityMindScheduleSummary::exposure>("exposure"),
    field<&FacilityMindScheduleSummary::ceiling_intensity>("ceilingIntensity"),
};

// Bound directly to the rule's result type: renaming a member there stops this table compiling,
// while the written key stays as it is.
inline constexpr Field<FacilityPetBlockResult> kFacilityPetPolicyFields[] = {
    field<&FacilityPetBlockResult::blocked>("blocked"),
    field<&FacilityPetBlockResult::reason>("reason"),
    field<&FacilityPetBlockResult::cooldown_seconds>("cooldownSeconds"),
};

/// The blended score and the four indices are kept in the record but not written.
inline constexpr Field<FacilityMindEvidence> kFacilityMindEvidenceFields[] = {
    field<&FacilityMindEvidence::blended_score>("blendedScore", {}, {}, FieldPrint::kHidden),
    field<&FacilityMindEvidence::age>("age"),
    field<&FacilityMindEvidence::experience>("experience"),
    field<&FacilityMindEvidence::condition_score>("conditionScore"),
    field<&FacilityMindEvidence::market_reputation>("marketReputation"),
    field<&FacilityMindEvidence::keeper_handling_100>("keeperHandling100"),
    field<&FacilityMindEvidence::keeper_distribution_100>("keeperDistribution100"),
    field<&FacilityMindEvidence::condition_index>("conditionIndex", {}, {}, FieldPrint::kHidden),
    field<&FacilityMindEvidence::experience_index>("experienceIndex", {}, {}, FieldPrint::kHidden),
    field<&FacilityMindEvidence::reputation_index>("reputationIndex", {}, {}, FieldPrint::kHidden),
    field<&FacilityMindEvidence::inexperience_index>("inexperienceIndex", {}, {}, FieldPrint::kHidden),
    field<&FacilityMindEvidence::archetype>("archetype"),
};

// count comes from the wrapper and the other rows reach into audit. missingRequirementCount is
// hidden from the document.
inline constexpr Field<FacilityMindBusinessSummary> kFacilityMindBusinessFields[] = {
    field<&FacilityMindBusinessSummary::count>("count"),
    field<&FacilityMindBusinessSummary::audit, &ClubBusinessAudit::business_id>("businessId"),
    field<&FacilityMindBusinessSummary::audit, &ClubBusinessAudit::status>("status"),
    field<&FacilityMindBusinessSummary::audit, &ClubBusinessAudit::opening_cost>("openingCost"),
    field<&FacilityMindBusinessSummary::audit, &ClubBusinessAudit::gross_weekly>("grossWeekly"),
    field<&FacilityMindBusinessSummary::audit, &ClubBusinessAudit::expense_weekly>("expenseWeekly"),
    field<&FacilityMindBusinessSummary::audit, &ClubBusinessAudit::net_weekly>("netWeekly"),
    field<&FacilityMindBusinessSummary::audit, &ClubBusinessAudit::missing_requirement_count>(
        "missingRequirementCount", {}, {}, FieldPrint::kHidden),
};

// found is written beside targetId because the target means something only when found is true.
inline constexpr Field<SpatialFocusResolution> kFacilitySpatialFocusFields[] = {
    field<&SpatialFocusResolution::origin_id>("originId"),
    field<&SpatialFocusResolution::direction>("direction"),
    field<&SpatialFocusResolution::target_id>("targetId"),
    field<&SpatialFocusResolution::best_score>("bestScore"),
    field<&SpatialFocusResolution::found>("found"),
};

}  // namespace quor::jov
