// The frame builder without a GPU: which entities become draws, which are culled, which are posed, which shadow
// layers each caster lands in, and what the frame's lists hold.
#include "engine/render/frame_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/assets/asset_registry.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace quor {
namespace {

/// Meshes of the built-in registry (by key, none for an unknown key), extra meshes and textures from tables.
class TableResources final : public FrameResources {
public:
    // Keeps a reference, not a copy, so the registry has to outlive this object. Fixture meets
    // that by declaring assets before resources.
    explicit TableResources(const AssetRegistry& assets) : assets_(assets) {}

    // The extra table is searched before the registry, so a test can put its own mesh in place of
    // a built-in one. A key found in neither gives nullopt, which is how an entity with an unknown
    // asset ends up without a draw.
    std::optional<FrameMesh> mesh(const std::string& key) override {
        ++mesh_lookups;
        if (const auto it = extra.find(key); it != extra.end()) return it->second;
        const MeshAsset* asset = assets_.get(key);
        if (asset == nullptr) return std::nullopt;
        FrameMesh m;
        // The address of the asset serves as the handle, which lets tests compare a draw's mesh
        // directly with assets.get("cube").
        m.handle = asset;
        m.lod_index_counts[0] = static_cast<std::uint32_t>(asset->indices.size());
        for (const LodMesh& lod : asset->lods) {
            // Entry 0 already holds the full level, so only levels 1 and 2 may be stored from this
            // list. A level of 0 would overwrite the full count, and one above 2 would index past
            // the three entries.
            if (lod.level == 1 || lod.level == 2) m.lod_index_counts[lod.level] = static_cast<std::uint32_t>(lod.indices.size());
        }
        m.submeshes = asset->submeshes;
        m.skinned = !asset->skeleton.bones.empty();
        // vertex_bounds and vertex_box take a list of vertex lists, so the single list is wrapped
        // as a one-element span over this local. Only the full level's vertices count towards the
        // bounds here.
        const std::span<const Vertex> vertices(asset->vertices);
        m.bounds = vertex_bounds(std::span<const std::span<const Vertex>>(&vertices, 1));
        m.box = vertex_box(std::span<const std::span<const Vertex>>(&vertices, 1));
        return m;
    }
    // Names absent from the table give nullopt, so a texture exists for the builder only when a
    // test has registered it.
    std::optional<FrameTexture> texture(const std::string& name) override {
        if (const auto it = textures.find(name); it != textures.end()) return it->second;
        return std::nullopt;
    }

    std::map<std::string, FrameMesh> extra;
    std::map<std::string, FrameTexture> textures;
    int mesh_lookups = 0;

private:
    const AssetRegistry& assets_;
};

/// Eye at (0, 0, 10) looking down -z at the origin.
ViewportCamera builder_camera() {
    ViewportCamera cam;
    cam.target = DVec3{0, 0, 0};
    // With yaw and pitch at zero, this distance alone sets the eye's z. Depths in the tests follow
    // from it: an object at z = -140 is 150 m away, one at z = 40 is 30 m behind the eye.
    cam.distance = 10.0f;
    cam.yaw = 0.0f;
    cam.pitch = 0.0f;
    return cam;
}

// Rotation stays at its default, so the tests control only position and scale.
Transform64 placed(double x, double y, double z, Vec3 scale = {1, 1, 1}) {
    Transform64 t;
    t.position = DVec3{x, y, z};
    t.scale = scale;
    return t;
}

MeshRef kind(MeshKind k) { return MeshRef{k, ""}; }
MeshRef imported(const char* id) { return MeshRef{MeshKind::Imported, id}; }

// Everything one build needs, with the output kept between builds. Member order matters: resources
// binds to assets, so assets must be constructed first and destroyed last.
struct Fixture {
    AssetRegistry assets = AssetRegistry::with_builtin_primitives();
    TableResources resources{assets};
    ViewportCamera camera = builder_camera();
    RenderSettings settings;
    FrameBuild out;

    // Each call refills the same out and returns a reference to it. Results of an earlier build
    // are therefore overwritten, and pointers taken into its lists must not be used after the next
    // call.
    const FrameBuild& build(const Scene& scene, std::span<const Particle> particles = {}) {
        FrameView view;
        view.camera = &camera;
        view.width = 1280;
        view.height = 720;
        build_frame(scene, assets, view, settings, particles, resources, out);
        return out;
    }
};

// Gives one id per draw in draw order, not one per entity: a mesh drawn as three ranges would list
// its entity three times.
std::vector<std::uint64_t> drawn_entities(const FrameBuild& frame) {
    std::vector<std::uint64_t> ids;
    for (const FrameDraw& d : frame.draws) ids.push_back(d.entity);
    return ids;
}

// Six entities are spawned and two are drawn. Hidden, meshless and unknown-asset entities drop out
// without being counted as culled; only the one behind the eye raises that counter.
TEST(FrameBuilder, DrawsVisibleMeshesInSceneOrderAndLeavesOutTheRest) {
    Fixture f;
    Scene scene;
    const std::uint64_t a = scene.spawn_mesh("a", placed(-1, 0, 0), kind(MeshKind::Cube), MaterialPbr{});
    const std::uint64_t b = scene.spawn_mesh("b", placed(1, 0, -2), kind(MeshKind::Sphere), MaterialPbr{});
    scene.get(scene.spawn_mesh("hidden", placed(0, 0, 0), kind(MeshKind::Cube), MaterialPbr{}))->visible = false;
    scene.spawn("no mesh", placed(0, 0, 0));
    scene.spawn_mesh("unknown", placed(0, 0, 0), imported("missing_asset"), MaterialPbr{});
    scene.spawn_mesh("behind", placed(0, 0, 40), kind(MeshKind::Cube), MaterialPbr{});

    const FrameBuild& frame = f.build(scene);
    // Comparing whole vectors checks the order as well as the membership.
    EXPECT_EQ(drawn_entities(frame), (std::vector<std::uint64_t>{a, b}));
    ASSERT_EQ(frame.objects.size(), 2u);
    EXPECT_EQ(frame.draws[0].object, 0u);
    EXPECT_EQ(frame.draws[1].object, 1u);
    EXPECT_EQ(frame.draws[0].mesh, f.assets.get("cube"));
    EXPECT_EQ(frame.draws[1].mesh, f.assets.get("sphere"));
    // Model matrices carry the origin-relative position in column 3.
    EXPECT_EQ(frame.objects[0].model.at(0, 3), -1.0f);
    EXPECT_EQ(frame.objects[1].model.at(2, 3), -2.0f);
    EXPECT_EQ(frame.stats.draws, 2u);
    EXPECT_EQ(frame.stats.culled, 1u);
    // Cube 12 triangles, sphere 560.
    EXPECT_EQ(frame.stats.triangles, 12u + 560u);
    EXPECT_EQ(frame.stats.skinned, 0u);
    // The identity slot is counted even when nothing is posed, so the smallest value is 1 rather
    // than 0.
    EXPECT_EQ(frame.skin_slots, 1u);
    // A second build replaces the first rather than adding to it.
    EXPECT_EQ(drawn_entities(f.build(scene)), (std::vector<std::uint64_t>{a, b}));
    EXPECT_EQ(f.out.objects.size(), 2u);
}

// The margins decide the close cases. At scale 1 the margin is 1.85 + 4 = 5.85 m, so a cube 4 m
// behind the eye stays and one 30 m behind goes. At a largest scale of 20 it is 37 + 4 = 41 m,
// which covers those 30 m again.
TEST(FrameBuilder, CullsOutsideTheFrustumWithTheSharedMargin) {
    struct Case {
        const char* what;
        DVec3 position;
        Vec3 scale;
        const char* tag;
        bool culled;
    };
    // The eye is at z = 10; an entity's margin is 1.85 x its largest scale + 4 metres.
    const Case cases[] = {
        {"in front", {0, 0, 0}, {1, 1, 1}, "", false},
        {"30 m behind the eye", {0, 0, 40}, {1, 1, 1}, "", true},
        {"4 m behind the eye, inside the margin", {0, 0, 14}, {1, 1, 1}, "", false},
        {"large enough to reach into view", {0, 0, 40}, {1, 20, 1}, "", false},
        {"terrain is never culled", {0, 0, 40}, {1, 1, 1}, "Terrain", false},
        {"water is never culled", {0, 0, 40}, {1, 1, 1}, "Water", false},
        {"far to the side", {400, 0, 0}, {1, 1, 1}, "", true},
    };
    // A new fixture and scene for each row keep the counters at exactly one entity's worth.
    for (const Case& c : cases) {
        Fixture f;
        Scene scene;
        const std::uint64_t id =
            scene.spawn_mesh("probe", placed(c.position.x, c.position.y, c.position.z, c.scale), kind(MeshKind::Cube), MaterialPbr{});
        scene.get(id)->tag = c.tag;
        const FrameBuild& frame = f.build(scene);
        EXPECT_EQ(frame.stats.culled, c.culled ? 1u : 0u) << c.what;
        EXPECT_EQ(frame.draws.size(), c.culled ? 0u : 1u) << c.what;
    }
}

TEST(FrameBuilder, PosesSkinnedMeshesIntoTheirOwnSlotsUntilTheSlotsRunOut) {
    Fixture f;
    // Guards the premise: without bones in this asset nobody would be posed, and the slot counts
    // below would say nothing about running out.
    ASSERT_FALSE(f.assets.get("humanoid_demo")->skeleton.bones.empty());
    Scene scene;
    std::vector<std::uint64_t> people;
    // The row runs from x = 0 to 12.9. Every person must survive culling, since the at() lookups
    // below throw for an entity that has no draw.
    for (int i = 0; i < 130; ++i)
        people.push_back(scene.spawn_mesh("person", placed(0.1 * i, 0, -5), imported("humanoid_demo"), MaterialPbr{}));
    const std::uint64_t box = scene.spawn_mesh("box", placed(0, 0, 0), kind(MeshKind::Cube), MaterialPbr{});

    const FrameBuild& frame = f.build(scene);
    // Slot 0 holds the identity palette: 127 people are posed, the last three are drawn unposed.
    EXPECT_EQ(frame.stats.skinned, 127u);
    EXPECT_EQ(frame.skin_slots, 128u);
    // emplace ignores later entries for the same key, so an entity drawn in several ranges is
    // represented by its first draw. The pointers refer into frame.draws and hold until the next
    // build.
    std::map<std::uint64_t, const FrameDraw*> first_draw;
    for (const FrameDraw& d : frame.draws) first_draw.emplace(d.entity, &d);
    for (int i = 0; i < 130; ++i) {
        const FrameDraw& d = *first_draw.at(people[i]);
        // Slots are handed out in scene order starting at 1: person 0 gets slot 1, person 126 gets
        // slot 127, and persons 127 to 129 fall back to the identity slot 0.
        EXPECT_EQ(d.skin_slot, i < 127 ? std::uint32_t(i + 1) : 0u) << i;
        EXPECT_EQ(frame.objects[d.object].skinned, i < 127 ? 1.0f : 0.0f) << i;
    }
    EXPECT_EQ(first_draw.at(box)->skin_slot, 0u);
    EXPECT_EQ(frame.objects[first_draw.at(box)->object].skinned, 0.0f);
    // A posed palette is written into its slot, and the draw's sphere holds the posed mesh.
    const Mat4 identity{};
    bool moved = false;
    // The skin list is flat, with kMaxSkinBones matrices per slot, so slot 1 begins at index
    // kMaxSkinBones. One matrix that differs from identity is enough to show that a pose was
    // written.
    for (std::size_t j = 0; j < kMaxSkinBones; ++j) moved = moved || frame.skin[kMaxSkinBones + j].m != identity.m;
    EXPECT_TRUE(moved);
    EXPECT_TRUE(first_draw.at(people[0])->bounds.bounded);
}

// The person stands at the same depth as the far sphere, so distance cannot explain why one keeps
// level 0 and the other drops to level 1.
TEST(FrameBuilder, PosedMeshesKeepTheirFullLevelAndFarMeshesDropOne) {
    Fixture f;
    const MeshAsset* sphere = f.assets.get("sphere");
    std::uint32_t level1 = 0;
    for (const LodMesh& lod : sphere->lods) {
        // Matched by the level number, not by position in the list.
        if (lod.level == 1) level1 = static_cast<std::uint32_t>(lod.indices.size());
    }
    // A sphere without a level 1 would leave nothing to drop to, so the test stops here instead of
    // comparing against 0.
    ASSERT_NE(level1, 0u);
    Scene scene;
    const std::uint64_t near = scene.spawn_mesh("near", placed(0, 0, 0), kind(MeshKind::Sphere), MaterialPbr{});
    const std::uint64_t far = scene.spawn_mesh("far", placed(0, 0, -140), kind(MeshKind::Sphere), MaterialPbr{});  // 150 m
    const std::uint64_t person = scene.spawn_mesh("person", placed(2, 0, -140), imported("humanoid_demo"), MaterialPbr{});
    const FrameBuild& frame = f.build(scene);
    std::map<std::uint64_t, const FrameDraw*> by_entity;
    for (const FrameDraw& d : frame.draws) by_entity.emplace(d.entity, &d);
    EXPECT_EQ(by_entity.at(near)->lod, 0);
    EXPECT_EQ(by_entity.at(far)->lod, 1);
    EXPECT_EQ(by_entity.at(far)->count, level1);
    EXPECT_EQ(by_entity.at(person)->lod, 0);
    EXPECT_EQ(frame.stats.lod_draws, 1u);
    // Three indices make a triangle, so the saving is the index difference between the two levels
    // divided by 3. Only the far sphere contributes.
    EXPECT_EQ(frame.stats.lod_triangles_saved, (sphere->indices.size() - level1) / 3);
}

TEST(FrameBuilder, EachCasterLandsInTheShadowLayersItsShadowCanReach) {
    Fixture f;
    Scene scene;
    // Noon puts the sun high, which keeps the shadows short; a low sun would stretch them into
    // further layers and change the expected masks.
    scene.environment.time_of_day_hours = 12.0f;
    // A flat ground at height 0 and boxes standing on it 10, 110 and 310 m from the eye; a water surface.
    const std::uint64_t ground = scene.spawn_mesh("ground", placed(0, 0, 0, {400, 1, 400}), kind(MeshKind::Plane), MaterialPbr{});
    const std::uint64_t near = scene.spawn_mesh("near", placed(0, 0.5, 0), kind(MeshKind::Cube), MaterialPbr{});
    const std::uint64_t mid = scene.spawn_mesh("mid", placed(0, 0.5, -100), kind(MeshKind::Cube), MaterialPbr{});
    const std::uint64_t far = scene.spawn_mesh("far", placed(0, 0.5, -300), kind(MeshKind::Cube), MaterialPbr{});
    // Shares the cube mesh and the layer of the first near box, which is what allows both to go
    // into one run.
    const std::uint64_t near2 = scene.spawn_mesh("near 2", placed(3, 0.5, 0), kind(MeshKind::Cube), MaterialPbr{});
    MaterialPbr water;
    water.is_water = true;
    const std::uint64_t pond = scene.spawn_mesh("pond", placed(-3, 0.5, 0), kind(MeshKind::Cube), water);

    struct Case {
        std::uint64_t entity;
        bool casts;
        // A bit mask with one bit per shadow layer: 1 is the nearest, 2 the middle, 4 the far one.
        // A mask of 0 means the draw may cast but lands in no layer, as the ground does.
        std::uint8_t cascades;
    };
    // Near boxes only in the nearest layer: their shadows stay within 36 m of the eye. The box at 110 m is in
    // the middle layer only, its shadow ending before 115 m; the box at 310 m only in the far layer. The ground
    // lies at the lowest height of the frame and shadows nothing.
    const Case cases[] = {{ground, true, 0}, {near, true, 1}, {mid, true, 2}, {far, true, 4}, {near2, true, 1},
                          {pond, false, 7}};
    const FrameBuild& frame = f.build(scene);
    // Six entities and six draws: nothing was culled and each mesh is a single range, so looking a
    // draw up by entity is unambiguous.
    ASSERT_EQ(frame.draws.size(), 6u);
    for (const Case& c : cases) {
        const FrameDraw* d = nullptr;
        for (const FrameDraw& x : frame.draws) {
            if (x.entity == c.entity) d = &x;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->casts_shadow, c.casts) << c.entity;
        // The mask has meaning only for casters, so it is compared for them alone.
        if (c.casts) { EXPECT_EQ(d->cascades, c.cascades) << c.entity; }
    }
    // The casters of one mesh range go as one run per layer: the two near boxes are one instanced draw.
    const auto object_of = [&](std::uint64_t entity) {
        // An entity without a draw yields ~0u, which matches no real object index.
        for (const FrameDraw& x : frame.draws) {
            if (x.entity == entity) return x.object;
        }
        return ~0u;
    };
    ASSERT_EQ(frame.shadow_runs[0].size(), 1u);
    EXPECT_EQ(frame.shadow_runs[0][0].instances, 2u);
    EXPECT_EQ(frame.shadow_runs[0][0].mesh, f.assets.get("cube"));
    EXPECT_EQ(frame.shadow_runs[0][0].count, 36u);
    ASSERT_EQ(frame.shadow_runs[1].size(), 1u);
    ASSERT_EQ(frame.shadow_runs[2].size(), 1u);
    // One flat list serves all layers, ordered by layer: both near boxes, then mid, then far. Each
    // entry is the object index times 256, leaving the low eight bits zero for these unposed
    // boxes; object 1, for example, becomes 256.
    EXPECT_EQ(frame.shadow_casters,
              (std::vector<std::uint32_t>{object_of(near) * 256u, object_of(near2) * 256u, object_of(mid) * 256u,
                                          object_of(far) * 256u}));
    // Each run starts where the previous layer's casters end in the shared list: layer 0 takes
    // entries 0 and 1, layer 1 takes entry 2 and layer 2 takes entry 3.
    EXPECT_EQ(frame.shadow_runs[1][0].first_instance, 2u);
    EXPECT_EQ(frame.shadow_runs[2][0].first_instance, 3u);

    // With shadows off the layers hold nothing.
    f.settings.shadows_enabled = false;
    // This refills the object that frame also refers to, so the empty lists show that runs from
    // the lit build were cleared.
    const FrameBuild& unlit = f.build(scene);
    for (const auto& runs : unlit.shadow_runs) EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(unlit.shadow_casters.empty());
    EXPECT_FALSE(unlit.stats.shadows_active);
}

TEST(FrameBuilder, SubMeshesDrawWithTheirOwnMaterialsAndTexturesDecideOpacity) {
    Fixture f;
    // These variables only lend their addresses as handles. Distinct objects have distinct
    // addresses, so the equal values do not make the handles equal.
    static const int gpu_mesh = 0;
    static const int brick_set = 0;
    static const int glass_set = 0;
    static std::vector<SubMeshRange> ranges(3);
    ranges[0] = SubMeshRange{0, 30, MaterialPbr{}, "brick"};
    ranges[1] = SubMeshRange{30, 60, MaterialPbr{}, "glass"};
    ranges[2] = SubMeshRange{90, 6, MaterialPbr{}, ""};
    // Half alpha makes this range see-through without any texture, a different cause from the
    // glass range, whose texture is registered as not opaque.
    ranges[2].material.base_color[3] = 0.5f;
    FrameMesh multi;
    multi.handle = &gpu_mesh;
    // The total equals the three ranges together: 30 + 60 + 6 = 96.
    multi.lod_index_counts = {96, 0, 0};
    multi.submeshes = ranges;
    f.resources.extra["multi"] = multi;
    f.resources.textures["brick"] = FrameTexture{&brick_set, true};
    f.resources.textures["glass"] = FrameTexture{&glass_set, false};

    Scene scene;
    scene.spawn_mesh("house", placed(0, 0, 0), imported("multi"), MaterialPbr{});
    const FrameBuild& frame = f.build(scene);
    struct Row {
        std::uint32_t first, count;
        const void* texture;
        bool opaque;
        float has_texture;
    };
    const Row rows[] = {{0, 30, &brick_set, true, 1.0f}, {30, 60, &glass_set, false, 1.0f}, {90, 6, nullptr, false, 0.0f}};
    ASSERT_EQ(frame.draws.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const FrameDraw& d = frame.draws[i];
        EXPECT_EQ(d.mesh, &gpu_mesh);
        EXPECT_EQ(d.first_index, rows[i].first) << i;
        EXPECT_EQ(d.count, rows[i].count) << i;
        EXPECT_EQ(d.texture, rows[i].texture) << i;
        EXPECT_EQ(d.opaque, rows[i].opaque) << i;
        EXPECT_EQ(frame.objects[d.object].has_texture, rows[i].has_texture) << i;
    }
    // Triangles are summed over the ranges: 30 / 3, 60 / 3 and 6 / 3 give 32.
    EXPECT_EQ(frame.stats.triangles, 10u + 20u + 2u);

    // The entity's own texture replaces every range's.
    scene.entities.front().material.texture_id = "brick";
    const FrameBuild& bricked = f.build(scene);
    ASSERT_EQ(bricked.draws.size(), 3u);
    // This includes the third range, which names no texture of its own. Replacing the textures
    // does not merge the ranges into fewer draws.
    for (const FrameDraw& d : bricked.draws) EXPECT_EQ(d.texture, &brick_set);
}

TEST(FrameBuilder, BatchesAndParticlesStopAtTheirLimits) {
    Fixture f;
    Scene scene;
    InstanceBatch crowd;
    crowd.name = "crowd";
    crowd.mesh_id = "cube";
    crowd.items.resize(40);
    scene.instance_batches.push_back(crowd);
    // A batch without items and one whose mesh cannot be found are both left out, so only the
    // crowd remains in frame.batches.
    scene.instance_batches.push_back(InstanceBatch{"empty", "sphere", {}});
    scene.instance_batches.push_back(InstanceBatch{"lost", "missing_asset", {InstanceItem{}}});
    // 400 more than the limit, so the surplus has to be cut off for the size check to pass.
    std::vector<Particle> particles(kMaxParticleQuads + 400);
    particles[0].position = DVec3{1, 2, 3};
    particles[0].size = 0.5f;
    particles[0].lifetime = 2.0f;
    // Half of the lifetime has passed, so the alpha of 1 is expected to arrive as 0.5.
    particles[0].age = 1.0f;
    particles[0].color = {1, 1, 1, 1};

    const FrameBuild& frame = f.build(scene, particles);
    ASSERT_EQ(frame.batches.size(), 1u);
    EXPECT_EQ(frame.batches[0].mesh, f.assets.get("cube"));
    EXPECT_EQ(frame.batches[0].count, 40u);
    EXPECT_EQ(frame.batches[0].index_count, 36u);
    EXPECT_EQ(frame.instances.size(), 40u);
    EXPECT_EQ(frame.stats.instances, 40u);
    // An instanced batch counts as a single draw, while its triangles count once per instance: 40
    // x 12 = 480.
    EXPECT_EQ(frame.stats.draws, 1u);
    EXPECT_EQ(frame.stats.triangles, 40u * 12u);
    EXPECT_EQ(frame.particles.size(), kMaxParticleQuads);
    EXPECT_EQ(frame.stats.vfx_quads, kMaxParticleQuads);
    EXPECT_EQ(frame.particles[0].position_size, (std::array<float, 4>{1, 2, 3, 0.5f}));
    EXPECT_EQ(frame.particles[0].color_alpha[3], 0.5f);
    EXPECT_EQ(frame.particle_camera.view_proj.m, frame.view_proj.m);

    // An empty scene and no particles, built into the same output, show that batches and quads
    // from the previous frame do not linger.
    const FrameBuild& quiet = f.build(Scene{});
    EXPECT_TRUE(quiet.particles.empty());
    EXPECT_TRUE(quiet.batches.empty());
    EXPECT_EQ(quiet.stats.draws, 0u);
}

}  // namespace
}  // namespace quor
