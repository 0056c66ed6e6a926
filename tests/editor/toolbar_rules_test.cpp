// The top toolbar's rules: switcher preview and rows, template rows, snap steps and label, play controls by state
// and language, save label and the capture's folder, file name and toast.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/rules/toolbar_rules.h"
#include "engine/core/home_folder.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"
#include "tests/scoped_env.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// An empty scene path means no file is open, and the preview falls back on the scene's own name.
// With a path only its last part is shown: "/p/scenes/Main.quorscene" gives "Main.quorscene", and
// the name "Arena" plays no part. The star is added after either one.
TEST(ToolbarRules, SwitcherPreviewIsTheFileOrSceneNameWithAStarWhileModified) {
    StudioDocument document;
    document.scene.name = "Arena";
    struct Case {
        const char* scene_path;
        bool dirty;
        const char* preview;
    };
    const Case cases[] = {
        {"", false, "Arena"},
        {"", true, "Arena *"},
        {"/p/scenes/Main.quorscene", false, "Main.quorscene"},
        {"/p/scenes/Main.quorscene", true, "Main.quorscene *"},
    };
    for (const Case& c : cases) {
        // The flag is set for both values, not only for true, so a row does not inherit it from
        // the row before.
        set_unsaved(document, c.dirty);
        EXPECT_EQ(scene_switcher_preview(document, c.scene_path), c.preview) << c.scene_path << " dirty " << c.dirty;
    }
    // Any edit marks the scene modified, and the preview follows.
    set_unsaved(document, false);
    // The flag was cleared just above, so a star can only come from this edit. The spawn runs
    // inside change_scene, the call that is expected to mark the document.
    change_scene(document, [&] { document.scene.spawn("edit", Transform64{}); });
    EXPECT_EQ(scene_switcher_preview(document, {}), "Arena *");
}

TEST(ToolbarRules, ProjectSceneRowsJoinTheSceneFolderAndMarkBySameFileName) {
    const fs::path root = testing::test_home() / "toolbar-project";
    fs::create_directories(root);
    const fs::path manifest = root / "game.quorproj";
    // The unnamed stream closes at the end of this statement, so the manifest is complete on disk
    // before any rows are asked for. The scene files are not created: rows are expected from the
    // listed names alone.
    std::ofstream(manifest) << "{}";
    const std::vector<std::string> scenes = {"scenes/Main.quorscene", "levels/Main.quorscene", "Other.quorscene"};

    // Either "Main" file open marks both rows of that name.
    auto rows = project_scene_rows(root, scenes, root / "levels" / "Main.quorscene");
    // The size is asserted, not just expected, because the lines below index the rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "scenes/Main.quorscene");
    EXPECT_EQ(rows[0].file, root / "scenes/Main.quorscene");
    // The open file is the one under "levels", yet this row under "scenes" is marked too: the
    // folder is left out of the comparison.
    EXPECT_TRUE(rows[0].marked);
    EXPECT_TRUE(rows[1].marked);
    EXPECT_FALSE(rows[2].marked);

    // A root naming a file: its folder holds the scenes. No scene file open: nothing marked.
    rows = project_scene_rows(manifest, scenes, {});
    ASSERT_EQ(rows.size(), 3u);
    // The manifest's own name must drop out of the path. Joining onto it directly would give
    // "game.quorproj/Other.quorscene" under the root.
    EXPECT_EQ(rows[2].file, root / "Other.quorscene");
    for (const auto& row : rows) EXPECT_FALSE(row.marked);

    // No root or no scenes: no rows.
    EXPECT_TRUE(project_scene_rows({}, scenes, {}).empty());
    EXPECT_TRUE(project_scene_rows(root, {}, {}).empty());
}

TEST(ToolbarRules, TemplateRowsAreLabelledAndMarkedOnlyWithoutASceneFile) {
    // Only the prefix is spelled out here. The rest is taken from template_label with the matching
    // language flag, so renaming a template does not break this test.
    EXPECT_EQ(template_row_label(ProjectTemplate::FootballStadium, Language::English),
              "Template: " + std::string(template_label(ProjectTemplate::FootballStadium, false)));
    EXPECT_EQ(template_row_label(ProjectTemplate::FootballStadium, Language::Turkish),
              "Şablon: " + std::string(template_label(ProjectTemplate::FootballStadium, true)));
    struct Case {
        const char* scene_path;
        std::uint8_t current;
        ProjectTemplate row;
        bool marked;
    };
    // The current template is a plain number and the row an enum value; 2 matches FootballStadium.
    // The last row repeats the first with a scene file open, and that alone takes the mark away.
    const Case cases[] = {
        {"", 2, ProjectTemplate::FootballStadium, true},
        {"", 2, ProjectTemplate::OpenWorldCity, false},
        {"/p/Main.quorscene", 2, ProjectTemplate::FootballStadium, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(template_row_marked(c.scene_path, c.current, c.row), c.marked) << c.scene_path;
}

TEST(ToolbarRules, SnapRightClickStepsAndLabel) {
    struct Step {
        float from;
        float to;
    };
    // Values off the cycle must lead back into it. 0.1 goes to 1 as 0.5 does, 0.8 goes to 2 as 1
    // does, and 1.5 and 7 go to 0.5 as 2 does. Exact comparison works because 0.5, 1 and 2 have
    // exact float values.
    const Step steps[] = {{0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 0.5f}, {0.8f, 2.0f}, {0.1f, 1.0f}, {1.5f, 0.5f}, {7.0f, 0.5f}};
    for (const Step& s : steps) EXPECT_EQ(next_snap_step(s.from), s.to) << s.from;
    // The cycle from 0.5: 1, 2, 0.5.
    float step = 0.5f;
    std::vector<float> seen;
    // Each result is fed back as the next input, and the assignment's value is what gets stored.
    for (int i = 0; i < 3; ++i) seen.push_back(step = next_snap_step(step));
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f, 0.5f}));

    EXPECT_EQ(snap_button_label(true, 0.5f), "Snap 0.5m");
    EXPECT_EQ(snap_button_label(true, 2.0f), "Snap 2.0m");
    EXPECT_EQ(snap_button_label(false, 2.0f), "Snap OFF");
    // Written out in full, 1e30 has 31 digits before the point, so with "Snap " in front the label
    // has to be cut. Only the length is checked, not the text that remains.
    EXPECT_LE(snap_button_label(true, 1e30f).size(), 31u);
}

TEST(ToolbarRules, PlayControlsByStateAndLanguage) {
    using A = PlayControlAction;
    struct Case {
        std::uint8_t state;
        bool turkish;
        std::vector<PlayControl> controls;
    };
    // State 0 offers a single control, while 1 and 2 offer three in a fixed order. Pause and
    // Resume share the TogglePause action, so between states 1 and 2 only the first label changes.
    const Case cases[] = {
        {0, false, {{"▶ Play", A::EnterPlay}}},
        {0, true, {{"▶ Oynat", A::EnterPlay}}},
        {1, false, {{"❚❚ Pause", A::TogglePause}, {"⏭ Step", A::StepFrame}, {"■ Stop", A::StopPlay}}},
        {1, true, {{"❚❚ Duraklat", A::TogglePause}, {"⏭ +1 Kare", A::StepFrame}, {"■ Durdur", A::StopPlay}}},
        {2, false, {{"▶ Resume", A::TogglePause}, {"⏭ Step", A::StepFrame}, {"■ Stop", A::StopPlay}}},
        {2, true, {{"▶ Devam", A::TogglePause}, {"⏭ +1 Kare", A::StepFrame}, {"■ Durdur", A::StopPlay}}},
    };
    // The state is cast to int for the message because a std::uint8_t would be streamed as a
    // character.
    for (const Case& c : cases) EXPECT_EQ(play_controls(c.state, language_of(c.turkish)), c.controls) << int(c.state) << c.turkish;
}

TEST(ToolbarRules, SaveLabelAndTexts) {
    EXPECT_EQ(save_button_label(false, Language::English), "Save");
    EXPECT_EQ(save_button_label(true, Language::English), "Save*");
    EXPECT_EQ(save_button_label(false, Language::Turkish), "Kaydet");
    EXPECT_EQ(save_button_label(true, Language::Turkish), "Kaydet*");
    const ToolbarTexts en = toolbar_texts(Language::English);
    const ToolbarTexts tr = toolbar_texts(Language::Turkish);
    EXPECT_EQ(en.create_scene, "+ Create New Scene...");
    EXPECT_EQ(tr.create_scene, "+ Yeni Sahne Oluştur...");
    EXPECT_EQ(en.open_scene, "Open Scene File...");
    EXPECT_EQ(tr.open_scene, "Sahne Aç (.quorscene)...");
    // The steps in this text are written by hand and repeat the 0.5, 1, 2 cycle of next_snap_step.
    // A change to the cycle needs both tooltips changed with it.
    EXPECT_EQ(en.snap_tooltip, "LMB: Toggle Snap (G) · RMB: Step (0.5 / 1 / 2m)");
    EXPECT_EQ(tr.snap_tooltip, "Sol tık: Snap aç/kapa (G) · Sağ tık: Adım (0.5 / 1 / 2m)");
    EXPECT_EQ(en.step_tooltip, "Pause and advance exactly 1 physics/animation frame (16.7ms, F10)");
    EXPECT_EQ(tr.step_tooltip, "Duraklatıp tam 1 fizik/animasyon karesi (16.7ms) ilerlet (F10)");
    EXPECT_EQ(en.new_project, "+ New Project");
    EXPECT_EQ(tr.new_project, "+ Yeni Proje");
    EXPECT_EQ(en.open_football, "Open JOV");
    EXPECT_EQ(tr.open_football, "JOV Aç");
    EXPECT_EQ(en.workspaces, (std::array<std::string_view, 3>{"Studio Clean", "JOV 2027", "All Tools"}));
    EXPECT_EQ(tr.workspaces, (std::array<std::string_view, 3>{"Stüdyo (Sade)", "JOV 2027", "Tüm Araçlar"}));
}

TEST(ToolbarRules, CaptureFolderNameAndToast) {
    // Without HOME (or with an empty one) the home of the user's passwd entry, never the shared temporary folder.
    HomeSources unset = host_home_sources();
    // Clearing this one field leaves the other sources of the host as they are, so the lookup
    // below has to find the home without the variable.
    unset.home_variable = nullptr;
    const std::optional<fs::path> passwd_home = user_home_folder(unset, EmptyHome::Unset);
    ASSERT_TRUE(passwd_home.has_value());
    struct Case {
        const char* home;
        fs::path folder;
    };
    // An unset and an empty HOME must lead to the same folder; an empty one taken literally would
    // give a relative path.
    const Case cases[] = {
        {"/home/ada", fs::path("/home/ada") / "Documents" / "QuorGameStudio" / "Captures"},
        {nullptr, *passwd_home / "Documents" / "QuorGameStudio" / "Captures"},
        {"", *passwd_home / "Documents" / "QuorGameStudio" / "Captures"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so the override lasts for one row and is in force while
        // capture_folder runs.
        const quor::testing::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(capture_folder(), c.folder) << (c.home ? c.home : "(unset)");
    }
    EXPECT_EQ(capture_file_name(0), "capture_0.png");
    EXPECT_EQ(capture_file_name(123456), "capture_123456.png");
    EXPECT_EQ(capture_toast(true, 1280, 720, "capture_9.png", ""), "PNG saved (1280x720): capture_9.png");
    // On failure the size and the file name are left out and the reason takes their place.
    EXPECT_EQ(capture_toast(false, 0, 0, "capture_9.png", "no frame yet"), "PNG error: no frame yet");
}

}  // namespace
}  // namespace quor::editor
