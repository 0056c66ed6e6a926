// The WASM FFI, telemetry and GPF strategies lab tab: the web game's call contract and V3 telemetry as the
// telemetry director sees them (replay version, attacking runners, the referee's offside shadow), the GPF movement
// timing to the ball and the role's strategy with its offside trap and force field; three summaries, the preview
// staged in the stadium, its workspace group and the "apply_wasm_ffi_gpf" command. A page on the kit's column steps.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "editor/labs/lab_kit.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"

namespace quor::jov {
class WasmFfiGpfTelemetryDirector;
struct WasmFfiGpfTelemetryConfig;
struct WasmFfiGpfShown;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct WasmFfiGpfLab {
    jov::WasmFfiGpfTelemetryDirector& director;
    jov::WasmFfiGpfTelemetryConfig& record;  ///< the scenario as the workspace group holds it
    jov::WasmFfiGpfShown& shown;             ///< what the lab shows of it there
};

/// The preset buttons' ids (also their labels), in their order.
std::span<const std::string_view> wasm_ffi_gpf_presets();
/// The payload of "apply_wasm_ffi_gpf": the group's sixteen values as it writes them.
std::string wasm_ffi_gpf_payload(const jov::WasmFfiGpfTelemetryConfig& record, const jov::WasmFfiGpfShown& shown);
/// The summary line (one text in both languages).
std::string wasm_ffi_gpf_summary(const jov::WasmFfiGpfTelemetryDirector& director);
/// The left column's line: the fixed reader counts and whether the defender must move.
std::string wasm_ffi_gpf_left_line(const jov::WasmFfiGpfTelemetryDirector& director);
/// The right column's line: force field speed, the strategy's bias and base, the trap switch.
std::string wasm_ffi_gpf_right_line(const jov::WasmFfiGpfTelemetryDirector& director);

/// Preset button: the director takes the preset, the group follows, the id is reported.
void press_wasm_ffi_gpf_preset(const WasmFfiGpfLab& lab, WasmFfiGpfTabState& tab, std::size_t row, Language lang);
/// A control moved: the group follows the director.
void change_wasm_ffi_gpf_input(const WasmFfiGpfLab& lab);
/// Stage button: telemetry pillars, ball predictor, trap line and force field in the stadium; how many were placed.
std::size_t stage_wasm_ffi_gpf(const WasmFfiGpfLab& lab, WasmFfiGpfTabState& tab, lab::LabStageTarget& target,
                               Language lang);
/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps wasm_ffi_gpf_steps(const WasmFfiGpfLab& lab);

}  // namespace quor::editor
