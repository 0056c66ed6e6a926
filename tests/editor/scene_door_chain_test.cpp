// Every command of the palette and every key of the studio's key table, run as a user runs them from a saved scene in
// each mode where they are offered, passes the scene's one door (tests/editor/scene_door_check.h): the scene changed
// exactly when there is one undo step and the unsaved mark, undo brings back what was there, stop brings back the
// scene of before play, and what a save writes opens as the scene the editor shows. The commands are walked from the
// tables the studio walks, so a new one is walked with the others; with the door shut for one command, the walk
// names it. The running game (a visual script moving an entity every tick, the demo match with its goals) changes the
// scene beside the history: after any command and the game's frames the history holds the user's steps alone, and
// the first undo is the user's. What the old scene ran (a choreography, a goal and its replay, a lab match) stops
// with every way another scene arrives, an undo or redo onto another venue too: nothing of it moves the new scene or
// reaches its file.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/commands/command_palette.h"
#include "editor/commands/studio_keys.h"
#include "editor/document/studio_document.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/field_edits.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/street_match_lab.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/gameplay/blueprint.h"
#include "engine/project/build_runner.h"
#include "engine/world/scene_templates.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/scene_arrivals.h"
#include "tests/editor/scene_door_check.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::DoorMode;
using testing::DoorOutcome;

constexpr DoorMode kModes[] = {DoorMode::Edit, DoorMode::Playing, DoorMode::Paused};

/// On Tick -> Move Offset on the entity named `target`: the script moves it 0.25 m along x every frame.
BlueprintGraph ticking_graph(const std::string& target) {
    BlueprintGraph g;
    const std::uint32_t tick = g.add_node(BlueprintNodeKind::OnTick);
    const std::uint32_t move = g.add_node(BlueprintNodeKind::MoveOffset, 0, 0, 0.25f, 0.0f, target);
    g.connect(tick, move);
    return g;
}

class SceneDoorChain : public ::testing::Test {
protected:
    void SetUp() override {
        s.language = Language::English;
        fs::create_directories(folder);
        // The saved scene every command starts from: the stadium, with its file.
        s.load_template(ProjectTemplate::FootballStadium);
        ASSERT_TRUE(save_project_file(s, base, nullptr));
        services.shell = &shell;
        services.build_runner = &runner;
        services.reload_shaders = [](std::string* error) {
            *error = "no renderer";
            return false;
        };
        services.choose_project_folder = [] {};
    }

    /// Back at the saved scene: no history, nothing unsaved, edit mode, nothing parked.
    void back_at_saved_scene() {
        ASSERT_TRUE(load_project_file(s, base, nullptr));
        shell.guard = UnsavedChangesGuard{};
        s.modals = ProjectModalsView{};
        s.palette.open = false;
        ASSERT_FALSE(can_undo(s.document));
        ASSERT_FALSE(unsaved(s.document));
    }

    /// `frames` edit frames of the running game: the script's ticks, the demo match, the venue's behaviours, and every
    /// 20th frame a goal of the demo match's own (which fires the script's goal event, the stadium's light pulse).
    void run_game(int frames) {
        for (int i = 0; i < frames; ++i) {
            s.run_frame(testing::frame_of(1.0f / 30.0f));
            if (i % 20 == 19) s.trigger_goal_celebration(i % 40 == 19, nullptr, false);
        }
    }

    /// Runs `command` named `name` from the saved scene with the ticking script and the demo match running, then
    /// the game's frames: they add no step, take none away and keep redo, and the first undo takes back the
    /// command's step to the scene it found. Answers whether the command recorded a step.
    bool expect_users_steps_alone(const std::string& name, const std::function<void()>& command) {
        SCOPED_TRACE(name);
        back_at_saved_scene();
        s.gameplay.blueprint = ticking_graph(s.document.scene.entities.front().name);
        const std::string before = s.document.scene.to_json_pretty();
        command();
        if (!s.modals.show_unsaved_guard && shell.guard.pending_action != PendingDirtyAction::None)
            execute_pending_dirty_action(s, shell);
        const std::size_t steps = undo_steps(s.document);
        const std::size_t redo = redo_steps(s.document);
        EXPECT_LE(steps, 1u) << name << ": one command, one step at most";
        run_game(30);
        EXPECT_EQ(undo_steps(s.document), steps) << name << ": the running game changed the history";
        EXPECT_EQ(redo_steps(s.document), redo) << name << ": the running game changed the redo steps";
        if (steps != 1 || s.document.play_state != 0) return false;
        s.undo();
        EXPECT_EQ(s.document.scene.to_json_pretty(), before) << name << ": the first undo is not the command's";
        return true;
    }

    /// The palette's rows as the palette builds them now (their actions hold this frame's references).
    std::vector<PaletteEntry> palette_rows() { return build_palette_rows(s, services); }

    EditorState s;
    /// Another studio, started on the city, that opens what the checked one saves.
    EditorState viewer;
    StudioShell shell;
    ProjectBuildRunner runner;
    PaletteServices services;
    const fs::path folder = testing::test_home() / "scene-door";
    const fs::path base = folder / "saved.quorscene";
    const fs::path scratch = folder / "written.quorscene";
};

TEST_F(SceneDoorChain, EveryPaletteCommandInEveryModePassesTheDoor) {
    back_at_saved_scene();
    const std::size_t rows = palette_rows().size();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        for (const DoorMode mode : kModes) {
            back_at_saved_scene();
            std::vector<PaletteEntry> now = palette_rows();
            if (i >= now.size()) break;
            const PaletteEntry row = now[i];
            const DoorOutcome outcome =
                testing::expect_through_door_in(s, shell, "palette: " + row.label, mode, scratch, viewer,
                                                [&] { row.action(); });
            changed += outcome == DoorOutcome::Changed ? 1 : 0;
        }
    }
    EXPECT_GT(rows, 100u);
    EXPECT_GT(changed, 40u) << "the walk reached the commands that change the scene";
}

TEST_F(SceneDoorChain, EveryKeyOfTheKeyTableInEveryModeWhereItAnswersPassesTheDoor) {
    std::size_t changed = 0;
    std::size_t walked = 0;
    for (const StudioKeyRow& row : studio_key_rows()) {
        for (const DoorMode mode : kModes) {
            const std::uint8_t bit = mode == DoorMode::Edit ? kKeyEdit : mode == DoorMode::Playing ? kKeyPlaying : kKeyPaused;
            if ((row.modes & bit) == 0) continue;
            back_at_saved_scene();
            StudioKeyPress key;
            key.name = row.key;
            key.command = row.command == ModifierKey::Held;
            ++walked;
            const std::string name = std::string("key ") + (key.command ? "Ctrl+" : "") + std::string(row.key);
            const DoorOutcome outcome = testing::expect_through_door_in(
                s, shell, name, mode, scratch, viewer, [&] { apply_studio_key(s, shell, key, nullptr); });
            changed += outcome == DoorOutcome::Changed ? 1 : 0;
        }
    }
    EXPECT_GT(walked, 60u);
    EXPECT_GT(changed, 8u) << "the walk reached the keys that change the scene";
}

// The walk's check fails, naming the command, when the command's change does not pass the door: here the first
// palette command that changes the scene, run with the door held shut around it (as if the command changed the scene
// beside it).
TEST_F(SceneDoorChain, ACommandRunBesideTheDoorIsNamed) {
    back_at_saved_scene();
    std::string label;
    for (const PaletteEntry& row : palette_rows()) {
        back_at_saved_scene();
        const std::string before = s.document.scene.to_json_pretty();
        const std::vector<PaletteEntry> now = palette_rows();
        const auto again = std::find_if(now.begin(), now.end(), [&](const PaletteEntry& r) { return r.label == row.label; });
        ASSERT_NE(again, now.end());
        again->action();
        if (shell.guard.pending_action == PendingDirtyAction::None && undo_steps(s.document) == 1 &&
            s.document.scene.to_json_pretty() != before) {
            label = row.label;
            break;
        }
    }
    ASSERT_FALSE(label.empty());
    back_at_saved_scene();
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        const std::vector<PaletteEntry> now = palette_rows();
        for (const PaletteEntry& row : now) {
            if (row.label != label) continue;
            testing::expect_through_door(s, shell, "palette: " + row.label, [&] {
                // Taken with the scene, as a change under way that records nothing.
                take_with_scene(s.document, row.action);
            });
        }
    }
    bool named = false;
    for (int i = 0; i < failures.size(); ++i) {
        const std::string message = failures.GetTestPartResult(i).message();
        named = named || (message.find("palette: " + label) != std::string::npos &&
                          message.find("changed the scene without one undo step") != std::string::npos);
    }
    EXPECT_TRUE(named) << label << " was not named";
}

// One user step, then 60 frames of a script that moves an entity every tick: the scene changed beside the history
// and is marked unsaved, yet the history holds the user's step alone; the first undo takes it back to the scene it
// found, and the game's frames after it keep the redo step.
TEST_F(SceneDoorChain, TheRunningGameChangesTheSceneBesideTheHistory) {
    back_at_saved_scene();
    const std::uint64_t target = s.document.scene.entities.front().id;
    s.gameplay.blueprint = ticking_graph(s.document.scene.entities.front().name);
    const std::string before = s.document.scene.to_json_pretty();
    const WeatherKind weather = s.document.scene.environment.weather;
    StudioKeyPress key;
    key.name = "T";  // the next weather: the user's step
    apply_studio_key(s, shell, key, nullptr);
    ASSERT_EQ(undo_steps(s.document), 1u);
    const WeatherKind chosen = s.document.scene.environment.weather;
    ASSERT_NE(chosen, weather);
    const double x = s.document.scene.get(target)->transform.position.x;
    run_game(60);
    EXPECT_DOUBLE_EQ(s.document.scene.get(target)->transform.position.x, x + 60 * 0.25) << "the script ran every frame";
    EXPECT_EQ(undo_steps(s.document), 1u) << "the script's moves are no steps";
    EXPECT_FALSE(can_redo(s.document));
    EXPECT_TRUE(unsaved(s.document));
    s.undo();
    EXPECT_EQ(s.document.scene.to_json_pretty(), before) << "the first undo takes back the user's change";
    EXPECT_EQ(s.document.scene.environment.weather, weather);
    run_game(60);
    EXPECT_FALSE(can_undo(s.document));
    EXPECT_EQ(redo_steps(s.document), 1u) << "the game's frames keep the redo step";
    s.redo();
    EXPECT_EQ(s.document.scene.environment.weather, chosen);

    // From the saved scene: the script's entity edits mark the scene unsaved; the demo match alone (players, ball,
    // goals and the venue's light pulse on the floodlights its celebration holds) marks nothing, and a press of a
    // control that changes nothing stays clean.
    back_at_saved_scene();
    s.gameplay.blueprint = ticking_graph(s.document.scene.entities.front().name);
    run_game(60);
    EXPECT_FALSE(can_undo(s.document));
    EXPECT_TRUE(unsaved(s.document)) << "the script's entity edits mark the scene unsaved";
    back_at_saved_scene();
    const std::string still = s.document.scene.to_json_pretty();
    begin_gesture(s.document);  // a click on a value: the control becomes active and lets go, nothing changed
    run_game(60);
    ASSERT_NE(s.document.scene.to_json_pretty(), still) << "the demo match moved the players meanwhile";
    EXPECT_FALSE(end_gesture(s.document));
    EXPECT_FALSE(can_undo(s.document)) << "a press that changed nothing is no step";
    EXPECT_FALSE(unsaved(s.document)) << "the demo match marks nothing";
    EXPECT_EQ(window_title_string(s, shell).find(" *"), std::string::npos);
}

// Every palette command and every key of the key table, run in edit mode while the script ticks and the demo match
// plays: the game's frames after it leave the history as the command left it, and the first undo is the command's.
TEST_F(SceneDoorChain, WithTheGameRunningTheHistoryHoldsTheUsersStepsAlone) {
    back_at_saved_scene();
    const std::size_t rows = palette_rows().size();
    std::size_t stepped = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        back_at_saved_scene();
        const std::vector<PaletteEntry> now = palette_rows();
        if (i >= now.size()) break;
        const std::string label = now[i].label;
        stepped += expect_users_steps_alone("palette: " + label, [&] {
            const std::vector<PaletteEntry> again = palette_rows();
            if (i < again.size()) again[i].action();
        }) ? 1 : 0;
    }
    for (const StudioKeyRow& row : studio_key_rows()) {
        if ((row.modes & kKeyEdit) == 0) continue;
        StudioKeyPress key;
        key.name = row.key;
        key.command = row.command == ModifierKey::Held;
        const std::string name = std::string("key ") + (key.command ? "Ctrl+" : "") + std::string(row.key);
        stepped += expect_users_steps_alone(name, [&] { apply_studio_key(s, shell, key, nullptr); }) ? 1 : 0;
    }
    EXPECT_GT(stepped, 40u) << "the walk reached the commands that record a step";
}

/// Where every entity of the scene stands: one line per entity (id, name, position, rotation, scale).
std::string entity_poses(const Scene& scene) {
    std::ostringstream out;
    out.precision(17);
    for (const Entity& e : scene.entities) {
        const Transform64& t = e.transform;
        out << e.id << " " << e.name << ": " << t.position.x << " " << t.position.y << " " << t.position.z << " | "
            << t.rotation.x << " " << t.rotation.y << " " << t.rotation.z << " " << t.rotation.w << " | " << t.scale.x
            << " " << t.scale.y << " " << t.scale.z << "\n";
    }
    return out.str();
}

std::string written_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A choreography launched on the venue (looping), a goal with its replay clip and a lab match over it, then every way
// another scene arrives: the replay, the choreography and the goal's floodlight strobe end, the combo card, the goal's
// lower third and the lab's line go, and with the new scene's own match held still its frames move none of its
// entities, so a save after them writes the file a save wrote at its arrival.
TEST_F(SceneDoorChain, WhatTheOldSceneRanStopsWithEveryWayASceneArrives) {
    const std::vector<testing::SceneArrival> ways = testing::every_scene_arrival(folder);
    for (const testing::SceneArrival& way : ways) {
        SCOPED_TRACE(way.name);
        back_at_saved_scene();
        shell.scene_serial = &s.session.scene_serial;
        way.before(s);
        // The old scene's show: the choreography, a goal raising the lower third, its replay clip, a lab match.
        s.features.broadcast_hud.show_lower_third = false;
        launch_choreography_3d(football_stage(s), "ball_place_freekick", nullptr);
        s.features.choreo_player.loop = true;
        s.trigger_goal_celebration(true, nullptr, false);  // the demo match's own: no step of the user's
        s.features.replay.synthesize_highlight_clip(s.document.scene, 4.0f, 30.0f);
        s.features.replay.start_replay(0.35f, 4.0f);
        run_lab_tab_match(s.features, s.services);
        s.labs->get<labs::StreetMatchModule>().tab.status = {true, "Staged street formation in 3D arena (10)"};
        for (int i = 0; i < 10; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        ASSERT_TRUE(s.features.choreo_player.playing);
        ASSERT_TRUE(s.features.broadcast_hud.show_lower_third);
        ASSERT_NE(s.gameplay.combo.count, 0);

        ASSERT_TRUE(way.go(s, shell));
        EXPECT_FALSE(s.features.replay.playing) << "the replay ended";
        EXPECT_FALSE(s.features.choreo_player.playing) << "the choreography ended";
        EXPECT_EQ(s.gameplay.combo.count, 0) << "the combo card went";
        EXPECT_FALSE(s.features.broadcast_hud.show_lower_third) << "the goal's lower third went down";
        EXPECT_TRUE(s.labs->get<labs::StreetMatchModule>().tab.status.text.empty()) << "the lab's line went";

        // The new scene's match held still: nothing the old scene ran moves an entity or reaches the file. Open JOV
        // over the venue shown keeps its scene, and the goal's floodlight strobe on it ended with the opening.
        s.features.match_demo_enabled = false;
        ASSERT_TRUE(save_project_file(s, scratch, &shell));
        const std::string saved = written_text(scratch);
        const std::string standing = entity_poses(s.document.scene);
        for (int i = 0; i < 45; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        EXPECT_EQ(entity_poses(s.document.scene), standing) << "an entity of the new scene moved";
        EXPECT_FALSE(unsaved(s.document));
        ASSERT_TRUE(save_project_file(s, scratch, &shell));
        EXPECT_EQ(written_text(scratch), saved) << "the save wrote more than the user's edits";
    }
}

/// The user's own floodlight: Tower 1 at their level and glow (one edit), then given a float (another), as the
/// inspector makes them.
constexpr Rgb kUsersGlow{1.5f, 1.25f, 0.75f};

BehaviorComponent users_float() {
    BehaviorComponent bob;
    bob.kind = BehaviorKind::BobFloat;
    bob.speed = 1.1f;
    bob.amplitude = 0.3f;
    return bob;
}

Entity* users_floodlight(Scene& scene) {
    for (Entity& e : scene.entities)
        if (e.name == "Floodlight Tower 1" && e.point_light) return &e;
    return nullptr;
}

void change_the_floodlight(EditorState& s) {
    Entity* tower = users_floodlight(s.document.scene);
    ASSERT_NE(tower, nullptr);
    change_scene(s.document, [&] {
        tower->point_light->intensity = 60.0f;
        tower->material.emissive = kUsersGlow;
    });
    change_scene(s.document, [&] { tower->behavior = users_float(); });
}

/// The name of an entity of `scene` that carries the stadium strobe, empty when none does.
std::string strobing(const Scene& scene) {
    for (const Entity& e : scene.entities)
        if (e.behavior && e.behavior->kind == BehaviorKind::StadiumFloodStrobe) return e.name;
    return {};
}

/// Checks `scene` where the user's floodlight stands in it with their float: it is at their level and glow. Answers
/// whether it stands there.
bool holds_users_floodlight(Scene& scene, const std::string& where) {
    const Entity* tower = users_floodlight(scene);
    if (tower == nullptr || !tower->behavior || tower->behavior->kind != BehaviorKind::BobFloat) return false;
    EXPECT_EQ(tower->behavior, std::optional<BehaviorComponent>(users_float())) << where;
    EXPECT_EQ(tower->point_light->intensity, 60.0f) << where;
    EXPECT_EQ(tower->material.emissive, kUsersGlow) << where;
    return true;
}

/// `file` opened in `viewer` and left to run 200 frames with its match held still: it never strobes, and the user's
/// floodlight, where the file holds it, stays as the user left it.
void expect_opens_without_strobe(EditorState& viewer, const fs::path& file, const std::string& where) {
    ASSERT_TRUE(load_project_file(viewer, file, nullptr)) << where;
    viewer.features.match_demo_enabled = false;
    EXPECT_EQ(strobing(viewer.document.scene), "") << where << ": the file holds the strobe";
    const bool users = holds_users_floodlight(viewer.document.scene, where + ", as written");
    for (int i = 0; i < 200; ++i) viewer.run_frame(testing::frame_of(1.0f / 30.0f));
    EXPECT_EQ(strobing(viewer.document.scene), "") << where << ": the reopened scene strobes";
    if (users) {
        EXPECT_TRUE(holds_users_floodlight(viewer.document.scene, where + ", reopened")) << where;
    }
}

/// Every scene the history holds, visited by undo to the first step and redo back to the last: none strobes, and each
/// that holds the user's floodlight holds it as they left it. Answers whether one held it.
bool history_holds_users_floodlight(EditorState& s, const std::string& where) {
    bool users = false;
    std::size_t steps = 0;
    for (const bool forward : {false, true}) {
        while (forward ? can_redo(s.document) : can_undo(s.document)) {
            if (!s.step_history(forward)) {
                ADD_FAILURE() << where << ": a step did not read back";
                return users;
            }
            const std::string step = where + (forward ? ", redo " : ", undo ") + std::to_string(++steps);
            EXPECT_EQ(strobing(s.document.scene), "") << step << ": a step of the history strobes";
            users = holds_users_floodlight(s.document.scene, step) || users;
        }
    }
    return users;
}

// The user sets Tower 1's level and glow, gives it a float and saves; then a goal (the bridge's "GOAL! Home (+1)"
// or the demo match's own). While the celebration strobes the floodlights, a save writes the user's floodlight,
// never the strobe, and the file reopened never strobes; when it ends, the scene holds the user's floodlight again,
// the goal left no step of its own, and no step of the history strobes.
TEST_F(SceneDoorChain, AGoalsCelebrationGivesTheUsersFloodlightBackAndASaveDuringItWritesTheirs) {
    struct Goal {
        const char* name;
        std::function<void(EditorState&)> score;
    };
    const Goal goals[] = {
        {"the bridge's goal", [](EditorState& s) { s.trigger_goal_celebration(true, nullptr, true); }},
        {"the demo match's goal", [](EditorState& s) { s.trigger_goal_celebration(false, nullptr, false); }},
    };
    const fs::path users_file = folder / "floodlight.quorscene";
    for (const Goal& goal : goals) {
        SCOPED_TRACE(goal.name);
        back_at_saved_scene();
        change_the_floodlight(s);
        ASSERT_TRUE(save_project_file(s, users_file, &shell));
        goal.score(s);
        for (int i = 0; i < 10; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        ASSERT_EQ(strobing(s.document.scene), "Floodlight Tower 1");
        ASSERT_NE(users_floodlight(s.document.scene)->point_light->intensity, 60.0f) << "the strobe runs";
        ASSERT_TRUE(save_project_file(s, users_file, &shell));
        expect_opens_without_strobe(viewer, users_file, "saved during the celebration");

        for (int i = 0; i < 200 && s.features.celebration_time_left > 0.0f; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        ASSERT_EQ(s.features.celebration_time_left, 0.0f);
        EXPECT_EQ(strobing(s.document.scene), "");
        EXPECT_TRUE(holds_users_floodlight(s.document.scene, "after the celebration"));
        ASSERT_TRUE(save_project_file(s, users_file, &shell));
        expect_opens_without_strobe(viewer, users_file, "saved after the celebration");
        EXPECT_EQ(undo_steps(s.document), 2u) << "the user's two edits, no step of the goal's";
        history_holds_users_floodlight(s, "the history");
        EXPECT_TRUE(holds_users_floodlight(s.document.scene, "redone to the last step"));
    }
}

// The same floodlight and a goal; while the celebration strobes the floodlights, the user edits the scene (an edit of
// another entity, a palette command, a drag of another entity). When the celebration has ended, the undo of that edit
// and the redo after it bring back the user's floodlight, never the strobe: the edit's step holds the scene as the
// user left it, as a save does.
TEST_F(SceneDoorChain, AnEditDuringAGoalsCelebrationRecordsTheUsersFloodlightInItsStep) {
    struct Edit {
        const char* name;
        std::function<void()> run;
    };
    const auto other = [this]() -> Entity& {
        for (Entity& e : s.document.scene.entities)
            if (e.name.find("Floodlight") == std::string::npos && e.persistent) return e;
        return s.document.scene.entities.front();
    };
    const Edit edits[] = {
        {"a rename of another entity", [&] { change_scene(s.document, [&] { other().name = "Renamed in the strobe"; }); }},
        {"the palette's spawn", [&] {
             for (const PaletteEntry& row : palette_rows())
                 if (row.label == "Spawn Neon Point Light") row.action();
         }},
        {"a drag of another entity", [&] {
             begin_gesture(s.document);
             other().transform.position.x += 3.0;
             gesture_moved(s.document);
             end_gesture(s.document);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        back_at_saved_scene();
        s.features.match_demo_enabled = false;
        change_the_floodlight(s);
        s.trigger_goal_celebration(true, nullptr, true);
        for (int i = 0; i < 10; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        ASSERT_EQ(strobing(s.document.scene), "Floodlight Tower 1");
        const std::size_t steps = undo_steps(s.document);
        edit.run();
        ASSERT_EQ(undo_steps(s.document), steps + 1) << "the edit is one step";
        for (int i = 0; i < 200 && s.features.celebration_time_left > 0.0f; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        ASSERT_EQ(s.features.celebration_time_left, 0.0f);
        ASSERT_TRUE(holds_users_floodlight(s.document.scene, "after the celebration"));
        s.undo();
        EXPECT_EQ(strobing(s.document.scene), "") << "the undo brought the strobe back";
        EXPECT_TRUE(holds_users_floodlight(s.document.scene, "undone"));
        s.redo();
        EXPECT_EQ(strobing(s.document.scene), "") << "the redo brought the strobe back";
        EXPECT_TRUE(holds_users_floodlight(s.document.scene, "redone"));
        for (int i = 0; i < 30; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        EXPECT_EQ(strobing(s.document.scene), "") << "the floodlight strobes again after the undo and redo";
    }
}

/// Whether an entity of the scene shown, or of a scene of its history (visited by undo to the first step and redo back
/// to the last), is named `name`.
bool scene_or_history_names(EditorState& s, const std::string& name) {
    const auto names = [&s, &name] {
        const EntityList& list = s.document.scene.entities;
        return std::any_of(list.begin(), list.end(), [&name](const Entity& e) { return e.name == name; });
    };
    bool found = names();
    while (can_undo(s.document) && s.step_history(false)) found = names() || found;
    while (can_redo(s.document) && s.step_history(true)) found = names() || found;
    return found;
}

// The user renames a player inline (F2, a name typed), then gives the keyboard to the palette and closes it, so the
// field stays open without the keyboard; then a way that replaces the scene without asking (Ctrl+Z or Ctrl+Shift+Z
// beside a step onto another venue, the palette's quick load). The typed name is never dropped with the scene: it goes
// in as the user's own step first, as an edit under way does, so the scene shown or its history holds it, and no field
// holds text afterwards.
TEST_F(SceneDoorChain, ASceneReplacedWithoutTheGuardKeepsTheNameTypedIntoTheRename) {
    struct Way {
        const char* name;
        std::function<void()> before;
        std::function<void()> go;
    };
    const auto key = [this](std::string_view name, bool shift) {
        StudioKeyPress press;
        press.name = name;
        press.command = true;
        press.shift = shift;
        apply_studio_key(s, shell, press, nullptr);
    };
    const Way ways[] = {
        {"Ctrl+Z with the cage's load the step before", [this] { s.load_template_as_undo_step(ProjectTemplate::FiveVsFiveCage); },
         [&] { key("Z", false); }},
        {"Ctrl+Shift+Z with the cage's load to redo",
         [this] {
             s.load_template_as_undo_step(ProjectTemplate::FiveVsFiveCage);
             s.step_history(false);
         },
         [&] { key("Z", true); }},
        {"the palette's quick load", [this] { ASSERT_TRUE(s.quick_save_slot("quicksave")); },
         [this] {
             for (const PaletteEntry& row : palette_rows())
                 if (row.label.starts_with("Quick-Load Full Game Slot")) row.action();
         }},
    };
    const std::string typed = "Keeper Typed 7";
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        back_at_saved_scene();
        way.before();
        ASSERT_TRUE(s.document.scene.active_player_entity().has_value());
        s.select_single(s.document.scene.active_player_entity());
        key("F2", false);
        ASSERT_TRUE(s.hierarchy.rename_entity.has_value());
        s.hierarchy.rename_buffer = typed;
        s.hierarchy.rename_focus_pending = false;
        open_command_palette(s);
        s.palette.open = false;
        ASSERT_TRUE(field_text_held(s));
        way.go();
        EXPECT_FALSE(field_text_held(s));
        EXPECT_TRUE(scene_or_history_names(s, typed)) << "the typed name went with the scene";
    }
}

// Play and Stop replace the scene too. A name typed before Play goes into the edit scene and stays there after Stop;
// one typed in play goes with play's scene, and never lands on the edit scene's entity of the same id afterwards.
TEST_F(SceneDoorChain, ANameTypedBeforePlayStaysAndOneTypedInPlayGoesWithIt) {
    const auto toggle_play = [this] {
        for (const PaletteEntry& row : palette_rows())
            if (row.label == "Toggle Play / Stop Simulation") row.action();
    };
    const auto type_into_rename = [this](const std::string& name) {
        StudioKeyPress f2;
        f2.name = "F2";
        s.select_single(s.document.scene.active_player_entity());
        apply_studio_key(s, shell, f2, nullptr);
        ASSERT_TRUE(s.hierarchy.rename_entity.has_value());
        s.hierarchy.rename_buffer = name;
        s.hierarchy.rename_focus_pending = false;
        ASSERT_TRUE(field_text_held(s));
    };
    const auto edit_scene_names = [this](const std::string& name) {
        const EntityList& list = edit_scene(s.document).entities;
        return std::any_of(list.begin(), list.end(), [&name](const Entity& e) { return e.name == name; });
    };
    back_at_saved_scene();
    ASSERT_TRUE(s.document.scene.active_player_entity().has_value());
    type_into_rename("Typed Before Play");
    toggle_play();
    ASSERT_NE(s.document.play_state, 0);
    EXPECT_FALSE(field_text_held(s)) << "the rename stayed open into play";
    EXPECT_TRUE(edit_scene_names("Typed Before Play"));
    const std::size_t steps = undo_steps(s.document);

    type_into_rename("Typed In Play");
    toggle_play();
    ASSERT_EQ(s.document.play_state, 0);
    EXPECT_FALSE(field_text_held(s)) << "a rename typed in play stayed open over the edit scene";
    EXPECT_TRUE(edit_scene_names("Typed Before Play")) << "the name typed before play was lost with play";
    EXPECT_FALSE(edit_scene_names("Typed In Play"));
    EXPECT_EQ(undo_steps(s.document), steps) << "play's rename became a step of the edit scene";
    EXPECT_TRUE(unsaved(s.document));
}

// The same floodlight, a goal, a save during the celebration, then every way another scene arrives while it strobes:
// the file holds the user's floodlight, the scene kept (the football project opened over the venue shown) gets it
// back, the scene a step of the history took away keeps it there, and nothing of what arrives or of the history
// strobes afterwards, nor does what a save then writes.
TEST_F(SceneDoorChain, AGoalsCelebrationLeavesNothingLentWithEveryWayASceneArrives) {
    const std::vector<testing::SceneArrival> ways = testing::every_scene_arrival(folder);
    const fs::path during = folder / "during.quorscene";
    std::size_t found_again = 0;
    for (const testing::SceneArrival& way : ways) {
        SCOPED_TRACE(way.name);
        back_at_saved_scene();
        shell.scene_serial = &s.session.scene_serial;
        change_the_floodlight(s);
        way.before(s);
        s.trigger_goal_celebration(true, nullptr, true);
        for (int i = 0; i < 10; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        const bool lent = users_floodlight(s.document.scene) != nullptr;
        if (lent) { ASSERT_EQ(strobing(s.document.scene), "Floodlight Tower 1"); }
        ASSERT_TRUE(save_project_file(s, during, &shell));
        expect_opens_without_strobe(viewer, during, "saved during the celebration");

        ASSERT_TRUE(way.go(s, shell));
        s.features.match_demo_enabled = false;  // no goal of the new scene's own match
        for (int i = 0; i < 160; ++i) s.run_frame(testing::frame_of(1.0f / 30.0f));
        EXPECT_EQ(strobing(s.document.scene), "") << "the scene shown strobes";
        bool users = holds_users_floodlight(s.document.scene, "the scene shown");
        users = history_holds_users_floodlight(s, "its history") || users;
        if (lent && users) ++found_again;
        const fs::path after = folder / "after.quorscene";
        ASSERT_TRUE(save_project_file(s, after, &shell));
        expect_opens_without_strobe(viewer, after, "saved after the arrival");
    }
    EXPECT_GE(found_again, 2u) << "the scene kept and the one a step took away were met again";
}

}  // namespace
}  // namespace quor::editor
