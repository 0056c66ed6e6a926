// Open settings record of the animated figure, career hub, squad builder and facilities lab. The default
// member values are the preset "figure-dive-hub-builder-ok"; the record is not validated on assignment. The record
// is also the lab's workspace group record: its field table names each setting's group key (the web game's
// names), its read and write rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace quor::jov
