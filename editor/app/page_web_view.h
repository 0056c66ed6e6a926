// The studio's web view on an off-screen page: rendered at the viewport's size in pixels, each new frame
// uploaded into a texture the viewport draws, the viewport's input forwarded to the page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor/session/web_view.h"

typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUQueueImpl* WGPUQueue;

namespace quor::editor {

struct PageWebViewOptions {
    float pixel_scale = 1.0f;  ///< page pixels per UI point
    /// Asked before every navigation of the page; false refuses it. Unset: every navigation proceeds.
    std::function<bool(std::string_view url)> allow_navigation;
    /// Told each refused navigation.
    std::function<void(std::string_view url)> refused;
};

/// The backend; null with the reason when no page can be made in this process. Its texture belongs to the
/// device: detach the view before the device goes.
std::unique_ptr<WebViewBackend> make_page_web_view_backend(WGPUDevice device, WGPUQueue queue, PageWebViewOptions options,
                                                           std::string* why = nullptr);

}  // namespace quor::editor
