#include "editor/app/studio_app.h"

#include <SDL3/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/app/modal_keys.h"
#include "editor/app/shown_ui_frame.h"
#include "editor/app/studio_dialogs.h"
#include "editor/app/studio_start_builds.h"
#if QUOR_STUDIO_WEB_PAGES
#include "editor/app/page_web_view.h"
#endif
#include "editor/app/studio_ui.h"
#include "editor/editor_state.h"
#include "editor/commands/studio_plugin_dispatcher.h"
#include "editor/services/frame_phases.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/project_listings.h"
#include "editor/operations/studio_assets.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/commands/studio_keys.h"
#include "editor/rules/studio_layout.h"
#include "editor/rules/viewport_start.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/home_folder.h"
#include "engine/core/text_util.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_impl_sdl3.h"
#include "platform/imgui/imgui_wgpu_backend.h"
#include "platform/sdl/quiet_windowing.h"
#include "platform/sdl/window_title.h"
#include "platform/sdl/sdl3_gamepad.h"
#include "platform/webgpu/driver_memory.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/gpu_surface.h"
#include "platform/webgpu/renderer/shader_warm_up.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "platform/webgpu/webgpu.h"

namespace quor::editor {
namespace {

constexpr int kWindowWidth = 1480;
constexpr int kWindowHeight = 920;
constexpr std::uint32_t kMinSurfaceSide = 64;
constexpr std::uint64_t kIdleFrameNs = 1000000000ull / 60;  // the longest an idle studio waits between frames
/// The display format a window's surface takes where it can: the renderer is set up for it before the window exists.
constexpr std::uint32_t kStudioDisplayFormat = WGPUTextureFormat_BGRA8Unorm;
/// The content scale the fonts are built for before the windowing layer gives the display's.
constexpr float kLikelyContentScale = 1.0f;
constexpr std::uint64_t kWarmUpWaitFrameNs = 1000000000ull / 10;  // ... and one whose image waits for the warm-up

/// An event kept past the next poll: SDL's texts in it (typed text, a dropped path) live only until then, so
/// the event keeps copies of its own.
struct PendingEvent {
    SDL_Event event{};
    std::string text;
    std::string source;

    explicit PendingEvent(const SDL_Event& polled) : event(polled) {
        switch (event.type) {
            case SDL_EVENT_TEXT_INPUT: text = event.text.text != nullptr ? event.text.text : ""; break;
            case SDL_EVENT_TEXT_EDITING: text = event.edit.text != nullptr ? event.edit.text : ""; break;
            case SDL_EVENT_DROP_FILE:
            case SDL_EVENT_DROP_TEXT:
            case SDL_EVENT_DROP_BEGIN:
            case SDL_EVENT_DROP_COMPLETE:
            case SDL_EVENT_DROP_POSITION:
                text = event.drop.data != nullptr ? event.drop.data : "";
                source = event.drop.source != nullptr ? event.drop.source : "";
                break;
            default: break;
        }
    }
    /// The event with its texts pointing at the copies; valid while this lives.
    const SDL_Event& get() {
        switch (event.type) {
            case SDL_EVENT_TEXT_INPUT: event.text.text = text.c_str(); break;
            case SDL_EVENT_TEXT_EDITING: event.edit.text = text.c_str(); break;
            case SDL_EVENT_DROP_FILE:
            case SDL_EVENT_DROP_TEXT:
            case SDL_EVENT_DROP_BEGIN:
            case SDL_EVENT_DROP_COMPLETE:
            case SDL_EVENT_DROP_POSITION:
                event.drop.data = text.empty() ? nullptr : text.c_str();
                event.drop.source = source.empty() ? nullptr : source.c_str();
                break;
            default: break;
        }
        return event;
    }
};

/// Everything the running studio owns, torn down in a fixed order by shutdown().
struct Studio {
    SDL_Window* window = nullptr;
    gpu::Context gpu;
    gpu::SurfaceSetup surface;
    bool ui_context = false;
    std::unique_ptr<ImFontAtlas> fonts;  // shared with the UI context, which goes first
    bool ui_sdl = false;
    gpu::ImGuiWgpuBackend ui_gpu;
    std::unique_ptr<WgpuRenderer> renderer;
    std::unique_ptr<EditorState> state;
    StudioShell shell;
    RendererLink link;
    std::unique_ptr<EmbeddedGameViewport> web_view;  // made once the device exists
    ProjectBuildRunner build_runner;
    bool interact = false;  // the interact key was pressed this frame
    std::deque<PendingEvent> pending_events;  // polled but not yet handed to the UI, oldest first
    /// Where the last pointer event handed to the UI put the pointer (none after it left the window).
    std::optional<ImVec2> event_pointer;
    ShownUiFrame shown_ui;       // what the window shows, to leave out frames that would draw the same
    /// The window's next image when it was taken before the viewport's passes were queued (see take_window_image);
    /// the frame's UI is drawn into it and presented, or it is given back.
    WGPUSurfaceTexture window_image{};
    WGPUTextureView window_view = nullptr;  ///< the view of window_image the UI draws into, made with it
    bool window_changed = true;  // resized, exposed or shown again since the last frame: it is drawn anew
    std::uint64_t viewport_frames_drawn = 0;
    TextFieldHandover handover;               // keys wait while a text field takes the keyboard
    bool sdl_started = false;

    void release_window_image() {
        if (window_view != nullptr) wgpuTextureViewRelease(window_view);
        window_view = nullptr;
        if (window_image.texture != nullptr) wgpuTextureRelease(window_image.texture);
        window_image = {};
    }

    void shutdown() {
        release_window_image();
        // The build, the web view, the live-game server, the live-match receiver and the sound device stop
        // before the UI and the device.
        if (state) stop_studio_services(*state, build_runner);
        build_runner.cancel();
        if (web_view) web_view->detach();  // its page texture goes before the device
        ui_gpu.shutdown();
        if (ui_sdl) ImGui_ImplSDL3_Shutdown();
        ui_sdl = false;
        if (ui_context) ImGui::DestroyContext();
        ui_context = false;
        fonts.reset();
        if (gpu.surface() != nullptr && surface.width != 0) wgpuSurfaceUnconfigure(gpu.surface());
        surface.width = 0;
        state.reset();
        renderer.reset();
        gpu.reset();
        if (window != nullptr) SDL_DestroyWindow(window);
        window = nullptr;
        if (sdl_started) SDL_Quit();
        sdl_started = false;
    }
    ~Studio() { shutdown(); }
};

/// Sends standard error to /dev/null while it lives: the WebGPU library and the Vulkan loader print their
/// own warnings while the adapter is looked for, and the studio reports a failure in one line of its own.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null_fd >= 0) dup2(null_fd, STDERR_FILENO);
        if (null_fd >= 0) close(null_fd);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

/// True when a text field or the page has the keyboard: a field that took it in the last frame has it now,
/// whatever the UI reports next.
bool keyboard_taken_by_text(const Studio& st) {
    return ui_text_field_has_keyboard() || (st.web_view && st.web_view->has_keyboard());
}

/// A chord (a key with the command modifier) pressed while a text field has the keyboard, which then waits until the
/// UI has taken the keys typed before it: a save or a quit acts on what the field holds with all of them in it.
bool chord_after_typing(const Studio& st, const SDL_Event& event) {
    return event.type == SDL_EVENT_KEY_DOWN && (event.key.mod & (SDL_KMOD_CTRL | SDL_KMOD_GUI)) != 0 &&
           keyboard_taken_by_text(st) && ui_keys_queued();
}

void handle_event(Studio& st, const SDL_Event& event) {
    ImGui_ImplSDL3_ProcessEvent(&event);
    EditorState& s = *st.state;
    if (event.type >= SDL_EVENT_WINDOW_FIRST && event.type <= SDL_EVENT_WINDOW_LAST) st.window_changed = true;
    switch (event.type) {
        case SDL_EVENT_QUIT:
        case SDL_EVENT_WINDOW_CLOSE_REQUESTED:
            request_guarded_action(s, st.shell, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
            break;
        case SDL_EVENT_DROP_FILE:
            if (event.drop.data != nullptr)
                handle_dropped_file(s, st.shell, event.drop.data, &st.link, std::nullopt);
            break;
        case SDL_EVENT_KEY_DOWN: {
            if (event.key.repeat) break;
            // The event's own modifiers: the UI library applies queued key changes only at its next frame.
            StudioKeyPress key;
            const char* name = SDL_GetScancodeName(event.key.scancode);
            key.name = name != nullptr ? name : "";
            key.command = (event.key.mod & (SDL_KMOD_CTRL | SDL_KMOD_GUI)) != 0;
            key.shift = (event.key.mod & SDL_KMOD_SHIFT) != 0;
            key.text_input = keyboard_taken_by_text(st);
            key.right_mouse = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_RMASK) != 0;
            note_popups_over_studio(key);
            switch (apply_studio_key(s, st.shell, key, &st.link)) {
                case StudioKeyEffect::SaveSceneDialog:
                    open_native_dialog(st.window, s, st.shell, PendingDialogKind::SaveSceneAs);
                    break;
                case StudioKeyEffect::Interact: st.interact = true; break;
                case StudioKeyEffect::ReloadShaders: {
                    std::string error;
                    if (!st.renderer) break;
                    const bool ok = st.renderer->reload_shaders(&error);
                    s.toast(shader_reload_toast(ok, st.renderer->stats.shader_reloads, error));
                    break;
                }
                case StudioKeyEffect::None: break;
            }
            break;
        }
        default: break;
    }
}

/// The web view's backend: a page rendered off screen when the build has the engine and it starts, else
/// the null one with the reason. The page opens only the project's own pages.
std::unique_ptr<WebViewBackend> make_studio_web_view_backend(Studio& st) {
#if QUOR_STUDIO_WEB_PAGES
    PageWebViewOptions options;
    options.pixel_scale = std::max(SDL_GetWindowPixelDensity(st.window), 1.0f);
    options.allow_navigation = [&st](std::string_view url) {
        return live_game_page_may_open(*st.state, url);
    };
    options.refused = [&st](std::string_view url) {
        EditorState& s = *st.state;
        s.toast(std::string(is_turkish(s.language) ? "A\xC3\xA7\xC4\xB1lmad\xC4\xB1 (oyun g\xC3\xB6r\xC3\xBCn\xC3\xBCm\xC3\xBC yaln\xC4\xB1z"
                                        " projenin sayfalar\xC4\xB1n\xC4\xB1 a\xC3\xA7" "ar): "
                                      : "Not opened (the game view shows only the project's own pages): ") +
                std::string(url.substr(0, 160)));
    };
    std::string why;
    if (auto backend = make_page_web_view_backend(st.gpu.device(), st.gpu.queue(), std::move(options), &why))
        return backend;
    return make_null_web_view_backend("WPE WebKit did not start (" + why + ")");
#else
    (void)st;
    return make_null_web_view_backend(
        "this build has no WPE WebKit: install libwpewebkit-1.1-dev and libwpebackend-fdo-1.0-dev "
        "(scripts/setup-deps.sh), then rebuild");
#endif
}

/// Hidden while anything lies over the studio (a modal, a menu or popup, the palette, a dialogue); a click outside it
/// gives the keyboard back.
void place_web_view(Studio& st) {
    const UiRect& r = st.shell.web_view_rect;
    const bool visible = st.shell.web_view_visible && web_view_shows(studio_cover(*st.state, popups_open_in_ui()));
    st.web_view->set_rect_and_visible(r.x, r.y, r.width, r.height, visible);
    if (visible && ImGui::IsMouseClicked(0, false)) {
        const ImVec2 m = ImGui::GetMousePos();
        const ImVec2 o = ImGui::GetMainViewport()->Pos;
        if (click_outside_rect(m.x - o.x, m.y - o.y, r)) st.web_view->return_keyboard_focus_to_host();
    }
}

/// Takes the window's next image and makes the view the UI draws into, the time going to the present phase: the
/// wait for the device when it still draws what the window showed last. The viewport calls it before its passes
/// are queued, so their work goes on while the UI is built and recorded instead of being waited for here too (the
/// software driver makes a view only between the draws it runs: one made after the passes waits for them).
void take_window_image(Studio& st, FramePhaseProfile& phases, FramePhase before) {
    if (st.window_image.texture != nullptr) return;
    phases.lap(before);
    wgpuSurfaceGetCurrentTexture(st.gpu.surface(), &st.window_image);
    if (st.window_image.status == WGPUSurfaceGetCurrentTextureStatus_SuccessOptimal && st.window_image.texture != nullptr) {
        WGPUTextureViewDescriptor vd{};
        vd.format = static_cast<WGPUTextureFormat>(st.surface.format);
        vd.dimension = WGPUTextureViewDimension_2D;
        vd.mipLevelCount = 1;
        vd.arrayLayerCount = 1;
        vd.aspect = WGPUTextureAspect_All;
        st.window_view = wgpuTextureCreateView(st.window_image.texture, &vd);
    }
    phases.lap(FramePhase::Present);
}

/// Draws the UI into the window's image (taken now unless the viewport took it) and presents it, marking the
/// acquire and the drawing in `phases`; false when the frame was skipped.
bool present_ui(Studio& st, FramePhaseProfile& phases) {
    take_window_image(st, phases, FramePhase::Present);
    const WGPUSurfaceTexture current = st.window_image;
    if (current.status == WGPUSurfaceGetCurrentTextureStatus_SuccessSuboptimal ||
        current.status == WGPUSurfaceGetCurrentTextureStatus_Outdated ||
        current.status == WGPUSurfaceGetCurrentTextureStatus_Lost) {
        st.release_window_image();
        gpu::configure_surface(st.gpu.surface(), st.gpu.adapter(), st.gpu.device(), st.surface.width,
                               st.surface.height, &st.surface, nullptr, gpu::SurfaceFormatRule::BgraElseFirst);
        return false;
    }
    WGPUCommandEncoder encoder = st.window_view != nullptr ? wgpuDeviceCreateCommandEncoder(st.gpu.device(), nullptr) : nullptr;
    if (encoder != nullptr) {
        WGPURenderPassColorAttachment color{};
        color.view = st.window_view;
        color.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
        color.loadOp = WGPULoadOp_Clear;
        color.storeOp = WGPUStoreOp_Store;
        color.clearValue = {0.035, 0.055, 0.095, 1.0};
        WGPURenderPassDescriptor pd{};
        pd.colorAttachmentCount = 1;
        pd.colorAttachments = &color;
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(encoder, &pd);
        st.ui_gpu.render(ImGui::GetDrawData(), pass);
        wgpuRenderPassEncoderEnd(pass);
        wgpuRenderPassEncoderRelease(pass);
        WGPUCommandBuffer commands = wgpuCommandEncoderFinish(encoder, nullptr);
        wgpuQueueSubmit(st.gpu.queue(), 1, &commands);
        // The UI's pass is timed while the viewport's passes are, and ends the timing the same way.
        st.renderer->wait_for_timed_work();
        phases.lap(FramePhase::UiDraw);
        wgpuSurfacePresent(st.gpu.surface());
        wgpuCommandBufferRelease(commands);
        wgpuCommandEncoderRelease(encoder);
    }
    st.release_window_image();
    return encoder != nullptr;
}

/// The UI's frame height as its first frame will have it (the default font at its scale, the style's padding).
float first_frame_height() {
    const ImGuiIO& io = ImGui::GetIO();
    const ImFont* font = io.FontDefault != nullptr ? io.FontDefault : io.Fonts->Fonts.empty() ? nullptr : io.Fonts->Fonts[0];
    const float font_size = font != nullptr ? io.FontGlobalScale * font->FontSize * font->Scale : 13.0f;
    return font_size + ImGui::GetStyle().FramePadding.y * 2.0f;
}

/// The start views' pipelines: lit scenes with shadows under the sky, the stadium's crowd instanced.
constexpr std::uint32_t kStartViewPipelines =
    kShadowPipelineBit | kSkyPipelineBit | kPbrPipelineBit | kInstancedPipelineBit | kPostPipelineBit;

/// The warm-up of a studio start.
ShaderWarmUpSettings studio_shader_warm_up(const std::filesystem::path& shader_dir) {
    ShaderWarmUpSettings settings;
    settings.display_format = kStudioDisplayFormat;
    settings.shader_dir = shader_dir;
    settings.pipelines = kStartViewPipelines;
    settings.devices = 3;
    // Beside the driver's own shader cache (which follows the same rule).
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache != nullptr && *cache != '\0')
        settings.stamp_folder = std::filesystem::path(cache) / "QuorGameStudio";
    else if (home != nullptr && *home != '\0')
        settings.stamp_folder = std::filesystem::path(home) / ".cache" / "QuorGameStudio";
    return settings;
}

/// A device made on a thread of its own while the windowing layer and the window open.
struct MadeDevice {
    gpu::Context context;
    bool ok = false;
    std::unique_ptr<WgpuRenderer> renderer;  // made for kStudioDisplayFormat
    /// Faults in the pages of the renderer's first allocations while the start goes on (when the set-up began there).
    gpu::DriverMemoryPrefault prefault;
};

/// What the start's steps share and the frames then use: the caller's arguments, the studio, what runs on threads
/// of its own while the start goes on, and what the steps before made. The members go in the order the start
/// makes them, so they end in the reverse one (a thread's result before what its thread reads).
struct StudioRun {
    StudioRun(const std::string& program, std::ostream& errors, const StudioHooks* observers)
        : program_path(program), err(errors), hooks(observers) {}

    const std::string& program_path;
    std::ostream& err;
    const StudioHooks* hooks = nullptr;
    Studio st;
    std::filesystem::path shader_dir;
    /// Its last thread wakes the frame loop, which waits for it between the frames that show the studio without the
    /// image (the event type is set once the windowing layer runs; the warm-up ends before it stops).
    std::shared_ptr<std::atomic<std::uint32_t>> wake = std::make_shared<std::atomic<std::uint32_t>>(0);
    std::unique_ptr<ShaderWarmUp> warm_up;
    std::future<std::unique_ptr<ImFontAtlas>> fonts_build;
    std::future<std::unique_ptr<ImFontAtlas>> unused_fonts;
    std::shared_future<std::vector<PbrTextureSet>> start_up_textures;
    std::future<std::unique_ptr<EditorState>> state_build;
    gpu::ContextSettings settings;
    /// The windowing layer loads its libraries once the driver's are loaded: the dynamic loader takes one library
    /// at a time, and the device is what the start waits for.
    std::promise<void> driver_loading;
    std::future<void> driver_loaded;
    /// The size of the first image (below), handed to the device's thread: when it is there by the time the
    /// renderer's set-up has begun, the targets are made at it while the pipelines are being made.
    std::promise<ViewportTargetSize> first_image_size;
    std::future<MadeDevice> device_build;
    int width = kWindowWidth, height = kWindowHeight;  ///< the window's size in pixels
    MadeDevice made;
    /// The first image is drawn at the size the first frame's viewport asks for, so the same frame can show it.
    std::uint32_t scene_width = 1280, scene_height = 720;
    bool driver_memory_faulted = false;
    // The frames'.
    std::optional<Sdl3GamepadPoller> gamepad;
    bool layout_built = false;
    bool first_frame_done = false;  ///< a frame laid the viewport out and showed the studio
    std::string title_cache;
    std::uint64_t last_ns = 0;
    std::uint64_t ui_clock_ns = 0;  ///< the time of the input the UI has seen
    std::uint64_t frame = 0, presented = 0;
    bool quit = false;
    bool frame_kept = false;  ///< the last frame drew nothing: the window already showed it
    std::uint64_t frame_start_ns = 0;

    /// The editor state, once the start took it.
    EditorState& state() { return *st.state; }

    /// A failure line waits for the device's thread: standard error is quiet while it looks for the adapter.
    int fail(int code, const std::string& line) {
        if (device_build.valid()) device_build.wait();
        err << line << '\n';
        err.flush();
        return code;
    }

    /// What the renderer does at a point of the start.
    ViewportStartStep viewport_start() const {
        ViewportStartState start;
        start.set_up_pending = st.renderer->set_up_pending();
        start.warm_up_running = warm_up && !warm_up->finished();
        start.warm_up_set_up_cached = !warm_up || warm_up->set_up_cached();
        start.first_frame_done = first_frame_done;
        return viewport_start_step(start);
    }
    /// The renderer's set-up; a renderer whose shaders did not load says so.
    void finish_renderer_set_up() {
        if (!st.renderer->finish_set_up()) state().toast("Shader load warning: check " + state().services.shader_dir);
    }
    /// The renderer's first drawing writes its targets, shadow maps and the window's images for the first time:
    /// their pages are faulted in beside its records, once, and only with no warm-up device running (whose memory,
    /// released when the warm-up ends, would be faulted in too). When the device's thread began the set-up of the
    /// renderer in use, it started that over what it made, and nothing more is started or waited for: the kernel
    /// holds the process's memory map while it faults pages in, so that every allocation meanwhile (the window's
    /// images, the warm-up frame's records) waits for it.
    gpu::DriverMemoryPrefault fault_in_driver_memory() {
        if (driver_memory_faulted || made.prefault.bytes() != 0 || (warm_up && !warm_up->finished()))
            return gpu::DriverMemoryPrefault{};
        driver_memory_faulted = true;
        return gpu::DriverMemoryPrefault::start();
    }
};

/// A side of the window's surface: at least kMinSurfaceSide pixels.
std::uint32_t surface_side(int v) {
    return std::max<std::uint32_t>(static_cast<std::uint32_t>(std::max(v, 0)), kMinSurfaceSide);
}

/// The steps of the studio's start, each a named function over what the start shares; an exit code ends the start.
struct StudioStartSteps {
    // The studio's files (preferences, projects, plugin state, the football workspace) need a home of the user's.
    static std::optional<int> find_home_folder(StudioRun& run) {
        if (std::string no_home; !user_home_folder(EmptyHome::Unset, &no_home)) {
            run.err << "Error: " << no_home << '\n';
            run.err.flush();
            return kStudioExitNoHome;
        }
        return std::nullopt;
    }
    // Before any thread or library starts: the driver's and the sound server client's lines stay off standard error.
    static std::optional<int> quiet_driver_and_sound_client(StudioRun&) {
        gpu::quiet_driver_shader_cache();
        AudioEngine::quiet_sound_server_client();
        return std::nullopt;
    }
    static std::optional<int> find_shader_folder(StudioRun& run) {
        run.shader_dir = resolve_shader_directory(run.program_path);
        return std::nullopt;
    }
    // The software driver compiles each pipeline's shaders at its first draw, one after the other on its one
    // queue: devices of their own draw the start view's pipelines meanwhile, in parallel, so the viewport's first
    // image finds them in the driver's shader cache (started first: it needs only the shader folder). A stamp of
    // an earlier start leaves it out.
    static std::optional<int> start_shader_warm_up(StudioRun& run) {
        if (run.hooks != nullptr && !run.hooks->shader_warm_up) return std::nullopt;
        ShaderWarmUpSettings warm_up_settings = studio_shader_warm_up(run.shader_dir);
        warm_up_settings.on_finished = [wake = run.wake] {
            SDL_Event event{};
            event.type = wake->load();
            if (event.type != 0) SDL_PushEvent(&event);
        };
        run.warm_up = std::make_unique<ShaderWarmUp>(std::move(warm_up_settings));
        return std::nullopt;
    }
    // Made on threads of their own while the windowing layer and the window open: the fonts (at the content scale
    // most displays have; another display's builds them again once the windowing layer gives its scale), the
    // renderer's start-up textures, the editor state (its sound device, plugins and catalogues; no scene yet: the
    // start builds only the one it shows, the last project's, the football game's or the stadium), and the device.
    static std::optional<int> build_fonts_at_likely_scale(StudioRun& run) {
        run.fonts_build = build_start_fonts(kLikelyContentScale);
        return std::nullopt;
    }
    static std::optional<int> make_start_up_textures(StudioRun& run) {
        run.start_up_textures = make_start_up_texture_sets();
        return std::nullopt;
    }
    static std::optional<int> build_editor_state(StudioRun& run) {
        run.state_build = build_start_editor_state();
        return std::nullopt;
    }
    // The device (instance, adapter, device and queue) with the renderer set up on it for the display format windows
    // take where they can (the window's surface joins them once the window exists). The renderer's set-up waits
    // while a shader warm-up compiles what it needs.
    static std::optional<int> make_device(StudioRun& run) {
        run.settings.device_label = "QuorStudioDevice";
        run.driver_loaded = run.driver_loading.get_future();
        run.device_build = std::async(std::launch::async, [&run, first_image_size = run.first_image_size.get_future()]() mutable {
            MadeDevice made;
            {
                QuietStderr quiet;
                gpu::load_vulkan_driver();
                run.driver_loading.set_value();
                made.ok = made.context.create(run.settings) && made.context.queue() != nullptr;
            }
            if (!made.ok) return made;
            if (run.warm_up) run.warm_up->check_driver(made.context.adapter_summary());  // a stamp of another driver warms again
            // The UI's pipeline is made on the library's threads from here on; the UI's set-up takes it.
            run.st.ui_gpu.start_pipeline(gpu::UiRenderSetup{made.context.device(), made.context.queue(), kStudioDisplayFormat});
            made.renderer = std::make_unique<WgpuRenderer>(made.context.device(), made.context.queue(), kStudioDisplayFormat,
                                                           run.shader_dir, 1280, 720, RendererSetUp::Deferred);
            // The set-up begins (its pipelines are made on the library's threads meanwhile; the first frame finishes
            // it) unless a warm-up compiles what it needs. With no warm-up device beside this one, the pages of the
            // shadow maps and of the targets are faulted in while the start goes on. The start-up textures' pixels go
            // to the device when a frame first draws with one: the first image waits only for those it shows (a
            // texture the project uploads under a start-up texture's name replaces that one).
            made.renderer->take_start_up_textures(run.start_up_textures);
            if (!run.warm_up || run.warm_up->finished()) {
                made.renderer->begin_set_up();
                if (first_image_size.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                    const ViewportTargetSize size = first_image_size.get();
                    made.renderer->ensure_size(size.width, size.height);
                    made.renderer->make_targets_during_set_up();
                }
                made.prefault = gpu::DriverMemoryPrefault::start();
            }
            return made;
        });
        return std::nullopt;
    }
    static std::optional<int> start_windowing(StudioRun& run) {
        silence_windowing_library_logging();
        run.driver_loaded.wait();
        if (!SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMEPAD)) {
            const std::string line = "SDL_Init failed: " + windowing_error();
            SDL_Quit();
            return run.fail(kStudioExitSdlFailed, line);
        }
        run.st.sdl_started = true;
        run.wake->store(SDL_RegisterEvents(1));
        return std::nullopt;
    }
    // The content scale of the primary display.
    static std::optional<int> follow_content_scale(StudioRun& run) {
        float content_scale = SDL_GetDisplayContentScale(SDL_GetPrimaryDisplay());
        if (!(content_scale > 0.0f)) content_scale = 1.0f;
        if (content_scale != kLikelyContentScale) {
            run.unused_fonts = std::move(run.fonts_build);
            run.fonts_build = build_start_fonts(content_scale);
        }
        return std::nullopt;
    }
    static std::optional<int> open_window(StudioRun& run) {
        const std::string start_title(kStudioStartTitle);
        run.st.window = SDL_CreateWindow(start_title.c_str(), kWindowWidth, kWindowHeight,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIGH_PIXEL_DENSITY);
        if (run.st.window == nullptr)
            return run.fail(kStudioExitWindowFailed, "SDL_CreateWindow failed: " + windowing_error());
        set_window_title(run.st.window, start_title);  // as window managers read it, whatever the locale
        return std::nullopt;
    }
    // The UI: its context, fonts, style and windowing back end (its drawing back end once the device is there).
    static std::optional<int> set_up_ui(StudioRun& run) {
        IMGUI_CHECKVERSION();
        run.st.fonts = run.fonts_build.get();
        ImGui::CreateContext(run.st.fonts.get());
        run.st.ui_context = true;
        ImGuiIO& io = ImGui::GetIO();
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
        io.IniFilename = nullptr;
        apply_studio_style();
        run.st.ui_sdl = ImGui_ImplSDL3_InitForOther(run.st.window);
        return std::nullopt;
    }
    // The device with the window's surface (a Null-backend adapter counts as none); an adapter that cannot present
    // to the window gives way to one asked for with the window.
    static std::optional<int> attach_device_to_window(StudioRun& run) {
        Studio& st = run.st;
        SDL_GetWindowSizeInPixels(st.window, &run.width, &run.height);
        run.made = run.device_build.get();
        bool gpu_ready = run.made.ok && run.made.context.attach_window(st.window);
        if (gpu_ready) {
            st.gpu = std::move(run.made.context);
        } else {
            st.ui_gpu.shutdown();  // what it started belongs to that device
            run.made.renderer.reset();
            run.made.context.reset();
            run.settings.window = st.window;
            QuietStderr quiet;
            gpu_ready = st.gpu.create(run.settings) && st.gpu.queue() != nullptr;
        }
        if (!gpu_ready ||
            !gpu::configure_surface(st.gpu.surface(), st.gpu.adapter(), st.gpu.device(), surface_side(run.width),
                                    surface_side(run.height), &st.surface, nullptr, gpu::SurfaceFormatRule::BgraElseFirst))
            return run.fail(kStudioExitGpuFailed, "WebGPU initialization failed; " + std::string(gpu::kNoAdapterHint));
        return std::nullopt;
    }
    static std::optional<int> set_up_ui_drawing(StudioRun& run) {
        Studio& st = run.st;
        gpu::UiRenderSetup ui_setup{st.gpu.device(), st.gpu.queue(), st.surface.format};
        std::string error;
        if (!st.ui_sdl || !st.ui_gpu.init(ui_setup, &error)) return run.fail(kStudioExitGpuFailed, "WebGPU initialization failed");
        // The font atlas's texture and view are made now, while the device is idle: the software driver makes a
        // texture's view only between the draws it runs, so one made after the first frame's scene went to the
        // device waits for that. Its pixels go with the first frame's UI, while the device draws the scene.
        st.ui_gpu.new_frame();
        return std::nullopt;
    }
    // The renderer: the one set up beside the device, or one made now for the display format the surface took.
    static std::optional<int> take_renderer(StudioRun& run) {
        Studio& st = run.st;
        if (run.made.renderer != nullptr && st.surface.format == kStudioDisplayFormat) {
            st.renderer = std::move(run.made.renderer);
        } else {
            run.made.renderer.reset();
            run.made.prefault = gpu::DriverMemoryPrefault{};  // the new renderer's memory is faulted in when it is set up
            st.renderer = std::make_unique<WgpuRenderer>(st.gpu.device(), st.gpu.queue(), st.surface.format, run.shader_dir,
                                                         1280, 720, RendererSetUp::Deferred);
            st.renderer->take_start_up_textures(run.start_up_textures);
        }
        // The viewport's image is drawn again only when something it shows changed; the UI runs at its own rate.
        st.renderer->ensure_size(run.scene_width, run.scene_height);
        st.renderer->reuse_unchanged_frames = run.hooks == nullptr || !run.hooks->redraw_viewport_every_frame;
        st.renderer->time_passes_on_device = run.hooks != nullptr && run.hooks->time_passes_on_device;
        st.link = RendererLink{st.renderer.get(), st.renderer.get(), &st.renderer->particle_system};
        return std::nullopt;
    }
    static std::optional<int> take_editor_state(StudioRun& run) {
        run.st.state = run.state_build.get();
        run.state().services.shader_dir = run.shader_dir.string();
        return std::nullopt;
    }
    // The size the first frame's viewport will ask for, handed to the device's thread too.
    static std::optional<int> size_first_image(StudioRun& run) {
        int points_w = kWindowWidth, points_h = kWindowHeight, pixels_w = kWindowWidth;
        SDL_GetWindowSize(run.st.window, &points_w, &points_h);
        SDL_GetWindowSizeInPixels(run.st.window, &pixels_w, nullptr);
        const ViewportTargetSize first = first_viewport_target_size(
            UiRect{0.0f, 0.0f, static_cast<float>(points_w), static_cast<float>(points_h)}, first_frame_height(),
            points_w > 0 ? static_cast<float>(pixels_w) / static_cast<float>(points_w) : 1.0f,
            run.state().viewport.photo_mode);
        run.scene_width = first.width;
        run.scene_height = first.height;
        run.first_image_size.set_value(first);
        return std::nullopt;
    }
    // Without a running shader warm-up the renderer's set-up ends here, before the project opens, and a warm-up
    // frame drawn on the studio's own device then runs there while the project and the first frame's records are
    // made: what the driver compiles for each device and the first writes into the targets are done by the time
    // the first image is drawn.
    static std::optional<int> set_up_renderer_before_project(StudioRun& run) {
        if (run.viewport_start().set_up) {
            run.finish_renderer_set_up();
            const gpu::DriverMemoryPrefault prefault = run.fault_in_driver_memory();
            draw_warm_up_frame(*run.st.renderer, run.state().services.assets, kStartViewPipelines);
        }
        return std::nullopt;
    }
    static std::optional<int> wire_shell(StudioRun& run) {
        Studio& st = run.st;
        st.shell.guard.runners.load_template = [&st](ProjectTemplate tpl) { st.state->load_template(tpl, &st.link); };
        st.shell.guard.runners.refresh_discovered_projects = [&st]() { refresh_discovered_projects(st.shell); };
        st.shell.renderer = &st.link;
        connect_shell_to_live_game(*st.state, st.shell);
        st.shell.guard.runners.import_asset = [&st](const std::filesystem::path& file) {
            import_asset_file_to_project(*st.state, st.shell, file, &st.link);
        };
        EditorState& s = run.state();
        setup_studio_plugin_dispatcher(s, s.plugins, st.shell, &st.link);
        return std::nullopt;
    }
    // The embedded web view: a page the studio draws into the viewport, or none (the null backend says why when the
    // live game starts).
    static std::optional<int> attach_web_view(StudioRun& run) {
        Studio& st = run.st;
        st.web_view = std::make_unique<EmbeddedGameViewport>(make_studio_web_view_backend(st));
        st.web_view->attach(st.window);
        st.shell.window = st.window;
        return std::nullopt;
    }
    // Preferences, then the last project; without one the studio opens on the stadium template.
    static std::optional<int> open_prefs_and_project(StudioRun& run) {
        Studio& st = run.st;
        EditorState& s = run.state();
        s.load_studio_prefs(st.renderer.get());
        s.session.web_view = st.web_view.get();  // before the project opens: its live game starts with it
        if (!init_project_workspace(s, st.shell, run.program_path, &st.link))
            s.load_template(ProjectTemplate::FootballStadium, &st.link);
        else if (s.document.scene.entities.empty() && s.session.scene_path.empty())
            s.load_template(ProjectTemplate::OpenWorldCity, &st.link);  // a project without a scene of its own
        return std::nullopt;
    }
    // The humanoid articulation and the live game's plugin hooks.
    static std::optional<int> hand_over_rig_and_plugin_hooks(StudioRun& run) {
        Studio& st = run.st;
        sync_articulation_to_renderer(run.state(), st.renderer.get());
        install_studio_plugin_hooks(run.state(), st.shell, st.build_runner, st.renderer.get());
        return std::nullopt;
    }
    static std::optional<int> ready_frames(StudioRun& run) {
        run.gamepad.emplace();
        run.last_ns = SDL_GetTicksNS();
        run.ui_clock_ns = run.last_ns;
        // SDL turns key presses into typed text only while text input is on, at the moment it reads them: on from
        // the start, so text typed right after a click that focuses a field is not lost on a slow frame (the UI
        // hands characters only to a focused field).
        SDL_StartTextInput(run.st.window);
        run.frame_start_ns = SDL_GetTicksNS();
        return std::nullopt;
    }
};

/// One step of the start: what it is called, reads and makes, and the step; an exit code ends the start.
struct StudioStartStep {
    StudioStartStepNames names;
    std::optional<int> (*run)(StudioRun& run);
};

// Start-up runs in dependency order: each step needs what the ones before made (the window before its surface,
// the device before the UI and the renderer, the state before the project it opens); what runs on threads of its
// own starts first, and is waited for where a step takes its result.
constexpr StudioStartStep kStudioStartSteps[] = {
    {{"find the home folder", "", ""}, &StudioStartSteps::find_home_folder},
    {{"quiet the driver and the sound client", "", ""}, &StudioStartSteps::quiet_driver_and_sound_client},
    {{"find the shader folder", "program_path", "shader_dir"}, &StudioStartSteps::find_shader_folder},
    {{"start the shader warm-up", "hooks shader_dir", "warm_up"}, &StudioStartSteps::start_shader_warm_up},
    {{"build the fonts", "", "fonts_build"}, &StudioStartSteps::build_fonts_at_likely_scale},
    {{"make the start-up textures", "", "start_up_textures"}, &StudioStartSteps::make_start_up_textures},
    {{"build the editor state", "", "state_build"}, &StudioStartSteps::build_editor_state},
    {{"make the device", "shader_dir warm_up start_up_textures", "driver_loaded device_build"},
     &StudioStartSteps::make_device},
    {{"start the windowing layer", "driver_loaded", "sdl wake"}, &StudioStartSteps::start_windowing},
    {{"follow the display's content scale", "sdl fonts_build", "fonts_build unused_fonts"},
     &StudioStartSteps::follow_content_scale},
    {{"open the window", "sdl", "window"}, &StudioStartSteps::open_window},
    {{"set up the UI", "fonts_build window", "fonts ui_context ui_sdl"}, &StudioStartSteps::set_up_ui},
    {{"take the editor state", "state_build shader_dir", "state"}, &StudioStartSteps::take_editor_state},
    {{"size the first image", "window ui_context state", "scene_width scene_height"}, &StudioStartSteps::size_first_image},
    {{"attach the device to the window", "window device_build", "width height made gpu surface"},
     &StudioStartSteps::attach_device_to_window},
    {{"set up the UI's drawing", "gpu surface ui_sdl", "ui_gpu"}, &StudioStartSteps::set_up_ui_drawing},
    {{"take the renderer", "made gpu surface hooks shader_dir start_up_textures scene_width scene_height", "renderer link"},
     &StudioStartSteps::take_renderer},
    {{"set up the renderer before the project", "renderer warm_up state", ""}, &StudioStartSteps::set_up_renderer_before_project},
    {{"wire the shell", "state link", "shell"}, &StudioStartSteps::wire_shell},
    {{"attach the web view", "window gpu state", "web_view"}, &StudioStartSteps::attach_web_view},
    {{"open the preferences and the project", "program_path state shell renderer link web_view", "project"},
     &StudioStartSteps::open_prefs_and_project},
    {{"hand over the rig and the plugin hooks", "state shell renderer project", ""},
     &StudioStartSteps::hand_over_rig_and_plugin_hooks},
    {{"ready the frames", "sdl window", "gamepad last_ns frame_start_ns"}, &StudioStartSteps::ready_frames},
};

/// What one of the studio's frames shares between its steps.
struct StudioFrame {
    explicit StudioFrame(FramePhaseProfile& profile) : phases(profile) {}

    FramePhaseProfile& phases;
    std::uint64_t ui_until_ns = 0;  ///< the time of the last input the UI takes this frame
    bool pointer_events = false;    ///< the UI took a pointer event this frame
    EditorFrameReport report;
    bool viewport_drawn = false;    ///< the viewport's image was drawn anew
};

/// The steps of one of the studio's frames, each a named function over the run and the frame's shared values.
struct StudioFrameSteps {
    // A frame that drew nothing is followed by a wait for the next event, at most until a sixtieth of a second
    // after that frame began: an idle studio sleeps instead of turning frames that change nothing. While the
    // viewport's image waits for a shader warm-up, the frames that show the studio without it come at most ten
    // times a second (an event, the warm-up's end among them, starts the next at once): the warm-up's compiles get
    // the processor.
    static void wait_while_idle(StudioRun& run, StudioFrame&) {
        const bool image_waits = run.first_frame_done && run.warm_up && !run.warm_up->finished();
        if ((run.frame_kept || image_waits) && run.st.pending_events.empty()) {
            const std::uint64_t longest_ns = image_waits ? kWarmUpWaitFrameNs : kIdleFrameNs;
            const std::uint64_t since_ns = SDL_GetTicksNS() - run.frame_start_ns;
            if (since_ns < longest_ns)
                SDL_WaitEventTimeout(nullptr, static_cast<Sint32>((longest_ns - since_ns + 999999) / 1000000));
        }
        run.frame_start_ns = SDL_GetTicksNS();
    }
    static void show_probe(StudioRun& run, StudioFrame&) {
        if (run.hooks == nullptr || !run.hooks->before_frame) return;
        Studio& st = run.st;
        StudioFrameProbe probe;
        probe.frame = run.frame;
        probe.presented_frames = run.presented;
        probe.state = &run.state();
        probe.shell = &st.shell;
        if (const char* t = SDL_GetWindowTitle(st.window)) probe.window_title = t;
        SDL_GetWindowPosition(st.window, &probe.window_x, &probe.window_y);
        probe.surface_width = st.surface.width;
        probe.surface_height = st.surface.height;
        probe.scene_width = run.scene_width;
        probe.scene_height = run.scene_height;
        probe.ui_draw_calls = st.ui_gpu.last_draw_calls();
        probe.text_input_active = SDL_TextInputActive(st.window);
        probe.viewport_frames_drawn = st.viewport_frames_drawn;
        probe.viewport_frames_reused = st.renderer->frames_reused;
        probe.ui_frames_kept = st.shown_ui.frames_kept();
        run.hooks->before_frame(probe);
    }
    static void begin_frame(StudioRun& run, StudioFrame& frame) {
        ++run.frame;
        frame.phases.begin_frame();
    }
    // Events, in order and at their own times. The UI takes one mouse-button change a frame, so on slow frames the
    // rest wait here, and its clock follows their time stamps: two clicks within the double-click interval stay a
    // double click, and keys typed after a click reach the field the click focused. A chord typed in a text field
    // waits for the letters before it to reach the field.
    static void take_events(StudioRun& run, StudioFrame& frame) {
        Studio& st = run.st;
        EditorState& s = run.state();
        st.interact = false;
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type != SDL_EVENT_TEXT_EDITING_CANDIDATES) st.pending_events.emplace_back(event);  // no IME list
        // A key or click that asks a text field to take the keyboard (F2, Ctrl+K, a menu's Rename) owns what
        // follows it: the rest waits until the field has the keyboard, so no shortcut sees it.
        frame.ui_until_ns = SDL_GetTicksNS();
        st.handover.note_request(text_field_focus_requested(s, st.shell));
        const bool hold = st.handover.hold_frame(keyboard_taken_by_text(st));
        if (hold && !st.pending_events.empty())
            frame.ui_until_ns = std::max(st.pending_events.front().event.common.timestamp, run.ui_clock_ns);
        // A button change right after the pointer moved waits for the next frame: the UI hovers what lies under the
        // pointer only from the frame after it came there, and some items (the tabs) take a click only when hovered
        // then, so a quick move and click would be lost.
        std::optional<std::uint64_t> moved_at;
        while (!hold && !st.pending_events.empty()) {
            const SDL_Event& front = st.pending_events.front().get();
            const std::uint32_t type = front.type;
            if (moved_at && (type == SDL_EVENT_MOUSE_BUTTON_DOWN || type == SDL_EVENT_MOUSE_BUTTON_UP)) {
                frame.ui_until_ns = std::max(*moved_at, run.ui_clock_ns);
                break;
            }
            if (chord_after_typing(st, front)) {
                frame.ui_until_ns = std::max(front.common.timestamp, run.ui_clock_ns);
                break;
            }
            PendingEvent pending = std::move(st.pending_events.front());
            st.pending_events.pop_front();
            const SDL_Event& next = pending.get();
            handle_event(st, next);
            const bool button = next.type == SDL_EVENT_MOUSE_BUTTON_DOWN || next.type == SDL_EVENT_MOUSE_BUTTON_UP;
            if (next.type == SDL_EVENT_MOUSE_MOTION) {
                moved_at = next.common.timestamp;
                st.event_pointer = ImVec2(next.motion.x, next.motion.y);
            } else if (button) {
                st.event_pointer = ImVec2(next.button.x, next.button.y);
            } else if (next.type == SDL_EVENT_WINDOW_MOUSE_LEAVE) {
                st.event_pointer.reset();
            }
            frame.pointer_events = frame.pointer_events || moved_at.has_value() || button;
            st.handover.note_request(text_field_focus_requested(s, st.shell));
            if (button || st.handover.waiting()) {
                if (!st.pending_events.empty()) frame.ui_until_ns = std::max(next.common.timestamp, run.ui_clock_ns);
                break;
            }
        }
        frame.phases.lap(FramePhase::Events);
    }
    // The page's new frame goes into its texture before the UI that draws it.
    static void update_web_view(StudioRun& run, StudioFrame& frame) {
        run.st.web_view->update();
        frame.phases.lap(FramePhase::WebView);
    }
    static void run_headless_steps(StudioRun& run, StudioFrame& frame) {
        EditorState& s = run.state();
        const std::uint64_t now_ns = SDL_GetTicksNS();
        EditorFrameInput input;
        input.raw_frame_time = static_cast<float>(static_cast<double>(now_ns - run.last_ns) * 1e-9);
        input.ui_frame_rate = ImGui::GetIO().Framerate;
        // Keyboard state through the studio's input map (SDL scan-code names); the frame reads it only in
        // play mode.
        int key_count = 0;
        const bool* keys_down = SDL_GetKeyboardState(&key_count);
        input.input = keyboard_gameplay_input(
            s.services.input_map,
            [&](std::string_view name) {
                const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
                return code != SDL_SCANCODE_UNKNOWN && static_cast<int>(code) < key_count && keys_down[code];
            },
            run.st.interact);
        // The gamepad adds to the keyboard on the frames that simulate play.
        if ((s.document.play_state == 1 || (s.document.play_state == 2 && s.document.step_one_frame)) && !s.viewport.photo_mode) {
            bool camera_button = false;
            run.gamepad->poll_into(input.input, &camera_button);
            s.services.gamepad_name = run.gamepad->name();
            if (camera_button) s.gameplay.play_camera_mode = static_cast<std::uint8_t>((s.gameplay.play_camera_mode + 1) % 5);
        }
        run.last_ns = now_ns;
        frame.report = s.run_frame(input, &run.st.link);
        if (frame.report.shader_check_due) {
            std::string message;
            if (run.st.renderer->check_hot_reload_shaders(&message) && !message.empty()) s.toast(message);
        }
    }
    static void follow_surface_size(StudioRun& run, StudioFrame& frame) {
        Studio& st = run.st;
        SDL_GetWindowSizeInPixels(st.window, &run.width, &run.height);
        if (run.width >= 1 && run.height >= 1 &&
            (static_cast<std::uint32_t>(run.width) != st.surface.width ||
             static_cast<std::uint32_t>(run.height) != st.surface.height)) {
            gpu::configure_surface(st.gpu.surface(), st.gpu.adapter(), st.gpu.device(), surface_side(run.width),
                                   surface_side(run.height), &st.surface, nullptr, gpu::SurfaceFormatRule::BgraElseFirst);
            st.window_changed = true;
        }
        frame.phases.lap(FramePhase::FrameSteps);
    }
    // The renderer's set-up (pipelines, fixed buffers, targets) when the start left it, and its first drawing: in
    // this frame when no shader warm-up runs; while one does, the frames show the studio without the image until
    // the warm-up has compiled what the drawing needs (the software driver compiles a pipeline's shaders at its
    // first draw, which takes longer than many UI frames). The scene renders into the renderer's own target, unless
    // the live game covers the viewport.
    static void draw_viewport(StudioRun& run, StudioFrame& frame) {
        Studio& st = run.st;
        EditorState& s = run.state();
        const ViewportStartStep start_step = run.viewport_start();
        if (start_step.set_up) run.finish_renderer_set_up();
        if (!start_step.draw || !st.renderer->is_valid() || is_live_game_viewport_visible(s)) return;
        const std::uint64_t reused_before = st.renderer->frames_reused;
        st.renderer->ensure_size(run.scene_width, run.scene_height);
        gpu::DriverMemoryPrefault prefault = run.fault_in_driver_memory();
        // A drawn image is always shown, so the window's image is taken before its passes go to the device.
        st.renderer->before_drawing = [&st, &frame] { take_window_image(st, frame.phases, FramePhase::ViewportRecords); };
        st.renderer->render_scene(s.document.scene, s.services.assets, s.active_render_camera(), s.services.world_streamer.origin.origin,
                                  s.document.selected_entity, static_cast<ShadingMode>(s.viewport.shading_mode), nullptr);
        st.renderer->before_drawing = nullptr;
        prefault.join();
        frame.viewport_drawn = st.renderer->frames_reused == reused_before;
        if (frame.viewport_drawn) ++st.viewport_frames_drawn;
        FramePhaseProfile& phases = frame.phases;
        phases.lap(FramePhase::ViewportRecords);
        const WgpuRenderer::PassTimes& passes = st.renderer->pass_times;
        phases.move(FramePhase::ViewportRecords, FramePhase::ViewportShadows, passes.shadows_ms);
        phases.move(FramePhase::ViewportRecords, FramePhase::ViewportMain, passes.main_ms);
        phases.move(FramePhase::ViewportRecords, FramePhase::ViewportPost, passes.post_ms);
        phases.move(FramePhase::ViewportRecords, FramePhase::ViewportSubmit, passes.submit_ms);
    }
    static void build_ui(StudioRun& run, StudioFrame& frame) {
        Studio& st = run.st;
        EditorState& s = run.state();
        ImGuiIO& io = ImGui::GetIO();
        st.ui_gpu.new_frame();
        ImGui_ImplSDL3_NewFrame();
        // The back end adds where the pointer is now; while the UI still takes queued pointer events, the pointer is
        // where the last of them put it, or a quick click would land where the pointer went on to.
        if (st.event_pointer && (frame.pointer_events || !st.pending_events.empty()))
            io.AddMousePosEvent(st.event_pointer->x, st.event_pointer->y);
        io.DeltaTime = std::max(static_cast<float>(static_cast<double>(frame.ui_until_ns - run.ui_clock_ns) * 1e-9), 1e-4f);
        run.ui_clock_ns = frame.ui_until_ns;
        ImGui::NewFrame();
        StudioUiContext ctx;
        ctx.state = &s;
        ctx.shell = &st.shell;
        // No image before the first drawing: the target holds nothing yet.
        ctx.scene_view = st.renderer->is_valid() && st.viewport_frames_drawn > 0 ? st.renderer->offscreen_color_view() : nullptr;
        ctx.scene_width = &run.scene_width;
        ctx.scene_height = &run.scene_height;
        ctx.layout_built = &run.layout_built;
        ctx.frame_time = frame.report.frame_time;
        ctx.renderer = st.renderer.get();
        ctx.build_runner = &st.build_runner;
        ctx.link = &st.link;
        ctx.program_path = run.program_path;
        st.shell.web_view_visible = false;  // the viewport sets it again while it shows the live game
        draw_studio_ui(ctx);
        poll_pending_project_dialog(s, st.shell);
        poll_project_build_completion(s, st.shell, st.build_runner, st.web_view.get());
        reap_finished_children();
        if (!st.state->modals.show_unsaved_guard && st.shell.guard.pending_action != PendingDirtyAction::None)
            execute_pending_dirty_action(s, st.shell);
        run.quit = s.session.quit_requested;
        const std::string title = window_title_string(s, st.shell);
        if (title != run.title_cache) {
            set_window_title(st.window, title);
            run.title_cache = title;
        }
        place_web_view(st);
        frame.phases.lap(FramePhase::UiBuild);
        ImGui::Render();
        frame.phases.lap(FramePhase::UiDraw);
    }
    // A frame that would draw exactly the picture the window shows is left out: the same lists of the UI, the
    // viewport's image kept and no page on screen (its frames change what the same lists show).
    static void present(StudioRun& run, StudioFrame& frame) {
        Studio& st = run.st;
        if (frame.viewport_drawn || st.window_changed || st.web_view->is_visible()) st.shown_ui.forget();
        st.window_changed = false;
        run.frame_kept = st.shown_ui.same_as_shown(*ImGui::GetDrawData());
        if (run.frame_kept) {
            st.release_window_image();
            ++run.presented;
            st.web_view->frame_presented();
        } else if (present_ui(st, frame.phases)) {
            ++run.presented;
            st.web_view->frame_presented();
        } else {
            st.shown_ui.forget();
        }
        frame.phases.end_frame(FramePhase::Present);
        run.first_frame_done = true;
    }
};

using StudioFrameStep = void (*)(StudioRun&, StudioFrame&);

// A frame runs events, the headless steps, the surface, the scene render and the UI in this order: the UI shows the
// image rendered from the state the headless steps just advanced, in a surface of the window's size.
constexpr StudioFrameStep kStudioFrameSteps[] = {
    &StudioFrameSteps::wait_while_idle,
    &StudioFrameSteps::show_probe,
    &StudioFrameSteps::begin_frame,
    &StudioFrameSteps::take_events,
    &StudioFrameSteps::update_web_view,
    &StudioFrameSteps::run_headless_steps,
    &StudioFrameSteps::follow_surface_size,
    &StudioFrameSteps::draw_viewport,
    &StudioFrameSteps::build_ui,
    &StudioFrameSteps::present,
};

}  // namespace

bool push_studio_key_press(int scancode, int modifiers) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Event event{};
    event.type = SDL_EVENT_KEY_DOWN;
    event.key.timestamp = SDL_GetTicksNS();
    event.key.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.mod = static_cast<SDL_Keymod>(modifiers);
    event.key.key = SDL_GetKeyFromScancode(event.key.scancode, event.key.mod, false);
    event.key.down = true;
    if (!SDL_PushEvent(&event)) return false;
    // And its release: a key left down would read as held (and repeating) in the UI from then on.
    event.type = SDL_EVENT_KEY_UP;
    event.key.timestamp = SDL_GetTicksNS();
    event.key.down = false;
    return SDL_PushEvent(&event);
}

bool push_studio_quit_request() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Event event{};
    event.type = SDL_EVENT_QUIT;
    event.quit.timestamp = SDL_GetTicksNS();
    return SDL_PushEvent(&event);
}

std::vector<StudioStartStepNames> studio_start_steps() {
    std::vector<StudioStartStepNames> names;
    for (const StudioStartStep& step : kStudioStartSteps) names.push_back(step.names);
    return names;
}

int run_studio(const std::string& program_path, std::ostream& err, const StudioHooks* hooks) {
    StudioRun run{program_path, err, hooks};
    for (const StudioStartStep& step : kStudioStartSteps)
        if (const std::optional<int> exit_code = step.run(run)) return *exit_code;
    while (!run.quit) {
        StudioFrame frame{studio_frame_phases()};
        for (const StudioFrameStep step : kStudioFrameSteps) step(run, frame);
    }

    // Shutdown: preferences and the plugin state first, then the studio's services, the UI, the surface and
    // device, the window and SDL.
    // A file that cannot be written says so; the run still ended normally.
    EditorState& s = run.state();
    std::string reason;
    if (!s.save_studio_prefs(run.st.renderer.get(), &reason))
        err << "Warning: the studio preferences were not saved: " << detail::printable_text(reason) << '\n';
    reason.clear();
    if (!s.plugins.manager.save_state_atomic(PluginManager::default_state_file(), &reason))
        err << "Warning: the plugin state was not saved: " << detail::printable_text(reason) << '\n';
    err.flush();
    run.warm_up.reset();  // a warm-up still drawing finishes first: its stamp says the driver's cache holds its shaders
    run.st.shutdown();
    return 0;
}

}  // namespace quor::editor
