// Starting a project build from the studio and reporting its end.
#pragma once

#include <string>

#include "editor/texts/ui_texts.h"
#include "engine/project/build_runner.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
class EmbeddedGameViewport;

/// The completion text: "<label> failed (exit N)", "<label> succeeded (S.Ss)" or, after a live reload,
/// "<label> (S.Ss) — Live game reloaded!" (Turkish when asked); at most 159 bytes.
std::string build_completion_message(const ProjectBuildCompletion& completion, Language language, bool live_reloaded);

/// Saves the modified code tabs, then starts the build; false with a toast when no project is open, a
/// save fails or the build does not start.
bool trigger_project_build(EditorState& state, StudioShell& shell, ProjectBuildRunner& runner, ProjectBuildKind kind);

/// Reports a finished build once: the status line, the toast and (on success) the chime; reloads the
/// web view when the build fed the live game being shown.
void poll_project_build_completion(EditorState& state, StudioShell& shell, ProjectBuildRunner& runner,
                                   EmbeddedGameViewport* web_view);

}  // namespace quor::editor
