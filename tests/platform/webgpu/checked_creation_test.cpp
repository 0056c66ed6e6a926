// Null results for WGSL that does not compile and for pipelines that fail validation, made at once or on the
// WebGPU library's own threads.
#include "tests/platform/webgpu/webgpu_test_util.h"

namespace quor::gpu::test {
namespace {

// Checks that a shader module or render pipeline that cannot be made comes back as null with a
// one-line reason, and that an error raised outside such a check reaches the context's uncaptured
// count instead. The pipeline tests fill their descriptors through simple_pipeline and vary the
// entry-point names or the layout. Failing creations come before good ones on the same device, so
// an error left behind by a failure would show in the later build. The last test raises an
// uncaptured error on purpose and then has to move errors_before_ past it.
constexpr const char* kGoodWgsl = R"(
@vertex fn vs_main(@builtin(vertex_index) i: u32) -> @builtin(position) vec4f {
  return vec4f(f32(i), 0.0, 0.0, 1.0);
}
@fragment fn fs_main() -> @location(0) vec4f { return vec4f(1.0); }
)";

// The shader reads group 0, binding 3, so an explicit pipeline layout has to offer that very
// number. The uniform is one vec4f, 16 bytes.
constexpr const char* kUniformWgsl = R"(
@group(0) @binding(3) var<uniform> scale: vec4f;
@vertex fn vs_main(@builtin(vertex_index) i: u32) -> @builtin(position) vec4f {
  return vec4f(f32(i), 0.0, 0.0, 1.0) * scale;
}
@fragment fn fs_main() -> @location(0) vec4f { return vec4f(1.0); }
)";

// The returned descriptor keeps the addresses of target and fragment, so both must stay alive
// until the pipeline has been requested. No vertex buffers are described because the shaders here
// compute positions from the vertex index.
WGPURenderPipelineDescriptor simple_pipeline(WGPUShaderModule module, const char* vs, const char* fs, WGPUColorTargetState* target,
                                             WGPUFragmentState* fragment) {
    // Fields not set here keep what the caller put in them, so callers pass zeroed structs; a null
    // blend pointer then means that blending is off.
    target->format = WGPUTextureFormat_RGBA8Unorm;
    target->writeMask = WGPUColorWriteMask_All;
    fragment->module = module;
    fragment->entryPoint = sv(fs);
    fragment->targetCount = 1;
    fragment->targets = target;
    // The zeroed layout pointer asks the library to derive the layout from the shader. A test that
    // wants a mismatch has to set pd.layout afterwards.
    WGPURenderPipelineDescriptor pd{};
    pd.label = sv("CheckedPipeline");
    pd.vertex.module = module;
    pd.vertex.entryPoint = sv(vs);
    pd.primitive.topology = WGPUPrimitiveTopology_TriangleList;
    pd.primitive.frontFace = WGPUFrontFace_CCW;
    pd.primitive.cullMode = WGPUCullMode_None;
    pd.multisample.count = 1;
    // A zeroed mask would switch off every sample, so all bits are set by hand.
    pd.multisample.mask = 0xFFFFFFFFu;
    pd.fragment = fragment;
    return pd;
}

class WebGpuCheckedCreation : public GpuTest {};

TEST_F(WebGpuCheckedCreation, WgslSyntaxErrorGivesNullAndTheCompilersFirstErrorOnOneLine) {
    // The return statement on line 2 lacks its ';': the compiler notices at line 3, column 1.
    const char* broken = "@vertex fn vs_main() -> @builtin(position) vec4f {\n"
                         "  return vec4f(0.0, 0.0, 0.0, 1.0)\n"
                         "}\n";
    std::string error;
    // The name given here heads the message: name, line, column, then the compiler's own sentence.
    // The exact comparison below also proves that no second line follows.
    EXPECT_EQ(create_wgsl_module(device(), "broken.wgsl", broken, &error), nullptr);
    EXPECT_EQ(error, "broken.wgsl:3:1: error: expected ';' for return statement");
}

TEST_F(WebGpuCheckedCreation, WgslTypeErrorIsReportedThroughTheSameNullResult) {
    const char* mistyped = "@fragment fn fs_main() -> @location(0) vec4f { let x: f32 = vec2f(1.0); return vec4f(x); }\n";
    std::string error;
    EXPECT_EQ(create_wgsl_module(device(), "mistyped.wgsl", mistyped, &error), nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind("mistyped.wgsl:1:", 0), 0u) << error;
    EXPECT_NE(error.find(": error: "), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST_F(WebGpuCheckedCreation, EmptyWgslGivesNull) {
    std::string error;
    EXPECT_EQ(create_wgsl_module(device(), "empty.wgsl", "", &error), nullptr);
    // With no source there is no position to report, so the message has the name but no line or
    // column.
    EXPECT_EQ(error, "empty.wgsl: empty WGSL source");
}

TEST_F(WebGpuCheckedCreation, WgslWithOnlyWarningsCompiles) {
    // The statement after the return is unreachable, which WGSL compilers warn about. The module
    // must still be made, so null has to depend on errors and not on there being a message.
    const char* unreachable = "@fragment fn fs_main() -> @location(0) vec4f { return vec4f(1.0); let x = 1; }\n";
    std::string error;
    WGPUShaderModule m = create_wgsl_module(device(), "warning.wgsl", unreachable, &error);
    EXPECT_NE(m, nullptr) << error;
    if (m != nullptr) wgpuShaderModuleRelease(m);
}

TEST_F(WebGpuCheckedCreation, PipelinesThatFailValidationGiveNullAndGoodOnesStillBuild) {
    WGPUShaderModule module = module_or_fail(device(), "good.wgsl", kGoodWgsl);
    ASSERT_NE(module, nullptr);
    struct Case {
        const char* vs;
        const char* fs;
        const char* named;  // the reason names this
    };
    const Case cases[] = {
        {"vs_missing", "fs_main", "vs_missing"},
        {"vs_main", "fs_missing", "fs_missing"},
    };
    // Made at once and made on the library's threads (taken later): the same null and one-line reason.
    for (const bool pending : {false, true}) {
        // Two missing entry points by two ways of creation make four failing builds on one device,
        // ahead of the good ones below.
        for (const Case& c : cases) {
            WGPUColorTargetState target{};
            WGPUFragmentState fragment{};
            const WGPURenderPipelineDescriptor pd = simple_pipeline(module, c.vs, c.fs, &target, &fragment);
            std::string error;
            // The temporary PendingRenderPipeline lives until the end of this statement, so take
            // has returned before it is destroyed.
            WGPURenderPipeline made = pending ? PendingRenderPipeline(device(), pd).take(&error)
                                              : create_render_pipeline(device(), pd, &error);
            EXPECT_EQ(made, nullptr) << c.vs << "/" << c.fs << (pending ? ", pending" : "");
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
    }
    {
        // A pending one that is taken comes once; one dropped untaken is released when it comes.
        WGPUColorTargetState target{};
        WGPUFragmentState fragment{};
        const WGPURenderPipelineDescriptor pd = simple_pipeline(module, "vs_main", "fs_main", &target, &fragment);
        PendingRenderPipeline pending(device(), pd);
        EXPECT_TRUE(pending.started());
        std::string error;
        WGPURenderPipeline taken = pending.take(&error);
        EXPECT_NE(taken, nullptr) << error;
        EXPECT_FALSE(pending.started());
        // A second take finds nothing: it gives null and replaces the text in error. The pipeline
        // from the first take belongs to the test and is released once, below.
        EXPECT_EQ(pending.take(&error), nullptr);
        EXPECT_EQ(error, "no pipeline was started");
        if (taken != nullptr) wgpuRenderPipelineRelease(taken);
        { PendingRenderPipeline dropped(device(), pd); }
        PendingRenderPipeline moved_from(device(), pd);
        // Moving hands the request over, so the source no longer counts as started and the
        // pipeline can be taken from moved_to alone.
        PendingRenderPipeline moved_to = std::move(moved_from);
        EXPECT_FALSE(moved_from.started());
        WGPURenderPipeline second = moved_to.take(&error);
        EXPECT_NE(second, nullptr) << error;
        if (second != nullptr) wgpuRenderPipelineRelease(second);
        EXPECT_TRUE(wait_for_device(device(), std::chrono::seconds(20)));  // the dropped one's answer comes meanwhile
    }
    // The error scopes are balanced: a valid pipeline afterwards builds and reports nothing.
    WGPUColorTargetState target{};
    WGPUFragmentState fragment{};
    const WGPURenderPipelineDescriptor pd = simple_pipeline(module, "vs_main", "fs_main", &target, &fragment);
    std::string error;
    WGPURenderPipeline good = create_render_pipeline(device(), pd, &error);
    EXPECT_NE(good, nullptr) << error;
    // The string is new in this scope, so any text in it would come from this build.
    EXPECT_TRUE(error.empty()) << error;
    if (good != nullptr) wgpuRenderPipelineRelease(good);
    wgpuShaderModuleRelease(module);
}

TEST_F(WebGpuCheckedCreation, PipelineWhoseLayoutLacksTheShadersBindingGivesNull) {
    WGPUShaderModule module = module_or_fail(device(), "uniform.wgsl", kUniformWgsl);
    ASSERT_NE(module, nullptr);
    WGPUBindGroupLayoutEntry entry{};
    entry.binding = 0;  // the shader reads binding 3
    entry.visibility = WGPUShaderStage_Vertex;
    entry.buffer.type = WGPUBufferBindingType_Uniform;
    entry.buffer.minBindingSize = 16;
    WGPUBindGroupLayoutDescriptor bgl_desc{};
    bgl_desc.entryCount = 1;
    bgl_desc.entries = &entry;
    WGPUBindGroupLayout bgl = wgpuDeviceCreateBindGroupLayout(device(), &bgl_desc);
    WGPUPipelineLayoutDescriptor pl_desc{};
    pl_desc.bindGroupLayoutCount = 1;
    pl_desc.bindGroupLayouts = &bgl;
    WGPUPipelineLayout layout = wgpuDeviceCreatePipelineLayout(device(), &pl_desc);

    WGPUColorTargetState target{};
    WGPUFragmentState fragment{};
    WGPURenderPipelineDescriptor pd = simple_pipeline(module, "vs_main", "fs_main", &target, &fragment);
    // An explicit layout is what makes the mismatch possible; a derived one would simply contain
    // binding 3.
    pd.layout = layout;
    std::string error;
    EXPECT_EQ(create_render_pipeline(device(), pd, &error), nullptr);
    EXPECT_FALSE(error.empty());

    // bgl_desc still points at entry, so changing the number here is enough for the second layout.
    // The first was created earlier and keeps binding 0.
    entry.binding = 3;  // now matching
    WGPUBindGroupLayout bgl3 = wgpuDeviceCreateBindGroupLayout(device(), &bgl_desc);
    pl_desc.bindGroupLayouts = &bgl3;
    WGPUPipelineLayout layout3 = wgpuDeviceCreatePipelineLayout(device(), &pl_desc);
    pd.layout = layout3;
    WGPURenderPipeline good = create_render_pipeline(device(), pd, &error);
    EXPECT_NE(good, nullptr) << error;
    if (good != nullptr) wgpuRenderPipelineRelease(good);
    wgpuPipelineLayoutRelease(layout3);
    wgpuBindGroupLayoutRelease(bgl3);
    wgpuPipelineLayoutRelease(layout);
    wgpuBindGroupLayoutRelease(bgl);
    wgpuShaderModuleRelease(module);
}

TEST_F(WebGpuCheckedCreation, ErrorsOutsideACaptureAreCountedAsUncaptured) {
    // The next error is intended, so logging is off while it is raised and delivered, then goes
    // back to warnings.
    wgpuSetLogLevel(WGPULogLevel_Off);
    // MapRead may only be combined with CopyDst: a validation error nobody captures.
    WGPUBuffer bad = make_buffer(device(), WGPUBufferUsage_MapRead | WGPUBufferUsage_Uniform, 64, "BadUsage");
    // Gives the error callback a chance to run before the count is read.
    context().process_events();
    wgpuSetLogLevel(WGPULogLevel_Warn);
    EXPECT_EQ(context().uncaptured_error_count(), errors_before_ + 1);
    EXPECT_NE(context().last_uncaptured_error().find("BadUsage"), std::string::npos) << context().last_uncaptured_error();
    // WebGPU may return a handle even for an invalid buffer, so it is released when it is not
    // null.
    if (bad != nullptr) wgpuBufferRelease(bad);
    // Takes the deliberate error into the baseline, so a later comparison with errors_before_ sees
    // new errors alone.
    errors_before_ = context().uncaptured_error_count();

    // From here until end, the device's validation errors go to this capture. The first end
    // returns false and hands over the reason; the second has nothing left to report and returns
    // true.
    ErrorCapture capture(device());
    WGPUBuffer bad2 = make_buffer(device(), WGPUBufferUsage_MapRead | WGPUBufferUsage_Uniform, 64, "CapturedBadUsage");
    std::string error;
    EXPECT_FALSE(capture.end(&error));
    EXPECT_NE(error.find("MapRead"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_TRUE(capture.end(&error)) << "a second end reports nothing";
    if (bad2 != nullptr) wgpuBufferRelease(bad2);
}

}  // namespace
}  // namespace quor::gpu::test
