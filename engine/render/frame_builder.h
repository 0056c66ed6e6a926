// The frame builder: a scene seen from a camera turned into everything one frame uploads and draws (the camera,
// cascade, sky, light and post records, object records and skin palettes, mesh instances, particle quads) and
// the draw list with the shadow layers each caster reaches. Plain CPU work over the scene; a back end looks up
// its meshes and textures through FrameResources, then only uploads the records and encodes the draws.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh_asset.h"
#include "engine/core/mat4.h"
#include "engine/core/math.h"
#include "engine/render/draw_bounds.h"
#include "engine/render/frame_records.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"

namespace quor {

class Scene;
struct AssetRegistry;
struct ViewportCamera;
struct Particle;

/// What the builder needs to know of a drawable mesh. `handle` is the back end's own object for it, handed
/// back unchanged in the draws and batches.
struct FrameMesh {
    const void* handle = nullptr;
    std::array<std::uint32_t, 3> lod_index_counts{};  ///< indices of each level; 0 for a missing level
    std::span<const SubMeshRange> submeshes;          ///< the level-0 ranges with their own materials
    bool skinned = false;                             ///< the mesh has a skeleton
    std::string_view texture_name;                    ///< the mesh's own texture set; empty for none
    BoundingSphere bounds;                            ///< around the vertices of every level, before skinning
    BoundingBox box;                                  ///< the same vertices' box
};

/// A texture set the back end holds: its handle (handed back in the draws) and whether every texel is opaque.
struct FrameTexture {
    const void* handle = nullptr;
    bool opaque = true;
};

/// Where the builder finds meshes and textures; the GPU back end answers from its caches (uploading a mesh on
/// first use), tests from a table.
class FrameResources {
public:
    virtual ~FrameResources() = default;
    /// The mesh of an asset key; none when it cannot be drawn.
    virtual std::optional<FrameMesh> mesh(const std::string& key) = 0;
    /// The texture set of a name; none when there is no such set (the draw then uses the default texture).
    virtual std::optional<FrameTexture> texture(const std::string& name) = 0;
};

/// One entity draw: a range of one mesh level with one object record.
struct FrameDraw {
    std::uint64_t entity = 0;          ///< the entity drawn
    std::uint32_t object = 0;          ///< index of its object record
    std::uint32_t skin_slot = 0;       ///< palette slot; 0 is the identity palette
    const void* mesh = nullptr;        ///< FrameMesh::handle
    std::uint8_t lod = 0;              ///< mesh level drawn
    std::uint32_t first_index = 0;
    std::uint32_t count = 0;
    const void* texture = nullptr;     ///< FrameTexture::handle; null for the default texture
    bool casts_shadow = true;
    bool opaque = true;                ///< writes alpha 1, so what it covers does not show through
    std::uint8_t cascades = 0x7;       ///< bit k: drawn into cascade k's shadow layer
    std::uint32_t lights = 0;          ///< bit i: light i can reach the draw
    BoundingSphere bounds;             ///< where the draw can be
    float top = INFINITY;              ///< the highest height the draw reaches
};

/// One instanced batch: every instance of one mesh's level 0.
struct FrameBatch {
    const void* mesh = nullptr;
    std::uint32_t index_count = 0;
    std::uint32_t first_instance = 0;
    std::uint32_t count = 0;
};

/// A run of casters of one mesh range in one shadow layer: instances first_instance.. of the caster list.
struct FrameShadowRun {
    const void* mesh = nullptr;
    std::uint8_t lod = 0;
    std::uint32_t first_index = 0;
    std::uint32_t count = 0;
    std::uint32_t first_instance = 0;
    std::uint32_t instances = 0;
};

/// Everything one frame uploads and draws. Kept by the caller between frames so its lists keep their memory.
struct FrameBuild {
    Mat4 view;
    Mat4 projection;
    Mat4 view_proj;
    Vec3 eye;
    SunState sun;
    std::array<Mat4, 3> cascades;
    CameraRecord camera{};
    SkyRecord sky{};
    LightListRecord lights{};
    PostRecord post{};
    ParticleCameraRecord particle_camera{};
    std::vector<ObjectRecord> objects;          ///< one per draw, in draw order
    std::vector<Mat4> skin;                     ///< skin slot s at s x 64 (slot 0 unused); empty when nothing is posed
    std::uint32_t skin_slots = 1;               ///< slots in use, the identity slot included
    std::vector<FrameDraw> draws;               ///< entity draws in scene order
    std::vector<MeshInstance> instances;
    std::vector<FrameBatch> batches;
    std::vector<ParticleInstance> particles;
    /// Casters of each shadow layer grouped by mesh range (only with shadows on), and the list they index:
    /// object record x 256 + skin slot.
    std::array<std::vector<FrameShadowRun>, 3> shadow_runs;
    std::vector<std::uint32_t> shadow_casters;
    /// Counts of the frame (draws, triangles, culled, LOD, lights, particle quads, instances, skinned); the back
    /// end adds its own.
    RenderFrameStats stats;
};

/// What the frame is drawn for: the camera, the floating origin, the target's size, the selection and mode.
struct FrameView {
    const ViewportCamera* camera = nullptr;
    DVec3 origin;
    std::uint32_t width = 64;
    std::uint32_t height = 64;
    std::optional<std::uint64_t> selected;
    ShadingMode mode = ShadingMode::Pbr;
};

/// Builds the frame of the scene into `out` (replacing what it held). Never fails: meshes the resources cannot
/// give are left out, and the lists stop at the record limits.
void build_frame(const Scene& scene, const AssetRegistry& assets, const FrameView& view, const RenderSettings& settings,
                 std::span<const Particle> particles, FrameResources& resources, FrameBuild& out);

}  // namespace quor
