/*
 * Works out where a penalty shoot-out stands from its lists of kicks, and turns momentum samples
 * into a bounded curve with a summary. Goals, round and decision are computed from the kicks on
 * each call, while the flags and the winner are plain stored values that the presets set by hand.
 * The momentum presets and the lab curve go through from_samples, which computes the peaks, swings
 * and current balance in one pass.
 */
#include "jov/workspace/shootout_momentum_snapshots.h"

#include <algorithm>
#include <cmath>

#include "jov/lab/lab_match.h"

namespace quor::jov {
namespace {

std::uint32_t scored(const std::vector<bool>& kicks) {
    return static_cast<std::uint32_t>(std::count(kicks.begin(), kicks.end(), true));
}

float clamp_low(float v, float lo, float hi) {
    // Tested first because NaN fails both comparisons below and would come out unchanged. Positive
    // infinity also gives lo, not hi.
    if (!std::isfinite(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

std::uint32_t PenaltyShootoutSnapshot::home_goals() const { return scored(home_kicks); }
std::uint32_t PenaltyShootoutSnapshot::away_goals() const { return scored(away_kicks); }
std::size_t PenaltyShootoutSnapshot::current_round() const { return std::max(home_kicks.size(), away_kicks.size()); }

int PenaltyShootoutSnapshot::winner_or_undecided(int team) { return team == 0 || team == 1 ? team : -1; }

bool PenaltyShootoutSnapshot::is_clinched() const {
    const std::size_t h = home_kicks.size(), a = away_kicks.size();
    const std::uint64_t hg = home_goals(), ag = away_goals();
    if (h >= 5 && a >= 5) return h == a && hg != ag;
    // The test against 5 keeps the unsigned subtraction from wrapping when one side has already
    // taken five or more. With four kicks each and goals 4-2, away has one left and can reach only
    // 3, so home has won.
    const std::uint64_t home_left = h >= 5 ? 0 : 5 - h, away_left = a >= 5 ? 0 : 5 - a;
    return hg > ag + away_left || ag > hg + home_left;
}

PenaltyShootoutSnapshot PenaltyShootoutSnapshot::preset_by_name(std::string_view name) {
    PenaltyShootoutSnapshot p;
    if (name == "ready") {
        p.active = true;
    } else if (name == "dramatic_4_4") {
        p.active = true;
        // Four goals from five kicks each leave the sides level, so is_clinched is false and the
        // tally ends in "4-4 pen SD)".
        p.sudden_death = true;
        p.regulation_home_goals = p.regulation_away_goals = 2;
        p.home_kicks = {true, true, false, true, true};
        p.away_kicks = {true, false, true, true, true};
    } else if (name == "clinched_win") {
        p.active = true;
        p.finished = true;
        p.home_turn = false;
        p.winner_team = 0;
        p.home_kicks = {true, true, true, true};
        p.away_kicks = {true, false, false, true};
    }
    return p;
}

std::string PenaltyShootoutSnapshot::format_tally(std::string_view home, std::string_view away) const {
    std::string t(home);
    t += " " + std::to_string(regulation_home_goals) + "-" + std::to_string(regulation_away_goals) + " ";
    t += away;
    t += " (" + std::to_string(home_goals()) + "-" + std::to_string(away_goals()) + " pen";
    if (sudden_death && !finished) t += " SD";
    return t + ")";
}

MatchMomentumSnapshot MatchMomentumSnapshot::from_samples(std::vector<MatchMomentumSampleSnapshot> samples) {
    MatchMomentumSnapshot m;
    // Dropped before the loop, so peaks and swings cover only the samples kept: of 40, the first 8
    // go.
    if (samples.size() > 32) samples.erase(samples.begin(), samples.end() - 32);
    int leading = 0;
    for (auto& s : samples) {
        if (s.minute > 120) s.minute = 120;
        s.balance = clamp_low(s.balance, -1.0f, 1.0f);
        // Balances within 0.08 of level belong to neither side and leave the last leader in place.
        // So 0.3, 0.05, -0.2 counts one swing, and the first leader counts none.
        const int side = s.balance > 0.08f ? 1 : (s.balance < -0.08f ? -1 : 0);
        if (side != 0 && leading != 0 && side != leading) ++m.swing_count;
        if (side != 0) leading = side;
        m.peak_home_dominance = std::max(m.peak_home_dominance, s.balance);
        m.peak_away_dominance = std::max(m.peak_away_dominance, -s.balance);
    }
    // Has to come before the move below, which gives the list away; with no samples the balance
    // stays 0.
    if (!samples.empty()) m.current_balance = samples.back().balance;
    m.samples = std::move(samples);
    return m;
}

MatchMomentumSnapshot MatchMomentumSnapshot::from_lab_report(const ModularLabMatchReport& r) {
    const float goal_diff = static_cast<float>(static_cast<int>(r.home_goals) - static_cast<int>(r.away_goals));
    const float goal_term = clamp_low(goal_diff * 0.22f, -0.6f, 0.6f);
    const float xg_term = clamp_low((r.home_xg - r.away_xg) * 0.35f, -0.75f, 0.75f);
    // The goal term counts half beside expected goals. A 2-1 win with 1.8 against 1.0 expected
    // gives 0.22 * 0.5 + 0.28 = 0.39.
    const float base = clamp_low(std::fmaf(goal_term, 0.5f, xg_term), -0.95f, 0.95f);
    struct Row {
        std::uint32_t minute;
        float factor, offset;
    };
    // The factor grows by 0.07 a row, so the result weighs more towards the end. With a base of 0
    // the offsets alone remain: the last balance is 0.1225, still "balanced", and no swing is
    // counted.
    static constexpr Row kRows[] = {{10, 0.45f, 0.0525f}, {20, 0.52f, -0.035f}, {30, 0.59f, 0.0875f},
                                    {40, 0.66f, 0.0175f}, {50, 0.73f, -0.07f},  {60, 0.80f, 0.105f},
                                    {70, 0.87f, 0.035f},  {80, 0.94f, 0.077f},  {90, 1.01f, 0.1225f}};
    std::vector<MatchMomentumSampleSnapshot> samples;
    for (const Row& row : kRows)
        samples.push_back({row.minute, clamp_low(std::fmaf(base, row.factor, row.offset), -1.0f, 1.0f)});
    return from_samples(std::move(samples));
}

MatchMomentumSnapshot MatchMomentumSnapshot::preset_by_name(std::string_view name) {
    if (name == "derby_seesaw")
        return from_samples({{10, 0.44f}, {20, -0.35f}, {35, 0.58f}, {50, -0.48f}, {65, 0.61f}, {80, -0.52f}, {90, 0.38f}});
    if (name == "home_surge")
        return from_samples({{10, 0.12f}, {20, 0.28f}, {30, 0.45f}, {45, 0.62f}, {60, 0.55f}, {75, 0.78f}, {90, 0.86f}});
    if (name == "away_comeback")
        return from_samples({{10, 0.52f}, {25, 0.40f}, {45, 0.10f}, {60, -0.28f}, {75, -0.64f}, {90, -0.82f}});
    return from_samples({{15, 0.05f}, {30, -0.04f}, {45, 0.06f}, {60, -0.05f}, {75, 0.04f}, {90, 0.02f}});
}

std::string_view MatchMomentumSnapshot::dominant_side_label() const {
    // This band is wider than the 0.08 used for swings: a balance of 0.10 leads there but is
    // "balanced" here.
    if (current_balance >= 0.15f) return "home";
    if (current_balance <= -0.15f) return "away";
    return "balanced";
}

}  // namespace quor::jov
