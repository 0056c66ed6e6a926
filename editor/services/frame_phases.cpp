/*
 * Books a frame's time to phases and averages it over a ring of recent frames. begin_frame sets a
 * mark, laps give the time since that mark to a phase, and end_frame books the remainder before
 * folding the frame into the ring and a running sum. The means divide that sum, and the table
 * function sorts and prints any set of phase times. Names are found by using the phase's value as
 * a row index.
 */
#include "editor/services/frame_phases.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace quor::editor {
namespace {

// The Turkish names are UTF-8 bytes written as hex escapes. One literal is split before "er"
// because a hex escape takes every hex digit that follows, and the e would be read as part of it.
constexpr FramePhaseRow kFramePhaseRows[] = {
    {FramePhase::Events, "events", "olaylar"},
    {FramePhase::WebView, "web view page", "web g\xC3\xB6r\xC3\xBCn\xC3\xBCm\xC3\xBC sayfas\xC4\xB1"},
    {FramePhase::FrameSteps, "frame steps (other)", "kare ad\xC4\xB1mlar\xC4\xB1 (di\xC4\x9F" "er)"},
    {FramePhase::PlayFeedback, "play feedback", "oyun geri bildirimi"},
    {FramePhase::DemoMatch, "demo match", "demo ma\xC3\xA7"},
    {FramePhase::Animation, "animation", "animasyon"},
    {FramePhase::Physics, "physics", "fizik"},
    {FramePhase::ViewportRecords, "viewport records", "g\xC3\xB6r\xC3\xBCn\xC3\xBCm kay\xC4\xB1tlar\xC4\xB1"},
    {FramePhase::ViewportShadows, "viewport shadow passes", "g\xC3\xB6r\xC3\xBCn\xC3\xBCm g\xC3\xB6lge ge\xC3\xA7i\xC5\x9Fleri"},
    {FramePhase::ViewportMain, "viewport main pass", "g\xC3\xB6r\xC3\xBCn\xC3\xBCm ana ge\xC3\xA7i\xC5\x9Fi"},
    {FramePhase::ViewportPost, "viewport post pass", "g\xC3\xB6r\xC3\xBCn\xC3\xBCm son i\xC5\x9Flem ge\xC3\xA7i\xC5\x9Fi"},
    {FramePhase::ViewportSubmit, "viewport submit", "g\xC3\xB6r\xC3\xBCn\xC3\xBCm g\xC3\xB6nderimi"},
    {FramePhase::Overlays, "overlays", "katmanlar"},
    {FramePhase::UiBuild, "UI build", "aray\xC3\xBCz kurulumu"},
    {FramePhase::UiDraw, "UI draw", "aray\xC3\xBCz \xC3\xA7izimi"},
    {FramePhase::Present, "present", "sunum"},
};
static_assert(std::size(kFramePhaseRows) == kFramePhaseCount);
// Checked at compile time because lookups index the rows by enum value: two swapped rows would
// otherwise put wrong names on the times.
constexpr bool frame_phase_rows_in_order() {
    for (std::size_t i = 0; i < std::size(kFramePhaseRows); ++i)
        if (static_cast<std::size_t>(kFramePhaseRows[i].phase) != i) return false;
    return true;
}
static_assert(frame_phase_rows_in_order());

std::size_t phase_index(FramePhase phase) { return static_cast<std::size_t>(phase); }

}  // namespace

std::span<const FramePhaseRow> frame_phase_rows() { return kFramePhaseRows; }

std::string_view frame_phase_name(FramePhase phase) {
    return phase_index(phase) < kFramePhaseCount ? kFramePhaseRows[phase_index(phase)].name : std::string_view{};
}

FramePhaseProfile& studio_frame_phases() {
    static FramePhaseProfile profile;
    return profile;
}

void FramePhaseProfile::begin_frame(Clock::time_point now) {
    current_.fill(0.0);
    mark_ = now;
    in_frame_ = true;
}

void FramePhaseProfile::lap(FramePhase phase, Clock::time_point now) {
    if (!in_frame_ || phase_index(phase) >= kFramePhaseCount) return;
    // Adding lets a phase be lapped several times in one frame; a reading earlier than the mark
    // adds nothing.
    current_[phase_index(phase)] += std::max(elapsed_ms(mark_, now), 0.0);
    mark_ = now;
}

void FramePhaseProfile::move(FramePhase from, FramePhase to, double ms) {
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // amounts.
    if (!in_frame_ || phase_index(from) >= kFramePhaseCount || phase_index(to) >= kFramePhaseCount || !(ms > 0.0)) return;
    // Asked to move 3 ms from a phase that holds 2, this moves 2 and leaves zero.
    const double moved = std::min(ms, current_[phase_index(from)]);
    current_[phase_index(from)] -= moved;
    current_[phase_index(to)] += moved;
}

void FramePhaseProfile::end_frame(FramePhase rest, Clock::time_point now) {
    if (!in_frame_) return;
    // The last lap must run while in_frame_ is still true, or it would return without booking the
    // rest.
    lap(rest, now);
    in_frame_ = false;
    // Until the window fills, the slot holds zeros; after that it holds the oldest frame, so frame
    // index 120 replaces index 0.
    FramePhaseTimes& slot = ring_[frames_ % kWindow];
    for (std::size_t k = 0; k < kFramePhaseCount; ++k) {
        // Swapping the old frame's share for the new one avoids summing 120 frames again. The slot
        // must keep its old times until this loop ends.
        window_sum_[k] += current_[k] - slot[k];
        // The running sum drifts by rounding; a phase that took nothing over the window reads zero.
        if (window_sum_[k] < 1e-9) window_sum_[k] = 0.0;
    }
    slot = current_;
    last_ = current_;
    ++frames_;
}

double FramePhaseProfile::last_frame_ms() const { return std::accumulate(last_.begin(), last_.end(), 0.0); }

FramePhaseTimes FramePhaseProfile::mean() const {
    FramePhaseTimes out{};
    // After 30 frames the divisor is 30, so the unused zero slots don't pull the mean down.
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(frames_, kWindow));
    if (n == 0) return out;
    for (std::size_t k = 0; k < kFramePhaseCount; ++k) out[k] = window_sum_[k] / static_cast<double>(n);
    return out;
}

double FramePhaseProfile::mean_frame_ms() const {
    const FramePhaseTimes m = mean();
    return std::accumulate(m.begin(), m.end(), 0.0);
}

FramePhaseTimes frame_phase_shares(const FramePhaseTimes& times) {
    FramePhaseTimes out{};
    const double total = std::accumulate(times.begin(), times.end(), 0.0);
    if (!(total > 0.0)) return out;
    for (std::size_t k = 0; k < kFramePhaseCount; ++k) out[k] = times[k] / total;
    return out;
}

std::string frame_phase_table(const FramePhaseTimes& times) {
    const FramePhaseTimes shares = frame_phase_shares(times);
    std::array<std::size_t, kFramePhaseCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The stable sort keeps phases with equal times in frame order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
    std::string out;
    for (const std::size_t k : order) {
        if (!(times[k] > 0.0)) continue;
        char line[96];
        // The name is copied into a std::string because %s needs a terminating null, which a
        // string_view doesn't promise.
        std::snprintf(line, sizeof line, "  %-24s %8.2f ms %6.1f %%\n", std::string(kFramePhaseRows[k].name).c_str(), times[k],
                      100.0 * shares[k]);
        out += line;
    }
    return out;
}

}  // namespace quor::editor
