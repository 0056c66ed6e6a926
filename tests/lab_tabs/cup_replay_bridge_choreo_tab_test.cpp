// The cup, replay, bridge and choreography tab headless: the cup size and cut style cycles, the mirror's messages,
// the written group's normalisers over the config as it is (no action needed), the actions' copy, the
// audit-and-save verdict apart from the save, the stage text and the preset highlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/cup_replay_bridge_choreo_tab.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

class CupReplayTab : public testing::LabPageTest {
public:
    CupReplayTabState& cup_replay_tab() { return LabPageTest::lab<labs::CupReplayBridgeChoreoModule>().tab; }
    CupReplayLab lab() {
        return CupReplayLab{labs->director<jov::CupReplayBridgeChoreoDirector>(),
                            features->jov_workspace.cup_replay_bridge_choreo};
    }
    jov::CupReplayBridgeChoreoConfig& config() { return lab().director.config; }
    jov::CupReplayBridgeChoreoConfig& group() { return features->jov_workspace.cup_replay_bridge_choreo; }
    std::string& status() { return cup_replay_tab().status.text; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("cupReplayBridgeChoreo");
    }
};

TEST_F(CupReplayTab, CupSizeAndCutStyleCycleAndTheMirrorAlternates) {
    EXPECT_EQ(status(), "✓ Hazir — TARIHI WAVE 119 · 120K+ SUB-1K BARAJI ★ · 74. Alt Sekme ★ · 101/101 WASM · 322/322 "
                        "CTest · 203/203 TS · 2.597L Port!");
    config().cup_team_count = 4;
    for (const int expected : {8, 16, 32, 4}) {
        EXPECT_EQ(cycle_cup_size(lab(), cup_replay_tab()), expected);
        EXPECT_EQ(status(), "✓ Kupa takim sayisi guncellendi [09:05:03] -> " + std::to_string(expected) + " takim");
        EXPECT_EQ(group().cup_team_count, expected);
    }
    config().cup_team_count = 12;
    EXPECT_EQ(cycle_cup_size(lab(), cup_replay_tab()), 16);

    config().restart_cut_style = 2;
    EXPECT_EQ(advance_cut_style(lab(), cup_replay_tab()), 0);
    EXPECT_EQ(status(), "✓ Yeniden baslama kesme stili [09:05:03] -> #0");

    config().choreo_left_foot_mirror = false;
    EXPECT_TRUE(toggle_left_foot_mirror(lab(), cup_replay_tab()));
    EXPECT_EQ(status(), "✓ Sol ayak aynalama ACIK [09:05:03]");
    EXPECT_FALSE(toggle_left_foot_mirror(lab(), cup_replay_tab()));
    EXPECT_EQ(status(), "✓ Sol ayak aynalama KAPALI [09:05:03]");
}

// What the group writes is the config as it is when the workspace is written, through the rows' write rules:
// the cup size, humans and sliding version normalised, the rating and cut style held to their ranges; a slider
// moved without a button is written too. An action copies the config into the record whole.
TEST_F(CupReplayTab, TheWrittenGroupHoldsTheConfigThroughItsWriteRules) {
    struct Row {
        std::int32_t teams, humans, rating, sliding, cut;
        std::int32_t teams_after, humans_after, rating_after, sliding_after, cut_after;
    };
    for (const Row row : {Row{12, 0, 0, 3, 5, 8, 1, 1, 1, 2}, Row{32, 4, 100, 2, -1, 32, 4, 100, 2, 0},
                          Row{4, 7, 150, 1, 1, 4, 1, 100, 1, 1}, Row{16, 2, 1, 0, 2, 16, 2, 1, 1, 2}}) {
        config().cup_team_count = row.teams;
        config().human_player_count = row.humans;
        config().p1_team_rating = row.rating;
        config().sliding_tackle_version = row.sliding;
        config().restart_cut_style = row.cut;
        const nlohmann::json written = written_group();
        EXPECT_EQ(written["cupTeamCount"], row.teams_after);
        EXPECT_EQ(written["cupHumanCount"], row.humans_after);
        EXPECT_EQ(written["cupFeaturedRating"], row.rating_after);
        EXPECT_EQ(written["bridgeSlidingVersion"], row.sliding_after);
        EXPECT_EQ(written["replayCutStyle"], row.cut_after);
        // The settings keep what they were given.
        EXPECT_EQ(config().cup_team_count, row.teams);
    }
    config().p1_team_rating = 55;  // a slider moved, no button
    EXPECT_EQ(written_group()["cupFeaturedRating"], 55);
    const std::size_t placed = stage_cup_replay(lab(), cup_replay_tab(), document.scene);
    EXPECT_EQ(group(), config());  // the stage copies the config whole
    EXPECT_EQ(status(), "✓ 3B WebGPU sahneye " + std::to_string(placed) + " varlik yerlestirildi [09:05:03]");
}

TEST_F(CupReplayTab, TheAuditVerdictStandsApartFromTheSave) {
    const jov::CupReplayBridgeChoreoAuditReport report = lab().director.run_audit();
    const std::string verdict = report.all_checks_passed ? "✓ QUORCRBC1 OK" : "! QUORCRBC1 UYARI";
    for (const bool save_ok : {false, true}) {
        RecordedLink rec;
        rec.save_ok = save_ok;
        config().cup_team_count = 32;
        EXPECT_EQ(audit_and_save_cup_replay(lab(), cup_replay_tab(), rec.link()), report.all_checks_passed);
        EXPECT_EQ(rec.saves, 1);
        EXPECT_TRUE(rec.commands.empty());  // no command and no route from this tab
        EXPECT_TRUE(rec.routes.empty());
        EXPECT_EQ(group().cup_team_count, 32);
        EXPECT_EQ(status(), verdict + " [09:05:03] · 2.597L · Sync=" + (save_ok ? "OK" : "ERR"));
    }
    const auto& ids = jov::CupReplayBridgeChoreoDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_cup_replay_preset(lab(), cup_replay_tab(), row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + std::string(ids[row]));
        EXPECT_EQ(cup_replay_current_preset(lab().director), row);
        config().p1_team_rating = 10;  // an edit keeps the highlight
        EXPECT_EQ(cup_replay_current_preset(lab().director), row);
    }
    const auto lines = cup_replay_summary_lines(lab().director);
    EXPECT_EQ(lines[0].rfind("Kupa: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Kopru: Mutasyon=", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
