// What the tactics-board overlay draws of the demo match: offside lines, the carrier, the last kick line
// and the counters since kick-off.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace quor::jov {

/// Tactical overlay and counters of the demo match.
struct JovTacticalOverlay {
    float home_line_x = -22.0f;  ///< min(0, lowest home outfield x, ball x)
    float away_line_x = 22.0f;   ///< max(0, highest away outfield x, ball x)
    std::int32_t carrier = -1;
    std::int32_t pass_target = -1;
    Vec3 kick_from{0.0f, 0.22f, 0.0f};
    Vec3 kick_to{0.0f, 0.22f, 0.0f};
    bool kick_line_visible = false;
    bool kick_is_shot = false;
    std::uint32_t home_passes = 0;
    std::uint32_t away_passes = 0;
    std::uint32_t home_shots = 0;
    std::uint32_t away_shots = 0;
    std::uint32_t cage_rebounds = 0;

    friend bool operator==(const JovTacticalOverlay&, const JovTacticalOverlay&) = default;
};

}  // namespace quor::jov
