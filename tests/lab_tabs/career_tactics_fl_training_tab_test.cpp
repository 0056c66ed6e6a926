// The career, tactics, Zuzadere Vivi and training tab headless: the ready note, the negotiation refused under the
// release clause and at round 4, substitutions before and after kick-off, controls that wait for an action's copy,
// the upfront share, combo fallbacks, the preset highlight, the payload order and the stage, route and audit texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/lab_tabs/career_tactics_fl_training_tab.h"
#include "editor/labs/career_tactics_fl_training_lab.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/workspace_groups/career_tactics_fl_training_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Gives the tests both sides of the tab: config() is the director's working state that the
// controls edit, group() is the record in the workspace. Comparing the two shows when an action
// copies one into the other.
class CareerTacticsTab : public testing::LabPageTest {
public:
    // This name hides the fixture base's lab template, which is why the tests spell out
    // LabPageTest::lab to reach the module and its tab. The view is rebuilt at each call over the
    // shared director and record, so changes last between calls.
    CareerTacticsLab lab() {
        return CareerTacticsLab{labs->director<jov::CareerTacticsFlTrainingDirector>(),
                                features->jov_workspace.career_tactics_fl_training};
    }
    jov::CareerTacticsFlTrainingConfig& config() { return lab().director.config; }
    jov::CareerTacticsFlTrainingGroupRecord& group() { return features->jov_workspace.career_tactics_fl_training; }
    std::string& status() { return LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab.status.text; }
};

TEST_F(CareerTacticsTab, TheReadyNoteHasNoTimeStamp) {
    // The note is there before any press. Since no action has run, there is no time to show,
    // unlike the other status texts of this tab.
    EXPECT_EQ(status(), "✓ Hazir — 67. Alt Sekme ★ (Wave 112 · 301/301 CTest 300+ Baraji ★ · 94/94 WASM · 5.611L Port!)");
}

TEST_F(CareerTacticsTab, TheNegotiationStopsAtRoundFourAndUnderTheReleaseClause) {
    struct Row {
        std::int32_t round;
        bool clause;
        bool ok;
        const char* text;
    };
    // Round 2 moves on to 3. Round 4 is the last and stays at 4, and a triggered release clause
    // closes the talks even at round 1.
    const Row rows[] = {
        {2, false, true, "✓ Pazarlik turu ilerledi [09:05:03] tur=3"},
        {4, false, false, "! Karsi teklif kapali (Tur 4 / Serbest Kalma) [09:05:03] tur=4"},
        {1, true, false, "! Karsi teklif kapali (Tur 4 / Serbest Kalma) [09:05:03] tur=1"},
    };
    for (const Row& row : rows) {
        config().negotiation_round = row.round;
        config().release_clause_triggered = row.clause;
        EXPECT_EQ(advance_career_negotiation(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab), row.ok);
        EXPECT_EQ(status(), row.text);
        EXPECT_EQ(LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab.status.ok, row.ok);
        // A refused press copies the config as well. The first row leaves 3 in the group, so the
        // second row can only find 4 there if the refusal still wrote it.
        EXPECT_EQ(group().config.negotiation_round, config().negotiation_round);
    }
}

TEST_F(CareerTacticsTab, SubstitutionsStopAtFiveBeforeKickOffAndAtThreeAfter) {
    config().is_pre_game = true;
    config().subs_used = 0;
    // Seven presses against a limit of five: the count goes 1 to 5 and then stays at 5.
    for (int i = 1; i <= 7; ++i) {
        record_career_substitution(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab);
        EXPECT_EQ(config().subs_used, std::min(i, 5));
    }
    // Before kick-off a press at the limit still reports a recorded change, with the total held at
    // 5. Only the limit of three after kick-off gives a refusal.
    EXPECT_EQ(status(), "✓ Degisiklik kaydedildi [09:05:03] toplam=5");
    config().is_pre_game = false;
    // Starting at 2 leaves room for exactly one more, so the next two presses show both sides of
    // the limit: the first reaches 3, the second is refused and leaves 3.
    config().subs_used = 2;
    EXPECT_TRUE(record_career_substitution(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab));
    EXPECT_EQ(status(), "✓ Degisiklik kaydedildi [09:05:03] toplam=3");
    EXPECT_FALSE(record_career_substitution(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab));
    EXPECT_EQ(status(), "! 3-degisiklik limiti asildi [09:05:03] toplam=3");
}

TEST_F(CareerTacticsTab, ControlsWaitForAnActionAndTheCopyComputesTheUpfrontShare) {
    // Brings the group level with the director first, so the formation it holds afterwards shows
    // whether a later edit leaked through without an action.
    copy_career_tactics(lab());
    config().formation = "4-4-2";
    config().loan_days_elapsed = 90;
    EXPECT_EQ(group().config.formation, "4-3-3");  // no button yet
    struct Row {
        std::int32_t fee, upfront, pct;
    };
    // The share is the upfront amount over the fee, held between 25 and 100 percent. 600000 of
    // 1200000 gives 50, 60000 would be 5 and is raised to 25, and 4000 of 1000 would be 400 and is
    // cut to 100. A fee of zero or less counts as 100, which avoids the division.
    for (const Row row : {Row{0, 5, 100}, Row{-1, 0, 100}, Row{1200000, 600000, 50}, Row{1200000, 60000, 25},
                          Row{1000, 4000, 100}}) {
        config().transfer_fee = row.fee;
        config().upfront_amount = row.upfront;
        RecordedLink rec;
        send_career_tactics(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab, rec.link());
        EXPECT_EQ(group().shown.upfront_percent, row.pct) << row.fee << " " << row.upfront;
    }
    // The sends in the loop carried over the earlier edits too: an action copies the whole config,
    // not just the fields it is about.
    EXPECT_EQ(group().config.formation, "4-4-2");
    EXPECT_EQ(group().config.loan_days_elapsed, 90);
    // A fresh recorder, so the count of one belongs to this send alone and not to the five in the
    // loop.
    RecordedLink rec;
    send_career_tactics(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab, rec.link());
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_career_tactics_fl_training");
    const std::string& payload = rec.commands[0].second;
    const char* keys[] = {"clauseType", "flFocus", "flPurpose", "flVerifyStatus", "formation", "negotiationRound",
                          "presetId", "transferRoute"};
    // Each key has to be found further on than the one before, which proves their alphabetical
    // order. Starting at 0 works because the opening brace takes that position. The quotes and the
    // colon in the search text keep a value from being taken for a key.
    std::size_t previous = 0;
    for (const char* key : keys) {
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    EXPECT_EQ(status(), "✓ DUDUDER_IZIVOVEZO_V1.careerTacticsFlTraining + apply_career_tactics_fl_training gonderildi "
                        "[09:05:03]");
    // The returned route is built from the group's config, so it describes what was copied and not
    // a control edited since.
    const std::string route = open_career_tactics(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab, rec.link());
    EXPECT_EQ(route, jov::build_career_tactics_fl_training_route(group().config));
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
}

TEST_F(CareerTacticsTab, CombosShowTheirFallbacksAndPresetsHighlightOnlyExactIds) {
    // None of these three values is among the choices of its combo, so each combo has to show its
    // fallback.
    config().formation = "2-3-5";
    config().session.purpose = "party";
    config().session.focus = "juggling";
    const struct {
        const char* label;
        const char* shown;
        std::size_t items;
    } combos[] = {{"Taktik Dizilisi", "4-3-3", 5}, {"FL Oturum Amaci", "weekly_objective", 4},
                  {"FL Antrenman Odagi", "finishing", 5}};
    const lab::LabPage shown_page = page<labs::CareerTacticsFlTrainingModule>();
    for (const auto& combo : combos) {
        const lab::PageCombo* c = lab::testing::find_control<lab::PageCombo>(shown_page, combo.label);
        ASSERT_NE(c, nullptr) << combo.label;
        EXPECT_EQ(c->preview, combo.shown) << combo.label;
        // The fallback must also be the selected item, so the list highlights the same entry that
        // the closed combo shows.
        ASSERT_TRUE(c->selected.has_value()) << combo.label;
        EXPECT_EQ(c->items[*c->selected], combo.shown) << combo.label;
        EXPECT_EQ(c->items.size(), combo.items) << combo.label;
    }
    EXPECT_EQ(config().formation, "2-3-5");  // kept until a pick
    EXPECT_EQ(config().session.purpose, "party");

    const auto& ids = jov::CareerTacticsFlTrainingDirector::available_presets();
    ASSERT_EQ(ids.size(), 4u);
    // Each press has to make its own row the current one, which ties the order of the preset list
    // to the order of the buttons.
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_career_tactics_preset(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab, row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + ids[row]);
        EXPECT_EQ(career_tactics_current_preset(lab().director), row);
    }
    // One trailing space is enough to lose the highlight: the id is compared exactly, with no
    // trimming and no nearest match.
    config().preset_id = ids[0] + " ";
    EXPECT_FALSE(career_tactics_current_preset(lab().director).has_value());

    // The number of placed objects is taken from the call, so the test checks that the message
    // reports it without fixing the size of the scene.
    const std::size_t placed = stage_career_tactics(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab, document.scene);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovCareerTacticsFlTraining3D (" + std::to_string(placed) +
                            " nesne)");
    // The audit is run by hand on the same config first, and the expected text follows its report.
    // The test therefore checks the wording of either outcome and doesn't demand a pass.
    const jov::CareerTacticsFlTrainingAuditReport report = lab().director.run_audit();
    audit_career_tactics(lab(), LabPageTest::lab<labs::CareerTacticsFlTrainingModule>().tab);
    EXPECT_EQ(status(), std::string(report.all_checks_passed ? "✓ QUORCTFT1 GECTI" : "! QUORCTFT1 UYARI") +
                            " [09:05:03] 5611 satir · verify=" + report.training_session.verification_state +
                            " · loanOpt=" + (report.contracts.can_exercise_purchase_option ? "OK" : "LOCKED"));
    const auto lines = career_tactics_summary_lines(lab().director);
    // Only the openings of the lines and the upfront label are checked, since the figures after
    // them depend on the last preset pressed.
    EXPECT_EQ(lines[0].rfind("Transfer: ", 0), 0u);
    EXPECT_NE(lines[0].find(" | Pesin %"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("Taktik: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("FL Oturum: ", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
