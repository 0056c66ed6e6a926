/*
 * Packs corner positions into the fixture as unindexed floats, and imports a fixture by way of the
 * GLB bytes that glb() writes.
 */
#include "tests/assets/gltf_import_helpers.h"

#include <cstdint>
#include <vector>

#include "engine/assets/gltf/gltf_import.h"

namespace quor::testing {

int add_triangles(GltfFixture& f, std::size_t n) {
    std::vector<float> p;
    for (std::size_t t = 0; t < n; ++t) {
        const auto x = static_cast<float>(t);
        // Triangle 2 gets the corners (2,0,0), (3,0,0) and (2,1,0).
        p.insert(p.end(), {x, 0, 0, x + 1, 0, 0, x, 1, 0});
    }
    return f.add_floats(p, "VEC3", 3);
}

std::optional<MeshAsset> import_glb(const GltfFixture& f, std::string* error, std::string_view name) {
    const std::vector<std::uint8_t> bytes = f.glb();
    return load_gltf_bytes(name, bytes, error);
}

}  // namespace quor::testing
