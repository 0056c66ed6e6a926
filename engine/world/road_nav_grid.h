// Routes over the open world's implicit road grid.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace quor {

/// The city's roads run along every third 16 m cell row and column (48 m apart); routes follow them.
class RoadNavGrid {
public:
    /// Size of a route cell, metres.
    static constexpr double kCellSize = 16.0;
    /// Heap pops after which a search gives up with the nearest cell found.
    static constexpr int kMaxExpansions = 600;
    /// Most cell centres in a route (the target point comes on top).
    static constexpr std::size_t kMaxWaypoints = 256;

    /// Waypoints (cell centres at height 0.4) from near `from` towards `to`, always ending with `to`.
    static std::vector<DVec3> find_route(DVec3 from, DVec3 to);
};

}  // namespace quor
