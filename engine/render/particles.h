// The engine's pool of short-lived visual particles: fixed-look emitters, scene emitters and a step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// One particle; 64 bytes, drawn as a camera-facing quad.
struct Particle {
    DVec3 position;
    Vec3 velocity;
    std::array<float, 4> color{};
    float size = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
};

/// Flat list of live particles with a private xorshift generator.
class ParticleSystem {
public:
    /// Generator state of a new system.
    static constexpr std::uint32_t kInitialRngState = 0x517CC1B7u;
    /// The vehicle emitters emit nothing when more particles than this are live.
    static constexpr std::size_t kVehicleCeiling = 1400;
    /// Sparks stop when this many particles are live.
    static constexpr std::size_t kSparkCeiling = 1500;
    /// Rain stops when this many particles are live.
    static constexpr std::size_t kRainCeiling = 1600;
    /// Scene emitters stop when this many particles are live.
    static constexpr std::size_t kSceneCeiling = 2200;

    /// Live particles in emission (and draw) order.
    std::vector<Particle> particles;
    /// Generator state.
    std::uint32_t rng_state = kInitialRngState;

    /// Advances the generator; a float in [0, 1) from the low 24 bits.
    float rand01();
    /// Ages (dt held to 0..0.05), moves and removes particles.
    void step(float dt);
    /// Three cyan exhaust particles along a unit direction; nothing above the vehicle ceiling.
    void emit_nitro_exhaust(const DVec3& position, const Vec3& direction);
    /// One tyre smoke puff; nothing above the vehicle ceiling.
    void emit_tire_smoke(const DVec3& position);
    /// 18 x intensity sparks (4..24), stopping at the spark ceiling.
    void emit_collision_sparks(const DVec3& position, float intensity);
    /// One engine smoke puff, reddish when damaged; nothing above the vehicle ceiling.
    void emit_engine_smoke(const DVec3& position, bool damaged);
    /// Fourteen rain drops over a 62 m square above the centre, stopping at the rain ceiling.
    void emit_rain_around(const DVec3& center);
    /// Emits from the visible, enabled particle emitter parts of a scene (at most 12 per emitter and
    /// frame, the rest carried in its accumulator); the number appended, 0 when dt is 0 or less.
    std::uint64_t emit_from_scene_emitters(Scene& scene, float dt);
};

}  // namespace quor
