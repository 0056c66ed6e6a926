/*
 * Steps a Scene by hand through the navigation bake, triggers, pickups, AI brains, navigation
 * agents and audio emitters. The step functions take the scene and the frame time, change
 * components in place and return what happened in that frame. Brains and agents meet in a shared
 * component: a brain picks a state and writes goal, speed and path into the entity's
 * NavAgentComponent, and step_nav_agents moves the entity along that path. So brains are stepped
 * before agents, and a grid is baked after the static boxes are in the scene.
 */
#include "engine/gameplay/gameplay_systems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/gameplay/navigation.h"

namespace quor {
namespace {

std::uint64_t spawn_at(Scene& scene, DVec3 at, const char* name = "E") {
    Transform64 t;
    t.position = at;
    return scene.spawn(name, t);
}

// The grid is a snapshot: boxes added or moved afterwards do not show up until the next bake.
NavGrid2D open_grid(const Scene& scene) {
    NavGrid2D grid;
    grid.bake_from_scene(scene, {0, 0, 0}, 20, 2, 0);  // 20 x 20 cells of 2 m from (-20, -20)
    return grid;
}

// half is measured from the centre, so {0.5, 1, 0.5} is a box of 1 x 2 x 1 m, and at y = 1 it
// stands on the ground. The default tag is not a ground tag, so the box blocks.
std::uint64_t static_box(Scene& scene, DVec3 at, Vec3 half, const char* tag = "Prop") {
    const std::uint64_t id = spawn_at(scene, at, "Box");
    Entity& e = *scene.get(id);
    e.tag = tag;
    e.physics.emplace();
    e.physics->kind = RigidBodyKind::Static;
    e.physics->half_extents = half;
    return id;
}

// --- navigation bake over a scene ---------------------------------------------------------------------

TEST(NavGridSceneBake, OnlyVisibleStaticNonTriggerNonGroundBodiesBlock) {
    Scene scene;
    // Boxes inside single 2 m cells.
    static_box(scene, {1, 1, 1}, {0.5f, 1, 0.5f});                  // obstacle
    static_box(scene, {7, 1, 1}, {0.5f, 1, 0.5f}, "Road");          // ground tag
    static_box(scene, {-5, 1, 1}, {0.5f, 1, 0.5f}, "road");         // tags are case-sensitive
    scene.get(static_box(scene, {1, 1, 7}, {0.5f, 1, 0.5f}))->visible = false;
    scene.get(static_box(scene, {1, 1, -5}, {0.5f, 1, 0.5f}))->physics->kind = RigidBodyKind::Dynamic;
    scene.get(static_box(scene, {7, 1, 7}, {0.5f, 1, 0.5f}))->trigger_volume.emplace();
    // The slab spans 20 x 20 m, but its top is only 0.2 m above the ground. If it counted as an
    // obstacle, far more than two cells would be blocked.
    static_box(scene, {0, 0, 0}, {10, 0.2f, 10});  // low slab
    NavGrid2D grid;
    const NavBakeReport report = grid.bake_from_scene(scene, {0, 0, 0}, 5, 2, 0);
    EXPECT_EQ(report.width, 12);
    EXPECT_EQ(report.obstacles, 2u);
    // Each of the two boxes lies within one cell and blocks just that one, so no margin spills
    // into the neighbouring cells.
    EXPECT_EQ(report.blocked_cells, 2u);
    EXPECT_TRUE(grid.is_blocked_world({1, 0, 1}));
    EXPECT_TRUE(grid.is_blocked_world({-5, 0, 1}));
    for (DVec3 free : {DVec3{7, 0, 1}, DVec3{1, 0, 7}, DVec3{1, 0, -5}, DVec3{7, 0, 7}, DVec3{-9, 0, -9}}) {
        EXPECT_FALSE(grid.is_blocked_world(free)) << free.x << "," << free.z;
    }
}

TEST(NavGridSceneBake, ShapesAndParentsGiveTheWorldFootprint) {
    Scene scene;
    const std::uint64_t parent = spawn_at(scene, {-7, 0, -7}, "Parent");
    const std::uint64_t ball = static_box(scene, {0, 1, 0}, {0.1f, 0.1f, 0.1f});
    scene.get(ball)->physics->shape = ColliderKind::Sphere;
    // For a sphere the radius counts and half_extents do not: with 0.1 m the footprint would not
    // reach (-8.4, 0, -5.6).
    scene.get(ball)->physics->radius = 1.5f;  // x, z -8.5..-5.5 after the parent offset
    // From here on the ball's position is local to the parent, so (0, 1, 0) becomes (-7, 1, -7) in
    // the world.
    ASSERT_TRUE(scene.set_parent(ball, parent));
    const std::uint64_t pillar = static_box(scene, {5, 6, 5}, {0.1f, 0.1f, 0.1f});
    scene.get(pillar)->physics->shape = ColliderKind::CapsuleY;
    scene.get(pillar)->physics->radius = 0.5f;
    // A capsule reaches half_height + radius below its centre. Its half extents of 0.1 would put
    // the bottom at 5.9 instead, which is overhead.
    scene.get(pillar)->physics->half_height = 1.2f;  // bottom at 6 - 1.7 = 4.3: still an obstacle
    NavGrid2D grid;
    const NavBakeReport report = grid.bake_from_scene(scene, {0, 0, 0}, 5, 2, 0);
    EXPECT_EQ(report.obstacles, 2u);
    EXPECT_TRUE(grid.is_blocked_world({-7, 0, -7}));
    EXPECT_TRUE(grid.is_blocked_world({-8.4, 0, -5.6}));
    EXPECT_FALSE(grid.is_blocked_world({-7, 0, 0}));
    EXPECT_TRUE(grid.is_blocked_world({5, 0, 5}));
    scene.get(pillar)->physics->half_height = 1.0f;  // bottom at 4.5: overhead
    EXPECT_EQ(grid.bake_from_scene(scene, {0, 0, 0}, 5, 2, 0).obstacles, 1u);
}

// --- triggers -----------------------------------------------------------------------------------------

TEST(SceneGameplayTriggers, FiresOnceThenWaitsForTheCooldownAndTheFrameItEnds) {
    Scene scene;
    const std::uint64_t parent = spawn_at(scene, {100, 0, 0}, "Base");
    const std::uint64_t id = spawn_at(scene, {0, 0, 0}, "Pad North");
    ASSERT_TRUE(scene.set_parent(id, parent));
    scene.get(id)->trigger_volume.emplace();
    TriggerVolumeComponent& t = *scene.get(id)->trigger_volume;
    t.kind = TriggerVolumeKind::Teleport;
    t.cooldown_sec = 0.1f;  // raised to 0.15
    t.label.clear();
    t.target_pos = {1, 2, 3};
    const DVec3 player{102, 1, -3};  // inside (3.5, 2.2, 3.5) around the world position (100, 0, 0)

    // 0.075f is exactly half of 0.15f, so two more frames bring the cooldown to 0 without a
    // rounding rest.
    auto fired = step_trigger_volumes(scene, 0.075f, player);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].entity_id, id);
    EXPECT_EQ(fired[0].kind, TriggerVolumeKind::Teleport);
    EXPECT_EQ(fired[0].magnitude, 22.0f);
    EXPECT_EQ(fired[0].position, (DVec3{100, 0, 0}));
    // target_pos is passed on as stored; it is not shifted by the parent's 100 m as position is.
    EXPECT_EQ(fired[0].target_pos, (DVec3{1, 2, 3}));
    EXPECT_EQ(fired[0].label, "Pad North");
    EXPECT_EQ(t.cooldown_remaining, 0.15f);
    EXPECT_TRUE(step_trigger_volumes(scene, 0.075f, player).empty());  // 0.075 left
    EXPECT_TRUE(step_trigger_volumes(scene, 0.075f, player).empty());  // reaches 0: still nothing
    EXPECT_EQ(t.cooldown_remaining, 0.0f);
    EXPECT_EQ(step_trigger_volumes(scene, 0.075f, player).size(), 1u);
}

TEST(SceneGameplayTriggers, BoxTestIsPerAxisAndSkipsHiddenOrDisabled) {
    Scene scene;
    const std::uint64_t id = spawn_at(scene, {0, 0, 0}, "Pad");
    scene.get(id)->trigger_volume.emplace();
    struct Row {
        DVec3 player;
        bool fires;
    };
    // The first row is a corner of the box: each axis is right at its half extent, and the edge
    // counts as inside. A distance check of 3.5 m would refuse it, since the corner is about 4.95
    // m away even without the height.
    const Row rows[] = {{{3.5, 2.2, -3.5}, true}, {{3.6, 0, 0}, false}, {{0, 2.3, 0}, false}, {{0, 0, -3.51}, false}};
    for (const Row& row : rows) {
        // An earlier row may have fired, and a running cooldown would hide whether this one does.
        scene.get(id)->trigger_volume->cooldown_remaining = 0.0f;
        const auto fired = step_trigger_volumes(scene, 0.016f, row.player);
        EXPECT_EQ(fired.size(), row.fires ? 1u : 0u) << row.player.x << "," << row.player.y << "," << row.player.z;
        if (!fired.empty()) {
            // The component's default label is not empty, so it wins over the entity name Pad.
            EXPECT_EQ(fired[0].label, "Boost Pad");
        }
    }
    scene.get(id)->trigger_volume->cooldown_remaining = 0.0f;
    scene.get(id)->visible = false;
    EXPECT_TRUE(step_trigger_volumes(scene, 0.016f, {0, 0, 0}).empty());
    scene.get(id)->visible = true;
    scene.get(id)->trigger_volume->enabled = false;
    EXPECT_TRUE(step_trigger_volumes(scene, 0.016f, {0, 0, 0}).empty());
}

// --- pickups -----------------------------------------------------------------------------------------

TEST(SceneGameplayPickups, FirstFrameBaseHeightFollowsTheGroundRule) {
    struct Row {
        double start;
        double base;
    };
    // A start below 1.2, even one under the ground, is lifted to 1.2; 3.4 comes down to 3.0, while
    // 7.0 stays.
    const Row rows[] = {{0.3, 1.2}, {-4.0, 1.2}, {1.2, 1.2}, {3.4, 3.0}, {7.0, 7.0}};
    for (const Row& row : rows) {
        Scene scene;
        const std::uint64_t id = spawn_at(scene, {50, row.start, 50});
        scene.get(id)->pickup.emplace();
        const double time = 2.0;
        step_world_pickups(scene, 0.016f, time, {0, 0, 0});
        const Entity& e = *scene.get(id);
        // The id is added to the phase, so pickups with neighbouring ids bob out of step. The
        // height follows from the absolute time, not from the frame time.
        EXPECT_DOUBLE_EQ(e.transform.position.y, row.base + 0.24 * std::sin(3.0 * time + static_cast<double>(id)))
            << row.start;
        // The angle is wrapped in double before it is narrowed to float; an id of 1 would give 190
        // + 37 = 227 degrees. The test has to take the same steps, as the rotation is compared
        // exactly.
        const float yaw = static_cast<float>(std::fmod(time * 95.0 + static_cast<double>(id) * 37.0, 360.0));
        EXPECT_EQ(e.transform.rotation, Quat::from_euler_yxz_deg({18.0f, yaw, 18.0f}));
    }
}

TEST(SceneGameplayPickups, BobStaysAroundItsBaseOverALongRun) {
    for (double start : {3.4, 0.5, 1.0, 12.9}) {
        Scene scene;
        const std::uint64_t id = spawn_at(scene, {50, start, 50});
        scene.get(id)->pickup.emplace();
        // The base is worked out once, from the start height. If the step took each bobbing height
        // for a new start, the pickup could creep away from this base over the 600 frames.
        const double base = pickup_bob_base(start);
        double time = 0.0;
        for (int frame = 0; frame < 600; ++frame) {
            time += 1.0 / 60.0;
            step_world_pickups(scene, 1.0f / 60.0f, time, {0, 0, 0});
            const double y = scene.get(id)->transform.position.y;
            ASSERT_GE(y, base - 0.24 - 1e-9) << start << " frame " << frame;
            ASSERT_LE(y, base + 0.24 + 1e-9) << start << " frame " << frame;
        }
    }
}

TEST(SceneGameplayPickups, CollectedPickupRespawnsOrIsGoneForGood) {
    Scene scene;
    const std::uint64_t kit = spawn_at(scene, {0, 1.2, 0});
    scene.get(kit)->pickup.emplace();
    scene.get(kit)->pickup->respawn_sec = 5.0f;
    scene.get(kit)->pickup->quantity = 3;
    const std::uint64_t once = spawn_at(scene, {1, 1.2, 0});
    scene.get(once)->pickup.emplace();
    scene.get(once)->pickup->respawn_sec = 0.0f;
    scene.get(once)->pickup->item_id = "nitro_cell";

    const auto events = step_world_pickups(scene, 0.5f, 1.0, {0.5, 1.0, 0});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].entity_id, kit);
    EXPECT_EQ(events[0].item_id, "repair_kit");
    EXPECT_EQ(events[0].quantity, 3);
    EXPECT_EQ(events[0].position, scene.get(kit)->transform.position);
    EXPECT_EQ(events[1].item_id, "nitro_cell");
    EXPECT_FALSE(scene.get(kit)->visible);
    EXPECT_EQ(scene.get(kit)->pickup->cooldown_remaining, 5.0f);
    EXPECT_FALSE(scene.get(once)->visible);
    // A respawn time of 0 means that the pickup does not come back, so it is disabled as well as
    // hidden.
    EXPECT_FALSE(scene.get(once)->pickup->enabled);

    // Nine frames add up to 4.5 s, so the kit is still hidden half a second before its time. The
    // player waits 50 m off so as not to collect it again.
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(step_world_pickups(scene, 0.5f, 1.0, {50, 0, 0}).empty());
        EXPECT_FALSE(scene.get(kit)->visible) << i;
    }
    step_world_pickups(scene, 0.5f, 1.0, {50, 0, 0});  // 5 s after the pick-up
    EXPECT_TRUE(scene.get(kit)->visible);
    EXPECT_FALSE(scene.get(once)->visible);
    for (int i = 0; i < 40; ++i) step_world_pickups(scene, 0.5f, 1.0, {50, 0, 0});
    EXPECT_FALSE(scene.get(once)->visible);
    const auto last = step_world_pickups(scene, 0.5f, 1.0, {1, 1.2, 0});
    ASSERT_EQ(last.size(), 1u);  // the respawned kit, not the disabled one
    EXPECT_EQ(last[0].entity_id, kit);
}

TEST(SceneGameplayPickups, CollectRadiusIsAtLeastHalfAMetreAndHeightGapAtMostFourAndAHalf) {
    Scene scene;
    const std::uint64_t id = spawn_at(scene, {0, 5, 0});
    scene.get(id)->pickup.emplace();
    // The 0 is raised to 0.5 m, so 0.6 m misses and 0.4 m collects. The second call is near enough
    // sideways but fails on height.
    scene.get(id)->pickup->pickup_radius_m = 0.0f;
    EXPECT_TRUE(step_world_pickups(scene, 0.1f, 0.0, {0.6, 5, 0}).empty());
    EXPECT_TRUE(step_world_pickups(scene, 0.1f, 0.0, {0.4, 20, 0}).empty());
    // The bob adds at most 0.24, so the gap is no more than 4.24 m and stays within 4.5.
    EXPECT_EQ(step_world_pickups(scene, 0.1f, 0.0, {0.4, 1.0, 0}).size(), 1u);  // height 5 + bob vs 1
    EXPECT_TRUE(step_world_pickups(scene, 0.0f, 0.0, {0, 5, 0}).empty());
}

// --- AI brains ---------------------------------------------------------------------------------------

struct SceneGameplayBrains : ::testing::Test {
    Scene scene;
    // Left without a bake on purpose: paths over it are straight lines and walls do not block
    // sight.
    NavGrid2D unbaked;
    std::uint64_t id = 0;
    void SetUp() override {
        id = spawn_at(scene, {0, 0, 0}, "Guard");  // faces -Z
        scene.get(id)->ai_brain.emplace();
    }
    AiBrainComponent& brain() { return *scene.get(id)->ai_brain; }
};

TEST_F(SceneGameplayBrains, PlayerCloseBehindIsSeen) {
    const auto events = step_ai_brains(scene, unbaked, 0.1f, {0, 0, 2});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].entity_id, id);
    EXPECT_EQ(events[0].from, AiBrainState::Patrol);
    EXPECT_EQ(events[0].to, AiBrainState::Chase);
    EXPECT_EQ(brain().alert_timer, 4.0f);
    EXPECT_TRUE(step_ai_brains(scene, unbaked, 0.1f, {0, 0, 2}).empty());  // no change, no report

    // The timer left from the sighting has to be cleared along with the state, as a guard with
    // time left on it goes to Alert when the player is out of sight.
    brain().state = AiBrainState::Patrol;
    brain().alert_timer = 0.0f;
    EXPECT_TRUE(step_ai_brains(scene, unbaked, 0.1f, {0, 0, 2.3}).empty());  // 2.3 m behind: unseen
    EXPECT_EQ(brain().state, AiBrainState::Patrol);
}

TEST_F(SceneGameplayBrains, NarrowFieldOfViewUsesAFifteenDegreeCone) {
    brain().fov_deg = 10.0f;
    const double r = 10.0;
    // Angles are measured from the guard's forward direction -Z, so 0 degrees is the point (0, 0,
    // -10).
    auto at_angle = [&](double deg) {
        const double a = deg * 3.14159265358979 / 180.0;
        return DVec3{r * std::sin(a), 0, -r * std::cos(a)};
    };
    // The 10 degrees are raised to 15, which gives 7.5 to each side: 9 is outside and 7 inside.
    // With the plain 5 per side, 7 would be missed too.
    EXPECT_TRUE(step_ai_brains(scene, unbaked, 0.1f, at_angle(9.0)).empty());
    EXPECT_EQ(brain().state, AiBrainState::Patrol);
    EXPECT_EQ(step_ai_brains(scene, unbaked, 0.1f, at_angle(7.0)).size(), 1u);
    EXPECT_EQ(brain().state, AiBrainState::Chase);

    brain().state = AiBrainState::Patrol;
    brain().alert_timer = 0.0f;
    brain().fov_deg = 400.0f;  // above 360: all round
    EXPECT_EQ(step_ai_brains(scene, unbaked, 0.1f, {0, 0, 10}).size(), 1u);
    brain().state = AiBrainState::Patrol;
    brain().alert_timer = 0.0f;
    brain().fov_deg = 95.0f;
    brain().sight_range_m = 0.0f;  // held to 1 m; the 2.2 m rule still needs range
    EXPECT_TRUE(step_ai_brains(scene, unbaked, 0.1f, {0, 0, -1.5}).empty());
    EXPECT_EQ(step_ai_brains(scene, unbaked, 0.1f, {0, 0, -0.9}).size(), 1u);
}

TEST_F(SceneGameplayBrains, LostSightGoesToAlertThenPatrolFourSecondsAfterTheLastSighting) {
    ASSERT_EQ(step_ai_brains(scene, unbaked, 0.5f, {0, 0, -10}).size(), 1u);
    EXPECT_EQ(brain().state, AiBrainState::Chase);
    const DVec3 gone{0, 0, 100};
    // The sighting set the timer to the full 4 s, and this first frame without the player takes
    // off 0.5.
    auto next = step_ai_brains(scene, unbaked, 0.5f, gone);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].from, AiBrainState::Chase);
    EXPECT_EQ(next[0].to, AiBrainState::Alert);
    EXPECT_EQ(brain().alert_timer, 3.5f);
    // Six frames take the timer from 3.5 to 0.5 s; the one after the loop brings it to 0 and the
    // guard back to patrol.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(step_ai_brains(scene, unbaked, 0.5f, gone).empty());
        EXPECT_EQ(brain().state, AiBrainState::Alert);
    }
    next = step_ai_brains(scene, unbaked, 0.5f, gone);  // 4 s after the sighting
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].to, AiBrainState::Patrol);
    EXPECT_EQ(brain().alert_timer, 0.0f);

    brain().state = AiBrainState::Idle;
    next = step_ai_brains(scene, unbaked, 0.5f, gone);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].from, AiBrainState::Idle);
    EXPECT_EQ(next[0].to, AiBrainState::Patrol);
}

TEST_F(SceneGameplayBrains, MissingAgentIsAddedWithPatrolDefaults) {
    brain().home_pos = {1, 0, 1};
    brain().patrol_target = {9, 0, 9};
    brain().patrol_speed_mps = 4.0f;
    // The brain needs an agent to carry its goal and adds one on its first step. Patrol runs
    // between home_pos and patrol_target, so these become the anchor and the goal.
    step_ai_brains(scene, unbaked, 0.1f, {0, 0, 100});
    const Entity& e = *scene.get(id);
    ASSERT_TRUE(e.nav_agent);
    EXPECT_EQ(e.nav_agent->goal, (DVec3{9, 0, 9}));
    EXPECT_EQ(e.nav_agent->start_anchor, (DVec3{1, 0, 1}));
    EXPECT_EQ(e.nav_agent->speed_mps, 4.0f);
    EXPECT_EQ(e.nav_agent->arrival_radius_m, 1.35f);
    EXPECT_TRUE(e.nav_agent->active);
    EXPECT_TRUE(e.nav_agent->loop_patrol);
    // Unbaked grid: a straight two-point path.
    ASSERT_EQ(e.nav_agent->path.size(), 2u);
    EXPECT_EQ(e.nav_agent->path[0], (DVec3{0, 0, 0}));
    EXPECT_EQ(e.nav_agent->path[1], (DVec3{9, 0, 9}));
    // Point 0 is where the guard stands, so walking starts at point 1.
    EXPECT_EQ(e.nav_agent->path_index, 1u);
}

TEST_F(SceneGameplayBrains, ChaseAndFleeSetGoalsAndSpeeds) {
    step_ai_brains(scene, unbaked, 0.1f, {0, 0, -10});
    // The step above adds the agent, so this reference cannot be taken any earlier.
    const NavAgentComponent& agent = *scene.get(id)->nav_agent;
    EXPECT_EQ(agent.goal, (DVec3{0, 0, -10}));
    EXPECT_EQ(agent.speed_mps, 11.5f);
    EXPECT_FALSE(agent.loop_patrol);
    // A goal within 2.5 m keeps the current path.
    step_ai_brains(scene, unbaked, 0.1f, {1, 0, -11});
    // The player is about 1.41 m from the old goal here; in the next step it is 4 m away, and the
    // goal follows.
    EXPECT_EQ(agent.goal, (DVec3{0, 0, -10}));
    step_ai_brains(scene, unbaked, 0.1f, {0, 0, -14});
    EXPECT_EQ(agent.goal, (DVec3{0, 0, -14}));

    brain().hostile = false;
    auto events = step_ai_brains(scene, unbaked, 0.1f, {0, 0, -10});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].to, AiBrainState::Flee);
    EXPECT_EQ(agent.goal, (DVec3{0, 0, 22}));  // 22 m away from the player
    // The guard is moved by hand, since step_ai_brains only sets goals and leaves the position to
    // step_nav_agents.
    scene.get(id)->transform.position = {3, 0, 3};
    step_ai_brains(scene, unbaked, 0.1f, {3.05, 0, 3});
    EXPECT_EQ(agent.goal, (DVec3{25, 0, 3}));  // too close to tell: along +x

    brain().hostile = true;
    // With nothing left on the timer the brain would drop to Patrol, as the player is out of
    // sight.
    brain().alert_timer = 0.5f;
    step_ai_brains(scene, unbaked, 0.1f, {3, 0, 200});  // not seen: Alert
    EXPECT_EQ(brain().state, AiBrainState::Alert);
    EXPECT_EQ(agent.speed_mps, 5.5f * 1.15f);
    // Alert changes the speed but keeps the last goal, here the one from fleeing.
    EXPECT_EQ(agent.goal, (DVec3{25, 0, 3}));
}

TEST_F(SceneGameplayBrains, WallOnABakedGridBlocksSight) {
    static_box(scene, {0, 1, -5}, {3, 1, 0.5f});
    // The wall covers x -3..3 at z = -5, right across the line to the player. Sight is tested on
    // the grid and not against the boxes, so with the unbaked grid the same guard sees through it.
    const NavGrid2D grid = open_grid(scene);
    EXPECT_TRUE(step_ai_brains(scene, grid, 0.1f, {0, 0, -10}).empty());
    EXPECT_EQ(brain().state, AiBrainState::Patrol);
    EXPECT_EQ(step_ai_brains(scene, unbaked, 0.1f, {0, 0, -10}).size(), 1u);
}

TEST_F(SceneGameplayBrains, ZeroTimeOrDisabledBrainDoesNothing) {
    EXPECT_TRUE(step_ai_brains(scene, unbaked, 0.0f, {0, 0, 1}).empty());
    brain().enabled = false;
    EXPECT_TRUE(step_ai_brains(scene, unbaked, 0.1f, {0, 0, 1}).empty());
    EXPECT_FALSE(scene.get(id)->nav_agent);
}

// --- navigation agents -------------------------------------------------------------------------------

TEST(SceneGameplayNavAgents, AgentWithoutLoopStopsOnArrival) {
    Scene scene;
    const std::uint64_t id = spawn_at(scene, {-10, 0.5, 0});
    Entity& e = *scene.get(id);
    e.nav_agent.emplace();
    e.nav_agent->goal = {10, 0, 0};
    e.nav_agent->active = true;
    e.nav_agent->loop_patrol = false;
    e.nav_agent->speed_mps = 10.0f;
    e.animation.emplace();
    const NavGrid2D grid = open_grid(scene);

    EXPECT_EQ(step_nav_agents(scene, grid, 0.1f), 1u);
    const Entity& now = *scene.get(id);
    EXPECT_EQ(now.nav_agent->start_anchor, (DVec3{-10, 0.5, 0}));
    EXPECT_DOUBLE_EQ(now.transform.position.x, -9.0);
    // The agent keeps its own height while walking, though the goal lies at y = 0.
    EXPECT_EQ(now.transform.position.y, 0.5);
    EXPECT_EQ(now.animation->active_clip, "Run");
    // Playback follows the walking speed with rate 1 at 6.5 m/s, so 10 m/s plays at about 1.54.
    EXPECT_EQ(now.animation->speed, 10.0f / 6.5f);
    int frames = 0;
    // The frame limit keeps an agent that does not arrive from hanging the test. 20 m at 1 m a
    // frame, less the arrival radius, needs about 19 frames.
    while (scene.get(id)->nav_agent->active && frames < 200) {
        step_nav_agents(scene, grid, 0.1f);
        ++frames;
    }
    EXPECT_FALSE(scene.get(id)->nav_agent->active);
    EXPECT_NEAR(scene.get(id)->transform.position.x, 10.0, 1.36);
    EXPECT_LT(frames, 40);
}

TEST(SceneGameplayNavAgents, LoopingAgentWalksBackAndForth) {
    Scene scene;
    const std::uint64_t id = spawn_at(scene, {-10, 0, 0});
    Entity& e = *scene.get(id);
    e.nav_agent.emplace();
    e.nav_agent->goal = {10, 0, 0};
    e.nav_agent->active = true;
    e.nav_agent->speed_mps = 20.0f;
    e.nav_agent->arrival_radius_m = 0.0f;  // 0.25 m at least
    const NavGrid2D grid = open_grid(scene);
    double min_x = 0.0, max_x = 0.0;
    int turns = 0;
    DVec3 last_goal = e.nav_agent->goal;
    // 300 frames of 1 m make some 15 crossings of 20 m, so asking for three turns is a loose
    // bound.
    for (int frame = 0; frame < 300; ++frame) {
        step_nav_agents(scene, grid, 0.05f);
        const Entity& now = *scene.get(id);
        min_x = std::min(min_x, now.transform.position.x);
        max_x = std::max(max_x, now.transform.position.x);
        if (now.nav_agent->goal != last_goal) {
            ++turns;
            last_goal = now.nav_agent->goal;
        }
        ASSERT_TRUE(now.nav_agent->active);
    }
    EXPECT_GE(turns, 3);
    EXPECT_NEAR(max_x, 10.0, 0.3);
    EXPECT_NEAR(min_x, -10.0, 0.3);
}

TEST(SceneGameplayNavAgents, NothingMovesWithoutTimeOrAGridAndTurnsTowardsTheWaypoint) {
    Scene scene;
    const std::uint64_t id = spawn_at(scene, {0, 0, 0});
    scene.get(id)->nav_agent.emplace();
    scene.get(id)->nav_agent->active = true;
    scene.get(id)->nav_agent->goal = {10, 0, 0};
    NavGrid2D unbaked;
    EXPECT_EQ(step_nav_agents(scene, unbaked, 0.1f), 0u);
    const NavGrid2D grid = open_grid(scene);
    EXPECT_EQ(step_nav_agents(scene, grid, 0.0f), 0u);
    EXPECT_TRUE(scene.get(id)->nav_agent->path.empty());
    scene.get(id)->visible = false;
    EXPECT_EQ(step_nav_agents(scene, grid, 0.1f), 0u);
    scene.get(id)->visible = true;
    ASSERT_EQ(step_nav_agents(scene, grid, 0.2f), 1u);  // slerp factor 1.6 held to 1: faces the waypoint
    const Quat expected = Quat::from_euler_yxz_deg({0.0f, 90.0f, 0.0f});
    const Quat got = scene.get(id)->transform.rotation;
    // q and -q describe the same rotation, so the absolute value of the dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w), 1.0f, 1e-5f);
}

// A 20 x 20 grid of 2 m cells with a walled yard: cells 11..16 on both axes form a closed ring around
// the free cells 12..15, so nothing outside reaches the yard's centre (7, 0, 7) and nothing inside
// gets out.
NavGrid2D walled_yard_grid(const Scene& scene) {
    // The wall is written straight into the cells, with no boxes in the scene, so a new bake would
    // wipe it out.
    NavGrid2D grid = open_grid(scene);
    for (int i = 11; i <= 16; ++i) {
        for (const int edge : {11, 16}) {
            grid.cells[static_cast<std::size_t>(edge * grid.width + i)] = 1;
            grid.cells[static_cast<std::size_t>(i * grid.width + edge)] = 1;
        }
    }
    return grid;
}

TEST(SceneGameplayNavAgents, UnreachableGoalIsSearchedAgainOnlyWhenGridStartOrGoalChanges) {
    struct Row {
        const char* change;
        std::function<void(NavGrid2D&, Entity&)> apply;
        bool reachable_after;
    };
    // The moves are chosen by cell: (7.9, 6.1) is in the same 2 m cell as (7, 7), and (9, 5) is in
    // another cell of the yard, so both stay shut in, while (7, -7) lies outside the wall.
    const Row rows[] = {
        {"nothing", [](NavGrid2D&, Entity&) {}, false},
        {"goal moves inside its cell", [](NavGrid2D&, Entity& e) { e.nav_agent->goal = {7.9, 0, 6.1}; }, false},
        {"goal moves to another yard cell", [](NavGrid2D&, Entity& e) { e.nav_agent->goal = {9, 0, 5}; }, false},
        {"goal leaves the yard", [](NavGrid2D&, Entity& e) { e.nav_agent->goal = {7, 0, -7}; }, true},
        {"a gap opens in the wall",
         [](NavGrid2D& g, Entity&) { g.cells[static_cast<std::size_t>(13 * g.width + 11)] = 0; }, true},
        {"the agent is put inside the yard", [](NavGrid2D&, Entity& e) { e.transform.position = {5, 0, 9}; }, true},
        {"start moves inside its cell", [](NavGrid2D&, Entity& e) { e.transform.position = {-14.1, 0, -15.9}; }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        Scene scene;
        const std::uint64_t id = spawn_at(scene, {-15, 0, -15});
        scene.get(id)->nav_agent.emplace();
        NavAgentComponent& agent = *scene.get(id)->nav_agent;
        agent.goal = {7, 0, 7};
        agent.active = true;
        NavGrid2D grid = walled_yard_grid(scene);
        ASSERT_TRUE(grid.find_path({-15, 0, -15}, {7, 0, 7}).empty());
        // As long as nothing changes, the agent stays where it is with an empty path, and
        // failed_search remembers the outcome.
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(step_nav_agents(scene, grid, 0.1f), 0u);
            EXPECT_TRUE(agent.path.empty());
            EXPECT_EQ(scene.get(id)->transform.position, (DVec3{-15, 0, -15}));
            EXPECT_TRUE(agent.failed_search);
        }
        row.apply(grid, *scene.get(id));
        const DVec3 from = scene.get(id)->transform.position;
        // The path to compare with is searched on the changed grid before the step, since the step
        // moves the agent away from this start.
        const std::vector<DVec3> fresh = grid.find_path(from, agent.goal);
        EXPECT_EQ(fresh.empty(), !row.reachable_after);
        EXPECT_EQ(step_nav_agents(scene, grid, 0.1f), row.reachable_after ? 1u : 0u);
        EXPECT_EQ(agent.path, fresh);
        EXPECT_EQ(agent.failed_search, !row.reachable_after);
        // The anchor is set to where the agent stood before this step, also in the rows that stay
        // without a path.
        EXPECT_EQ(agent.start_anchor, from);
    }
}

TEST_F(SceneGameplayBrains, GuardWithAnUnreachablePatrolTargetWaitsUntilAWayOpens) {
    // Two guards on the same grid: one patrols to an open spot, one into the walled yard.
    Scene yard;
    const std::uint64_t open_guard = spawn_at(yard, {-15, 0, -15}, "Open");
    const std::uint64_t shut_guard = spawn_at(yard, {-15, 0, 15}, "Shut");
    for (const auto& [id, target] : {std::pair{open_guard, DVec3{15, 0, -15}}, std::pair{shut_guard, DVec3{7, 0, 7}}}) {
        Entity& e = *yard.get(id);
        e.ai_brain.emplace();
        e.ai_brain->home_pos = e.transform.position;
        e.ai_brain->patrol_target = target;
    }
    NavGrid2D grid = walled_yard_grid(yard);
    const DVec3 far_player{500, 0, 500};
    const std::vector<DVec3> open_path = grid.find_path({-15, 0, -15}, {15, 0, -15});
    ASSERT_FALSE(open_path.empty());
    for (int tick = 0; tick < 4; ++tick) {
        // Brains go first: the first tick adds the agents and their paths, which step_nav_agents
        // then follows.
        step_ai_brains(yard, grid, 0.05f, far_player);
        step_nav_agents(yard, grid, 0.05f);
        // The path found on the first tick is kept while the guard walks.
        EXPECT_EQ(yard.get(open_guard)->nav_agent->path, open_path);
        EXPECT_TRUE(yard.get(shut_guard)->nav_agent->path.empty());
        EXPECT_TRUE(yard.get(shut_guard)->nav_agent->failed_search);
        EXPECT_EQ(yard.get(shut_guard)->transform.position, (DVec3{-15, 0, 15}));
    }
    // Four ticks of 0.05 s at 5.5 m/s make 1.1 m, so the guard has reached x = -13.9.
    EXPECT_NEAR(yard.get(open_guard)->transform.position.x, -15.0 + 4 * 0.05 * 5.5, 1e-6);
    grid.cells[static_cast<std::size_t>(16 * grid.width + 13)] = 0;  // a gap in the yard's wall
    const std::vector<DVec3> shut_path = grid.find_path({-15, 0, 15}, {7, 0, 7});
    ASSERT_FALSE(shut_path.empty());
    // The brain step alone notices the changed cell and searches again; no agent step is needed.
    step_ai_brains(yard, grid, 0.05f, far_player);
    EXPECT_EQ(yard.get(shut_guard)->nav_agent->path, shut_path);
    EXPECT_FALSE(yard.get(shut_guard)->nav_agent->failed_search);
}

// --- audio emitters ----------------------------------------------------------------------------------

TEST(SceneGameplayAudio, EmitterFiresAtMostEveryQuarterSecondWithinHearing) {
    Scene scene;
    const std::uint64_t id = spawn_at(scene, {0, 0, 0});
    scene.get(id)->audio_emitter.emplace();
    AudioEmitterComponent& a = *scene.get(id)->audio_emitter;
    // An interval of 0 is raised to 0.25 s; otherwise the emitter would fire on each of the 20
    // frames.
    a.interval_sec = 0.0f;
    a.max_dist_m = 1.0f;  // heard within 2 m
    a.clip_id = "hum";
    int fired = 0;
    for (int i = 0; i < 20; ++i) fired += static_cast<int>(step_audio_emitters(scene, 0.05f, {0, 1.9, 0}).size());
    EXPECT_EQ(fired, 4);  // 1 s of 0.05 s frames: first frame, then every 0.25 s
    a.timer_sec = 0.0f;
    // The timer restarts even with nobody in range, so the emitter keeps its rhythm and does not
    // fire the moment a listener comes near.
    EXPECT_TRUE(step_audio_emitters(scene, 0.05f, {0, 2.1, 0}).empty());  // fired out of earshot
    EXPECT_EQ(a.timer_sec, 0.25f);
    a.timer_sec = 0.0f;
    const auto events = step_audio_emitters(scene, 0.05f, {1, 1, 1});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].preset_index, 3);
    EXPECT_EQ(events[0].gain, 0.6f);
    // The event carries the stored 1 m, not the 2 m used for the hearing check.
    EXPECT_EQ(events[0].max_distance, 1.0f);
    EXPECT_EQ(events[0].clip_id, "hum");
    a.timer_sec = 0.0f;
    EXPECT_TRUE(step_audio_emitters(scene, 0.0f, {0, 0, 0}).empty());
}

}  // namespace
}  // namespace quor
