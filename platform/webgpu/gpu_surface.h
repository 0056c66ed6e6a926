// A WebGPU surface for an SDL3 window, configured with a format the surface offers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Window;
typedef struct WGPUAdapterImpl* WGPUAdapter;
typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUInstanceImpl* WGPUInstance;
typedef struct WGPUSurfaceImpl* WGPUSurface;

namespace quor::gpu {

/// How a surface was configured (values of the webgpu.h enums WGPUTextureFormat, WGPUPresentMode and
/// WGPUCompositeAlphaMode).
struct SurfaceSetup {
    std::uint32_t format = 0;       ///< the texture format frames are drawn in
    std::uint32_t present_mode = 0; ///< Fifo when offered
    std::uint32_t alpha_mode = 0;   ///< Opaque when offered
    std::uint32_t width = 0;        ///< pixels
    std::uint32_t height = 0;       ///< pixels
};

/// Creates a surface for the window: X11 or Wayland on Linux, a Metal layer on macOS; null with a reason when
/// the window's video driver is not one of these.
WGPUSurface create_window_surface(WGPUInstance instance, SDL_Window* window, std::string* error = nullptr);

/// Which of the offered texture formats a surface is configured with.
enum class SurfaceFormatRule : std::uint8_t {
    BgraThenRgba,      ///< BGRA8Unorm, else RGBA8Unorm, else the first offered; nothing offered: no format
    BgraElseFirst,     ///< BGRA8Unorm when offered or when nothing is listed, else the first offered
};

/// The format the rule picks from the offered ones (webgpu.h WGPUTextureFormat values); 0 for none.
std::uint32_t choose_surface_format(const std::uint32_t* offered, std::size_t count, SurfaceFormatRule rule);

/// Configures the surface for the device at the given size (render-attachment use) with the format the rule
/// picks; call again after a resize. False with a reason for a zero size, a surface that offers no format
/// under the first rule, or a configuration the device rejects.
bool configure_surface(WGPUSurface surface, WGPUAdapter adapter, WGPUDevice device, std::uint32_t width,
                       std::uint32_t height, SurfaceSetup* setup = nullptr, std::string* error = nullptr,
                       SurfaceFormatRule rule = SurfaceFormatRule::BgraThenRgba);

}  // namespace quor::gpu
