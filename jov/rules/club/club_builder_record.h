// The club builder's workspace group record: what the builder holds of its club (name, four shirt colours,
// starting budget, drafted count) and the web game's screen the lab last opened, one member and one row each.
// The director keeps these among its own state; the two steps below fill the record from it and give it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// The record takes the director's club name, four shirt colours, starting budget and drafted count; its screen
/// stays.
void capture_club_builder_record(const ClubBuilderDirector& director, ClubBuilderRecord& record);
/// The director takes the record's name and four shirt colours as they are (the third kit is not worked out
/// again); its budget and draft stay.
void take_club_builder_record(const ClubBuilderRecord& record, ClubBuilderDirector& director);

}  // namespace quor::jov
