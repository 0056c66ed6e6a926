/*
 * Turns the scene's enabled emitter components into new particles at the end of the pool. For each
 * emitter, rate times step is added to an accumulator stored in the component itself; its whole
 * part sets how many particles come out and the fraction waits for the next call. The preset then
 * shapes position and velocity. The random numbers used here come from the system's single
 * generator, so changing the order of entities or the number of draws changes the look of whatever
 * is emitted afterwards.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/render/particles.h"

namespace quor {

namespace {

constexpr float kParticleTwoPi = 6.2831855f;

DVec3 particle_offset(const DVec3& p, float dx, float dy, float dz) {
    return {p.x + static_cast<double>(dx), p.y + static_cast<double>(dy), p.z + static_cast<double>(dz)};
}

}  // namespace

std::uint64_t ParticleSystem::emit_from_scene_emitters(Scene& scene, float dt) {
    // Written as a negation so that a NaN dt is turned away together with zero and negative ones.
    if (!(dt > 0.0f)) return 0;
    const float step = std::clamp(dt, 0.001f, 0.05f);
    std::uint64_t total = 0;
    for (Entity& e : scene.entities) {
        if (!e.visible || !e.particle_emitter || !e.particle_emitter->enabled) continue;
        ParticleEmitterComponent& em = *e.particle_emitter;
        // NaN is caught first because std::clamp would hand it on and the accumulator would become
        // NaN too.
        const float rate = std::isnan(em.emit_rate) ? 1.0f : std::clamp(em.emit_rate, 1.0f, 150.0f);
        // At rate 150 and step 0.05 an empty accumulator reaches 7.5: seven particles are emitted
        // and 0.5 is carried over.
        em.emit_accum += rate * step;
        if (!(em.emit_accum >= 1.0f)) {
            if (std::isnan(em.emit_accum)) em.emit_accum = 0.0f;
            continue;
        }
        // Very large carried values still emit at most 12 per frame.
        const float whole = std::min(std::floor(em.emit_accum), 1e6f);
        const int count = std::min(static_cast<int>(whole), 12);
        // Taken off before the pool ceiling is looked at, so particles dropped at the ceiling are
        // not owed later.
        em.emit_accum -= static_cast<float>(count);

        const DVec3 origin = scene.world_transform(e.id).position;
        const float radius = std::max(em.spread_radius, 0.0f);
        const float speed = std::max(em.speed_mps, 0.1f);
        const float size0 = std::clamp(em.particle_size, 0.04f, 3.0f);
        const float life0 = std::clamp(em.lifetime_sec, 0.1f, 8.0f);
        for (int i = 0; i < count; ++i) {
            if (particles.size() >= kSceneCeiling) break;
            const float theta = kParticleTwoPi * rand01();
            // The square root spreads the points evenly over the disc: a draw of 0.25 gives half
            // the radius, which encloses a quarter of the area.
            const float rho = radius * std::sqrt(rand01());
            const float c = std::cos(theta);
            const float s = std::sin(theta);
            Particle p;
            p.color = em.color_start;
            switch (em.preset) {
                case ParticlePresetKind::Fire: {
                    // Named in separate declarators, the draws happen in a fixed order; inside one
                    // call's argument list C++ would leave the order open.
                    const float r3 = rand01(), r4 = rand01(), r5 = rand01(), r6 = rand01(), r7 = rand01();
                    p.position = particle_offset(origin, rho * c, 0.25f * r3, rho * s);
                    p.velocity = {1.1f * (r4 - 0.5f), speed * (0.75f + 0.6f * r5), 1.1f * (r6 - 0.5f)};
                    p.color[1] = std::clamp(p.color[1] + 0.28f * (r7 - 0.3f), 0.0f, 1.0f);
                    break;
                }
                case ParticlePresetKind::Smoke: {
                    const float r3 = rand01(), r4 = rand01(), r5 = rand01();
                    p.position = particle_offset(origin, rho * c, 0.1f, rho * s);
                    p.velocity = {0.9f * (r3 - 0.5f), speed * (0.65f + 0.5f * r4), 0.9f * (r5 - 0.5f)};
                    break;
                }
                case ParticlePresetKind::Sparks: {
                    const float r3 = rand01(), r4 = rand01(), r5 = rand01();
                    p.position = particle_offset(origin, rho * c, 0.1f, rho * s);
                    p.velocity = {speed * c * (0.5f + r3), speed * (0.5f + 0.8f * r4), speed * s * (0.5f + r5)};
                    break;
                }
                case ParticlePresetKind::MagicRing: {
                    const float r3 = rand01();
                    // Sits on the circle itself, so radius replaces rho; the velocity below is at
                    // right angles to the radius and makes the ring turn as it rises.
                    p.position = particle_offset(origin, radius * c, 0.35f * r3, radius * s);
                    p.velocity = {-0.65f * speed * s, 0.55f * speed, 0.65f * speed * c};
                    break;
                }
                case ParticlePresetKind::Snow: {
                    const float r3 = rand01(), r4 = rand01(), r5 = rand01(), r6 = rand01();
                    p.position = particle_offset(origin, rho * c, 4.0f + 3.0f * r3, rho * s);
                    p.velocity = {0.8f * (r4 - 0.5f), -speed * (0.7f + 0.5f * r5), 0.8f * (r6 - 0.5f)};
                    break;
                }
                case ParticlePresetKind::Fountain: {
                    const float r3 = rand01(), r4 = rand01(), r5 = rand01();
                    p.position = particle_offset(origin, 0.35f * rho * c, 0.1f, 0.35f * rho * s);
                    p.velocity = {c * (0.8f + 1.8f * r3), speed * (0.85f + 0.35f * r4), s * (0.8f + 1.8f * r5)};
                    break;
                }
                default:
                    p.position = origin;
                    p.velocity = {0.0f, speed, 0.0f};
                    break;
            }
            p.size = size0 * (0.75f + 0.5f * rand01());
            p.lifetime = life0 * (0.75f + 0.5f * rand01());
            p.age = 0.0f;
            particles.push_back(p);
            ++total;
        }
    }
    return total;
}

}  // namespace quor
