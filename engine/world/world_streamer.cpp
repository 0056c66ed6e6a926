/*
 * Keeps a square of city chunks around the player and moves the floating origin. Each update first
 * decides on a rebase, then drops chunks that fell behind, then spawns the missing ones, so the
 * loaded table and the scene change together. Districts and tower sizes are pure functions of seed
 * and chunk coordinate, so a chunk that is unloaded and spawned again at the same detail gets the
 * same towers. Positions and chunk coordinates stay absolute; a rebase changes only the origin and
 * the offset handed back.
 */
#include "engine/world/world_streamer.h"
#include "engine/world/template_pieces.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace quor {
namespace {

constexpr double kRebaseGrid = 64.0;

// floor(v), saturated to 32 bits (NaN gives 0).
std::int32_t floor_to_i32(double v) {
    // The range is checked before the cast because converting an out-of-range double to an integer
    // is undefined behaviour.
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    if (f <= -2147483648.0) return INT32_MIN;
    if (f >= 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(f);
}

// Each step is reversible (xor with a right shift, multiplication by an odd number), so distinct
// inputs never collide here. Zero maps to zero.
std::uint64_t mix_step(std::uint64_t v) {
    v ^= v >> 30;
    v *= 0xBF58476D1CE4E5B9ull;
    return v ^ (v >> 27);
}

// Tower centre relative to the chunk centre, in metres. The offsets do not scale with
// chunk_size_m: with widths up to 27 m a tower reaches at most 37.5 m from the centre, inside the
// 48 m half-width of a default chunk.
struct TowerSlot {
    double dx;
    double dz;
};
constexpr TowerSlot kTowerSlots[] = {{-24.0, -24.0}, {24.0, -24.0}, {-24.0, 24.0}, {24.0, 24.0}};

struct DistrictLook {
    const char* texture;
    Rgba base;
    Rgb emissive;
};

// Tower surfaces by district value; open road has no towers.
constexpr DistrictLook kTowerLooks[] = {
    {"cyber_concrete", {0.45f, 0.50f, 0.58f, 1.0f}, {0.0f, 0.0f, 0.0f}},    // Downtown
    {"scifi_hex", {0.28f, 0.30f, 0.44f, 1.0f}, {0.10f, 0.04f, 0.16f}},      // TechQuarter
    {"cyber_concrete", {0.45f, 0.50f, 0.58f, 1.0f}, {0.0f, 0.0f, 0.0f}},    // OuterBlocks
    {"brick_facade", {0.58f, 0.42f, 0.34f, 1.0f}, {0.0f, 0.0f, 0.0f}},      // BrickQuarter
    {"cyber_concrete", {0.45f, 0.50f, 0.58f, 1.0f}, {0.0f, 0.0f, 0.0f}},    // OpenRoad
};

// The table is indexed by the enum's value, so its rows must keep the enum's order; a value past
// the end falls back to the first row.
const DistrictLook& tower_look(DistrictKind district) {
    const auto i = static_cast<std::size_t>(district);
    return kTowerLooks[i < std::size(kTowerLooks) ? i : 0];
}

std::string chunk_suffix(ChunkCoord c) { return std::to_string(c.x) + "_" + std::to_string(c.z); }

}  // namespace

DistrictKind district_of_chunk(ChunkCoord c) {
    // Test order matters: this row wins over the x tests, so (5, 3) is open road, and the centre
    // block is taken before the side districts.
    if (c.z >= 3) return DistrictKind::OpenRoad;
    // Widened to 64 bits because the absolute value of INT32_MIN does not fit in 32.
    if (std::abs(static_cast<std::int64_t>(c.x)) <= 1 && std::abs(static_cast<std::int64_t>(c.z)) <= 1)
        return DistrictKind::Downtown;
    if (c.x >= 2) return DistrictKind::TechQuarter;
    if (c.x <= -2) return DistrictKind::BrickQuarter;
    return DistrictKind::OuterBlocks;
}

std::uint64_t chunk_hash(std::uint64_t seed, ChunkCoord c) {
    // Negative coordinates wrap to 32 unsigned bits first, so -1 enters as 4294967295 and not as a
    // sign-extended 64-bit value.
    const std::uint64_t x = static_cast<std::uint32_t>(c.x);
    const std::uint64_t z = static_cast<std::uint32_t>(c.z);
    const std::uint64_t v = seed ^ (x * 0x9E3779B97F4A7C15ull) ^ (z * 0xBF58476D1CE4E5B9ull);
    return mix_step(v) ^ 0x8D8D7BD1B0D918A5ull;
}

// All three sizes come from one mixed value; the district affects only the height. The remainders
// give 22-67 m downtown, 10-33 m elsewhere, and 18-27 m for width and depth.
TowerSize tower_size(std::uint64_t hash, std::uint32_t index, DistrictKind district) {
    const std::uint64_t r = mix_step(hash ^ (static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ull));
    TowerSize t;
    t.height = static_cast<std::uint32_t>(district == DistrictKind::Downtown ? r % 46 + 22 : r % 24 + 10);
    t.width = static_cast<std::uint32_t>((r >> 8) % 10 + 18);
    t.depth = static_cast<std::uint32_t>((r >> 16) % 10 + 18);
    return t;
}

std::optional<Vec3> WorldStreamer::update(DVec3 position, Scene& scene) {
    std::optional<Vec3> offset;
    const double d = std::hypot(position.x - origin.origin.x, position.z - origin.origin.z);
    // Only horizontal distance counts, so height alone never triggers a rebase.
    if (d >= origin.rebase_distance_m) {
        const DVec3 next{std::floor(position.x / kRebaseGrid) * kRebaseGrid, 0.0,
                         std::floor(position.z / kRebaseGrid) * kRebaseGrid};
        // Computed before the origin is overwritten. Adding it to an origin-relative position
        // gives the new one: moving from origin 0 with the player at x = 1000, the next origin is
        // 960, the offset -960, and local 1000 becomes 40.
        offset = Vec3{static_cast<float>(origin.origin.x - next.x), static_cast<float>(origin.origin.y),
                      static_cast<float>(origin.origin.z - next.z)};
        ++origin.rebase_count;
        origin.origin = next;
    }

    const double size = chunk_size_m;
    // Floor, not truncation, keeps chunks equally wide across zero: with 96 m chunks x = -1 lies
    // in chunk -1, while 0 up to 96 is chunk 0.
    const ChunkCoord here{floor_to_i32(position.x / size), floor_to_i32(position.z / size)};
    current_chunk = here;

    // The extra ring stops chunks from being removed and respawned when the player moves back and
    // forth over a border.
    const std::int64_t keep = static_cast<std::int64_t>(streaming_radius) + 1;
    // Collected first, since erasing from the map inside the range loop would invalidate its
    // iterator.
    std::vector<ChunkCoord> leaving;
    for (const auto& [coord, chunk] : loaded) {
        if (std::llabs(static_cast<std::int64_t>(coord.x) - here.x) > keep ||
            std::llabs(static_cast<std::int64_t>(coord.z) - here.z) > keep)
            leaving.push_back(coord);
    }
    for (const ChunkCoord& c : leaving) {
        scene.despawn_chunk(c);
        loaded.erase(c);
    }

    if (streaming_radius >= 0) {
        const std::int64_t r = streaming_radius;
        for (std::int64_t dz = -r; dz <= r; ++dz) {
            for (std::int64_t dx = -r; dx <= r; ++dx) {
                const std::int64_t cx = here.x + dx;
                const std::int64_t cz = here.z + dz;
                // Near the saturated ends of the range the square is clipped instead of wrapping
                // to the far side of the world.
                if (cx < INT32_MIN || cx > INT32_MAX || cz < INT32_MIN || cz > INT32_MAX) continue;
                const ChunkCoord c{static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cz)};
                if (loaded.count(c) != 0) continue;
                // Ring distance is the larger of the two axes, so the 3 by 3 block around the
                // player gets full detail.
                const std::uint8_t detail = std::max(std::llabs(dx), std::llabs(dz)) > 1 ? 1 : 0;
                const DistrictKind district = district_of_chunk(c);
                spawn_chunk(c, district, detail, scene);
                loaded[c] = LoadedChunk{c, district, detail};
            }
        }
    }
    return offset;
}

void WorldStreamer::spawn_chunk(ChunkCoord c, DistrictKind district, std::uint8_t detail, Scene& scene) const {
    const double size = chunk_size_m;
    const double cx = (static_cast<double>(c.x) + 0.5) * size;
    const double cz = (static_cast<double>(c.z) + 0.5) * size;
    const float s = static_cast<float>(size);

    MaterialPbr asphalt;
    asphalt.base_color = {0.76f, 0.78f, 0.84f, 1.0f};
    asphalt.metallic = 0.1f;
    asphalt.roughness = 0.65f;
    asphalt.texture_id = "asphalt_road";
    asphalt.uv_scale = 8.0f;
    Transform64 road;
    // Half a metre down with a thickness of 1 m puts the road's top at y = 0, where the towers
    // stand.
    road.position = DVec3{cx, -0.5, cz};
    road.scale = Vec3{s, 1.0f, s};
    const std::uint64_t road_id =
        scene.spawn_mesh("ChunkRoad_" + chunk_suffix(c), road, MeshRef{MeshKind::Cube, {}}, asphalt);
    if (Entity* e = scene.get(road_id)) {
        e->tag = "Road";
        e->persistent = false;
        // The same coordinate is later passed to despawn_chunk when the chunk leaves.
        e->chunk = c;
        e->physics = template_static_box(Vec3{s * 0.5f, 0.5f, s * 0.5f});
    }
    if (district == DistrictKind::OpenRoad) return;

    const std::uint64_t hash = chunk_hash(seed, c);
    const DistrictLook& look = tower_look(district);
    // Far chunks fill only the first two slots, with the same sizes those towers have at full
    // detail.
    const std::uint32_t towers = detail == 0 ? 4 : 2;
    for (std::uint32_t i = 0; i < towers; ++i) {
        const TowerSize t = tower_size(hash, i, district);
        Transform64 pose;
        pose.position = DVec3{cx + kTowerSlots[i].dx, t.height / 2.0, cz + kTowerSlots[i].dz};
        pose.scale = Vec3{static_cast<float>(t.width), static_cast<float>(t.height), static_cast<float>(t.depth)};
        MaterialPbr m;
        m.base_color = look.base;
        m.metallic = 0.1f;
        m.roughness = 0.55f;
        m.emissive = look.emissive;
        m.texture_id = look.texture;
        m.uv_scale = 3.0f;
        const std::uint64_t id = scene.spawn_mesh("Tower_" + chunk_suffix(c) + "_" + std::to_string(i), pose,
                                                  MeshRef{MeshKind::Cube, {}}, m);
        if (Entity* e = scene.get(id)) {
            e->tag = "Building";
            e->persistent = false;
            e->chunk = c;
            e->physics = template_static_box(Vec3{pose.scale.x * 0.5f, pose.scale.y * 0.5f, pose.scale.z * 0.5f});
        }
    }
}

WorldStreamTelemetry WorldStreamer::telemetry() const {
    WorldStreamTelemetry t;
    t.loaded_chunks = loaded.size();
    // The conditional yields a reference to one of the counters, so near and far add up to the
    // loaded total.
    for (const auto& [coord, chunk] : loaded) (chunk.detail == 0 ? t.near_chunks : t.far_chunks) += 1;
    t.rebase_count = origin.rebase_count;
    t.origin = origin.origin;
    t.current_chunk = current_chunk;
    return t;
}

void WorldStreamer::clear_loaded(Scene& scene) {
    for (const auto& [coord, chunk] : loaded) scene.despawn_chunk(coord);
    loaded.clear();
}

// Call this only once the old scene's chunks are gone or abandoned: with the table empty, the next
// update spawns the whole square again.
void WorldStreamer::reset_for_new_scene() {
    loaded.clear();
    origin = FloatingOrigin{};
}

}  // namespace quor
