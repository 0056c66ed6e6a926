// Renderer set-up: sizes, the shader folder search, hot reload of the WGSL files, PNG capture.
#include "engine/core/text_util.h"
#include "tests/platform/webgpu/renderer/renderer_test_util.h"

#include <fstream>
#include <future>
#include <stb/stb_image.h>

#include "engine/assets/pbr_textures.h"

namespace quor::test {
namespace {

namespace fs = std::filesystem;

class RendererSetup : public RendererTest {};

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

/// Copies the shipped shaders into a folder and returns it.
void copy_shaders(const fs::path& to) {
    for (const char* name : detail::kShaderNames) fs::copy_file(source_shaders() / name, to / name);
}

/// Moves a file's modification time forward so that the change is seen whatever the clock's resolution.
void touch(const fs::path& path, int seconds = 2) {
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
}

TEST_F(RendererSetup, TargetsAreAtLeast64PixelsAndResizeOnlyOnChange) {
    auto r = make_renderer(0, 0);
    ASSERT_TRUE(r->is_valid());
    EXPECT_FALSE(r->ensure_size(10, 10));
    EXPECT_FALSE(r->ensure_size(64, 64));
    const TextureViewHandle before = r->offscreen_color_view();
    EXPECT_TRUE(r->ensure_size(100, 64));
    EXPECT_NE(r->offscreen_color_view(), before);
    EXPECT_FALSE(r->ensure_size(100, 64));
}

TEST_F(RendererSetup, ShaderFolderSearchPrefersTheBundleThenTheProgramFolder) {
    TempDir root("search");
    const fs::path bin = root.path / "App" / "MacOS";
    fs::create_directories(bin / "shaders");
    write_file(bin / "shaders" / "pbr.wgsl", "x");
    const std::string program = (bin / "quor").string();
    EXPECT_EQ(resolve_shader_directory(program), bin / "shaders");
    fs::create_directories(root.path / "App" / "Resources" / "shaders");
    write_file(root.path / "App" / "Resources" / "shaders" / "pbr.wgsl", "x");
    EXPECT_EQ(resolve_shader_directory(program), fs::weakly_canonical(root.path / "App" / "Resources" / "shaders"));
    // Without a program path the working folder's (here none) and then the source tree's folder are used.
    const fs::path cwd = fs::current_path();
    fs::current_path(root.path);
    EXPECT_EQ(resolve_shader_directory(""), source_shaders());
    fs::current_path(cwd);
}

TEST_F(RendererSetup, TouchingOneShaderRebuildsOnceAndTheNextCheckIsQuiet) {
    TempDir dir("touch");
    copy_shaders(dir.path);
    auto r = make_renderer(64, 64, dir.path);
    ASSERT_TRUE(r->is_valid());
    std::string message = "unchanged";
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "unchanged");
    touch(dir.path / "sky.wgsl");
    EXPECT_TRUE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "WGSL Shaders Hot-Reloaded (#1)");
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    Scene scene;
    draw(*r, scene, ViewportCamera{});
    EXPECT_EQ(r->stats.shader_reloads, 1u);
}

TEST_F(RendererSetup, ABrokenShaderReportsOnceKeepsTheOldPipelinesAndRecoversWhenFixed) {
    TempDir dir("broken");
    copy_shaders(dir.path);
    auto r = make_renderer(64, 64, dir.path);
    ASSERT_TRUE(r->is_valid());
    Scene scene;
    add_mesh(scene, MeshKind::Cube, {48, 2, 56}, {2, 2, 2});
    const std::string good = detail::load_text_file(dir.path / "pbr.wgsl");

    write_file(dir.path / "pbr.wgsl", good + "\nfn broken( {");
    touch(dir.path / "pbr.wgsl");
    std::string message;
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "Shader reload error: WGSL compile failed: pbr.wgsl");
    message = "quiet";
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "quiet");
    EXPECT_TRUE(r->is_valid());
    const Frame kept = draw(*r, scene, ViewportCamera{});
    EXPECT_EQ(r->stats.draws, 1u);

    // Compiles, but the main entry point is gone: the pipeline fails and the old one stays.
    std::string renamed = good;
    renamed.replace(renamed.find("fn fs_main"), 10, "fn fs_mainx");
    write_file(dir.path / "pbr.wgsl", renamed);
    touch(dir.path / "pbr.wgsl", 4);
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "Shader reload error: Pipeline creation failed during shader load");

    write_file(dir.path / "pbr.wgsl", good);
    touch(dir.path / "pbr.wgsl", 6);
    EXPECT_TRUE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "WGSL Shaders Hot-Reloaded (#1)");
    const Frame again = draw(*r, scene, ViewportCamera{});
    EXPECT_EQ(again.rgba, kept.rgba);
}

TEST_F(RendererSetup, ADeletedShaderIsNoChangeUntilAnotherRebuildNamesIt) {
    TempDir dir("deleted");
    copy_shaders(dir.path);
    auto r = make_renderer(64, 64, dir.path);
    ASSERT_TRUE(r->is_valid());
    fs::remove(dir.path / "vfx.wgsl");
    std::string message = "quiet";
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "quiet");
    touch(dir.path / "post.wgsl");
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "Shader reload error: Missing shader file: " + detail::echoed_path((dir.path / "vfx.wgsl").string(), detail::kNoQuote));
    EXPECT_TRUE(r->is_valid());
}

TEST_F(RendererSetup, ARendererBrokenAtStartRecoversWhenTheFileIsFixed) {
    for (const bool begun : {false, true}) {
    for (const RendererSetUp set_up : {RendererSetUp::Now, RendererSetUp::Deferred}) {
        if (begun && set_up == RendererSetUp::Now) continue;
        SCOPED_TRACE(std::to_string(int(set_up)) + (begun ? ", begun" : ""));
        TempDir dir("start");
        copy_shaders(dir.path);
        const std::string good = detail::load_text_file(dir.path / "sky.wgsl");
        write_file(dir.path / "sky.wgsl", "this is not wgsl");
        auto r = make_renderer(64, 64, dir.path, WGPUTextureFormat_BGRA8Unorm, set_up);
        if (begun) r->begin_set_up();  // meets the broken file, which finishing meets again
        EXPECT_FALSE(r->finish_set_up());  // the deferred one meets the broken file here
        EXPECT_FALSE(r->set_up_pending());
        EXPECT_FALSE(r->is_valid());
        std::string error;
        EXPECT_FALSE(r->reload_shaders(&error));
        EXPECT_EQ(error, "WGSL compile failed: sky.wgsl");
        std::string message = "quiet";
        EXPECT_FALSE(r->check_hot_reload_shaders(&message));  // the failure at start is not reported again
        EXPECT_EQ(message, "quiet");

        write_file(dir.path / "sky.wgsl", good);
        touch(dir.path / "sky.wgsl");
        EXPECT_TRUE(r->check_hot_reload_shaders(&message));
        EXPECT_EQ(message, "WGSL Shaders Hot-Reloaded (#1)");
        ASSERT_TRUE(r->is_valid());
        EXPECT_NE(r->offscreen_color_view(), nullptr);
        Scene scene;
        const Frame f = draw(*r, scene, ViewportCamera{});
        EXPECT_EQ(f.width, 64u);
    }
    }
}

/// A flat square texture set of one albedo colour.
PbrTextureSet flat_texture_set(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint32_t side = 4) {
    PbrTextureSet set;
    set.width = set.height = side;
    for (std::uint32_t i = 0; i < side * side; ++i) {
        set.albedo.insert(set.albedo.end(), {r, g, b, 255});
        set.normal.insert(set.normal.end(), {128, 128, 255, 255});
        set.orm.insert(set.orm.end(), {255, 200, 0, 255});
    }
    return set;
}

TEST_F(RendererSetup, ADeferredSetUpDrawsNothingUntilItRunsThenTheSamePicturesAsOneRunAtOnce) {
    // A lit ground under a cube, both in the texture of a start-up texture's name that the host replaced.
    Scene scene;
    scene.environment.time_of_day_hours = 15.25f;
    scene.environment.fog_density = 0.0f;
    MaterialPbr turf;
    turf.texture_id = "football_turf";
    add_mesh(scene, MeshKind::Plane, {0, 0, 0}, {30, 1, 30}, turf, "Ground");
    add_mesh(scene, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, turf, "Box");
    const ViewportCamera cam = camera_at({0.5, 0, 0.5}, 11.0f, 0.55f, 0.75f);
    const PbrTextureSet red = flat_texture_set(230, 20, 20);

    auto at_once = make_renderer(96, 64);
    ASSERT_TRUE(at_once->is_valid());
    EXPECT_FALSE(at_once->set_up_pending());
    at_once->upload_pbr_texture("football_turf", red);

    auto deferred = make_renderer(64, 64, source_shaders(), WGPUTextureFormat_BGRA8Unorm, RendererSetUp::Deferred);
    EXPECT_TRUE(deferred->set_up_pending());
    EXPECT_FALSE(deferred->is_valid());
    EXPECT_EQ(deferred->offscreen_color_view(), nullptr);
    // Before its set-up it takes sizes, uploads and settings, and draws or captures nothing.
    EXPECT_TRUE(deferred->ensure_size(96, 64));
    deferred->upload_pbr_texture("football_turf", red);
    deferred->render_scene(scene, *registry_, cam, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    EXPECT_EQ(deferred->stats.draws, 0u);
    TempDir dir("deferred");
    std::string error;
    EXPECT_FALSE(deferred->save_viewport_png(dir.path / "x.png", nullptr, nullptr, &error));
    EXPECT_EQ(error, "Renderer is not initialized");

    EXPECT_TRUE(deferred->finish_set_up());
    EXPECT_FALSE(deferred->set_up_pending());
    const TextureViewHandle target = deferred->offscreen_color_view();
    EXPECT_NE(target, nullptr);
    EXPECT_TRUE(deferred->finish_set_up());  // once only: the same target
    EXPECT_EQ(deferred->offscreen_color_view(), target);

    // One begun early (its pipelines made on the library's threads) takes the same uploads and sizes after it,
    // still draws nothing until it is finished, and then the same pictures.
    auto begun = make_renderer(64, 64, source_shaders(), WGPUTextureFormat_BGRA8Unorm, RendererSetUp::Deferred);
    begun->begin_set_up();
    begun->begin_set_up();  // once only
    EXPECT_TRUE(begun->set_up_pending());
    EXPECT_FALSE(begun->is_valid());
    EXPECT_EQ(begun->offscreen_color_view(), nullptr);
    EXPECT_TRUE(begun->ensure_size(96, 64));
    begun->upload_pbr_texture("football_turf", red);
    begun->render_scene(scene, *registry_, cam, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    EXPECT_EQ(begun->stats.draws, 0u);
    EXPECT_TRUE(begun->finish_set_up());
    EXPECT_FALSE(begun->set_up_pending());

    // One begun early whose targets were made before it finished, at the size it then keeps or at another it
    // was given after them: still no target to show until it is finished, then the same pictures at the last size.
    std::vector<std::unique_ptr<WgpuRenderer>> early;
    for (const std::uint32_t first_width : {96u, 80u}) {
        auto r = make_renderer(64, 64, source_shaders(), WGPUTextureFormat_BGRA8Unorm, RendererSetUp::Deferred);
        r->make_targets_during_set_up();  // before the set-up began: nothing
        r->begin_set_up();
        r->ensure_size(first_width, 64);
        r->make_targets_during_set_up();
        EXPECT_EQ(r->offscreen_color_view(), nullptr);
        r->ensure_size(96, 64);
        r->upload_pbr_texture("football_turf", red);
        EXPECT_TRUE(r->finish_set_up());
        EXPECT_NE(r->offscreen_color_view(), nullptr);
        r->make_targets_during_set_up();  // once finished: nothing
        early.push_back(std::move(r));
    }

    for (WgpuRenderer* r : {at_once.get(), deferred.get(), begun.get(), early[0].get(), early[1].get()}) r->film_grain = 0.0f;
    const Frame a = draw(*at_once, scene, cam);
    const Frame b = draw(*deferred, scene, cam);
    const Frame c = draw(*begun, scene, cam);
    EXPECT_EQ(c.width, 96u);
    EXPECT_TRUE(a.rgba == c.rgba) << "the set-up begun early draws another picture";
    for (const auto& r : early) {
        const Frame e = draw(*r, scene, cam);
        EXPECT_EQ(e.width, 96u);
        EXPECT_EQ(e.height, 64u);
        EXPECT_TRUE(a.rgba == e.rgba) << "the set-up whose targets were made early draws another picture";
    }
    EXPECT_EQ(b.width, 96u);
    EXPECT_EQ(b.height, 64u);
    EXPECT_EQ(deferred->stats.draws, 2u);
    EXPECT_TRUE(deferred->stats.shadows_active);
    EXPECT_TRUE(a.rgba == b.rgba) << "the deferred set-up draws another picture";
    // The host's red turf, not the start-up green one.
    const std::uint8_t* ground = b.at(8, 60);
    EXPECT_GT(int(ground[0]), int(ground[1]) + 40) << int(ground[0]) << "," << int(ground[1]) << "," << int(ground[2]);
}

// Start-up textures made elsewhere: a row of boxes, one in each start-up texture, drawn by a renderer that took
// them before its set-up is the picture of one given the same sets by upload; a set of another size, and a texture
// uploaded under a start-up texture's name before or after the hand-over (or after the first frame), draws in
// their place. The sets are read only when a frame first draws with one: the renderer draws a scene without them
// before they are made.
TEST_F(RendererSetup, StartUpTexturesTakenFromElsewhereDrawAsUploadedOnesAndGiveWayToUploadsOfTheirName) {
    Scene scene;
    scene.environment.time_of_day_hours = 15.25f;
    scene.environment.fog_density = 0.0f;
    for (std::uint8_t p = 0; p < kStartUpTextureCount; ++p) {
        MaterialPbr m;
        m.texture_id = std::string(pbr_preset_id(static_cast<PbrMaterialPreset>(p)));
        add_mesh(scene, MeshKind::Cube, {-7.0 + 2.0 * p, 1, 0}, {1.6f, 1.6f, 1.6f}, m, "Box");
    }
    Scene bare;
    bare.environment = scene.environment;
    add_mesh(bare, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, MaterialPbr{}, "Box");
    const ViewportCamera cam = camera_at({0, 1, 0}, 16.0f, 0.45f, 0.0f);
    std::vector<PbrTextureSet> sets;
    for (std::uint8_t p = 0; p < kStartUpTextureCount; ++p)
        sets.push_back(flat_texture_set(std::uint8_t(30 * p), std::uint8_t(240 - 30 * p), std::uint8_t(p % 2 ? 200 : 40),
                                        p == 3 ? 8 : kStartUpTextureSide));
    const auto id = [](std::uint8_t p) { return std::string(pbr_preset_id(static_cast<PbrMaterialPreset>(p))); };
    const PbrTextureSet magenta = flat_texture_set(230, 20, 230), blue = flat_texture_set(20, 20, 230);
    const PbrTextureSet white = flat_texture_set(250, 250, 250, kStartUpTextureSide);

    auto uploaded = make_renderer(128, 64);
    ASSERT_TRUE(uploaded->is_valid());
    for (std::uint8_t p = 0; p < kStartUpTextureCount; ++p) uploaded->upload_pbr_texture(id(p), sets[p]);

    std::promise<std::vector<PbrTextureSet>> making;
    auto taken = make_renderer(64, 64, source_shaders(), WGPUTextureFormat_BGRA8Unorm, RendererSetUp::Deferred);
    taken->take_start_up_textures(making.get_future().share());
    EXPECT_TRUE(taken->ensure_size(128, 64));
    EXPECT_TRUE(taken->finish_set_up());
    for (WgpuRenderer* r : {uploaded.get(), taken.get()}) r->film_grain = 0.0f;
    EXPECT_TRUE(draw(*uploaded, bare, cam).rgba == draw(*taken, bare, cam).rgba) << "a scene without them waits for the sets";
    making.set_value(sets);
    const Frame by_upload = draw(*uploaded, scene, cam);
    EXPECT_TRUE(by_upload.rgba == draw(*taken, scene, cam).rgba) << "the sets taken draw another picture";

    std::promise<std::vector<PbrTextureSet>> made;
    made.set_value(sets);
    auto replaced = make_renderer(64, 64, source_shaders(), WGPUTextureFormat_BGRA8Unorm, RendererSetUp::Deferred);
    replaced->upload_pbr_texture(id(0), magenta);  // before the hand-over
    replaced->take_start_up_textures(made.get_future().share());
    replaced->upload_pbr_texture(id(5), blue);  // after it, before the set-up
    EXPECT_TRUE(replaced->ensure_size(128, 64));
    EXPECT_TRUE(replaced->finish_set_up());
    replaced->film_grain = 0.0f;
    uploaded->upload_pbr_texture(id(0), magenta);
    uploaded->upload_pbr_texture(id(5), blue);
    const Frame first = draw(*uploaded, scene, cam);
    EXPECT_FALSE(first.rgba == by_upload.rgba);
    EXPECT_TRUE(first.rgba == draw(*replaced, scene, cam).rgba) << "an upload of a start-up texture's name lost its place";
    uploaded->upload_pbr_texture(id(6), white);  // after the first frame
    replaced->upload_pbr_texture(id(6), white);
    EXPECT_TRUE(draw(*uploaded, scene, cam).rgba == draw(*replaced, scene, cam).rgba);
}

// A frame drawn with some of the pipelines left out skips their draws and passes: without the lit meshes' pipeline
// the sky shows where the box was, without the post pass the target keeps the last picture, and with all of them
// again the frame is the first one (a kept image is not taken for a frame drawn with other pipelines).
TEST_F(RendererSetup, AFrameDrawnWithSomePipelinesLeftOutSkipsTheirDrawsAndPasses) {
    Scene scene;
    scene.environment.time_of_day_hours = 15.25f;
    scene.environment.fog_density = 0.0f;
    add_mesh(scene, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, MaterialPbr{}, "Box");
    const ViewportCamera cam = camera_at({0, 1, 0}, 9.0f, 0.55f, 0.3f);
    auto r = make_renderer(64, 64);
    ASSERT_TRUE(r->is_valid());
    r->film_grain = 0.0f;
    r->reuse_unchanged_frames = true;
    const Frame all = draw(*r, scene, cam);
    const auto [bx, by] = pixel_of(all, cam, DVec3{0, 1, 0});
    const std::uint8_t* box = all.at(bx, by);
    const std::uint8_t* sky = all.at(1, 1);

    r->drawn_pipelines = kEveryPipelineBit & ~kPbrPipelineBit;
    const std::uint64_t reused = r->frames_reused;
    const Frame no_meshes = draw(*r, scene, cam);
    EXPECT_EQ(r->frames_reused, reused) << "drawn again, not kept";
    EXPECT_EQ(r->stats.draws, 1u);  // recorded by the frame, left out by the pass
    EXPECT_NE(std::vector<std::uint8_t>(no_meshes.at(bx, by), no_meshes.at(bx, by) + 3), std::vector<std::uint8_t>(box, box + 3));
    EXPECT_EQ(std::vector<std::uint8_t>(no_meshes.at(1, 1), no_meshes.at(1, 1) + 3), std::vector<std::uint8_t>(sky, sky + 3));

    r->drawn_pipelines = kEveryPipelineBit & ~kPostPipelineBit;
    const Frame no_post = draw(*r, scene, cam);
    EXPECT_TRUE(no_post.rgba == no_meshes.rgba) << "the post pass writes the target";

    r->drawn_pipelines = kEveryPipelineBit;
    const Frame again = draw(*r, scene, cam);
    EXPECT_TRUE(again.rgba == all.rgba);
}

// The host's hook before drawing runs once for every frame the renderer draws and never for one it leaves out, so a
// window image taken there is taken exactly for the frames that show a new image.
TEST_F(RendererSetup, TheHookBeforeDrawingRunsForEachDrawnFrameAndNoKeptOne) {
    Scene scene;
    add_mesh(scene, MeshKind::Cube, {0, 1, 0}, {2, 2, 2}, MaterialPbr{}, "Box");
    const ViewportCamera near = camera_at({0, 1, 0}, 9.0f, 0.55f, 0.3f);
    const ViewportCamera far = camera_at({0, 1, 0}, 14.0f, 0.55f, 0.3f);
    auto r = make_renderer(64, 64);
    ASSERT_TRUE(r->is_valid());
    r->reuse_unchanged_frames = true;
    int calls = 0;
    r->before_drawing = [&] { ++calls; };
    struct Step {
        const ViewportCamera* camera;
        bool drawn;
    };
    const Step steps[] = {{&near, true}, {&near, false}, {&far, true}, {&far, false}, {&near, true}};
    int drawn = 0;
    for (const Step& step : steps) {
        const std::uint64_t reused = r->frames_reused;
        draw(*r, scene, *step.camera);
        drawn += step.drawn ? 1 : 0;
        EXPECT_EQ(r->frames_reused == reused, step.drawn);
        EXPECT_EQ(calls, drawn);
    }
    // Drawing every frame (the player, a redraw asked for) calls it every time too.
    r->reuse_unchanged_frames = false;
    draw(*r, scene, near);
    EXPECT_EQ(calls, drawn + 1);
}

TEST_F(RendererSetup, ADeferredSetUpChecksNoShaderFileAndAReloadRunsIt) {
    TempDir dir("deferred_reload");
    copy_shaders(dir.path);
    auto r = make_renderer(64, 64, dir.path, WGPUTextureFormat_BGRA8Unorm, RendererSetUp::Deferred);
    touch(dir.path / "post.wgsl");
    std::string message = "quiet";
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));
    EXPECT_EQ(message, "quiet");
    EXPECT_TRUE(r->set_up_pending());

    std::string error;
    EXPECT_TRUE(r->reload_shaders(&error)) << error;
    EXPECT_FALSE(r->set_up_pending());
    EXPECT_TRUE(r->is_valid());
    EXPECT_EQ(r->stats.shader_reloads, 1u);
    EXPECT_FALSE(r->check_hot_reload_shaders(&message));  // the files it read are not new to it
    EXPECT_EQ(message, "quiet");
    Scene scene;
    EXPECT_EQ(draw(*r, scene, ViewportCamera{}).width, 64u);
}

TEST_F(RendererSetup, SavedPngReadsBackWithTheTargetSizeAndPixels) {
    for (const WGPUTextureFormat format : {WGPUTextureFormat_BGRA8Unorm, WGPUTextureFormat_RGBA8Unorm}) {
        SCOPED_TRACE(int(format));
        TempDir dir("png");
        auto r = make_renderer(100, 64, source_shaders(), format);
        ASSERT_TRUE(r->is_valid());
        r->film_grain = 0.0f;
        Scene scene;
        MaterialPbr blue;
        blue.base_color = {0.0f, 0.0f, 0.0f, 1.0f};
        blue.emissive = {0.0f, 0.0f, 4.0f};
        add_mesh(scene, MeshKind::Cube, {0, 0, 0}, {6, 6, 6}, blue);
        ViewportCamera cam;
        cam.target = {0, 0, 0};
        cam.distance = 6.0f;
        const Frame f = draw(*r, scene, cam);
        const fs::path file = dir.path / "capture.png";
        std::uint32_t w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(r->save_viewport_png(file, &w, &h, &error)) << error;
        EXPECT_EQ(w, 100u);
        EXPECT_EQ(h, 64u);
        const std::string png = detail::load_text_file(file);
        int pw = 0, ph = 0, comp = 0;
        stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &pw, &ph, &comp, 4);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pw, 100);
        EXPECT_EQ(ph, 64);
        EXPECT_EQ(comp, 4);
        EXPECT_EQ(std::vector<std::uint8_t>(pixels, pixels + 100 * 64 * 4), f.rgba);
        const stbi_uc* centre = pixels + (32 * 100 + 50) * 4;
        EXPECT_LT(centre[0], 40);
        EXPECT_GT(centre[2], 200);
        EXPECT_EQ(centre[3], 255);
        stbi_image_free(pixels);
        EXPECT_FALSE(fs::exists(dir.path / "capture.png.part"));
    }
}

TEST_F(RendererSetup, AReadbackThatMissesItsDeadlineFailsWithoutWritingAndTheNextOneWorks) {
    TempDir dir("deadline");
    auto r = make_renderer();
    ASSERT_TRUE(r->is_valid());
    Scene scene;
    draw(*r, scene, ViewportCamera{});
    r->set_readback_timeout(std::chrono::milliseconds(0));
    std::string error;
    std::uint32_t w = 0;
    EXPECT_FALSE(r->save_viewport_png(dir.path / "late.png", &w, nullptr, &error));
    EXPECT_EQ(error, "GPU readback buffer map failed");
    EXPECT_EQ(w, 0u);
    EXPECT_FALSE(fs::exists(dir.path / "late.png"));
    r->set_readback_timeout(kTestReadbackTimeout);
    EXPECT_TRUE(r->save_viewport_png(dir.path / "late.png", &w, nullptr, &error)) << error;
    EXPECT_EQ(w, 64u);
}

TEST_F(RendererSetup, AnInvalidRendererCapturesNothing) {
    TempDir dir("invalid");
    auto r = make_renderer(64, 64, dir.path / "no_shaders_here");
    EXPECT_FALSE(r->is_valid());
    std::string error;
    std::uint32_t w = 7;
    EXPECT_FALSE(r->save_viewport_png(dir.path / "x.png", &w, nullptr, &error));
    EXPECT_EQ(error, "Renderer is not initialized");
    EXPECT_EQ(w, 7u);
    EXPECT_FALSE(fs::exists(dir.path / "x.png"));
    EXPECT_FALSE(r->reload_shaders(&error));
    EXPECT_EQ(error, "Missing shader file: " + detail::echoed_path((dir.path / "no_shaders_here" / "pbr.wgsl").string(), detail::kNoQuote));
    Scene scene;
    r->render_scene(scene, *registry_, ViewportCamera{}, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    EXPECT_EQ(r->stats.draws, 0u);
}

TEST(RendererReadback, RowPitchIsFourBytesAPixelRoundedUpTo256) {
    EXPECT_EQ(detail::readback_row_pitch(100), 512u);
    EXPECT_EQ(detail::readback_row_pitch(64), 256u);
    EXPECT_EQ(detail::readback_row_pitch(65), 512u);
    EXPECT_EQ(detail::readback_row_pitch(1280), 5120u);
}

}  // namespace
}  // namespace quor::test
