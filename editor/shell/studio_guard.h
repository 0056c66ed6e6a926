// What goes through the unsaved-changes guard: running the parked action once the guard is answered, opening a
// workspace, a scene file or the football project behind it, and the native dialogs' answers that open one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/session/unsaved_guard.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Parks the action; with unsaved work the guard's modal opens, otherwise quit, new project, new scene and hub
/// run at once and opening a file or a template waits for the end of the frame.
void request_guarded_action(EditorState& state, StudioShell& shell, PendingDirtyAction action, std::string path,
                            ProjectTemplate tpl);
/// Runs and clears the parked action (the guard closes first). A new scene that cannot be made opens its modal
/// again with the typed values.
void execute_pending_dirty_action(EditorState& state, StudioShell& shell);

/// "Discard Changes": the code tabs' modified marks are forgotten and, unless the parked action quits, the scene goes
/// back to what its file holds (or, without a file or when the file no longer reads, to its template), play stopped.
void discard_unsaved_work(EditorState& state, StudioShell& shell);
/// "Save & Continue": writes every modified, complete code tab of a writable project, then the scene to its
/// own file or else to "autosave.quorproj" beside the export folder. True when everything that needed
/// saving was saved; otherwise a toast names what failed and the caller keeps the guard open.
bool guard_save_all(EditorState& state, StudioShell& shell);

/// How a guarded opening of a workspace ended.
enum class WorkspaceOpenResult : std::uint8_t { Opened, Failed, Parked };
/// Opens a folder or scene file at once when nothing is unsaved; otherwise parks the opening behind the
/// unsaved-changes guard (opening closes every code tab and may replace the scene).
WorkspaceOpenResult open_workspace_guarded(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                                           bool football_tab);
/// Loads a scene or project file as the scene at once when nothing is unsaved; otherwise parks the loading
/// behind the unsaved-changes guard.
WorkspaceOpenResult open_scene_file_guarded(EditorState& state, StudioShell& shell, const std::filesystem::path& path);
/// open_quorjov_project behind the same guard.
WorkspaceOpenResult open_quorjov_guarded(EditorState& state, StudioShell& shell);

/// Acts on a waiting dialog answer: opens the folder, loads the scene, saves the scene under the path
/// (".quorscene" added when it has no extension) or hands the file to the asset import.
void poll_pending_project_dialog(EditorState& state, StudioShell& shell);

}  // namespace quor::editor
