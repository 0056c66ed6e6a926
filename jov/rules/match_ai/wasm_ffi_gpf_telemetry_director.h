// Lab director of the web game's match engine module as the studio sees it from outside: the size of its
// call contract, the team AI's V3 telemetry channels, the replay version, and a GPF team-AI scenario
// evaluated with the movement rules; three summaries, a 12-cube preview and the QUORWASMGPF1 document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_config.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct WasmTelemetrySummary {
    std::int32_t reader_count = 10;
    std::int32_t attacking_run_metric_count = 129;
    std::int32_t tactical_phase_metric_count = 90;
    std::int32_t auto_pressure_metric_count = 19;
    std::int32_t marking_continuity_metric_count = 39;
    std::int32_t total_method_count = 548;
    std::int32_t optional_method_count = 101;
    std::int32_t gfr_replay_version = 5;
    std::int32_t active_runner_count = 0;
    bool offside_shadow_enabled = false;
    bool exact_replay_restore = false;
    std::int32_t total_telemetry_channels = 277;
};

struct GpfPossessionSummary {
    double max_velocity_mps = 0.0;
    double usual_time_ms = 0.0;
    double optimistic_time_ms = 0.0;
    bool need_defend_move = false;
    double ball_prediction_size_ms = 3000.0;
    std::int32_t ball_prediction_slots = 300;
};

struct GpfStrategySummary {
    std::string role;
    std::string strategy_kind;
    double mindset = 0.0;
    double static_bias_mul = 0.0;
    double defensive_base = 0.0;
    double make_run_threshold = 0.0;
    bool offside_trap_enabled = false;
    double compressed_x_m = 0.0;
    double force_field_speed_mps = 0.0;
};

class WasmFfiGpfTelemetryDirector : public ConfigDirector<WasmFfiGpfTelemetryDirector, WasmFfiGpfTelemetryConfig> {
public:

    /// The "v3-telemetry-full-ffi" preset.
    WasmFfiGpfTelemetryDirector();
    /// The scenario's rows: the workspace group, the pull, the payload and the page's controls.
    static constexpr const auto& kConfigFields = kWasmFfiGpfConfigFields;
    /// What the lab's workspace group shows beside the config.
    using ShownType = WasmFfiGpfShown;

    /// The presets in button order; the first is the default.
    static std::span<const WasmFfiGpfTelemetryConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    WasmTelemetrySummary active_wasm_telem_summary() const;
    GpfPossessionSummary active_possession_summary() const;
    GpfStrategySummary active_strategy_summary() const;
    /// Plan: replaces the preview cubes (tag "JovWasmFfiGpf3D").
    StagingPlan staging_plan() const;
    /// The QUORWASMGPF1 document.
    std::string to_wasm_ffi_gpf_audit_json() const;
    /// What the lab shows of the director's scenario: the possession timing, the strategy of the role and its lines.
    WasmFfiGpfShown shown() const;
};

/// The audit a fresh director prints after applying the preset named (runtime option "--wasm-ffi-gpf-audit").
inline std::string wasm_ffi_gpf_audit_document(std::string_view preset) {
    using D = WasmFfiGpfTelemetryDirector;
    return audit_document<D, &D::to_wasm_ffi_gpf_audit_json>(preset);
}

}  // namespace quor::jov
