// The project workspace around the scene: opening the last project or the football game's folder at start-up,
// and new projects and scenes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/session/project_browsing.h"
#include "engine/scene/scene.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// Start-up: the last project when it still exists, else the football game's folder; false when neither
/// opened (the caller then shows a template).
bool init_project_workspace(EditorState& state, StudioShell& shell, const std::filesystem::path& program_path,
                            const RendererLink* renderer);

/// Opens the football game's folder found near the studio; otherwise the hub opens with a toast.
bool open_quorjov_project(EditorState& state, StudioShell& shell, const RendererLink* renderer);

/// The starter scene of a new project: 0 (or less) the empty scene with ground, player cube and key
/// light; 1..6 the templates 0..5 (6 and above build template 5).
Scene new_project_starter_scene(EditorState& state, std::string_view scene_name, int starter);
/// The clean scene of the new-scene modal: the empty starter's sky and one 50 m ground plane.
Scene new_clean_scene(std::string_view name);

/// Creates <parent>/<slug of name> with its manifest and main scene and opens it; false with a toast and
/// nothing changed when it cannot be made.
bool create_and_open_new_project(EditorState& state, StudioShell& shell, const std::filesystem::path& parent,
                                 std::string_view name, std::string_view bundle_id, int starter,
                                 const RendererLink* renderer);
/// Writes a new scene file into the project (or the default project folder when none is open), clean or
/// a copy of the current scene, and switches to it; false with a toast on failure.
bool create_and_open_new_scene(EditorState& state, StudioShell& shell, std::string_view name, bool clean,
                               const RendererLink* renderer);

}  // namespace quor::editor
