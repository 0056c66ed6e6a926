// The renderer as the engine sees it: the device interface, the shading debug views and the frame statistics.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// The platform's texture view handle, declared without its header (same type as WGPUTextureView).
struct WGPUTextureViewImpl;

namespace quor {

class Scene;
struct AssetRegistry;
struct PbrTextureSet;
struct ViewportCamera;

/// A texture view of the platform's GPU interface (null: the renderer's own offscreen target).
using TextureViewHandle = WGPUTextureViewImpl*;

/// Debug view that the shaders select; the renderer passes the value on as a float.
enum class ShadingMode : std::uint8_t { Pbr = 0, Normals = 1, Uv = 2, Wire = 3, Chunks = 4 };

/// Toolbar label of a shading mode ("PBR" for a value outside the list).
std::string_view shading_mode_label(ShadingMode mode);

/// Statistics of the last rendered frame.
struct RenderFrameStats {
    std::uint64_t draws = 0;                ///< object draw records plus one per instanced batch
    std::uint64_t triangles = 0;            ///< index count / 3 over those draws (batches: instances x triangles)
    std::uint64_t culled = 0;               ///< entities rejected by the frustum test
    std::uint64_t lod_draws = 0;            ///< entities drawn with a reduced LOD slot
    std::uint64_t lod_triangles_saved = 0;  ///< (LOD0 count - used slot count) / 3 summed
    std::uint64_t lights = 0;               ///< point and spot lights uploaded (at most 16)
    std::uint64_t vfx_quads = 0;            ///< particle quads uploaded (at most 1600)
    std::uint64_t instances = 0;            ///< instances uploaded for instanced batches
    std::uint64_t skinned = 0;              ///< skinned meshes posed this frame
    std::uint64_t mesh_cache_entries = 0;   ///< entries in the GPU mesh cache
    std::uint32_t shader_reloads = 0;       ///< successful pipeline rebuilds so far
    bool frame_rendered = true;             ///< set by every frame
    bool shadows_active = true;             ///< the shadows setting at the time of the frame
    std::uint32_t width = 0;                ///< size of the render targets
    std::uint32_t height = 0;
};

/// A device that draws scenes and captures what it drew.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    /// Raises each side to at least 64 and recreates the targets; false when the size did not change.
    virtual bool ensure_size(std::uint32_t width, std::uint32_t height) = 0;
    /// Draws one frame into `target` (display format) or, for null, the offscreen target; nothing when invalid.
    virtual void render_scene(const Scene& scene, const AssetRegistry& assets, const ViewportCamera& camera,
                              const DVec3& origin, std::optional<std::uint64_t> selected, ShadingMode mode,
                              TextureViewHandle target) = 0;
    /// The offscreen display-format target's view (replaced on resize); null when invalid.
    virtual TextureViewHandle offscreen_color_view() const = 0;
    /// Drops the GPU copy of a mesh so that its next draw uploads it again (no failure).
    virtual void invalidate_mesh(const std::string& name) = 0;
    /// Stores a texture set on the GPU under the name, replacing an entry of that name (no failure).
    virtual void upload_pbr_texture(const std::string& name, const PbrTextureSet& set) = 0;
    /// Writes the last offscreen frame as an RGBA PNG; false with a reason (file untouched) on failure.
    virtual bool save_viewport_png(const std::filesystem::path& path, std::uint32_t* out_width = nullptr,
                                   std::uint32_t* out_height = nullptr, std::string* error = nullptr) = 0;
};

}  // namespace quor
