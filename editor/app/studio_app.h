// The QuorGameStudio program: one window, the WebGPU device, the immediate-mode UI and the one editor
// state, run frame by frame until the unsaved-changes guard lets a quit through.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Exit codes of the studio.
inline constexpr int kStudioExitUsage = 1;         ///< an argument the studio does not take (before anything starts)
inline constexpr int kStudioExitNoHome = 1;        ///< no home folder for the studio's files (before anything starts)
inline constexpr int kStudioExitSdlFailed = 1;     ///< "SDL_Init failed: <reason>"
inline constexpr int kStudioExitWindowFailed = 2;  ///< "SDL_CreateWindow failed: <reason>"
inline constexpr int kStudioExitGpuFailed = 3;     ///< "WebGPU initialization failed"

/// What an observer sees of the running studio at the start of each frame.
struct StudioFrameProbe {
    std::uint64_t frame = 0;              ///< frames finished before this one
    std::uint64_t presented_frames = 0;   ///< frames the window shows so far: presented, or kept (see below)
    EditorState* state = nullptr;
    StudioShell* shell = nullptr;
    std::string window_title;
    int window_x = 0;                     ///< the window's position on the screen
    int window_y = 0;
    std::uint32_t surface_width = 0;
    std::uint32_t surface_height = 0;
    std::uint32_t scene_width = 0;        ///< the viewport's image in pixels
    std::uint32_t scene_height = 0;
    std::uint32_t ui_draw_calls = 0;      ///< draw calls of the last presented UI
    bool text_input_active = false;       ///< the window receives typed text
    std::uint64_t viewport_frames_drawn = 0;   ///< frames that drew the viewport's image
    std::uint64_t viewport_frames_reused = 0;  ///< frames whose viewport image was kept, nothing in it having changed
    std::uint64_t ui_frames_kept = 0;  ///< frames not drawn again: the window already showed exactly their picture
};

/// Observers for tests and benchmarks; the program sets none.
struct StudioHooks {
    std::function<void(StudioFrameProbe&)> before_frame;
    /// Draws the viewport's image every frame, changed or not (the comparison the benchmark makes).
    bool redraw_viewport_every_frame = false;
    /// Waits for the device after each of the viewport's passes and after the UI's pass, so the frame's profile
    /// shows what the device took for each (the benchmark's profile runs; slower than a normal frame).
    bool time_passes_on_device = false;
    /// Warms the driver's shader cache on devices of their own while the studio starts, as a start without hooks
    /// does (off by default so that window tests do not spend the threads).
    bool shader_warm_up = false;
};

/// One step of the studio's start, in the order the start runs them: its name, the values of the start it reads
/// and those it makes (names parted by spaces; "program_path" and "hooks" are run_studio's arguments).
struct StudioStartStepNames {
    std::string_view name;
    std::string_view reads;
    std::string_view makes;
};

/// The start's steps, in their order.
std::vector<StudioStartStepNames> studio_start_steps();

/// Runs the studio; 0 after a normal shutdown, else 1, 2 or 3 with the failure line on `err`.
int run_studio(const std::string& program_path, std::ostream& err, const StudioHooks* hooks = nullptr);

/// Queues a key press and its release (an SDL scan code with SDL modifier bits) as the windowing layer would
/// deliver them; false when it is not running.
bool push_studio_key_press(int scancode, int modifiers);

/// Queues a quit request as the windowing layer would deliver it; false when it is not running.
bool push_studio_quit_request();

}  // namespace quor::editor
