// Open settings record of the animated figure, career hub, squad builder and facilities lab. The default
// member values are the preset "figure-dive-hub-builder-ok"; the record is not validated on assignment. The record
// is also the lab's workspace group record: its field table names each setting's group key (the web game's
// names), its read and write rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// Finance receipts the career hub keeps.
inline constexpr std::int32_t kFhbfFinancialReceiptsLimit = 96;
/// Magic tag of the lab's binary snapshot and format of its audit document.
inline constexpr std::string_view kFhbfMagic = "QUORFHBF1";
/// Most kits the squad builder's kit list holds; the snapshot reader holds a larger count to it.
inline constexpr std::int32_t kFigureHubBuilderFacilitiesMaxKitCount = 64;

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kFigureHubBuilderFacilitiesPresetIds{
    "figure-dive-hub-builder-ok", "figure-gk-mirror-kit-clash", "figure-one-on-one-builder-cap32",
    "figure-boots-local-hub-place-only"};
/// The keeper's save archetypes, in the page's order.
inline constexpr std::string_view kFigureGkArchetypes[] = {"none",   "dive",      "central_block", "penalty_center",
                                                     "spread", "kick_save", "smother",       "high_parry"};
/// The career hub's season sync states, in the page's order.
inline constexpr std::string_view kHubSeasonSyncStates[] = {"ready", "schedule_incomplete", "not_advanced",
                                                            "sync_failed"};
inline constexpr std::string_view kBuilderNameErrorKinds[] = {"none", "forbidden", "place_only", "exact_taken",
                                                              "similar_taken"};
/// The club's facilities and staff, in the page's order.
inline constexpr std::string_view kFacilityIds[] = {"stadium",  "gym",       "training-ground", "coach",
                                                    "gk-coach", "def-coach", "atk-coach",       "talent-scout",
                                                    "doctor",   "cleaner",   "tv",              "console"};

/// The amount, or 0 when it is negative (the group's form of the club budget and the termination due).
constexpr std::int32_t facilities_amount_at_least_zero(std::int32_t amount) { return amount < 0 ? 0 : amount; }

struct FigureHubBuilderFacilitiesConfig {
    std::string preset_id = "figure-dive-hub-builder-ok";  ///< id of the preset last applied
    std::string figure_mesh_name = "ch38_shirt";            ///< character mesh being classified
    bool hair_visible_primary = true;
    bool hair_visible_secondary = false;
    bool hair_force_hidden = false;
    double clip_time_sec = 1.2;  ///< playhead time to step
    std::int32_t clip_start_frame = 0;
    std::int32_t clip_end_frame = 30;
    double clip_fps = 30.0;   ///< at least 1 is used
    double clip_speed = 1.0;  ///< its sign gives the direction
    bool figure_loop = true;
    double pass_leg_foot_weight = 0.8;
    std::int32_t gk_shot_side = 1;    ///< 0 = none
    std::int32_t gk_shot_height = 1;  ///< negative = low shot (block)
    std::string gk_archetype = "dive";
    std::int32_t gk_target_side = -1;  ///< side the keeper must face, 0 = none
    std::int32_t gk_clip_side = -1;    ///< side the keeper clips are authored for
    std::uint32_t hub_home_kit_rgb = 0xFFFFFF;
    std::uint32_t hub_away_kit_rgb = 0x1E3A8A;
    std::int32_t hub_career_id = 42;  ///< negative = local career
    std::int32_t hub_revision = 7;
    std::string hub_fixture_id = "fx-104";
    std::int32_t hub_stored_receipts = 18;
    std::string hub_season_sync_state = "ready";
    std::int32_t builder_budget = 100000;
    std::int32_t builder_extra_budget = 20000;
    std::int32_t builder_spent = 45000;
    std::int32_t builder_reserved = 12000;
    std::int32_t builder_owned_count = 18;  ///< 0..32
    std::int32_t builder_candidate_price = 500;
    bool builder_draft_blocked = false;
    std::uint32_t builder_home_kit_rgb = 0xF8FAFC;
    std::int32_t builder_primary_kit_index = 0;
    std::int32_t builder_secondary_kit_index = 2;  ///< requested
    std::int32_t builder_kit_count = 8;
    std::string builder_name_error_kind = "none";
    std::int32_t builder_name_error_score = 0;  ///< carried only
    std::int32_t facilities_club_budget = 50000;
    std::string facilities_target_id = "stadium";  ///< catalogue id
    bool facilities_target_owned = false;
    std::int32_t facilities_owned_count = 3;  ///< 0..12
    std::int32_t facilities_termination_due = 200000;
    std::int32_t facilities_dependent_count = 2;
    std::int32_t facilities_vacancy_days = 6;

    friend bool operator==(const FigureHubBuilderFacilitiesConfig&, const FigureHubBuilderFacilitiesConfig&) = default;
};

namespace figure_hub_fields {
using C = FigureHubBuilderFacilitiesConfig;
}

/// Every field in snapshot order (the reader holds only the kit count to its range). The group rows carry the web
/// game's keys; the group holds the receipts, the squad and the vacancy days to their ranges, the budget and the
/// termination due at 0 and up, and never gives the termination due back (the facilities summary's result).
inline constexpr Field<FigureHubBuilderFacilitiesConfig> kFigureHubBuilderFacilitiesConfigFields[] = {
    field<&figure_hub_fields::C::preset_id>("presetId")
        .in_group("presetId", word(kFigureHubBuilderFacilitiesPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&figure_hub_fields::C::figure_mesh_name>("figureMeshName").in_group("figureMeshName", identifier_word(48)),
    field<&figure_hub_fields::C::hair_visible_primary>("hairVisiblePrimary"),
    field<&figure_hub_fields::C::hair_visible_secondary>("hairVisibleSecondary"),
    field<&figure_hub_fields::C::hair_force_hidden>("hairForceHidden"),
    field<&figure_hub_fields::C::clip_time_sec>("clipTimeSec"),
    field<&figure_hub_fields::C::clip_start_frame>("clipStartFrame"),
    field<&figure_hub_fields::C::clip_end_frame>("clipEndFrame"),
    field<&figure_hub_fields::C::clip_fps>("clipFps"),
    field<&figure_hub_fields::C::clip_speed>("clipSpeed"),
    field<&figure_hub_fields::C::figure_loop>("figureLoop")
        .in_group("figureLoop", on_off())
        .edited(check_box_hint("Clip loop", "Klip Dongusu (Loop)")),
    field<&figure_hub_fields::C::pass_leg_foot_weight>("passLegFootWeight"),
    field<&figure_hub_fields::C::gk_shot_side>("gkShotSide"),
    field<&figure_hub_fields::C::gk_shot_height>("gkShotHeight"),
    field<&figure_hub_fields::C::gk_archetype>("gkArchetype")
        .in_group("figureGkArchetype", word(kFigureGkArchetypes))
        .in_payload()
        .edited(combo_hint("Keeper save archetype", "GK Kurtaris Arketipi", 1)),
    field<&figure_hub_fields::C::gk_target_side>("gkTargetSide"),
    field<&figure_hub_fields::C::gk_clip_side>("gkClipSide"),
    field<&figure_hub_fields::C::hub_home_kit_rgb>("hubHomeKitRgb"),
    field<&figure_hub_fields::C::hub_away_kit_rgb>("hubAwayKitRgb"),
    field<&figure_hub_fields::C::hub_career_id>("hubCareerId").in_group("hubCareerId", truncated(-1, 999999)),
    field<&figure_hub_fields::C::hub_revision>("hubRevision").in_group("hubRevision", truncated(0, 99999)),
    field<&figure_hub_fields::C::hub_fixture_id>("hubFixtureId"),
    field<&figure_hub_fields::C::hub_stored_receipts>("hubStoredReceipts")
        .in_group("hubStoredReceipts", truncated(0, kFhbfFinancialReceiptsLimit), held_to_range())
        .edited(slider_hint("Hub stored finance receipts (0-96)", "Hub Kayitli Finans Fisi (0-96)", 0, 110)),
    field<&figure_hub_fields::C::hub_season_sync_state>("hubSeasonSyncState")
        .in_group("hubSeasonSyncState", word(kHubSeasonSyncStates))
        .in_payload()
        .edited(combo_hint("Season sync state", "Sezon Esitleme Durumu", 0)),
    field<&figure_hub_fields::C::builder_budget>("builderBudget"),
    field<&figure_hub_fields::C::builder_extra_budget>("builderExtraBudget"),
    field<&figure_hub_fields::C::builder_spent>("builderSpent"),
    field<&figure_hub_fields::C::builder_reserved>("builderReserved"),
    field<&figure_hub_fields::C::builder_owned_count>("builderOwnedCount")
        .in_group("builderOwnedCount", truncated(0, 32), held_to_range())
        .in_payload()
        .edited(slider_hint("Builder squad size (0-32)", "Kurucu Kadro Sayisi (0-32)", 0, 32)),
    field<&figure_hub_fields::C::builder_candidate_price>("builderCandidatePrice"),
    field<&figure_hub_fields::C::builder_draft_blocked>("builderDraftBlocked"),
    field<&figure_hub_fields::C::builder_home_kit_rgb>("builderHomeKitRgb"),
    field<&figure_hub_fields::C::builder_primary_kit_index>("builderPrimaryKitIndex")
        .in_group("builderPrimaryKitIndex", truncated(0, 7)),
    field<&figure_hub_fields::C::builder_secondary_kit_index>("builderSecondaryKitIndex")
        .in_group("builderSecondaryKitIndex", truncated(0, 7)),
    field<&figure_hub_fields::C::builder_kit_count>("builderKitCount", limits(0, kFigureHubBuilderFacilitiesMaxKitCount)),
    field<&figure_hub_fields::C::builder_name_error_kind>("builderNameErrorKind")
        .in_group("builderNameErrorKind", word(kBuilderNameErrorKinds)),
    field<&figure_hub_fields::C::builder_name_error_score>("builderNameErrorScore"),
    field<&figure_hub_fields::C::facilities_club_budget>("facilitiesClubBudget")
        .in_group("facilitiesClubBudget", truncated(0, 9999999), written_through(&facilities_amount_at_least_zero))
        .in_payload()
        .edited(slider_hint("Club budget", "Kulup Butcesi", 0, 120000)),
    field<&figure_hub_fields::C::facilities_target_id>("facilitiesTargetId")
        .in_group("facilitiesTargetId", word(kFacilityIds))
        .in_payload()
        .edited(combo_hint("Target facility / staff", "Hedef Tesis / Personel", 0)),
    field<&figure_hub_fields::C::facilities_target_owned>("facilitiesTargetOwned"),
    field<&figure_hub_fields::C::facilities_owned_count>("facilitiesOwnedCount"),
    field<&figure_hub_fields::C::facilities_termination_due>("facilitiesTerminationDue")
        .in_group("facilitiesTerminationDue", truncated(0, 9999999), written_through(&facilities_amount_at_least_zero))
        .not_taken(),
    field<&figure_hub_fields::C::facilities_dependent_count>("facilitiesDependentCount"),
    field<&figure_hub_fields::C::facilities_vacancy_days>("facilitiesVacancyDays")
        .in_group("facilitiesVacancyDays", truncated(0, 90), held_to_range())
        .edited(slider_hint("Vacancy days (>14d decline)", "Bosluk Gunu (>14g Gerileme)", 0, 45)),
};

}  // namespace quor::jov
