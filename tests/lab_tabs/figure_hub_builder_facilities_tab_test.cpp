// The figure, hub, builder and facilities tab headless: the written group's clamps over the config as it is (no
// action needed), its combos' fallbacks, the draft and the purchase, the send that tells a failed save, the stage that
// leaves the template alone, and its texts in Turkish only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/figure_hub_builder_facilities_tab.h"
#include "editor/labs/figure_hub_builder_facilities_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// The tests work on the fixture's own director and workspace record, reached through a small lab
// handle. What a test writes through config() is what the tab's actions and the written group read
// afterwards.
class FigureHubBuilderFacilitiesTab : public testing::LabPageTest {
public:
    FigureHubBuilderFacilitiesTabState& fhbf_tab() { return LabPageTest::lab<labs::FigureHubBuilderFacilitiesModule>().tab; }
    FigureHubBuilderFacilitiesLab lab() {
        // The handle is put together anew on each call, but the director and the record behind it
        // stay the same ones, so an edit made through one call is seen by the next.
        return FigureHubBuilderFacilitiesLab{labs->director<jov::FigureHubBuilderFacilitiesDirector>(),
                                             features->jov_workspace.figure_hub_builder_facilities};
    }
    jov::FigureHubBuilderFacilitiesConfig& config() { return lab().director.config; }
    const std::string& status() { return fhbf_tab().status.text; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        return copied_group("figureHubBuilderFacilities");
    }
};

// What the group writes is the config as it is when the workspace is written, through the rows' write rules.
TEST_F(FigureHubBuilderFacilitiesTab, TheWrittenGroupHoldsTheNumbersToItsRangesAndLeavesTheDirector) {
    // Before the first action the line already holds the ready note, so an empty status is not the
    // starting state here.
    EXPECT_EQ(status(), kFhbfReadyNote);
    struct Row {
        int receipts, owned, budget, due, vacancy;
        int s_receipts, s_owned, s_budget, s_due, s_vacancy;
    };
    // Five inputs come first, then the five values expected in the group, in the same order. The
    // first row overshoots: 110 receipts are written as 96, 40 owned as 32, -5 and -1 as 0, and
    // 120 vacancy days as 90. The second goes below zero, and the third sits on or inside the
    // limits and must pass unchanged.
    const Row rows[] = {
        {110, 40, -5, -1, 120, 96, 32, 0, 0, 90},
        {-3, -1, 7, 9, -2, 0, 0, 7, 9, 0},
        {96, 32, 120000, 200000, 45, 96, 32, 120000, 200000, 45},
    };
    for (const Row& row : rows) {
        config().hub_stored_receipts = row.receipts;
        config().builder_owned_count = row.owned;
        config().facilities_club_budget = row.budget;
        config().facilities_termination_due = row.due;
        config().facilities_vacancy_days = row.vacancy;
        const nlohmann::json s = written_group();
        EXPECT_EQ(s["hubStoredReceipts"], row.s_receipts);
        EXPECT_EQ(s["builderOwnedCount"], row.s_owned);
        EXPECT_EQ(s["facilitiesClubBudget"], row.s_budget);
        EXPECT_EQ(s["facilitiesTerminationDue"], row.s_due);
        EXPECT_EQ(s["facilitiesVacancyDays"], row.s_vacancy);
        // The holding is done on the way out, into the JSON. After the first row the config still
        // says 110 while the group says 96.
        EXPECT_EQ(config().hub_stored_receipts, row.receipts);  // the director keeps its own
    }
}

TEST_F(FigureHubBuilderFacilitiesTab, CombosShowTheirFallbackForAnUnknownTextAndTheGroupKeepsTheText) {
    // The three combos come from their rows: an unknown text shows the row's fallback item.
    config().gk_archetype = "scorpion";
    // Both texts are set before the page is built, because the previews are worked out from the
    // config at that moment.
    config().hub_season_sync_state = "??";
    const lab::LabPage page = LabPageTest::page<labs::FigureHubBuilderFacilitiesModule>();
    const auto* archetype = lab::testing::find_control<lab::PageCombo>(page, "GK Kurtaris Arketipi");
    const auto* season = lab::testing::find_control<lab::PageCombo>(page, "Sezon Esitleme Durumu");
    const auto* target = lab::testing::find_control<lab::PageCombo>(page, "Hedef Tesis / Personel");
    // The pointers are dereferenced right below, so a control missing under its label has to stop
    // the test here.
    ASSERT_TRUE(archetype && season && target);
    EXPECT_EQ(archetype->items.size(), 8u);
    EXPECT_EQ(target->items.size(), 12u);
    // The fallback is a matter of display: the combo shows "dive" while the config goes on holding
    // "scorpion".
    EXPECT_EQ(archetype->preview, "dive");
    EXPECT_EQ(season->preview, "ready");
    RecordedLink rec;
    send_fhbf(lab(), fhbf_tab(), rec.link());
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_figure_hub_builder_facilities");
    EXPECT_EQ(rec.commands[0].second,
              R"({"builderOwnedCount":18,"facilitiesClubBudget":50000,"facilitiesTargetId":"stadium",)"
              R"("figureGkArchetype":"scorpion","hubSeasonSyncState":"??","presetId":"figure-dive-hub-builder-ok"})");
}

TEST_F(FigureHubBuilderFacilitiesTab, PresetsDraftsAndPurchasesReportInTurkish) {
    language = Language::English;  // the tab speaks Turkish whatever the studio language
    const auto& ids = jov::FigureHubBuilderFacilitiesDirector::available_presets();
    ASSERT_EQ(ids.size(), 4u);
    // The current preset is looked up from the director and is optional. A fresh director already
    // matches the first entry without a button press.
    EXPECT_EQ(fhbf_current_preset(lab().director), std::optional<std::size_t>(0));
    press_fhbf_preset(lab(), fhbf_tab(), 1);
    EXPECT_EQ(fhbf_current_preset(lab().director), std::optional<std::size_t>(1));
    // The exact time in the text can be compared because the clock reads the same in every test of
    // this fixture.
    EXPECT_EQ(status(), "✓ Profil uygulandi [09:05:03] -> " + ids[1]);

    // A squad of 32 is full, the same limit the written group holds the count to. The draft must
    // refuse, leave the count at 32 and turn the status flag off.
    config().builder_owned_count = 32;
    EXPECT_FALSE(draft_fhbf_player(lab(), fhbf_tab()));
    EXPECT_EQ(config().builder_owned_count, 32);
    EXPECT_EQ(status(), "! Kadro dolu/butce yetersiz [09:05:03] kadro=32/32");
    EXPECT_FALSE(fhbf_tab().status.ok);

    // The first preset is pressed again so that the purchase starts from that profile and not from
    // the second one used for the draft.
    press_fhbf_preset(lab(), fhbf_tab(), 0);
    config().facilities_target_id = "gym";
    // The budget is read before the purchase, since buying takes the price out of this same field.
    const int budget = config().facilities_club_budget;
    const int price = jov::FigureHubBuilderFacilitiesDirector::facility_catalog_price("gym");
    // These two guard the test's own premise. A price of zero would make the deduction invisible,
    // and a price above the budget would have the first purchase refused for lack of money.
    ASSERT_GT(price, 0);
    ASSERT_LE(price, budget);
    EXPECT_TRUE(purchase_fhbf_facility(lab(), fhbf_tab()));
    EXPECT_EQ(status(), "✓ Tesis satin alindi [09:05:03] kalan=" + std::to_string(budget - price));
    // The gym is now owned, so the second purchase is refused and the remaining budget in the text
    // is the same as after the first: the price is taken once.
    EXPECT_FALSE(purchase_fhbf_facility(lab(), fhbf_tab()));
    EXPECT_EQ(status(), "! Tesis zaten var/butce yetersiz [09:05:03] kalan=" + std::to_string(budget - price));
    // The purchase also reaches the workspace record, with the price already taken off, without a
    // separate send.
    EXPECT_EQ(lab().record.facilities_club_budget, budget - price);
}

TEST_F(FigureHubBuilderFacilitiesTab, TheSendTellsAFailedSaveAndTheStageLeavesTheTemplateAlone) {
    struct Row {
        bool save_ok, queue_ok;
        std::string text;
    };
    const std::string words = " DUDUDER_IZIVOVEZO_V1.figureHubBuilderFacilities + apply_figure_hub_builder_facilities "
                              "gonderildi [09:05:03]";
    // A failure changes the leading mark and adds a tail, while the words between stay the same.
    // The tail names which half failed, the save or the queue.
    const Row rows[] = {
        {true, true, "✓" + words},
        {false, true, "!" + words + " · workspace yazilamadi"},
        {true, false, "!" + words + " · komut kuyruga alinmadi"},
    };
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.queue_ok = row.queue_ok;
        const lab::LabSendOutcome sent = send_fhbf(lab(), fhbf_tab(), rec.link());
        // The outcome's saved flag follows the save alone, so it stays true in the row where the
        // queue refuses the command.
        EXPECT_EQ(sent.saved, row.save_ok);
        EXPECT_EQ(status(), row.text);
        // A failed save does not hold the command back: the second row still records one.
        EXPECT_EQ(rec.commands.size(), row.queue_ok ? 1u : 0u);
    }
    // The city template and the live view are both set beforehand, so that the checks after
    // staging can show neither was touched.
    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    live_view = true;
    const std::size_t n = stage_fhbf(lab(), fhbf_tab(), document.scene);
    EXPECT_EQ(n, 12u);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_TRUE(live_view);
    EXPECT_EQ(status(), "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovFigureHubBuilderFacilities3D (12 nesne)");
    RecordedLink rec;
    const std::string route = open_fhbf(lab(), fhbf_tab(), rec.link());
    EXPECT_EQ(status(), "✓ Canli rota acildi [09:05:03] -> " + route);
    const bool passed = audit_fhbf(lab(), fhbf_tab());
    // The audit's own return value picks the expected opening, so this checks that mark, verdict
    // word and result agree. The rfind from position 0 compares the beginning only, as the text
    // goes on after "gk=".
    EXPECT_EQ(status().rfind(passed ? "✓ QUORFHBF1 GECTI [09:05:03] 3927 satir · gk=" : "! QUORFHBF1 UYARI [09:05:03] 3927 satir · gk=", 0), 0u)
        << status();
}

}  // namespace
}  // namespace quor::editor
