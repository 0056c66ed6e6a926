// Manager decision from match evidence (cooldown, threshold, seven rules) and the quiet pause lease.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class TacticalPlanV3Director;

/// What the manager decides.
enum class ManagerActionV3 : std::uint8_t {
    Hold = 0, ProtectLead = 1, ChaseGame = 2, ThreatResponse = 3, ConserveEnergy = 4,
    RequestFormationReview = 5, RequestSubstitutionReview = 6
};

/// Match evidence at one moment.
struct ManagerEvidenceV3 {
    std::uint64_t now_ms = 0;          ///< match time, ms
    std::int32_t goals_for = 0;        ///< own goals
    std::int32_t goals_against = 0;    ///< conceded goals
    double xg_for = 0.0;               ///< own expected goals (lab: 0..4)
    double xg_against = 0.0;           ///< opponent expected goals
    double territory_pressure = 0.0;   ///< 0..1
    double unresolved_threat = 0.0;    ///< 0..1
    double plan_adherence = 0.0;       ///< 0..1
    double mean_fatigue = 0.0;         ///< 0..1
    double peak_fatigue = 0.0;         ///< 0..1
    double match_progress = 0.0;       ///< 0..1
    double formation_fit = 0.0;        ///< 0..1
    double substitution_signal = 0.0;  ///< 0..1
};

/// Memory of the previous decision.
struct ManagerMemoryV3 {
    std::uint64_t last_action_ms = 0;  ///< time of the last non-hold action
    ManagerActionV3 last_action = ManagerActionV3::Hold;  ///< last decision
    std::int32_t hold_streak = 0;      ///< holds in a row
    friend bool operator==(const ManagerMemoryV3&, const ManagerMemoryV3&) = default;
};

/// Decision policy.
struct ManagerPolicyV3 {
    double evidence_quality = 0.75;   ///< 0..1
    std::uint64_t cooldown_ms = 30000;  ///< at least 30000 is used
    double threshold = 0.42;          ///< used within 0.35..0.9
};

/// One decision with its contributions.
struct ManagerDecisionV3 {
    ManagerActionV3 action = ManagerActionV3::Hold;  ///< decided action
    double confidence = 0.0;                       ///< 0..1
    std::string reason = "evidence-below-threshold";  ///< action id or hold reason
    double score_contribution = 0.0;               ///< weighted score pressure
    double xg_contribution = 0.0;                  ///< weighted xG pressure
    double territory_contribution = 0.0;           ///< weighted territory
    double threat_contribution = 0.0;              ///< weighted threat
    double plan_fail_contribution = 0.0;           ///< weighted plan failure
    double fatigue_contribution = 0.0;             ///< weighted fatigue
    double clock_contribution = 0.0;               ///< weighted match progress
    double max_coach_delta = 0.0;                  ///< 0.04 + 0.04 × quality for actions 1..4
    bool formation_review_requested = false;       ///< action 5
    bool substitution_review_requested = false;    ///< action 6
    ManagerMemoryV3 next_memory;                   ///< memory for the next decision
};

/// One quiet-pause lease holder at a time, with never-reused tokens.
struct QuietPauseLeaseStack {
    std::uint64_t next_token = 1;   ///< next token handed out
    std::uint64_t lease_token = 0;  ///< 0 = nobody holds the lease
    std::string lease_owner;        ///< holder name
    bool paused = false;            ///< pause flag

    /// Takes the lease (replacing any holder), pauses; returns the token.
    std::uint64_t acquire(std::string_view owner);
    /// Whether the non-zero token holds the lease.
    bool owns(std::uint64_t token) const;
    /// Drops the lease and unpauses; false for 0 or a token that does not hold it.
    bool release(std::uint64_t token);
    /// Drops the lease and sets the pause flag.
    void set_external_pause(bool pause);
    /// Drops the lease; the pause flag stays.
    void invalidate();
};

/// Id of an action ("hold" outside 0..6).
std::string_view manager_action_v3_id(ManagerActionV3 action);
/// English or Turkish label ("Hold" outside 0..6).
std::string_view manager_action_v3_label(ManagerActionV3 action, bool turkish);
/// Review class ("baseline" outside 0..6).
std::string_view manager_action_v3_review_class(ManagerActionV3 action);
/// Action of an id; unknown texts (and "hold") give Hold.
ManagerActionV3 manager_action_v3_from_id(std::string_view id);
/// The decision for the evidence, memory and policy.
ManagerDecisionV3 decide_manager_v3(const ManagerEvidenceV3& evidence, const ManagerMemoryV3& memory,
                                    const ManagerPolicyV3& policy);
/// Evidence of a named scenario; unknown ids give the baseline.
ManagerEvidenceV3 manager_scenario_preset(std::string_view scenario);
/// Writes the action's instructions into the plan; true when it changed instructions.
bool apply_manager_decision_to_tactics_v3(const ManagerDecisionV3& decision, TacticalPlanV3Director& plan);

}  // namespace quor::jov
