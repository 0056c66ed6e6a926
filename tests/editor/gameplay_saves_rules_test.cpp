// The Save & Time-Trial tab's rules without a window: slot naming, saving, deleting and the slot list, the circuit,
// the status lines, the flash tests, the shoot-out and its kicks, the waves and the arrange tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_shell.h"
#include "editor/rules/gameplay_saves_rules.h"
#include "editor/operations/shootout_operations.h"
#include "engine/gameplay/save_slots.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/match/match_analytics.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Fixture that gives each test a fresh EditorState over an empty saves folder. The tests drive the
// state through its own calls or the free rule functions, then read the results back from the
// document, the gameplay state and the last toast. Slots are real files, so the folder is wiped
// both before and after a test; otherwise a slot left by one test would change the list seen by
// the next.
class GameplaySaves : public ::testing::Test {
protected:
    // The state is built before SetUp runs, so its slot list is refreshed after the wipe to match
    // the now empty folder. Language, unsaved mark and toast are set to known values because the
    // tests compare exact English texts and some calls refuse an unsaved scene.
    void SetUp() override {
        (void)testing::test_home();
        // With an error code, remove_all reports a failure through it and does not throw out of
        // the setup.
        std::error_code ec;
        std::filesystem::remove_all(SaveSlotManager::default_saves_dir(), ec);
        s.refresh_save_slots();
        s.language = Language::English;
        set_unsaved(s.document, false);
        s.services.log.toast_text.clear();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(SaveSlotManager::default_saves_dir(), ec);
    }

    // Reads the list held in the state, not the folder, so a test can tell a refreshed list from a
    // stale one.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const SaveSlotSummary& row : s.gameplay.save_slots) names.push_back(row.slot_name);
        return names;
    }
    // Counts over the whole scene, so entities left from an earlier spawn are included.
    std::size_t tagged(const std::string& tag) const {
        std::size_t n = 0;
        for (const Entity& e : s.document.scene.entities) n += e.tag == tag ? 1 : 0;
        return n;
    }

    EditorState s;
};

// The typed name is cleaned before it becomes a file name: "My Slot!" is lower-cased, its space
// becomes an underscore and the exclamation mark is dropped, giving my_slot. An empty name falls
// back to quicksave. The toast shows the cleaned name, in the language set for that row.
TEST_F(GameplaySaves, SavesUnderTheCleanedNameAndListsTheSlot) {
    struct Row {
        const char* typed;
        Language language;
        const char* slot;
        const char* toast;
    };
    const Row rows[] = {{"", Language::English, "quicksave", "Saved slot: quicksave"},
                        {"My Slot!", Language::English, "my_slot", "Saved slot: my_slot"},
                        {"Zafer 1", Language::Turkish, "zafer_1", "Slot kaydedildi: zafer_1"}};
    for (const Row& row : rows) {
        s.language = row.language;
        ASSERT_TRUE(s.quick_save_slot(row.typed)) << row.typed;
        EXPECT_EQ(s.services.log.toast_text, row.toast);
        EXPECT_TRUE(std::filesystem::is_regular_file(SaveSlotManager::default_saves_dir() / (std::string(row.slot) + ".quorsave.json")))
            << row.slot;
        const std::vector<std::string> names = listed();
        EXPECT_NE(std::find(names.begin(), names.end(), row.slot), names.end()) << "listed after the save: " << row.slot;
    }
    // The rows clean to three different names and nothing is deleted between them, so each save
    // adds a slot and replaces none.
    EXPECT_EQ(s.gameplay.save_slots.size(), 3u);
}

TEST_F(GameplaySaves, DeletingRefreshesTheListAndNamesTheSlotAsTyped) {
    ASSERT_TRUE(s.quick_save_slot("My Slot!"));
    // A slot that appeared on disk behind the studio's back shows up after any delete, found or not.
    SaveSlotPayload outside;
    // Written through SaveSlotManager directly, which bypasses the state. The file exists but the
    // state's list still holds only my_slot until something refreshes it.
    outside.slot_name = "outside";
    outside.scene_json = s.document.scene.to_json_pretty();
    ASSERT_TRUE(SaveSlotManager::save_slot(SaveSlotManager::default_saves_dir(), outside));
    EXPECT_EQ(listed(), (std::vector<std::string>{"my_slot"}));
    s.services.log.toast_text.clear();

    struct Row {
        const char* name;
        Language language;
        bool removed;
        const char* toast;  ///< the toast after the call; unchanged when nothing was removed
    };
    // The order matters, since each row starts from what the one before left. "My Slot!" removes
    // my_slot, so the third row finds nothing and the earlier toast stays. "OUTSIDE" reaches the
    // slot saved as outside because the name is cleaned for the lookup, while the toast repeats it
    // as typed.
    const Row rows[] = {{"never saved", Language::English, false, ""},
                        {"My Slot!", Language::English, true, "Deleted slot: My Slot!"},
                        {"my_slot", Language::English, false, "Deleted slot: My Slot!"},
                        {"OUTSIDE", Language::Turkish, true, "Slot silindi: OUTSIDE"}};
    for (const Row& row : rows) {
        s.language = row.language;
        EXPECT_EQ(s.delete_save_slot(row.name), row.removed) << row.name;
        EXPECT_EQ(s.services.log.toast_text, row.toast) << row.name;
        // The first row removes nothing, yet the list grows from one entry to two (my_slot and
        // outside), which shows that the refresh does not depend on a successful delete.
        if (std::string(row.name) == "never saved") { EXPECT_EQ(listed().size(), 2u) << "listed again after a miss"; }
    }
    EXPECT_TRUE(s.gameplay.save_slots.empty());
}

// Loading, unlike saving and deleting, does not reread the folder: the slot written behind the
// state's back stays out of the list after the load.
TEST_F(GameplaySaves, LoadingKeepsTheListItFound) {
    ASSERT_TRUE(s.quick_save_slot("first"));
    SaveSlotPayload outside;
    outside.slot_name = "outside";
    outside.scene_json = s.document.scene.to_json_pretty();
    ASSERT_TRUE(SaveSlotManager::save_slot(SaveSlotManager::default_saves_dir(), outside));
    ASSERT_TRUE(s.quick_load_slot("first"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(s.services.log.toast_text, "Loaded slot: first");
}

TEST_F(GameplaySaves, TheCircuitTwiceLeavesTenGatesAndTheNewestCircuit) {
    s.document.scene.clear();
    s.document.scene.name = "Ring";
    // The target's height is 5 here on purpose: the gate entities checked below must still stand
    // at height 0, so only x and z of the target may move the course.
    s.viewport.camera.target = DVec3{10.0, 5.0, -4.0};
    s.spawn_time_trial_course();
    // Moving the target between the two calls gives the courses different positions, so the
    // tracker's gates can be told apart as belonging to the second one.
    s.viewport.camera.target = DVec3{-50.0, 0.0, 0.0};
    s.spawn_time_trial_course();
    // The second call adds five entities and leaves the first five in the scene, while the tracker
    // is replaced and holds five gates, not ten.
    EXPECT_EQ(tagged("TimeTrialGate"), 10u);
    const TimeTrialTracker& trial = s.gameplay.time_trial;
    ASSERT_EQ(trial.gates.size(), 5u);
    EXPECT_EQ(trial.course_name, "Ring Sprint");
    EXPECT_EQ(trial.total_laps, 2u);
    EXPECT_TRUE(trial.running);
    // Gate positions are offsets from the camera's target: (0, -28) for the first gate and (-12,
    // 16) for the last, in x and z. The tracker keeps them at height 1.8, although the entities
    // themselves stand at 0.
    EXPECT_EQ(trial.gates[0].pos, (DVec3{-50.0, 1.8, -28.0}));
    EXPECT_EQ(trial.gates[4].pos, (DVec3{-62.0, 1.8, 16.0}));
    EXPECT_EQ(trial.gates[4].label, "Time-Trial Gate #5");
    EXPECT_FLOAT_EQ(trial.gates[2].radius_m, 7.2f);
    EXPECT_TRUE(s.viewport.show_debug_gizmos);
    // Each course is one undo step, not one per gate, so two calls leave two steps.
    EXPECT_EQ(undo_steps(s.document), 2u);

    // The first gate is gold, the others cyan, each with its light; the second course's first gate is entity 6.
    struct GateRow {
        std::size_t entity;
        Rgba base;
        Rgb light;
    };
    // Indices count from zero: 0 and 1 are the first two gates of the first course, 5 is the first
    // gate of the second. The gold gate's light is slightly different from its base colour, so the
    // two are listed separately.
    const GateRow gates[] = {{0, {1.0f, 0.82f, 0.24f, 1.0f}, {1.0f, 0.84f, 0.28f}},
                             {1, {0.2f, 0.9f, 1.0f, 1.0f}, {0.2f, 0.9f, 1.0f}},
                             {5, {1.0f, 0.82f, 0.24f, 1.0f}, {1.0f, 0.84f, 0.28f}}};
    for (const GateRow& g : gates) {
        const Entity& e = s.document.scene.entities[g.entity];
        ASSERT_TRUE(e.point_light) << g.entity;
        EXPECT_EQ(e.material.base_color, g.base) << g.entity;
        // Emissive is the base colour times 1.35, checked on the red channel: 1.35 for gold, and
        // 0.2 * 1.35 = 0.27 for cyan.
        EXPECT_FLOAT_EQ(e.material.emissive[0], 1.35f * g.base[0]) << g.entity;
        EXPECT_EQ(e.point_light->color, g.light) << g.entity;
        EXPECT_FLOAT_EQ(e.point_light->intensity, 14.0f);
        EXPECT_FLOAT_EQ(e.point_light->radius_m, 18.0f);
        EXPECT_EQ(e.transform.position.y, 0.0);
    }
    EXPECT_EQ(s.document.scene.entities[5].transform.position, (DVec3{-50.0, 0.0, -28.0}));
}

// These functions only turn values into text, so the test needs neither the fixture nor a saves
// folder.
TEST(GameplaySavesLines, FormatTheirNumbers) {
    struct SlotRow {
        std::uint64_t bytes;
        const char* cell;
    };
    // Sizes are divided by 1024 and shown with one decimal: 1535 / 1024 = 1.499, shown as 1.5. The
    // unit stays KB for large files, so 1048576 bytes read 1024.0 KB.
    for (const SlotRow& row : {SlotRow{0, "City (0.0 KB)"}, SlotRow{1535, "City (1.5 KB)"},
                               SlotRow{2048, "City (2.0 KB)"}, SlotRow{1048576, "City (1024.0 KB)"}}) {
        SaveSlotSummary slot;
        slot.scene_name = "City";
        slot.file_bytes = row.bytes;
        EXPECT_EQ(save_slot_scene_cell(slot), row.cell);
    }

    TimeTrialTracker trial;
    trial.configure_circuit("Ring Sprint", {TimeTrialGate{}, TimeTrialGate{}, TimeTrialGate{}}, 2);
    // next_gate counts from zero and is shown plus one, so 1 reads "Gate 2/3". The lap already
    // counts from one and is shown as it is.
    trial.next_gate = 1;
    trial.lap = 2;
    trial.lap_time_sec = 12.345f;
    trial.best_lap_sec = 61.0f;
    EXPECT_EQ(time_trial_status_line(trial), "Course: Ring Sprint | Lap 2/2 | Gate 2/3 | Lap: 12.35s | Best: 61.00s");

    jov::JovMatchAnalytics analytics;
    analytics.shots.resize(3);
    analytics.home_xg = 1.256f;
    analytics.away_xg = 0.4f;
    // The shot count is the length of the shots list, whatever the shots contain. The two counts
    // for the top links are passed in by the caller, not taken from the analytics.
    EXPECT_EQ(shot_summary_line(analytics, 5, 0), "Shots Logged: 3 | Home xG: 1.26 | Away xG: 0.40 | Top Links: H:5 / A:0");
    // Players are stored as indices from zero and shown as numbers from one: 0 and 10 become #1
    // and #11.
    EXPECT_EQ(top_pass_link_line(jov::JovPassLink{0, 10, 7, true}, true), "Top Home Link: #1 <-> #11 (7 passes)");
    EXPECT_EQ(top_pass_link_line(jov::JovPassLink{3, 4, 1, false}, false), "Top Away Link: #4 <-> #5 (1 passes)");

    WaveDirector waves;
    waves.wave_number = 3;
    // "Left" is the length of the enemies list; the ids in it play no part in the text.
    waves.enemies = {1, 2};
    waves.total_defeated = 9;
    waves.best_wave = 4;
    EXPECT_EQ(wave_status_line(waves), "Wave 3 | Left: 2 | Defeated: 9 | Best: 4");
}

TEST_F(GameplaySaves, FlashTestsHoldTheShakeAndSetTheFlashes) {
    struct Row {
        float shake;
        float after;
    };
    RenderSettings settings;
    // A damage flash adds 0.45 to the shake and holds the result between 0 and 1: 0.8 gives 1.25
    // and is cut to 1, 0.2 gives 0.65, and -0.6 gives -0.15 and is raised to 0.
    for (const Row row : {Row{0.8f, 1.0f}, Row{0.2f, 0.65f}, Row{-0.6f, 0.0f}}) {
        s.viewport.camera.trauma = row.shake;
        // Cleared for each row, so the 0.9 found afterwards was set by this call and not left by
        // the previous one.
        settings.damage_flash = 0.0f;
        test_damage_flash(&settings, s.viewport.camera);
        EXPECT_FLOAT_EQ(s.viewport.camera.trauma, row.after) << row.shake;
        EXPECT_FLOAT_EQ(settings.damage_flash, 0.9f);
    }
    s.viewport.camera.trauma = 0.5f;
    // The settings pointer may be null: the flash is then skipped but the camera still shakes, 0.5
    // + 0.45 = 0.95.
    test_damage_flash(nullptr, s.viewport.camera);
    EXPECT_FLOAT_EQ(s.viewport.camera.trauma, 0.95f) << "the shake rises without a renderer too";
    test_boost_flash(s.services, &settings);
    EXPECT_FLOAT_EQ(settings.boost_flash, 0.9f);
}

// Each tool has its own minimum: aligning and dropping accept a lone primary selection, the circle
// needs two entities in the multi-selection and distributing needs three. A refusal records no
// undo step, and of the tools here only distributing explains itself with a toast.
TEST_F(GameplaySaves, ArrangeToolsNeedTheirSelectionAndCountWhatMoved) {
    struct Row {
        SceneOperation op;
        std::size_t multi;
        bool primary;
        Language language;
        bool runs;
        const char* toast;
    };
    // With four multi-selected entities and a separate primary one, the drop reports 4, so the
    // primary counts only when the multi-selection is empty. The circle row must stay last,
    // because the check after the loop reads the positions it leaves behind.
    const Row rows[] = {
        {SceneOperation::AlignToGrid, 0, false, Language::English, false, ""},
        {SceneOperation::DropToGround, 0, false, Language::English, false, ""},
        {SceneOperation::ArrangeCircle, 0, false, Language::English, false, ""},
        {SceneOperation::DistributeLinear, 0, false, Language::English, false, "Select 3+ entities (Shift+Click) to distribute"},
        {SceneOperation::DistributeLinear, 2, false, Language::Turkish, false,
         "E\xC5\x9Fit da\xC4\x9F\xC4\xB1tma i\xC3\xA7in Shift+T\xC4\xB1k ile 3+ varl\xC4\xB1k se\xC3\xA7in"},
        {SceneOperation::ArrangeCircle, 0, true, Language::English, false, ""},
        {SceneOperation::AlignToGrid, 0, true, Language::English, true, "Aligned 1 entities to grid"},
        {SceneOperation::DropToGround, 4, true, Language::Turkish, true, "Dropped 4 entities to ground"},
        {SceneOperation::DistributeLinear, 3, false, Language::English, true, "Distributed 3 entities evenly"},
        {SceneOperation::ArrangeCircle, 2, false, Language::English, true, "Arranged 2 entities in circle"},
    };
    for (const Row& row : rows) {
        s.document.scene.clear();
        s.document.multi_selection.clear();
        s.document.selected_entity.reset();
        // Drops the history of earlier rows, so the count after the call is this row's alone: one
        // step if the tool ran, none if it refused.
        forget_undo_steps(s.document);
        s.services.log.toast_text.clear();
        s.language = row.language;
        for (std::size_t i = 0; i < row.multi; ++i) {
            Transform64 at;
            // Squaring the index gives x = 0, 3.3, 13.2 and 29.7, so the gaps grow and an even
            // spread has to move something.
            at.position = DVec3{3.3 * static_cast<double>(i * i), 5.0, 0.7};  // unevenly apart, off the grid
            s.document.multi_selection.push_back(s.document.scene.spawn("M", at));
        }
        Transform64 off_grid;
        off_grid.position = DVec3{0.4, 1.3, -0.6};
        // Spawned after the multi-selection and not added to it, so the primary is an entity of
        // its own.
        if (row.primary) s.document.selected_entity = s.document.scene.spawn("P", off_grid);
        EXPECT_EQ(run_arrange_tool(s.document, s.services, s.viewport, s.language, row.op), row.runs) << int(row.op) << " " << row.multi;
        EXPECT_EQ(undo_steps(s.document), row.runs ? 1u : 0u) << int(row.op) << " " << row.multi;
        EXPECT_EQ(s.services.log.toast_text, row.toast) << int(row.op) << " " << row.multi;
    }
    // The last row: two entities on a 14 m ring around the camera's target.
    for (const std::uint64_t id : s.document.multi_selection) {
        const DVec3 p = s.document.scene.get(id)->transform.position;
        const DVec3 c = s.viewport.camera.target;
        // The distance is taken in x and z only; height plays no part in the ring.
        EXPECT_NEAR(std::hypot(p.x - c.x, p.z - c.z), 14.0, 1e-6);
    }
}

// A kick or a shoot-out started outside the stadium has to load it, which would replace the open
// scene. With unsaved work both calls refuse: without a shell they say so in a toast, with one
// they hand the load to the guard. Once the unsaved mark is cleared, the same start call goes
// through.
TEST_F(GameplaySaves, KicksLoadTheStadiumOnlyOverASavedScene) {
    s.load_template(ProjectTemplate::BlankSandbox);
    set_unsaved(s.document, true);
    EXPECT_EQ(take_penalty_kick(s, nullptr, nullptr), PenaltyKickOutcome::Refused);
    EXPECT_FALSE(start_penalty_shootout(s, nullptr, nullptr));
    EXPECT_EQ(s.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::BlankSandbox));
    EXPECT_EQ(s.services.log.toast_text, "Unsaved scene: save it before the stadium loads for the shoot-out");
    // A refusal must leave nothing half started: the match demo is still off and no kick has been
    // recorded.
    EXPECT_FALSE(s.features.match_demo_enabled);
    EXPECT_TRUE(s.features.shootout.home_kicks.empty());

    // With the studio's shell the load waits behind the unsaved-changes guard.
    StudioShell shell;
    EXPECT_EQ(take_penalty_kick(s, &shell, nullptr), PenaltyKickOutcome::Refused);
    EXPECT_TRUE(s.modals.show_unsaved_guard);
    // The guard remembers the action and which template to load, so the load can go on after the
    // user's answer; until then the current template stays.
    EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
    EXPECT_EQ(shell.guard.pending_template, ProjectTemplate::FootballStadium);
    EXPECT_EQ(s.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::BlankSandbox));

    set_unsaved(s.document, false);
    ASSERT_TRUE(start_penalty_shootout(s, nullptr, nullptr));
    EXPECT_EQ(s.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(s.features.shootout.active);
    EXPECT_EQ(s.services.log.toast_text, "FIFA Penalty Shootout Started!");
}

TEST_F(GameplaySaves, KicksMarkTheBallAndAnnounceTheWinnerOnce) {
    // Starting from another template makes the first kick load the stadium itself. The scene
    // carries no unsaved mark, so that load is not refused.
    s.load_template(ProjectTemplate::CharacterShowcase);
    set_unsaved(s.document, false);
    RenderSettings settings;
    const RendererLink link{nullptr, &settings, nullptr};
    // A reference into the state, so the loop condition sees each kick's result without reading it
    // again.
    jov::JovPenaltyShootout& so = s.features.shootout;
    std::size_t kicks = 0;
    // The limit of 40 ends the loop if no winner emerges; the check for a decision after it then
    // fails instead of the test hanging.
    while (!so.decided && kicks < 40) {
        // Floating texts and flashes are emptied before each kick, so exactly one text and one
        // fresh flash can be expected. Decals are left to pile up, so their number is noted first
        // and compared with one more.
        s.gameplay.floating_texts = FloatingTextSystem{};
        settings.boost_flash = settings.damage_flash = 0.0f;
        const std::size_t decals = s.gameplay.decals.marks().size();
        const PenaltyKickOutcome outcome = take_penalty_kick(s, nullptr, &link);
        ++kicks;
        ASSERT_NE(outcome, PenaltyKickOutcome::Refused);
        ASSERT_NE(outcome, PenaltyKickOutcome::AlreadyDecided);
        EXPECT_EQ(s.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_TRUE(s.features.match_demo_enabled);
        ASSERT_EQ(s.gameplay.decals.marks().size(), decals + 1);
        const DecalMark& mark = s.gameplay.decals.marks().back();
        const Vec3 ball = s.features.tactics_sim.frame.ball_position;
        // The mark takes x and z from the ball's position in the simulation frame after the kick,
        // but its height is fixed at 0.04.
        EXPECT_EQ(mark.position, (DVec3{ball.x, 0.04, ball.z}));
        EXPECT_EQ(mark.kind, DecalKind::PalePaint);
        EXPECT_FLOAT_EQ(mark.size, 1.4f);
        ASSERT_EQ(s.gameplay.floating_texts.items().size(), 1u);
        const bool scored = outcome == PenaltyKickOutcome::Scored;
        EXPECT_EQ(s.gameplay.floating_texts.items()[0].text, scored ? "PENALTY GOAL!!" : "SAVED!!");
        // A goal drives the boost flash to 0.85, a save drives the damage flash to 0.55; only the
        // one that belongs to the outcome is checked.
        EXPECT_FLOAT_EQ(scored ? settings.boost_flash : settings.damage_flash, scored ? 0.85f : 0.55f);
    }
    ASSERT_TRUE(so.decided);
    // Each kick is recorded once, in the list of one side, so both lists together must equal the
    // number of calls.
    EXPECT_EQ(so.home_kicks.size() + so.away_kicks.size(), kicks);
    const std::string winner = so.winner == 0 ? "SHOOTOUT WINNER: HOME!" : "SHOOTOUT WINNER: AWAY!";
    EXPECT_EQ(s.services.log.toast_text, winner);

    // Pressed again: no kick, no mark, no feedback; only the winner again.
    s.services.log.toast_text.clear();
    s.gameplay.floating_texts = FloatingTextSystem{};
    const std::size_t decals = s.gameplay.decals.marks().size();
    settings.damage_flash = 0.0f;
    EXPECT_EQ(take_penalty_kick(s, nullptr, &link), PenaltyKickOutcome::AlreadyDecided);
    EXPECT_EQ(s.services.log.toast_text, winner);
    EXPECT_EQ(s.gameplay.decals.marks().size(), decals);
    EXPECT_TRUE(s.gameplay.floating_texts.items().empty());
    EXPECT_EQ(settings.damage_flash, 0.0f);
    EXPECT_EQ(so.home_kicks.size() + so.away_kicks.size(), kicks);
}

TEST_F(GameplaySaves, WavesStartAroundTheCameraAndStopCleanly) {
    s.document.scene.clear();
    s.viewport.camera.target = DVec3{12.0, 3.0, -8.0};
    start_wave_survival(s.services, s.gameplay, s.viewport, s.language);
    EXPECT_TRUE(s.gameplay.waves.active);
    // The centre takes x and z from the camera's target and puts height at 0, so the target's 3 is
    // dropped.
    EXPECT_EQ(s.gameplay.waves.center, (DVec3{12.0, 0.0, -8.0}));
    EXPECT_FLOAT_EQ(s.gameplay.waves.spawn_radius_m, 28.0f);
    EXPECT_EQ(s.services.log.toast_text, "Wave Survival Active! (Press Play to engage)");
    // The wave is spawned by hand because starting only arms the director. It must yield at least
    // one enemy, or the removal check below would pass over an empty list.
    ASSERT_GT(s.gameplay.waves.spawn_wave_entities(s.document.scene, DVec3{}), 0);
    // Copied before the stop, so the ids can still be looked up whatever the stop does to the
    // director's own list.
    const std::vector<std::uint64_t> enemies = s.gameplay.waves.enemies;
    stop_wave_survival(s.document, s.services, s.gameplay);
    EXPECT_FALSE(s.gameplay.waves.active);
    for (const std::uint64_t id : enemies) EXPECT_EQ(s.document.scene.get(id), nullptr) << id;

    s.gameplay.time_trial.configure_circuit("C", {TimeTrialGate{}}, 1);
    s.language = Language::Turkish;
    // The language is Turkish here, yet the expected toast is the same English text: this message
    // does not change with the language.
    restart_time_trial(s.services, s.gameplay, s.language);
    EXPECT_TRUE(s.gameplay.time_trial.running);
    EXPECT_EQ(s.services.log.toast_text, "Time-Trial GO!");
}

}  // namespace
}  // namespace quor::editor
