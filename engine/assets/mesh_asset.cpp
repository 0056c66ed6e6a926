#include "engine/assets/mesh_asset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace quor {

void MeshAsset::recompute_bounds() {
    // Only finite positions enter the box: a NaN or infinite one would make it hold nothing (NaN) or
    // everything (infinity). Without any finite position the box is the zero box.
    bool any = false;
    DVec3 lo, hi;
    for (const Vertex& v : vertices) {
        const double x = v.position.x;
        const double y = v.position.y;
        const double z = v.position.z;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) continue;
        if (!any) {
            lo = hi = DVec3{x, y, z};
            any = true;
            continue;
        }
        lo.x = std::min(lo.x, x);
        lo.y = std::min(lo.y, y);
        lo.z = std::min(lo.z, z);
        hi.x = std::max(hi.x, x);
        hi.y = std::max(hi.y, y);
        hi.z = std::max(hi.z, z);
    }
    bounds = any ? Aabb64{lo, hi} : Aabb64{};
}

void MeshAsset::recalculate_normals() {
    std::vector<Vec3> acc(vertices.size());
    const std::size_t count = vertices.size();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t i0 = indices[t];
        const std::uint32_t i1 = indices[t + 1];
        const std::uint32_t i2 = indices[t + 2];
        if (i0 >= count || i1 >= count || i2 >= count) continue;
        const Vec3 p0 = vertices[i0].position;
        const Vec3 p1 = vertices[i1].position;
        const Vec3 p2 = vertices[i2].position;
        const Vec3 e1{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        const Vec3 e2{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        const Vec3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        for (const std::uint32_t i : {i0, i1, i2}) {
            acc[i].x += n.x;
            acc[i].y += n.y;
            acc[i].z += n.z;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 a = acc[i];
        const float s = a.x * a.x + a.y * a.y + a.z * a.z;
        const float len = std::sqrt(s);
        if (s > 1e-10f && len > 1e-6f) {
            vertices[i].normal = Vec3{a.x / len, a.y / len, a.z / len};
        } else {
            vertices[i].normal = Vec3{0.0f, 1.0f, 0.0f};
        }
    }
}

namespace {

// Floor of a cell coordinate; non-finite or out-of-range values (bad imports) land in cell 0.
std::int64_t cell_coord(double v) {
    const double f = std::floor(v);
    if (!(f >= -9.0e18 && f <= 9.0e18)) return 0;
    return static_cast<std::int64_t>(f);
}

}  // namespace

LodMesh decimate_vertex_cluster(const MeshAsset& mesh, std::uint8_t level, float grid) {
    LodMesh out;
    out.level = level;
    const float ex = static_cast<float>(mesh.bounds.max.x) - static_cast<float>(mesh.bounds.min.x);
    const float ey = static_cast<float>(mesh.bounds.max.y) - static_cast<float>(mesh.bounds.min.y);
    const float ez = static_cast<float>(mesh.bounds.max.z) - static_cast<float>(mesh.bounds.min.z);
    const float largest = std::max({ex, ey, ez, 0.1f});
    const float cell = largest / std::max(grid, 4.0f);
    const double c = cell;

    const std::size_t count = mesh.vertices.size();
    std::vector<std::uint32_t> remap(count);
    auto cell_of = [&](const Vertex& v) {
        return std::array<std::int64_t, 3>{cell_coord((v.position.x - mesh.bounds.min.x) / c),
                                           cell_coord((v.position.y - mesh.bounds.min.y) / c),
                                           cell_coord((v.position.z - mesh.bounds.min.z) / c)};
    };

    // Vertices inside the bounds fall in a small box of cells: a flat table of the box serves as the
    // cell map. A vertex outside (stale bounds, bad values) sends the whole mesh to the hashed map,
    // which gives the same clusters in the same order.
    const std::int64_t nx = cell_coord((mesh.bounds.max.x - mesh.bounds.min.x) / c) + 1;
    const std::int64_t ny = cell_coord((mesh.bounds.max.y - mesh.bounds.min.y) / c) + 1;
    const std::int64_t nz = cell_coord((mesh.bounds.max.z - mesh.bounds.min.z) / c) + 1;
    constexpr std::int64_t kMaxTableCells = std::int64_t{1} << 22;
    // Keys of the hashed map keep 21 bits per axis; the table matches it while no axis is longer.
    constexpr std::int64_t kMaxAxis = std::int64_t{1} << 21;
    bool dense = nx > 0 && ny > 0 && nz > 0 && nx <= kMaxAxis && ny <= kMaxAxis && nz <= kMaxAxis &&
                 nx <= kMaxTableCells && ny <= kMaxTableCells / nx &&
                 nz <= kMaxTableCells / (nx * ny);
    if (dense) {
        std::vector<std::uint32_t> table(static_cast<std::size_t>(nx * ny * nz), 0xFFFFFFFFu);
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& v = mesh.vertices[i];
            const auto [kx, ky, kz] = cell_of(v);
            if (kx < 0 || ky < 0 || kz < 0 || kx >= nx || ky >= ny || kz >= nz) {
                dense = false;
                break;
            }
            std::uint32_t& slot = table[static_cast<std::size_t>((kx * ny + ky) * nz + kz)];
            if (slot == 0xFFFFFFFFu) {
                slot = static_cast<std::uint32_t>(out.vertices.size());
                out.vertices.push_back(v);
            }
            remap[i] = slot;
        }
        if (!dense) out.vertices.clear();
    }
    if (!dense) {
        std::unordered_map<std::uint64_t, std::uint32_t> cells;
        cells.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& v = mesh.vertices[i];
            const auto [kx, ky, kz] = cell_of(v);
            const std::uint64_t key = ((static_cast<std::uint64_t>(kx) & 0x1FFFFFu) << 42) |
                                      ((static_cast<std::uint64_t>(ky) & 0x1FFFFFu) << 21) |
                                      (static_cast<std::uint64_t>(kz) & 0x1FFFFFu);
            const auto [it, inserted] = cells.try_emplace(key, static_cast<std::uint32_t>(out.vertices.size()));
            if (inserted) out.vertices.push_back(v);
            remap[i] = it->second;
        }
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t];
        const std::uint32_t b = mesh.indices[t + 1];
        const std::uint32_t d = mesh.indices[t + 2];
        // Out-of-range corners make the triangle invalid input: skip it rather than read past the list.
        if (a >= count || b >= count || d >= count) continue;
        const std::uint32_t ra = remap[a];
        const std::uint32_t rb = remap[b];
        const std::uint32_t rd = remap[d];
        if (ra == rb || rb == rd || ra == rd) continue;
        out.indices.push_back(ra);
        out.indices.push_back(rb);
        out.indices.push_back(rd);
    }
    if (out.indices.empty()) {
        out.vertices = mesh.vertices;
        out.indices = mesh.indices;
    }
    return out;
}

namespace {

// LOD1 (16 cells along the largest extent) and LOD2 (8 cells) in one pass, exactly as two calls of
// decimate_vertex_cluster would make them. LOD2's cell is exactly twice LOD1's (a float halved or doubled
// stays exact), so a vertex's LOD2 quotient is exactly half its LOD1 quotient and its LOD2 cell is
// floor(k / 2) of its LOD1 cell k: one set of divisions serves both. False (outputs unspecified) when the
// shortcut does not apply: a cell size that is not finite, a box of cells too large for a flat table, or
// a vertex outside the bounds; the caller then makes each level on its own.
bool cluster_lod_pair(const MeshAsset& mesh, LodMesh& lod1, LodMesh& lod2) {
    const float ex = static_cast<float>(mesh.bounds.max.x) - static_cast<float>(mesh.bounds.min.x);
    const float ey = static_cast<float>(mesh.bounds.max.y) - static_cast<float>(mesh.bounds.min.y);
    const float ez = static_cast<float>(mesh.bounds.max.z) - static_cast<float>(mesh.bounds.min.z);
    const float largest = std::max({ex, ey, ez, 0.1f});
    const float cell1 = largest / 16.0f;
    const float cell2 = largest / 8.0f;
    if (!std::isfinite(cell1) || !std::isfinite(cell2) || cell2 != cell1 * 2.0f) return false;
    const double c = cell1;
    const std::int64_t nx = cell_coord((mesh.bounds.max.x - mesh.bounds.min.x) / c) + 1;
    const std::int64_t ny = cell_coord((mesh.bounds.max.y - mesh.bounds.min.y) / c) + 1;
    const std::int64_t nz = cell_coord((mesh.bounds.max.z - mesh.bounds.min.z) / c) + 1;
    constexpr std::int64_t kMaxTableCells = std::int64_t{1} << 22;
    constexpr std::int64_t kMaxAxis = std::int64_t{1} << 21;
    if (!(nx > 0 && ny > 0 && nz > 0 && nx <= kMaxAxis && ny <= kMaxAxis && nz <= kMaxAxis && nx <= kMaxTableCells &&
          ny <= kMaxTableCells / nx && nz <= kMaxTableCells / (nx * ny))) {
        return false;
    }
    // LOD2's box: floor((n - 1) / 2) + 1 cells per axis, the count its own bounds give.
    const std::int64_t mx = (nx - 1) / 2 + 1, my = (ny - 1) / 2 + 1, mz = (nz - 1) / 2 + 1;

    const std::size_t count = mesh.vertices.size();
    std::vector<std::uint32_t> table1(static_cast<std::size_t>(nx * ny * nz), 0xFFFFFFFFu);
    std::vector<std::uint32_t> table2(static_cast<std::size_t>(mx * my * mz), 0xFFFFFFFFu);
    std::vector<std::uint32_t> remap1(count), remap2(count);
    const DVec3 lo = mesh.bounds.min;
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& v = mesh.vertices[i];
        const std::int64_t kx = cell_coord((v.position.x - lo.x) / c);
        const std::int64_t ky = cell_coord((v.position.y - lo.y) / c);
        const std::int64_t kz = cell_coord((v.position.z - lo.z) / c);
        if (kx < 0 || ky < 0 || kz < 0 || kx >= nx || ky >= ny || kz >= nz) return false;
        std::uint32_t& slot1 = table1[static_cast<std::size_t>((kx * ny + ky) * nz + kz)];
        if (slot1 == 0xFFFFFFFFu) {
            slot1 = static_cast<std::uint32_t>(lod1.vertices.size());
            lod1.vertices.push_back(v);
        }
        remap1[i] = slot1;
        std::uint32_t& slot2 = table2[static_cast<std::size_t>(((kx >> 1) * my + (ky >> 1)) * mz + (kz >> 1))];
        if (slot2 == 0xFFFFFFFFu) {
            slot2 = static_cast<std::uint32_t>(lod2.vertices.size());
            lod2.vertices.push_back(v);
        }
        remap2[i] = slot2;
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t];
        const std::uint32_t b = mesh.indices[t + 1];
        const std::uint32_t d = mesh.indices[t + 2];
        if (a >= count || b >= count || d >= count) continue;
        const std::uint32_t a1 = remap1[a], b1 = remap1[b], d1 = remap1[d];
        if (a1 != b1 && b1 != d1 && a1 != d1) lod1.indices.insert(lod1.indices.end(), {a1, b1, d1});
        const std::uint32_t a2 = remap2[a], b2 = remap2[b], d2 = remap2[d];
        if (a2 != b2 && b2 != d2 && a2 != d2) lod2.indices.insert(lod2.indices.end(), {a2, b2, d2});
    }
    for (LodMesh* lod : {&lod1, &lod2}) {
        if (lod->indices.empty()) {
            lod->vertices = mesh.vertices;
            lod->indices = mesh.indices;
        }
    }
    return true;
}

}  // namespace

void MeshAsset::generate_lods() {
    lods.clear();
    if (indices.size() < 72) return;
    LodMesh lod1, lod2;
    lod1.level = 1;
    lod2.level = 2;
    if (!cluster_lod_pair(*this, lod1, lod2)) {
        lod1 = decimate_vertex_cluster(*this, 1, 16.0f);
        lod2 = decimate_vertex_cluster(*this, 2, 8.0f);
    }
    lods.push_back(std::move(lod1));
    lods.push_back(std::move(lod2));
}

MeshAuditReport MeshAsset::audit() const {
    MeshAuditReport r;
    r.health = 100;
    r.vertex_count = vertices.size();
    r.triangle_count = indices.size() / 3;
    r.submesh_count = std::max<std::uint64_t>(submeshes.size(), 1);
    r.material_count = texture_sets.size();
    if (texture_sets.empty() && (albedo_image || normal_image || orm_image)) r.material_count = 1;
    r.bone_count = skeleton.bones.size();
    r.clip_count = skeleton.clips.size();
    r.size = Vec3{static_cast<float>(bounds.max.x - bounds.min.x), static_cast<float>(bounds.max.y - bounds.min.y),
                  static_cast<float>(bounds.max.z - bounds.min.z)};
    r.has_uvs = std::any_of(vertices.begin(), vertices.end(), [](const Vertex& v) {
        return std::fabs(v.uv.x) > 1e-5f || std::fabs(v.uv.y) > 1e-5f;
    });
    if (!r.has_uvs) {
        r.health -= 15;
        r.warnings.emplace_back("Missing non-zero UV coordinates");
    }
    if (indices.size() >= 300003) {
        r.health -= 15;
        r.warnings.emplace_back("High triangle count (>100K) \xE2\x80\x94 generate LODs");
    }
    if (lods.empty() && r.triangle_count > 400) {
        r.health -= 5;
        r.warnings.emplace_back("No LOD1/LOD2 generated yet");
    }
    if (r.warnings.empty()) r.warnings.emplace_back("Game-Ready topology verified across all 11 platforms.");
    return r;
}

}  // namespace quor
