// The UI's WebGPU back end drawing a frame on a device without a window: with the pipeline started before the UI
// context existed (as the studio's start does it) and with one the back end makes itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "imgui.h"
#include "platform/imgui/imgui_wgpu_backend.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/webgpu.h"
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
        ImGui::End();
    }

    /// One UI frame drawn by `backend` into a new texture of `format` on the device; the back end's draw calls.
    std::uint32_t draw_frame(gpu::ImGuiWgpuBackend& backend, WGPUTextureFormat format) {
        backend.new_frame();
        frame();
        WGPUTextureDescriptor td{};
        td.usage = WGPUTextureUsage_RenderAttachment;
        td.dimension = WGPUTextureDimension_2D;
        td.size = {1280, 800, 1};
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
        wgpuTextureViewRelease(view);
        wgpuTextureRelease(target);
        return backend.last_draw_calls();
    }

    gpu::Context context_;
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

}  // namespace
}  // namespace quor::editor
