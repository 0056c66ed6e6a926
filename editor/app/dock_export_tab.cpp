// The Export Studio tab: target platform, export with the bundle check, the standalone runtime on the export, the CI
// workflow file, the web preview server and the archive's size map.
#include <cstdlib>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/operations/component_types.h"
#include "editor/shell/studio_files.h"
#include "editor/tools_dock/export_studio_model.h"
#include "engine/project/preview_server.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys for the tab's bilingual labels. Each key needs its own row in kExportTexts, which ui_text
// looks up; labels passed as plain literals further down, such as the CI and server buttons, read
// the same in both languages.
enum class ExportText : std::uint16_t {
    ExportVerifyBundle,
    LaunchStandalone,
    ExportAnyPlatformToInspectCRC32,
};

// Some literals are split in two, as in "\x9F" "a Aktar", because a hex escape takes in every hex
// digit that follows it. Unsplit, the letter a would become part of the escape and the UTF-8 bytes
// would be wrong. Keep such splits when editing the Turkish text.
constexpr auto kExportTexts = text_table<ExportText>({
    {ExportText::ExportVerifyBundle, "Export & Verify Bundle", "Paketi D\xC4\xB1\xC5\x9F" "a Aktar & Do\xC4\x9Frula"},
    {ExportText::LaunchStandalone, "\xE2\x96\xB6 Launch Standalone", "\xE2\x96\xB6 Ba\xC4\x9F\xC4\xB1ms\xC4\xB1z \xC3\x87" "al\xC4\xB1\xC5\x9Ft\xC4\xB1r"},
    {ExportText::ExportAnyPlatformToInspectCRC32, "Export any platform to inspect CRC32 Size Map.", "Size Map g\xC3\xB6rmek i\xC3\xA7in bir platform d\xC4\xB1\xC5\x9F" "a aktar\xC4\xB1n."},
});

const char* ui_text(const EditorState& s, ExportText key) { return kExportTexts(key, s.language).data(); }

// Runs one export from the current session and dock choices. The outcome goes two ways: the
// returned text becomes a toast, and dock.last_export is handed over to be filled, which is where
// both columns later find the report and the verification.
void export_now(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    ToolsDockState& dock = tools_dock_state();
    // This must come before the request is built. The live blueprint is serialised into the scene
    // first, because both source.blueprint_json and the scene passed to export_and_verify are
    // taken from the document; without this step the export would carry the blueprint text of an
    // earlier save or export.
    s.document.scene.blueprint = s.gameplay.blueprint.to_json_pretty();
    ExportRequestSource source;
    source.game_name = s.session.game_name;
    source.bundle_id = s.session.bundle_id;
    source.platform = dock.export_platform;
    source.export_dir = s.session.export_dir;
    source.shader_dir = s.services.shader_dir;
    source.project_root = s.session.project_root;
    source.project_read_only = project_is_read_only_reference(s.session.project_root);
    source.blueprint_json = s.document.scene.blueprint;
    source.runtime_binary = resolve_runtime_binary_path(ctx.executable_path, std::getenv("HOME"), std::getenv("PATH"));
    s.toast(export_and_verify(make_export_request(source), s.document.scene,
                              s.services.world_streamer.chunk_size_m, dock.last_export));
}

// Draws the left column from top to bottom, with each button acting as soon as it is drawn. Code
// below a button therefore sees its effect in the same frame: a platform picked in the combo
// already changes the quality line and is the one the export button uses.
void draw_export_column(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    ToolsDockState& dock = tools_dock_state();
    // Read before the combo is drawn, so the closed combo shows a newly picked platform from the
    // next frame on.
    const std::string current(platform_display_name(dock.export_platform));
    if (begin_fitted_combo("Target Platform (11)", current.c_str())) {
        for (const TargetPlatform p : kAllTargetPlatforms) {
            const std::string name(platform_display_name(p));
            if (ImGui::Selectable(name.c_str(), p == dock.export_platform)) dock.export_platform = p;
        }
        ImGui::EndCombo();
    }
    dock_hint(platform_quality_line(dock.export_platform));
    if (dock_button(ui_text(s, ExportText::ExportVerifyBundle))) export_now(ctx);
    // Bound after the export button has been handled, so a report from an export made in this
    // frame brings up the buttons below at once. It is empty until there is an export report, so
    // test it before each use.
    const auto& report = dock.last_export.report;
    // A web export has no standalone runtime to start, so with WebWasm selected this button gives
    // way to the preview server controls below.
    if (report && dock.export_platform != TargetPlatform::WebWasm) {
        ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.1f, 0.58f, 0.36f, 1.0f));
        if (dock_button(ui_text(s, ExportText::LaunchStandalone)))
            launch_exported_game_safely(s, ctx.executable_path, report->archive_path, report->platform);
        // Pairs with the push above, inside the same branch, so the green stays on this one button
        // and ImGui's style stack remains balanced.
        ImGui::PopStyleColor();
    }
    ImGui::SameLine();
    if (dock_button("Write GitHub CI YAML")) {
        const std::string toast = write_ci_workflow(s.session.export_dir, s.session.game_name);
        if (toast.rfind("CI YAML written", 0) == 0) s.toast(toast);
    }
    if (dock.export_platform == TargetPlatform::WebWasm && report) {
        WebPreviewServer& server = dock.preview_server();
        // The server's state picks one of two views: address and stop button while it runs, start
        // button otherwise. Since the test comes before the buttons, a click changes the view in
        // the next frame.
        if (server.is_running()) {
            dock_line(ImVec4(0.35f, 0.95f, 0.65f, 1.0f), "Live: " + server.url());
            ImGui::SameLine();
            if (dock_button("Stop Server")) server.stop();
        } else if (dock_button("Start Localhost COOP/COEP Server")) {
            std::string error;
            if (server.start(report->output_dir, &error))
                s.toast("Web preview: " + server.url());
            else
                s.toast("Server error: " + error);
        }
    }
}

// Shows the verification of the last export. It reads the same dock state that the left column
// writes, and changes nothing itself.
void draw_size_map_column(const EditorState& s) {
    const ToolsDockState& dock = tools_dock_state();
    const auto& v = dock.last_export.verification;
    if (!v) {
        dock_hint(ui_text(s, ExportText::ExportAnyPlatformToInspectCRC32));
        return;
    }
    // Green for a bundle that passed, red for one that failed; the size bars are drawn in both
    // cases, so a failed bundle can still be inspected.
    const ImVec4 colour = bundle_verification_passed(*v) ? ImVec4(0.35f, 0.95f, 0.65f, 1.0f) : ImVec4(1.0f, 0.4f, 0.4f, 1.0f);
    dock_heading(colour, "Verify: " + v->summary);
    tools_dock_items().note("verify_line");
    const SizeMapShares shares = size_map_shares(*v);
    dock_progress_bar(shares.scene, 14.0f, "Scene + HUD + Blueprint");
    dock_progress_bar(shares.audio, 14.0f, "WAV Audio Bank");
    dock_progress_bar(shares.custom, 14.0f, "Custom Project Assets");
    dock_hint(size_map_counts_line(*v));
    const auto& report = dock.last_export.report;
    // The report is tested apart from the verification, and the path is empty when the export made
    // no app bundle.
    if (report && !report->app_bundle_path.empty())
        dock_line(ImVec4(0.28f, 0.92f, 1.0f, 1.0f), "macOS App: " + report->app_bundle_path.filename().string());
}

}  // namespace

// The left column has to be drawn first: an export clicked there fills dock.last_export, and the
// right column then shows its result in the same frame. The early return also skips EndTable,
// which ImGui allows only after a table was really opened.
void draw_export_studio_tab(ToolsDockContext& ctx) {
    if (begin_dock_columns("##ExportCols", 2, ImGuiTableFlags_Borders | ImGuiTableFlags_Resizable) == 0) return;
    ImGui::TableNextColumn();
    draw_export_column(ctx);
    ImGui::TableNextColumn();
    draw_size_map_column(*ctx.state);
    ImGui::EndTable();
}

}  // namespace quor::editor
