/*
 * Owns the renderer's GPU objects and brings them up in stages. Init makes samplers and bind group
 * layouts, enough for textures to be uploaded; then come the shadow map, buffers and groups of a
 * frame, the pipelines, and last the start-up textures and render targets. Pipelines are made in
 * two steps, issued and later collected, so a deferred set-up can do other work in between. Meshes
 * and textures are uploaded on demand and cached by name. The WgpuRenderer methods at the end
 * check that the state exists and pass calls on to it, and shader reloads reuse the same two
 * pipeline steps.
 */
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "platform/webgpu/renderer/renderer_impl.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "engine/assets/asset_registry.h"
#include "engine/core/text_util.h"
#include "engine/assets/pbr_textures.h"
#include "engine/render/frame_records.h"
#include "platform/webgpu/gpu_context.h"

namespace quor {

namespace {

// The result borrows the characters and does not copy them, so `text` must outlive the WebGPU call
// that reads the descriptor. The explicit length means no terminating zero is needed.
WGPUStringView sv(std::string_view text) { return WGPUStringView{text.data(), text.size()}; }

// Clearing the handle makes a second release harmless. The release functions below rely on this:
// release_targets, for instance, runs before the first targets exist, at each resize and again in
// the destructor.
template <class T, class F>
void release_handle(T& handle, F release) {
    if (handle != nullptr) release(handle);
    handle = nullptr;
}

// The table's order is a contract: entry i becomes buffers[i], which is looked up by
// RendererFixedBuffer, and the shadow casters' group takes entries 3 and 4 by number as the object
// and skin buffers. A new row must keep these positions in step. `vertex` chooses between vertex
// and uniform usage.
struct FixedBufferSpec {
    const char* label;
    std::uint64_t size;
    bool vertex;
};
// Uniform buffers also allow copying out, so that tools and tests can read back what a frame wrote.
constexpr std::array<FixedBufferSpec, kFixedBufferCount> kFixedBuffers{{
    {"CameraUBO", 384, false},
    {"ShadowCsmDynUBO", 768, false},
    {"PointLightsUBO", 784, false},
    {"ObjectsDynUBO", 1048576, false},
    {"SkinDynUBO", 524288, false},
    {"SkyUBO", 128, false},
    {"VfxCamUBO", 96, false},
    {"VfxInstVB", 76800, true},
    {"MeshInstVB", 524288, true},
    {"PostUBO", 112, false},
}};

WGPUTextureView make_view(WGPUTexture texture, WGPUTextureViewDimension dim, std::uint32_t base_layer,
                          std::uint32_t layers, WGPUTextureAspect aspect) {
    WGPUTextureViewDescriptor d{};
    d.dimension = dim;
    d.baseMipLevel = 0;
    d.mipLevelCount = 1;
    d.baseArrayLayer = base_layer;
    d.arrayLayerCount = layers;
    d.aspect = aspect;
    return wgpuTextureCreateView(texture, &d);
}

WGPUTexture make_texture(WGPUDevice device, const char* label, std::uint32_t w, std::uint32_t h, std::uint32_t layers,
                         WGPUTextureFormat format, WGPUTextureUsage usage) {
    WGPUTextureDescriptor d{};
    if (label != nullptr) d.label = sv(label);
    d.usage = usage;
    d.dimension = WGPUTextureDimension_2D;
    d.size = {w, h, layers};
    d.format = format;
    d.mipLevelCount = 1;
    d.sampleCount = 1;
    return wgpuDeviceCreateTexture(device, &d);
}

WGPUBindGroupLayoutEntry uniform_entry(std::uint32_t binding, WGPUShaderStage stages, bool dynamic, std::uint64_t min_size) {
    WGPUBindGroupLayoutEntry e{};
    e.binding = binding;
    e.visibility = stages;
    e.buffer.type = WGPUBufferBindingType_Uniform;
    e.buffer.hasDynamicOffset = dynamic ? 1u : 0u;
    e.buffer.minBindingSize = min_size;
    return e;
}

WGPUBindGroupLayoutEntry storage_entry(std::uint32_t binding, WGPUShaderStage stages) {
    WGPUBindGroupLayoutEntry e{};
    e.binding = binding;
    e.visibility = stages;
    e.buffer.type = WGPUBufferBindingType_ReadOnlyStorage;
    return e;
}

WGPUBindGroupLayoutEntry texture_entry(std::uint32_t binding, WGPUTextureSampleType type, WGPUTextureViewDimension dim) {
    WGPUBindGroupLayoutEntry e{};
    e.binding = binding;
    e.visibility = WGPUShaderStage_Fragment;
    e.texture.sampleType = type;
    e.texture.viewDimension = dim;
    return e;
}

WGPUBindGroupLayoutEntry sampler_entry(std::uint32_t binding, WGPUSamplerBindingType type) {
    WGPUBindGroupLayoutEntry e{};
    e.binding = binding;
    e.visibility = WGPUShaderStage_Fragment;
    e.sampler.type = type;
    return e;
}

WGPUBindGroupEntry buffer_binding(std::uint32_t binding, WGPUBuffer buffer, std::uint64_t size, std::uint64_t offset = 0) {
    WGPUBindGroupEntry e{};
    e.binding = binding;
    e.buffer = buffer;
    e.offset = offset;
    e.size = size;
    return e;
}
WGPUBindGroupEntry view_binding(std::uint32_t binding, WGPUTextureView view) {
    WGPUBindGroupEntry e{};
    e.binding = binding;
    e.textureView = view;
    return e;
}
WGPUBindGroupEntry sampler_binding(std::uint32_t binding, WGPUSampler sampler) {
    WGPUBindGroupEntry e{};
    e.binding = binding;
    e.sampler = sampler;
    return e;
}

WGPUBindGroup make_group(WGPUDevice device, WGPUBindGroupLayout layout, std::initializer_list<WGPUBindGroupEntry> entries) {
    const std::vector<WGPUBindGroupEntry> list(entries);
    WGPUBindGroupDescriptor d{};
    d.layout = layout;
    d.entryCount = list.size();
    d.entries = list.data();
    return wgpuDeviceCreateBindGroup(device, &d);
}

// WebGPU accepts an anisotropy above 1 only when all three filters are linear, so a caller that
// raises it must also pass a linear `mip`. A `compare` other than Undefined makes a comparison
// sampler, which fits only a layout entry of the Comparison type.
WGPUSampler make_sampler(WGPUDevice device, WGPUAddressMode address, WGPUMipmapFilterMode mip, WGPUCompareFunction compare,
                         std::uint16_t anisotropy) {
    WGPUSamplerDescriptor d{};
    d.addressModeU = d.addressModeV = d.addressModeW = address;
    d.magFilter = WGPUFilterMode_Linear;
    d.minFilter = WGPUFilterMode_Linear;
    d.mipmapFilter = mip;
    d.lodMinClamp = 0.0f;
    d.lodMaxClamp = 32.0f;
    d.compare = compare;
    d.maxAnisotropy = anisotropy;
    return wgpuDeviceCreateSampler(device, &d);
}

/// Nearest-neighbour copy of an RGBA8 image to a smaller size.
std::vector<std::uint8_t> downsize_rgba(const std::uint8_t* src, std::uint32_t w, std::uint32_t h, std::uint32_t nw,
                                        std::uint32_t nh) {
    std::vector<std::uint8_t> out(std::size_t(nw) * nh * 4);
    for (std::uint32_t y = 0; y < nh; ++y) {
        // Rounding down keeps the source row inside the image: from 100 rows to 64, the last row
        // 63 reads 63 * 100 / 64 = 98. The 64-bit product cannot overflow for large sides.
        const std::uint64_t sy = std::uint64_t(y) * h / nh;
        for (std::uint32_t x = 0; x < nw; ++x) {
            const std::uint64_t sx = std::uint64_t(x) * w / nw;
            std::memcpy(&out[(std::size_t(y) * nw + x) * 4], src + (sy * w + sx) * 4, 4);
        }
    }
    return out;
}

// The vertex layouts of the mesh pipelines (the 80-byte vertex), the instances and the particles.
constexpr std::array<WGPUVertexAttribute, 6> kMeshAttributes{{
    {nullptr, WGPUVertexFormat_Float32x3, 0, 0},
    {nullptr, WGPUVertexFormat_Float32x3, 12, 1},
    {nullptr, WGPUVertexFormat_Float32x2, 24, 2},
    {nullptr, WGPUVertexFormat_Float32x4, 32, 3},
    {nullptr, WGPUVertexFormat_Uint32x4, 48, 4},
    {nullptr, WGPUVertexFormat_Float32x4, 64, 5},
}};
// The shader locations continue at 6 because the instanced pipeline binds this layout next to the
// mesh layout, which already uses 0 to 5. The two attributes fill the 32-byte stride given in
// issue_pipelines.
constexpr std::array<WGPUVertexAttribute, 2> kInstanceAttributes{{
    {nullptr, WGPUVertexFormat_Float32x4, 0, 6},
    {nullptr, WGPUVertexFormat_Float32x4, 16, 7},
}};
// Particles are drawn without a mesh buffer, so the locations start at 0 again. The three
// four-float attributes at offsets 0, 16 and 32 fill the 48-byte stride.
constexpr std::array<WGPUVertexAttribute, 3> kParticleAttributes{{
    {nullptr, WGPUVertexFormat_Float32x4, 0, 0},
    {nullptr, WGPUVertexFormat_Float32x4, 16, 1},
    {nullptr, WGPUVertexFormat_Float32x4, 32, 2},
}};

}  // namespace

// --- detail ---------------------------------------------------------------------------------------------

namespace detail {

// The group goes first, then each view before its texture, so users are let go before what they
// use. The entry can be filled again afterwards, since every handle is null.
void GpuTextureEntry::release() {
    release_handle(bind_group, wgpuBindGroupRelease);
    release_handle(albedo_view, wgpuTextureViewRelease);
    release_handle(albedo, wgpuTextureRelease);
    release_handle(normal_view, wgpuTextureViewRelease);
    release_handle(normal, wgpuTextureRelease);
    release_handle(orm_view, wgpuTextureViewRelease);
    release_handle(orm, wgpuTextureRelease);
}

// Setting the index count to zero makes a released slot look like one that was never uploaded.
void GpuMeshEntry::release() {
    for (GpuMeshSlot& slot : lods) {
        release_handle(slot.vertices, wgpuBufferRelease);
        release_handle(slot.indices, wgpuBufferRelease);
        release_handle(slot.edges, wgpuBufferRelease);
        slot.index_count = 0;
    }
}

WGPUBuffer create_buffer(WGPUDevice device, const char* label, std::uint64_t size, WGPUBufferUsage usage) {
    WGPUBufferDescriptor d{};
    d.label = sv(label);
    d.usage = usage;
    // A request for zero or a few bytes still gets 16, so the buffer can be created and bound.
    // Code that asks the buffer for its size sees the raised value.
    d.size = std::max<std::uint64_t>(size, 16);
    d.mappedAtCreation = 0;
    return wgpuDeviceCreateBuffer(device, &d);
}

// A file that cannot be opened and an empty one both give an empty string, and issue_pipelines
// reports either as missing. Binary mode leaves the line ends as they are in the file.
std::string load_text_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace detail

// Only the preset differs between these sets. Their side is kStartUpTextureSide, the size of the
// maps make_start_up_entry makes, so a set made here can be written straight into such an entry.
PbrTextureSet renderer_start_up_texture(PbrMaterialPreset preset) {
    PbrTexParams params;
    params.preset = preset;
    params.size = kStartUpTextureSide;
    params.normal_strength = 2.2f;
    params.roughness = 0.55f;
    params.metallic = 0.15f;
    params.seed = 42;
    return generate_pbr_texture_set(params);
}

// --- shader folder ----------------------------------------------------------------------------------------

std::filesystem::path resolve_shader_directory(std::string_view program_path) {
    namespace fs = std::filesystem;
    // One file stands for the whole folder: a folder with pbr.wgsl but without the others is
    // accepted here, and issue_pipelines then names the one it misses. The error_code overload
    // keeps a file system error from throwing, and the folder then counts as not found.
    const auto holds_shaders = [](const fs::path& folder) {
        std::error_code ec;
        return fs::exists(folder / "pbr.wgsl", ec);
    };
    std::error_code ec;
    // The folders are tried in order: the bundle's Resources next to the program's folder,
    // `shaders` beside the program, `shaders` under the working directory, then the fallback
    // folder if one was compiled in. An empty program path or one that cannot be resolved skips
    // the first two.
    if (!program_path.empty()) {
        const fs::path canonical = fs::weakly_canonical(fs::path(program_path), ec);
        if (!ec) {
            const fs::path dir = canonical.parent_path();
            const fs::path bundle = dir / ".." / "Resources" / "shaders";
            if (holds_shaders(bundle)) {
                // This error code is separate from `ec` because failing to tidy the path is no
                // reason to reject the folder: the shaders were found, so the path with its `..`
                // is returned as it is.
                std::error_code ec2;
                const fs::path c = fs::weakly_canonical(bundle, ec2);
                return ec2 ? bundle : c;
            }
            const fs::path beside = dir / "shaders";
            if (holds_shaders(beside)) return beside;
        }
    }
    if (holds_shaders(fs::path("shaders"))) {
        const fs::path c = fs::weakly_canonical(fs::path("shaders"), ec);
        return ec ? fs::path("shaders") : c;
    }
#ifdef QUOR_SHADER_FALLBACK_DIR
    if (holds_shaders(fs::path(QUOR_SHADER_FALLBACK_DIR))) return fs::path(QUOR_SHADER_FALLBACK_DIR);
#endif
    // Nothing was found. The caller still gets a path, and the failure shows later as a missing
    // shader file when the pipelines are issued.
    return fs::path("shaders");
}

// --- Impl: life cycle -------------------------------------------------------------------------------------

RendererGpuState::~RendererGpuState() {
    // The caches and targets go first, then pipelines, groups, layouts and buffers, and the shared
    // textures and samplers last, so holders are released before what they hold. The device and
    // queue are not released here, as they were handed to the constructor.
    for (auto& [name, entry] : mesh_cache) entry.release();
    for (auto& [name, entry] : texture_cache) entry.release();
    default_texture.release();
    release_targets();
    for (WGPURenderPipeline& p : pipelines) release_handle(p, wgpuRenderPipelineRelease);
    for (WGPUBindGroup& g : groups) release_handle(g, wgpuBindGroupRelease);
    for (WGPUBindGroup& g : object_slot_groups) release_handle(g, wgpuBindGroupRelease);
    for (WGPUBindGroup& g : skin_slot_groups) release_handle(g, wgpuBindGroupRelease);
    for (WGPUBindGroup& g : cascade_slot_groups) release_handle(g, wgpuBindGroupRelease);
    for (WGPUBindGroupLayout& l : layouts) release_handle(l, wgpuBindGroupLayoutRelease);
    for (WGPUBuffer& b : buffers) release_handle(b, wgpuBufferRelease);
    release_handle(shadow_casters_group, wgpuBindGroupRelease);
    release_handle(shadow_casters_buffer, wgpuBufferRelease);
    for (WGPUTextureView& v : shadow_layer_views) release_handle(v, wgpuTextureViewRelease);
    release_handle(shadow_array_view, wgpuTextureViewRelease);
    release_handle(shadow_texture, wgpuTextureRelease);
    release_handle(material_sampler, wgpuSamplerRelease);
    release_handle(clamp_sampler, wgpuSamplerRelease);
    release_handle(shadow_sampler, wgpuSamplerRelease);
}

// With `defer`, only the samplers and layouts are made now, and the costly rest waits for set_up.
// Without it, set_up runs at once and the result says whether the renderer can draw. A missing
// device or queue stops it before anything is made.
bool RendererGpuState::init(const std::filesystem::path& folder, bool defer) {
    if (device == nullptr || queue == nullptr) return false;
    shader_dir = folder;
    WGPULimits limits{};
    // A failed query, or a limit under 64, keeps the default of max_texture_size. The value is the
    // upper bound of clamps whose lower bound is 64, and std::clamp needs the lower bound not to
    // exceed the upper.
    if (wgpuDeviceGetLimits(device, &limits) == WGPUStatus_Success && limits.maxTextureDimension2D >= 64) {
        max_texture_size = limits.maxTextureDimension2D;
    }
    create_upload_objects();
    set_up_pending = defer;
    if (!defer) set_up(nullptr);
    return valid;
}

// Starts a deferred set-up without completing it. set_up_pending stays true, so finish_set_up
// still has to run, and there set_up collects the pipelines issued here and does not issue them
// again. Calling this twice does nothing the second time, as pipelines_issued is then set.
void RendererGpuState::begin_set_up() {
    if (!set_up_pending || pipelines_issued) return;
    issue_pipelines(nullptr);  // a failure is met again by set_up
    create_frame_objects();
}

void RendererGpuState::make_targets_during_set_up() {
    // The targets' post group binds the post buffer and the clamp sampler, so the frame objects
    // must exist first. Once init has finished, resizing is ensure_size's task and this does
    // nothing.
    if (frame_objects_made && !init_finished) recreate_targets(width, height);
}

bool RendererGpuState::set_up(std::string* error) {
    // Cleared before the work, so a deferred set-up that fails is not run again by finish_set_up.
    // After a failure the way back is a shader reload, which calls finish_init once the pipelines
    // build.
    set_up_pending = false;
    create_frame_objects();
    // Pipelines that begin_set_up already issued are only collected; otherwise they are issued
    // here first. If issuing fails, the short circuit skips collecting, and `error` keeps the
    // reason from the failed issue.
    if (!(pipelines_issued || issue_pipelines(error)) || !collect_pipelines(error)) {
        // Broken files are not retried until they change again.
        snapshot_shader_mtimes();
        return false;
    }
    finish_init();
    return true;
}

void RendererGpuState::finish_init() {
    for (std::uint8_t p = 0; p < kStartUpTextureCount; ++p) {
        const auto preset = static_cast<PbrMaterialPreset>(p);
        const std::string id(pbr_preset_id(preset));
        // Names already in the cache are left alone: the caller may have uploaded a texture of its
        // own, or take_start_up_textures may have made the maps and be waiting for their texels.
        // Only what is missing is generated here, on the calling thread.
        if (texture_cache.find(id) == texture_cache.end()) upload_texture(id, renderer_start_up_texture(preset));
    }
    // Targets made while the set-up was under way at this size are kept.
    if (display_texture == nullptr || wgpuTextureGetWidth(display_texture) != width || wgpuTextureGetHeight(display_texture) != height)
        recreate_targets(width, height);
    // The two flags differ: init_finished says that the targets and textures are in place, so
    // ensure_size may remake targets from now on, while `valid` also needs all pipelines and a
    // display view and is what is_valid reports.
    init_finished = true;
    valid = std::all_of(pipelines.begin(), pipelines.end(), [](WGPURenderPipeline p) { return p != nullptr; }) &&
            display_view != nullptr;
}

void RendererGpuState::create_upload_objects() {
    // Material textures repeat, so coordinates outside 0 to 1 tile. The post pass clamps, so
    // samples at the image's border do not wrap round to the far side. The shadow sampler compares
    // a reference depth with the stored one and passes when it is less or equal.
    material_sampler = make_sampler(device, WGPUAddressMode_Repeat, WGPUMipmapFilterMode_Linear, WGPUCompareFunction_Undefined, 4);
    clamp_sampler = make_sampler(device, WGPUAddressMode_ClampToEdge, WGPUMipmapFilterMode_Linear, WGPUCompareFunction_Undefined, 1);
    shadow_sampler = make_sampler(device, WGPUAddressMode_ClampToEdge, WGPUMipmapFilterMode_Nearest, WGPUCompareFunction_LessEqual, 1);

    const WGPUShaderStage vf = WGPUShaderStage_Vertex | WGPUShaderStage_Fragment;
    const auto make_layout = [&](std::initializer_list<WGPUBindGroupLayoutEntry> entries) {
        const std::vector<WGPUBindGroupLayoutEntry> list(entries);
        WGPUBindGroupLayoutDescriptor d{};
        d.entryCount = list.size();
        d.entries = list.data();
        return wgpuDeviceCreateBindGroupLayout(device, &d);
    };
    // The groups of one uniform buffer (an object's record, a skin palette, a cascade's matrix, the sky, the
    // particles' camera) share one layout: the library keeps one of equal layouts, so they share one pool of sets,
    // and the software driver makes every set a pool holds when the pool is made (hundreds for a layout of one
    // entry). The sizes a shader reads are checked when it draws.
    const WGPUBindGroupLayoutEntry one_uniform = uniform_entry(0, vf, false, 0);
    WGPUBindGroupLayoutEntry lights = uniform_entry(3, WGPUShaderStage_Fragment, false, 0);
    // Binding numbers, types and stages here must agree both with the shaders and with the groups
    // made later. This layout is filled as kFrameGroup in create_frame_objects: camera buffer,
    // shadow array, comparison sampler, lights buffer. A mismatch shows as a failed group or
    // pipeline, not at this call.
    layouts[kFrame] = make_layout({uniform_entry(0, vf, false, 0),
                                   texture_entry(1, WGPUTextureSampleType_Depth, WGPUTextureViewDimension_2DArray),
                                   sampler_entry(2, WGPUSamplerBindingType_Comparison), lights});
    layouts[kObjects] = make_layout({one_uniform});
    layouts[kSkin] = make_layout({one_uniform});
    layouts[kMaterial] = make_layout({texture_entry(0, WGPUTextureSampleType_Float, WGPUTextureViewDimension_2D),
                                      sampler_entry(1, WGPUSamplerBindingType_Filtering),
                                      texture_entry(2, WGPUTextureSampleType_Float, WGPUTextureViewDimension_2D),
                                      texture_entry(3, WGPUTextureSampleType_Float, WGPUTextureViewDimension_2D)});
    layouts[kCascade] = make_layout({one_uniform});
    // Storage buffers let the vertex shader index any object record, skin palette or caster entry
    // itself, so the shadow pass does not need another bind group for each object.
    layouts[kShadowCasters] = make_layout({storage_entry(0, WGPUShaderStage_Vertex), storage_entry(1, WGPUShaderStage_Vertex),
                                           storage_entry(2, WGPUShaderStage_Vertex)});
    layouts[kSky] = make_layout({one_uniform});
    layouts[kVfx] = make_layout({one_uniform});
    WGPUBindGroupLayoutEntry post_ubo = uniform_entry(0, WGPUShaderStage_Fragment, false, 0);
    layouts[kPost] = make_layout({post_ubo, texture_entry(1, WGPUTextureSampleType_Float, WGPUTextureViewDimension_2D),
                                  sampler_entry(2, WGPUSamplerBindingType_Filtering),
                                  texture_entry(3, WGPUTextureSampleType_Depth, WGPUTextureViewDimension_2D)});
}

void RendererGpuState::create_frame_objects() {
    // Both begin_set_up and set_up call this, so the flag makes the second call return at once.
    // Otherwise every buffer and texture would be made twice and the first handles lost.
    if (frame_objects_made) return;
    frame_objects_made = true;
    // The CPU copies mirror the GPU buffers: 1048576 bytes is the size of ObjectsDynUBO, and 8192
    // matrices of 64 bytes are the 524288 bytes of SkinDynUBO. Changing a size in kFixedBuffers
    // means changing it here too.
    object_staging.assign(1048576, 0);
    skin_staging.assign(8192, Mat4{});
    shadow_texture = make_texture(device, "QuorCsmShadowMapArray", kShadowMapSize, kShadowMapSize, 3, WGPUTextureFormat_Depth32Float,
                                  WGPUTextureUsage_TextureBinding | WGPUTextureUsage_RenderAttachment);
    // The same texture gets two kinds of view: one over all three layers for the lit shaders to
    // sample, and below it one for each layer, because a render pass attachment may cover a single
    // layer only.
    shadow_array_view = make_view(shadow_texture, WGPUTextureViewDimension_2DArray, 0, 3, WGPUTextureAspect_DepthOnly);
    for (std::uint32_t k = 0; k < 3; ++k) {
        shadow_layer_views[k] = make_view(shadow_texture, WGPUTextureViewDimension_2D, k, 1, WGPUTextureAspect_DepthOnly);
    }

    for (std::size_t i = 0; i < kFixedBufferCount; ++i) {
        const FixedBufferSpec& spec = kFixedBuffers[i];
        WGPUBufferUsage usage = spec.vertex ? WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst | WGPUBufferUsage_CopySrc
                                            : WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst | WGPUBufferUsage_CopySrc;
        // The shadow passes read object records and skin palettes by instance.
        if (i == std::size_t(RendererFixedBuffer::Objects) || i == std::size_t(RendererFixedBuffer::Skin)) usage |= WGPUBufferUsage_Storage;
        buffers[i] = detail::create_buffer(device, spec.label, spec.size, usage);
    }
    shadow_casters_buffer = detail::create_buffer(device, "ShadowCastersSB", 3 * kMaxObjectRecords * sizeof(std::uint32_t),
                                                  WGPUBufferUsage_Storage | WGPUBufferUsage_CopyDst);
    // Fills the first skin slot with the default matrices that skin_staging was just assigned: 64
    // matrices of 64 bytes are the 4096 bytes skin_group binds for slot 0.
    wgpuQueueWriteBuffer(queue, buffer(RendererFixedBuffer::Skin), 0, skin_staging.data(), 64 * sizeof(Mat4));

    groups[kFrameGroup] = make_group(device, layouts[kFrame],
                                     {buffer_binding(0, buffer(RendererFixedBuffer::Camera), 384), view_binding(1, shadow_array_view),
                                      sampler_binding(2, shadow_sampler), buffer_binding(3, buffer(RendererFixedBuffer::Lights), 784)});
    for (std::uint32_t k = 0; k < 3; ++k) {
        // Each cascade binds one 64-byte matrix at its own slot of the shared buffer. Uniform
        // offsets must follow the device's alignment, 256 bytes by default, which is why the
        // buffer has 768 bytes for three matrices and not 192.
        cascade_slot_groups[k] = make_group(device, layouts[kCascade],
                                            {buffer_binding(0, buffer(RendererFixedBuffer::Cascades), 64, k * kUniformSlotBytes)});
    }
    // Unlike the slot groups, this binds the object and skin buffers whole, with the sizes of
    // table entries 3 and 4. That is why create_frame_objects adds the storage usage to just those
    // two.
    shadow_casters_group = make_group(device, layouts[kShadowCasters],
                                      {buffer_binding(0, buffer(RendererFixedBuffer::Objects), kFixedBuffers[3].size),
                                       buffer_binding(1, buffer(RendererFixedBuffer::Skin), kFixedBuffers[4].size),
                                       buffer_binding(2, shadow_casters_buffer, 3 * kMaxObjectRecords * sizeof(std::uint32_t))});
    groups[kSkyGroup] = make_group(device, layouts[kSky], {buffer_binding(0, buffer(RendererFixedBuffer::Sky), 128)});
    groups[kVfxGroup] = make_group(device, layouts[kVfx], {buffer_binding(0, buffer(RendererFixedBuffer::VfxCamera), 96)});

    // What a material without a texture samples.
    PbrTextureSet white;
    white.width = 1;
    white.height = 1;
    white.albedo = {255, 255, 255, 255};
    // A normal map stores -1 to 1 as 0 to 255, so 128, 128, 255 is very nearly (0, 0, 1): a flat
    // surface that leaves the mesh's own normal in charge.
    white.normal = {128, 128, 255, 255};
    white.orm = {255, 255, 255, 255};
    default_texture = build_texture_entry(white);
}

// A slot's group is made at its first use and kept, so later frames only look it up. Slot 5 binds
// 128 bytes starting at 5 * kUniformSlotBytes. The slot must lie within the 1048576-byte buffer,
// which is not checked here, and the returned group stays owned by the vector.
WGPUBindGroup RendererGpuState::object_group(std::uint32_t slot) {
    if (slot >= object_slot_groups.size()) object_slot_groups.resize(slot + 1, nullptr);
    WGPUBindGroup& g = object_slot_groups[slot];
    if (g == nullptr) {
        g = make_group(device, layouts[kObjects],
                       {buffer_binding(0, buffer(RendererFixedBuffer::Objects), 128, std::uint64_t(slot) * kUniformSlotBytes)});
    }
    return g;
}

// Works like object_group, with palettes of 64 matrices: 64 * 64 = 4096 bytes a slot. The buffer's
// 524288 bytes hold 128 of them, so valid slots run from 0 to 127, and slot 2 starts at byte 8192.
WGPUBindGroup RendererGpuState::skin_group(std::uint32_t slot) {
    if (slot >= skin_slot_groups.size()) skin_slot_groups.resize(slot + 1, nullptr);
    WGPUBindGroup& g = skin_slot_groups[slot];
    if (g == nullptr) {
        g = make_group(device, layouts[kSkin], {buffer_binding(0, buffer(RendererFixedBuffer::Skin), 4096, std::uint64_t(slot) * 4096)});
    }
    return g;
}

// The post group refers to the HDR and depth views, so it is released before them. It cannot
// outlast a resize and is made anew with the targets.
void RendererGpuState::release_targets() {
    release_handle(post_group, wgpuBindGroupRelease);
    release_handle(hdr_view, wgpuTextureViewRelease);
    release_handle(hdr_texture, wgpuTextureRelease);
    release_handle(display_view, wgpuTextureViewRelease);
    release_handle(display_texture, wgpuTextureRelease);
    release_handle(depth_view, wgpuTextureViewRelease);
    release_handle(depth_texture, wgpuTextureRelease);
}

void RendererGpuState::recreate_targets(std::uint32_t w, std::uint32_t h) {
    release_targets();
    // The requested size may be changed here, so the fields, not the arguments, hold the real
    // size. A request of 10 by 5000 on a device with a limit of 4096 gives 64 by 4096.
    width = std::clamp<std::uint32_t>(w, 64, max_texture_size);
    height = std::clamp<std::uint32_t>(h, 64, max_texture_size);
    const WGPUTextureUsage attach = WGPUTextureUsage_TextureBinding | WGPUTextureUsage_RenderAttachment;
    hdr_texture = make_texture(device, nullptr, width, height, 1, WGPUTextureFormat_RGBA16Float, attach);
    hdr_view = make_view(hdr_texture, WGPUTextureViewDimension_2D, 0, 1, WGPUTextureAspect_All);
    // CopySrc is needed on this texture alone, as read_viewport_rgba copies from it. All three
    // targets can be sampled as well as drawn to, since the post pass reads the HDR colour and the
    // depth.
    display_texture = make_texture(device, nullptr, width, height, 1, display_format, attach | WGPUTextureUsage_CopySrc);
    display_view = make_view(display_texture, WGPUTextureViewDimension_2D, 0, 1, WGPUTextureAspect_All);
    depth_texture = make_texture(device, nullptr, width, height, 1, WGPUTextureFormat_Depth32Float, attach);
    depth_view = make_view(depth_texture, WGPUTextureViewDimension_2D, 0, 1, WGPUTextureAspect_DepthOnly);
    post_group = make_group(device, layouts[kPost],
                            {buffer_binding(0, buffer(RendererFixedBuffer::Post), 112), view_binding(1, hdr_view),
                             sampler_binding(2, clamp_sampler), view_binding(3, depth_view)});
}

// --- Impl: shaders and pipelines ----------------------------------------------------------------------------

void RendererGpuState::snapshot_shader_mtimes() {
    for (std::size_t i = 0; i < detail::kShaderNames.size(); ++i) {
        std::error_code ec;
        const auto t = std::filesystem::last_write_time(shader_dir / detail::kShaderNames[i], ec);
        // A file whose time cannot be read keeps its earlier entry. When it can be read again with
        // another time, check_hot_reload_shaders sees a change.
        if (!ec) shader_mtimes[i] = t;
    }
}

// Issues and collects in one go, for a reload. Pipelines in use are replaced only in
// collect_pipelines and only when all new ones were made, so a reload that fails leaves the
// renderer drawing with the old ones.
bool RendererGpuState::build_pipelines(std::string* error) { return issue_pipelines(error) && collect_pipelines(error); }

bool RendererGpuState::issue_pipelines(std::string* error) {
    // Reset first, so that every early return leaves it false and collect_pipelines refuses to
    // run. The reason is kept in pipeline_issue_error because collect_pipelines reports it when it
    // is called without issued pipelines.
    pipelines_issued = false;
    const auto fail = [&](std::string why) {
        pipeline_issue_error = std::move(why);
        if (error) *error = pipeline_issue_error;
        return false;
    };
    // All six files are read before any module is made, so a missing file ends the attempt without
    // work on the device.
    std::array<std::string, 6> sources;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::filesystem::path path = shader_dir / detail::kShaderNames[i];
        sources[i] = detail::load_text_file(path);
        if (sources[i].empty()) return fail("Missing shader file: " + detail::echoed_path(path.string(), detail::kNoQuote));
    }
    // These values index `sources`, `modules` and detail::kShaderNames alike, so their order must
    // be the order of the names there. Reordering one without the other would build pipelines from
    // the wrong file.
    enum { kPbrFile, kShadowFile, kSkyFile, kVfxFile, kPostFile, kInstancedFile };

    const WGPUVertexBufferLayout mesh_layout{nullptr, WGPUVertexStepMode_Vertex, sizeof(Vertex), kMeshAttributes.size(),
                                             kMeshAttributes.data()};
    const WGPUVertexBufferLayout instance_layout{nullptr, WGPUVertexStepMode_Instance, 32, kInstanceAttributes.size(),
                                                 kInstanceAttributes.data()};
    const WGPUVertexBufferLayout particle_layout{nullptr, WGPUVertexStepMode_Instance, 48, kParticleAttributes.size(),
                                                 kParticleAttributes.data()};
    // Buffer slot 0 takes the mesh vertices and slot 1 the instances, and a draw has to bind its
    // vertex buffers in the same order.
    const WGPUVertexBufferLayout instanced_layouts[2] = {mesh_layout, instance_layout};

    // Colour is mixed by the source's alpha: a source of 0.8 at alpha 0.25 over 0.4 gives 0.8 *
    // 0.25 + 0.4 * 0.75 = 0.5. Alpha uses the factor One, so coverage adds up: 0.25 over an opaque
    // 1 gives 0.25 + 0.75 = 1.
    WGPUBlendState alpha_blend{};
    alpha_blend.color = {WGPUBlendOperation_Add, WGPUBlendFactor_SrcAlpha, WGPUBlendFactor_OneMinusSrcAlpha};
    alpha_blend.alpha = {WGPUBlendOperation_Add, WGPUBlendFactor_One, WGPUBlendFactor_OneMinusSrcAlpha};

    // One row of the pipeline table, holding what differs between pipelines; whatever they share
    // is set in `issue`. The position of a layout in `groups` is the group number in the shader.
    // The layouts and buffer descriptions are borrowed, so they must live until the pipeline has
    // been issued.
    struct PipelineSpec {
        const char* label;
        int module;
        const char* vs;
        const char* fs;  // null: no fragment stage
        std::vector<WGPUBindGroupLayout> groups;
        std::size_t buffer_count;
        const WGPUVertexBufferLayout* buffers;
        WGPUCullMode cull;
        int depth;  // 0 none, 1 write, 2 test only
        bool bias;
        WGPUTextureFormat target;
        bool blend;
        WGPUPrimitiveTopology topology = WGPUPrimitiveTopology_TriangleList;
    };
    // Row i becomes pipelines[i], so the rows must stay in the order of the pipeline indices used
    // for drawing. The wire pipeline repeats the lit one's shaders, groups and depth mode, and
    // differs in drawing a line list, which the edge index buffer of upload_mesh_slot supplies.
    const PipelineSpec specs[kPipelineCount] = {
        {"QuorShadowPipeline", kShadowFile, "vs_shadow", nullptr, {layouts[kCascade], layouts[kShadowCasters]}, 1,
         &mesh_layout, WGPUCullMode_Back, 1, true, WGPUTextureFormat_Undefined, false},
        {"QuorSkyPipeline", kSkyFile, "vs_sky", "fs_sky", {layouts[kSky]}, 0, nullptr, WGPUCullMode_None, 2, false,
         WGPUTextureFormat_RGBA16Float, false},
        {"QuorPbrHdrPipeline", kPbrFile, "vs_main", "fs_main",
         {layouts[kFrame], layouts[kObjects], layouts[kSkin], layouts[kMaterial]}, 1, &mesh_layout, WGPUCullMode_None, 1,
         false, WGPUTextureFormat_RGBA16Float, true},
        {"QuorInstancedPipeline", kInstancedFile, "vs_instanced", "fs_instanced", {layouts[kFrame]}, 2, instanced_layouts,
         WGPUCullMode_Back, 1, false, WGPUTextureFormat_RGBA16Float, false},
        {"QuorVfxHdrPipeline", kVfxFile, "vs_vfx", "fs_vfx", {layouts[kVfx]}, 1, &particle_layout, WGPUCullMode_None, 2, false,
         WGPUTextureFormat_RGBA16Float, true},
        {"QuorPostAcesPipeline", kPostFile, "vs_post", "fs_post", {layouts[kPost]}, 0, nullptr, WGPUCullMode_None, 0, false,
         display_format, false},
        {"QuorWireHdrPipeline", kPbrFile, "vs_main", "fs_main",
         {layouts[kFrame], layouts[kObjects], layouts[kSkin], layouts[kMaterial]}, 1, &mesh_layout, WGPUCullMode_None, 1,
         false, WGPUTextureFormat_RGBA16Float, true, WGPUPrimitiveTopology_LineList},
    };

    std::array<WGPUShaderModule, 6> modules{};
    const auto issue = [&](std::size_t i) {
        const PipelineSpec& s = specs[i];
        WGPUPipelineLayoutDescriptor pl{};
        pl.bindGroupLayoutCount = s.groups.size();
        pl.bindGroupLayouts = s.groups.data();
        WGPUPipelineLayout layout = wgpuDeviceCreatePipelineLayout(device, &pl);

        WGPUDepthStencilState ds{};
        ds.format = WGPUTextureFormat_Depth32Float;
        // Mode 2 still tests against the depth of what was drawn before but leaves it unchanged,
        // which suits the sky and blended particles. LessEqual lets a fragment at exactly the
        // stored depth pass.
        ds.depthWriteEnabled = s.depth == 1 ? WGPUOptionalBool_True : WGPUOptionalBool_False;
        ds.depthCompare = WGPUCompareFunction_LessEqual;
        ds.stencilFront = {WGPUCompareFunction_Always, WGPUStencilOperation_Keep, WGPUStencilOperation_Keep, WGPUStencilOperation_Keep};
        ds.stencilBack = ds.stencilFront;
        ds.stencilReadMask = 0xFFFFFFFFu;
        ds.stencilWriteMask = 0xFFFFFFFFu;
        // Only the shadow pipeline asks for a bias. It pushes the stored depths slightly away from
        // the light, more on steep slopes, so that a lit surface does not shadow itself through
        // rounding.
        if (s.bias) {
            ds.depthBias = 2;
            ds.depthBiasSlopeScale = 2.0f;
            ds.depthBiasClamp = 0.0f;
        }
        WGPUColorTargetState target{};
        target.format = s.target;
        target.blend = s.blend ? &alpha_blend : nullptr;
        target.writeMask = WGPUColorWriteMask_All;
        WGPUFragmentState fragment{};
        fragment.module = modules[static_cast<std::size_t>(s.module)];
        if (s.fs != nullptr) fragment.entryPoint = sv(s.fs);
        fragment.targetCount = 1;
        fragment.targets = &target;

        WGPURenderPipelineDescriptor pd{};
        pd.label = sv(s.label);
        pd.layout = layout;
        pd.vertex.module = modules[static_cast<std::size_t>(s.module)];
        pd.vertex.entryPoint = sv(s.vs);
        pd.vertex.bufferCount = s.buffer_count;
        pd.vertex.buffers = s.buffers;
        pd.primitive.topology = s.topology;
        pd.primitive.frontFace = WGPUFrontFace_CCW;
        pd.primitive.cullMode = s.cull;
        // The post pass has no depth attachment: it samples the depth target through its bind
        // group, and a texture cannot be written as an attachment and sampled in the same pass.
        pd.depthStencil = s.depth != 0 ? &ds : nullptr;
        pd.multisample.count = 1;
        pd.multisample.mask = 0xFFFFFFFFu;
        pd.multisample.alphaToCoverageEnabled = 0;
        // Without a fragment stage the pipeline writes depth alone, and the colour target filled
        // in above is not used. This is how the shadow pipeline works, with its Undefined target
        // format.
        pd.fragment = s.fs != nullptr ? &fragment : nullptr;
        pending_pipelines[i] = gpu::PendingRenderPipeline(device, pd);
        pending_labels[i] = s.label;
        wgpuPipelineLayoutRelease(layout);
    };
    const auto release_modules = [&modules] {
        for (WGPUShaderModule& m : modules) release_handle(m, wgpuShaderModuleRelease);
    };
    // Each file's pipelines are issued as soon as its module is made, the files of the longest compiles (the
    // post pass's, then the lit one's) first: the slowest pipeline starts first and the set-up waits least.
    constexpr std::array<int, 6> kFileOrder{kPostFile, kPbrFile, kInstancedFile, kShadowFile, kSkyFile, kVfxFile};
    for (const int file : kFileOrder) {
        const auto f = static_cast<std::size_t>(file);
        std::string reason;
        modules[f] = gpu::create_wgsl_module(device, detail::kShaderNames[f], sources[f], &reason);
        if (modules[f] == nullptr) {
            std::fprintf(stderr, "quor renderer: %s\n", reason.c_str());
            // A module that does not compile ends the whole attempt, so the modules made before it
            // must be released here. The old pipelines are not touched.
            release_modules();
            pending_pipelines = {};  // those issued already are not waited for
            return fail(std::string("WGSL compile failed: ") + detail::kShaderNames[f]);
        }
        // `issue` reads the module from `modules`, so it may run only after the module of that
        // file has been made. One file can feed several pipelines: pbr serves both the lit and the
        // wire pipeline.
        for (std::size_t i = 0; i < kPipelineCount; ++i)
            if (specs[i].module == file) issue(i);
    }
    release_modules();  // the pipelines being made hold what they need
    pipelines_issued = true;
    return true;
}

bool RendererGpuState::collect_pipelines(std::string* error) {
    if (!pipelines_issued) {
        if (error) *error = pipeline_issue_error;
        return false;
    }
    // Cleared at once, because the pending pipelines can be taken one time only. Another collect
    // needs another issue before it.
    pipelines_issued = false;
    std::array<WGPURenderPipeline, kPipelineCount> built{};
    std::string detail_error;
    for (std::size_t i = 0; i < kPipelineCount; ++i) {
        std::string reason;
        // The loop goes on after a failure so that no pending pipeline is left behind. Just the
        // first failure is kept for the log, with its label in front.
        built[i] = pending_pipelines[i].take(&reason);
        if (built[i] == nullptr && detail_error.empty()) detail_error = std::string(pending_labels[i]) + ": " + reason;
    }
    // The exchange is all or nothing. If one pipeline failed, those that succeeded are released
    // and the current set stays, so pipelines from old and new shader text are never mixed.
    if (std::any_of(built.begin(), built.end(), [](WGPURenderPipeline p) { return p == nullptr; })) {
        for (WGPURenderPipeline& p : built) release_handle(p, wgpuRenderPipelineRelease);
        std::fprintf(stderr, "quor renderer: %s\n", detail_error.c_str());
        if (error) *error = "Pipeline creation failed during shader load";
        return false;
    }
    for (std::size_t i = 0; i < kPipelineCount; ++i) {
        release_handle(pipelines[i], wgpuRenderPipelineRelease);
        pipelines[i] = built[i];
    }
    // The times are noted only now that the files are in use, and the next hot-reload check
    // compares against them.
    snapshot_shader_mtimes();
    return true;
}

// --- Impl: textures and meshes ------------------------------------------------------------------------------

namespace {

/// An RGBA8 map of a texture set, sampled by the material pipelines and written by the queue.
WGPUTexture make_map_texture(WGPUDevice device, std::uint32_t width, std::uint32_t height) {
    return make_texture(device, nullptr, width, height, 1, WGPUTextureFormat_RGBA8Unorm,
                        WGPUTextureUsage_TextureBinding | WGPUTextureUsage_CopyDst);
}

// A queue write has no 256-byte row rule, so the rows can be packed tightly. The data must hold
// width * height * 4 bytes, and it is copied before the call returns, so a temporary vector may be
// passed.
void write_map(WGPUQueue queue, WGPUTexture texture, const std::uint8_t* data, std::uint32_t width, std::uint32_t height) {
    WGPUTexelCopyTextureInfo dst{};
    dst.texture = texture;
    dst.mipLevel = 0;
    dst.aspect = WGPUTextureAspect_All;
    WGPUTexelCopyBufferLayout layout{};
    layout.offset = 0;
    layout.bytesPerRow = width * 4;
    layout.rowsPerImage = height;
    const WGPUExtent3D extent{width, height, 1};
    wgpuQueueWriteTexture(queue, &dst, data, std::size_t(width) * height * 4, &layout, &extent);
}

/// Whether every texel of a full albedo map is opaque.
bool albedo_opaque(const std::vector<std::uint8_t>& albedo, std::uint64_t texel_bytes) {
    // A map too short for its size is replaced by a white texel with alpha 255 in
    // build_texture_entry, so it counts as opaque here as well.
    if (albedo.size() < texel_bytes) return true;
    for (std::uint64_t i = 3; i < texel_bytes; i += 4)
        if (albedo[i] != 255) return false;
    return true;
}

/// The bit of a start-up texture's name in RendererGpuState::start_up_waiting; 0 for another name.
std::uint32_t start_up_bit(const std::string& name) {
    // The bit's position is the preset's value, so preset 2 gives 4. find_texture turns the bit
    // back into the preset by counting its trailing zeros.
    const std::optional<PbrMaterialPreset> preset = pbr_preset_from_id(name);
    return preset ? 1u << static_cast<std::uint8_t>(*preset) : 0u;
}

}  // namespace

// Makes the three maps and the material group of a set. A width or height of zero counts as 1, so
// an empty set still gives an entry that can be bound, made of fallback texels.
detail::GpuTextureEntry RendererGpuState::build_texture_entry(const PbrTextureSet& set) {
    detail::GpuTextureEntry entry;
    const std::uint32_t w = std::max<std::uint32_t>(set.width, 1);
    const std::uint32_t h = std::max<std::uint32_t>(set.height, 1);
    // Maps larger than the device allows are shrunk (nearest texel) to fit.
    const std::uint32_t longest = std::max(w, h);
    std::uint32_t tw = w, th = h;
    if (longest > max_texture_size) {
        // Both sides shrink by the same ratio: with a limit of 8192, a map of 16384 by 4096
        // becomes 8192 by 2048. The lower bound of 1 is for thin maps: 16384 by 1 would otherwise
        // round down to a height of 0.
        tw = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::uint64_t(w) * max_texture_size / longest));
        th = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::uint64_t(h) * max_texture_size / longest));
    }
    const std::uint64_t need = std::uint64_t(w) * h * 4;
    // Each map is judged on its own. One with fewer bytes than the set's size needs becomes a
    // single texel of the fallback colour, so a set with only an albedo still gets a flat normal
    // and a white ORM map.
    const auto make_map = [&](const std::vector<std::uint8_t>& pixels, std::array<std::uint8_t, 4> fallback,
                              WGPUTexture& texture, WGPUTextureView& view) {
        const bool full = pixels.size() >= need;
        std::vector<std::uint8_t> shrunk;
        const std::uint8_t* data = fallback.data();
        std::uint32_t cw = 1, ch = 1;
        if (full) {
            cw = tw;
            ch = th;
            data = pixels.data();
            if (tw != w || th != h) {
                shrunk = downsize_rgba(pixels.data(), w, h, tw, th);
                data = shrunk.data();
            }
        }
        texture = make_map_texture(device, cw, ch);
        write_map(queue, texture, data, cw, ch);
        view = wgpuTextureCreateView(texture, nullptr);
    };
    make_map(set.albedo, {255, 255, 255, 255}, entry.albedo, entry.albedo_view);
    entry.opaque = albedo_opaque(set.albedo, need);
    make_map(set.normal, {128, 128, 255, 255}, entry.normal, entry.normal_view);
    make_map(set.orm, {255, 255, 255, 255}, entry.orm, entry.orm_view);
    make_material_group(entry);
    return entry;
}

// The binding numbers follow the kMaterial layout: albedo 0, sampler 1, normal 2, ORM 3. The three
// views must exist before the call.
void RendererGpuState::make_material_group(detail::GpuTextureEntry& entry) {
    entry.bind_group = make_group(device, layouts[kMaterial],
                                  {view_binding(0, entry.albedo_view), sampler_binding(1, material_sampler),
                                   view_binding(2, entry.normal_view), view_binding(3, entry.orm_view)});
}

// The maps have their final size but no texels yet. find_texture fills these same textures at
// first use, so the views and the group made here stay good and nothing has to be created at that
// moment.
detail::GpuTextureEntry RendererGpuState::make_start_up_entry() {
    detail::GpuTextureEntry entry;
    for (auto [texture, view] : {std::pair{&entry.albedo, &entry.albedo_view}, std::pair{&entry.normal, &entry.normal_view},
                                 std::pair{&entry.orm, &entry.orm_view}}) {
        *texture = make_map_texture(device, kStartUpTextureSide, kStartUpTextureSide);
        *view = wgpuTextureCreateView(*texture, nullptr);
    }
    make_material_group(entry);
    return entry;
}

void RendererGpuState::upload_texture(const std::string& name, const PbrTextureSet& set) {
    if (start_up_waiting != 0) {
        start_up_waiting &= ~start_up_bit(name);  // this set takes the start-up one's place
        // Once no name waits any more, the future is dropped, so that this object no longer keeps
        // the generated sets in memory.
        if (start_up_waiting == 0) start_up_sets = {};
    }
    const auto it = texture_cache.find(name);
    // An entry of the same name is released before its successor is built. Views or groups copied
    // out of the old entry must not be used after this, so callers should look the texture up
    // again.
    if (it != texture_cache.end()) it->second.release();
    texture_cache[name] = build_texture_entry(set);
    ++texture_uploads;
}

// Returns null for an unknown name. The first lookup of a start-up texture whose texels are still
// awaited also uploads them, and it may block until the future is ready. Later lookups take the
// short way out, because the waiting bit is cleared.
detail::GpuTextureEntry* RendererGpuState::find_texture(const std::string& name) {
    const auto it = texture_cache.find(name);
    if (it == texture_cache.end()) return nullptr;
    const std::uint32_t bit = start_up_waiting != 0 ? start_up_bit(name) : 0u;
    if ((start_up_waiting & bit) == 0) return &it->second;
    start_up_waiting &= ~bit;
    // This copy keeps the shared result alive. `made` below refers to the vector inside it, which
    // could be freed when start_up_sets is emptied on the next line.
    const std::shared_future<std::vector<PbrTextureSet>> sets = start_up_sets;
    if (start_up_waiting == 0) start_up_sets = {};
    const std::vector<PbrTextureSet>& made = sets.get();
    // The reverse of start_up_bit: bit 4 has two trailing zeros and so means preset 2, which is
    // also the place of its set in the vector.
    const auto preset = static_cast<PbrMaterialPreset>(std::countr_zero(bit));
    const auto index = static_cast<std::size_t>(preset);
    // The vector may hold fewer sets than there are presets. Only then is the set generated here;
    // otherwise `missing` stays empty and the set is used by reference, without a copy.
    const PbrTextureSet missing = index < made.size() ? PbrTextureSet{} : renderer_start_up_texture(preset);
    const PbrTextureSet& set = index < made.size() ? made[index] : missing;
    detail::GpuTextureEntry& entry = it->second;
    const std::uint64_t need = std::uint64_t(kStartUpTextureSide) * kStartUpTextureSide * 4;
    // A set of another size gets maps of its own.
    if (set.width == kStartUpTextureSide && set.height == kStartUpTextureSide && set.albedo.size() >= need &&
        set.normal.size() >= need && set.orm.size() >= need) {
        write_map(queue, entry.albedo, set.albedo.data(), kStartUpTextureSide, kStartUpTextureSide);
        write_map(queue, entry.normal, set.normal.data(), kStartUpTextureSide, kStartUpTextureSide);
        write_map(queue, entry.orm, set.orm.data(), kStartUpTextureSide, kStartUpTextureSide);
        entry.opaque = albedo_opaque(set.albedo, need);
    } else {
        // The entry is rebuilt in place, so the pointer returned below still refers to the one in
        // the cache.
        entry.release();
        entry = build_texture_entry(set);
    }
    ++texture_uploads;
    return &entry;
}

detail::GpuMeshSlot RendererGpuState::upload_mesh_slot(const std::vector<Vertex>& vertices,
                                                         const std::vector<std::uint32_t>& indices) {
    detail::GpuMeshSlot slot;
    // No vertices or no indices gives an empty slot with null buffers and an index count of zero,
    // and it does not use up an upload number.
    if (vertices.empty() || indices.empty()) return slot;
    slot.vertex_bytes = vertices.size() * sizeof(Vertex);
    slot.index_bytes = indices.size() * sizeof(std::uint32_t);
    slot.vertices = detail::create_buffer(device, "MeshVB", slot.vertex_bytes, WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst);
    slot.indices = detail::create_buffer(device, "MeshIB", slot.index_bytes, WGPUBufferUsage_Index | WGPUBufferUsage_CopyDst);
    wgpuQueueWriteBuffer(queue, slot.vertices, 0, vertices.data(), slot.vertex_bytes);
    wgpuQueueWriteBuffer(queue, slot.indices, 0, indices.data(), slot.index_bytes);
    // Each triangle's three edges as lines, in triangle order, so that a range of triangles maps to twice its
    // index range here.
    std::vector<std::uint32_t> edges;
    edges.reserve(indices.size() / 3 * 6);
    // The bound skips one or two indices left over at the end: 7 indices give two triangles.
    // Triangle 1, at indices 3 to 5, fills edge indices 6 to 11.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        edges.insert(edges.end(), {a, b, b, c, c, a});
    }
    if (!edges.empty()) {
        const std::uint64_t edge_bytes = edges.size() * sizeof(std::uint32_t);
        slot.edges = detail::create_buffer(device, "MeshEdgeIB", edge_bytes, WGPUBufferUsage_Index | WGPUBufferUsage_CopyDst);
        wgpuQueueWriteBuffer(queue, slot.edges, 0, edges.data(), edge_bytes);
    }
    slot.index_count = static_cast<std::uint32_t>(indices.size());
    // The counter rises with each upload, so two uploads made by this renderer never carry the
    // same number, even under the same mesh name.
    slot.upload = ++mesh_uploads;
    return slot;
}

// Returns the cached mesh or uploads it with its levels of detail and textures at first use. Later
// changes in the registry are not noticed until invalidate_mesh drops the entry. Null means that
// neither the name nor the cube is registered.
detail::GpuMeshEntry* RendererGpuState::ensure_mesh(const std::string& name, const AssetRegistry& registry) {
    const auto found = mesh_cache.find(name);
    if (found != mesh_cache.end()) return &found->second;
    const MeshAsset* mesh = registry.get(name);
    // An unknown name is drawn as the cube, and the result is cached under the name that was asked
    // for. If the real mesh is registered later, invalidate_mesh has to be called before it
    // appears.
    if (mesh == nullptr) mesh = registry.get("cube");
    if (mesh == nullptr) return nullptr;
    detail::GpuMeshEntry entry;
    entry.lods[0] = upload_mesh_slot(mesh->vertices, mesh->indices);
    for (const LodMesh& lod : mesh->lods) {
        // Slot 0 is the full mesh, and only levels 1 and 2 have a slot beside it. Other levels in
        // the asset are passed over, here and in the bounds below.
        if (lod.level == 1 || lod.level == 2) {
            detail::GpuMeshSlot& slot = entry.lods[lod.level];
            release_handle(slot.vertices, wgpuBufferRelease);
            release_handle(slot.indices, wgpuBufferRelease);
            slot = upload_mesh_slot(lod.vertices, lod.indices);
        }
    }
    // The bounds and the box cover the vertices of every level that was uploaded, so they hold
    // whichever level is drawn, even if a simplified one reaches beyond the full mesh.
    std::vector<std::span<const Vertex>> vertex_lists{std::span<const Vertex>(mesh->vertices)};
    for (const LodMesh& lod : mesh->lods) {
        if (lod.level == 1 || lod.level == 2) vertex_lists.emplace_back(lod.vertices);
    }
    entry.bounds = vertex_bounds(vertex_lists);
    entry.box = vertex_box(vertex_lists);
    entry.submeshes = mesh->submeshes;
    entry.skinned = !mesh->skeleton.bones.empty();
    for (const auto& [id, set] : mesh->texture_sets) {
        if (texture_cache.find(id) == texture_cache.end()) upload_texture(id, set);
        // The first set names the mesh's texture; the others are uploaded too but do not change
        // that name. A name already in the cache keeps its texture, so meshes sharing an id share
        // one upload.
        if (!entry.has_texture) entry.texture_name = id;
        entry.has_texture = true;
    }
    // Embedded images count only when the mesh brings no texture sets. They are cached under the
    // mesh's name with a prefix, which keeps them apart from a texture that has the same name as
    // the mesh.
    if (mesh->texture_sets.empty() && (mesh->albedo_image || mesh->normal_image || mesh->orm_image)) {
        entry.has_texture = true;
        entry.texture_name = "glb:" + name;
        if (texture_cache.find(entry.texture_name) == texture_cache.end()) {
            PbrTextureSet set;
            // One size serves all three maps: that of the first image with a nonzero width, in the
            // order albedo, normal, ORM. A map with too few bytes for that size falls back to a
            // single texel in build_texture_entry.
            for (const std::optional<EmbeddedImage>* image : {&mesh->albedo_image, &mesh->normal_image, &mesh->orm_image}) {
                if (*image && (*image)->width != 0) {
                    set.width = (*image)->width;
                    set.height = (*image)->height;
                    break;
                }
            }
            if (mesh->albedo_image) set.albedo = mesh->albedo_image->rgba;
            if (mesh->normal_image) set.normal = mesh->normal_image->rgba;
            if (mesh->orm_image) set.orm = mesh->orm_image->rgba;
            upload_texture(entry.texture_name, set);
        }
    }
    return &mesh_cache.emplace(name, std::move(entry)).first->second;
}

// --- WgpuRenderer ---------------------------------------------------------------------------------------------

WgpuRenderer::WgpuRenderer(WGPUDevice device, WGPUQueue queue, std::uint32_t display_format,
                           std::filesystem::path shader_dir, std::uint32_t width, std::uint32_t height,
                           RendererSetUp set_up)
    : impl_(std::make_unique<Impl>()) {
    impl_->device = device;
    impl_->queue = queue;
    impl_->display_format = static_cast<WGPUTextureFormat>(display_format);
    // Only the lower bound is applied here, because the device's limit is not known before init
    // asks for it. recreate_targets applies the upper one.
    impl_->width = std::max<std::uint32_t>(width, 64);
    impl_->height = std::max<std::uint32_t>(height, 64);
    impl_->init(shader_dir, set_up == RendererSetUp::Deferred);
    // Read after init, since making the targets may have reduced the size to the device's limit.
    stats.width = impl_->width;
    stats.height = impl_->height;
}

WgpuRenderer::~WgpuRenderer() = default;

bool WgpuRenderer::is_valid() const { return impl_ != nullptr && impl_->valid; }

bool WgpuRenderer::set_up_pending() const { return impl_ != nullptr && impl_->set_up_pending; }

void WgpuRenderer::begin_set_up() {
    if (impl_) impl_->begin_set_up();
}

void WgpuRenderer::make_targets_during_set_up() {
    if (impl_) impl_->make_targets_during_set_up();
}

// Runs a pending set-up and waits for its pipelines. It can be called at any time: with nothing
// pending it just reports whether the renderer is valid, and it does not retry a set-up that
// failed.
bool WgpuRenderer::finish_set_up() {
    if (set_up_pending()) impl_->set_up(nullptr);
    return is_valid();
}

void WgpuRenderer::forget_drawn_frames() {
    if (!impl_) return;
    impl_->shown_frame_digest.reset();
    for (auto& layer : impl_->shadow_layer_digest) layer.reset();
}

// Returns true only when the clamped size differs from the current one. The display view is then a
// new one once init has finished, so a view fetched earlier must be fetched again. The viewport
// fields are updated in either case.
bool WgpuRenderer::ensure_size(std::uint32_t width, std::uint32_t height) {
    if (!impl_ || impl_->device == nullptr) return false;
    const std::uint32_t w = std::clamp<std::uint32_t>(width, 64, impl_->max_texture_size);
    const std::uint32_t h = std::clamp<std::uint32_t>(height, 64, impl_->max_texture_size);
    viewport_width = w;
    viewport_height = h;
    if (w == impl_->width && h == impl_->height) return false;
    // Before init has finished, the new size is only noted. finish_init compares it with any
    // targets made early and remakes them if they differ.
    if (impl_->init_finished) {
        impl_->recreate_targets(w, h);
    } else {
        impl_->width = w;
        impl_->height = h;
    }
    return true;
}

TextureViewHandle WgpuRenderer::offscreen_color_view() const {
    return impl_ && impl_->init_finished ? impl_->display_view : nullptr;  // targets made early hold nothing yet
}

// Only the mesh's buffers go; textures uploaded with it stay in the cache. The next ensure_mesh
// uploads the mesh from the registry again. Pointers to the entry are invalid after the erase.
void WgpuRenderer::invalidate_mesh(const std::string& name) {
    if (!impl_) return;
    const auto it = impl_->mesh_cache.find(name);
    if (it == impl_->mesh_cache.end()) return;
    it->second.release();
    impl_->mesh_cache.erase(it);
}

void WgpuRenderer::upload_pbr_texture(const std::string& name, const PbrTextureSet& set) {
    // The material layout exists from init on, so textures can be uploaded while a deferred set-up
    // is still pending. finish_init then leaves those names alone.
    if (!impl_ || impl_->device == nullptr || impl_->layouts[Impl::kMaterial] == nullptr) return;
    impl_->upload_texture(name, set);
}

void WgpuRenderer::take_start_up_textures(std::shared_future<std::vector<PbrTextureSet>> sets) {
    // Useful only before init finishes, since finish_init generates whatever start-up texture is
    // missing. The names registered below are what keeps it from doing so.
    if (!impl_ || impl_->init_finished || !sets.valid() || impl_->layouts[Impl::kMaterial] == nullptr) return;
    // The maps and their groups are made now: the software driver makes a view only between the draws it runs,
    // so one made while the first frames draw would wait for them.
    for (std::uint8_t p = 0; p < kStartUpTextureCount; ++p) {
        const std::string id(pbr_preset_id(static_cast<PbrMaterialPreset>(p)));
        // A texture the caller uploaded earlier under this name wins, and no bit is set for it, so
        // the future's set will not overwrite it.
        if (impl_->texture_cache.find(id) != impl_->texture_cache.end()) continue;
        impl_->texture_cache[id] = impl_->make_start_up_entry();
        impl_->start_up_waiting |= 1u << p;
    }
    impl_->start_up_sets = std::move(sets);
}

bool WgpuRenderer::reload_shaders(std::string* error) {
    if (!impl_ || impl_->device == nullptr) {
        if (error) *error = "Renderer is not initialized";
        return false;
    }
    if (impl_->set_up_pending) {
        // A deferred set-up runs now, with the pipelines it builds.
        if (!impl_->set_up(error)) return false;
    } else {
        if (!impl_->build_pipelines(error)) return false;
        // A renderer whose shaders were broken at start finishes its set-up once they build.
        if (!impl_->init_finished) impl_->finish_init();
    }
    // Only successful reloads are counted, and the count appears in the statistics and in the
    // hot-reload message.
    ++impl_->reload_counter;
    stats.shader_reloads = impl_->reload_counter;
    return true;
}

// Returns true only if a change was found and the new shaders are in use. False covers both no
// change and a failed reload; `message` is set only in the second case, so callers can tell them
// apart.
bool WgpuRenderer::check_hot_reload_shaders(std::string* message) {
    // Also runs for a renderer that is not valid yet, so that fixing a shader broken at start recovers.
    if (!impl_ || impl_->device == nullptr || impl_->queue == nullptr || impl_->layouts[Impl::kFrame] == nullptr ||
        impl_->set_up_pending)
        return false;
    bool changed = false;
    for (std::size_t i = 0; i < detail::kShaderNames.size() && !changed; ++i) {
        std::error_code ec;
        const std::filesystem::path path = impl_->shader_dir / detail::kShaderNames[i];
        // A file that is absent at this moment, for instance while an editor replaces it, does not
        // count as a change. It is looked at again on the next call.
        if (!std::filesystem::exists(path, ec) || ec) continue;
        const auto t = std::filesystem::last_write_time(path, ec);
        // Any difference counts, not just a newer time, so putting back an older copy of a file
        // also triggers a reload.
        if (!ec && t != impl_->shader_mtimes[i]) changed = true;
    }
    if (!changed) return false;
    std::string error;
    if (reload_shaders(&error)) {
        if (message) *message = "WGSL Shaders Hot-Reloaded (#" + std::to_string(impl_->reload_counter) + ")";
        return true;
    }
    // Noting the times of the broken files too stops every later call from compiling them again.
    // The next attempt comes when a file is saved once more.
    impl_->snapshot_shader_mtimes();
    if (message) *message = "Shader reload error: " + error;
    return false;
}

// Takes effect from the next read-back, since map_readback works out its deadline when it starts.
// A timeout of zero or less makes it give up without polling unless the map has already completed.
void WgpuRenderer::set_readback_timeout(std::chrono::milliseconds timeout) {
    if (impl_) impl_->readback_timeout = timeout;
}

// The reference points into the renderer's state, so it must not be kept longer than the renderer.
const std::filesystem::path& WgpuRenderer::shader_directory() const { return impl_->shader_dir; }

}  // namespace quor
