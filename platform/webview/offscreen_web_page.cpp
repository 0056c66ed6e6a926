// The one file that talks to WPE WebKit, its fdo backend and GLib.
#include "platform/webview/offscreen_web_page.h"

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <stdlib.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quor::webview {
namespace {

// The versioned run-time name (.so.1), so the loader finds the installed library without its
// development files.
constexpr const char* kFdoBackendLibrary = "libWPEBackend-fdo-1.0.so.1";
/// Most GLib dispatches per pump: enough for a busy frame, never an endless loop.
constexpr int kPumpDispatchCap = 512;

// The kept outcome of set-up. `why` is filled when `ok` is false and is handed to callers by
// web_pages_available().
struct EngineStart {
    bool ok = false;
    std::string why;
};

/// The process-wide engine set-up, done once on first use.
const EngineStart& engine_start() {
    // A function-local static runs its initialiser once, even if two threads arrive together. A
    // failure is kept as well: later calls return the same `why` and do not try again.
    static const EngineStart start = [] {
        EngineStart s;
        // Without a session bus there is no accessibility bus either: say so at once, so the engine does not
        // look for one and print that it found none.
        if (getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) setenv("WEBKIT_A11Y_BUS_ADDRESS", "", 0);
        // The loader has to pick the backend library before other WPE or WebKit calls need it, so
        // this precedes the shared-memory set-up and the first use of the web context.
        if (!wpe_loader_init(kFdoBackendLibrary)) {
            s.why = std::string("the WPE backend library ") + kFdoBackendLibrary + " could not be loaded";
            return s;
        }
        if (!wpe_fdo_initialize_shm()) {
            s.why = "the WPE backend could not set up shared-memory frames";
            return s;
        }
        // The studio shows one page with no browsing: no cache of pages or of idle web processes. A cached web
        // process outlives its page and, when the studio quits, can be left running on its own.
        webkit_web_context_set_cache_model(webkit_web_context_get_default(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        s.ok = true;
        return s;
    }();
    return start;
}

/// Receives the engine's frames. Owned by the view (freed through the view backend's destroy notify), so it
/// outlives the page object when the engine keeps the view a little longer.
struct FrameSink {
    wpe_view_backend_exportable_fdo* exportable = nullptr;
    wpe_fdo_shm_exported_buffer* pending = nullptr;
    // Kept apart from `pending`: take_frame() clears `pending`, while this stays set until
    // frame_shown() has told the engine.
    bool frame_owed = false;  // a frame arrived since the last frame-complete
    bool detached = false;    // the page object is gone: buffers go back at once
    std::uint64_t frames = 0;

    // Hands the held buffer back to the engine and forgets it, so a second call does nothing.
    // Needs `exportable` to be alive still.
    void release_pending() {
        if (pending != nullptr) wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(exportable, pending);
        pending = nullptr;
    }
};

// Called by the backend with a finished frame. One buffer at most is held: if frames A and B
// arrive before the host looks, A goes back unread and B is what take_frame() sees, while `frames`
// has counted both.
void on_shm_buffer(void* data, wpe_fdo_shm_exported_buffer* buffer) {
    auto* sink = static_cast<FrameSink*>(data);
    sink->release_pending();
    ++sink->frames;
    if (sink->detached) {
        wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(sink->exportable, buffer);
        return;
    }
    sink->pending = buffer;
    sink->frame_owed = true;
}

// The slots are positional. The third is the shared-memory one, matching wpe_fdo_initialize_shm()
// in the set-up; the other ways of exporting a frame are left unset.
const wpe_view_backend_exportable_fdo_client kExportClient = {nullptr, nullptr, on_shm_buffer, nullptr, nullptr};

// The order matters: releasing the buffer goes through the exportable, so the exportable is
// destroyed after that, and the sink that points to it goes last.
void destroy_frame_sink(gpointer data) {
    auto* sink = static_cast<FrameSink*>(data);
    sink->release_pending();
    wpe_view_backend_exportable_fdo_destroy(sink->exportable);
    delete sink;
}

// Translates the page's modifier bits into WPE's. Bits other than these four are dropped.
std::uint32_t wpe_modifiers(std::uint32_t mods) {
    std::uint32_t out = 0;
    if (mods & kPageModControl) out |= wpe_input_keyboard_modifier_control;
    if (mods & kPageModShift) out |= wpe_input_keyboard_modifier_shift;
    if (mods & kPageModAlt) out |= wpe_input_keyboard_modifier_alt;
    if (mods & kPageModMeta) out |= wpe_input_keyboard_modifier_meta;
    return out;
}

// The bit that says "this button is down" in an event's modifiers. Right is button 2 and middle is
// button 3 here. A value outside the enum gives 0, which leaves the held set unchanged.
std::uint32_t held_button_bit(PageButton button) {
    switch (button) {
        case PageButton::Left: return wpe_input_pointer_modifier_button1;
        case PageButton::Right: return wpe_input_pointer_modifier_button2;
        case PageButton::Middle: return wpe_input_pointer_modifier_button3;
    }
    return 0;
}

// Travels through the engine as the user data of one run_script() call. The weak pointer lets the
// result find out whether the page still exists without keeping it alive.
struct ScriptCall {
    std::weak_ptr<bool> alive;
    std::function<void(bool, std::string)> done;
};

void on_script_done(GObject* source, GAsyncResult* result, gpointer data) {
    // Takes back the ownership run_script() gave away, so the call is freed on every path out of
    // here.
    std::unique_ptr<ScriptCall> call(static_cast<ScriptCall*>(data));
    GError* error = nullptr;
    WebKitJavascriptResult* value = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    bool ok = false;
    std::string text;
    if (value != nullptr) {
        // A value means the script ran to its end; its result is passed on as text, so `1 + 2`
        // arrives as "3". A script that throws takes the other branch and delivers the error
        // message.
        ok = true;
        if (char* s = jsc_value_to_string(webkit_javascript_result_get_js_value(value))) {
            text = s;
            g_free(s);
        }
        webkit_javascript_result_unref(value);
    } else {
        text = error != nullptr && error->message != nullptr ? error->message : "the script failed";
    }
    // g_error_free() does not accept null, hence the test.
    if (error != nullptr) g_error_free(error);
    // The page's destructor drops the one strong reference, so `done` is not run for a page that
    // is gone, even though the engine still delivers the result.
    if (call->done && !call->alive.expired()) call->done(ok, std::move(text));
}

}  // namespace

// The page's state. Its address is given to the signal handlers as their user data, so it must
// stay at one place on the heap for as long as they are connected.
struct OffscreenWebPage::Impl {
    PageSettings settings;
    FrameSink* sink = nullptr;  // owned by the view
    // Borrowed from the sink's exportable and valid as long as that is; not freed here.
    wpe_view_backend* backend = nullptr;
    WebKitWebView* view = nullptr;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    PageHealth health;
    // Mirror of the activity bits the backend has been given; change it through set_activity() so
    // the two agree.
    std::uint32_t activity = 0;
    // Buttons now down, as WPE modifier bits. pointer_button() updates it, and motion and wheel
    // events carry it.
    std::uint32_t buttons_held = 0;
    std::string last_url;  // the page's URL, kept when the engine forgets it (its web process ended)
    WebKitScriptDialog* dialog = nullptr;  // an alert or confirm waiting for the host
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // With no filter set, every URL passes. One navigation can be asked about more than once, for
    // example by load_url() and again by on_decide_policy(), so both callbacks must cope with
    // repeats.
    bool allowed(std::string_view url) const {
        if (!settings.allow_navigation || settings.allow_navigation(url)) return true;
        if (settings.refused) settings.refused(url);
        return false;
    }
    // Answers the waiting dialog and lets the page's script go on. The answer must be set before
    // the close. For an alert `accepted` has no effect. The unref matches the reference taken in
    // on_script_dialog().
    void close_dialog(bool accepted) {
        if (dialog == nullptr) return;
        if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_CONFIRM)
            webkit_script_dialog_confirm_set_confirmed(dialog, accepted ? TRUE : FALSE);
        webkit_script_dialog_close(dialog);
        webkit_script_dialog_unref(dialog);
        dialog = nullptr;
    }
    void set_activity(std::uint32_t bit, bool on) {
        // Already in the wanted state: the backend hears of changes only, so hosts may repeat
        // set_visible(true) freely.
        if (on == ((activity & bit) != 0)) return;
        if (on) wpe_view_backend_add_activity_state(backend, bit);
        else wpe_view_backend_remove_activity_state(backend, bit);
        activity = on ? (activity | bit) : (activity & ~bit);
    }
};

namespace {

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    // The signal fires at several stages of a load. WebKit also sends the finished stage after a
    // failed load, so the count means "ended", not "succeeded".
    if (event == WEBKIT_LOAD_FINISHED) ++static_cast<OffscreenWebPage::Impl*>(data)->health.loads_finished;
}

// Runs the URL filter on navigations the page starts itself, such as links and redirects by
// script. TRUE tells the engine that the decision has been made here; FALSE leaves it to the
// engine.
gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;  // responses take the engine's own decision
    auto* page = static_cast<OffscreenWebPage::Impl*>(data);
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const char* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
    // A request without a URL is put to the filter as an empty string.
    const std::string url = uri != nullptr ? uri : "";
    if (!page->allowed(url)) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    (void)view;
    webkit_policy_decision_use(decision);
    return TRUE;
}

// No second window: the link or script that wanted one opens in place.
WebKitWebView* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer data) {
    auto* page = static_cast<OffscreenWebPage::Impl*>(data);
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const char* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
    // The filter is asked again here, before the current view is sent to the URL. Returning null
    // below tells WebKit that no new view was made.
    if (uri != nullptr && *uri != '\0' && page->allowed(uri)) webkit_web_view_load_request(view, request);
    return nullptr;
}

void on_uri_changed(GObject*, GParamSpec*, gpointer data) {
    auto* page = static_cast<OffscreenWebPage::Impl*>(data);
    const char* uri = webkit_web_view_get_uri(page->view);
    // An empty URL is skipped, so the last real one survives for url() and reload().
    if (uri != nullptr && *uri != '\0') page->last_url = uri;
}

gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data) {
    auto* page = static_cast<OffscreenWebPage::Impl*>(data);
    const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(dialog);
    // Prompts and other kinds of dialog, and a second dialog while one is waiting, are left to the
    // engine's default handling. This keeps `dialog` to one at a time.
    if ((type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) || page->dialog != nullptr)
        return FALSE;
    // Answered later by the host: the page's script waits until then.
    page->dialog = webkit_script_dialog_ref(dialog);
    return TRUE;
}

void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
    auto* page = static_cast<OffscreenWebPage::Impl*>(data);
    // The script that was waiting has gone with its process, so the dialog is dropped and the host
    // no longer sees it as pending.
    page->close_dialog(false);
    switch (reason) {
        case WEBKIT_WEB_PROCESS_CRASHED: page->health.process_end = PageProcessEnd::Crashed; break;
        case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT: page->health.process_end = PageProcessEnd::MemoryLimit; break;
        // Also where a deliberate terminate_web_process() ends up.
        default: page->health.process_end = PageProcessEnd::Terminated; break;
    }
    // A process that has ended is reported through `process_end` alone, not as a hung one too.
    page->health.responsive = true;
}

void on_responsive_changed(GObject*, GParamSpec*, gpointer data) {
    auto* page = static_cast<OffscreenWebPage::Impl*>(data);
    page->health.responsive = webkit_web_view_get_is_web_process_responsive(page->view) != FALSE;
}

}  // namespace

// The first call does the engine set-up, so it can be slow. `why` may be null and is written on
// failure only.
bool web_pages_available(std::string* why) {
    const EngineStart& start = engine_start();
    if (!start.ok && why != nullptr) *why = start.why;
    return start.ok;
}

void pump_web_page_events() {
    GMainContext* context = g_main_context_default();
    // FALSE means do not block: the loop ends as soon as nothing is ready. Work beyond the cap
    // stays queued for the next pump. Signal handlers and script results arrive while this context
    // is iterated, so pages stand still if nothing runs it.
    for (int i = 0; i < kPumpDispatchCap && g_main_context_iteration(context, FALSE); ++i) {
    }
}

OffscreenWebPage::OffscreenWebPage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Builds the backend, then the view on top of it, then connects the handlers. Returns null with
// the reason in `error`, which may itself be null.
std::unique_ptr<OffscreenWebPage> OffscreenWebPage::create(const PageSettings& settings, std::string* error) {
    std::string why;
    if (!web_pages_available(&why)) {
        if (error != nullptr) *error = why;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Impl& p = *impl;
    p.settings = settings;
    // A zero size is raised to 1, as in resize().
    p.width = std::max<std::uint32_t>(settings.width, 1);
    p.height = std::max<std::uint32_t>(settings.height, 1);
    auto* sink = new FrameSink;
    sink->exportable = wpe_view_backend_exportable_fdo_create(&kExportClient, sink, p.width, p.height);
    if (sink->exportable == nullptr) {
        // No view owns the sink yet, so it is deleted by hand here.
        delete sink;
        if (error != nullptr) *error = "the WPE backend could not make an off-screen view";
        return nullptr;
    }
    p.backend = wpe_view_backend_exportable_fdo_get_view_backend(sink->exportable);
    // From here the view owns the sink and, through it, the exportable.
    WebKitWebViewBackend* view_backend = webkit_web_view_backend_new(p.backend, destroy_frame_sink, sink);
    p.sink = sink;
    p.view = webkit_web_view_new(view_backend);
    if (p.view == nullptr) {
        if (error != nullptr) *error = "WebKit could not make a web view";
        return nullptr;
    }
    WebKitSettings* prefs = webkit_web_view_get_settings(p.view);
    webkit_settings_set_enable_developer_extras(prefs, TRUE);
    // Lets window.open() work without a click; on_create() then opens the address in this same
    // view.
    webkit_settings_set_javascript_can_open_windows_automatically(prefs, TRUE);
    // Media may start by itself, without the user having clicked in the page.
    webkit_settings_set_media_playback_requires_user_gesture(prefs, FALSE);
    webkit_settings_set_enable_fullscreen(prefs, TRUE);
    if (settings.transparent_background) {
        WebKitColor clear{0.0, 0.0, 0.0, 0.0};
        webkit_web_view_set_background_color(p.view, &clear);
    }
    // The handlers get the address of the Impl, not of the page object. Moving the unique_ptr into
    // the page below leaves that address unchanged.
    g_signal_connect(p.view, "load-changed", G_CALLBACK(on_load_changed), &p);
    g_signal_connect(p.view, "decide-policy", G_CALLBACK(on_decide_policy), &p);
    g_signal_connect(p.view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), &p);
    g_signal_connect(p.view, "notify::is-web-process-responsive", G_CALLBACK(on_responsive_changed), &p);
    g_signal_connect(p.view, "notify::uri", G_CALLBACK(on_uri_changed), &p);
    g_signal_connect(p.view, "create", G_CALLBACK(on_create), &p);
    g_signal_connect(p.view, "script-dialog", G_CALLBACK(on_script_dialog), &p);
    // The page starts in a window and visible but not focused. Going through set_activity() keeps
    // the mirror right from the start.
    p.set_activity(wpe_view_activity_state_in_window, true);
    p.set_activity(wpe_view_activity_state_visible, true);
    return std::unique_ptr<OffscreenWebPage>(new OffscreenWebPage(std::move(impl)));
}

OffscreenWebPage::~OffscreenWebPage() {
    Impl& p = *impl_;
    p.alive.reset();  // script results arriving later find no page
    // Must come before the web process is ended below: otherwise the termination handler could be
    // called with an Impl that is being destroyed.
    g_signal_handlers_disconnect_by_data(p.view, &p);
    p.close_dialog(false);
    // The sink is touched for the last time here and on the next line, because the unref at the
    // end may free it. Frames that still arrive while the view lives on are returned at once by
    // on_shm_buffer().
    p.sink->release_pending();
    p.sink->detached = true;
    webkit_web_view_stop_loading(p.view);
    // End the page's web process with the page, so none is left behind when the studio quits right after.
    webkit_web_view_terminate_web_process(p.view);
    // The view destroys the exportable and the sink when its last reference goes.
    g_object_unref(p.view);
}

// True means the load was started, not that it finished; `loads_finished` tells that. An empty or
// refused URL leaves the current page and its health as they were.
bool OffscreenWebPage::load_url(std::string_view url) {
    if (url.empty() || !impl_->allowed(url)) return false;
    impl_->health.process_end = PageProcessEnd::None;
    // A string_view need not end in a null character, and the C call needs one. The same copy is
    // made for HTML and scripts.
    const std::string text(url);
    webkit_web_view_load_uri(impl_->view, text.c_str());
    return true;
}

void OffscreenWebPage::load_html(std::string_view html, std::string_view base_url) {
    impl_->health.process_end = PageProcessEnd::None;
    const std::string text(html), base(base_url);
    // An empty base becomes null, which WebKit takes as no base URL.
    webkit_web_view_load_html(impl_->view, text.c_str(), base.empty() ? nullptr : base.c_str());
}

void OffscreenWebPage::reload() {
    Impl& p = *impl_;
    // After its process ended, the view may have no address left to reload, so the remembered one
    // is loaded afresh. If none was ever seen, the plain reload below is tried.
    if (p.health.process_end != PageProcessEnd::None) {
        const std::string last = url();
        p.health.process_end = PageProcessEnd::None;
        if (!last.empty()) {
            webkit_web_view_load_uri(p.view, last.c_str());
            return;
        }
    }
    webkit_web_view_reload_bypass_cache(p.view);
}

void OffscreenWebPage::stop_loading() { webkit_web_view_stop_loading(impl_->view); }

void OffscreenWebPage::run_script(std::string_view script, std::function<void(bool ok, std::string text)> done) {
    const std::string text(script);
    // Ownership passes to on_script_done(), which runs later from the event loop. `done` is not
    // called if the page is destroyed first, so callers must not count on it for their own
    // clean-up.
    auto* call = new ScriptCall{impl_->alive, std::move(done)};
    webkit_web_view_run_javascript(impl_->view, text.c_str(), nullptr, on_script_done, call);
}

std::string OffscreenWebPage::url() const {
    const char* uri = webkit_web_view_get_uri(impl_->view);
    // The engine's own answer comes first; the remembered URL fills in when that is null or empty.
    return uri != nullptr && *uri != '\0' ? std::string(uri) : impl_->last_url;
}

void OffscreenWebPage::resize(std::uint32_t width, std::uint32_t height) {
    width = std::max<std::uint32_t>(width, 1);
    height = std::max<std::uint32_t>(height, 1);
    // An unchanged size is not sent. The comparison uses the raised values, so resize(0, 600)
    // twice sends 1 by 600 once. Frames of the old size may still arrive afterwards: use the size
    // in PageFrame, not width() and height(), when reading pixels.
    if (width == impl_->width && height == impl_->height) return;
    impl_->width = width;
    impl_->height = height;
    wpe_view_backend_dispatch_set_size(impl_->backend, width, height);
}

std::uint32_t OffscreenWebPage::width() const { return impl_->width; }
std::uint32_t OffscreenWebPage::height() const { return impl_->height; }

void OffscreenWebPage::set_visible(bool visible) { impl_->set_activity(wpe_view_activity_state_visible, visible); }
void OffscreenWebPage::set_focused(bool focused) { impl_->set_activity(wpe_view_activity_state_focused, focused); }

void OffscreenWebPage::pointer_motion(int x, int y, std::uint32_t modifiers, std::uint32_t time_ms) {
    // Button and state are 0 as no button changes. The held buttons go in with the modifiers,
    // which is how the page tells a drag from a plain move.
    wpe_input_pointer_event event{wpe_input_pointer_event_type_motion, time_ms, x, y, 0, 0,
                                  wpe_modifiers(modifiers) | impl_->buttons_held};
    wpe_view_backend_dispatch_pointer_event(impl_->backend, &event);
}

void OffscreenWebPage::pointer_button(int x, int y, PageButton button, bool pressed, std::uint32_t modifiers,
                                      std::uint32_t time_ms) {
    const std::uint32_t bit = held_button_bit(button);
    // Updated before the event is built, so a press already includes its own button and a release
    // no longer does. With left held, pressing right sends both bits; releasing right then sends
    // left alone.
    impl_->buttons_held = pressed ? (impl_->buttons_held | bit) : (impl_->buttons_held & ~bit);
    // The enum's numeric value is sent as the button number, so renumbering PageButton changes
    // which button the page sees.
    wpe_input_pointer_event event{wpe_input_pointer_event_type_button, time_ms, x, y,
                                  static_cast<std::uint32_t>(button), pressed ? 1u : 0u,
                                  wpe_modifiers(modifiers) | impl_->buttons_held};
    wpe_view_backend_dispatch_pointer_event(impl_->backend, &event);
}

void OffscreenWebPage::wheel(int x, int y, double dx, double dy, std::uint32_t modifiers, std::uint32_t time_ms) {
    wpe_input_axis_2d_event event{};
    // The 2D flag tells the engine that the base passed below is part of a larger event with both
    // axes in it; without it the two distances would not be read.
    event.base.type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                             wpe_input_axis_event_type_motion_smooth);
    event.base.time = time_ms;
    event.base.x = x;
    event.base.y = y;
    event.base.modifiers = wpe_modifiers(modifiers) | impl_->buttons_held;
    // The engine counts its axes the other way round (positive up and left).
    event.x_axis = -dx;
    // A caller's dy of 30, meaning down, is sent as -30.
    event.y_axis = -dy;
    wpe_view_backend_dispatch_axis_event(impl_->backend, &event.base);
}

void OffscreenWebPage::key(std::uint32_t keysym, std::uint32_t hardware_code, bool pressed, std::uint32_t modifiers,
                           std::uint32_t time_ms) {
    wpe_input_keyboard_event event{time_ms, keysym, hardware_code, pressed, wpe_modifiers(modifiers)};
    wpe_view_backend_dispatch_keyboard_event(impl_->backend, &event);
}

// Stays true until take_frame() hands the buffer back; a newer frame replaces the waiting one.
bool OffscreenWebPage::has_new_frame() const { return impl_->sink->pending != nullptr; }

// Lends the waiting frame to `use` and then returns the buffer to the engine. The pixels are valid
// during the callback only, so it must copy what it wants to keep.
bool OffscreenWebPage::take_frame(const std::function<void(const PageFrame&)>& use) {
    FrameSink& sink = *impl_->sink;
    if (sink.pending == nullptr) return false;
    wl_shm_buffer* shm = wpe_fdo_shm_exported_buffer_get_shm_buffer(sink.pending);
    const std::uint32_t format = shm != nullptr ? wl_shm_buffer_get_format(shm) : ~0u;
    const bool known = format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XRGB8888;
    if (known) {
        // The memory is shared with another process. Wayland asks for reads to sit between begin
        // and end, so that it can handle the pool shrinking meanwhile.
        wl_shm_buffer_begin_access(shm);
        PageFrame frame;
        frame.pixels = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shm));
        frame.width = static_cast<std::uint32_t>(wl_shm_buffer_get_width(shm));
        frame.height = static_cast<std::uint32_t>(wl_shm_buffer_get_height(shm));
        frame.stride = static_cast<std::uint32_t>(wl_shm_buffer_get_stride(shm));
        frame.opaque = format == WL_SHM_FORMAT_XRGB8888;
        // Four bytes a pixel: a frame 100 wide needs a stride of at least 400. Longer rows are
        // fine, so readers must step by `stride`, not by width.
        if (frame.pixels != nullptr && frame.width > 0 && frame.height > 0 && frame.stride >= frame.width * 4 && use)
            use(frame);
        wl_shm_buffer_end_access(shm);
    }
    // Done for unknown formats too, so a frame that cannot be read does not stay pending.
    sink.release_pending();
    return known;
}

// Tells the engine it may go on to the next frame. Call it after showing one, or the page stops
// drawing. Several frames since the last call are settled by one message, and a call with nothing
// owed is ignored.
void OffscreenWebPage::frame_shown() {
    FrameSink& sink = *impl_->sink;
    if (!sink.frame_owed) return;
    sink.frame_owed = false;
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(sink.exportable);
}

// Looks without answering: the dialog stays pending until answer_dialog(), and the page's script
// waits meanwhile. `dialog` may be null when only the yes or no matters.
bool OffscreenWebPage::pending_dialog(PageDialog* dialog) const {
    if (impl_->dialog == nullptr) return false;
    if (dialog != nullptr) {
        dialog->confirm = webkit_script_dialog_get_dialog_type(impl_->dialog) == WEBKIT_SCRIPT_DIALOG_CONFIRM;
        const char* message = webkit_script_dialog_get_message(impl_->dialog);
        dialog->message = message != nullptr ? message : "";
    }
    return true;
}

void OffscreenWebPage::answer_dialog(bool accepted) { impl_->close_dialog(accepted); }

PageHealth OffscreenWebPage::health() const {
    // A snapshot. The frame count is kept in the sink, where frames arrive, and is joined to the
    // rest here.
    PageHealth h = impl_->health;
    h.frames_received = impl_->sink->frames;
    return h;
}

// The page object stays usable: the end shows up in health() once the signal has arrived, and
// load_url(), load_html() or reload() clears it.
void OffscreenWebPage::terminate_web_process() { webkit_web_view_terminate_web_process(impl_->view); }

}  // namespace quor::webview
