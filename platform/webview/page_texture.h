// The newest frame of an off-screen web page as a WebGPU texture (BGRA8Unorm, sampled as an image).
#pragma once

#include <cstdint>
#include <vector>

typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUQueueImpl* WGPUQueue;
typedef struct WGPUTextureImpl* WGPUTexture;
typedef struct WGPUTextureViewImpl* WGPUTextureView;

namespace quor::webview {

struct PageFrame;

/// Holds one texture at the size of the last frame; move-free, release it before the device.
class PageTexture {
public:
    PageTexture(WGPUDevice device, WGPUQueue queue);
    ~PageTexture();
    PageTexture(const PageTexture&) = delete;
    PageTexture& operator=(const PageTexture&) = delete;

    /// Writes the frame into the texture, made anew when the size changed; false (texture unchanged) for an
    /// empty frame or when the device refuses the texture. Upload before the frame's commands are submitted.
    /// A texture replaced by a new size stays alive until the next replacement, so a UI built before the
    /// upload may still draw it in this frame.
    bool upload(const PageFrame& frame);
    /// The texture's view; null before the first upload and after reset().
    WGPUTextureView view() const { return view_; }
    WGPUTexture texture() const { return texture_; }
    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    /// Drops the texture (and the one it replaced).
    void reset();

private:
    WGPUDevice device_;
    WGPUQueue queue_;
    WGPUTexture texture_ = nullptr;
    WGPUTextureView view_ = nullptr;
    WGPUTexture retired_texture_ = nullptr;  // the one before the last new size
    WGPUTextureView retired_view_ = nullptr;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::vector<std::uint8_t> scratch_;  // opaque frames get their alpha bytes set here
};

}  // namespace quor::webview
