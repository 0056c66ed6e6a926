#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/manager_decision.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

const ManagerPolicyV3 kLab{0.75, 30000, 0.42};

TEST(ManagerDecision, ScenarioTable) {
    const struct {
        const char* scenario;
        ManagerActionV3 action;
        double confidence;
        const char* reason;
    } rows[] = {
        {"baseline", ManagerActionV3::Hold, 0.182318, "evidence-below-threshold"},
        {"chase", ManagerActionV3::ChaseGame, 0.769693, "chase-game"},
        {"threat", ManagerActionV3::ThreatResponse, 0.466323, "threat-response"},
        {"protect", ManagerActionV3::ProtectLead, 0.448378, "protect-lead"},
        {"fatigue", ManagerActionV3::RequestSubstitutionReview, 0.42587, "request-substitution-review"},
        {"formation_mismatch", ManagerActionV3::RequestFormationReview, 0.676406, "request-formation-review"},
    };
    for (const auto& r : rows) {
        const ManagerDecisionV3 d = decide_manager_v3(manager_scenario_preset(r.scenario), {}, kLab);
        EXPECT_EQ(d.action, r.action) << r.scenario;
        EXPECT_NEAR(d.confidence, r.confidence, 5e-7) << r.scenario;
        EXPECT_EQ(d.reason, r.reason);
    }
}

TEST(ManagerDecision, CooldownThresholdAndMemory) {
    const ManagerEvidenceV3 chase = manager_scenario_preset("chase_game");
    const ManagerDecisionV3 first = decide_manager_v3(chase, {}, kLab);
    EXPECT_EQ(first.max_coach_delta, 0.07);
    ManagerEvidenceV3 later = chase;
    later.now_ms = 90000 + 29999;
    ManagerDecisionV3 d = decide_manager_v3(later, first.next_memory, kLab);
    EXPECT_EQ(d.reason, "cooldown-active");
    EXPECT_EQ(d.next_memory.hold_streak, 1);
    EXPECT_EQ(d.next_memory.last_action_ms, 90000u);
    later.now_ms = 90000 + 30000;
    EXPECT_EQ(decide_manager_v3(later, first.next_memory, kLab).action, ManagerActionV3::ChaseGame);
    later.now_ms = 90000 + 29999;
    EXPECT_EQ(decide_manager_v3(later, first.next_memory, {0.75, 5000, 0.42}).reason, "cooldown-active");
    // A fresh memory holds for the first 30 s of a match.
    ManagerEvidenceV3 early = chase;
    early.now_ms = 1000;
    EXPECT_EQ(decide_manager_v3(early, {}, kLab).reason, "cooldown-active");

    ManagerEvidenceV3 base = manager_scenario_preset("baseline");
    EXPECT_EQ(decide_manager_v3(base, {}, {0.75, 30000, 0.1}).action, ManagerActionV3::Hold);
    ManagerEvidenceV3 edge = chase;
    edge.match_progress = 1.0;
    edge.territory_pressure = 1.0;
    edge.unresolved_threat = 1.0;
    edge.goals_against = 5;
    edge.plan_adherence = 0.0;
    const double c = decide_manager_v3(edge, {}, kLab).confidence;  // about 0.926: between 0.9 and 0.95
    ASSERT_GT(c, 0.9);
    ASSERT_LT(c, 0.95);
    EXPECT_EQ(decide_manager_v3(edge, {}, {0.75, 30000, 0.95}).action, ManagerActionV3::ChaseGame);
    for (const char* s : {"baseline", "threat", "protect", "fatigue"}) {
        const ManagerEvidenceV3 ev = manager_scenario_preset(s);
        EXPECT_EQ(decide_manager_v3(ev, {}, {0.75, 30000, 0.1}).action, decide_manager_v3(ev, {}, {0.75, 30000, 0.35}).action);
        EXPECT_EQ(decide_manager_v3(ev, {}, {0.75, 30000, std::nan("")}).action,
                  decide_manager_v3(ev, {}, {0.75, 30000, 0.35}).action);
    }
    const ManagerDecisionV3 hold = decide_manager_v3(base, {}, kLab);
    EXPECT_EQ(decide_manager_v3(base, hold.next_memory, kLab).next_memory.hold_streak, 2);

    ManagerEvidenceV3 negative = chase;
    negative.goals_for = -3;
    negative.goals_against = -1;
    EXPECT_EQ(decide_manager_v3(negative, {}, kLab).score_contribution, 0.0);
    EXPECT_EQ(decide_manager_v3(manager_scenario_preset("fatigue"), {}, kLab).max_coach_delta, 0.0);
    ManagerEvidenceV3 hostile = chase;
    hostile.xg_for = std::numeric_limits<double>::infinity();
    hostile.plan_adherence = std::nan("");
    EXPECT_TRUE(std::isfinite(decide_manager_v3(hostile, {}, kLab).confidence));
}

TEST(ManagerDecision, ApplyToPlanAndVocabulary) {
    TacticalPlanV3Director plan;
    ManagerDecisionV3 d;
    d.action = ManagerActionV3::ChaseGame;
    EXPECT_TRUE(apply_manager_decision_to_tactics_v3(d, plan));
    EXPECT_EQ(plan.revision, 6);
    EXPECT_EQ(plan.team_instruction_value("transitionOnWin"), "counter");
    d.action = ManagerActionV3::RequestFormationReview;
    EXPECT_FALSE(apply_manager_decision_to_tactics_v3(d, plan));
    EXPECT_EQ(plan.revision, 6);
    EXPECT_EQ(manager_action_v3_from_id("hold"), ManagerActionV3::Hold);
    EXPECT_EQ(manager_action_v3_from_id("conserve-energy"), ManagerActionV3::ConserveEnergy);
    EXPECT_EQ(manager_action_v3_label(static_cast<ManagerActionV3>(9), true), "Hold");
    EXPECT_EQ(manager_action_v3_review_class(ManagerActionV3::RequestSubstitutionReview), "baseline");
}

TEST(QuietPause, TokensAreNeverReused) {
    QuietPauseLeaseStack s;
    EXPECT_EQ(s.acquire("a"), 1u);
    EXPECT_EQ(s.acquire("b"), 2u);
    EXPECT_FALSE(s.release(1));
    EXPECT_FALSE(s.release(0));
    EXPECT_TRUE(s.release(2));
    EXPECT_FALSE(s.paused);
    s.set_external_pause(true);
    EXPECT_TRUE(s.paused);
    EXPECT_EQ(s.lease_token, 0u);
    s.acquire("c");
    s.invalidate();
    EXPECT_TRUE(s.paused);
    EXPECT_FALSE(s.owns(3));
}

TEST(MatchManager, SubstitutionRefusalOrder) {
    MatchManagerDisciplineDirector d;
    std::string code;
    d.owner_locked_player_id = "p10";
    EXPECT_FALSE(d.perform_substitution("p10", "nobody", &code));
    EXPECT_EQ(code, "owner_substitution_blocked");
    EXPECT_TRUE(d.perform_substitution("p07", "p15", &code));
    EXPECT_EQ(code, "");
    EXPECT_FALSE(d.perform_substitution("p15", "p07", &code));
    EXPECT_EQ(code, "no_reentry_for_subbed_out_player");
    EXPECT_FALSE(d.perform_substitution("p07", "p16", &code));
    EXPECT_EQ(code, "outgoing_not_starter");
    EXPECT_FALSE(d.perform_substitution("p08", "p99", &code));
    EXPECT_EQ(code, "incoming_not_on_bench");
    d.issue_card("p09", DisciplineCardKind::Red, 10);
    EXPECT_FALSE(d.perform_substitution("p09", "p17", &code));
    EXPECT_EQ(code, "cannot_sub_sent_off_player");
    EXPECT_TRUE(d.perform_substitution("p08", "p16", nullptr));
    EXPECT_TRUE(d.perform_substitution("p06", "p17", nullptr));
    EXPECT_FALSE(d.perform_substitution("p05", "p18", &code));
    EXPECT_EQ(code, "max_3_subs_reached");
    EXPECT_EQ(d.starters[6].player_id, "p15");
    EXPECT_TRUE(d.bench[3].subbed_out);
    EXPECT_EQ(d.bench[3].player_id, "p07");
}

TEST(MatchManager, CardsToastsAndCap) {
    MatchManagerDisciplineDirector d;
    d.issue_card("p03", DisciplineCardKind::Yellow, 10);
    const DisciplineToastPresentation t = d.issue_card("p03", DisciplineCardKind::Yellow, 30);
    EXPECT_TRUE(t.red);
    EXPECT_EQ(t.title, "KIRMIZI KART");
    EXPECT_EQ(t.club_line, "Quor Athletic FC · İKİNCİ SARI");
    EXPECT_EQ(t.payload, "red:home:2");
    EXPECT_EQ(t.duration_ms, 3200);
    EXPECT_EQ(d.toasts.back().title, "OYUN DIŞI");
    EXPECT_EQ(d.toasts.back().payload, "home:2");
    EXPECT_EQ(d.toasts.back().duration_ms, 2200);
    EXPECT_EQ(d.toasts.back().event_key, "lastSentOff");
    EXPECT_EQ(d.yellows, 2);
    EXPECT_EQ(d.reds, 1);
    EXPECT_EQ(d.active_on_pitch_count(), 10);
    d.issue_card("p03", DisciplineCardKind::Yellow, 40);
    EXPECT_EQ(d.reds, 1);
    EXPECT_EQ(d.toasts.size(), 5u);
    d.issue_card("p03", DisciplineCardKind::Red, 41);
    EXPECT_EQ(d.reds, 1);
    EXPECT_EQ(d.toasts.size(), 7u);

    for (const char* id : {"p12", "zz"}) {
        const DisciplineToastPresentation u = d.issue_card(id, DisciplineCardKind::Yellow, 1);
        EXPECT_EQ(u.player, "Unknown");
        EXPECT_EQ(u.payload, "yellow:home:-1");
    }
    EXPECT_EQ(d.issue_card("zz", DisciplineCardKind::Red, 1).payload, "red:home:-1");
    EXPECT_EQ(d.toasts.size(), 7u);

    MatchManagerDisciplineDirector e;
    for (int i = 0; i < 20; ++i) e.issue_card("p0" + std::to_string(1 + i % 9), DisciplineCardKind::Red, i);
    EXPECT_EQ(e.toasts.size(), 32u);
    EXPECT_EQ(e.toasts.back().payload, "home:" + std::to_string(19 % 9));
}

TEST(MatchManager, SceneSyncFatigueAndClock) {
    MatchManagerDisciplineDirector d;
    d.set_starter_fatigue(2, 1.5);
    EXPECT_EQ(d.starters[2].fatigue, 1.0);
    d.set_starter_fatigue(3, std::nan(""));
    EXPECT_EQ(d.starters[3].fatigue, 0.0);
    d.set_starter_fatigue(40, 0.5);
    d.set_starter_fatigue(1, 0.72);
    d.issue_card("p01", DisciplineCardKind::Red, 3);
    d.issue_card("p03", DisciplineCardKind::Yellow, 3);
    Scene scene;
    for (int i = 0; i < 13; ++i) scene.get(scene.spawn("H", Transform64{{0, 1, 0}, {}, {1, 1, 1}}))->tag = "HomePlayer";
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 11u);
    EXPECT_NEAR(scene.entities[0].transform.position.x, -12.0, 1e-12);
    EXPECT_NEAR(scene.entities[0].transform.position.z, -35.8, 1e-12);
    EXPECT_EQ(scene.entities[0].material.base_color, (Rgba{0.72f, 0.12f, 0.14f, 1.0f}));
    EXPECT_EQ(scene.entities[1].material.base_color, (Rgba{0.92f, 0.48f, 0.18f, 1.0f}));
    EXPECT_EQ(scene.entities[2].material.base_color, (Rgba{0.96f, 0.80f, 0.18f, 1.0f}));
    EXPECT_EQ(scene.entities[4].material.base_color, (Rgba{0.14f, 0.68f, 0.38f, 1.0f}));
    EXPECT_EQ(scene.entities[12].material.base_color, MaterialPbr{}.base_color);

    EXPECT_EQ(format_fl_clutch_match_clock(450, 75), "75:45");
    EXPECT_EQ(format_fl_clutch_match_clock(-5, 0), "00:00");
    EXPECT_EQ(format_fl_clutch_match_clock(9, 1), "01:00");
    EXPECT_FALSE(format_fl_clutch_match_clock(INT32_MAX, INT32_MAX).empty());
}

TEST(MatchManager, AuditDocumentsMatchTheGoldenFiles) {
    EXPECT_EQ(manager_audit_document("chase"), testing::read_golden("manager-audit", "chase"));
    EXPECT_EQ(manager_audit_document("baseline"), testing::read_golden("manager-audit", "baseline"));
    MatchManagerDisciplineDirector d;
    d.reset_match("Club \"X\"\n");
    d.last_decision.confidence = std::nan("");
    const std::string text = d.to_manager_audit_json("x\", \"format\": \"EVIL");
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["format"], "QUORMANAGER1");
    EXPECT_EQ(parsed["club"], "Club \"X\"\n");
    EXPECT_EQ(parsed["confidence"], 0);
    EXPECT_EQ(parsed.size(), 14u);
}

}  // namespace
}  // namespace quor::jov
