/*
 * Builds the page of one lab tab and binds its director to the shared column steps. The page's
 * controls edit the director's config in place, and a callback then copies that config and the
 * derived shown values into the workspace group. Summary lines and staging read the director,
 * while the payload and the route read the group, so the copy has to run before a payload or route
 * can carry an edit. The press and stage functions build the same steps as the page and pass them
 * to the kit.
 */
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/wasm_ffi_gpf_telemetry_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using WasmFfiGpfTelemetryConfig = jov::WasmFfiGpfTelemetryConfig;
using WasmFfiGpfTelemetryShown = jov::WasmFfiGpfShown;
// The payload, the route form and the page's controls all go through this one table, so a field is
// described once for the three uses.
constexpr const auto& kWasmFfiGpfTelemetryFields = jov::kWasmFfiGpfConfigFields;

constexpr struct {
    LabText header{"JOV 2027 WASM WebGame FFI (548 Methods), 277-Ch AI V3 Telemetry, GPF Possession & Strategies "
                   "(SUB-TAB 54)",
                   "JOV 2027 WASM WebGame FFI (548 Metot), 277-Kanal AI V3 Telemetri, GPF Sahiplik & Stratejiler "
                   "(54. ALT SEKME)"};
    // Holds twelve placeholders that wasm_ffi_gpf_summary fills by position. Changing the order or
    // a type here means changing the argument list there too, because the values are matched to
    // the text only by place.
    const char* summary = "FFI:%d(%d opt) · Telem:%dch · GFR%d · MaxV:%.2fm/s · T:%.0fms(opt %.0fms) · %s/%s(M=%.2f) · "
                          "TrapX:%.1f→%.1fm";
    LabText stage{"Stage 3D WASM Telemetry, BallPredictor & Offside Trap",
                  "3B WASM Telemetri, Top Tahmini & Ofsayt Tuzağı Kur"};
    LabText section1{"1) WebGame FFI (548 Methods) & 277-Ch Team AI V3 Telemetry",
                     "1) WebGame FFI (548 Metot) & 277-Kanal Team AI V3 Telemetri"};
    // The reader counts are plain text and do not follow the director; the one placeholder takes
    // YES or HOLD.
    const char* left_line = "Readers:10 (Run:129 Phase:90 Press:19 Mark:39) · DefendMove:%s";
    LabText section2{"2) GPF Possession (3s/300 Slots) & Strategy / Offside Trap / Force Field",
                     "2) GPF Sahiplik (3sn/300 Yuva) & Strateji / Ofsayt Tuzağı / Kuvvet Alanı"};
    // Takes three floating-point values and then a string, in the order wasm_ffi_gpf_right_line
    // passes them.
    const char* right_line = "ForceField:%.2fm/s · StaticMul:%.1f · DefBase:%.1f · Trap:%s";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open WASM GPF Match Route", "WASM GPF Maç Rotasını Aç"};
} kWasmFfiGpfTelemetryText;

// The entries are matched by position: preset applied, staged, synced, save failed, route opened.
// The preset, staged and route texts are beginnings, ending in a colon or an open bracket for what
// follows.
constexpr lab::ColumnReports kWasmFfiGpfTelemetryReports{
    {"Applied Sub-Tab 54 preset: ", "54. Alt Sekme profili uygulandı: "},
    {"Staged 3D 277-ch telemetry pillars, 3s ball predictor, offside trap & force field (",
     "3B sahaya 277-kanal telemetri sütunları, 3sn top tahmini, ofsayt tuzağı & kuvvet alanı kuruldu ("},
    {"Synced Sub-Tab 54 (WASM FFI/Telemetry/GPF) to live QuorJOV",
     "54. Alt Sekme (WASM FFI/Telemetri/GPF) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kWasmFfiGpfTelemetryHeaderColour{0.30f, 0.92f, 1.00f, 1.0f};
constexpr float kWasmFfiGpfTelemetryControlWidth = 165.0f;

}  // namespace

// Each closure captures the lab by value. The lab is a struct of references, so the copy still
// reaches the same director and group, and the closures stay valid after the caller's local lab is
// gone. The director and the workspace group themselves must outlive the steps.
lab::ColumnLabSteps wasm_ffi_gpf_steps(const WasmFfiGpfLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    // Goes through the same function as a moved control, so a preset refreshes the shown values
    // along with the config.
    s.copy = [lab] { change_wasm_ffi_gpf_input(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the group and not the director: a director change that has not been copied yet is
    // missing from the payload.
    s.payload = [lab] { return wasm_ffi_gpf_payload(lab.record, lab.shown); };
    s.route = [lab] {
        return jov::build_wasm_ffi_gpf_route(jov::group_form(kWasmFfiGpfTelemetryFields, lab.record), lab.shown);
    };
    s.command = "apply_wasm_ffi_gpf";
    // The steps keep only the address, which is valid for the whole run because the reports are a
    // namespace-scope constant.
    s.reports = &kWasmFfiGpfTelemetryReports;
    s.presets = jov::kWasmFfiGpfPresetIds;
    return s;
}

std::span<const std::string_view> wasm_ffi_gpf_presets() { return jov::kWasmFfiGpfPresetIds; }
// Joins two sets of rows, the scenario's fields from the record and the derived fields from the
// shown values, so both must come from the same copy step to agree.
std::string wasm_ffi_gpf_payload(const WasmFfiGpfTelemetryConfig& record, const WasmFfiGpfTelemetryShown& shown) {
    return lab::rows_payload(kWasmFfiGpfTelemetryFields, record, jov::kWasmFfiGpfShownFields, shown);
}

// The three summaries are kept in locals, so the character pointers taken from the strategy's
// strings stay valid until the text is formatted.
std::string wasm_ffi_gpf_summary(const jov::WasmFfiGpfTelemetryDirector& d) {
    const jov::WasmTelemetrySummary telemetry = d.active_wasm_telem_summary();
    const jov::GpfPossessionSummary possession = d.active_possession_summary();
    const jov::GpfStrategySummary strategy = d.active_strategy_summary();
    // The last two values show the trap line before and after: first the line as configured, then
    // the strategy's compressed one. With 30 and 27.5 the text ends in "TrapX:30.0→27.5m".
    return lab::format_text(kWasmFfiGpfTelemetryText.summary, telemetry.total_method_count,
                            telemetry.optional_method_count, telemetry.total_telemetry_channels,
                            telemetry.gfr_replay_version, possession.max_velocity_mps, possession.usual_time_ms,
                            possession.optimistic_time_ms, strategy.role.c_str(), strategy.strategy_kind.c_str(),
                            strategy.mindset, d.config.offside_trap_line_x_m, strategy.compressed_x_m);
}

std::string wasm_ffi_gpf_left_line(const jov::WasmFfiGpfTelemetryDirector& d) {
    return lab::format_text(kWasmFfiGpfTelemetryText.left_line,
                            d.active_possession_summary().need_defend_move ? "YES" : "HOLD");
}

std::string wasm_ffi_gpf_right_line(const jov::WasmFfiGpfTelemetryDirector& d) {
    const jov::GpfStrategySummary strategy = d.active_strategy_summary();
    return lab::format_text(kWasmFfiGpfTelemetryText.right_line, strategy.force_field_speed_mps,
                            strategy.static_bias_mul, strategy.defensive_base,
                            strategy.offside_trap_enabled ? "ON" : "OFF");
}

// The row is the button's place in the preset id list, the same list the steps hand to the kit, so
// reordering the ids changes which preset a row selects.
void press_wasm_ffi_gpf_preset(const WasmFfiGpfLab& lab, WasmFfiGpfTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(wasm_ffi_gpf_steps(lab), tab.status, row, lang);
}

// Copies the config and then takes the shown values from the director, so both halves of the group
// describe the same state. The lab is const, but its members are references, so the group behind
// them is still written.
void change_wasm_ffi_gpf_input(const WasmFfiGpfLab& lab) {
    lab::copy_config(lab.director, lab.record);
    lab.shown = lab.director.shown();
}

std::size_t stage_wasm_ffi_gpf(const WasmFfiGpfLab& lab, WasmFfiGpfTabState& tab, lab::LabStageTarget& target,
                               Language lang) {
    return lab::stage_column_lab(wasm_ffi_gpf_steps(lab), tab.status, target, lang);
}

// Runs for each page build. The local lab and the copy action only carry references to the
// director and the workspace, and the actions placed on the page capture them by value.
void labs::WasmFfiGpfTelemetryModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const WasmFfiGpfLab lab{director, ctx.workspace.wasm_ffi_gpf.config, ctx.workspace.wasm_ffi_gpf.shown};
    // A reference, not a copy: the controls write straight into the director, and the copy action
    // then brings the group into line.
    WasmFfiGpfTelemetryConfig& inputs = director.config;
    const lab::PageAction copy = [lab] { change_wasm_ffi_gpf_input(lab); };
    // The summaries are read as the page is built, so a change shows in the lines from the next page on.
    lab::column_page(page,
                     {std::string(pick(kWasmFfiGpfTelemetryText.header, tr)), kWasmFfiGpfTelemetryHeaderColour,
                      wasm_ffi_gpf_summary(director), std::string(pick(kWasmFfiGpfTelemetryText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kWasmFfiGpfTelemetryText.open, tr))},
                     wasm_ffi_gpf_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left =
        page.section(std::string(pick(kWasmFfiGpfTelemetryText.section1, tr)), lab::kFirstHeadingColour);
    // The names go in one at a time so that every control gets its own width call before it.
    for (const std::string_view name : {"gfrReplayVersion", "activeRunnerCount", "tiredFactor", "distanceToBallM"})
        left.width(kWasmFfiGpfTelemetryControlWidth).controls(kWasmFfiGpfTelemetryFields, inputs, tr, {name}, copy);
    left.dim(wasm_ffi_gpf_left_line(director));

    lab::PageItems& right =
        page.section(std::string(pick(kWasmFfiGpfTelemetryText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"offsideTrapLineXM", "rawPlayerXM", "attractorPower"})
        right.width(kWasmFfiGpfTelemetryControlWidth).controls(kWasmFfiGpfTelemetryFields, inputs, tr, {name}, copy);
    // The switch is added without a set width, unlike the controls above it, but it runs the same
    // copy action.
    right.controls(kWasmFfiGpfTelemetryFields, inputs, tr, {"offsideShadowEnabled"}, copy);
    right.dim(wasm_ffi_gpf_right_line(director));
}

}  // namespace quor::editor
