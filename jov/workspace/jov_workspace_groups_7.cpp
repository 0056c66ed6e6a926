// Part 7 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "mind_manager_tactical" to "live_match_runtime", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov::detail {
namespace {

// Both template arguments are compile-time constants, so each row is its own instantiation of
// group, bound to one member and one descriptor. That is why the headers defining the descriptors
// and the full JovProjectWorkspace type have to be included here. Keep a row's two arguments
// together when reordering, as the walk takes the rows in the order written.
constexpr WorkspaceGroupEntry kWorkspaceGroupsPart7[] = {
    group<&JovProjectWorkspace::mind_manager_tactical, kMindManagerTacticalGroup>(),
    group<&JovProjectWorkspace::training_team_ai_fl, kTrainingTeamAiFlGroup>(),
    group<&JovProjectWorkspace::gfx_anim_tactical_audio, kGfxAnimTacticalAudioGroup>(),
    group<&JovProjectWorkspace::career_dev_sim_staff, kCareerDevSimStaffGroup>(),
    group<&JovProjectWorkspace::sound_stadium_mud_pet, kSoundStadiumMudPetGroup>(),
    group<&JovProjectWorkspace::zuzadere_vivi_online_session, kZuzadereViviOnlineSessionGroup>(),
    group<&JovProjectWorkspace::crowd_char_net_globe, kCrowdCharNetGlobeGroup>(),
    group<&JovProjectWorkspace::route_menu_pad_dialogue, kRouteMenuPadDialogueGroup>(),
    group<&JovProjectWorkspace::live_match_runtime, kLiveMatchRuntimeGroup>(),
};

}  // namespace

// Takes no argument and holds no state: repeated calls give a view of the same nine rows.
std::span<const WorkspaceGroupEntry> workspace_groups_part_7() {
    // Index 0 is mind_manager_tactical and index 8 is live_match_runtime, after which the walk
    // goes on to the next part.
    return kWorkspaceGroupsPart7;
}

}  // namespace quor::jov::detail
