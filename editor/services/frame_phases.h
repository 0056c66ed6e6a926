// Where the studio's frame goes: each frame split into phases (events, the headless steps and their costly parts,
// the viewport's render by pass, overlays, the UI's build and drawing, present), kept for the last frame and as
// a mean over the last 120. Collecting costs one clock read per phase boundary.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quor::editor {

/// The phases of one studio frame, in the order the frame runs them.
enum class FramePhase : std::uint8_t {
    Events,           ///< window events handed to the UI and the keys
    WebView,          ///< the embedded page's new frame
    FrameSteps,       ///< the headless steps not counted below (timers, plugins, audio, blueprints, ...)
    PlayFeedback,     ///< play mode: what the frame's gameplay events set off
    DemoMatch,        ///< the demo match moving the players when no live match feeds the scene
    Animation,        ///< the animation phase, particles, nets and the choreography
    Physics,          ///< play mode: the physics phase
    ViewportRecords,  ///< the viewport's frame records, the check against the kept image and the uploads
    ViewportShadows,  ///< the shadow cascades' passes
    ViewportMain,     ///< the main pass
    ViewportPost,     ///< the tone-mapping pass
    ViewportSubmit,   ///< handing the viewport's passes to the device
    Overlays,         ///< what the viewport draws over its image (gizmos, tactics, HUD, minimap, stinger)
    UiBuild,          ///< the UI's windows and widgets, the overlays left out
    UiDraw,           ///< the UI turned into draw lists and recorded into the window's pass
    Present,          ///< the window's image acquired and presented
};
inline constexpr std::size_t kFramePhaseCount = 16;

/// One row of the phase table: the phase and how the profile names it, in English and in Turkish.
struct FramePhaseRow {
    FramePhase phase;
    std::string_view name;     ///< "viewport main pass"
    std::string_view name_tr;  ///< "görünüm ana geçişi"
    /// The name in the studio's language (Turkish when `turkish`).
    std::string_view name_in(bool turkish) const { return turkish ? name_tr : name; }
};
/// The sixteen rows in phase order.
std::span<const FramePhaseRow> frame_phase_rows();
/// The row's name of a phase (English).
std::string_view frame_phase_name(FramePhase phase);

/// Milliseconds per phase.
using FramePhaseTimes = std::array<double, kFramePhaseCount>;

/// The frame's phases as they run: begin_frame(), then lap() at the end of each phase (the time since the
/// previous mark goes to that phase, so every moment of the frame lands in exactly one phase), then end_frame().
class FramePhaseProfile {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kWindow = 120;  ///< frames the mean is taken over

    /// Starts a frame: this frame's times are zeroed and the mark set to `now`.
    void begin_frame(Clock::time_point now = Clock::now());
    /// Gives the time since the last mark to `phase` and moves the mark to `now`; nothing outside a frame.
    void lap(FramePhase phase, Clock::time_point now = Clock::now());
    /// Gives up to `ms` of what `from` holds this frame to `to` (a part measured inside a lap); the frame's
    /// total stays the same and no phase goes below zero.
    void move(FramePhase from, FramePhase to, double ms);
    /// Ends the frame: the time since the last mark goes to `rest`, then the frame joins the window.
    void end_frame(FramePhase rest, Clock::time_point now = Clock::now());

    /// Whether a frame is between begin_frame and end_frame.
    bool in_frame() const { return in_frame_; }
    /// The last finished frame's times.
    const FramePhaseTimes& last() const { return last_; }
    /// Sum of the last finished frame's phases.
    double last_frame_ms() const;
    /// Mean of each phase over the window's frames (zeros before the first frame).
    FramePhaseTimes mean() const;
    /// Mean frame over the window.
    double mean_frame_ms() const;
    /// Frames finished so far.
    std::uint64_t frames() const { return frames_; }

private:
    FramePhaseTimes current_{};
    FramePhaseTimes last_{};
    std::array<FramePhaseTimes, kWindow> ring_{};
    FramePhaseTimes window_sum_{};
    std::uint64_t frames_ = 0;
    Clock::time_point mark_{};
    bool in_frame_ = false;
};

/// The studio window's profile: one per process, marked by the program's loop and the panels it draws, read by
/// the Console & Profiler and the benchmarks. Headless code that never begins a frame leaves it untouched.
FramePhaseProfile& studio_frame_phases();

/// Shares of the frame per phase (0..1; zeros for an empty frame).
FramePhaseTimes frame_phase_shares(const FramePhaseTimes& times);

/// The profile as lines, one per phase that took any time, largest first:
/// "  viewport main pass          12.34 ms  41.2 %".
std::string frame_phase_table(const FramePhaseTimes& times);

/// Times in milliseconds between two clock readings.
inline double elapsed_ms(FramePhaseProfile::Clock::time_point from, FramePhaseProfile::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace quor::editor
