// The Content Browser's built-in views as data: the card grid's column count, the swatches of the procedural PBR
// presets, the six full material presets, and what spawning a registry mesh from a card places in the scene.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace quor {
class AssetRegistry;
class Scene;
}  // namespace quor

namespace quor::editor {

/// Columns of a card grid: floor(max(available width, 220) / pitch), at least 1.
int browser_grid_columns(float available_width, float pitch);

/// The swatch of a PBR texture preset (0..7); the eighth preset shows the first one's.
Rgba pbr_preset_swatch(std::uint8_t preset);

/// One complete material a card applies.
struct BrowserMaterialPreset {
    std::string_view label;
    MaterialPbr material;  ///< the swatch is its base colour
};
const std::array<BrowserMaterialPreset, 6>& browser_material_presets();

/// The mesh reference of a registry name: the primitives cube, sphere, cylinder, plane and the vehicle body by their
/// kind, every other name (also "capsule" and "wheel") as an asset reference of that name.
MeshRef browser_mesh_ref(std::string_view registry_name);

/// Spawns the registry mesh `registry_name` 1 m above `target` with the mesh's own material; a skinned mesh starts
/// playing clip "Run" in a loop. Returns the new id, 0 when the registry holds no such mesh.
std::uint64_t spawn_browser_mesh(Scene& scene, const AssetRegistry& assets, std::string_view registry_name,
                                 const DVec3& target);

}  // namespace quor::editor
