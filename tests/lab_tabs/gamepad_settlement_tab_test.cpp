// The gamepad slots, friendly projection and settlement lab's actions over its module: the summary and result lines of
// each preset, the gamepad preset and match type combos, goals held to 0..19, the copy into the group, the payload,
// staging, sync and the controls and cup route.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "editor/lab_tabs/gamepad_settlement_tab.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Each test drives the lab's actions on a director and reads the result back from the workspace
// group that receives its copy. A pick, a typed goal or a preset changes the director's config and
// copies it into the group at once, while a direct write to the config stays in the director until
// a copy, sync or open runs. The summary, key and outcome lines come from a fresh evaluation of
// the director, and the payload comes from the group. Director, group and tab state are shared by
// all steps of a test, so later expectations build on earlier ones.
class GamepadSettlementTab : public testing::LabPageTest {
protected:
    // The base class name is spelled out because the lab() declared below hides the base's lab
    // template inside this class.
    labs::GamepadSettlementModule& module() { return LabPageTest::lab<labs::GamepadSettlementModule>(); }
    // A lab is a light view built anew on each call. It refers to the module's director and the
    // workspace record, so an action on one temporary lab is seen through the next.
    GamepadSettlementLab lab() {
        return GamepadSettlementLab{module().director, features->jov_workspace.gamepad_friendly_settlement};
    }
    // The reference leads to the director's own config, so it stays usable after the temporary lab
    // is gone, and a write through it skips the copy into the group.
    jov::GamepadFriendlySettlementConfig& config() { return lab().director.config; }
    jov::GamepadFriendlySettlementConfig& group() { return lab().record.config; }
    jov::GamepadSettlementShown& shown() { return lab().record.shown; }
    GamepadSettlementTabState& tab() { return module().tab; }
};

TEST_F(GamepadSettlementTab, EachPresetShowsItsPadClubSettlementAndRing) {
    struct Row {
        const char* summary;
        const char* key;
        const char* outcome;
    };
    // The numbers in a row hang together. In the first, 13+5 makes a squad of 18 and the 5 comes
    // back as the fillers, and the ring 9..40 counts both ends, which gives its 32 places. Only
    // the third row expects Rev:YES.
    const Row rows[] = {
        {"Pad:technical (analog · Shoot:X Cross:B) · Slots:2/12 · Club:Dada VA (3.57★ · 13+5) · "
         "Settle:needs-shootout (KO) · Ring:32 [9..40]",
         "Key: velquist.selectedGamepadId.0 · Pass:A Through:Y L1/R1:L1/R1",
         "Outcome: needs-shootout · Fixture 2-2 (Rev:NO) · Fillers: +5"},
        {"Pad:fluid (analog · Shoot:B Cross:X) · Slots:4/12 · Club:Bosphorus FC (4.00★ · 14+4) · "
         "Settle:reported (Pts) · Ring:32 [17..48]",
         "Key: velquist.selectedGamepadId.0 · Pass:A Through:Y L1/R1:L1/R1",
         "Outcome: reported · Fixture 3-2 (Rev:NO) · Fillers: +4"},
        {"Pad:classic (dpad · Shoot:X Cross:B) · Slots:2/12 · Club:Tessaro United (4.43★ · 18+0) · "
         "Settle:recorded (Pts) · Ring:32 [5..36]",
         "Key: velquist.selectedGamepadId.1 · Pass:A Through:Y L1/R1:L1/R1",
         "Outcome: recorded · Fixture 0-2 (Rev:YES) · Fillers: +0"},
        {"Pad:technical (analog · Shoot:X Cross:B) · Slots:2/12 · Club:Türkiye XI (3.71★ · 16+2) · "
         "Settle:recorded (Pts) · Ring:32 [1..32]",
         "Key: velquist.selectedGamepadId.0 · Pass:A Through:Y L1/R1:L1/R1",
         "Outcome: recorded · Fixture 1-1 (Rev:NO) · Fillers: +2"},
    };
    const char* ids[] = {"cup-shootout-tech", "friendly-online-fluid", "career-away-classic", "nations-group-draw"};
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        // Odd rows run in Turkish. The language may change only the status text, so the summary,
        // key and outcome lines are expected in the same wording for both.
        const bool tr = row % 2 == 1;
        press_gamepad_settlement_preset(lab(), tab(), row, language_of(tr));
        EXPECT_EQ(tab().status.text, std::string("[09:05:03] ") +
                                         (tr ? "Gamepad/Yerleşim profili yüklendi: " : "Applied Gamepad/Settlement preset: ") +
                                         ids[row]);
        EXPECT_EQ(group().preset_id, ids[row]);
        const GamepadSettlementEvaluation e = evaluate_gamepad_settlement(lab().director);
        // The evaluation is passed together with the connected count, which the line prints over
        // the twelve slots, as in 2/12.
        EXPECT_EQ(gamepad_settlement_summary(e, config().connected_slots), rows[row].summary) << ids[row];
        EXPECT_EQ(gamepad_key_line(e.pad, config().active_slot), rows[row].key) << ids[row];
        EXPECT_EQ(gamepad_outcome_line(e), rows[row].outcome) << ids[row];
    }
    // The text is kept so that the press past the row can be shown to leave the report alone as
    // well as the config.
    const std::string last = tab().status.text;
    press_gamepad_settlement_preset(lab(), tab(), 4, Language::English);  // past the row: nothing happens
    EXPECT_EQ(config().preset_id, "nations-group-draw");
    EXPECT_EQ(tab().status.text, last);
}

TEST_F(GamepadSettlementTab, TheKeyLineHoldsTheSlotAndUnknownActionsShowAMark) {
    const jov::GamepadPresetSpec fluid = jov::all_gamepad_presets()[0];
    EXPECT_EQ(gamepad_key_line(fluid, 11), "Key: velquist.selectedGamepadId.11 · Pass:A Through:Y L1/R1:L1/R1");
    // Slot 40 is held to 11, the last of the twelve slots counted from zero, so the line names a
    // key that exists for a slot.
    EXPECT_EQ(gamepad_key_line(fluid, 40), "Key: velquist.selectedGamepadId.11 · Pass:A Through:Y L1/R1:L1/R1");
    EXPECT_EQ(gamepad_action_button(fluid, "shoot"), "B");
    // An action outside the shoot, pass and through group still resolves to its button. Only a
    // name the preset does not know, such as the one below, gives the question mark.
    EXPECT_EQ(gamepad_action_button(fluid, "select"), "SELECT");
    EXPECT_EQ(gamepad_action_button(fluid, "moonwalk"), "?");
}

TEST_F(GamepadSettlementTab, TypedGoalsAreHeldTo0Through19BeforeTheyReachTheDirector) {
    const std::int32_t big = std::numeric_limits<std::int32_t>::max(), small = std::numeric_limits<std::int32_t>::min();
    // Each pair is the typed value and the value held. Both edges, their neighbour 20 and the two
    // ends of the 32-bit range are covered, so the largest integer must give 19 and the smallest
    // 0.
    const std::pair<std::int32_t, std::int32_t> rows[] = {{25, 19}, {-3, 0}, {19, 19}, {0, 0},
                                                          {7, 7},   {big, 19}, {small, 0}, {20, 19}};
    for (const auto& [typed, held] : rows) {
        EXPECT_EQ(hold_typed_goals(typed), held) << typed;
        // The flag picks the side: true writes the home goals and false the away goals. Both sides
        // must hold a value in the same way.
        type_gamepad_goals(lab(), true, typed);
        EXPECT_EQ(config().settlement.home_goals, held) << typed;
        type_gamepad_goals(lab(), false, typed);
        EXPECT_EQ(config().settlement.away_goals, held) << typed;
    }
    // A cup draw needs a shoot-out; a typed winner records it. The copy follows each change.
    type_gamepad_goals(lab(), true, 2);
    // The loop ended at 19-19, so after the home goals became 2 the score stood at 2-19. This
    // second call makes it 2-2, the draw that the cup cannot settle on goals.
    type_gamepad_goals(lab(), false, 2);
    EXPECT_EQ(shown().settlement_outcome, "needs-shootout");
    EXPECT_TRUE(shown().is_knockout);
    // The typed 25 is held to 19 before the settlement is judged, which is why the fixture line
    // below reads 19-2 and not 25-2.
    type_gamepad_goals(lab(), true, 25);
    EXPECT_EQ(shown().settlement_outcome, "recorded");
    EXPECT_EQ(gamepad_outcome_line(evaluate_gamepad_settlement(lab().director)),
              "Outcome: recorded · Fixture 19-2 (Rev:NO) · Fillers: +5");
}

TEST_F(GamepadSettlementTab, TheGamepadPresetSetsTheMovementModeAndTheMatchTypeTheKnockout) {
    struct Row {
        std::size_t row;
        const char* preset;
        const char* movement;
    };
    // The rows are out of order so that the movement mode has to change from dpad back to analog
    // with the pick, not merely keep a value set earlier.
    const Row pads[] = {{2, "classic", "dpad"}, {1, "technical", "analog"}, {0, "fluid", "analog"}, {3, "fluid", "analog"}};
    for (const Row& r : pads) {
        choose_gamepad_preset(lab(), r.row);
        EXPECT_EQ(config().gamepad_preset, r.preset);
        EXPECT_EQ(config().movement_mode, r.movement);
        // The group is read without an explicit copy, which shows that the pick itself copies both
        // the preset and the movement mode that follows from it.
        EXPECT_EQ(group().gamepad_preset, r.preset);
        EXPECT_EQ(group().movement_mode, r.movement);
    }
    choose_gamepad_preset(lab(), 2);
    EXPECT_NE(gamepad_settlement_summary(evaluate_gamepad_settlement(lab().director), 2).find("Pad:classic (dpad · "),
              std::string::npos);

    struct Type {
        std::size_t row;
        const char* type;
        bool knockout;
        const char* shown;
    };
    // From the cup preset's 2-2 draw at the final stage.
    const Type types[] = {{0, "exhibition", false, "(Pts)"}, {1, "league", false, "(Pts)"}, {2, "cup", true, "(KO)"},
                          {3, "nations-cup", true, "(KO)"},  {4, "nations-cup", true, "(KO)"}};
    for (const Type& t : types) {
        choose_gamepad_match_type(lab(), t.row);
        EXPECT_EQ(config().settlement.match_type, t.type);
        EXPECT_EQ(group().settlement.match_type, t.type);
        // The knockout flag is derived from the match type and, for nations-cup, the stage. The
        // same type at the final stage is a knockout, while the group-stage preset in the first
        // test settles on points.
        EXPECT_EQ(shown().is_knockout, t.knockout) << t.type;
        EXPECT_NE(gamepad_settlement_summary(evaluate_gamepad_settlement(lab().director), 2).find(t.shown),
                  std::string::npos)
            << t.type;
    }
    // The last pick left nations-cup on a 2-2 draw, so a knockout other than the cup asks for a
    // shoot-out too.
    EXPECT_EQ(shown().settlement_outcome, "needs-shootout");
    // Four types mean that row 4 above lies past the list. It must leave nations-cup, which row 3
    // had already chosen. The size is asserted first because the next line indexes the last entry.
    ASSERT_EQ(gamepad_match_types().size(), 4u);
    EXPECT_EQ(gamepad_match_types()[3], "nations-cup");
}

TEST_F(GamepadSettlementTab, ThePayloadCarriesBooleansAndTheWidenedStrength) {
    press_gamepad_settlement_preset(lab(), tab(), 1, Language::English);  // online friendly
    config().active_slot = 3;
    // The slot was written straight into the director, so without this copy the payload, which is
    // built from the group, would still carry the preset's slot.
    lab::copy_config(lab().director, lab().record);
    EXPECT_EQ(shown().friendly_strength, 4.0f);
    EXPECT_TRUE(group().settlement.online_match);
    // The whole text is compared, which fixes the alphabetical key order, booleans written as true
    // and false, and 4.0 keeping its decimal. The roster of 18 is the 14+4 of the club line.
    EXPECT_EQ(gamepad_settlement_payload(lab().record),
              R"({"activeSlot":3,"connectedSlots":4,"friendlyClubName":"Bosphorus FC","friendlyRosterSize":18,)"
              R"("friendlyStrength":4.0,"gamepadPreset":"fluid","isKnockout":false,"matchType":"exhibition",)"
              R"("movementMode":"analog","nationsStage":"group","onlineFriendly":true,)"
              R"("presetId":"friendly-online-fluid","settlementOutcome":"reported"})");

    // The cup preset's 3.5714… stars go out as the single-precision value, and the UTF-8 club name raw.
    press_gamepad_settlement_preset(lab(), tab(), 0, Language::English);
    // The comma after the digits is part of the search, so the number must end there. The summary
    // rounds the same value to 3.57.
    EXPECT_NE(gamepad_settlement_payload(lab().record).find(R"("friendlyStrength":3.5714285373687744,)"), std::string::npos)
        << gamepad_settlement_payload(lab().record);
    EXPECT_NE(gamepad_settlement_payload(lab().record).find(R"("isKnockout":true,)"), std::string::npos);
    press_gamepad_settlement_preset(lab(), tab(), 3, Language::English);
    EXPECT_NE(gamepad_settlement_payload(lab().record).find("\"friendlyClubName\":\"Türkiye XI\""), std::string::npos);
}

TEST_F(GamepadSettlementTab, StagingLoadsTheStadiumOffAVenueAndKeepsTheSuffixInTurkish) {
    live_view = true;
    lab::LabStageTarget target = stage_target();
    // The count returned is the one printed in the status. The "objs" suffix is expected unchanged
    // in both languages.
    const std::size_t placed = lab::stage_column_lab(gamepad_settlement_steps(lab()),
                                                     tab().status, target, Language::Turkish);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_EQ(placed, 11u);
    EXPECT_EQ(tab().status.text, "[09:05:03] 3B stadyuma 6-yuva gamepad rıhtımı, online dostluk forması ve eleme "
                                 "kapısı kuruldu (11 objs)");
    // Counted after the first stage, so the comparison below catches objects of that stage left
    // behind by the second, even though both report 11.
    const std::size_t entities = document.scene.entities.size();
    lab::LabStageTarget again = stage_target();
    EXPECT_EQ(lab::stage_column_lab(gamepad_settlement_steps(lab()), tab().status, again, Language::English), 11u);
    EXPECT_EQ(document.scene.entities.size(), entities) << "a second stage replaces the first";
    EXPECT_EQ(tab().status.text,
              "[09:05:03] Staged 3D 6-slot gamepad dock, online friendly kit & knockout gate (11 objs)");
}

TEST_F(GamepadSettlementTab, SyncQueuesWhateverTheSaveDidAndOpenShowsTheControlsScreen) {
    struct Row {
        bool save_ok, turkish;
        const char* status_line;
    };
    const Row rows[] = {
        {true, false, "✓ [09:05:03] Synced 12-slot Gamepad, Friendly Projection & Settlement to live QuorJOV"},
        {true, true, "✓ [09:05:03] 12-yuva gamepad, dostluk projeksiyonu & yerleşim canlı QuorJOV'ye gönderildi"},
        {false, false, "! [09:05:03] Failed to save workspace"},
        {false, true, "! [09:05:03] Workspace diske yazılamadı"},
    };
    config().connected_slots = 9;  // changed only in the director until the copy
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        // The return value tells whether the save worked, not whether the command was queued. The
        // checks below expect exactly one command in all four rows.
        EXPECT_EQ(lab::sync_column_lab(gamepad_settlement_steps(lab()),
                                       tab().status, rec.link(), language_of(row.turkish)), row.save_ok);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_gamepad_friendly_settlement");
        // The payload sent equals one built from the group afterwards, so the sync has to copy the
        // director first and build the command from the copy.
        EXPECT_EQ(rec.commands[0].second, gamepad_settlement_payload(lab().record));
        EXPECT_EQ(group().connected_slots, 9);
        // The page adds the tick or the exclamation mark from the status outcome. The stored text
        // itself has no mark.
        EXPECT_EQ(lab::page_status_line(tab().status)->text, row.status_line);
    }

    choose_gamepad_preset(lab(), 0);
    choose_gamepad_match_type(lab(), 3);
    RecordedLink rec;
    // The route takes its scene from the match type and its gamepad from the preset, so the two
    // picks above give nations-cup and fluid.
    const std::string route = lab::open_column_lab(gamepad_settlement_steps(lab()),
                                                   tab().status, rec.link(), Language::English);
    EXPECT_EQ(route, "index.html#menu?scene=nations-cup&gamepad=fluid");
    // Checked before the second open, which uses the same link and would add another route to the
    // record.
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(tab().status.text, "[09:05:03] Opened Controls/Cup screen: " + route);
    lab::open_column_lab(gamepad_settlement_steps(lab()), tab().status, rec.link(), Language::Turkish);
    EXPECT_EQ(tab().status.text, "[09:05:03] Kontrol/Turnuva ekranı açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
