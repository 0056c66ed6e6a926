// Part 4 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "career_sim" to "character_motion_morph", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/motion/anim_tuning_fields.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/club/club_builder_fields.h"
#include "jov/rules/match_ai/match_labs_fields.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"
#include "jov/rules/match_ai/street_match_fields.h"
#include "jov/rules/tactics/manager_discipline_fields.h"
#include "jov/rules/tactics/play_style_adapter_fields.h"
#include "jov/rules/tactics/tactics_v3_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/career_sim_fields.h"

namespace quor::jov::detail {
namespace {

// Being constexpr, the table is built during compilation: a group call that cannot be evaluated
// then stops the build, and no start-up code has to run before the rows can be read. The member
// pointers are checked at the same time, so renaming a member of JovProjectWorkspace breaks its
// row here instead of leaving it stale.
constexpr WorkspaceGroupEntry kWorkspaceGroupsPart4[] = {
    group<&JovProjectWorkspace::career_sim, kCareerSimGroup>(),
    group<&JovProjectWorkspace::calendar_replay, kCalendarReplayGroup>(),
    group<&JovProjectWorkspace::club_builder, kClubBuilderGroup>(),
    group<&JovProjectWorkspace::tactics_plan_v3, kTacticsPlanV3Group>(),
    group<&JovProjectWorkspace::manager_discipline, kManagerDisciplineGroup>(),
    group<&JovProjectWorkspace::anim_tuning, kAnimTuningGroup>(),
    group<&JovProjectWorkspace::set_piece_probe, kSetPieceProbeGroup>(),
    group<&JovProjectWorkspace::play_style_adapter, kPlayStyleAdapterGroup>(),
    group<&JovProjectWorkspace::match_labs, kMatchLabsGroup>(),
    group<&JovProjectWorkspace::street_match, kStreetMatchGroup>(),
    group<&JovProjectWorkspace::character_motion_morph, kCharacterMotionMorphGroup>(),
};

}  // namespace

// Hands out a read-only view; the entries are const, so a caller can walk them but not change
// them.
std::span<const WorkspaceGroupEntry> workspace_groups_part_4() {
    // No entry is copied: the span points at the eleven rows above, from career_sim at index 0 to
    // character_motion_morph at index 10.
    return kWorkspaceGroupsPart4;
}

}  // namespace quor::jov::detail
