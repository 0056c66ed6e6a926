/*
 * Copies page frames into one GPU texture that is remade when the frame size changes. upload()
 * checks the frame, swaps in a new texture if needed, sets alpha to 255 through a scratch buffer
 * for opaque frames, then queues the write. The texture just replaced is parked until the next
 * size change, while reset() and the destructor release both.
 */
#include "platform/webview/page_texture.h"

#include <cstring>

#include "platform/webgpu/webgpu.h"
#include "platform/webview/offscreen_web_page.h"

namespace quor::webview {

PageTexture::PageTexture(WGPUDevice device, WGPUQueue queue) : device_(device), queue_(queue) {}

PageTexture::~PageTexture() { reset(); }

namespace {

void release_texture(WGPUTexture& texture, WGPUTextureView& view) {
    if (view != nullptr) wgpuTextureViewRelease(view);
    if (texture != nullptr) wgpuTextureRelease(texture);
    view = nullptr;
    texture = nullptr;
}

}  // namespace

void PageTexture::reset() {
    release_texture(texture_, view_);
    release_texture(retired_texture_, retired_view_);
    width_ = height_ = 0;
}

bool PageTexture::upload(const PageFrame& frame) {
    if (frame.pixels == nullptr || frame.width == 0 || frame.height == 0 || frame.stride < frame.width * 4u ||
        device_ == nullptr || queue_ == nullptr)
        return false;
    if (texture_ == nullptr || frame.width != width_ || frame.height != height_) {
        WGPUTextureDescriptor desc{};
        static constexpr char kLabel[] = "QuorWebPageFrame";
        desc.label = WGPUStringView{kLabel, sizeof kLabel - 1};
        desc.usage = WGPUTextureUsage_TextureBinding | WGPUTextureUsage_CopyDst | WGPUTextureUsage_CopySrc;
        desc.dimension = WGPUTextureDimension_2D;
        desc.size = {frame.width, frame.height, 1};
        desc.format = WGPUTextureFormat_BGRA8Unorm;
        desc.mipLevelCount = 1;
        desc.sampleCount = 1;
        // Texture and view are both made before any member changes, so a failure leaves the old
        // texture, view and size in use.
        WGPUTexture texture = wgpuDeviceCreateTexture(device_, &desc);
        WGPUTextureView view = texture != nullptr ? wgpuTextureCreateView(texture, nullptr) : nullptr;
        if (view == nullptr) {
            if (texture != nullptr) wgpuTextureRelease(texture);
            return false;
        }
        // With sizes A, B and C in turn, the upload of C frees A, parks B and shows C.
        release_texture(retired_texture_, retired_view_);
        retired_texture_ = texture_;
        retired_view_ = view_;
        texture_ = texture;
        view_ = view;
        width_ = frame.width;
        height_ = frame.height;
    }
    const std::uint8_t* pixels = frame.pixels;
    std::uint32_t stride = frame.stride;
    if (frame.opaque) {
        stride = frame.width * 4u;
        // The frame's pixels are const, so alpha is set in a copy packed without row padding;
        // resize() keeps the buffer's capacity between frames.
        scratch_.resize(std::size_t(stride) * frame.height);
        for (std::uint32_t y = 0; y < frame.height; ++y) {
            std::uint8_t* row = scratch_.data() + std::size_t(y) * stride;
            std::memcpy(row, frame.pixels + std::size_t(y) * frame.stride, stride);
            for (std::uint32_t x = 0; x < frame.width; ++x) row[x * 4u + 3u] = 255;
        }
        pixels = scratch_.data();
    }
    WGPUTexelCopyTextureInfo dst{};
    dst.texture = texture_;
    dst.aspect = WGPUTextureAspect_All;
    WGPUTexelCopyBufferLayout layout{};
    layout.bytesPerRow = stride;
    layout.rowsPerImage = frame.height;
    const WGPUExtent3D extent{frame.width, frame.height, 1};
    // The last row counts without its padding, since the source may end there: 640x400 at stride
    // 2688 gives 2688 * 399 + 2560 = 1075072 bytes.
    const std::size_t size = std::size_t(stride) * (frame.height - 1) + std::size_t(frame.width) * 4u;
    wgpuQueueWriteTexture(queue_, &dst, pixels, size, &layout, &extent);
    return true;
}

}  // namespace quor::webview
