/*
 * Wraps the studio's state in the callback structs the labs work with, and keeps the status line
 * they share. The live link forwards to the live-game server and the embedded view, and the stage
 * target puts the unsaved-changes guard before template loads. Status text lives in the shell
 * together with the scene, command and choreography it belongs to, and readers compare those with
 * the present ones to drop a line that has gone stale. The callbacks capture state and shell by
 * reference, so neither struct may outlive them.
 */
#include "editor/shell/studio_lab_link.h"

#include <utility>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/features/matchup_caption.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "editor/workspace_bridge.h"

namespace quor::editor {

namespace lab {

LabLiveLink studio_live_link(EditorState& state) {
    LabLiveLink link;
    link.push_workspace = [&state] { return sync_push_jov_workspace(state); };
    // Queues without telling the caller the outcome; offer_command does the same but turns the
    // returned id into an answer, where 0 means the command was not taken.
    link.queue_command = [&state](std::string_view command, std::string payload) {
        state.features.live_server.enqueue_command(std::string(command), std::move(payload));
    };
    link.offer_command = [&state](std::string_view command, std::string payload) {
        return state.features.live_server.enqueue_command(std::string(command), std::move(payload)) != 0;
    };
    link.navigate = [&state](std::string_view route) { navigate_embedded_live_game(state, route); };
    link.delivery = [&state] {
        const jov::JovLiveGameServer& server = state.features.live_server;
        // The record keeps the last post after the server stops; no game is connected to a stopped server.
        const bool running = server.is_running();
        return LiveDelivery{running, running && server.latest_telemetry().connected, server.pending_command_count(),
                            server.newest_command_id()};
    };
    link.run_page_script = [&state](std::string_view script) {
        // The visibility check also proves that web_view is set and attached, which the next line
        // relies on. False means the script did not run.
        if (!is_live_game_viewport_visible(state)) return false;
        state.session.web_view->eval_js(std::string(script));
        return true;
    };
    return link;
}

LabStageTarget studio_stage_target(EditorState& state, StudioShell* shell, const RendererLink* renderer) {
    // Calls the two-argument overload for the plain target. Without a shell its callbacks stay as
    // they come from there, with no guard added.
    LabStageTarget target = studio_stage_target(state, renderer);
    if (shell == nullptr) return target;
    StudioShell& guarded = *shell;
    target.unsaved_work = [&state, &guarded] { return has_unsaved_work(state, guarded); };
    target.ask_to_load = [&state, &guarded](ProjectTemplate tpl) {
        request_guarded_action(state, guarded, PendingDirtyAction::LoadTemplate, "", tpl);
    };
    return target;
}

bool template_load_cleared(EditorState& state, StudioShell* shell, ProjectTemplate tpl) {
    // The template already loaded needs no load, so unsaved work does not stand in the way.
    if (state.document.current_template == static_cast<std::uint8_t>(tpl)) return true;
    LabStageTarget target = studio_stage_target(state, shell, nullptr);
    // A target that has no unsaved_work callback has nothing to ask, and the operation goes ahead.
    if (!target.unsaved_work || !target.unsaved_work()) return true;
    if (target.ask_to_load) target.ask_to_load(tpl);
    // The caller must stop here: the load is now the guard's to make, if the user's answer allows
    // it.
    return false;
}

// Stale lines are hidden, not erased: the shell is const here and its fields keep their values. A
// check whose pointer is not connected is skipped.
LabStatus studio_status(const StudioShell& shell) {
    // A line written over a scene another has replaced since is the old scene's.
    if (shell.scene_serial != nullptr && *shell.scene_serial != shell.build_status_scene) return LabStatus{};
    // A line that tells of a choreography ends when it does (or another takes its place).
    if (shell.build_status_choreography && shell.features != nullptr &&
        (shell.features->choreo_launches != *shell.build_status_choreography || !choreography_under_way(*shell.features)))
        return LabStatus{};
    return LabStatus{shell.build_status_ok, shell.build_status, shell.build_status_en, shell.build_status_tr,
                     shell.build_status_choreography};
}

void set_studio_status(StudioShell& shell, bool ok, std::string message) {
    write_studio_status(shell, ok, std::move(message));
}

void set_studio_status(StudioShell& shell, const LabStatus& status) {
    write_studio_status(shell, status.ok, status.text, status.text_en, status.text_tr);
    // Set after the write, so that what remains is this status's own launch, or none.
    shell.build_status_choreography = status.choreography_launch;
}

std::optional<std::string> studio_status_delivery_note(const StudioShell& shell, const LiveDelivery& delivery,
                                                       Language lang) {
    // With a status written after command 7, the note shows while 7 is the newest id; once command
    // 8 is queued there is none.
    if (delivery.newest != shell.build_status_after_command) return std::nullopt;
    return delivery_note(delivery, lang);
}

bool step_studio_history(EditorState& state, StudioShell& shell, bool forward) {
    // The caption is taken on both sides of the step, because the step itself reports only that it
    // happened, not whether the match-up changed.
    const SceneCaption before = matchup_caption(state.features);
    if (!state.step_history(forward)) return false;
    const SceneCaption after = matchup_caption(state.features);
    // A step that leaves the match-up alone still counts as done, but the status line keeps what
    // it says.
    if (after == before) return true;
    const std::string codes = after.home_code + " \xE2\x80\x93 " + after.away_code;
    // Each line is built in steps: GCC 12 misreads the bounds of a short string joined in one expression.
    std::string english = forward ? "\xE2\x86\xB7 Redone" : "\xE2\x86\xB6 Undone";
    english += ": scene and scoreboard show " + codes + " again; the match goes on";
    std::string turkish = forward ? "\xE2\x86\xB7 Yinelendi" : "\xE2\x86\xB6 Geri al\xC4\xB1nd\xC4\xB1";
    turkish += ": sahne ve skorbord yeniden " + codes + "; ma\xC3\xA7 s\xC3\xBCr\xC3\xBCyor";
    LabStatus status;
    set_status_in_both(status, StampPlace::End, true, english, turkish, state.language);
    set_studio_status(shell, status);
    return true;
}

}  // namespace lab
}  // namespace quor::editor
