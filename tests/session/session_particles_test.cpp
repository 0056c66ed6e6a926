// The session's frame turned into particle emission: what is emitted, in which order, and where the rain falls.
#include "engine/session/session_particles.h"

#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/session/game_session.h"

namespace quor {
namespace {

// Runs emit_session_particles on one particle system, makes the expected calls by hand on a
// second, and requires the two to come out identical. same_particles compares floats exactly and
// in index order, along with the random generator's state, so a changed order of calls shows even
// when the particle count agrees. That works only because both systems start from the same default
// state. Each case builds its own session, so no spark or car carries over to the next.
bool same_particles(const ParticleSystem& a, const ParticleSystem& b) {
    if (a.particles.size() != b.particles.size() || a.rng_state != b.rng_state) return false;
    for (std::size_t i = 0; i < a.particles.size(); ++i) {
        const Particle& x = a.particles[i];
        const Particle& y = b.particles[i];
        if (x.position.x != y.position.x || x.position.y != y.position.y || x.position.z != y.position.z ||
            x.velocity.x != y.velocity.x || x.velocity.y != y.velocity.y || x.velocity.z != y.velocity.z ||
            x.color != y.color || x.size != y.size || x.age != y.age || x.lifetime != y.lifetime)
            return false;
    }
    return true;
}

TEST(SessionParticles, SparksRainEmittersAndStepInTheirOrder) {
    struct Case {
        const char* what;
        WeatherKind weather;
        bool player;
    };
    const Case cases[] = {
        {"rain around the player", WeatherKind::NeonRain, true},
        {"no rain without a player", WeatherKind::NeonRain, false},
        {"no rain in clear weather", WeatherKind::ClearDay, true},
    };
    for (const Case& c : cases) {
        GameSession session;
        session.scene.environment.weather = c.weather;
        Transform64 at;
        at.position = DVec3{12.0, 1.0, -40.0};
        if (c.player) {
            const std::uint64_t car = session.scene.spawn("Car", at);
            session.scene.get(car)->vehicle.emplace();
            session.scene.get(car)->vehicle->is_player_controlled = true;
        }
        session.pending_sparks = {DVec3{1, 2, 3}, DVec3{4, 5, 6}};
        // The expected calls below take only the position and the 0.8 from this impact; the 3.0
        // has no part in them.
        const std::vector<CollisionImpact> impacts{{DVec3{7, 8, 9}, 0.8f, 3.0f}};

        ParticleSystem fed;
        emit_session_particles(session, impacts, fed, 1.0f / 60.0f);

        // The same calls made by hand in the documented order.
        ParticleSystem expected;
        expected.emit_collision_sparks(DVec3{7, 8, 9}, 0.8f);
        // Queued sparks follow the frame's impacts, in queue order, each at strength 1.5.
        expected.emit_collision_sparks(DVec3{1, 2, 3}, 1.5f);
        expected.emit_collision_sparks(DVec3{4, 5, 6}, 1.5f);
        // Only the first case meets both conditions: the second has no player and the third has
        // clear weather. The centre repeats the position given to the car above, so the two must
        // change together.
        if (c.player && c.weather == WeatherKind::NeonRain) expected.emit_rain_around(DVec3{12.0, 1.0, -40.0});
        expected.emit_from_scene_emitters(session.scene, 1.0f / 60.0f);
        expected.step(1.0f / 60.0f);

        EXPECT_TRUE(same_particles(fed, expected)) << c.what;
        // Two empty systems would compare equal, so the match above counts only if something was
        // emitted.
        EXPECT_FALSE(fed.particles.empty()) << c.what;
        // The queue has to be drained by the call, or the same sparks would be emitted again on
        // the next frame.
        EXPECT_TRUE(session.pending_sparks.empty()) << c.what;
    }
}

}  // namespace
}  // namespace quor
