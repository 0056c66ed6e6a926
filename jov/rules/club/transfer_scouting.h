// Transfer scouting and signings: scout and squad roles, wages, workload bands, the free-agent medical gate,
// a seeded scouting search and the director that owns the budget, the squad and the latest shortlist.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

enum class CareerSquadRole : std::uint8_t { Star = 0, Important = 1, Rotation = 2, Prospect = 3 };
enum class WorkloadRiskBand : std::uint8_t { Fresh = 0, Managed = 1, Elevated = 2, High = 3, MedicalRest = 4 };
enum class TransferSigningResult : std::uint8_t {
    Accepted = 0,
    MedicalBlocked = 1,
    SquadFull = 2,
    InsufficientBudget = 3,
    AlreadyOwned = 4,
    PlayerDeclined = 5,
};

struct ScoutingNetworkInput {
    std::string scout_role_id = "chief-scout";
    std::int32_t scout_quality = 74;
    double base_accuracy = 0.78;
    std::int32_t base_candidate_capacity = 6;
    double club_bonus = 0.09;
    std::string region_focus = "global";
};

struct ScoutingNetworkSummary {
    int candidate_count = 0;
    int bonus_slots = 0;
    double accuracy = 0.0;
    double accuracy_low = 0.0;
    double accuracy_high = 0.0;
    int margin_min = 0;
    int margin_max = 0;
    int prospect_overall_min = 0;
    int prospect_overall_max = 0;
    int veteran_overall_min = 0;
    int veteran_overall_max = 0;
};

struct FreeAgentHealthInput {
    bool has_active_injury = false;
    bool exclusion_allowed = true;
    int injury_days = 0;
    std::string injury_severity;
    std::string medical_note;
};

struct FreeAgentSigningGate {
    std::uint8_t verdict = 0;  ///< 0 cleared, 1 conditional, 2 blocked
    bool blocked = false;
    bool insurance_exclusion = false;
    std::string label_tr, label_en, detail_tr, detail_en;
};

struct ScoutedCandidate {
    std::string id;
    std::string name;
    std::string position;
    int age = 21;
    int overall = 74;
    int scouted_overall_min = 71;
    int scouted_overall_max = 77;
    int transfer_fee = 12000;
    int signing_fee = 1500;
    int weekly_wage_demand = 320;
    bool free_agent = false;
    FreeAgentHealthInput health;
    FreeAgentSigningGate gate;
};

struct PlayerContractRecord {
    std::string id;
    std::string name;
    std::string position = "CM";
    int age = 24;
    int overall = 74;
    int market_value = 0;
    int weekly_wage = 280;
    int signing_fee = 0;
    int contract_years = 3;
    CareerSquadRole squad_role = CareerSquadRole::Rotation;
    int promised_minutes_pct = 48;
    int yellow_cards = 0;
    int red_cards = 0;  ///< dismissals this season; no rule here sets it
    int workload_pct = 28;
    bool insurance_active = true;
    int wages_paid_total = 0;
};

/// The four scout role ids in table order.
const std::array<const char*, 4>& all_scout_role_ids();
/// True for exactly the four scout role ids.
bool is_scout_role_id(std::string_view id);
/// Star from 85, important 76..84, rotation 67..75, else prospect.
CareerSquadRole default_squad_role_for_overall(int overall);
/// Id of the squad role (rotation for values outside 0..3).
const char* squad_role_id(CareerSquadRole role);
/// Turkish label of the squad role.
const char* squad_role_label_tr(CareerSquadRole role);
/// English label of the squad role.
const char* squad_role_label_en(CareerSquadRole role);
/// Promised minutes percent of the squad role.
int promised_minutes_for_squad_role(CareerSquadRole role);
/// Contract years for an age (4 under 23 … 1 from 35).
int default_contract_duration_years(int age);
/// Weekly wage from market value and overall, rounded to tens, at least 70.
int compute_default_weekly_wage(int market_value, int overall);
/// Band of a workload percent.
WorkloadRiskBand classify_workload_band(int workload_pct);
/// Turkish label of the band (band 1 for values outside 0..4).
const char* workload_band_label_tr(WorkloadRiskBand band);
/// English label of the band.
const char* workload_band_label_en(WorkloadRiskBand band);
/// Medical verdict: cleared, conditional (insurance exclusion) or blocked.
FreeAgentSigningGate evaluate_free_agent_signing_gate(const FreeAgentHealthInput& health);
/// Candidate count, accuracy, margins and discovery ranges of a scout.
ScoutingNetworkSummary evaluate_scouting_network(const ScoutingNetworkInput& input);
/// Id of a signing result ("rejected" for values outside 0..5).
const char* transfer_signing_result_id(TransferSigningResult result);
/// MurmurHash3's 32-bit finaliser.
std::uint32_t fmix32(std::uint32_t x);

/// Largest squad that signing fills.
inline constexpr std::size_t kTransferSquadCap = 32;

class TransferScoutDirector {
public:
    std::int32_t transfer_budget = 85000;
    std::int32_t signings_completed = 0;
    std::vector<PlayerContractRecord> squad;
    std::vector<ScoutedCandidate> candidates;

    /// Starter squad and one default search (seed 2027066).
    TransferScoutDirector();
    /// Budget 85000, no signings, the six starters; the shortlist stays.
    void reset_starter_squad();
    /// Replaces the shortlist with a seeded search (seed 0 searches with 2027066) and returns a copy.
    std::vector<ScoutedCandidate> run_scouting_search(const ScoutingNetworkInput& input, std::uint32_t seed);
    /// True when a squad record has exactly this id.
    bool owns_player(std::string_view id) const;
    /// Signs within medical gate, squad cap and budget; the first failing check is the result.
    TransferSigningResult attempt_sign_candidate(const ScoutedCandidate& candidate, bool confirm);
    /// Removes the first record with the id; false when none matches.
    bool release_player(std::string_view id);
    /// Sum of the squad's weekly wages (negatives count as 0).
    int total_weekly_wages() const;
    /// Pays one week: the budget falls by the wages (no floor); returns the sum paid.
    int collect_weekly_wages();
};

}  // namespace quor::jov
