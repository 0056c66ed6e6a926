/*
 * Scores an observed match against the reference card, metric by metric, and sums the result up in
 * four groups and one overall figure. Each metric's value is compared with its target, the gap is
 * divided by the combined reference spread and sampling error to give z, and z becomes a score
 * from 0 to 100. Metrics with data for the whole match are scored once; the others are scored for
 * each team and averaged. Whatever has no data is left out of the weights, so it does not count as
 * a zero. A separate helper reads quantiles from the binned release times.
 */
#include "jov/rules/match_physics/realism_scoring.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quor::jov {
namespace {

// has_value false means the team gave no data for the metric, and the caller then skips that team.
// sample_size is the denominator of the value and counts only when sampled is true.
struct SideMetricValue {
    bool has_value = false;
    double value = 0.0;
    bool sampled = false;  ///< an estimate from a sample: a sampling error applies
    double sample_size = 0.0;
};

// Indexed by the group number of the card: decision, shape, press, stats. They sum to 1, and the
// overall score divides by the weights actually used.
constexpr std::array<double, 4> kGroupWeights = {0.3, 0.25, 0.2, 0.25};

double tier_weight(std::uint8_t tier) {
    if (tier == 0) return 1.0;
    if (tier == 2) return 0.35;
    return 0.7;
}

struct TimebaseFactor {
    std::string_view count_key;
    double factor;
};
// Shares of the full-match reference expected on the accelerated timebase, looked up by the card's
// count_key. An unlisted key gives 1.0, which leaves the reference as it is.
constexpr std::array<TimebaseFactor, 5> kTimebaseFactors = {
    {{"goals", 0.93}, {"shots", 0.8}, {"corners", 0.7}, {"fouls", 0.42}, {"yellowCards", 0.5}}};

double timebase_factor(std::string_view count_key) {
    for (const auto& f : kTimebaseFactors)
        if (f.count_key == count_key) return f.factor;
    return 1.0;
}

// A zero denominator yields no value, not 0: a team without crosses is left out of cross
// completion instead of being scored as having failed each one.
SideMetricValue ratio(double numerator, double denominator) {
    SideMetricValue v;
    v.has_value = denominator > 0.0;
    v.sampled = v.has_value;
    v.value = denominator > 0.0 ? numerator / denominator : 0.0;
    v.sample_size = std::max(denominator, 0.0);
    return v;
}

SideMetricValue direct(double value) { return {true, value, false, 0.0}; }

// Standard error of the metric from its sample, taken at the reference mean and not at the
// observed value. Counts use sqrt(mean / matches), with the mean floored at 0.5 so that rare
// events keep some tolerance. A share of 0.8 over 400 passes gives sqrt(0.16 / 400) = 0.02;
// "per100" does the same on mean / 100 and scales back. Other units need item_sd, and without it
// the error is 0.
double sample_se(const RealismMetricSpec& spec, double mean, bool sampled, double sample_size, double matches) {
    if (spec.kind == 2) return matches > 0.0 ? std::sqrt(std::max(mean, 0.5) / matches) : 0.0;
    if (!sampled || !(sample_size > 0.0)) return 0.0;
    if (spec.unit == "share") {
        const double p = std::clamp(mean, 0.0, 1.0);
        return std::sqrt(p * (1.0 - p) / sample_size);
    }
    if (spec.unit == "per100") {
        const double p = std::clamp(mean / 100.0, 0.0, 1.0);
        return 100.0 * std::sqrt(p * (1.0 - p) / sample_size);
    }
    return spec.item_sd > 0.0 ? spec.item_sd / std::sqrt(sample_size) : 0.0;
}

// Maps a card key to one team's value. The strings must match the card's keys exactly: a key
// without a branch returns no value for either team, and the caller then sets no score for it.
SideMetricValue side_metric_value(std::string_view key, const RealismSideObservation& t,
                                  const RealismSideObservation& opp, double in_play_minutes) {
    const auto d = [](std::int32_t v) { return static_cast<double>(v); };
    if (key == "pass_completion") return ratio(d(t.passes_completed), d(t.passes));
    if (key == "pass_length_mean") return ratio(t.pass_length_total_m, d(t.passes));
    if (key == "long_pass_share") return ratio(d(t.long_passes), d(t.passes));
    if (key == "long_pass_completion") return ratio(d(t.long_passes_completed), d(t.long_passes));
    if (key == "forward_pass_share") return ratio(d(t.forward_passes), d(t.passes));
    if (key == "backward_pass_share") return ratio(d(t.backward_passes), d(t.passes));
    if (key == "progressive_pass_share") return ratio(d(t.progressive_passes), d(t.passes));
    if (key == "crosses_per_100_passes") {
        if (t.passes <= 0) return {};
        return {true, 100.0 * d(t.crosses) / d(t.passes), true, d(t.passes)};
    }
    if (key == "cross_completion") return ratio(d(t.crosses_completed), d(t.crosses));
    // Extra passes count here but not in pass completion or the pass shares, whose denominators
    // are plain passes.
    if (key == "passes_per_sequence")
        return ratio(d(t.passes) + d(t.extra_passes), d(t.sequences));
    if (key == "sequence_shot_share") return ratio(d(t.sequences_with_shot), d(t.sequences));
    if (key == "shot_distance_mean") return ratio(t.shot_distance_total_m, d(t.shots));
    if (key == "shots_inside_box_share") return ratio(d(t.shots_inside_box), d(t.shots));
    if (key == "goals_per_shot") return ratio(d(t.goals), d(t.shots));
    if (key == "on_target_share") return ratio(d(t.goals) + d(t.shots_saved), d(t.shots));
    // A keeper's record comes from the opponent's shots: the shots on target faced are the
    // opponent's goals plus its saved shots. Two goals and six saved give 6 / 8 = 0.75, and no
    // shot on target gives no value.
    if (key == "save_pct") {
        const double f = d(opp.goals) + d(opp.shots_saved);
        if (!(f > 0.0)) return {};
        return {true, d(opp.shots_saved) / f, true, f};
    }
    if (key == "width_in_possession") return direct(t.width_in_possession_m);
    if (key == "width_out_of_possession") return direct(t.width_out_of_possession_m);
    if (key == "length_in_possession") return direct(t.length_in_possession_m);
    if (key == "length_out_of_possession") return direct(t.length_out_of_possession_m);
    if (key == "line_height_out_of_possession") return direct(t.line_height_m);
    if (key == "both_flanks_share") return direct(t.both_flanks_share);
    if (key == "ppda") return direct(t.ppda);
    if (key == "carrier_pressure_share") return direct(t.carrier_pressure_share);
    if (key == "final_third_recovery_share") return direct(t.final_third_recovery_share);
    if (key == "tackles_per_inplay_min") {
        if (!(in_play_minutes > 0.0)) return {};
        return {true, d(t.tackles) / in_play_minutes, false, in_play_minutes};
    }
    return {};
}

// Full marks up to z = 1, then a straight fall to 0 at z = 4; z = 2.5 gives 50.
double score_of(double z) { return 100.0 * std::clamp(1.0 - (z - 1.0) / 3.0, 0.0, 1.0); }

struct MatchCount {
    std::string_view key;
    std::int32_t RealismMatchObservation::*total;
};
// Keys found here are scored once for the match, from the observation's own totals and not from
// the two sides added up.
constexpr std::array<MatchCount, 5> kMatchCounts = {{
    {"goals_per_match", &RealismMatchObservation::goals},
    {"shots_per_match", &RealismMatchObservation::shots},
    {"corners_per_match", &RealismMatchObservation::corners},
    {"fouls_per_match", &RealismMatchObservation::fouls},
    {"yellow_cards_per_match", &RealismMatchObservation::yellow_cards},
}};

}  // namespace

RealismScoreReport evaluate_wyscout_v1_realism(const RealismMatchObservation& obs) {
    RealismScoreReport report;
    // Both floors prevent division by zero for an empty observation. Ticks are tenths of a second,
    // so 36000 ticks are 60 minutes, or 30 per match when matches is 2.
    const double matches = std::max(obs.matches, 0.5);
    const double in_play_min = static_cast<double>(std::max(obs.in_play_ticks, 1)) * 0.1 / 60.0;
    report.in_play_min_per_match = in_play_min / matches;
    // Reported only, with no effect on the scores; -1.0 means that the bins hold no releases.
    report.release_dwell_median_s = realism_bin_quantile(obs.home.release_dwell_bins, kRealismReleaseBinEdges, 0.5);

    std::array<double, 4> group_sum{};
    std::array<double, 4> group_weight{};
    std::array<bool, 4> group_scored{};

    for (const RealismMetricSpec& spec : all_wyscout_v1_metrics()) {
        RealismMetricScoreRow row;
        row.key = spec.key;
        row.label = spec.label;
        row.group = spec.group;
        row.kind = spec.kind;
        row.info_only = spec.info_only;

        double m = spec.mean;
        double s = spec.sd;
        bool band = false;
        double lo = 0.0;
        double hi = 0.0;
        if (spec.info_only == 0) {
            // Off the real timebase, per-minute metrics accept a range from the mean to 1.4 times
            // the mean. Per-match counts instead have mean and spread scaled by the same factor: a
            // mean of 10 with sd 2 under "shots" becomes 8 with 1.6.
            if (spec.kind == 1 && !obs.real_timebase) {
                band = true;
                lo = m;
                hi = 1.4 * m;
            } else if (spec.kind == 2 && !obs.real_timebase) {
                const double f = timebase_factor(spec.count_key);
                m *= f;
                s *= f;
            }
            row.target = m;
        }
        // Captures by reference and runs after the scaling above, so it measures against the
        // adjusted target. With a band of 10 to 14, a value of 12 is 0 away, 15 is 1 away and 8 is
        // 2 away.
        const auto distance = [&](double v) {
            if (band) {
                if (v < lo) return lo - v;
                if (v > hi) return v - hi;
                return 0.0;
            }
            return std::abs(v - m);
        };

        bool match_level = spec.key == "passes_per_inplay_min";
        double u = 0.0;
        if (match_level) {
            // The first cast makes the whole sum a double, so adding the counts cannot overflow an
            // integer. Both the passes and the minutes cover all observed matches, so matches is
            // not needed here.
            u = (static_cast<double>(obs.home.passes) + obs.home.extra_passes + obs.away.passes +
                 obs.away.extra_passes) /
                in_play_min;
        }
        for (const MatchCount& mc : kMatchCounts) {
            if (spec.key == mc.key) {
                match_level = true;
                u = static_cast<double>(obs.*mc.total) / matches;
            }
        }

        if (match_level) {
            row.match_value = u;
            if (spec.info_only == 0 && s > 0.0) {
                // The reference spread and the count error add as squares. With mean 9, sd 4 and
                // one match the error is 3 and the divisor 5, so a count of 19 gives z = 2 and a
                // score of about 66.7.
                const double se = spec.kind == 2 ? std::sqrt(std::max(m, 0.5) / matches) : 0.0;
                row.z = distance(u) / std::sqrt(s * s + se * se);
                row.score = score_of(row.z);
                row.scored = 1;
            }
        } else {
            // The sides are passed in swapped order for the away team, because save_pct reads the
            // opponent's figures.
            const SideMetricValue h = side_metric_value(spec.key, obs.home, obs.away, in_play_min);
            const SideMetricValue a = side_metric_value(spec.key, obs.away, obs.home, in_play_min);
            row.home_value = h.has_value ? h.value : 0.0;
            row.away_value = a.has_value ? a.value : 0.0;
            if (spec.info_only == 0 && s > 0.0 && (h.has_value || a.has_value)) {
                double score_sum = 0.0;
                int teams = 0;
                double z_max = 0.0;
                for (const SideMetricValue* v : {&h, &a}) {
                    if (!v->has_value) continue;
                    const double e = sample_se(spec, m, v->sampled, v->sample_size, matches);
                    const double zt = distance(v->value) / std::sqrt(s * s + e * e);
                    score_sum += score_of(zt);
                    ++teams;
                    z_max = std::max(z_max, zt);
                }
                // The score is the mean over teams with data, while z keeps the worse team. With z
                // values of 1 and 4 the row shows score 50 and z 4, so the score cannot be worked
                // out from the row's z. The condition above guarantees at least one team.
                row.score = score_sum / teams;
                row.z = z_max;
                row.scored = 1;
            }
        }

        // spec.group is used as an index without a check, so the card must keep it within 0 to 3.
        if (row.scored != 0) {
            const double w = tier_weight(spec.weight_tier);
            group_weight[spec.group] += w;
            group_sum[spec.group] += w * row.score;
            group_scored[spec.group] = true;
            ++report.scored_metrics;
        }
        report.rows.push_back(std::move(row));
    }

    // A group with nothing scored is reported as 0 but left out of the overall average. Groups at
    // 80, 60, none and 100 give (24 + 15 + 25) / 0.8 = 80.
    std::array<double, 4> group{};
    for (std::size_t g = 0; g < 4; ++g) group[g] = group_scored[g] ? group_sum[g] / group_weight[g] : 0.0;
    report.decision = group[0];
    report.shape = group[1];
    report.press = group[2];
    report.stats = group[3];

    double weighted = 0.0;
    double weights = 0.0;
    for (std::size_t g = 0; g < 4; ++g) {
        if (!group_scored[g]) continue;
        weighted += kGroupWeights[g] * group[g];
        weights += kGroupWeights[g];
    }
    report.overall = weights > 0.0 ? weighted / weights : 0.0;
    return report;
}

// Finds the bin in which the running count reaches q of the total and interpolates linearly inside
// it. Counts {2, 4, 4, 0, 0, 0} with q 0.5 have target 5, reached in the second bin: 0.5 + (5 - 2)
// / 4 * 0.5 = 0.875. Negative counts are taken as 0.
double realism_bin_quantile(const std::array<std::int32_t, 6>& counts, const std::array<double, 6>& edges,
                            double q) {
    std::array<double, 6> c{};
    double total = 0.0;
    for (std::size_t i = 0; i < 6; ++i) {
        c[i] = static_cast<double>(std::max(counts[i], 0));
        total += c[i];
    }
    if (total == 0.0) return -1.0;
    const double target = std::clamp(q, 0.0, 1.0) * total;
    double cum_before = 0.0;
    for (std::size_t i = 0; i < 5; ++i) {
        const double cum_after = cum_before + c[i];
        // The check for at least one entry avoids dividing by an empty bin, so q = 0 gives the
        // lower edge of the first bin that holds something.
        if (c[i] >= 1.0 && target <= cum_after)
            return edges[i] + (target - cum_before) / c[i] * (edges[i + 1] - edges[i]);
        cum_before = cum_after;
    }
    const double cum_after = cum_before + c[5];
    // The last bin has no upper edge in the table and borrows the width of the one before, 3.0 -
    // 2.0, so it ends at 4.0. With all releases in it, the median is 3.5.
    if (c[5] >= 1.0 && target <= cum_after)
        return edges[5] + (target - cum_before) / c[5] * (edges[5] - edges[4]);
    return edges[5];
}

}  // namespace quor::jov
