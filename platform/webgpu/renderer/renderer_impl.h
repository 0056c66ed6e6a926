// Private state of the WebGPU renderer (included only by the renderer's own .cpp files).
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/mesh_asset.h"
#include "engine/core/mat4.h"
#include "engine/render/draw_bounds.h"
#include "engine/render/frame_builder.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/renderer/fixed_buffers.h"
#include "platform/webgpu/webgpu.h"

namespace quor::detail {

/// Three RGBA8 maps on the GPU and the material bind group over them.
struct GpuTextureEntry {
    WGPUTexture albedo = nullptr;
    WGPUTextureView albedo_view = nullptr;
    WGPUTexture normal = nullptr;
    WGPUTextureView normal_view = nullptr;
    WGPUTexture orm = nullptr;
    WGPUTextureView orm_view = nullptr;
    WGPUBindGroup bind_group = nullptr;
    bool opaque = true;  ///< every albedo texel has alpha 255

    /// Releases every object (no failure).
    void release();
};

/// One uploaded level of a mesh.
struct GpuMeshSlot {
    WGPUBuffer vertices = nullptr;
    WGPUBuffer indices = nullptr;
    /// Line list of every triangle's three edges, triangle t at indices 6t..6t+5 (for the wire view).
    WGPUBuffer edges = nullptr;
    std::uint32_t index_count = 0;
    std::uint64_t vertex_bytes = 0;
    std::uint64_t index_bytes = 0;
    std::uint64_t upload = 0;  ///< number of the upload that made the buffers (never reused)
};

/// A mesh on the GPU: three LOD slots, its sub-mesh ranges and where its textures come from.
struct GpuMeshEntry {
    std::array<GpuMeshSlot, 3> lods;
    std::vector<SubMeshRange> submeshes;
    bool has_texture = false;
    bool skinned = false;
    std::string texture_name;
    BoundingSphere bounds;  ///< around the vertices of every level, before skinning
    BoundingBox box;        ///< the same vertices' box

    /// Releases the buffers and zeroes the counts (no failure).
    void release();
};

/// A labelled buffer of at least 16 bytes, not mapped; null on failure.
WGPUBuffer create_buffer(WGPUDevice device, const char* label, std::uint64_t size, WGPUBufferUsage usage);

}  // namespace quor::detail

namespace quor {

inline constexpr std::size_t kFixedBufferCount = 10;
inline constexpr std::size_t kPipelineCount = 7;

/// What the renderer holds on the GPU and how it builds it.
struct RendererGpuState {
    enum Layout { kFrame, kObjects, kSkin, kMaterial, kCascade, kSky, kVfx, kPost, kShadowCasters, kLayoutCount };
    enum Group { kFrameGroup, kSkyGroup, kVfxGroup, kFixedGroupCount };
    enum Pipeline { kShadowPipe, kSkyPipe, kPbrPipe, kInstancedPipe, kVfxPipe, kPostPipe, kWirePipe };

    WGPUDevice device = nullptr;
    WGPUQueue queue = nullptr;
    WGPUTextureFormat display_format = WGPUTextureFormat_BGRA8Unorm;
    std::filesystem::path shader_dir;
    std::array<std::filesystem::file_time_type, 6> shader_mtimes{};
    std::uint32_t reload_counter = 0;
    std::uint64_t texture_uploads = 0;  ///< texture sets uploaded so far (a set may replace one of the same name)
    std::optional<std::uint64_t> shown_frame_digest;  ///< what the offscreen target holds; none after a resize
    std::uint32_t width = 64;
    std::uint32_t height = 64;
    bool valid = false;
    bool frame_objects_made = false;  ///< the fixed buffers, shadow maps, their groups and the default texture exist
    bool set_up_pending = false;      ///< made with the set-up deferred, and it has not run yet
    bool init_finished = false;  ///< the steps after the first pipeline build ran
    std::uint32_t max_texture_size = 8192;
    std::chrono::milliseconds readback_timeout{20000};

    WGPUTexture hdr_texture = nullptr;
    WGPUTextureView hdr_view = nullptr;
    WGPUTexture display_texture = nullptr;
    WGPUTextureView display_view = nullptr;
    WGPUTexture depth_texture = nullptr;
    WGPUTextureView depth_view = nullptr;

    WGPUTexture shadow_texture = nullptr;
    WGPUTextureView shadow_array_view = nullptr;
    std::array<WGPUTextureView, 3> shadow_layer_views{};
    /// What each cascade layer holds: a digest of its light matrix and casters, or none (contents unknown).
    std::array<std::optional<std::uint64_t>, 3> shadow_layer_digest{};
    std::uint64_t mesh_uploads = 0;

    WGPUSampler material_sampler = nullptr;
    WGPUSampler clamp_sampler = nullptr;
    WGPUSampler shadow_sampler = nullptr;

    std::array<WGPUBuffer, kFixedBufferCount> buffers{};
    std::array<WGPUBindGroupLayout, kLayoutCount> layouts{};
    std::array<WGPUBindGroup, kFixedGroupCount> groups{};
    WGPUBindGroup post_group = nullptr;
    /// Groups over one record slot each (object records, skin palettes, cascade matrices), made when a slot is
    /// first drawn and kept. The software driver copies a group's descriptors for every bind at a dynamic offset,
    /// while binding a whole group of its own costs next to nothing.
    std::vector<WGPUBindGroup> object_slot_groups;
    std::vector<WGPUBindGroup> skin_slot_groups;
    std::array<WGPUBindGroup, 3> cascade_slot_groups{};
    /// The shadow passes draw every caster of one mesh range as one instanced draw: instance i reads entry i of
    /// this list (object slot x 256 + skin slot) and finds its record and palette in the object and skin buffers.
    WGPUBuffer shadow_casters_buffer = nullptr;
    WGPUBindGroup shadow_casters_group = nullptr;
    std::array<WGPURenderPipeline, kPipelineCount> pipelines{};
    /// Pipelines being made on the WebGPU library's threads (issue_pipelines), taken by collect_pipelines.
    std::array<gpu::PendingRenderPipeline, kPipelineCount> pending_pipelines;
    std::array<const char*, kPipelineCount> pending_labels{};
    bool pipelines_issued = false;
    std::string pipeline_issue_error;  ///< why the last issue_pipelines made none

    std::unordered_map<std::string, detail::GpuMeshEntry> mesh_cache;
    std::unordered_map<std::string, detail::GpuTextureEntry> texture_cache;
    /// Start-up textures made elsewhere, one per preset, and the presets whose pixels wait for their first use (a
    /// bit each): their maps are in texture_cache, and find_texture writes a set's pixels when it is first asked for.
    std::shared_future<std::vector<PbrTextureSet>> start_up_sets;
    std::uint32_t start_up_waiting = 0;
    detail::GpuTextureEntry default_texture;

    std::vector<std::uint8_t> object_staging;
    std::vector<Mat4> skin_staging;  ///< the identity palette of skin slot 0, uploaded once
    /// The last frame the builder made; kept so that its lists keep their memory from frame to frame.
    FrameBuild frame;

    ~RendererGpuState();

    WGPUBuffer buffer(RendererFixedBuffer which) const { return buffers[static_cast<std::size_t>(which)]; }
    /// The group over object record `slot` (below kMaxObjectRecords) or skin palette `slot` (below 128).
    WGPUBindGroup object_group(std::uint32_t slot);
    WGPUBindGroup skin_group(std::uint32_t slot);

    /// Reads the device's limits and makes what texture uploads need, then runs set_up() unless `defer`.
    bool init(const std::filesystem::path& folder, bool defer);
    /// The frame objects, the pipelines and finish_init(); false with the reason when a pipeline does not build
    /// (its files are not retried until they change).
    bool set_up(std::string* error);
    /// Init steps after the pipelines exist: default texture, preset textures (each unless a set of its name
    /// was uploaded already or taken from elsewhere), targets, valid flag.
    void finish_init();
    /// Builds the seven pipelines from the shader folder: issue_pipelines, then collect_pipelines.
    bool build_pipelines(std::string* error);
    /// Reads and compiles the shader files and starts making the pipelines on the WebGPU library's threads; false
    /// with the reason (kept for collect_pipelines) when a file is missing or does not compile.
    bool issue_pipelines(std::string* error);
    /// Waits for the pipelines issued and puts them in place of the old ones; false with the reason, the old ones
    /// kept, when none were issued or one failed.
    bool collect_pipelines(std::string* error);
    /// Starts a deferred set-up on the calling thread: the pipelines are issued and the fixed buffers, shadow maps
    /// and their groups made; set_up finishes it.
    void begin_set_up();
    void snapshot_shader_mtimes();
    /// Samplers and bind group layouts: what uploads of texture sets need.
    void create_upload_objects();
    /// Staging memory, the shadow maps, the fixed buffers and the groups over them (once).
    void create_frame_objects();
    void recreate_targets(std::uint32_t w, std::uint32_t h);
    /// The targets at the size asked for, once the set-up began and until it finishes (which keeps them).
    void make_targets_during_set_up();
    void release_targets();
    detail::GpuTextureEntry build_texture_entry(const PbrTextureSet& set);
    void upload_texture(const std::string& name, const PbrTextureSet& set);
    /// The texture of a name, writing the pixels of a start-up texture that waits for its first use; null when
    /// there is none.
    detail::GpuTextureEntry* find_texture(const std::string& name);
    /// A start-up texture's maps (kStartUpTextureSide square) and group, their pixels not written yet.
    detail::GpuTextureEntry make_start_up_entry();
    void make_material_group(detail::GpuTextureEntry& entry);
    detail::GpuMeshEntry* ensure_mesh(const std::string& name, const AssetRegistry& registry);
    detail::GpuMeshSlot upload_mesh_slot(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    /// Copies a buffer or texture into a mappable buffer and maps it within the read-back timeout.
    bool map_readback(WGPUBuffer readback, std::uint64_t size, std::string* error);
};

}  // namespace quor
