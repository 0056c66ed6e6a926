// Pipeline and sampler states the renderer uses beyond the basic draw: culling, integer vertex attributes,
// uploaded textures with repeat addressing and linear filtering.
#include "tests/platform/webgpu/webgpu_test_util.h"

#include <cstdlib>

namespace quor::gpu::test::pipeline_state {
namespace {

// Draws flat shapes into a 64 x 64 offscreen target and compares single bytes read back from it
// with values worked out by hand. Each test builds its shader module and inputs once, then loops
// over cases; a case takes the descriptor from base_pipeline, changes the state under test,
// creates a pipeline and passes it to draw. That method renders one pass over opaque black and
// returns the pixels, which texel then indexes. Black is also what a missing triangle leaves, so a
// zero channel can mean that nothing was drawn there.
constexpr std::uint32_t kSize = 64;
// Texture-to-buffer copies need rows in multiples of 256 bytes. 64 pixels x 4 bytes is exactly
// 256, so rows carry no padding; another kSize needs this value worked out again.
constexpr std::uint32_t kRowPitch = 256;

class WebGpuPipelineState : public GpuTest {
protected:
    // Renders with `pipeline` (bind group 0 optional) into a fresh RGBA8 target cleared to black; returns the bytes.
    std::vector<std::uint8_t> draw(WGPURenderPipeline pipeline, WGPUBuffer vertices, std::uint32_t vertex_count, WGPUBindGroup group) {
        // CopySrc is needed because the pixels are copied out after the pass; RenderAttachment
        // alone would not allow that.
        WGPUTexture color = make_texture(device(), kSize, kSize, 1, WGPUTextureFormat_RGBA8Unorm,
                                         WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
        WGPUTextureView view = wgpuTextureCreateView(color, nullptr);
        WGPURenderPassColorAttachment ca{};
        ca.view = view;
        // A 2D view has no depth slices, and a zeroed field would mean slice 0, which validation
        // rejects for such a view.
        ca.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
        ca.loadOp = WGPULoadOp_Clear;
        // Store keeps the result past the end of the pass; Discard would leave nothing to read
        // back.
        ca.storeOp = WGPUStoreOp_Store;
        ca.clearValue = {0, 0, 0, 1};
        WGPURenderPassDescriptor rp{};
        rp.colorAttachmentCount = 1;
        rp.colorAttachments = &ca;
        WGPUCommandEncoder enc = wgpuDeviceCreateCommandEncoder(device(), nullptr);
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(enc, &rp);
        wgpuRenderPassEncoderSetPipeline(pass, pipeline);
        // Null suits shaders that build positions from vertex_index; their pipeline declares no
        // vertex buffers, so slot 0 may stay unset.
        if (vertices != nullptr) wgpuRenderPassEncoderSetVertexBuffer(pass, 0, vertices, 0, WGPU_WHOLE_SIZE);
        if (group != nullptr) wgpuRenderPassEncoderSetBindGroup(pass, 0, group, 0, nullptr);
        wgpuRenderPassEncoderDraw(pass, vertex_count, 1, 0, 0);
        wgpuRenderPassEncoderEnd(pass);
        WGPUCommandBuffer cmd = wgpuCommandEncoderFinish(enc, nullptr);
        wgpuQueueSubmit(queue(), 1, &cmd);
        wgpuCommandBufferRelease(cmd);
        wgpuRenderPassEncoderRelease(pass);
        wgpuCommandEncoderRelease(enc);
        // Reads only after the submit, since queue work runs in submission order. The view and
        // texture are kept until the bytes are in CPU memory.
        std::vector<std::uint8_t> px = read_layer(context(), color, kSize, kSize, 0, kRowPitch, WGPUTextureAspect_All);
        wgpuTextureViewRelease(view);
        wgpuTextureRelease(color);
        return px;
    }

    // Fills the caller's `target` and `fragment` and returns a descriptor that points at them, so
    // both must outlive pipeline creation. The layout stays null, which makes WebGPU derive one
    // from the shader, and no vertex buffers are declared; callers add what they need.
    static WGPURenderPipelineDescriptor base_pipeline(WGPUShaderModule module, WGPUColorTargetState* target, WGPUFragmentState* fragment) {
        // Plain unorm stores shader values linearly: 0.5 reads back as about 128, where an sRGB
        // target would give about 188.
        target->format = WGPUTextureFormat_RGBA8Unorm;
        target->writeMask = WGPUColorWriteMask_All;  // blend null: colour replaced
        fragment->module = module;
        fragment->entryPoint = sv("fs_main");
        fragment->targetCount = 1;
        fragment->targets = target;
        WGPURenderPipelineDescriptor pd{};
        pd.vertex.module = module;
        pd.vertex.entryPoint = sv("vs_main");
        pd.primitive.topology = WGPUPrimitiveTopology_TriangleList;
        pd.primitive.frontFace = WGPUFrontFace_CCW;
        pd.primitive.cullMode = WGPUCullMode_None;
        pd.multisample.count = 1;
        // A zeroed mask would drop every sample and leave the target black.
        pd.multisample.mask = 0xFFFFFFFFu;
        pd.fragment = fragment;
        return pd;
    }
};

// Points at the R, G, B, A bytes of pixel (x, y), with row 0 at the top. There is no bounds check,
// so callers first assert that px is not empty. Example: (8, 40) starts at 40 * 256 + 8 * 4 =
// 10272.
const std::uint8_t* texel(const std::vector<std::uint8_t>& px, int x, int y) {
    return &px[std::size_t(y) * kRowPitch + std::size_t(x) * 4];
}

// Vertex: float32x3 position at 0, uint32x4 colour (0..255) at 16; stride 32.
constexpr const char* kCullWgsl = R"(
struct VOut { @builtin(position) pos: vec4f, @location(0) color: vec4f };
@vertex fn vs_main(@location(0) p: vec3f, @location(3) c: vec4u) -> VOut {
  var o: VOut;
  o.pos = vec4f(p, 1.0);
  o.color = vec4f(c) / 255.0;
  return o;
}
@fragment fn fs_main(i: VOut) -> @location(0) vec4f { return i.color; }
)";

// All three cases share one vertex buffer holding both windings; only the cull mode differs, and
// it is fixed at pipeline creation, hence a pipeline per case.
TEST_F(WebGpuPipelineState, CullBackWithCounterClockwiseFrontDropsClockwiseTrianglesOnly) {
    WGPUShaderModule module = module_or_fail(device(), "cull.wgsl", kCullWgsl);
    ASSERT_NE(module, nullptr);
    struct Vertex {
        // `pad` moves the colour to byte 16, where the second attribute reads it.
        float x, y, z, pad;
        std::uint32_t r, g, b, a;
    };
    static_assert(sizeof(Vertex) == 32);
    const Vertex v[] = {
        // Left half, counter-clockwise in NDC (y up): green.
        {-1, -1, 0.5f, 0, 0, 255, 0, 255}, {-0.1f, -1, 0.5f, 0, 0, 255, 0, 255}, {-1, 1, 0.5f, 0, 0, 255, 0, 255},
        // Right half, clockwise: red, culled as a back face.
        {0.1f, -1, 0.5f, 0, 255, 0, 0, 255}, {0.1f, 1, 0.5f, 0, 255, 0, 0, 255}, {1, -1, 0.5f, 0, 255, 0, 0, 255},
    };
    WGPUBuffer vb = make_buffer(device(), WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst, sizeof v, "CullVertices");
    wgpuQueueWriteBuffer(queue(), vb, 0, v, sizeof v);
    WGPUVertexAttribute attrs[2] = {};
    attrs[0].format = WGPUVertexFormat_Float32x3;
    attrs[0].offset = 0;
    attrs[0].shaderLocation = 0;
    // An integer format must feed an integer shader input: the values arrive unconverted as vec4u,
    // and the shader divides by 255 itself.
    attrs[1].format = WGPUVertexFormat_Uint32x4;
    attrs[1].offset = 16;
    // Matches @location(3) in the shader; locations may leave gaps.
    attrs[1].shaderLocation = 3;
    WGPUVertexBufferLayout layout{};
    layout.stepMode = WGPUVertexStepMode_Vertex;
    layout.arrayStride = sizeof(Vertex);
    layout.attributeCount = 2;
    layout.attributes = attrs;

    struct Case {
        WGPUCullMode cull;
        bool left_green, right_red;
    };
    // The None case is the control: it shows that both triangles reach the target, so a colour
    // absent from the other two cases was culled.
    const Case cases[] = {{WGPUCullMode_None, true, true}, {WGPUCullMode_Back, true, false}, {WGPUCullMode_Front, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.cull));
        WGPUColorTargetState target{};
        WGPUFragmentState fragment{};
        WGPURenderPipelineDescriptor pd = base_pipeline(module, &target, &fragment);
        pd.vertex.bufferCount = 1;
        pd.vertex.buffers = &layout;
        pd.primitive.cullMode = c.cull;
        std::string error;
        WGPURenderPipeline pipeline = create_render_pipeline(device(), pd, &error);
        ASSERT_NE(pipeline, nullptr) << error;
        const std::vector<std::uint8_t> px = draw(pipeline, vb, 6, nullptr);
        ASSERT_FALSE(px.empty());
        // Both probes lie well inside their triangles. Pixel (8, 40) has its centre at NDC (-0.73,
        // -0.27), where the green triangle spans x from -1 to -0.43; (40, 60) is at (0.27, -0.89),
        // where the red one spans 0.1 to 0.95.
        const std::uint8_t* left = texel(px, 8, 40);
        const std::uint8_t* right = texel(px, 40, 60);
        EXPECT_EQ(left[1], c.left_green ? 255 : 0);
        EXPECT_EQ(left[0], 0);
        EXPECT_EQ(right[0], c.right_red ? 255 : 0);
        EXPECT_EQ(right[1], 0);
        wgpuRenderPipelineRelease(pipeline);
    }
    wgpuBufferRelease(vb);
    wgpuShaderModuleRelease(module);
}

// A 2 x 1 texture (black, white) sampled in four columns at u = 0.25, 0.5, 0.75 and 1.25.
constexpr const char* kSampleWgsl = R"(
@group(0) @binding(0) var albedo: texture_2d<f32>;
@group(0) @binding(1) var albedo_sampler: sampler;
@vertex fn vs_main(@builtin(vertex_index) vi: u32) -> @builtin(position) vec4f {
  var p = array<vec2f, 3>(vec2f(-1.0, -1.0), vec2f(3.0, -1.0), vec2f(-1.0, 3.0));
  return vec4f(p[vi], 0.0, 1.0);
}
@fragment fn fs_main(@builtin(position) frag: vec4f) -> @location(0) vec4f {
  var us = array<f32, 4>(0.25, 0.5, 0.75, 1.25);
  let u = us[u32(frag.x) / 16u];
  return textureSample(albedo, albedo_sampler, vec2f(u, 0.5));
}
)";

// One full-screen triangle covers the target, and each 16-pixel column samples a fixed u. Columns
// start at even pixels, so a 2 x 2 derivative quad never straddles two of them and the derivatives
// are zero.
TEST_F(WebGpuPipelineState, UploadedTextureSamplesWithRepeatAndLinearFiltering) {
    WGPUShaderModule module = module_or_fail(device(), "sample.wgsl", kSampleWgsl);
    ASSERT_NE(module, nullptr);
    WGPUTexture tex = make_texture(device(), 2, 1, 1, WGPUTextureFormat_RGBA8Unorm,
                                   WGPUTextureUsage_TextureBinding | WGPUTextureUsage_CopyDst);
    const std::uint8_t texels[8] = {0, 0, 0, 255, 255, 255, 255, 255};
    WGPUTexelCopyTextureInfo dst{};
    dst.texture = tex;
    dst.aspect = WGPUTextureAspect_All;
    WGPUTexelCopyBufferLayout src_layout{};
    src_layout.bytesPerRow = 8;  // w x 4: queue uploads need no 256-byte rows
    src_layout.rowsPerImage = 1;
    const WGPUExtent3D extent{2, 1, 1};
    wgpuQueueWriteTexture(queue(), &dst, texels, sizeof texels, &src_layout, &extent);
    WGPUTextureView view = wgpuTextureCreateView(tex, nullptr);

    struct Case {
        WGPUAddressMode address;
        WGPUFilterMode filter;
        int expect[4];  // red channel per column; -1: on a texel boundary, not checked
    };
    // The texel centres lie at u = 0.25 and 0.75, so linear filtering gives 0 and 255 there and
    // their mean, 127.5, at 0.5. At u = 1.25 Repeat wraps to 0.25, black, while ClampToEdge stays
    // on the last texel, white.
    const Case cases[] = {
        {WGPUAddressMode_Repeat, WGPUFilterMode_Linear, {0, 128, 255, 0}},
        {WGPUAddressMode_ClampToEdge, WGPUFilterMode_Linear, {0, 128, 255, 255}},
        {WGPUAddressMode_Repeat, WGPUFilterMode_Nearest, {0, -1, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.address) + "/" + std::to_string(c.filter));
        WGPUSamplerDescriptor sd{};
        sd.addressModeU = sd.addressModeV = sd.addressModeW = c.address;
        // Equal filters make the result independent of whether the sample counts as magnified or
        // minified.
        sd.magFilter = sd.minFilter = c.filter;
        sd.mipmapFilter = WGPUMipmapFilterMode_Nearest;
        sd.lodMinClamp = 0.0f;
        sd.lodMaxClamp = 32.0f;
        sd.compare = WGPUCompareFunction_Undefined;
        // 1 is the lowest valid value, and higher ones require linear filters throughout, which
        // the Nearest case lacks.
        sd.maxAnisotropy = 1;
        WGPUSampler sampler = wgpuDeviceCreateSampler(device(), &sd);

        WGPUBindGroupLayoutEntry entries[2] = {};
        entries[0].binding = 0;
        entries[0].visibility = WGPUShaderStage_Fragment;
        entries[0].texture.sampleType = WGPUTextureSampleType_Float;
        entries[0].texture.viewDimension = WGPUTextureViewDimension_2D;
        entries[1].binding = 1;
        entries[1].visibility = WGPUShaderStage_Fragment;
        // A Filtering slot takes nearest samplers as well as linear ones, so the same layout fits
        // every case.
        entries[1].sampler.type = WGPUSamplerBindingType_Filtering;
        WGPUBindGroupLayoutDescriptor bgl_desc{};
        bgl_desc.entryCount = 2;
        bgl_desc.entries = entries;
        WGPUBindGroupLayout bgl = wgpuDeviceCreateBindGroupLayout(device(), &bgl_desc);
        WGPUPipelineLayoutDescriptor pl_desc{};
        pl_desc.bindGroupLayoutCount = 1;
        pl_desc.bindGroupLayouts = &bgl;
        WGPUPipelineLayout layout = wgpuDeviceCreatePipelineLayout(device(), &pl_desc);
        WGPUBindGroupEntry bg_entries[2] = {};
        bg_entries[0].binding = 0;
        bg_entries[0].textureView = view;
        bg_entries[1].binding = 1;
        bg_entries[1].sampler = sampler;
        WGPUBindGroupDescriptor bg_desc{};
        bg_desc.layout = bgl;
        bg_desc.entryCount = 2;
        bg_desc.entries = bg_entries;
        WGPUBindGroup bg = wgpuDeviceCreateBindGroup(device(), &bg_desc);

        WGPUColorTargetState target{};
        WGPUFragmentState fragment{};
        WGPURenderPipelineDescriptor pd = base_pipeline(module, &target, &fragment);
        // The bind group was made from `bgl`, so the pipeline needs a layout built from it too;
        // one derived from the shader would not accept this group.
        pd.layout = layout;
        std::string error;
        WGPURenderPipeline pipeline = create_render_pipeline(device(), pd, &error);
        ASSERT_NE(pipeline, nullptr) << error;
        const std::vector<std::uint8_t> px = draw(pipeline, nullptr, 3, bg);
        ASSERT_FALSE(px.empty());
        for (int col = 0; col < 4; ++col) {
            if (c.expect[col] < 0) continue;
            // Probes the middle of each column, x = 8, 24, 40 and 56, away from the column edges.
            const int got = texel(px, col * 16 + 8, 32)[0];
            // One step of tolerance, because 127.5 may round to 127 or 128 and filtering precision
            // varies between GPUs.
            EXPECT_LE(std::abs(got - c.expect[col]), 1) << "column " << col << " got " << got;
        }
        wgpuRenderPipelineRelease(pipeline);
        wgpuBindGroupRelease(bg);
        wgpuPipelineLayoutRelease(layout);
        wgpuBindGroupLayoutRelease(bgl);
        wgpuSamplerRelease(sampler);
    }
    wgpuTextureViewRelease(view);
    wgpuTextureRelease(tex);
    wgpuShaderModuleRelease(module);
}

}  // namespace
}  // namespace quor::gpu::test::pipeline_state
