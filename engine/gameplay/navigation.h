// Square occupancy grid on the ground plane, baked from static bodies, with line of sight and A* paths.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// Summary of one bake.
struct NavBakeReport {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint64_t blocked_cells = 0;
    std::uint64_t obstacles = 0;  ///< bodies that marked at least part of the grid
    float cell_size = 0.0f;
};

/// One candidate obstacle: a box (shape half extents) at a world pose.
struct NavObstacleBox {
    DVec3 position;
    Quat rotation;
    Vec3 half_extents;
};

/// Occupancy grid on (x, z); 0 walkable, 1 blocked; unbaked (0 x 0) until the first bake.
struct NavGrid2D {
    std::int32_t width = 0;
    std::int32_t height = 0;
    float cell_size = 2.0f;
    DVec3 origin;                    ///< world position of the minimum x/z corner; y is the bake centre's
    std::vector<std::uint8_t> cells;  ///< row-major by z
    NavBakeReport last_report;

    /// Whether a bake has happened.
    bool baked() const { return width > 0 && height > 0; }

    /// Bakes around `centre` from the static, visible, non-trigger bodies of the scene (ground-like
    /// tags, low slabs, thin plates and overhead bodies excluded); replaces the whole grid.
    NavBakeReport bake_from_scene(const Scene& scene, const DVec3& centre, float half_extent, float cell_size,
                                  float margin);
    /// Bakes around `centre` from candidate boxes (the slab, plate and overhead rules still apply).
    NavBakeReport bake_from_boxes(std::span<const NavObstacleBox> boxes, const DVec3& centre, float half_extent,
                                  float cell_size, float margin);

    /// Cell of a position; false (outputs untouched) outside the grid or when unbaked.
    bool world_to_cell(const DVec3& position, std::int32_t& ix, std::int32_t& iz) const;
    /// Centre of a cell at height y.
    DVec3 cell_to_world(std::int32_t ix, std::int32_t iz, double y) const;
    /// True outside the grid, else the cell's value.
    bool is_blocked_cell(std::int32_t ix, std::int32_t iz) const;
    /// True when unbaked or outside, else the cell's value.
    bool is_blocked_world(const DVec3& position) const;
    /// Moves (ix, iz) to the nearest walkable cell within a Chebyshev ring of max_radius; false when none.
    bool find_nearest_walkable(std::int32_t& ix, std::int32_t& iz, std::int32_t max_radius) const;
    /// Sampled straight-line visibility on x/z; false when unbaked or a sample is outside or blocked.
    bool has_line_of_sight(const DVec3& from, const DVec3& to) const;
    /// Smoothed 8-direction path at the start's height (no corner cutting); empty when there is none.
    std::vector<DVec3> find_path(const DVec3& start, const DVec3& goal) const;
    /// The start and goal cells find_path begins from (clamped to the grid, before either moves to the
    /// nearest walkable cell) as {sx, sz, gx, gz}; false when find_path gives up before looking at cells.
    /// Whether find_path finds a path depends on these cells and the grid alone.
    bool search_cells(const DVec3& start, const DVec3& goal, std::array<std::int32_t, 4>& out) const;
    /// A 64-bit digest of the size, placement and cells; equal digests mean an unchanged grid.
    std::uint64_t fingerprint() const;

private:
    bool cell_of(double x, double z, std::int64_t& ix, std::int64_t& iz) const;
};

}  // namespace quor
