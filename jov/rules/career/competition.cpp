/*
 * Builds the fixture list of a league, a knockout cup or an eight-team nations cup, then records
 * or simulates results until a champion is known. A create call validates its input through
 * begin_build, which resets the shared state, and then appends fixtures. The simulate calls pick a
 * ready fixture, draw a score from rng_state and hand it to record_result, which fills later
 * knockout fixtures, adds the nations semi-finals and final, and checks for completion. Standings
 * are recomputed from the played fixtures on demand. Because scores come from one running
 * generator state, equal seeds and teams repeat a competition only if the calls come in the same
 * order.
 */
#include "jov/rules/career/competition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "jov/rules/common/fnv1a.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {

std::string_view competition_format_id(CompetitionFormat format) {
    if (format == CompetitionFormat::Nations) return "nations";
    if (format == CompetitionFormat::Cup) return "cup";
    return "league";
}

// Unknown or empty ids fall back to League, so a caller that must tell a typo from a real league
// has to ask is_valid_competition_format_id first. That check takes just the three canonical ids:
// "knockout" parses as Cup here but is not valid there.
CompetitionFormat competition_format_from_id(std::string_view id) {
    if (id == "cup" || id == "knockout") return CompetitionFormat::Cup;
    if (id == "nations" || id == "nations-cup" || id == "nations_cup") return CompetitionFormat::Nations;
    return CompetitionFormat::League;
}

bool is_valid_competition_format_id(std::string_view id) {
    return id == "league" || id == "cup" || id == "nations";
}

// Only league and group matches may end level; any other stage text, even an empty one, makes
// record_result settle a draw by penalties.
bool CompetitionFixture::requires_winner() const { return stage != "league" && stage != "group"; }

// Output step of the mulberry32 generator. It relies on unsigned 32-bit wrap-around, so wider or
// signed types would change every seeded result.
std::uint32_t mulberry32_mix(std::uint32_t state) {
    std::uint32_t t = state;
    t = (t ^ (t >> 15)) * (t | 1u);
    t ^= t + (t ^ (t >> 7)) * (t | 61u);
    return t ^ (t >> 14);
}

// Scales by 2^-32. The conversion to float rounds, so the largest outputs give exactly 1.0 and the
// range is 0..1 with both ends included.
float mulberry32_unit(std::uint32_t output) { return static_cast<float>(output) * 0x1p-32f; }

// Moves the caller's state by one fixed odd step and mixes the new value, so each call uses up one
// position of the sequence.
float CompetitionDirector::next_unit(unsigned int& state) {
    state += 0x6D2B79F5u;
    return mulberry32_unit(mulberry32_mix(state));
}

// Gives the value that the k-th next_unit call from start would return, without advancing any
// stored state: k = 2 adds the step twice.
float CompetitionDirector::draw_unit(std::uint32_t start, std::uint32_t k) {
    return mulberry32_unit(mulberry32_mix(start + k * 0x6D2B79F5u));
}

std::uint32_t CompetitionDirector::fnv1a_hash(std::string_view text) { return fnv1a_u32(text); }

// The default branch covers two teams and any size not listed. evaluate_completion looks for the
// exact text "final" to find the deciding match, so this name must stay in step with it.
std::string CompetitionDirector::cup_round_name(int teams_in_round) {
    switch (teams_in_round) {
        case 32: return "roundOf32";
        case 16: return "roundOf16";
        case 8: return "quarterFinal";
        case 4: return "semiFinal";
        default: return "final";
    }
}

namespace {

// Ids must be non-empty and unique because fixtures, standings and lookups refer to teams by id
// alone; names need only be non-empty. The pairwise comparison stays small, since begin_build
// checks the team count first and allows 32 at most.
bool has_unique_valid_teams(const std::vector<CompetitionTeam>& teams) {
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (teams[i].id.empty() || teams[i].name.empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (teams[j].id == teams[i].id) return false;
    }
    return true;
}

// The ratings in r come in the order overall, attack, midfield, defence, goalkeeping, penalties.
// The tables of default teams below depend on this order.
CompetitionTeam competition_team(std::string_view id, std::string_view name, std::string_view code,
                                 std::uint32_t primary, std::uint32_t secondary, std::array<int, 6> r) {
    CompetitionTeam t;
    t.id = id;
    t.name = name;
    t.short_code = code;
    t.primary_color = primary;
    t.secondary_color = secondary;
    t.overall = r[0];
    t.attack = r[1];
    t.midfield = r[2];
    t.defence = r[3];
    t.goalkeeping = r[4];
    t.penalties = r[5];
    return t;
}

CompetitionFixture new_fixture(std::string id, std::string stage, int round, int match_index) {
    CompetitionFixture f;
    f.id = std::move(id);
    f.stage = std::move(stage);
    f.round = round;
    f.match_index = match_index;
    f.leg = 1;
    return f;
}

}  // namespace

// Shared first step of the create calls. All checks run before any member is written, so a
// rejected call leaves the running competition untouched. On success the strings and teams are
// moved out of the caller's arguments, which must not be read afterwards.
bool CompetitionDirector::begin_build(CompetitionFormat fmt, std::string& id_in, std::string& name_in,
                                      std::vector<CompetitionTeam>& teams_in, unsigned int seed_in) {
    const std::size_t n = teams_in.size();
    const bool count_ok = fmt == CompetitionFormat::League ? (n == 8 || n == 16)
                          : fmt == CompetitionFormat::Cup  ? (n == 4 || n == 8 || n == 16 || n == 32)
                                                           : n == 8;
    if (!count_ok || !has_unique_valid_teams(teams_in)) return false;
    format = fmt;
    static constexpr std::string_view kIds[] = {"jov-league", "jov-cup", "jov-nations-cup"};
    static constexpr std::string_view kNames[] = {"JOV ELIT LIG", "JOV KUPASI", "JOV ULUSLAR KUPASI"};
    static constexpr std::uint32_t kXor[] = {0x9E3779B9u, 0x5F3759DFu, 0x3C6EF372u};
    // The enum value indexes the three tables above, so their order of league, cup, nations has to
    // match the enumerator values.
    const auto f = static_cast<std::size_t>(fmt);
    id = id_in.empty() ? std::string(kIds[f]) : std::move(id_in);
    name = name_in.empty() ? std::string(kNames[f]) : std::move(name_in);
    // A zero seed means "derive it from the id", so this must follow the assignment of id, which
    // may have just received its default. Two competitions with the same id and a zero seed
    // therefore share one seed.
    seed = seed_in != 0 ? seed_in : fnv1a_hash(id);
    // The per-format constant makes the score sequence differ between formats that use the same
    // seed.
    rng_state = seed ^ kXor[f];
    completed = false;
    champion_team_id.clear();
    teams = std::move(teams_in);
    fixtures.clear();
    group_a_team_ids.clear();
    group_b_team_ids.clear();
    return true;
}

// Double round robin by the circle method: n - 1 rounds of n / 2 matches, then the same pairings
// with the venues swapped. Eight teams give 7 x 4 = 28 first-leg matches and 56 in all; sixteen
// give 240.
bool CompetitionDirector::create_league(std::string id_in, std::string name_in, std::vector<CompetitionTeam> teams_in,
                                        unsigned int seed_in) {
    if (!begin_build(CompetitionFormat::League, id_in, name_in, teams_in, seed_in)) return false;
    std::vector<std::string> ids;
    for (const CompetitionTeam& t : teams) ids.push_back(t.id);
    // Sorting before the shuffle makes the schedule depend on the set of ids and the seed, not on
    // the order in which the teams were passed in.
    std::sort(ids.begin(), ids.end());
    seeded_shuffle(ids, seed);
    const int n = static_cast<int>(ids.size());
    const int half = n / 2;
    for (int r = 0; r <= n - 2; ++r) {
        for (int m = 0; m < half; ++m) {
            CompetitionFixture f = new_fixture("league-r" + std::to_string(r + 1) + "-m" + std::to_string(m + 1),
                                               "league", r + 1, r * half + m);
            // Alternates the home side by round and match, so the team fixed at index 0 is not at
            // home in every round: it hosts when r is even and travels when r is odd.
            const bool swap_home = (r + m) % 2 == 1;
            f.home_team_id = swap_home ? ids[n - 1 - m] : ids[m];
            f.away_team_id = swap_home ? ids[m] : ids[n - 1 - m];
            fixtures.push_back(std::move(f));
        }
        // Keeps index 0 in place and turns the rest by one: 0 1 2 3 4 5 6 7 becomes 0 7 1 2 3 4 5
        // 6. Pairing from both ends then gives 0-7, 1-6, 2-5, 3-4 in the first round and 0-6, 7-5,
        // 1-4, 2-3 in the second, and no pair repeats within a leg.
        std::string last = ids.back();
        ids.pop_back();
        ids.insert(ids.begin() + 1, std::move(last));
    }
    // The count is taken before the loop because the loop appends to the same vector and would
    // otherwise mirror its own output.
    const std::size_t first_leg = fixtures.size();
    for (std::size_t i = 0; i < first_leg; ++i) {
        // This reference points into the vector that grows below, so it must be read completely
        // before the push_back, which may move the elements.
        const CompetitionFixture& a = fixtures[i];
        // Continues the numbering after the first leg: with eight teams, round 1 returns as round
        // 8 and round 7 as round 14.
        const int round = a.round + n - 1;
        const int m = static_cast<int>(i) % half;
        CompetitionFixture f = new_fixture("league-r" + std::to_string(round) + "-m" + std::to_string(m + 1), "league",
                                           round, static_cast<int>(first_leg + i));
        f.leg = 2;
        f.home_team_id = a.away_team_id;
        f.away_team_id = a.home_team_id;
        fixtures.push_back(std::move(f));
    }
    return true;
}

// Single elimination with n - 1 fixtures, all created at once. Later rounds name the two fixtures
// that feed them and wait until advance_knockout_links fills in the winners.
bool CompetitionDirector::create_knockout_cup(std::string id_in, std::string name_in,
                                              std::vector<CompetitionTeam> teams_in, unsigned int seed_in) {
    if (!begin_build(CompetitionFormat::Cup, id_in, name_in, teams_in, seed_in)) return false;
    std::vector<CompetitionTeam> sorted = teams;
    const std::string seed_text = std::to_string(seed);
    // Teams with a positive seed_rank come first, lowest rank leading. Equal ranks and unranked
    // teams are ordered by overall rating, and remaining ties by a hash of id and seed, so the tie
    // order can change with the seed but is repeatable.
    std::sort(sorted.begin(), sorted.end(), [&](const CompetitionTeam& a, const CompetitionTeam& b) {
        const bool sa = a.seed_rank > 0, sb = b.seed_rank > 0;
        if (sa != sb) return sa;
        if (sa && sb && a.seed_rank != b.seed_rank) return a.seed_rank < b.seed_rank;
        if (a.overall != b.overall) return a.overall > b.overall;
        return fnv1a_hash(a.id + seed_text) < fnv1a_hash(b.id + seed_text);
    });
    const std::size_t n = sorted.size();
    // Holds positions in the sorted list. Each pass doubles it by placing next to v the opponent 2
    // * len - 1 - v: {0,1} becomes {0,3,1,2}, then {0,7,3,4,1,6,2,5}. The best team thus opens
    // against the weakest, and the top two can meet only in the final.
    std::vector<std::size_t> bracket{0, 1};
    while (bracket.size() < n) {
        std::vector<std::size_t> next;
        const std::size_t len = bracket.size();
        for (const std::size_t v : bracket) {
            next.push_back(v);
            next.push_back(2 * len - 1 - v);
        }
        bracket = std::move(next);
    }
    int round = 1;
    std::size_t previous_start = 0;
    // Here k is the number of teams left, so eight teams give rounds of 4, 2 and 1 matches. In
    // each later round, match i takes the winners of matches 2i and 2i + 1 of the round before,
    // found through previous_start.
    for (std::size_t k = n; k >= 2; k /= 2, ++round) {
        const std::size_t start = fixtures.size();
        for (std::size_t i = 0; i < k / 2; ++i) {
            CompetitionFixture f = new_fixture("cup-r" + std::to_string(round) + "-m" + std::to_string(i + 1),
                                               cup_round_name(static_cast<int>(k)), round, static_cast<int>(i));
            if (round == 1) {
                f.home_team_id = sorted[bracket[2 * i]].id;
                f.away_team_id = sorted[bracket[2 * i + 1]].id;
            } else {
                f.home_source_fixture_id = fixtures[previous_start + 2 * i].id;
                f.away_source_fixture_id = fixtures[previous_start + 2 * i + 1].id;
                f.waiting = true;
            }
            fixtures.push_back(std::move(f));
        }
        previous_start = start;
    }
    return true;
}

// Creates just the twelve group matches. The semi-finals and the final are appended by
// maybe_spawn_nations_knockouts once their teams are known.
bool CompetitionDirector::create_nations_cup(std::string id_in, std::string name_in,
                                             std::vector<CompetitionTeam> teams_in, unsigned int seed_in) {
    if (!begin_build(CompetitionFormat::Nations, id_in, name_in, teams_in, seed_in)) return false;
    std::vector<CompetitionTeam> sorted = teams;
    std::sort(sorted.begin(), sorted.end(), [](const CompetitionTeam& a, const CompetitionTeam& b) {
        if (a.overall != b.overall) return a.overall > b.overall;
        return a.id < b.id;
    });
    // The four highest rated teams form the first pot and the rest the second. With
    // default_nations_8 the first pot holds ar, es, fr and br.
    std::vector<std::string> pot1, pot2;
    for (std::size_t i = 0; i < 4; ++i) pot1.push_back(sorted[i].id);
    for (std::size_t i = 4; i < 8; ++i) pot2.push_back(sorted[i].id);
    // Each pot is shuffled with its own variant of the seed, so the two orders are not tied to
    // each other. Taking two entries from each pot per group keeps the groups balanced.
    seeded_shuffle(pot1, seed ^ 0x5F3759DFu);
    seeded_shuffle(pot2, seed ^ 0x9E3779B9u);
    group_a_team_ids = {pot1[0], pot2[0], pot1[2], pot2[2]};
    group_b_team_ids = {pot1[1], pot2[1], pot1[3], pot2[3]};
    // Indexes into a group's four ids, two pairs per round. Every team appears once in each pair
    // of rows, so k / 2 + 1 is a valid round number and nobody plays twice in a round.
    static constexpr int kPairs[6][2] = {{0, 3}, {1, 2}, {0, 2}, {3, 1}, {0, 1}, {2, 3}};
    for (int g = 0; g < 2; ++g) {
        const std::vector<std::string>& ids = g == 0 ? group_a_team_ids : group_b_team_ids;
        const std::string letter = g == 0 ? "a" : "b";
        for (int k = 0; k < 6; ++k) {
            const int round = k / 2 + 1;
            CompetitionFixture f = new_fixture(
                "group-" + letter + "-" + std::to_string(round) + "-" + std::to_string(k + 1), "group", round, k);
            f.group = g == 0 ? "A" : "B";
            f.home_team_id = ids[kPairs[k][0]];
            f.away_team_id = ids[kPairs[k][1]];
            fixtures.push_back(std::move(f));
        }
    }
    return true;
}

const CompetitionTeam* CompetitionDirector::find_team(std::string_view team_id) const {
    for (const CompetitionTeam& t : teams)
        if (t.id == team_id) return &t;
    return nullptr;
}

// The pointer refers to an element of fixtures and becomes invalid when that vector grows, which
// record_result can cause.
const CompetitionFixture* CompetitionDirector::find_fixture(std::string_view fixture_id) const {
    for (const CompetitionFixture& f : fixtures)
        if (f.id == fixture_id) return &f;
    return nullptr;
}

// Takes the first playable fixture in storage order, not by round. In a nations cup this means all
// six matches of group A come before those of group B.
const CompetitionFixture* CompetitionDirector::next_ready_fixture() const {
    for (const CompetitionFixture& f : fixtures)
        if (!f.played && !f.waiting && !f.home_team_id.empty() && !f.away_team_id.empty()) return &f;
    return nullptr;
}

std::size_t CompetitionDirector::completed_fixture_count() const {
    return static_cast<std::size_t>(std::count_if(fixtures.begin(), fixtures.end(),
                                                  [](const CompetitionFixture& f) { return f.played; }));
}

// Returns false without changing anything for negative goals, an unknown id or a fixture whose
// teams are not yet known. A fixture that has already been played is accepted and its score
// overwritten. Penalties are looked at only when the score is level and the stage needs a winner.
bool CompetitionDirector::record_result(std::string_view fixture_id, int home_goals, int away_goals, bool simulated,
                                        std::optional<std::pair<int, int>> penalties) {
    if (home_goals < 0 || away_goals < 0) return false;
    CompetitionFixture* f = nullptr;
    for (CompetitionFixture& candidate : fixtures)
        if (candidate.id == fixture_id) {
            f = &candidate;
            break;
        }
    if (f == nullptr || f->waiting || f->home_team_id.empty() || f->away_team_id.empty()) return false;
    f->home_goals = home_goals;
    f->away_goals = away_goals;
    f->simulated = simulated;
    f->decided_on_penalties = false;
    f->home_penalties = 0;
    f->away_penalties = 0;
    if (home_goals > away_goals) {
        f->winner_team_id = f->home_team_id;
    } else if (away_goals > home_goals) {
        f->winner_team_id = f->away_team_id;
    } else if (!f->requires_winner()) {
        f->winner_team_id.clear();
    } else {
        int hp = 0, ap = 0;
        if (penalties && penalties->first >= 0 && penalties->second >= 0 && penalties->first != penalties->second) {
            hp = penalties->first;
            ap = penalties->second;
        } else {
            // Without a usable shoot-out one is derived from the fixture id and the current
            // rng_state, which is read but not advanced, so later simulated scores keep their
            // sequence. For example u1 = 0.5 gives base 1 and five home penalties; the away side
            // then gets 4 if u2 is below 0.5 and 6 otherwise, so the totals never tie.
            const std::uint32_t h = fnv1a_hash(f->id) ^ rng_state;
            const float u1 = draw_unit(h, 1);
            const float u2 = draw_unit(h, 2);
            const int base = static_cast<int>(u1 * 3.0f);
            hp = base + 4;
            ap = u2 < 0.5f ? base + 3 : base + 5;
        }
        f->decided_on_penalties = true;
        f->home_penalties = hp;
        f->away_penalties = ap;
        f->winner_team_id = hp > ap ? f->home_team_id : f->away_team_id;
    }
    // The flag must be set first, since the three calls below consider only played fixtures. The
    // pointer f must not be used after them, because new fixtures may be appended.
    f->played = true;
    advance_knockout_links();
    maybe_spawn_nations_knockouts();
    evaluate_completion();
    return true;
}

// Copies winners into the unplayed fixtures that name them as a source and recomputes waiting for
// each unplayed fixture. Played fixtures are skipped, so their teams stay as recorded.
void CompetitionDirector::advance_knockout_links() {
    std::map<std::string, std::string, std::less<>> winners;
    for (const CompetitionFixture& f : fixtures)
        if (f.played && !f.winner_team_id.empty()) winners.emplace(f.id, f.winner_team_id);
    for (CompetitionFixture& f : fixtures) {
        if (f.played) continue;
        if (!f.home_source_fixture_id.empty())
            if (auto it = winners.find(f.home_source_fixture_id); it != winners.end()) f.home_team_id = it->second;
        if (!f.away_source_fixture_id.empty())
            if (auto it = winners.find(f.away_source_fixture_id); it != winners.end()) f.away_team_id = it->second;
        f.waiting = f.home_team_id.empty() || f.away_team_id.empty();
    }
}

// Runs after every recorded result and adds each knockout stage at most once, guarded by the
// stages already present. Those flags are read before anything is appended, so the call that
// creates the semi-finals does not also look for a final.
void CompetitionDirector::maybe_spawn_nations_knockouts() {
    if (format != CompetitionFormat::Nations) return;
    bool groups_complete = true, any_semi = false, any_final = false;
    for (const CompetitionFixture& f : fixtures) {
        if (f.stage == "group" && !f.played) groups_complete = false;
        if (f.stage == "semiFinal") any_semi = true;
        if (f.stage == "final") any_final = true;
    }
    if (groups_complete && !any_semi) {
        const auto a = compute_standings("A");
        const auto b = compute_standings("B");
        if (a.size() >= 2 && b.size() >= 2) {
            // Group winners meet the runners-up of the other group, so two teams from one group
            // can meet again only in the final. Rounds 4 and 5 continue after the three group
            // rounds.
            CompetitionFixture sf1 = new_fixture("nations-sf-1", "semiFinal", 4, 0);
            sf1.home_team_id = a[0].team_id;
            sf1.away_team_id = b[1].team_id;
            CompetitionFixture sf2 = new_fixture("nations-sf-2", "semiFinal", 4, 1);
            sf2.home_team_id = b[0].team_id;
            sf2.away_team_id = a[1].team_id;
            fixtures.push_back(std::move(sf1));
            fixtures.push_back(std::move(sf2));
        }
    }
    if (any_semi && !any_final) {
        const CompetitionFixture* s1 = find_fixture("nations-sf-1");
        const CompetitionFixture* s2 = find_fixture("nations-sf-2");
        if (s1 && s2 && s1->played && s2->played && !s1->winner_team_id.empty() && !s2->winner_team_id.empty()) {
            CompetitionFixture fin = new_fixture("nations-final", "final", 5, 0);
            fin.home_team_id = s1->winner_team_id;
            fin.away_team_id = s2->winner_team_id;
            fixtures.push_back(std::move(fin));
        }
    }
}

// Cup and nations cup are complete once a fixture of stage "final" has a winner; until then the
// flags stay as they are. A league needs every fixture played and takes its champion from the top
// of the table.
void CompetitionDirector::evaluate_completion() {
    if (fixtures.empty()) {
        completed = false;
        champion_team_id.clear();
        return;
    }
    if (format != CompetitionFormat::League) {
        for (const CompetitionFixture& f : fixtures)
            if (f.stage == "final" && f.played && !f.winner_team_id.empty()) {
                completed = true;
                champion_team_id = f.winner_team_id;
                return;
            }
        return;
    }
    for (const CompetitionFixture& f : fixtures)
        if (!f.played) return;
    completed = true;
    const auto table = compute_standings("");
    if (!table.empty()) champion_team_id = table.front().team_id;
}

// Builds the table from scratch from the played fixtures. An empty group lists all teams; in a
// nations cup a group name limits both the rows and the matches to that group.
std::vector<CompetitionStandingRow> CompetitionDirector::compute_standings(std::string_view group) const {
    std::vector<CompetitionStandingRow> rows;
    auto add_row = [&](const std::string& team_id, std::string row_group) {
        CompetitionStandingRow row;
        row.team_id = team_id;
        const CompetitionTeam* t = find_team(team_id);
        row.name = t ? t->name : team_id;
        row.group = std::move(row_group);
        for (CompetitionStandingRow& existing : rows)
            if (existing.team_id == team_id) {
                existing = std::move(row);
                return;
            }
        rows.push_back(std::move(row));
    };
    auto in = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (group.empty() || format != CompetitionFormat::Nations) {
        for (const CompetitionTeam& t : teams)
            add_row(t.id, in(group_a_team_ids, t.id) ? "A" : (in(group_b_team_ids, t.id) ? "B" : ""));
    } else {
        for (const std::string& team_id : group == "A" ? group_a_team_ids : group_b_team_ids)
            add_row(team_id, std::string(group));
    }
    // The returned pointers stay valid while results are added, because no row is appended after
    // this point.
    auto row_of = [&](const std::string& team_id) -> CompetitionStandingRow* {
        for (CompetitionStandingRow& r : rows)
            if (r.team_id == team_id) return &r;
        return nullptr;
    };
    for (const CompetitionFixture& f : fixtures) {
        if (!f.played) continue;
        // Semi-finals and the final must not count, otherwise the group tables would change after
        // they have decided who qualified.
        if (format == CompetitionFormat::Nations && f.stage != "group") continue;
        if (!group.empty() && f.group != group) continue;
        CompetitionStandingRow* h = row_of(f.home_team_id);
        CompetitionStandingRow* a = row_of(f.away_team_id);
        if (!h || !a) continue;
        h->played += 1;
        a->played += 1;
        // record_result sets no upper limit on goals, so plain signed addition could overflow
        // here, which is undefined behaviour in C++.
        h->goals_for = add_sat_i32(h->goals_for, f.home_goals);
        h->goals_against = add_sat_i32(h->goals_against, f.away_goals);
        a->goals_for = add_sat_i32(a->goals_for, f.away_goals);
        a->goals_against = add_sat_i32(a->goals_against, f.home_goals);
        // Only goals are compared, so a cup match decided on penalties counts as a draw for both
        // teams.
        if (f.home_goals > f.away_goals) {
            h->wins += 1, h->points += 3, a->losses += 1;
        } else if (f.away_goals > f.home_goals) {
            a->wins += 1, a->points += 3, h->losses += 1;
        } else {
            h->draws += 1, a->draws += 1, h->points += 1, a->points += 1;
        }
    }
    for (CompetitionStandingRow& r : rows) r.goal_difference = sub_sat_i32(r.goals_for, r.goals_against);
    // Order is points, goal difference, goals scored, then name; results between the tied teams
    // play no part.
    std::sort(rows.begin(), rows.end(), [](const CompetitionStandingRow& x, const CompetitionStandingRow& y) {
        if (x.points != y.points) return x.points > y.points;
        if (x.goal_difference != y.goal_difference) return x.goal_difference > y.goal_difference;
        if (x.goals_for != y.goals_for) return x.goals_for > y.goals_for;
        return x.name < y.name;
    });
    return rows;
}

// Draws a score, and a shoot-out if needed, but stores neither; the caller passes them to
// record_result. The draws advance rng_state, so changing their order or number alters every later
// result.
void CompetitionDirector::simulate_fixture_score(const CompetitionFixture& fixture, int& home_goals, int& away_goals,
                                                 bool& penalties, int& home_penalties, int& away_penalties) {
    const CompetitionTeam* home = find_team(fixture.home_team_id);
    const CompetitionTeam* away = find_team(fixture.away_team_id);
    auto attack = [](const CompetitionTeam* t) { return t ? static_cast<float>(t->attack) : 75.0f; };
    // A missing team counts as 75 for attack and defence. The sum is formed in 64 bits so that
    // extreme ratings cannot overflow before halving.
    auto defence = [](const CompetitionTeam* t) {
        return t ? static_cast<float>(std::int64_t{t->defence} + t->goalkeeping) / 2.0f : 75.0f;
    };
    const float bonus = fixture.stage == "league" ? 0.16f : 0.06f;
    // Expected goals: 0.032 per point of attack over the opponent's mean of defence and
    // goalkeeping. Attack 90 against 80 in a league gives 0.32 + 1.28 + 0.16 = 1.76 for the home
    // side; the away side has a lower base and no bonus.
    const float mean_home = std::fma(attack(home) - defence(away), 0.032f, 1.28f) + bonus;
    const float mean_away = std::fma(attack(away) - defence(home), 0.032f, 1.18f);
    // The limit is exp(-mean) with the mean held to 0.35..3.6 for the home side and 0.3..3.4 for
    // the away side; the literals are the exponentials at those ends.
    const float limit_home =
        mean_home < 0.35f ? 0.7046881f : (mean_home > 3.6f ? 0.027323725f : std::exp(-mean_home));
    const float limit_away = mean_away < 0.3f ? 0.7408182f : (mean_away > 3.4f ? 0.033373266f : std::exp(-mean_away));
    // Knuth's Poisson method: multiply uniform draws until the product falls to the limit, then
    // return one less than the number of draws. With mean 1.44 the limit is about 0.237; draws
    // 0.6, 0.5, 0.7 give 0.6, 0.3, 0.21 and so two goals. The cap of eight draws limits a side to
    // seven goals.
    auto goals = [&](float limit) {
        int k = 0;
        float p = 1.0f;
        do {
            const float u = next_unit(rng_state);
            p = p * std::max(u, 0.0001f);
            ++k;
        } while (!(p <= limit) && k < 8);
        return k - 1;
    };
    home_goals = goals(limit_home);
    away_goals = goals(limit_away);
    penalties = false;
    home_penalties = 0;
    away_penalties = 0;
    // These stages must agree with requires_winner, because a knockout draw needs a shoot-out and
    // the others must not have one.
    if (fixture.stage == "group" || fixture.stage == "league" || home_goals != away_goals) return;
    penalties = true;
    // Chance to score one kick: a penalties rating of 75 gives 0.68 and 90 gives 0.74, held to
    // 0.55..0.88.
    auto rate = [](const CompetitionTeam* t) {
        const float r = t ? static_cast<float>(std::int64_t{t->penalties} - 75) * 0.004f + 0.68f : 0.68f;
        return std::clamp(r, 0.55f, 0.88f);
    };
    const float rate_home = rate(home), rate_away = rate(away);
    // All five pairs of kicks are taken, even when the outcome is already settled.
    for (int i = 0; i < 5; ++i) {
        if (next_unit(rng_state) < rate_home) ++home_penalties;
        if (next_unit(rng_state) < rate_away) ++away_penalties;
    }
    // Sudden death stops after the first pair that separates the sides, with at most twelve extra
    // pairs.
    for (int i = 0; i < 12 && home_penalties == away_penalties; ++i) {
        if (next_unit(rng_state) < rate_home) ++home_penalties;
        if (next_unit(rng_state) < rate_away) ++away_penalties;
    }
    // Gives the home side the win if the totals are still level, since record_result ignores a
    // tied shoot-out and would derive its own.
    if (home_penalties == away_penalties) ++home_penalties;
}

std::optional<std::string> CompetitionDirector::simulate_next_fixture() {
    const CompetitionFixture* ready = next_ready_fixture();
    if (!ready) return std::nullopt;
    // Works on a copy because record_result may append fixtures and leave the ready pointer
    // dangling, while the id is still needed for the return value.
    const CompetitionFixture copy = *ready;
    int hg = 0, ag = 0, hp = 0, ap = 0;
    bool pens = false;
    simulate_fixture_score(copy, hg, ag, pens, hp, ap);
    const bool ok = record_result(copy.id, hg, ag, true,
                                  pens ? std::optional<std::pair<int, int>>({hp, ap}) : std::nullopt);
    if (!ok) return std::nullopt;
    return copy.id;
}

// Plays all open matches that share the round number of the next ready fixture. In a new nations
// cup that is four matches, two from each group. Returns how many were recorded.
std::size_t CompetitionDirector::simulate_current_round() {
    const CompetitionFixture* ready = next_ready_fixture();
    if (!ready) return 0;
    const int round = ready->round;
    // The ids are collected beforehand, so fixtures added while the round is played are left for a
    // later call, and each one is looked up again because the vector may have moved.
    std::vector<std::string> ids;
    for (const CompetitionFixture& f : fixtures)
        if (f.round == round && !f.played && !f.waiting) ids.push_back(f.id);
    std::size_t count = 0;
    for (const std::string& fixture_id : ids) {
        const CompetitionFixture* f = find_fixture(fixture_id);
        if (!f || f->played || f->waiting) continue;
        const CompetitionFixture copy = *f;
        int hg = 0, ag = 0, hp = 0, ap = 0;
        bool pens = false;
        simulate_fixture_score(copy, hg, ag, pens, hp, ap);
        if (record_result(copy.id, hg, ag, true, pens ? std::optional<std::pair<int, int>>({hp, ap}) : std::nullopt))
            ++count;
    }
    return count;
}

std::size_t CompetitionDirector::simulate_all_remaining() {
    if (completed) return 0;
    std::size_t count = 0;
    // The limit of 512 lies well above the largest schedule, 240 matches for a league of sixteen.
    // The loop also ends when no fixture is ready.
    while (count < 512 && !completed) {
        if (!simulate_next_fixture()) break;
        ++count;
    }
    return count;
}

std::vector<CompetitionTeam> CompetitionDirector::default_nations_8() {
    return {
        competition_team("tr", "Turkiye", "TUR", 0xE30A17, 0xFFFFFF, {83, 84, 83, 81, 82, 84}),
        competition_team("es", "Spain", "ESP", 0xC60B1E, 0xFFC400, {89, 89, 91, 87, 86, 85}),
        competition_team("br", "Brazil", "BRA", 0xFFDF00, 0x009C3B, {88, 90, 86, 85, 88, 86}),
        competition_team("ar", "Argentina", "ARG", 0x75AADB, 0xFFFFFF, {90, 91, 89, 86, 89, 90}),
        competition_team("fr", "France", "FRA", 0x002395, 0xFFFFFF, {89, 91, 87, 88, 86, 84}),
        competition_team("en", "England", "ENG", 0xFFFFFF, 0x14275C, {87, 88, 88, 85, 84, 82}),
        competition_team("de", "Germany", "GER", 0xF5F5F5, 0x111111, {86, 86, 88, 85, 87, 89}),
        competition_team("pt", "Portugal", "POR", 0xB91C1C, 0x15803D, {86, 87, 87, 84, 85, 86}),
    };
}

// Returns n clubs, none for zero. The first sixteen take colours and ratings from the pool, and
// later ones get numbered ids and names that keep them unique.
std::vector<CompetitionTeam> CompetitionDirector::default_clubs(unsigned long n) {
    struct PoolRow {
        std::uint32_t primary, secondary;
        std::array<int, 6> ratings;
    };
    static constexpr PoolRow kPool[16] = {
        {0xFFFFFF, 0x14275C, {90, 91, 90, 88, 89, 88}}, {0xA90432, 0xFDB912, {84, 86, 83, 82, 84, 84}},
        {0x002D72, 0xFFED00, {84, 85, 84, 82, 83, 83}}, {0x111111, 0xFFFFFF, {82, 83, 82, 80, 81, 82}},
        {0x004D98, 0xA50044, {89, 90, 90, 86, 87, 86}}, {0x6CABDD, 0xFFFFFF, {90, 91, 91, 88, 87, 85}},
        {0xC8102E, 0xFFFFFF, {88, 89, 87, 87, 89, 85}}, {0xDC052D, 0xFFFFFF, {88, 90, 88, 86, 88, 87}},
        {0x010E80, 0x111111, {87, 87, 87, 88, 86, 86}}, {0x004170, 0xDA291C, {87, 89, 86, 85, 87, 85}},
        {0xEF0107, 0xFFFFFF, {87, 87, 88, 88, 85, 84}}, {0x7A1024, 0x3B82F6, {80, 80, 80, 79, 81, 80}},
        {0xFDE100, 0x111111, {84, 86, 83, 82, 84, 83}}, {0x0088D1, 0xFFFFFF, {84, 85, 84, 83, 83, 82}},
        {0xFFFFFF, 0xD2122E, {81, 82, 82, 79, 80, 81}}, {0xB91C1C, 0xFFFFFF, {68, 69, 68, 67, 68, 70}},
    };
    std::vector<CompetitionTeam> clubs;
    // Counts separately from c because clubs 1, 5 and 16 have fixed names and use no sample entry:
    // club 6 takes index 3. A full pool therefore reads thirteen entries of kSamplePoolClubs.
    std::size_t sample = 0;
    for (unsigned long c = 1; c <= n; ++c) {
        if (c <= 16) {
            const PoolRow& p = kPool[c - 1];
            std::string_view cid, cname, code;
            if (c == 1) {
                cid = "castelmar", cname = "Castelmar", code = "CSM";
            } else if (c == 5) {
                cid = "corvana", cname = "Corvana", code = "CRV";
            } else if (c == 16) {
                cid = "lowmere", cname = "Lowmere", code = "LWM";
            } else {
                const SampleClubName& s = kSamplePoolClubs[sample++];
                cid = s.id, cname = s.name, code = s.short_code;
            }
            clubs.push_back(competition_team(cid, cname, code, p.primary, p.secondary, p.ratings));
        } else {
            // One rating serves all six values and cycles through 72..85: club 17 gives 16 % 14 =
            // 2 and so 74.
            const int r = 72 + static_cast<int>((c - 1) % 14);
            const std::string num = std::to_string(c);
            clubs.push_back(competition_team("quor-club-" + num, "Quor FC " + num, "Q" + num, 0x2563EB, 0xFFFFFF,
                                             {r, r, r, r, r, r}));
        }
    }
    return clubs;
}

}  // namespace quor::jov
