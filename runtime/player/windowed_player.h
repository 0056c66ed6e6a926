// The windowed player: a game archive played in its own window, drawn through WebGPU, with keyboard and
// gamepad, until Escape or a close request.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/gameplay_input.h"
#include "engine/render/camera.h"
#include "runtime/cli/player_request.h"
#include "runtime/player/player_frame.h"
#include "runtime/player/player_state.h"

namespace quor {
class GameSession;
}

namespace quor::runtime {

/// Exit codes of the windowed player.
inline constexpr int kExitPlayerBootFailed = 5;   ///< the archive does not boot ("Failed to boot game archive: ")
inline constexpr int kExitWindowingFailed = 6;    ///< the windowing layer does not start ("SDL_Init failed: ")
inline constexpr int kExitWindowFailed = 7;       ///< the window cannot be created (no message)
inline constexpr int kExitGraphicsFailed = 9;     ///< no surface, adapter, device or renderer ("WebGPU initialization failed: ")

/// The one line a start without a sound device writes (the game plays on, silent).
inline constexpr std::string_view kNoSoundDeviceWarning = "Warning: no sound device could be opened; playing without sound";

/// What a frame observer sees of the running player, and the keys it may hold for the coming frame.
struct PlayerFrameProbe {
    std::uint64_t frame = 0;             ///< frames finished before this one
    GameSession* session = nullptr;      ///< the game being played
    const PlayerState* state = nullptr;  ///< rig, pause, quit request and play time
    GameplayInput last_input;            ///< input of the previous frame (keyboard and gamepad)
    std::uint64_t presented_frames = 0;  ///< frames drawn and presented so far
    std::string window_title;            ///< the window's title
    std::uint32_t surface_width = 0;     ///< configured surface size in pixels
    std::uint32_t surface_height = 0;
    /// Milliseconds the last frame's shadow, main and tone-mapping passes took on the device (zeros unless the
    /// hooks time them).
    double shadows_ms = 0.0;
    double main_ms = 0.0;
    double post_ms = 0.0;
    HeldKeys extra_held;                 ///< set by the observer: held this frame besides the keyboard's keys
    bool hold_play_clock = false;        ///< set by the observer: the play time does not advance this frame
    /// Set by the observer: this frame is drawn from this camera instead of the rig's (which follows on as before).
    std::optional<ViewportCamera> view_camera;
};

/// Observers of the loop for tests and benchmarks; the program sets none.
struct PlayerHooks {
    /// Called at the start of every frame, before the frame's events are read.
    std::function<void(PlayerFrameProbe&)> before_frame;
    /// Waits for the device after each pass, so the probe shows what the device took for each (slower than a
    /// normal frame; for profiling).
    bool time_passes_on_device = false;
};

/// Queues a key press (or a repeat) for the loop's next event drain, as the windowing layer would deliver it;
/// false for a key name the windowing layer does not know or when it is not running.
bool push_player_key_press(std::string_view key_name, bool repeat = false);
/// Queues a window-close request for the loop's next event drain; false when the windowing layer is not running.
bool push_player_close_request();

/// Boots the archive (before the windowing layer starts), opens the window, plays until a quit or close
/// request and shuts down; 0, or 5, 6, 7 or 9 with the failure line on `err` (none for 7).
int run_windowed_player(const WindowedPlayerRequest& request, std::ostream& err, const PlayerHooks* hooks);

/// The program's entry: run_windowed_player without observers.
int run_windowed_player(const WindowedPlayerRequest& request, std::ostream& err);

}  // namespace quor::runtime
