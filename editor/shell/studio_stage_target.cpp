/*
 * Binds the studio's state to a stage target through callbacks that hold that state by reference,
 * so the state must outlive the target.
 */
#include "editor/shell/studio_stage_target.h"

#include <utility>

#include "editor/editor_state.h"

namespace quor::editor::lab {

LabStageTarget studio_stage_target(EditorState& state, const RendererLink* renderer) {
    LabStageTarget target;
    // Copied once here, so a later template load does not show in this target.
    target.current_template = state.document.current_template;
    target.load_template = [&state, renderer](ProjectTemplate tpl) { state.load_template(tpl, renderer); };
    target.live_view = &state.session.live_view;
    target.scene = [&state]() -> Scene& { return state.document.scene; };
    target.change = [&state](const std::function<void()>& change) { change_scene(state.document, change); };
    return target;
}

}  // namespace quor::editor::lab
