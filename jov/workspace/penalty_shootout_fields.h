// The penalty shoot-out group's field rows and its group in the workspace document: its flags, goals and winner
// through its rows, and the two kick lists, lists of switches, through the write and read steps beside them (a
// decided shoot-out is settled after its kicks are read).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/shootout_momentum_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order, then the goals the kicks give and the two kick lists' keys.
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
    step_row<PenaltyShootoutSnapshot>("homeKicks"),
    step_row<PenaltyShootoutSnapshot>("awayKicks"),
};

/// The kick lists' keys.
inline constexpr const Field<PenaltyShootoutSnapshot>& kShootoutHomeKicksRow =
    row_named(kPenaltyShootoutFields, "homeKicks");
inline constexpr const Field<PenaltyShootoutSnapshot>& kShootoutAwayKicksRow =
    row_named(kPenaltyShootoutFields, "awayKicks");

/// The write step: each side's kicks as a list of switches (scored or missed), in the order taken.
void write_shootout_kicks(const PenaltyShootoutSnapshot& shootout, nlohmann::json& group);
/// The read step: each side's list replaces the record's (its switches, up to 20, other entries skipped); then a
/// decided shoot-out is finished, out of sudden death and won by the side ahead, whatever the rows said.
void read_shootout_kicks(const nlohmann::json& group, PenaltyShootoutSnapshot& shootout);

/// The group in the workspace document.
inline constexpr auto kPenaltyShootoutGroup =
    document_group<kPenaltyShootoutFields, &read_shootout_kicks, nullptr, &write_shootout_kicks>("penaltyShootout");

}  // namespace quor::jov
