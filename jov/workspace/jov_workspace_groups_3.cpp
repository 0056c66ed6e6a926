// Part 3 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "competition_kit" to "player_development", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/rules/club/media_press_fields.h"
#include "jov/rules/club/stadium_architect_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/broadcast_analytics_fields.h"
#include "jov/workspace_groups/club_economy_fields.h"
#include "jov/workspace_groups/competition_kit_fields.h"
#include "jov/workspace_groups/development_budget_fields.h"
#include "jov/workspace_groups/facility_fields.h"
#include "jov/workspace_groups/football_life_fields.h"
#include "jov/workspace_groups/online_netcode_fields.h"
#include "jov/workspace_groups/transfer_scout_fields.h"

namespace quor::jov::detail {
namespace {

// A row ties one workspace member, given as a member pointer, to the group constant that describes
// it. The pairing rests on the row and not on matching names: facility_campus goes with
// kFacilityGroup and player_development with kDevelopmentBudgetGroup. A row's place here is also
// its place in the walk over the parts, so moving one changes that order.
constexpr WorkspaceGroupEntry kWorkspaceGroupsPart3[] = {
    group<&JovProjectWorkspace::competition_kit, kCompetitionKitGroup>(),
    group<&JovProjectWorkspace::facility_campus, kFacilityGroup>(),
    group<&JovProjectWorkspace::football_life, kFootballLifeGroup>(),
    group<&JovProjectWorkspace::club_economy, kClubEconomyGroup>(),
    group<&JovProjectWorkspace::broadcast_analytics, kBroadcastAnalyticsGroup>(),
    group<&JovProjectWorkspace::online_netcode, kOnlineNetcodeGroup>(),
    group<&JovProjectWorkspace::transfer_scout, kTransferScoutGroup>(),
    group<&JovProjectWorkspace::stadium_architect, kStadiumArchitectGroup>(),
    group<&JovProjectWorkspace::media_press, kMediaPressGroup>(),
    group<&JovProjectWorkspace::player_development, kDevelopmentBudgetGroup>(),
};

}  // namespace

// The array has internal linkage, so other files reach these rows through this function.
std::span<const WorkspaceGroupEntry> workspace_groups_part_3() {
    // The span takes its length from the array, ten here, so a new row needs no count changed.
    return kWorkspaceGroupsPart3;
}

}  // namespace quor::jov::detail
