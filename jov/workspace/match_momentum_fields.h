// The match momentum group's field rows and its group in the workspace document: the summary the group writes
// beside its samples, each a result of the samples, through its rows, and the samples, a list of objects of their own
// rows, through the write and read steps beside them (a reader takes the samples only and rebuilds the summary).
#pragma once

#include <cmath>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/shootout_momentum_snapshots.h"

namespace quor::jov {

namespace match_momentum_detail {
/// A balance as the group writes it: the 32-bit value widened, 0 when it is not finite.
inline GroupValue balance(float value) { return static_cast<double>(std::isfinite(value) ? value : 0.0f); }
}  // namespace match_momentum_detail

/// The rows of one sample of the list.
inline constexpr Field<MatchMomentumSampleSnapshot> kMatchMomentumSampleFields[] = {
    field<&MatchMomentumSampleSnapshot::minute>("minute").in_group(unsigned_range(0, 120)),
    field<&MatchMomentumSampleSnapshot::balance>("balance").in_group(fraction(-1.0f, 1.0f)),
};

/// The group's rows: the summary, in record order, then the samples' key.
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
    step_row<MatchMomentumSnapshot>("samples"),
};

/// The samples' key.
inline constexpr const Field<MatchMomentumSnapshot>& kMomentumSamplesRow = row_named(kMatchMomentumFields, "samples");

/// The write step: the samples, oldest first, each an object of its rows.
void write_momentum_samples(const MatchMomentumSnapshot& momentum, nlohmann::json& group);
/// The read step: a list of samples (up to 32, up to the first that is no object, each read by its rows) rebuilds
/// the record, its summary from them; no list leaves the record.
void read_momentum_samples(const nlohmann::json& group, MatchMomentumSnapshot& momentum);

/// The group in the workspace document.
inline constexpr auto kMatchMomentumGroup =
    document_group<kMatchMomentumFields, &read_momentum_samples, nullptr, &write_momentum_samples>("matchMomentum");

/// The pull's emptiness check: a momentum without samples leaves the studio's.
inline bool no_momentum_samples(const MatchMomentumSnapshot& momentum) { return momentum.samples.empty(); }

}  // namespace quor::jov
