// The whole context a lab page is built with, over the studio: its parts, link, stage target, status line, toast
// and the cockpit's venue launch.
#pragma once

#include <string>

#include "editor/labs/lab_page_context.h"
#include "editor/shell/studio_lab_link.h"

namespace quor::editor {

class EditorState;
struct RendererLink;
struct StudioShell;

/// The context of this frame's lab page over the studio: its parts, link, stage target, status line and toast.
/// The shell and the state must outlive the page's actions (they run within the frame).
LabPageContext studio_lab_context(EditorState& state, StudioShell& shell, const RendererLink* renderer);

}  // namespace quor::editor
