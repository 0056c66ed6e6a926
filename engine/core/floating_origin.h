// The double-precision world origin that rendering, picking and physics subtract from world positions.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace quor {

/// World origin of the float-precision spaces, the horizontal distance at which it moves, and how often
/// it has moved. The open-world streamer owns one and moves it; everything else reads it.
struct FloatingOrigin {
    DVec3 origin;
    double rebase_distance_m = 256.0;
    std::uint64_t rebase_count = 0;

    friend bool operator==(const FloatingOrigin&, const FloatingOrigin&) = default;
};

}  // namespace quor
