/*
 * Turns the start's flags into one frame's renderer step, and the window's size into the first
 * image's pixel size.
 */
#include "editor/rules/viewport_start.h"

#include "editor/rules/viewport_geometry.h"

namespace quor::editor {

ViewportStartStep viewport_start_step(const ViewportStartState& state) {
    ViewportStartStep step;
    // Set-up can come before drawing: while the warm-up still runs, a shown first frame and a
    // cached set-up give set_up true and draw false.
    step.set_up = state.set_up_pending &&
                  (!state.warm_up_running || (state.first_frame_done && state.warm_up_set_up_cached));
    step.draw = !state.warm_up_running;
    return step;
}

ViewportTargetSize first_viewport_target_size(const UiRect& window, float frame_height, float pixel_scale, bool photo) {
    const UiRect host = dock_host_rect(window, frame_height);
    const UiRect area = photo ? host : build_default_dock_layout(host)[static_cast<std::size_t>(DockArea::Viewport)];
    return ViewportTargetSize{viewport_target_extent(area.width, pixel_scale),
                              viewport_target_extent(area.height - frame_height, pixel_scale)};
}

}  // namespace quor::editor
