// What the figure, hub, builder and facilities lab shows: four records computed from its settings, and
// their field tables as the "QUORFHBF1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The animated figure: mesh class, hair, clip stepping and the goalkeeper clip.
struct FigureSummary {
    // One of the eight words `classify_character_mesh_part` gives, with "other" among them, so a
    // reader has to expect that word too.
    std::string mesh_part;
    bool hair_hidden = false;
    // The playhead after stepping, as `advance_clip_range_time` leaves it: wrapped into the clip
    // range when looping, otherwise stopped at the range's end.
    double stepped_clip_time_sec = 0.0;
    // Goes with the stepped time: a clip that doesn't loop pauses on reaching its end, while a
    // looping one wraps and plays on.
    bool clip_should_pause = false;
    double pass_leg_foot_retention = 0.0;
    std::string gk_clip_name;
    bool gk_one_on_one = false;
    std::int32_t pose_bone_count = 22;
};

/// The career hub: kit contrast, simulation request key and stored receipts.
struct HubSummary {
    double kit_contrast_score = 0.0;
    bool kit_clash_warning = false;
    std::string sim_request_key;
    // Kept apart from the setting because the snapshot reader does not limit stored receipts and
    // the page's slider runs to 110, past the 96 in its label.
    std::int32_t clamped_receipt_count = 0;
    bool receipts_at_cap = false;
    std::string season_sync_state;
};

/// The squad builder: budget, drafting and kits.
struct BuilderSummary {
    // Negative inputs count as 0: budget 500, extra -50, spent 200 and reserved 100 give 500 + 0 -
    // 200 - 100 = 200.
    std::int32_t available_budget = 0;
    bool can_add_candidate = false;
    std::string home_text_hex;
    std::int32_t resolved_secondary_kit_index = 0;
    bool secondary_kit_auto_shifted = false;
    std::string name_error_kind;
    // Same bound as the 0 to 32 range of `builderOwnedCount` in the settings table, which is a
    // separate literal; change both together.
    std::int32_t max_squad_size = 32;
};

/// The club's facilities and the staff termination.
struct FhbfFacilitiesSummary {
    // 0 means the id is not for sale, not that the facility is free.
    std::int32_t target_facility_price = 0;
    bool can_purchase_facility = false;
    bool can_afford_termination = false;
    // Funds of 300 against 500 due give 200; funds that cover the due amount give 0.
    std::int32_t termination_shortfall = 0;
    bool dependent_regression_active = false;
    std::int32_t catalog_count = 12;
};

// Each row ties a member to its key in the audit document. A new member stays out of the document
// until it has a row, and renaming a key changes the output. Row order does not show there, since
// the document sorts its keys.
inline constexpr Field<FigureSummary> kFigureHubBuilderFacilitiesFigureFields[] = {
    field<&FigureSummary::mesh_part>("meshPart"),
    field<&FigureSummary::hair_hidden>("hairHidden"),
    field<&FigureSummary::stepped_clip_time_sec>("steppedClipTimeSec"),
    field<&FigureSummary::clip_should_pause>("clipShouldPause"),
    field<&FigureSummary::pass_leg_foot_retention>("passLegFootRetention"),
    field<&FigureSummary::gk_clip_name>("gkClipName"),
    field<&FigureSummary::gk_one_on_one>("gkOneOnOne"),
    field<&FigureSummary::pose_bone_count>("poseBoneCount"),
};

inline constexpr Field<HubSummary> kFigureHubBuilderFacilitiesHubFields[] = {
    field<&HubSummary::kit_contrast_score>("kitContrastScore"),
    field<&HubSummary::kit_clash_warning>("kitClashWarning"),
    field<&HubSummary::sim_request_key>("simRequestKey"),
    field<&HubSummary::clamped_receipt_count>("clampedReceiptCount"),
    field<&HubSummary::receipts_at_cap>("receiptsAtCap"),
    field<&HubSummary::season_sync_state>("seasonSyncState"),
};

inline constexpr Field<BuilderSummary> kFigureHubBuilderFacilitiesBuilderFields[] = {
    field<&BuilderSummary::available_budget>("availableBudget"),
    field<&BuilderSummary::can_add_candidate>("canAddCandidate"),
    field<&BuilderSummary::home_text_hex>("homeTextHex"),
    field<&BuilderSummary::resolved_secondary_kit_index>("resolvedSecondaryKitIndex"),
    field<&BuilderSummary::secondary_kit_auto_shifted>("secondaryKitAutoShifted"),
    field<&BuilderSummary::name_error_kind>("nameErrorKind"),
    field<&BuilderSummary::max_squad_size>("maxSquadSize"),
};

// Results only: the club budget and the termination due behind them are settings, with rows in the
// config's own table.
inline constexpr Field<FhbfFacilitiesSummary> kFigureHubBuilderFacilitiesFacilitiesFields[] = {
    field<&FhbfFacilitiesSummary::target_facility_price>("targetFacilityPrice"),
    field<&FhbfFacilitiesSummary::can_purchase_facility>("canPurchaseFacility"),
    field<&FhbfFacilitiesSummary::can_afford_termination>("canAffordTermination"),
    field<&FhbfFacilitiesSummary::termination_shortfall>("terminationShortfall"),
    field<&FhbfFacilitiesSummary::dependent_regression_active>("dependentRegressionActive"),
    field<&FhbfFacilitiesSummary::catalog_count>("catalogCount"),
};

}  // namespace quor::jov
