/*
 * Shows a web page in the studio by rendering it off screen and copying its frames into a GPU
 * texture. Attaching only arms the view; the first load, reload, script or unhide goes through
 * started(), which makes page and texture together. After that update() pumps page events and
 * uploads the frame the page hands over, image() gives out the texture's view, and send_input()
 * carries pointer, wheel and key events the other way. A failed start is remembered, so later
 * calls give up at once until reload(), detach() or attach() clears it.
 */
#include "editor/app/page_web_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/webview/offscreen_web_page.h"
#include "platform/webview/page_texture.h"

namespace quor::editor {
namespace {

using webview::OffscreenWebPage;
using webview::PageTexture;

class PageWebViewBackend final : public WebViewBackend {
public:
    PageWebViewBackend(WGPUDevice device, WGPUQueue queue, PageWebViewOptions options)
        : device_(device), queue_(queue), options_(std::move(options)) {}
    ~PageWebViewBackend() override { detach(); }

    /// The page and its web process start at the first thing the view is asked to load, run or show: a studio
    /// that never shows the live game starts none.
    bool attach(void* native_window) override {
        // Detaching comes before the null test, so attaching a null window also drops a running
        // page. The pointer is only tested, not kept.
        detach();
        if (native_window == nullptr) return false;
        attached_ = true;
        hidden_ = true;
        error_.clear();
        return true;
    }
    void detach() override {
        // The last size and hidden_ outlive a detach. error_ does too, until the next attach or
        // start clears it.
        texture_.reset();
        page_.reset();
        attached_ = false;
        start_failed_ = false;
    }
    // False means either that no page could start or that the page refused the load; the url is
    // not kept for a later try.
    bool load_url(std::string_view url) override { return started() && page_->load_url(url); }
    void reload() override {
        start_failed_ = false;  // a reload tries to start the page again
        if (!started()) return;
        // A hung page never answers a reload: its web process goes first.
        if (!page_->health().responsive) page_->terminate_web_process();
        page_->reload();
    }
    void eval_js(std::string_view script) override {
        if (started()) page_->run_script(script);
    }
    void set_frame(double, double, double width, double height) override {
        // The position is ignored. The size is stored even without a page, so that a later start
        // uses it. Sizes rounding to the same pixels cause no resize: at scale 2, 300.1 and 300.2
        // points both give 600.
        width_ = page_side(width);
        height_ = page_side(height);
        if (page_ && (page_->width() != width_ || page_->height() != height_)) page_->resize(width_, height_);
    }
    void set_hidden(bool hidden) override {
        hidden_ = hidden;
        // hidden_ must be set before this call, because started() passes it to a new page. Hiding
        // never starts one.
        if (!hidden) started();
        if (page_) page_->set_visible(!hidden);
    }
    bool hidden() const override { return hidden_; }
    double host_height() const override { return 0.0; }
    bool host_flipped() const override { return true; }
    bool focus_host() override {
        if (page_) page_->set_focused(false);
        return true;
    }
    std::string current_url() const override { return page_ ? page_->url() : std::string(); }

    // Null until a page has started. The view belongs to texture_, so it must not be used after
    // detach().
    void* image() const override { return texture_ ? static_cast<void*>(texture_->view()) : nullptr; }
    void update() override {
        if (!page_) return;
        webview::pump_web_page_events();
        // page_ is tested again because handling an event might end in detach(), which drops both
        // pointers.
        if (page_ && texture_) page_->take_frame([this](const webview::PageFrame& frame) { texture_->upload(frame); });
    }
    void frame_presented() override {
        if (page_) page_->frame_shown();
    }
    void send_input(const WebViewInput& in) override {
        if (!page_) return;
        switch (in.kind) {
            case WebViewInput::Kind::Motion: page_->pointer_motion(in.x, in.y, in.modifiers, in.time_ms); break;
            case WebViewInput::Kind::Button: {
                // 2 is right and 3 is middle; any other number, 1 included, counts as left.
                const auto button = in.button == 2   ? webview::PageButton::Right
                                    : in.button == 3 ? webview::PageButton::Middle
                                                     : webview::PageButton::Left;
                page_->pointer_button(in.x, in.y, button, in.pressed, in.modifiers, in.time_ms);
                break;
            }
            case WebViewInput::Kind::Wheel: page_->wheel(in.x, in.y, in.dx, in.dy, in.modifiers, in.time_ms); break;
            case WebViewInput::Kind::Key: page_->key(in.keysym, 0, in.pressed, in.modifiers, in.time_ms); break;
        }
    }
    void focus_view() override {
        if (page_) page_->set_focused(true);
    }
    WebViewTrouble trouble() const override {
        // With no page, a failed start reads as Ended and a start not yet tried as None. With a
        // page, the way its process ended outranks a missing response.
        if (!page_) return start_failed_ ? WebViewTrouble::Ended : WebViewTrouble::None;
        const webview::PageHealth health = page_->health();
        switch (health.process_end) {
            case webview::PageProcessEnd::Crashed: return WebViewTrouble::Crashed;
            case webview::PageProcessEnd::MemoryLimit: return WebViewTrouble::OutOfMemory;
            case webview::PageProcessEnd::Terminated: return WebViewTrouble::Ended;
            case webview::PageProcessEnd::None: break;
        }
        return health.responsive ? WebViewTrouble::None : WebViewTrouble::NotResponding;
    }
    bool pending_dialog(WebViewDialog* dialog) const override {
        webview::PageDialog waiting;
        // A null dialog just asks whether one waits; on false the caller's struct stays untouched.
        if (!page_ || !page_->pending_dialog(&waiting)) return false;
        if (dialog != nullptr) {
            dialog->confirm = waiting.confirm;
            dialog->message = std::move(waiting.message);
        }
        return true;
    }
    void answer_dialog(bool accepted) override {
        if (page_) page_->answer_dialog(accepted);
    }
    std::string unavailable_reason() const override { return page_ ? std::string() : error_; }

private:
    /// Starts the page when attached and not started yet; false (the reason kept) when it cannot start.
    bool started() {
        // Cheap to call repeatedly: after one failed creation, load_url() and eval_js() return
        // here without trying again.
        if (page_) return true;
        if (!attached_ || start_failed_) return false;
        webview::PageSettings settings;
        settings.width = width_;
        settings.height = height_;
        // The callbacks are copied, not moved, since a later attach may need them for another
        // page.
        settings.allow_navigation = options_.allow_navigation;
        settings.refused = options_.refused;
        settings.transparent_background = false;  // a page without a background of its own shows white
        error_.clear();
        page_ = OffscreenWebPage::create(settings, &error_);
        if (!page_) {
            start_failed_ = true;
            return false;
        }
        // Made only once the page exists, so a set page_ implies a set texture_.
        texture_ = std::make_unique<PageTexture>(device_, queue_);
        page_->set_visible(!hidden_);
        return true;
    }

    std::uint32_t page_side(double points) const {
        const double pixels = std::round(points * static_cast<double>(options_.pixel_scale));
        // Clamping comes before the cast because a negative double has no defined unsigned value.
        // A zero or negative side becomes 1 pixel; 300 points at scale 1.5 become 450.
        return static_cast<std::uint32_t>(std::clamp(pixels, 1.0, 16384.0));
    }

    WGPUDevice device_;
    WGPUQueue queue_;
    PageWebViewOptions options_;
    std::unique_ptr<OffscreenWebPage> page_;
    std::unique_ptr<PageTexture> texture_;
    // In page pixels, not UI points; these defaults serve a page started before the first
    // set_frame().
    std::uint32_t width_ = 640;
    std::uint32_t height_ = 400;
    bool hidden_ = true;
    bool attached_ = false;       // a window was given: the page may start
    bool start_failed_ = false;   // the page could not start (until a reload or a new attach)
    std::string error_;  // why the last start made no page
};

}  // namespace

std::unique_ptr<WebViewBackend> make_page_web_view_backend(WGPUDevice device, WGPUQueue queue, PageWebViewOptions options,
                                                           std::string* why) {
    std::string reason;
    // Only availability is checked here, and why is written only on failure. A page that later
    // fails to start reports through unavailable_reason().
    if (!webview::web_pages_available(&reason)) {
        if (why != nullptr) *why = reason;
        return nullptr;
    }
    return std::make_unique<PageWebViewBackend>(device, queue, std::move(options));
}

}  // namespace quor::editor
