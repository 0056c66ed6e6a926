/*
 * Plays out the police chase over simulated frames. Speeding adds heat, heat sets the star count,
 * and stars bring cruisers into the scene, with a notice returned when the level changes. Slower
 * driving runs an evasion timer that finally removes everything. WantedSystem remembers its
 * cruisers by entity id while the Scene owns them, so both must be kept in step even when entities
 * vanish or the scene is swapped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/world/wanted_system.h"

namespace quor {
namespace {

const DVec3 kPlayer{48, 0, 56};

// Counts by tag in the scene itself rather than through the system's id list, so a cruiser left
// behind after its id was forgotten would still be seen.
std::size_t cruisers_in(const Scene& scene) {
    std::size_t n = 0;
    for (const Entity& e : scene.entities) n += e.tag == "PoliceCruiser" ? 1 : 0;
    return n;
}

TEST(WantedLevel, SpeedingRaisesHeatIntoStarsAndCruisers) {
    Scene scene("City");
    WantedSystem wanted;
    std::vector<std::string> notices;
    // Heat grows by 1.25 each second above the speed limit, so 32 frames of 0.1 s bring it to 4.
    // The notice comes on one frame only, not on each frame that follows.
    for (int i = 0; i < 32; ++i)
        if (auto n = wanted.update(0.1f, kPlayer, 136.0f, scene)) notices.push_back(*n);
    EXPECT_NEAR(wanted.heat, 4.0f, 1e-5f);
    EXPECT_EQ(wanted.stars, 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "WANTED LEVEL 1 STAR(S)!");
    ASSERT_EQ(wanted.cruisers.size(), 1u);
    const Entity& cop = *scene.get(wanted.cruisers[0]);
    EXPECT_EQ(cop.name, "Police Interceptor #1");
    EXPECT_EQ(cop.tag, "PoliceCruiser");
    // The first cruiser appears 42 units from the player at angle 0, straight along x.
    EXPECT_EQ(cop.transform.position, (DVec3{48 + 42, 0.55, 56}));
    EXPECT_FLOAT_EQ(cop.physics->mass_kg, 1550.0f);
    EXPECT_FLOAT_EQ(cop.police_pursuit->max_speed_mps, 34.0f);
    EXPECT_TRUE(cop.point_light->police_strobe);
    ASSERT_TRUE(cop.police_pursuit->route_target.has_value());  // steered towards the player

    WantedSystem calm;
    // The limit is exclusive: 135 adds no heat, while 136 did.
    EXPECT_FALSE(calm.update(1.0f, kPlayer, 135.0f, scene));
    EXPECT_EQ(calm.heat, 0.0f);
    EXPECT_EQ(calm.evade_timer, 0.0f);  // no stars: the evasion timer never runs
}

TEST(WantedLevel, OneLongFrameJumpsSeveralStarsWithOneNotice) {
    Scene scene("City");
    WantedSystem wanted;
    EXPECT_EQ(wanted.update(10.0f, kPlayer, 200.0f, scene), "WANTED LEVEL 3 STAR(S)!");
    // Ten seconds at 1.25 give 12.5, enough for three stars in one call, and all three cruisers
    // appear together.
    EXPECT_FLOAT_EQ(wanted.heat, 12.5f);
    ASSERT_EQ(wanted.cruisers.size(), 3u);
    const Entity& third = *scene.get(wanted.cruisers[2]);
    EXPECT_EQ(third.name, "Police Interceptor #3");
    // The third cruiser sits on the same circle at 2.9 radians, so the cars do not spawn on top of
    // each other.
    EXPECT_NEAR(third.transform.position.x, 48 + 42 * std::cos(2.9), 1e-9);
    EXPECT_NEAR(third.transform.position.z, 56 + 42 * std::sin(2.9), 1e-9);
    wanted.update(10.0f, kPlayer, 200.0f, scene);
    EXPECT_EQ(wanted.stars, 5);
    // Stars go up to five, but the number of cars stops at four.
    EXPECT_EQ(wanted.cruisers.size(), 4u);
    EXPECT_EQ(cruisers_in(scene), 4u);
}

TEST(WantedLevel, EvadingForMoreThanFourteenSecondsClearsEverything) {
    Scene scene("City");
    WantedSystem wanted;
    wanted.update(4.0f, kPlayer, 200.0f, scene);
    ASSERT_EQ(wanted.stars, 1);
    // Exactly 14 seconds is not enough. The next half second brings the timer to 14.5 and clears
    // the level.
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(wanted.update(1.0f, kPlayer, 100.0f, scene));
    EXPECT_EQ(wanted.stars, 1);
    EXPECT_EQ(wanted.update(0.5f, kPlayer, 100.0f, scene), "Police evaded \xE2\x80\x94 Wanted cleared.");
    EXPECT_EQ(wanted.stars, 0);
    EXPECT_EQ(wanted.heat, 0.0f);
    EXPECT_TRUE(wanted.cruisers.empty());
    EXPECT_EQ(cruisers_in(scene), 0u);
}

TEST(WantedLevel, ForcedStarsCapAtFiveAndFourCruisers) {
    Scene scene("City");
    WantedSystem wanted;
    for (int i = 0; i < 5; ++i) wanted.force_add_star(kPlayer, scene);
    EXPECT_EQ(wanted.stars, 5);
    EXPECT_EQ(wanted.cruisers.size(), 4u);
    wanted.force_add_star(kPlayer, scene);
    EXPECT_EQ(wanted.stars, 5);
    // The sixth call leaves the stars at five, and the heat must not climb past 21 either.
    EXPECT_FLOAT_EQ(wanted.heat, 21.0f);
    EXPECT_EQ(wanted.cruisers.size(), 4u);
}

TEST(WantedLevel, StaleCruiserIdsNeverRemoveOtherEntities) {
    Scene scene("City");
    WantedSystem wanted;
    wanted.force_add_star(kPlayer, scene);
    wanted.force_add_star(kPlayer, scene);
    // The user deletes one cruiser; steering skips it.
    scene.remove(wanted.cruisers[0]);
    EXPECT_FALSE(wanted.update(0.1f, kPlayer, 0.0f, scene));
    // A new scene reuses ids for unrelated entities.
    Scene fresh("Fresh");
    const auto a = fresh.spawn("Lamp", Transform64{});
    const auto b = fresh.spawn("Bench", Transform64{});
    // The case proves something only if the new scene really hands out the same ids, hence the
    // asserts. Clearing must therefore recognise a cruiser by more than its id before removing it,
    // or the lamp and the bench would be lost.
    ASSERT_EQ(a, wanted.cruisers[0]);
    ASSERT_EQ(b, wanted.cruisers[1]);
    wanted.clear(fresh);
    EXPECT_NE(fresh.get(a), nullptr);
    EXPECT_NE(fresh.get(b), nullptr);
    EXPECT_TRUE(wanted.cruisers.empty());
    EXPECT_EQ(wanted.stars, 0);
}

}  // namespace
}  // namespace quor
