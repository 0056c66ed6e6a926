// The club economy lab's record as the workspace document holds it, the words its group accepts and the
// lab's route builder, which gives the web game's relative address of the lab.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The words the group accepts as the department.
inline constexpr std::string_view kClubEconomyDepartments[] = {"board", "medical", "technical", "operations", "recruitment", "communications"};

/// The words the group accepts as the career screen.
inline constexpr std::string_view kClubEconomyCareerScreens[] = {"hub", "club", "squad", "store", "stadium", "finances", "training"};

/// Club economy lab: staff chart focus and the inputs of the club's expenses and match-day takings.
struct ClubEconomyWorkspaceSnapshot {
    int division_level = 5;
    int month = 9;
    int stadium_capacity = 1200;
    int ticket_price = 7;
    int team_overall = 72;
    int opponent_strength = 3;
    int live_mascot_count = 0;
    std::string active_department = "technical";
    std::string focus_role_id = "head-coach";
    std::string career_screen = "finances";
    bool has_stadium = true;
    bool has_training_ground = false;
    bool has_club_market = true;
    bool has_club_restaurant = false;
    bool has_sponsorships = false;
    bool has_youth_center = false;

    /// "index.html#career-<screen>" for the six named screens, "index.html#career" for anything else.
    std::string build_career_screen_route() const;

    bool operator==(const ClubEconomyWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
