// The WASM FFI, telemetry and GPF strategies lab as a module: its place in the bar, the director it tunes, its tab
// state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct WasmFfiGpfTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct WasmFfiGpfTelemetryModule {
    static constexpr LabPlace place{54, "WASM FFI (548), 277-Ch Telemetry & GPF Strategies (54)", "WASM FFI (548), 277-Ch Telemetri & GPF Stratejileri (54)"};
    using Director = jov::WasmFfiGpfTelemetryDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::config_group(jov::kWasmFfiGpfGroup, &jov::JovProjectWorkspace::wasm_ffi_gpf);
    WasmFfiGpfTabState tab;
    /// Builds the page (editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::WasmFfiGpfTelemetryDirector> {
    using type = labs::WasmFfiGpfTelemetryModule;
};

}  // namespace quor::editor
