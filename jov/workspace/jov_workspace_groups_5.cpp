// Part 5 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "morale_tutorial_clock" to "facility_mind_focus", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/rules/club/facility_mind_fields.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"
#include "jov/rules/match_physics/realism_replay_fields.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/rules/online/model_save_phone_fields.h"
#include "jov/rules/presentation/camera_emblem_life_fields.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"
#include "jov/rules/tactics/coach_coverage_fields.h"
#include "jov/rules/tactics/morale_tutorial_clock_fields.h"
#include "jov/rules/tactics/player_skill_set_piece_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov::detail {
namespace {

// The array stands at namespace scope because the function below returns a view of it; as an
// ordinary local array it would be gone when the call returned, leaving the span dangling. Its
// bound is left open, so the compiler counts the rows. A group added at the end is walked after
// facility_mind_focus and before the first row of part 6.
constexpr WorkspaceGroupEntry kWorkspaceGroupsPart5[] = {
    group<&JovProjectWorkspace::morale_tutorial_clock, kMoraleTutorialClockGroup>(),
    group<&JovProjectWorkspace::coach_coverage, kCoachCoverageGroup>(),
    group<&JovProjectWorkspace::realism_replay, kRealismReplayGroup>(),
    group<&JovProjectWorkspace::player_skill_set_piece, kPlayerSkillSetPieceGroup>(),
    group<&JovProjectWorkspace::goal_net_physics, kGoalNetPhysicsGroup>(),
    group<&JovProjectWorkspace::audio_control_palette, kAudioControlPaletteGroup>(),
    group<&JovProjectWorkspace::camera_emblem_life, kCameraEmblemLifeGroup>(),
    group<&JovProjectWorkspace::gamepad_friendly_settlement, kGamepadFriendlySettlementGroup>(),
    group<&JovProjectWorkspace::model_save_phone, kModelSavePhoneGroup>(),
    group<&JovProjectWorkspace::player_motor_perf, kPlayerMotorPerfGroup>(),
    group<&JovProjectWorkspace::facility_mind_focus, kFacilityMindFocusGroup>(),
};

}  // namespace

// Callers may keep the returned span for as long as the program runs, since the rows have static
// storage and are not rebuilt between calls.
std::span<const WorkspaceGroupEntry> workspace_groups_part_5() {
    // The array converts to a span without a written size: eleven rows give indices 0 to 10.
    return kWorkspaceGroupsPart5;
}

}  // namespace quor::jov::detail
