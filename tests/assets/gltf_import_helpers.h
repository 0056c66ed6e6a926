// Small steps the glTF importer's tests share: component type numbers, a row of triangles, an import of the
// fixture's GLB bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/mesh_asset.h"
#include "tests/assets/gltf_fixture.h"

namespace quor::testing {

inline constexpr int kU8 = 5121, kU16 = 5123, kU32 = 5125, kF32 = 5126;

/// n triangles as separate corners (3n vertices) along +x; returns the POSITION accessor.
int add_triangles(GltfFixture& f, std::size_t n);

/// The fixture's document imported from its GLB bytes under `name`.
std::optional<MeshAsset> import_glb(const GltfFixture& f, std::string* error, std::string_view name = "car");

}  // namespace quor::testing
