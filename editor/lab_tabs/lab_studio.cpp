/*
 * Runs what a column tab's widgets asked for in one frame against the studio's scene, live link
 * and status line, all taken from the tab's context.
 */
#include "editor/lab_tabs/lab_studio.h"

#include "editor/editor_state.h"

namespace quor::editor::lab {

LabStageTarget studio_stage_target(const LabTabContext& ctx) {
    return studio_stage_target(ctx.state, &ctx.shell, ctx.renderer);
}

void report_studio_status(const LabTabContext& ctx, const LabStatus& status, bool toast) {
    set_studio_status(ctx.shell, status.ok, status.text);
    if (toast) ctx.state.toast(status.text);
}

void act_on_column_tab(const ui::ColumnTabInput& input, const ColumnLabSteps& steps, LabStatus& status,
                       const LabTabContext& ctx, Language lang) {
    // These checks are independent and run in order, so a preset or control change made this frame
    // is applied before a stage, sync or open uses it.
    if (input.top.preset) press_column_preset(steps, status, *input.top.preset, lang);
    // The copy step is optional; steps that leave it unset skip it.
    if (input.changed && steps.copy) steps.copy();
    if (input.top.stage) {
        LabStageTarget target = studio_stage_target(ctx);
        stage_column_lab(steps, status, target, lang);
    }
    if (input.bottom.sync) sync_column_lab(steps, status, studio_live_link(ctx.state), lang);
    if (input.bottom.open) open_column_lab(steps, status, studio_live_link(ctx.state), lang);
}

}  // namespace quor::editor::lab
