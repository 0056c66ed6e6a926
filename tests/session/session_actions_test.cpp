// Frame pipeline rules, the session's frame clock and the actions a session carries out on request.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gameplay/blueprint.h"
#include "engine/session/game_session.h"

namespace quor {
namespace {

// Returns the id and not an entity pointer, so a test looks the entity up afresh after each
// further spawn. The entity gets a vehicle component and no physics body; `player` decides whether
// the session treats it as the car being driven.
std::uint64_t spawn_vehicle(Scene& scene, DVec3 at, bool player) {
    Transform64 t;
    t.position = at;
    const std::uint64_t id = scene.spawn("Car", t);
    scene.get(id)->vehicle.emplace();
    scene.get(id)->vehicle->is_player_controlled = player;
    return id;
}

// The character starts out not marked as player-controlled; the vehicle and foot test relies on
// the session setting that flag when the player leaves the car.
std::uint64_t spawn_character(Scene& scene, DVec3 at) {
    Transform64 t;
    t.position = at;
    const std::uint64_t id = scene.spawn("Walker", t);
    scene.get(id)->character.emplace();
    return id;
}

// The defaults let a test name just the fields its command kind reads. What `value` and `param`
// mean depends on the kind: for MoveOffset they are the x and y steps, for RotateYaw `value` is
// degrees.
BlueprintCommand command(BlueprintNodeKind kind, float value = 0, float param = 0, DVec3 at = {}, std::string text = {}) {
    BlueprintCommand c;
    c.kind = kind;
    c.value = value;
    c.param = param;
    c.position = at;
    c.text = std::move(text);
    return c;
}

// --- frame pipeline ---------------------------------------------------------------------------------

TEST(GameplayPipeline, RegistersTheFourteenSystemsAndRunsNothingWithoutAScene) {
    GameplayScheduler s = make_default_gameplay_pipeline();
    // The factory has already registered the same systems, so the second call must leave the count
    // at fourteen instead of doubling it.
    register_default_gameplay_systems(s);  // duplicates are refused silently
    EXPECT_EQ(s.entries().size(), 14u);
    GameplayFrame frame;
    // The frame still has its defaults, with no scene set. Each system has to note one skip and no
    // run, which shows that the scheduler counts a system whose needs are not met rather than
    // dropping it.
    run_gameplay_phases(s, frame);
    for (const auto& e : s.entries()) {
        EXPECT_EQ(e.runs, 0u) << e.name;
        EXPECT_EQ(e.skips, 1u) << e.name;
    }
    EXPECT_TRUE(frame.events.impacts.empty());
    EXPECT_TRUE(frame.events.triggers.empty());
}

TEST(GameplayPipeline, WithoutAPlayerTheWorldSystemsAreSkippedAndFocusIsTheCamera) {
    GameplayScheduler s = make_default_gameplay_pipeline();
    Scene scene("Empty");
    WorldStreamer streamer;
    WantedSystem wanted;
    MissionTracker missions = MissionTracker::city_circuit();
    GameplayFrame frame;
    // The streamer, wanted system and mission tracker are all supplied, so the world systems are
    // not skipped for want of their objects: what is lacking is a player in the scene.
    frame.scene = &scene;
    frame.dt = 0.016f;
    frame.streamer = &streamer;
    frame.wanted = &wanted;
    frame.missions = &missions;
    frame.camera_pos = {3, 4, 5};
    run_gameplay_phases(s, frame);
    // With no player to follow, the focus takes the camera position unchanged.
    EXPECT_EQ(frame.focus, (DVec3{3, 4, 5}));
    EXPECT_FALSE(frame.player_id);
    for (const auto& e : s.entries()) {
        const bool skipped = e.name == "world.streaming" || e.name == "world.wanted" || e.name == "world.mission" ||
                             e.name == "physics.step" || e.name == "ai.brains" || e.name == "ai.nav_agents" ||
                             e.name == "anim.events";
        // Seven names are expected to be skipped. The other seven must show no skip, so a system
        // that newly starts to need a player fails here under its own name.
        EXPECT_EQ(e.skips, skipped ? 1u : 0u) << e.name;
    }
    EXPECT_TRUE(streamer.loaded.empty());
}

TEST(GameplayPipeline, TriggerRulesAndTheDayCycle) {
    Scene scene("Pads");
    const std::uint64_t car = spawn_vehicle(scene, {0, 0, 0}, true);
    // The car starts above its own limit of 90, so the boost is tested against the ceiling and not
    // just as an addition.
    scene.get(car)->vehicle->current_speed_kmh = 100.0f;
    scene.get(car)->vehicle->max_speed_kmh = 90.0f;
    // One default transform serves both volumes, which puts them at the origin on top of the car.
    // A single frame therefore triggers both.
    Transform64 t;
    const std::uint64_t boost = scene.spawn("Boost", t);
    scene.get(boost)->trigger_volume.emplace();
    scene.get(boost)->trigger_volume->magnitude = 10.0f;
    const std::uint64_t goal = scene.spawn("Goal", t);
    scene.get(goal)->trigger_volume.emplace();
    scene.get(goal)->trigger_volume->kind = TriggerVolumeKind::GoalZone;
    scene.environment.auto_day_night_cycle = true;
    // Chosen to cross midnight within one frame: 0.05 s at a cycle speed of 10 adds 0.5 h, and
    // 23.9 + 0.5 = 24.4.
    scene.environment.time_of_day_hours = 23.9f;
    scene.environment.day_cycle_speed = 10.0f;

    GameplayScheduler s = make_default_gameplay_pipeline();
    GameplayFrame frame;
    frame.scene = &scene;
    frame.dt = 0.05f;  // 0.5 h of day
    run_gameplay_phases(s, frame);
    // 112.5 is 1.25 times the car's limit of 90. Adding the magnitude of 10 to the speed of 100
    // would give 110 instead.
    EXPECT_EQ(scene.get(car)->vehicle->current_speed_kmh, 112.5f);
    ASSERT_EQ(frame.events.triggers.size(), 2u);
    // Outcomes come in the order in which the volumes were spawned, so the goal is at index 1,
    // after the boost.
    EXPECT_EQ(frame.events.triggers[1].kind, TriggerVolumeKind::GoalZone);
    EXPECT_EQ(frame.events.triggers[1].score_delta, 0);  // no mission tracker
    // 24.4 wraps to 0.4. The tolerance covers float rounding near 24, where neighbouring values
    // are further apart than near 0.
    EXPECT_NEAR(scene.environment.time_of_day_hours, 0.4f, 1e-4f);
}

// --- frame clock and nav ----------------------------------------------------------------------------

TEST(GameSessionTick, HoldsTheFrameTimeAndChecksTheNavGridOncePerSecond) {
    GameSession session;
    spawn_vehicle(session.scene, {0, 0, 0}, true);
    // A frame of 0.2 s is held to the upper bound of 0.05 s. The expected value is built from a
    // float widened to double because the session adds float steps to a double total; the double
    // literal 0.05 would differ slightly.
    session.tick(0.2f, {});
    EXPECT_DOUBLE_EQ(session.total_time, static_cast<double>(0.05f));
    // A zero frame time is raised to 0.001 s, so the clock moves forward even then.
    session.tick(0.0f, {});
    EXPECT_DOUBLE_EQ(session.total_time, static_cast<double>(0.05f) + static_cast<double>(0.001f));
    EXPECT_FALSE(session.nav.baked());  // no AI: never baked
    // The first tick looked at the nav grid at 0.05 s and set the next look one second later. The
    // second tick, at 0.051 s, comes before that time and so leaves it alone.
    EXPECT_DOUBLE_EQ(session.next_nav_bake_time, static_cast<double>(0.05f) + 1.0);
}

TEST(GameSessionTick, BakesTheNavGridWhenAnAiBrainAppears) {
    GameSession session;
    spawn_vehicle(session.scene, {0, 0, 0}, true);
    Transform64 t;
    t.position = {10, 0, 10};
    // The brain alone is what calls for a nav grid; the guard has no physics body or character
    // component. The first look happens in the first tick, so one tick is enough for the bake.
    session.scene.get(session.scene.spawn("Guard", t))->ai_brain.emplace();
    session.tick(0.016f, {});
    EXPECT_TRUE(session.nav.baked());
}

TEST(GameSessionTick, PlaysSoundsOnlyWhenTheAudioEngineIsReady) {
    // Both passes collect the same pickup and must show the same message. Just the sound may
    // differ, so a session without audio still plays on.
    for (bool ready : {false, true}) {
        GameSession session;
        if (ready) {
            ASSERT_TRUE(session.audio.init_without_device());
        }
        spawn_vehicle(session.scene, {0, 0, 0}, true);
        Transform64 t;
        t.position = {0, 1.2, 1};
        session.scene.get(session.scene.spawn("Kit", t))->pickup.emplace();
        session.tick(0.016f, {});
        EXPECT_EQ(session.hud_message, "Collected: repair_kit");
        EXPECT_EQ(session.audio.voice_count() > 0, ready);
        if (ready) {
            // The car was spawned first and is therefore entity 0; the listener sits at the
            // player's position.
            EXPECT_EQ(session.audio.listener_position(), session.scene.entities[0].transform.position);
        }
    }
}

// --- commands ---------------------------------------------------------------------------------------

TEST(GameSessionCommands, CarriesOutEachKindAndCountsUnknownOnes) {
    GameSession session;
    Scene& scene = session.scene;
    const std::uint64_t car = spawn_vehicle(scene, {1, 2, 3}, true);
    Transform64 t;
    const std::uint64_t lamp = scene.spawn("Lamp", t);
    scene.get(lamp)->point_light.emplace();
    const std::uint64_t sign = scene.spawn("Sign", t);
    scene.environment.time_of_day_hours = 10.0f;

    // The list runs in order, and the checks below depend on it: the empty toast comes after
    // "Hello" and must not wipe it. The move names an entity that does not exist, and the glow and
    // light values are larger than what ends up on the entities.
    session.pending_commands = {
        command(BlueprintNodeKind::ShiftSunHour, -30),
        command(BlueprintNodeKind::Branch),  // not an action: counted, no effect
        command(BlueprintNodeKind::MoveOffset, 2, 1, {}, "Nobody"),
        command(BlueprintNodeKind::PulseSceneLights, 100),
        command(BlueprintNodeKind::BroadcastToast, 0, 0, {}, "Hello"),
        command(BlueprintNodeKind::BroadcastToast, 0, 0, {}, ""),
        command(BlueprintNodeKind::ToggleVisibility, 0, 0, {}, "Sign"),
        command(BlueprintNodeKind::SetGlowTint, 9, 0, {}, "Sign"),
        command(BlueprintNodeKind::EmitSparks, 0, 0, {4, 5, 6}),
        command(BlueprintNodeKind::RotateYaw, 90, 0, {}, "Sign"),
    };
    // All ten count, including Branch, the empty toast and the move whose named target is absent.
    EXPECT_EQ(session.execute_pending_blueprint_commands(), 10u);
    EXPECT_TRUE(session.pending_commands.empty());
    EXPECT_EQ(session.blueprint_commands_run, 10u);
    // 10 - 30 = -20, which wraps to 4 by adding 24 hours.
    EXPECT_EQ(scene.environment.time_of_day_hours, 4.0f);
    // No entity is called "Nobody", so the move falls to the player's car: x goes from 1 to 3 by
    // `value`, y from 2 to 3 by `param`, and z stays.
    EXPECT_EQ(scene.get(car)->transform.position, (DVec3{3, 3, 3}));
    // The pulse asked for 100 and the lamp ends at 70.
    EXPECT_EQ(scene.get(lamp)->point_light->intensity, 70.0f);
    EXPECT_EQ(session.hud_message, "Hello");
    EXPECT_FALSE(scene.get(sign)->visible);
    // The tint is 0.22, 0.86, 1 times a strength that stops at 4, although the command asked for
    // 9.
    EXPECT_EQ(scene.get(sign)->material.emissive[0], 0.22f * 4.0f);
    EXPECT_EQ(scene.get(sign)->material.emissive[1], 0.86f * 4.0f);
    EXPECT_EQ(scene.get(sign)->material.emissive[2], 4.0f);
    EXPECT_NEAR(scene.get(sign)->transform.euler_degrees().y, 90.0f, 1e-3f);
    ASSERT_EQ(session.pending_sparks.size(), 1u);
    // Sparks are placed 1.2 m above the command's position: 5 + 1.2 = 6.2.
    EXPECT_EQ(session.pending_sparks[0], (DVec3{4, 6.2, 6}));
    // A second call finds an empty queue and returns 0, while the running total keeps its 10. The
    // return value is per call, the member is cumulative.
    EXPECT_EQ(session.execute_pending_blueprint_commands(), 0u);
    EXPECT_EQ(session.blueprint_commands_run, 10u);
}

TEST(GameSessionCommands, MoveOffsetInAnEmptySceneIsCountedWithoutEffect) {
    GameSession session;
    session.pending_commands = {command(BlueprintNodeKind::MoveOffset, 2, 1, {}, "Nobody")};
    EXPECT_EQ(session.execute_pending_blueprint_commands(), 1u);
    EXPECT_TRUE(session.scene.entities.empty());
    // With no entities there is nothing to fall back on, unlike the test above where the car took
    // the move. The lookup gives null and the command still counts as run.
    EXPECT_EQ(find_bp_target_entity(session.scene, "Nobody"), nullptr);
}

TEST(GameSessionCommands, SpawnPropMakesADynamicBoxBody) {
    GameSession session;
    // The first prop leaves `value` at 0 and names a shape; the second gives a height and no name,
    // to reach the defaults.
    session.pending_commands = {command(BlueprintNodeKind::SpawnProp, 0, 0, {2, 3, 4}, "Sphere"),
                                command(BlueprintNodeKind::SpawnProp, 2.5f, 0, {0, 0, 0}, "")};
    EXPECT_EQ(session.execute_pending_blueprint_commands(), 2u);
    ASSERT_EQ(session.scene.entities.size(), 2u);
    const Entity& sphere = session.scene.entities[0];
    EXPECT_EQ(sphere.name, "BP Sphere");
    // With `value` 0 the prop is still lifted by 1 m, from y = 3 to 4.
    EXPECT_EQ(sphere.transform.position, (DVec3{2, 4, 4}));
    EXPECT_EQ(sphere.transform.scale, (Vec3{1.5f, 1.5f, 1.5f}));
    ASSERT_TRUE(sphere.mesh);
    EXPECT_EQ(sphere.mesh->kind, MeshKind::Sphere);
    EXPECT_EQ(sphere.material.roughness, 0.25f);
    ASSERT_TRUE(sphere.physics);
    EXPECT_EQ(sphere.physics->kind, RigidBodyKind::Dynamic);
    // Even a sphere mesh gets a box collider; its half extents of 0.75 are half the 1.5 scale.
    EXPECT_EQ(sphere.physics->shape, ColliderKind::Box);
    EXPECT_EQ(sphere.physics->half_extents, (Vec3{0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(sphere.physics->mass_kg, 40.0f);
    EXPECT_EQ(sphere.physics->friction, 0.72f);
    const Entity& plain = session.scene.entities[1];
    EXPECT_EQ(plain.name, "Blueprint Prop");
    EXPECT_EQ(plain.mesh->kind, MeshKind::Cube);
    // Here `value` is the lift: 0 + 2.5 = 2.5. The empty text gives the default name and a cube.
    EXPECT_EQ(plain.transform.position.y, 2.5);
}

TEST(GameSessionCommands, EachKeyEventCarriesOutItsOwnCommands) {
    GameSession session;
    spawn_vehicle(session.scene, {0, 0, 0}, true);
    BlueprintGraph g;
    const auto key = g.add_node(BlueprintNodeKind::OnKeyPressed, 0, 0, 1, 0, "J");
    const auto sparks = g.add_node(BlueprintNodeKind::EmitSparks);
    g.connect(key, sparks);
    session.blueprint = g;
    // An empty key name matches no node and runs nothing.
    EXPECT_EQ(session.fire_blueprint_key(""), 0u);
    EXPECT_EQ(session.fire_blueprint_key("J"), 1u);
    EXPECT_EQ(session.pending_sparks.size(), 1u);
    // No tick or drain happens between the presses, so the second press adds its spark to the
    // first one's. Each call returns just its own count, not the sum.
    EXPECT_EQ(session.fire_blueprint_key("J"), 1u);
    EXPECT_EQ(session.pending_sparks.size(), 2u);
    EXPECT_EQ(session.fire_blueprint_key("K"), 0u);
    EXPECT_EQ(session.blueprint_commands_run, 2u);
}

// --- vehicle and foot, repair, quick save ------------------------------------------------------------

TEST(GameSessionVehicleFoot, ExitPlacesTheCharacterBesideTheCarAndEnteringNeedsNineMetres) {
    GameSession session;
    const std::uint64_t car = spawn_vehicle(session.scene, {10, 1, 20}, true);
    // The car is turned so that "beside" has to be worked out in its own axes; a fixed world
    // offset along x would fail the checks below.
    session.scene.get(car)->transform.rotation = Quat::from_euler_yxz_deg({0, 90, 0});
    const std::uint64_t walker = spawn_character(session.scene, {0, 0, 0});

    // Leaving has no distance limit: the walker starts more than 20 m away and is brought to the
    // car.
    ASSERT_TRUE(session.toggle_vehicle_foot());
    EXPECT_EQ(session.hud_message, "On Foot");
    const Vec3 side = session.scene.get(car)->transform.rotation.rotate({1, 0, 0});
    const DVec3 at = session.scene.get(walker)->transform.position;
    EXPECT_NEAR(at.x, 10 + 3 * side.x, 1e-5);
    // The car is at y = 1 and the character is set 0.6 m higher.
    EXPECT_NEAR(at.y, 1.6, 1e-5);
    EXPECT_NEAR(at.z, 20 + 3 * side.z, 1e-5);
    EXPECT_NEAR(at.z, 17.0, 1e-5);  // yaw 90: local +X points along world -Z
    EXPECT_TRUE(session.scene.get(walker)->character->is_player_controlled);
    EXPECT_FALSE(session.scene.get(car)->vehicle->is_player_controlled);

    // Exactly 9 m is already too far, so the limit itself does not count as in reach.
    session.scene.get(walker)->transform.position = {19, 1, 20};  // 9 m away
    session.hud_message.clear();
    // The call returns true although nobody changes place: the result does not tell whether the
    // player got in. The unchanged flag and the message, cleared beforehand, show that.
    EXPECT_TRUE(session.toggle_vehicle_foot());
    EXPECT_TRUE(session.scene.get(walker)->character->is_player_controlled);
    EXPECT_EQ(session.hud_message, "");

    // 8.9 m is within reach. Entering hands control back to the car and hides the walker.
    session.scene.get(walker)->transform.position = {18.9, 1, 20};
    EXPECT_TRUE(session.toggle_vehicle_foot());
    EXPECT_EQ(session.hud_message, "Entered Vehicle");
    EXPECT_FALSE(session.scene.get(walker)->character->is_player_controlled);
    EXPECT_FALSE(session.scene.get(walker)->visible);
    EXPECT_TRUE(session.scene.get(car)->vehicle->is_player_controlled);
}

TEST(GameSessionVehicleFoot, WithoutACharacterNothingChanges) {
    GameSession session;
    const std::uint64_t car = spawn_vehicle(session.scene, {0, 0, 0}, true);
    // False here means there is no character to switch to, which differs from the true returned
    // when one is merely out of reach.
    EXPECT_FALSE(session.toggle_vehicle_foot());
    EXPECT_TRUE(session.scene.get(car)->vehicle->is_player_controlled);
    EXPECT_EQ(session.hud_message, "");
}

TEST(GameSessionRepairAndSave, RepairsThePlayerVehicleAndRoundTripsAQuickSave) {
    GameSession session;
    // With no vehicle in the scene there is nothing to repair, and the call says so.
    EXPECT_FALSE(session.repair_player_vehicle());
    const std::uint64_t car = spawn_vehicle(session.scene, {0, 0, 0}, true);
    session.scene.get(car)->vehicle->health = 12.0f;
    session.scene.get(car)->vehicle->damage_flash = 0.7f;
    EXPECT_TRUE(session.repair_player_vehicle());
    EXPECT_EQ(session.scene.get(car)->vehicle->health, 100.0f);
    EXPECT_EQ(session.scene.get(car)->vehicle->damage_flash, 0.0f);
    EXPECT_EQ(session.hud_message, "Vehicle Repaired (100%)");

    // Taken while the score is still 0, so loading it later must undo the 777 set on the next
    // line.
    const std::string save = session.capture_save_json();
    session.missions.score = 777;
    session.hud_message.clear();
    // Text that does not parse must leave the session as it was: neither the score nor the message
    // may change.
    EXPECT_FALSE(session.apply_save_json("{ broken"));
    EXPECT_EQ(session.missions.score, 777u);
    EXPECT_EQ(session.hud_message, "");
    EXPECT_TRUE(session.apply_save_json(save));
    EXPECT_EQ(session.missions.score, 0u);
    EXPECT_EQ(session.hud_message, "Quick-Save Loaded");
}

}  // namespace
}  // namespace quor
