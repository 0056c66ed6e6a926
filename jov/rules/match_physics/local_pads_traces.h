// Two local seats on one machine (gamepad fingerprint, held test, keyboard mode, heartbeat watchdog) and
// the field checks of one recorded native action trace.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quor::jov {

/// One gamepad button sample.
struct LocalPadButtonSampleCpp {
    bool pressed = false;
    double value = 0.0;  ///< analogue value, normally 0..1
};

/// Verdict of the pad heartbeat watchdog.
struct LocalPadWatchdogStatus {
    bool heartbeat_known = false;          ///< at least 30 heartbeat advances seen
    bool watchdog_enabled = false;         ///< fewer than 3 strikes
    std::uint32_t effective_limit_ms = 0;  ///< max(4 x interval, 500)
    bool stalled = false;
};

inline constexpr std::string_view kFlActionTraceProtocol = "jov-fl-native-action-trace";
inline constexpr std::string_view kFlNativeEngineFamily = "jov-football-life-native-v1";
inline constexpr std::int32_t kFootballLifeAimStickQuantumSteps = 512;        ///< steps per unit
inline constexpr std::int32_t kFootballLifeAimStickReleaseTrailTicks = 60;
inline constexpr std::int32_t kFootballLifeTraceMaxRecords = 20000;
inline constexpr std::int32_t kFootballLifeTraceMaxPhysicsTick = 360000;
inline constexpr std::int32_t kFootballLifeTraceMaxBytes = 1048576;
inline constexpr std::int32_t kLocalPadHeartbeatQuietAdvances = 30;
inline constexpr std::uint32_t kLocalPadStallAfterMs = 500;

/// 32-bit fingerprint of a gamepad state (wrap-around arithmetic; an empty state gives 17).
std::uint32_t compute_local_pad_hash(std::span<const double> axes, std::span<const LocalPadButtonSampleCpp> buttons);
/// Whether one of the first four axes is beyond 0.3, or a button is pressed or above 0.1.
bool is_local_pad_held(std::span<const double> axes, std::span<const LocalPadButtonSampleCpp> buttons);
/// "solo", "split" or "p2-full" for the two seats.
std::string_view derive_local_keyboard_mode(bool second_seat_human, bool seat0_has_pad, bool seat1_has_pad);
/// Watchdog verdict; 4 x interval is computed in 64 bits and saturates to the 32-bit limit.
LocalPadWatchdogStatus evaluate_local_pad_watchdog(std::int32_t heartbeat_advances, std::int32_t frozen_time_ms,
                                                   std::int32_t heartbeat_interval_ms,
                                                   std::int32_t watchdog_strike_count, bool stall_check_active);
/// Human action codes 1..31.
bool is_valid_fl_human_action(std::int32_t code);
/// Four-bit shot masks 0..15.
bool is_valid_fl_shot_mask(std::int32_t mask);
/// Finite, within the unit square and circle, on the 1/512 grid.
bool is_valid_fl_quantized_aim_stick(double x, double y);
/// One of "training", "first_1v1", "practice_1v1", "weekly_objective".
bool is_valid_fl_trace_purpose(std::string_view text);
/// Open from window_open_tick on; before it only while the aim stick is engaged.
bool is_aim_stick_record_window_open(bool aim_stick_engaged, std::int32_t window_open_tick, std::int32_t tick);
/// Version 2 or later with a valid quantised aim stick; version 1 traces carry none.
bool is_valid_fl_aim_stick_for_version(std::int32_t trace_version, double x, double y);

}  // namespace quor::jov
