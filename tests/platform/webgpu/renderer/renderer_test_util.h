// A shared device and small scene helpers for the renderer tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/render/camera.h"
#include "engine/render/frame_records.h"
#include "engine/scene/scene.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "platform/webgpu/webgpu.h"
#include "quor_source_dir.h"

namespace quor::test {

// Gives renderer tests one WebGPU device and one asset registry per suite, and turns a scene into
// pixels or GPU records that they can compare. Suite set-up creates both; a test then makes its
// own renderer, draws through a helper that reads the viewport back into a Frame, and looks up
// world points in that Frame or values in the renderer's buffers. The device's error counter is
// compared around each test, so an uncaptured WebGPU error fails the test that was running. The
// device and registry are static, so whatever a test inserts into the registry stays for the
// suite's later tests.
inline std::filesystem::path source_shaders() { return std::filesystem::path(QUOR_SOURCE_DIR) / "shaders"; }

/// One device for all tests of a suite.
class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context_ = new gpu::Context();
        std::string error;
        // A failure is only recorded here; SetUp then fails each test with this text, so the
        // report names the cause.
        if (!context_->create(gpu::ContextSettings{}, &error)) setup_error_ = error;
        registry_ = new AssetRegistry(AssetRegistry::with_builtin_primitives());
    }
    // The statics are shared by all suites derived from this fixture, and suites run one after
    // another, so they are nulled here and created anew for the next.
    static void TearDownTestSuite() {
        delete registry_;
        registry_ = nullptr;
        delete context_;
        context_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(context_->valid()) << "no WebGPU device: " << setup_error_;
        // The count runs on over the suite's shared device, so TearDown compares with this
        // starting value rather than with zero.
        errors_before_ = context_->uncaptured_error_count();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after the fatal assertion in SetUp, so the missing device
        // is checked again.
        if (context_->valid()) {
            EXPECT_EQ(context_->uncaptured_error_count(), errors_before_) << context_->last_uncaptured_error();
        }
    }

    static std::unique_ptr<WgpuRenderer> make_renderer(std::uint32_t w = 64, std::uint32_t h = 64,
                                                       const std::filesystem::path& shaders = source_shaders(),
                                                       WGPUTextureFormat format = WGPUTextureFormat_BGRA8Unorm,
                                                       RendererSetUp set_up = RendererSetUp::Now) {
        auto r = std::make_unique<WgpuRenderer>(context_->device(), context_->queue(), static_cast<std::uint32_t>(format),
                                                shaders, w, h, set_up);
        // A read-back waits for every pipeline the frame compiles; on a loaded machine the software driver can take
        // far longer than the studio's deadline, which is not what these tests check.
        r->set_readback_timeout(kTestReadbackTimeout);
        return r;
    }
    // Ten minutes, in milliseconds.
    static constexpr std::chrono::milliseconds kTestReadbackTimeout{600000};

    struct Frame {
        std::vector<std::uint8_t> rgba;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        // Rows are packed with four bytes a pixel: in a 64 wide frame, pixel (2, 1) starts at byte
        // (64 + 2) * 4 = 264. x and y must lie inside the frame.
        const std::uint8_t* at(std::uint32_t x, std::uint32_t y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
        // Weighs the stored bytes directly, so the result runs from 0 to 255 and test margins are
        // in byte steps.
        float luma(std::uint32_t x, std::uint32_t y) const {
            const std::uint8_t* p = at(x, y);
            return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
        }
    };

    static Frame draw(WgpuRenderer& r, const Scene& scene, const ViewportCamera& camera,
                      std::optional<std::uint64_t> selected = std::nullopt, ShadingMode mode = ShadingMode::Pbr) {
        // The default DVec3 here must match the one pixel_of projects with, or a world point would
        // not land on its drawn pixel.
        r.render_scene(scene, *registry_, camera, DVec3{}, selected, mode, nullptr);
        Frame f;
        std::string error;
        EXPECT_TRUE(r.read_viewport_rgba(f.rgba, f.width, f.height, &error)) << error;
        return f;
    }

    /// Pixel of a world point in a frame drawn with this camera (the point must be on screen).
    static std::pair<std::uint32_t, std::uint32_t> pixel_of(const Frame& f, const ViewportCamera& camera, DVec3 p) {
        const auto uv = project_to_viewport(p, camera, float(f.width) / float(f.height), DVec3{});
        EXPECT_TRUE(uv.has_value());
        if (!uv) return {0, 0};
        // A coordinate of exactly 1 would index one past the end: 1.0 * 64 gives 64, held to 63.
        return {std::min(f.width - 1, static_cast<std::uint32_t>(uv->x * float(f.width))),
                std::min(f.height - 1, static_cast<std::uint32_t>(uv->y * float(f.height)))};
    }

    static std::uint64_t add_mesh(Scene& scene, MeshKind kind, DVec3 position, Vec3 scale, MaterialPbr material = {},
                                  std::string name = "Mesh") {
        Transform64 t;
        t.position = position;
        t.scale = scale;
        MeshRef mesh;
        mesh.kind = kind;
        return scene.spawn_mesh(std::move(name), t, mesh, material);
    }

    template <class T>
    static T read_record(WgpuRenderer& r, WgpuRenderer::FixedBuffer which, std::size_t offset = 0) {
        std::string error;
        const std::vector<std::uint8_t> bytes = r.read_fixed_buffer(which, &error);
        T value{};
        // A buffer too short for the record fails the test but still returns a value-initialised
        // T, so no bytes are read past its end. T must be trivially copyable for the memcpy.
        EXPECT_GE(bytes.size(), offset + sizeof(T)) << error;
        if (bytes.size() >= offset + sizeof(T)) std::memcpy(&value, bytes.data() + offset, sizeof(T));
        return value;
    }

    static inline gpu::Context* context_ = nullptr;
    static inline AssetRegistry* registry_ = nullptr;
    static inline std::string setup_error_;
    std::uint32_t errors_before_ = 0;
};

/// A temporary folder removed at scope end.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& tag) {
        // The object's address keeps two folders with the same tag apart while both are alive.
        path = std::filesystem::temp_directory_path() /
               ("quor_render_" + tag + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

/// An orbit camera around `target`.
inline ViewportCamera camera_at(DVec3 target, float distance, float yaw, float pitch) {
    ViewportCamera c;
    c.target = target;
    c.distance = distance;
    c.yaw = yaw;
    c.pitch = pitch;
    return c;
}

}  // namespace quor::test
