// Instance, adapter and device requests, the layouts the library writes into, and the poll extension.
#include "tests/platform/webgpu/webgpu_test_util.h"

#include <cstdlib>

namespace quor::gpu::test {
namespace {

// Exercises the context and the library beneath it: the backend in use, the size of the structs
// the library fills, polling until a buffer is mapped, and creating, moving, replacing and
// resetting a context. Tests of the fixture class use the context it provides, while the lifetime
// tests build their own because they empty or replace it. The driverless case changes an
// environment variable and therefore runs in a child process.
class WebGpuContext : public GpuTest {};

TEST_F(WebGpuContext, UsesARealBackendNeverTheNullOne) {
    const AdapterSummary& a = context().adapter_summary();
#if defined(__linux__)
    EXPECT_EQ(a.backend, "Vulkan");
#endif
    // Outside Linux no particular backend is expected, so this check is the one that rules out the
    // Null backend there.
    EXPECT_NE(a.backend, "Null");
    EXPECT_FALSE(a.device.empty());
    EXPECT_NE(context().instance(), nullptr);
    EXPECT_NE(context().adapter(), nullptr);
    EXPECT_NE(context().queue(), nullptr);
    EXPECT_EQ(context().surface(), nullptr);
}

// The library fills these structs; bytes past our declaration must stay untouched.
TEST_F(WebGpuContext, OutputStructsMatchWhatTheLibraryWrites) {
    // A non-zero pattern makes both mistakes visible: a 32-bit member the library skipped still
    // reads 0xABABABAB, and a write past the struct changes a byte in the 64-byte tail.
    constexpr unsigned char kFill = 0xAB;
    {
        unsigned char buf[sizeof(WGPULimits) + 64];
        std::memset(buf, kFill, sizeof buf);
        // The library follows this pointer, so it must be null and not the fill pattern.
        std::memset(buf, 0, sizeof(void*));  // nextInChain
        ASSERT_EQ(wgpuDeviceGetLimits(device(), reinterpret_cast<WGPULimits*>(buf)), WGPUStatus_Success);
        for (std::size_t i = sizeof(WGPULimits); i < sizeof buf; ++i) ASSERT_EQ(buf[i], kFill) << "WGPULimits overrun at " << i;
        WGPULimits limits;
        std::memcpy(&limits, buf, sizeof limits);
        // If the library's struct were shorter than the declared one, its last members would still
        // hold the fill.
        EXPECT_NE(limits.maxImmediateSize, 0xABABABABu) << "the last member must be written";
        // The WebGPU default limits the renderer is written against.
        EXPECT_EQ(limits.maxBindGroups, 4u);
        EXPECT_EQ(limits.minUniformBufferOffsetAlignment, 256u);
        EXPECT_EQ(limits.maxTextureDimension2D, 8192u);
        EXPECT_EQ(limits.maxTextureArrayLayers, 256u);
        EXPECT_EQ(limits.maxVertexAttributes, 16u);
        EXPECT_EQ(limits.maxVertexBuffers, 8u);
        EXPECT_EQ(limits.maxDynamicUniformBuffersPerPipelineLayout, 8u);
        EXPECT_EQ(limits.maxUniformBufferBindingSize, 65536u);
        EXPECT_EQ(limits.maxColorAttachments, 8u);
    }
    {
        unsigned char buf[sizeof(WGPUAdapterInfo) + 64];
        std::memset(buf, kFill, sizeof buf);
        std::memset(buf, 0, sizeof(void*));
        ASSERT_EQ(wgpuAdapterGetInfo(context().adapter(), reinterpret_cast<WGPUAdapterInfo*>(buf)), WGPUStatus_Success);
        for (std::size_t i = sizeof(WGPUAdapterInfo); i < sizeof buf; ++i) ASSERT_EQ(buf[i], kFill) << "WGPUAdapterInfo overrun at " << i;
        WGPUAdapterInfo info;
        std::memcpy(&info, buf, sizeof info);
#if defined(__linux__)
        EXPECT_EQ(info.backendType, WGPUBackendType_Vulkan);
#endif
        EXPECT_NE(info.subgroupMaxSize, 0xABABABABu);
        // The copy holds the same string pointers that the library wrote into buf, so they are
        // freed once, through the copy.
        wgpuAdapterInfoFreeMembers(info);
    }
}

TEST_F(WebGpuContext, DevicePollWaitsUntilASpontaneousMapCallbackHasFired) {
    const std::uint32_t data[4] = {11, 22, 33, 44};
    WGPUBuffer src = make_buffer(device(), WGPUBufferUsage_CopySrc | WGPUBufferUsage_CopyDst, 16, "PollSource");
    // A MapRead buffer may be combined with CopyDst only, so the data is written to src and copied
    // over on the GPU.
    WGPUBuffer dst = make_buffer(device(), WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst, 16, "PollReadback");
    wgpuQueueWriteBuffer(queue(), src, 0, data, sizeof data);
    WGPUCommandEncoder enc = wgpuDeviceCreateCommandEncoder(device(), nullptr);
    wgpuCommandEncoderCopyBufferToBuffer(enc, src, 0, dst, 0, 16);
    WGPUCommandBuffer cmd = wgpuCommandEncoderFinish(enc, nullptr);
    wgpuQueueSubmit(queue(), 1, &cmd);
    wgpuCommandBufferRelease(cmd);
    wgpuCommandEncoderRelease(enc);

    struct Mapped {
        bool done = false;
        WGPUMapAsyncStatus status = WGPUMapAsyncStatus_Error;
    } mapped;
    WGPUBufferMapCallbackInfo cb{};
    // In this mode the callback may run during any library call, including the poll below, with no
    // separate event processing.
    cb.mode = WGPUCallbackMode_AllowSpontaneous;
    cb.callback = [](WGPUMapAsyncStatus status, WGPUStringView, void* user, void*) {
        static_cast<Mapped*>(user)->status = status;
        static_cast<Mapped*>(user)->done = true;
    };
    // The callback writes through this pointer, so mapped has to outlive the request.
    cb.userdata1 = &mapped;
    wgpuBufferMapAsync(dst, WGPUMapMode_Read, 0, 16, cb);
    int polls = 0;
    // The limit of ten stops a callback that never comes from hanging the test; the check after
    // the loop then allows two waits at most.
    while (!mapped.done && polls < 10) {
        EXPECT_EQ(wgpuDevicePoll(device(), 1, nullptr), 1u) << "the queue drains while waiting";
        ++polls;
    }
    ASSERT_TRUE(mapped.done) << "the callback should fire within a few waits";
    EXPECT_LE(polls, 2);
    EXPECT_EQ(mapped.status, WGPUMapAsyncStatus_Success);
    const auto* got = static_cast<const std::uint32_t*>(wgpuBufferGetConstMappedRange(dst, 0, 16));
    ASSERT_NE(got, nullptr);
    // The values are copied out of the mapped range before the unmap, which ends the pointer's
    // validity.
    EXPECT_EQ(std::vector<std::uint32_t>(got, got + 4), std::vector<std::uint32_t>({11, 22, 33, 44}));
    wgpuBufferUnmap(dst);
    // Nothing in flight: a poll without waiting reports an empty queue.
    EXPECT_TRUE(context().wait_idle());
    EXPECT_EQ(wgpuDevicePoll(device(), 0, nullptr), 1u);
    // Without a device the call returns 0, not the 1 that stands for an empty queue.
    EXPECT_EQ(wgpuDevicePoll(nullptr, 1, nullptr), 0u);
    wgpuBufferRelease(src);
    wgpuBufferRelease(dst);
}

TEST(WebGpuContextLifetime, CreateResetAndMoveLeaveOneWorkingDevice) {
    Context a;
    EXPECT_FALSE(a.valid());
    EXPECT_EQ(a.device(), nullptr);
    // An empty context has no device to wait for and answers false, where a valid idle one answers
    // true.
    EXPECT_FALSE(a.wait_idle());
    std::string error;
    ASSERT_TRUE(a.create(ContextSettings{}, &error)) << error;
    Context b = std::move(a);
    EXPECT_FALSE(a.valid());  // NOLINT(bugprone-use-after-move): a moved-from context is empty
    ASSERT_TRUE(b.valid());
    EXPECT_TRUE(b.wait_idle());
    // b is still valid here, so this covers creation over a live device, without a reset in
    // between.
    ASSERT_TRUE(b.create(ContextSettings{}, &error)) << "creating again replaces the device: " << error;
    EXPECT_TRUE(b.wait_idle());
    EXPECT_EQ(b.uncaptured_error_count(), 0u);
    EXPECT_FALSE(b.device_lost());
    b.reset();
    EXPECT_FALSE(b.valid());
}

TEST(WebGpuContextLifetime, AnAdapterOfTheNullBackendCountsAsMissing) {
    Context c;
    ContextSettings settings;
    // Asks for the Null backend by name. Creation must still fail, leave the context empty and
    // give the exact reason below.
    settings.backend = WGPUBackendType_Null;
    std::string error;
    EXPECT_FALSE(c.create(settings, &error));
    EXPECT_FALSE(c.valid());
    EXPECT_EQ(error, "no WebGPU adapter: only the Null backend is available, which renders nothing");
}

// Runs in a fresh process: the Vulkan driver list is read when the instance starts.
TEST(WebGpuContextLifetime, WithoutAVulkanDriverCreationFailsAndSaysWhy) {
    // The threadsafe style runs the test binary again for the child instead of only forking, so no
    // instance made earlier in this process is carried over. The changed environment stays in the
    // child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("VK_ICD_FILENAMES", "/nonexistent/quor_no_driver.json", 1);
            Context c;
            std::string error;
            const bool ok = c.create(ContextSettings{}, &error);
            std::fprintf(stderr, "create=%d error=%s\n", ok ? 1 : 0, error.c_str());
            std::_Exit(!ok && error.rfind("no WebGPU adapter", 0) == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "create=0 error=no WebGPU adapter");
}

}  // namespace
}  // namespace quor::gpu::test
