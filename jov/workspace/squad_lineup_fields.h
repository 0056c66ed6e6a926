// The squad line-up group's field rows: the group's writer and reader take its name, formation and the two values
// the starters give from these rows, and write and read the starters beside them by hand (a list of objects is not
// a row; a starter's position left out comes from the formation the rows read first).
#pragma once

#include <cmath>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"

namespace quor::jov {

/// The group's rows: the record's name and formation, then the values the starters give.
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
};

}  // namespace quor::jov
