// Project workspaces: new projects and scenes, the manifest kept in step with loads and saves, scenes from
// outside the project, the first code file, and the football folder that cannot be found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/club_matchup.h"
#include "editor/features/football_features.h"
#include "editor/operations/viewport_texts.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/overlays/viewport_hud_plan.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_folders.h"
#include "editor/workspace_bridge.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/core/product_version.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace/workspace_file.h"
#include "plugins/builtin_studio_plugins.h"
#include "jov/lab/lab_squads.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Gives a test its own empty folder. What an earlier run left is deleted first, so a project name
// used there is free again. A second call with the same name within a test would wipe the project
// made there, which is why tests needing two folders use two names.
fs::path projects_scratch(const std::string& name) {
    const fs::path dir = testing::test_home() / "studio-projects" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// An output file stream does not create folders, so the parents are made first. Binary mode keeps
// "\n" as one byte on every platform, and the temporary stream closes at the end of its statement,
// so the file is complete when the function returns.
void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

TEST(NewProject, EmptyStarterHasItsThreeEntitiesAndOpens) {
    const fs::path parent = projects_scratch("new-empty");
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    // Gives the document an undo step before the project exists. The can_undo check further down
    // then proves that creating a project drops the old history, not just that a new document has
    // none.
    push_undo_step(s.document, {"{}"});
    // The project name is empty on purpose: the scene is then plain "Main", where a project called
    // "City" gets its name put in front. The project still receives a name of its own, so the
    // checks below compare with the manifest's name and not with a literal.
    ASSERT_TRUE(create_and_open_new_project(s, shell, parent, "", "com.marlowind.x", 0, nullptr));
    EXPECT_EQ(s.document.scene.name, "Main");
    // An ASSERT, because the lines below index entities 0 to 2. Their order is part of what is
    // checked: ground, cube, light.
    ASSERT_EQ(s.document.scene.entities.size(), 3u);
    const Entity& ground = s.document.scene.entities[0];
    EXPECT_EQ(ground.name, "Ground Plane");
    EXPECT_EQ(ground.tag, "Ground");
    EXPECT_EQ(ground.material.texture_id, "concrete_plaza");
    ASSERT_TRUE(ground.physics);
    EXPECT_EQ(ground.physics->half_extents.x, 30.0f);
    const Entity& cube = s.document.scene.entities[1];
    EXPECT_EQ(cube.name, "Player Start Cube");
    ASSERT_TRUE(cube.physics);
    EXPECT_EQ(cube.physics->kind, RigidBodyKind::Dynamic);
    EXPECT_EQ(cube.physics->mass_kg, 60.0f);
    EXPECT_EQ(cube.physics->friction, 0.72f);
    const Entity& light = s.document.scene.entities[2];
    EXPECT_EQ(light.tag, "Light");
    ASSERT_TRUE(light.point_light);
    EXPECT_EQ(light.point_light->intensity, 26.0f);
    EXPECT_EQ(light.point_light->radius_m, 48.0f);
    EXPECT_EQ(light.material.emissive[0], 2.0f);
    EXPECT_EQ(s.document.scene.environment.time_of_day_hours, 14.5f);
    EXPECT_EQ(s.document.scene.environment.cloud_coverage, 0.28f);
    // The editor now works in the new folder.
    ASSERT_TRUE(shell.projects.workspace.manifest);
    EXPECT_EQ(s.session.game_name, shell.projects.workspace.manifest->name);
    EXPECT_EQ(s.session.bundle_id, "com.marlowind.x");
    EXPECT_EQ(s.session.scene_path.filename(), "Main.quorscene");
    EXPECT_TRUE(fs::is_regular_file(s.session.scene_path));
    EXPECT_FALSE(unsaved(s.document));
    EXPECT_FALSE(can_undo(s.document));
    EXPECT_TRUE(shell.projects.workspace.browser_shows_project_files);
    EXPECT_EQ(s.viewport.camera.distance, 16.0f);
    // The new scene opens with its first entity, the ground, selected.
    EXPECT_EQ(s.document.selected_entity, s.document.scene.entities[0].id);
    EXPECT_EQ(shell.projects.workspace.project_scenes, std::vector<std::string>{"scenes/Main.quorscene"});
    EXPECT_EQ(s.services.log.toast_text, "Created project: " + shell.projects.workspace.manifest->name);
    // The hub lists the new project, made outside the studio's folder, once.
    const std::string root = s.session.project_root.string();
    // Compared as canonical paths, so a link or a "." in the scratch path cannot make the same
    // folder look different. A count of exactly one catches a missing entry as well as a doubled
    // one.
    EXPECT_EQ(std::count_if(shell.projects.workspace.discovered.begin(), shell.projects.workspace.discovered.end(),
                            [&](const auto& p) { return fs::path(p.root_path) == fs::weakly_canonical(root); }),
              1);
    // A fresh scan must neither lose the project, which lies outside the default folder, nor list
    // it a second time beside the entry that creation added.
    refresh_discovered_projects(shell);
    EXPECT_EQ(std::count_if(shell.projects.workspace.discovered.begin(), shell.projects.workspace.discovered.end(),
                            [&](const auto& p) { return fs::path(p.root_path) == fs::weakly_canonical(root); }),
              1);
}

// Starter 0 is the empty scene, so templates count from 1 and starter 1 is OpenWorldCity.
TEST(NewProject, StarterOneBuildsTheFirstTemplateAndFailureChangesNothing) {
    const fs::path parent = projects_scratch("new-template");
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    ASSERT_TRUE(create_and_open_new_project(s, shell, parent, "City", "com.marlowind.city", 1, nullptr));
    // The escapes are the UTF-8 bytes of a long dash. A space follows the last one because a hex
    // escape swallows every hex digit after it.
    EXPECT_EQ(s.document.scene.name, "City \xE2\x80\x94 Main");
    // The empty starter has three entities, so more than three shows that the template was built.
    // The refusal check below depends on this too.
    EXPECT_GT(s.document.scene.entities.size(), 3u);
    EXPECT_EQ(shell.projects.workspace.manifest->template_id, std::string(template_label(ProjectTemplate::OpenWorldCity, false)));
    // The same project again is refused; the open one stays.
    const fs::path before = s.session.project_root;
    const std::size_t entities = s.document.scene.entities.size();
    // Asks for starter 0 under the name already taken. Had the refused call still swapped the
    // scene, the entity count would fall to three and no longer match the count taken before.
    EXPECT_FALSE(create_and_open_new_project(s, shell, parent, "City", "com.marlowind.city", 0, nullptr));
    // rfind with position 0 tests for a prefix: it gives 0 only when the text starts with it. The
    // reason after the colon is left open and is printed if the check fails.
    EXPECT_EQ(s.services.log.toast_text.rfind("New project failed: ", 0), 0u) << s.services.log.toast_text;
    EXPECT_EQ(s.session.project_root, before);
    EXPECT_EQ(s.document.scene.entities.size(), entities);
}

TEST(NewScene, CleanCopyAndDefaultFolder) {
    const fs::path parent = projects_scratch("new-scene");
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    ASSERT_TRUE(create_and_open_new_project(s, shell, parent, "Game", "com.marlowind.game", 0, nullptr));
    // A fourth entity that is never saved. A copy must hold all four, so it has to come from the
    // scene in memory: the file on disk and a fresh starter both have three.
    s.document.scene.spawn("Extra", Transform64{});
    const std::size_t count = s.document.scene.entities.size();
    // The flag chooses between a copy (false) and a clean scene (true). With an empty name the
    // copy is called "ClonedScene", and a clean scene, as at the end of this test, "NewScene".
    ASSERT_TRUE(create_and_open_new_scene(s, shell, "", false, nullptr));
    EXPECT_EQ(s.document.scene.name, "ClonedScene");
    EXPECT_EQ(s.document.scene.entities.size(), count);
    EXPECT_TRUE(fs::is_regular_file(s.session.scene_path));
    EXPECT_EQ(s.services.log.toast_text, "Created scene: scenes/ClonedScene.quorscene");
    ASSERT_TRUE(shell.projects.workspace.manifest);
    EXPECT_EQ(shell.projects.workspace.manifest->active_scene, "scenes/ClonedScene.quorscene");
    ASSERT_TRUE(create_and_open_new_scene(s, shell, "Level 2", true, nullptr));
    // A clean scene holds nothing but its ground. The ground's collider must match what is drawn:
    // a scale of 50 goes with half extents of 25.
    ASSERT_EQ(s.document.scene.entities.size(), 1u);
    EXPECT_EQ(s.document.scene.entities[0].transform.scale.x, 50.0f);
    EXPECT_EQ(s.document.scene.entities[0].physics->half_extents.x, 25.0f);
    EXPECT_TRUE(s.document.scene.entities[0].material.texture_id.empty());
    // Main, ClonedScene and Level 2: each new scene is added to the project's list and none
    // replaces another.
    EXPECT_EQ(shell.projects.workspace.project_scenes.size(), 3u);

    EditorState none;
    StudioShell no_project;
    none.language = Language::English;
    // With no project open, the scene goes into a project called DefaultProject.
    ASSERT_TRUE(create_and_open_new_scene(none, no_project, "", true, nullptr));
    EXPECT_EQ(none.document.scene.name, "NewScene");
    // Two steps up from the scene file, past the folder that holds the scenes, is the project
    // folder.
    EXPECT_EQ(none.session.scene_path.parent_path().parent_path(), default_projects_dir() / "DefaultProject");
}


// A new scene, template, project, opened scene file or club match-up starts its own demo match: the old match's
// clock, score, cage rebounds, goal banner and match-up do not come along, and the broadcast lower third shows only
// over a football scene.
TEST(NewScene, EveryNewSceneStartsItsOwnMatch) {
    const fs::path parent = projects_scratch("own-match");
    // One way to start a new scene, with what must be true after it. The start functions are
    // lambdas without captures, so they convert to plain function pointers. They return void
    // because ASSERT_TRUE needs that; a failed ASSERT inside one leaves only the lambda, and the
    // checks for that row still run.
    struct Row {
        const char* name;
        void (*start)(EditorState&, StudioShell&, const fs::path&);
        bool football;       ///< the new scene is a football scene
        bool cage;           ///< the 5v5 cage is loaded
        // "__pairing" is a marker, not a code: the loop replaces it with the short code of the
        // squad which that row picks.
        const char* home;    ///< the HUD's home code afterwards
    };
    const Row rows[] = {
        {"stadium", [](EditorState& s, StudioShell&, const fs::path&) { s.load_template(ProjectTemplate::FootballStadium); },
         true, false, "IST"},
        {"cage", [](EditorState& s, StudioShell&, const fs::path&) { s.load_template(ProjectTemplate::FiveVsFiveCage); },
         true, true, "IST"},
        {"city", [](EditorState& s, StudioShell&, const fs::path&) { s.load_template(ProjectTemplate::OpenWorldCity); },
         false, false, "IST"},
        {"new scene", [](EditorState& s, StudioShell& sh, const fs::path&) { ASSERT_TRUE(create_and_open_new_scene(s, sh, "Fresh", true, nullptr)); },
         false, false, "IST"},
        {"new project", [](EditorState& s, StudioShell& sh, const fs::path& dir) {
             ASSERT_TRUE(create_and_open_new_project(s, sh, dir, "Fresh", "com.marlowind.fresh", 0, nullptr));
         }, false, false, "IST"},
        {"scene file", [](EditorState& s, StudioShell& sh, const fs::path& dir) {
             // The scene being saved is the stadium that the loop loaded beforehand, so the
             // reopened file is still a football scene. The match that was running must not return
             // with it.
             const fs::path file = dir / "kept.quorscene";
             ASSERT_TRUE(save_project_file(s, file, nullptr));
             ASSERT_TRUE(load_project_file(s, file, &sh));
         }, true, false, "IST"},
        {"new pairing", [](EditorState& s, StudioShell&, const fs::path&) {
             // The old pairing has the same away side, so only the home side changes. That alone
             // must be enough to start a new match.
             apply_jov_club_matchup(s, jov::ClubSquad::fc_corvana_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
         }, true, false, "__pairing"},
    };
    // Numbers the folders, so each row works in its own, from "0" to "6", and no project or file
    // of one row is in the way of another.
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorState s;
        StudioShell shell;
        s.language = Language::English;
        // The match as a user left it on the stadium: late in the game, a pairing of their own, a goal just scored.
        s.load_template(ProjectTemplate::FootballStadium);
        // Comes after the template, because loading a template starts a new match and would drop
        // the pairing.
        apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
        // 21 * 60 + 43 is 1303 seconds, far above the limit of 1.0 checked later. The score is set
        // in the simulation's frame and in match_score, so a reset that misses either can show up.
        s.features.tactics_sim.frame.clock = 21 * 60 + 43;
        s.features.tactics_sim.frame.home_score = 3;
        s.features.tactics_sim.frame.away_score = 2;
        s.features.match_score = MatchScore{3, 2};
        s.features.cage_rebounds = 9;
        s.trigger_goal_celebration(true, nullptr, true);
        set_unsaved(s.document, false);
        const std::string old_banner = s.features.broadcast_hud.lower_third_text;
        // Makes sure the old banner is really there. Without this, not finding it afterwards would
        // prove nothing.
        ASSERT_NE(old_banner.find("STADIUM EXPLODES!"), std::string::npos);

        const fs::path dir = parent / std::to_string(n++);
        fs::create_directories(dir);
        row.start(s, shell, dir);
        // A frame runs before the checks, so leftovers that the next frame would bring back into
        // the HUD are caught as well as those visible at once.
        s.run_frame(testing::frame_of(0.05f));

        const FootballFeatures& f = s.features;
        // Not compared with zero, since the frame just run may already have moved the new clock
        // on.
        EXPECT_LT(f.match_clock, 1.0);
        EXPECT_EQ(f.match_score.home, 0);
        EXPECT_EQ(f.match_score.away, 0);
        EXPECT_EQ(f.cage_rebounds, 0u);
        EXPECT_EQ(f.celebration_time_left, 0.0f);
        EXPECT_EQ(f.broadcast_hud.lower_third_text.find("STADIUM EXPLODES!"), std::string::npos)
            << f.broadcast_hud.lower_third_text;
        // Castelmar was the old home side and is in none of the new pairings, so its name here
        // could only come from the old match.
        EXPECT_EQ(f.broadcast_hud.lower_third_text.find("Castelmar"), std::string::npos) << f.broadcast_hud.lower_third_text;
        // Wrapping the marker in std::string makes this compare text, not the addresses of two
        // literals. The expected code is read from the squad itself, so a changed short code does
        // not break the row.
        const std::string home = row.home == std::string("__pairing") ? jov::ClubSquad::fc_corvana_5star().short_code : row.home;
        EXPECT_EQ(f.broadcast_hud.home_code, home);
        if (row.cage) {
            EXPECT_EQ(scoreboard_text(s), "HALI SAHA 5v5 | IST 0 - 0 ANK | 00:00 | Cage Rebounds: 0");
        }
        // The lower third, switched on, is a box over the viewport only over a football scene.
        s.features.broadcast_hud.show_lower_third = true;
        const bool football = is_football_scene(s.document.current_template, s.document.scene);
        EXPECT_EQ(football, row.football);
        // Text width is given as 7 units for each character, so "IST" is 21 wide. The layout can
        // then be worked out without a font or a window.
        const HudLayout layout = viewport_hud_layout(s, Vec2{0.0f, 0.0f}, Vec2{900.0f, 600.0f},
                                                     [](std::string_view t) { return 7.0f * static_cast<float>(t.size()); });
        EXPECT_EQ(layout[HudBox::LowerThird].has_value(), row.football);
    }
}

TEST(ProjectScenes, SaveInsideRecordsItOutsideKeepsTheManifest) {
    const fs::path parent = projects_scratch("save-scenes");
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    ASSERT_TRUE(create_and_open_new_project(s, shell, parent, "Game", "com.marlowind.game", 0, nullptr));
    const fs::path folder = s.session.project_root;
    ASSERT_TRUE(save_project_file(s, folder / "scenes" / "Two.quorscene", &shell));
    EXPECT_EQ(shell.projects.workspace.manifest->active_scene, "scenes/Two.quorscene");
    // Reads the manifest back from disk, which proves the save reached the file and not just the
    // copy held by the shell. The two scenes are Main and Two.
    EXPECT_EQ(load_studio_project_manifest(folder)->scenes.size(), 2u);
    EXPECT_EQ(shell.projects.workspace.project_scenes.size(), 2u);
    // A scratch name of its own: asking for "save-scenes" again would delete the open project.
    const fs::path outside = projects_scratch("save-outside") / "Far.quorscene";
    // Saving outside the project is allowed and succeeds. It simply leaves no trace in the
    // manifest, which still names Two.quorscene as the active scene.
    ASSERT_TRUE(save_project_file(s, outside, &shell));
    EXPECT_EQ(load_studio_project_manifest(folder)->active_scene, "scenes/Two.quorscene");
    EXPECT_EQ(load_studio_project_manifest(folder)->scenes.size(), 2u);
    EXPECT_EQ(s.session.project_root, folder);  // saving elsewhere does not move the workspace
}

TEST(ProjectScenes, ManifestSceneOutsideTheRootIsNeverWritten) {
    const fs::path parent = projects_scratch("escape");
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    ASSERT_TRUE(create_and_open_new_project(s, shell, parent, "Game", "com.marlowind.game", 0, nullptr));
    // Without a current path, the save has to take its target from the manifest, which is edited
    // in memory just below.
    s.session.scene_path.clear();
    // Two ways out of the root: a relative path that climbs with "..", and an absolute path in the
    // scene list. Neither may serve as a target, so the save must fail.
    shell.projects.workspace.manifest->active_scene = "../../escaped.quorscene";
    shell.projects.workspace.manifest->scenes = {"/tmp/abs.quorscene"};
    EXPECT_FALSE(save_current_scene(s, &shell));
    EXPECT_FALSE(fs::exists(parent / "escaped.quorscene"));
    // Only the active scene is put back. That the save now works shows that the path caused the
    // refusal, and that the absolute entry still in the list does not block a good active scene.
    shell.projects.workspace.manifest->active_scene = "scenes/Main.quorscene";
    EXPECT_TRUE(save_current_scene(s, &shell));
}

TEST(ProjectScenes, SceneFromOutsideMovesTheWorkspaceAndNamesTheGame) {
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    // A project is opened first so that there is a manifest, a root and a game name to lose. In a
    // fresh state the empty values checked below would prove nothing.
    ASSERT_TRUE(create_and_open_new_project(s, shell, projects_scratch("outside-base"), "Base", "com.marlowind.base", 0, nullptr));
    Scene scene{"Lone"};
    // Without a manifest beside it the scene opens alone: its folder is no project, and no game is named after it.
    const fs::path lone = projects_scratch("outside-lone") / "Lone.quorscene";
    write(lone, scene.to_json_pretty());
    ASSERT_TRUE(load_project_file(s, lone, &shell));
    EXPECT_FALSE(shell.projects.workspace.manifest);
    EXPECT_TRUE(s.session.project_root.empty()) << s.session.project_root;
    EXPECT_EQ(s.session.game_name, "");
    EXPECT_TRUE(shell.projects.workspace.project_scenes.empty());
    EXPECT_EQ(s.session.scene_path, lone);
    // With no game name to show, the title ends with the scene's file name.
    EXPECT_EQ(window_title_string(s, shell), "QuorGameStudio v" + std::string(kQuorVersion) + " \xE2\x80\x94 Lone.quorscene");
    // With a manifest beside it: the manifest's name.
    const fs::path named = projects_scratch("outside-named");
    StudioProjectManifest m;
    m.name = "Named Game";
    ASSERT_TRUE(save_studio_project_manifest(named, m));
    // The scene lies directly beside the manifest, not in a scenes folder, and is not listed in
    // it. Being next to the manifest is enough to take on the project's name.
    write(named / "Other.quorscene", scene.to_json_pretty());
    ASSERT_TRUE(load_project_file(s, named / "Other.quorscene", &shell));
    EXPECT_EQ(s.session.game_name, "Named Game");
}

TEST(OpenWorkspace, PrefersTheMenuFileAndKeepsTheOldProjectOnFailure) {
    const fs::path root = projects_scratch("menu-first");
    // Sorts before jov_web, so opening simply the first file by name would pick this one and fail
    // the tab check.
    write(root / "a.txt", "a");
    write(root / "jov_web" / "src" / "menu.ts", "export {};\n");
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    ASSERT_TRUE(open_project_workspace(s, shell, root));
    ASSERT_GE(shell.code.tabs.size(), 1u);
    EXPECT_EQ(shell.code.tabs[0].path, "jov_web/src/menu.ts");
    EXPECT_EQ(shell.projects.workspace.hub_path, s.session.project_root.string());
    EXPECT_EQ(s.services.log.toast_text.rfind("Opened project: ", 0), 0u) << s.services.log.toast_text;
    const fs::path before = s.session.project_root;
    // The folder does not exist. The failed call must leave the old root in place and neither
    // close the open tab nor add another.
    EXPECT_FALSE(open_project_workspace(s, shell, root / "missing"));
    EXPECT_EQ(s.session.project_root, before);
    EXPECT_EQ(shell.code.tabs.size(), 1u);
}

TEST(OpenWorkspace, ManifestSceneLoadsAndSetsTheGame) {
    const fs::path parent = projects_scratch("reopen");
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    ASSERT_TRUE(create_and_open_new_project(s, shell, parent, "Again", "com.marlowind.again", 0, nullptr));
    const fs::path folder = s.session.project_root;
    // A second editor and shell that share nothing with the first, so the name, bundle id and
    // scene checked below have to come from the project's files.
    EditorState t;
    StudioShell other;
    t.language = Language::English;
    ASSERT_TRUE(open_project_workspace(t, other, folder));
    EXPECT_EQ(t.session.game_name, "Again");
    EXPECT_EQ(t.session.bundle_id, "com.marlowind.again");
    EXPECT_EQ(t.document.scene.name, "Again \xE2\x80\x94 Main");
    EXPECT_EQ(t.dock.workspace_mode, 0);
}

TEST(FootballProject, OpensOnTheStadiumUnlessTheCageIsShown) {
    const fs::path root = projects_scratch("football") / "QuorJOV";
    fs::create_directories(root / "client" / "src" / "quor");
    write(root / "client" / "src" / "menu.ts", "export {};\n");
    write(root / "engine" / "core" / "src" / "match.cpp", "int x;\n");
    // Each case pairs the template open beforehand with the number expected afterwards, where the
    // stadium is 2 and the cage 3. From the city the project switches to the stadium, from the
    // cage it stays in the cage, and from the stadium nothing changes.
    const struct {
        ProjectTemplate before;
        std::uint8_t after;
    } cases[] = {{ProjectTemplate::OpenWorldCity, 2}, {ProjectTemplate::FiveVsFiveCage, 3},
                 {ProjectTemplate::FootballStadium, 2}};
    for (const auto& c : cases) {
        EditorState s;
        StudioShell shell;
        s.language = Language::English;
        s.load_template(c.before);
        ASSERT_TRUE(open_project_workspace(s, shell, root, true, nullptr));
        EXPECT_EQ(s.document.current_template, c.after) << int(c.before);
        EXPECT_EQ(s.session.bundle_id, "com.marlowind.quorjov");
        EXPECT_EQ(s.dock.workspace_mode, 1);
        // The folder has no manifest and none is made up for it, so the bundle id checked above
        // does not come from one.
        EXPECT_FALSE(shell.projects.workspace.manifest);
        EXPECT_EQ(shell.projects.workspace.layer_filter, 0);  // the project has menu TS files
        // at() throws when no tab is open, which gtest reports as a failure; plain indexing would
        // read past the end.
        EXPECT_EQ(shell.code.tabs.at(0).path, "client/src/menu.ts");
        // Either of the two tool tabs is accepted; the message prints the one actually requested.
        EXPECT_TRUE(s.dock.requested_tool_tab == "jov_game_manager" || s.dock.requested_tool_tab == "jov_modular_lab")
            << s.dock.requested_tool_tab;
    }
}

// The renderer's articulation follows the graphics profile's switch of the workspace file, on every way in: a
// pull, opening the football project and the studio's start on the last project.
TEST(FootballProject, TheWorkspacesArticulationSwitchReachesTheRenderer) {
    const fs::path root = projects_scratch("football-articulation") / "QuorJOV";
    write(root / "client" / "src" / "menu.ts", "export {};\n");
    write(root / "engine" / "core" / "src" / "match.cpp", "int x;\n");
    // The default workspace file does not belong to one project. The test rewrites it before every
    // run of the loop and removes it at the end, so that no later test reads its switch.
    const fs::path file = jov::default_jov_workspace_file();
    using WayIn = bool (*)(EditorState&, StudioShell&, const fs::path&);
    const struct {
        const char* name;
        WayIn enter;
    } ways[] = {
        {"pull", [](EditorState& s, StudioShell& shell, const fs::path&) {
             return sync_pull_jov_workspace(s, shell.renderer, true);
         }},
        {"open", [](EditorState& s, StudioShell& shell, const fs::path& project) {
             return open_project_workspace(s, shell, project, true, shell.renderer);
         }},
        {"start", [](EditorState& s, StudioShell& shell, const fs::path& project) {
             // The start is not handed a project as an argument, so the one to reopen is set in
             // the session first.
             s.session.last_project_root = project;
             return init_project_workspace(s, shell, project.parent_path() / "QuorGameStudio", shell.renderer);
         }},
    };
    for (const auto& way : ways) {
        // Both values are needed: with only one, a way in that ignores the file and always sets
        // that value would pass.
        for (const bool articulation_switch : {false, true}) {
            SCOPED_TRACE(::testing::Message() << way.name << " " << articulation_switch);
            jov::JovProjectWorkspace doc;
            doc.graphics_profile.secondary_articulation = articulation_switch;
            ASSERT_TRUE(jov::save_jov_workspace_atomic(file, doc));
            EditorState s;
            StudioShell shell;
            s.language = Language::English;
            // The plugin is switched on in memory and also written to the default state file, so
            // it is still on if its state is read from disk again.
            ASSERT_TRUE(s.plugins.manager.set_enabled(std::string(kArticulationPluginId), true));
            ASSERT_TRUE(s.plugins.manager.save_state_atomic(PluginManager::default_state_file()));
            // The workspace in memory and the renderer settings both start with the opposite of
            // the file. For a switch of false, both begin as true, so the final false can only
            // come from reading the file and passing it on.
            s.features.jov_workspace.graphics_profile.secondary_articulation = !articulation_switch;
            RenderSettings settings;
            settings.articulation_enabled = !articulation_switch;
            // The link points at the local settings, and the shell in turn at this link, so both
            // must stay alive during the call below. The settings are then read directly to see
            // what reached the renderer.
            const RendererLink link{nullptr, &settings, nullptr};
            shell.renderer = &link;
            ASSERT_TRUE(way.enter(s, shell, root));
            EXPECT_EQ(settings.articulation_enabled, articulation_switch);
            EXPECT_EQ(settings.articulation_intensity, 1.0f);
        }
    }
    fs::remove(file);
}

TEST(FootballProject, NotFoundOpensTheHub) {
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    // Places the program in an empty scratch folder, so nothing beside it can be taken for the
    // football project.
    shell.projects.workspace.program_path = projects_scratch("no-football") / "QuorGameStudio";
    // The search may still find a real folder elsewhere on the machine. The case under test then
    // does not arise, so the test is skipped and not failed.
    if (open_quorjov_project(s, shell, nullptr)) GTEST_SKIP() << "a football folder exists on this machine";
    EXPECT_TRUE(s.modals.show_project_hub);
    EXPECT_EQ(s.services.log.toast_text, "QuorJOV folder not auto-detected \xE2\x80\x94 please pick the folder in Project Hub.");
}

}  // namespace
}  // namespace quor::editor
