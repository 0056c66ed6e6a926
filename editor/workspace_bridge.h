// The football workspace bridge: the push that writes the studio's workspace groups to the file the web game
// reads, and the pull that takes a saved workspace back into the studio and its lab directors. Both reach across
// the studio's parts (the features, the document, the plugins' live game hook, the views and the log).
#pragma once

#include <span>
#include <string_view>

namespace quor::jov {
class JovProjectWorkspace;
}  // namespace quor::jov

namespace quor::editor {

class EditorState;
struct RendererLink;
struct WorkspacePullRun;

/// One step of the pull or the push over `Run` (what the step works on): its name, the groups it reads and the
/// groups it writes (keys parted by spaces), and what it does.
template <class Run>
struct WorkspaceStep {
    std::string_view name;
    std::string_view reads;
    std::string_view writes;
    void (*run)(Run& run);
};

/// One step of the pull once a document is loaded, over the loaded document and the studio: the groups it reads and
/// the groups of the studio's document it writes ("every group" and "every lab group" for the whole table,
/// "revision" for the header's).
using WorkspacePullStep = WorkspaceStep<WorkspacePullRun>;

/// The pull's steps in the order they run.
std::span<const WorkspacePullStep> workspace_pull_steps();
/// Runs the given steps over the studio with a loaded document (the pull runs all of workspace_pull_steps()).
void run_workspace_pull_steps(EditorState& state, const jov::JovProjectWorkspace& doc, const RendererLink* renderer,
                              std::span<const WorkspacePullStep> steps);

/// One step of the push before the document is built, over the studio: the groups of the studio's document it reads
/// and those it refreshes from the studio's objects.
using WorkspacePushStep = WorkspaceStep<EditorState>;

/// The push's steps in the order they run.
std::span<const WorkspacePushStep> workspace_push_steps();
/// The document the push writes: the studio's groups as it holds them once the given steps refreshed the groups the
/// push summarises from the studio objects, with the push's header; its revision is the caller's.
jov::JovProjectWorkspace workspace_push_document(EditorState& state, std::span<const WorkspacePushStep> steps);
/// The same through every step of workspace_push_steps().
jov::JovProjectWorkspace workspace_push_document(EditorState& state);
/// The pull's steps once a document is loaded: every group, the labs' directors, the home squad, the revision and
/// the studio views.
void take_workspace_document(EditorState& state, const jov::JovProjectWorkspace& doc, const RendererLink* renderer);

/// Builds the football workspace document from the studio (raising the revision), saves it atomically, tells the
/// shown live game and toasts; false when the save failed.
bool sync_push_jov_workspace(EditorState& state);
/// Loads the football workspace file into the studio: every group, the labs' directors, the home squad, the
/// revision and the studio views. False, with nothing changed, when there is no loadable file: a missing one is
/// reported unless `quiet`, a refused one always (its reason also stays in `features.workspace_pull_problem`).
bool sync_pull_jov_workspace(EditorState& state, const RendererLink* renderer, bool quiet);

}  // namespace quor::editor
