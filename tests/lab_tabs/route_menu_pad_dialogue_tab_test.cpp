// The route, menu, gamepad and staff dialogue tab's actions: the menu section stepping round at both ends, the
// slot count making the pads unique before the copy, a refused swap still copied, the stale-answer guard, presets
// and the current one, the audit, sync with a failed save, staging and the route.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/lab_tabs/route_menu_pad_dialogue_tab.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// The fixture for this tab. The lab value is made anew on each call but refers to one director and
// one record, so what a test changes through one `lab()` is seen through the next.
class RouteMenuPadTab : public testing::LabPageTest {
protected:
    RouteMenuPadLab lab() {
        return RouteMenuPadLab{labs->director<jov::RouteMenuPadDialogueDirector>(),
                               features->jov_workspace.route_menu_pad_dialogue};
    }
    // Named through the base class because the `lab()` above hides the base's template of that
    // name.
    RouteMenuPadTabState& tab() { return LabPageTest::lab<labs::RouteMenuPadDialogueModule>().tab; }
};

// The sections form a ring of three: matches, competitions, career. One step back from the first
// lands on the third, and one step on from the third lands on the first.
TEST_F(RouteMenuPadTab, TheMenuSectionStepsRoundAtBothEnds) {
    struct Row {
        int direction;
        const char* section;
    };
    // From "matches": back to the last, forward to the first, then on through the three.
    const Row rows[] = {{-1, "career"}, {+1, "matches"}, {+1, "competitions"}, {+1, "career"}, {+1, "matches"}};
    // The rows are one walk and not separate cases: each starts from the section the row before it
    // reached.
    for (const Row& row : rows) {
        step_route_menu_section(lab(), tab(), row.direction, Language::English);
        EXPECT_EQ(lab().record.config.menu_section, row.section);
        // The label is asked of the director after the step, so the status has to name the new
        // section and not the one left.
        const std::string label = lab().director.active_menu_summary().progress_label;
        EXPECT_EQ(tab().status.text, "[09:05:03] Menu section: " + label);
    }
    // The walk ended on `matches`, so one step back gives the third of three, `03 / 03`.
    step_route_menu_section(lab(), tab(), -1, Language::Turkish);
    EXPECT_EQ(tab().status.text, "[09:05:03] Menü bölümü: 03 / 03");
}

// Setting the slot count also repairs the pads, since a larger count can bring slots into use
// whose pads clash or lie out of range.
TEST_F(RouteMenuPadTab, ASlotCountChangeMakesThePadsUniqueBeforeTheCopy) {
    // A reference into the director itself. It stays valid after the temporary lab is gone and
    // shows the repaired pads without being read again.
    auto& c = lab().director.config;
    // The first five slots hold every bad case: 3 three times, 14 above the range and -1 below it.
    // The valid pads are 0 to 11.
    c.slot_pads = {3, 3, 3, 14, -1, 5, 6, 7, 8, 9, 10, 11};
    set_route_menu_pad_slots(lab(), 5);
    std::set<int> pads;
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(c.slot_pads[i], 0);
        EXPECT_LT(c.slot_pads[i], 12);
        pads.insert(c.slot_pads[i]);
    }
    // A set drops duplicates, so five entries from five slots mean that no two slots share a pad.
    EXPECT_EQ(pads.size(), 5u);
    EXPECT_EQ(lab().record.config.gamepad_slot_count, 5);
    EXPECT_NE(route_menu_pad_gamepad_line(lab().director).find("Unique:OK"), std::string::npos);
}

// Slot 0 takes pad 1 and slot 1 takes the pad that slot 0 had, so 0 and 1 become 1 and 0. The two
// slots change together; otherwise both would hold pad 1.
TEST_F(RouteMenuPadTab, ASwapIsCountedAndCopied) {
    EXPECT_TRUE(swap_route_menu_pad(lab(), tab(), Language::English));
    EXPECT_TRUE(tab().status.ok);
    EXPECT_EQ(tab().status.text, "[09:05:03] Swapped Slot 0 and Pad 1 atomically.");
    EXPECT_EQ(lab().record.shown.gamepad_swap_count, 1);
    EXPECT_EQ(lab().director.config.slot_pads[0], 1);
    EXPECT_EQ(lab().director.config.slot_pads[1], 0);

    // Swapping back with the slot counts held at one: the director still takes slot 0 (a lone slot is kept).
    lab().director.config.gamepad_slot_count = 0;
    // A marker that has nothing to do with pads. It is set on the director only, so finding 33 in
    // the record shows that the swap copied the whole config.
    lab().director.config.staff_morale = 33;
    EXPECT_TRUE(swap_route_menu_pad(lab(), tab(), Language::Turkish));
    EXPECT_EQ(tab().status.text, "[09:05:03] Slot 0 ve Pad 1 atomik takas edildi.");
    EXPECT_EQ(lab().record.config.staff_morale, 33);
    EXPECT_EQ(lab().record.shown.gamepad_swap_count, lab().director.active_gamepad_summary().swap_count);
}

// The first check pins the valid state before the press, so the stale state after it is known to
// come from the test action.
TEST_F(RouteMenuPadTab, TheGuardTestLeavesTheGuardBehind) {
    EXPECT_NE(route_menu_pad_dialogue_line(lab().director).find("Guard:VALID"), std::string::npos);
    test_route_menu_pad_guard(lab(), tab(), Language::English);
    EXPECT_EQ(tab().status.text, "[09:05:03] OperationGuard advanced — stale async callback blocked.");
    // `ends_with` also fixes the guard as the last part of the line.
    EXPECT_TRUE(route_menu_pad_dialogue_line(lab().director).ends_with("Guard:STALE_BLOCKED"));
}

// Pressing the current preset again keeps the highlight but writes a new report, so the user can
// see that the second press did something.
TEST_F(RouteMenuPadTab, OnlyTheCurrentPresetIsHighlightedAndAReapplyRestamps) {
    const auto& ids = jov::RouteMenuPadDialogueDirector::available_presets();
    EXPECT_EQ(route_menu_pad_current_preset(lab().director), 0u);
    press_route_menu_pad_preset(lab(), tab(), 2, Language::English);
    EXPECT_EQ(route_menu_pad_current_preset(lab().director), 2u);
    EXPECT_EQ(tab().status.text, "[09:05:03] Preset applied: cup-knockout-4pad-swap");
    {
        // The clock moves on by one second for this block only. With the same time, a new stamp
        // could not be told from the old one.
        lab::ScopedLabClock later([] { return lab::ClockTime{9, 5, 4}; });
        press_route_menu_pad_preset(lab(), tab(), 2, Language::Turkish);
    }
    EXPECT_EQ(route_menu_pad_current_preset(lab().director), 2u);
    EXPECT_EQ(tab().status.text, "[09:05:04] Ön ayar uygulandı: cup-knockout-4pad-swap");
    EXPECT_EQ(lab().record.config.preset_id, ids[2]);
}

// Checks the audit's report first, then the four ways a sync is reported, and last the exact
// command it sends.
TEST_F(RouteMenuPadTab, TheAuditReportsItsVerdictAndSyncQueuesWhateverTheSaveDid) {
    EXPECT_TRUE(audit_route_menu_pad(lab(), tab(), Language::English));
    EXPECT_EQ(tab().status.text, "[09:05:03] ✓ QUORRMPD1 audit passed (3,098 lines ported).");

    // Save and queue fail independently. A failed save still sends the command, while a refused
    // command leaves a good save standing and adds a note to the text.
    struct Row {
        bool save_ok;
        bool queue_ok;
        bool turkish;
        const char* status;
    };
    const Row rows[] = {{true, true, false, "[09:05:03] ✓ Synced Wave 107 (Sub-Tab 62) to live QuorJOV"},
                        {false, true, false, "[09:05:03] ⚠ Failed to save workspace"},
                        {false, true, true, "[09:05:03] ⚠ Workspace diske yazılamadı"},
                        {true, false, false, "[09:05:03] ✓ Synced Wave 107 (Sub-Tab 62) to live QuorJOV · command not queued"}};
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.queue_ok = row.queue_ok;
        lab::send_column_lab(route_menu_pad_steps(lab()), tab().status, rec.link(), language_of(row.turkish));
        EXPECT_EQ(tab().status.text, row.status);
        // The status is good only when both went well, even though the text of the last row still
        // starts with the tick for the save.
        EXPECT_EQ(tab().status.ok, row.save_ok && row.queue_ok);
        EXPECT_EQ(rec.commands.size(), row.queue_ok ? 1u : 0u);
    }
    // A new link with its default flags, so that the one command found belongs to this send.
    RecordedLink rec;
    lab::send_column_lab(route_menu_pad_steps(lab()), tab().status, rec.link(), Language::English);
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_route_menu_pad_dialogue");
    EXPECT_EQ(rec.commands[0].second,
              R"({"characterSlideIndex":0,"contractMonthsDelta":12,"contractPayPercent":110,"dialogueApproach":"inspire",)"
              R"("dialogueLocale":"tr","dialogueView":"main","gamepadPreset":"default","gamepadSlotCount":2,)"
              R"("gamepadSwapCount":0,"menuSection":"matches","movementMode":"analog","presetId":"home-matches-dual-pad",)"
              R"("readOnlyTest":false,"reducedMotion":false,"routeKind":"menu","soundtrackWidgetVisible":true,)"
              R"("staffMorale":78,"staffWorkload":62,"streetSideSize":3,"tournamentMode":"none","zuzadereViviView":"hub"})");
}

// The group holds each setting as the lab's summaries see it: the record keeps the director's config as it is, the
// payload and the route carry the listed words, the side size, the wrapped slide and the held numbers.
TEST_F(RouteMenuPadTab, TheGroupHoldsTheSettingsAsTheSummariesSeeThem) {
    // Each field gets a value outside its list or range. Words are matched exactly, so `Career`
    // and `DPAD` count as unknown because of their case and fall back to `menu` and `analog`.
    auto& c = lab().director.config;
    c.route.route_kind = "Career";
    c.route.street_side_size = 9;
    // The slide wraps where the other numbers are held at a limit: -1 becomes 2, the last of three
    // slides. Morale 140 becomes 100, workload -5 becomes 0 and slot count 0 becomes 1.
    c.character_slide_index = -1;
    c.gamepad_slot_count = 0;
    c.gamepad_preset = "pro";
    c.movement_mode = "DPAD";
    c.dialogue_locale = "de";
    c.dialogue_view = "lobby";
    c.dialogue_approach = "shout";
    c.staff_morale = 140;
    c.staff_workload = -5;
    c.menu_section = "football-life";
    c.swap_count = -3;
    RecordedLink rec;
    lab::send_column_lab(route_menu_pad_steps(lab()), tab().status, rec.link(), Language::English);
    // The record must equal the raw config, odd values included. Only what is sent or shown is
    // corrected, as with the swap count of 0 that stands for -3 in the next check.
    EXPECT_EQ(lab().record.config, c);
    EXPECT_EQ(lab().record.shown, (jov::RouteMenuPadDialogueShown{"hub", true, 0}));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].second,
              R"({"characterSlideIndex":2,"contractMonthsDelta":12,"contractPayPercent":110,"dialogueApproach":"inspire",)"
              R"("dialogueLocale":"tr","dialogueView":"main","gamepadPreset":"default","gamepadSlotCount":1,)"
              R"("gamepadSwapCount":0,"menuSection":"career","movementMode":"analog","presetId":"home-matches-dual-pad",)"
              R"("readOnlyTest":false,"reducedMotion":false,"routeKind":"menu","soundtrackWidgetVisible":true,)"
              R"("staffMorale":100,"staffWorkload":0,"streetSideSize":3,"tournamentMode":"none","zuzadereViviView":"hub"})");
    // The route uses the corrected values too: `football-life` becomes `career`, `de` becomes `tr`
    // and zero slots become one.
    EXPECT_EQ(lab::open_column_lab(route_menu_pad_steps(lab()), tab().status, rec.link(), Language::English),
              "index.html#menu?from=studio&rmpd=1&section=career&locale=tr&slots=1");
}

// Staging needs a football venue, so from the city it first loads the stadium and then places its
// objects there.
TEST_F(RouteMenuPadTab, StagingLeavesTheCityForTheStadiumAndOpenShowsTheRoute) {
    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    lab::LabStageTarget target = stage_target();
    const std::size_t placed = lab::stage_column_lab(route_menu_pad_steps(lab()),
                                                     tab().status, target, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_GT(placed, 0u);
    EXPECT_EQ(tab().status.text, "[09:05:03] Staged Route/Menu/Gamepad/Dialogue 3D showcase (" +
                                     std::to_string(placed) + " objs)");

    // Moves off the default section, so the route below has to read the current setting to pass.
    step_route_menu_section(lab(), tab(), +1, Language::English);
    RecordedLink rec;
    const std::string route = lab::open_column_lab(route_menu_pad_steps(lab()),
                                                   tab().status, rec.link(), Language::English);
    // `rfind` with position 0 can match only at the start, so this tests the beginning of the
    // route and leaves the rest open.
    EXPECT_EQ(route.rfind("index.html#menu?from=studio&rmpd=1&section=competitions", 0), 0u) << route;
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(tab().status.text, "[09:05:03] ✓ Opened route: " + route);
}

}  // namespace
}  // namespace quor::editor
