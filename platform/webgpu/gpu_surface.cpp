/*
 * Turns an SDL window into a WebGPU surface and configures that surface for a device. Creation
 * picks the native handle from the platform or the running video driver and chains it to the
 * surface descriptor. Configuration asks what the surface offers the adapter, settles the format,
 * present mode and alpha mode, and applies them inside an ErrorCapture so that a rejection comes
 * back as false with a reason. The surface is handed to the caller and is not released here; a
 * resize repeats only the configuration.
 */
#include "platform/webgpu/gpu_surface.h"

#include "platform/webgpu/gpu_detail.h"
#include "platform/webgpu/gpu_errors.h"
#include "platform/webgpu/webgpu.h"

#include <SDL3/SDL.h>
#if defined(__APPLE__)
#include <SDL3/SDL_metal.h>
#endif

#include <cstring>
#include <vector>

namespace quor::gpu {

namespace {

void set_error(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

template <class T, class V>
bool offers(const T* list, std::size_t count, V value) {
    // A null list is fine with a count of 0, since nothing is read. An empty list gives false, so
    // callers that treat "nothing listed" differently test the count themselves.
    for (std::size_t i = 0; i < count; ++i)
        if (list[i] == value) return true;
    return false;
}

}  // namespace

WGPUSurface create_window_surface(WGPUInstance instance, SDL_Window* window, std::string* error) {
    if (instance == nullptr || window == nullptr) {
        set_error(error, "no instance or no window");
        return nullptr;
    }
    WGPUSurfaceDescriptor desc{};
    desc.label = detail::to_view("QuorWindowSurface");
#if defined(__APPLE__)
    // The view (and its CAMetalLayer) lives as long as the window.
    SDL_MetalView view = SDL_Metal_CreateView(window);
    // A missing view ends up as a missing layer, so the one check below covers both failures.
    void* layer = view != nullptr ? SDL_Metal_GetLayer(view) : nullptr;
    if (layer == nullptr) {
        set_error(error, std::string("the window has no Metal layer: ") + SDL_GetError());
        return nullptr;
    }
    WGPUSurfaceSourceMetalLayer metal{};
    metal.chain.sType = WGPUSType_SurfaceSourceMetalLayer;
    metal.layer = layer;
    desc.nextInChain = &metal.chain;
    WGPUSurface surface = wgpuInstanceCreateSurface(instance, &desc);
#else
    const SDL_PropertiesID props = SDL_GetWindowProperties(window);
    const char* driver = SDL_GetCurrentVideoDriver();
    WGPUSurface surface = nullptr;
    // The same build can run under either driver, so the handle kind is chosen at run time from
    // the driver SDL has started.
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        WGPUSurfaceSourceXlibWindow x11{};
        x11.chain.sType = WGPUSType_SurfaceSourceXlibWindow;
        x11.display = SDL_GetPointerProperty(props, SDL_PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
        x11.window = static_cast<std::uint64_t>(SDL_GetNumberProperty(props, SDL_PROP_WINDOW_X11_WINDOW_NUMBER, 0));
        if (x11.display == nullptr || x11.window == 0) {
            set_error(error, "the X11 window has no display or window handle");
            return nullptr;
        }
        // The descriptor only points at x11, a local of this block, so the surface has to be
        // created before the block closes.
        desc.nextInChain = &x11.chain;
        surface = wgpuInstanceCreateSurface(instance, &desc);
    } else if (driver != nullptr && std::strcmp(driver, "wayland") == 0) {
        WGPUSurfaceSourceWaylandSurface wl{};
        wl.chain.sType = WGPUSType_SurfaceSourceWaylandSurface;
        wl.display = SDL_GetPointerProperty(props, SDL_PROP_WINDOW_WAYLAND_DISPLAY_POINTER, nullptr);
        wl.surface = SDL_GetPointerProperty(props, SDL_PROP_WINDOW_WAYLAND_SURFACE_POINTER, nullptr);
        if (wl.display == nullptr || wl.surface == nullptr) {
            set_error(error, "the Wayland window has no display or surface handle");
            return nullptr;
        }
        desc.nextInChain = &wl.chain;
        surface = wgpuInstanceCreateSurface(instance, &desc);
    } else {
        set_error(error, std::string("unsupported video driver for a WebGPU surface: ") + (driver != nullptr ? driver : "none"));
        return nullptr;
    }
#endif
    // The branches above return early with their own reasons; this covers the create call itself
    // giving null.
    if (surface == nullptr) set_error(error, "the WebGPU surface could not be created");
    return surface;
}

std::uint32_t choose_surface_format(const std::uint32_t* offered, std::size_t count, SurfaceFormatRule rule) {
    const auto bgra = static_cast<std::uint32_t>(WGPUTextureFormat_BGRA8Unorm);
    const auto rgba = static_cast<std::uint32_t>(WGPUTextureFormat_RGBA8Unorm);
    // A null list counts as empty, which keeps the offered[0] reads below from being reached.
    if (offered == nullptr) count = 0;
    // The rules differ when BGRA is absent: for {RGBA16Float, RGBA8Unorm} this one gives
    // RGBA16Float, the other RGBA8Unorm.
    if (rule == SurfaceFormatRule::BgraElseFirst) return count == 0 || offers(offered, count, bgra) ? bgra : offered[0];
    // 0 is WGPUTextureFormat_Undefined, so it cannot be mistaken for an offered format.
    if (count == 0) return 0;
    if (offers(offered, count, bgra)) return bgra;
    return offers(offered, count, rgba) ? rgba : offered[0];
}

bool configure_surface(WGPUSurface surface, WGPUAdapter adapter, WGPUDevice device, std::uint32_t width,
                       std::uint32_t height, SurfaceSetup* setup, std::string* error, SurfaceFormatRule rule) {
    if (surface == nullptr || adapter == nullptr || device == nullptr) {
        set_error(error, "no surface, adapter or device");
        return false;
    }
    if (width == 0 || height == 0) {
        set_error(error, "the surface size is zero");
        return false;
    }
    WGPUSurfaceCapabilities caps{};
    // When the query fails the format list stays empty and the rule decides: BgraThenRgba yields 0
    // and fails below, BgraElseFirst still tries BGRA8Unorm.
    const bool listed = wgpuSurfaceGetCapabilities(surface, adapter, &caps) == WGPUStatus_Success;
    std::vector<std::uint32_t> formats;
    if (listed)
        for (std::size_t i = 0; i < caps.formatCount; ++i) formats.push_back(static_cast<std::uint32_t>(caps.formats[i]));
    const std::uint32_t format = choose_surface_format(formats.data(), formats.size(), rule);
    if (format == 0) {
        wgpuSurfaceCapabilitiesFreeMembers(caps);
        set_error(error, "the surface offers no texture format for this adapter");
        return false;
    }
    WGPUSurfaceConfiguration config{};
    config.device = device;
    config.usage = WGPUTextureUsage_RenderAttachment;
    config.width = width;
    config.height = height;
    config.format = static_cast<WGPUTextureFormat>(format);
    // The test for an empty list also guards presentModes[0], which is read only when at least one
    // mode is listed and Fifo is not among them.
    config.presentMode = offers(caps.presentModes, caps.presentModeCount, WGPUPresentMode_Fifo) || caps.presentModeCount == 0
                             ? WGPUPresentMode_Fifo
                             : caps.presentModes[0];
    // Auto leaves the choice to the implementation, so an empty alpha list needs no special case.
    config.alphaMode = offers(caps.alphaModes, caps.alphaModeCount, WGPUCompositeAlphaMode_Opaque)
                           ? WGPUCompositeAlphaMode_Opaque
                           : WGPUCompositeAlphaMode_Auto;
    // The lists belong to the implementation and are read just above, so they are freed only now;
    // the early return for a missing format frees them on its own path.
    wgpuSurfaceCapabilitiesFreeMembers(caps);

    // wgpuSurfaceConfigure returns nothing, so a rejection shows only through the error scopes,
    // which must be open before the call.
    ErrorCapture capture(device);
    wgpuSurfaceConfigure(surface, &config);
    std::string reason;
    if (!capture.end(&reason)) {
        set_error(error, "the surface configuration was rejected: " + reason);
        return false;
    }
    // Filled in only after the device has accepted the configuration, so a failed call leaves the
    // caller's earlier setup as it was.
    if (setup != nullptr) {
        setup->format = static_cast<std::uint32_t>(config.format);
        setup->present_mode = static_cast<std::uint32_t>(config.presentMode);
        setup->alpha_mode = static_cast<std::uint32_t>(config.alphaMode);
        setup->width = width;
        setup->height = height;
    }
    return true;
}

}  // namespace quor::gpu
