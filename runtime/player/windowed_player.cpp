/*
 * Runs a game session in an SDL window drawn through WebGPU. Start-up goes in a fixed order, since
 * each step uses the one before: session, SDL, window, device and surface, renderer, gamepad. Each
 * frame then calls the observer, drains events, steps the simulation, fits the surface to the
 * window, draws and presents. PlayerWindow undoes the start-up in its destructor, so early returns
 * clean up the same way as a normal end. PlayerState and the camera carry over from frame to
 * frame, and the two push functions feed the event queue that the loop drains.
 */
#include "runtime/player/windowed_player.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/render/camera.h"
#include "engine/session/game_session.h"
#include "engine/session/session_particles.h"
#include "platform/sdl/sdl3_gamepad.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/gpu_surface.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "platform/webgpu/webgpu.h"
#include "runtime/cli/runtime_program.h"
#include "platform/sdl/quiet_windowing.h"
#include "platform/sdl/window_title.h"

namespace quor::runtime {
namespace {

/// Window size the player opens with.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
/// Smallest surface side at start-up.
constexpr std::uint32_t kMinStartSide = 64;

// Reads the keys by scancode, that is by their place on the keyboard and not by the letter the
// layout prints there. SDL owns the array and refreshes it while events are pumped, so the loop
// calls this after its event drain.
HeldKeys held_keys_from_keyboard() {
    const bool* down = SDL_GetKeyboardState(nullptr);
    HeldKeys k;
    if (down == nullptr) return k;
    k.w = down[SDL_SCANCODE_W];
    k.up = down[SDL_SCANCODE_UP];
    k.s = down[SDL_SCANCODE_S];
    k.down = down[SDL_SCANCODE_DOWN];
    k.a = down[SDL_SCANCODE_A];
    k.left = down[SDL_SCANCODE_LEFT];
    k.d = down[SDL_SCANCODE_D];
    k.right = down[SDL_SCANCODE_RIGHT];
    k.space = down[SDL_SCANCODE_SPACE];
    k.left_shift = down[SDL_SCANCODE_LSHIFT];
    k.right_shift = down[SDL_SCANCODE_RSHIFT];
    return k;
}

std::string window_title(const GameSession& session, TargetPlatform platform) {
    std::string title = session.scene.name;
    title += " \xE2\x80\x94 QuorGameStudio Runtime (";  // U+2014 em dash
    title += platform_display_name(platform);
    title += ')';
    return title;
}

/// Everything the running loop owns besides the session; torn down in a fixed order.
struct PlayerWindow {
    SDL_Window* window = nullptr;
    gpu::Context gpu;
    gpu::SurfaceSetup surface;
    std::unique_ptr<WgpuRenderer> renderer;
    std::unique_ptr<Sdl3GamepadPoller> gamepad;
    bool sdl_started = false;

    /// Surface, renderer and device first (the renderer's objects go before the device they came from), then
    /// the window, then the gamepad while SDL still runs, then SDL itself.
    ~PlayerWindow() {
        // A width of 0 is taken to mean that the surface was never configured, as after an early
        // return, and there is nothing to undo.
        if (gpu.surface() != nullptr && surface.width != 0) wgpuSurfaceUnconfigure(gpu.surface());
        renderer.reset();
        // The context was created for this window, so it has to go while the window still exists.
        gpu.reset();
        if (window != nullptr) SDL_DestroyWindow(window);
        gamepad.reset();
        if (sdl_started) SDL_Quit();
    }
};

// A null target selects the renderer's own picture, which take_screenshot saves; draw_and_present
// passes a view of the surface's texture instead.
void render_to(WgpuRenderer& renderer, const GameSession& session, const ViewportCamera& camera,
               TextureViewHandle target) {
    renderer.render_scene(session.scene, session.assets, camera, session.streamer.origin.origin, std::nullopt,
                          ShadingMode::Pbr, target);
}

/// Draws the scene into the surface's current texture and presents it; false when the surface had no texture.
bool draw_and_present(PlayerWindow& pw, const GameSession& session, const ViewportCamera& camera) {
    WGPUSurfaceTexture current{};
    wgpuSurfaceGetCurrentTexture(pw.gpu.surface(), &current);
    // A suboptimal texture can still be drawn into, so it counts as success; the loop compares the
    // sizes every frame and reconfigures the surface when needed.
    const bool ok = current.status == WGPUSurfaceGetCurrentTextureStatus_SuccessOptimal ||
                    current.status == WGPUSurfaceGetCurrentTextureStatus_SuccessSuboptimal;
    // A texture may come back even with a failing status, and this function owns that reference,
    // so it is released on this path too.
    if (!ok || current.texture == nullptr) {
        if (current.texture != nullptr) wgpuTextureRelease(current.texture);
        return false;
    }
    WGPUTextureViewDescriptor desc{};
    // The view uses the format the surface was configured with, the same one the renderer was
    // built for.
    desc.format = static_cast<WGPUTextureFormat>(pw.surface.format);
    desc.dimension = WGPUTextureViewDimension_2D;
    desc.baseMipLevel = 0;
    desc.mipLevelCount = 1;
    desc.baseArrayLayer = 0;
    desc.arrayLayerCount = 1;
    desc.aspect = WGPUTextureAspect_All;
    WGPUTextureView view = wgpuTextureCreateView(current.texture, &desc);
    if (view != nullptr) {
        render_to(*pw.renderer, session, camera, view);
        // Presenting comes after the scene is drawn and before the view and the texture are
        // released. Without a view nothing is presented, but the texture below is released all the
        // same.
        wgpuSurfacePresent(pw.gpu.surface());
        wgpuTextureViewRelease(view);
    }
    wgpuTextureRelease(current.texture);
    return view != nullptr;
}

/// Renders once into the renderer's own target and writes the PNG; failures are not reported.
/// A screenshot that cannot be saved puts "Screenshot failed: <reason>" into *failure.
void take_screenshot(WgpuRenderer& renderer, const GameSession& session, const ViewportCamera& camera,
                     const std::filesystem::path& path, std::string* failure) {
    // The scene is drawn again because the PNG is written from the renderer's own target, not from
    // the texture shown in the window.
    render_to(renderer, session, camera, nullptr);
    std::string error;
    // *failure is written without a null check, so callers must pass a string.
    if (!renderer.save_viewport_png(path, nullptr, nullptr, &error)) *failure = "Screenshot failed: " + one_line(error);
}

// Advances the game by dt, then lets the camera follow, then emits particles. The tick has to come
// first: the camera needs the player's new position, and the particles need the impacts the tick
// returns.
void step_simulation(GameSession& session, WgpuRenderer& renderer, ViewportCamera& camera, const PlayerState& state,
                     float dt, const GameplayInput& input) {
    const std::vector<CollisionImpact> impacts = session.tick(dt, input);
    Scene& scene = session.scene;
    const auto player_id = scene.active_player_entity();
    // The player is null both when the scene has no active player and when its id no longer
    // resolves. Either way the scene's primary camera is used, and if that is missing too, the
    // camera stays where it was.
    if (const Entity* player = player_id ? scene.get(*player_id) : nullptr) {
        const Transform64 world = scene.world_transform(*player_id);
        const bool in_vehicle = player->vehicle.has_value();
        // On foot the speed handed to the camera is 0, whatever the player's real movement.
        const float speed = in_vehicle ? player->vehicle->current_speed_kmh : 0.0f;
        camera.update_play_camera(state.rig, world.position, world.forward(), speed, in_vehicle,
                                  state.elapsed_seconds, dt);
    } else if (const auto camera_id = scene.primary_camera_entity(); camera_id) {
        const Entity* entity = scene.get(*camera_id);
        if (entity != nullptr && entity->camera)
            camera = ViewportCamera::from_scene_camera(scene.world_transform(*camera_id), *entity->camera);
    }
    emit_session_particles(session, impacts, renderer.particle_system, dt);
}

}  // namespace

// Pushes only the event. SDL does not change its keyboard state for pushed events, so a key pushed
// here triggers its action but does not count as held; an observer holds movement keys through
// extra_held instead.
bool push_player_key_press(std::string_view key_name, bool repeat) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    // The view need not end in a zero byte, and SDL wants a C string, hence the copy.
    const std::string name(key_name);
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) return false;
    SDL_Event event{};
    event.type = SDL_EVENT_KEY_DOWN;
    event.key.timestamp = SDL_GetTicksNS();
    // The loop turns this scancode back into a name and looks that up in the key table, so the
    // scancode decides which action runs.
    event.key.scancode = scancode;
    event.key.key = SDL_GetKeyFromScancode(scancode, SDL_KMOD_NONE, false);
    event.key.down = true;
    // The loop ignores repeats, so a press pushed with repeat set reaches neither the script event
    // nor the key table.
    event.key.repeat = repeat;
    return SDL_PushEvent(&event);
}

bool push_player_close_request() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Event event{};
    // The loop treats this event and a close request from the window alike, so no window id is
    // needed.
    event.type = SDL_EVENT_QUIT;
    event.quit.timestamp = SDL_GetTicksNS();
    return SDL_PushEvent(&event);
}

int run_windowed_player(const WindowedPlayerRequest& request, std::ostream& err) {
    return run_windowed_player(request, err, nullptr);
}

int run_windowed_player(const WindowedPlayerRequest& request, std::ostream& err, const PlayerHooks* hooks) {
    // Before the sound and the drawing libraries start: their lines stay off standard error.
    AudioEngine::quiet_sound_server_client();
    gpu::quiet_driver_shader_cache();
    // The game boots before the windowing layer starts: a bad archive never touches the display.
    std::string error;
    // Declared outside the block that holds PlayerWindow, so the session outlives the window and
    // the renderer on every return path.
    std::unique_ptr<GameSession> session =
        GameSession::from_quorpak_file(request.archive_path, request.platform, /*init_audio=*/true, &error);
    if (!session) {
        err << "Failed to boot game archive: " << one_line(error) << '\n';
        err.flush();
        return kExitPlayerBootFailed;
    }
    // Missing assets or sound are only reported; the start goes on.
    for (const std::string& warning : session->asset_warnings) err << warning << '\n';
    if (!session->audio.has_audible_output())
        err << kNoSoundDeviceWarning << '\n';

    {
        PlayerWindow pw;
        silence_windowing_library_logging();
        if (!SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMEPAD)) {
            err << "SDL_Init failed: " << windowing_error() << '\n';
            err.flush();
            // sdl_started is still false here, so the destructor will not shut SDL down; this call
            // clears whatever a partial start left. It comes after the message because the error
            // text has to be read first.
            SDL_Quit();
            return kExitWindowingFailed;
        }
        pw.sdl_started = true;

        const std::string title = window_title(*session, request.platform);
        pw.window = SDL_CreateWindow(title.c_str(), kWindowWidth, kWindowHeight,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIGH_PIXEL_DENSITY);
        if (pw.window == nullptr) return kExitWindowFailed;
        set_window_title(pw.window, title);  // as window managers read it, whatever the locale

        // Without an adapter, a device or a surface the line also says what to load or install.
        const auto graphics_failed = [&](const std::string& reason, bool no_device = true) {
            err << "WebGPU initialization failed: " << one_line(reason);
            if (no_device) err << "; " << gpu::kNoAdapterHint;
            err << '\n';
            err.flush();
            return kExitGraphicsFailed;
        };
        gpu::ContextSettings settings;
        settings.device_label = "QuorRuntimeDevice";
        settings.window = pw.window;
        if (!pw.gpu.create(settings, &error)) return graphics_failed(error);

        int width = kWindowWidth, height = kWindowHeight;
        // The surface is sized in pixels, not window units: on a display with a pixel density of
        // 2, a 1280 x 720 window needs 2560 x 1440.
        SDL_GetWindowSizeInPixels(pw.window, &width, &height);
        // Negative sizes are raised to 0 before the cast, since -1 would become 4294967295 and win
        // the outer max. A width of 0 then ends up as 64.
        const auto start_width = std::max<std::uint32_t>(static_cast<std::uint32_t>(std::max(width, 0)), kMinStartSide);
        const auto start_height = std::max<std::uint32_t>(static_cast<std::uint32_t>(std::max(height, 0)), kMinStartSide);
        if (!gpu::configure_surface(pw.gpu.surface(), pw.gpu.adapter(), pw.gpu.device(), start_width, start_height,
                                    &pw.surface, &error))
            return graphics_failed(error);

        // Built after the surface, because it takes over the format and size that configuring
        // settled on.
        pw.renderer = std::make_unique<WgpuRenderer>(pw.gpu.device(), pw.gpu.queue(), pw.surface.format,
                                                     resolve_shader_directory(request.program_path),
                                                     pw.surface.width, pw.surface.height);
        if (!pw.renderer->is_valid())
            return graphics_failed("the renderer could not be set up with the shaders in \"" +
                                   pw.renderer->shader_directory().string() + "\"",
                                   false);
        for (const auto& [name, set] : session->textures) pw.renderer->upload_pbr_texture(name, set);
        pw.renderer->time_passes_on_device = hooks != nullptr && hooks->time_passes_on_device;

        pw.gamepad = std::make_unique<Sdl3GamepadPoller>();
        ViewportCamera camera = initial_play_camera();
        PlayerState state;
        const std::filesystem::path save_path = player_quick_save_path();
        // Read after the loading above, so start-up time does not count in the first step.
        std::uint64_t last_ns = SDL_GetTicksNS();
        // The two counts drift apart whenever the surface has no texture: the frame is finished
        // but not presented.
        std::uint64_t frames = 0, presented = 0;
        GameplayInput last_input;

        for (;;) {
            // Fresh values every frame: what an observer sets holds for one frame and must be set
            // again to last longer.
            HeldKeys extra_held;
            bool hold_clock = false;
            std::optional<ViewportCamera> view_camera;
            if (hooks != nullptr && hooks->before_frame) {
                PlayerFrameProbe probe;
                probe.frame = frames;
                probe.session = session.get();
                probe.state = &state;
                probe.last_input = last_input;
                probe.presented_frames = presented;
                if (const char* t = SDL_GetWindowTitle(pw.window)) probe.window_title = t;
                probe.surface_width = pw.surface.width;
                probe.surface_height = pw.surface.height;
                probe.shadows_ms = pw.renderer->pass_times.shadows_ms;
                probe.main_ms = pw.renderer->pass_times.main_ms;
                probe.post_ms = pw.renderer->pass_times.post_ms;
                // Runs before the drain, so events the observer pushes here are handled in this
                // same frame. Its choices are read back from the probe right after.
                hooks->before_frame(probe);
                extra_held = probe.extra_held;
                hold_clock = probe.hold_play_clock;
                view_camera = probe.view_camera;
            }

            // Events come before the time step so a key pressed this frame steers this frame's simulation, and the
            // surface is sized before it is drawn into.
            // Events.
            state.interact = false;
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                // The request is only noted; the remaining events are still handled and the frame
                // is still simulated and drawn.
                if (event.type == SDL_EVENT_QUIT || event.type == SDL_EVENT_WINDOW_CLOSE_REQUESTED) {
                    state.quit_requested = true;
                } else if (event.type == SDL_EVENT_KEY_DOWN && !event.key.repeat) {
                    const char* name = SDL_GetScancodeName(event.key.scancode);
                    std::string failure;
                    const auto action =
                        handle_player_key_press(name != nullptr ? name : "", state, *session, save_path, &failure);
                    // Taken during the drain, before this frame's step, so it shows the scene as
                    // the last step left it. It uses the rig's camera even if the observer set
                    // another view. An empty action never equals Screenshot.
                    if (action == PlayerKeyAction::Screenshot)
                        take_screenshot(*pw.renderer, *session, camera, player_capture_path(save_path), &failure);
                    // A save that cannot be written says so; the game plays on.
                    if (!failure.empty()) {
                        err << failure << '\n';
                        err.flush();
                    }
                }
            }

            // Time step and input.
            const std::uint64_t now_ns = SDL_GetTicksNS();
            // The clock is read after the event drain, so time spent on a save or a screenshot
            // falls into this span.
            const float dt = player_time_step(now_ns - last_ns);
            GameplayInput input = keyboard_gameplay_input(held_keys_from_keyboard() | extra_held, state.interact);
            bool camera_button = false;
            // The gamepad is polled into the input the keyboard has already filled, so one input
            // carries both.
            pw.gamepad->poll_into(input, &camera_button);
            // Moves on during a pause too, so the paused time does not arrive as one long step on
            // resuming.
            last_ns = now_ns;
            // Holding the clock stops only the play time; the simulation still steps by dt.
            if (!hold_clock) state.elapsed_seconds += dt;
            // The rig also changes while paused, but the camera moves only in step_simulation, so
            // the switch shows after resuming.
            if (camera_button) state.rig = next_camera_rig(state.rig);

            // Simulation, camera and particles.
            if (!state.paused) step_simulation(*session, *pw.renderer, camera, state, dt, input);

            // Drawing state and the window size.
            pw.renderer->time_seconds = static_cast<float>(state.elapsed_seconds);
            SDL_GetWindowSizeInPixels(pw.window, &width, &height);
            if (surface_needs_resize(width, height, pw.surface.width, pw.surface.height)) {
                // Configured into a separate setup: if it fails, pw.surface keeps its old values,
                // and the comparison above tries again next frame.
                gpu::SurfaceSetup resized;
                if (gpu::configure_surface(pw.gpu.surface(), pw.gpu.adapter(), pw.gpu.device(),
                                           static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                           &resized, nullptr)) {
                    pw.surface = resized;
                    pw.renderer->ensure_size(resized.width, resized.height);
                }
            }

            // Draw and present; a surface without a texture skips this frame.
            if (draw_and_present(pw, *session, view_camera ? *view_camera : camera)) ++presented;
            pw.gpu.process_events();
            last_input = input;
            ++frames;

            // A quit asked for by a key or the window ends the loop after the frame.
            if (state.quit_requested) break;
        }
    }
    // The window and its device go first (the block above), the session last.
    session.reset();
    return kExitOk;
}

}  // namespace quor::runtime
