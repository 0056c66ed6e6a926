/*
 * Builds small scenes, runs audit_scene_health on them against a registry with two meshes, and
 * checks the score, the counters and the advice. The score starts at 100 and loses points per kind
 * of problem, so the expected totals here are sums of separate penalties. Changing one penalty or
 * limit shifts several of these numbers together.
 */
#include "engine/scene/scene_audit.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/assets/asset_registry.h"

namespace quor {
namespace {

// Only these names resolve, so a Sphere or Wheel reference counts as missing while Cube does not.
AssetRegistry registry() {
    AssetRegistry r;
    r.meshes["cube"] = MeshAsset{};
    r.meshes["rock"] = MeshAsset{};
    return r;
}

void add_meshes(Scene& scene, int n, MeshRef mesh) {
    for (int i = 0; i < n; ++i) scene.spawn_mesh("m", {}, mesh, MaterialPbr{});
}

void add_orphans(Scene& scene, int n) {
    // The link is written directly, without set_parent; no entity has id 0, so the parent dangles.
    for (int i = 0; i < n; ++i) scene.get(scene.spawn("o", {}))->parent = 0;
}

TEST(SceneAudit, EmptySceneIsClean) {
    const auto r = audit_scene_health(Scene{}, registry());
    EXPECT_EQ(r.health_score, 100);
    EXPECT_EQ(r.entities, 0u);
    // A scene without problems still yields one line of advice, so the list is not empty.
    ASSERT_EQ(r.advice.size(), 1u);
    EXPECT_EQ(r.advice[0], "Scene passes all WebGPU, Bullet Physics, and hierarchy checks cleanly.");
}

TEST(SceneAudit, PenaltiesAreCapped) {
    struct Case {
        int missing, orphans;
        int score;
    };
    // A missing mesh costs 15 up to 40 in all, an orphan 10 up to 25. Three of each therefore give
    // 100 - 40 - 25 = 35.
    const Case cases[] = {{1, 0, 85}, {2, 0, 70}, {3, 0, 60}, {5, 0, 60}, {0, 1, 90},
                          {0, 2, 80}, {0, 3, 75}, {0, 9, 75}, {3, 3, 35}};
    for (const auto& c : cases) {
        Scene scene;
        add_meshes(scene, c.missing, MeshRef{MeshKind::Sphere, ""});
        add_orphans(scene, c.orphans);
        const auto r = audit_scene_health(scene, registry());
        EXPECT_EQ(r.health_score, c.score) << c.missing << " " << c.orphans;
        EXPECT_EQ(r.missing_mesh_refs, static_cast<std::uint64_t>(c.missing));
        EXPECT_EQ(r.orphan_parents, static_cast<std::uint64_t>(c.orphans));
    }
    Scene two;
    add_meshes(two, 2, MeshRef{MeshKind::Sphere, ""});
    EXPECT_EQ(audit_scene_health(two, registry()).advice[0], "Fix 2 missing mesh asset reference(s).");
    Scene one;
    add_orphans(one, 1);
    EXPECT_EQ(audit_scene_health(one, registry()).advice[0], "Clean up 1 dangling parent link(s).");
}

TEST(SceneAudit, LightAndDrawCallBudgets) {
    Scene scene;
    for (int i = 0; i < 16; ++i) scene.get(scene.spawn("l", {}))->point_light.emplace();
    add_meshes(scene, 650, MeshRef{MeshKind::Cube, ""});
    // The 900 instances are counted apart from the individual draw calls, so 650 meshes and 16
    // lights sit exactly on their limits and cost nothing.
    scene.instance_batches.push_back(InstanceBatch{"props", "cube", std::vector<InstanceItem>(900)});
    auto r = audit_scene_health(scene, registry());
    EXPECT_EQ(r.health_score, 100);
    EXPECT_EQ(r.instanced, 900u);
    // One light and one mesh more cross both limits, which together cost 22.
    scene.get(scene.spawn("l", {}))->point_light.emplace();
    add_meshes(scene, 1, MeshRef{MeshKind::Cube, ""});
    r = audit_scene_health(scene, registry());
    EXPECT_EQ(r.health_score, 78);
    ASSERT_EQ(r.advice.size(), 2u);
    EXPECT_EQ(r.advice[0], "Dynamic PointLights (17) exceed 16-light GPU budget; closest 16 are shaded.");
    EXPECT_EQ(r.advice[1], "High individual draw calls (651); convert repeated props to GPU InstanceBatch.");
    // All four penalties add up: 100 - 22 - 40 - 25 = 13.
    add_meshes(scene, 3, MeshRef{MeshKind::Wheel, ""});
    add_orphans(scene, 3);
    EXPECT_EQ(audit_scene_health(scene, registry()).health_score, 13);
}

TEST(SceneAudit, ImportedMeshesMatchExactly) {
    Scene scene;
    add_meshes(scene, 1, MeshRef{MeshKind::Imported, "rock"});
    // Names are compared case by case, so "Rock" does not find "rock".
    add_meshes(scene, 1, MeshRef{MeshKind::Imported, "Rock"});
    add_meshes(scene, 1, MeshRef{static_cast<MeshKind>(40), ""});  // unknown kind counts as "cube"
    const auto r = audit_scene_health(scene, registry());
    EXPECT_EQ(r.mesh_entities, 3u);
    EXPECT_EQ(r.missing_mesh_refs, 1u);
}

}  // namespace
}  // namespace quor
