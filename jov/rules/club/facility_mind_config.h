// Settings of the facility mind lab: facility hours, the pet companion, a player's mind evidence, one club business
// and a gamepad focus move. The record is also the config half of the lab's workspace group record; the other half
// holds what the lab shows beside it (the day period, the pet's block, the mind's scores, the business's status and
// the focus target), never taken back. The field tables name each group key (the web game's names), its read rule,
// the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kFacilityMindPresetIds{
    "morning-mind-campus", "evening-restaurant-rush", "night-pet-cooldown", "gamepad-spatial-grid"};
/// The facility's day periods.
inline constexpr std::string_view kFacilityDayPeriods[] = {"day", "night", "morning", "evening"};
/// Why a pet interaction is blocked ("ready": it is not).
inline constexpr std::string_view kFacilityPetBlockReasons[] = {"ready", "max_loyalty", "daily_limit", "cooldown"};
/// The club businesses, in the order of their specs (the first is the fallback of an unknown id).
inline constexpr std::string_view kFacilityBusinessIds[] = {"club-market", "club-restaurant", "sponsorships",
                                                            "youth-center"};
/// A business's status.
inline constexpr std::string_view kFacilityBusinessStatuses[] = {"closed", "understaffed", "out-of-stock", "active"};
/// The gamepad focus moves.
inline constexpr std::string_view kFacilityFocusDirections[] = {"left", "right", "up", "down"};

/// The business id as the business audit names it: a listed id as it is, anything else the first business.
std::string normalize_facility_business_id(std::string_view id);

/// Settings of the facility mind lab. A record made on its own differs from the default preset in
/// `condition_grade` and `business_demand`; the director applies the default preset on construction.
struct FacilityMindBusinessFocusConfig {
    std::string preset_id = "morning-mind-campus";
    double facility_hour = 9.5;
    int pet_loyalty = 64;
    int pet_daily_interactions_left = 3;
    int pet_cooldown_seconds = 0;
    std::string market_value_text = "\xE2\x82\xAC" "45.5M";
    int player_age = 24;
    char condition_grade = 'B';
    int keeper_handling_raw_a = 74;
    int keeper_handling_raw_b = 78;
    int keeper_distribution_raw = 52;
    std::string business_id = "club-market";
    bool business_open = true;
    bool business_staffed = true;
    int business_stock_units = 450;
    double business_demand = 0.5;
    std::string focus_direction = "right";

    friend bool operator==(const FacilityMindBusinessFocusConfig&, const FacilityMindBusinessFocusConfig&) = default;
};

/// What the facility mind lab shows beside its settings, as its workspace group holds it.
struct FacilityMindShown {
    std::string day_period = "morning";      ///< the period of the facility hour
    bool facility_open = true;               ///< the facility is open at that hour
    std::string pet_block_reason = "ready";  ///< why a pet interaction is blocked
    std::int32_t market_reputation = 79;     ///< the player's market reputation (0-100)
    std::int32_t keeper_handling100 = 78;    ///< the keeper's handling on the population scale (0-100)
    std::string business_status = "active";
    float business_net_weekly = 35.0f;       ///< the business's weekly net
    std::string focus_target_id = "btn-right";  ///< the node the focus move reaches

    bool operator==(const FacilityMindShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using FacilityMindFocusGroupRecord = ConfigAndShown<FacilityMindBusinessFocusConfig, FacilityMindShown>;

}  // namespace quor::jov
