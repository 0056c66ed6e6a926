// The club economy's matchday and running-cost inputs, assembled from the economy group and the club's hired
// staff, and the crowd density a matchday's fill gives the stadium.
#pragma once

#include "jov/rules/club/club_finances.h"

namespace quor::jov {
struct ClubEconomyWorkspaceSnapshot;
class ClubManagementDirector;
}  // namespace quor::jov

namespace quor::editor {

/// A home match of the group's club with the score given: division, team and opponent strength, capacity, ticket
/// price, live mascots and the club market from the group, no extra attendance boost, merchandise factor 1, and
/// the security officer and groundskeeper present when the staff holds one.
jov::MatchFinanceInput club_matchday_input(const jov::ClubEconomyWorkspaceSnapshot& group,
                                           const jov::ClubManagementDirector& staff, int home_goals, int away_goals);
/// The group's running costs: its division, month and capacity, a squad of 22, the staff's headcount, an insured
/// value of 14000 times the division tier's multiplier, one home match, the starter ground floor with the stadium
/// and training ground when held, and the ticked businesses in the order market, restaurant, sponsorships, youth
/// centre.
jov::OperatingExpenseInput club_expense_input(const jov::ClubEconomyWorkspaceSnapshot& group,
                                              const jov::ClubManagementDirector& staff);
/// The stadium crowd's density for a matchday fill ratio: held to 0.35..1 (a fill that is not a number as 0.35).
float club_crowd_density(double fill);

}  // namespace quor::editor
