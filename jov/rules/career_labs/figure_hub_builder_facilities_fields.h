// The field rows of the figure hub builder facilities lab's settings record (`figure_hub_builder_facilities_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// Every field in snapshot order (the reader holds only the kit count to its range). The group rows carry the web
/// game's keys; the group holds the receipts, the squad and the vacancy days to their ranges, the budget and the
/// termination due at 0 and up, and never gives the termination due back (the facilities summary's result).
inline constexpr Field<FigureHubBuilderFacilitiesConfig> kFigureHubBuilderFacilitiesConfigFields[] = {
    field<&figure_hub_fields::C::preset_id>("presetId")
        .in_group(word(kFigureHubBuilderFacilitiesPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&figure_hub_fields::C::figure_mesh_name>("figureMeshName").in_group(identifier_word(48)),
    field<&figure_hub_fields::C::hair_visible_primary>("hairVisiblePrimary"),
    field<&figure_hub_fields::C::hair_visible_secondary>("hairVisibleSecondary"),
    field<&figure_hub_fields::C::hair_force_hidden>("hairForceHidden"),
    field<&figure_hub_fields::C::clip_time_sec>("clipTimeSec"),
    field<&figure_hub_fields::C::clip_start_frame>("clipStartFrame"),
    field<&figure_hub_fields::C::clip_end_frame>("clipEndFrame"),
    field<&figure_hub_fields::C::clip_fps>("clipFps"),
    field<&figure_hub_fields::C::clip_speed>("clipSpeed"),
    field<&figure_hub_fields::C::figure_loop>("figureLoop")
        .in_group(on_off())
        .edited(check_box_hint("Clip loop", "Klip Dongusu (Loop)")),
    field<&figure_hub_fields::C::pass_leg_foot_weight>("passLegFootWeight"),
    field<&figure_hub_fields::C::gk_shot_side>("gkShotSide"),
    field<&figure_hub_fields::C::gk_shot_height>("gkShotHeight"),
    field<&figure_hub_fields::C::gk_archetype>("gkArchetype")
        .in_group("figureGkArchetype", word(kFigureGkArchetypes))  // the page picks the row as "gkArchetype"
        .in_payload()
        .edited(combo_hint("Keeper save archetype", "GK Kurtaris Arketipi", 1)),
    field<&figure_hub_fields::C::gk_target_side>("gkTargetSide"),
    field<&figure_hub_fields::C::gk_clip_side>("gkClipSide"),
    field<&figure_hub_fields::C::hub_home_kit_rgb>("hubHomeKitRgb"),
    field<&figure_hub_fields::C::hub_away_kit_rgb>("hubAwayKitRgb"),
    field<&figure_hub_fields::C::hub_career_id>("hubCareerId").in_group(truncated(-1, 999999)),
    field<&figure_hub_fields::C::hub_revision>("hubRevision").in_group(truncated(0, 99999)),
    field<&figure_hub_fields::C::hub_fixture_id>("hubFixtureId"),
    field<&figure_hub_fields::C::hub_stored_receipts>("hubStoredReceipts")
        .in_group(truncated(0, kFhbfFinancialReceiptsLimit), held_to_range())
        .edited(slider_hint("Hub stored finance receipts (0-96)", "Hub Kayitli Finans Fisi (0-96)", 0, 110)),
    field<&figure_hub_fields::C::hub_season_sync_state>("hubSeasonSyncState")
        .in_group(word(kHubSeasonSyncStates))
        .in_payload()
        .edited(combo_hint("Season sync state", "Sezon Esitleme Durumu", 0)),
    field<&figure_hub_fields::C::builder_budget>("builderBudget"),
    field<&figure_hub_fields::C::builder_extra_budget>("builderExtraBudget"),
    field<&figure_hub_fields::C::builder_spent>("builderSpent"),
    field<&figure_hub_fields::C::builder_reserved>("builderReserved"),
    field<&figure_hub_fields::C::builder_owned_count>("builderOwnedCount")
        .in_group(truncated(0, 32), held_to_range())
        .in_payload()
        .edited(slider_hint("Builder squad size (0-32)", "Kurucu Kadro Sayisi (0-32)", 0, 32)),
    field<&figure_hub_fields::C::builder_candidate_price>("builderCandidatePrice"),
    field<&figure_hub_fields::C::builder_draft_blocked>("builderDraftBlocked"),
    field<&figure_hub_fields::C::builder_home_kit_rgb>("builderHomeKitRgb"),
    field<&figure_hub_fields::C::builder_primary_kit_index>("builderPrimaryKitIndex")
        .in_group(truncated(0, 7)),
    field<&figure_hub_fields::C::builder_secondary_kit_index>("builderSecondaryKitIndex")
        .in_group(truncated(0, 7)),
    field<&figure_hub_fields::C::builder_kit_count>("builderKitCount", limits(0, kFigureHubBuilderFacilitiesMaxKitCount)),
    field<&figure_hub_fields::C::builder_name_error_kind>("builderNameErrorKind")
        .in_group(word(kBuilderNameErrorKinds)),
    field<&figure_hub_fields::C::builder_name_error_score>("builderNameErrorScore"),
    field<&figure_hub_fields::C::facilities_club_budget>("facilitiesClubBudget")
        .in_group(truncated(0, 9999999), written_through(&facilities_amount_at_least_zero))
        .in_payload()
        .edited(slider_hint("Club budget", "Kulup Butcesi", 0, 120000)),
    field<&figure_hub_fields::C::facilities_target_id>("facilitiesTargetId")
        .in_group(word(kFacilityIds))
        .in_payload()
        .edited(combo_hint("Target facility / staff", "Hedef Tesis / Personel", 0)),
    field<&figure_hub_fields::C::facilities_target_owned>("facilitiesTargetOwned"),
    field<&figure_hub_fields::C::facilities_owned_count>("facilitiesOwnedCount"),
    field<&figure_hub_fields::C::facilities_termination_due>("facilitiesTerminationDue")
        .in_group(truncated(0, 9999999), written_through(&facilities_amount_at_least_zero)),
    field<&figure_hub_fields::C::facilities_dependent_count>("facilitiesDependentCount"),
    field<&figure_hub_fields::C::facilities_vacancy_days>("facilitiesVacancyDays")
        .in_group(truncated(0, 90), held_to_range())
        .edited(slider_hint("Vacancy days (>14d decline)", "Bosluk Gunu (>14g Gerileme)", 0, 45)),
};

/// The lab's group in the workspace document.
inline constexpr auto kFigureHubBuilderFacilitiesGroup = document_group<kFigureHubBuilderFacilitiesConfigFields>("figureHubBuilderFacilities");

}  // namespace quor::jov
