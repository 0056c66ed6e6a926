// Director of the local pad roster, action trace v2, literature.v0 realism and replay authority lab: a
// two-seat pad setup, one recorded action, four observed statistics and one replay request.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/match_physics/local_pads_traces.h"
#include "jov/rules/match_physics/replay_authority.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the pad-trace preview entities.
inline constexpr std::string_view kPadTraceRealismTag = "JovPadTraceRealism3D";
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
};

class PadTraceRealismAuthorityDirector
    : public ConfigDirector<PadTraceRealismAuthorityDirector, PadTraceRealismAuthorityConfig> {
public:
    /// Applies "local-2p-split-watch".
    PadTraceRealismAuthorityDirector();


    /// The presets in button order; the first is the default.
    static std::span<const PadTraceRealismAuthorityConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    /// Keyboard mode of the two seats.
    std::string_view active_keyboard_mode() const;
    /// Heartbeat watchdog verdict.
    LocalPadWatchdogStatus active_pad_watchdog() const;
    /// Aim stick check of the configured trace version.
    bool active_aim_stick_valid() const;
    /// Literature composite 0..99 of pass completion, PPDA, goals per match and tempo.
    double active_realism_composite_score() const;
    /// Bounds check of the replay request.
    FlReplayAuthorityBoundsReportCpp active_authority_report() const;
    /// Plan: replaces the "JovPadTraceRealism3D" preview.
    StagingPlan staging_plan() const;
    /// The "QUORPADREALISM1" audit document (no final line break).
    std::string to_pad_trace_realism_audit_json() const;
};

/// Audit document of a fresh director after apply_preset(preset).
inline std::string pad_trace_realism_audit_document(std::string_view preset) {
    using D = PadTraceRealismAuthorityDirector;
    return audit_document<D, &D::to_pad_trace_realism_audit_json>(preset);
}

}  // namespace quor::jov
