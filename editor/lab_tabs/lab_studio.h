// What a lab tab's draw function receives while it still draws itself, and the column tabs' step over it; the
// studio's link, stage target and status line are in editor/shell/studio_lab_link.h.
#pragma once

#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/shell/studio_lab_link.h"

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
};

namespace lab {

/// The guarded stage target over the context's shell (see studio_stage_target in editor/shell/studio_lab_link.h).
LabStageTarget studio_stage_target(const LabTabContext& ctx);
/// Writes a tab's report onto the studio's shared status line, and toasts it when asked.
void report_studio_status(const LabTabContext& ctx, const LabStatus& status, bool toast);

/// Carries out what a column tab's widgets asked for this frame, on the studio's scene and live game: a preset, a
/// control change (the copy), the stage, sync or open.
void act_on_column_tab(const ui::ColumnTabInput& input, const ColumnLabSteps& steps, LabStatus& status,
                       const LabTabContext& ctx, Language lang);

}  // namespace lab
}  // namespace quor::editor
