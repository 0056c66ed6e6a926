/*
 * Checks the particle system's random draws, its time step and its emitters. Emitters append to
 * the public particles vector using values from rand01, and step then ages, moves and removes what
 * is there. Where an emitted particle's exact look matters, a second, untouched system replays the
 * same draws from the same starting state. Most comparisons are exact, so the draw order and the
 * float arithmetic of the expected values must match the engine's.
 */
#include "engine/gameplay/particles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

// Reference xorshift32 written out independently of the system under test.
std::uint32_t xorshift(std::uint32_t x) {
    // Each line works on the result of the one before, so their order matters. The 32-bit type
    // drops the bits shifted out on the left, and a state of zero would stay zero for good.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Replaces the whole list with n long-lived particles and draws no random numbers, so ceiling
// tests start from an exact count.
void fill(ParticleSystem& ps, std::size_t n) {
    Particle p;
    p.lifetime = 10.0f;
    ps.particles.assign(n, p);
}

TEST(ParticleSystemRandom, FirstDrawsMatchTheXorshiftSequence) {
    ParticleSystem ps;
    EXPECT_EQ(ps.rng_state, 0x517CC1B7u);
    // A draw advances the state first and then divides its low 24 bits by 2^24: 0xE002E752 keeps
    // 0x02E752, which is 190290.
    EXPECT_EQ(ps.rand01(), 190290.0f / 16777216.0f);
    EXPECT_EQ(ps.rng_state, 0xE002E752u);
    EXPECT_EQ(ps.rand01(), 16244198.0f / 16777216.0f);
    EXPECT_EQ(ps.rand01(), 2451619.0f / 16777216.0f);
    std::uint32_t x = 0x932568A3u;
    EXPECT_EQ(ps.rng_state, x);
    for (int i = 0; i < 1000; ++i) {
        x = xorshift(x);
        const float r = ps.rand01();
        // A float holds any 24-bit integer exactly, so nothing is rounded and the largest draw,
        // 16777215 / 16777216, stays below 1.
        ASSERT_EQ(r, static_cast<float>(x & 0xFFFFFFu) / 16777216.0f);
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(ParticleSystemStep, TimeStepIsHeldToFiftyMillisecondsAndNegativeDoesNothing) {
    ParticleSystem ps;
    Particle p;
    p.position = {1.0, 2.0, 3.0};
    p.velocity = {10.0f, 0.0f, -4.0f};
    p.color = {0.5f, 0.5f, 0.5f, 1.0f};
    p.lifetime = 5.0f;
    ps.particles.push_back(p);

    ps.step(-1.0f);
    EXPECT_EQ(ps.particles[0].age, 0.0f);
    EXPECT_EQ(ps.particles[0].position, p.position);

    // A full second counts as 0.05 s, so x moves by 10 * 0.05 = 0.5 and not by 10.
    ps.step(1.0f);
    const Particle& q = ps.particles[0];
    EXPECT_EQ(q.age, 0.05f);
    // The offset is multiplied in float and only then widened to double. Doing the product in
    // double could differ in the last digits and fail the exact comparison.
    EXPECT_EQ(q.position.x, 1.0 + static_cast<double>(10.0f * 0.05f));
    EXPECT_EQ(q.position.z, 3.0 + static_cast<double>(-4.0f * 0.05f));
    EXPECT_EQ(q.velocity.y, -1.5f * 0.05f);
}

TEST(ParticleSystemStep, WarmParticlesRiseAndRainSinks) {
    ParticleSystem ps;
    Particle spark;
    spark.color = {1.0f, 0.72f, 0.22f, 0.96f};
    spark.lifetime = 1.0f;
    Particle drop;
    drop.color = {0.62f, 0.84f, 1.0f, 0.45f};
    drop.velocity = {0.0f, -26.0f, 0.0f};
    drop.lifetime = 1.0f;
    ps.particles = {spark, drop};
    ps.step(0.05f);
    // The spark, high in red and low in blue, gains 2.2 * 0.05 = 0.11 upwards, while the bluish
    // drop below loses 1.5 * 0.05 = 0.075.
    EXPECT_EQ(ps.particles[0].velocity.y, 2.2f * 0.05f);
    EXPECT_EQ(ps.particles[1].velocity.y, -26.0f - 1.5f * 0.05f);
    EXPECT_EQ(ps.particles[1].position.y, static_cast<double>(-26.0f * 0.05f));  // moved before the pull
}

TEST(ParticleSystemStep, ExpiredParticlesAreRemovedKeepingOrder) {
    ParticleSystem ps;
    for (int i = 0; i < 6; ++i) {
        Particle p;
        p.size = static_cast<float>(i);
        // Even entries live exactly as long as the one step taken, so an age equal to the lifetime
        // already counts as expired. The size serves only as a label to recognise the survivors.
        p.lifetime = (i % 2 == 0) ? 0.04f : 1.0f;
        ps.particles.push_back(p);
    }
    ps.step(0.04f);
    ASSERT_EQ(ps.particles.size(), 3u);
    EXPECT_EQ(ps.particles[0].size, 1.0f);
    EXPECT_EQ(ps.particles[1].size, 3.0f);
    EXPECT_EQ(ps.particles[2].size, 5.0f);
}

TEST(ParticleSystemEmitters, SparkCountFollowsIntensityWithinFourToTwentyFour) {
    struct Row {
        float intensity;
        std::size_t count;
    };
    // The rows fit 18 * intensity held to 4..24: 0.5 gives 9, 0.1 gives 1.8 and is raised to 4, 5
    // gives 90 and is cut to 24. NaN has to end at the minimum too.
    const Row rows[] = {{0.1f, 4}, {1.0f, 18}, {5.0f, 24}, {0.5f, 9}, {-3.0f, 4}, {NAN, 4}};
    for (const Row& row : rows) {
        ParticleSystem ps;
        ps.emit_collision_sparks({0, 0, 0}, row.intensity);
        EXPECT_EQ(ps.particles.size(), row.count) << row.intensity;
    }
}

TEST(ParticleSystemEmitters, SparkDrawsFollowTheirOrder) {
    ParticleSystem ps;
    ParticleSystem ref;
    ps.emit_collision_sparks({1, 2, 3}, 0.1f);
    // Declarators in one declaration are evaluated left to right, so r1 to r6 are the first six
    // draws in order. Only the first spark is compared, as later ones use later draws.
    const float r1 = ref.rand01(), r2 = ref.rand01(), r3 = ref.rand01(), r4 = ref.rand01(), r5 = ref.rand01(),
                r6 = ref.rand01();
    const Particle& p = ps.particles[0];
    EXPECT_EQ(p.position, (DVec3{1, 2, 3}));
    EXPECT_EQ(p.velocity, (Vec3{(r1 - 0.5f) * 14.0f, 3.0f + 8.0f * r2, (r3 - 0.5f) * 14.0f}));
    EXPECT_EQ(p.color, (std::array<float, 4>{1.0f, 0.72f + 0.25f * r4, 0.22f, 0.96f}));
    EXPECT_EQ(p.size, 0.12f + 0.14f * r5);
    EXPECT_EQ(p.lifetime, 0.35f + 0.25f * r6);
    EXPECT_EQ(p.age, 0.0f);
}

TEST(ParticleSystemEmitters, NitroHonoursItsCeilingOncePerCall) {
    ParticleSystem ps;
    fill(ps, 1400);
    ps.emit_nitro_exhaust({0, 0, 0}, {0, 0, -1});
    // The ceiling is tested once before the burst: at 1400 all three particles are still added, at
    // 1401 none.
    EXPECT_EQ(ps.particles.size(), 1403u);
    fill(ps, 1401);
    ps.emit_nitro_exhaust({0, 0, 0}, {0, 0, -1});
    ps.emit_tire_smoke({0, 0, 0});
    ps.emit_engine_smoke({0, 0, 0}, true);
    EXPECT_EQ(ps.particles.size(), 1401u);
}

TEST(ParticleSystemEmitters, NitroVelocityFollowsTheDirection) {
    ParticleSystem ps;
    ParticleSystem ref;
    ps.emit_nitro_exhaust({0, 1, 0}, {1, 0, 0});
    ASSERT_EQ(ps.particles.size(), 3u);
    const float r1 = ref.rand01(), r2 = ref.rand01(), r3 = ref.rand01(), r4 = ref.rand01(), r5 = ref.rand01(),
                r6 = ref.rand01(), r7 = ref.rand01();
    const float s = 8.0f + 5.0f * r4;
    const Particle& p = ps.particles[0];
    // The jet speed s lies between 8 and 13 along the given direction. The 0.3 offset lets the
    // vertical jitter lean upwards, from -0.27 to 0.63.
    EXPECT_EQ(p.velocity, (Vec3{(r1 - 0.5f) * 1.2f + 1.0f * s, (r2 - 0.3f) * 0.9f + 0.0f * s, (r3 - 0.5f) * 1.2f + 0.0f * s}));
    EXPECT_EQ(p.color[0], 0.25f + 0.25f * r5);
    EXPECT_EQ(p.size, 0.22f + 0.2f * r6);
    EXPECT_EQ(p.lifetime, 0.22f + 0.14f * r7);
}

TEST(ParticleSystemEmitters, RainStopsAtItsCeilingAndFallsFromAbove) {
    ParticleSystem ps;
    fill(ps, 1595);
    ps.emit_rain_around({0, 0, 0});
    // Rain tests its ceiling for each drop: of the 14 a call would add to 1595, only five fit.
    EXPECT_EQ(ps.particles.size(), 1600u);

    ParticleSystem fresh;
    ParticleSystem ref;
    fresh.emit_rain_around({100, 10, -50});
    ASSERT_EQ(fresh.particles.size(), 14u);
    const float r1 = ref.rand01(), r2 = ref.rand01(), r3 = ref.rand01();
    const Particle& p = fresh.particles[0];
    // The second draw goes to z and the third to height, so the order is x, z, y.
    EXPECT_EQ(p.position.x, 100.0 + static_cast<double>((r1 - 0.5f) * 62.0f));
    EXPECT_EQ(p.position.y, 10.0 + static_cast<double>(16.0f + 14.0f * r3));
    EXPECT_EQ(p.position.z, -50.0 + static_cast<double>((r2 - 0.5f) * 62.0f));
    for (const Particle& drop : fresh.particles) {
        EXPECT_EQ(drop.velocity, (Vec3{-1.8f, -26.0f, -1.2f}));
        // Drops start 16 to 30 above the centre, here 26 to 40, and at most half of 62 to the
        // side.
        EXPECT_GE(drop.position.y, 26.0);
        EXPECT_LE(drop.position.y, 40.0);
        EXPECT_LE(std::fabs(drop.position.x - 100.0), 31.0);
    }
}

TEST(ParticleSystemEmitters, EngineSmokeLookDependsOnDamage) {
    ParticleSystem ps;
    ps.emit_engine_smoke({0, 0, 0}, false);
    ps.emit_engine_smoke({0, 0, 0}, true);
    ps.emit_tire_smoke({0, 0, 0});
    EXPECT_EQ(ps.particles[0].color, (std::array<float, 4>{0.26f, 0.28f, 0.32f, 0.52f}));
    EXPECT_EQ(ps.particles[0].size, 0.36f);
    EXPECT_EQ(ps.particles[1].color, (std::array<float, 4>{0.95f, 0.35f, 0.12f, 0.72f}));
    EXPECT_EQ(ps.particles[1].size, 0.45f);
    EXPECT_EQ(ps.particles[2].color, (std::array<float, 4>{0.78f, 0.82f, 0.88f, 0.48f}));
    // Pins the particle's size, so a change that grows it fails here.
    EXPECT_EQ(sizeof(Particle), 64u);
}

}  // namespace
}  // namespace quor
