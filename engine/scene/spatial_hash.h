// Entity ids bucketed by square ground cells (x, z) for radius queries, nearest first.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// Result of the last rebuild.
struct SpatialHashStats {
    float cell_size = 16.0f;
    std::uint64_t indexed = 0;     ///< entities placed into cells
    std::uint64_t cells = 0;       ///< cells holding at least one id
    std::uint64_t max_bucket = 0;  ///< most ids in one cell
    friend bool operator==(const SpatialHashStats&, const SpatialHashStats&) = default;
};

/// One query result.
struct SpatialHit {
    std::uint64_t id = 0;
    float distance = 0.0f;  ///< metres from the query point
    friend bool operator==(const SpatialHit&, const SpatialHit&) = default;
};

/// Holds ids only; queries read current positions from the scene.
class SpatialHashGrid {
public:
    /// A grid with no buckets; the cell size is set as by set_cell_size.
    explicit SpatialHashGrid(float cell_size = 16.0f);

    /// Clamps to 2..256 (NaN gives 2) and sets size and inverse; cells are not rebuilt.
    void set_cell_size(float cell_size);
    /// Empties every bucket (keys stay) and zeroes the statistics' counts.
    void clear();
    /// Key of cell (cx, cz): cx in the upper 32 bits, cz as unsigned in the lower.
    static std::int64_t pack_cell(std::int32_t cx, std::int32_t cz);
    /// floor(v x inverse) saturated to 32 bits; NaN gives 0.
    std::int32_t coord_to_cell(double v) const;
    /// Re-buckets the scene's visible entities by their local position; returns the statistics.
    SpatialHashStats rebuild(const Scene& scene);
    /// Visible entities (optionally of exactly that tag) within the radius (at least 0.1), nearest
    /// first; empty for a non-finite centre.
    std::vector<SpatialHit> query_radius(const Scene& scene, const DVec3& centre, float radius,
                                         std::string_view tag) const;
    /// First hit of query_radius, or none.
    std::optional<SpatialHit> find_nearest(const Scene& scene, const DVec3& centre, float radius,
                                           std::string_view tag) const;

    /// Edge of a cell in metres.
    float cell_size() const { return cell_size_; }
    /// 1 / cell size in single precision.
    float inverse_cell_size() const { return inv_cell_size_; }
    /// Statistics of the last rebuild.
    const SpatialHashStats& stats() const { return stats_; }
    /// Number of cells holding a bucket: those of the last rebuild and of every earlier rebuild that
    /// kept its buckets by cell (those are never removed); clear keeps them all.
    std::size_t bucket_count() const;

private:
    /// Empties the buckets that hold ids.
    void empty_buckets();
    /// Calls fn(key, id count) for every occupied cell of the flat layout.
    template <class Fn>
    void for_each_flat_cell(Fn&& fn) const {
        for (std::int64_t z = 0; z < flat_height_; ++z) {
            for (std::int64_t x = 0; x < flat_width_; ++x) {
                const auto c = static_cast<std::size_t>(z * flat_width_ + x);
                const std::uint32_t n = flat_starts_[c + 1] - flat_starts_[c];
                if (n != 0) fn(pack_cell(static_cast<std::int32_t>(flat_x0_ + x), static_cast<std::int32_t>(flat_z0_ + z)), n);
            }
        }
    }

    float cell_size_ = 16.0f;
    float inv_cell_size_ = 1.0f / 16.0f;
    SpatialHashStats stats_;
    /// An indexed entity: its id and where it stood in the scene's list at the rebuild, a hint that
    /// saves the id look-up while the scene's order is unchanged.
    struct Slot {
        std::uint64_t id = 0;
        std::size_t index = 0;
    };
    /// An indexed entity with its cell, as the first pass of a rebuild finds it.
    struct Placed {
        std::int32_t cx = 0;
        std::int32_t cz = 0;
        Slot slot;
    };
    std::unordered_map<std::int64_t, std::vector<Slot>> buckets_;
    std::vector<std::int64_t> filled_;        ///< keys of the buckets given ids since they were last emptied
    std::vector<Placed> placed_;              ///< scratch of rebuild, kept for its capacity
    std::vector<std::uint32_t> cursor_;       ///< scratch of rebuild, kept for its capacity
    /// The same buckets laid flat for queries, when the box of occupied cells is not much larger than
    /// the number of ids: rows of cells by z, each row's slots stored together in cell and bucket order,
    /// so a query reads one run of slots per row instead of looking up every cell.
    bool flat_ = false;
    std::int64_t flat_x0_ = 0;  ///< first cell of the box along x
    std::int64_t flat_z0_ = 0;  ///< first cell of the box along z
    std::int64_t flat_width_ = 0;
    std::int64_t flat_height_ = 0;
    std::vector<std::uint32_t> flat_starts_;  ///< first slot of each cell of the box, and the end
    std::vector<Slot> flat_slots_;
};

}  // namespace quor
