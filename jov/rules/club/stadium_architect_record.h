// The stadium architect lab's workspace group record: what the club's stadium architect holds of its stadium (seats,
// seat paint, line visibility, the four corner mascots, the budget) and the web game's stadium screen the lab last
// opened, one member and one row each. The architect keeps these among its own build state; the studio's steps
// fill the record from it and give it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// What a corner mascot slot holds: a mascot id, or the empty text for a free corner.
inline constexpr std::string_view kStadiumMascotSlots[] = {"",           "live-lion",   "live-eagle",
                                                           "static-lion", "static-ball", "static-eagle"};
/// The web game's stadium screens: the stadium tour, or the career's stadium screen.
inline constexpr std::string_view kStadiumTargets[] = {"tour", "career-stadium"};

/// The stadium size of a seat count: 2000 from 1600 on, 1200 from 1050, 900 from 750, else 600.
constexpr int normalize_stadium_capacity(int seats) {
    if (seats >= 1600) return 2000;
    if (seats >= 1050) return 1200;
    if (seats >= 750) return 900;
    return 600;
}

struct StadiumArchitectRecord {
    std::int32_t seat_capacity = 1200;
    std::string seat_color_hex = "#15805c";
    std::int32_t line_quality = 100;  ///< the lines' visibility in percent
    std::string mascot_nw = "static-lion";
    std::string mascot_ne = "static-ball";
    std::string mascot_sw = "";
    std::string mascot_se = "live-eagle";
    std::int32_t budget = 45000;
    std::string target_route = "tour";  ///< the screen the lab last opened; the lab's own, not the architect's

    friend bool operator==(const StadiumArchitectRecord&, const StadiumArchitectRecord&) = default;
};

}  // namespace quor::jov
