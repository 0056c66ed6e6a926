// A WebGPU instance, adapter, device and queue obtained synchronously, and the checked creation calls the
// renderer relies on (null for WGSL that does not compile and for pipelines that fail validation).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/webgpu/gpu_errors.h"

// Handle types as the standard webgpu.h declares them (repeating an identical typedef is allowed).
typedef struct WGPUAdapterImpl* WGPUAdapter;
typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUInstanceImpl* WGPUInstance;
typedef struct WGPUQueueImpl* WGPUQueue;
typedef struct WGPURenderPipelineImpl* WGPURenderPipeline;
typedef struct WGPUShaderModuleImpl* WGPUShaderModule;
typedef struct WGPUSurfaceImpl* WGPUSurface;
struct WGPURenderPipelineDescriptor;
struct SDL_Window;

namespace quor::gpu {

/// What a user does when no adapter or device can be had, for the end of a failure line: load the
/// environment the dependency setup writes (it selects the software Vulkan driver it installed), or
/// install a Vulkan driver.
inline constexpr std::string_view kNoAdapterHint =
    "source /usr/local/share/quor-deps/env.sh (scripts/setup-deps.sh writes it; it selects the software Vulkan "
    "driver) or install a Vulkan driver such as mesa-vulkan-drivers";

/// Keeps the Vulkan driver's shader-cache warning off standard error: when its cache folder cannot be made (a home
/// the user cannot write to), the software driver prints "Failed to create ... for shader cache" for every device
/// and goes on without a cache; the cache is then turned off through its documented variable
/// (MESA_SHADER_CACHE_DISABLE), which leaves the same run without the lines. Changes the environment, so it is
/// called at the start of a program, before any thread or the driver starts; does nothing when the user already
/// chose a cache folder or turned the cache off.
void quiet_driver_shader_cache();

/// Loads the Vulkan loader and its driver into the process, as the first context's creation does (which then finds
/// them loaded): the dynamic loader loads one library at a time, so a program that opens its window's libraries
/// beside its first device can load the driver first. Nothing on a platform without a Vulkan loader to load.
void load_vulkan_driver();

/// What to ask for when creating a context.
struct ContextSettings {
    std::string device_label = "QuorDevice";         ///< label of the device in the implementation's messages
    SDL_Window* window = nullptr;                     ///< when set, a surface for this window is made and the adapter must present to it
    std::chrono::milliseconds timeout{20000};        ///< longest wait for the adapter and for the device
    std::uint32_t backend = 0;                        ///< WGPUBackendType to ask for; 0: the platform's (Vulkan on Linux)
};

/// The adapter that was found (text empty when the implementation gives none).
struct AdapterSummary {
    std::string backend;      ///< "Vulkan", "Metal", ...
    std::string adapter_type; ///< "CPU", "DiscreteGPU", "IntegratedGPU" or "Unknown"
    std::string device;       ///< e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"
    std::string description;  ///< the driver's own description
};

/// Owns one instance, adapter, device and queue (and a window surface when asked); move-only. Uncaptured device
/// errors are logged and counted. Release it after the objects made from its device: a device others still hold
/// stays alive, but whether its callbacks still arrive once the instance is released is up to the implementation.
class Context {
public:
    Context();
    ~Context();
    Context(Context&& other) noexcept;
    Context& operator=(Context&& other) noexcept;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Requests instance, adapter and device, waiting for each (replacing what the context held); false with a
    /// reason when any is missing. On Linux the Vulkan backend is requested; a Null-backend adapter counts as missing.
    bool create(const ContextSettings& settings, std::string* error = nullptr);
    /// Makes the surface of `window` for a context created without one (the device can then be made while the
    /// window opens); false with a reason when the context has a surface already, the surface cannot be made or the
    /// adapter cannot present to it (the context is unchanged; create it again with the window).
    bool attach_window(SDL_Window* window, std::string* error = nullptr);
    /// Releases everything; the context is empty afterwards (no failure).
    void reset();

    /// True between a successful create and reset.
    bool valid() const;
    /// The instance, or null when not created.
    WGPUInstance instance() const;
    /// The adapter, or null when not created.
    WGPUAdapter adapter() const;
    /// The device, or null when not created.
    WGPUDevice device() const;
    /// The device's queue, or null when not created.
    WGPUQueue queue() const;
    /// The window's surface (unconfigured until configure_surface), or null when created without a window.
    WGPUSurface surface() const;
    /// Names of the adapter in use (empty when not created).
    const AdapterSummary& adapter_summary() const;

    /// Delivers pending callbacks (no failure; nothing happens when not created).
    void process_events() const;
    /// Blocks until all work submitted so far has finished; false on timeout, lost device or no device.
    bool wait_idle(std::chrono::milliseconds timeout = std::chrono::milliseconds(20000)) const;

    /// Number of uncaptured device errors so far (0 when not created).
    std::uint32_t uncaptured_error_count() const;
    /// Text of the latest uncaptured device error (empty when none).
    std::string last_uncaptured_error() const;
    /// True once the device has been lost for any reason other than its own release.
    bool device_lost() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

/// Compiles WGSL into a shader module labelled `label`; null for an empty source or when the compiler reports
/// an error, with the compiler's first error as one line ("<label>:<line>:<column>: error: <text>").
WGPUShaderModule create_wgsl_module(WGPUDevice device, std::string_view label, std::string_view source,
                                    std::string* error = nullptr);

/// Creates a render pipeline; null (nothing kept) when it fails validation, with the first line of the reason.
WGPURenderPipeline create_render_pipeline(WGPUDevice device, const WGPURenderPipelineDescriptor& descriptor,
                                          std::string* error = nullptr);

/// A render pipeline the WebGPU library makes on threads of its own while the caller goes on (the descriptor is
/// read at once); take() waits for it. Move-only; one dropped before it came releases the pipeline when it comes.
class PendingRenderPipeline {
public:
    PendingRenderPipeline() = default;
    /// Starts making the pipeline (nothing for a null device).
    PendingRenderPipeline(WGPUDevice device, const WGPURenderPipelineDescriptor& descriptor);
    ~PendingRenderPipeline();
    PendingRenderPipeline(PendingRenderPipeline&& other) noexcept;
    PendingRenderPipeline& operator=(PendingRenderPipeline&& other) noexcept;
    PendingRenderPipeline(const PendingRenderPipeline&) = delete;
    PendingRenderPipeline& operator=(const PendingRenderPipeline&) = delete;

    /// True while a pipeline was started and not taken.
    bool started() const { return state_ != nullptr; }
    /// Waits for the pipeline (delivering the device's callbacks) and hands it over: null when it failed validation
    /// or did not come in time, with the first line of the reason.
    WGPURenderPipeline take(std::string* error = nullptr,
                            std::chrono::milliseconds timeout = std::chrono::milliseconds(20000));

    struct State;

private:
    void abandon();

    WGPUDevice device_ = nullptr;
    std::shared_ptr<State> state_;
};

/// Waits for all work submitted to the device's queue (pumping the device's instance); false on timeout.
bool wait_for_device(WGPUDevice device, std::chrono::milliseconds timeout);


}  // namespace quor::gpu
