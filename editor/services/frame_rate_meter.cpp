/*
 * Counts frame ends until they cover the window, then takes count over time as the rate and starts
 * again from that moment.
 */
#include "editor/services/frame_rate_meter.h"

#include <cmath>

namespace quor::editor {

std::optional<float> measure_frame_rate(FrameRateMeter& meter, double now_s) {
    if (!std::isfinite(now_s)) {
        meter.started = false;
        meter.frames = 0;
        return meter.shown;
    }
    if (!meter.started || now_s < meter.window_start) {
        meter.started = true;
        meter.window_start = now_s;
        meter.frames = 0;
        return meter.shown;
    }
    // The end that opens a window isn't counted, so 30 further ends over 0.5 s give 60.
    ++meter.frames;
    const double covered = now_s - meter.window_start;
    if (covered >= kFrameRateWindowSeconds) {
        meter.shown = static_cast<float>(meter.frames / covered);
        meter.window_start = now_s;
        meter.frames = 0;
    }
    return meter.shown;
}

}  // namespace quor::editor
