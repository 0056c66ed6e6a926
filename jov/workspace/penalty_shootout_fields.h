// The penalty shoot-out group's field rows: the group's writer and reader take its flags, goals and winner from
// these rows and write and read the two kick lists beside them by hand (a list of switches is not a row).
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/workspace/shootout_momentum_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order, then the goals the kicks give.
inline constexpr Field<PenaltyShootoutSnapshot> kPenaltyShootoutFields[] = {
    field<&PenaltyShootoutSnapshot::active>("active").in_group(on_off()),
    field<&PenaltyShootoutSnapshot::finished>("finished").in_group(on_off()),
    field<&PenaltyShootoutSnapshot::sudden_death>("suddenDeath").in_group(on_off()),
    field<&PenaltyShootoutSnapshot::home_turn>("homeTurn").in_group(on_off()),
    field<&PenaltyShootoutSnapshot::regulation_home_goals>("regulationHomeGoals").in_group(unsigned_range(0, 99)),
    field<&PenaltyShootoutSnapshot::regulation_away_goals>("regulationAwayGoals").in_group(unsigned_range(0, 99)),
    field<&PenaltyShootoutSnapshot::winner_team>("winnerTeam")
        .in_group(low_bits_through(&PenaltyShootoutSnapshot::winner_or_undecided)),
    result_row<PenaltyShootoutSnapshot>(
        "homeGoals", [](const PenaltyShootoutSnapshot& p) -> GroupValue { return std::uint64_t{p.home_goals()}; }),
    result_row<PenaltyShootoutSnapshot>(
        "awayGoals", [](const PenaltyShootoutSnapshot& p) -> GroupValue { return std::uint64_t{p.away_goals()}; }),
};

}  // namespace quor::jov
