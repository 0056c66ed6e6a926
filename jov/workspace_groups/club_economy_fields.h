// The club economy lab's field rows and its group in the workspace document.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/club_economy_record.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<ClubEconomyWorkspaceSnapshot> kClubEconomyFields[] = {
    field<&ClubEconomyWorkspaceSnapshot::division_level>("divisionLevel").in_group(rounded(1, 5)),
    field<&ClubEconomyWorkspaceSnapshot::month>("month").in_group(rounded(1, 12)),
    field<&ClubEconomyWorkspaceSnapshot::stadium_capacity>("stadiumCapacity").in_group(rounded(600, 2000)),
    field<&ClubEconomyWorkspaceSnapshot::ticket_price>("ticketPrice").in_group(rounded(1, 40)),
    field<&ClubEconomyWorkspaceSnapshot::team_overall>("teamOverall").in_group(rounded(40, 99)),
    field<&ClubEconomyWorkspaceSnapshot::opponent_strength>("opponentStrength").in_group(rounded(1, 5)),
    field<&ClubEconomyWorkspaceSnapshot::live_mascot_count>("liveMascotCount").in_group(rounded(0, 4)),
    field<&ClubEconomyWorkspaceSnapshot::active_department>("activeDepartment").in_group(word(kClubEconomyDepartments)),
    field<&ClubEconomyWorkspaceSnapshot::focus_role_id>("focusRoleId").in_group(identifier()),
    field<&ClubEconomyWorkspaceSnapshot::career_screen>("careerScreen").in_group(word(kClubEconomyCareerScreens)),
    field<&ClubEconomyWorkspaceSnapshot::has_stadium>("hasStadium").in_group(on_off()),
    field<&ClubEconomyWorkspaceSnapshot::has_training_ground>("hasTrainingGround").in_group(on_off()),
    field<&ClubEconomyWorkspaceSnapshot::has_club_market>("hasClubMarket").in_group(on_off()),
    field<&ClubEconomyWorkspaceSnapshot::has_club_restaurant>("hasClubRestaurant").in_group(on_off()),
    field<&ClubEconomyWorkspaceSnapshot::has_sponsorships>("hasSponsorships").in_group(on_off()),
    field<&ClubEconomyWorkspaceSnapshot::has_youth_center>("hasYouthCenter").in_group(on_off()),
};

/// The lab's group in the workspace document.
inline constexpr auto kClubEconomyGroup = document_group<kClubEconomyFields>("clubEconomy");

}  // namespace quor::jov
