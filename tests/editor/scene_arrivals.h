// Every way another scene arrives in the studio, one row each, for the tests that hold what the old scene ran
// against each of them: a new way is a new row here, and every such test meets it.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace quor::editor {

class EditorState;
struct StudioShell;

namespace testing {

struct SceneArrival {
    const char* name;
    std::function<bool(EditorState&, StudioShell&)> go;
    /// What the way needs before the old scene is dressed: the step an undo or redo crosses.
    std::function<void(EditorState&)> before = [](EditorState&) {};
};

/// The ways, over what they need made in `folder` first (a saved cage scene, a project the hub opens, the
/// football game's folder) and the cage saved in the quick slot: templates, a scene file, the hub, a new scene, a
/// new project, Open JOV over the stadium shown, F9, an undo and a redo that cross to another venue.
std::vector<SceneArrival> every_scene_arrival(const std::filesystem::path& folder);

}  // namespace testing
}  // namespace quor::editor
