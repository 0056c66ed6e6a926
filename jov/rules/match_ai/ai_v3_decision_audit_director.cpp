/*
 * Turns one scenario config into four summaries, then presents them as preview cubes, as a small
 * record of floats and as a JSON document. The summary methods do the clamping and normalizing, so
 * these outputs agree on the values they share. Nothing is cached: each call recomputes from
 * config, so an edited field shows up at the next call and the methods can be called in any order.
 * The preset id is the one setting the JSON takes straight from config.
 */
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/text_util.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/fma_sum.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_ai/ai_v3_decision_rules.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default.
const std::array<AiV3TacticalDecisionAuditConfig, 4>& ai_v3_presets() {
    // Built once on the first call and kept for the rest of the program. The values are
    // positional, so they have to follow the member order of AiV3TacticalDecisionAuditConfig; a
    // field inserted there shifts the later values in each row. The ids stand in the same order as
    // kAiV3DecisionAuditPresetIds.
    static const std::array<AiV3TacticalDecisionAuditConfig, 4> rows{{
        AiV3TacticalDecisionAuditConfig{"v3-box-threat-override", 3, 2, "match-history", "shooter", 1, 0, 0.5, 1.0,
            0, 0, "run", 'B', 6, 0.3, 0.7, 0.86, "cross_claimer", "near", "corner_attack_near_runner_0", "runner",
            0, 0.14, 0.72, 3, 0.25},
        AiV3TacticalDecisionAuditConfig{"wonderkid-decision-profile", 7, 3, "fresh-reception", "shooter", 1, 0,
            0.25, 1.25, 2, 0, "run", 'A', 8, 0.15, 0.9, 0.91, "cross_claimer", "central",
            "wonderkid_counter_runner_1", "runner", 1, 0.18, 0.8, 4, 0.65},
        AiV3TacticalDecisionAuditConfig{"schema5-corner-routine", 2, 4, "match-history", "teammate", 2, 4, 0.65,
            0.9, 3, 1, "jump", 'C', 5, 0.55, 0.6, 0.68, "far_reach", "far", "corner_right_far_defender_2",
            "defender", 2, 0.28, 0.85, 5, 0.4},
        AiV3TacticalDecisionAuditConfig{"drill-throughball-debug", 6, 1, "fresh-reception", "ignored-teammate", 0,
            3, 0.85, 1.75, 4, 0, "turn", 'D', 3, 0.85, 0.4, 0.52, "tiki_taka", "short", "drill_safety_lane_1",
            "safety", 1, 0.08, 0.55, 2, -0.35},
    }};
    return rows;
}

constexpr std::string_view kPreviewActions[] = {"jump", "walk", "turn", "talk", "stop", "run"};
// Parallel to kRunnerLaneZ: the lane value at index i is the one marked by the cube at the z of
// index i, so both lists have to change together.
constexpr double kRunnerLaneValues[] = {-0.65, 0.0, 0.65};
constexpr double kRunnerLaneZ[] = {-9.1, 0.0, 9.1};
constexpr double kBeaconZ[] = {-8.0, 0.0, 8.0};

constexpr int kMetricUnavailableSentinel = -1000;
// Reach is base plus span times the pressure factor, which gives 0.3 to 1.1 for factors from 0 to
// 1.
constexpr double kCarryReachBase = 0.3;
constexpr double kCarryReachSpan = 0.8;
constexpr double kEnergyFloor = 0.76;
constexpr double kExpressionFloor = 0.72;
constexpr std::string_view kPreviewTag = "JovAiV3Decision3D";

template <std::size_t N>
bool listed(const std::string_view (&list)[N], std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Unlike add_staged_cube, this takes the roughness from its caller, and it puts the preview tag on
// the cube itself so that no caller can forget it.
void spawn_cube(StagingPlan& plan, const std::string& name, const DVec3& pos, const Vec3& scale, const Rgb& base,
                float roughness, const Rgb& emissive) {
    plan.add(name, staging_transform(pos, scale), builtin_mesh(MeshKind::Cube),
                 staging_material({base[0], base[1], base[2], 1.0f}, 0.1f, roughness, emissive), kPreviewTag);
}

}  // namespace

// Starts on the first preset, so the summaries have a full scenario before anyone assigns config.
AiV3TacticalDecisionAuditDirector::AiV3TacticalDecisionAuditDirector() { config = ai_v3_presets()[0]; }

// The span points into the static preset table, so it stays valid after the call and does not
// depend on a director's lifetime.
std::span<const AiV3TacticalDecisionAuditConfig> AiV3TacticalDecisionAuditDirector::preset_rows() {
    return ai_v3_presets();
}

AiV3AuditSummary AiV3TacticalDecisionAuditDirector::active_ai_audit_summary() const {
    AiV3AuditSummary s;
    // Clamped before the name lookup, so code and name belong together: a setting of 12 is
    // reported as code 8 with the name of code 8.
    s.override_reason_code = std::clamp(config.override_reason_code, 0, 8);
    s.override_reason_name = local_override_reason_v3_name(s.override_reason_code);
    s.controller_mode = std::clamp(config.controller_mode, 0, 4);
    s.kick_context = normalize_ai_v3_kick_context(config.kick_context);
    s.shot_reaction_role = normalize_ai_v3_shot_role(config.shot_reaction_role);
    s.set_piece_probe_schema = "native-zavoni-setpiece-probe@1";
    s.pose_stress_schema = "native-setpiece-pose-stress@1";
    s.metric_available = s.override_reason_code != kMetricUnavailableSentinel;
    return s;
}

EngineStateLabSummary AiV3TacticalDecisionAuditDirector::active_engine_state_summary() const {
    EngineStateLabSummary s;
    s.match_phase = std::clamp(config.match_phase, 0, 2);
    s.drill_reject_reason = std::clamp(config.drill_reject_reason, 0, 6);
    s.drill_reject_label = engine_drill_reject_reason_label(s.drill_reject_reason);
    // A factor of 0.5 gives 0.8 × 0.5 + 0.3 = 0.7. The explicit finite test sends NaN and both
    // infinities to the base reach of 0.3.
    s.carry_pressure_reach_m = std::isfinite(config.carry_pressure_factor)
                                   ? std::fma(kCarryReachSpan, clamp01_non_finite_low(config.carry_pressure_factor), kCarryReachBase)
                                   : kCarryReachBase;
    // The scale is held to 0.25..3, so the cone spans 2 to 24 degrees; 1.75 gives 14. The 2.0 for
    // a non-finite scale equals the low end, 8 × 0.25.
    s.through_aim_cone_deg =
        std::isfinite(config.through_aim_cone_scale) ? 8.0 * clamp_non_finite_low(config.through_aim_cone_scale, 0.25, 3.0) : 2.0;
    s.forced_shot_type = std::clamp(config.forced_shot_type, 0, 4);
    s.forced_shot_label = engine_forced_shot_type_label(s.forced_shot_type);
    s.card_level = std::clamp(config.card_level, 0, 3);
    s.designated_bool_invariant = true;
    // An exact, case-sensitive match, so "Walk" falls back to "run" just as an empty text does.
    s.preview_action = listed(kPreviewActions, config.preview_action) ? config.preview_action : "run";
    return s;
}

PlayerDecisionProfileV3Summary AiV3TacticalDecisionAuditDirector::active_decision_profile_summary() const {
    PlayerDecisionProfileV3Summary s;
    s.schema_version = 4;
    // Going through unsigned char yields a code of 0 to 255 whether or not plain char is signed. A
    // 'b' comes out as 'B', a '?' as 'C'.
    s.condition_grade =
        static_cast<char>(ai_v3_condition_grade(static_cast<unsigned char>(config.condition_grade)));
    const double readiness = condition_readiness_v3(s.condition_grade);
    s.condition_readiness = readiness;
    // Maps form 1..8 onto 0..1; form 6 gives 5 / 7, about 0.714. The 7.0 keeps this from being an
    // integer division.
    s.sharpness = (std::clamp(config.form_value, 1, 8) - 1) / 7.0;
    const double load = clamp01_non_finite_low(config.career_load);
    // Full load costs 0.18 and readiness 0 costs 0.12. Load 0.3 with readiness 0.9 gives 1 - 0.054
    // - 0.012 = 0.934; load 1 with readiness 0 would give 0.70 and is raised to the floor of 0.76.
    s.initial_energy =
        clamp_non_finite_low(std::fma(-0.12, 1.0 - readiness, std::fma(-0.18, load, 1.0)), kEnergyFloor, 1.0);
    // Confidence and stress mirror each other around 0.5 and add up to 1: morale 0.7 gives 0.56
    // and 0.44. Motivation simply repeats confidence.
    const double m = clamp01_non_finite_low(config.morale);
    s.confidence = std::fma(0.3, m, 0.35);
    s.stress = std::fma(-0.3, m, 0.65);
    s.motivation = s.confidence;
    // The four weights add up to 1, so t stays within 0..1 as long as its inputs do, and
    // expression then runs from the 0.72 floor up to 1. Load counts inverted, so a lighter load
    // raises it.
    const double t =
        weighted_sum_fma({{0.25, readiness}, {0.35, m}, {0.2, s.sharpness}, {0.2, 1.0 - load}});
    s.expression = clamp01_non_finite_low(std::fma(0.28, t, kExpressionFloor));
    // Stretches the raw band 0.350596..0.661536 onto 0..1: a raw 0.52 gives about 0.545, while
    // 0.86 lies above the band and gives 1. The inner clamp limits the raw value, the outer one
    // the stretched result.
    s.finish_distinctiveness = std::isfinite(config.finish_style_raw)
                                   ? clamp01_non_finite_low((clamp01_non_finite_low(config.finish_style_raw) - 0.350596) / 0.31094)
                                   : 0.0;
    s.keeper_cross_claimer_filtered = is_keeper_playstyle_label_v3(config.keeper_playstyle);
    s.style_budget_within_cap = true;
    return s;
}

TacticalAdapterV3Summary AiV3TacticalDecisionAuditDirector::active_tactical_adapter_summary() const {
    TacticalAdapterV3Summary s;
    s.schema_version = 5;
    s.delivery = normalize_ai_v3_delivery(config.delivery);
    s.assignment_duty = normalize_ai_v3_duty(config.assignment_duty);
    s.assignment_ordinal = std::clamp(config.assignment_ordinal, 0, 10);
    // Needs the normalized duty and the clamped ordinal set just above; raw settings here could
    // give a lane that disagrees with the duty and ordinal reported beside it.
    s.assignment_lane = tactical_assignment_lane_v3(s.assignment_duty, s.assignment_ordinal);
    // Derived from the key text alone, as written, so changing the duty or ordinal leaves the id
    // as it is.
    s.stable_assignment_id = native_stable_assignment_id_v3(config.assignment_key);
    s.clamped_anchor_radius = ai_v3_anchor_radius(config.anchor_radius);
    s.clamped_anchor_authority = ai_v3_anchor_authority(config.anchor_authority);
    s.clamped_runner_count =
        std::clamp(config.runner_count, kTacticalAdapterV3RunnerCountMin, kTacticalAdapterV3RunnerCountMax);
    s.clamped_risk_bias = clamp_non_finite_low(config.risk_bias, -1.0, 1.0);
    s.slot_count_valid = true;
    return s;
}

AiV3DecisionAuditShown AiV3TacticalDecisionAuditDirector::shown() const {
    const EngineStateLabSummary engine = active_engine_state_summary();
    const PlayerDecisionProfileV3Summary profile = active_decision_profile_summary();
    // Filled by position, so the order has to follow the members of AiV3DecisionAuditShown. The
    // summaries stay in double; only this record narrows to float.
    return AiV3DecisionAuditShown{static_cast<float>(engine.carry_pressure_reach_m),
                                  static_cast<float>(engine.through_aim_cone_deg), static_cast<float>(profile.initial_energy),
                                  static_cast<float>(profile.expression),
                                  static_cast<float>(active_tactical_adapter_summary().assignment_lane)};
}

StagingPlan AiV3TacticalDecisionAuditDirector::staging_plan() const {
    StagingPlan plan;
    // The cubes added below all carry this tag, so clearing it lets a fresh plan replace the
    // previous preview instead of piling up on it.
    plan.clear_tag(kPreviewTag);
    const AiV3AuditSummary ai = active_ai_audit_summary();
    const EngineStateLabSummary engine = active_engine_state_summary();
    const PlayerDecisionProfileV3Summary profile = active_decision_profile_summary();
    const TacticalAdapterV3Summary adapter = active_tactical_adapter_summary();

    // Exactly one beacon is active, because the clamped code is never negative: code 7 leaves
    // remainder 1 and raises the middle one to 3.2 while the others stay at 1.5. Placing y at half
    // the height keeps the bases level.
    for (int i = 0; i < 3; ++i) {
        const bool active = ai.override_reason_code % 3 == i;
        const float h = active ? 3.2f : 1.5f;
        spawn_cube(plan, "AiV3_OverrideBeacon_" + std::to_string(i), {28.0, h / 2.0f, kBeaconZ[i]}, {0.9f, h, 0.9f},
                   active ? Rgb{1.0f, 0.36f, 0.24f} : Rgb{0.22f, 0.72f, 0.96f}, 0.25f,
                   active ? Rgb{1.6f, 0.576f, 0.384f} : Rgb{0.198f, 0.648f, 0.864f});
    }

    // Drawn at three times the reach to be readable: 0.7 becomes a flat slab 2.1 wide and deep.
    const auto reach = static_cast<float>(3.0 * engine.carry_pressure_reach_m);
    spawn_cube(plan, "EngineState_CarryReachRing", {14.0, 0.25, 0.0}, {reach, 0.5f, reach}, {0.25f, 0.95f, 0.62f},
               0.25f, {0.325f, 1.235f, 0.806f});
    // Half the gap between the two bars. A cone of 8 degrees puts them at z ±2.8; below about 4.3
    // degrees the 1.5 minimum takes over, so the narrowest cone still shows two separate bars.
    const double w = std::max(0.35 * engine.through_aim_cone_deg, 1.5);
    spawn_cube(plan, "EngineState_ThroughConeLeft", {20.0, 0.6, -w}, {4.5f, 0.4f, 0.35f}, {0.98f, 0.84f, 0.24f},
               0.25f, {1.225f, 1.05f, 0.3f});
    spawn_cube(plan, "EngineState_ThroughConeRight", {20.0, 0.6, w}, {4.5f, 0.4f, 0.35f}, {0.98f, 0.84f, 0.24f},
               0.25f, {1.225f, 1.05f, 0.3f});

    // Finish distinctiveness can be 0, which would flatten its pillar to nothing, hence the 0.6
    // minimum. Energy needs none: its floor of 0.76 already gives a height of 3.04.
    const struct {
        const char* name;
        double x;
        float h;
    } pillars[] = {
        {"DecisionV3_EnergyPillar", -6.0, static_cast<float>(4.0 * profile.initial_energy)},
        {"DecisionV3_ExpressionPillar", -2.0, static_cast<float>(4.0 * profile.expression)},
        {"DecisionV3_StyleDistinctPillar", 2.0, static_cast<float>(std::max(4.0 * profile.finish_distinctiveness, 0.6))},
    };
    for (const auto& p : pillars) {
        spawn_cube(plan, p.name, {p.x, p.h / 2.0f, -14.0}, {1.1f, p.h, 1.1f}, {0.56f, 0.44f, 1.0f}, 0.25f,
                   {0.784f, 0.616f, 1.4f});
    }

    for (int i = 0; i < 3; ++i) {
        // Compared with a tolerance because the lane is a computed double. The lane values lie
        // 0.65 apart, so at most one cube lights up, and none does for a lane such as 0.3.
        const bool lit = std::abs(kRunnerLaneValues[i] - adapter.assignment_lane) < 0.05;
        spawn_cube(plan, "TacticalV3_RunnerLane_" + std::to_string(i), {38.0, 1.1, kRunnerLaneZ[i]},
                   {1.4f, lit ? 2.6f : 1.4f, 1.4f}, lit ? Rgb{0.28f, 0.98f, 0.72f} : Rgb{0.32f, 0.52f, 0.78f},
                   lit ? 0.25f : 0.55f, lit ? Rgb{0.476f, 1.666f, 1.224f} : Rgb{0.0f, 0.0f, 0.0f});
    }
    return plan;
}

std::string AiV3TacticalDecisionAuditDirector::to_ai_v3_decision_audit_json() const {
    const AiV3AuditSummary ai = active_ai_audit_summary();
    const EngineStateLabSummary engine = active_engine_state_summary();
    const PlayerDecisionProfileV3Summary profile = active_decision_profile_summary();
    const TacticalAdapterV3Summary adapter = active_tactical_adapter_summary();

    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORAIV3AUDIT1";
    doc["presetId"] = config.preset_id;
    // Each entry is a pair that starts with a string, which is what makes nlohmann::json build an
    // object here; an entry of another shape would turn the whole block into an array. The default
    // json type sorts its keys, so the order of these lines does not reach the output.
    doc["aiAndZavoniAudit"] = {
        {"controllerMode", ai.controller_mode},
        {"liveSignalTupleSize", 4},
        {"metricAvailable", ai.metric_available},
        {"metricUnavailableSentinel", kMetricUnavailableSentinel},
        {"onBallActionTupleSize", 7},
        {"overrideReasonCode", ai.override_reason_code},
        {"overrideReasonCount", kLocalOverrideReasonV3Count},
        {"overrideReasonName", ai.override_reason_name},
        {"poseStressSchema", ai.pose_stress_schema},
        {"setPieceProbeSchema", ai.set_piece_probe_schema},
        {"shotReactionRole", ai.shot_reaction_role},
        {"zavoniKickContext", ai.kick_context},
    };
    // Base and span are written beside the result, so a reader can work back to the clamped
    // pressure factor: (0.7 - 0.3) / 0.8 = 0.5.
    doc["engineStateContracts"] = {
        {"cardLevel", engine.card_level},
        {"carryPressureReachBase", kCarryReachBase},
        {"carryPressureReachM", engine.carry_pressure_reach_m},
        {"carryPressureReachSpan", kCarryReachSpan},
        {"designatedBoolInvariant", engine.designated_bool_invariant},
        {"drillRejectLabel", engine.drill_reject_label},
        {"drillRejectReason", engine.drill_reject_reason},
        {"forcedShotLabel", engine.forced_shot_label},
        {"forcedShotType", engine.forced_shot_type},
        {"matchPhase", engine.match_phase},
        {"previewAction", engine.preview_action},
        {"throughAimConeDeg", engine.through_aim_cone_deg},
    };
    // The grade is wrapped in a one-character string because nlohmann::json stores a bare char as
    // a number, so 'B' would appear as 66.
    doc["playerDecisionProfileV3"] = {
        {"behaviorKeyCount", 11},
        {"capabilityKeyCount", 31},
        {"conditionGrade", std::string(1, profile.condition_grade)},
        {"conditionReadiness", profile.condition_readiness},
        {"confidence", profile.confidence},
        {"energyFloor", kEnergyFloor},
        {"expression", profile.expression},
        {"expressionFloor", kExpressionFloor},
        {"finishDistinctiveness", profile.finish_distinctiveness},
        {"initialEnergy", profile.initial_energy},
        {"keeperCrossClaimerFiltered", profile.keeper_cross_claimer_filtered},
        {"keeperPlaystyleCount", kKeeperPlaystyleV3Count},
        {"motivation", profile.motivation},
        {"schemaVersion", profile.schema_version},
        {"sharpness", profile.sharpness},
        {"stress", profile.stress},
        {"styleBudgetWithinCap", profile.style_budget_within_cap},
        {"traitKeyCount", 9},
    };
    // The counts written as plain numbers are not derived from any list: deliveryCount equals the
    // length of kAiV3Deliveries today, but has to be changed by hand along with it.
    doc["tacticalPlanV3Adapter"] = {
        {"assignmentDuty", adapter.assignment_duty},
        {"assignmentLane", adapter.assignment_lane},
        {"assignmentOrdinal", adapter.assignment_ordinal},
        {"clampedAnchorAuthority", adapter.clamped_anchor_authority},
        {"clampedAnchorRadius", adapter.clamped_anchor_radius},
        {"clampedRiskBias", adapter.clamped_risk_bias},
        {"clampedRunnerCount", adapter.clamped_runner_count},
        {"contextKeyCount", 8},
        {"delivery", adapter.delivery},
        {"deliveryCount", 6},
        {"legacySchemaVersion", 4},
        {"momentPrincipleCount", 9},
        {"responsibilityKeyCount", 8},
        {"schemaVersion", adapter.schema_version},
        {"slotCountValid", adapter.slot_count_valid},
        {"stableAssignmentId", adapter.stable_assignment_id},
        {"teamInstructionCount", 14},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
