// The lab kit's narrow parts taken from the studio: the live-game link over the editor state, the stage
// target over its scene, the status line over its shell, and what a tab's draw function receives.
#pragma once

#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;
class ProjectBuildRunner;

/// What a lab tab's draw function works on: the studio state, its shell, the renderer and the project build
/// runner (both null headless).
struct LabTabContext {
    EditorState& state;
    StudioShell& shell;
    const RendererLink* renderer = nullptr;
    ProjectBuildRunner* runner = nullptr;
    /// Draws a lab page in the current window (the studio's page drawer); null headless.
    lab::DrawPage draw_page = nullptr;
};

namespace lab {

/// The studio's workspace push, the command queue of its live-game server and the embedded view's navigation.
LabLiveLink studio_live_link(EditorState& state);
/// The studio's scene, template and live-view mode, with the renderer for template loads.
LabStageTarget studio_stage_target(EditorState& state, const RendererLink* renderer);
/// The same, with the shell's unsaved-changes guard in front of template loads: while the scene or a code file
/// is unsaved, a stage's load is parked behind the guard's question instead.
LabStageTarget studio_stage_target(const LabTabContext& ctx);
/// The guarded target over the shell when there is one, else the plain one (template loads at once).
LabStageTarget studio_stage_target(EditorState& state, StudioShell* shell, const RendererLink* renderer);
/// Whether an operation that loads `tpl` unless exactly that template is loaded may go ahead: yes when it is
/// loaded or no unsaved work would be lost; else the shell's unsaved-changes guard (when there is a shell) is asked
/// to load it and the answer is no.
bool template_load_cleared(EditorState& state, StudioShell* shell, ProjectTemplate tpl);
/// The studio's shared status line (the self-drawn tabs and the cockpit write it).
LabStatus studio_status(const StudioShell& shell);
/// Writes the studio's shared status line.
void set_studio_status(StudioShell& shell, bool ok, std::string message);
/// Writes a tab's report onto the studio's shared status line, and toasts it when asked.
void report_studio_status(const LabTabContext& ctx, const LabStatus& status, bool toast);

/// Carries out what a column tab's widgets asked for this frame, on the studio's scene and live game: a preset, a
/// control change (the copy), the stage, sync or open.
void act_on_column_tab(const ui::ColumnTabInput& input, const ColumnLabSteps& steps, LabStatus& status,
                       const LabTabContext& ctx, Language lang);

}  // namespace lab
}  // namespace quor::editor
