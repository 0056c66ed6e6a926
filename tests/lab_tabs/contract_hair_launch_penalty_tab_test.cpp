// The contract, hair, launch and penalty tab headless: the wage bump past the slider and its cap, the hair part cap,
// sudden death marked on a goal only, the written group's clamps over the config as it is (no action needed) leaving
// the settings, combo fallbacks, the payload order and the stage, route and audit texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/contract_hair_launch_penalty_tab.h"
#include "editor/labs/contract_hair_launch_penalty_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/contract_hair_launch_penalty_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// The controls edit the director's config while the workspace group is a second record, so the
// tests read both: config() shows what a control or an action changed, group() whether the action
// copied it across.
class ContractHairTab : public testing::LabPageTest {
public:
    // The base's lab template has to be named in full here, since the fixture's own lab() hides
    // it.
    labs::ContractHairLaunchPenaltyModule& module() {
        return LabPageTest::lab<labs::ContractHairLaunchPenaltyModule>();
    }
    ContractHairTabState& tab() { return module().tab; }
    // Built anew on each call from the module's director and the workspace group. config() returns
    // a reference reached through such a temporary, so the struct must refer to the director: a
    // copy inside it would leave that reference dangling and lose the edits the tests make.
    ContractHairLab lab() { return ContractHairLab{module().director, group()}; }
    jov::ContractHairLaunchPenaltyConfig& config() { return lab().director.config; }
    jov::ContractHairLaunchPenaltyConfig& group() { return features->jov_workspace.contract_hair_launch_penalty; }
    std::string& status() { return tab().status.text; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("contractHairLaunchPenalty");
    }
};

TEST_F(ContractHairTab, TheWageBumpPassesTheSliderAndStopsAtItsCapAndPartsStopAt64) {
    // Read before any action, so this is the text a fresh tab starts with.
    EXPECT_EQ(status(), "✓ Hazir — WAVE 117 · 72. Alt Sekme ★ · 99/99 WASM · 316/316 CTest · 201/201 TS Testi · 3.060L Port!");
    // 40000 plus 10 % is 44000, which the config, the group and the status line must all show.
    config().weekly_wage = 40000;
    EXPECT_EQ(bump_contract_wage(lab(), tab()), 44000);
    EXPECT_EQ(config().weekly_wage, 44000);
    EXPECT_EQ(group().weekly_wage, 44000);
    EXPECT_EQ(status(), "✓ Haftalik maas +%10 artirildi [09:05:03] -> $44000 (" +
                            lab().director.active_contract_summary().decision + ")");
    // 480000 plus 10 % would be 528000, so the first press lands on the 500000 cap and the second
    // has to stay there.
    config().weekly_wage = 480000;
    EXPECT_EQ(bump_contract_wage(lab(), tab()), 500000);
    EXPECT_EQ(bump_contract_wage(lab(), tab()), 500000);

    // One below the cap: the first press gives 64 and the second adds nothing, yet still reports
    // success with the total of 64.
    config().hair.part_count = 63;
    EXPECT_EQ(add_hair_part(lab(), tab()), 64);
    EXPECT_EQ(add_hair_part(lab(), tab()), 64);
    EXPECT_EQ(status(), "✓ 3B sac parcasi eklendi [09:05:03] -> toplam 64 parca");
    EXPECT_EQ(group().hair.part_count, 64);
}

TEST_F(ContractHairTab, SuddenDeathIsMarkedOnAGoalButNotOnASave) {
    struct Row {
        bool scored;
        const char* role;
        std::int32_t player, opponent, player_kicks, opponent_kicks;
        const char* mark;
    };
    // The goal levels the score after five kicks each; the miss keeps it level: both start sudden death.
    for (const Row row : {Row{true, "save", 4, 3, 5, 4, " (SERI)"}, Row{false, "kick", 4, 4, 5, 5, ""}}) {
        // In the first row the role is save, so the goal is the opponent's: their score goes from
        // 3 to 4 and their kicks from 4 to 5, giving 4-4 after five each. In the second row the
        // player's own miss leaves 4-4.
        config().penalty_role = row.role;
        config().player_score = row.player;
        config().opponent_score = row.opponent;
        config().player_kicks = row.player_kicks;
        config().opponent_kicks = row.opponent_kicks;
        // Cleared so that the second row does not start from the sudden death the first one
        // reached.
        config().sudden_death = false;
        record_penalty(lab(), tab(), row.scored);
        const jov::PenaltySummary p = lab().director.active_penalty_summary();
        // Both rows must be in sudden death and still open here; otherwise the missing mark after
        // the miss would prove nothing about the button.
        ASSERT_TRUE(p.sudden_death_active);
        ASSERT_FALSE(p.shootout_finished);
        EXPECT_EQ(status(), std::string(row.scored ? "✓ Penalti GOL kaydedildi" : "✓ Penalti kurtarildi/kacti") +
                                " [09:05:03] skor=" + std::to_string(config().player_score) + "-" +
                                std::to_string(config().opponent_score) + row.mark);
        EXPECT_EQ(group().player_score, config().player_score);
    }
    // A finished shoot-out says so on either button.
    for (int i = 0; i < 12 && !lab().director.active_penalty_summary().shootout_finished; ++i)
        record_penalty(lab(), tab(), i % 2 == 0);
    // The loop alternates goals and misses from the state the second row left and gives up after
    // 12 presses; this stops the test if they did not decide the shoot-out.
    ASSERT_TRUE(lab().director.active_penalty_summary().shootout_finished);
    // The suffix with its leading space is 8 characters long, so just the end of the text is
    // compared, whatever score stands before it.
    EXPECT_EQ(status().substr(status().size() - 8), " (BITTI)") << status();
}

// What the group writes is the config as it is when the workspace is written, through the rows' write rules; the
// record itself takes the config only when an action copies it.
TEST_F(ContractHairTab, TheWrittenGroupIsClampedOnlyAndControlsWaitForAnAction) {
    struct Row {
        std::int32_t wage, years, brush, parts, player, opponent;
        std::int32_t wage_after, years_after, brush_after, parts_after, player_after, opponent_after;
    };
    // The rows lie above, below and inside the ranges, which come out as wage 0 to 500000, years 1
    // to 5, brush 6 to 48, parts 0 to 64 and scores 0 to 20. The last row must pass through
    // unchanged.
    for (const Row row : {Row{600000, 9, 60, 70, 25, 30, 500000, 5, 48, 64, 20, 20},
                          Row{-5, 0, 2, -1, -1, -3, 0, 1, 6, 0, 0, 0},
                          Row{14000, 3, 18, 3, 2, 1, 14000, 3, 18, 3, 2, 1}}) {
        config().weekly_wage = row.wage;
        config().duration_years = row.years;
        config().hair.brush_px = row.brush;
        config().hair.part_count = row.parts;
        config().player_score = row.player;
        config().opponent_score = row.opponent;
        const nlohmann::json written = written_group();
        EXPECT_EQ(written["contractWeeklyWage"], row.wage_after);
        EXPECT_EQ(written["contractDurationYears"], row.years_after);
        EXPECT_EQ(written["hairBrushPx"], row.brush_after);
        EXPECT_EQ(written["hairPartCount"], row.parts_after);
        EXPECT_EQ(written["penaltyPlayerScore"], row.player_after);
        EXPECT_EQ(written["penaltyOpponentScore"], row.opponent_after);
        // Clamping belongs to the written copy: after the first row the group says 500000 while
        // the config still holds 600000.
        EXPECT_EQ(config().weekly_wage, row.wage);  // the settings keep theirs
    }
    // Copies the last row's values into the record, which is where the 18 expected below comes
    // from.
    lab::copy_config(lab().director, group());
    config().hair.brush_px = 30;  // a slider moved, no button
    EXPECT_EQ(group().hair.brush_px, 18);
    RecordedLink rec;
    // The send action copies the config before it builds the payload, so the slider's 30 goes out
    // although the record still held 18.
    send_contract_hair(lab(), tab(), rec.link());
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_contract_hair_launch_penalty");
    const std::string& payload = rec.commands[0].second;
    const char* keys[] = {"contractSquadRole", "contractWeeklyWage", "hairActiveTool", "hairBrushPx",
                          "launchSideSelectMode", "penaltyOpponentScore", "penaltyPlayerScore", "presetId"};
    std::size_t previous = 0;
    // Each search starts at the front of the payload, so a key that is out of order is still found
    // and then fails the position check. The opening brace keeps the first key above position 0.
    for (const char* key : keys) {
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    // The trailing comma pins the whole number; without it 300 would match as well.
    EXPECT_NE(payload.find("\"hairBrushPx\":30,"), std::string::npos) << payload;
    EXPECT_EQ(status(), "✓ DUDUDER_IZIVOVEZO_V1.contractHairLaunchPenalty + apply_contract_hair_launch_penalty gonderildi "
                        "[09:05:03]");
}

TEST_F(ContractHairTab, CombosPresetsStageRouteAndAudit) {
    // The four combos come from their rows: an unknown text shows the first item.
    config().squad_role = "legend";
    config().hair.active_tool = "comb";
    config().launch.native_lab = "x";
    config().launch.side_select_mode = "y";
    {
        // A page shows the settings as they were when it was built, so it is built again further
        // down after the role changes.
        const lab::LabPage page = LabPageTest::page<labs::ContractHairLaunchPenaltyModule>();
        const std::pair<const char*, const char*> shown[] = {{"Kadro Rolu", "prospect"},
                                                             {"Sac Araci (9 Arac)", "paint"},
                                                             {"Yerel Teshis Labi", "none"},
                                                             {"Taraf Secim Modu", "none"}};
        for (const auto& [label, first] : shown) {
            const auto* combo = lab::testing::find_control<lab::PageCombo>(page, label);
            ASSERT_NE(combo, nullptr) << label;
            EXPECT_EQ(combo->preview, first) << label;
        }
        EXPECT_EQ(lab::testing::find_control<lab::PageCombo>(page, "Sac Araci (9 Arac)")->items.size(), 9u);
    }
    config().squad_role = "star";
    {
        const lab::LabPage page = LabPageTest::page<labs::ContractHairLaunchPenaltyModule>();
        // Selection counts from zero, so star is the fourth role in the list.
        EXPECT_EQ(lab::testing::find_control<lab::PageCombo>(page, "Kadro Rolu")->selected, std::optional<std::size_t>(3));
    }
    const auto& ids = jov::ContractHairLaunchPenaltyDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        // Presets are pressed by row, and the current preset is then worked out from the director,
        // so this also shows that no two rows are mistaken for one another.
        press_contract_hair_preset(lab(), tab(), row);
        EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + ids[row]);
        EXPECT_EQ(contract_hair_current_preset(lab().director), row);
    }
    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    const std::size_t placed = stage_contract_hair(lab(), tab(), document.scene);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovContractHairLaunchPenalty3D (" +
                            std::to_string(placed) + " nesne)");
    RecordedLink rec;
    const std::string route = open_contract_hair(lab(), tab(), rec.link());
    // The expected route is built from the group after the call, through the same field table, so
    // the action must have copied the presets' config across before it built its own.
    EXPECT_EQ(route, jov::build_contract_hair_launch_penalty_route(
                         jov::group_form(jov::kContractHairLaunchPenaltyConfigFields, group())));
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
    // Taken before the button is pressed so that the expected text follows the report: the test
    // holds whether the checks pass or warn, provided both runs agree.
    const jov::ContractHairLaunchPenaltyAuditReport report = lab().director.run_audit();
    audit_contract_hair(lab(), tab());
    EXPECT_EQ(status(), std::string(report.all_checks_passed ? "✓ QUORCHLP1 GECTI" : "! QUORCHLP1 UYARI") +
                            " [09:05:03] 3060 satir · karar=" + report.contract.decision);
    const auto lines = contract_hair_summary_lines(lab().director);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind("Sozlesme: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Baslatma: ", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
