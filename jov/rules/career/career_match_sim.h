// Career match simulation: five divisions, tactical identities, team strengths, a xorshift32-driven
// Poisson score and statistics model, injuries, match receipts and an eight-club division season.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::jov {

struct CareerDivision {
    const char* id;
    const char* name_tr;
    const char* name_en;
    std::int32_t tier;
    std::int32_t base_rating;
};

enum class CareerTacticalIdentity : std::uint8_t { Balanced = 0, Possession = 1, Pressing = 2, Counter = 3, Direct = 4 };
enum class CareerInjurySeverity : std::uint8_t { Knock = 0, Minor = 1, Moderate = 2, Serious = 3 };

struct TacticalIdentityBonus {
    double goalkeeping = 0.0, defense = 0.0, midfield = 0.0, attack = 0.0, physical = 0.0;
};

struct TeamStrengthInput {
    double keeper_base = 70, defense_base = 70, defense_support = 70, midfield_base = 70, midfield_support = 70,
           attack_base = 70, attack_support = 70, physical_base = 70;
    double keeper_staff_bonus = 0, defending_staff_bonus = 0, attacking_staff_bonus = 0, general_staff_bonus = 0,
           attack_extra_bonus = 0, physical_staff_bonus = 0, physical_extra_bonus = 0;
    CareerTacticalIdentity identity = CareerTacticalIdentity::Balanced;
    double form = 0.0;
};

struct CareerTeamStrengths {
    double goalkeeping = 0, defense = 0, midfield = 0, attack = 0, physical = 0, overall = 0;
};

struct SimulatedMatchTeamSurface {
    std::int32_t goals = 0;
    double xg = 0.0;
    double xg_on_target = 0.0;
    std::int32_t shots = 0, shots_on_target = 0, possession = 50, passes = 0, passes_completed = 0,
                 final_third_passes = 0, long_balls = 0, tackles = 0, tackles_won = 0, interceptions = 0,
                 clearances = 0, fouls = 0, corners = 0, offsides = 0, saves = 0;
    double expected_assists = 0.0;
};

struct SimulatedCareerMatchReport {
    std::int32_t matchday = 1;
    std::int32_t division = 1;
    std::string home_club, away_club;
    CareerTacticalIdentity home_identity = CareerTacticalIdentity::Balanced;
    CareerTacticalIdentity away_identity = CareerTacticalIdentity::Balanced;
    SimulatedMatchTeamSurface home, away;
    bool injury_occurred = false;
    CareerInjurySeverity injury_severity = CareerInjurySeverity::Knock;
    std::int32_t injury_days = 1;
    std::string receipt_key;
};

struct CareerStandingEntry {
    std::string club_name;
    CareerTacticalIdentity identity = CareerTacticalIdentity::Balanced;
    std::int32_t rating = 0, played = 0, won = 0, drawn = 0, lost = 0, goals_for = 0, goals_against = 0, points = 0;
};

/// The newest distinct receipt keys, newest first.
struct FinancialReceiptStore {
    std::size_t capacity = 1;
    std::vector<std::string> receipts;

    explicit FinancialReceiptStore(std::size_t capacity_in = 96);
    bool has_seen(std::string_view key) const;
    void remember(std::string key);
};

/// The five divisions in table order.
std::span<const CareerDivision> all_career_divisions();
/// Strength bonus of the identity (zero for unknown values).
TacticalIdentityBonus tactical_identity_bonus(CareerTacticalIdentity identity);
const char* tactical_identity_id(CareerTacticalIdentity identity);
const char* tactical_identity_label_tr(CareerTacticalIdentity identity);
const char* tactical_identity_label_en(CareerTacticalIdentity identity);
/// Id of the severity ("knock" for values outside 0..3).
const char* injury_severity_id(CareerInjurySeverity severity);
/// 1 + 0.18 × sum held to 0.968..1.032; empty gives 1, non-finite 0.968.
double compute_staff_multiplier(std::initializer_list<double> values);
/// Six strengths, each 35..99 with one decimal.
CareerTeamStrengths compute_team_strengths_from_bases(const TeamStrengthInput& input);
/// Severity and recovery days of a unit.
std::pair<CareerInjurySeverity, std::int32_t> resolve_injury_severity(double unit);
/// xorshift32 step with the zero guard; returns the 24-bit unit of the new state.
double career_sim_next_unit(std::uint32_t& state);
/// Knuth's product method, 0..49; advances the state by count + 1 steps.
std::int32_t sample_poisson_deterministic(double mean, std::uint32_t& state);
/// "first:second:text" with "local" for a first below 1 and 0 for a negative second.
std::string build_career_sim_request_key(int first, int second, std::string_view text);

/// Reports kept, newest first.
inline constexpr std::size_t kCareerReportCap = 24;
/// Receipt keys kept.
inline constexpr std::size_t kCareerReceiptCap = 96;

class CareerMatchSimDirector {
public:
    std::int32_t division = 1;
    std::int32_t matchday = 0;
    std::uint32_t rng_state = 2027;
    std::vector<CareerStandingEntry> standings;
    std::vector<SimulatedCareerMatchReport> reports;
    FinancialReceiptStore receipts{kCareerReceiptCap};

    CareerMatchSimDirector();
    /// Division held to 1..5, seed 0 → 2027, eight default clubs, reports emptied.
    void reset_division_season(int division_in, std::uint32_t seed);
    /// Plays and records one match (report and receipt); the matchday does not move.
    SimulatedCareerMatchReport simulate_single_match(std::string_view home_name, const TeamStrengthInput& home_input,
                                                     std::string_view away_name, const TeamStrengthInput& away_input,
                                                     int division_in);
    /// Plays the rotation pairings of the current table; returns the matches played.
    int simulate_division_matchday();
    /// Stable sort: points, goal difference, goals for, name.
    void sort_standings();
};

}  // namespace quor::jov
