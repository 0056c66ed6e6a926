// The outside match engine controls in the live-bridge tab: start a real match in the outside simulator, watch it
// stream, stop it, read how it ended, and the referee view of what arrives.
#pragma once

namespace quor::editor {

class EditorState;

/// Draws the block into the current window and runs what was pressed.
void draw_jov_real_match_controls(EditorState& state);

}  // namespace quor::editor
