/*
 * Builds a list of transfer candidates from a seed and signs them into a squad under a shared
 * budget. The scouting input is first condensed into counts, error margins and rating windows,
 * from which run_scouting_search derives each candidate by hashing, so equal input and seed give
 * an equal list. Signing then checks ownership, health, squad room and budget in that order before
 * anything changes. Weekly wages are drawn from the same budget that pays the fees, so collecting
 * them limits later signings.
 */
#include "jov/rules/club/transfer_scouting.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

// Values beyond the tables fall back to rotation, and a negative enum value turns into a huge
// index that is caught as well. The role tables are indexed by the enum's number, so their order
// has to follow it.
std::size_t role_index(CareerSquadRole role) {
    const auto v = static_cast<std::size_t>(role);
    return v <= 3 ? v : 2;
}

constexpr const char* kSquadRoleIds[4] = {"star", "important", "rotation", "prospect"};
constexpr const char* kSquadRoleTr[4] = {"Yıldız", "Önemli", "Rotasyon", "Genç Aday"};
constexpr const char* kSquadRoleEn[4] = {"Star", "Important", "Rotation", "Prospect"};
constexpr int kSquadRoleMinutes[4] = {86, 72, 48, 24};
constexpr const char* kBandTr[5] = {"Dinç", "Kontrollü", "Yüksek", "Çok Yüksek", "Zorunlu Dinlenme"};
constexpr const char* kBandEn[5] = {"Fresh", "Managed", "Elevated", "High", "Medical Rest"};
constexpr const char* kScoutPositions[8] = {"GK", "CB", "LB", "RB", "CDM", "CM", "RW", "ST"};

// Same guard for the workload bands, with the second entry, "Managed", as the fallback.
std::size_t band_index(WorkloadRiskBand band) {
    const auto v = static_cast<std::size_t>(band);
    return v <= 4 ? v : 1;
}

int held_int(long long v, int lo, int hi) { return static_cast<int>(std::clamp<long long>(v, lo, hi)); }

}  // namespace

const std::array<const char*, 4>& all_scout_role_ids() {
    static constexpr std::array<const char*, 4> kIds{"chief-scout", "youth-scout", "regional-scout",
                                                     "international-scout"};
    return kIds;
}

// Exact match with the four ids above. Other staff working under the chief scout, such as
// opposition-analyst, do not count as scouts here.
bool is_scout_role_id(std::string_view id) {
    for (const char* s : all_scout_role_ids())
        if (id == s) return true;
    return false;
}

CareerSquadRole default_squad_role_for_overall(int overall) {
    if (overall >= 85) return CareerSquadRole::Star;
    if (overall >= 76) return CareerSquadRole::Important;
    if (overall >= 67) return CareerSquadRole::Rotation;
    return CareerSquadRole::Prospect;
}

const char* squad_role_id(CareerSquadRole role) { return kSquadRoleIds[role_index(role)]; }
const char* squad_role_label_tr(CareerSquadRole role) { return kSquadRoleTr[role_index(role)]; }
const char* squad_role_label_en(CareerSquadRole role) { return kSquadRoleEn[role_index(role)]; }
int promised_minutes_for_squad_role(CareerSquadRole role) { return kSquadRoleMinutes[role_index(role)]; }

// Ages up to 22 get 4 years, 23 to 30 get 3, 31 to 34 get 2, and from 35 on it is 1.
int default_contract_duration_years(int age) {
    if (age < 23) return 4;
    if (age <= 30) return 3;
    if (age <= 34) return 2;
    return 1;
}

// A weekly share of the market value, weighted by rating and rounded to tens. Value 28000 at
// overall 81 gives 538.46 * 1.2057 = 649.2, so 650. At the lowest value and rating the formula
// yields 20, which the minimum raises to 70.
int compute_default_weekly_wage(int market_value, int overall) {
    const double v = std::max(market_value, 1000);
    const double o = std::clamp(overall, 40, 99);
    const std::int64_t w = round_to_i64(v / 52.0 * (o / 210.0 + 0.82) / 10.0) * 10;
    return saturate_i32(std::max<std::int64_t>(w, 70));
}

// The bounds are exclusive and tested from the top, so 84 is still High and 85 is MedicalRest;
// reordering the tests would hide the upper bands.
WorkloadRiskBand classify_workload_band(int workload_pct) {
    if (workload_pct > 84) return WorkloadRiskBand::MedicalRest;
    if (workload_pct > 69) return WorkloadRiskBand::High;
    if (workload_pct > 54) return WorkloadRiskBand::Elevated;
    if (workload_pct > 34) return WorkloadRiskBand::Managed;
    return WorkloadRiskBand::Fresh;
}

const char* workload_band_label_tr(WorkloadRiskBand band) { return kBandTr[band_index(band)]; }
const char* workload_band_label_en(WorkloadRiskBand band) { return kBandEn[band_index(band)]; }

FreeAgentSigningGate evaluate_free_agent_signing_gate(const FreeAgentHealthInput& health) {
    FreeAgentSigningGate g;
    // Healthy players leave here with the gate's default verdict and no exclusion, so a medical
    // note has no effect for them.
    if (!health.has_active_injury) {
        g.label_tr = "Sağlıklı";
        g.label_en = "Cleared";
        return g;
    }
    g.insurance_exclusion = true;
    if (health.exclusion_allowed) {
        g.verdict = 1;
        g.label_tr = "Şartlı onay";
        g.label_en = "Conditional Medical";
        g.detail_tr = "Ek koruma ve sakatlık maddesiyle sağlık onayı verildi (yeni kulüp poliçesinde hariç tutulur).";
        g.detail_en = "Conditional medical clearance with pre-existing injury exclusion.";
    } else {
        g.verdict = 2;
        g.blocked = true;
        g.label_tr = "Sağlık onayı yok";
        g.label_en = "Medical Blocked";
        g.detail_tr = "Oyuncu mevcut ağır sakatlık nedeniyle sağlık onayı alamadı.";
        g.detail_en = "Player failed signing medical due to an active severe injury.";
    }
    // The note replaces the detail text in both languages with the same wording; labels and
    // verdict stay as chosen above.
    if (!health.medical_note.empty()) g.detail_tr = g.detail_en = health.medical_note;
    return g;
}

ScoutingNetworkSummary evaluate_scouting_network(const ScoutingNetworkInput& input) {
    ScoutingNetworkSummary s;
    const double bonus = std::isnan(input.club_bonus) ? 0.0 : std::max(input.club_bonus, 0.0);
    // One extra candidate per full 0.09 of bonus, at most 2. The tiny addend keeps a bonus that
    // lands just under a multiple through floating-point error from losing its slot.
    s.bonus_slots = static_cast<int>(std::min(std::floor((bonus + 0.000000001) / 0.09), 2.0));
    s.candidate_count = static_cast<int>(
        std::min<long long>(static_cast<long long>(std::max(input.base_candidate_capacity, 0)) + s.bonus_slots, 20));
    const double base = std::isnan(input.base_accuracy) ? 0.0 : std::clamp(input.base_accuracy, 0.0, 1.0);
    // Base 0.70 with a bonus of 0.18 gives 0.70 + 0.0396 = 0.7396. The band of 0.04 to each side
    // then yields margins of 4 and 5 rating points.
    s.accuracy = std::min(base + std::min(bonus * 0.22, 0.04), 0.98);
    s.accuracy_low = std::clamp(s.accuracy - 0.04, 0.01, 1.0);
    s.accuracy_high = std::clamp(s.accuracy + 0.04, 0.01, 1.0);
    // High accuracy means a small error, so the smallest margin comes from the upper accuracy
    // bound. At least 1 point of uncertainty remains even at full accuracy.
    s.margin_min = std::max(1, round_to_i32((1.0 - s.accuracy_high) * 16.0));
    s.margin_max = std::max(1, round_to_i32((1.0 - s.accuracy_low) * 16.0));
    const int q = std::clamp(input.scout_quality, 1, 99);
    // Quality 70 gives 15 and 17, hence prospects rated 53 to 63 and veterans 68 to 78. Better
    // scouts move both windows upwards.
    const int a = round_to_i32(q * 0.22), b = round_to_i32(q * 0.24);
    s.prospect_overall_min = std::clamp(a + 38, 40, 92);
    s.prospect_overall_max = std::clamp(a + 48, 40, 92);
    s.veteran_overall_min = std::clamp(b + 51, 40, 92);
    s.veteran_overall_max = std::clamp(b + 61, 40, 92);
    return s;
}

const char* transfer_signing_result_id(TransferSigningResult result) {
    switch (result) {
        case TransferSigningResult::Accepted: return "accepted";
        case TransferSigningResult::MedicalBlocked: return "medical_blocked";
        case TransferSigningResult::SquadFull: return "squad_full";
        case TransferSigningResult::InsufficientBudget: return "insufficient_budget";
        case TransferSigningResult::AlreadyOwned: return "already_owned";
        case TransferSigningResult::PlayerDeclined: return "player_declined";
        default: return "rejected";
    }
}

// The 32-bit finalizer of MurmurHash3. Every step is reversible, so different inputs give
// different outputs, and the unsigned multiplications wrap by definition. Changing a constant
// changes all candidates generated from a given seed.
std::uint32_t fmix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

// The fixed seed gives every new director the same opening list.
TransferScoutDirector::TransferScoutDirector() {
    reset_starter_squad();
    run_scouting_search(ScoutingNetworkInput{}, 2027066u);
}

// Restores squad, budget and signing count, but leaves the candidate list untouched. Wage,
// contract length, role and minutes are derived by the same functions that a later signing uses.
void TransferScoutDirector::reset_starter_squad() {
    squad.clear();
    transfer_budget = 85000;
    signings_completed = 0;
    static constexpr struct {
        const char* id;
        const char* position;
        int age, overall, value, workload, yellow;
    } kStarters[] = {{"p-gk-1", "GK", 28, 81, 28000, 22, 0}, {"p-cb-4", "CB", 29, 79, 22000, 44, 3},
                     {"p-cm-8", "CM", 24, 82, 34000, 62, 4}, {"p-am-10", "CAM", 20, 86, 52000, 31, 1},
                     {"p-lw-7", "LW", 20, 83, 40000, 58, 2}, {"p-st-9", "ST", 25, 80, 30000, 76, 1}};
    // The bound has to match both the starter rows and the name table, which are read by the same
    // index.
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& s = kStarters[i];
        PlayerContractRecord r;
        r.id = s.id;
        r.name = std::string(kSampleStarterSquadNames[i]);
        r.position = s.position;
        r.age = s.age;
        r.overall = s.overall;
        r.market_value = s.value;
        r.weekly_wage = compute_default_weekly_wage(s.value, s.overall);
        r.signing_fee = 0;
        r.contract_years = default_contract_duration_years(s.age);
        r.squad_role = default_squad_role_for_overall(s.overall);
        r.promised_minutes_pct = promised_minutes_for_squad_role(r.squad_role);
        r.yellow_cards = s.yellow;
        r.workload_pct = s.workload;
        squad.push_back(std::move(r));
    }
}

std::vector<ScoutedCandidate> TransferScoutDirector::run_scouting_search(const ScoutingNetworkInput& input,
                                                                         std::uint32_t seed) {
    const ScoutingNetworkSummary summary = evaluate_scouting_network(input);
    const int count = std::max(summary.candidate_count, 1);
    candidates.clear();
    // Seed 0 is replaced for hashing, while the id tag is still taken from the seed as passed.
    const std::uint32_t s = seed == 0 ? 2027066u : seed;
    const std::string tag = std::to_string(seed % 1000u);
    const bool youth = input.scout_role_id == "youth-scout";
    for (int i = 0; i < count; ++i) {
        const auto ui = static_cast<std::uint32_t>(i);
        // The step 0x3C6EF372 is twice 0x9E3779B9 modulo 2^32, so h1 takes the odd and h2 the even
        // multiples, and no input repeats within a search. Several fields read the same hash, so a
        // changed shift or modulus alters the generated players.
        const std::uint32_t h1 = fmix32(s + 0x9E3779B9u + ui * 0x3C6EF372u);
        const std::uint32_t h2 = fmix32(s + (ui + 1u) * 0x3C6EF372u);
        // About a third of the candidates are veterans aged 26 to 36, the others prospects aged 17
        // to 22. A youth scout finds prospects only.
        const bool veteran = !youth && h1 % 3u == 0u;
        ScoutedCandidate c;
        c.id = "sc-" + tag + "-" + std::to_string(i + 1);
        c.name = std::string(kSampleScoutFirstNames[h1 % 10u]) + " " + std::string(kSampleScoutLastNames[(h2 >> 3) % 10u]);
        c.position = kScoutPositions[(h1 >> 5) & 7u];
        c.age = veteran ? 26 + static_cast<int>(h2 % 11u) : 17 + static_cast<int>(h2 % 6u);
        const int lo = veteran ? summary.veteran_overall_min : summary.prospect_overall_min;
        const int hi = veteran ? summary.veteran_overall_max : summary.prospect_overall_max;
        // Picks within the window including both ends; the added 1 also keeps the divisor above
        // zero.
        c.overall = lo + static_cast<int>(h1 % static_cast<std::uint32_t>(std::max(hi - lo, 0) + 1));
        const int margin = summary.margin_min +
                           static_cast<int>(h2 % static_cast<std::uint32_t>(std::max(summary.margin_max - summary.margin_min, 0) + 1));
        c.scouted_overall_min = held_int(c.overall - margin, 40, 99);
        c.scouted_overall_max = held_int(c.overall + margin, 40, 99);
        const int d = c.overall - 40;
        const int d2 = d * d;
        // Value grows with the square of the rating above 40: overall 58 gives 18 * 324 = 5832,
        // and ratings up to 51 get the minimum of 2500.
        const int value = 18 * d2 > 2500 ? 18 * d2 : 2500;
        c.free_agent = (i & 3) == 3;
        c.transfer_fee = c.free_agent ? 0 : value;
        // The bound of 200 is where both forms meet: a value of 3600 gives 300 at a twelfth and
        // 600 at a sixth, so the fee does not jump. Free agents cost no transfer fee but twice the
        // signing fee.
        c.signing_fee = d2 > 200 ? (c.free_agent ? value / 6 : value / 12) : (c.free_agent ? 600 : 300);
        c.weekly_wage_demand = compute_default_weekly_wage(value, c.overall);
        // The 4th, 12th and 20th candidates can be signed with an exclusion, the 8th and 16th are
        // blocked. These are the same positions as the free agents above, so each free agent in
        // the list carries an injury.
        if ((i & 7) == 3) {
            c.health.has_active_injury = true;
            c.health.exclusion_allowed = true;
            c.health.injury_days = 18;
            c.health.injury_severity = "moderate";
        } else if ((i & 7) == 7) {
            c.health.has_active_injury = true;
            c.health.exclusion_allowed = false;
            c.health.injury_days = 90;
            c.health.injury_severity = "severe";
        }
        c.gate = evaluate_free_agent_signing_gate(c.health);
        candidates.push_back(std::move(c));
    }
    return candidates;
}

bool TransferScoutDirector::owns_player(std::string_view id) const {
    return std::any_of(squad.begin(), squad.end(), [&](const PlayerContractRecord& r) { return r.id == id; });
}

// Each refusal returns before the first change, so budget and squad stay as they were. The
// candidate remains in the list after a signing, and a second attempt reports AlreadyOwned.
TransferSigningResult TransferScoutDirector::attempt_sign_candidate(const ScoutedCandidate& candidate, bool confirm) {
    if (owns_player(candidate.id)) return TransferSigningResult::AlreadyOwned;
    // Evaluated afresh from the health data; the gate stored in the candidate is not consulted.
    const FreeAgentSigningGate gate = evaluate_free_agent_signing_gate(candidate.health);
    if (gate.blocked) return TransferSigningResult::MedicalBlocked;
    const bool room = squad.size() < kTransferSquadCap;
    // Without confirmation nothing is signed. The answer tells whether the squad has room, and the
    // budget is not looked at.
    if (!confirm) return room ? TransferSigningResult::PlayerDeclined : TransferSigningResult::SquadFull;
    if (!room) return TransferSigningResult::SquadFull;
    // Added in 64 bits so that two large fees cannot overflow; negative fees count as 0 and cannot
    // raise the budget.
    const std::int64_t cost =
        static_cast<std::int64_t>(std::max(candidate.transfer_fee, 0)) + std::max(candidate.signing_fee, 0);
    // Spending the budget down to exactly 0 is allowed. With a negative budget even a free signing
    // is refused.
    if (static_cast<std::int64_t>(transfer_budget) - cost < 0) return TransferSigningResult::InsufficientBudget;
    transfer_budget = saturate_i32(static_cast<std::int64_t>(transfer_budget) - cost);
    signings_completed = add_sat_i32(signings_completed, 1);
    PlayerContractRecord r;
    r.id = candidate.id;
    r.name = candidate.name;
    r.position = candidate.position;
    r.age = candidate.age;
    r.overall = candidate.overall;
    r.market_value = candidate.transfer_fee;
    r.weekly_wage = candidate.weekly_wage_demand;
    r.signing_fee = candidate.signing_fee;
    r.contract_years = default_contract_duration_years(candidate.age);
    r.squad_role = default_squad_role_for_overall(candidate.overall);
    r.promised_minutes_pct = promised_minutes_for_squad_role(r.squad_role);
    r.yellow_cards = 0;
    // Lies in the Fresh band, which ends at 34.
    r.workload_pct = 28;
    r.insurance_active = !gate.insurance_exclusion;
    r.wages_paid_total = 0;
    squad.push_back(std::move(r));
    return TransferSigningResult::Accepted;
}

// Removes the player without touching the budget or the signing count.
bool TransferScoutDirector::release_player(std::string_view id) {
    const auto it = std::find_if(squad.begin(), squad.end(), [&](const PlayerContractRecord& r) { return r.id == id; });
    if (it == squad.end()) return false;
    squad.erase(it);
    return true;
}

int TransferScoutDirector::total_weekly_wages() const {
    std::int64_t sum = 0;
    for (const PlayerContractRecord& r : squad) sum += std::max(r.weekly_wage, 0);
    return saturate_i32(sum);
}

// Charges one week for the whole squad. The starters cost 4800, taking the budget from 85000 to
// 80200. Nothing stops at 0, so the budget may turn negative.
int TransferScoutDirector::collect_weekly_wages() {
    std::int64_t sum = 0;
    for (PlayerContractRecord& r : squad) {
        const int w = std::max(r.weekly_wage, 0);
        transfer_budget = sub_sat_i32(transfer_budget, w);
        r.wages_paid_total = add_sat_i32(r.wages_paid_total, w);
        sum += w;
    }
    // Reports the wages due, the same figure as total_weekly_wages, even where the budget
    // subtraction saturates.
    return saturate_i32(sum);
}

}  // namespace quor::jov
