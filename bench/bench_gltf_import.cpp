// Times the import of a 50,000-triangle GLB held in memory (positions, normals, UVs, 32-bit indices).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/gltf_import.h"
#include "tests/assets/gltf_fixture.h"

int main() {
    using quor::testing::GltfFixture;
    // A 125 x 200 grid of quads: 50,000 triangles over 126 x 201 shared vertices.
    constexpr std::uint32_t cols = 125, rows = 200;
    std::vector<float> positions, normals, uvs;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t y = 0; y <= rows; ++y) {
        for (std::uint32_t x = 0; x <= cols; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            positions.insert(positions.end(), {fx, 0.1f * std::sin(fx * 0.3f) * std::cos(fy * 0.2f), fy});
            normals.insert(normals.end(), {0.0f, 1.0f, 0.0f});
            uvs.insert(uvs.end(), {fx / cols, fy / rows});
        }
    }
    for (std::uint32_t y = 0; y < rows; ++y) {
        for (std::uint32_t x = 0; x < cols; ++x) {
            const std::uint32_t a = y * (cols + 1) + x, b = a + 1, c = a + cols + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    GltfFixture f;
    const int pos = f.add_floats(positions, "VEC3", 3);
    const int nrm = f.add_floats(normals, "VEC3", 3);
    const int uv = f.add_floats(uvs, "VEC2", 2);
    const int idx = f.add_scalars(indices, 5125);
    f.add_mesh(nlohmann::json::array(
        {{{"attributes", {{"POSITION", pos}, {"NORMAL", nrm}, {"TEXCOORD_0", uv}}}, {"indices", idx}}}));
    const std::vector<std::uint8_t> glb = f.glb();

    constexpr int runs = 20;
    // Anchor: the same asset built straight from the arrays (vertex fill, bounds, LODs), no parsing.
    double anchor_best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        quor::MeshAsset direct;
        direct.vertices.resize(positions.size() / 3);
        for (std::size_t v = 0; v < direct.vertices.size(); ++v) {
            direct.vertices[v].position = {positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]};
            direct.vertices[v].normal = {normals[3 * v], normals[3 * v + 1], normals[3 * v + 2]};
            direct.vertices[v].uv = {uvs[2 * v], uvs[2 * v + 1]};
        }
        direct.indices = indices;
        direct.recompute_bounds();
        direct.generate_lods();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        anchor_best = std::min(anchor_best, ms);
    }
    double best = 1e30, total = 0.0;
    std::size_t triangles = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto asset = quor::load_gltf_bytes("grid", glb);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!asset) {
            std::printf("import failed\n");
            return 1;
        }
        triangles = asset->indices.size() / 3;
        if (std::getenv("QUOR_BENCH_VERBOSE")) std::printf("run %d: %.3f ms\n", i, ms);
        best = std::min(best, ms);
        total += ms;
    }
    std::printf("anchor (asset built from arrays, bounds + LODs): best %.3f ms\n", anchor_best);
    std::printf("glb import: %zu triangles, %zu bytes: best %.3f ms (%.2fx anchor), mean %.3f ms over %d runs\n",
                triangles, glb.size(), best, best / anchor_best, total / runs, runs);
    return 0;
}
