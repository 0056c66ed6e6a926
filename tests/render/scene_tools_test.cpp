// Camera, budget and animation-event passes over a whole scene.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/assets/anim_events.h"
#include "engine/render/scene_anim_events.h"
#include "engine/assets/asset_registry.h"
#include "engine/render/camera.h"
#include "engine/render/render_budget.h"

namespace quor {
namespace {

// With yaw and pitch at zero the eye sits at z = +10 and looks towards -z. Distances in the tests
// follow from this: an object at z = -140 is 150 away, and one at z = 30 is behind the camera.
ViewportCamera front_camera() {
    ViewportCamera cam;
    cam.target = DVec3{0, 0, 0};
    cam.distance = 10.0f;
    cam.yaw = 0.0f;
    cam.pitch = 0.0f;
    return cam;
}

// Builds a pose from position and scale; rotation keeps its default.
Transform64 at(double x, double y, double z, Vec3 scale = {1, 1, 1}) {
    Transform64 t;
    t.position = DVec3{x, y, z};
    t.scale = scale;
    return t;
}

std::uint64_t spawn_cube(Scene& s, const char* name, Transform64 t) {
    return s.spawn_mesh(name, t, MeshRef{MeshKind::Cube, ""}, MaterialPbr{});
}

TEST(ViewportRectSelection, CornersInAnyOrderAndFilters) {
    Scene scene;
    const std::uint64_t a = spawn_cube(scene, "a", at(-1, 0, 0));
    const std::uint64_t b = spawn_cube(scene, "b", at(1, 0, 0));
    const std::uint64_t hidden = spawn_cube(scene, "hidden", at(0, 0, 0));
    scene.get(hidden)->visible = false;
    const std::uint64_t streamed = spawn_cube(scene, "streamed", at(0, 0.5, 0));
    // Having a chunk coordinate at all keeps an entity out of the selection, even when the last
    // argument is false.
    scene.get(streamed)->chunk = ChunkCoord{};
    // A slab 100 wide and deep whose centre projects into the rectangle. The final flag decides
    // whether it is picked: true leaves it out, false lets it in.
    const std::uint64_t ground = spawn_cube(scene, "ground", at(0, -0.5, 0, Vec3{100, 1, 100}));
    spawn_cube(scene, "behind", at(0, 0, 30));
    const ViewportCamera cam = front_camera();
    const auto ids = select_entities_in_screen_rect(scene, cam, 1.0f, DVec3{}, Vec2{0, 0}, Vec2{1, 1}, true);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{a, b}));
    // Swapped corners must give the same list, so the rectangle is ordered by its smaller and
    // larger coordinates before testing.
    EXPECT_EQ(select_entities_in_screen_rect(scene, cam, 1.0f, DVec3{}, Vec2{1, 1}, Vec2{0, 0}, true), ids);
    EXPECT_EQ(select_entities_in_screen_rect(scene, cam, 1.0f, DVec3{}, Vec2{0, 1}, Vec2{1, 0}, false),
              (std::vector<std::uint64_t>{a, b, ground}));
    // Only the right half: b only.
    EXPECT_EQ(select_entities_in_screen_rect(scene, cam, 1.0f, DVec3{}, Vec2{0.5f, 0}, Vec2{1, 1}, true),
              (std::vector<std::uint64_t>{b}));
    // A rectangle whose border passes through the projected point includes it.
    const std::optional<Vec2> pb = project_to_viewport(DVec3{1, 0, 0}, cam, 1.0f, DVec3{});
    // The projection is optional and is dereferenced below, so the test must stop here if it is
    // empty.
    ASSERT_TRUE(pb);
    // The projected point itself is the corner, so it lies on two borders at once; strict
    // comparisons would lose it.
    EXPECT_EQ(select_entities_in_screen_rect(scene, cam, 1.0f, DVec3{}, *pb, Vec2{1, 1}, true),
              (std::vector<std::uint64_t>{b}));
}

TEST(RenderBudgetAudit, GradeThresholds) {
    // Both figures must stay under their limits. 50000 triangles or 180 draw calls alone is enough
    // to drop from S to A, and the worse of the two decides: 10 triangles with 800 calls is still
    // a C.
    EXPECT_EQ(render_budget_grade(49999, 179), 'S');
    EXPECT_EQ(render_budget_grade(50000, 179), 'A');
    EXPECT_EQ(render_budget_grade(49999, 180), 'A');
    EXPECT_EQ(render_budget_grade(149999, 399), 'A');
    EXPECT_EQ(render_budget_grade(150000, 10), 'B');
    EXPECT_EQ(render_budget_grade(349999, 799), 'B');
    EXPECT_EQ(render_budget_grade(350000, 10), 'C');
    EXPECT_EQ(render_budget_grade(10, 800), 'C');
}

TEST(RenderBudgetAudit, CountsBandsTrianglesAndInstances) {
    const AssetRegistry registry = AssetRegistry::with_builtin_primitives();
    Scene scene;
    spawn_cube(scene, "near", at(0, 0, 0));  // 12 triangles, LOD0
    scene.spawn_mesh("mid sphere", at(0, 0, -140), MeshRef{MeshKind::Sphere, ""}, MaterialPbr{});  // d = 150
    scene.spawn_mesh("far sphere", at(0, 0, -290), MeshRef{MeshKind::Sphere, ""}, MaterialPbr{});  // d = 300
    // An asset the registry does not know is still counted, as 12 triangles in the nearest band.
    scene.spawn_mesh("unknown", at(1, 0, 0), MeshRef{MeshKind::Imported, "missing_asset"}, MaterialPbr{});
    spawn_cube(scene, "behind", at(0, 0, 40));
    const std::uint64_t hidden = spawn_cube(scene, "hidden", at(0, 0, 0));
    scene.get(hidden)->visible = false;
    scene.spawn("no mesh", at(0, 0, 0));
    InstanceBatch batch;
    batch.name = "crowd";
    batch.mesh_id = "cube";
    batch.items.resize(40);
    scene.instance_batches.push_back(batch);
    // A batch without items must add no draw call and no instances.
    scene.instance_batches.push_back(InstanceBatch{"empty", "sphere", {}});

    const RenderBudgetReport r = audit_scene_render_budget(scene, registry, front_camera(), 1.5f, DVec3{}, 1.0f);
    // near, mid, far, unknown and behind make five. The hidden cube and the entity without a mesh
    // are left out of the total, not counted as culled.
    EXPECT_EQ(r.total_mesh_entities, 5u);
    EXPECT_EQ(r.culled_entities, 1u);
    EXPECT_EQ(r.visible_entities, 4u);
    EXPECT_EQ(r.lod0, 2u);
    EXPECT_EQ(r.lod1, 1u);
    EXPECT_EQ(r.lod2, 1u);
    // Sphere: 560 triangles; LOD1 trunc(560 x 0.55) = 308, LOD2 trunc(560 x 0.28) = 156.
    EXPECT_EQ(r.estimated_triangles, 12u + 308u + 156u + 12u + 12u * 40u);
    // 252 + 404 = 656 triangles saved. Instances do not contribute.
    EXPECT_EQ(r.tris_saved_by_lod, (560u - 308u) + (560u - 156u));
    // Four visible entities plus one call for the whole crowd of 40.
    EXPECT_EQ(r.estimated_draw_calls, 5u);
    EXPECT_EQ(r.instanced_objects, 40u);
    // The divisions are integer ones, done term by term: 968 * 48 / 1024 = 45 and 40 / 16 = 2, so
    // the sum is 16431.
    EXPECT_EQ(r.estimated_vram_kb, 16384u + (968u * 48u) / 1024u + 40u / 16u);
    EXPECT_EQ(r.grade, 'S');

    // A bias of 4 pulls every band in (d / 4).
    const RenderBudgetReport biased =
        audit_scene_render_budget(scene, registry, front_camera(), 1.5f, DVec3{}, 10.0f);
    // The call passes 10, but a factor of 4 is already enough: the sphere at 300 counts as 75 and
    // falls into the nearest band.
    EXPECT_EQ(biased.lod0, 4u);
}

TEST(AnimEventSceneScan, PlayingAnimatedEntitiesReportCrossedMarkers) {
    const AssetRegistry registry = AssetRegistry::with_builtin_primitives();
    Scene scene;
    const auto runner = scene.spawn_mesh("runner", at(5, 0, 7), MeshRef{MeshKind::Imported, "humanoid_demo"},
                                         MaterialPbr{});
    AnimationPlayerComponent run;
    run.active_clip = "Run";
    // The window from previous_time_sec to time_sec decides which markers fire. The players below
    // are copies of this one with one thing changed, so each shows a single reason for silence.
    run.previous_time_sec = 0.1f;
    run.time_sec = 0.2f;
    scene.get(runner)->animation = run;
    // Stalled player, no mesh skeleton, unknown clip falling back to Idle (no markers), paused player.
    const auto stalled = scene.spawn_mesh("stalled", at(0, 0, 0), MeshRef{MeshKind::Imported, "humanoid_demo"},
                                          MaterialPbr{});
    AnimationPlayerComponent still = run;
    // Both times are 0.2, so the window is empty and nothing can be crossed.
    still.previous_time_sec = 0.2f;
    scene.get(stalled)->animation = still;
    const auto cube = spawn_cube(scene, "cube", at(0, 0, 0));
    // The cube gets a running player, but its mesh has no clips to look up.
    scene.get(cube)->animation = run;
    const auto idle = scene.spawn_mesh("idle", at(0, 0, 0), MeshRef{MeshKind::Imported, "humanoid_demo"},
                                       MaterialPbr{});
    AnimationPlayerComponent unknown = run;
    unknown.active_clip = "Dance";
    scene.get(idle)->animation = unknown;
    const auto paused = scene.spawn_mesh("paused", at(0, 0, 0), MeshRef{MeshKind::Imported, "jov_humanoid"},
                                         MaterialPbr{});
    AnimationPlayerComponent stopped = run;
    // The window still covers the marker; the cleared playing flag alone must silence it.
    stopped.playing = false;
    scene.get(paused)->animation = stopped;
    const auto kicker = scene.spawn_mesh("kicker", at(-3, 0, 1), MeshRef{MeshKind::Imported, "jov_humanoid"},
                                         MaterialPbr{});
    AnimationPlayerComponent kick;
    kick.active_clip = "Kick";
    kick.previous_time_sec = 0.0f;
    kick.time_sec = 0.55f;  // a whole loop: both markers
    scene.get(kicker)->animation = kick;

    const std::vector<FiredAnimEvent> events = step_scene_anim_events(scene, registry);
    // One event from the runner and two from the kicker; any extra would come from a player that
    // should be silent. The indexes below depend on this count.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].entity, runner);
    EXPECT_EQ(events[0].clip, "Run");
    EXPECT_EQ(events[0].name, "foot_plant_l");
    EXPECT_EQ(events[0].kind, "contact");
    // The marker's time of 0.25 lies outside the player's 0.1 to 0.2 window, so the two are not on
    // the same scale.
    EXPECT_EQ(events[0].time, 0.25f);
    EXPECT_EQ(events[0].position, (DVec3{5, 0, 7}));
    // Events follow the order in which the entities were spawned, and within the kick the foot
    // plant precedes the strike.
    EXPECT_EQ(events[1].entity, kicker);
    EXPECT_EQ(events[1].name, "plant_foot");
    EXPECT_EQ(events[2].name, "ball_strike");
    EXPECT_EQ(events[2].kind, "impact");
}

TEST(ViewportCameraSceneCamera, FromCameraPart) {
    CameraComponent part;
    // All three values lie below what the viewport accepts: the angle is raised to 20, the near
    // plane to 0.02, and the far plane to the near plane plus 10, hence 10.02.
    part.fov_y_deg = 10.0f;
    part.near_clip = 0.0f;
    part.far_clip = 1.0f;
    const ViewportCamera cam = ViewportCamera::from_scene_camera(Transform64{}, part);
    EXPECT_EQ(cam.fov_deg, 20.0f);
    EXPECT_EQ(cam.near_clip, 0.02f);
    EXPECT_EQ(cam.far_clip, 10.02f);
    // An unrotated camera looks along -z, so the orbit target is placed 10 units in front of it.
    EXPECT_EQ(cam.target, (DVec3{0, 0, -10}));
    EXPECT_EQ(cam.yaw, 0.0f);
}

}  // namespace
}  // namespace quor
