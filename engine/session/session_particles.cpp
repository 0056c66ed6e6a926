/*
 * Gathers a frame's particle sources into one pool, with the single step last, after all emission.
 * Draining empties the session's spark queue, so a second call in the same frame repeats the
 * passed impacts but not those sparks.
 */
#include "engine/session/session_particles.h"

#include "engine/render/particles.h"
#include "engine/session/game_session.h"

namespace quor {

void emit_session_particles(GameSession& session, std::span<const CollisionImpact> impacts, ParticleSystem& particles,
                            float dt) {
    for (const CollisionImpact& impact : impacts) particles.emit_collision_sparks(impact.position, impact.intensity);
    for (const DVec3& at : session.drain_pending_spark_vfx()) particles.emit_collision_sparks(at, 1.5f);
    Scene& scene = session.scene;
    if (scene.environment.weather == WeatherKind::NeonRain) {
        const auto player_id = scene.active_player_entity();
        // The id is resolved first, so a stale player brings no rain.
        if (player_id && scene.get(*player_id) != nullptr)
            particles.emit_rain_around(scene.world_transform(*player_id).position);
    }
    particles.emit_from_scene_emitters(scene, dt);
    particles.step(dt);
}

}  // namespace quor
