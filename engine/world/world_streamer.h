// The streamed open-world city: chunks of road and towers spawned around the player and removed behind
// them, and the floating origin that follows the player.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/entity.h"
#include "engine/core/floating_origin.h"
#include "engine/core/math.h"

namespace quor {

class Scene;

/// Chunk coordinates ordered by x, then z.
struct ChunkCoordLess {
    bool operator()(const ChunkCoord& a, const ChunkCoord& b) const {
        return a.x != b.x ? a.x < b.x : a.z < b.z;
    }
};

/// District of a chunk, from its absolute coordinates.
enum class DistrictKind : std::uint8_t {
    Downtown = 0,     ///< |x| ≤ 1 and |z| ≤ 1: towers 22-67 m, concrete
    TechQuarter = 1,  ///< x ≥ 2 and z ≤ 2: towers 10-33 m, violet-glowing hex panels
    OuterBlocks = 2,  ///< |x| ≤ 1, z ≤ −2 or z = 2: towers 10-33 m, concrete
    BrickQuarter = 3, ///< x ≤ −2 and z ≤ 2: towers 10-33 m, brick
    OpenRoad = 4,     ///< z ≥ 3: road tile only
};

/// The district of chunk (x, z).
DistrictKind district_of_chunk(ChunkCoord coord);

/// What the streamer remembers of a spawned chunk.
struct LoadedChunk {
    ChunkCoord coord;
    DistrictKind district = DistrictKind::Downtown;
    std::uint8_t detail = 0;  ///< 0 near (full detail), 1 far (reduced)
};

/// A summary of the streamer's state.
struct WorldStreamTelemetry {
    std::uint64_t loaded_chunks = 0;
    std::uint64_t near_chunks = 0;
    std::uint64_t far_chunks = 0;
    std::uint64_t rebase_count = 0;
    DVec3 origin;
    std::optional<ChunkCoord> current_chunk;
};

/// Decides which chunks exist around the player, fills new ones and removes those left behind. The
/// entities belong to the scene; the streamer keeps only its chunk table.
class WorldStreamer {
public:
    FloatingOrigin origin;
    std::uint64_t seed = 0x5A1D4E93u;
    double chunk_size_m = 96.0;
    std::int32_t streaming_radius = 3;
    std::map<ChunkCoord, LoadedChunk, ChunkCoordLess> loaded;
    std::optional<ChunkCoord> current_chunk;

    /// Rebases the origin when the player is far from it, then unloads the chunks more than one ring
    /// beyond the load square and spawns the missing ones. The rebase offset (old origin − new origin)
    /// when the origin moved.
    std::optional<Vec3> update(DVec3 position, Scene& scene);
    /// Adds the road tile and towers of one chunk to the scene (the chunk table is the caller's).
    void spawn_chunk(ChunkCoord coord, DistrictKind district, std::uint8_t detail, Scene& scene) const;
    WorldStreamTelemetry telemetry() const;
    /// Removes every loaded chunk from the scene, in ascending order, and forgets them.
    void clear_loaded(Scene& scene);
    /// For a freshly built scene: forgets the chunks without touching any scene and puts the origin
    /// back to (0, 0, 0) with its defaults. Seed, chunk size, radius and current chunk stay.
    void reset_for_new_scene();
};

/// Hash of a chunk under a seed; the towers of the chunk follow from it.
std::uint64_t chunk_hash(std::uint64_t seed, ChunkCoord coord);

/// Height, width and depth of one tower in whole metres.
struct TowerSize {
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::uint32_t depth = 0;
};

/// The size of tower `index` of a chunk with hash `hash`.
TowerSize tower_size(std::uint64_t hash, std::uint32_t index, DistrictKind district);

}  // namespace quor
