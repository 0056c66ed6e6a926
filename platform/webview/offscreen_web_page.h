// A web page drawn off screen by an embeddable WebKit (WPE with its shared-memory frame export): no display,
// each new frame handed over as BGRA pixels, input given as plain records, scripts run asynchronously.
// Everything runs on the thread that calls pump_web_page_events(); nothing here ever blocks on the page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quor::webview {

/// One frame of the page: rows of `width` pixels, bytes B, G, R, A in memory, `stride` bytes apart.
/// Colours are premultiplied by alpha; when `opaque` the alpha bytes carry nothing and count as 255.
struct PageFrame {
    const std::uint8_t* pixels = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t stride = 0;
    bool opaque = false;
};

/// Key and pointer modifier bits of the input records.
enum PageModifier : std::uint32_t {
    kPageModControl = 1u << 0,
    kPageModShift = 1u << 1,
    kPageModAlt = 1u << 2,
    kPageModMeta = 1u << 3,
};

/// Mouse buttons as the page numbers them (1 left, 2 right, 3 middle).
enum class PageButton : std::uint32_t { Left = 1, Right = 2, Middle = 3 };

/// Why the page's web process ended.
enum class PageProcessEnd : std::uint8_t { None, Crashed, MemoryLimit, Terminated };

/// A script's alert or confirm, waiting for the host's answer (the page's script waits with it).
struct PageDialog {
    bool confirm = false;  ///< a confirm (two answers) rather than an alert
    std::string message;
};

/// How the page is doing, read once per host frame.
struct PageHealth {
    PageProcessEnd process_end = PageProcessEnd::None;  ///< cleared by the next load or reload
    bool responsive = true;                              ///< false while the web process does not answer
    std::uint64_t loads_finished = 0;                    ///< main-frame loads that reached their end
    std::uint64_t frames_received = 0;                   ///< frames the engine handed over
};

/// What a page is created with.
struct PageSettings {
    std::uint32_t width = 640;   ///< view size in page pixels, each at least 1
    std::uint32_t height = 400;
    /// Asked before every navigation of the page or one of its frames (links, scripts, redirects, new
    /// windows, loads asked by the host); false refuses it. Unset: every navigation proceeds.
    std::function<bool(std::string_view url)> allow_navigation;
    /// Told each refused navigation with its URL.
    std::function<void(std::string_view url)> refused;
    bool transparent_background = true;  ///< the page's own background only; uncovered pixels stay clear
};

/// Whether pages can be made in this process; false with the reason (the engine could not be loaded).
bool web_pages_available(std::string* why = nullptr);

/// Runs the engine's pending work (frame hand-over, loads, script results, process events) without
/// waiting; call once per host frame from the pages' thread.
void pump_web_page_events();

class OffscreenWebPage {
public:
    /// A new blank page; null with the reason when the engine cannot start.
    static std::unique_ptr<OffscreenWebPage> create(const PageSettings& settings, std::string* error = nullptr);
    ~OffscreenWebPage();
    OffscreenWebPage(const OffscreenWebPage&) = delete;
    OffscreenWebPage& operator=(const OffscreenWebPage&) = delete;

    /// Loads the URL, ignoring locally cached data; false (nothing loaded) when the navigation filter refuses it
    /// or the text is empty.
    bool load_url(std::string_view url);
    /// Shows the HTML text as if it came from `base_url` (relative links resolve against it).
    void load_html(std::string_view html, std::string_view base_url);
    /// Loads the current page again from its origin; after the web process ended, the last URL asked for.
    void reload();
    void stop_loading();
    /// Runs the script in the page's main frame; `done` (optional) receives true and the result as text,
    /// or false and the error message. Never called after the page is destroyed.
    void run_script(std::string_view script, std::function<void(bool ok, std::string text)> done = {});
    /// The URL the page shows; empty before the first navigation.
    std::string url() const;

    /// Changes the view size (page pixels, each at least 1); the next frames come at the new size.
    void resize(std::uint32_t width, std::uint32_t height);
    std::uint32_t width() const;
    std::uint32_t height() const;
    /// A hidden page draws no frames and slows its timers; a page without focus gets no key events.
    void set_visible(bool visible);
    void set_focused(bool focused);

    /// Input in page pixels (origin top left) with the buttons and modifiers held; time in milliseconds.
    void pointer_motion(int x, int y, std::uint32_t modifiers, std::uint32_t time_ms);
    void pointer_button(int x, int y, PageButton button, bool pressed, std::uint32_t modifiers, std::uint32_t time_ms);
    /// Wheel deltas in page pixels, positive right and down.
    void wheel(int x, int y, double dx, double dy, std::uint32_t modifiers, std::uint32_t time_ms);
    /// A key by its key symbol (the X11 keysym values), with the keyboard's own code when known (else 0).
    void key(std::uint32_t keysym, std::uint32_t hardware_code, bool pressed, std::uint32_t modifiers,
             std::uint32_t time_ms);

    /// True when a frame arrived that was not taken yet.
    bool has_new_frame() const;
    /// Hands the newest frame to `use` (pixels valid only during the call) and gives its buffer back; false
    /// when there is none.
    bool take_frame(const std::function<void(const PageFrame&)>& use);
    /// Tells the engine the host has shown a frame: it may draw the next one. Call once per presented host
    /// frame; without it the page draws nothing more.
    void frame_shown();

    /// The alert or confirm the page's script waits on; false when there is none. Prompts and leave-page
    /// questions take the engine's own answer at once (none given, stay).
    bool pending_dialog(PageDialog* dialog) const;
    /// Answers the waiting dialog (`accepted`: the confirm's first button; ignored for an alert); nothing
    /// without one.
    void answer_dialog(bool accepted);

    PageHealth health() const;
    /// Ends the web process (a hung page); the page reports PageProcessEnd::Terminated.
    void terminate_web_process();

    struct Impl;

private:
    explicit OffscreenWebPage(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace quor::webview
