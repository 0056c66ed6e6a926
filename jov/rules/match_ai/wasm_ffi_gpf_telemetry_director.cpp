/*
 * Turns one lab config into possession, strategy and telemetry summaries, then into a cube preview
 * and a JSON audit. Nothing derived is stored: each output calls the summary methods again, so it
 * follows the current config, and a change to a summary reaches the shown values, the preview and
 * the audit together. Raw role, runner count and replay version pass through the normalizers
 * before they are used. The movement maths lives in the team AI rules; the code here picks the
 * inputs and arranges the results.
 */
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_ai/team_ai_movement_rules.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default.
const std::array<WasmFfiGpfTelemetryConfig, 4>& wasm_presets() {
    // The values are positional, so they must follow the member order of the config record. Static
    // storage matters too: preset_rows() hands out a span over this array, which would dangle if
    // the rows were a local or returned by value.
    static const std::array<WasmFfiGpfTelemetryConfig, 4> rows{{
        WasmFfiGpfTelemetryConfig{"v3-telemetry-full-ffi", 5, 2, true, true, 0.2, 0.75, 8.0, 3.0, true, 3.0, 2.6,
            "CM", 18.0, 19.2, 0.85, 0.35},
        WasmFfiGpfTelemetryConfig{"gpf-sprint-intercept", 5, 3, true, true, 0.05, 0.95, 11.5, 6.2, true, 4.0, 3.5,
            "CF", 22.0, 23.4, 1.25, 0.2},
        WasmFfiGpfTelemetryConfig{"offside-trap-high-line", 4, 1, true, true, 0.35, 0.65, 6.5, 2.0, true, 5.5, 2.2,
            "CB", 12.0, 13.8, 0.7, 0.55},
        WasmFfiGpfTelemetryConfig{"force-field-support-mid", 5, 2, false, true, 0.5, 0.5, 18.0, 4.0, false, 2.0,
            2.8, "AM", 16.0, 15.0, 1.0, 0.4},
    }};
    return rows;
}

// Goes only into the audit document; no summary here uses it.
constexpr int kUnavailableSentinel = -1000;
// Must agree with the defaults in WasmTelemetrySummary: 447 core + 101 optional = 548 total. The
// three numbers are written by hand, so change them together.
constexpr int kCoreMethodCount = 447;
constexpr std::string_view kWasmPreviewTag = "JovWasmFfiGpf3D";

// Shared by the telemetry summary and the beacon's name, so both show the same version for a
// config value that needed normalizing.
std::int32_t replay_version(std::int32_t configured) { return normalize_gfr_replay_version(configured); }

// The position is the cube's centre, so a caller that wants a cube standing on the ground passes
// half the height as y. The tag on each cube is what lets the next plan clear it.
void spawn_wasm_cube(StagingPlan& plan, const std::string& name, const DVec3& pos, const Vec3& scale, const Rgb& base,
                float roughness, const Rgb& emissive) {
    plan.add(name, staging_transform(pos, scale), builtin_mesh(MeshKind::Cube),
                 staging_material({base[0], base[1], base[2], 1.0f}, 0.1f, roughness, emissive), kWasmPreviewTag);
}

}  // namespace

// Set in the body because config belongs to the base class and can't be named in this
// constructor's initializer list.
WasmFfiGpfTelemetryDirector::WasmFfiGpfTelemetryDirector() { config = wasm_presets()[0]; }

std::span<const WasmFfiGpfTelemetryConfig> WasmFfiGpfTelemetryDirector::preset_rows() { return wasm_presets(); }

// Positional as well: the two-column layout reads left to right, then down. Doubles are narrowed
// to float here for display, while the audit keeps the full values.
WasmFfiGpfShown WasmFfiGpfTelemetryDirector::shown() const {
    const GpfPossessionSummary possession = active_possession_summary();
    const GpfStrategySummary strategy = active_strategy_summary();
    return {static_cast<float>(possession.max_velocity_mps), static_cast<float>(possession.usual_time_ms),
            possession.need_defend_move,                     strategy.strategy_kind,
            static_cast<float>(strategy.mindset),            static_cast<float>(strategy.compressed_x_m),
            static_cast<float>(strategy.force_field_speed_mps)};
}

// Fills in just the four values that depend on the config. The method, metric and channel counts
// keep the defaults of the struct, where 129 + 90 + 19 + 39 = 277 channels; a changed count needs
// a new total there.
WasmTelemetrySummary WasmFfiGpfTelemetryDirector::active_wasm_telem_summary() const {
    WasmTelemetrySummary s;
    s.gfr_replay_version = replay_version(config.gfr_replay_version);
    s.active_runner_count = normalize_active_runner_count(config.active_runner_count);
    s.offside_shadow_enabled = config.offside_shadow_enabled;
    s.exact_replay_restore = config.exact_replay_restore;
    return s;
}

GpfPossessionSummary WasmFfiGpfTelemetryDirector::active_possession_summary() const {
    GpfPossessionSummary s;
    // Must come before the time estimate, which takes this velocity as an input.
    s.max_velocity_mps = gpf_max_velocity_mps(config.tired_factor, config.physical_velocity);
    // The last two arguments are outputs: one call fills both the usual and the optimistic time.
    gpf_time_needed_for_distance_ms(config.distance_to_ball_m, config.approach_velocity_mps, s.max_velocity_mps,
                                    config.extended_range, s.usual_time_ms, s.optimistic_time_ms);
    s.need_defend_move = gpf_need_defending_movement(config.defend_reference_m, config.defend_offset_m);
    s.ball_prediction_size_ms = kTeamAiBallPredictionSizeMs;
    s.ball_prediction_slots = kTeamAiBallPredictionSlots;
    return s;
}

// Works as a chain: the raw role is normalized, the role gives the strategy kind, and the kind
// selects the parameter row. Mindset comes from the role, not from the kind.
GpfStrategySummary WasmFfiGpfTelemetryDirector::active_strategy_summary() const {
    GpfStrategySummary s;
    s.role = normalize_team_ai_role(config.role);
    s.strategy_kind = gpf_strategy_kind_for_role(s.role);
    s.mindset = gpf_ai_mindset_for_role(s.role);
    const TeamAiStrategyParams& p = gpf_strategy_params(s.strategy_kind);
    s.static_bias_mul = p.static_bias_mul;
    s.defensive_base = p.defensive_base;
    s.make_run_threshold = p.make_run_threshold;
    s.offside_trap_enabled = p.offside_trap;
    // Only a strategy with the trap moves the player's x; otherwise the raw x passes through
    // unchanged, so compressed_x_m is filled either way.
    s.compressed_x_m = p.offside_trap ? gpf_apply_offside_trap_x(1, config.raw_player_x_m, config.offside_trap_line_x_m)
                                      : config.raw_player_x_m;
    s.force_field_speed_mps = gpf_force_field_speed_mps(config.attractor_power, config.repeller_power, 1.0, 1.0);
    return s;
}

// The clear comes first in the plan, so applying it replaces the earlier preview rather than
// adding to it.
StagingPlan WasmFfiGpfTelemetryDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kWasmPreviewTag);
    const std::int32_t g = replay_version(config.gfr_replay_version);
    const GpfPossessionSummary possession = active_possession_summary();
    const GpfStrategySummary strategy = active_strategy_summary();

    const Rgb telem_base{0.24f, 0.86f, 1.0f};
    // The base colour times 1.35, for example 0.86 * 1.35 = 1.161; keep the two in step.
    const Rgb telem_glow{0.324f, 1.161f, 1.35f};
    // Names and heights are fixed text and numbers. The counts inside the names repeat the summary
    // defaults by hand, and the heights follow their ranking, not their proportion.
    const struct {
        const char* name;
        double x;
        float h;
    } pillars[] = {{"WasmTelem_AttackingRun129", -18.0, 3.6f},
                   {"WasmTelem_TacticalPhase90", -13.5, 2.8f},
                   {"WasmTelem_AutoPressure19", -9.0, 1.4f},
                   {"WasmTelem_MarkingCont39", -4.5, 2.0f}};
    for (const auto& p : pillars) {
        // Half the height as y puts the foot at 0: the 3.6 pillar is centred at 1.8.
        spawn_wasm_cube(plan, p.name, {p.x, p.h / 2.0f, -18.0}, {1.1f, p.h, 1.1f}, telem_base, 0.25f, telem_glow);
    }

    // Gives the markers 1000ms, 2000ms and 3000ms at x 4, 10, 16 and z -4, -1.5, 1. The times come
    // from the loop index, not from the possession summary.
    for (int i = 0; i < 3; ++i) {
        spawn_wasm_cube(plan, "GpfBallPred_" + std::to_string(1000 * (i + 1)) + "ms",
                   {4.0 + 6.0 * i, 0.65, std::fma(2.5, i, -4.0)}, {0.85f, 1.3f, 0.85f}, {0.98f, 0.82f, 0.22f}, 0.25f,
                   {1.47f, 1.23f, 0.33f});
    }

    const bool trap = strategy.offside_trap_enabled;
    // The line is drawn at its configured x even when the role's strategy has no trap; it then
    // turns grey, rougher and without glow.
    spawn_wasm_cube(plan, "GpfOffsideTrapLine", {config.offside_trap_line_x_m, 0.15, 0.0}, {0.25f, 0.3f, 36.0f},
               trap ? Rgb{1.0f, 0.32f, 0.28f} : Rgb{0.45f, 0.45f, 0.52f}, trap ? 0.25f : 0.55f,
               trap ? Rgb{1.45f, 0.464f, 0.406f} : Rgb{0.0f, 0.0f, 0.0f});
    // With the trap off this stands at the raw player x, so its distance from the line shows what
    // the trap rule did.
    spawn_wasm_cube(plan, "GpfCompressedAnchor", {strategy.compressed_x_m, 1.0, 6.0}, {1.0f, 2.0f, 1.0f},
               {0.32f, 0.96f, 0.64f}, 0.25f, {0.512f, 1.536f, 1.024f});
    // Attractor and repeller have fixed places and sizes; the configured powers affect only the
    // force field speed in the summary.
    spawn_wasm_cube(plan, "GpfForceAttractor", {26.0, 1.2, -10.0}, {1.2f, 2.4f, 1.2f}, {0.26f, 0.96f, 0.58f}, 0.25f,
               {0.364f, 1.344f, 0.812f});
    spawn_wasm_cube(plan, "GpfForceRepeller", {26.0, 0.9, 10.0}, {1.2f, 1.8f, 1.2f}, {0.96f, 0.3f, 0.42f}, 0.25f,
               {1.344f, 0.42f, 0.588f});

    // Height is proportional to top speed, 3 units at 8 m/s: 4 m/s gives 1.5.
    const auto h = static_cast<float>(3.0 * possession.max_velocity_mps / 8.0);
    // The name changes with the replay version, so clearing by tag rather than by name is what
    // removes the beacon of a previous version.
    spawn_wasm_cube(plan, "WebGameFfi_Gfr" + std::to_string(g) + "Beacon", {32.0, h / 2.0f, 0.0}, {1.3f, h, 1.3f},
               {0.62f, 0.44f, 1.0f}, 0.25f, {0.93f, 0.66f, 1.5f});
    return plan;
}

std::string WasmFfiGpfTelemetryDirector::to_wasm_ffi_gpf_audit_json() const {
    const WasmTelemetrySummary telem = active_wasm_telem_summary();
    const GpfPossessionSummary possession = active_possession_summary();
    const GpfStrategySummary strategy = active_strategy_summary();

    // The library's default object keeps its keys sorted, so the order of the assignments below
    // doesn't affect the output.
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORWASMGPF1";
    doc["presetId"] = config.preset_id;
    // A braced list in which each element is a pair starting with a string becomes a JSON object;
    // one entry without a string key would turn the whole group into an array.
    doc["gpfPossession"] = {
        {"ballPredictionSizeMs", kTeamAiBallPredictionSizeMs},
        {"ballPredictionSlots", possession.ball_prediction_slots},
        {"maxVelocityMps", possession.max_velocity_mps},
        {"needDefendMove", possession.need_defend_move},
        {"optimisticTimeMs", possession.optimistic_time_ms},
        {"physicsHz", kTeamAiPhysicsHz},
        {"sprintVelocityMps", kTeamAiSprintVelocityMps},
        {"tireSpeedPenalty", kTeamAiTireSpeedPenalty},
        {"usualTimeMs", possession.usual_time_ms},
    };
    doc["gpfStrategies"] = {
        {"compressedXM", strategy.compressed_x_m},
        {"defensiveBase", strategy.defensive_base},
        {"forceFieldSpeedMps", strategy.force_field_speed_mps},
        {"makeRunThreshold", strategy.make_run_threshold},
        {"mindset", strategy.mindset},
        {"offsideTrapEnabled", strategy.offside_trap_enabled},
        {"role", strategy.role},
        {"staticBiasMul", strategy.static_bias_mul},
        {"strategyKind", strategy.strategy_kind},
    };
    doc["teamAiV3Telemetry"] = {
        {"activeRunnerCount", telem.active_runner_count},
        {"attackingRunMetricCount", telem.attacking_run_metric_count},
        {"autoPressureMetricCount", telem.auto_pressure_metric_count},
        {"markingContinuityMetricCount", telem.marking_continuity_metric_count},
        {"readerCount", telem.reader_count},
        {"tacticalPhaseMetricCount", telem.tactical_phase_metric_count},
        {"totalTelemetryChannels", telem.total_telemetry_channels},
        {"unavailableSentinel", kUnavailableSentinel},
    };
    doc["webGameFfiContract"] = {
        {"coreMethodCount", kCoreMethodCount},
        {"exactReplayRestore", telem.exact_replay_restore},
        {"gfrReplayVersion", telem.gfr_replay_version},
        {"offsideShadowEnabled", telem.offside_shadow_enabled},
        {"optionalMethodCount", telem.optional_method_count},
        {"totalMethodCount", telem.total_method_count},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
