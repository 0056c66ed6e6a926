// Files dropped on the studio window or picked for import: what each kind of file becomes.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/math.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// A folder opens as the project; by extension a mesh (.glb, .gltf, .obj) is placed, a prefab stamped, a
/// scene loaded, an image applied as a texture set to the selection; anything else is refused with a
/// toast. The drop position is the base of a placement (the camera's target without one).
bool handle_dropped_file(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                         const RendererLink* renderer, std::optional<DVec3> drop_position);

}  // namespace quor::editor
