// The embedded web game view laid over the viewport: placement, visibility and keyboard focus kept here,
// the native view behind a backend. Linux has no native web view: its backend is the null one, which
// never attaches, so the studio runs without it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quor::editor {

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
};

/// The backend of platforms without a native web view: nothing attaches.
std::unique_ptr<WebViewBackend> make_null_web_view_backend();

/// One call a recording backend saw.
struct WebViewCall {
    std::string name;  ///< "attach", "detach", "load_url", "reload", "eval_js", "set_frame", "set_hidden", "focus_host"
    std::string text;  ///< the URL or script
    double x = 0, y = 0, width = 0, height = 0;
    bool flag = false;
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

private:
    std::vector<WebViewCall>* calls_;
    double host_height_;
    bool flipped_;
    bool hidden_ = true;
    std::string url_;
};

/// The studio's one embedded web view.
class EmbeddedGameViewport {
public:
    /// With the platform's backend (the null one on Linux) when none is given.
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

private:
    std::unique_ptr<WebViewBackend> backend_;
    double frame_[4] = {0, 0, 0, 0};
    bool attached_ = false;
    bool visible_ = false;
    std::string last_url_;
};

}  // namespace quor::editor
