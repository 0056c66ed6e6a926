/*
 * Turns a routine id into an ordered list of roster ids. The routine selects a table row of config
 * fields, each field's typed name is resolved against the roster, and the ids found are collected
 * in row order.
 */
#include "jov/rules/tactics/set_piece_takers.h"

#include <algorithm>
#include <array>

namespace quor::jov {
namespace {

using TakerName = std::string TeamSetPieceTakersConfig::*;
using C = TeamSetPieceTakersConfig;

// Holds pointers to config members, so one table serves any config. Entries from count onwards are
// null member pointers and must not be dereferenced.
struct RoutineRow {
    const char* id;
    std::array<TakerName, 4> order;
    std::size_t count;
};

constexpr std::array<RoutineRow, 6> kRoutines{{
    {"penalty", {&C::penalty_taker, &C::fallback_taker}, 2},
    {"free-kick-near", {&C::free_kick_near_taker, &C::free_kick_long_taker, &C::fallback_taker}, 3},
    {"free-kick-long", {&C::free_kick_long_taker, &C::free_kick_near_taker, &C::fallback_taker}, 3},
    {"corner-left-attack", {&C::corner_left_taker, &C::corner_right_taker, &C::free_kick_near_taker, &C::fallback_taker}, 4},
    {"corner-right-attack", {&C::corner_right_taker, &C::corner_left_taker, &C::free_kick_near_taker, &C::fallback_taker}, 4},
    {"throw-in", {&C::throw_in_taker}, 1},
}};

}  // namespace

std::vector<std::string> resolve_set_piece_taker_priority(std::string_view routine,
                                                          const TeamSetPieceTakersConfig& takers,
                                                          const std::vector<SetPieceRosterEntry>& roster) {
    std::vector<std::string> out;
    for (const RoutineRow& row : kRoutines) {
        if (routine != row.id) continue;
        for (std::size_t i = 0; i < row.count; ++i) {
            std::string id = resolve_player_id_for_name(takers.*(row.order[i]), roster);
            // Unresolved names are skipped, and a player named in several fields keeps only the
            // earliest, highest-priority place.
            if (id.empty() || std::find(out.begin(), out.end(), id) != out.end()) continue;
            out.push_back(std::move(id));
        }
        break;
    }
    return out;
}

}  // namespace quor::jov
