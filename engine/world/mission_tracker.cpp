/*
 * Holds the city circuit's data and advances a tracker through it. Each update tests only the
 * active checkpoint, so checkpoints are cleared strictly in order, at most one per call.
 */
#include "engine/world/mission_tracker.h"

#include <cmath>

namespace quor {
namespace {

struct CircuitRow {
    const char* name;
    double x, y, z;
    std::uint32_t reward;
};

constexpr CircuitRow kCityCircuit[] = {
    {"Downtown Avenue Gate", 48.0, 0.5, -48.0, 250},
    {"Neon Strip Overpass", 144.0, 0.5, 48.0, 350},
    {"Vice Harbor Pier", 48.0, 0.5, 168.0, 500},
    {"Midtown Plaza Sprint", -48.0, 0.5, 48.0, 400},
};

}  // namespace

MissionTracker MissionTracker::city_circuit() {
    MissionTracker t;
    for (const CircuitRow& row : kCityCircuit)
        t.checkpoints.push_back(CheckpointDef{row.name, DVec3{row.x, row.y, row.z}, row.reward});
    return t;
}

std::optional<std::string> MissionTracker::update(DVec3 p) {
    if (checkpoints.empty()) return std::nullopt;
    // The modulo accepts an index set from outside, such as a restored save: 9 with four
    // checkpoints selects the second.
    const CheckpointDef& c = checkpoints[active_index % checkpoints.size()];
    // Written as a negated less-than so that a NaN position counts as not reached; exactly 13
    // metres is not reached either.
    if (!(std::hypot(p.x - c.position.x, p.z - c.position.z) < kReachRadius)) return std::nullopt;
    score += c.reward;  // wraps at 32 bits
    cleared_count += 1;
    std::string message = "Checkpoint Cleared: " + c.name + " (+" + std::to_string(c.reward) + ")";
    active_index = (active_index + 1) % checkpoints.size();
    return message;
}

std::optional<DVec3> MissionTracker::active_target() const {
    if (checkpoints.empty()) return std::nullopt;
    return checkpoints[active_index % checkpoints.size()].position;
}

}  // namespace quor
