// Seating of human and computer sides in a local competition match, with gamepad or keyboard bindings.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quor::jov {

/// One side as the match setup describes it.
struct CompetitionSideSpec {
    bool human = false;         ///< a person plays this side
    std::int32_t pad_slot = 0;  ///< player slot whose gamepad drives the side
};

/// One controller binding of a seated human side.
struct CompetitionControlBinding {
    std::int32_t side = 0;      ///< 0 home position, 1 away position
    std::int32_t pad_slot = 0;  ///< the side's slot exactly as given
    std::int32_t gamepad = -1;  ///< gamepad index, -1 when none
    bool keyboard = false;      ///< the keyboard drives this side
};

/// Result of the seating.
struct CompetitionControlPlan {
    bool reverse_sides = false;                       ///< the sides were swapped
    CompetitionSideSpec home;                         ///< as seated after a possible swap
    CompetitionSideSpec away;
    std::vector<CompetitionControlBinding> bindings;  ///< home first, then away
    std::int32_t connected_gamepads = 0;              ///< true entries of the connected list
    bool complete = false;                            ///< every expected human has a binding
};

/// Seats the sides (a single expected human always plays from the home position) and binds
/// controllers: the slot's gamepad when connected, else the keyboard for slot 0 only.
CompetitionControlPlan plan_competition_match_controls(CompetitionSideSpec home, CompetitionSideSpec away,
                                                       std::int32_t humans, const std::vector<bool>& connected,
                                                       const std::array<std::int32_t, 4>& slot_gamepads);

}  // namespace quor::jov
