/*
 * Copies GPU results back to the CPU: the display texture as RGBA pixels or a PNG file, and a
 * fixed buffer as raw bytes. Both read paths record a copy into a temporary mappable buffer,
 * submit it, let map_readback poll the device until the buffer is mapped or the deadline passes,
 * then copy the bytes out and release the buffer. The PNG path builds on the pixel path and hands
 * the encoded bytes to an atomic file write. The calling thread blocks throughout, and failures
 * come back as false or an empty vector with an optional error text.
 */
#include <cstring>
#include <memory>
#include <thread>

#include <stb/stb_image_write.h>

#include "engine/core/atomic_file.h"
#include "platform/webgpu/renderer/renderer_impl.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"

namespace quor {

namespace {

/// State shared with the map callback; it lives on the heap until the callback has run (it may run after a
/// timeout, so a timed-out read-back leaves it to the callback to free).
struct MapState {
    std::atomic<bool> done{false};
    std::atomic<bool> abandoned{false};
    WGPUMapAsyncStatus status = WGPUMapAsyncStatus_Error;
};

void on_mapped(WGPUMapAsyncStatus status, WGPUStringView, void* user, void*) {
    auto* state = static_cast<MapState*>(user);
    // The status is stored before `done` is set, so a waiting thread that sees `done` also reads
    // the status that belongs to it.
    state->status = status;
    if (state->abandoned.load()) {
        delete state;
        return;
    }
    state->done = true;
}

// The PNG writer may hand over its output in several pieces, so each call appends to the vector
// and none replaces it.
void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool RendererGpuState::map_readback(WGPUBuffer readback, std::uint64_t size, std::string* error) {
    auto* state = new MapState;
    WGPUBufferMapCallbackInfo info{};
    // Delivered only while this thread polls the device, so the deadline alone decides when waiting stops.
    info.mode = WGPUCallbackMode_AllowProcessEvents;
    info.callback = on_mapped;
    info.userdata1 = state;
    wgpuBufferMapAsync(readback, WGPUMapMode_Read, 0, static_cast<std::size_t>(size), info);
    // A lost device or a callback that never arrives must not hang the caller: wait on a deadline.
    const auto deadline = std::chrono::steady_clock::now() + readback_timeout;
    while (!state->done.load() && std::chrono::steady_clock::now() < deadline) {
        // The poll does not block (its wait argument is 0), which keeps the deadline check
        // running. The short sleep after it stops the loop from occupying a whole core.
        wgpuDevicePoll(device, 0, nullptr);
        if (!state->done.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!state->done.load()) {
        state->abandoned = true;  // the callback frees it when it arrives (releasing the buffer fires it)
        if (error) *error = "GPU readback buffer map failed";
        return false;
    }
    const bool ok = state->status == WGPUMapAsyncStatus_Success;
    delete state;
    if (!ok && error) *error = "GPU readback buffer map failed";
    return ok;
}

bool WgpuRenderer::read_viewport_rgba(std::vector<std::uint8_t>& rgba, std::uint32_t& width, std::uint32_t& height,
                                      std::string* error) {
    if (!is_valid() || impl_->display_texture == nullptr) {
        if (error) *error = "Renderer is not initialized";
        return false;
    }
    Impl& im = *impl_;
    const std::uint32_t w = im.width;
    const std::uint32_t h = im.height;
    // WebGPU wants the rows of a texture-to-buffer copy to start at multiples of 256 bytes. An
    // image 100 pixels wide has 400 bytes of pixels in a row but needs at least 512 in the buffer,
    // so the rows are copied out one by one below.
    const std::uint32_t pitch = detail::readback_row_pitch(w);
    const std::uint64_t size = std::uint64_t(pitch) * h;
    WGPUBuffer readback = detail::create_buffer(im.device, "PngReadback", size, WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst);
    WGPUCommandEncoder encoder = wgpuDeviceCreateCommandEncoder(im.device, nullptr);
    WGPUTexelCopyTextureInfo src{};
    src.texture = im.display_texture;
    src.mipLevel = 0;
    src.aspect = WGPUTextureAspect_All;
    WGPUTexelCopyBufferInfo dst{};
    dst.buffer = readback;
    dst.layout.offset = 0;
    dst.layout.bytesPerRow = pitch;
    dst.layout.rowsPerImage = h;
    const WGPUExtent3D extent{w, h, 1};
    wgpuCommandEncoderCopyTextureToBuffer(encoder, &src, &dst, &extent);
    WGPUCommandBuffer commands = wgpuCommandEncoderFinish(encoder, nullptr);
    wgpuQueueSubmit(im.queue, 1, &commands);
    wgpuCommandBufferRelease(commands);
    wgpuCommandEncoderRelease(encoder);

    if (!im.map_readback(readback, size, error)) {
        wgpuBufferRelease(readback);
        return false;
    }
    const auto* mapped = static_cast<const std::uint8_t*>(wgpuBufferGetConstMappedRange(readback, 0, static_cast<std::size_t>(size)));
    if (mapped == nullptr) {
        wgpuBufferUnmap(readback);
        wgpuBufferRelease(readback);
        if (error) *error = "GPU readback buffer map failed";
        return false;
    }
    // The pixels go into a local vector that is moved to the caller at the end, so a failed read
    // leaves `rgba`, `width` and `height` as they were.
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4, 0);
    const bool bgra = im.display_format == WGPUTextureFormat_BGRA8Unorm || im.display_format == WGPUTextureFormat_BGRA8UnormSrgb;
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* row = mapped + std::size_t(y) * pitch;
        std::uint8_t* out = &pixels[std::size_t(y) * w * 4];
        // The result is RGBA whatever the display format: for BGRA, bytes 0 and 2 trade places, so
        // the stored 10, 20, 30 comes out as 30, 20, 10. This branch also forces alpha to 255,
        // while the plain copy keeps the alpha the texture holds.
        if (bgra) {
            for (std::uint32_t x = 0; x < w; ++x) {
                out[x * 4 + 0] = row[x * 4 + 2];
                out[x * 4 + 1] = row[x * 4 + 1];
                out[x * 4 + 2] = row[x * 4 + 0];
                out[x * 4 + 3] = 255;
            }
        } else {
            std::memcpy(out, row, std::size_t(w) * 4);
        }
    }
    wgpuBufferUnmap(readback);
    wgpuBufferRelease(readback);
    rgba = std::move(pixels);
    width = w;
    height = h;
    return true;
}

bool WgpuRenderer::save_viewport_png(const std::filesystem::path& path, std::uint32_t* out_width,
                                     std::uint32_t* out_height, std::string* error) {
    std::vector<std::uint8_t> pixels;
    std::uint32_t w = 0, h = 0;
    if (!read_viewport_rgba(pixels, w, h, error)) return false;
    std::vector<std::uint8_t> png;
    const int ok = stbi_write_png_to_func(append_bytes, &png, static_cast<int>(w), static_cast<int>(h), 4, pixels.data(),
                                          static_cast<int>(w * 4));
    if (ok == 0 || png.empty()) {
        if (error) *error = "PNG compression failed";
        return false;
    }
    // The sizes are reported only once the file is written, so a caller that gets false finds its
    // width and height variables untouched.
    if (!atomic_write_file(path, png, error)) return false;
    if (out_width) *out_width = w;
    if (out_height) *out_height = h;
    return true;
}

// Returns the whole buffer, not just the part the last frame wrote. The source needs the CopySrc
// usage, which create_frame_objects gives to the fixed buffers. An empty vector means failure.
std::vector<std::uint8_t> WgpuRenderer::read_fixed_buffer(FixedBuffer which, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!impl_ || impl_->buffer(which) == nullptr) {
        if (error) *error = "Renderer is not initialized";
        return bytes;
    }
    Impl& im = *impl_;
    WGPUBuffer source = im.buffer(which);
    const std::uint64_t size = wgpuBufferGetSize(source);
    WGPUBuffer readback = detail::create_buffer(im.device, "BufferReadback", size, WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst);
    WGPUCommandEncoder encoder = wgpuDeviceCreateCommandEncoder(im.device, nullptr);
    wgpuCommandEncoderCopyBufferToBuffer(encoder, source, 0, readback, 0, size);
    WGPUCommandBuffer commands = wgpuCommandEncoderFinish(encoder, nullptr);
    wgpuQueueSubmit(im.queue, 1, &commands);
    wgpuCommandBufferRelease(commands);
    wgpuCommandEncoderRelease(encoder);
    if (im.map_readback(readback, size, error)) {
        const auto* mapped = static_cast<const std::uint8_t*>(wgpuBufferGetConstMappedRange(readback, 0, static_cast<std::size_t>(size)));
        // The bytes must be copied before the unmap, which ends the life of the mapped pointer.
        if (mapped != nullptr) bytes.assign(mapped, mapped + size);
        wgpuBufferUnmap(readback);
    }
    wgpuBufferRelease(readback);
    return bytes;
}

}  // namespace quor
