// What was shown over a scene goes with it: every way a scene arrives (a template, a scene file, the hub, a new scene
// or project, the football project opened, F9, an undo or redo onto another template) lets every kind of what belonged
// to the old scene go (the goal replay, the choreography, the cards, what its game left in the world, the lower third
// a goal raised, the headline, the status lines), keeping only a lower third the user typed. The table of kinds
// refuses to compile without one of its rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "editor/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/commands/studio_keys.h"
#include "editor/labs/career_tactics_fl_training_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/street_match_lab.h"
#include "editor/operations/forget_old_scene.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/gameplay/save_slot_payload.h"
#include "engine/gameplay/save_slots.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/scene_arrivals.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

/// A stadium dressed as a user leaves it: a match-up, a lab match's result on the lower third, a goal, a
/// telemetry headline and two labs' status lines.
void dress_the_stadium(EditorState& s) {
    s.load_template(ProjectTemplate::FootballStadium);
    s.features.broadcast_hud.show_lower_third = true;
    apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
    run_lab_tab_match(s.features, s.services);
    s.trigger_goal_celebration(true, nullptr, true);
    s.features.broadcast_hud.scoreboard_headline = "CAS 2 - 1 LOW (90' | xG 1.20-0.40)";
    s.labs->get<labs::StreetMatchModule>().tab.status = {true, "Staged street formation in 3D arena (10)"};
    s.labs->get<labs::CareerTacticsFlTrainingModule>().tab.status = {false, "Synced"};
    set_unsaved(s.document, false);
}

/// The cage template's scene saved in `folder`.
fs::path saved_cage_scene(const fs::path& folder) {
    const fs::path file = folder / "cage.quorscene";
    EditorState cage;
    cage.load_template(ProjectTemplate::FiveVsFiveCage);
    std::ofstream(file) << cage.document.scene.to_json_pretty();
    return file;
}

/// How the test leaves one kind of what the studio's table lets go with the old scene, and how it tells it went.
struct OldSceneDressing {
    std::string_view part;  ///< the name the studio's table gives it
    std::function<void(EditorState&, StudioShell&)> dress;
    std::function<bool(const EditorState&, const StudioShell&)> gone;
};

const std::string kOldLine = "CAS 2 - 1 LOW (90' | xG 1.20-0.40)";
const std::string kOldStatus = "\xE2\x86\xB7 Redone: scene and scoreboard show CAS \xE2\x80\x93 LOW again (12:00:00)";

std::vector<OldSceneDressing> old_scene_dressings() {
    return {
        {"goal replay",
         [](EditorState& s, StudioShell&) {
             s.features.replay.force_record(0.0, s.document.scene);
             s.features.replay.force_record(0.5, s.document.scene);
             s.features.replay.start_replay(0.35f, 5.0f);
         },
         [](const EditorState& s, const StudioShell&) { return !s.features.replay.playing && s.features.replay.frames.empty(); }},
        {"choreography",
         [](EditorState& s, StudioShell&) {
             launch_choreography_3d(football_stage(s), "ball_place_freekick", nullptr);
             s.features.choreo_player.loop = true;
         },
         [](const EditorState& s, const StudioShell&) {
             return !s.features.choreo_player.playing && !s.features.choreo_cast.cast;
         }},
        {"combo card", [](EditorState& s, StudioShell&) { s.bump_combo(300, "GOAL"); },
         [](const EditorState& s, const StudioShell&) {
             return s.gameplay.combo.count == 0 && s.gameplay.combo.last_label.empty();
         }},
        {"time trial panel",
         [](EditorState& s, StudioShell&) {
             s.gameplay.time_trial.configure_circuit("Old Circuit", {TimeTrialGate{DVec3{0.0, 0.0, -28.0}, 6.5f, "Gate 1"}}, 2);
             s.gameplay.time_trial.start_run();
         },
         [](const EditorState& s, const StudioShell&) {
             return !s.gameplay.time_trial.running && s.gameplay.time_trial.gates.empty();
         }},
        {"enemy wave banner", [](EditorState& s, StudioShell&) { s.gameplay.waves.start(DVec3{}, 28.0f); },
         [](const EditorState& s, const StudioShell&) { return !s.gameplay.waves.active; }},
        {"floating texts",
         [](EditorState& s, StudioShell&) { s.gameplay.floating_texts.emit(DVec3{48.0, 3.2, 0.0}, "GOAL!!", Vec3{0.3f, 1.0f, 0.6f}, 2.2f); },
         [](const EditorState& s, const StudioShell&) { return s.gameplay.floating_texts.items().empty(); }},
        {"motion trail", [](EditorState& s, StudioShell&) { s.gameplay.trail_points.push_back(TrailPoint{}); },
         [](const EditorState& s, const StudioShell&) { return s.gameplay.trail_points.empty(); }},
        {"decals", [](EditorState& s, StudioShell&) { s.gameplay.decals.emit(DVec3{}, DecalKind::SkidMark, 2.0f, 30.0f, 0.0f); },
         [](const EditorState& s, const StudioShell&) { return s.gameplay.decals.marks().empty(); }},
        {"queued graph commands", [](EditorState& s, StudioShell&) { s.gameplay.blueprint_commands.push_back(BlueprintCommand{}); },
         [](const EditorState& s, const StudioShell&) { return s.gameplay.blueprint_commands.empty(); }},
        {"goal's floodlight strobe", [](EditorState& s, StudioShell&) { s.trigger_goal_celebration(false, nullptr, false); },
         [](const EditorState& s, const StudioShell&) {
             // No celebration left, and no floodlight of the scene shown strobes.
             if (s.features.celebration_time_left != 0.0f) return false;
             for (const Entity& e : s.document.scene.entities)
                 if (e.name.find("Floodlight") != std::string::npos && e.behavior) return false;
             return true;
         }},
        {"lower third",
         [](EditorState& s, StudioShell&) {
             // Hidden until a goal raises it; a line written over the goal's banner after.
             s.features.broadcast_hud.show_lower_third = false;
             s.trigger_goal_celebration(true, nullptr, false);  // the demo match's own: no step of the user's
             s.features.broadcast_hud.lower_third_text = kOldLine;
         },
         [](const EditorState& s, const StudioShell&) {
             const BroadcastHudState& hud = s.features.broadcast_hud;
             return hud.lower_third_text != kOldLine && !hud.show_lower_third && !s.features.goal_banner.up;
         }},
        {"scoreboard headline", [](EditorState& s, StudioShell&) { s.features.broadcast_hud.scoreboard_headline = kOldLine; },
         [](const EditorState& s, const StudioShell&) { return s.features.broadcast_hud.scoreboard_headline != kOldLine; }},
        {"lab status lines",
         [](EditorState& s, StudioShell&) {
             s.labs->get<labs::StreetMatchModule>().tab.status = {true, "Staged street formation in 3D arena (10)"};
         },
         [](const EditorState& s, const StudioShell&) { return s.labs->get<labs::StreetMatchModule>().tab.status.text.empty(); }},
        {"studio status line", [](EditorState&, StudioShell& shell) { lab::set_studio_status(shell, true, kOldStatus); },
         [](const EditorState&, const StudioShell& shell) { return lab::studio_status(shell).text.empty(); }},
    };
}

// A stage swaps a scene of its own in only through the studio's start of a scene, which arrives at it: a stage
// cannot be built without one.
TEST(ForgetOldScene, AStageCannotBeBuiltWithoutTheStartOfAScene) {
    static_assert(!std::is_default_constructible_v<SceneStart>);
    static_assert(!std::is_constructible_v<FootballStage, FootballFeatures&, StudioDocument&, StudioServices&, ViewportView&,
                                           bool&, std::function<void(ProjectTemplate, const RendererLink*)>,
                                           std::function<void()>, std::function<void(ProjectTemplate)>>,
                  "a stage built without the start of a scene");
    EditorState s;
    const FootballStage stage = football_stage(s);
    s.load_template(ProjectTemplate::FootballStadium);
    s.select_single(s.document.scene.active_player_entity());
    change_scene(s.document, [&] { s.document.scene.spawn("Mine", Transform64{}); });
    ASSERT_TRUE(can_undo(s.document));
    load_club_facility_campus_3d(stage, nullptr);
    EXPECT_EQ(s.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_FALSE(can_undo(s.document)) << "the campus is a scene of its own";
    EXPECT_FALSE(unsaved(s.document));
}

// The test dresses every kind the studio's table lists, and nothing the table does not list.
TEST(ForgetOldScene, TheTestDressesEveryKindTheStudioLetsGo) {
    std::vector<std::string_view> listed, dressed;
    for (const OldScenePart& part : old_scene_parts()) listed.push_back(part.name);
    for (const OldSceneDressing& d : old_scene_dressings()) dressed.push_back(d.part);
    EXPECT_EQ(dressed, listed);
}

// Every way a scene arrives, over a stadium that shows every kind of what belonged to it at once: each kind goes,
// and the new scene's match starts from kick-off under the studio's own codes (the replay no longer holds it).
TEST(ForgetOldScene, EveryWayASceneArrivesLetsEveryKindOfTheOldScenesStateGo) {
    const fs::path folder = testing::test_home() / "forget-old-scene";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<testing::SceneArrival> ways = testing::every_scene_arrival(folder);
    const std::vector<OldSceneDressing> dressings = old_scene_dressings();
    for (const testing::SceneArrival& way : ways) {
        EditorState s;
        StudioShell shell;
        shell.scene_serial = &s.session.scene_serial;
        s.language = Language::English;
        s.load_template(ProjectTemplate::FootballStadium);
        apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
        s.step_jov_match_demo(0.05f);
        way.before(s);
        for (const OldSceneDressing& d : dressings) {
            d.dress(s, shell);
            ASSERT_FALSE(d.gone(s, shell)) << d.part << " was not dressed";
        }
        set_unsaved(s.document, false);
        ASSERT_TRUE(way.go(s, shell)) << way.name;
        for (const OldSceneDressing& d : dressings) EXPECT_TRUE(d.gone(s, shell)) << way.name << ": the " << d.part << " stayed";
        // A frame of the new scene is the match's, not a replay's.
        s.run_frame(EditorFrameInput{});
        EXPECT_NE(s.run_frame(EditorFrameInput{}).mode, 3) << way.name;
        EXPECT_FALSE(s.features.replay.playing) << way.name;
    }
}

// A quick load arrives on the template its slot kept (one the studio does not have gives way to the one the scene's
// pitch names), with that venue's match and line; its undo, or Stop after a load in play, brings the stadium back on
// its own template, with the stadium's.
TEST(ForgetOldScene, AQuickLoadArrivesOnTheTemplateItsSlotKept) {
    EditorState maker;
    maker.load_template(ProjectTemplate::FiveVsFiveCage);
    ASSERT_TRUE(maker.quick_save_slot("cage-slot"));
    SaveSlotPayload foreign;
    foreign.slot_name = "foreign-cage";
    foreign.template_id = 200;
    foreign.scene_json = maker.document.scene.to_json_pretty();
    ASSERT_TRUE(SaveSlotManager::save_slot(SaveSlotManager::default_saves_dir(), foreign));
    const struct {
        const char* slot;
        bool in_play;
    } rows[] = {{"cage-slot", false}, {"foreign-cage", false}, {"cage-slot", true}};
    const auto cage = static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    const auto stadium = static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    for (const auto& row : rows) {
        const std::string name = std::string(row.slot) + (row.in_play ? " in play" : "");
        EditorState s;
        s.load_template(ProjectTemplate::FootballStadium);
        const std::string stadium_name = s.document.scene.name;
        if (row.in_play) s.enter_play();
        ASSERT_TRUE(s.quick_load_slot(row.slot)) << name;
        EXPECT_EQ(s.document.current_template, cage) << name;
        EXPECT_EQ(s.features.tactics_sim.arena_mode, 1) << name << ": the cage's match";
        EXPECT_EQ(s.features.broadcast_hud.lower_third_text, venue_lower_third(cage)) << name;
        if (row.in_play)
            s.stop_play();
        else
            ASSERT_TRUE(s.step_history(false)) << name;
        EXPECT_EQ(s.document.scene.name, stadium_name) << name;
        EXPECT_EQ(s.document.current_template, stadium) << name;
        EXPECT_EQ(s.features.tactics_sim.arena_mode, 0) << name << ": the stadium's match";
        EXPECT_EQ(s.features.broadcast_hud.lower_third_text, venue_lower_third(stadium)) << name;
    }
}

// Over a template and a scene file the lower third goes back to the arriving venue's own line: the stadium's on the
// stadium, the cage's on the cage; the scoreboard's codes and score to the studio's own.
TEST(ForgetOldScene, TheLowerThirdReadsTheArrivingVenuesOwnLine) {
    const fs::path folder = testing::test_home() / "venue-lines";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path cage_file = saved_cage_scene(folder);
    struct Way {
        const char* name;
        std::function<bool(EditorState&, StudioShell&)> go;
        const char* line;
    };
    const Way ways[] = {
        {"the stadium template", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::FootballStadium); return true; },
         "JOV 2027 STADIUM"},
        {"the cage template", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::FiveVsFiveCage); return true; },
         "JOV 2027 HALI SAHA 5v5"},
        {"a saved cage scene", [&](EditorState& s, StudioShell& shell) { return load_project_file(s, cage_file, &shell); },
         "JOV 2027 HALI SAHA 5v5"},
    };
    const BroadcastHudState own;
    for (const Way& way : ways) {
        EditorState s;
        StudioShell shell;
        dress_the_stadium(s);
        ASSERT_TRUE(way.go(s, shell)) << way.name;
        const FootballFeatures& f = s.features;
        EXPECT_EQ(f.broadcast_hud.lower_third_text, way.line) << way.name;
        EXPECT_EQ(venue_lower_third(s.document.current_template), way.line) << way.name;
        EXPECT_EQ(f.broadcast_hud.home_code, own.home_code) << way.name;
        EXPECT_EQ(f.broadcast_hud.away_code, own.away_code) << way.name;
        EXPECT_EQ(f.match_score.home + f.match_score.away, 0) << way.name;
        EXPECT_FALSE(f.goal_banner.up) << way.name;
        EXPECT_EQ(s.labs->get<labs::CareerTacticsFlTrainingModule>().tab.status.text,
                  EditorState().labs->get<labs::CareerTacticsFlTrainingModule>().tab.status.text)
            << way.name << ": back to the lab's ready note";
    }
}

// A lower third the user typed in the HUD tab is the studio's, not the scene's: it stays over a new scene, while a
// line the labs wrote over the user's goes.
TEST(ForgetOldScene, ALowerThirdTheUserTypedStays) {
    EditorState s;
    s.load_template(ProjectTemplate::FootballStadium);
    s.features.broadcast_hud.lower_third_text = "Derby Day";
    s.features.typed_lower_third = "Derby Day";
    s.load_template(ProjectTemplate::FiveVsFiveCage);
    EXPECT_EQ(s.features.broadcast_hud.lower_third_text, "Derby Day");
    run_lab_tab_match(s.features, s.services);
    ASSERT_NE(s.features.broadcast_hud.lower_third_text, "Derby Day");
    s.load_template(ProjectTemplate::FootballStadium);
    EXPECT_EQ(s.features.broadcast_hud.lower_third_text, BroadcastHudState{}.lower_third_text);

}

}  // namespace

namespace testing {

std::vector<SceneArrival> every_scene_arrival(const fs::path& folder) {
    const fs::path cage_file = saved_cage_scene(folder);
    // A project the hub opens, its manifest naming its scene, and the football game's folder.
    fs::path hub_project;
    {
        EditorState maker;
        StudioShell maker_shell;
        fs::remove_all(folder / "Hubbed");
        if (create_and_open_new_project(maker, maker_shell, folder, "Hubbed", "com.marlowind.hubbed", 0, nullptr))
            hub_project = maker.session.project_root;
    }
    const fs::path football = folder / "quorjov";
    fs::create_directories(football / "client" / "src" / "quor");
    const auto made = std::make_shared<int>(0);
    // The cage saved in the slot F9 loads.
    {
        EditorState maker;
        maker.load_template(ProjectTemplate::FiveVsFiveCage);
        maker.quick_save_slot("quicksave");
    }
    return {
        {"the stadium template", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::FootballStadium); return true; }},
        {"the cage template", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::FiveVsFiveCage); return true; }},
        {"the city template", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::OpenWorldCity); return true; }},
        {"a saved cage scene", [cage_file](EditorState& s, StudioShell& shell) { return load_project_file(s, cage_file, &shell); }},
        {"a project from the hub",
         [hub_project](EditorState& s, StudioShell& shell) {
             return !hub_project.empty() && open_project_workspace(s, shell, hub_project);
         }},
        {"a new clean scene",
         [](EditorState& s, StudioShell& shell) { return create_and_open_new_scene(s, shell, "Fresh", true, nullptr); }},
        {"a new project",
         [folder, made](EditorState& s, StudioShell& shell) {
             const std::string name = "Made" + std::to_string(++*made);
             fs::remove_all(folder / name);
             return create_and_open_new_project(s, shell, folder, name, "com.marlowind.made", 0, nullptr);
         }},
        {"Open JOV over the stadium shown",
         [football](EditorState& s, StudioShell& shell) { return open_project_workspace(s, shell, football, true); }},
        {"F9 onto the cage in the quick slot",
         [](EditorState& s, StudioShell& shell) {
             StudioKeyPress f9;
             f9.name = "F9";
             apply_studio_key(s, shell, f9, nullptr);
             return s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
         }},
        {"the club facility campus",
         [](EditorState& s, StudioShell&) {
             load_club_facility_campus_3d(football_stage(s), nullptr);
             return s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus);
         }},
        {"an undo from the cage back to the stadium",
         [](EditorState& s, StudioShell&) { return s.step_history(false); },
         [](EditorState& s) { s.load_template_as_undo_step(ProjectTemplate::FiveVsFiveCage); }},
        {"a redo from the stadium forward onto the cage",
         [](EditorState& s, StudioShell&) { return s.step_history(true); },
         [](EditorState& s) {
             s.load_template_as_undo_step(ProjectTemplate::FiveVsFiveCage);
             s.step_history(false);
         }},
    };
}

}  // namespace testing
}  // namespace quor::editor
