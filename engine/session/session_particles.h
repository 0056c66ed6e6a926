// Turns what a running session reports each frame (impacts, queued sparks, rain) into particle emission, so
// every host that draws a session (the runtime player, the studio's play mode) feeds its particle pool alike.
#pragma once

#include <span>

#include "engine/physics/physics_simulation.h"

namespace quor {

class GameSession;
class ParticleSystem;

/// Sparks at each impact of the frame (at its intensity) and at each spark the session queued (1.5, draining
/// the queue), rain around the active player while the weather is neon rain, the scene's own emitters, then
/// one step of dt: the emission order the particle pool's generator depends on.
void emit_session_particles(GameSession& session, std::span<const CollisionImpact> impacts, ParticleSystem& particles,
                            float dt);

}  // namespace quor
