// One frame of a football match as the demo match produces it and the analytics sample it: clock,
// score, ball and 22 slot-indexed players (0..10 home, 11..21 away).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace quor::jov {

/// One player of a match frame.
struct JovPlayerPose {
    std::uint8_t team = 0;   ///< 0 home, 1 away
    std::uint8_t shirt = 1;
    Vec3 position;           ///< metres; y is the height above the pitch
    float heading = 0.0f;    ///< yaw in radians about +y
    float speed = 0.0f;      ///< normalised ground speed 0..1
    bool has_ball = false;

    friend bool operator==(const JovPlayerPose&, const JovPlayerPose&) = default;
};

/// One match frame.
struct JovMatchFrame {
    double clock = 0.0;  ///< seconds
    std::uint8_t home_score = 0;
    std::uint8_t away_score = 0;
    Vec3 ball_position;
    Vec3 ball_velocity;
    std::array<JovPlayerPose, 22> players{};
    std::uint8_t player_count = 0;

    friend bool operator==(const JovMatchFrame&, const JovMatchFrame&) = default;
};

}  // namespace quor::jov
