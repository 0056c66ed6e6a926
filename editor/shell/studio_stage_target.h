// The studio's scene as a stage target without the shell: its template loads with the renderer, its live-view mode,
// its undo history and its unsaved mark. The shell's unsaved-changes guard is put in front of the loads by
// editor/shell/studio_lab_link.h.
#pragma once

#include "editor/labs/lab_kit.h"

namespace quor::editor {

class EditorState;
struct RendererLink;

namespace lab {

/// The studio's scene, template and live-view mode, with the renderer for template loads.
LabStageTarget studio_stage_target(EditorState& state, const RendererLink* renderer);

}  // namespace lab
}  // namespace quor::editor
