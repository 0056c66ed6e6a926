// The studio's live-game link, stage target and shared status line, as the labs and the cockpit take them: the
// workspace push, the live game's command queue and the embedded view's navigation over the studio state; its scene,
// template and live-view mode with the shell's unsaved-changes guard in front of template loads.
#pragma once

#include <string>

#include "editor/labs/lab_kit.h"
#include "editor/shell/studio_stage_target.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

class EditorState;
struct RendererLink;
struct StudioShell;

namespace lab {

/// The studio's workspace push, the command queue of its live-game server and the embedded view's navigation.
LabLiveLink studio_live_link(EditorState& state);
/// The studio's scene as a stage target (editor/shell/studio_stage_target.h) with the shell's unsaved-changes guard
/// in front of template loads, when there is a shell: while the scene or a code file is unsaved, a stage's load is
/// parked behind the guard's question instead.
LabStageTarget studio_stage_target(EditorState& state, StudioShell* shell, const RendererLink* renderer);
/// Whether an operation that loads `tpl` unless exactly that template is loaded may go ahead: yes when it is
/// loaded or no unsaved work would be lost; else the shell's unsaved-changes guard (when there is a shell) is asked
/// to load it and the answer is no.
bool template_load_cleared(EditorState& state, StudioShell* shell, ProjectTemplate tpl);
/// The studio's shared status line (the self-drawn labs and the cockpit write it); none once another scene has
/// taken the place of the one it was written over.
LabStatus studio_status(const StudioShell& shell);
/// Writes the studio's shared status line.
void set_studio_status(StudioShell& shell, bool ok, std::string message);
/// Writes the studio's shared status line with the status's message in both languages, when it has them.
void set_studio_status(StudioShell& shell, const LabStatus& status);
/// The line beside the shared status that tells what became of the commands it may speak of (`delivery_note`),
/// while no command was queued after the status was written; none once a later command came, whose fate is not
/// the status's.
std::optional<std::string> studio_status_delivery_note(const StudioShell& shell, const LiveDelivery& delivery,
                                                       Language lang);

/// The studio's undo (redo when `forward`): one step of the history; when it brought another match-up back over the
/// scene, the shared status line says which, and that the match restarted for the last one goes on (it is not part
/// of the history). False when there was no step.
bool step_studio_history(EditorState& state, StudioShell& shell, bool forward);

}  // namespace lab
}  // namespace quor::editor
