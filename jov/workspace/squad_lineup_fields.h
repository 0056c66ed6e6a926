// The squad line-up group's field rows and its group in the workspace document: its name, formation and the two
// values the starters give through its rows, and the starters, a list of objects, through the write and read steps
// beside them (a starter's position left out comes from the formation the rows read first).
#pragma once

#include <cmath>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"

namespace quor::jov {

/// The group's rows: the record's name and formation, the values the starters give, then the starters' key.
inline constexpr Field<SquadLineupSnapshot> kSquadLineupFields[] = {
    field<&SquadLineupSnapshot::team_name>("teamName").in_group(free_text(48)),
    field<&SquadLineupSnapshot::formation>("formation").in_group(word(&SquadLineupSnapshot::is_valid_formation)),
    result_row<SquadLineupSnapshot>("averageOverall",
                                    [](const SquadLineupSnapshot& l) -> GroupValue {
                                        const float mean = l.average_overall();
                                        return static_cast<double>(std::isfinite(mean) ? mean : 0.0f);
                                    }),
    result_row<SquadLineupSnapshot>("rosterFingerprint", [](const SquadLineupSnapshot& l) -> GroupValue {
        return std::uint64_t{l.compute_fingerprint()};
    }),
    step_row<SquadLineupSnapshot>("starters"),
};

/// The starters' key.
inline constexpr const Field<SquadLineupSnapshot>& kSquadStartersRow = row_named(kSquadLineupFields, "starters");

/// The write step: each starter as an object of its shirt number, name, role, overall and place on the pitch.
void write_squad_starters(const SquadLineupSnapshot& lineup, nlohmann::json& group);
/// The read step: up to 11 starters, up to the first that is no object; what a starter leaves out is the default
/// of its place (its shirt number, "Player", "GK" first and "MF" after, 75, the formation's spot), a name given empty
/// "Player N", an overall below 40 40. A list with no starter leaves the record's.
void read_squad_starters(const nlohmann::json& group, SquadLineupSnapshot& lineup);

/// The group in the workspace document.
inline constexpr auto kSquadLineupGroup =
    document_group<kSquadLineupFields, &read_squad_starters, nullptr, &write_squad_starters>("squadLineup");

/// The pull's emptiness check: a line-up without starters leaves the studio's.
inline bool no_squad_starters(const SquadLineupSnapshot& lineup) { return lineup.starters.empty(); }

}  // namespace quor::jov
