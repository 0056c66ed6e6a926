// Part 8 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "match_loop_lab_pause" to "cup_replay_bridge_choreo", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov::detail {
namespace {

// The entries share one type, WorkspaceGroupEntry, although their members and descriptors differ,
// and this lets a single loop handle unlike groups. The type of each member is known only inside
// its group instantiation, so a new group needs its member in JovProjectWorkspace, its
// descriptor's header included above and a row here. Leave out the row and the walk over this
// table does not reach the member.
constexpr WorkspaceGroupEntry kWorkspaceGroupsPart8[] = {
    group<&JovProjectWorkspace::match_loop_lab_pause, kMatchLoopLabPauseGroup>(),
    group<&JovProjectWorkspace::devtools_diag_anim_editor, kDevtoolsDiagAnimEditorGroup>(),
    group<&JovProjectWorkspace::master_host_orchestrator, kMasterHostOrchestratorGroup>(),
    group<&JovProjectWorkspace::career_tactics_fl_training, kCareerTacticsFlTrainingGroup>(),
    group<&JovProjectWorkspace::choreo_zavoni_menu_api, kChoreoZavoniMenuApiGroup>(),
    group<&JovProjectWorkspace::figure_hub_builder_facilities, kFigureHubBuilderFacilitiesGroup>(),
    group<&JovProjectWorkspace::milestones_tactics_boot_probe, kMilestonesTacticsBootProbeGroup>(),
    group<&JovProjectWorkspace::phone_squads_settings_locker, kPhoneSquadsSettingsLockerGroup>(),
    group<&JovProjectWorkspace::contract_hair_launch_penalty, kContractHairLaunchPenaltyGroup>(),
    group<&JovProjectWorkspace::trophies_finances_friendly_media, kTrophiesFinancesFriendlyMediaGroup>(),
    group<&JovProjectWorkspace::cup_replay_bridge_choreo, kCupReplayBridgeChoreoGroup>(),
};

}  // namespace

// The return type shows callers neither the array's name nor its length, so rows can be added
// without touching the code that walks them.
std::span<const WorkspaceGroupEntry> workspace_groups_part_8() {
    // The view covers eleven rows, with match_loop_lab_pause first and cup_replay_bridge_choreo
    // last; it owns nothing, so there is nothing for the caller to release.
    return kWorkspaceGroupsPart8;
}

}  // namespace quor::jov::detail
