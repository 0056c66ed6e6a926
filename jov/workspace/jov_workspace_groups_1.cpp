// Part 1 of the document's table of groups (jov_workspace.cpp walks the parts in order as one table): the groups
// from "ball" to "replay_moment", each row's writer and reader compiled here.
#include "jov/workspace/workspace_group_parts.h"

#include "jov/workspace/ai_fields.h"
#include "jov/workspace/animation_bank_fields.h"
#include "jov/workspace/audio_mix_fields.h"
#include "jov/workspace/ball_fields.h"
#include "jov/workspace/broadcast_atmosphere_fields.h"
#include "jov/workspace/club_override_fields.h"
#include "jov/workspace/dribbling_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/match_telemetry_fields.h"
#include "jov/workspace/referee_fields.h"
#include "jov/workspace/replay_moment_fields.h"
#include "jov/workspace/set_piece_scenario_fields.h"
#include "jov/workspace/squad_lineup_fields.h"
#include "jov/workspace/studio_bridge_fields.h"
#include "jov/workspace/tactics_v3_fields.h"

namespace quor::jov::detail {
namespace {

// Each row ties a workspace member to the group that describes its JSON form. A member without a
// row in one of the parts would still be copied and compared, but never written, read or pulled.
// The squad line-up names its member twice, in the wrapper and in the inner row, and both must be
// the same one: the wrapper's test, no_squad_starters, decides on a pull whether the loaded
// line-up is passed over and the current one stays.
constexpr WorkspaceGroupEntry kWorkspaceGroupsPart1[] = {
    group<&JovProjectWorkspace::ball, kBallGroup>(),
    group<&JovProjectWorkspace::ai, kAiGroup>(),
    group<&JovProjectWorkspace::referee, kRefereeGroup>(),
    group<&JovProjectWorkspace::dribbling, kDribblingGroup>(),
    group<&JovProjectWorkspace::tactics_v3, kTacticsV3Group>(),
    group<&JovProjectWorkspace::studio_bridge, kStudioBridgeGroup>(),
    group<&JovProjectWorkspace::club_override, kClubOverrideGroup>(),
    group<&JovProjectWorkspace::animation_bank, kAnimationBankGroup>(),
    group<&JovProjectWorkspace::broadcast_atmosphere, kBroadcastAtmosphereGroup>(),
    group<&JovProjectWorkspace::match_telemetry, kMatchTelemetryGroup>(),
    group<&JovProjectWorkspace::set_piece_scenario, kSetPieceScenarioGroup>(),
    kept_when_empty<&JovProjectWorkspace::squad_lineup, &no_squad_starters>(
        group<&JovProjectWorkspace::squad_lineup, kSquadLineupGroup>()),
    group<&JovProjectWorkspace::audio_mix, kAudioMixGroup>(),
    group<&JovProjectWorkspace::replay_moment, kReplayMomentGroup>(),
};

}  // namespace

// The table is private to this source file, so the walkers reach it only through this function.
std::span<const WorkspaceGroupEntry> workspace_groups_part_1() {
    // The span owns nothing; it stays valid after the return because the array has static storage,
    // and its length follows the array, so a new row needs no count changed.
    return kWorkspaceGroupsPart1;
}

}  // namespace quor::jov::detail
