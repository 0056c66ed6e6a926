// The open world's looping checkpoint circuit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// One checkpoint of a circuit.
struct CheckpointDef {
    std::string name;
    DVec3 position;
    std::uint32_t reward = 0;
};

/// Drives the player from checkpoint to checkpoint; each reached one adds its reward and the next
/// becomes active, round and round.
class MissionTracker {
public:
    /// Horizontal distance under which a checkpoint counts as reached, metres.
    static constexpr double kReachRadius = 13.0;

    std::vector<CheckpointDef> checkpoints;
    std::uint64_t active_index = 0;  ///< taken modulo the number of checkpoints
    std::uint32_t score = 0;
    std::uint32_t cleared_count = 0;

    /// The four checkpoints of the city circuit.
    static MissionTracker city_circuit();
    /// Clears the active checkpoint when the player is within reach of it (height ignored); the
    /// "Checkpoint Cleared: …" message then.
    std::optional<std::string> update(DVec3 player_position);
    /// Position of the active checkpoint; none without checkpoints.
    std::optional<DVec3> active_target() const;
};

}  // namespace quor
