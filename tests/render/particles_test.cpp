/*
 * Exercises the particle system: its random generator, the time step, the direct emitters and the
 * emitters attached to scene entities. Where exact values are expected, a second system named ref
 * starts from the same generator state and is drawn by hand in the emitter's order, so its numbers
 * predict the particle's fields. These are exact float comparisons, so a changed draw order, an
 * extra draw or a regrouped expression makes them fail. Scene emitters also keep a fractional
 * accumulator in their component, which carries unspent emission from one call to the next.
 */
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace quor {
namespace {

// Reference xorshift32 written out independently of the system under test.
std::uint32_t xorshift(std::uint32_t x) {
    // The shifts must run in this order on a 32-bit unsigned value, where bits pushed off the top
    // are dropped. A state other than 0 never turns into 0.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Replaces whatever the system held, so the count is exactly n afterwards. It draws no random
// numbers and lets a test start right at a ceiling.
void fill(ParticleSystem& ps, std::size_t n) {
    Particle p;
    p.lifetime = 10.0f;
    ps.particles.assign(n, p);
}

TEST(ParticleSystemRandom, FirstDrawsMatchTheXorshiftSequence) {
    ParticleSystem ps;
    EXPECT_EQ(ps.rng_state, 0x517CC1B7u);
    // A draw advances the state first and then uses its low 24 bits: state 0xE002E752 gives
    // 0x02E752 = 190290, divided by 2^24.
    EXPECT_EQ(ps.rand01(), 190290.0f / 16777216.0f);
    EXPECT_EQ(ps.rng_state, 0xE002E752u);
    EXPECT_EQ(ps.rand01(), 16244198.0f / 16777216.0f);
    EXPECT_EQ(ps.rand01(), 2451619.0f / 16777216.0f);
    std::uint32_t x = 0x932568A3u;
    EXPECT_EQ(ps.rng_state, x);
    for (int i = 0; i < 1000; ++i) {
        x = xorshift(x);
        const float r = ps.rand01();
        // A 24-bit integer fits a float exactly and dividing by a power of two loses nothing, so
        // exact equality is right. The largest result is 16777215 / 16777216, which stays below 1.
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

    // A negative step must change neither age nor position; otherwise particles would run
    // backwards.
    ps.step(-1.0f);
    EXPECT_EQ(ps.particles[0].age, 0.0f);
    EXPECT_EQ(ps.particles[0].position, p.position);

    ps.step(1.0f);
    const Particle& q = ps.particles[0];
    EXPECT_EQ(q.age, 0.05f);
    // The one second step counts as 0.05, so x moves by 0.5. The displacement is formed in float
    // and then widened to double, and the expectation has to cast at the same place to match
    // exactly.
    EXPECT_EQ(q.position.x, 1.0 + static_cast<double>(10.0f * 0.05f));
    EXPECT_EQ(q.position.z, 3.0 + static_cast<double>(-4.0f * 0.05f));
    // The grey colour does not count as warm, so the pull is downwards at 1.5 per second.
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
    // This spark starts with no vertical speed, as the grey particle above did, yet gains 2.2 per
    // second upwards, 0.11 in this step.
    EXPECT_EQ(ps.particles[0].velocity.y, 2.2f * 0.05f);
    EXPECT_EQ(ps.particles[1].velocity.y, -26.0f - 1.5f * 0.05f);
    EXPECT_EQ(ps.particles[1].position.y, static_cast<double>(-26.0f * 0.05f));  // moved before the pull
}

TEST(ParticleSystemStep, ExpiredParticlesAreRemovedKeepingOrder) {
    ParticleSystem ps;
    for (int i = 0; i < 6; ++i) {
        Particle p;
        p.size = static_cast<float>(i);
        // Even indices live 0.04 s, exactly one step. Reaching the lifetime counts as expired, so
        // they go at once. The size field serves as a label to tell the survivors apart.
        p.lifetime = (i % 2 == 0) ? 0.04f : 1.0f;
        ps.particles.push_back(p);
    }
    ps.step(0.04f);
    ASSERT_EQ(ps.particles.size(), 3u);
    // 1, 3, 5 must stay in that order; filling a gap with the last particle would shuffle them.
    EXPECT_EQ(ps.particles[0].size, 1.0f);
    EXPECT_EQ(ps.particles[1].size, 3.0f);
    EXPECT_EQ(ps.particles[2].size, 5.0f);
}

TEST(ParticleSystemEmitters, SparkCountFollowsIntensityWithinFourToTwentyFour) {
    struct Row {
        float intensity;
        std::size_t count;
    };
    // The counts fit 18 per unit of intensity, held to 4..24: 0.1 gives 1.8 and is raised to 4,
    // 5.0 gives 90 and is cut to 24. NaN has to land on the lower bound before any conversion to
    // an integer, since that conversion is undefined for NaN.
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
    // Declarators in one statement are evaluated left to right, so r1 to r6 are the first six
    // draws. Writing the calls as function arguments would not guarantee that order.
    const float r1 = ref.rand01(), r2 = ref.rand01(), r3 = ref.rand01(), r4 = ref.rand01(), r5 = ref.rand01(),
                r6 = ref.rand01();
    const Particle& p = ps.particles[0];
    EXPECT_EQ(p.position, (DVec3{1, 2, 3}));
    // The first three draws go to x, y, z in turn: up to 7 either way sideways and 3 to 11
    // upwards.
    EXPECT_EQ(p.velocity, (Vec3{(r1 - 0.5f) * 14.0f, 3.0f + 8.0f * r2, (r3 - 0.5f) * 14.0f}));
    EXPECT_EQ(p.color, (std::array<float, 4>{1.0f, 0.72f + 0.25f * r4, 0.22f, 0.96f}));
    EXPECT_EQ(p.size, 0.12f + 0.14f * r5);
    EXPECT_EQ(p.lifetime, 0.35f + 0.25f * r6);
    EXPECT_EQ(p.age, 0.0f);
}

TEST(ParticleSystemEmitters, NitroHonoursItsCeilingOncePerCall) {
    ParticleSystem ps;
    // The count is tested once, before the burst: 1400 still passes and gains three particles,
    // ending at 1403, while 1401 is refused outright.
    fill(ps, 1400);
    ps.emit_nitro_exhaust({0, 0, 0}, {0, 0, -1});
    EXPECT_EQ(ps.particles.size(), 1403u);
    fill(ps, 1401);
    ps.emit_nitro_exhaust({0, 0, 0}, {0, 0, -1});
    // Tyre and engine smoke refuse at this count too, so the total stays at 1401.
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
    // The fourth draw sets a speed s between 8 and 13 along the given direction, added to a small
    // jitter per axis. The products with 1.0f and 0.0f spell out the direction (1, 0, 0).
    EXPECT_EQ(p.velocity, (Vec3{(r1 - 0.5f) * 1.2f + 1.0f * s, (r2 - 0.3f) * 0.9f + 0.0f * s, (r3 - 0.5f) * 1.2f + 0.0f * s}));
    EXPECT_EQ(p.color[0], 0.25f + 0.25f * r5);
    EXPECT_EQ(p.size, 0.22f + 0.2f * r6);
    EXPECT_EQ(p.lifetime, 0.22f + 0.14f * r7);
}

TEST(ParticleSystemEmitters, RainStopsAtItsCeilingAndFallsFromAbove) {
    ParticleSystem ps;
    fill(ps, 1595);
    ps.emit_rain_around({0, 0, 0});
    // Five of the usual fourteen drops fit. Unlike the nitro burst, the ceiling is tested drop by
    // drop and is not overshot.
    EXPECT_EQ(ps.particles.size(), 1600u);

    ParticleSystem fresh;
    ParticleSystem ref;
    fresh.emit_rain_around({100, 10, -50});
    ASSERT_EQ(fresh.particles.size(), 14u);
    // The second draw goes to z and the third to the height, so the order is x, z, y.
    const float r1 = ref.rand01(), r2 = ref.rand01(), r3 = ref.rand01();
    const Particle& p = fresh.particles[0];
    EXPECT_EQ(p.position.x, 100.0 + static_cast<double>((r1 - 0.5f) * 62.0f));
    EXPECT_EQ(p.position.y, 10.0 + static_cast<double>(16.0f + 14.0f * r3));
    EXPECT_EQ(p.position.z, -50.0 + static_cast<double>((r2 - 0.5f) * 62.0f));
    for (const Particle& drop : fresh.particles) {
        EXPECT_EQ(drop.velocity, (Vec3{-1.8f, -26.0f, -1.2f}));
        // Drops start 16 to 30 above the centre's y of 10, hence 26 to 40. Sideways they stay
        // within half of 62.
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
    // These indices rely on one particle per call, in call order.
    EXPECT_EQ(ps.particles[0].color, (std::array<float, 4>{0.26f, 0.28f, 0.32f, 0.52f}));
    EXPECT_EQ(ps.particles[0].size, 0.36f);
    EXPECT_EQ(ps.particles[1].color, (std::array<float, 4>{0.95f, 0.35f, 0.12f, 0.72f}));
    EXPECT_EQ(ps.particles[1].size, 0.45f);
    EXPECT_EQ(ps.particles[2].color, (std::array<float, 4>{0.78f, 0.82f, 0.88f, 0.48f}));
    // Pins the particle's size in bytes; a field that changes it fails here.
    EXPECT_EQ(sizeof(Particle), 64u);
}

}  // namespace
}  // namespace quor

namespace quor {
namespace {

// Spawns an entity and gives it an emitter with the chosen preset. The optional component has to
// be emplaced before its preset can be set. Other emitter fields keep their defaults, so a test
// sets those it depends on.
std::uint64_t emitter_at(Scene& scene, DVec3 at, ParticlePresetKind preset) {
    Transform64 t;
    t.position = at;
    const std::uint64_t id = scene.spawn("Emitter", t);
    scene.get(id)->particle_emitter.emplace();
    scene.get(id)->particle_emitter->preset = preset;
    return id;
}

TEST(ParticleSystemSceneEmitters, RateAccumulatesAcrossFramesAtMostTwelvePerFrame) {
    Scene scene;
    const std::uint64_t id = emitter_at(scene, {0, 0, 0}, ParticlePresetKind::Smoke);
    scene.get(id)->particle_emitter->emit_rate = 150.0f;
    ParticleSystem ps;
    // The 0.1 s step is held to 0.05: 150 * 0.05 = 7.5, so 7 are emitted and 0.5 is kept. The next
    // call reaches 0.5 + 7.5 = 8 and leaves nothing.
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.1f), 7u);
    EXPECT_EQ(scene.get(id)->particle_emitter->emit_accum, 0.5f);
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.1f), 8u);
    EXPECT_EQ(scene.get(id)->particle_emitter->emit_accum, 0.0f);
    EXPECT_EQ(ps.particles.size(), 15u);

    scene.get(id)->particle_emitter->emit_accum = 30.4f;  // above 12 carries over
    // 30.4 + 150 * 0.001 = 30.55; twelve are emitted and 18.55 waits for later frames.
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.0001f), 12u);  // dt held to 0.001
    EXPECT_FLOAT_EQ(scene.get(id)->particle_emitter->emit_accum, 30.4f + 0.15f - 12.0f);

    scene.get(id)->particle_emitter->emit_rate = 0.0f;  // held to 1 per second
    scene.get(id)->particle_emitter->emit_accum = 0.0f;
    // 1 * 0.05 is less than one whole particle, so nothing appears yet, but the fraction is kept.
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.05f), 0u);
    EXPECT_EQ(scene.get(id)->particle_emitter->emit_accum, 0.05f);
}

TEST(ParticleSystemSceneEmitters, HiddenDisabledOrZeroTimeLeavesTheAccumulatorAlone) {
    Scene scene;
    const std::uint64_t hidden = emitter_at(scene, {0, 0, 0}, ParticlePresetKind::Fire);
    const std::uint64_t disabled = emitter_at(scene, {0, 0, 0}, ParticlePresetKind::Fire);
    scene.get(hidden)->visible = false;
    scene.get(disabled)->particle_emitter->enabled = false;
    for (std::uint64_t id : {hidden, disabled}) scene.get(id)->particle_emitter->emit_accum = 0.7f;
    ParticleSystem ps;
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.05f), 0u);
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.0f), 0u);
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, -1.0f), 0u);
    for (std::uint64_t id : {hidden, disabled}) EXPECT_EQ(scene.get(id)->particle_emitter->emit_accum, 0.7f);
    // An unchanged state proves that skipped emitters made no draws, which would otherwise shift
    // the sequence for those that follow.
    EXPECT_EQ(ps.rng_state, ParticleSystem::kInitialRngState);

    const std::uint64_t live = emitter_at(scene, {0, 0, 0}, ParticlePresetKind::Fire);
    scene.get(live)->particle_emitter->emit_accum = 0.7f;
    // A zero step has to be refused before small steps are raised to 0.001, or this accumulator
    // would grow during a pause.
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.0f), 0u);
    EXPECT_EQ(scene.get(live)->particle_emitter->emit_accum, 0.7f);
}

TEST(ParticleSystemSceneEmitters, SceneCeilingStopsTheCurrentEmitter) {
    Scene scene;
    const std::uint64_t id = emitter_at(scene, {0, 0, 0}, ParticlePresetKind::Smoke);
    scene.get(id)->particle_emitter->emit_accum = 11.0f;
    ParticleSystem ps;
    fill(ps, 2195);
    // The accumulator asks for at least 11, but 2200 - 2195 leaves room for 5.
    EXPECT_EQ(ps.emit_from_scene_emitters(scene, 0.05f), 5u);
    EXPECT_EQ(ps.particles.size(), 2200u);
}

TEST(ParticleSystemSceneEmitters, FireDrawsFollowTheirOrderFromTheWorldPosition) {
    Scene scene;
    Transform64 parent_pose;
    parent_pose.position = {100, 0, 0};
    const std::uint64_t parent = scene.spawn("Parent", parent_pose);
    const std::uint64_t id = emitter_at(scene, {1, 2, 3}, ParticlePresetKind::Fire);
    // The child keeps (1, 2, 3) as its offset from the parent, so its world x becomes 101.
    // Emission has to start from there, not from the local position.
    ASSERT_TRUE(scene.set_parent(id, parent));
    ParticleEmitterComponent& em = *scene.get(id)->particle_emitter;
    // 0.99 + 1 * 0.05 = 1.04, which yields exactly one particle.
    em.emit_accum = 0.99f;
    em.emit_rate = 1.0f;
    em.spread_radius = 2.0f;
    em.speed_mps = 4.0f;
    em.particle_size = 10.0f;  // held to 3
    em.lifetime_sec = 0.0f;    // held to 0.1
    ParticleSystem ps;
    ParticleSystem ref;
    ASSERT_EQ(ps.emit_from_scene_emitters(scene, 0.05f), 1u);
    const float theta = 6.2831855f * ref.rand01();
    // The square root spreads points evenly over the disc; a plain draw would crowd them at the
    // centre. Angle and radius use separate statements to keep the draws in order.
    const float rho = 2.0f * std::sqrt(ref.rand01());
    const float r3 = ref.rand01(), r4 = ref.rand01(), r5 = ref.rand01(), r6 = ref.rand01(), r7 = ref.rand01();
    const float rs = ref.rand01(), rl = ref.rand01();
    const Particle& p = ps.particles[0];
    EXPECT_EQ(p.position.x, 101.0 + static_cast<double>(rho * std::cos(theta)));
    EXPECT_EQ(p.position.y, 2.0 + static_cast<double>(0.25f * r3));
    EXPECT_EQ(p.position.z, 3.0 + static_cast<double>(rho * std::sin(theta)));
    EXPECT_EQ(p.velocity, (Vec3{1.1f * (r4 - 0.5f), 4.0f * (0.75f + 0.6f * r5), 1.1f * (r6 - 0.5f)}));
    // Green runs from 0.476 to 0.756, so the clamp does not bite here; it mirrors the general
    // formula.
    EXPECT_EQ(p.color[1], std::clamp(0.56f + 0.28f * (r7 - 0.3f), 0.0f, 1.0f));
    EXPECT_EQ(p.color[0], 1.0f);
    // The limit applies before the random factor of 0.75 to 1.25, so a particle can still come out
    // larger than 3. Lifetime works the same way around 0.1.
    EXPECT_EQ(p.size, 3.0f * (0.75f + 0.5f * rs));
    EXPECT_EQ(p.lifetime, 0.1f * (0.75f + 0.5f * rl));
    // Equal states mean that one particle uses exactly the nine draws made above.
    EXPECT_EQ(ps.rng_state, ref.rng_state);
}

TEST(ParticleSystemSceneEmitters, MagicRingWithNegativeSpreadStaysOnTheAxisButSwirls) {
    Scene scene;
    const std::uint64_t id = emitter_at(scene, {5, 0, -5}, ParticlePresetKind::MagicRing);
    // A negative spread acts as zero, which puts the particles on the emitter's own x and z.
    scene.get(id)->particle_emitter->spread_radius = -3.0f;
    scene.get(id)->particle_emitter->speed_mps = 2.0f;
    // For 11 to come out, the default rate must add less than 0.5 within 0.01 s.
    scene.get(id)->particle_emitter->emit_accum = 11.5f;
    ParticleSystem ps;
    ASSERT_EQ(ps.emit_from_scene_emitters(scene, 0.01f), 11u);
    for (const Particle& p : ps.particles) {
        EXPECT_EQ(p.position.x, 5.0);
        EXPECT_EQ(p.position.z, -5.0);
        EXPECT_FLOAT_EQ(p.velocity.y, 0.55f * 2.0f);
        // The direction of the swirl is left open; just its speed of 0.65 * 2 = 1.3 is checked.
        EXPECT_NEAR(std::hypot(p.velocity.x, p.velocity.z), 0.65f * 2.0f, 1e-5f);
    }
}

TEST(ParticleSystemSceneEmitters, UnknownPresetGoesStraightUpFromTheEntity) {
    Scene scene;
    // 9 lies outside the presets 0 to 5 used below. Such a value must still emit, without jitter
    // in position or velocity.
    const std::uint64_t id = emitter_at(scene, {1, 1, 1}, static_cast<ParticlePresetKind>(9));
    scene.get(id)->particle_emitter->speed_mps = -5.0f;  // held to 0.1
    scene.get(id)->particle_emitter->emit_accum = 2.0f;
    ParticleSystem ps;
    ASSERT_EQ(ps.emit_from_scene_emitters(scene, 0.01f), 2u);
    for (const Particle& p : ps.particles) {
        EXPECT_EQ(p.position, (DVec3{1, 1, 1}));
        EXPECT_EQ(p.velocity, (Vec3{0.0f, 0.1f, 0.0f}));
    }
}

TEST(ParticleSystemSceneEmitters, EveryPresetEmitsWithinItsShape) {
    // The loop bound is written by hand, so a new preset is covered once this limit is raised.
    for (int preset = 0; preset <= 5; ++preset) {
        Scene scene;
        const std::uint64_t id = emitter_at(scene, {0, 0, 0}, static_cast<ParticlePresetKind>(preset));
        scene.get(id)->particle_emitter->spread_radius = 1.0f;
        scene.get(id)->particle_emitter->emit_accum = 12.0f;
        ParticleSystem ps;
        ASSERT_EQ(ps.emit_from_scene_emitters(scene, 0.01f), 12u) << preset;
        for (const Particle& p : ps.particles) {
            // The small excess over 1 allows for float rounding in the radius times sine and
            // cosine.
            EXPECT_LE(std::hypot(p.position.x, p.position.z), 1.0001) << preset;
            // Preset 4 starts at least 4 above the emitter and falls; the other presets rise.
            if (preset == 4) {
                EXPECT_GE(p.position.y, 4.0);
                EXPECT_LT(p.velocity.y, 0.0f);
            } else {
                EXPECT_GT(p.velocity.y, 0.0f) << preset;
            }
        }
    }
}

}  // namespace
}  // namespace quor
