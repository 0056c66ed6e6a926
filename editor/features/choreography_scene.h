// The studio's one choreography in the 3D scene: who acts it, which ball it carries, and the workspace's
// "choreography" group mirrored from the player. The football operations' launch and per-frame step use these,
// and so do the choreography lab's transport, scrub and push. A choreography belongs to the scene it was cast on:
// it poses the entities it was cast with, by id, and another scene arriving lets it go (its cast with it).
#pragma once

#include <cstdint>
#include <optional>

#include "editor/features/choreo_cast.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class ChoreographyPlayer;
struct ChoreographyWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

struct StudioDocument;

/// The entity that acts the choreography: the tenth entity tagged "HomePlayer" when there are ten or more, else the
/// first of them, else the selected entity while the scene still has it, else the first entity with an animation
/// player; none otherwise. Only tags count, never names.
std::optional<std::uint64_t> find_choreo_actor_entity(const StudioDocument& document);

/// The first entity tagged exactly "Ball" or "MatchBall", if any.
std::optional<std::uint64_t> find_choreo_ball_entity(const Scene& scene);

/// The actor (`find_choreo_actor_entity`) and the ball (`find_choreo_ball_entity`) of the scene shown.
ChoreoCast cast_choreo(const StudioDocument& document);

/// `cast` as it is when taken, else the cast of the scene shown, kept in `cast`: the lab's transport pressed over a
/// scene the choreography was not launched on plays it there.
const ChoreoCast& cast_on_scene_shown(ChoreoCast& cast, const StudioDocument& document);

/// Poses the cast's actor (and its ball, when there is one) at the player's current time; false when the cast has
/// no actor, the scene no longer holds it or the pose is not valid. No other entity is touched.
bool pose_choreo_actor(const jov::ChoreographyPlayer& player, const ChoreoCast& cast, Scene& scene);

/// Copies the player into the workspace group: id, type, speed, side (±1), loop and retime flags, the enabled
/// phase count (at least 1), the length, and the ball mode of the current pose (kept when the pose is not valid).
void sync_choreo_snapshot_from_player(const jov::ChoreographyPlayer& player, jov::ChoreographyWorkspaceSnapshot& snap);

}  // namespace quor::editor
