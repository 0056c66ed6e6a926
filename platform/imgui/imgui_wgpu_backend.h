// Draws the immediate-mode UI's draw lists through WebGPU: one WGSL pipeline, the font atlas as a texture,
// clip rectangles as scissors, and any texture view (such as the renderer's offscreen target) as an image.
// The UI's texture id is a WGPUTextureView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct ImDrawData;
typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUQueueImpl* WGPUQueue;
typedef struct WGPURenderPassEncoderImpl* WGPURenderPassEncoder;

namespace quor::gpu {

/// What the back end draws into.
struct UiRenderSetup {
    WGPUDevice device = nullptr;
    WGPUQueue queue = nullptr;
    std::uint32_t target_format = 0;  ///< WGPUTextureFormat of the render pass's colour attachment
};

/// The render back end of one UI context; create it after the context, destroy it before.
class ImGuiWgpuBackend {
public:
    ImGuiWgpuBackend();
    ~ImGuiWgpuBackend();
    ImGuiWgpuBackend(const ImGuiWgpuBackend&) = delete;
    ImGuiWgpuBackend& operator=(const ImGuiWgpuBackend&) = delete;

    /// Starts making the pipeline on the WebGPU library's threads; needs no UI context, so it can run on the
    /// thread that made the device before the UI exists. An init with the same device, queue and format then waits
    /// for that pipeline (and reports what went wrong here) instead of making one.
    void start_pipeline(const UiRenderSetup& setup);
    /// Builds the pipeline (or takes the one started for this setup), sampler and uniform buffer and registers with
    /// the current UI context; false with a reason when the device rejects any of them.
    bool init(const UiRenderSetup& setup, std::string* error = nullptr);
    /// Releases everything and unregisters; safe to call twice.
    void shutdown();
    /// Makes the font atlas's texture when the atlas is new or was rebuilt (its pixels go to the device with the
    /// next render); call before the UI frame starts.
    void new_frame();
    /// Records the draw data into an open render pass whose target has the setup's format.
    void render(ImDrawData* draw_data, WGPURenderPassEncoder pass);

    /// Draw calls recorded by the last render (for tests and benchmarks).
    std::uint32_t last_draw_calls() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace quor::gpu
