// Times the import of a GLB held in memory (positions, normals, UVs, 32-bit indices) at 50,000 and 25,000
// triangles, against the glTF parser's own load of the same bytes followed by the asset built straight
// from the arrays (vertex fill, bounds, LODs). The imported asset must equal the anchor's.
#include <tiny_gltf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

#include "bench/bench_command_line.h"
#include "engine/assets/gltf/gltf_import.h"
#include "tests/assets/gltf_fixture.h"

namespace {

// The same mesh held twice: as plain arrays, from which the anchor fills its asset, and packed as
// a GLB, which both the parser and the importer read. A change to one form must reach the other,
// or the comparison in run() fails.
struct Grid {
    std::vector<float> positions, normals, uvs;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint8_t> glb;
};

// A cols x rows grid of quads: 2 cols rows triangles over (cols + 1) x (rows + 1) shared vertices.
Grid make_grid(std::uint32_t cols, std::uint32_t rows) {
    using quor::testing::GltfFixture;
    Grid g;
    for (std::uint32_t y = 0; y <= rows; ++y) {
        for (std::uint32_t x = 0; x <= cols; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            g.positions.insert(g.positions.end(), {fx, 0.1f * std::sin(fx * 0.3f) * std::cos(fy * 0.2f), fy});
            g.normals.insert(g.normals.end(), {0.0f, 1.0f, 0.0f});
            // Because x and y run up to and including cols and rows, u and v reach exactly 1 at
            // the far edges (x = 125 of 125 gives 1.0). Neither count may be zero.
            g.uvs.insert(g.uvs.end(), {fx / cols, fy / rows});
        }
    }
    for (std::uint32_t y = 0; y < rows; ++y) {
        for (std::uint32_t x = 0; x < cols; ++x) {
            // A row holds cols + 1 vertices, so that is the step to the vertex below. With cols =
            // 125, the first quad has a = 0, b = 1, c = 126, d = 127 and gives triangles 0, 126, 1
            // and 1, 126, 127, which share the edge from b to c.
            const std::uint32_t a = y * (cols + 1) + x, b = a + 1, c = a + cols + 1, d = c + 1;
            g.indices.insert(g.indices.end(), {a, c, b, b, c, d});
        }
    }
    GltfFixture f;
    // Each add returns the number by which the mesh's JSON refers to that data, so the arrays go
    // in before the mesh.
    const int pos = f.add_floats(g.positions, "VEC3", 3);
    const int nrm = f.add_floats(g.normals, "VEC3", 3);
    const int uv = f.add_floats(g.uvs, "VEC2", 2);
    const int idx = f.add_scalars(g.indices, 5125);
    f.add_mesh(nlohmann::json::array(
        {{{"attributes", {{"POSITION", pos}, {"NORMAL", nrm}, {"TEXCOORD_0", uv}}}, {"indices", idx}}}));
    g.glb = f.glb();
    return g;
}

// Image callback for the anchor's parser: it decodes nothing and reports success, so no image work
// counts towards the anchor's time.
bool no_images(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// The outcome for one grid size. `same` starts false, so a run() that returns early on a failed
// load makes the program exit with 1.
struct Result {
    double best_ms = 0.0;
    double anchor_ms = 0.0;
    std::size_t triangles = 0;
    bool same = false;
};

// Times the anchor and then the import, keeping the fastest of `runs` passes for each, and
// compares the assets of the last passes outside the timed spans. `runs` must be at least 1, as
// the imported asset is read after the loops.
Result run(std::uint32_t cols, std::uint32_t rows, int runs) {
    const Grid g = make_grid(cols, rows);
    Result r;
    quor::MeshAsset direct;
    double anchor_best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        tinygltf::TinyGLTF loader;
        loader.SetImageLoader(&no_images, nullptr);
        tinygltf::Model model;
        std::string err, warn;
        if (!loader.LoadBinaryFromMemory(&model, &err, &warn, g.glb.data(), static_cast<unsigned int>(g.glb.size()))) {
            std::printf("anchor parse failed: %s\n", err.c_str());
            return r;
        }
        // Starts from an empty asset, so nothing of the previous pass carries over. The values
        // come from the grid's arrays; the parsed model adds only its load time.
        direct = quor::MeshAsset{};
        direct.vertices.resize(g.positions.size() / 3);
        for (std::size_t v = 0; v < direct.vertices.size(); ++v) {
            direct.vertices[v].position = {g.positions[3 * v], g.positions[3 * v + 1], g.positions[3 * v + 2]};
            direct.vertices[v].normal = {g.normals[3 * v], g.normals[3 * v + 1], g.normals[3 * v + 2]};
            direct.vertices[v].uv = {g.uvs[2 * v], g.uvs[2 * v + 1]};
        }
        direct.indices = g.indices;
        // Bounds and LODs take no arguments and work from the asset's own data, so they follow the
        // vertex and index fill.
        direct.recompute_bounds();
        direct.generate_lods();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        anchor_best = std::min(anchor_best, ms);
    }
    double best = 1e30;
    std::optional<quor::MeshAsset> asset;
    for (int i = 0; i < runs; ++i) {
        asset.reset();  // the previous run's asset goes first, as the anchor's does
        const auto start = std::chrono::steady_clock::now();
        asset = quor::load_gltf_bytes("grid", g.glb);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!asset) {
            std::printf("import failed\n");
            return r;
        }
        // The variable's presence is enough, even with an empty value. Printing happens after the
        // time is taken and does not count.
        if (std::getenv("QUOR_BENCH_VERBOSE")) std::printf("run %d: %.3f ms\n", i, ms);
        best = std::min(best, ms);
    }
    r.best_ms = best;
    r.anchor_ms = anchor_best;
    r.triangles = asset->indices.size() / 3;
    // The level counts are compared first, and the loop stops at the first mismatch, so no index
    // runs past the shorter list.
    bool lods = asset->lods.size() == direct.lods.size();
    for (std::size_t i = 0; lods && i < direct.lods.size(); ++i) {
        lods = asset->lods[i].level == direct.lods[i].level && asset->lods[i].vertices == direct.lods[i].vertices &&
               asset->lods[i].indices == direct.lods[i].indices;
    }
    r.same = asset->vertices == direct.vertices && asset->indices == direct.indices &&
             asset->bounds.min == direct.bounds.min && asset->bounds.max == direct.bounds.max && lods;
    return r;
}

constexpr std::string_view kProgram = "bench_gltf_import";

void print_usage(std::ostream& out) {
    out << "Usage: bench_gltf_import\n"
        << "       bench_gltf_import --help | --version\n"
        << "Times the import of a GLB held in memory (positions, normals, UVs, 32-bit indices) at 50,000 and 25,000\n"
        << "triangles, against the glTF parser's own load of the same bytes followed by the asset built straight\n"
        << "from the arrays (vertex fill, bounds, LODs). The imported asset must equal the anchor's.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    constexpr int runs = 20;
    // Two triangles per quad: 2 * 125 * 200 = 50,000 and 2 * 125 * 100 = 25,000. Only the row
    // count changes between them.
    const Result full = run(125, 200, runs);
    const Result half = run(125, 100, runs);
    for (const Result* r : {&full, &half}) {
        std::printf("glb import, %zu triangles: best %.3f ms; anchor (parser load + asset from arrays): best %.3f ms; "
                    "%.2fx the anchor (goal <= 1.3x), %s\n",
                    r->triangles, r->best_ms, r->anchor_ms, r->best_ms / r->anchor_ms, r->same ? "identical" : "DIFFERENT");
    }
    // Shows how the import's cost grows with size: 10 ms against 5 ms would print 2.00x, and a
    // higher figure means time grows faster than the triangle count.
    std::printf("glb import, full size / half size: %.2fx (linear: 2.0)\n", full.best_ms / half.best_ms);
    // Only a difference in the assets fails the program; missing the time goal is printed but
    // leaves the exit code at 0.
    return full.same && half.same ? 0 : 1;
}
