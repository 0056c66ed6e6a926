/*
 * Seats the two sides of a match and gives each human side a gamepad or the keyboard. The swap for
 * a single human comes first, so bindings and their side numbers refer to the seats after it.
 */
#include "jov/rules/presentation/competition_control_plan.h"

#include <algorithm>
#include <utility>

namespace quor::jov {
namespace {

void bind_side(std::int32_t side_index, const CompetitionSideSpec& side, const std::vector<bool>& connected,
               const std::array<std::int32_t, 4>& slot_gamepads, std::vector<CompetitionControlBinding>& out) {
    if (!side.human) return;
    // The clamp serves the lookup only. Slot 7 reads entry 3, yet its binding still reports 7.
    const std::int32_t slot = std::clamp(side.pad_slot, 0, 3);
    const std::int32_t pad = slot_gamepads[static_cast<std::size_t>(slot)];
    if (pad >= 0 && static_cast<std::size_t>(pad) < connected.size() && connected[static_cast<std::size_t>(pad)]) {
        out.push_back({side_index, side.pad_slot, pad, false});
    } else if (side.pad_slot == 0) {
        // Tests the slot as given, so a slot of -1 looks up entry 0 but gets no keyboard.
        out.push_back({side_index, 0, -1, true});
    }
}

}  // namespace

CompetitionControlPlan plan_competition_match_controls(CompetitionSideSpec home, CompetitionSideSpec away,
                                                       std::int32_t humans, const std::vector<bool>& connected,
                                                       const std::array<std::int32_t, 4>& slot_gamepads) {
    CompetitionControlPlan plan;
    // The sides are by-value copies, so the swap does not reach the caller.
    if (humans == 1 && !home.human) {
        plan.reverse_sides = away.human;
        if (away.human) std::swap(home, away);
    }
    plan.home = home;
    plan.away = away;
    std::int64_t count = 0;
    for (bool c : connected) count += c ? 1 : 0;
    plan.connected_gamepads = static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX));
    bind_side(0, plan.home, connected, slot_gamepads, plan.bindings);
    bind_side(1, plan.away, connected, slot_gamepads, plan.bindings);
    // The sign test must come first, since a negative count would turn into a huge size in the
    // cast.
    plan.complete = humans >= 0 && static_cast<std::size_t>(humans) == plan.bindings.size();
    return plan;
}

}  // namespace quor::jov
