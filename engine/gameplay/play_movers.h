// The game rules that move bodies in a play frame: the player's vehicle or character driven by the input, police
// heading for their target, traffic cruising along its road and pedestrians walking their circles. They act
// through the physics interface, then the physics play step advances the world.
#pragma once

#include <vector>

#include "engine/core/floating_origin.h"
#include "engine/core/gameplay_input.h"
#include "engine/physics/physics_simulation.h"

namespace quor {

class Scene;

/// Sets the velocities (and the police's heading) of every mover's body for a frame of dt seconds (held as the
/// play step holds it) and moves the pedestrians; mirrors the scene first so that new movers have bodies.
void drive_play_movers(PhysicsSimulation& physics, Scene& scene, const GameplayInput& input, float dt,
                       const FloatingOrigin& origin);

/// One play frame: the movers driven, then the physics play step; the frame's impacts in order.
std::vector<CollisionImpact> step_play_frame(PhysicsSimulation& physics, float dt, Scene& scene,
                                             const GameplayInput& input, const FloatingOrigin& origin);

}  // namespace quor
