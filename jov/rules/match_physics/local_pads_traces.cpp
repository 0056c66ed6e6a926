/*
 * Judges local gamepad input and single fields of a recorded action trace, each function working
 * only from its arguments. The caller therefore keeps the heartbeat count, frozen time and strikes
 * between calls. The pad functions read a non-finite analogue value as rest, while the aim stick
 * check rejects it.
 */
#include "jov/rules/match_physics/local_pads_traces.h"

#include "jov/rules/match_physics/pad_trace_realism_config.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

/// floor(v + 0.5) as a saturated 32-bit integer, reinterpreted as unsigned; 0 for a non-finite v.
std::uint32_t quantised_term(double v) {
    if (!std::isfinite(v)) return 0;
    const std::int32_t t = double_to_i32(std::floor(v + 0.5));
    // A negative term wraps modulo 2^32, which is well defined and fits the wrap-around hash.
    return static_cast<std::uint32_t>(t);
}

// Scaling by a power of two adds no rounding of its own, so 0.25 lands on 128 and passes, while
// 0.3 gives 153.6 and fails.
bool on_grid(double v) {
    const double scaled = v * 512.0;
    return std::abs(scaled - std::round(scaled)) <= 0.000000001;
}

}  // namespace

std::uint32_t compute_local_pad_hash(std::span<const double> axes, std::span<const LocalPadButtonSampleCpp> buttons) {
    std::uint32_t h = 17;
    // Multiplying before each addition makes position and count matter: one centred axis already
    // turns 17 into 527.
    for (const double a : axes) h = h * 31u + quantised_term(std::isfinite(a) ? a * 32767.0 : 0.0);
    for (const auto& b : buttons) {
        const std::uint32_t t = quantised_term(std::isfinite(b.value) ? b.value * 255.0 : 0.0);
        // The pressed bit lies above the 0..255 range of a normal value, so the two do not
        // overlap; pressed at 0.5 adds 1024 + 128.
        h = h * 31u + (b.pressed ? 1024u : 0u) + t;
    }
    return h;
}

bool is_local_pad_held(std::span<const double> axes, std::span<const LocalPadButtonSampleCpp> buttons) {
    const std::size_t n = std::min<std::size_t>(axes.size(), 4);
    for (std::size_t i = 0; i < n; ++i)
        if (std::isfinite(axes[i]) && std::abs(axes[i]) > 0.3) return true;
    for (const auto& b : buttons)
        if (b.pressed || (std::isfinite(b.value) && b.value > 0.1)) return true;
    return false;
}

std::string_view derive_local_keyboard_mode(bool second_seat_human, bool seat0_has_pad, bool seat1_has_pad) {
    // A second player with a pad needs no keys, so this case gives the same answer as having no
    // second player.
    if (!second_seat_human || seat1_has_pad) return "solo";
    return seat0_has_pad ? "p2-full" : "split";
}

LocalPadWatchdogStatus evaluate_local_pad_watchdog(std::int32_t heartbeat_advances, std::int32_t frozen_time_ms,
                                                   std::int32_t heartbeat_interval_ms,
                                                   std::int32_t watchdog_strike_count, bool stall_check_active) {
    LocalPadWatchdogStatus s;
    s.heartbeat_known = heartbeat_advances >= kLocalPadHeartbeatQuietAdvances;
    s.watchdog_enabled = watchdog_strike_count < 3;
    // A negative interval counts as 0, and widening before the multiplication prevents overflow.
    // An interval of 100 gives 400 and is raised to 500; 200 gives 800.
    const std::int64_t four = 4 * static_cast<std::int64_t>(std::max(heartbeat_interval_ms, 0));
    s.effective_limit_ms = saturate_u32(std::max<std::int64_t>(four, kLocalPadStallAfterMs));
    // Both sides are compared as signed 64-bit values, because against an unsigned limit a
    // negative frozen time would turn into a huge one. Reaching the limit exactly already counts
    // as stalled.
    s.stalled = s.heartbeat_known && s.watchdog_enabled &&
                static_cast<std::int64_t>(frozen_time_ms) >= static_cast<std::int64_t>(s.effective_limit_ms) &&
                stall_check_active;
    return s;
}

bool is_valid_fl_human_action(std::int32_t code) { return code >= 1 && code <= 31; }
bool is_valid_fl_shot_mask(std::int32_t mask) { return mask >= 0 && mask <= 15; }

bool is_valid_fl_quantized_aim_stick(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (std::abs(x) > 1.0 || std::abs(y) > 1.0) return false;
    if (!on_grid(x) || !on_grid(y)) return false;
    // The corner (1, 1) passes the per-axis test but has length 1.414 and fails here. The small
    // excess over 1 absorbs rounding in the square root.
    return std::sqrt(x * x + y * y) <= 1.000000000001;
}

bool is_valid_fl_trace_purpose(std::string_view text) {
    return std::find(kActionTracePurposes.begin(), kActionTracePurposes.end(), text) != kActionTracePurposes.end();
}

bool is_aim_stick_record_window_open(bool aim_stick_engaged, std::int32_t window_open_tick, std::int32_t tick) {
    // The tick alone never closes the window again once it has opened.
    return tick >= window_open_tick || aim_stick_engaged;
}

bool is_valid_fl_aim_stick_for_version(std::int32_t trace_version, double x, double y) {
    return trace_version >= 2 && is_valid_fl_quantized_aim_stick(x, y);
}

}  // namespace quor::jov
