/*
 * Turns one lab configuration into three summaries (mind signal, manager decision, team adapter)
 * and renders them as a compact result record, a staging plan of cubes and a JSON audit. The
 * summary methods are const, keep no cache and read only the config and constant tables, so each
 * output recomputes them from the current settings and call order does not matter. Ratings,
 * readiness and traits are scored by the rule functions, while timing thresholds, actions and live
 * biases are decided here. The summaries do not feed each other, but the steps inside the manager
 * decision build on one another and must keep their order.
 */
#include "jov/rules/match_ai/mind_manager_tactical_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/fma_sum.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_ai/mind_manager_rules.h"

namespace quor::jov {
namespace {

// Both the tag that marks the props for clearing and the prefix of their names, so changing it
// renames every prop as well.
constexpr std::string_view kPropTag = "JovMindManagerTactical3D";
// Written to the audit as a literal; it equals the number of names in kMindManagerActions and has
// to be changed along with that list.
constexpr int kManagerActionCount = 5;
constexpr int kEngineBaselineCount = 12;

// What an action does at full intensity: attack and pressing are added to a neutral factor of 1,
// while line is an offset from 0. The policy multiplies all three by the intensity, so half
// intensity gives half the effect.
struct LiveDelta {
    std::string_view action;
    double attack, pressing, line;
};

// Looked up by the exact action text the policy sets. The baseline row must stay at index 3,
// because the lookup starts from that index as its fallback.
constexpr LiveDelta kLiveDeltas[] = {
    {"chase", 0.24, 0.16, 3.2},
    {"improve-attack", 0.14, 0.06, 1.5},
    {"protect", -0.17, -0.10, -2.8},
    {"baseline", 0.0, 0.0, 0.0},
};

struct TempoRow {
    std::string_view id;
    double tempo, pass_distance_bias;
};

constexpr TempoRow kTempos[] = {{"slow", 0.2, -0.65}, {"fast", 0.8, 0.35}, {"long-ball", 0.7, 1.0}};
// Used for any tempo id that kTempos does not list. The sweeper-keeper-mind preset relies on it:
// its "balanced" has no row, so it gets tempo 0.5 and no pass distance bias.
constexpr TempoRow kOtherTempo = {"", 0.5, 0.0};

// Rows in button order; the first is the default. Each names what it changes from the record's defaults.
const std::array<MindManagerTacticalAdapterConfig, 4>& mind_manager_presets() {
    // Built once on first use and kept until the program ends, so spans handed out over it stay
    // valid. Designated initialisers must follow the member order of the config record, and a
    // member left out takes the record's default, so editing a default there also changes these
    // presets.
    static const std::array<MindManagerTacticalAdapterConfig, 4> rows{{
        MindManagerTacticalAdapterConfig{.preset_id = "centennial-elite-chase"},
        MindManagerTacticalAdapterConfig{.preset_id = "protect-tired-lead", .signal_name = "coverDiscipline",
            .raw_mind_value = 0.74, .data_confidence = 0.88, .match_progress = 0.82, .goals_for = 2,
            .goals_against = 1, .squad_fatigue = 0.68, .physical_strain = 0.64, .mental_input_2 = 0.14,
            .mental_input_3 = -0.02, .match_state_grade = 'B', .player_form = 6, .build_up_tempo = "slow",
            .formation_id = "5-3-2"},
        MindManagerTacticalAdapterConfig{.preset_id = "sweeper-keeper-mind", .signal_name = "keeperRushOut",
            .raw_mind_value = 0.8, .data_confidence = 0.7, .match_progress = 0.45, .goals_for = 0,
            .goals_against = 0, .player_stat = 91, .player_form = 8, .build_up_tempo = "balanced",
            .formation_id = "4-2-3-1"},
        MindManagerTacticalAdapterConfig{.preset_id = "schema3-to-5-rebase", .signal_name = "tackleCommitment",
            .raw_mind_value = 0.65, .data_confidence = 0.8, .match_progress = 0.55, .goals_for = 1,
            .goals_against = 1, .build_up_tempo = "long-ball", .source_schema = 3, .plan_revision = 7,
            .formation_id = "3-5-2"},
    }};
    return rows;
}

/// One cube prop; the colour's alpha is ignored, lit props glow at 1.35 times their colour.
void spawn_mmt_prop(StagingPlan& plan, const std::string& name, const DVec3& position, const Vec3& scale, const Rgba& colour,
                    bool lit) {
    const float glow = lit ? 1.35f : 0.0f;
    // The caller's alpha is replaced by 1, and an unlit prop gets a zero glow colour instead of a
    // separate kind of material.
    const MaterialPbr material = staging_material({colour[0], colour[1], colour[2], 1.0f}, 0.1f, lit ? 0.25f : 0.55f,
                                                  {colour[0] * glow, colour[1] * glow, colour[2] * glow});
    plan.add(name, staging_transform(position, scale), builtin_mesh(MeshKind::Cube), material, kPropTag);
}

}  // namespace

// Goes through the same preset path as a later choice by the user, so a fresh director and one
// reset to the first preset id hold the same settings.
MindManagerTacticalAdapterDirector::MindManagerTacticalAdapterDirector() { apply_preset(kMindManagerTacticalPresetIds[0]); }

// Computes the three summaries afresh and narrows their doubles to float, so these numbers can
// differ from the audit's in the last digits. When the upgrade is refused, the revision reported
// here is the adapter's fallback of 1, not the revision in the config.
MindManagerTacticalResults MindManagerTacticalAdapterDirector::shown() const {
    const MindSignalSummary mind = active_mind_signal_summary();
    const ManagerDecisionPolicySummary manager = active_manager_decision_summary();
    const TeamAdapterSummary adapter = active_team_adapter_summary();
    MindManagerTacticalResults r;
    r.signal_value = static_cast<float>(mind.value);
    r.signal_strength = static_cast<float>(mind.strength);
    r.applied_delta = static_cast<float>(mind.applied_delta);
    r.manager_action = manager.action;
    r.workload_plan = manager.workload_plan;
    r.squad_readiness = static_cast<float>(manager.squad_readiness);
    r.production_scale = static_cast<float>(manager.production_expectation_scale);
    r.match_form_scale = static_cast<float>(adapter.match_state_scale);
    r.manager_comm = static_cast<float>(adapter.manager_tactical_comm);
    r.target_schema = adapter.target_schema;
    r.plan_revision = adapter.revision;
    return r;
}

std::span<const MindManagerTacticalAdapterConfig> MindManagerTacticalAdapterDirector::preset_rows() {
    return mind_manager_presets();
}

MindSignalSummary MindManagerTacticalAdapterDirector::active_mind_signal_summary() const {
    MindSignalSummary s;
    s.signal_name = config.signal_name;
    s.catalog_count = kMindCatalogCount;
    // The result is ignored on purpose of the fallback: an unknown name still yields centre 0.5
    // and spread 0.105, so the summary is filled either way.
    mind_population_params(config.signal_name, s.population_center, s.population_spread);
    mind_compile_signal(config.signal_name, config.raw_mind_value, config.data_confidence, config.signal_scale, s.value,
                        s.strength, s.stretch);
    // Taken from the compiled value, not from the raw setting, so it follows the stretch.
    s.salience = mind_trait_salience(s.value);
    s.base_value = config.base_decision_value;
    // A value of 0.5 is neutral and shifts nothing; 0 and 1 push fully down or up, weighted by
    // strength and influence. With value 0.86, strength 0.72, influence 0.25 and base 0.5 the
    // shift is 0.72 * 0.72 * 0.25, about 0.13, giving about 0.63. The result is not clamped and
    // may leave 0..1. std::fma rounds once, so a plain multiply and add could change the last
    // digits.
    s.applied_value = std::fma(((s.value - 0.5) * 2.0) * s.strength, config.signal_influence, s.base_value);
    s.applied_delta = s.applied_value - s.base_value;
    return s;
}

// Picks the action from the goal difference and match progress, then derives confidence,
// intensity, workload plan, matchup and live biases from it. The goal difference alone selects the
// branch; if that branch's conditions fail, the action stays "baseline" with an urgency u of 0.
ManagerDecisionPolicySummary MindManagerTacticalAdapterDirector::active_manager_decision_summary() const {
    ManagerDecisionPolicySummary s;
    const double A = manager_ability_score(config.manager_axis_1, config.manager_axis_2, config.manager_axis_3,
                                           config.manager_axis_4);
    const double n3 = manager_rating_norm(config.manager_axis_3);
    const double n4 = manager_rating_norm(config.manager_axis_4);
    const double Z = clamp01_non_finite_low(config.match_progress);
    const double q = clamp_non_finite_low(config.manager_axis_5, 20.0, 100.0) / 100.0;
    // Widened to 64 bits before subtracting, so extreme 32-bit goal counts cannot overflow here or
    // when d is negated below.
    const std::int64_t d = static_cast<std::int64_t>(config.goals_for) - config.goals_against;

    s.manager_ability = A;
    s.production_expectation_scale =
        manager_production_expectation_scale(config.expected_production, config.actual_production);
    s.squad_readiness = manager_squad_readiness(config.squad_fatigue, config.physical_strain, config.mental_input_1,
                                                config.mental_input_2, config.mental_input_3, config.mental_input_4,
                                                s.physical_readiness, s.mental_readiness, s.readiness_pressure);
    // A better fourth rating shortens the cooldown: a normalised 0.8 gives 0.045 + 0.075 * 0.2 =
    // 0.06, and the range is 0.045 (rating 100) to 0.105 (rating 20 or less).
    s.cooldown_progress = std::fma(0.075, 1.0 - n4, 0.045);

    s.action = "baseline";
    s.reason = "initial-plan";
    double u = 0.0;
    if (d < 0) {
        // Goals beyond three count as three, so a heavy defeat does not keep lowering the
        // threshold.
        const double k = static_cast<double>(std::min<std::int64_t>(-d, 3));
        // Ability, the fourth rating and a larger deficit all bring the chase forward. One goal
        // down with a fourth rating of 80 gives 0.641 - 0.28 * A, so progress 0.68 chases at any
        // ability. The best manager three goals down would reach 0.195, which the lower bound
        // holds at 0.34.
        const double threshold =
            clamp_non_finite_low(weighted_sum_fma({{1.0, 0.78}, {-0.28, A}, {-0.08, n4}, {-0.075, k}}), 0.34, 0.75);
        if (Z >= threshold) {
            s.action = "chase";
            s.reason = "score-deficit";
            // Progress 0.68 and one goal down give 0.42 + 0.2448 + 0.12 = 0.7848. The clamp
            // matters at the end of a match: three goals down at progress 1 would sum to 1.14.
            u = clamp01_non_finite_low(weighted_sum_fma({{1.0, 0.42}, {0.36, Z}, {0.12, k}}));
        }
    } else if (d == 0) {
        const double threshold = weighted_sum_fma({{1.0, 0.24}, {0.14, q}, {-0.04, A}});
        // A level score needs a chance deficit as well as enough progress: expected 0.82 against
        // actual 0.70 passes, since 0.82 exceeds 0.75. The threshold needs no clamp, as it stays
        // between 0.228 and 0.38 for inputs in their ranges.
        if (Z >= threshold && config.expected_production > config.actual_production + 0.05) {
            s.action = "improve-attack";
            s.reason = "chance-deficit";
            u = 0.45;
        }
    } else {
        const double k = static_cast<double>(std::min<std::int64_t>(d, 3));
        // Mirrors the chase threshold with later bounds, so a lead is not defended before progress
        // 0.53. One goal up with a fourth rating of 80 gives 0.763 - 0.19 * A.
        const double threshold =
            clamp_non_finite_low(weighted_sum_fma({{1.0, 0.84}, {-0.19, A}, {-0.04, n4}, {-0.045, k}}), 0.53, 0.82);
        if (Z >= threshold) {
            s.action = "protect";
            s.reason = "protect-lead";
            u = clamp01_non_finite_low(weighted_sum_fma({{1.0, 0.38}, {0.44, Z}, {0.08, k}}));
        }
    }
    s.confidence = clamp01_non_finite_low(u * std::fma(0.42, A, 0.58));
    // Baseline is set to 0 explicitly because the formula starts at 0.3 and would otherwise give
    // an idle manager some intensity. For the default preset it gives 0.3 + 0.42 * 0.7848 + 0.2 *
    // 0.82 + 0.08 * 0.8, about 0.858.
    s.intensity = s.action == "baseline"
                      ? 0.0
                      : clamp01_non_finite_low(weighted_sum_fma({{1.0, 0.3}, {0.42, u}, {0.2, n3}, {0.08, n4}}));

    // Decided apart from the action, so it can accompany "baseline" too, but never while trailing.
    // Ability lowers the pressure needed: at ability 1 a pressure of 0.22 is enough, at ability 0
    // it takes 0.8 (0.55 * 0.8 = 0.44).
    const bool protect_structure =
        Z >= weighted_sum_fma({{1.0, 0.4}, {0.08, q}, {-0.05, A}}) && d >= 0 &&
        s.readiness_pressure * std::fma(0.45, A, 0.55) >= std::fma(0.22, 1.0 - A, 0.22);
    s.workload_plan = protect_structure ? "protect-structure" : "normal";

    // Below this ability the matchup stays neutral whatever the formation; the formation tested is
    // the config's own formation_id.
    const bool able = A >= 0.55;
    if (able && (config.formation_id == "5-3-2" || config.formation_id == "3-5-2")) {
        s.matchup_attack = "exploit-flanks";
        s.matchup_defence = "screen-centre";
    } else if (able && config.formation_id == "4-3-3") {
        s.matchup_attack = "overload-centre";
        s.matchup_defence = "guard-flanks";
    } else {
        s.matchup_attack = "neutral";
        s.matchup_defence = "neutral";
    }

    LiveDelta delta = kLiveDeltas[3];
    for (const LiveDelta& row : kLiveDeltas) {
        if (row.action == s.action) delta = row;
    }
    const double I = s.intensity;
    // Pressure reduces pressing and drops the line only under the protective workload plan;
    // otherwise it has no effect on the live values.
    const double P = protect_structure ? s.readiness_pressure : 0.0;
    // At intensity 0.858 a chase gives an attack bias of about 1.21, pressing of about 1.14 and a
    // line of about +2.7. Protecting at full intensity and pressure brings the line to -2.8 - 1.4
    // = -4.2.
    s.live_attack_bias = clamp_non_finite_low(std::fma(I, delta.attack, 1.0), 0.65, 1.65);
    s.live_pressing = clamp_non_finite_low(std::fma(-0.12, P, std::fma(I, delta.pressing, 1.0)), 0.65, 1.5);
    s.live_defensive_line = clamp_non_finite_low(std::fma(-1.4, P, I * delta.line), -8.0, 8.0);
    return s;
}

// Translates the player, form, tempo and plan settings for the adapter. The count members are not
// set here and keep the defaults of the summary record.
TeamAdapterSummary MindManagerTacticalAdapterDirector::active_team_adapter_summary() const {
    TeamAdapterSummary s;
    s.stat_profile01 = team_adapter_stat_to_profile(config.player_stat);
    s.form_scale = team_adapter_form_scale(config.player_form);
    s.match_state_scale =
        team_adapter_match_state_scale(config.match_state_grade, config.player_form, config.match_state_factor);
    s.manager_tactical_comm = team_adapter_manager_comm(config.manager_axis_1, config.manager_axis_2);
    TempoRow tempo = kOtherTempo;
    for (const TempoRow& row : kTempos) {
        if (row.id == config.build_up_tempo) tempo = row;
    }
    s.build_up_tempo = tempo.tempo;
    s.pass_distance_bias = tempo.pass_distance_bias;
    s.source_schema = config.source_schema;
    int target_schema = 5;
    int revision = 1;
    s.upgrade_valid = tactical_v3_upgrade_revision(config.source_schema, config.plan_revision, target_schema, revision);
    // A refused upgrade reports schema 5 and revision 1, so upgrade_valid is what tells it from a
    // real result. A schema 3 plan at revision 7 comes out as schema 5, revision 9.
    s.target_schema = s.upgrade_valid ? target_schema : 5;
    s.revision = s.upgrade_valid ? revision : 1;
    s.formation_id = config.formation_id;
    return s;
}

StagingPlan MindManagerTacticalAdapterDirector::staging_plan() const {
    StagingPlan plan;
    // Queued before any prop is added, so applying the plan again replaces the earlier cubes
    // instead of piling up duplicates.
    plan.clear_tag(kPropTag);
    const MindSignalSummary mind = active_mind_signal_summary();
    const ManagerDecisionPolicySummary manager = active_manager_decision_summary();
    const TeamAdapterSummary adapter = active_team_adapter_summary();
    const std::string prefix(kPropTag);

    auto bar = [&](const char* suffix, double x, double z, float width, float depth, double height, const Rgba& colour,
                   bool lit) {
        // Narrowed to float first, and the centre is taken from that same float, so the bar's foot
        // rests at height 0. A mind value of 0.86 gives a height of 2.664 and a centre at 1.332.
        const auto h = static_cast<float>(height);
        spawn_mmt_prop(plan, prefix + suffix, {x, static_cast<double>(h) / 2.0, z}, {width, h, depth}, colour, lit);
    };

    bar("_MindValue", -16.0, -14.0, 0.9f, 0.9f, std::fma(2.4, mind.value, 0.6), {0.22f, 0.88f, 0.98f, 1.0f}, true);
    bar("_MindStrength", -13.5, -14.0, 0.9f, 0.9f, std::fma(2.4, mind.strength, 0.6), {0.35f, 0.95f, 0.62f, 1.0f}, true);
    bar("_MindSalience", -11.0, -14.0, 0.8f, 0.8f, std::fma(2.0, mind.salience, 0.6), {0.96f, 0.8f, 0.28f, 1.0f}, false);
    {
        // The applied value is not clamped in the summary, so it is limited to 0..1 here for
        // display. This cube keeps its size and shows the value by its position, with the centre
        // moving from 0.3 to 1.6.
        const double applied_h =
            mind.applied_value < 0.0 ? 0.6 : std::fma(2.6, std::min(mind.applied_value, 1.0), 0.6);
        const auto h = static_cast<float>(applied_h);
        spawn_mmt_prop(plan, prefix + "_MindApplied", {-8.5, static_cast<double>(h) / 2.0, -14.0},
                       {0.95f, 0.95f, 0.95f}, {0.72f, 0.45f, 1.0f, 1.0f}, true);
    }
    // "improve-attack" and "baseline" share the green; the height tells them apart, since baseline
    // has intensity 0 and stays at 0.8.
    const Rgba action_colour = manager.action == "chase"     ? Rgba{0.98f, 0.34f, 0.32f, 1.0f}
                               : manager.action == "protect" ? Rgba{0.25f, 0.65f, 0.98f, 1.0f}
                                                             : Rgba{0.35f, 0.95f, 0.62f, 1.0f};
    bar("_ManagerAction", 0.0, -16.0, 1.6f, 1.2f, std::fma(2.5, manager.intensity, 0.8), action_colour, true);
    bar("_SquadReadiness", 3.0, -16.0, 1.0f, 1.0f, std::fma(2.4, manager.squad_readiness, 0.6),
        {0.3f, 0.92f, 0.58f, 1.0f}, false);
    // The height shows the pressure itself, while the glow shows whether the protective plan was
    // chosen, so a tall unlit bar means high pressure without that plan.
    bar("_WorkloadPressure", 5.5, -16.0, 0.9f, 0.9f, std::fma(2.4, manager.readiness_pressure, 0.5),
        {0.98f, 0.62f, 0.24f, 1.0f}, manager.workload_plan == "protect-structure");
    // The line offset moves this marker along x at 1.5 units per step, so a pushed-up line of 2.7
    // sits near x = 4.1 and a dropped one lies on the negative side.
    spawn_mmt_prop(plan, prefix + "_DefensiveLine", {1.5 * manager.live_defensive_line, 0.18, 0.0},
                   {0.25f, 0.36f, 32.0f}, {0.96f, 0.85f, 0.25f, 1.0f}, true);
    bar("_AdapterProfile", 12.0, -14.0, 1.0f, 1.0f, std::fma(2.4, adapter.stat_profile01, 0.6),
        {0.28f, 0.84f, 0.96f, 1.0f}, false);
    bar("_ManagerComm", 14.5, -14.0, 1.0f, 1.0f, std::fma(2.4, adapter.manager_tactical_comm, 0.6),
        {0.42f, 0.92f, 0.72f, 1.0f}, false);
    spawn_mmt_prop(plan, prefix + "_SchemaGate", {17.0, 1.5, -14.0}, {1.4f, 3.0f, 0.4f},
                   adapter.upgrade_valid ? Rgba{0.25f, 0.95f, 0.55f, 1.0f} : Rgba{0.96f, 0.28f, 0.28f, 1.0f}, true);
    spawn_mmt_prop(plan, prefix + "_CentennialBeacon", {0.0, 3.6, -16.0}, {1.1f, 1.1f, 1.1f},
                   {0.98f, 0.82f, 0.22f, 1.0f}, true);
    return plan;
}

// Writes the summaries at full double precision together with the constants behind them. The
// default nlohmann object sorts its keys, so the order of assignments here does not affect the
// text.
std::string MindManagerTacticalAdapterDirector::to_mind_manager_tactical_audit_json() const {
    const MindSignalSummary mind = active_mind_signal_summary();
    const ManagerDecisionPolicySummary manager = active_manager_decision_summary();
    const TeamAdapterSummary adapter = active_team_adapter_summary();

    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORMINDTAC1";
    doc["presetId"] = config.preset_id;
    doc["wave"] = 100;
    // A braced list whose entries are all pairs starting with a string becomes a JSON object; an
    // entry of another shape would turn the whole section into an array.
    doc["managerDecisionPolicy"] = {
        {"action", manager.action},
        {"actionCount", kManagerActionCount},
        {"confidence", manager.confidence},
        {"cooldownProgress", manager.cooldown_progress},
        {"intensity", manager.intensity},
        {"liveAttackBias", manager.live_attack_bias},
        {"liveDefensiveLine", manager.live_defensive_line},
        {"livePressing", manager.live_pressing},
        {"managerAbility", manager.manager_ability},
        {"matchupAttack", manager.matchup_attack},
        {"matchupDefence", manager.matchup_defence},
        {"mentalReadiness", manager.mental_readiness},
        {"physicalReadiness", manager.physical_readiness},
        {"productionExpectationScale", manager.production_expectation_scale},
        {"readinessPressure", manager.readiness_pressure},
        {"reason", manager.reason},
        {"squadReadiness", manager.squad_readiness},
        {"workloadPlan", manager.workload_plan},
    };
    doc["mindSignals"] = {
        {"appliedDelta", mind.applied_delta},
        {"appliedValue", mind.applied_value},
        {"catalogCount", mind.catalog_count},
        {"maxStretch", kMindMaxStretch},
        {"populationCenter", mind.population_center},
        {"populationSpread", mind.population_spread},
        {"salience", mind.salience},
        {"signalName", mind.signal_name},
        {"strength", mind.strength},
        {"stretch", mind.stretch},
        {"targetSpread", kMindTargetSpread},
        {"value", mind.value},
    };
    doc["teamAdapterAndTacticalV3"] = {
        {"buildUpTempo", adapter.build_up_tempo},
        {"engineBaselineCount", kEngineBaselineCount},
        {"engineProfileCount", adapter.engine_profile_count},
        {"formScale", adapter.form_scale},
        {"formationId", adapter.formation_id},
        {"jovStatCount", adapter.jov_stat_count},
        {"macroMomentCount", adapter.macro_moment_count},
        {"managerTacticalComm", adapter.manager_tactical_comm},
        {"matchStateScale", adapter.match_state_scale},
        {"passDistanceBias", adapter.pass_distance_bias},
        {"revision", adapter.revision},
        {"slotCount", adapter.slot_count},
        {"sourceSchema", adapter.source_schema},
        {"statProfile01", adapter.stat_profile01},
        {"targetSchema", adapter.target_schema},
        {"teamInstructionCount", adapter.team_instruction_count},
        {"upgradeValid", adapter.upgrade_valid},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
