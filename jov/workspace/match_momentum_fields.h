// The match momentum group's field rows: the summary the group writes beside its samples, each a result of the
// samples (a reader rebuilds it from them). The group's writer and reader take these rows and write and read the
// sample list beside them by hand (a list of objects is not a row).
#pragma once

#include <cmath>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/workspace/shootout_momentum_snapshots.h"

namespace quor::jov {

namespace match_momentum_detail {
/// A balance as the group writes it: the 32-bit value widened, 0 when it is not finite.
inline GroupValue balance(float value) { return static_cast<double>(std::isfinite(value) ? value : 0.0f); }
}  // namespace match_momentum_detail

/// The group's rows: the summary, in record order.
inline constexpr Field<MatchMomentumSnapshot> kMatchMomentumFields[] = {
    result_row<MatchMomentumSnapshot>("currentBalance",
                                      [](const MatchMomentumSnapshot& m) {
                                          return match_momentum_detail::balance(m.current_balance);
                                      }),
    result_row<MatchMomentumSnapshot>("peakHomeDominance",
                                      [](const MatchMomentumSnapshot& m) {
                                          return match_momentum_detail::balance(m.peak_home_dominance);
                                      }),
    result_row<MatchMomentumSnapshot>("peakAwayDominance",
                                      [](const MatchMomentumSnapshot& m) {
                                          return match_momentum_detail::balance(m.peak_away_dominance);
                                      }),
    result_row<MatchMomentumSnapshot>(
        "swingCount", [](const MatchMomentumSnapshot& m) -> GroupValue { return std::uint64_t{m.swing_count}; }),
    result_row<MatchMomentumSnapshot>("dominantSide",
                                      [](const MatchMomentumSnapshot& m) -> GroupValue {
                                          return std::string(m.dominant_side_label());
                                      }),
};

}  // namespace quor::jov
