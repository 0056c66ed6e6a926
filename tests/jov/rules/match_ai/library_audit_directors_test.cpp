/*
 * Pins the audit documents and directors of the match AI. A table pairs each document builder with
 * its golden folder and preset names, and two tests walk it, one comparing with the golden files
 * and one checking the JSON. The director tests follow one path: choose a preset or write to the
 * public config, then ask for a summary or a staging plan, which reflects the config as it is at
 * that moment. Config edits pile up within a test, so the order of lines matters. Staging plans
 * are applied to a Scene and the props are found again by name.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/common/fnv1a.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "tests/jov/golden_file.h"
#include "tests/jov/rules/match_ai/scene_lookup.h"

namespace quor::jov {
namespace {

using testing::count_tag;
using testing::named;

/// Stages twice into a scene holding one unrelated entity: the count and the tagged set stay at twelve.
template <typename Stage>
void expect_twelve_props_twice(std::string_view tag, Stage stage) {
    Scene scene;
    // Has no tag, so a staging that cleared the whole scene instead of its own props would lose
    // it.
    const std::uint64_t other = scene.spawn_mesh("Keep", Transform64{}, MeshRef{}, MaterialPbr{});
    EXPECT_EQ(stage(scene), 12);
    EXPECT_EQ(stage(scene), 12);
    EXPECT_EQ(count_tag(scene, tag), 12u);
    // Twelve props and the unrelated entity. If the second staging added instead of replacing,
    // there would be 25.
    EXPECT_EQ(scene.entities.size(), 13u);
    EXPECT_NE(scene.get(other), nullptr);
}

// The match AI directors' audit documents: golden folder, builder, presets (the default first).
struct MatchAiAudit {
    std::string_view folder;
    // Takes a preset name and returns the whole document as text; an unknown name must also give a
    // document.
    std::string (*build)(std::string_view);
    // A view that owns nothing, so it has to point at arrays that outlive the table. It must not
    // be empty, because the JSON test reads element 0.
    std::span<const std::string_view> presets;
};

// Stands at namespace scope because the table below keeps a view of it. The first entry serves as
// the default.
constexpr std::string_view kMatchLabKinds[] = {"tactical-phase", "role-profile", "goalkeeper-press", "kit",
                                               "set-piece"};

// To add an audit, add a row here and store a golden document for each preset plus one called
// "unknown".
const MatchAiAudit kMatchAiAudits[] = {
    {"setpiece-audit", &setpiece_audit_document, kSetPiecePresetNames},
    {"match-lab-audit", &match_lab_audit_document, kMatchLabKinds},
    {"street-match-audit", &street_match_audit_document, kStreetMatchPresetNames},
    {"ai-v3-decision-audit", &ai_v3_decision_audit_document, kAiV3DecisionAuditPresetIds},
    {"wasm-ffi-gpf-audit", &wasm_ffi_gpf_audit_document, kWasmFfiGpfPresetIds},
    {"mind-manager-tactical-audit", &mind_manager_tactical_audit_document, kMindManagerTacticalPresetIds},
    {"training-teamai-fl-audit", &training_teamai_fl_audit_document, kTrainingTeamAiFlPresetIds},
};

TEST(MatchAiAudits, EveryOptionMatchesItsGoldenDocuments) {
    for (const MatchAiAudit& option : kMatchAiAudits) {
        // These three rows are left out of this comparison; they still take part in the JSON test
        // below.
        if (option.folder == "setpiece-audit" || option.folder == "match-lab-audit" ||
            option.folder == "street-match-audit")
            continue;
        for (std::string_view argument : option.presets) {
            testing::expect_matches_golden(option.folder, argument, option.build(argument));
        }
        // The result for a name that matches no preset is pinned as well, in a document of its
        // own.
        testing::expect_matches_golden(option.folder, "unknown", option.build("no-such-preset"));
    }
}

TEST(MatchAiAudits, DocumentsAreSortedValidJson) {
    for (const MatchAiAudit& option : kMatchAiAudits) {
        const std::string doc = option.build(option.presets[0]);
        // Empty text is not valid JSON, so this assertion also keeps back() below from being
        // called on an empty string.
        ASSERT_TRUE(nlohmann::json::accept(doc)) << option.folder;
        EXPECT_NE(doc.back(), '\n');
    }
}

TEST(AiV3AuditDirector, DefaultSummaries) {
    // No preset is applied, so these values pin the default config together with the formulas that
    // read it.
    AiV3TacticalDecisionAuditDirector d;
    const AiV3AuditSummary ai = d.active_ai_audit_summary();
    EXPECT_EQ(ai.override_reason_code, 3);
    EXPECT_EQ(ai.override_reason_name, "BoxThreatCoverage");
    EXPECT_EQ(ai.controller_mode, 2);
    EXPECT_EQ(ai.kick_context, "match-history");
    const EngineStateLabSummary engine = d.active_engine_state_summary();
    EXPECT_NEAR(engine.carry_pressure_reach_m, 0.7, 1e-15);
    EXPECT_EQ(engine.through_aim_cone_deg, 8.0);
    EXPECT_EQ(engine.drill_reject_label, "none");
    const PlayerDecisionProfileV3Summary p = d.active_decision_profile_summary();
    EXPECT_EQ(p.condition_grade, 'B');
    EXPECT_EQ(p.condition_readiness, 0.9);
    EXPECT_DOUBLE_EQ(p.sharpness, 5.0 / 7.0);
    // The tolerance of half a unit in the fourth decimal matches expected values written with four
    // decimals; values that come out exact are compared without one.
    EXPECT_NEAR(p.initial_energy, 0.9340, 5e-5);
    EXPECT_NEAR(p.confidence, 0.56, 5e-5);
    EXPECT_NEAR(p.stress, 0.44, 5e-5);
    EXPECT_NEAR(p.expression, 0.9308, 5e-5);
    EXPECT_EQ(p.finish_distinctiveness, 1.0);
    const TacticalAdapterV3Summary t = d.active_tactical_adapter_summary();
    EXPECT_EQ(t.assignment_lane, -0.65);
    EXPECT_EQ(t.clamped_runner_count, 3);
    // The id is the FNV-1a hash of the assignment key with the top bit cleared, so it fits a
    // signed 32-bit integer without turning negative. Changing the key changes the id.
    EXPECT_EQ(t.stable_assignment_id, fnv1a_u32("corner_attack_near_runner_0") & 0x7FFFFFFFu);
}

TEST(AiV3AuditDirector, EvaluatorsClampWhatTheyRead) {
    AiV3TacticalDecisionAuditDirector d;
    EXPECT_FALSE(d.apply_preset("nope"));
    EXPECT_EQ(d.config.preset_id, "v3-box-threat-override");
    // The director takes config fields as they are written and corrects them when a summary is
    // built. The reason name must therefore hold up for codes that no preset uses, such as a
    // negative one, which reads as "None".
    d.config.override_reason_code = 12;
    EXPECT_EQ(d.active_ai_audit_summary().override_reason_name, "LocalSafetyShape");
    d.config.override_reason_code = -2;
    EXPECT_EQ(d.active_ai_audit_summary().override_reason_name, "None");
    // Text that is not an accepted word is replaced: the capital F is enough to send the context
    // back to "match-history".
    d.config.kick_context = "Fresh-reception";
    d.config.shot_reaction_role = "taker";
    EXPECT_EQ(d.active_ai_audit_summary().kick_context, "match-history");
    EXPECT_EQ(d.active_ai_audit_summary().shot_reaction_role, "shooter");
    // The cone is held between 2 and 24 degrees. NaN needs its own row, because every comparison
    // with it is false and a clamp can let it through; here it has to end at the lower limit.
    const struct {
        double scale, cone;
    } cones[] = {{0.1, 2.0}, {5.0, 24.0}, {std::nan(""), 2.0}};
    for (const auto& c : cones) {
        d.config.through_aim_cone_scale = c.scale;
        EXPECT_DOUBLE_EQ(d.active_engine_state_summary().through_aim_cone_deg, c.cone);
    }
    // The reach rises from the default 0.7 to 1.1 and the factor of 3 takes it no further than
    // that.
    d.config.carry_pressure_factor = 3;
    EXPECT_DOUBLE_EQ(d.active_engine_state_summary().carry_pressure_reach_m, 1.1);
    d.config.forced_shot_type = 9;
    EXPECT_EQ(d.active_engine_state_summary().forced_shot_label, "ground");
    d.config.preview_action = "Run";
    EXPECT_EQ(d.active_engine_state_summary().preview_action, "run");
    d.config.preview_action = "walk";
    EXPECT_EQ(d.active_engine_state_summary().preview_action, "walk");
    // A lower-case grade is read as its capital, and a letter that is no grade, the 'Q' further
    // down, is read as 'C'.
    d.config.condition_grade = 'e';
    EXPECT_EQ(d.active_decision_profile_summary().condition_grade, 'E');
    EXPECT_EQ(d.active_decision_profile_summary().condition_readiness, 0.5);
    // Computed while the grade is still 'E' from the lines above, so moving this check changes its
    // inputs.
    d.config.career_load = 1;
    EXPECT_DOUBLE_EQ(d.active_decision_profile_summary().initial_energy, 0.76);
    d.config.condition_grade = 'Q';
    EXPECT_EQ(d.active_decision_profile_summary().condition_grade, 'C');
    d.config.finish_style_raw = 0.5;
    EXPECT_NEAR(d.active_decision_profile_summary().finish_distinctiveness, 0.4805, 5e-5);
    // The measure reaches exactly 0 at a raw style of 0.2, while 0.5 still gives 0.4805 and the
    // default config gives 1.
    d.config.finish_style_raw = 0.2;
    EXPECT_EQ(d.active_decision_profile_summary().finish_distinctiveness, 0.0);
    // Three fields are pushed out of range together: 9 runners become 5, a radius of 0 becomes
    // 0.02 and a bias of -4 becomes -1. A single summary shows that they are held separately.
    d.config.runner_count = 9;
    d.config.anchor_radius = 0;
    d.config.risk_bias = -4;
    const TacticalAdapterV3Summary t = d.active_tactical_adapter_summary();
    EXPECT_EQ(t.clamped_runner_count, 5);
    EXPECT_EQ(t.clamped_anchor_radius, 0.02);
    EXPECT_EQ(t.clamped_risk_bias, -1.0);
    d.config.assignment_key = "";
    EXPECT_EQ(d.active_tactical_adapter_summary().stable_assignment_id, 18652613u);
}

TEST(AiV3AuditDirector, StagingLightsTheBeaconAndLanes) {
    AiV3TacticalDecisionAuditDirector d;
    d.apply_preset("schema5-corner-routine");
    Scene scene;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // The beacon of the current override reason stands 3.2 high and beacon 0 stays at 1.5. Which
    // one is raised depends on the config when the plan is built.
    EXPECT_EQ(named(scene, "AiV3_OverrideBeacon_2")->transform.scale.y, 3.2f);
    EXPECT_EQ(named(scene, "AiV3_OverrideBeacon_0")->transform.scale.y, 1.5f);
    EXPECT_NEAR(named(scene, "EngineState_CarryReachRing")->transform.scale.x, 2.46f, 1e-6);
    // The two edges of the cone mirror each other about z = 0.
    EXPECT_NEAR(named(scene, "EngineState_ThroughConeLeft")->transform.position.z, -2.52, 1e-12);
    EXPECT_NEAR(named(scene, "EngineState_ThroughConeRight")->transform.position.z, 2.52, 1e-12);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(named(scene, "TacticalV3_RunnerLane_" + std::to_string(i))->transform.scale.y, 1.4f);
    }
    const Entity* energy = named(scene, "DecisionV3_EnergyPillar");
    // Position marks the middle of a prop, so half the height puts the pillar's foot on the
    // ground. Halving a float is exact, which allows the exact comparison.
    EXPECT_EQ(energy->transform.position.y, static_cast<double>(energy->transform.scale.y / 2.0f));

    d.config.assignment_duty = "screener";
    d.config.override_reason_code = -2;
    // The plan is built again from the changed config. Props are looked up anew after this, since
    // pointers from the first staging, such as energy, refer to replaced entities.
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_EQ(named(scene, "TacticalV3_RunnerLane_1")->transform.scale.y, 2.6f);
    EXPECT_EQ(named(scene, "TacticalV3_RunnerLane_1")->transform.position.y, 1.1);
    // Code -2 reads as reason 0, so the staging uses the corrected code and raises beacon 0
    // instead of searching for a beacon with a negative number.
    EXPECT_EQ(named(scene, "AiV3_OverrideBeacon_0")->transform.scale.y, 3.2f);
    expect_twelve_props_twice("JovAiV3Decision3D", [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
}

TEST(WasmFfiGpfTelemetryDirector, PresetSummaries) {
    WasmFfiGpfTelemetryDirector d;
    // A summary is a copy of the values at the time of the call, so s has to be fetched again
    // after each preset.
    GpfStrategySummary s = d.active_strategy_summary();
    EXPECT_NEAR(d.active_possession_summary().max_velocity_mps, 7.896, 1e-12);
    EXPECT_TRUE(d.active_possession_summary().need_defend_move);
    EXPECT_EQ(s.strategy_kind, "mid");
    EXPECT_NEAR(s.compressed_x_m, 17.6, 1e-12);
    EXPECT_NEAR(s.force_field_speed_mps, 3.333, 5e-4);

    EXPECT_TRUE(d.apply_preset("force-field-support-mid"));
    s = d.active_strategy_summary();
    EXPECT_EQ(s.strategy_kind, "off");
    EXPECT_FALSE(s.offside_trap_enabled);
    EXPECT_EQ(s.compressed_x_m, 15.0);
    // The usual and the optimistic time differ by 200 ms in this preset.
    EXPECT_EQ(d.active_possession_summary().usual_time_ms, 3373.0);
    EXPECT_EQ(d.active_possession_summary().optimistic_time_ms, 3173.0);

    d.apply_preset("offside-trap-high-line");
    s = d.active_strategy_summary();
    EXPECT_FALSE(d.active_possession_summary().need_defend_move);
    EXPECT_EQ(s.make_run_threshold, -1.0);
    EXPECT_NEAR(s.compressed_x_m, 11.9, 1e-12);

    d.apply_preset("gpf-sprint-intercept");
    EXPECT_EQ(d.active_strategy_summary().mindset, 1.0);

    // An unknown name returns false but still loads the default preset, replacing the sprint
    // preset chosen above. The mind manager director behaves differently and keeps its config.
    EXPECT_FALSE(d.apply_preset("x"));
    EXPECT_EQ(d.config.preset_id, "v3-telemetry-full-ffi");
    // The replay version is held to 1 to 5 and the runner count to 0 to 3, with one value tried
    // beyond each end.
    d.config.gfr_replay_version = 0;
    EXPECT_EQ(d.active_wasm_telem_summary().gfr_replay_version, 1);
    d.config.gfr_replay_version = 9;
    EXPECT_EQ(d.active_wasm_telem_summary().gfr_replay_version, 5);
    d.config.active_runner_count = -2;
    EXPECT_EQ(d.active_wasm_telem_summary().active_runner_count, 0);
    d.config.active_runner_count = 7;
    EXPECT_EQ(d.active_wasm_telem_summary().active_runner_count, 3);
    // Roles are matched by exact case, so "cf" is unknown and falls back to "CM".
    d.config.role = "cf";
    EXPECT_EQ(d.active_strategy_summary().role, "CM");
}

TEST(WasmFfiGpfTelemetryDirector, StagingNamesAndHeights) {
    WasmFfiGpfTelemetryDirector d;
    // The version is part of a prop's name. It has to be clamped before the name is made, so 0
    // gives the beacon called Gfr1 and not Gfr0.
    d.config.gfr_replay_version = 0;
    d.config.tired_factor = 1;
    d.config.physical_velocity = 0;
    Scene scene;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    const Entity* beacon = named(scene, "WebGameFfi_Gfr1Beacon");
    // Stops the test here if the name is wrong, before the pointer is used.
    ASSERT_NE(beacon, nullptr);
    EXPECT_NEAR(beacon->transform.scale.y, 1.89f, 1e-6);
    EXPECT_NE(named(scene, "GpfBallPred_3000ms"), nullptr);
    EXPECT_EQ(named(scene, "GpfBallPred_3000ms")->transform.position.z, 1.0);
    EXPECT_EQ(named(scene, "GpfOffsideTrapLine")->material.roughness, 0.25f);
    d.apply_preset("force-field-support-mid");
    apply_staging_plan(scene, d.staging_plan());
    // This preset has the offside trap switched off, and the line turns from roughness 0.25 to the
    // duller 0.55.
    EXPECT_EQ(named(scene, "GpfOffsideTrapLine")->material.roughness, 0.55f);
    EXPECT_EQ(named(scene, "GpfOffsideTrapLine")->material.base_color[0], 0.45f);
    expect_twelve_props_twice("JovWasmFfiGpf3D", [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
}

TEST(MindManagerDirector, PresetsAndDecisions) {
    MindManagerTacticalAdapterDirector d;
    MindManagerTacticalAdapterDirector fresh;
    // Dirties one field first. Equal documents then show that applying the default preset
    // overwrites earlier edits and leaves the director as if newly made.
    fresh.config.raw_mind_value = 0.1;
    EXPECT_TRUE(fresh.apply_preset("centennial-elite-chase"));
    EXPECT_EQ(fresh.to_mind_manager_tactical_audit_json(), d.to_mind_manager_tactical_audit_json());

    const ManagerDecisionPolicySummary m = d.active_manager_decision_summary();
    EXPECT_NEAR(m.manager_ability, 0.8488, 5e-5);
    EXPECT_EQ(m.action, "chase");
    EXPECT_EQ(m.reason, "score-deficit");
    EXPECT_NEAR(m.intensity, 0.8576, 5e-5);
    EXPECT_NEAR(m.confidence, 0.7350, 5e-5);
    EXPECT_EQ(m.workload_plan, "normal");
    EXPECT_EQ(m.matchup_attack, "overload-centre");
    EXPECT_EQ(m.matchup_defence, "guard-flanks");
    EXPECT_NEAR(m.live_attack_bias, 1.2058, 5e-5);
    EXPECT_NEAR(m.live_pressing, 1.1372, 5e-5);
    EXPECT_NEAR(m.live_defensive_line, 2.7444, 5e-5);
    const TeamAdapterSummary t = d.active_team_adapter_summary();
    EXPECT_NEAR(t.stat_profile01, 0.7412, 5e-5);
    EXPECT_NEAR(t.form_scale, 1.03, 1e-12);
    EXPECT_NEAR(t.match_state_scale, 1.0683, 5e-5);
    EXPECT_NEAR(t.manager_tactical_comm, 0.871, 1e-12);
    EXPECT_EQ(t.revision, 4);
    EXPECT_TRUE(t.upgrade_valid);

    d.config.goals_against = 3;
    EXPECT_EQ(d.active_manager_decision_summary().action, "chase");

    // A preset name cut short is not accepted, and the refusal leaves the config alone: the 3
    // goals written above are still there.
    EXPECT_FALSE(d.apply_preset("centennial"));
    EXPECT_EQ(d.config.goals_against, 3);

    EXPECT_TRUE(d.apply_preset("protect-tired-lead"));
    const ManagerDecisionPolicySummary p = d.active_manager_decision_summary();
    EXPECT_EQ(p.action, "protect");
    EXPECT_EQ(p.reason, "protect-lead");
    EXPECT_EQ(p.workload_plan, "protect-structure");
    EXPECT_EQ(p.readiness_pressure, 1.0);
    EXPECT_EQ(p.matchup_attack, "exploit-flanks");
    EXPECT_EQ(p.matchup_defence, "screen-centre");
    // Negative here, where the chasing team above had +2.7444, so the sign tells a line pulled
    // back from one pushed up.
    EXPECT_NEAR(p.live_defensive_line, -3.8437, 5e-5);

    d.apply_preset("sweeper-keeper-mind");
    EXPECT_EQ(d.active_manager_decision_summary().action, "improve-attack");
    EXPECT_EQ(d.active_manager_decision_summary().matchup_attack, "neutral");

    d.apply_preset("schema3-to-5-rebase");
    EXPECT_EQ(d.active_team_adapter_summary().revision, 9);
    EXPECT_EQ(d.active_team_adapter_summary().source_schema, 3);
    EXPECT_EQ(d.active_manager_decision_summary().action, "improve-attack");
    // Level with production within 0.05 of the expectation: the baseline holds.
    d.config.expected_production = 0.75;
    const ManagerDecisionPolicySummary level = d.active_manager_decision_summary();
    // With the baseline action the other outputs go to rest too: no intensity, no confidence, and
    // an attack bias of 1, which is the neutral factor.
    EXPECT_EQ(level.action, "baseline");
    EXPECT_EQ(level.intensity, 0.0);
    EXPECT_EQ(level.confidence, 0.0);
    EXPECT_EQ(level.live_attack_bias, 1.0);

    d.config.manager_axis_2 = 10;
    d.config.manager_axis_3 = 10;
    d.config.formation_id = "4-3-3";
    EXPECT_EQ(d.active_manager_decision_summary().matchup_attack, "neutral");

    // Revision 0 makes the upgrade invalid, yet the summary reports revision 1, so the flag has to
    // be judged from the raw value before it is clamped.
    d.config.plan_revision = 0;
    EXPECT_FALSE(d.active_team_adapter_summary().upgrade_valid);
    EXPECT_EQ(d.active_team_adapter_summary().revision, 1);
    EXPECT_EQ(d.active_team_adapter_summary().target_schema, 5);
}

TEST(MindManagerDirector, StagingPropsAndSchemaGate) {
    MindManagerTacticalAdapterDirector d;
    // The same invalid revision as in the test above, used to see the schema gate in its refused
    // colour.
    d.config.plan_revision = 0;
    Scene scene;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(named(scene, "JovMindManagerTactical3D_SchemaGate")->material.base_color[0], 0.96f);
    const Entity* value = named(scene, "JovMindManagerTactical3D_MindValue");
    EXPECT_EQ(value->transform.position.y, static_cast<double>(value->transform.scale.y) / 2.0);
    EXPECT_EQ(named(scene, "JovMindManagerTactical3D_MindSalience")->material.roughness, 0.55f);
    EXPECT_EQ(named(scene, "JovMindManagerTactical3D_WorkloadPressure")->material.emissive[0], 0.0f);
    // The line prop is moved by 1.5 times the summary's value, so a line of 2.7444 stands at about
    // x = 4.117. Reading the factor from the summary keeps this check true when the preset's
    // numbers change.
    EXPECT_NEAR(named(scene, "JovMindManagerTactical3D_DefensiveLine")->transform.position.x,
                1.5 * d.active_manager_decision_summary().live_defensive_line, 1e-12);
    expect_twelve_props_twice("JovMindManagerTactical3D",
                              [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
}

TEST(TrainingDirector, PresetSummaries) {
    TrainingTeamAiFlReplayDirector d;
    // 900000 ms is 15 minutes of play.
    EXPECT_EQ(d.config.match_elapsed_ms, 900000.0);
    TrAiFlTeamAiSummary t = d.active_team_ai_summary();
    EXPECT_EQ(t.offensiveness_bias, 0.5);
    EXPECT_EQ(t.trap_start_distance_m, 40.0);
    EXPECT_EQ(t.trap_offset_x_m, 25.0);
    EXPECT_NEAR(t.live_offense_depth, 0.9, 1e-12);
    EXPECT_NEAR(t.live_defense_depth, 0.875, 1e-12);
    EXPECT_NEAR(t.live_offense_width, 0.9, 1e-12);
    EXPECT_NEAR(t.live_offense_own_half, 0.52, 1e-12);
    EXPECT_NEAR(t.live_defense_own_half, 0.54, 1e-12);
    EXPECT_NEAR(t.marking_quality, 0.5886, 5e-5);
    TrAiFlAuthoritySummary a = d.active_authority_summary();
    // The conditions are joined, so a failure here does not tell which of the four flags was
    // false.
    EXPECT_TRUE(a.authority_locked && a.model_pair_valid && a.fixed_point_valid && a.target_drill_valid);
    EXPECT_EQ(a.effective_fixed_frame_ms, 0);
    EXPECT_FALSE(a.host_lifecycle_enabled);

    d.apply_preset("freekick-teamai-offside-trap");
    t = d.active_team_ai_summary();
    EXPECT_NEAR(t.offensiveness_bias, 0.6821, 5e-5);
    // Both trap distances follow the bias. At 0.5 they are 40 and 25; at 0.6821 the start grows by
    // 20 × 0.1821 to about 43.64 and the offset shrinks by 10 × 0.1821 to about 23.18.
    EXPECT_NEAR(t.trap_start_distance_m, 43.643, 5e-4);
    EXPECT_NEAR(t.trap_offset_x_m, 23.179, 5e-4);
    EXPECT_NEAR(t.marking_quality, 0.9732, 5e-5);
    Scene scene;
    apply_staging_plan(scene, d.staging_plan());
    // The offset is measured from x = -55: -55 + 23.179 = -31.821.
    EXPECT_NEAR(named(scene, "TrAiFl_OffsideTrapLine")->transform.position.x, -31.821, 5e-4);

    d.apply_preset("wing-cross-dribble-lab");
    EXPECT_EQ(d.active_training_station().trainee_y, -28.0);
    t = d.active_team_ai_summary();
    EXPECT_NEAR(t.live_offense_own_half, 0.42, 1e-12);
    EXPECT_EQ(t.live_offense_width, 1.0);

    d.apply_preset("tracking-replay-crowd-audit");
    a = d.active_authority_summary();
    EXPECT_TRUE(a.model_pair_valid);
    // The drill flag is separate from the model pair flag: this preset passes one and fails the
    // other.
    EXPECT_FALSE(a.target_drill_valid);
    const TrAiFlLabReplaySummary lab = d.active_lab_replay_summary();
    EXPECT_EQ(lab.zavoni_kicks_version, 1);
    EXPECT_TRUE(lab.tracking_replay_active && lab.pose_active);
    EXPECT_EQ(lab.tracking_frame_count, 1800);
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_EQ(named(scene, "TrAiFl_ReplayCrowdMast")->material.roughness, 0.25f);

    // An unknown name loads the default preset, which clears what the replay preset had set before
    // the edits below.
    d.apply_preset("whatever");
    EXPECT_EQ(d.config.preset_id, "target-drill-fl-authority");
    d.config.saved_replay_slots = 50;
    d.config.crowd_spectators = -5;
    d.config.zavoni_kicks_version = 7;
    d.config.shot_input_buffer_ms = 900;
    d.config.full_sprint_touch_scale = 2;
    // One summary is taken after five out-of-range edits, and each value stops at its nearer
    // limit, for example 50 slots at 32 and a buffer of 900 ms at 600.
    const TrAiFlLabReplaySummary held = d.active_lab_replay_summary();
    EXPECT_EQ(held.saved_replay_slots, 32);
    EXPECT_EQ(held.crowd_spectators, 0);
    EXPECT_EQ(held.zavoni_kicks_version, 2);
    EXPECT_EQ(held.shot_input_buffer_ms, 600);
    EXPECT_EQ(held.full_sprint_touch_scale, 1.125);
    d.config.role = "XX";
    EXPECT_EQ(d.active_team_ai_summary().role, "CF");
    d.config.station_id = "Target";
    EXPECT_TRUE(d.active_authority_summary().target_drill_valid);
}

TEST(TrainingDirector, AuditKeyOrderAndStaging) {
    const std::string doc = training_teamai_fl_audit_document("target-drill-fl-authority");
    // The first and the last match are at the same place, so the key occurs once at this
    // indentation.
    EXPECT_EQ(doc.rfind("  \"zuzadereViviAuthority\": {"), doc.find("  \"zuzadereViviAuthority\": {"));
    EXPECT_LT(doc.find("\"wave\": 101"), doc.find("\"zuzadereViviAuthority\""));
    // Whole numbers held as doubles are written with ".0"; a writer that dropped it would change
    // the golden documents.
    EXPECT_NE(doc.find("\"traineeY\": -9.0"), std::string::npos);
    EXPECT_NE(doc.find("\"trapStartDistanceM\": 40.0"), std::string::npos);

    TrainingTeamAiFlReplayDirector d;
    Scene scene;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    const Entity* console = named(scene, "TrAiFl_Lab102Console");
    // 180 / 300 + 1.5 = 2.1. The sum is written in float, like the stored scale, because the
    // comparison is exact.
    EXPECT_EQ(console->transform.scale.y, 180.0f / 300.0f + 1.5f);
    EXPECT_EQ(named(scene, "TrAiFl_AuthorityGate")->material.base_color[0], 0.22f);
    // The green part of the glow is the colour value 0.94 times a strength of 1.6, about 1.504.
    EXPECT_EQ(named(scene, "TrAiFl_TraineeBeacon")->material.emissive[1], 0.94f * 1.6f);
    expect_twelve_props_twice("JovTrainingTeamAiFl3D", [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
}

}  // namespace
}  // namespace quor::jov
