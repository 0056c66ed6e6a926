// The Save & Time-Trial tab drawn in headless UI frames over a real editor state: the slot table (drawn from the list
// the frame started with), the circuit line, the buttons that show only in their state, and both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/rules/gameplay_saves_rules.h"
#include "engine/gameplay/save_slots.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/dock_tab_fixture.h"

namespace quor::editor {
namespace {

// Works on the real slot folder of SaveSlotManager, so a slot saved by one test would be listed in
// the next. The folder is therefore deleted on both sides of each test.
class GameplaySavesTab : public DockTabPanelTest {
protected:
    // The order matters: the old folder goes first, and state_ is used only after the base
    // SetUp(). refresh_save_slots() then reads the list again, so each test starts without slots.
    // The error code keeps a failed removal from throwing.
    void SetUp() override {
        std::error_code ec;
        std::filesystem::remove_all(SaveSlotManager::default_saves_dir(), ec);
        DockTabPanelTest::SetUp();
        state_->refresh_save_slots();
    }
    void TearDown() override {
        DockTabPanelTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(SaveSlotManager::default_saves_dir(), ec);
    }
    void draw_tab(ToolsDockContext& ctx) override { draw_gameplay_and_saves_tab(ctx); }
    // Looks the label up in the language the state has at the time of the call, so a test that
    // switches language gets the matching text without keeping two sets of labels.
    std::string text(GameplayTabText key) const { return std::string(gameplay_tab_text(key, state_->language)); }
};

TEST_F(GameplaySavesTab, DrawsEveryStateInBothLanguages) {
    // The slots are saved once, ahead of the loops. Nothing in the loops touches them, so all four
    // passes expect the same two rows.
    ASSERT_TRUE(state_->quick_save_slot("alpha"));
    ASSERT_TRUE(state_->quick_save_slot("beta"));
    for (const Language language : {Language::English, Language::Turkish}) {
        for (const bool busy : {false, true}) {
            state_->language = language;
            // Idle is set up afresh in each pass because a busy pass leaves its course, shootout
            // and waves running: the idle Turkish pass comes right after the busy English one.
            state_->gameplay.time_trial.clear();
            state_->features.shootout.reset();
            state_->gameplay.waves.active = false;
            if (busy) {
                state_->spawn_time_trial_course();
                state_->features.shootout.start();
                state_->gameplay.waves.start(DVec3{}, 28.0f);
            }
            frame();
            frame();
            for (const GameplayTabText key :
                 {GameplayTabText::QuickSave, GameplayTabText::QuickLoad, GameplayTabText::Refresh, GameplayTabText::SaveNamed,
                  GameplayTabText::SpawnCircuit, GameplayTabText::PortalGate, GameplayTabText::JumpPad,
                  GameplayTabText::DamageFlash, GameplayTabText::BoostFlash, GameplayTabText::ShotMapOverlay,
                  GameplayTabText::PassNetworkOverlay, GameplayTabText::StartShootout, GameplayTabText::TakeKick,
                  GameplayTabText::ClearDecals, GameplayTabText::AlignGrid, GameplayTabText::DropGround,
                  GameplayTabText::Distribute, GameplayTabText::Circle})
                EXPECT_TRUE(drawn(text(key))) << text(key);
            // Rows and the name field are recorded under fixed keys, not under their visible text,
            // so the same strings hold in both languages.
            for (const char* row : {"slot:alpha", "slot:beta", "load:alpha", "delete:beta", "slot_name"})
                EXPECT_TRUE(drawn(row)) << row;
            // Buttons that show only in their state.
            EXPECT_EQ(drawn(text(GameplayTabText::RestartRun)), busy);
            EXPECT_EQ(drawn(text(GameplayTabText::ClearCourse)), busy);
            // Asked for by a literal rather than through text(), so this label is expected to read
            // the same in Turkish.
            EXPECT_EQ(drawn("Reset"), busy);
            EXPECT_EQ(drawn(text(GameplayTabText::StopWaves)), busy);
            // Start and stop swap places: an idle pass must show only the first and a busy pass
            // only the second.
            EXPECT_EQ(drawn(text(GameplayTabText::StartWaves)), !busy);
        }
    }
}

// In a narrow dock the rows wrap, so every control stays inside the window.
TEST_F(GameplaySavesTab, RowsWrapInsideANarrowDock) {
    // Set before the first frame, and used again below as the right edge. An item at x 600 that is
    // 50 wide would end at 650 and fail.
    window_width_ = 640.0f;
    ASSERT_TRUE(state_->quick_save_slot("alpha"));
    // The course and the waves are running so that the buttons which show only in those states
    // take up room in the rows too.
    state_->spawn_time_trial_course();
    state_->gameplay.waves.start(DVec3{}, 28.0f);
    for (const Language language : {Language::English, Language::Turkish}) {
        for (const bool shootout : {false, true}) {
            state_->language = language;
            // Only the flag is flipped, so both row layouts are measured without starting a
            // shootout.
            state_->features.shootout.active = shootout;
            frame();
            frame();
            // Makes sure the state-dependent buttons were really drawn; without them the
            // measurement below could pass on shorter rows.
            ASSERT_TRUE(drawn(text(GameplayTabText::StopWaves)));
            SCOPED_TRACE(language == Language::Turkish ? "Turkish" : "English");
            expect_items_inside_and_apart(tools_dock_items().all(), window_width_);
        }
    }
}

TEST_F(GameplaySavesTab, SlotTableFollowsSavesAndDeletesFromTheNextFrame) {
    frame();
    frame();
    EXPECT_FALSE(drawn("slot:quicksave"));
    press("Quick-Save (F5)");
    // A frame draws the list it started with, so the new row is looked for one frame after the
    // press.
    frame();
    EXPECT_TRUE(drawn("slot:quicksave"));
    // The name is turned into a slot id, "Derby Day" becoming "derby_day", and both the row key
    // and the toast use the id.
    state_->gameplay.save_slot_name = "Derby Day";
    press("+ Save Named Slot");
    frame();
    EXPECT_TRUE(drawn("slot:derby_day"));
    EXPECT_EQ(state_->services.log.toast_text, "Saved slot: derby_day");

    // The X of a row: the list changes at once, the rows of that frame stay.
    move_to(centre_of(tools_dock_items().rect("delete:quicksave")));
    // Press and release are fed by hand, one frame each, with no further frame after them. The
    // items asked for below are thus still those of the frame that handled the click.
    button(0, true);
    button(0, false);
    EXPECT_EQ(state_->services.log.toast_text, "Deleted slot: quicksave");
    // The list has already gone from two slots to one here, while the recorded rows still show the
    // deleted one.
    ASSERT_EQ(state_->gameplay.save_slots.size(), 1u);
    EXPECT_TRUE(drawn("slot:quicksave")) << "the frame of the press still draws the row";
    frame();
    EXPECT_FALSE(drawn("slot:quicksave"));
    EXPECT_TRUE(drawn("slot:derby_day"));

    press("load:derby_day");
    EXPECT_EQ(state_->services.log.toast_text, "Loaded slot: derby_day");
}

TEST_F(GameplaySavesTab, ButtonsActOnTheState) {
    frame();
    frame();
    // Starts away from the expected 1.0, so a press that did nothing would be noticed.
    state_->viewport.camera.trauma = 0.8f;
    press(text(GameplayTabText::DamageFlash));
    EXPECT_FLOAT_EQ(state_->viewport.camera.trauma, 1.0f);
    EXPECT_FLOAT_EQ(settings_.damage_flash, 0.9f);

    press(text(GameplayTabText::Distribute));
    EXPECT_EQ(state_->services.log.toast_text, "Select 3+ entities (Shift+Click) to distribute");
    // Counted just before the press: with the same too small selection, Circle must not leave an
    // empty step in the undo history.
    const std::size_t undo = undo_steps(state_->document);
    press(text(GameplayTabText::Circle));
    EXPECT_EQ(undo_steps(state_->document), undo);

    press(text(GameplayTabText::SpawnCircuit));
    // The clear button is drawn only while a course exists, so one frame has to pass before it can
    // be pressed.
    frame();
    EXPECT_EQ(state_->gameplay.time_trial.gates.size(), 5u);
    press(text(GameplayTabText::ClearCourse));
    EXPECT_TRUE(state_->gameplay.time_trial.gates.empty());

    press(text(GameplayTabText::StartWaves));
    // Stop replaces Start only in a frame drawn after the waves began.
    frame();
    EXPECT_TRUE(state_->gameplay.waves.active);
    press(text(GameplayTabText::StopWaves));
    EXPECT_FALSE(state_->gameplay.waves.active);

    // Marks the document as saved before a press that is expected to switch it to the stadium
    // template.
    set_unsaved(state_->document, false);
    press(text(GameplayTabText::TakeKick));
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(state_->features.match_demo_enabled);
    // One kick leaves exactly one mark, on top of the new template and the match demo being
    // switched on.
    EXPECT_EQ(state_->gameplay.decals.marks().size(), 1u);
    // "Reset" shows only during a shootout, so this frame draws it, and pressing it relies on the
    // kick having started one.
    frame();
    press("Reset");
    EXPECT_FALSE(state_->features.shootout.active);

    press(text(GameplayTabText::ShotMapOverlay));
    EXPECT_TRUE(state_->viewport.show_xg_shot_map);
}

}  // namespace
}  // namespace quor::editor
