// Shader warm-up on devices of their own: a small scene drawn with the renderer's pipelines while the program
// that will draw the real scene is still starting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/webgpu/renderer/wgpu_renderer.h"

namespace quor {

class AssetRegistry;

namespace gpu {
struct AdapterSummary;
}

/// What to warm up, and where to note that it was done.
struct ShaderWarmUpSettings {
    std::uint32_t display_format = 0;  ///< the WGPUTextureFormat the post pass writes
    std::filesystem::path shader_dir;  ///< the renderer's shader folder
    /// The pipelines to warm (RendererPipelineBits): those the first frame draws with.
    std::uint32_t pipelines = kShadowPipelineBit | kSkyPipelineBit | kPbrPipelineBit | kInstancedPipelineBit | kPostPipelineBit;
    int devices = 3;                   ///< threads, each with a device and a share of `pipelines` (1 to 4)
    /// Folder of the stamp that says this warm-up already ran (shaders, format, pipelines and driver); empty: no
    /// stamp.
    std::filesystem::path stamp_folder;
    /// Called on the warm-up's last thread when it ends (empty: nothing), so that a waiting caller looks again.
    std::function<void()> on_finished;
};

/// A software driver compiles what a pipeline's shaders need for the state of its first draw when that draw runs
/// on the device (one queue, one thread), and what a texture view's sampling needs when the view is made, and keeps
/// the results in its shader disk cache. ShaderWarmUp starts threads that each open a device of their own (no
/// window), set a renderer up and draw a small scene with their share of the pipelines (each pipeline on exactly
/// one device), then wait for it: the compiling runs in parallel with the caller's own start, and a device that
/// later makes the same views and draws finds the results in the driver's cache. The first share's device sets its
/// renderer up first and the others after it, so that the views' compiles are done once: from then on a renderer
/// the caller sets up finds them too (set_up_cached). Once every share drew, a stamp naming the driver is written;
/// a warm-up whose stamp exists starts nothing, unless check_driver finds that the caller's driver is another one.
/// On a driver that compiles at pipeline creation, or without a disk cache, it costs only the threads' time.
/// Never throws; a thread without a device ends at once.
class ShaderWarmUp {
public:
    explicit ShaderWarmUp(ShaderWarmUpSettings settings);
    /// Waits for the threads.
    ~ShaderWarmUp();
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;

    /// The caller's own driver, once its device exists: a stamp written for another driver (or naming none) is
    /// removed and the warm-up starts now. Nothing when the warm-up runs or ran in this process.
    void check_driver(const gpu::AdapterSummary& adapter);

    /// Number of threads started (0 with no pipelines, no devices or a stamp for this driver).
    int started() const;
    /// True once every thread has finished (true when none was started).
    bool finished() const;
    /// True once the first share's renderer is set up, or failed to (true when none was started): a renderer set up
    /// from then on finds its views' compiles in the driver's cache.
    bool set_up_cached() const;
    /// Number of threads whose device drew its share and finished it on the device.
    int devices_drawn() const;
    /// Waits for every thread.
    void wait();

    struct State;

private:
    void start();

    ShaderWarmUpSettings settings_;
    std::shared_ptr<State> state_;
};

/// Draws the warm-up's small scene with `pipelines` (RendererPipelineBits) on a set-up `renderer`, so that its own
/// device compiles what their first draws need (a software driver compiles some of it for each device, and keeps
/// none of that in its disk cache) and first writes the shadow maps and the targets (cleared whole, a corner of
/// each shaded), then has the renderer forget that frame: the next one draws every pass, the same picture as
/// without it (the image holds the warm-up's corner until a frame's post pass draws it). The renderer's pipelines,
/// shaded square, shadows switch, particles and statistics are as they were.
void draw_warm_up_frame(WgpuRenderer& renderer, const AssetRegistry& assets, std::uint32_t pipelines);

/// The shares of `pipelines` (RendererPipelineBits) over at most `devices` devices (1 to 4), each pipeline in exactly
/// one: the costliest to compile first, each to the share with the least so far, so the shares take about as long
/// as the costliest alone where the devices allow; the first share holds the costliest. Empty for no pipelines or
/// no devices.
std::vector<std::uint32_t> warm_up_shares(std::uint32_t pipelines, int devices);
/// The stamp's file name for these settings: it changes with the shader files' text, the format and the pipelines.
std::string warm_up_stamp_name(const ShaderWarmUpSettings& settings);
/// The driver as the stamp names it: the adapter's backend, device and description.
std::string warm_up_driver_text(const gpu::AdapterSummary& adapter);

}  // namespace quor
