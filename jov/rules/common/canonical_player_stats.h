// The canonical player stats record: 25 stats on 40..99 and four grades, the plain data a lab's settings and the
// player models share (what follows from them is jov/rules/tactics/player_stats.h).
#pragma once

#include <cstdint>

namespace quor::jov {

/// 25 stats (nominally 40..99) and four grades; nothing enforces the ranges, consumers saturate.
struct CanonicalPlayerStats {
    std::int32_t offensive_awareness = 40;
    std::int32_t ball_control = 40;
    std::int32_t dribbling = 40;
    std::int32_t tight_possession = 40;
    std::int32_t balance = 40;
    std::int32_t defensive_awareness = 40;
    std::int32_t heading = 40;
    std::int32_t jump = 40;
    std::int32_t aggression = 40;
    std::int32_t low_pass = 40;
    std::int32_t lofted_pass = 40;
    std::int32_t place_kicking = 40;
    std::int32_t curl = 40;
    std::int32_t finishing = 40;
    std::int32_t kicking_power = 40;
    std::int32_t speed = 40;
    std::int32_t acceleration = 40;
    std::int32_t physical_contact = 40;
    std::int32_t ball_winning = 40;
    std::int32_t stamina = 40;
    std::int32_t gk_awareness = 40;
    std::int32_t gk_catching = 40;
    std::int32_t gk_clearing = 40;
    std::int32_t gk_reflexes = 40;
    std::int32_t gk_reach = 40;
    std::int32_t versatility_grade = 1;  ///< 1..4
    std::int32_t precision_grade = 1;    ///< 1..4
    std::int32_t form = 1;               ///< 1..8
    std::int32_t durability_grade = 1;   ///< 1..3

    friend bool operator==(const CanonicalPlayerStats&, const CanonicalPlayerStats&) = default;
};

}  // namespace quor::jov
