// The frame rate a readout shows, measured on the wall clock: frames counted over at least half a second, so that
// the text changes at most twice a second however fast frames come and follows slow ones as they end.
#pragma once

#include <cstdint>
#include <optional>

namespace quor::editor {

/// The shown rate and the frames counted since it was taken. No rate until the first half second is measured: a
/// cold start's first frames are slow and their rate unknown, so nothing is shown rather than a guess.
struct FrameRateMeter {
    std::optional<float> shown;
    double window_start = 0.0;   ///< the clock when the frames being counted began
    std::uint32_t frames = 0;    ///< frames ended since then
    bool started = false;        ///< the first frame's end started the clock
};

/// Seconds a measure covers at least.
inline constexpr double kFrameRateWindowSeconds = 0.5;

/// A frame ended at `now_s` (seconds of a wall clock): the first one starts the clock; once frames cover half a
/// second or more, the rate becomes their count over their time. A clock that goes back, or is no finite number,
/// starts the count again and keeps the shown rate. Returns the rate to show.
std::optional<float> measure_frame_rate(FrameRateMeter& meter, double now_s);

}  // namespace quor::editor
