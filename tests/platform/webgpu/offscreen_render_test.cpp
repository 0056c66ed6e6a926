// Drawing offscreen through the platform layer and reading the pixels back.
#include "tests/platform/webgpu/webgpu_test_util.h"

#include <cstdlib>

namespace quor::gpu::test {
namespace {

// Slot 0: triangle corners (per vertex). Slot 1: per instance (dx, dy, depth, unused) in NDC.
// The colour comes from a uniform record chosen by a dynamic offset.
constexpr const char* kTrianglesWgsl = R"(
struct Tint { color: vec4f };
@group(0) @binding(0) var<uniform> tint: Tint;
struct VOut { @builtin(position) pos: vec4f, @location(0) color: vec4f };
@vertex fn vs_main(@location(0) corner: vec2f, @location(1) place: vec4f) -> VOut {
  var o: VOut;
  o.pos = vec4f(corner + place.xy, place.z, 1.0);
  o.color = tint.color;
  return o;
}
@fragment fn fs_main(i: VOut) -> @location(0) vec4f { return i.color; }
)";

// Width and height of the targets in pixels. The NDC helpers divide by half of it and the compare
// shader divides by 64, so they must change together with it.
constexpr std::uint32_t kSize = 64;
// Copies from a texture to a buffer need rows that are a multiple of 256 bytes. RGBA8, BGRA8 and
// Depth32Float all take 4 bytes per texel, so they share this pitch.
constexpr std::uint32_t kRowPitch = 256;  // 64 px x 4 bytes, already a multiple of 256

// Maps pixel edges 0 to 64 onto -1 to 1: 48 gives 48 / 32 - 1 = 0.5.
float ndc_x(float px) { return px / 32.0f - 1.0f; }
// Pixel rows run downwards and NDC y upwards, hence the flip: 0 gives 1 and 48 gives -0.5.
float ndc_y(float py) { return 1.0f - py / 32.0f; }

// Lets one table of expected colours serve both formats. Green and alpha sit at bytes 1 and 3 in
// either, so just the places of red and blue are stored.
struct ColorFormatCase {
    WGPUTextureFormat format;
    const char* name;
    int red_byte;  // where R sits in a texel (B, G, R, A for BGRA8Unorm)
    int blue_byte;
};

class WebGpuOffscreen : public GpuTest {};

// Draws a near triangle and then a far one twice, into an RGBA and a BGRA target, and reads back
// colour and depth. Colour shows the blending, and depth shows which draws passed the test.
TEST_F(WebGpuOffscreen, TwoOverlappingTrianglesKeepDepthOrderAndBlend) {
    WGPUDevice dev = device();
    WGPUShaderModule module = module_or_fail(dev, "triangles.wgsl", kTrianglesWgsl);
    ASSERT_NE(module, nullptr);

    WGPUBindGroupLayoutEntry entry{};
    entry.binding = 0;
    entry.visibility = WGPUShaderStage_Vertex | WGPUShaderStage_Fragment;
    entry.buffer.type = WGPUBufferBindingType_Uniform;
    // With a dynamic offset one bind group serves the three tints; the record is chosen when the
    // group is set, before each draw.
    entry.buffer.hasDynamicOffset = 1;
    entry.buffer.minBindingSize = 16;
    WGPUBindGroupLayoutDescriptor bgl_desc{};
    bgl_desc.label = sv("TintLayout");
    bgl_desc.entryCount = 1;
    bgl_desc.entries = &entry;
    WGPUBindGroupLayout bgl = wgpuDeviceCreateBindGroupLayout(dev, &bgl_desc);
    WGPUPipelineLayoutDescriptor pl_desc{};
    pl_desc.bindGroupLayoutCount = 1;
    pl_desc.bindGroupLayouts = &bgl;
    WGPUPipelineLayout layout = wgpuDeviceCreatePipelineLayout(dev, &pl_desc);

    // One right triangle covering pixels with x + y < 48; instance 1 moves it by (16, 16) pixels and further away.
    const float corners[] = {ndc_x(0), ndc_y(0), ndc_x(48), ndc_y(0), ndc_x(0), ndc_y(48)};
    // Two instances of four floats. The first stays in place at depth 0.25. The second moves by
    // 0.5 and -0.5, which is 16 pixels right and 16 down because 32 pixels make one NDC unit, and
    // lies at depth 0.75.
    const float places[] = {0.0f, 0.0f, 0.25f, 0.0f, 0.5f, -0.5f, 0.75f, 0.0f};
    const std::uint32_t indices[] = {0, 1, 2, 0};  // padded to a multiple of 4 bytes
    // Three tint records 256 bytes apart: green a=.5, red, blue a=.5.
    float tints[3][64] = {};
    const float colors[3][4] = {{0, 1, 0, 0.5f}, {1, 0, 0, 1}, {0, 0, 1, 0.5f}};
    // Each record is 64 floats, or 256 bytes, the default alignment for dynamic uniform offsets.
    // Its first 16 bytes are filled and the rest stays zero as padding.
    for (int i = 0; i < 3; ++i) std::memcpy(tints[i], colors[i], sizeof colors[i]);

    WGPUBuffer vb = make_buffer(dev, WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst, sizeof corners, "Corners");
    WGPUBuffer ib = make_buffer(dev, WGPUBufferUsage_Vertex | WGPUBufferUsage_CopyDst, sizeof places, "Places");
    WGPUBuffer xb = make_buffer(dev, WGPUBufferUsage_Index | WGPUBufferUsage_CopyDst, sizeof indices, "Indices");
    WGPUBuffer ub = make_buffer(dev, WGPUBufferUsage_Uniform | WGPUBufferUsage_CopyDst, sizeof tints, "Tints");
    // Queue writes take effect before command buffers submitted later, so the draws below see this
    // data.
    wgpuQueueWriteBuffer(queue(), vb, 0, corners, sizeof corners);
    wgpuQueueWriteBuffer(queue(), ib, 0, places, sizeof places);
    wgpuQueueWriteBuffer(queue(), xb, 0, indices, sizeof indices);
    wgpuQueueWriteBuffer(queue(), ub, 0, tints, sizeof tints);

    WGPUBindGroupEntry bg_entry{};
    bg_entry.binding = 0;
    bg_entry.buffer = ub;
    // The bound window is one 16-byte record, and the dynamic offset slides it. A window over all
    // 768 bytes would leave no room for an offset of 256 or 512.
    bg_entry.size = 16;
    WGPUBindGroupDescriptor bg_desc{};
    bg_desc.layout = bgl;
    bg_desc.entryCount = 1;
    bg_desc.entries = &bg_entry;
    WGPUBindGroup bg = wgpuDeviceCreateBindGroup(dev, &bg_desc);

    // Both formats use this one depth texture, as each pass clears it first. CopySrc is there for
    // the readback.
    WGPUTexture depth = make_texture(dev, kSize, kSize, 1, WGPUTextureFormat_Depth32Float,
                                     WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
    WGPUTextureView depth_view = wgpuTextureCreateView(depth, nullptr);

    const ColorFormatCase cases[] = {
        {WGPUTextureFormat_RGBA8Unorm, "RGBA8Unorm", 0, 2},
        {WGPUTextureFormat_BGRA8Unorm, "BGRA8Unorm", 2, 0},
    };
    // The target format is part of a pipeline, so pipeline and colour texture are made anew for
    // each format, while the buffers, bind group and depth texture are reused.
    for (const ColorFormatCase& fc : cases) {
        SCOPED_TRACE(fc.name);
        WGPUVertexAttribute corner_attr{};
        corner_attr.format = WGPUVertexFormat_Float32x2;
        corner_attr.shaderLocation = 0;
        WGPUVertexAttribute place_attr{};
        place_attr.format = WGPUVertexFormat_Float32x4;
        place_attr.shaderLocation = 1;
        // pd will point at this array, which points at the two attributes, so they all have to
        // live until the pipeline is created.
        WGPUVertexBufferLayout buffers[2] = {};
        buffers[0].stepMode = WGPUVertexStepMode_Vertex;
        buffers[0].arrayStride = 8;
        buffers[0].attributeCount = 1;
        buffers[0].attributes = &corner_attr;
        // This slot advances once per instance, so the first-instance argument of a draw selects
        // the place record: 1 reads the second group of four floats.
        buffers[1].stepMode = WGPUVertexStepMode_Instance;
        buffers[1].arrayStride = 16;
        buffers[1].attributeCount = 1;
        buffers[1].attributes = &place_attr;

        WGPUBlendState blend{};
        // Ordinary alpha blending: green at alpha 0.5 over black gives 1 x 0.5 + 0 x 0.5 = 0.5,
        // about 128 in a byte.
        blend.color = {WGPUBlendOperation_Add, WGPUBlendFactor_SrcAlpha, WGPUBlendFactor_OneMinusSrcAlpha};
        // The source factor for alpha is One, so 0.5 over an opaque pixel gives 0.5 + 1 x 0.5 = 1,
        // and the expected alpha stays 255.
        blend.alpha = {WGPUBlendOperation_Add, WGPUBlendFactor_One, WGPUBlendFactor_OneMinusSrcAlpha};
        WGPUColorTargetState target{};
        target.format = fc.format;
        target.blend = &blend;
        target.writeMask = WGPUColorWriteMask_All;
        WGPUFragmentState fragment{};
        fragment.module = module;
        fragment.entryPoint = sv("fs_main");
        fragment.targetCount = 1;
        fragment.targets = &target;
        WGPUDepthStencilState ds{};
        ds.format = WGPUTextureFormat_Depth32Float;
        ds.depthWriteEnabled = WGPUOptionalBool_True;
        // Equality must pass: the blue draw repeats the far triangle at 0.75, where red has just
        // stored 0.75. With a strict less, the far area would stay plain red.
        ds.depthCompare = WGPUCompareFunction_LessEqual;
        // Depth32Float has no stencil part, so the stencil state is set to values that do nothing.
        ds.stencilFront = {WGPUCompareFunction_Always, WGPUStencilOperation_Keep, WGPUStencilOperation_Keep, WGPUStencilOperation_Keep};
        ds.stencilBack = ds.stencilFront;
        ds.stencilReadMask = 0xFFFFFFFFu;
        ds.stencilWriteMask = 0xFFFFFFFFu;
        WGPURenderPipelineDescriptor pd{};
        pd.label = sv("TrianglesPipeline");
        pd.layout = layout;
        pd.vertex.module = module;
        pd.vertex.entryPoint = sv("vs_main");
        pd.vertex.bufferCount = 2;
        pd.vertex.buffers = buffers;
        pd.primitive.topology = WGPUPrimitiveTopology_TriangleList;
        pd.primitive.frontFace = WGPUFrontFace_CCW;
        // With culling off, the winding of the corners does not matter.
        pd.primitive.cullMode = WGPUCullMode_None;
        pd.depthStencil = &ds;
        pd.multisample.count = 1;
        pd.multisample.mask = 0xFFFFFFFFu;
        pd.fragment = &fragment;
        std::string error;
        WGPURenderPipeline pipeline = create_render_pipeline(dev, pd, &error);
        ASSERT_NE(pipeline, nullptr) << error;

        WGPUTexture color = make_texture(dev, kSize, kSize, 1, fc.format, WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_CopySrc);
        WGPUTextureView color_view = wgpuTextureCreateView(color, nullptr);
        WGPURenderPassColorAttachment ca{};
        ca.view = color_view;
        // Must be undefined for a 2D attachment; a zero would name a slice of a 3D texture.
        ca.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
        ca.loadOp = WGPULoadOp_Clear;
        ca.storeOp = WGPUStoreOp_Store;
        // Opaque black is both the background that the table expects and the colour the green
        // triangle blends over.
        ca.clearValue = {0, 0, 0, 1};
        WGPURenderPassDepthStencilAttachment da{};
        da.view = depth_view;
        da.depthLoadOp = WGPULoadOp_Clear;
        // Stored because the depth is read back after the pass.
        da.depthStoreOp = WGPUStoreOp_Store;
        // The farthest depth, so the first triangle at any pixel passes, and untouched pixels read
        // back as 1.
        da.depthClearValue = 1.0f;
        WGPURenderPassDescriptor rp{};
        rp.label = sv("TrianglesPass");
        rp.colorAttachmentCount = 1;
        rp.colorAttachments = &ca;
        rp.depthStencilAttachment = &da;

        WGPUCommandEncoder enc = wgpuDeviceCreateCommandEncoder(dev, nullptr);
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(enc, &rp);
        wgpuRenderPassEncoderSetPipeline(pass, pipeline);
        wgpuRenderPassEncoderSetVertexBuffer(pass, 0, vb, 0, sizeof corners);
        wgpuRenderPassEncoderSetVertexBuffer(pass, 1, ib, 0, WGPU_WHOLE_SIZE);
        // 12 bytes cover the three indices that are drawn and leave out the padding entry.
        wgpuRenderPassEncoderSetIndexBuffer(pass, xb, WGPUIndexFormat_Uint32, 0, 12);
        // The near triangle has to come first. In the overlap its 0.25 then rejects both later
        // draws at 0.75; in the opposite order red and blue would show through the
        // half-transparent green.
        std::uint32_t offset = 0;  // near triangle, green a=.5, indexed
        wgpuRenderPassEncoderSetBindGroup(pass, 0, bg, 1, &offset);
        wgpuRenderPassEncoderDrawIndexed(pass, 3, 1, 0, 0, 0);
        offset = 256;  // far triangle (instance 1), red
        wgpuRenderPassEncoderSetBindGroup(pass, 0, bg, 1, &offset);
        // The last argument is the first instance, so this draws one instance using the second
        // place record.
        wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 1);
        offset = 512;  // far again at equal depth (passes LessEqual), blue a=.5
        wgpuRenderPassEncoderSetBindGroup(pass, 0, bg, 1, &offset);
        wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 1);
        wgpuRenderPassEncoderEnd(pass);
        WGPUCommandBuffer cmd = wgpuCommandEncoderFinish(enc, nullptr);
        wgpuQueueSubmit(queue(), 1, &cmd);
        // Releasing right after the submit is allowed, because the queued work keeps what it
        // needs.
        wgpuCommandBufferRelease(cmd);
        wgpuRenderPassEncoderRelease(pass);
        wgpuCommandEncoderRelease(enc);

        const std::vector<std::uint8_t> px = read_layer(context(), color, kSize, kSize, 0, kRowPitch, WGPUTextureAspect_All);
        // 256 x 64 = 16384 bytes. The test stops here on any other size, since the code below
        // indexes without checking.
        ASSERT_EQ(px.size(), std::size_t(kRowPitch) * kSize);
        struct Expect {
            int x, y;
            const char* what;
            int r, g, b, a;
        };
        // The points follow from the edges x + y < 48 and, for the far triangle, (x - 16) + (y -
        // 16) < 48. At (20, 20) the sums are 40 and 8, so both cover it. At (40, 30) they are 70
        // and 38, so only the far one does, and half blue over red gives 128, 0, 128.
        const Expect expects[] = {
            {5, 5, "near only: green a=.5 over black", 0, 128, 0, 255},
            {20, 20, "overlap: the far triangles fail the depth test", 0, 128, 0, 255},
            {40, 30, "far only: red, then blue a=.5 at equal depth", 128, 0, 128, 255},
            {60, 5, "background", 0, 0, 0, 255},
            {60, 60, "background", 0, 0, 0, 255},
        };
        for (const Expect& e : expects) {
            // Row start plus 4 bytes per texel: (40, 30) begins at 30 x 256 + 40 x 4 = 7840.
            const std::uint8_t* t = &px[std::size_t(e.y) * kRowPitch + std::size_t(e.x) * 4];
            const int r = t[fc.red_byte], g = t[1], b = t[fc.blue_byte], a = t[3];
            // Half of 255 is 127.5, which may be stored as 127 or 128, so each channel may be off
            // by one.
            EXPECT_TRUE(std::abs(r - e.r) <= 1 && std::abs(g - e.g) <= 1 && std::abs(b - e.b) <= 1 && std::abs(a - e.a) <= 1)
                << "(" << e.x << "," << e.y << ") " << e.what << ": got " << r << "," << g << "," << b << "," << a;
        }

        const std::vector<std::uint8_t> dpx = read_layer(context(), depth, kSize, kSize, 0, kRowPitch, WGPUTextureAspect_DepthOnly);
        ASSERT_EQ(dpx.size(), std::size_t(kRowPitch) * kSize);
        // Reads one texel as a float. Copying the bytes avoids reading a float through a pointer
        // into a byte array.
        auto depth_at = [&](int x, int y) {
            float v;
            std::memcpy(&v, &dpx[std::size_t(y) * kRowPitch + std::size_t(x) * 4], 4);
            return v;
        };
        EXPECT_FLOAT_EQ(depth_at(5, 5), 0.25f);
        // Still the near depth, which shows that the rejected far draws wrote no depth either.
        EXPECT_FLOAT_EQ(depth_at(20, 20), 0.25f);
        EXPECT_FLOAT_EQ(depth_at(40, 30), 0.75f);
        EXPECT_FLOAT_EQ(depth_at(60, 60), 1.0f);

        wgpuTextureViewRelease(color_view);
        wgpuTextureRelease(color);
        wgpuRenderPipelineRelease(pipeline);
    }
    wgpuTextureViewRelease(depth_view);
    wgpuTextureRelease(depth);
    wgpuBindGroupRelease(bg);
    wgpuBufferRelease(vb);
    wgpuBufferRelease(ib);
    wgpuBufferRelease(xb);
    wgpuBufferRelease(ub);
    wgpuPipelineLayoutRelease(layout);
    wgpuBindGroupLayoutRelease(bgl);
    wgpuShaderModuleRelease(module);
}

// Layer k of a three-layer Depth32Float array gets depth 0.25 (k + 1) left of x = 16 (k + 1); a second pass
// samples the array with a less-or-equal comparison sampler into an RGBA16Float target.
constexpr const char* kDepthLayersWgsl = R"(
@vertex fn vs_layer(@builtin(vertex_index) vi: u32, @builtin(instance_index) layer: u32) -> @builtin(position) vec4f {
  let right = -1.0 + 0.5 * f32(layer + 1u);
  var xs = array<f32, 6>(-1.0, right, -1.0, -1.0, right, right);
  var ys = array<f32, 6>(-1.0, -1.0, 1.0, 1.0, -1.0, 1.0);
  return vec4f(xs[vi], ys[vi], 0.25 * f32(layer + 1u), 1.0);
}
)";
// One oversized triangle covers the whole target. Each reference lies between its layer's drawn
// depth and the cleared 1: 0.25 < 0.6, 0.5 < 0.6 and 0.75 < 0.8. A comparison is therefore 0 where
// the layer was drawn and 1 elsewhere. The alpha of 2.5 fits only a target that does not clamp to
// 1.
constexpr const char* kCompareWgsl = R"(
@group(0) @binding(0) var shadow_map: texture_depth_2d_array;
@group(0) @binding(1) var shadow_sampler: sampler_comparison;
@vertex fn vs_full(@builtin(vertex_index) vi: u32) -> @builtin(position) vec4f {
  var p = array<vec2f, 3>(vec2f(-1.0, -1.0), vec2f(3.0, -1.0), vec2f(-1.0, 3.0));
  return vec4f(p[vi], 0.0, 1.0);
}
@fragment fn fs_compare(@builtin(position) frag: vec4f) -> @location(0) vec4f {
  let uv = frag.xy / 64.0;
  let r = textureSampleCompare(shadow_map, shadow_sampler, uv, 0, 0.6);
  let g = textureSampleCompare(shadow_map, shadow_sampler, uv, 1, 0.6);
  let b = textureSampleCompare(shadow_map, shadow_sampler, uv, 2, 0.8);
  return vec4f(r, g, b, 2.5);
}
)";

// Fills three depth layers in three passes, then samples them in a fourth and writes the
// comparison results to red, green and blue. The layers are also read back directly, which tells a
// drawing mistake from a sampling one.
TEST_F(WebGpuOffscreen, DepthArrayLayersSampleThroughComparisonIntoHalfFloatTarget) {
    WGPUDevice dev = device();
    WGPUShaderModule layer_module = module_or_fail(dev, "layers.wgsl", kDepthLayersWgsl);
    WGPUShaderModule compare_module = module_or_fail(dev, "compare.wgsl", kCompareWgsl);
    ASSERT_TRUE(layer_module != nullptr && compare_module != nullptr);

    // The layers are drawn to, sampled by the compare pass and copied out at the end, and each of
    // these needs its own usage flag.
    WGPUTexture shadow = make_texture(dev, kSize, kSize, 3, WGPUTextureFormat_Depth32Float,
                                      WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_TextureBinding | WGPUTextureUsage_CopySrc);

    // Depth-only pipeline (no fragment stage), layout derived from the shader.
    WGPUDepthStencilState ds{};
    ds.format = WGPUTextureFormat_Depth32Float;
    ds.depthWriteEnabled = WGPUOptionalBool_True;
    ds.depthCompare = WGPUCompareFunction_LessEqual;
    ds.stencilFront = {WGPUCompareFunction_Always, WGPUStencilOperation_Keep, WGPUStencilOperation_Keep, WGPUStencilOperation_Keep};
    ds.stencilBack = ds.stencilFront;
    ds.stencilReadMask = 0xFFFFFFFFu;
    ds.stencilWriteMask = 0xFFFFFFFFu;
    WGPURenderPipelineDescriptor dpd{};
    dpd.label = sv("LayerDepthPipeline");
    dpd.vertex.module = layer_module;
    dpd.vertex.entryPoint = sv("vs_layer");
    dpd.primitive.topology = WGPUPrimitiveTopology_TriangleList;
    dpd.primitive.frontFace = WGPUFrontFace_CCW;
    dpd.primitive.cullMode = WGPUCullMode_None;
    dpd.depthStencil = &ds;
    dpd.multisample.count = 1;
    dpd.multisample.mask = 0xFFFFFFFFu;
    std::string error;
    WGPURenderPipeline depth_pipeline = create_render_pipeline(dev, dpd, &error);
    ASSERT_NE(depth_pipeline, nullptr) << error;

    // The three depth passes and the compare pass go into this one encoder. Passes run in recorded
    // order, so the layers are complete before they are sampled.
    WGPUCommandEncoder enc = wgpuDeviceCreateCommandEncoder(dev, nullptr);
    WGPUTextureView layer_views[3];
    for (std::uint32_t layer = 0; layer < 3; ++layer) {
        WGPUTextureViewDescriptor vd{};
        // An attachment has to be a single layer, so each pass gets a 2D view of its own; the
        // default view of this texture would span the whole array.
        vd.dimension = WGPUTextureViewDimension_2D;
        vd.mipLevelCount = 1;
        vd.baseArrayLayer = layer;
        vd.arrayLayerCount = 1;
        vd.aspect = WGPUTextureAspect_DepthOnly;
        layer_views[layer] = wgpuTextureCreateView(shadow, &vd);
        WGPURenderPassDepthStencilAttachment da{};
        da.view = layer_views[layer];
        da.depthLoadOp = WGPULoadOp_Clear;
        da.depthStoreOp = WGPUStoreOp_Store;
        da.depthClearValue = 1.0f;
        WGPURenderPassDescriptor rp{};
        rp.label = sv("ShadowLayerPass");
        // There are no colour attachments, which matches the pipeline without a fragment stage.
        rp.depthStencilAttachment = &da;
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(enc, &rp);
        wgpuRenderPassEncoderSetPipeline(pass, depth_pipeline);
        // The first instance is the layer number, and instance_index starts from it, so the shader
        // knows its layer without a uniform. Layer 1 gets its right edge at -1 + 0.5 x 2 = 0,
        // which is pixel 32, and depth 0.5.
        wgpuRenderPassEncoderDraw(pass, 6, 1, 0, layer);
        wgpuRenderPassEncoderEnd(pass);
        wgpuRenderPassEncoderRelease(pass);
    }

    WGPUBindGroupLayoutEntry entries[2] = {};
    entries[0].binding = 0;
    entries[0].visibility = WGPUShaderStage_Fragment;
    // The depth sample type and the array dimension have to agree with texture_depth_2d_array in
    // the shader, as the comparison type below has to agree with sampler_comparison; otherwise the
    // pipeline fails validation.
    entries[0].texture.sampleType = WGPUTextureSampleType_Depth;
    entries[0].texture.viewDimension = WGPUTextureViewDimension_2DArray;
    entries[1].binding = 1;
    entries[1].visibility = WGPUShaderStage_Fragment;
    entries[1].sampler.type = WGPUSamplerBindingType_Comparison;
    WGPUBindGroupLayoutDescriptor bgl_desc{};
    bgl_desc.entryCount = 2;
    bgl_desc.entries = entries;
    WGPUBindGroupLayout bgl = wgpuDeviceCreateBindGroupLayout(dev, &bgl_desc);
    WGPUPipelineLayoutDescriptor pl_desc{};
    pl_desc.bindGroupLayoutCount = 1;
    pl_desc.bindGroupLayouts = &bgl;
    WGPUPipelineLayout layout = wgpuDeviceCreatePipelineLayout(dev, &pl_desc);

    WGPUSamplerDescriptor sd{};
    sd.addressModeU = sd.addressModeV = sd.addressModeW = WGPUAddressMode_ClampToEdge;
    // Linear filtering may blend the comparison results of neighbouring texels, so values near an
    // edge can lie between 0 and 1. The columns tested later are 8 pixels away from the edges at
    // 16, 32 and 48.
    sd.magFilter = sd.minFilter = WGPUFilterMode_Linear;
    sd.mipmapFilter = WGPUMipmapFilterMode_Nearest;
    sd.lodMinClamp = 0.0f;
    sd.lodMaxClamp = 32.0f;
    sd.compare = WGPUCompareFunction_LessEqual;
    sd.maxAnisotropy = 1;
    WGPUSampler sampler = wgpuDeviceCreateSampler(dev, &sd);
    WGPUTextureViewDescriptor avd{};
    // Unlike the attachment views, this one spans the three layers, so the shader can pick a layer
    // by index.
    avd.dimension = WGPUTextureViewDimension_2DArray;
    avd.mipLevelCount = 1;
    avd.arrayLayerCount = 3;
    avd.aspect = WGPUTextureAspect_DepthOnly;
    WGPUTextureView array_view = wgpuTextureCreateView(shadow, &avd);
    WGPUBindGroupEntry bg_entries[2] = {};
    bg_entries[0].binding = 0;
    bg_entries[0].textureView = array_view;
    bg_entries[1].binding = 1;
    bg_entries[1].sampler = sampler;
    WGPUBindGroupDescriptor bg_desc{};
    bg_desc.layout = bgl;
    bg_desc.entryCount = 2;
    bg_desc.entries = bg_entries;
    WGPUBindGroup bg = wgpuDeviceCreateBindGroup(dev, &bg_desc);

    WGPUColorTargetState target{};
    // Half floats hold values above 1, so the 2.5 in alpha can be read back; an 8-bit normalised
    // target would clamp it.
    target.format = WGPUTextureFormat_RGBA16Float;
    target.writeMask = WGPUColorWriteMask_All;
    WGPUFragmentState fragment{};
    fragment.module = compare_module;
    fragment.entryPoint = sv("fs_compare");
    fragment.targetCount = 1;
    fragment.targets = &target;
    WGPURenderPipelineDescriptor cpd{};
    cpd.label = sv("CompareHdrPipeline");
    cpd.layout = layout;
    cpd.vertex.module = compare_module;
    cpd.vertex.entryPoint = sv("vs_full");
    cpd.primitive.topology = WGPUPrimitiveTopology_TriangleList;
    cpd.primitive.frontFace = WGPUFrontFace_CCW;
    cpd.primitive.cullMode = WGPUCullMode_None;
    cpd.multisample.count = 1;
    cpd.multisample.mask = 0xFFFFFFFFu;
    cpd.fragment = &fragment;
    WGPURenderPipeline compare_pipeline = create_render_pipeline(dev, cpd, &error);
    ASSERT_NE(compare_pipeline, nullptr) << error;

    WGPUTexture hdr = make_texture(dev, kSize, kSize, 1, WGPUTextureFormat_RGBA16Float,
                                   WGPUTextureUsage_RenderAttachment | WGPUTextureUsage_TextureBinding | WGPUTextureUsage_CopySrc);
    WGPUTextureView hdr_view = wgpuTextureCreateView(hdr, nullptr);
    WGPURenderPassColorAttachment ca{};
    ca.view = hdr_view;
    ca.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
    ca.loadOp = WGPULoadOp_Clear;
    ca.storeOp = WGPUStoreOp_Store;
    // No channel equals a value the shader can be expected to write, so a pixel that the triangle
    // missed would fail the checks below.
    ca.clearValue = {0.03, 0.05, 0.1, 1.0};
    // The pass has no depth attachment and the pipeline no depth state. The two must agree, and
    // the shadow texture is then purely a sampled input here.
    WGPURenderPassDescriptor rp{};
    rp.label = sv("CompareHdrPass");
    rp.colorAttachmentCount = 1;
    rp.colorAttachments = &ca;
    WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(enc, &rp);
    wgpuRenderPassEncoderSetPipeline(pass, compare_pipeline);
    // This layout has no dynamic offsets, so the count is 0 and the pointer null.
    wgpuRenderPassEncoderSetBindGroup(pass, 0, bg, 0, nullptr);
    wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 0);
    wgpuRenderPassEncoderEnd(pass);
    wgpuRenderPassEncoderRelease(pass);
    WGPUCommandBuffer cmd = wgpuCommandEncoderFinish(enc, nullptr);
    wgpuQueueSubmit(queue(), 1, &cmd);
    wgpuCommandBufferRelease(cmd);
    wgpuCommandEncoderRelease(enc);

    // 8 bytes per texel: 64 texels make 512 bytes, a multiple of 256.
    const std::vector<std::uint8_t> px = read_layer(context(), hdr, kSize, kSize, 0, 512, WGPUTextureAspect_All);
    ASSERT_EQ(px.size(), std::size_t(512) * kSize);
    struct Expect {
        int x;
        float r, g, b;
        const char* why;
    };
    // Less-or-equal: 1 where the reference is <= the stored depth.
    const Expect expects[] = {
        {8, 0, 0, 0, "all layers drawn (0.25, 0.5, 0.75): references 0.6, 0.6, 0.8 exceed them"},
        {24, 1, 0, 0, "layer 0 cleared to 1, layers 1 and 2 drawn"},
        {40, 1, 1, 0, "layers 0 and 1 cleared, layer 2 drawn (0.75 < 0.8)"},
        {56, 1, 1, 1, "all layers cleared to 1"},
    };
    // The drawn rectangles span the full height, so one row is enough, with a column in the middle
    // of each 16-pixel band.
    for (const Expect& e : expects) {
        std::uint16_t h[4];
        // Row 32 starts at 32 x 512 = 16384, and a texel takes 8 bytes, so x = 24 is read from
        // byte 16576 as four half floats.
        std::memcpy(h, &px[32 * 512 + std::size_t(e.x) * 8], 8);
        // Exact equality works because away from the edges the comparisons give exactly 0 or 1,
        // and those values, like 2.5, have exact half-float forms.
        EXPECT_EQ(half_to_float(h[0]), e.r) << "x=" << e.x << " " << e.why;
        EXPECT_EQ(half_to_float(h[1]), e.g) << "x=" << e.x << " " << e.why;
        EXPECT_EQ(half_to_float(h[2]), e.b) << "x=" << e.x << " " << e.why;
        EXPECT_EQ(half_to_float(h[3]), 2.5f) << "x=" << e.x << " (a value above 1 survives in half float)";
    }
    for (std::uint32_t layer = 0; layer < 3; ++layer) {
        const std::vector<std::uint8_t> d = read_layer(context(), shadow, kSize, kSize, layer, kRowPitch, WGPUTextureAspect_DepthOnly);
        ASSERT_EQ(d.size(), std::size_t(kRowPitch) * kSize);
        float inside, outside;
        // The drawn part of a layer ends at x = 16 (layer + 1). This reads two columns before that
        // edge and the next line one column past it: 14 and 17 for layer 0, 46 and 49 for layer 2.
        std::memcpy(&inside, &d[32 * kRowPitch + std::size_t(16 * (layer + 1) - 2) * 4], 4);
        std::memcpy(&outside, &d[32 * kRowPitch + std::size_t(16 * (layer + 1) + 1) * 4], 4);
        EXPECT_FLOAT_EQ(inside, 0.25f * float(layer + 1)) << "layer " << layer;
        // Right of the edge nothing was drawn, so the clear value has to remain.
        EXPECT_FLOAT_EQ(outside, 1.0f) << "layer " << layer;
    }

    wgpuTextureViewRelease(hdr_view);
    wgpuTextureRelease(hdr);
    wgpuRenderPipelineRelease(compare_pipeline);
    wgpuBindGroupRelease(bg);
    wgpuTextureViewRelease(array_view);
    wgpuSamplerRelease(sampler);
    wgpuPipelineLayoutRelease(layout);
    wgpuBindGroupLayoutRelease(bgl);
    // The views were kept in the array since the passes were recorded, and each holds its own
    // reference to release.
    for (WGPUTextureView v : layer_views) wgpuTextureViewRelease(v);
    wgpuRenderPipelineRelease(depth_pipeline);
    wgpuTextureRelease(shadow);
    wgpuShaderModuleRelease(compare_module);
    wgpuShaderModuleRelease(layer_module);
}

}  // namespace
}  // namespace quor::gpu::test
