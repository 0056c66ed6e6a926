// The manager brain and discipline tab's actions: scenarios and decisions, the three-substitution limit and the
// owner lock, cards and dismissals, the quiet pause, the copy into the group, the payload and the route.
#include <gtest/gtest.h>

#include <string>

#include "editor/lab_tabs/manager_discipline_tab.h"
#include "editor/labs/manager_discipline_lab.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;
using testing::contains;

class ManagerBrainTab : public testing::LabPageTest {
protected:
    labs::ManagerDisciplineModule& module() { return lab<labs::ManagerDisciplineModule>(); }
    ManagerBrainLab manager() {
        return ManagerBrainLab{module().director, features->jov_workspace.manager_discipline,
                               features->shared->tactical_plan_v3_director};
    }
};

TEST_F(ManagerBrainTab, StartsOnTheStrikerAndTheSeventhBenchPlayer) {
    ManagerBrainTabState& tab = module().tab;
    const auto& d = manager().director;
    ASSERT_GT(d.starters.size(), tab.starter);
    ASSERT_GT(d.bench.size(), tab.bench);
    EXPECT_EQ(d.starters[tab.starter].player_id, "p10");
    EXPECT_EQ(d.bench[tab.bench].player_id, d.bench[6].player_id);
    EXPECT_EQ(tab.evidence.now_ms, jov::manager_scenario_preset("chase").now_ms);

    // With the owner lock on, the striker cannot come off.
    set_manager_owner_lock(manager(), tab, true, Language::English);
    EXPECT_EQ(tab.status.text, "[09:05:03] Owner substitution lock enabled: p10");
    EXPECT_TRUE(features->jov_workspace.manager_discipline.owner_sub_locked);
    EXPECT_FALSE(substitute_manager_player(manager(), tab, Language::English));
    EXPECT_FALSE(tab.status.ok);
    EXPECT_EQ(tab.status.text, "[09:05:03] Substitution blocked: owner_substitution_blocked");
    set_manager_owner_lock(manager(), tab, false, Language::Turkish);
    EXPECT_EQ(tab.status.text, "[09:05:03] Sahip değişiklik kilidi kaldırıldı");
    EXPECT_TRUE(manager().director.owner_locked_player_id.empty());
}

TEST_F(ManagerBrainTab, AFourthSubstitutionIsRefused) {
    ManagerBrainTabState& tab = module().tab;
    for (int done = 1; done <= 3; ++done) {
        tab.starter = static_cast<std::size_t>(done);
        tab.bench = static_cast<std::size_t>(done);
        ASSERT_TRUE(substitute_manager_player(manager(), tab, Language::English)) << tab.status.text;
        EXPECT_EQ(tab.status.text, "[09:05:03] Substitution completed (" + std::to_string(done) + "/3)");
    }
    tab.starter = 5;
    tab.bench = 5;
    EXPECT_FALSE(substitute_manager_player(manager(), tab, Language::English));
    EXPECT_EQ(tab.status.text, "[09:05:03] Substitution blocked: max_3_subs_reached");
    EXPECT_TRUE(contains(manager_brain_summary(manager().director, Language::English), "Subs: 3/3"));
    EXPECT_EQ(features->jov_workspace.manager_discipline.substitutions_used, 3);
    // The player who came off shows [OUT] on the bench list.
    bool out_marked = false;
    for (std::size_t i = 0; i < manager().director.bench.size(); ++i)
        out_marked |= contains(manager_brain_bench_item(manager().director, i), " [OUT]");
    EXPECT_TRUE(out_marked);
}

TEST_F(ManagerBrainTab, TwoYellowsSendThePlayerOff) {
    ManagerBrainTabState& tab = module().tab;
    const auto& d = manager().director;
    const int on_pitch = d.active_on_pitch_count();
    card_manager_player(manager(), tab, false, Language::English);
    EXPECT_TRUE(contains(manager_brain_starter_item(d, tab.starter), " [Y]"));
    card_manager_player(manager(), tab, false, Language::English);
    EXPECT_TRUE(contains(manager_brain_starter_item(d, tab.starter), " [RED]"));
    EXPECT_EQ(d.active_on_pitch_count(), on_pitch - 1);
    EXPECT_EQ(d.reds, 1);
    EXPECT_EQ(features->jov_workspace.manager_discipline.red_cards, 1);
    EXPECT_EQ(features->jov_workspace.manager_discipline.yellow_cards, d.yellows);
    EXPECT_TRUE(contains(tab.status.text, "KIRMIZI KART · ")) << tab.status.text;
    EXPECT_TRUE(contains(tab.status.text, "(Quor Athletic FC · İKİNCİ SARI)")) << tab.status.text;

    // A straight red adds the dismissal mark in both languages.
    tab.starter = 2;
    card_manager_player(manager(), tab, true, Language::English);
    EXPECT_TRUE(contains(tab.status.text, ") → OYUN DIŞI")) << tab.status.text;
    EXPECT_EQ(d.reds, 2);

    reset_manager_match(manager(), tab, Language::English);
    EXPECT_EQ(d.reds, 0);
    EXPECT_EQ(d.active_on_pitch_count(), 11);
    EXPECT_EQ(tab.status.text, "[09:05:03] Reset matchday lineup, subs & cards");
}

TEST_F(ManagerBrainTab, ConfidenceIsCutToAWholePercent) {
    const std::pair<double, int> rows[] = {{0.829, 82}, {0.8299, 82}, {0.999, 99}, {1.0, 100}, {0.0, 0}, {0.42, 42}};
    for (const auto& [confidence, percent] : rows) EXPECT_EQ(manager_confidence_percent(confidence), percent);

    ManagerBrainTabState& tab = module().tab;
    for (std::size_t row = 0; row < manager_brain_scenarios().size(); ++row) {
        press_manager_scenario(manager(), tab, row, Language::English);
        const jov::ManagerDecisionV3& d = manager().director.last_decision;
        EXPECT_EQ(tab.status.text, "[09:05:03] Evaluated Manager V3 scenario -> " +
                                       std::string(jov::manager_action_v3_label(d.action, false)) + " (" +
                                       std::to_string(manager_confidence_percent(d.confidence)) + "%)");
        EXPECT_EQ(features->jov_workspace.manager_discipline.last_action, jov::manager_action_v3_id(d.action));
    }
}

TEST_F(ManagerBrainTab, ThePeakFatigueFollowsTheMeanUpToOne) {
    ManagerBrainTabState& tab = module().tab;
    const std::pair<double, double> rows[] = {{0.0, 0.12}, {0.5, 0.62}, {0.88, 1.0}, {0.95, 1.0}, {1.0, 1.0}};
    for (const auto& [mean, peak] : rows) {
        set_manager_mean_fatigue(tab, mean);
        EXPECT_EQ(tab.evidence.mean_fatigue, mean);
        EXPECT_DOUBLE_EQ(tab.evidence.peak_fatigue, peak) << mean;
    }
}

TEST_F(ManagerBrainTab, EvaluatingTwiceAdvancesTheClockByAMinute) {
    ManagerBrainTabState& tab = module().tab;
    const std::uint64_t start = tab.evidence.now_ms;
    evaluate_manager_brain(manager(), tab, Language::English);
    evaluate_manager_brain(manager(), tab, Language::English);
    EXPECT_EQ(tab.evidence.now_ms, start + 60000);
    EXPECT_TRUE(contains(tab.status.text, "[09:05:03] Manager Decision: "));
}

TEST_F(ManagerBrainTab, TheSummaryShowsTheClutchClockWhateverTheEvidence) {
    ManagerBrainTabState& tab = module().tab;
    tab.evidence.now_ms = 12345;
    EXPECT_EQ(manager_brain_summary(manager().director, Language::English),
              "On Pitch: 11/11 · Subs: 0/3 · Cards: 0Y / 0R · Clutch Clock: 75:45 · Last Decision: " +
                  std::string(jov::manager_action_v3_label(jov::ManagerActionV3::Hold, false)) + " (0%)");
    EXPECT_TRUE(contains(manager_brain_summary(manager().director, Language::Turkish), "Saat: 75:45"));
}

TEST_F(ManagerBrainTab, DecisionsReachTheTacticsPlanOnlyWhenTheyChangeIt) {
    ManagerBrainTabState& tab = module().tab;
    manager().director.last_decision = jov::ManagerDecisionV3{};  // hold
    EXPECT_FALSE(apply_manager_to_tactics(manager(), tab, Language::English));
    EXPECT_EQ(*lab::page_status_line(tab.status),
              (lab::StatusLine{"! [09:05:03] Decision does not directly mutate plan (hold/review)",
                               lab::kStatusFailColour}));
    manager().director.last_decision.action = jov::ManagerActionV3::ChaseGame;
    const auto before = manager().tactics.instruction_values;
    EXPECT_TRUE(apply_manager_to_tactics(manager(), tab, Language::English));
    EXPECT_NE(manager().tactics.instruction_values, before);
    EXPECT_EQ(tab.status.text, "[09:05:03] Applied manager decision to Tactics V3 Schema-5");
}

TEST_F(ManagerBrainTab, TheQuietPauseIsAcquiredThenReleased) {
    ManagerBrainTabState& tab = module().tab;
    const auto& pause = manager().director.quiet_pause;
    toggle_manager_quiet_pause(manager(), tab, Language::English);
    EXPECT_TRUE(pause.paused);
    EXPECT_EQ(tab.status.text, "[09:05:03] Acquired QuietPause lease #" + std::to_string(pause.lease_token));
    toggle_manager_quiet_pause(manager(), tab, Language::English);
    EXPECT_FALSE(pause.paused);
    EXPECT_EQ(tab.status.text, "[09:05:03] QuietPause lease released");
}

TEST_F(ManagerBrainTab, SyncSendsTheGroupAndOpenShowsTheLiveMatch) {
    ManagerBrainTabState& tab = module().tab;
    manager().director.last_decision.action = jov::ManagerActionV3::ChaseGame;
    RecordedLink rec;
    EXPECT_TRUE(lab::sync_column_lab(manager_brain_steps(manager(), tab), tab.status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_manager_discipline");
    EXPECT_EQ(rec.commands[0].second,
              R"({"cooldownMs":30000,"evidenceQuality":0.75,"lastAction":"chase-game","ownerSubLocked":false,)"
              R"("redCards":0,"substitutionsUsed":0,"yellowCards":0})");
    EXPECT_EQ(tab.status.text, "[09:05:03] Synced Manager V3 & Discipline to live QuorJOV");

    rec.save_ok = false;
    EXPECT_FALSE(lab::sync_column_lab(manager_brain_steps(manager(), tab), tab.status, rec.link(), Language::English));
    EXPECT_EQ(rec.commands.size(), 2u);
    EXPECT_EQ(tab.status.text, "[09:05:03] Failed to save workspace");

    const std::string route = lab::open_column_lab(manager_brain_steps(manager(), tab),
                                                   tab.status, rec.link(), Language::English);
    EXPECT_EQ(route, "index.html#game?managerAction=chase-game&skip=1");
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(rec.commands.size(), 2u);  // opening queues nothing
    EXPECT_EQ(tab.status.text, "[09:05:03] Opened live match: " + route);
}

TEST_F(ManagerBrainTab, StagingColoursTheHomePlayersOnTheStadium) {
    live_view = true;
    ManagerBrainTabState& tab = module().tab;
    lab::LabStageTarget target = stage_target();
    const std::size_t updated = lab::stage_column_lab(manager_brain_steps(manager(), tab),
                                                      tab.status, target, Language::English);
    EXPECT_EQ(document.current_template, 2);
    EXPECT_FALSE(live_view);
    EXPECT_GT(updated, 0u);
    EXPECT_EQ(tab.status.text,
              "[09:05:03] Applied discipline & fatigue to 3D pitch (" + std::to_string(updated) + " HomePlayer)");
}

}  // namespace
}  // namespace quor::editor
