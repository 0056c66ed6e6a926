/*
 * Simulates career league football from a seeded generator, so the same seed, inputs and order of
 * calls reproduce the same results. Team inputs are reduced to line strengths, which set
 * possession and goal means; the remaining match figures are then drawn around those. The director
 * holds the table, matchday, generator state, recent reports and receipt keys. A matchday pairs
 * clubs by table position, plays each pairing through the single-match path, books the results,
 * and only then advances the matchday and sorts the table.
 */
#include "jov/rules/career/career_match_sim.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/rounding.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

// Looked up as division - 1, so the rows must stay in division order.
constexpr CareerDivision kDivisions[] = {
    {"career-division-1", "JOV Elit Lig", "JOV Elite League", 1, 82},
    {"career-division-2", "JOV Şampiyonluk Ligi", "JOV Championship League", 2, 75},
    {"career-division-3", "JOV Gelişim Ligi", "JOV Development League", 3, 69},
    {"career-division-4", "JOV Bölgesel Lig", "JOV Regional League", 4, 63},
    {"career-division-5", "JOV Amatör Lig", "JOV Amateur League", 5, 57},
};

// Maps a value outside the five known identities to 0, which keeps the three label tables below
// from being read past their end. Their order must follow the enum's numeric values.
std::size_t identity_index(CareerTacticalIdentity i) {
    const auto v = static_cast<std::size_t>(i);
    return v <= 4 ? v : 0;
}

constexpr const char* kIdentityIds[5] = {"balanced", "possession", "pressing", "counter", "direct"};
constexpr const char* kIdentityTr[5] = {"Dengeli", "Topa Sahip", "Ön Alan Presi", "Kontra Atak", "Direkt Oyun"};
constexpr const char* kIdentityEn[5] = {"Balanced", "Possession", "High Pressing", "Counter-Attack", "Direct Play"};

// The finite test comes first because std::clamp would hand a NaN straight through.
double held_or(double v, double lo, double hi, double non_finite) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : non_finite;
}

int rounded(double v) { return round_to_i32(v); }
int rounded_held(double v, int lo, int hi) { return std::clamp(rounded(v), lo, hi); }

}  // namespace

// At least one slot is kept, so the key just remembered always survives the trim.
FinancialReceiptStore::FinancialReceiptStore(std::size_t capacity_in) : capacity(std::max<std::size_t>(capacity_in, 1)) {}

bool FinancialReceiptStore::has_seen(std::string_view key) const {
    return std::find(receipts.begin(), receipts.end(), key) != receipts.end();
}

// Keeps keys unique and newest first. A repeated key moves to the front, and the oldest falls off
// the end: with capacity 2, [B, A] becomes [A, B] after A, then [C, A] after C.
void FinancialReceiptStore::remember(std::string key) {
    if (key.empty()) return;
    receipts.erase(std::remove(receipts.begin(), receipts.end(), key), receipts.end());
    receipts.insert(receipts.begin(), std::move(key));
    if (receipts.size() > capacity) receipts.resize(capacity);
}

std::span<const CareerDivision> all_career_divisions() { return kDivisions; }

TacticalIdentityBonus tactical_identity_bonus(CareerTacticalIdentity identity) {
    switch (identity) {
        case CareerTacticalIdentity::Possession: return {0, -0.15, 1.15, 0.15, 0.15};
        case CareerTacticalIdentity::Pressing: return {0, 0.65, 0.15, 0.2, 0.55};
        case CareerTacticalIdentity::Counter: return {0, 0.35, -0.35, 0.75, 0.15};
        case CareerTacticalIdentity::Direct: return {0, -0.1, -0.9, 0.8, -0.05};
        default: return {};
    }
}

const char* tactical_identity_id(CareerTacticalIdentity identity) { return kIdentityIds[identity_index(identity)]; }
const char* tactical_identity_label_tr(CareerTacticalIdentity identity) { return kIdentityTr[identity_index(identity)]; }
const char* tactical_identity_label_en(CareerTacticalIdentity identity) { return kIdentityEn[identity_index(identity)]; }

const char* injury_severity_id(CareerInjurySeverity severity) {
    switch (severity) {
        case CareerInjurySeverity::Minor: return "minor";
        case CareerInjurySeverity::Moderate: return "moderate";
        case CareerInjurySeverity::Serious: return "serious";
        default: return "knock";
    }
}

// Staff can move a line by at most 3.2 percent either way. A sum of 0.1 gives 1.018, and sums
// beyond about 0.178 in size reach the limit. A non-finite sum gets the lowest multiplier, an
// empty list the neutral one.
double compute_staff_multiplier(std::initializer_list<double> values) {
    if (values.size() == 0) return 1.0;
    double sum = 0.0;
    for (const double v : values) sum += v;
    if (!std::isfinite(sum)) return 0.968;
    return std::clamp(1.0 + 0.18 * sum, 0.968, 1.032);
}

CareerTeamStrengths compute_team_strengths_from_bases(const TeamStrengthInput& in) {
    auto bonus = [](double v) { return held_or(v, -0.18, 0.18, -0.18); };
    const double k = bonus(in.keeper_staff_bonus), d = bonus(in.defending_staff_bonus),
                 a = bonus(in.attacking_staff_bonus), g = bonus(in.general_staff_bonus),
                 p1 = bonus(in.physical_staff_bonus);
    const double x = 0.15 * bonus(in.attack_extra_bonus), p2 = 0.15 * bonus(in.physical_extra_bonus);
    // Form adds 0.045 points per step, from -0.54 at -12 to 0.45 at 10. A non-finite form,
    // positive infinity included, counts as the worst.
    const double f = (!std::isfinite(in.form) || in.form < -12.0) ? -0.54 : std::min(in.form, 10.0) * 0.045;
    const TacticalIdentityBonus b = tactical_identity_bonus(in.identity);
    // Form and identity shifts are added after the staff multiplier, so staff bonuses do not scale
    // them. The keeper line takes no identity shift. Within each line the base weights sum to 1,
    // so equal bases of 70 with zero bonuses and form give 70 before any identity shift.
    const double gk = f + compute_staff_multiplier({k, 0.15 * g}) * in.keeper_base;
    const double def = f + b.defense + compute_staff_multiplier({d, 0.35 * g}) *
                                           (0.78 * in.defense_base + 0.15 * in.defense_support + 0.07 * in.keeper_base);
    const double mid = f + b.midfield + compute_staff_multiplier({0.65 * g, 0.15 * a}) *
                                            (0.78 * in.midfield_base + 0.14 * in.midfield_support + 0.08 * in.attack_base);
    const double att = f + b.attack + compute_staff_multiplier({a, x, 0.2 * g}) *
                                          (0.8 * in.attack_base + 0.2 * in.attack_support);
    const double phy = f + b.physical + compute_staff_multiplier({p1, p2}) * in.physical_base;
    // Built from the unrounded, unclamped lines, so their rounding does not add up here. These
    // weights also sum to 1.
    const double overall = 0.13 * gk + 0.27 * def + 0.27 * mid + 0.27 * att + 0.06 * phy;
    auto out = [](double v) { return std::isfinite(v) ? round_half_away_to(std::clamp(v, 35.0, 99.0), 1) : 35.0; };
    return {out(gk), out(def), out(mid), out(att), out(phy), out(overall)};
}

// Splits one draw into a severity and a length, so no second draw is needed. The bands give 1 to
// 3, 4 to 10, 12 to 33 and 38 to 79 days. A unit of 0.5 is Minor with 4 + floor(18 * 0.16) = 6
// days. Holding the input below 1 keeps the longest injury at 79.
std::pair<CareerInjurySeverity, std::int32_t> resolve_injury_severity(double unit) {
    const double u = held_or(unit, 0.0, 0.999999, 0.0);
    if (u < 0.34) return {CareerInjurySeverity::Knock, 1 + static_cast<int>(std::floor(6.0 * u))};
    if (u < 0.72) return {CareerInjurySeverity::Minor, 4 + static_cast<int>(std::floor(18.0 * (u - 0.34)))};
    if (u < 0.94) return {CareerInjurySeverity::Moderate, 12 + static_cast<int>(std::floor(100.0 * (u - 0.72)))};
    return {CareerInjurySeverity::Serious, 38 + static_cast<int>(std::floor(700.0 * (u - 0.94)))};
}

// One xorshift step that advances the caller's state. The low 24 bits divided by 2^24 give a value
// from 0 up to, but not including, 1.
double career_sim_next_unit(std::uint32_t& state) {
    std::uint32_t s = state;
    s ^= s << 13;
    s ^= s >> 17;
    std::uint32_t t = s ^ (s << 5);
    // Zero maps to itself under xorshift, so a zero state would otherwise stay zero forever.
    if (t == 0) t = 0x9E3779B9u;
    state = t;
    return static_cast<double>(t & 0xFFFFFFu) / 16777216.0;
}

// Multiplies uniform draws until the product falls to exp(-mean) or below. With mean 1.56 the
// limit is about 0.21, so draws 0.8, 0.5 and 0.4 give products 0.8, 0.4 and 0.16 and the result 2.
// It uses one draw more than the returned count, so the mean affects how far the state moves.
std::int32_t sample_poisson_deterministic(double mean, std::uint32_t& state) {
    double limit = std::exp(-mean);
    // A limit of 1 ends the loop after its first draw, so a negative or non-finite mean yields 0.
    // Means above 30 use exp(-30).
    if (!std::isfinite(mean) || mean < 0.0) limit = 1.0;
    else if (mean > 30.0) limit = 9.357622968840175e-14;
    int k = -1;
    double p = 1.0;
    do {
        k += 1;
        // A zero draw counts as 1e-7, which keeps the product above zero.
        p *= std::max(career_sim_next_unit(state), 1e-7);
    } while (p > limit && k < 49);
    return k;
}

// A first number below 1 becomes "local" and a negative second becomes 0: 0, -3 and "x" give
// "local:0:x".
std::string build_career_sim_request_key(int first, int second, std::string_view text) {
    return (first < 1 ? std::string("local") : std::to_string(first)) + ":" + std::to_string(std::max(second, 0)) +
           ":" + std::string(text);
}

CareerMatchSimDirector::CareerMatchSimDirector() { reset_division_season(1, 2027); }

// Restarts the table, matchday, generator and reports for one division, but leaves the remembered
// receipt keys in place. A zero seed is replaced by 2027. The division is clamped before it is
// used as an index into kDivisions.
void CareerMatchSimDirector::reset_division_season(int division_in, std::uint32_t seed) {
    division = std::clamp(division_in, 1, 5);
    matchday = 0;
    rng_state = seed == 0 ? 2027u : seed;
    reports.clear();
    const int base = kDivisions[division - 1].base_rating;
    // Identity and rating offset per club, strongest first; division 1 with base 82 yields ratings
    // from 85 down to 78.
    static constexpr std::pair<CareerTacticalIdentity, int> kClubs[8] = {
        {CareerTacticalIdentity::Pressing, 3},  {CareerTacticalIdentity::Possession, 2},
        {CareerTacticalIdentity::Balanced, 1},  {CareerTacticalIdentity::Counter, 0},
        {CareerTacticalIdentity::Possession, -1}, {CareerTacticalIdentity::Direct, -2},
        {CareerTacticalIdentity::Pressing, -3}, {CareerTacticalIdentity::Counter, -4}};
    standings.clear();
    for (std::size_t i = 0; i < 8; ++i) {
        CareerStandingEntry e;
        e.club_name = std::string(kSampleDivisionClubs[i]) + " JOV";
        e.identity = kClubs[i].first;
        e.rating = base + kClubs[i].second;
        standings.push_back(std::move(e));
    }
}

namespace {

// Fills one side's figures around its possession and goals, which must already be set. Every draw
// advances the shared state, so adding, removing or reordering draws changes all later results for
// a given seed.
void fill_surface(SimulatedMatchTeamSurface& own, const CareerTeamStrengths& s, const CareerTeamStrengths& o,
                  CareerTacticalIdentity identity, std::uint32_t& state) {
    const auto unit = [&] { return career_sim_next_unit(state); };
    const double possession = own.possession;
    // Two shots more than goals is the floor, which also guarantees that the clamp of shots on
    // target below has a lower bound no greater than its upper one.
    own.shots = std::max(rounded(5.0 * unit() + 7.5 + 0.18 * (s.attack - o.defense) + 0.1 * (possession - 50.0)),
                         own.goals + 2);
    const double r = held_or(0.36 + 0.004 * (s.attack - 65.0), 0.0, 1.0, 0.0);
    own.shots_on_target = std::clamp(rounded(r * own.shots), own.goals, own.shots);
    // With 10 shots, 4 on target and 1 goal this is 0.12 + 0.95 + 0.32 = 1.39.
    own.xg = round_half_away_to(std::max(0.12 * own.goals + 0.095 * own.shots + 0.08 * own.shots_on_target, 0.12), 2);
    own.xg_on_target = round_half_away_to(std::max(0.72 * own.xg, 0.24 * own.shots_on_target), 2);
    const bool possession_style = identity == CareerTacticalIdentity::Possession;
    const bool direct = identity == CareerTacticalIdentity::Direct;
    const bool counter = identity == CareerTacticalIdentity::Counter;
    const bool pressing = identity == CareerTacticalIdentity::Pressing;
    const double pass_term = possession_style ? 42.0 : (direct ? -42.0 : (counter ? -24.0 : 0.0));
    // Possession drives the volume. A neutral style with 50 possession, midfield 70 and a middle
    // draw gives 235 + 217.5 + 78.4, or 531 passes.
    own.passes = rounded_held(54.0 * (unit() - 0.5) + pass_term + 235.0 + 4.35 * possession + 1.12 * s.midfield, 255, 690);
    const double completion_term = possession_style ? 0.018 : (direct ? -0.018 : (counter ? -0.008 : 0.0));
    // The completed share is held between 64 and 92 percent; midfield 70 at 50 possession gives
    // 0.7525 before any style term.
    const double c = held_or(completion_term + 0.715 + 0.0025 * (s.midfield - 55.0) + 0.0013 * (possession - 50.0), 0.64,
                             0.92, 0.64);
    own.passes_completed = rounded_held(c * own.passes, 0, own.passes);
    own.final_third_passes =
        rounded_held((0.155 + 0.0035 * own.shots + 0.001 * (possession - 50.0)) * own.passes, 34, 150);
    const double f = direct ? 0.055 : (possession_style ? 0.032 : 0.043);
    own.long_balls = rounded_held(own.passes * f + 5.0 * (unit() - 0.5), 6, 32);
    // One style term shifts both fouls and tackles: pressing raises the foul mean from 9.2 to
    // 11.4, and possession play lowers it to 8.7.
    const double t = pressing ? 2.2 : (possession_style ? -0.5 : 0.0);
    own.fouls = std::min(sample_poisson_deterministic(9.2 + t, state), 22);
    own.tackles =
        rounded_held(5.0 * (unit() - 0.5) + t + 15.5 + 0.18 * (50.0 - possession) + 0.08 * (s.defense - 65.0), 8, 30);
    const double w = held_or(0.58 + 0.004 * (s.defense - o.attack), 0.45, 0.78, 0.45);
    own.tackles_won = rounded_held(w * own.tackles, 0, own.tackles);
    own.interceptions = rounded_held(6.0 * (unit() - 0.5) + 12.0 + 0.14 * (50.0 - possession), 4, 31);
    own.clearances =
        rounded_held(4.0 * (unit() - 0.5) + (pressing ? 2.0 : 0.0) + 7.0 - 0.07 * (o.midfield - s.defense), 3, 18);
    // Poisson draws with the limit given directly (the means 2.2 and the offside means are fixed).
    auto poisson_limit = [&](double limit) {
        int k = -1;
        double p = 1.0;
        do {
            k += 1;
            p *= std::max(career_sim_next_unit(state), 1e-7);
        } while (p > limit && k < 49);
        return k;
    };
    // Corners are a random count plus about a quarter of the shots, so 10 shots add 2.
    own.corners = std::clamp(poisson_limit(0.11080315836233387) + rounded(0.24 * own.shots), 0, 13);
    // These limits are exp(-mean) for means of 2 for direct play, 1.8 for counter and 1.45 for the
    // rest.
    const double offside_limit =
        direct ? 0.1353352832366127 : (counter ? 0.16529888822158656 : 0.23457028809379765);
    own.offsides = std::min(poisson_limit(offside_limit), 7);
    own.expected_assists = round_half_away_to(std::min(0.65 * own.xg, 0.92 * own.xg), 2);
}

}  // namespace

// Plays one match and records it, changing the generator state, receipts and reports but neither
// the table nor the matchday. The division given here is clamped and used for the report alone;
// ratings come entirely from the two inputs.
SimulatedCareerMatchReport CareerMatchSimDirector::simulate_single_match(std::string_view home_name,
                                                                         const TeamStrengthInput& home_input,
                                                                         std::string_view away_name,
                                                                         const TeamStrengthInput& away_input,
                                                                         int division_in) {
    const CareerTeamStrengths h = compute_team_strengths_from_bases(home_input);
    const CareerTeamStrengths a = compute_team_strengths_from_bases(away_input);
    SimulatedCareerMatchReport r;
    // The matchday counter holds completed rounds, so the match being played belongs to the next
    // one.
    r.matchday = add_sat_i32(matchday, 1);
    r.division = std::clamp(division_in, 1, 5);
    r.home_club = std::string(home_name);
    r.away_club = std::string(away_name);
    r.home_identity = home_input.identity;
    r.away_identity = away_input.identity;
    const double u = career_sim_next_unit(rng_state);
    // The home side gets 2.4 points extra. Equal midfields and a middle draw give 52 to 48, and
    // the away share is the remainder, so the two always total 100.
    r.home.possession = rounded_held((u - 0.5) * 8.0 + 50.0 + 1.15 * (h.midfield - a.midfield) + 2.4, 28, 72);
    r.away.possession = 100 - r.home.possession;
    // Equal strengths give the home side a mean of 1.56 goals against 1.12 away. Ten points of
    // attack over the opposing defense add 0.45.
    const double home_mean = held_or(1.38 + 0.045 * (h.attack - a.defense) + 0.18, 0.35, 4.2, 0.35);
    r.home.goals = std::min(sample_poisson_deterministic(home_mean, rng_state), 9);
    const double away_mean = held_or(1.12 + 0.045 * (a.attack - h.defense), 0.28, 3.8, 0.28);
    r.away.goals = std::min(sample_poisson_deterministic(away_mean, rng_state), 9);
    fill_surface(r.home, h, a, home_input.identity, rng_state);
    fill_surface(r.away, a, h, away_input.identity, rng_state);
    // Saves need the opponent's finished figures, so they wait until both sides are filled.
    r.home.saves = std::max(r.away.shots_on_target - r.away.goals, 0);
    r.away.saves = std::max(r.home.shots_on_target - r.home.goals, 0);
    // The severity draw is made only when an injury occurs, so matches with and without one leave
    // the generator at different points.
    if (career_sim_next_unit(rng_state) < 0.14) {
        r.injury_occurred = true;
        const auto [severity, days] = resolve_injury_severity(career_sim_next_unit(rng_state));
        r.injury_severity = severity;
        r.injury_days = days;
    }
    // A key reads like "div1|md3|A-B|2-1". Playing the same fixture to the same score on the same
    // matchday produces the same key, which the store moves to the front and does not store twice.
    r.receipt_key = "div" + std::to_string(r.division) + "|md" + std::to_string(r.matchday) + "|" + r.home_club + "-" +
                    r.away_club + "|" + std::to_string(r.home.goals) + "-" + std::to_string(r.away.goals);
    receipts.remember(r.receipt_key);
    // Newest first, so the trim below drops the oldest reports.
    reports.insert(reports.begin(), r);
    if (reports.size() > kCareerReportCap) reports.resize(kCareerReportCap);
    return r;
}

// Plays one round and returns the number of matches. With fewer than two clubs it returns 0 and
// leaves the matchday alone.
int CareerMatchSimDirector::simulate_division_matchday() {
    const std::size_t n = standings.size();
    if (n < 2) return 0;
    const std::size_t r = n - 1;
    // A negative matchday is raised to 0 before the cast, which would otherwise turn it into a
    // huge unsigned number.
    const auto m = static_cast<std::size_t>(std::max(matchday, 0));
    std::vector<std::size_t> order{0};
    // Position 0 stays fixed while the others rotate by one place per matchday. The order is then
    // paired from the outside in. Eight clubs at matchday 0 give 0-7, 1-6, 2-5 and 3-4; at
    // matchday 1 they give 0-1, 2-7, 3-6 and 4-5. With an odd number, the middle of the order sits
    // out.
    for (std::size_t j = 1; j <= r; ++j) order.push_back((m + j - 1) % r + 1);
    const std::size_t matches = n >= 4 ? n / 2 : 1;
    // The table is re-sorted only after the whole matchday, so positions name the same clubs throughout.
    auto input = [](const CareerStandingEntry& e) {
        TeamStrengthInput in;
        const double v = e.rating;
        // One rating fills all the bases, so the weighted mixes return that rating and clubs
        // differ further only by identity.
        in.keeper_base = in.defense_base = in.defense_support = in.midfield_base = in.midfield_support =
            in.attack_base = in.attack_support = in.physical_base = v;
        in.identity = e.identity;
        return in;
    };
    for (std::size_t k = 0; k < matches; ++k) {
        // These references stay valid through the simulation because a single match never touches
        // the standings.
        CareerStandingEntry& hs = standings[order[k]];
        CareerStandingEntry& as = standings[order[n - 1 - k]];
        const SimulatedCareerMatchReport rep =
            simulate_single_match(hs.club_name, input(hs), as.club_name, input(as), division);
        hs.played += 1;
        as.played += 1;
        hs.goals_for += rep.home.goals;
        hs.goals_against += rep.away.goals;
        as.goals_for += rep.away.goals;
        as.goals_against += rep.home.goals;
        if (rep.home.goals > rep.away.goals) {
            hs.won += 1, hs.points += 3, as.lost += 1;
        } else if (rep.away.goals > rep.home.goals) {
            as.won += 1, as.points += 3, hs.lost += 1;
        } else {
            hs.drawn += 1, as.drawn += 1, hs.points += 1, as.points += 1;
        }
    }
    // Advanced after the loop, since each match labels itself matchday + 1; raising it earlier
    // would give matches of one round different numbers.
    matchday = add_sat_i32(matchday, 1);
    sort_standings();
    return static_cast<int>(matches);
}

// Ranks by points, then goal difference, then goals scored, then name in ascending order. On equal
// points, 5-3 beats 4-3 on difference, and 5-3 beats 3-1 on goals scored.
void CareerMatchSimDirector::sort_standings() {
    std::stable_sort(standings.begin(), standings.end(), [](const CareerStandingEntry& a, const CareerStandingEntry& b) {
        if (a.points != b.points) return a.points > b.points;
        const int gda = a.goals_for - a.goals_against, gdb = b.goals_for - b.goals_against;
        if (gda != gdb) return gda > gdb;
        if (a.goals_for != b.goals_for) return a.goals_for > b.goals_for;
        return a.club_name < b.club_name;
    });
}

}  // namespace quor::jov
