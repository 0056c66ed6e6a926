/*
 * Judges which URLs the game view may open and drives a web view through an exchangeable backend.
 * `EmbeddedGameViewport` is the front: it holds the attached, visible and keyboard state and
 * passes calls on only when that state allows them, so `attach` has to succeed before the rest has
 * an effect. A view starts hidden, is shown through `set_rect_and_visible`, and takes keys only
 * after `focus_view`. One backend here does nothing but give a reason, and another writes the
 * calls it gets into a list.
 */
#include "editor/session/web_view.h"

#include <system_error>
#include <utility>

#include "engine/core/text_util.h"

namespace quor::editor {
namespace {

// Non-ASCII letters are written as escaped UTF-8 bytes. A hex digit right after such an escape
// would be read as part of it, so a changed text may need its literal split at that place.
constexpr auto kTroubleLines = text_table<WebViewTrouble>({
    {WebViewTrouble::None, "", ""},
    {WebViewTrouble::NotResponding, "The game page is not responding.", "Oyun sayfas\xC4\xB1 yan\xC4\xB1t vermiyor."},
    {WebViewTrouble::Crashed, "The game page's web process crashed.",
     "Oyun sayfas\xC4\xB1n\xC4\xB1n web i\xC5\x9Flemi \xC3\xA7\xC3\xB6kt\xC3\xBC."},
    {WebViewTrouble::OutOfMemory, "The game page's web process ran out of memory.",
     "Oyun sayfas\xC4\xB1n\xC4\xB1n web i\xC5\x9Flemi belle\xC4\x9Fi a\xC5\x9Ft\xC4\xB1."},
    {WebViewTrouble::Ended, "The game page's web process was ended.",
     "Oyun sayfas\xC4\xB1n\xC4\xB1n web i\xC5\x9Flemi sonland\xC4\xB1r\xC4\xB1ld\xC4\xB1."},
});

// Stands in where there is no web view. Its `attach` fails, so the viewport stays unattached and
// holds back its other calls, and `why_` reaches the user through `take_unavailable_note`.
class NullWebViewBackend final : public WebViewBackend {
public:
    explicit NullWebViewBackend(std::string why) : why_(std::move(why)) {}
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
    std::string unavailable_reason() const override { return why_; }

private:
    std::string why_;
};

// Asks only for a scheme-like start and no spaces or control bytes: "about:blank" passes,
// "index.html" has no colon and fails. The unsigned cast keeps UTF-8 bytes above 0x7F from
// comparing as negative and being refused.
bool plausible_url(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20) return false;
    return true;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The path of a "file://" URL with its %-escapes decoded; false for another host, a query or fragment
/// (never part of a file name here), a bad escape or a NUL. The web engine reads a URL its own way: it drops
/// tabs and line breaks anywhere, trims control bytes and spaces at both ends and takes "\" for "/". A URL
/// holding any of those bytes (a byte up to 0x20, DEL or a backslash) could name another file than the one
/// judged here, so it is refused; escaped, only a space is taken.
bool file_url_path(std::string_view url, std::string* path) {
    constexpr std::string_view kPrefix = "file://";
    const auto parsed_otherwise = [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '\\';
    };
    for (const char c : url)
        if (parsed_otherwise(c)) return false;
    if (url.substr(0, kPrefix.size()) != kPrefix) return false;
    std::string_view rest = url.substr(kPrefix.size());
    // The slash test after this also settles the host: "localhost/a" leaves "/a", while
    // "localhost2/a" leaves "2/a" and is refused.
    if (rest.substr(0, 9) == "localhost") rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return false;
    path->clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '?' || c == '#') return false;
        if (c == '%') {
            // Both hex digits must lie inside the text: in "/a%20" the sign is at 2 and the last
            // digit at 4, below the size of 5.
            if (i + 2 >= rest.size()) return false;
            const int hi = hex_value(rest[i + 1]), lo = hex_value(rest[i + 2]);
            if (hi < 0 || lo < 0) return false;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // The raw bytes were tested above, but an escape can bring one back: "%5C" decodes to a
        // backslash and is refused, "%20" becomes a space and is kept.
        if (c == '\0' || (c != ' ' && parsed_otherwise(c))) return false;
        path->push_back(c);
    }
    return true;
}

WebViewCall call_named(std::string name, std::string text = {}) {
    WebViewCall call;
    call.name = std::move(name);
    call.text = std::move(text);
    return call;
}

}  // namespace

std::string_view web_view_trouble_line(WebViewTrouble trouble, Language language) {
    return kTroubleLines(trouble, language);
}

// Admits the blank page, addresses under the server base and files inside the project folder. An
// empty base or an empty root switches its own route off, and a path that cannot be resolved is
// refused.
bool web_view_may_open(std::string_view url, std::string_view server_base, const std::filesystem::path& project_root) {
    if (url == "about:blank") return true;
    if (!server_base.empty() && url.substr(0, server_base.size()) == server_base) {
        // The prefix must end where the address part ends, or a base with port 80 would also admit
        // port 8080. This expects a base without a trailing slash, as the remainder has to begin
        // with a separator itself.
        const std::string_view rest = url.substr(server_base.size());
        if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return true;
    }
    std::string path;
    if (project_root.empty() || !file_url_path(url, &path)) return false;
    std::error_code ec;
    // Both sides are resolved first, so ".." parts and symbolic links in the existing part of a
    // path are gone before the comparison.
    const std::filesystem::path root = std::filesystem::weakly_canonical(project_root, ec);
    if (ec) return false;
    const std::filesystem::path file = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
    if (ec) return false;
    // Compared part by part, not as text: root "/work/game" admits "/work/game/a.html" and the
    // folder itself, but not "/work/game2/a.html".
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (r->empty()) continue;  // the trailing separator of a folder path
        if (f == file.end() || *f != *r) return false;
    }
    return true;
}

// Follows the X11 keysym scheme: Latin-1 characters keep their code, and higher ones get
// 0x01000000 added, so U+0131 gives 0x01000131. Control characters, surrogates and values past
// U+10FFFF give 0, meaning no key.
std::uint32_t web_view_keysym_of_char(char32_t c) {
    if (detail::control_code_point(c)) return 0;
    if (c <= 0xFF) return static_cast<std::uint32_t>(c);
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    return 0x01000000u | static_cast<std::uint32_t>(c);
}

std::unique_ptr<WebViewBackend> make_null_web_view_backend(std::string why) {
    return std::make_unique<NullWebViewBackend>(std::move(why));
}

// The list belongs to the caller; it must not be null and must outlive this backend, since the
// calls are written through the pointer unchecked.
RecordingWebViewBackend::RecordingWebViewBackend(std::vector<WebViewCall>* calls, double host_height, bool flipped)
    : calls_(calls), host_height_(host_height), flipped_(flipped) {}

bool RecordingWebViewBackend::attach(void* native_window) {
    WebViewCall call = call_named("attach");
    call.flag = native_window != nullptr;
    calls_->push_back(call);
    // A new attachment starts hidden, matching the `visible_` value that the viewport sets after a
    // successful attach.
    hidden_ = true;
    return native_window != nullptr;
}
void RecordingWebViewBackend::detach() { calls_->push_back(call_named("detach")); }
bool RecordingWebViewBackend::load_url(std::string_view url) {
    // A refused URL leaves no entry in the list and keeps the former `url_`.
    if (!plausible_url(url)) return false;
    url_ = std::string(url);
    calls_->push_back(call_named("load_url", url_));
    return true;
}
void RecordingWebViewBackend::reload() { calls_->push_back(call_named("reload")); }
void RecordingWebViewBackend::eval_js(std::string_view script) { calls_->push_back(call_named("eval_js", std::string(script))); }
void RecordingWebViewBackend::set_frame(double x, double y, double width, double height) {
    WebViewCall call = call_named("set_frame");
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    calls_->push_back(call);
}
void RecordingWebViewBackend::set_hidden(bool hidden) {
    hidden_ = hidden;
    WebViewCall call = call_named("set_hidden");
    call.flag = hidden;
    calls_->push_back(call);
}
bool RecordingWebViewBackend::hidden() const { return hidden_; }
double RecordingWebViewBackend::host_height() const { return host_height_; }
bool RecordingWebViewBackend::host_flipped() const { return flipped_; }
bool RecordingWebViewBackend::focus_host() {
    calls_->push_back(call_named("focus_host"));
    return true;
}
std::string RecordingWebViewBackend::current_url() const { return url_; }
void RecordingWebViewBackend::send_input(const WebViewInput& input) {
    WebViewCall call = call_named("input");
    call.input = input;
    calls_->push_back(call);
}
void RecordingWebViewBackend::focus_view() { calls_->push_back(call_named("focus_view")); }
bool RecordingWebViewBackend::pending_dialog(WebViewDialog* dialog) const {
    // A null `dialog` is allowed and just asks whether one is waiting.
    if (has_dialog_ && dialog != nullptr) *dialog = dialog_;
    return has_dialog_;
}
void RecordingWebViewBackend::answer_dialog(bool accepted) {
    // Each dialog is answered once; a further answer is dropped and not recorded.
    if (!has_dialog_) return;
    has_dialog_ = false;
    WebViewCall call = call_named("answer_dialog", dialog_.message);
    call.flag = accepted;
    calls_->push_back(call);
}

// A null backend is replaced by the one that does nothing, so the methods below use `backend_`
// without a null check.
EmbeddedGameViewport::EmbeddedGameViewport(std::unique_ptr<WebViewBackend> backend)
    : backend_(backend ? std::move(backend) : make_null_web_view_backend()) {}

EmbeddedGameViewport::~EmbeddedGameViewport() { detach(); }

bool EmbeddedGameViewport::attach(void* native_window) {
    if (native_window == nullptr) return false;
    // Leaves the old window first, so attaching twice in a row detaches the backend in between.
    detach();
    if (!backend_->attach(native_window)) return false;
    // A shown view is at least 48 wide, so a zeroed frame differs from the next real one and
    // forces `set_frame` for the new window.
    for (double& v : frame_) v = 0.0;
    attached_ = true;
    visible_ = false;
    return true;
}

void EmbeddedGameViewport::detach() {
    if (attached_) backend_->detach();
    attached_ = false;
    visible_ = false;
    keyboard_ = false;
}

void EmbeddedGameViewport::load_url(std::string_view url) {
    if (!attached_ || url.empty()) return;
    // Only an accepted URL is remembered. It outlives a detach, and `current_url` falls back on
    // it.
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
    // A view under 48 in either direction is treated as hidden, and its frame is not updated.
    const bool show = visible && width >= 48.0f && height >= 48.0f;
    if (show) {
        // A host that is not flipped counts y from the bottom, so the lower edge is needed: with
        // host height 800, y 100 and height 300 the frame gets 800 - 400 = 400.
        const double fy = backend_->host_flipped() ? y : backend_->host_height() - (double(y) + height);
        const double frame[4] = {x, fy, width, height};
        if (frame[0] != frame_[0] || frame[1] != frame_[1] || frame[2] != frame_[2] || frame[3] != frame_[3]) {
            backend_->set_frame(frame[0], frame[1], frame[2], frame[3]);
            for (int i = 0; i < 4; ++i) frame_[i] = frame[i];
        }
    }
    // The backend's own state is compared too, so a view it hid or showed by itself is brought
    // back in line even when `visible_` already agrees.
    if (visible_ == show && backend_->hidden() == !show) return;
    backend_->set_hidden(!show);
    visible_ = show;
    if (!show) {
        // A hidden view must not keep the keyboard, or typing would not reach the studio.
        backend_->focus_host();
        keyboard_ = false;
    }
}

void EmbeddedGameViewport::return_keyboard_focus_to_host() {
    if (attached_) backend_->focus_host();
    keyboard_ = false;
}

bool EmbeddedGameViewport::is_attached() const { return attached_; }
bool EmbeddedGameViewport::is_visible() const { return visible_; }

std::string EmbeddedGameViewport::current_url() const {
    const std::string url = attached_ ? backend_->current_url() : std::string();
    return url.empty() ? last_url_ : url;
}

void* EmbeddedGameViewport::image() const { return attached_ ? backend_->image() : nullptr; }

void EmbeddedGameViewport::update() {
    if (attached_) backend_->update();
}

void EmbeddedGameViewport::frame_presented() {
    if (attached_) backend_->frame_presented();
}

void EmbeddedGameViewport::send_input(const WebViewInput& input) {
    if (!attached_ || !visible_) return;
    // Keys wait until `focus_view` has given the page the keyboard; other kinds of input need only
    // a visible view.
    if (input.kind == WebViewInput::Kind::Key && !keyboard_) return;
    backend_->send_input(input);
}

void EmbeddedGameViewport::focus_view() {
    // The `keyboard_` test makes repeated calls cheap: the backend is asked once until the focus
    // is given back.
    if (!attached_ || !visible_ || keyboard_) return;
    backend_->focus_view();
    keyboard_ = true;
}

WebViewTrouble EmbeddedGameViewport::trouble() const { return attached_ ? backend_->trouble() : WebViewTrouble::None; }

bool EmbeddedGameViewport::pending_dialog(WebViewDialog* dialog) const {
    return attached_ && backend_->pending_dialog(dialog);
}

void EmbeddedGameViewport::answer_dialog(bool accepted) {
    if (attached_) backend_->answer_dialog(accepted);
}

std::string EmbeddedGameViewport::take_unavailable_note() {
    // The reason is handed out at most once per viewport, as detaching does not reset the flag;
    // later calls return an empty string.
    if (attached_ || unavailable_noted_) return {};
    unavailable_noted_ = true;
    return backend_->unavailable_reason();
}

}  // namespace quor::editor
