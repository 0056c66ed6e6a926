#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/coach_coverage_director.h"
#include "jov/rules/tactics/coach_profile.h"
#include "jov/rules/tactics/explainability.h"
#include "jov/rules/tactics/structure_coverage.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

using Duties = std::vector<std::string>;

TEST(CoachProfile, TestFcAtLevelFourWithItsTactics) {
    const CoachProfile raw = generate_coach("Test FC", 4.0, "");
    EXPECT_EQ(raw.personality, CoachPersonality::attacking);
    EXPECT_EQ(raw.quality, 66);
    EXPECT_EQ(raw.tacticalIntelligence, 69);
    EXPECT_EQ(raw.adaptability, 60);
    EXPECT_EQ(raw.decisiveness, 81);
    EXPECT_EQ(raw.patience, 54);
    const CoachProfile again = generate_coach("Test FC", 4.0, "");
    EXPECT_EQ(raw.name, again.name);
    EXPECT_EQ(raw.wingPlay, again.wingPlay);
    EXPECT_EQ(raw.name.find(' '), raw.name.rfind(' '));

    CoachCoverageExplainDirector d;
    d.apply_preset("broken-width");
    const CoachProfile coach = d.current_coach();
    EXPECT_DOUBLE_EQ(coach.attackBias, 1.28);
    EXPECT_DOUBLE_EQ(coach.pressing, 0.8);
    EXPECT_DOUBLE_EQ(coach.riskTaking, 1.28);
    EXPECT_NEAR(coach.wingPlay, 1.065819, 5e-7);
    EXPECT_DOUBLE_EQ(coach.defensiveLineM, -2.4);
    EXPECT_DOUBLE_EQ(coach.tempo, 1.0);
    const CoachTacticsSelection base = d.current_baseline_tactics();
    EXPECT_EQ(base.defensiveStyle, "drop-back");
    EXPECT_EQ(base.defensiveDepth, 30);
    EXPECT_EQ(base.defensiveWidth, 57);
    EXPECT_EQ(base.buildUpPlay, "balanced");
    EXPECT_EQ(base.chanceCreation, "forward-runs");
    EXPECT_EQ(base.offensiveWidth, 55);
    EXPECT_EQ(base.playersInBox, 8);
}

TEST(CoachProfile, SeedLevelAndNameRules) {
    const CoachProfile named = generate_coach("Test FC", 4.0, "A. Person");
    const CoachProfile unnamed = generate_coach("Test FC", 4.0, "");
    EXPECT_NE(named.attackBias, unnamed.attackBias);  // the name is part of the seed
    EXPECT_EQ(generate_coach("Test FC", 4.0, "A. Person").name, "A. Person");
    EXPECT_EQ(generate_coach("x", -3.0, "").attackBias, generate_coach("x", 0.0, "").attackBias);
    EXPECT_EQ(generate_coach("x", -3.0, "").quality, generate_coach("x", 0.0, "").quality);
    EXPECT_EQ(generate_coach("x", 10.0, "").quality, 96);
    const CoachProfile not_a_number = generate_coach("x", std::nan(""), "");
    EXPECT_EQ(not_a_number.attackBias, generate_coach("x", 0.0, "").attackBias);  // a non-finite level counts as 0
    EXPECT_EQ(player_coach().name, "Sen (Menajer)");

    EXPECT_EQ(coach_personality_from_slug("Kontra Ustası"), CoachPersonality::counter_master);
    EXPECT_EQ(coach_personality_from_slug("press_maniac"), CoachPersonality::press_maniac);
    EXPECT_EQ(coach_personality_from_slug("Dengeli"), CoachPersonality::balanced);
    EXPECT_EQ(coach_personality_from_slug(""), CoachPersonality::balanced);
    EXPECT_STREQ(coach_personality_slug(static_cast<CoachPersonality>(9)), "balanced");
    EXPECT_STREQ(coach_personality_tr(static_cast<CoachPersonality>(9)), "Dengeli");
}

TEST(CoachProfile, BaselineThresholdsAndTacticsOrder) {
    CoachProfile c;
    c.pressing = 1.14;
    EXPECT_EQ(coach_to_baseline_team_tactics(c).defensiveStyle, "constant-pressure");
    c.pressing = 0.95;
    EXPECT_EQ(coach_to_baseline_team_tactics(c).defensiveStyle, "drop-back");
    c.defensiveLineM = -10.0;
    EXPECT_EQ(coach_to_baseline_team_tactics(c).defensiveDepth, 20);
    c.defensiveLineM = 0.0;
    EXPECT_EQ(coach_to_baseline_team_tactics(c).defensiveDepth, 50);

    CoachProfile p;
    CoachTacticsSelection s;
    s.buildUpPlay = "long-ball";
    apply_team_tactics_to_coach(p, s);
    EXPECT_DOUBLE_EQ(p.attackBias, 1.25);
    s.buildUpPlay = "fast";
    apply_team_tactics_to_coach(p, s);
    EXPECT_DOUBLE_EQ(p.attackBias, 1.25);
    EXPECT_DOUBLE_EQ(p.tempo, 1.18);
    s.chanceCreation = "possession";
    apply_team_tactics_to_coach(p, s);
    EXPECT_DOUBLE_EQ(p.attackBias, 0.8);
    EXPECT_DOUBLE_EQ(p.tempo, 0.9);
}

TEST(StructureCoverage, AffinitiesInSinglePrecision) {
    EXPECT_EQ(tactical_structure_affinity_v3(7, "central-defender", "support"), 1.0f);
    EXPECT_FLOAT_EQ(tactical_structure_affinity_v3(4, "wing-back", "support"), 0.98f);
    EXPECT_EQ(tactical_structure_affinity_v3(4, "inverted-winger", "support"), 0.8f);  // exactly the threshold
    EXPECT_FLOAT_EQ(tactical_structure_affinity_v3(7, "trequartista", "support"), 0.05f);
    EXPECT_FLOAT_EQ(tactical_structure_affinity_v3(2, "poacher", "support"), 0.1f);
    EXPECT_EQ(tactical_structure_affinity_v3(5, "advanced-forward", "attack"), 1.0f);
    EXPECT_EQ(tactical_structure_affinity_v3(5, "advanced-forward", "defend"), 0.9f);
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(tactical_structure_affinity_v3(col, "goalkeeper", "support"), 0.0f);
        EXPECT_EQ(tactical_structure_affinity_v3(col, "libero", "support"), 0.0f);
    }
    EXPECT_EQ(tactical_structure_affinity_v3(8, "winger", "support"), 0.0f);
    EXPECT_STREQ(coverage_duty_id(static_cast<CoverageDutyV3>(12)), "BALANCE");
}

TEST(StructureCoverage, EmptyPlanAttackHeavyPlanAndPinSlot) {
    EXPECT_EQ(evaluate_tactical_coverage_v3({}, false).violatedDuties,
              (Duties{"W_L", "W_R", "PIN", "BOX", "HALF", "REST", "SCREEN"}));
    EXPECT_EQ(evaluate_tactical_coverage_v3({}, true).violatedDuties,
              (Duties{"W_L", "W_R", "PIN", "BOX", "HALF", "REST", "SCREEN", "NARROW"}));

    std::vector<CoveragePlanSlotInput> attackers(5, {"advanced-forward", "attack", 0.5f, false, false});
    const TacticalCoverageReport r = evaluate_tactical_coverage_v3(attackers, false);
    EXPECT_EQ(r.attackDutyCount, 5);
    EXPECT_EQ(r.pinHolders, 5);
    EXPECT_EQ(r.boxHolders, 4);  // the first pin holder never counts as a box arrival
    EXPECT_NE(std::find(r.violatedDuties.begin(), r.violatedDuties.end(), "BALANCE"), r.violatedDuties.end());
}

TEST(CoachCoverageDirector, PresetCoverageCounts) {
    struct Case {
        const char* preset;
        int wl, wr, half, rest;
        Duties violated;
    };
    for (const Case& c : {Case{"balanced-433", 2, 2, 2, 3, {}}, Case{"gegenpress", 2, 2, 2, 3, {}},
                          Case{"narrow-overlap", 1, 1, 4, 3, {}},
                          Case{"broken-width", 0, 0, 4, 5, {"W_L", "W_R", "NARROW"}}, Case{"", 2, 2, 2, 3, {}}}) {
        CoachCoverageExplainDirector d;
        d.apply_preset(c.preset);
        const TacticalCoverageReport r = d.evaluate_current_coverage();
        EXPECT_EQ(r.wlHolders, c.wl) << c.preset;
        EXPECT_EQ(r.wrHolders, c.wr) << c.preset;
        EXPECT_EQ(r.halfHolders, c.half) << c.preset;
        EXPECT_EQ(r.restHolders, c.rest) << c.preset;
        EXPECT_EQ(r.violatedDuties, c.violated) << c.preset;
        EXPECT_EQ(r.violationCount, static_cast<int>(c.violated.size()));
        if (std::string(c.preset) != "broken-width" && std::string(c.preset) != "narrow-overlap") {
            EXPECT_EQ(r.attackDutyCount, 3);
            EXPECT_EQ(r.boxHolders, 3);
            EXPECT_EQ(r.pinHolders, 1);
            EXPECT_EQ(r.screenHolders, 1);
        }
    }
}

TEST(CoachCoverageDirector, APresetSetsEverythingButTheBallModelAndUniformWhateverCameBefore) {
    // Each preset after "broken-width" (which changes the most) must give exactly what it gives on a
    // fresh director, while the ball flight model and uniform pattern typed in stay.
    for (const char* preset : {"balanced-433", "gegenpress", "narrow-overlap", "broken-width", "unknown"}) {
        CoachCoverageExplainDirector fresh;
        fresh.apply_preset(preset);
        CoachCoverageExplainDirector d;
        d.config.ballFlightModel = "arcade";
        d.config.uniformPattern = 11;
        d.config.coachLevel = 9.5;
        d.config.managerName = "Typed In";
        d.apply_preset("broken-width");
        d.planSlots[5].duty = "attack";
        d.apply_preset(preset);
        EXPECT_EQ(d.config.ballFlightModel, "arcade") << preset;
        EXPECT_EQ(d.config.uniformPattern, 11) << preset;
        EXPECT_EQ(d.config.clubName, fresh.config.clubName) << preset;
        EXPECT_EQ(d.config.managerName, fresh.config.managerName) << preset;
        EXPECT_EQ(d.config.coachLevel, fresh.config.coachLevel) << preset;
        EXPECT_EQ(d.config.defensiveStyle, fresh.config.defensiveStyle) << preset;
        EXPECT_EQ(d.config.defensiveDepth, fresh.config.defensiveDepth) << preset;
        EXPECT_EQ(d.config.buildUpPlay, fresh.config.buildUpPlay) << preset;
        EXPECT_EQ(d.config.chanceCreation, fresh.config.chanceCreation) << preset;
        EXPECT_EQ(d.config.narrowAttackingWidth, fresh.config.narrowAttackingWidth) << preset;
        EXPECT_EQ(d.config.explainMoment, fresh.config.explainMoment) << preset;
        ASSERT_EQ(d.planSlots.size(), 11u) << preset;
        for (std::size_t i = 0; i < d.planSlots.size(); ++i) {
            EXPECT_EQ(d.planSlots[i].archetype, fresh.planSlots[i].archetype) << preset << " slot " << i;
            EXPECT_EQ(d.planSlots[i].duty, fresh.planSlots[i].duty) << preset << " slot " << i;
        }
    }
    const CoachCoverageExplainDirector fresh;
    EXPECT_EQ(fresh.config.ballFlightModel, "realistic");
    EXPECT_EQ(fresh.config.uniformPattern, 0);
    EXPECT_EQ(fresh.config.clubName, "Dada VA");
    EXPECT_EQ(fresh.config.managerName, "Orhun Telvan");
    EXPECT_EQ(fresh.config.coachLevel, 7.0);
}

TEST(CoachCoverageDirector, SampleExplanationFollowsTheMoment) {
    CoachCoverageExplainDirector d;
    ProjectedPlayerExplanationV3 e = d.evaluate_sample_explanation();
    EXPECT_EQ(e.dominant_source, "tactic");
    EXPECT_EQ(e.dominant_percent, 62);
    EXPECT_EQ(e.task_label, "Boş alana koş");
    d.config.explainMoment = 2;
    e = d.evaluate_sample_explanation();
    EXPECT_EQ(e.dominant_source, "local");
    EXPECT_EQ(e.dominant_percent, 74);
    EXPECT_TRUE(e.hard_safety);
    d.config.explainMoment = 6;
    EXPECT_EQ(d.evaluate_sample_explanation().task_label, "Karşı pres");
}

TEST(Explainability, DominantSourceLabelsAndCodes) {
    PlayerUtilityBreakdownV3 b;
    EXPECT_EQ(project_player_explanation_v3(b).dominant_source, "native");
    EXPECT_EQ(project_player_explanation_v3(b).dominant_percent, 0);
    b.local = -0.8;
    b.tactic = 0.5;
    EXPECT_EQ(project_player_explanation_v3(b).dominant_source, "local");
    EXPECT_EQ(project_player_explanation_v3(b).dominant_percent, -80);
    b.tactic = 0.8;  // equal magnitude: the earlier one stays
    EXPECT_EQ(project_player_explanation_v3(b).dominant_source, "local");
    b.difficulty = -1.7;
    EXPECT_EQ(project_player_explanation_v3(b).dominant_source, "difficulty");
    EXPECT_EQ(project_player_explanation_v3(b).dominant_percent, -100);
    PlayerUtilityBreakdownV3 n;
    n.native = std::nan("");
    n.trait = 0.3;
    EXPECT_EQ(project_player_explanation_v3(n).dominant_source, "trait");

    EXPECT_STREQ(explain_task_label_tr(11), "Görev");
    EXPECT_STREQ(explain_moment_label_tr(-1), "Bilinmeyen an");
    EXPECT_STREQ(explain_family_label_tr(4), "Bilinmeyen aile");
    EXPECT_STREQ(explain_local_override_label_tr(9), "Yerel karar");
    EXPECT_STREQ(explain_on_ball_action_label_tr(6), "Top taşıma");
    EXPECT_EQ(rendered_uniform_index(-3), 0);
    EXPECT_EQ(rendered_uniform_index(20), 13);
    EXPECT_EQ(ball_flight_model_engine_code("Engine"), 1);
    EXPECT_EQ(ball_flight_model_engine_code("engine"), 0);
}

TEST(CoachCoverageDirector, AuditsMatchTheGoldenFiles) {
    for (const char* preset : {"balanced-433", "gegenpress", "narrow-overlap", "broken-width"})
        EXPECT_EQ(coach_coverage_audit_document(preset),
                  testing::read_golden("coach-coverage-audit", preset))
            << preset;
    EXPECT_EQ(coach_coverage_audit_document("Broken-Width"),
              testing::read_golden("coach-coverage-audit", "balanced-433"));
    const std::string doc = coach_coverage_audit_document("gegenpress");
    EXPECT_EQ(doc.rfind("{\n  \"ballFlightModelCode\": 1,\n", 0), 0u);
    EXPECT_NE(doc.find("\"momentLabel\": \"Hücum geçişi\""), std::string::npos);
    EXPECT_NE(doc.find("\"violatedDuties\": [],"), std::string::npos);
}

TEST(CoachCoverageDirector, StagingReplacesOnlyItsSixPads) {
    Scene scene;
    const auto other = scene.spawn("Coverage_WL", Transform64{});
    CoachCoverageExplainDirector d;
    d.apply_preset("broken-width");
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 6u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 6u);
    int pads = 0;
    for (const Entity& e : scene.entities) pads += e.tag == "CoverageZonePad";
    EXPECT_EQ(pads, 6);
    EXPECT_NE(scene.get(other), nullptr);
    const Entity& wl = scene.entities[1];
    EXPECT_EQ(wl.name, "Coverage_WL");
    EXPECT_EQ(wl.material.base_color, (Rgba{1.0f, 0.28f, 0.28f, 1.0f}));  // violated
    const Entity& rest = scene.entities[6];
    EXPECT_EQ(rest.name, "Coverage_REST");
    EXPECT_DOUBLE_EQ(rest.transform.position.x, -2.4 - 12.0);
    EXPECT_EQ(rest.material.base_color, (Rgba{0.18f, 0.92f, 0.56f, 1.0f}));
    EXPECT_EQ(rest.transform.scale, (Vec3{4.5f, 0.1f, 38.0f}));
}

}  // namespace
}  // namespace quor::jov
