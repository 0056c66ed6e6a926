/*
 * Weighs match evidence into a confidence value and chooses one managerial action, or Hold, behind
 * a cooldown and a threshold. The decision carries the next memory, which the caller has to pass
 * to the following call for the cooldown to work. A decision can then be written into a tactical
 * plan as a fixed set of instructions. Separately, a pause lease lets the latest holder of a token
 * end the pause it started.
 */
#include "jov/rules/tactics/manager_decision.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numeric.h"
#include "jov/rules/tactics/tactical_plan_director.h"

namespace quor::jov {

namespace {

struct ActionRow {
    std::string_view id, label_en, label_tr, review_class;
};
// Indexed by the numeric value of ManagerActionV3, and manager_action_v3_from_id casts the index
// back, so rows must stay in enum order.
constexpr ActionRow kActions[7] = {
    {"hold", "Hold Plan", "Planı Koru (Bekle)", "baseline"},
    {"protect-lead", "Protect Lead", "Skoru Koru", "protect"},
    {"chase-game", "Chase Game", "Gol Ara (Baskı)", "chase"},
    {"threat-response", "Threat Response", "Tehdide Yanıt Ver", "stabilise"},
    {"conserve-energy", "Conserve Energy", "Enerji Koru", "stabilise"},
    {"request-formation-review", "Formation Review", "Diziliş Gözden Geçir", "stabilise"},
    {"request-substitution-review", "Substitution Review", "Değişiklik Öner", "baseline"},
};

struct ScenarioRow {
    std::string_view id, alias;
    std::int32_t goals_for, goals_against;
    double xg_for, xg_against, territory, threat, plan, mean_fatigue, peak_fatigue, progress, fit, sub;
};
// Evidence for any scenario text that matches no row below. The values are positional and follow
// the field order of ScenarioRow.
constexpr ScenarioRow kBaseline{"", "", 0, 0, 0.55, 0.48, 0.28, 0.22, 0.72, 0.30, 0.44, 0.45, 0.78, 0.70};
constexpr ScenarioRow kScenarios[] = {
    {"chase", "chase_game", 0, 2, 0.60, 1.95, 0.64, 0.52, 0.38, 0.48, 0.62, 0.80, 0.64, 0.50},
    {"threat", "high_threat", 1, 1, 0.90, 1.45, 0.74, 0.84, 0.40, 0.44, 0.56, 0.62, 0.68, 0.40},
    {"protect", "protect_lead", 1, 0, 1.15, 1.55, 0.72, 0.66, 0.45, 0.56, 0.68, 0.88, 0.70, 0.45},
    {"fatigue", "exhausted_squad", 1, 1, 1.05, 1.35, 0.62, 0.55, 0.46, 0.82, 0.92, 0.84, 0.66, 0.85},
    {"formation", "formation_mismatch", 0, 1, 0.35, 1.70, 0.78, 0.72, 0.28, 0.42, 0.55, 0.58, 0.22, 0.40},
};

struct InstructionSet {
    const char* key;
    const char* value;
};
// Rows with fewer than five instructions leave null pointers at the end, so readers must stop at
// count.
struct ActionInstructions {
    ManagerActionV3 action;
    InstructionSet sets[5];
    int count;
};
constexpr ActionInstructions kActionInstructions[] = {
    {ManagerActionV3::ProtectLead,
     {{"tempo", "patient"}, {"lineHeight", "low"}, {"pressingIntensity", "low"}, {"timeWasting", "moderate"},
      {"transitionOnLoss", "regroup"}},
     5},
    {ManagerActionV3::ChaseGame,
     {{"tempo", "fast"}, {"lineHeight", "high"}, {"pressingIntensity", "high"}, {"passingDirectness", "direct"},
      {"transitionOnWin", "counter"}},
     5},
    {ManagerActionV3::ThreatResponse,
     {{"defensiveWidth", "narrow"}, {"pressingIntensity", "high"}, {"transitionOnLoss", "regroup"},
      {"offsideTrap", "on"}},
     4},
    {ManagerActionV3::ConserveEnergy,
     {{"tempo", "patient"}, {"pressingIntensity", "low"}, {"transitionOnLoss", "regroup"}},
     3},
};

// A value above 6 shares the "hold" id but is labelled "Hold" rather than "Hold Plan".
const ActionRow& row_of(ManagerActionV3 a) {
    static constexpr ActionRow kUnknown{"hold", "Hold", "Hold", "baseline"};
    const auto v = static_cast<std::uint8_t>(a);
    return v <= 6 ? kActions[v] : kUnknown;
}

double clamp1(double v) { return clamp_non_finite_low(v, 0.0, 1.0); }

}  // namespace

std::string_view manager_action_v3_id(ManagerActionV3 action) { return row_of(action).id; }

std::string_view manager_action_v3_label(ManagerActionV3 action, bool turkish) {
    return turkish ? row_of(action).label_tr : row_of(action).label_en;
}

std::string_view manager_action_v3_review_class(ManagerActionV3 action) { return row_of(action).review_class; }

ManagerActionV3 manager_action_v3_from_id(std::string_view id) {
    // The search can start at 1 because "hold" and unknown texts both end in Hold.
    for (std::uint8_t v = 1; v <= 6; ++v)
        if (kActions[v].id == id) return static_cast<ManagerActionV3>(v);
    return ManagerActionV3::Hold;
}

ManagerDecisionV3 decide_manager_v3(const ManagerEvidenceV3& e, const ManagerMemoryV3& memory,
                                    const ManagerPolicyV3& policy) {
    // Negative goal counts are read as 0, as are negative or non-finite expected goals.
    const std::int64_t goals_for = std::max(e.goals_for, 0);
    const std::int64_t goals_against = std::max(e.goals_against, 0);
    const double xg_for = std::isfinite(e.xg_for) && e.xg_for > 0.0 ? e.xg_for : 0.0;
    const double xg_against = std::isfinite(e.xg_against) && e.xg_against > 0.0 ? e.xg_against : 0.0;

    // Positive when behind. One goal down gives a score pressure of 0.5, two or more give 1, and
    // level or ahead gives 0.
    const std::int64_t deficit = goals_against - goals_for;
    const double score_pressure = clamp1(static_cast<double>(deficit) * 0.5);
    // An expected-goals gap of 1.5 reaches full scale. Pressure and lead are mirror images, so at
    // most one of them is above 0.
    const double xg_pressure = clamp1((xg_against - xg_for) / 1.5);
    const double xg_lead = clamp1((xg_for - xg_against) / 1.5);
    const double threat = clamp1(e.unresolved_threat);
    // Unknown plan adherence counts as complete failure rather than as a plan that holds.
    const double plan_fail = std::isfinite(e.plan_adherence) ? 1.0 - clamp1(e.plan_adherence) : 1.0;
    // Mean fatigue weighs slightly more than the peak: a mean of 0.82 and a peak of 0.92 give
    // 0.451 + 0.414 = 0.865.
    const double fatigue = clamp1(std::fma(0.45, clamp1(e.peak_fatigue), 0.55 * clamp1(e.mean_fatigue)));
    const double progress = clamp1(e.match_progress);
    const double quality = clamp1(policy.evidence_quality);

    ManagerDecisionV3 d;
    // The seven weights add up to 1.10, so strong evidence on all counts passes 1 and the sum has
    // to be clamped. The stored contributions stay as computed and can add up to more than the
    // clamped sum.
    d.score_contribution = 0.28 * score_pressure;
    d.xg_contribution = 0.17 * xg_pressure;
    d.territory_contribution = 0.14 * clamp1(e.territory_pressure);
    d.threat_contribution = 0.17 * threat;
    d.plan_fail_contribution = 0.14 * plan_fail;
    d.fatigue_contribution = 0.10 * fatigue;
    d.clock_contribution = 0.10 * progress;
    const double sum = clamp1(d.score_contribution + d.xg_contribution + d.territory_contribution +
                              d.threat_contribution + d.plan_fail_contribution + d.fatigue_contribution +
                              d.clock_contribution);
    // Evidence quality scales the sum by 0.7 to 1.0. The "chase" preset sums to about 0.83, which
    // is its confidence at quality 1; at quality 0 it is about 0.58.
    d.confidence = clamp1((0.7 + 0.3 * quality) * sum);

    // The policy can lengthen the cooldown but not bring it below 30000 ms.
    const std::uint64_t cooldown = std::max<std::uint64_t>(policy.cooldown_ms, 30000);
    // The subtraction is unsigned, so a clock behind the last action would wrap to a huge value
    // and end the cooldown. Counting it as 0 keeps the cooldown active instead.
    const std::uint64_t elapsed = e.now_ms >= memory.last_action_ms ? e.now_ms - memory.last_action_ms : 0;
    const double threshold = clamp_non_finite_low(policy.threshold, 0.35, 0.9);

    ManagerActionV3 action = ManagerActionV3::Hold;
    // Records that the cooldown caused the Hold, so that the reason text can say so.
    bool cooling = false;
    if (elapsed < cooldown) {
        cooling = true;
    } else if (d.confidence >= threshold) {
        // The first matching branch wins, so order is priority. The "formation" preset is a goal
        // down, yet its fit of 0.22 and plan failure of 0.72 request a formation review before the
        // chase branch is reached. A non-finite fit counts as poor, while a non-finite
        // substitution signal rules out that review. In the threat branch, an expected-goals lead
        // of at least 0.825 holds the plan while threat is below 0.78.
        if (fatigue >= 0.78 && std::isfinite(e.substitution_signal) && clamp1(e.substitution_signal) >= 0.62)
            action = ManagerActionV3::RequestSubstitutionReview;
        else if ((!std::isfinite(e.formation_fit) || clamp1(e.formation_fit) <= 0.28) && plan_fail >= 0.55)
            action = ManagerActionV3::RequestFormationReview;
        else if (score_pressure > 0.0 || xg_pressure >= 0.5)
            action = ManagerActionV3::ChaseGame;
        else if (deficit < 0 && progress >= 0.65)
            action = ManagerActionV3::ProtectLead;
        else if (threat >= 0.6)
            action = (xg_lead >= 0.55 && threat < 0.78) ? ManagerActionV3::Hold : ManagerActionV3::ThreatResponse;
        else if (fatigue >= 0.7)
            action = ManagerActionV3::ConserveEnergy;
    }

    d.action = action;
    if (action == ManagerActionV3::Hold)
        d.reason = cooling ? "cooldown-active" : "evidence-below-threshold";
    else
        d.reason = std::string(manager_action_v3_id(action));
    const auto v = static_cast<std::uint8_t>(action);
    // Values 1 to 4 are the actions that change tactics; Hold and the two reviews allow no change.
    // Quality 0.5 gives 0.06, within a range of 0.04 to 0.08.
    d.max_coach_delta = (v >= 1 && v <= 4) ? 0.04 + 0.04 * quality : 0.0;
    d.formation_review_requested = action == ManagerActionV3::RequestFormationReview;
    d.substitution_review_requested = action == ManagerActionV3::RequestSubstitutionReview;
    // Holding keeps the old action time, so repeated holds do not restart the cooldown. The streak
    // stops at INT32_MAX instead of overflowing.
    if (action == ManagerActionV3::Hold) {
        d.next_memory.last_action_ms = memory.last_action_ms;
        d.next_memory.last_action = ManagerActionV3::Hold;
        d.next_memory.hold_streak = memory.hold_streak < INT32_MAX ? memory.hold_streak + 1 : INT32_MAX;
    } else {
        // Review requests also restart the cooldown, as they are actions other than Hold.
        d.next_memory.last_action_ms = e.now_ms;
        d.next_memory.last_action = action;
        d.next_memory.hold_streak = 0;
    }
    return d;
}

ManagerEvidenceV3 manager_scenario_preset(std::string_view scenario) {
    const ScenarioRow* row = &kBaseline;
    // Ids and aliases are matched exactly. The aliases use underscores, so the action id
    // "chase-game" is not a scenario and gives the baseline.
    for (const ScenarioRow& r : kScenarios)
        if (r.id == scenario || r.alias == scenario) row = &r;
    ManagerEvidenceV3 e;
    // Late enough to clear the minimum cooldown of 30000 ms when the memory's last action time is
    // 0.
    e.now_ms = 90000;
    e.goals_for = row->goals_for;
    e.goals_against = row->goals_against;
    e.xg_for = row->xg_for;
    e.xg_against = row->xg_against;
    e.territory_pressure = row->territory;
    e.unresolved_threat = row->threat;
    e.plan_adherence = row->plan;
    e.mean_fatigue = row->mean_fatigue;
    e.peak_fatigue = row->peak_fatigue;
    e.match_progress = row->progress;
    e.formation_fit = row->fit;
    e.substitution_signal = row->sub;
    return e;
}

// Returns true when the action has an instruction row. Hold and the two review requests have none,
// so they return false and leave the plan untouched.
bool apply_manager_decision_to_tactics_v3(const ManagerDecisionV3& decision, TacticalPlanV3Director& plan) {
    for (const ActionInstructions& a : kActionInstructions) {
        if (a.action != decision.action) continue;
        for (int i = 0; i < a.count; ++i) plan.set_team_instruction(a.sets[i].key, a.sets[i].value);
        return true;
    }
    return false;
}

// A new lease replaces the current one without waiting for its release. If A acquires and then B
// does, A's release returns false and the pause lasts until B releases.
std::uint64_t QuietPauseLeaseStack::acquire(std::string_view owner) {
    const std::uint64_t token = next_token;
    // Stops at the maximum rather than wrapping to 0, which owns() treats as no lease.
    if (next_token < UINT64_MAX) ++next_token;
    lease_token = token;
    lease_owner = std::string(owner);
    paused = true;
    return token;
}

bool QuietPauseLeaseStack::owns(std::uint64_t token) const { return token != 0 && token == lease_token; }

bool QuietPauseLeaseStack::release(std::uint64_t token) {
    // A stale token changes nothing, so a former holder cannot end someone else's pause.
    if (!owns(token)) return false;
    lease_token = 0;
    lease_owner.clear();
    paused = false;
    return true;
}

// Dropping the lease first means that its holder's later release cannot undo the pause state set
// here.
void QuietPauseLeaseStack::set_external_pause(bool pause) {
    lease_token = 0;
    lease_owner.clear();
    paused = pause;
}

// Unlike release, this leaves paused as it is, so the caller has to set the pause state separately
// if it should change.
void QuietPauseLeaseStack::invalidate() {
    lease_token = 0;
    lease_owner.clear();
}

}  // namespace quor::jov
