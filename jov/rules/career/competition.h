// Competitions: a double round-robin league (8 or 16 teams), a seeded knockout cup (4..32 teams) and a
// nations cup (two groups of four, semi-finals, final), their draws, results, standings and simulated play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::jov {

/// Format of a competition.
enum class CompetitionFormat : std::uint8_t { League = 0, Cup = 1, Nations = 2 };

/// "league", "cup" or "nations" (any other value reads as "league").
std::string_view competition_format_id(CompetitionFormat format);
/// "cup"/"knockout" → Cup; "nations"/"nations-cup"/"nations_cup" → Nations; anything else → League.
CompetitionFormat competition_format_from_id(std::string_view id);
/// True only for "league", "cup" and "nations".
bool is_valid_competition_format_id(std::string_view id);

/// One entrant.
struct CompetitionTeam {
    std::string id;
    std::string name;
    std::string short_code;
    std::uint32_t primary_color = 0;
    std::uint32_t secondary_color = 0;
    std::int32_t overall = 0;
    std::int32_t attack = 0;
    std::int32_t midfield = 0;
    std::int32_t defence = 0;
    std::int32_t goalkeeping = 0;
    std::int32_t penalties = 0;
    std::int32_t seed_rank = 0;  ///< > 0: fixed knockout seeding position (1 strongest)
};

/// One match.
struct CompetitionFixture {
    std::string id;
    std::string stage;
    std::string group;
    std::int32_t round = 0;
    std::int32_t match_index = 0;
    std::int32_t leg = 0;
    std::string home_team_id;
    std::string away_team_id;
    std::string home_source_fixture_id;
    std::string away_source_fixture_id;
    bool played = false;
    bool waiting = false;
    std::int32_t home_goals = 0;
    std::int32_t away_goals = 0;
    bool decided_on_penalties = false;
    std::int32_t home_penalties = 0;
    std::int32_t away_penalties = 0;
    std::string winner_team_id;
    bool simulated = false;

    /// False for the stages "league" and "group" (a draw stands), true otherwise.
    bool requires_winner() const;
};

/// One line of a standings table.
struct CompetitionStandingRow {
    std::string team_id;
    std::string name;
    std::string group;
    std::int32_t played = 0, wins = 0, draws = 0, losses = 0;
    std::int32_t goals_for = 0, goals_against = 0, goal_difference = 0, points = 0;
};

/// One competition at a time: draw, results, progression, standings and score simulation.
class CompetitionDirector {
public:
    CompetitionFormat format = CompetitionFormat::League;
    std::string id;
    std::string name;
    std::uint32_t seed = 2027;
    std::uint32_t rng_state = 2027;
    bool completed = false;
    std::string champion_team_id;
    std::vector<CompetitionTeam> teams;
    std::vector<CompetitionFixture> fixtures;
    std::vector<std::string> group_a_team_ids;
    std::vector<std::string> group_b_team_ids;

    /// Double round robin for 8 or 16 valid teams; false (nothing changed) otherwise.
    bool create_league(std::string id, std::string name, std::vector<CompetitionTeam> teams, unsigned int seed);
    /// Seeded single elimination for 4, 8, 16 or 32 valid teams.
    bool create_knockout_cup(std::string id, std::string name, std::vector<CompetitionTeam> teams,
                             unsigned int seed);
    /// Two drawn groups of four from exactly 8 valid teams.
    bool create_nations_cup(std::string id, std::string name, std::vector<CompetitionTeam> teams,
                            unsigned int seed);

    const CompetitionTeam* find_team(std::string_view team_id) const;
    const CompetitionFixture* find_fixture(std::string_view fixture_id) const;
    /// First fixture that is not played, not waiting and has both teams; null when none.
    const CompetitionFixture* next_ready_fixture() const;
    std::size_t completed_fixture_count() const;

    /// Records a result (a level knockout score is decided on the given or a derived shoot-out) and runs
    /// the progression; false (nothing changed) for negative goals, unknown, waiting or teamless fixtures.
    bool record_result(std::string_view fixture_id, int home_goals, int away_goals, bool simulated,
                       std::optional<std::pair<int, int>> penalties = std::nullopt);
    void advance_knockout_links();
    void maybe_spawn_nations_knockouts();
    void evaluate_completion();
    /// Table of the whole competition (empty group) or of a nations cup group, sorted.
    std::vector<CompetitionStandingRow> compute_standings(std::string_view group) const;

    /// Draws a score (and a shoot-out for a level knockout match) from the director's generator.
    void simulate_fixture_score(const CompetitionFixture& fixture, int& home_goals, int& away_goals,
                                bool& penalties, int& home_penalties, int& away_penalties);
    std::optional<std::string> simulate_next_fixture();
    std::size_t simulate_current_round();
    std::size_t simulate_all_remaining();

    /// mulberry32: advances the state by one step and returns its unit value in [0, 1].
    static float next_unit(unsigned int& state);
    /// Unit of draw k from start value s (the state is not kept).
    static float draw_unit(std::uint32_t start, std::uint32_t k);
    /// Seeded shuffle of the items from start value s (n − 1 draws).
    template <class T>
    static void seeded_shuffle(std::vector<T>& items, std::uint32_t start);
    /// The shared 32-bit FNV-1a hash.
    static std::uint32_t fnv1a_hash(std::string_view text);
    /// "roundOf32", "roundOf16", "quarterFinal", "semiFinal" or "final" by the teams in the round.
    static std::string cup_round_name(int teams_in_round);

    static std::vector<CompetitionTeam> default_nations_8();
    static std::vector<CompetitionTeam> default_clubs(unsigned long n);

private:
    bool begin_build(CompetitionFormat fmt, std::string& id_in, std::string& name_in,
                     std::vector<CompetitionTeam>& teams_in, unsigned int seed_in);
};

/// mulberry32 output mixing of one state value (steps 2..4 of a step, without the increment).
std::uint32_t mulberry32_mix(std::uint32_t state);
/// An output as a single-precision unit (one rounding of output / 2^32; may be exactly 1.0).
float mulberry32_unit(std::uint32_t output);

template <class T>
void CompetitionDirector::seeded_shuffle(std::vector<T>& items, std::uint32_t start) {
    if (items.size() < 2) return;
    unsigned int state = start;
    for (std::size_t i = items.size() - 1; i >= 1; --i) {
        const float u = next_unit(state);
        std::size_t j = static_cast<std::size_t>(u * static_cast<float>(i + 1));
        if (j > i) j = i;
        std::swap(items[i], items[j]);
    }
}

}  // namespace quor::jov
