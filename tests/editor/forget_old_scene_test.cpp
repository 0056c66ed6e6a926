// What was shown over a scene goes with it: every way the studio replaces its scene (a template, a scene file, a new
// scene) leaves the broadcast lower third, the scoreboard's headline, the match-up's codes and score and the labs'
// status lines as a fresh studio has them, keeping only a lower third the user typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "editor/editor_state.h"
#include "editor/labs/registered_labs.h"
#include "editor/club_matchup.h"
#include "editor/labs/forget_old_scene.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "tests/editor/editor_test_home.h"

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
    s.document.scene_dirty = false;
}

TEST(ForgetOldScene, EveryWayToAnotherSceneShowsOnlyItsOwnBannersAndMatch) {
    const fs::path folder = testing::test_home() / "forget-old-scene";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path cage_file = folder / "cage.quorscene";
    {
        EditorState cage;
        cage.load_template(ProjectTemplate::FiveVsFiveCage);
        std::ofstream(cage_file) << cage.document.scene.to_json_pretty();
    }
    struct Way {
        const char* name;
        std::function<bool(EditorState&, StudioShell&)> go;
    };
    const Way ways[] = {
        {"the stadium again", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::FootballStadium); return true; }},
        {"the cage template", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::FiveVsFiveCage); return true; }},
        {"a saved cage scene", [&](EditorState& s, StudioShell& shell) { return load_project_file(s, cage_file, &shell); }},
        {"a new clean scene",
         [](EditorState& s, StudioShell& shell) { return create_and_open_new_scene(s, shell, "Fresh", true, nullptr); }},
    };
    const EditorState fresh;
    const BroadcastHudState own;
    for (const Way& way : ways) {
        EditorState s;
        StudioShell shell;
        dress_the_stadium(s);
        ASSERT_NE(s.features.broadcast_hud.lower_third_text, own.lower_third_text) << way.name;
        ASSERT_TRUE(way.go(s, shell)) << way.name;
        const FootballFeatures& f = s.features;
        EXPECT_EQ(f.broadcast_hud.lower_third_text, own.lower_third_text) << way.name;
        EXPECT_TRUE(f.broadcast_hud.scoreboard_headline.empty()) << way.name;
        EXPECT_EQ(f.broadcast_hud.home_code, own.home_code) << way.name;
        EXPECT_EQ(f.broadcast_hud.away_code, own.away_code) << way.name;
        EXPECT_EQ(f.match_score.home + f.match_score.away, 0) << way.name;
        EXPECT_FALSE(f.goal_banner.up) << way.name;
        EXPECT_TRUE(s.labs->get<labs::StreetMatchModule>().tab.status.text.empty()) << way.name;
        EXPECT_EQ(s.labs->get<labs::CareerTacticsFlTrainingModule>().tab.status.text,
                  fresh.labs->get<labs::CareerTacticsFlTrainingModule>().tab.status.text)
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

    // Without the labs: only the broadcast lines.
    FootballFeatures& f = s.features;
    f.broadcast_hud.scoreboard_headline = "x";
    f.broadcast_hud.lower_third_text = "y";
    forget_old_scene(f, nullptr);
    EXPECT_TRUE(f.broadcast_hud.scoreboard_headline.empty());
    EXPECT_EQ(f.broadcast_hud.lower_third_text, BroadcastHudState{}.lower_third_text);
}

}  // namespace
}  // namespace quor::editor
