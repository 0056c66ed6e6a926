// Shared device and small helpers for the WebGPU platform tests.
#pragma once

#include <chrono>
#include <thread>

#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/webgpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quor::gpu::test {

/// One device for all tests of a suite (an adapter and device take ~0.2 s to create on the software driver).
class GpuTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test. A failed creation is kept as text instead of
    // asserted here, so that SetUp can fail every test of the suite with the reason.
    static void SetUpTestSuite() {
        context_ = new Context();
        std::string error;
        if (!context_->create(ContextSettings{}, &error)) setup_error_ = error;
    }
    static void TearDownTestSuite() {
        delete context_;
        context_ = nullptr;
    }
    // A fatal failure here skips the test body, so bodies may use device() and queue() without
    // checking them. The error count is read at this point because the context is shared: errors
    // left by an earlier test are not charged to this one.
    void SetUp() override {
        ASSERT_TRUE(context_->valid()) << "no WebGPU device: " << setup_error_;
        errors_before_ = context_->uncaptured_error_count();
    }
    // gtest calls this even after SetUp failed, hence the check for a valid context. The count
    // must equal the one from SetUp, so a validation error that no call returned still fails the
    // test that caused it.
    void TearDown() override {
        if (context_->valid()) {
            EXPECT_EQ(context_->uncaptured_error_count(), errors_before_) << context_->last_uncaptured_error();
        }
    }

    static WGPUDevice device() { return context_->device(); }
    static WGPUQueue queue() { return context_->queue(); }
    static Context& context() { return *context_; }

    static inline Context* context_ = nullptr;
    static inline std::string setup_error_;
    std::uint32_t errors_before_ = 0;
};

// The view points into `text` without copying it, so the characters must stay alive for the call
// that reads them. `text` must not be null, as strlen walks it.
inline WGPUStringView sv(const char* text) {
    return WGPUStringView{text, std::strlen(text)};
}

inline WGPUBuffer make_buffer(WGPUDevice device, WGPUBufferUsage usage, std::uint64_t size, const char* label) {
    WGPUBufferDescriptor d{};
    d.label = sv(label);
    d.usage = usage;
    d.size = size;
    return wgpuDeviceCreateBuffer(device, &d);
}

// `layers` fills the third extent, which for a 2D texture counts array layers. A texture meant for
// read_layer needs CopySrc in `usage`.
inline WGPUTexture make_texture(WGPUDevice device, std::uint32_t w, std::uint32_t h, std::uint32_t layers, WGPUTextureFormat format,
                                WGPUTextureUsage usage) {
    WGPUTextureDescriptor d{};
    d.usage = usage;
    d.dimension = WGPUTextureDimension_2D;
    d.size = {w, h, layers};
    d.format = format;
    d.mipLevelCount = 1;
    d.sampleCount = 1;
    return wgpuDeviceCreateTexture(device, &d);
}

/// Copies one layer of a texture into a mappable buffer (rows padded to `bytes_per_row`) and returns its bytes;
/// empty when mapping fails.
inline std::vector<std::uint8_t> read_layer(Context& ctx, WGPUTexture texture, std::uint32_t w, std::uint32_t h, std::uint32_t layer,
                                            std::uint32_t bytes_per_row, WGPUTextureAspect aspect) {
    // WebGPU wants bytesPerRow to be a multiple of 256 for this copy. A 100 texel wide RGBA8 layer
    // has 400 bytes in a row, so the caller passes 512, and 64 rows take 32768 bytes. The factor
    // is widened first so the product cannot wrap at 32 bits.
    const std::uint64_t size = std::uint64_t(bytes_per_row) * h;
    WGPUBuffer rb = make_buffer(ctx.device(), WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst, size, "TestReadback");
    WGPUCommandEncoder enc = wgpuDeviceCreateCommandEncoder(ctx.device(), nullptr);
    WGPUTexelCopyTextureInfo src{};
    src.texture = texture;
    src.origin = {0, 0, layer};
    src.aspect = aspect;
    WGPUTexelCopyBufferInfo dst{};
    dst.layout.bytesPerRow = bytes_per_row;
    dst.layout.rowsPerImage = h;
    dst.buffer = rb;
    const WGPUExtent3D extent{w, h, 1};
    wgpuCommandEncoderCopyTextureToBuffer(enc, &src, &dst, &extent);
    WGPUCommandBuffer cmd = wgpuCommandEncoderFinish(enc, nullptr);
    wgpuQueueSubmit(ctx.queue(), 1, &cmd);
    wgpuCommandBufferRelease(cmd);
    wgpuCommandEncoderRelease(enc);

    // The callback may still arrive after a timeout, so its slot lives on the heap and is leaked then.
    struct Mapped {
        bool done = false;
        WGPUMapAsyncStatus status = WGPUMapAsyncStatus_Error;
    };
    auto* mapped = new Mapped;
    WGPUBufferMapCallbackInfo cb{};
    // In this mode the callback waits for event processing, which the loop below does on this
    // thread, so a plain bool is enough as the flag.
    cb.mode = WGPUCallbackMode_AllowProcessEvents;
    cb.callback = [](WGPUMapAsyncStatus status, WGPUStringView, void* user, void*) {
        auto* m = static_cast<Mapped*>(user);
        m->status = status;
        m->done = true;
    };
    cb.userdata1 = mapped;
    wgpuBufferMapAsync(rb, WGPUMapMode_Read, 0, static_cast<std::size_t>(size), cb);
    // Software rendering on a loaded machine can take seconds: wait on the clock, not on a spin count.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!mapped->done && std::chrono::steady_clock::now() < deadline) {
        ctx.process_events();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::vector<std::uint8_t> bytes;
    if (!mapped->done) return bytes;
    if (mapped->status == WGPUMapAsyncStatus_Success) {
        const auto* p = static_cast<const std::uint8_t*>(wgpuBufferGetConstMappedRange(rb, 0, static_cast<std::size_t>(size)));
        // The bytes must be copied out before the unmap, which ends the life of the mapped
        // pointer. Row padding is copied too: row y starts at y * bytes_per_row.
        if (p != nullptr) bytes.assign(p, p + size);
        wgpuBufferUnmap(rb);
    }
    delete mapped;
    wgpuBufferRelease(rb);
    return bytes;
}

// Widens an IEEE half float. Exponent 0 has no implicit leading bit, so 0x0001 gives 2^-24;
// exponent 31 is infinity, or NaN with a nonzero mantissa. Otherwise 1024 is the implicit bit:
// 0x3C00 has exponent 15 and mantissa 0, so 1024 * 2^-10 = 1, and 0xC000 gives -(1024 * 2^-9) =
// -2.
inline float half_to_float(std::uint16_t h) {
    const int sign = (h >> 15) & 1, exponent = (h >> 10) & 31, mantissa = h & 1023;
    float v = exponent == 0    ? std::ldexp(float(mantissa), -24)
              : exponent == 31 ? (mantissa ? NAN : INFINITY)
                               : std::ldexp(float(mantissa | 1024), exponent - 25);
    return sign ? -v : v;
}

// A compile error is a non-fatal failure, so the test goes on with a null module and the caller
// must cope with it. The caller also owns the returned reference.
inline WGPUShaderModule module_or_fail(WGPUDevice device, const char* label, const char* wgsl) {
    std::string error;
    WGPUShaderModule m = create_wgsl_module(device, label, wgsl, &error);
    EXPECT_NE(m, nullptr) << error;
    return m;
}

}  // namespace quor::gpu::test
