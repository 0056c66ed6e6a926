// The field rows of the wasm ffi gpf telemetry lab's settings record (`wasm_ffi_gpf_telemetry_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_config.h"

namespace quor::jov {

/// The scenario's rows: group "wasmFfiGpf", the pull, the command payload and the page's controls.
inline constexpr Field<WasmFfiGpfTelemetryConfig> kWasmFfiGpfConfigFields[] = {
    field<&WasmFfiGpfTelemetryConfig::preset_id>("presetId")
        .in_group(word(kWasmFfiGpfPresetIds))
        .taken_by_preset()
        .in_payload(),
    // the page picks the row as "gfrReplayVersion", the lab's audit document has webGameFfiContract.gfrReplayVersion
    field<&WasmFfiGpfTelemetryConfig::gfr_replay_version>("gfrReplayVersion")
        .in_group("gfrVersion", truncated(1, 5), written_through(&normalize_gfr_replay_version))
        .in_payload()
        .edited(slider_hint("GFR Replay Version (1..5)", "GFR Tekrar Sürümü (1..5)", 1, 5)),
    field<&WasmFfiGpfTelemetryConfig::active_runner_count>("activeRunnerCount")
        .in_group(truncated(0, 3), held_to_range())
        .in_payload()
        .edited(slider_hint("Active Attacking Runners (0..3)", "Aktif Hücum Koşucusu (0..3)", 0, 3)),
    field<&WasmFfiGpfTelemetryConfig::offside_shadow_enabled>("offsideShadowEnabled")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Referee v2 Offside Shadow Judge", "Hakem v2 Ofsayt Gölge Yargıcı")),
    field<&WasmFfiGpfTelemetryConfig::exact_replay_restore>("exactReplayRestore")
        .in_group(on_off())
        .in_payload(),
    field<&WasmFfiGpfTelemetryConfig::tired_factor>("tiredFactor")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(slider_hint("GPF Tired Factor", "GPF Yorgunluk Faktörü", 0.0, 1.0, "%.2f")),
    field<&WasmFfiGpfTelemetryConfig::physical_velocity>("physicalVelocity")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload(),
    field<&WasmFfiGpfTelemetryConfig::distance_to_ball_m>("distanceToBallM")
        .edited(slider_hint("Distance to Ball (m)", "Topa Mesafe (m)", 0.5, 45.0, "%.1fm").only_results_kept()),
    field<&WasmFfiGpfTelemetryConfig::role>("role")
        .in_group(word(kTeamAiRoles), written_through(&normalize_team_ai_role))
        .in_payload(),
    field<&WasmFfiGpfTelemetryConfig::offside_trap_line_x_m>("offsideTrapLineXM")
        .in_group("offsideTrapXM", fraction(-55.0f, 55.0f))  // the page picks the row as "offsideTrapLineXM"
        .in_payload()
        .edited(slider_hint("Offside Trap Line X (m)", "Ofsayt Tuzağı Hattı X (m)", -45.0, 45.0, "%.1fm")),
    field<&WasmFfiGpfTelemetryConfig::raw_player_x_m>("rawPlayerXM")
        .edited(slider_hint("Raw Player X (m)", "Ham Oyuncu X (m)", -45.0, 45.0, "%.1fm").only_results_kept()),
    field<&WasmFfiGpfTelemetryConfig::attractor_power>("attractorPower")
        .edited(slider_hint("Attractor Force Power", "Çekici Kuvvet (Attractor)", 0.0, 2.0, "%.2f")
                    .only_results_kept()),
};

/// The shown values' rows in the same group: written and read with the scenario, never taken back.
inline constexpr Field<WasmFfiGpfShown> kWasmFfiGpfShownFields[] = {
    field<&WasmFfiGpfShown::max_velocity_mps>("maxVelocityMps")
        .in_group(fraction(4.0f, 10.0f))
        .computed()
        .in_payload(),
    field<&WasmFfiGpfShown::usual_time_ms>("usualTimeMs").in_group(fraction(0.0f, 15000.0f)).computed().in_payload(),
    field<&WasmFfiGpfShown::need_defend_move>("needDefendMove").in_group(on_off()).computed().in_payload(),
    field<&WasmFfiGpfShown::strategy_kind>("strategyKind")
        .in_group(word(kTeamAiStrategyKinds))
        .computed()
        .in_payload(),
    field<&WasmFfiGpfShown::mindset>("mindset").in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&WasmFfiGpfShown::compressed_xm>("compressedXM").in_group(fraction(-55.0f, 55.0f)).computed().in_payload(),
    field<&WasmFfiGpfShown::force_field_speed_mps>("forceFieldSpeedMps")
        .in_group(fraction(0.0f, 8.0f))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kWasmFfiGpfGroup = document_group_with_shown<kWasmFfiGpfConfigFields, kWasmFfiGpfShownFields>("wasmFfiGpf");

}  // namespace quor::jov
