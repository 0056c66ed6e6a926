// Stand-in for the data-defined components section until its own file lands: draws nothing.
#include "editor/app/inspector_panel.h"

namespace quor::editor {

void draw_dynamic_components_section(EditorState& /*s*/, std::uint64_t /*id*/) {}

}  // namespace quor::editor
