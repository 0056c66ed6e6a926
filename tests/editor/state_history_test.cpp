// Construction, the log, toasts, profiler rings, undo and redo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/studio_log.h"
#include "editor/document/studio_document.h"
#include "engine/components/builtin_catalog.h"
#include "engine/core/home_folder.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/one_float_type.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

TEST(EditorConstruction, OpensOnTheCityTemplateWithCleanHistoryAndReadyLine) {
    EditorState state;
    EXPECT_EQ(state.document.play_state, 0);
    EXPECT_EQ(state.document.current_template, 0);
    EXPECT_EQ(state.language, Language::Turkish);
    EXPECT_FALSE(can_undo(state.document));
    EXPECT_FALSE(can_redo(state.document));
    EXPECT_FALSE(unsaved(state.document));
    EXPECT_FALSE(state.document.play_snapshot.has_value());
    ASSERT_EQ(state.services.log.lines.size(), 2u);
    EXPECT_EQ(state.services.log.lines[0].rfind("QuorGameStudio 4.92.5 ready", 0), 0u);
    EXPECT_EQ(state.services.log.lines[1].rfind("Şablon yüklendi: ", 0), 0u);
    EXPECT_EQ(state.services.log.toast_text, state.services.log.lines[1]);
    EXPECT_FLOAT_EQ(state.services.log.toast_time_left, 3.2f);
    EXPECT_NE(state.services.assets.get("terrain_basin"), nullptr);
    EXPECT_EQ(state.viewport.bookmarks[0].label, "1: Hero Street");
    EXPECT_EQ(state.session.export_dir, testing::test_home() / "Documents" / "QuorGameStudio" / "Exports");
    EXPECT_EQ(state.modals.new_project_folder, (testing::test_home() / "Documents" / "QuorGameStudio" / "Projects").string());
    // Sample score kept by the city load, defaults of the studio's own fields.
    EXPECT_EQ(state.features.match_score.home, 2);
    EXPECT_EQ(state.features.match_score.away, 1);
    EXPECT_EQ(state.gameplay.weather_schedule.size(), 4u);
    EXPECT_EQ(state.gameplay.trail_points.capacity(), StudioGameplay::trail_capacity);
    EXPECT_EQ(state.gameplay.sfx_waveform.size(), 96u);
    EXPECT_EQ(state.gameplay.loot_seed, 0x04202027u);
    // The selection holds the city's player, when it has one.
    EXPECT_EQ(state.document.selected_entity, state.document.scene.active_player_entity());
}

TEST(EditorLog, KeepsTheNewest160LinesNewestFirst) {
    EditorState state;
    state.services.log.lines.clear();
    for (int i = 0; i < 161; ++i) state.log("line " + std::to_string(i));
    ASSERT_EQ(state.services.log.lines.size(), 160u);
    EXPECT_EQ(state.services.log.lines.front(), "line 160");
    EXPECT_EQ(state.services.log.lines.back(), "line 1");
}

TEST(EditorToast, ReplacesTheShownToastAndLogsOneEntry) {
    EditorState state;
    state.services.log.lines.clear();
    state.toast("first");
    state.services.log.toast_time_left = 1.0f;
    state.toast("two\nlines");
    // A line break in the text (a name from outside) is shown, never a second line.
    EXPECT_EQ(state.services.log.toast_text, "two?lines");
    EXPECT_FLOAT_EQ(state.services.log.toast_time_left, 3.2f);
    ASSERT_EQ(state.services.log.lines.size(), 2u);
    EXPECT_EQ(state.services.log.lines.front(), "two?lines");
    // The frame counts the toast down and stops at zero.
    EditorFrameInput in;
    in.raw_frame_time = 0.05f;
    for (int i = 0; i < 70; ++i) state.run_frame(in);
    EXPECT_EQ(state.services.log.toast_time_left, 0.0f);
}

// A toast the studio writes in both languages shows in the language it is switched to while the toast shows; the
// log keeps the line as it was written. Every template's load, and the other state toasts, over both languages.
TEST(EditorToast, FollowsALanguageSwitchWhileItShows) {
    EditorState state;
    const StudioLog& log = state.services.log;
    for (std::uint8_t t = 0; t < kProjectTemplateCount; ++t) {
        const auto tpl = static_cast<ProjectTemplate>(t);
        const std::string en = "Template loaded: " + std::string(template_label(tpl, false));
        const std::string tr = "Şablon yüklendi: " + std::string(template_label(tpl, true));
        for (const Language written : {Language::Turkish, Language::English}) {
            SCOPED_TRACE(std::to_string(t) + (is_turkish(written) ? " tr" : " en"));
            state.language = written;
            state.load_template(tpl);
            EXPECT_EQ(log.toast_text, is_turkish(written) ? tr : en);
            EXPECT_EQ(log.lines.front(), log.toast_text);
            EXPECT_EQ(log.toast_in(false), en);
            EXPECT_EQ(log.toast_in(true), tr);
        }
    }
    // Play mode's toasts and the camera's view presets likewise.
    state.language = Language::Turkish;
    state.enter_play();
    EXPECT_EQ(log.toast_in(false), "Play Mode Active (WASD / Shift / Space / F / C / R / P)");
    EXPECT_EQ(log.toast_in(true), "Oynatma Modu Aktif (WASD / Shift / Space / F / C / R / P)");
    state.stop_play();
    EXPECT_EQ(log.toast_in(false), "Returned to Edit Mode");
    state.set_camera_view_preset(1);
    EXPECT_EQ(log.toast_in(false), "Camera: Top View");
    EXPECT_EQ(log.toast_in(true), "Kamera: Üstten Görünüm (Top)");
    // A toast given once replaces it and shows as it was written in either language.
    state.toast("Camera -> 1: Hero Street");
    EXPECT_EQ(log.toast_in(false), "Camera -> 1: Hero Street");
    EXPECT_EQ(log.toast_in(true), "Camera -> 1: Hero Street");
}

TEST(EditorProfiler, WrapsAfter120Samples) {
    EditorState state;
    state.services.profiler.head = 0;
    for (int i = 0; i < 120; ++i) state.push_profiler_sample(static_cast<float>(i), 0.5f);
    EXPECT_EQ(state.services.profiler.head, 0u);
    state.push_profiler_sample(99.0f, 1.5f);
    EXPECT_EQ(state.services.profiler.frame_ms[0], 99.0f);
    EXPECT_EQ(state.services.profiler.physics_ms[0], 1.5f);
    EXPECT_EQ(state.services.profiler.frame_ms[1], 1.0f);
    EXPECT_EQ(state.services.profiler.head, 1u);
}

// Each edit moves the camera target's entity count by spawning one empty entity.
std::string edit_once(EditorState& state) {
    state.spawn_empty_entity();
    return state.document.scene.to_json_pretty();
}

TEST(EditorUndo, KeepsThe32NewestSnapshots) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    std::vector<std::string> before;  // before[i]: the scene before edit i
    for (int i = 0; i < 40; ++i) {
        before.push_back(state.document.scene.to_json_pretty());
        edit_once(state);
        EXPECT_LE(undo_steps(state.document), 32u);
    }
    EXPECT_EQ(undo_steps(state.document), 32u);
    for (int i = 0; i < 32; ++i) state.undo();
    // Back to the scene before the ninth edit (index 8).
    EXPECT_EQ(state.document.scene.to_json_pretty(), before[8]);
    const std::string now = state.document.scene.to_json_pretty();
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), now);
    EXPECT_EQ(redo_steps(state.document), 32u);
}

TEST(EditorUndo, RedoRules) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    state.language = Language::English;
    const std::string clean = state.document.scene.to_json_pretty();
    const std::string one = edit_once(state);
    edit_once(state);

    // Undo then redo gives back the same text; both mark the scene unsaved and toast.
    set_unsaved(state.document, false);
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), one);
    EXPECT_TRUE(unsaved(state.document));
    EXPECT_EQ(state.services.log.toast_text, "Undone");
    const std::string after_undo = state.document.scene.to_json_pretty();
    state.redo();
    EXPECT_EQ(state.services.log.toast_text, "Redone");
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), after_undo);

    // A new edit empties the redo stack, so redo does nothing.
    edit_once(state);
    EXPECT_FALSE(can_redo(state.document));
    const std::string latest = state.document.scene.to_json_pretty();
    state.redo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), latest);

    // Undo back to the clean scene marks it unsaved all the same: every step taken does.
    state.undo();
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), clean);
    EXPECT_TRUE(unsaved(state.document));
}

// Every successful undo or redo marks the scene unsaved, also one that comes back to the scene the file holds; a
// save clears the mark, and a step that does nothing leaves it.
TEST(EditorUndo, EveryStepTakenMarksTheSceneUnsaved) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    edit_once(state);
    const std::string saved = state.document.scene.to_json_pretty();
    mark_saved(state.document);  // what a save does
    edit_once(state);
    edit_once(state);
    const bool moves[] = {true, true /* back at the saved scene */, true, false, false, false, true, true};
    for (const bool undo : moves) {
        mark_saved(state.document);
        if (undo) state.undo();
        else state.redo();
        EXPECT_TRUE(unsaved(state.document)) << (undo ? "undo" : "redo");
    }
    // Back at the saved scene, still unsaved.
    while (state.document.scene.to_json_pretty() != saved && can_redo(state.document)) state.redo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), saved);
    EXPECT_TRUE(unsaved(state.document));
    // With nothing left to step to, the mark stays as it was.
    while (can_undo(state.document)) state.undo();
    mark_saved(state.document);
    state.undo();
    EXPECT_FALSE(unsaved(state.document));
}

// A template load taken as an undo step goes back to the edit scene before it with its template and its file (the
// scene unsaved, as after every step); redo brings the loaded template back without a file.
TEST(EditorUndo, ATemplateLoadAsOneStepGoesBackToTheSceneBeforeIt) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    state.session.scene_path = "/projects/club/scenes/derby.quorscene";
    const std::string stadium = state.document.scene.to_json_pretty();
    // From play: the step is the edit scene, not play's.
    state.enter_play();
    state.document.scene.spawn("thrown in play", Transform64{});
    state.load_template_as_undo_step(ProjectTemplate::FiveVsFiveCage);
    EXPECT_EQ(state.document.play_state, 0);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_TRUE(state.session.scene_path.empty());
    EXPECT_TRUE(unsaved(state.document));
    ASSERT_EQ(undo_steps(state.document), 1u);
    const std::string cage = state.document.scene.to_json_pretty();

    EXPECT_EQ(state.features.tactics_sim.arena_mode, 1);
    state.features.match_clock = 42.0;

    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), stadium);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(state.session.scene_path, "/projects/club/scenes/derby.quorscene");
    EXPECT_TRUE(unsaved(state.document));
    // The stadium's own match, from kick-off, rather than the cage's going on over it.
    EXPECT_EQ(state.features.tactics_sim.arena_mode, 0);
    EXPECT_EQ(state.features.match_clock, 0.0);
    EXPECT_TRUE(state.features.match_demo_enabled);
    state.redo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), cage);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_TRUE(state.session.scene_path.empty());
    EXPECT_TRUE(unsaved(state.document));
    state.undo();
    EXPECT_EQ(state.session.scene_path, "/projects/club/scenes/derby.quorscene");
    EXPECT_TRUE(unsaved(state.document));
}

// The door sees a change of every part the scene's document is written from and of none it is not: each row changes
// one part of a scene the door has written down (after a step of its own), and a step's undo text is the document as
// the change found it, also where the change edits the description of a data component type the scene uses, and
// where the scene moved beside the door (as the running game moves it) before the change.
TEST(EditorUndo, TheDoorSeesEveryPartOfTheDocumentAndNoOther) {
    const ComponentTypeDesc type = one_float_type("test.door.probe", "Probe");
    ASSERT_TRUE(component_registry()->register_type(type).ok);
    struct Row {
        const char* what;
        std::function<void(Scene&)> change;
        bool step;
        bool undone = true;  ///< undo brings the document back (a type's description stays as registered)
    };
    const Row rows[] = {
        {"the name", [](Scene& s) { s.name += " II"; }, true},
        {"the environment", [](Scene& s) { s.environment.time_of_day_hours += 1.0f; }, true},
        {"the HUD",
         [](Scene& s) {
             HudWidget w;
             w.id = s.hud_canvas.next_id++;
             s.hud_canvas.widgets.push_back(w);
         },
         true},
        {"the visual script", [](Scene& s) { s.blueprint = R"({"name":"Gate"})"; }, true},
        {"an entity", [](Scene& s) { s.entities.front().transform.position.x += 1.0; }, true},
        {"a data component", [](Scene& s) { s.set_field(s.entities.front().id, "test.door.probe", "hp", 7.0); }, true},
        {"a data component type's description",
         [&](Scene&) {
             ComponentTypeDesc wider = type;
             wider.fields.front().max = 50.0;
             ASSERT_TRUE(component_registry()->register_type(wider).ok);
         },
         true, false},
        {"the instance batches", [](Scene& s) { s.instance_batches.push_back(InstanceBatch{}); }, false},
        {"the next id", [](Scene& s) { s.next_id += 5; }, false},
        {"an entity the document leaves out",
         [](Scene& s) { s.get(s.spawn("Streamed", Transform64{}))->persistent = false; }, false},
    };
    for (const bool moved_beside : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (moved_beside ? ", the scene moved beside the door" : ""));
            ASSERT_TRUE(component_registry()->register_type(type).ok);
            StudioDocument d;
            const std::uint64_t first = d.scene.spawn("First", Transform64{});
            ASSERT_TRUE(d.scene.add_component(first, "test.door.probe"));
            ASSERT_TRUE(change_scene(d, [&] { d.scene.spawn("Second", Transform64{}); }));
            if (moved_beside) d.scene.entities.back().transform.position.y += 3.0;
            const std::string before = d.scene.to_json_pretty();
            change_scene(d, [&] { row.change(d.scene); });
            ASSERT_EQ(undo_steps(d), row.step ? 2u : 1u);
            if (!row.step) continue;
            EXPECT_EQ(last_undo_step(d)->scene, before);
            if (!row.undone) continue;
            const std::string after = d.scene.to_json_pretty();
            ASSERT_TRUE(undo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), before);
            ASSERT_TRUE(redo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), after);
            // The scene as this step left it is the next change's start.
            change_scene(d, [&] { d.scene.name = "Next"; });
            EXPECT_EQ(last_undo_step(d)->scene, after);
        }
    }
    EXPECT_TRUE(component_registry()->unregister_type(type.id));
}

// Each step is the document of the scene as its change found it and holds that text with next to nothing to spare,
// however the change comes: on a still scene, right after an undo or a redo, after the scene moved beside the door
// (as the running game moves it), after both, on a scene with or without data components; so is the step an undo or
// a redo leaves on the other side. A change that changes nothing records nothing in each of these, and the next edit
// starts from the scene the last one left.
TEST(EditorUndo, EachStepIsTheDocumentItsChangeFoundAndNoMore) {
    const ComponentTypeDesc type = one_float_type("test.door.tight", "Tight");
    ASSERT_TRUE(component_registry()->register_type(type).ok);
    const auto held_tight = [](const HistoryStep* step) {
        return step && step->scene.capacity() <= std::max<std::size_t>(15, step->scene.size() + step->scene.size() / 64);
    };
    const auto moved_beside = [](StudioDocument& d) { d.scene.entities.back().transform.position.y += 3.0; };
    struct Row {
        const char* what;
        std::function<void(StudioDocument&)> before_the_edit;
    };
    const Row rows[] = {
        {"a still scene", [](StudioDocument&) {}},
        {"right after an undo", [](StudioDocument& d) { ASSERT_TRUE(undo_step(d)); }},
        {"right after a redo",
         [](StudioDocument& d) {
             ASSERT_TRUE(undo_step(d));
             ASSERT_TRUE(redo_step(d));
         }},
        {"the scene moved beside the door", moved_beside},
        {"moved beside the door right after an undo",
         [&](StudioDocument& d) {
             ASSERT_TRUE(undo_step(d));
             moved_beside(d);
         }},
    };
    for (const bool components : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (components ? ", with data components" : ""));
            StudioDocument d;
            for (int i = 0; i < 200; ++i) d.scene.spawn("Entity " + std::to_string(i), Transform64{});
            if (components) {
                ASSERT_TRUE(d.scene.add_component(d.scene.entities.front().id, "test.door.tight"));
            }
            ASSERT_TRUE(change_scene(d, [&] { d.scene.entities.front().transform.position.x += 1.0; }));
            ASSERT_TRUE(change_scene(d, [&] { d.scene.name += " II"; }));
            row.before_the_edit(d);
            if (can_undo(d)) {
                EXPECT_TRUE(held_tight(last_undo_step(d))) << "the step a redo or an undo left";
            }
            const std::string found = d.scene.to_json_pretty();
            EXPECT_FALSE(change_scene(d, [] {}));
            const std::size_t steps = undo_steps(d);
            ASSERT_TRUE(change_scene(d, [&] { d.scene.entities[1].transform.position.z -= 2.0; }));
            ASSERT_EQ(undo_steps(d), steps + 1);
            EXPECT_EQ(last_undo_step(d)->scene, found);
            EXPECT_TRUE(held_tight(last_undo_step(d)));
            const std::string left = d.scene.to_json_pretty();
            ASSERT_TRUE(change_scene(d, [&] { d.scene.entities[2].visible = false; }));
            EXPECT_EQ(last_undo_step(d)->scene, left) << "the next edit starts from the scene the last one left";
            EXPECT_TRUE(held_tight(last_undo_step(d)));
            const std::string last = d.scene.to_json_pretty();
            ASSERT_TRUE(undo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), left);
            ASSERT_TRUE(undo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), found);
            ASSERT_TRUE(redo_step(d));
            ASSERT_TRUE(redo_step(d));
            EXPECT_EQ(d.scene.to_json_pretty(), last);
            EXPECT_EQ(last_undo_step(d)->scene, left) << "the step the redo left";
            EXPECT_TRUE(held_tight(last_undo_step(d)));
        }
    }
    EXPECT_TRUE(component_registry()->unregister_type(type.id));
}

// A chain of changes of every kind a user makes (an edit in place, a spawn, deletes in the middle and at the front, a
// lab's stage placed and placed again, a parent deleted under its children, an entity the document leaves out, one
// it left out written, the name with an entity), each in every situation a change meets (a still scene, right after
// an undo, right after a redo, after the running game moved the scene beside the door and streamed an entity in that
// the document leaves out), with and without data
// components: each step is the document as its change found it, byte for byte, undo and redo bring the exact
// documents back, and the document the door holds after a change is exact (the next change's step is it).
TEST(EditorUndo, EveryKindOfChangeInEverySituationStepsExactDocuments) {
    const ComponentTypeDesc type = one_float_type("test.door.kinds", "Kinds");
    ASSERT_TRUE(component_registry()->register_type(type).ok);
    const auto stage = [](double x) {
        StagingPlan plan;
        plan.clear_tag("Probe");
        for (int i = 0; i < 4; ++i)
            plan.add("Probe " + std::to_string(i), staging_transform({x + i, 0.0, 0.0}, {1.0f, 1.0f, 1.0f}),
                     builtin_mesh(MeshKind::Sphere), MaterialPbr{}, "Probe");
        plan.change(named_pick("Entity 3")).x = x;
        return plan;
    };
    const auto middle = [](Scene& s) { return s.entities[s.entities.size() / 2].id; };
    struct Kind {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Kind kinds[] = {
        {"an edit in place", [](Scene& s) { s.entities[5].transform.position.x += 1.0; }},
        {"a spawn", [](Scene& s) { for (int i = 0; i < 3; ++i) s.spawn("Spawned", Transform64{}); }},
        {"a delete in the middle", [&](Scene& s) { s.remove(middle(s)); }},
        {"a delete of the first", [](Scene& s) { s.remove(s.entities.front().id); }},
        {"a stage", [&](Scene& s) { apply_staging_plan(s, stage(10.0)); }},
        {"the stage again", [&](Scene& s) { apply_staging_plan(s, stage(20.0)); }},
        {"a parent deleted under its children",
         [&](Scene& s) {
             const std::uint64_t parent = middle(s);
             for (std::size_t i = 1; i <= 2; ++i) s.set_parent(s.entities[s.entities.size() / 2 + i].id, parent);
             s.get(parent)->transform.position.y = 4.0;
             s.remove(parent);
         }},
        {"an entity the document leaves out", [](Scene& s) { s.entities[7].persistent = false; }},
        {"one the document left out written (the game's streamed entity, else a name)",
         [](Scene& s) {
             for (Entity& e : s.entities) {
                 if (e.persistent) continue;
                 e.persistent = true;
                 return;
             }
             s.entities.back().name += " W";
         }},
        {"the name with an entity",
         [](Scene& s) {
             s.name += " II";
             s.entities.back().visible = false;
         }},
    };
    struct Situation {
        const char* what;
        std::function<void(StudioDocument&)> before;
    };
    const auto throwaway = [](StudioDocument& d) {
        ASSERT_TRUE(change_scene(d, [&] { d.scene.entities[1].transform.position.z += 1.0; }));
    };
    const Situation situations[] = {
        {"a still scene", [](StudioDocument&) {}},
        {"right after an undo",
         [&](StudioDocument& d) {
             throwaway(d);
             ASSERT_TRUE(undo_step(d));
         }},
        {"right after a redo",
         [&](StudioDocument& d) {
             throwaway(d);
             ASSERT_TRUE(undo_step(d));
             ASSERT_TRUE(redo_step(d));
         }},
        {"after the game moved the scene and streamed an entity in",
         [](StudioDocument& d) {
             d.scene.entities.front().transform.position.y += 0.5;
             d.scene.entities.back().transform.position.y += 0.5;
             d.scene.get(d.scene.spawn("Streamed", Transform64{}))->persistent = false;
         }},
    };
    for (const bool components : {false, true}) {
        for (const Situation& situation : situations) {
            StudioDocument d;
            for (int i = 0; i < 60; ++i) d.scene.spawn("Entity " + std::to_string(i), Transform64{});
            d.scene.entities[9].persistent = false;
            if (components) {
                ASSERT_TRUE(d.scene.add_component(d.scene.entities[2].id, "test.door.kinds"));
                ASSERT_TRUE(d.scene.add_component(d.scene.entities[40].id, "test.door.kinds"));
            }
            ASSERT_TRUE(change_scene(d, [&] { d.scene.entities[3].transform.position.x += 1.0; }));
            for (const Kind& kind : kinds) {
                SCOPED_TRACE(std::string(kind.what) + ", " + situation.what + (components ? ", data components" : ""));
                situation.before(d);
                const std::string before = d.scene.to_json_pretty();
                const std::size_t steps = undo_steps(d);
                ASSERT_TRUE(change_scene(d, [&] { kind.change(d.scene); }));
                ASSERT_EQ(undo_steps(d), std::min(steps + 1, kUndoLimit));
                EXPECT_EQ(last_undo_step(d)->scene, before);
                const std::string after = d.scene.to_json_pretty();
                ASSERT_TRUE(undo_step(d));
                EXPECT_EQ(d.scene.to_json_pretty(), before);
                ASSERT_TRUE(redo_step(d));
                EXPECT_EQ(d.scene.to_json_pretty(), after);
                // The next change starts from the document of the scene this one left.
                ASSERT_TRUE(change_scene(d, [&] { d.scene.entities[4].transform.position.x += 1.0; }));
                EXPECT_EQ(last_undo_step(d)->scene, after);
                const std::string next = d.scene.to_json_pretty();
                ASSERT_TRUE(change_scene(d, [&] { d.scene.entities[4].transform.position.x -= 1.0; }));
                EXPECT_EQ(last_undo_step(d)->scene, next);
            }
        }
    }
    EXPECT_TRUE(component_registry()->unregister_type(type.id));
}

TEST(EditorUndo, UnparsableSnapshotIsDroppedSilently) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    push_undo_step(state.document, {"{ not a scene"});
    const std::string before = state.document.scene.to_json_pretty();
    state.services.log.toast_text.clear();
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), before);
    EXPECT_FALSE(can_undo(state.document));
    EXPECT_EQ(redo_steps(state.document), 1u);
    EXPECT_TRUE(state.services.log.toast_text.empty());
}

TEST(EditorUndo, NothingToUndoAfterATemplateLoad) {
    EditorState state;
    edit_once(state);
    state.load_template(ProjectTemplate::FootballStadium);
    EXPECT_FALSE(can_undo(state.document));
    EXPECT_FALSE(unsaved(state.document));
    const std::string before = state.document.scene.to_json_pretty();
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), before);
}


TEST(EditorUndo, NameCutInsideALetterStillSnapshots) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    const std::uint64_t id = state.spawn_empty_entity();
    change_scene(state.document, [&] { state.document.scene.get(id)->name = "Hiyerar\xC5"; });  // a letter cut in two
    state.spawn_empty_entity();
    state.undo();
    ASSERT_NE(state.document.scene.get(id), nullptr);
    EXPECT_EQ(state.document.scene.get(id)->name.rfind("Hiyerar", 0), 0u);
}

TEST(EditorConstruction, UnsetHomePutsTheStudioFolderUnderThePasswdEntrysHome) {
    const std::string home = std::getenv("HOME");
    ::unsetenv("HOME");
    std::filesystem::path exports;
    std::string projects;
    {
        EditorState state;
        exports = state.session.export_dir;
        projects = state.modals.new_project_folder;
    }
    ::setenv("HOME", home.c_str(), 1);
    HomeSources unset = host_home_sources();
    unset.home_variable = nullptr;
    const std::optional<std::filesystem::path> passwd_home = user_home_folder(unset, EmptyHome::Unset);
    ASSERT_TRUE(passwd_home.has_value());
    const std::filesystem::path studio = *passwd_home / "Documents" / "QuorGameStudio";
    EXPECT_EQ(exports, studio / "Exports");
    EXPECT_EQ(projects, (studio / "Projects").string());
}

}  // namespace
}  // namespace quor::editor
