// Part 2 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "penalty_shootout" to "ball_training", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/workspace/ball_training_fields.h"
#include "jov/workspace/camera_rig_fields.h"
#include "jov/workspace/character_studio_fields.h"
#include "jov/workspace/choreography_fields.h"
#include "jov/workspace/crowd_tifo_fields.h"
#include "jov/workspace/gameplay_control_fields.h"
#include "jov/workspace/graphics_profile_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/match_momentum_fields.h"
#include "jov/workspace/penalty_shootout_fields.h"
#include "jov/workspace/stadium_environment_fields.h"
#include "jov/workspace/studio_audio_fields.h"
#include "jov/workspace/v3_flags_group.h"
#include "jov/workspace/venue_preset_fields.h"

namespace quor::jov::detail {
namespace {

// The graphics row shows how a group's start step matters: a "graphicsProfile" object with
// "profile" as "low" and "maxFps" as 120 first replaces the whole record with the "low" preset,
// then lifts its 60 fps to 120 and leaves its shadow map at 512. The momentum row is wrapped like
// the squad line-up in part 1, so a pull from a document without samples keeps the samples already
// held; reading JSON text does not go through that pull rule.
constexpr WorkspaceGroupEntry kWorkspaceGroupsPart2[] = {
    group<&JovProjectWorkspace::penalty_shootout, kPenaltyShootoutGroup>(),
    kept_when_empty<&JovProjectWorkspace::match_momentum, &no_momentum_samples>(
        group<&JovProjectWorkspace::match_momentum, kMatchMomentumGroup>()),
    group<&JovProjectWorkspace::graphics_profile, kGraphicsProfileGroup>(),
    group<&JovProjectWorkspace::venue_preset, kVenuePresetGroup>(),
    group<&JovProjectWorkspace::v3_flags, kV3FlagsGroup>(),
    group<&JovProjectWorkspace::stadium_environment, kStadiumEnvironmentGroup>(),
    group<&JovProjectWorkspace::choreography, kChoreographyGroup>(),
    group<&JovProjectWorkspace::crowd_tifo, kCrowdTifoGroup>(),
    group<&JovProjectWorkspace::character_studio, kCharacterStudioGroup>(),
    group<&JovProjectWorkspace::studio_audio, kStudioAudioGroup>(),
    group<&JovProjectWorkspace::camera_rig, kCameraRigGroup>(),
    group<&JovProjectWorkspace::gameplay_control, kGameplayControlGroup>(),
    group<&JovProjectWorkspace::ball_training, kBallTrainingGroup>(),
};

}  // namespace

// Called anew on each walk over the parts, which costs little as it hands out a view and copies no
// rows.
std::span<const WorkspaceGroupEntry> workspace_groups_part_2() {
    // The array converts to a span of constant entries, so callers can walk the rows but not alter
    // them.
    return kWorkspaceGroupsPart2;
}

}  // namespace quor::jov::detail
