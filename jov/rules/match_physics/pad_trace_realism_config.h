// Settings of the local pad roster, action trace, realism and replay authority lab, and what the lab shows of
// them. The settings record is also the lab's workspace group record, together with the shown record: their field
// tables name each value's group key, read and write rules, payload flag and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_rules.h"

namespace quor::jov {

/// Preset ids; the first is the default.
inline constexpr std::array<std::string_view, 4> kPadTracePresetIds = {
    "local-2p-split-watch", "fl-trace-v2-aimstick", "realism-v0-derby-benchmark", "replay-authority-v1-legacy"};

/// The lab's configuration (a plain open record; evaluations report out-of-range values, never clamp them).
struct PadTraceRealismAuthorityConfig {
    std::string preset_id = "local-2p-split-watch";
    bool second_seat_human = true;
    bool seat0_has_pad = true;
    bool seat1_has_pad = false;
    std::int32_t heartbeat_advances = 34;
    std::int32_t frozen_time_ms = 560;
    std::int32_t heartbeat_interval_ms = 120;  ///< four of them make the stall limit
    std::int32_t watchdog_strike_count = 0;
    bool stall_check_active = true;
    std::int32_t trace_version = 2;
    std::string trace_purpose = "first_1v1";
    std::int32_t human_action = 12;
    std::int32_t shot_mask = 10;
    std::int32_t aim_stick_x_q = 384;          ///< steps of 1/512
    std::int32_t aim_stick_y_q = 256;
    bool aim_stick_engaged = false;
    std::int32_t aim_window_open_tick = 420;
    std::int32_t trace_tick = 460;
    double pass_completion = 0.81;
    double goals_per_match = 2.51;
    double ppda = 10.2;
    double passes_per_inplay_min = 20.5;
    std::int32_t replay_schema_version = 2;
    std::int32_t controlled_player_slot = 9;
    std::int32_t max_physics_ticks = 9000;
    std::int32_t height_mm = 1820;
    std::int32_t weight_grams = 78000;
    std::int32_t pre_match_fatigue_micros = 40000;

    friend bool operator==(const PadTraceRealismAuthorityConfig&, const PadTraceRealismAuthorityConfig&) = default;
};

/// The keyboard modes of the two seats.
inline constexpr std::string_view kLocalKeyboardModes[] = {"solo", "split", "p2-full"};
/// The purposes an action trace is recorded for.
inline constexpr std::array<std::string_view, 4> kActionTracePurposes{"training", "first_1v1", "practice_1v1",
                                                                      "weekly_objective"};
/// The player models a replay's authority names.
inline constexpr std::string_view kReplayPlayerModels[] = {"fullbody", "jov"};

/// What the lab shows of its settings in its workspace group (see the director's shown()); the defaults are the default
/// preset's.
struct PadTraceShown {
    std::string keyboard_mode = "p2-full";
    bool pad_stalled = true;
    bool aim_stick_valid = true;
    float realism_score = 97.5f;
    std::string replay_player_model = "jov";
    bool authority_valid = true;

    friend bool operator==(const PadTraceShown&, const PadTraceShown&) = default;
};

}  // namespace quor::jov
