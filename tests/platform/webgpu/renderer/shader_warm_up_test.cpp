// The shader warm-up: how its pipelines are shared over devices, its stamp and the driver it names, and warm-ups
// drawn on devices of their own.
#include "tests/platform/webgpu/renderer/renderer_test_util.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include "platform/webgpu/renderer/shader_warm_up.h"

namespace quor::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kShadow = kShadowPipelineBit, kSky = kSkyPipelineBit, kPbr = kPbrPipelineBit,
                        kInstanced = kInstancedPipelineBit, kVfx = kVfxPipelineBit, kPost = kPostPipelineBit,
                        kWire = kWirePipelineBit, kEvery = kEveryPipelineBit;
/// The studio's start view.
constexpr std::uint32_t kStart = kShadow | kSky | kPbr | kInstanced | kPost;

struct SharesRow {
    std::uint32_t pipelines;
    int devices;
    std::vector<std::uint32_t> shares;
};

const std::vector<SharesRow> kSharesRows = {
    {0, 3, {}},
    {kEvery, 0, {}},
    {kEvery, -1, {}},
    {1u << 7, 2, {}},  // no pipeline the renderer has
    {kStart, 1, {kStart}},
    {kStart, 2, {kShadow | kInstanced, kPost | kPbr | kSky}},
    {kStart, 3, {kShadow, kPost | kSky, kPbr | kInstanced}},
    {kStart, 4, {kShadow, kPost, kPbr, kInstanced | kSky}},
    {kEvery, 4, {kShadow, kPost | kSky, kPbr | kVfx, kWire | kInstanced}},
    {kEvery, 9, {kShadow, kPost | kSky, kPbr | kVfx, kWire | kInstanced}},
    {kSky | kVfx, 2, {kVfx, kSky}},
    {kEvery | (1u << 9), 1, {kEvery}},
};

class ShaderWarmUpFrame : public RendererTest {};

// A warm-up frame on the caller's own renderer leaves it as it was: the next picture is that of a renderer that drew
// none (the shadow layers and the image drawn again, not kept), and the pipelines, shaded square, shadows switch,
// particles and statistics are the caller's, whichever pipelines the caller draws with.
TEST_F(ShaderWarmUpFrame, TheNextPicturesAndTheRenderersSettingsAreAsWithoutIt) {
    Scene scene;
    scene.environment.time_of_day_hours = 15.25f;
    scene.environment.fog_density = 0.0f;
    add_mesh(scene, MeshKind::Plane, {0, 0, 0}, {30, 1, 30}, MaterialPbr{}, "Ground");
    add_mesh(scene, MeshKind::Cube, {0.5, 1, -0.5}, {2, 2, 2}, MaterialPbr{}, "Box");
    const ViewportCamera cam = camera_at({0.5, 0, 0.5}, 11.0f, 0.55f, 0.75f);
    for (const std::uint32_t pipelines : {std::uint32_t{kEvery}, std::uint32_t{kEvery & ~kWire}}) {
        SCOPED_TRACE(pipelines);
        auto plain = make_renderer(96, 64);
        auto warmed = make_renderer(96, 64);
        Particle kept;
        kept.position = {40.0, 40.0, 40.0};
        for (WgpuRenderer* r : {plain.get(), warmed.get()}) {
            r->film_grain = 0.0f;
            r->reuse_unchanged_frames = true;
            r->drawn_pipelines = pipelines;
            r->particle_system.particles = {kept};
        }
        const Frame a = draw(*plain, scene, cam);
        const RenderFrameStats stats = warmed->stats;
        draw_warm_up_frame(*warmed, *registry_, kEvery);
        EXPECT_EQ(warmed->drawn_pipelines, pipelines);
        EXPECT_EQ(warmed->shaded_square, 0u);
        EXPECT_TRUE(warmed->shadows_enabled);
        ASSERT_EQ(warmed->particle_system.particles.size(), 1u);
        EXPECT_EQ(warmed->particle_system.particles[0].position, kept.position);
        EXPECT_EQ(warmed->stats.draws, stats.draws);
        const std::uint64_t reused = warmed->frames_reused;
        const Frame b = draw(*warmed, scene, cam);
        EXPECT_EQ(warmed->frames_reused, reused) << "the first frame after the warm-up frame was kept, not drawn";
        ASSERT_EQ(b.width, 96u);
        EXPECT_TRUE(a.rgba == b.rgba) << "the renderer draws another picture after a warm-up frame";
    }
}

TEST(ShaderWarmUpShares, EveryPipelineGoesToExactlyOneShareTheCostliestFirstOnAtMostTheDevicesAllowed) {
    for (const SharesRow& row : kSharesRows) {
        SCOPED_TRACE("pipelines " + std::to_string(row.pipelines) + ", devices " + std::to_string(row.devices));
        const std::vector<std::uint32_t> shares = warm_up_shares(row.pipelines, row.devices);
        EXPECT_EQ(shares, row.shares);
        std::uint32_t covered = 0;
        for (const std::uint32_t share : shares) {
            EXPECT_NE(share, 0u);
            EXPECT_EQ(covered & share, 0u) << "a pipeline in two shares";
            covered |= share;
        }
        if (row.devices > 0) {
            EXPECT_EQ(covered, row.pipelines & kEvery);
        }
        EXPECT_LE(shares.size(), static_cast<std::size_t>(std::clamp(row.devices, 0, 4)));
        // The shadow cascades' depth, the costliest to compile, leads whenever it is asked for: its device sets
        // its renderer up first and does not wait for another.
        if (!shares.empty() && (row.pipelines & kShadow) != 0) {
            EXPECT_NE(shares.front() & kShadow, 0u);
        }
    }
}

void copy_warm_up_shaders(const fs::path& to) {
    for (const char* name : detail::kShaderNames) fs::copy_file(source_shaders() / name, to / name, fs::copy_options::overwrite_existing);
}

TEST(ShaderWarmUpStamp, TheNameFollowsTheShaderTextTheFormatAndThePipelines) {
    TempDir dir("warm_up_stamp");
    copy_warm_up_shaders(dir.path);
    ShaderWarmUpSettings settings;
    settings.display_format = WGPUTextureFormat_BGRA8Unorm;
    settings.shader_dir = dir.path;
    const std::string name = warm_up_stamp_name(settings);
    EXPECT_EQ(name.rfind("shader-warm-up-", 0), 0u) << name;
    EXPECT_EQ(warm_up_stamp_name(settings), name);

    ShaderWarmUpSettings other = settings;
    other.display_format = WGPUTextureFormat_RGBA8Unorm;
    EXPECT_NE(warm_up_stamp_name(other), name);
    other = settings;
    other.pipelines = kEvery;
    EXPECT_NE(warm_up_stamp_name(other), name);
    other = settings;
    other.devices = 4;  // how the pipelines are shared does not change what the driver's cache holds
    EXPECT_EQ(warm_up_stamp_name(other), name);

    for (const char* file : detail::kShaderNames) {
        SCOPED_TRACE(file);
        const fs::path path = dir.path / file;
        const std::string before = detail::load_text_file(path);
        std::ofstream(path, std::ios::binary | std::ios::app) << "\n// edited\n";
        EXPECT_NE(warm_up_stamp_name(settings), name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
        EXPECT_EQ(warm_up_stamp_name(settings), name);
    }
}

TEST(ShaderWarmUpStamp, TheDriverTextNamesTheBackendTheDeviceAndTheDescriptionOnOneLine) {
    gpu::AdapterSummary adapter;
    adapter.backend = "Vulkan";
    adapter.device = "llvmpipe (LLVM 15.0.6, 256 bits)";
    adapter.description = "Mesa 25.0.7\n(LLVM 15.0.6)";
    const std::string text = warm_up_driver_text(adapter);
    EXPECT_EQ(text, "Vulkan | llvmpipe (LLVM 15.0.6, 256 bits) | Mesa 25.0.7 (LLVM 15.0.6)");
    gpu::AdapterSummary newer = adapter;
    newer.description = "Mesa 25.1.0 (LLVM 15.0.6)";
    EXPECT_NE(warm_up_driver_text(newer), text);
}

/// The adapter the warm-up's devices find (the driver a stamp names).
gpu::AdapterSummary this_driver() {
    gpu::Context context;
    EXPECT_TRUE(context.create(gpu::ContextSettings{}));
    return context.adapter_summary();
}

TEST(ShaderWarmUpDevices, EveryShareDrawsCleanlyThenTheStampKeepsLaterWarmUpsOfThisDriverFromStarting) {
    TempDir dir("warm_up_devices");
    ShaderWarmUpSettings settings;
    settings.display_format = WGPUTextureFormat_BGRA8Unorm;
    settings.shader_dir = source_shaders();
    settings.pipelines = kEvery;
    settings.devices = 3;
    settings.stamp_folder = dir.path / "cache";
    std::atomic<int> ends{0};
    settings.on_finished = [&ends] { ends.fetch_add(1); };
    const fs::path stamp = settings.stamp_folder / warm_up_stamp_name(settings);
    const gpu::AdapterSummary driver = this_driver();
    {
        ShaderWarmUp warm_up(settings);
        EXPECT_EQ(warm_up.started(), 3);
        warm_up.wait();
        EXPECT_TRUE(warm_up.finished());
        EXPECT_TRUE(warm_up.set_up_cached());
        // A share that failed to set up, drew with a device error or did not finish counts as not drawn.
        EXPECT_EQ(warm_up.devices_drawn(), 3) << "a warm-up device failed (no device, or an error while drawing)";
        warm_up.check_driver(driver);  // it ran in this process: nothing starts again
        EXPECT_EQ(warm_up.started(), 3);
    }
    EXPECT_EQ(ends.load(), 1) << "told once, by its last thread";
    ASSERT_TRUE(fs::exists(stamp));
    EXPECT_EQ(detail::load_text_file(stamp), warm_up_driver_text(driver) + "\n");

    ShaderWarmUp again(settings);
    EXPECT_EQ(again.started(), 0);
    EXPECT_TRUE(again.finished());
    EXPECT_TRUE(again.set_up_cached());
    again.check_driver(driver);
    EXPECT_EQ(again.started(), 0);
    EXPECT_EQ(ends.load(), 1);
}

// A stamp of another driver, or of an older warm-up that named none, is no stamp for this one: the warm-up starts
// once the caller's driver is known, and stamps this driver when it is done.
TEST(ShaderWarmUpDevices, AStampOfAnotherDriverWarmsAgainOnceTheDriverIsKnown) {
    TempDir dir("warm_up_driver");
    ShaderWarmUpSettings settings;
    settings.display_format = WGPUTextureFormat_BGRA8Unorm;
    settings.shader_dir = source_shaders();
    settings.pipelines = kSky | kPost;
    settings.devices = 1;
    settings.stamp_folder = dir.path / "cache";
    const fs::path stamp = settings.stamp_folder / warm_up_stamp_name(settings);
    const gpu::AdapterSummary driver = this_driver();
    for (const std::string& before : {std::string("Vulkan | another device | Mesa 1.0\n"),
                                      std::string("the driver's shader cache holds this renderer's draws\n")}) {
        SCOPED_TRACE(before);
        fs::create_directories(settings.stamp_folder);
        std::ofstream(stamp, std::ios::binary | std::ios::trunc) << before;
        ShaderWarmUp warm_up(settings);
        EXPECT_EQ(warm_up.started(), 0) << "the stamp's driver is not known to be another one yet";
        warm_up.check_driver(driver);
        EXPECT_EQ(warm_up.started(), 1);
        warm_up.wait();
        EXPECT_EQ(warm_up.devices_drawn(), 1);
        EXPECT_EQ(detail::load_text_file(stamp), warm_up_driver_text(driver) + "\n");
    }
}

TEST(ShaderWarmUpDevices, AWarmUpThatCannotSetUpWritesNoStampAndLetsTheCallerSetUp) {
    TempDir dir("warm_up_broken");
    ShaderWarmUpSettings settings;
    settings.display_format = WGPUTextureFormat_BGRA8Unorm;
    settings.shader_dir = dir.path / "no-shaders-here";
    settings.devices = 2;
    settings.stamp_folder = dir.path / "cache";
    {
        ShaderWarmUp warm_up(settings);
        EXPECT_EQ(warm_up.started(), 2);
        warm_up.wait();
        EXPECT_EQ(warm_up.devices_drawn(), 0);
        EXPECT_TRUE(warm_up.set_up_cached()) << "a first share that failed does not keep the others waiting";
    }
    EXPECT_FALSE(fs::exists(settings.stamp_folder / warm_up_stamp_name(settings)));

    settings.devices = 0;
    ShaderWarmUp none(settings);
    EXPECT_EQ(none.started(), 0);
    EXPECT_TRUE(none.finished());
    EXPECT_TRUE(none.set_up_cached());
}

}  // namespace
}  // namespace quor::test
