/*
 * Keeps placement, visibility and keyboard focus for one web view and forwards them to a backend.
 * EmbeddedGameViewport gates its backend calls on a successful attach, so before that, and after a
 * detach, its requests do nothing. It remembers the last frame and visibility it sent, which lets
 * a caller repeat the same rectangle without repeated native calls. One backend refuses to attach;
 * the other appends the calls that act on the view to a caller's list.
 */
#include "editor/web_view.h"

#include <utility>

namespace quor::editor {
namespace {

class NullWebViewBackend final : public WebViewBackend {
public:
    bool attach(void*) override { return false; }
    void detach() override {}
    bool load_url(std::string_view) override { return false; }
    void reload() override {}
    void eval_js(std::string_view) override {}
    void set_frame(double, double, double, double) override {}
    void set_hidden(bool) override {}
    bool hidden() const override { return true; }
    double host_height() const override { return 0.0; }
    bool host_flipped() const override { return true; }
    bool focus_host() override { return false; }
    std::string current_url() const override { return {}; }
};

// A cheap shape check, not a parse: some text must precede the first colon, and no byte may be a
// space or control character. "about:blank" passes; ":x" and "a b:c" fail. The unsigned cast lets
// UTF-8 bytes above 0x7F through where char is signed.
bool plausible_url(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20) return false;
    return true;
}

}  // namespace

std::unique_ptr<WebViewBackend> make_null_web_view_backend() { return std::make_unique<NullWebViewBackend>(); }

// The list is borrowed and written through unchecked, so it must be non-null and outlive the
// backend.
RecordingWebViewBackend::RecordingWebViewBackend(std::vector<WebViewCall>* calls, double host_height, bool flipped)
    : calls_(calls), host_height_(host_height), flipped_(flipped) {}

bool RecordingWebViewBackend::attach(void* native_window) {
    calls_->push_back({"attach", {}, 0, 0, 0, 0, native_window != nullptr});
    hidden_ = true;
    return native_window != nullptr;
}
void RecordingWebViewBackend::detach() { calls_->push_back({"detach", {}}); }
bool RecordingWebViewBackend::load_url(std::string_view url) {
    // Refused text leaves no record and keeps the previous URL.
    if (!plausible_url(url)) return false;
    url_ = std::string(url);
    calls_->push_back({"load_url", url_});
    return true;
}
void RecordingWebViewBackend::reload() { calls_->push_back({"reload", {}}); }
void RecordingWebViewBackend::eval_js(std::string_view script) { calls_->push_back({"eval_js", std::string(script)}); }
void RecordingWebViewBackend::set_frame(double x, double y, double width, double height) {
    calls_->push_back({"set_frame", {}, x, y, width, height});
}
void RecordingWebViewBackend::set_hidden(bool hidden) {
    hidden_ = hidden;
    calls_->push_back({"set_hidden", {}, 0, 0, 0, 0, hidden});
}
bool RecordingWebViewBackend::hidden() const { return hidden_; }
double RecordingWebViewBackend::host_height() const { return host_height_; }
bool RecordingWebViewBackend::host_flipped() const { return flipped_; }
bool RecordingWebViewBackend::focus_host() {
    calls_->push_back({"focus_host", {}});
    return true;
}
std::string RecordingWebViewBackend::current_url() const { return url_; }

// backend_ is never null after this, so the methods call it without a check.
EmbeddedGameViewport::EmbeddedGameViewport(std::unique_ptr<WebViewBackend> backend)
    : backend_(backend ? std::move(backend) : make_null_web_view_backend()) {}

EmbeddedGameViewport::~EmbeddedGameViewport() { detach(); }

bool EmbeddedGameViewport::attach(void* native_window) {
    // A null window returns before the detach, so a view already attached stays.
    if (native_window == nullptr) return false;
    detach();
    if (!backend_->attach(native_window)) return false;
    // A shown frame is at least 48 wide, so it differs from zeros and the first show after an
    // attach sends its frame.
    for (double& v : frame_) v = 0.0;
    attached_ = true;
    visible_ = false;
    return true;
}

void EmbeddedGameViewport::detach() {
    if (attached_) backend_->detach();
    attached_ = false;
    visible_ = false;
}

void EmbeddedGameViewport::load_url(std::string_view url) {
    if (!attached_ || url.empty()) return;
    // Only an accepted URL is remembered; it outlives a detach, and current_url falls back to it.
    if (backend_->load_url(url)) last_url_ = std::string(url);
}

void EmbeddedGameViewport::reload() {
    if (attached_) backend_->reload();
}

void EmbeddedGameViewport::eval_js(std::string_view script) {
    if (attached_ && !script.empty()) backend_->eval_js(script);
}

void EmbeddedGameViewport::set_rect_and_visible(float x, float y, float width, float height, bool visible) {
    if (!attached_) return;
    const bool show = visible && width >= 48.0f && height >= 48.0f;
    if (show) {
        // A host whose y axis points up needs the distance from its bottom edge: height 920, y 100
        // and view height 400 give 920 - 500 = 420.
        const double fy = backend_->host_flipped() ? y : backend_->host_height() - (double(y) + height);
        const double frame[4] = {x, fy, width, height};
        if (frame[0] != frame_[0] || frame[1] != frame_[1] || frame[2] != frame_[2] || frame[3] != frame_[3]) {
            backend_->set_frame(frame[0], frame[1], frame[2], frame[3]);
            for (int i = 0; i < 4; ++i) frame_[i] = frame[i];
        }
    }
    // The backend's own state is compared too, so a view hidden or shown behind this class is
    // corrected. Focus returns to the host only past this point, not on each hidden frame.
    if (visible_ == show && backend_->hidden() == !show) return;
    backend_->set_hidden(!show);
    visible_ = show;
    if (!show) backend_->focus_host();
}

void EmbeddedGameViewport::return_keyboard_focus_to_host() {
    if (attached_) backend_->focus_host();
}

bool EmbeddedGameViewport::is_attached() const { return attached_; }
bool EmbeddedGameViewport::is_visible() const { return visible_; }

std::string EmbeddedGameViewport::current_url() const {
    const std::string url = attached_ ? backend_->current_url() : std::string();
    return url.empty() ? last_url_ : url;
}

}  // namespace quor::editor
