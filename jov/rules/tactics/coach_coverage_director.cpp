/*
 * Builds a coach, a coverage report, a sample explanation, scene pads and an audit document from
 * two public members, config and planSlots. Applying a preset rewrites both, and the const methods
 * then derive their results from them on every call, so nothing is cached and an edit shows in the
 * next call. The coach comes from the seed and tactics in config, while coverage comes from the
 * slots and the narrow width flag. The pads and the audit document join these two paths.
 */
#include "jov/rules/tactics/coach_coverage_director.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/preset_table.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

struct PlanRow {
    const char* archetype;
    const char* duty;
    float lateral;
    bool excluded;
    bool back_line;
};

// Row order is part of the contract, because presets patch slots by index: 1 and 4 are the
// full-backs, 8 and 10 the wingers. The lateral values mirror around 0.5, as 0.14 and 0.86 do, and
// the goalkeeper is the one excluded row.
constexpr std::array<PlanRow, 11> kBalanced433{{
    {"goalkeeper", "defend", 0.5f, true, false},
    {"full-back", "support", 0.14f, false, true},
    {"central-defender", "defend", 0.38f, false, true},
    {"central-defender", "defend", 0.62f, false, true},
    {"full-back", "support", 0.86f, false, true},
    {"defensive-midfielder", "defend", 0.5f, false, false},
    {"box-to-box", "support", 0.34f, false, false},
    {"advanced-playmaker", "support", 0.66f, false, false},
    {"winger", "attack", 0.14f, false, false},
    {"advanced-forward", "attack", 0.5f, false, false},
    {"winger", "attack", 0.86f, false, false},
}};

using CoachCoverage = CoachCoverageExplainDirector;

// A preset: the settings it writes (all but the ball flight model and the uniform pattern, which it
// leaves alone) and the two changes it makes to the balanced 4-3-3 plan.
struct CoachCoveragePreset {
    std::string_view preset_id;
    CoachCoverageConfig config;
    bool inside_forwards;       ///< slots 8 and 10 become "inside-forward"
    bool defending_full_backs;  ///< slots 1 and 4 take duty "defend"
};

// In button order; the first is the default preset and the fallback for an unknown id.
const std::array<CoachCoveragePreset, 4>& coach_coverage_presets() {
    // Built once on first use, and the returned reference stays valid afterwards. Settings a row
    // does not name take the defaults of CoachCoverageConfig, so the first two presets carry the
    // sample club and the first three the sample manager. The empty manager name in the last row
    // asks for a generated one.
    static const std::array<CoachCoveragePreset, 4> rows{{
        {CoachCoverage::kPresetIds[0],
         {.coachLevel = 7.0, .defensiveStyle = "balanced", .defensiveDepth = 54, .buildUpPlay = "balanced",
          .chanceCreation = "balanced", .narrowAttackingWidth = false, .explainMoment = 7},
         false, false},
        {CoachCoverage::kPresetIds[1],
         {.coachLevel = 7.0, .defensiveStyle = "constant-pressure", .defensiveDepth = 74, .buildUpPlay = "fast",
          .chanceCreation = "forward-runs", .narrowAttackingWidth = false, .explainMoment = 6},
         false, false},
        {CoachCoverage::kPresetIds[2],
         {.clubName = "Castelmar", .coachLevel = 8.0, .defensiveStyle = "balanced", .defensiveDepth = 58,
          .buildUpPlay = "balanced", .chanceCreation = "possession", .narrowAttackingWidth = true,
          .explainMoment = 7},
         true, false},
        {CoachCoverage::kPresetIds[3],
         {.clubName = "Test FC", .managerName = "", .coachLevel = 4.0, .defensiveStyle = "drop-back",
          .defensiveDepth = 30, .buildUpPlay = "long-ball", .chanceCreation = "direct-passing",
          .narrowAttackingWidth = true, .explainMoment = 2},
         true, true},
    }};
    return rows;
}

// Position is held in double and size in float. The duty is what ties a pad to the coverage
// report; the name only labels the entity.
struct PadRow {
    const char* name;
    CoverageDutyV3 duty;
    double x;
    double z;
    float size_x;
    float size_z;
};

constexpr std::array<PadRow, 6> kPads{{
    {"Coverage_WL", CoverageDutyV3::W_L, 22.0, -28.0, 18.0f, 6.5f},
    {"Coverage_WR", CoverageDutyV3::W_R, 22.0, 28.0, 18.0f, 6.5f},
    {"Coverage_PIN", CoverageDutyV3::PIN, 40.0, 0.0, 8.0f, 14.0f},
    {"Coverage_BOX", CoverageDutyV3::BOX, 34.0, 0.0, 10.0f, 22.0f},
    {"Coverage_HALF", CoverageDutyV3::HALF, 20.0, -12.0, 14.0f, 7.0f},
    {"Coverage_REST", CoverageDutyV3::REST, 0.0, 0.0, 4.5f, 38.0f},  // x follows the coach's line
}};

// Used both to clear the old pads and to mark the new ones. If the two uses differed, pads from an
// earlier plan would stay in the scene.
constexpr std::string_view kPadTag = "CoverageZonePad";
// Subtracted from the coach's defensive line to place the rest pad: a line at 40 puts it at x =
// 28, and a line under 12 gives a negative x.
constexpr double kRestPadBehindLine = 12.0;
constexpr double kPadHeight = 0.08;
constexpr float kPadThickness = 0.1f;

}  // namespace

// The member defaults are already in place here, which matters because the preset keeps the flight
// model and uniform pattern it finds in config.
CoachCoverageExplainDirector::CoachCoverageExplainDirector() { apply_preset(kPresetIds[0]); }

void CoachCoverageExplainDirector::apply_preset(std::string_view preset) {
    const CoachCoveragePreset& row = preset_or_first(coach_coverage_presets(), preset);
    using C = CoachCoverageConfig;
    // The current config is passed in so that the two listed members survive. Everything else is
    // replaced, including a club or manager name edited earlier.
    config = overlay_preset(row.config, config, &C::ballFlightModel, &C::uniformPattern);
    // Cleared before refilling, so repeated presets leave eleven slots and no patch from the
    // previous preset remains.
    planSlots.clear();
    // The braces fill the slot by position, so this order has to follow the member order of
    // CoveragePlanSlotInput.
    for (const PlanRow& p : kBalanced433) planSlots.push_back({p.archetype, p.duty, p.lateral, p.excluded, p.back_line});
    // The patches come after the refill since they index slots up to 10.
    if (row.inside_forwards) planSlots[8].archetype = planSlots[10].archetype = "inside-forward";
    if (row.defending_full_backs) planSlots[1].duty = planSlots[4].duty = "defend";
}

CoachProfile CoachCoverageExplainDirector::current_coach() const {
    // Generation comes first because the chosen tactics are then applied to that coach in place;
    // in the other order there would be no coach to change. The narrow width flag is not part of
    // the selection and goes to the coverage evaluation instead.
    CoachProfile coach = generate_coach(config.clubName, config.coachLevel, config.managerName);
    CoachTacticsSelection selection;
    selection.defensiveStyle = config.defensiveStyle;
    selection.defensiveDepth = config.defensiveDepth;
    selection.buildUpPlay = config.buildUpPlay;
    selection.chanceCreation = config.chanceCreation;
    apply_team_tactics_to_coach(coach, selection);
    return coach;
}

CoachTacticsSelection CoachCoverageExplainDirector::current_baseline_tactics() const {
    // Read back from the finished coach rather than copied from config, so it shows what the
    // coach's values translate to and need not repeat the chosen settings.
    return coach_to_baseline_team_tactics(current_coach());
}

TacticalCoverageReport CoachCoverageExplainDirector::evaluate_current_coverage() const {
    // No coach is involved: level, style and depth have no effect on the report, only the slots
    // and the width flag do.
    return evaluate_tactical_coverage_v3(planSlots, config.narrowAttackingWidth);
}

CoachCoverageShown CoachCoverageExplainDirector::shown() const {
    return CoachCoverageShown{coach_personality_slug(current_coach().personality),
                              evaluate_current_coverage().violationCount};
}

PlayerUtilityBreakdownV3 coach_coverage_sample_breakdown(std::int32_t moment) {
    // Moment 2 sets the override, the hard safety flag and a local share of 0.74, which passes the
    // tactic share of 0.62. In other moments local is 0.14 and tactic is the largest of the four.
    // Moment 6 differs only in its task number, and any unlisted moment is treated like 7.
    const bool box_defence = moment == 2;
    PlayerUtilityBreakdownV3 b;
    b.player_number = 9;
    b.player_name = "Striker #9";
    b.task = moment == 6 ? 6 : 10;
    b.local_override = box_defence ? 3 : 0;
    b.hard_safety = box_defence;
    b.native = 0.28;
    b.local = box_defence ? 0.74 : 0.14;
    b.tactic = 0.62;
    b.trait = 0.22;
    return b;
}

ProjectedPlayerExplanationV3 CoachCoverageExplainDirector::evaluate_sample_explanation() const {
    return project_player_explanation_v3(coach_coverage_sample_breakdown(config.explainMoment));
}

StagingPlan CoachCoverageExplainDirector::staging_plan() const {
    StagingPlan plan;
    // Queued before any pad is added, so the plan replaces the previous pads instead of piling up
    // on them.
    plan.clear_tag(kPadTag);
    const TacticalCoverageReport report = evaluate_current_coverage();
    const CoachProfile coach = current_coach();
    for (const PadRow& pad : kPads) {
        const char* duty = coverage_duty_id(pad.duty);
        // A pad counts as covered when its duty id is absent from the violated list, so an empty
        // list turns all six green.
        const bool covered = std::find(report.violatedDuties.begin(), report.violatedDuties.end(), duty) ==
                             report.violatedDuties.end();
        // The rest pad ignores its table x of 0 and moves with the coach's line; the other five
        // stay where the table puts them.
        const double x = pad.duty == CoverageDutyV3::REST ? coach.defensiveLineM - kRestPadBehindLine : pad.x;
        // The last triple is the base colour scaled up, by 1.3 for green (0.92 becomes 1.196) and
        // by 1.8 for red (0.28 becomes 0.504). Change both together to keep the hue.
        const MaterialPbr material =
            covered ? staging_material({0.18f, 0.92f, 0.56f, 1.0f}, 0.1f, 0.25f, {0.234f, 1.196f, 0.728f})
                    : staging_material({1.0f, 0.28f, 0.28f, 1.0f}, 0.1f, 0.25f, {1.8f, 0.504f, 0.504f});
        plan.add(pad.name,
                     staging_transform({x, kPadHeight, pad.z}, {pad.size_x, kPadThickness, pad.size_z}),
                     builtin_mesh(MeshKind::Cube), material, kPadTag);
    }
    return plan;
}

std::string CoachCoverageExplainDirector::to_coach_coverage_audit_json() const {
    const CoachProfile coach = current_coach();
    // Derived from the coach already at hand, which gives the same result as
    // current_baseline_tactics() without generating the coach a second time.
    const CoachTacticsSelection baseline = coach_to_baseline_team_tactics(coach);
    const TacticalCoverageReport coverage = evaluate_current_coverage();
    const ProjectedPlayerExplanationV3 explanation = evaluate_sample_explanation();

    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORCOACHCOV1";
    doc["ballFlightModelCode"] = ball_flight_model_engine_code(config.ballFlightModel);
    // Writes the result of the uniform gate, not the raw setting, so the number may differ from
    // config.uniformPattern.
    doc["renderedUniform"] = rendered_uniform_index(config.uniformPattern);
    // nlohmann::json reads a braced list as an object only if every element is a pair starting
    // with a string; one malformed entry would turn the whole group into an array. Its default
    // object type sorts the keys, so the order of the entries here does not matter.
    doc["coach"] = {
        {"attackBias", coach.attackBias},
        {"defensiveLineM", coach.defensiveLineM},
        {"managerMind",
         {{"adaptability", coach.adaptability},
          {"decisiveness", coach.decisiveness},
          {"patience", coach.patience},
          {"quality", coach.quality},
          {"tacticalIntelligence", coach.tacticalIntelligence}}},
        {"name", coach.name},
        {"personality", coach_personality_tr(coach.personality)},
        {"personalitySlug", coach_personality_slug(coach.personality)},
        {"pressing", coach.pressing},
        {"riskTaking", coach.riskTaking},
        {"tempo", coach.tempo},
        {"wingPlay", coach.wingPlay},
    };
    doc["baselineTactics"] = {
        {"buildUpPlay", baseline.buildUpPlay},       {"chanceCreation", baseline.chanceCreation},
        {"defensiveDepth", baseline.defensiveDepth}, {"defensiveStyle", baseline.defensiveStyle},
        {"defensiveWidth", baseline.defensiveWidth}, {"offensiveWidth", baseline.offensiveWidth},
        {"playersInBox", baseline.playersInBox},
    };
    // Holder values and the violation list come from the same report the pads use, so document and
    // scene agree as long as config and planSlots are unchanged between the two calls.
    doc["coverageV3"] = {
        {"attackDutyCount", coverage.attackDutyCount},
        {"boxHolders", coverage.boxHolders},
        {"halfHolders", coverage.halfHolders},
        {"pinHolders", coverage.pinHolders},
        {"restHolders", coverage.restHolders},
        {"screenHolders", coverage.screenHolders},
        {"violatedDuties", coverage.violatedDuties},
        {"violationCount", coverage.violationCount},
        {"wlHolders", coverage.wlHolders},
        {"wrHolders", coverage.wrHolders},
    };
    // The moment label is looked up from config while the other entries come from the explanation;
    // both rest on the same explainMoment.
    doc["explainabilityV3"] = {
        {"dominantPercent", explanation.dominant_percent},
        {"dominantSource", explanation.dominant_source},
        {"hardSafety", explanation.hard_safety},
        {"momentLabel", explain_moment_label_tr(config.explainMoment)},
        {"sampleTask", explanation.task_label},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
