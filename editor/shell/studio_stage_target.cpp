#include "editor/shell/studio_stage_target.h"

#include <utility>

#include "editor/editor_state.h"

namespace quor::editor::lab {

LabStageTarget studio_stage_target(EditorState& state, const RendererLink* renderer) {
    LabStageTarget target;
    target.current_template = state.document.current_template;
    target.load_template = [&state, renderer](ProjectTemplate tpl) { state.load_template(tpl, renderer); };
    target.load_as_undo_step = [&state](const std::function<void()>& load) {
        HistoryStep before = state.step_before_load();
        if (load) load();
        push_undo(state.document, std::move(before));
    };
    target.live_view = &state.session.live_view;
    target.scene = [&state]() -> Scene& { return state.document.scene; };
    target.record_undo_step = [&state] { state.push_undo(); };
    target.mark_unsaved = [&state] { state.mark_scene_dirty(); };
    return target;
}

}  // namespace quor::editor::lab
