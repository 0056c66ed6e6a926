// The club builder's workspace group record: what the builder holds of its club (name, four shirt colours,
// starting budget, drafted count) and the web game's screen the lab last opened, one member and one row each.
// The director keeps these among its own state; the two steps below fill the record from it and give it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

class ClubBuilderDirector;

/// The web game's club builder screens.
inline constexpr std::string_view kClubBuilderScreens[] = {"store", "builder", "settings"};

struct ClubBuilderRecord {
    std::string club_name = "Quor Athletic FC";
    std::string home_shirt_hex = "#16a34a";
    std::string home_shorts_hex = "#ffffff";
    std::string away_shirt_hex = "#f8fafc";
    std::string third_shirt_hex = "#f59e0b";
    std::int32_t starting_budget = 120000;
    std::int32_t owned_count = 4;           ///< players drafted
    std::string target_screen = "builder";  ///< the screen the lab last opened; the lab's own, not the director's

    friend bool operator==(const ClubBuilderRecord&, const ClubBuilderRecord&) = default;
};

/// The group's rows, every one in the "apply_club_builder" payload. The pull gives the director the name and
/// the four shirt colours; the budget and the drafted count are what the builder shows, the screen the lab's own.
inline constexpr Field<ClubBuilderRecord> kClubBuilderRecordFields[] = {
    field<&ClubBuilderRecord::club_name>("clubName").in_group("clubName", free_text(48)).in_payload(),
    field<&ClubBuilderRecord::home_shirt_hex>("homeShirtHex").in_group("homeShirtHex", hex_color()).in_payload(),
    field<&ClubBuilderRecord::home_shorts_hex>("homeShortsHex").in_group("homeShortsHex", hex_color()).in_payload(),
    field<&ClubBuilderRecord::away_shirt_hex>("awayShirtHex").in_group("awayShirtHex", hex_color()).in_payload(),
    field<&ClubBuilderRecord::third_shirt_hex>("thirdShirtHex").in_group("thirdShirtHex", hex_color()).in_payload(),
    field<&ClubBuilderRecord::starting_budget>("startingBudget")
        .in_group("startingBudget", rounded(0, 50000000))
        .not_taken()
        .in_payload(),
    field<&ClubBuilderRecord::owned_count>("ownedCount").in_group("ownedCount", rounded(0, 32)).not_taken().in_payload(),
    field<&ClubBuilderRecord::target_screen>("targetScreen")
        .in_group("targetScreen", word(kClubBuilderScreens))
        .not_taken()
        .in_payload(),
};

/// The record takes the director's club name, four shirt colours, starting budget and drafted count; its screen
/// stays.
void capture_club_builder_record(const ClubBuilderDirector& director, ClubBuilderRecord& record);
/// The director takes the record's name and four shirt colours as they are (the third kit is not worked out
/// again); its budget and draft stay.
void take_club_builder_record(const ClubBuilderRecord& record, ClubBuilderDirector& director);

}  // namespace quor::jov
