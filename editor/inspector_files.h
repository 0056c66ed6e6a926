// The inspector's "Prefab" and "Save .quormat" buttons: the selected entity's prefab or material written as a
// document into the project's assets, or the studio folder without a writable project.
#pragma once

#include <filesystem>

namespace quor::editor {

class EditorState;

/// Folder for saved materials ("materials") or prefabs ("prefabs"): the project folder (the root's parent when the
/// root names a file) joined with "assets" and the kind, when a project is open and that folder is a folder; else
/// the studio folder joined with "Materials" or "Prefabs".
std::filesystem::path inspector_asset_folder(const std::filesystem::path& project_root, bool prefab);

/// Writes the selected entity's material as "<slug>.quormat" (named after the entity + " Mat"); false silently
/// without a selection, false with a toast when the write fails.
bool save_selected_material_asset(EditorState& state);
/// Adds the selected entity's prefab to the studio's prefabs and writes it as "<slug>.quorprefab"; false silently
/// without a selection, false with a toast when the write fails.
bool save_selected_as_prefab(EditorState& state);

}  // namespace quor::editor
