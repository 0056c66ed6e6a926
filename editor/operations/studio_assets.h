// Files dropped on the studio window or picked for import: what each kind of file becomes.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/math.h"

namespace quor {
struct DiskAssetEntry;
}

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// A folder opens as the project; by extension a mesh (.glb, .gltf, .obj) is placed, a prefab stamped, a
/// scene loaded, an image applied as a texture set to the selection, a WAV file loaded as a clip (and put
/// on the selected entity's sound emitter), a material applied to the selection; anything else is refused
/// with a toast. The drop position is the base of a placement (the camera's target without one).
bool handle_dropped_file(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                         const RendererLink* renderer, std::optional<DVec3> drop_position);

/// Copies an outside file into the open project's folder of its kind, then uses the copy as a drop
/// would; without a project the file is used in place. True once the copy exists.
bool import_asset_file_to_project(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                                  const RendererLink* renderer);

/// Makes the texture set "custom:<slug>" of an image, uploads it when a renderer is given and, when
/// asked, gives it to the selection; false with a toast when the image cannot be read.
bool load_custom_pbr_texture_file(EditorState& state, const std::filesystem::path& path, const RendererLink* renderer,
                                  bool apply);

/// Registers a WAV file as the clip "wav:<slug>", plays it when asked and the sound device is ready, and
/// when asked puts it on the selected entity's sound emitter (one is added when missing).
bool load_custom_audio_clip_file(EditorState& state, const std::filesystem::path& path, bool play, bool assign);

/// Gives the selection the values of a material file; true also when nothing was selected.
bool apply_material_asset_file(EditorState& state, const std::filesystem::path& path);

/// Writes the selected entity's material as "<slug>.quormat" into the project's assets/materials (the
/// studio's Materials folder without a writable project); false silently without a selection.
bool save_selected_material_asset(EditorState& state, const StudioShell& shell);

/// Writes the selected entity as "<slug>.quorprefab" into the project's assets/prefabs (the studio's
/// Prefabs folder without a writable project) and keeps it in the prefab list; false silently without a
/// selection, false with a toast when the file cannot be written.
bool save_selected_as_prefab(EditorState& state, const StudioShell& shell);

/// The action of a project file's card: a folder becomes the browsed folder, a scene opens behind the
/// unsaved-work guard, a mesh or prefab is placed at the camera's target, a texture set applied, a WAV played,
/// a shader or code file opened in the code editor, a material applied; any other file toasts its path and size.
void open_disk_asset_entry(EditorState& state, StudioShell& shell, const RendererLink* renderer,
                           const DiskAssetEntry& entry);

}  // namespace quor::editor
