/*
 * Simulates short-lived effect particles held in one shared array. The emit functions append to it
 * with randomised speed, colour, size or lifetime, and step ages, moves and removes what they
 * added. They all draw from one random state, so the order of the emit calls affects the outcome.
 * Size limits are checked on emission only, against the whole array, so one effect can use up the
 * room of another.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace quor {

namespace {

DVec3 offset(const DVec3& p, float dx, float dy, float dz) {
    return {p.x + static_cast<double>(dx), p.y + static_cast<double>(dy), p.z + static_cast<double>(dz)};
}

}  // namespace

float ParticleSystem::rand01() {
    rng_state = xorshift32_step(rng_state);
    // The low 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(rng_state & 0xFFFFFFu) / 16777216.0f;
}

void ParticleSystem::step(float dt) {
    // The negated test also turns NaN into 0. The cap then makes particles slow down during a long
    // frame rather than leap ahead.
    if (!(dt > 0.0f)) dt = 0.0f;
    dt = std::min(dt, 0.05f);
    // Survivors are moved to the front in their original order. kept cannot pass i, so no unread
    // particle is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.position.x += static_cast<double>(p.velocity.x * dt);
        p.position.y += static_cast<double>(p.velocity.y * dt);
        p.position.z += static_cast<double>(p.velocity.z * dt);
        // Warm particles (fire, sparks) rise; everything else sinks.
        if (p.color[0] > 0.7f && p.color[2] < 0.4f) {
            // Colour alone decides this, so changing an emitter's red or blue can change its
            // motion. Sparks and damaged engine smoke pass the test; nitro exhaust, despite its
            // heat, does not.
            p.velocity.y += 2.2f * dt;
        } else {
            p.velocity.y -= 1.5f * dt;
        }
        particles[kept++] = p;
    }
    particles.resize(kept);
}

void ParticleSystem::emit_nitro_exhaust(const DVec3& position, const Vec3& d) {
    // Tested once before the burst, so either all three particles are added or none.
    if (particles.size() > kVehicleCeiling) return;
    for (int i = 0; i < 3; ++i) {
        const float r1 = rand01(), r2 = rand01(), r3 = rand01(), r4 = rand01();
        const float r5 = rand01(), r6 = rand01(), r7 = rand01();
        const float s = 8.0f + 5.0f * r4;
        Particle p;
        p.position = position;
        // The direction is used at its given length, so a unit vector yields a speed of 8 to 13
        // plus a small scatter.
        p.velocity = {(r1 - 0.5f) * 1.2f + d.x * s, (r2 - 0.3f) * 0.9f + d.y * s, (r3 - 0.5f) * 1.2f + d.z * s};
        p.color = {0.25f + 0.25f * r5, 0.85f, 1.0f, 0.92f};
        p.size = 0.22f + 0.2f * r6;
        p.lifetime = 0.22f + 0.14f * r7;
        particles.push_back(p);
    }
}

void ParticleSystem::emit_tire_smoke(const DVec3& position) {
    if (particles.size() > kVehicleCeiling) return;
    const float r1 = rand01(), r2 = rand01(), r3 = rand01(), r4 = rand01(), r5 = rand01();
    Particle p;
    p.position = position;
    p.velocity = {(r1 - 0.5f) * 1.8f, 1.0f + 1.2f * r2, (r3 - 0.5f) * 1.8f};
    p.color = {0.78f, 0.82f, 0.88f, 0.48f};
    p.size = 0.38f + 0.34f * r4;
    p.lifetime = 0.65f + 0.35f * r5;
    particles.push_back(p);
}

void ParticleSystem::emit_collision_sparks(const DVec3& position, float intensity) {
    // Intensity 1 gives 18 sparks, 0.1 is raised to 4 and 2 is cut to 24. Comparing before the
    // cast keeps NaN and huge values away from the integer conversion, which is undefined for
    // them.
    const float wanted = 18.0f * intensity;
    int count = 4;  // also for NaN
    if (wanted >= 24.0f) {
        count = 24;
    } else if (wanted >= 4.0f) {
        count = static_cast<int>(wanted);
    }
    for (int i = 0; i < count; ++i) {
        // Tested for each spark, so a burst can stop partway when the array fills up.
        if (particles.size() >= kSparkCeiling) return;
        const float r1 = rand01(), r2 = rand01(), r3 = rand01(), r4 = rand01(), r5 = rand01(), r6 = rand01();
        Particle p;
        p.position = position;
        p.velocity = {(r1 - 0.5f) * 14.0f, 3.0f + 8.0f * r2, (r3 - 0.5f) * 14.0f};
        p.color = {1.0f, 0.72f + 0.25f * r4, 0.22f, 0.96f};
        p.size = 0.12f + 0.14f * r5;
        p.lifetime = 0.35f + 0.25f * r6;
        particles.push_back(p);
    }
}

void ParticleSystem::emit_engine_smoke(const DVec3& position, bool damaged) {
    if (particles.size() > kVehicleCeiling) return;
    const float r1 = rand01(), r2 = rand01(), r3 = rand01(), r4 = rand01();
    Particle p;
    p.position = position;
    p.velocity = {(r1 - 0.5f) * 0.9f, 2.2f + 1.4f * r2, (r3 - 0.5f) * 0.9f};
    if (damaged) {
        // This colour counts as warm in step, so damaged smoke speeds up as it rises while the
        // grey kind slows down.
        p.color = {0.95f, 0.35f, 0.12f, 0.72f};
        p.size = 0.45f;
    } else {
        p.color = {0.26f, 0.28f, 0.32f, 0.52f};
        p.size = 0.36f;
    }
    p.lifetime = 0.75f + 0.4f * r4;
    particles.push_back(p);
}

void ParticleSystem::emit_rain_around(const DVec3& center) {
    for (int i = 0; i < 14; ++i) {
        if (particles.size() >= kRainCeiling) return;
        const float r1 = rand01(), r2 = rand01(), r3 = rand01();
        Particle p;
        // Spreads drops over a 62 by 62 square, 16 to 30 above the centre. Within their lifetime
        // they fall about 21, so the highest ones disappear before reaching the centre's height.
        p.position = offset(center, (r1 - 0.5f) * 62.0f, 16.0f + 14.0f * r3, (r2 - 0.5f) * 62.0f);
        p.velocity = {-1.8f, -26.0f, -1.2f};
        p.color = {0.62f, 0.84f, 1.0f, 0.45f};
        p.size = 0.055f;
        p.lifetime = 0.78f;
        particles.push_back(p);
    }
}

}  // namespace quor
