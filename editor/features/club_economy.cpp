/*
 * Turns the club economy group and the hired staff into inputs for match finances and operating
 * expenses, and carries a matchday's attendance into the stadium crowd. The two input builders
 * only read their arguments and return a fresh struct. The attendance path runs from the matchday
 * input through the finance simulation to an occupancy, which is clamped to a density, stored in
 * the crowd tifo workspace and then applied.
 */
#include "editor/features/club_economy.h"

#include <algorithm>
#include <cmath>

#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace_groups/club_economy_record.h"

namespace quor::editor {

jov::MatchFinanceInput club_matchday_input(const jov::ClubEconomyWorkspaceSnapshot& group,
                                           const jov::ClubManagementDirector& staff, int home_goals, int away_goals) {
    jov::MatchFinanceInput in;
    in.division_level = group.division_level;
    in.home = true;
    in.home_goals = home_goals;
    in.away_goals = away_goals;
    in.team_overall = group.team_overall;
    in.opponent_strength = group.opponent_strength;
    in.stadium_capacity = group.stadium_capacity;
    in.ticket_price = group.ticket_price;
    in.mascot_count = group.live_mascot_count;
    in.fan_events = 0;
    in.has_club_market = group.has_club_market;
    // Only presence counts: one officer or five give the same input.
    in.has_security_officer = staff.assigned_count("security-officer") > 0;
    in.has_groundskeeper = staff.assigned_count("groundskeeper") > 0;
    in.merch_factor = 1.0;
    return in;
}

jov::OperatingExpenseInput club_expense_input(const jov::ClubEconomyWorkspaceSnapshot& group,
                                              const jov::ClubManagementDirector& staff) {
    jov::OperatingExpenseInput in;
    in.division_level = group.division_level;
    in.month = group.month;
    in.player_count = 22;
    // Capped while still a size_t, so the narrowing to int cannot overflow.
    in.staff_count = static_cast<int>(std::min<std::size_t>(staff.members.size(), 1000000));
    in.stadium_capacity = group.stadium_capacity;
    // Scales with the division: a tier multiplier of 1.5 would give 21000.
    in.insured_value = 14000.0 * jov::operating_expense_division_tier(group.division_level).multiplier;
    in.match_count = 1;
    in.home_match_count = 1;
    in.away_match_count = 0;
    in.facility_ids.emplace_back("starter-ground-floor");
    if (group.has_stadium) in.facility_ids.emplace_back("stadium");
    if (group.has_training_ground) in.facility_ids.emplace_back("training-ground");
    if (group.has_club_market) in.business_ids.emplace_back("club-market");
    if (group.has_club_restaurant) in.business_ids.emplace_back("club-restaurant");
    if (group.has_sponsorships) in.business_ids.emplace_back("sponsorships");
    if (group.has_youth_center) in.business_ids.emplace_back("youth-center");
    return in;
}

float club_crowd_density(double fill) {
    // Tested first because std::clamp would hand a NaN straight back; infinities need no such
    // test, as they clamp to 0.35 or 1.
    if (std::isnan(fill)) return 0.35f;
    return static_cast<float>(std::clamp(fill, 0.35, 1.0));
}

std::size_t apply_club_economy_attendance_3d(const FootballStage& stage, const RendererLink* renderer) {
    // The crowd shows a home win's attendance whatever result the lab simulates.
    const jov::MatchFinanceResult day = jov::simulate_match_finances(
        club_matchday_input(stage.features.jov_workspace.club_economy, stage.features.shared->club_management, 2, 1));
    // Stored before the call below, which takes no density argument. This overwrites any density
    // set in the workspace by hand.
    stage.features.jov_workspace.crowd_tifo.density = club_crowd_density(day.occupancy);
    return apply_crowd_tifo_3d(stage, renderer);
}

}  // namespace quor::editor
