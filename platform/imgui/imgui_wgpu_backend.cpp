/*
 * Draws Dear ImGui's draw lists through WebGPU into a render pass that the caller has open. Setup
 * has two steps: start_pipeline builds the layout and begins the pipeline, and init takes the
 * pipeline, makes the sampler and uniform buffer, and registers with ImGui. In each frame
 * new_frame keeps the font atlas's texture in step with ImGui, then render uploads the geometry
 * and records the draws. The GPU handles live in one State, whose non-null pipeline marks the
 * backend as ready. A texture ID in ImGui is a texture view handle here, both for the atlas and
 * for other images.
 */
#include "platform/imgui/imgui_wgpu_backend.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "imgui.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/webgpu.h"

namespace quor::gpu {
namespace {

// The binding numbers must match the layout made in start_pipeline and the entries in
// make_image_group, and the vertex locations must match the attribute list in start_pipeline. A
// pixel is the vertex colour times the texture sample.
constexpr const char* kUiShader = R"(
struct Uniforms { mvp : mat4x4<f32> };
@group(0) @binding(0) var<uniform> uniforms : Uniforms;
@group(0) @binding(1) var ui_sampler : sampler;
@group(0) @binding(2) var ui_texture : texture_2d<f32>;

struct VertexIn {
  @location(0) position : vec2<f32>,
  @location(1) uv : vec2<f32>,
  @location(2) color : vec4<f32>,
};
struct VertexOut {
  @builtin(position) position : vec4<f32>,
  @location(0) color : vec4<f32>,
  @location(1) uv : vec2<f32>,
};

@vertex fn vs_main(v : VertexIn) -> VertexOut {
  var o : VertexOut;
  o.position = uniforms.mvp * vec4<f32>(v.position, 0.0, 1.0);
  o.color = v.color;
  o.uv = v.uv;
  return o;
}

@fragment fn fs_main(v : VertexOut) -> @location(0) vec4<f32> {
  return v.color * textureSample(ui_texture, ui_sampler, v.uv);
}
)";

// WGPU_STRLEN tells the library to read up to the terminating zero. The view does not own the
// text, so the text must outlive the call that uses it.
WGPUStringView view_of(const char* text) { return WGPUStringView{text, WGPU_STRLEN}; }

/// Rounds a byte count up to the multiple of 4 that buffer writes need.
std::uint64_t padded(std::uint64_t bytes) { return (bytes + 3u) & ~std::uint64_t{3}; }

}  // namespace

// Owns the raw handles below, except the device and queue in setup, which are used but not
// released here. It has no destructor that frees them, so release_all must run before it goes
// away.
struct ImGuiWgpuBackend::State {
    // Copied in by start_pipeline; init compares it with its own argument to decide whether the
    // started pipeline can be used.
    UiRenderSetup setup;
    // Non-null only after init has taken it; new_frame and render do nothing while it is null.
    WGPURenderPipeline pipeline = nullptr;
    PendingRenderPipeline pending_pipeline;  ///< started by start_pipeline, taken by init
    std::string pending_error;               ///< why start_pipeline could not start it
    /// One group per image: the projection, the sampler and the image. The software driver makes every set a
    /// pool can hold when the pool is made, and a pool holds fewer sets of a layout with more entries, so one
    /// layout of three costs the start far less than two of one and two.
    WGPUBindGroupLayout layout = nullptr;
    WGPUSampler sampler = nullptr;
    // One 4x4 float matrix, 64 bytes, rewritten by each render that draws. The image groups all
    // refer to this same buffer, so they need no update when the projection changes.
    WGPUBuffer uniforms = nullptr;
    WGPUTexture font_texture = nullptr;
    WGPUTextureView font_view = nullptr;
    WGPUBindGroup font_group = nullptr;
    bool font_pixels_pending = false;  ///< the atlas's texture is made, its pixels go with the next render
    WGPUBuffer vertex_buffer = nullptr;
    // Size of vertex_buffer in bytes, not in vertices; grow updates it.
    std::uint64_t vertex_capacity = 0;
    WGPUBuffer index_buffer = nullptr;
    std::uint64_t index_capacity = 0;
    // Draws recorded by the latest render; it is reset on entry, so a render that returns early
    // leaves 0.
    std::uint32_t draw_calls = 0;
    // CPU copy of the frame's geometry, used first for vertices and then for indices, and kept
    // between frames to reuse its memory.
    std::vector<unsigned char> staging;

    // Needs the layout, uniform buffer and sampler, so it works only after init has made them. The
    // caller owns the group returned and must release it.
    WGPUBindGroup make_image_group(WGPUTextureView view) const {
        WGPUBindGroupEntry entries[3]{};
        entries[0].binding = 0;
        entries[0].buffer = uniforms;
        entries[0].size = 64;
        entries[1].binding = 1;
        entries[1].sampler = sampler;
        entries[2].binding = 2;
        entries[2].textureView = view;
        WGPUBindGroupDescriptor desc{};
        desc.label = view_of("QuorUiImage");
        desc.layout = layout;
        desc.entryCount = 3;
        desc.entries = entries;
        return wgpuDeviceCreateBindGroup(setup.device, &desc);
    }

    // Returns a buffer of at least the needed bytes, either the old one or a replacement. The old
    // handle is released on replacement, so the caller must store the result. Old contents are not
    // carried over, which suits render because it rewrites both buffers from the start.
    WGPUBuffer grow(WGPUBuffer buffer, std::uint64_t& capacity, std::uint64_t needed, WGPUBufferUsage usage,
                    const char* label) const {
        if (buffer != nullptr && capacity >= needed) return buffer;
        if (buffer != nullptr) wgpuBufferRelease(buffer);
        // Half as much again is reserved so that slowly growing frames do not reallocate each
        // time, with a floor of 65536 bytes. For example, 100000 needed bytes give 150000, while
        // 40000 give 60000 and so end up at 65536.
        capacity = std::max<std::uint64_t>(padded(needed + needed / 2), 64 * 1024);
        WGPUBufferDescriptor desc{};
        desc.label = view_of(label);
        desc.usage = usage | WGPUBufferUsage_CopyDst;
        desc.size = capacity;
        return wgpuDeviceCreateBuffer(setup.device, &desc);
    }

    // Can be called repeatedly, since the handles are nulled. A null font_view also makes the next
    // new_frame build the atlas's texture again.
    void release_font() {
        if (font_group != nullptr) wgpuBindGroupRelease(font_group);
        if (font_view != nullptr) wgpuTextureViewRelease(font_view);
        if (font_texture != nullptr) wgpuTextureRelease(font_texture);
        font_group = nullptr;
        font_view = nullptr;
        font_texture = nullptr;
    }

    /// The atlas's texture, its view and its group. The software driver makes a texture's view only between the
    /// draws it runs, so they are made while the device is idle, before the first frame; the pixels (megabytes
    /// to copy) go with the first render, while the device draws what came before it.
    void upload_font() {
        ImGuiIO& io = ImGui::GetIO();
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // ImGui builds the atlas here if it is not built yet. The pixels stay the atlas's
        // property, so the pointer is not kept for the later copy.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        release_font();
        // Leaves font_view null, so new_frame tries again in the next frame.
        if (pixels == nullptr || width <= 0 || height <= 0) return;
        WGPUTextureDescriptor desc{};
        desc.label = view_of("QuorUiFontAtlas");
        desc.usage = WGPUTextureUsage_TextureBinding | WGPUTextureUsage_CopyDst;
        desc.dimension = WGPUTextureDimension_2D;
        desc.size = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 1};
        desc.format = WGPUTextureFormat_RGBA8Unorm;
        desc.mipLevelCount = 1;
        desc.sampleCount = 1;
        font_texture = wgpuDeviceCreateTexture(setup.device, &desc);
        if (font_texture == nullptr) return;
        font_view = wgpuTextureCreateView(font_texture, nullptr);
        font_group = font_view != nullptr ? make_image_group(font_view) : nullptr;
        font_pixels_pending = true;
        // ImGui puts this ID into the draw commands that use the atlas. render reads it back as a
        // view, and new_frame compares it to notice a replaced atlas.
        io.Fonts->SetTexID(static_cast<ImTextureID>(font_view));
    }

    /// The atlas's pixels, copied to the device before the first draw that samples them.
    void write_font_pixels() {
        // Cleared before the checks, so the copy is tried once for each upload_font and not on
        // each render.
        font_pixels_pending = false;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        if (font_texture == nullptr || pixels == nullptr || width <= 0 || height <= 0) return;
        WGPUTexelCopyTextureInfo dst{};
        dst.texture = font_texture;
        dst.aspect = WGPUTextureAspect_All;
        WGPUTexelCopyBufferLayout layout{};
        // Rows are tightly packed at 4 bytes a pixel: a 512-pixel-wide atlas has 2048 bytes per
        // row. Queue writes do not need the 256-byte row alignment that buffer-to-texture copies
        // do.
        layout.bytesPerRow = static_cast<std::uint32_t>(width) * 4u;
        layout.rowsPerImage = static_cast<std::uint32_t>(height);
        const WGPUExtent3D extent{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 1};
        wgpuQueueWriteTexture(setup.queue, &dst, pixels, static_cast<std::size_t>(width) * height * 4u, &layout,
                              &extent);
    }

    // Nulls each handle after releasing it, so it may run on a partly built state or twice in a
    // row. It leaves setup alone and does not touch ImGui; shutdown handles the registration.
    void release_all() {
        release_font();
        pending_pipeline = PendingRenderPipeline{};
        pending_error.clear();
        for (WGPUBuffer* b : {&uniforms, &vertex_buffer, &index_buffer}) {
            if (*b != nullptr) wgpuBufferRelease(*b);
            *b = nullptr;
        }
        vertex_capacity = index_capacity = 0;
        if (sampler != nullptr) wgpuSamplerRelease(sampler);
        sampler = nullptr;
        if (layout != nullptr) wgpuBindGroupLayoutRelease(layout);
        layout = nullptr;
        if (pipeline != nullptr) wgpuRenderPipelineRelease(pipeline);
        pipeline = nullptr;
    }
};

ImGuiWgpuBackend::ImGuiWgpuBackend() : state_(std::make_unique<State>()) {}

// The handles must be released while state_ still exists, because destroying State alone would not
// free them.
ImGuiWgpuBackend::~ImGuiWgpuBackend() { shutdown(); }

// Can be called ahead of init so that the pipeline is made while the program does other work. It
// returns nothing: a failure leaves pending_pipeline unstarted and its reason in pending_error,
// which init reports.
void ImGuiWgpuBackend::start_pipeline(const UiRenderSetup& setup) {
    // Drops whatever an earlier start or init made, so the assignments below do not overwrite live
    // handles.
    shutdown();
    State& s = *state_;
    s.setup = setup;
    const auto fail = [&](const std::string& reason) {
        s.release_all();
        // Must follow release_all, which clears pending_error.
        s.pending_error = reason;
    };
    if (setup.device == nullptr || setup.queue == nullptr) return fail("no device or queue");

    std::string why;
    WGPUShaderModule module = create_wgsl_module(setup.device, "QuorUiShader", kUiShader, &why);
    if (module == nullptr) return fail(why.empty() ? "the UI shader does not compile" : why);

    WGPUBindGroupLayoutEntry entries[3]{};
    entries[0].binding = 0;
    entries[0].visibility = WGPUShaderStage_Vertex;
    entries[0].buffer.type = WGPUBufferBindingType_Uniform;
    // The size of the shader's matrix: 16 floats of 4 bytes. The uniform buffer and the group
    // entry use the same 64.
    entries[0].buffer.minBindingSize = 64;
    entries[1].binding = 1;
    entries[1].visibility = WGPUShaderStage_Fragment;
    // A filtering sampler goes with the filterable float texture type below; the linear sampler
    // made in init needs both.
    entries[1].sampler.type = WGPUSamplerBindingType_Filtering;
    entries[2].binding = 2;
    entries[2].visibility = WGPUShaderStage_Fragment;
    entries[2].texture.sampleType = WGPUTextureSampleType_Float;
    entries[2].texture.viewDimension = WGPUTextureViewDimension_2D;
    WGPUBindGroupLayoutDescriptor group_layout_desc{};
    group_layout_desc.label = view_of("QuorUiImage");
    group_layout_desc.entryCount = 3;
    group_layout_desc.entries = entries;
    s.layout = wgpuDeviceCreateBindGroupLayout(setup.device, &group_layout_desc);
    if (s.layout == nullptr) {
        wgpuShaderModuleRelease(module);
        return fail("the UI bind group layout was rejected");
    }

    WGPUPipelineLayoutDescriptor layout_desc{};
    layout_desc.label = view_of("QuorUiLayout");
    layout_desc.bindGroupLayoutCount = 1;
    layout_desc.bindGroupLayouts = &s.layout;
    WGPUPipelineLayout layout = wgpuDeviceCreatePipelineLayout(setup.device, &layout_desc);

    WGPUVertexAttribute attributes[3]{};
    // The last number in each row is the shader location. Offsets come from ImDrawVert itself, so
    // they follow its layout. Unorm8x4 turns the four colour bytes into floats from 0 to 1, with
    // 255 becoming 1.0.
    attributes[0] = {nullptr, WGPUVertexFormat_Float32x2, offsetof(ImDrawVert, pos), 0};
    attributes[1] = {nullptr, WGPUVertexFormat_Float32x2, offsetof(ImDrawVert, uv), 1};
    attributes[2] = {nullptr, WGPUVertexFormat_Unorm8x4, offsetof(ImDrawVert, col), 2};
    WGPUVertexBufferLayout vertex_layout{};
    vertex_layout.stepMode = WGPUVertexStepMode_Vertex;
    vertex_layout.arrayStride = sizeof(ImDrawVert);
    vertex_layout.attributeCount = 3;
    vertex_layout.attributes = attributes;

    WGPUBlendState blend{};
    // Expects colours not yet multiplied by alpha. A source of 1.0 at alpha 0.5 over 0.2 gives 0.5
    // + 0.1 = 0.6. The alpha line uses factor One instead, so an opaque target stays opaque: 0.5 +
    // 1.0 * 0.5 = 1.0.
    blend.color = {WGPUBlendOperation_Add, WGPUBlendFactor_SrcAlpha, WGPUBlendFactor_OneMinusSrcAlpha};
    blend.alpha = {WGPUBlendOperation_Add, WGPUBlendFactor_One, WGPUBlendFactor_OneMinusSrcAlpha};
    WGPUColorTargetState target{};
    target.format = static_cast<WGPUTextureFormat>(setup.target_format);
    target.blend = &blend;
    target.writeMask = WGPUColorWriteMask_All;
    WGPUFragmentState fragment{};
    fragment.module = module;
    fragment.entryPoint = view_of("fs_main");
    fragment.targetCount = 1;
    fragment.targets = &target;

    WGPURenderPipelineDescriptor desc{};
    desc.label = view_of("QuorUiPipeline");
    desc.layout = layout;
    desc.vertex.module = module;
    desc.vertex.entryPoint = view_of("vs_main");
    desc.vertex.bufferCount = 1;
    desc.vertex.buffers = &vertex_layout;
    desc.primitive.topology = WGPUPrimitiveTopology_TriangleList;
    desc.primitive.frontFace = WGPUFrontFace_CW;
    // Triangles are drawn whichever way they wind, so the front face setting hides nothing.
    desc.primitive.cullMode = WGPUCullMode_None;
    desc.multisample.count = 1;
    desc.multisample.mask = 0xFFFFFFFFu;
    desc.fragment = &fragment;
    // The library makes the pipeline on its own threads and reads the descriptor at once.
    s.pending_pipeline = PendingRenderPipeline(setup.device, desc);
    if (layout != nullptr) wgpuPipelineLayoutRelease(layout);
    wgpuShaderModuleRelease(module);
}

// Completes the setup, starting the pipeline itself if start_pipeline was not called or was called
// for another target. On failure it fills error when given, releases everything and leaves ImGui's
// IO untouched.
bool ImGuiWgpuBackend::init(const UiRenderSetup& setup, std::string* error) {
    State& s = *state_;
    // A started pipeline is usable only with the same device and queue and the same target format;
    // any difference means starting over.
    const bool started_here = !(s.pending_pipeline.started() && s.setup.device == setup.device &&
                                s.setup.queue == setup.queue && s.setup.target_format == setup.target_format);
    if (started_here) start_pipeline(setup);
    const auto fail = [&](const std::string& why) {
        // Copied out before release_all, which clears the stored error text.
        if (error != nullptr) *error = why;
        s.release_all();
        return false;
    };
    if (!s.pending_pipeline.started()) return fail(s.pending_error.empty() ? "the UI pipeline was not started" : s.pending_error);
    std::string pipeline_error;
    s.pipeline = s.pending_pipeline.take(&pipeline_error);
    // Emptied once taken, so a second init starts a new pipeline instead of taking this one again.
    s.pending_pipeline = PendingRenderPipeline{};
    if (s.pipeline == nullptr) return fail(pipeline_error.empty() ? "the UI pipeline was rejected" : pipeline_error);

    WGPUSamplerDescriptor sampler_desc{};
    sampler_desc.label = view_of("QuorUiSampler");
    sampler_desc.addressModeU = sampler_desc.addressModeV = sampler_desc.addressModeW = WGPUAddressMode_ClampToEdge;
    sampler_desc.magFilter = sampler_desc.minFilter = WGPUFilterMode_Linear;
    sampler_desc.mipmapFilter = WGPUMipmapFilterMode_Linear;
    sampler_desc.lodMaxClamp = 32.0f;
    sampler_desc.maxAnisotropy = 1;
    s.sampler = wgpuDeviceCreateSampler(setup.device, &sampler_desc);

    WGPUBufferDescriptor uniform_desc{};
    uniform_desc.label = view_of("QuorUiUniforms");
    uniform_desc.usage = WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst;
    uniform_desc.size = 64;
    s.uniforms = wgpuDeviceCreateBuffer(setup.device, &uniform_desc);
    if (s.sampler == nullptr || s.uniforms == nullptr) return fail("the UI sampler or uniform buffer was rejected");

    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "quor_webgpu";
    // Marks this object as the registered renderer; shutdown checks it before clearing the
    // registration.
    io.BackendRendererUserData = this;
    // Allows ImGui to emit commands with a non-zero VtxOffset, so a list can pass 65536 vertices
    // with 16-bit indices. render must therefore add that offset to the base vertex.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    return true;
}

void ImGuiWgpuBackend::shutdown() {
    if (!state_) return;
    // Read before release_all nulls the pipeline. Since a failed init also releases it, a non-null
    // pipeline means that init registered with ImGui.
    const bool registered = state_->pipeline != nullptr;
    state_->release_all();
    // ImGui's IO exists only while there is a current context, and the context may be destroyed
    // before this object.
    if (registered && ImGui::GetCurrentContext() != nullptr) {
        ImGuiIO& io = ImGui::GetIO();
        // Another renderer may have registered since; its entries must stay.
        if (io.BackendRendererUserData == this) {
            io.BackendRendererName = nullptr;
            io.BackendRendererUserData = nullptr;
            io.BackendFlags &= ~ImGuiBackendFlags_RendererHasVtxOffset;
            // The old ID names a view that has just been released.
            io.Fonts->SetTexID(ImTextureID{});
        }
    }
}

// Call it before the frame's draw lists are built, because their commands carry the atlas's
// texture ID.
void ImGuiWgpuBackend::new_frame() {
    State& s = *state_;
    if (s.pipeline == nullptr) return;
    ImGuiIO& io = ImGui::GetIO();
    // Rebuilds when there is no view yet, when the atlas has been changed and is no longer built,
    // or when its ID is not the one set by upload_font, as with a swapped atlas.
    if (s.font_view == nullptr || !io.Fonts->IsBuilt() || io.Fonts->TexID != static_cast<ImTextureID>(s.font_view))
        s.upload_font();
}

// Records into the given pass without ending it; the caller ends and submits it. The buffer writes
// go on the queue at once, so they take effect before the pass when it is submitted later.
void ImGuiWgpuBackend::render(ImDrawData* draw_data, WGPURenderPassEncoder pass) {
    State& s = *state_;
    s.draw_calls = 0;
    if (s.pipeline == nullptr || draw_data == nullptr || pass == nullptr || draw_data->TotalVtxCount <= 0) return;
    // Display units times scale give target pixels: 800 by 600 at scale 2 is 1600 by 1200. The
    // viewport and the clip limits use these pixels.
    const float fb_width = draw_data->DisplaySize.x * draw_data->FramebufferScale.x;
    const float fb_height = draw_data->DisplaySize.y * draw_data->FramebufferScale.y;
    if (fb_width <= 0.0f || fb_height <= 0.0f) return;
    if (s.font_pixels_pending) s.write_font_pixels();  // queued ahead of the pass being recorded

    // Gather every list's vertices and indices into one upload each.
    const std::uint64_t vertex_bytes = padded(std::uint64_t(draw_data->TotalVtxCount) * sizeof(ImDrawVert));
    // An odd number of 16-bit indices needs the padding: 3 indices take 6 bytes and are written as
    // 8.
    const std::uint64_t index_bytes = padded(std::uint64_t(draw_data->TotalIdxCount) * sizeof(ImDrawIdx));
    s.vertex_buffer = s.grow(s.vertex_buffer, s.vertex_capacity, vertex_bytes, WGPUBufferUsage_Vertex, "QuorUiVertices");
    s.index_buffer = s.grow(s.index_buffer, s.index_capacity, index_bytes, WGPUBufferUsage_Index, "QuorUiIndices");
    if (s.vertex_buffer == nullptr || s.index_buffer == nullptr) return;
    // Zero-filled to the padded size, so the bytes after the last vertex have a defined value.
    s.staging.assign(vertex_bytes, 0);
    std::size_t at = 0;
    for (int n = 0; n < draw_data->CmdListsCount; ++n) {
        const ImDrawList* list = draw_data->CmdLists[n];
        const std::size_t bytes = std::size_t(list->VtxBuffer.Size) * sizeof(ImDrawVert);
        std::memcpy(s.staging.data() + at, list->VtxBuffer.Data, bytes);
        at += bytes;
    }
    wgpuQueueWriteBuffer(s.setup.queue, s.vertex_buffer, 0, s.staging.data(), vertex_bytes);
    // The queue write above has already copied the vertices, so the same memory can hold the
    // indices.
    s.staging.assign(index_bytes, 0);
    at = 0;
    for (int n = 0; n < draw_data->CmdListsCount; ++n) {
        const ImDrawList* list = draw_data->CmdLists[n];
        const std::size_t bytes = std::size_t(list->IdxBuffer.Size) * sizeof(ImDrawIdx);
        std::memcpy(s.staging.data() + at, list->IdxBuffer.Data, bytes);
        at += bytes;
    }
    wgpuQueueWriteBuffer(s.setup.queue, s.index_buffer, 0, s.staging.data(), index_bytes);

    // Orthographic projection of the display rectangle.
    const float l = draw_data->DisplayPos.x;
    const float r = draw_data->DisplayPos.x + draw_data->DisplaySize.x;
    const float t = draw_data->DisplayPos.y;
    const float b = draw_data->DisplayPos.y + draw_data->DisplaySize.y;
    // Stored column by column, as WGSL reads it. For a display at 0,0 of 800 by 600, x = 0 gives
    // -1 and x = 800 gives -1 + 2 = 1, while y = 0 gives 1 and y = 600 gives -1, so y points down
    // on screen. z comes out as 0.5, inside the 0 to 1 depth range.
    const float mvp[16] = {
        2.0f / (r - l),    0.0f,              0.0f, 0.0f,
        0.0f,              2.0f / (t - b),    0.0f, 0.0f,
        0.0f,              0.0f,              0.5f, 0.0f,
        (r + l) / (l - r), (t + b) / (b - t), 0.5f, 1.0f,
    };
    wgpuQueueWriteBuffer(s.setup.queue, s.uniforms, 0, mvp, sizeof(mvp));

    // Runs at the start and again when a draw list asks for a reset. It does not bind an image
    // group; the draw loop does that.
    const auto setup_state = [&] {
        wgpuRenderPassEncoderSetPipeline(pass, s.pipeline);
        wgpuRenderPassEncoderSetVertexBuffer(pass, 0, s.vertex_buffer, 0, vertex_bytes);
        wgpuRenderPassEncoderSetIndexBuffer(pass, s.index_buffer,
                                            sizeof(ImDrawIdx) == 2 ? WGPUIndexFormat_Uint16 : WGPUIndexFormat_Uint32, 0,
                                            index_bytes);
        wgpuRenderPassEncoderSetViewport(pass, 0.0f, 0.0f, fb_width, fb_height, 0.0f, 1.0f);
        const float blend[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        const WGPUColor color{blend[0], blend[1], blend[2], blend[3]};
        wgpuRenderPassEncoderSetBlendConstant(pass, &color);
    };
    setup_state();

    // Image bind groups made this frame; released once recorded (the pass keeps what it uses alive).
    std::vector<std::pair<WGPUTextureView, WGPUBindGroup>> images;
    // The view whose group is set on the pass; null forces the next draw to bind.
    WGPUTextureView bound = nullptr;
    const ImVec2 clip_off = draw_data->DisplayPos;
    const ImVec2 clip_scale = draw_data->FramebufferScale;
    // Where the current list starts in the joined buffers. If the first list has 100 vertices and
    // 150 indices, a command of the second with IdxOffset 6 and VtxOffset 0 starts at index 156
    // with base vertex 100.
    std::uint32_t global_vtx = 0, global_idx = 0;
    for (int n = 0; n < draw_data->CmdListsCount; ++n) {
        const ImDrawList* list = draw_data->CmdLists[n];
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback != nullptr) {
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState) {
                    setup_state();
                    bound = nullptr;
                } else {
                    cmd.UserCallback(list, &cmd);
                }
                continue;
            }
            // Moves the clip rectangle into target pixels and trims it to the target, since WebGPU
            // rejects a scissor that reaches outside. With no offset and scale 2, a clip from
            // 10,20 to 110,70 becomes 20,40 to 220,140, a scissor of 200 by 100.
            const float x0 = std::max((cmd.ClipRect.x - clip_off.x) * clip_scale.x, 0.0f);
            const float y0 = std::max((cmd.ClipRect.y - clip_off.y) * clip_scale.y, 0.0f);
            const float x1 = std::min((cmd.ClipRect.z - clip_off.x) * clip_scale.x, fb_width);
            const float y1 = std::min((cmd.ClipRect.w - clip_off.y) * clip_scale.y, fb_height);
            if (x1 <= x0 || y1 <= y0) continue;
            auto view = static_cast<WGPUTextureView>(cmd.GetTexID());
            // A command without a texture falls back to the atlas's view.
            if (view == nullptr) view = s.font_view;
            if (view == nullptr) continue;
            if (view != bound) {
                WGPUBindGroup group = nullptr;
                if (view == s.font_view) {
                    group = s.font_group;
                } else {
                    for (const auto& [v, g] : images)
                        if (v == view) group = g;
                    // Reached for views other than the atlas's; a view that returns later in the
                    // frame finds its earlier group in images. The atlas's group stays out of that
                    // list because release_font owns it.
                    if (group == nullptr) {
                        group = s.make_image_group(view);
                        if (group == nullptr) continue;
                        images.emplace_back(view, group);
                    }
                }
                wgpuRenderPassEncoderSetBindGroup(pass, 0, group, 0, nullptr);
                bound = view;
            }
            wgpuRenderPassEncoderSetScissorRect(pass, static_cast<std::uint32_t>(x0), static_cast<std::uint32_t>(y0),
                                                static_cast<std::uint32_t>(x1 - x0), static_cast<std::uint32_t>(y1 - y0));
            wgpuRenderPassEncoderDrawIndexed(pass, cmd.ElemCount, 1, cmd.IdxOffset + global_idx,
                                             static_cast<std::int32_t>(cmd.VtxOffset + global_vtx), 0);
            ++s.draw_calls;
        }
        // Advanced after the list's commands, in the same list order as the copies above; the draw
        // offsets depend on that match.
        global_idx += static_cast<std::uint32_t>(list->IdxBuffer.Size);
        global_vtx += static_cast<std::uint32_t>(list->VtxBuffer.Size);
    }
    for (const auto& [v, g] : images) wgpuBindGroupRelease(g);
}

std::uint32_t ImGuiWgpuBackend::last_draw_calls() const { return state_->draw_calls; }

}  // namespace quor::gpu
