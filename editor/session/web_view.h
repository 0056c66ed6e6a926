// The embedded web game view of the viewport: placement, visibility and keyboard focus kept here, the view
// itself behind a backend. A backend either lays a native view over the window, or renders the page off
// screen and hands its image to the studio, which draws it where the viewport is and forwards the input.
// Without either, the null backend never attaches and says why, so the studio runs without the view.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/texts/ui_texts.h"

namespace quor::editor {

/// One input record for a view the studio draws: page pixels, origin top left.
struct WebViewInput {
    enum class Kind : std::uint8_t { Motion, Button, Wheel, Key };
    Kind kind = Kind::Motion;
    int x = 0;
    int y = 0;
    std::uint32_t button = 1;     ///< 1 left, 2 right, 3 middle
    bool pressed = false;         ///< button or key went down
    double dx = 0.0;              ///< wheel, page pixels, positive right
    double dy = 0.0;              ///< wheel, page pixels, positive down
    std::uint32_t keysym = 0;     ///< the key's X11 key symbol
    std::uint32_t modifiers = 0;  ///< WebViewModifier bits
    std::uint32_t time_ms = 0;
};

enum WebViewModifier : std::uint32_t {
    kWebViewModControl = 1u << 0,
    kWebViewModShift = 1u << 1,
    kWebViewModAlt = 1u << 2,
    kWebViewModMeta = 1u << 3,
};

/// A script's alert or confirm, waiting for the user's answer (the page's script waits with it).
struct WebViewDialog {
    bool confirm = false;  ///< a confirm ("Evet" / "\xC4\xB0ptal") rather than an alert ("Tamam")
    std::string message;
};

/// What keeps the page from being shown.
enum class WebViewTrouble : std::uint8_t { None, NotResponding, Crashed, OutOfMemory, Ended };

/// The one line shown over the view for the trouble; empty for none.
std::string_view web_view_trouble_line(WebViewTrouble trouble, Language language);

/// Whether the view may open the URL: the live-game server's pages (`server_base` is its
/// "http://127.0.0.1:<port>", empty while it is not running), files inside the project folder, and the
/// blank page. Everything else is refused.
bool web_view_may_open(std::string_view url, std::string_view server_base, const std::filesystem::path& project_root);

/// The X11 key symbol of a typed character: Latin-1 characters are their own, other printable ones
/// 0x01000000 + the code point; 0 for control characters, surrogates and values past U+10FFFF.
std::uint32_t web_view_keysym_of_char(char32_t c);

/// The native side of the web view.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    /// Builds the view inside the native window (hidden); false when there is no native window.
    virtual bool attach(void* native_window) = 0;
    virtual void detach() = 0;
    /// False for text that is no valid URL (nothing loaded).
    virtual bool load_url(std::string_view url) = 0;
    virtual void reload() = 0;
    virtual void eval_js(std::string_view script) = 0;
    /// Frame in the host view's own coordinates (already flipped when the host is not flipped).
    virtual void set_frame(double x, double y, double width, double height) = 0;
    virtual void set_hidden(bool hidden) = 0;
    virtual bool hidden() const = 0;
    /// Height of the host view and whether its y axis points down.
    virtual double host_height() const = 0;
    virtual bool host_flipped() const = 0;
    /// Gives the keyboard back to the host view; false when it already had it.
    virtual bool focus_host() = 0;
    /// The view's current URL; empty when it has none.
    virtual std::string current_url() const = 0;

    // A view the studio draws: the native-overlay backends keep these defaults.
    /// The page's latest image for the UI to draw (an image handle of the UI's renderer); null when the
    /// platform draws the view itself or no frame came yet.
    virtual void* image() const { return nullptr; }
    /// Runs the view's pending work (frames, loads, process events) without waiting; once per studio frame,
    /// before the UI is built.
    virtual void update() {}
    /// The studio presented a frame: the page may draw its next one.
    virtual void frame_presented() {}
    virtual void send_input(const WebViewInput& input) { (void)input; }
    /// Gives the keyboard to the page.
    virtual void focus_view() {}
    virtual WebViewTrouble trouble() const { return WebViewTrouble::None; }
    /// The alert or confirm the page waits on; false when there is none.
    virtual bool pending_dialog(WebViewDialog* dialog) const {
        (void)dialog;
        return false;
    }
    /// Answers it (`accepted`: the confirm's first button; ignored for an alert).
    virtual void answer_dialog(bool accepted) { (void)accepted; }
    /// Why nothing attaches (the null backend); empty otherwise.
    virtual std::string unavailable_reason() const { return {}; }
};

/// The backend of platforms without a web view: nothing attaches; `why` tells the user why the view is
/// empty.
std::unique_ptr<WebViewBackend> make_null_web_view_backend(std::string why = {});

/// One call a recording backend saw.
struct WebViewCall {
    std::string name;  ///< "attach", "detach", "load_url", "reload", "eval_js", "set_frame", "set_hidden", "focus_host",
                       ///< "focus_view", "input", "answer_dialog" (flag: accepted)
    std::string text;  ///< the URL or script
    double x = 0, y = 0, width = 0, height = 0;
    bool flag = false;
    WebViewInput input;  ///< for "input"
};

/// A backend that accepts everything and records the calls (for tests).
class RecordingWebViewBackend final : public WebViewBackend {
public:
    explicit RecordingWebViewBackend(std::vector<WebViewCall>* calls, double host_height = 920.0, bool flipped = false);
    bool attach(void* native_window) override;
    void detach() override;
    bool load_url(std::string_view url) override;
    void reload() override;
    void eval_js(std::string_view script) override;
    void set_frame(double x, double y, double width, double height) override;
    void set_hidden(bool hidden) override;
    bool hidden() const override;
    double host_height() const override;
    bool host_flipped() const override;
    bool focus_host() override;
    std::string current_url() const override;
    void* image() const override { return image_; }
    void send_input(const WebViewInput& input) override;
    void focus_view() override;
    WebViewTrouble trouble() const override { return trouble_; }
    bool pending_dialog(WebViewDialog* dialog) const override;
    void answer_dialog(bool accepted) override;

    /// Makes it a view the studio draws, with this image (any non-null handle).
    void set_image(void* image) { image_ = image; }
    void set_trouble(WebViewTrouble trouble) { trouble_ = trouble; }
    /// The page waits on this dialog until it is answered.
    void set_dialog(WebViewDialog dialog) {
        dialog_ = std::move(dialog);
        has_dialog_ = true;
    }

private:
    std::vector<WebViewCall>* calls_;
    double host_height_;
    bool flipped_;
    bool hidden_ = true;
    std::string url_;
    void* image_ = nullptr;
    WebViewTrouble trouble_ = WebViewTrouble::None;
    WebViewDialog dialog_;
    bool has_dialog_ = false;
};

/// The studio's one embedded web view.
class EmbeddedGameViewport {
public:
    /// With the null backend when none is given.
    explicit EmbeddedGameViewport(std::unique_ptr<WebViewBackend> backend = nullptr);
    ~EmbeddedGameViewport();
    EmbeddedGameViewport(const EmbeddedGameViewport&) = delete;
    EmbeddedGameViewport& operator=(const EmbeddedGameViewport&) = delete;

    /// Detaches, then attaches to the native window; false for none. A fresh attach is hidden.
    bool attach(void* native_window);
    void detach();
    void load_url(std::string_view url);
    void reload();
    void eval_js(std::string_view script);
    /// Shows the view at the rectangle (UI points, origin top left) when asked and at least 48 x 48,
    /// else hides it; a view just hidden gives the keyboard back to the host.
    void set_rect_and_visible(float x, float y, float width, float height, bool visible);
    void return_keyboard_focus_to_host();
    bool is_attached() const;
    bool is_visible() const;
    std::string current_url() const;

    /// The page's image while attached (a view the studio draws), else null.
    void* image() const;
    /// The backend's pending work and the presented frame, while attached.
    void update();
    void frame_presented();
    /// Input for a visible view the studio draws; keys only while the page has the keyboard.
    void send_input(const WebViewInput& input);
    /// Gives the keyboard to a visible view; it keeps it until it is hidden or the host takes it back.
    void focus_view();
    bool has_keyboard() const { return keyboard_; }
    WebViewTrouble trouble() const;
    /// The alert or confirm the page waits on, while attached.
    bool pending_dialog(WebViewDialog* dialog) const;
    void answer_dialog(bool accepted);
    /// Why the view is empty, the first time it is asked while nothing is attached; empty afterwards and
    /// while attached.
    std::string take_unavailable_note();

private:
    std::unique_ptr<WebViewBackend> backend_;
    double frame_[4] = {0, 0, 0, 0};
    bool attached_ = false;
    bool visible_ = false;
    bool keyboard_ = false;
    bool unavailable_noted_ = false;
    std::string last_url_;
};

}  // namespace quor::editor
