// The UI's WebGPU back end drawing a frame on a device without a window: with the pipeline started before the UI
// context existed (as the studio's start does it) and with one the back end makes itself, and the first frame
// showing both the font's glyphs (whose pixels go to the device with that frame) and an image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "imgui.h"
#include "platform/imgui/imgui_wgpu_backend.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/webgpu.h"
#include "tests/platform/webgpu/webgpu_test_util.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class UiRenderBackend : public HeadlessUiTest {
protected:
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f));
        ImGui::SetNextWindowSize(ImVec2(200.0f, 120.0f));
        ImGui::Begin("Backend");
        ImGui::TextUnformatted("drawn through the back end");
        if (image_ != nullptr) ImGui::Image(static_cast<ImTextureID>(image_), ImVec2(kImageSide, kImageSide));
        ImGui::End();
    }

    static constexpr std::uint32_t kWidth = 1280;
    static constexpr std::uint32_t kHeight = 800;
    static constexpr float kImageSide = 32.0f;

    /// One UI frame drawn by `backend` into a new texture of `format` on the device; the back end's draw calls.
    /// With `rgba`, the target's pixels are read back into it (4 bytes each, rows of kWidth).
    std::uint32_t draw_frame(gpu::ImGuiWgpuBackend& backend, WGPUTextureFormat format,
                             std::vector<std::uint8_t>* rgba = nullptr) {
        backend.new_frame();
        frame();
        WGPUTextureDescriptor td{};
        td.usage = WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc;
        td.dimension = WGPUTextureDimension_2D;
        td.size = {kWidth, kHeight, 1};
        td.format = format;
        td.mipLevelCount = 1;
        td.sampleCount = 1;
        WGPUTexture target = wgpuDeviceCreateTexture(context_.device(), &td);
        WGPUTextureView view = wgpuTextureCreateView(target, nullptr);
        WGPUCommandEncoder encoder = wgpuDeviceCreateCommandEncoder(context_.device(), nullptr);
        WGPURenderPassColorAttachment color{};
        color.view = view;
        color.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
        color.loadOp = WGPULoadOp_Clear;
        color.storeOp = WGPUStoreOp_Store;
        WGPURenderPassDescriptor pd{};
        pd.colorAttachmentCount = 1;
        pd.colorAttachments = &color;
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(encoder, &pd);
        backend.render(ImGui::GetDrawData(), pass);
        wgpuRenderPassEncoderEnd(pass);
        wgpuRenderPassEncoderRelease(pass);
        WGPUCommandBuffer commands = wgpuCommandEncoderFinish(encoder, nullptr);
        wgpuQueueSubmit(context_.queue(), 1, &commands);
        wgpuCommandBufferRelease(commands);
        wgpuCommandEncoderRelease(encoder);
        EXPECT_TRUE(context_.wait_idle());
        // Rows of 5120 bytes: a multiple of 256, so nothing pads them.
        if (rgba != nullptr)
            *rgba = gpu::test::read_layer(context_, target, kWidth, kHeight, 0, kWidth * 4, WGPUTextureAspect_All);
        wgpuTextureViewRelease(view);
        wgpuTextureRelease(target);
        return backend.last_draw_calls();
    }

    gpu::Context context_;
    WGPUTextureView image_ = nullptr;  ///< drawn under the text when set
};

TEST_F(UiRenderBackend, AStartedPipelineIsTakenForItsSetupAndAnotherSetupGetsItsOwn) {
    std::string error;
    ASSERT_TRUE(context_.create(gpu::ContextSettings{}, &error)) << error;
    const gpu::UiRenderSetup bgra{context_.device(), context_.queue(), WGPUTextureFormat_BGRA8Unorm};
    const gpu::UiRenderSetup rgba{context_.device(), context_.queue(), WGPUTextureFormat_RGBA8Unorm};
    struct Case {
        const char* name;
        const gpu::UiRenderSetup* started;  ///< what start_pipeline was given (none: not called)
        const gpu::UiRenderSetup* init;
        WGPUTextureFormat target;
    };
    const gpu::UiRenderSetup no_device{};
    const Case cases[] = {
        {"started for the same setup", &bgra, &bgra, WGPUTextureFormat_BGRA8Unorm},
        {"started for another format", &bgra, &rgba, WGPUTextureFormat_RGBA8Unorm},
        {"started without a device", &no_device, &rgba, WGPUTextureFormat_RGBA8Unorm},
        {"never started", nullptr, &bgra, WGPUTextureFormat_BGRA8Unorm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t errors_before = context_.uncaptured_error_count();
        gpu::ImGuiWgpuBackend backend;
        if (c.started != nullptr) backend.start_pipeline(*c.started);
        ASSERT_TRUE(backend.init(*c.init, &error)) << error;
        EXPECT_GT(draw_frame(backend, c.target), 0u);
        EXPECT_EQ(context_.uncaptured_error_count(), errors_before) << "a pipeline of another format drew into the target";
        backend.shutdown();
    }
    // A start and an init both without a device: the init says why.
    gpu::ImGuiWgpuBackend none;
    none.start_pipeline(no_device);
    EXPECT_FALSE(none.init(no_device, &error));
    EXPECT_EQ(error, "no device or queue");
}

// The atlas's pixels go to the device with the first render, and every image, the atlas among them, is drawn
// through one group of the projection, the sampler and the image: the first frame shows the text's glyphs and the
// image's own colour.
TEST_F(UiRenderBackend, TheFirstFrameShowsTheGlyphsAndAnImage) {
    std::string error;
    ASSERT_TRUE(context_.create(gpu::ContextSettings{}, &error)) << error;
    WGPUTexture red = gpu::test::make_texture(context_.device(), 4, 4, 1, WGPUTextureFormat_RGBA8Unorm,
                                              WGPUTextureUsage_TextureBinding | WGPUTextureUsage_CopyDst);
    std::vector<std::uint8_t> texels;
    for (int i = 0; i < 16; ++i) texels.insert(texels.end(), {255, 0, 0, 255});
    WGPUTexelCopyTextureInfo dst{};
    dst.texture = red;
    dst.aspect = WGPUTextureAspect_All;
    WGPUTexelCopyBufferLayout layout{};
    layout.bytesPerRow = 16;
    layout.rowsPerImage = 4;
    const WGPUExtent3D extent{4, 4, 1};
    wgpuQueueWriteTexture(context_.queue(), &dst, texels.data(), texels.size(), &layout, &extent);
    image_ = wgpuTextureCreateView(red, nullptr);

    gpu::ImGuiWgpuBackend backend;
    ASSERT_TRUE(backend.init(gpu::UiRenderSetup{context_.device(), context_.queue(), WGPUTextureFormat_RGBA8Unorm}, &error))
        << error;
    std::vector<std::uint8_t> rgba;
    EXPECT_GT(draw_frame(backend, WGPUTextureFormat_RGBA8Unorm, &rgba), 0u);
    ASSERT_EQ(rgba.size(), std::size_t(kWidth) * kHeight * 4);
    // Within the window (10, 10) to (210, 130): light pixels of the glyphs, and the image's red square.
    std::size_t light = 0, image_red = 0;
    for (std::uint32_t y = 10; y < 130; ++y) {
        for (std::uint32_t x = 10; x < 210; ++x) {
            const std::uint8_t* p = &rgba[(std::size_t(y) * kWidth + x) * 4];
            if (p[0] > 180 && p[1] > 180 && p[2] > 180) ++light;
            if (p[0] > 240 && p[1] < 16 && p[2] < 16) ++image_red;
        }
    }
    EXPECT_GT(light, 50u) << "the text's glyphs did not show: the atlas's pixels did not reach the device";
    EXPECT_GE(image_red, std::size_t(kImageSide * kImageSide * 0.9f)) << "the image did not show in its own colour";
    EXPECT_EQ(context_.uncaptured_error_count(), 0u);
    backend.shutdown();
    wgpuTextureViewRelease(image_);
    image_ = nullptr;
    wgpuTextureRelease(red);
}

}  // namespace
}  // namespace quor::editor
