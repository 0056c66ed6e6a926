// Real scenes drawn offscreen and checked pixel by pixel and record by record.
#include "tests/platform/webgpu/renderer/renderer_test_util.h"

namespace quor::test {
namespace {

// Draws small scenes offscreen and checks the pixels read back, the renderer's frame statistics
// and the records in its fixed GPU buffers. The picture tests mostly draw a baseline, change one
// setting or add something to the scene, and draw again with the same camera, so pixel positions
// stay comparable between frames. Statistics and buffers describe the latest draw and are
// therefore read before the next one. Buffer offsets, strides and limits are written as plain
// numbers, so a change to a record's layout has to be repeated here.
class RendererScene : public RendererTest {};

TEST_F(RendererScene, LitCubeOnAPlaneCastsAShadowThatShadowsOffRemoves) {
    auto r = make_renderer(128, 128);
    std::string why;
    // Reloading a renderer that came up invalid fills `why`, so the assertion below can say what
    // failed.
    if (!r->is_valid()) r->reload_shaders(&why);
    ASSERT_TRUE(r->is_valid()) << why;
    Scene scene;
    scene.environment.time_of_day_hours = 15.25f;  // afternoon sun from -x, -z: the shadow falls toward +x, +z
    scene.environment.fog_density = 0.0f;
    add_mesh(scene, MeshKind::Plane, {0, 0, 0}, {30, 1, 30}, {}, "Ground");
    add_mesh(scene, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, {}, "Box");
    const ViewportCamera cam = camera_at({0.5, 0, 0.5}, 11.0f, 0.55f, 0.75f);

    const SunState sun = compute_sun(scene.environment);
    // light_dir points toward the sun, so a positive y means the sun is up. Without direct light
    // there would be no shadow to compare.
    ASSERT_GT(sun.light_dir.y, 0.15f);
    // Ground points 1 m beyond the cube's edge, away from the sun (shadow) and toward it (lit).
    const float hx = -sun.light_dir.x, hz = -sun.light_dir.z;
    // Dividing by this length makes the factors below metres along the ground. The cube's faces
    // stand 1 m from its centre, so with the sun along an axis a point at 2.0 is 1 m past the
    // face.
    const float hl = std::sqrt(hx * hx + hz * hz);
    const DVec3 shadow_point{2.0 * hx / hl, 0.0, 2.0 * hz / hl};
    const DVec3 lit_point{-2.6 * hx / hl, 0.0, -2.6 * hz / hl};

    const Frame with = draw(*r, scene, cam);
    const auto [sx, sy] = pixel_of(with, cam, shadow_point);
    const auto [lx, ly] = pixel_of(with, cam, lit_point);
    EXPECT_LT(with.luma(sx, sy) + 40.0f, with.luma(lx, ly)) << "shadow " << with.luma(sx, sy) << " lit " << with.luma(lx, ly);
    // One draw each for the plane and the cube: the shadow pass is active in this frame, yet its
    // draws are not counted.
    EXPECT_EQ(r->stats.draws, 2u);
    EXPECT_EQ(r->stats.triangles, 2u + 12u);
    EXPECT_EQ(r->stats.culled, 0u);
    EXPECT_TRUE(r->stats.shadows_active);

    r->shadows_enabled = false;
    const Frame without = draw(*r, scene, cam);
    // The camera has not moved, so the pixel found in the first frame still shows the same ground
    // point.
    EXPECT_GT(without.luma(sx, sy), with.luma(sx, sy) + 30.0f);
    EXPECT_FALSE(r->stats.shadows_active);
    const CameraRecord rec = read_record<CameraRecord>(*r, WgpuRenderer::FixedBuffer::Camera);
    // The switch must also reach the shader's camera record, where this component is 0 with
    // shadows off.
    EXPECT_EQ(rec.ground_shadows[3], 0.0f);
}

// Timing each pass on the device waits for it; a wait the device does not end in time ends the timing at once,
// so the frame's other passes and the frames after it no longer wait behind the work still owed, and every frame
// still draws the same picture.
int g_pass_waits = 0;
// Set to false, it makes the recorded wait report a time-out at once, without a slow device.
bool g_pass_wait_ends = true;
// Counts before deciding, so a wait that runs out is counted too. The && skips the real device
// wait when the time-out is simulated. Both variables outlive a test, so they must be set before
// the draw that is measured.
bool recorded_pass_wait(WGPUDevice device, std::chrono::milliseconds limit) {
    ++g_pass_waits;
    return g_pass_wait_ends && gpu::wait_for_device(device, limit);
}

TEST_F(RendererScene, APassWaitThatRunsOutEndsTimingOnTheDeviceAndTheFramesStillDraw) {
    auto r = make_renderer(96, 64);
    std::string why;
    if (!r->is_valid()) r->reload_shaders(&why);
    ASSERT_TRUE(r->is_valid()) << why;
    Scene scene;
    add_mesh(scene, MeshKind::Plane, {0, 0, 0}, {30, 1, 30}, {}, "Ground");
    add_mesh(scene, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, {}, "Box");
    const ViewportCamera cam = camera_at({0, 0, 0}, 9.0f, 0.55f, 0.6f);
    // The reference for every later frame. Timing may add waits but must not change a single byte
    // of the picture.
    const Frame untimed = draw(*r, scene, cam);

    r->wait_for_pass = recorded_pass_wait;
    r->time_passes_on_device = true;
    g_pass_waits = 0;
    g_pass_wait_ends = true;
    const Frame timed = draw(*r, scene, cam);
    EXPECT_EQ(g_pass_waits, 4) << "the uploads, the shadows, the main pass and the tone mapping";
    EXPECT_TRUE(r->time_passes_on_device);
    EXPECT_FALSE(r->device_timing_ended);
    EXPECT_EQ(timed.rgba, untimed.rgba);

    g_pass_waits = 0;
    g_pass_wait_ends = false;  // the first wait of the frame runs out
    const Frame ran_out = draw(*r, scene, cam);
    // One wait instead of four: the first time-out ends timing within the same frame, not from the
    // next frame on.
    EXPECT_EQ(g_pass_waits, 1);
    EXPECT_FALSE(r->time_passes_on_device);
    EXPECT_TRUE(r->device_timing_ended);
    EXPECT_EQ(ran_out.rgba, untimed.rgba);
    const Frame after = draw(*r, scene, cam);
    // The counter was not reset after the previous draw, so a value still at 1 means this frame
    // added none.
    EXPECT_EQ(g_pass_waits, 1) << "a later frame waits no more";
    EXPECT_EQ(after.rgba, untimed.rgba);
}

TEST_F(RendererScene, SkyFillsEveryPixelOfAnEmptyScene) {
    auto r = make_renderer();
    Scene scene;
    scene.environment.time_of_day_hours = 12.0f;
    const ViewportCamera cam = camera_at({0, 0, 0}, 10.0f, 0.0f, 0.0f);
    const Frame f = draw(*r, scene, cam);
    EXPECT_EQ(r->stats.draws, 0u);
    // Steps of 7 over 64 pixels visit 0, 7, ... 63, which is 10 positions an axis and 100 samples,
    // both borders included.
    for (std::uint32_t y = 0; y < f.height; y += 7) {
        for (std::uint32_t x = 0; x < f.width; x += 7) {
            const std::uint8_t* p = f.at(x, y);
            EXPECT_GT(p[2], 40) << x << "," << y;  // daylight sky, never the black clear of the post pass
            EXPECT_EQ(p[3], 255);
        }
    }
    // Above the horizon the sky is bluer than it is red.
    EXPECT_GT(f.at(32, 2)[2], f.at(32, 2)[0]);
}

TEST_F(RendererScene, ToneMappingKeepsAnOverBrightEmissiveBelowWhite) {
    auto r = make_renderer();
    // Grain and vignette are applied on top of the tone mapped colour and could push a channel
    // across the narrow bounds checked below.
    r->film_grain = 0.0f;
    r->vignette = 0.0f;
    Scene scene;
    MaterialPbr glow;
    glow.emissive = {20.0f, 20.0f, 20.0f};
    add_mesh(scene, MeshKind::Cube, {0, 0, 0}, {4, 4, 4}, glow, "Glow");
    // The cube reaches 2 m toward an eye 5 m from its centre, so the centre pixel lies on its
    // front face.
    const ViewportCamera cam = camera_at({0, 0, 0}, 5.0f, 0.0f, 0.0f);
    const Frame f = draw(*r, scene, cam);
    const std::uint8_t* p = f.at(32, 32);
    // An emissive of 20 is far beyond display range. A plain clamp would give 255, while the tone
    // curve has to land between 221 and 254.
    for (int c = 0; c < 3; ++c) {
        EXPECT_LT(p[c], 255) << c;
        EXPECT_GT(p[c], 220) << c;
    }
}

TEST_F(RendererScene, SkinnedHumanoidIdlesInItsOwnSkinSlot) {
    auto r = make_renderer();
    Scene scene;
    Transform64 t;
    MeshRef mesh;
    mesh.kind = MeshKind::Imported;
    mesh.asset_id = "humanoid_demo";
    MaterialPbr red;
    red.base_color = {0.9f, 0.1f, 0.1f, 1.0f};
    scene.spawn_mesh("Runner", t, mesh, red);
    const ViewportCamera cam = camera_at({0, 1.1, 0}, 3.0f, 0.0f, 0.1f);
    const Frame f = draw(*r, scene, cam);
    EXPECT_EQ(r->stats.skinned, 1u);
    EXPECT_EQ(r->stats.draws, 1u);
    const auto [x, y] = pixel_of(f, cam, {0, 1.08, 0.15});  // the torso's front
    const std::uint8_t* p = f.at(x, y);
    EXPECT_GT(p[0], p[2] + 30) << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
    // Slot 1 holds the posed palette, and the object record says it is skinned.
    const Mat4 bone1 = read_record<Mat4>(*r, WgpuRenderer::FixedBuffer::Skin, 4096 + 64);
    // Slot 1 starts at byte 4096 and a matrix takes 64 bytes, so 4096 + 64 is the second bone of
    // that slot. A default matrix there would mean that no pose was written.
    EXPECT_NE(bone1, Mat4{});
    const ObjectRecord obj = read_record<ObjectRecord>(*r, WgpuRenderer::FixedBuffer::Objects);
    EXPECT_EQ(obj.skinned, 1.0f);
}

TEST_F(RendererScene, InstancedItemsAndParticlesDraw) {
    auto r = make_renderer();
    r->film_grain = 0.0f;
    Scene scene;
    scene.environment.time_of_day_hours = 12.0f;
    const ViewportCamera cam = camera_at({0, 0, 0}, 12.0f, 0.0f, 0.2f);
    // The background alone, against which the crates are compared.
    const Frame empty = draw(*r, scene, cam);

    InstanceBatch batch;
    batch.name = "Crates";
    batch.mesh_id = "cube";
    // Centres at x = -4, -2, 0, 2 and 4. At a scale of 1.5 the cubes are 0.5 m apart and the
    // middle one's front face is at z = 0.75.
    for (int i = 0; i < 5; ++i) batch.items.push_back(InstanceItem{DVec3{-4.0 + 2.0 * i, 0, 0}, 1.5f, Vec3{0.1f, 0.9f, 0.1f}, 0.0f});
    scene.instance_batches.push_back(batch);
    const Frame crates = draw(*r, scene, cam);
    EXPECT_EQ(r->stats.instances, 5u);
    // The whole batch is one draw call, while the triangle count still includes each instance: 5 *
    // 12 = 60.
    EXPECT_EQ(r->stats.draws, 1u);
    EXPECT_EQ(r->stats.triangles, 5u * 12u);
    const auto [cx, cy] = pixel_of(crates, cam, {0, 0, 0.76});
    // Only a clear difference matters, since a crate may be darker or brighter than the sky behind
    // it.
    EXPECT_GT(std::abs(crates.luma(cx, cy) - empty.luma(cx, cy)), 20.0f);
    EXPECT_GT(crates.at(cx, cy)[1], crates.at(cx, cy)[0]);  // tinted green

    r->particle_system.particles.clear();
    // All thirty share one position, so their quads overlap on a single pixel and the colour there
    // is unmistakable.
    for (int i = 0; i < 30; ++i) {
        Particle p;
        p.position = DVec3{0.0, 3.0, 2.0};
        p.size = 0.8f;
        p.color = {1.0f, 0.2f, 0.9f, 1.0f};
        p.lifetime = 10.0f;
        r->particle_system.particles.push_back(p);
    }
    const Frame sparks = draw(*r, scene, cam);
    EXPECT_EQ(r->stats.vfx_quads, 30u);
    const auto [px, py] = pixel_of(sparks, cam, {0, 3, 2});
    // Compared with the crates frame, not the empty one, because the crates are still in the
    // scene.
    EXPECT_GT(sparks.at(px, py)[0], crates.at(px, py)[0] + 40);
    const ParticleInstance first = read_record<ParticleInstance>(*r, WgpuRenderer::FixedBuffer::VfxInstances);
    EXPECT_EQ(first.position_size[3], 0.8f);
    EXPECT_EQ(first.stretch[0], 1.0f);
}

TEST_F(RendererScene, FrameStatisticsAndLightListMatchTheScene) {
    auto r = make_renderer();
    Scene scene;
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t id = scene.spawn("Lamp " + std::to_string(i), Transform64{DVec3{double(i), 3.0, 0.0}, {}, {1, 1, 1}});
        PointLightComponent light;
        // Position and radius both grow with the index, so a record's contents tell which lamp it
        // came from.
        light.radius_m = 10.0f + float(i);
        light.police_strobe = i == 1;
        scene.get(id)->point_light = light;
    }
    add_mesh(scene, MeshKind::Cube, {0, 0, 0}, {1, 1, 1});
    add_mesh(scene, MeshKind::Cube, {0, 0, 200}, {1, 1, 1}, {}, "Behind");    // behind the camera
    const std::uint64_t water = add_mesh(scene, MeshKind::Plane, {0, 0, 300}, {1, 1, 1}, {}, "Lake");
    scene.get(water)->tag = "Water";                                           // never culled
    const std::uint64_t hidden = add_mesh(scene, MeshKind::Cube, {1, 0, 0}, {1, 1, 1}, {}, "Hidden");
    scene.get(hidden)->visible = false;
    r->time_seconds = 0.1f;  // fract(0.65) >= 0.5: the strobe's blue phase
    ViewportCamera cam = camera_at({0, 0, 0}, 10.0f, 0.0f, 0.2f);  // eye on +z, looking toward -z
    draw(*r, scene, cam, std::nullopt);
    // Twenty lamps are cut to sixteen. Entry 15 below holds x = 15 and range 10 + 15 = 25, so the
    // lamps past that index are the ones left out.
    EXPECT_EQ(r->stats.lights, 16u);
    // Only the cube behind the camera counts as culled. The hidden cube is neither culled nor
    // drawn, and the water plane is drawn although it also lies behind, which leaves two draws: 12
    // + 2 triangles.
    EXPECT_EQ(r->stats.culled, 1u);
    EXPECT_EQ(r->stats.draws, 2u);
    EXPECT_EQ(r->stats.triangles, 12u + 2u);
    // Entries are kept per mesh, not per entity: one for the cube and one for the plane.
    EXPECT_EQ(r->stats.mesh_cache_entries, 2u);
    EXPECT_EQ(r->stats.width, 64u);

    const LightListRecord lights = read_record<LightListRecord>(*r, WgpuRenderer::FixedBuffer::Lights);
    EXPECT_EQ(lights.count, 16u);
    EXPECT_EQ(lights.lights[15].position_range[0], 15.0f);
    EXPECT_EQ(lights.lights[15].position_range[3], 25.0f);
    const std::array<float, 4> point_dir{0.0f, -1.0f, 0.0f, -1.0f};
    // A lamp without a cone still carries this fixed direction and a last component of -1.
    EXPECT_EQ(lights.lights[0].direction_cone, point_dir);
    // The strobe lamp's own colour is replaced by the phase's: full blue with a little red.
    EXPECT_EQ(lights.lights[1].color_intensity[2], 1.0f);
    EXPECT_EQ(lights.lights[1].color_intensity[0], 0.15f);
    // Bytes 16 + 48 i: the list's stride is 48.
    const float x3 = read_record<float>(*r, WgpuRenderer::FixedBuffer::Lights, 16 + 48 * 3);
    // Byte 16 + 48 * 3 = 160 is the x position of the fourth lamp. Reading it raw checks the
    // buffer layout without relying on the C++ struct.
    EXPECT_EQ(x3, 3.0f);
}

TEST_F(RendererScene, CameraRecordCarriesTheFixedValuesAtTheirOffsets) {
    auto r = make_renderer();
    r->csm_debug = true;
    Scene scene;
    scene.environment.weather = WeatherKind::NeonRain;
    scene.environment.ambient_intensity = 2.0f;
    draw(*r, scene, camera_at({0, 0, 0}, 10.0f, 0.0f, 0.2f), std::nullopt, ShadingMode::Uv);
    std::string error;
    const std::vector<std::uint8_t> bytes = r->read_fixed_buffer(WgpuRenderer::FixedBuffer::Camera, &error);
    // A fatal assertion, because the lambda below indexes the bytes unchecked; the last value read
    // ends at byte 380.
    ASSERT_EQ(bytes.size(), 384u) << error;
    const auto f = [&](std::size_t offset) {
        float v;
        std::memcpy(&v, &bytes[offset], 4);
        return v;
    };
    // Neighbouring floats are 4 bytes apart, so offsets 256 to 268 form one group of four.
    // Inserting a field earlier in the record would shift all of these.
    EXPECT_EQ(f(256), 36.0f);
    EXPECT_EQ(f(260), 115.0f);
    EXPECT_EQ(f(264), 320.0f);
    EXPECT_EQ(f(268), 1.0f);
    EXPECT_EQ(f(332), 2.0f);  // shading mode UV
    EXPECT_FLOAT_EQ(f(352), 0.28f);
    EXPECT_FLOAT_EQ(f(356), 0.32f);
    EXPECT_FLOAT_EQ(f(360), 0.40f);
    EXPECT_EQ(f(364), 1.0f);
    EXPECT_EQ(f(368), 0.92f);
    EXPECT_EQ(f(372), 0.85f);
    EXPECT_EQ(f(376), 0.0f);
}

TEST_F(RendererScene, PostRecordWithPostOffSendsNeutralExposureAndZeroEffects) {
    auto r = make_renderer();
    // The bars and the wipe are switched on below on purpose: the main switch must override them
    // and send zeros.
    r->post_enabled = false;
    r->time_seconds = 3.5f;
    r->cinema_bars = true;
    r->split_wipe = true;
    Scene scene;
    // A distance of 1 lies under the lower focus limit, so the record must show 3 instead.
    ViewportCamera cam = camera_at({0, 0, 0}, 1.0f, 0.0f, 0.2f);
    draw(*r, scene, cam);
    const PostRecord off = read_record<PostRecord>(*r, WgpuRenderer::FixedBuffer::Post);
    EXPECT_EQ(off.exposure, 1.0f);
    EXPECT_EQ(off.saturation, 1.0f);
    EXPECT_EQ(off.bloom, 0.0f);
    EXPECT_EQ(off.vignette, 0.0f);
    EXPECT_EQ(off.fxaa, 0.0f);
    EXPECT_EQ(off.ssao, 0.0f);
    EXPECT_EQ(off.shafts, 0.0f);
    EXPECT_EQ(off.bars, 0.0f);
    EXPECT_EQ(off.wipe, 0.0f);
    // Time is sent even with post off, unlike the effect strengths.
    EXPECT_EQ(off.time, 3.5f);
    EXPECT_EQ(off.constant_radius, 0.25f);
    EXPECT_EQ(off.constant_far, 2200.0f);
    EXPECT_EQ(off.focus, 3.0f);  // auto focus: the camera distance held to 3..320

    r->post_enabled = true;
    r->wipe_x = 0.99f;
    draw(*r, scene, cam);
    const PostRecord on = read_record<PostRecord>(*r, WgpuRenderer::FixedBuffer::Post);
    // The test sets neither exposure nor bloom, so these are the renderer's own values and change
    // with its defaults.
    EXPECT_EQ(on.exposure, 1.02f);
    // The requested 0.99 is held to 0.95.
    EXPECT_EQ(on.wipe, 0.95f);
    // The on/off setting for the bars reaches the shader as a size, not as 1.
    EXPECT_EQ(on.bars, 0.115f);
    EXPECT_EQ(on.bloom, 0.42f);
}

TEST_F(RendererScene, ObjectRecordsMarkOnlyTheSelectedEntityAndWaterCastsNoShadow) {
    auto r = make_renderer();
    Scene scene;
    const std::uint64_t a = add_mesh(scene, MeshKind::Cube, {-1, 0, 0}, {1, 1, 1});
    MaterialPbr water;
    water.is_water = true;
    const std::uint64_t b = add_mesh(scene, MeshKind::Cube, {1, 0, 0}, {1, 2, 3}, water, "Pool");
    scene.get(b)->chunk = ChunkCoord{2, 3};
    scene.get(a)->tag = "Building";
    draw(*r, scene, camera_at({0, 0, 0}, 10.0f, 0.0f, 0.2f), b);
    // Records lie 256 bytes apart in draw order, so the first entity is at 0 and the second at
    // 256.
    const ObjectRecord ra = read_record<ObjectRecord>(*r, WgpuRenderer::FixedBuffer::Objects, 0);
    const ObjectRecord rb = read_record<ObjectRecord>(*r, WgpuRenderer::FixedBuffer::Objects, 256);
    EXPECT_EQ(ra.selected, 0.0f);
    EXPECT_EQ(rb.selected, 1.0f);
    // An entity without a chunk gets -1, which lies outside the 0 to 255 range of the chunk hash.
    EXPECT_EQ(ra.variation, -1.0f);
    // For chunk (2, 3) this is 186 ^ -291, whose low eight bits are 103. The mask keeps the result
    // non-negative when a product is negative.
    EXPECT_EQ(rb.variation, float(((2 * 93) ^ (3 * -97)) & 255));
    EXPECT_EQ(rb.water, 1.0f);
    // The scale sits on the diagonal and the translation in column 3, so at() takes the row first.
    EXPECT_EQ(rb.model.at(1, 1), 2.0f);
    EXPECT_EQ(rb.model.at(2, 2), 3.0f);
    EXPECT_EQ(rb.model.at(0, 3), 1.0f);
}

TEST_F(RendererScene, TheObjectBufferHoldsAtMost4096DrawsAFrame) {
    auto r = make_renderer();
    r->shadows_enabled = false;
    Scene scene;
    // Four cubes more than the buffer holds. The grid covers about 6.3 by 6.4 m around the
    // camera's target, so that the limit, not culling, decides the count.
    for (int i = 0; i < 4100; ++i) add_mesh(scene, MeshKind::Cube, {double(i % 64) * 0.1, 0, double(i / 64) * -0.1}, {0.05f, 0.05f, 0.05f});
    draw(*r, scene, camera_at({3, 0, -3}, 12.0f, 0.0f, 0.6f));
    EXPECT_EQ(r->stats.draws, 4096u);
    EXPECT_EQ(r->stats.triangles, 4096u * 12u);
}

TEST_F(RendererScene, MultiRangeMeshesDrawEveryRangeFromLod0AndSingleRangeMeshesUseLodsFarAway) {
    auto r = make_renderer();
    // A registry of its own, since the meshes inserted here would otherwise stay in the suite's
    // shared one.
    AssetRegistry registry = AssetRegistry::with_builtin_primitives();
    MeshAsset split = *registry.get("sphere");
    split.name = "split_sphere";
    split.generate_lods();
    ASSERT_FALSE(split.lods.empty());
    // Dividing by 6 before multiplying by 3 keeps the split on a triangle boundary: 33 indices
    // give 15, or five triangles, and leave 18 for the second range.
    const auto half = static_cast<std::uint32_t>(split.indices.size() / 6 * 3);
    split.submeshes.resize(2);
    split.submeshes[0].first_index = 0;
    split.submeshes[0].index_count = half;
    split.submeshes[0].material.base_color = {1, 0, 0, 1};
    split.submeshes[1].first_index = half;
    split.submeshes[1].index_count = static_cast<std::uint32_t>(split.indices.size()) - half;
    split.submeshes[1].material.base_color = {0, 0, 1, 1};
    registry.insert(split);
    MeshAsset whole = split;
    whole.name = "whole_sphere";
    // Without ranges the copy draws as a single mesh. It keeps the same indices and LODs, so the
    // range count is the only difference that matters to LOD choice.
    whole.submeshes.clear();
    registry.insert(whole);

    Scene scene;
    Transform64 far_away;
    // With the eye 10 m in front of the origin, both meshes are 160 m away, far enough for a LOD.
    far_away.position = DVec3{0, 0, -150};
    MeshRef mesh;
    mesh.kind = MeshKind::Imported;
    mesh.asset_id = "split_sphere";
    MaterialPbr textured;
    textured.texture_id = "neon_grid";
    scene.spawn_mesh("Split", far_away, mesh, textured);
    mesh.asset_id = "whole_sphere";
    scene.spawn_mesh("Whole", far_away, mesh, MaterialPbr{});
    const ViewportCamera cam = camera_at({0, 0, 0}, 10.0f, 0.0f, 0.0f);
    // Called directly because draw would use the shared registry; only statistics and records are
    // needed, so no pixels are read back.
    r->render_scene(scene, registry, cam, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    // Two draws for the split sphere's ranges plus one for the whole sphere, and only the latter
    // uses a LOD.
    EXPECT_EQ(r->stats.draws, 3u);
    EXPECT_EQ(r->stats.lod_draws, 1u);
    const std::uint64_t full = split.indices.size() / 3;
    const LodMesh& lod = split.lods.front();
    EXPECT_EQ(r->stats.lod_triangles_saved, full - lod.indices.size() / 3);
    // The two ranges together make up the full mesh, and the whole sphere adds just its LOD's
    // triangles.
    EXPECT_EQ(r->stats.triangles, full + lod.indices.size() / 3);
    const ObjectRecord first = read_record<ObjectRecord>(*r, WgpuRenderer::FixedBuffer::Objects, 0);
    const ObjectRecord second = read_record<ObjectRecord>(*r, WgpuRenderer::FixedBuffer::Objects, 256);
    // Each range keeps its own colour, red and then blue, although the entity brings a material
    // too.
    EXPECT_EQ(first.base_color[0], 1.0f);
    EXPECT_EQ(second.base_color[2], 1.0f);
    EXPECT_EQ(first.has_texture, 1.0f);  // the entity's texture id wins over the ranges' (none)
    EXPECT_EQ(second.has_texture, 1.0f);
}

TEST_F(RendererScene, UnknownMeshDrawsTheCubeUntilInvalidated) {
    auto r = make_renderer();
    Scene scene;
    Transform64 t;
    MeshRef mesh;
    mesh.kind = MeshKind::Imported;
    mesh.asset_id = "later_mesh";
    scene.spawn_mesh("Later", t, mesh, MaterialPbr{});
    AssetRegistry registry = AssetRegistry::with_builtin_primitives();
    const ViewportCamera cam = camera_at({0, 0, 0}, 10.0f, 0.0f, 0.2f);
    r->render_scene(scene, registry, cam, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    EXPECT_EQ(r->stats.triangles, 12u);
    MeshAsset plane = *registry.get("plane");
    // The registry finds meshes by name, so this makes the plane answer to the id that was missing
    // before.
    plane.name = "later_mesh";
    registry.insert(plane);
    r->render_scene(scene, registry, cam, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    EXPECT_EQ(r->stats.triangles, 12u);  // the cached copy stays until invalidated
    r->invalidate_mesh("later_mesh");
    r->render_scene(scene, registry, cam, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    // After invalidation the next frame looks the id up again and finds the plane with its 2
    // triangles.
    EXPECT_EQ(r->stats.triangles, 2u);
}

}  // namespace
}  // namespace quor::test
