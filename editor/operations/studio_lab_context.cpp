/*
 * Gathers what a lab page needs from the studio into one LabPageContext: values read at the moment
 * of the call, such as the language and the status line, pointers into the editor state, and
 * callbacks that reach back into the state, shell and renderer when the page acts.
 */
#include "editor/operations/studio_lab_context.h"

#include <utility>

#include "editor/editor_state.h"
#include "editor/club_matchup.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_log.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/shell/studio_lab_link.h"

namespace quor::editor {

LabPageContext studio_lab_context(EditorState& state, StudioShell& shell, const RendererLink* renderer) {
    LabPageContext ctx{state.features};
    ctx.language = state.language;
    ctx.link = lab::studio_live_link(state);
    ctx.stage = lab::studio_stage_target(state, &shell, renderer);
    ctx.studio_status = lab::studio_status(shell);
    ctx.set_studio_status = [&shell](const lab::LabStatus& status) { lab::set_studio_status(shell, status); };
    ctx.toast = [&state](std::string text) { state.toast(std::move(text)); };
    ctx.toast_in_both = [&state](std::string en, std::string tr) {
        state.services.log.toast_in_both(std::move(en), std::move(tr), is_turkish(state.language));
    };
    // Settings are looked up when the launch runs, not when the context is built; without a
    // renderer the launch gets a null settings pointer.
    ctx.launch_venue_live = [&state, &shell, renderer] {
        launch_jov_venue_live(state, shell, renderer != nullptr ? renderer->settings : nullptr);
    };
    ctx.document = &state.document;
    ctx.services = &state.services;
    ctx.viewport = &state.viewport;
    ctx.session = &state.session;
    ctx.plugins = &state.plugins;
    ctx.renderer = renderer;
    // The stage has to exist before its loader can be replaced below; its other members keep what
    // football_stage set.
    ctx.football.emplace(football_stage(state));
    // A lab's venue load is one undo step back to the scene before it, as through the stage target.
    ctx.football->load_template = [&state](ProjectTemplate tpl, const RendererLink* r) {
        state.load_template_as_undo_step(tpl, r);
    };
    ctx.club_matchup = [&state, renderer](const jov::ClubSquad& home, const jov::ClubSquad& away) {
        apply_jov_club_matchup(state, home, away, renderer);
    };
    ctx.gameplay = &state.gameplay;
    return ctx;
}

}  // namespace quor::editor
