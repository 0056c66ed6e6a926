// The dock's measuring tabs: the mesh auditor (audit, normals, LODs and OBJ export of the selected entity's mesh)
// and Console & Profiler (frame timing, draw counts and budget, scene health, the telemetry file, gameplay counters
// and the log).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/app/dock_widgets.h"
#include "editor/services/frame_phases.h"
#include "editor/services/renderer_link.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "engine/assets/mesh_asset.h"
#include "engine/assets/obj_io.h"
#include "engine/core/job_system.h"
#include "engine/render/render_device.h"
#include "engine/scene/scene_audit.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys for the texts drawn in the studio's language; labels written as literals further down, such
// as "Export .OBJ", read the same in both languages.
enum class ConsoleText : std::uint16_t {
    RunSceneHealthAudit0100,
    TipDragAndDropGlbGltf,
};

// Each row holds a key, its English text and its Turkish text, in that order; the Turkish letters
// outside ASCII are spelled as UTF-8 bytes.
constexpr auto kConsoleTexts = text_table<ConsoleText>({
    {ConsoleText::RunSceneHealthAudit0100, "Run Scene Health Audit (0-100)", "Sahne Sa\xC4\x9Fl\xC4\xB1k Denetimi (0-100)"},
    {ConsoleText::TipDragAndDropGlbGltf, "Tip: Drag-and-drop .glb / .gltf / .obj / .quorprefab files directly onto the window!", "\xC4\xB0pucu: .glb / .gltf / .obj / .quorprefab dosyalar\xC4\xB1n\xC4\xB1 pencereye " "s\xC3\xBCr\xC3\xBCkleyip b\xC4\xB1rak\xC4\xB1n!"},
});

// Hands out a bare pointer, so callers rely on the text ending in a null, as the literals in the
// table do.
const char* ui_text(const EditorState& s, ConsoleText key) { return kConsoleTexts(key, s.language).data(); }

/// Where the frame goes: each phase that took time over the readout's frames, its mean and its share of the frame.
void draw_frame_phase_shares(const ProfilerReadout& readout, Language language) {
    const bool turkish = is_turkish(language);
    const FramePhaseTimes& mean = readout.phase_ms;
    const FramePhaseTimes shares = frame_phase_shares(mean);
    char title[96];
    // The frame count in the title is capped at kWindow, however large phase_frames has grown.
    std::snprintf(title, sizeof title,
                  turkish ? "Kare evreleri (%u karenin ortalamas\xC4\xB1): %.2f ms" : "Frame phases (mean of %u frames): %.2f ms",
                  static_cast<unsigned>(std::min<std::uint64_t>(readout.phase_frames, FramePhaseProfile::kWindow)),
                  readout.mean_frame_ms);
    dock_hint(title);
    // A table of names, times and 120-px share bars where the dock holds the three side by side; a narrower dock
    // shows each phase's name on a line of its own with its time and share bar below it.
    constexpr float kShareBarWidth = 120.0f;
    // The first pass picks the rows and measures the widest name, because the layout has to be
    // chosen before anything is drawn; the second pass draws them. Only pointers are kept, so the
    // rows must outlive both loops.
    std::vector<const FramePhaseRow*> shown;
    float widest_name = 0.0f;
    for (const FramePhaseRow& row : frame_phase_rows()) {
        // Skips phases that would print as "0.00 ms": a mean of 0.004 is left out, one of 0.006
        // shows as 0.01. Written as a negated comparison, the test also drops a NaN.
        if (!(mean[static_cast<std::size_t>(row.phase)] >= 0.005)) continue;
        shown.push_back(&row);
        const std::string_view name = row.name_in(turkish);
        widest_name = std::max(widest_name, ImGui::CalcTextSize(name.data(), name.data() + name.size()).x);
    }
    // The six paddings are the left and right ones of three columns. With a 90-pixel name, a
    // 60-pixel time and a padding of 4, the table needs 90 + 60 + 120 + 24 = 294 pixels.
    const float table_width =
        widest_name + ImGui::CalcTextSize("000.00 ms").x + kShareBarWidth + 6.0f * ImGui::GetStyle().CellPadding.x;
    const bool as_table = table_width <= ImGui::GetContentRegionAvail().x;
    // BeginTable returns false when the table is clipped away, and EndTable must then not be
    // called, hence the early return.
    if (as_table && !ImGui::BeginTable("##FramePhases", 3, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_RowBg)) return;
    for (const FramePhaseRow* shown_row : shown) {
        const FramePhaseRow& row = *shown_row;
        const std::size_t k = static_cast<std::size_t>(row.phase);
        char time[24];
        std::snprintf(time, sizeof time, "%6.2f ms", mean[k]);
        char share[16];
        // Shares are fractions of the frame, so 0.25 prints as "25 %"; the bar below takes the
        // fraction itself.
        std::snprintf(share, sizeof share, "%.0f %%", 100.0 * shares[k]);
        if (as_table) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            const std::string_view name = row.name_in(turkish);
            ImGui::TextUnformatted(name.data(), name.data() + name.size());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(time);
            ImGui::TableNextColumn();
            ImGui::ProgressBar(static_cast<float>(shares[k]), ImVec2(kShareBarWidth, 0.0f), share);
        } else {
            fitted_text_line(std::string(row.name_in(turkish)));
            ImGui::TextUnformatted(time);
            ImGui::SameLine();
            // A negative width stretches the bar over the room left on the line, to one pixel
            // short of its right edge.
            ImGui::ProgressBar(static_cast<float>(shares[k]), ImVec2(-1.0f, 0.0f), share);
        }
    }
    if (as_table) ImGui::EndTable();
}

/// The readout of the frame's cost, taken afresh when it is due.
const ProfilerReadout& frame_cost_readout(const EditorState& s, const RenderFrameStats& rs) {
    // One readout lives across frames and callers get a reference to it, so its contents change at
    // the next retake. Until then the draw counts passed in are ignored and the old lines stay on
    // screen, which keeps them readable.
    static ProfilerReadout readout;
    static const EditorState* taken_for = nullptr;  // another studio state starts a readout of its own
    // The state's address is only compared, never followed, so a state that is gone does no harm
    // here.
    if (taken_for == &s && !profiler_readout_due(readout, s.services.editor_clock)) return readout;
    taken_for = &s;
    const StudioProfiler& prof = s.services.profiler;
    const JobSystem& jobs = JobSystem::global();
    readout.profiler_line = profiler_line(s.services.fps, frame_time_stats(prof.frame_ms), s.services.physics_step_ms,
                                          jobs.worker_count(), jobs.batches_executed());
    readout.draw_line = draw_stats_line(rs.draws, rs.triangles, rs.instances, rs.skinned);
    readout.draw_budget = draw_budget_fraction(rs.draws);
    // Both rings are unrolled from the same head, which keeps the frame and physics samples in
    // step with each other.
    readout.frame_ms = ring_in_order(prof.frame_ms, prof.head);
    readout.physics_ms = ring_in_order(prof.physics_ms, prof.head);
    const FramePhaseProfile& phases = studio_frame_phases();
    readout.phase_ms = phases.mean();
    readout.mean_frame_ms = phases.mean_frame_ms();
    readout.phase_frames = phases.frames();
    // The clock is stored with the values because the due check at the top compares a later clock
    // against this readout.
    readout.taken_at = s.services.editor_clock;
    readout.taken = true;
    return readout;
}

void draw_profiler_column(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    // Stands in when the context carries no frame stats, so the code below reads rs without a null
    // test. It is declared before rs because rs may refer to it.
    const RenderFrameStats none{};
    const RenderFrameStats& rs = ctx.stats != nullptr ? *ctx.stats : none;
    const ProfilerReadout& readout = frame_cost_readout(s, rs);
    wrapped_text(readout.profiler_line);
    dock_hint(readout.draw_line);
    // The plots take at most the room left beside their labels.
    const int samples = static_cast<int>(readout.frame_ms.size());
    fit_field_width(240.0f, "Frame ms");
    // Each plot from zero to a little above its largest sample: a steady 3 ms frame is no flat line at the bottom.
    ImGui::PlotLines("Frame ms", readout.frame_ms.data(), samples, 0, nullptr, 0.0f, plot_ceiling_ms(readout.frame_ms, 1.0f),
                     ImVec2(0.0f, 44.0f));
    // The width asked for covers the plot, the gap and the label ImGui draws to its right; if that
    // does not fit, the second plot starts a new line.
    same_line_if_fits(150.0f + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize("Physics ms").x);
    fit_field_width(150.0f, "Physics ms");
    // The sample count comes from frame_ms, so physics_ms must hold at least as many values.
    ImGui::PlotLines("Physics ms", readout.physics_ms.data(), samples, 0, nullptr, 0.0f,
                     plot_ceiling_ms(readout.physics_ms, 0.5f), ImVec2(0.0f, 44.0f));
    draw_frame_phase_shares(readout, s.language);
    const std::string budget = draw_budget_label(tools_dock_state().export_platform);
    dock_progress_bar(readout.draw_budget, 13.0f, budget);
    if (dock_small_button(ui_text(s, ConsoleText::RunSceneHealthAudit0100)))
        s.run_scene_health_audit();
    ImGui::SameLine();
    if (dock_small_button("Export Telemetry JSON")) {
        // The export audits the scene anew instead of using the document's stored audit, which may
        // be absent, and takes the draw counts from rs instead of the readout, which may be some
        // frames old.
        const SceneAuditReport audit = audit_scene_health(s.document.scene, s.services.assets);
        StudioTelemetry t;
        t.scene = s.document.scene.name;
        t.health_score = audit.health_score;
        t.entities = audit.entities;
        t.draw_calls = rs.draws;
        t.triangles = rs.triangles;
        t.instanced = rs.instances;
        t.joints = s.services.physics.active_joint_count();
        t.fps = s.services.fps;
        if (write_studio_telemetry(s.session.export_dir, t)) s.toast("Telemetry JSON saved: studio_telemetry.json");
    }
    // Nothing is drawn here until the document holds an audit; the line is green for a good score
    // and amber otherwise.
    if (const auto& audit = s.document.scene_audit) {
        const ImVec4 colour = scene_health_good(*audit) ? ImVec4(0.35f, 0.95f, 0.65f, 1.0f) : ImVec4(1.0f, 0.78f, 0.25f, 1.0f);
        dock_line_beside(colour, scene_health_line(*audit));
        tools_dock_items().note("health_line");
    }
    const AchievementTracker& ach = s.gameplay.achievements;
    dock_hint(gameplay_counters_line(ach.unlocked_count(), ach.defs.size(), ach.completion_pct(),
                                     s.gameplay.inventory.total_units(), s.gameplay.inventory.total_value_credits(),
                                     s.services.physics.active_joint_count()));
}

}  // namespace

void draw_console_profiler_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    // Zero means no table was opened, so the function leaves without reaching EndTable.
    if (begin_dock_columns("##ConsoleCols", 2, ImGuiTableFlags_Borders | ImGuiTableFlags_Resizable) == 0) return;
    ImGui::TableNextColumn();
    draw_profiler_column(ctx);
    ImGui::TableNextColumn();
    // The log's lines wrap at its edge (nothing else is drawn in it, so no table's column narrows the wrap).
    if (ImGui::BeginChild("##Logs", ImVec2(0.0f, std::max(ImGui::GetContentRegionAvail().y, 80.0f)))) {
        ImGui::PushTextWrapPos(0.0f);
        // Drawn unformatted, so a percent sign in a log line is not read as a format.
        for (const std::string& line : s.services.log.lines) ImGui::TextUnformatted(line.c_str());
        ImGui::PopTextWrapPos();
    }
    // EndChild is due even when BeginChild returned false, unlike EndTable, so it stands outside
    // the if.
    ImGui::EndChild();
    ImGui::EndTable();
}

void draw_mesh_auditor_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    dock_heading(ImVec4(0.3f, 0.85f, 1.0f, 1.0f), "QuorMesh Auditor & glTF/GLB + Wavefront OBJ Pipeline");
    dock_hint(ui_text(s, ConsoleText::TipDragAndDropGlbGltf));
    const std::string name = mesh_audit_name(s.document.scene, s.document.selected_entity);
    // The buttons below edit the registry's own mesh in place, so the change is not limited to the
    // selected entity. Without a mesh under this name, the tab ends after its heading and hint.
    MeshAsset* mesh = s.services.assets.get_mut(name);
    if (mesh == nullptr) return;
    wrapped_text(mesh_audit_line(mesh->name, mesh->audit()));
    // The device is optional: without one the mesh is still edited, and only the invalidation is
    // skipped.
    IRenderDevice* device = ctx.link != nullptr ? ctx.link->device : nullptr;
    if (dock_button("Recalculate Normals")) {
        mesh->recalculate_normals();
        // Must follow the edit, or the device could go on drawing the geometry it already holds.
        // It is keyed by the registry name, not by mesh->name, which is used for display.
        if (device != nullptr) device->invalidate_mesh(name);
        s.toast("Normals recalculated for " + mesh->name);
    }
    ImGui::SameLine();
    if (dock_button("Rebuild LOD1 / LOD2")) {
        mesh->generate_lods();
        if (device != nullptr) device->invalidate_mesh(name);
        s.toast("Generated LOD1/LOD2 for " + mesh->name);
    }
    ImGui::SameLine();
    if (dock_button("Export .OBJ")) {
        std::string error;
        // An empty path means it could not be formed, with the reason left in error. A failure to
        // create the folder is not reported by itself, since the save that follows then fails and
        // fills error. The path is tested first in each condition, so it is never dereferenced
        // when empty.
        const auto path = obj_export_path(s.session.export_dir, name, &error);
        std::error_code ec;
        if (path) std::filesystem::create_directories(path->parent_path(), ec);
        if (path && save_mesh_obj(*mesh, *path, &error))
            s.toast("Exported OBJ: " + path->filename().string());
        else
            s.toast("OBJ export error: " + error);
    }
}

}  // namespace quor::editor
