// A penalty shoot-out's state and a short curve of match momentum, as workspace records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

struct ModularLabMatchReport;

/// One penalty shoot-out: the score at the end of play, each side's kicks (true = scored) and the winner.
struct PenaltyShootoutSnapshot {
    bool active = false;
    bool finished = false;
    bool sudden_death = false;
    bool home_turn = true;
    std::uint32_t regulation_home_goals = 1;  ///< at most 99 when read
    std::uint32_t regulation_away_goals = 1;
    std::int32_t winner_team = -1;  ///< 0 home, 1 away, -1 not decided
    std::vector<bool> home_kicks;   ///< at most 20 when read
    std::vector<bool> away_kicks;

    std::uint32_t home_goals() const;
    std::uint32_t away_goals() const;
    /// The larger of the two kick counts.
    std::size_t current_round() const;
    /// Decided: in sudden death (five kicks each or more) after an equal number of kicks with different
    /// goals; before that when one side leads by more than the other's remaining kicks of five.
    bool is_clinched() const;
    /// A winner as a group holds it: 0 or 1 as it is, any other number -1 (not decided).
    static int winner_or_undecided(int team);
    /// "ready", "dramatic_4_4" and "clinched_win" have rows of their own; any other name gives no shoot-out.
    static PenaltyShootoutSnapshot preset_by_name(std::string_view name);
    /// "Home 1-1 Away (4-4 pen SD)".
    std::string format_tally(std::string_view home, std::string_view away) const;

    friend bool operator==(const PenaltyShootoutSnapshot&, const PenaltyShootoutSnapshot&) = default;
};

/// One point of the momentum curve.
struct MatchMomentumSampleSnapshot {
    std::uint32_t minute = 0;  ///< 0..120
    float balance = 0.0f;      ///< -1 (away dominates) .. +1 (home dominates)

    friend bool operator==(const MatchMomentumSampleSnapshot&, const MatchMomentumSampleSnapshot&) = default;
};

/// The momentum curve (oldest first) and its summary.
struct MatchMomentumSnapshot {
    std::vector<MatchMomentumSampleSnapshot> samples;
    float current_balance = 0.0f;
    float peak_home_dominance = 0.0f;
    float peak_away_dominance = 0.0f;
    std::uint32_t swing_count = 0;

    /// The newest 32 samples, normalised, with their summary.
    static MatchMomentumSnapshot from_samples(std::vector<MatchMomentumSampleSnapshot> samples);
    /// A nine-sample curve from a lab match's score and expected goals.
    static MatchMomentumSnapshot from_lab_report(const ModularLabMatchReport& report);
    /// "derby_seesaw", "home_surge" and "away_comeback" have curves of their own; any other name (the
    /// editor's "balanced") gives the quiet curve.
    static MatchMomentumSnapshot preset_by_name(std::string_view name);
    /// "home" from a current balance of 0.15, "away" from -0.15, else "balanced".
    std::string_view dominant_side_label() const;

    friend bool operator==(const MatchMomentumSnapshot&, const MatchMomentumSnapshot&) = default;
};

}  // namespace quor::jov
