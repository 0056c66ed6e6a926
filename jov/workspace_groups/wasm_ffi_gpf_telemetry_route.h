// The route builder of the wasm ffi gpf telemetry lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_config.h"

namespace quor::jov {

/// The team AI telemetry lab's route: the live match's team AI view with the role, the strategy and the replay
/// version, over the scenario and shown values as the group holds them (a role or strategy of no list gives "CM"
/// or "mid", the version is held to 1..5).
std::string build_wasm_ffi_gpf_route(const WasmFfiGpfTelemetryConfig& held, const WasmFfiGpfShown& shown);

}  // namespace quor::jov
