/*
 * Follows a WaveDirector from start through spawning, clearing and stopping, and checks the small
 * JSON document that keeps its records. start only arms a short countdown; step runs it down,
 * spawns a ring of enemies into the Scene and remembers their ids, and later steps look those ids
 * up to find the defeated. step yields a report when a wave starts or is cleared, and an empty
 * result on the quiet frames between. The director holds ids, not entities, so the tests change
 * enemies through scene.get.
 */
#include "engine/gameplay/enemy_waves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"

namespace quor {
namespace {

TEST(WaveDirector, StartHoldsTheRadiusAndFlattensTheCentre) {
    struct Row {
        float radius;
        float used;
    };
    // The radius is held to 12..120, and NaN ends up at the lower bound. The director is given old
    // enemies and records first, to show that start forgets the former and keeps the latter.
    for (const Row& row : {Row{5, 12}, Row{500, 120}, Row{40, 40}, Row{NAN, 12}}) {
        WaveDirector director;
        director.best_wave = 7;
        director.total_defeated = 30;
        director.enemies = {1, 2};
        director.start({3, 30, -4}, row.radius);
        EXPECT_EQ(director.spawn_radius_m, row.used);
        EXPECT_EQ(director.center, (DVec3{3, 0, -4}));
        EXPECT_TRUE(director.active);
        EXPECT_EQ(director.wave_number, 0u);
        // A countdown of 0.01 s is shorter than a normal frame of 0.016 s, so the first wave comes
        // on the first step.
        EXPECT_EQ(director.next_wave_sec, 0.01f);
        EXPECT_TRUE(director.enemies.empty());
        EXPECT_EQ(director.best_wave, 7u);
        EXPECT_EQ(director.total_defeated, 30u);
    }
}

TEST(WaveDirector, FirstStepSpawnsWaveOneAroundThePlayer) {
    Scene scene;
    WaveDirector director;
    director.start({0, 0, 0}, 28);
    const DVec3 player{10, 2, 5};
    const auto ev = director.step(0.016f, scene, player);
    ASSERT_TRUE(ev);
    EXPECT_TRUE(ev->wave_started);
    EXPECT_FALSE(ev->wave_cleared);
    EXPECT_EQ(ev->wave_number, 1u);
    EXPECT_EQ(ev->spawned, 3);
    EXPECT_EQ(ev->reward_credits, 0u);
    ASSERT_EQ(director.enemies.size(), 3u);
    EXPECT_EQ(director.best_wave, 1u);

    // Three enemies stand a third of a turn apart on the circle, which begins at 0.45 rad. It is
    // centred on the player's x and z but at height 0, though the player stands at y = 2.
    const double angles[] = {0.45, 0.45 + 2.0943951023931953, 0.45 + 4.1887902047863905};
    for (int i = 0; i < 3; ++i) {
        const Entity* e = scene.get(director.enemies[static_cast<std::size_t>(i)]);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name, "Wave #1 Sentinel " + std::to_string(i + 1));
        EXPECT_EQ(e->tag, "WaveEnemy");
        EXPECT_TRUE(e->visible);
        EXPECT_NEAR(e->transform.position.x, 10.0 + 28.0 * std::cos(angles[i]), 1e-9);
        EXPECT_EQ(e->transform.position.y, 0.0);
        EXPECT_NEAR(e->transform.position.z, 5.0 + 28.0 * std::sin(angles[i]), 1e-9);
        EXPECT_EQ(e->transform.rotation, Quat{});
        ASSERT_TRUE(e->mesh);
        EXPECT_EQ(e->mesh->kind, MeshKind::Imported);
        EXPECT_EQ(e->mesh->asset_id, "humanoid_demo");
        EXPECT_EQ(e->material.base_color, (Rgba{0.98f, 0.28f, 0.24f, 1.0f}));
        EXPECT_EQ(e->material.roughness, 0.25f);
        // Each emissive channel is 0.85 of the base colour: 0.98 * 0.85 = 0.833.
        EXPECT_EQ(e->material.emissive, (Rgb{0.833f, 0.238f, 0.204f}));
        ASSERT_TRUE(e->physics && e->destructible && e->ai_brain);
        EXPECT_EQ(e->physics->kind, RigidBodyKind::Dynamic);
        EXPECT_EQ(e->physics->half_extents, (Vec3{0.55f, 0.95f, 0.55f}));
        EXPECT_EQ(e->physics->mass_kg, 65.0f);
        EXPECT_EQ(e->physics->friction, 0.72f);
        // Health is 25 plus 8 per wave number, so 33 in wave 1.
        EXPECT_EQ(e->destructible->health, 33.0f);
        EXPECT_EQ(e->destructible->max_health, 33.0f);
        EXPECT_EQ(e->destructible->shard_count, 5);
        EXPECT_EQ(e->ai_brain->state, AiBrainState::Patrol);
        EXPECT_EQ(e->ai_brain->sight_range_m, 46.0f);
        EXPECT_EQ(e->ai_brain->fov_deg, 135.0f);
        EXPECT_EQ(e->ai_brain->patrol_speed_mps, 5.35f);
        EXPECT_EQ(e->ai_brain->chase_speed_mps, 9.55f);
        EXPECT_EQ(e->ai_brain->home_pos, e->transform.position);
        EXPECT_EQ(e->ai_brain->patrol_target, (DVec3{10, 0, 5}));
    }
}

TEST(WaveDirector, PlayerAtTheOriginGetsTheDirectorsCentre) {
    Scene scene;
    WaveDirector director;
    director.start({50, 0, 50}, 12);
    // A player only 5 mm off the origin in x and z is treated as having no position, even at
    // height 9, so the ring forms around the director's centre.
    ASSERT_TRUE(director.step(0.02f, scene, {0.005, 9, 0.005}));
    const Entity* e = scene.get(director.enemies[0]);
    EXPECT_NEAR(e->transform.position.x, 50.0 + 12.0 * std::cos(0.45), 1e-9);
    EXPECT_EQ(e->ai_brain->patrol_target, (DVec3{50, 0, 50}));
}

TEST(WaveDirector, WaveSizeStopsGrowingAtTwelve) {
    Scene scene;
    WaveDirector director;
    director.start({0, 0, 0}, 20);
    std::int32_t counts[12] = {};
    // Spawning directly skips the countdown and the need to clear a wave. Wave n has n + 2 enemies
    // up to 12, so wave 9 has 11 and wave 10 reaches the limit; health keeps growing past it.
    for (int w = 0; w < 12; ++w) counts[w] = director.spawn_wave_entities(scene, {1, 0, 1});
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[8], 11);
    EXPECT_EQ(counts[9], 12);   // wave 10
    EXPECT_EQ(counts[10], 12);  // wave 11
    // Each spawn replaces the id list, so enemies[0] now belongs to the twelfth wave.
    EXPECT_EQ(scene.get(director.enemies[0])->destructible->health, 25.0f + 8.0f * 12.0f);
    EXPECT_EQ(scene.get(director.enemies[0])->name, "Wave #12 Sentinel 1");
}

TEST(WaveDirector, ClearingAWavePaysAndTheNextComesAfterThreeAndAHalfSeconds) {
    Scene scene;
    WaveDirector director;
    director.start({0, 0, 0}, 20);
    ASSERT_TRUE(director.step(0.02f, scene, {5, 0, 5}));  // wave 1
    for (std::uint64_t id : director.enemies) scene.get(id)->destructible->fractured = true;
    auto cleared = director.step(0.02f, scene, {5, 0, 5});
    ASSERT_TRUE(cleared && cleared->wave_cleared);
    EXPECT_EQ(director.total_defeated, 3u);
    EXPECT_EQ(director.next_wave_sec, 3.5f);
    ASSERT_TRUE(director.step(3.5f, scene, {5, 0, 5}));  // wave 2 at once: 3.5 - 3.5 = 0
    ASSERT_EQ(director.wave_number, 2u);
    ASSERT_EQ(director.enemies.size(), 4u);

    EXPECT_FALSE(director.step(0.1f, scene, {5, 0, 5}));  // all alive: no report
    // A fractured, a hidden and a removed enemy all count as defeated. They are credited on the
    // frame they are found, 3 + 3 = 6, even though the wave goes on.
    scene.get(director.enemies[0])->destructible->fractured = true;
    scene.get(director.enemies[1])->visible = false;
    scene.remove(director.enemies[2]);
    EXPECT_FALSE(director.step(0.1f, scene, {5, 0, 5}));
    EXPECT_EQ(director.enemies.size(), 1u);
    EXPECT_EQ(director.total_defeated, 6u);
    scene.get(director.enemies[0])->destructible->fractured = true;
    cleared = director.step(0.1f, scene, {5, 0, 5});
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(cleared->wave_cleared);
    EXPECT_EQ(cleared->wave_number, 2u);
    EXPECT_EQ(cleared->reward_credits, 500u);
    EXPECT_EQ(cleared->spawned, 0);
    EXPECT_EQ(director.total_defeated, 7u);

    // 3.5 - 3.4 leaves 0.1 s, so the next frame of 0.11 s spawns the third wave.
    EXPECT_FALSE(director.step(3.4f, scene, {5, 0, 5}));
    const auto third = director.step(0.11f, scene, {5, 0, 5});
    ASSERT_TRUE(third && third->wave_started);
    EXPECT_EQ(third->wave_number, 3u);
    EXPECT_EQ(scene.get(director.enemies[0])->name, "Wave #3 Sentinel 1");
}

TEST(WaveDirector, NegativeTimeOrInactiveDirectorDoesNothing) {
    Scene scene;
    WaveDirector director;
    EXPECT_FALSE(director.step(1.0f, scene, {5, 0, 5}));
    director.start({0, 0, 0}, 20);
    EXPECT_FALSE(director.step(-1.0f, scene, {5, 0, 5}));
    // Subtracting -1 s would have raised the countdown to 1.01.
    EXPECT_EQ(director.next_wave_sec, 0.01f);
    EXPECT_TRUE(scene.entities.empty());
}

TEST(WaveDirector, StopRemovesEnemiesOnlyWhenGivenTheScene) {
    Scene scene;
    WaveDirector director;
    director.start({0, 0, 0}, 20);
    director.step(0.02f, scene, {5, 0, 5});
    director.stop(nullptr);
    EXPECT_FALSE(director.active);
    EXPECT_TRUE(director.enemies.empty());
    EXPECT_EQ(director.next_wave_sec, 0.0f);
    EXPECT_EQ(scene.entities.size(), 3u);  // left standing, forgotten

    director.start({0, 0, 0}, 20);
    director.step(0.02f, scene, {5, 0, 5});
    EXPECT_EQ(scene.entities.size(), 6u);
    // The director knows only the three ids of the second run, so the three entities of the first
    // stay.
    director.stop(&scene);
    EXPECT_EQ(scene.entities.size(), 3u);
}

TEST(WaveDirector, DocumentWritesSortedKeysAndReadsKeyByKey) {
    WaveDirector director;
    director.start({0, 0, 0}, 30.5f);
    director.best_wave = 9;
    director.total_defeated = 41;
    director.wave_number = 4;
    // 30.5 is exact in binary, so it is written without extra digits.
    EXPECT_EQ(director.to_json_pretty(),
              "{\n  \"active\": true,\n  \"best_wave\": 9,\n  \"format\": \"QUORWAVE1\",\n  \"spawn_radius_m\": 30.5,\n"
              "  \"total_defeated\": 41,\n  \"wave_number\": 4\n}");

    WaveDirector read;
    ASSERT_TRUE(read.apply_json(director.to_json_pretty()));
    EXPECT_EQ(read.best_wave, 9u);
    EXPECT_EQ(read.total_defeated, 41u);
    EXPECT_EQ(read.spawn_radius_m, 30.5f);
    EXPECT_FALSE(read.active);      // not read
    EXPECT_EQ(read.wave_number, 0u);  // not read

    WaveDirector small;
    ASSERT_TRUE(small.apply_json(R"({"format":"QUORWAVE1","spawn_radius_m":4,"best_wave":-3})"));
    EXPECT_EQ(small.spawn_radius_m, 12.0f);
    EXPECT_EQ(small.best_wave, 0u);  // negatives clamp to 0
    WaveDirector huge;
    // 1e12 does not fit into 32 bits and is held to the largest value that does. The radius is
    // absent and keeps its default.
    ASSERT_TRUE(huge.apply_json(R"({"format":"QUORWAVE1","total_defeated":1e12})"));
    EXPECT_EQ(huge.total_defeated, 4294967295u);
    EXPECT_EQ(huge.spawn_radius_m, 28.0f);

    WaveDirector partial;
    partial.best_wave = 5;
    partial.total_defeated = 5;
    partial.spawn_radius_m = 50;
    std::string error;
    // Keys are applied one at a time with no rollback, so a failed read can leave the director
    // partly changed.
    EXPECT_FALSE(partial.apply_json(R"({"format":"QUORWAVE1","best_wave":2,"total_defeated":"x"})", &error));
    EXPECT_EQ(partial.best_wave, 2u);  // applied before the bad key
    EXPECT_EQ(partial.total_defeated, 5u);
    EXPECT_EQ(partial.spawn_radius_m, 50.0f);
    EXPECT_FALSE(error.empty());

    // The format tag is checked before a key is applied, so best_wave stays 3 even where the
    // document offers 1.
    for (const char* bad : {"", "[1]", R"({"format":"QUORWAVE2"})", R"({"best_wave":1})", "{\"format\":\"QUORWAVE1\""}) {
        WaveDirector d;
        d.best_wave = 3;
        EXPECT_FALSE(d.apply_json(bad)) << bad;
        EXPECT_EQ(d.best_wave, 3u) << bad;
    }
}

}  // namespace
}  // namespace quor
