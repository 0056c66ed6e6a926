// The unsaved-changes guard: saving every open code tab and the scene, reporting what could not be written, and
// discarding every mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/rules/studio_menu_rules.h"
#include "editor/shell/studio_shell.h"
#include "editor/services/studio_folders.h"
#include "engine/project/football_project_discovery.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

TEST(GuardSaving, SavesTabsAndSceneThenReportsSuccess) {
    const fs::path root = testing::test_home() / "guard-save" / "ok";
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    EditorState s;
    StudioShell shell;
    s.session.project_root = root;
    s.session.scene_path = root / "scenes" / "a.quorscene";
    set_unsaved(s.document, true);
    shell.code.tabs.push_back(OpenCodeTab{"src/a.ts", 0, "let a = 1;\n", false, true});
    shell.code.tabs.push_back(OpenCodeTab{"big.ts", 0, "cut", true, true});  // cut at the preview cap: never written
    shell.code.active = 0;
    ASSERT_TRUE(guard_save_all(s, shell));
    EXPECT_FALSE(unsaved(s.document));
    EXPECT_TRUE(fs::is_regular_file(s.session.scene_path));
    std::ifstream in(root / "src" / "a.ts");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "let a = 1;\n");
    EXPECT_FALSE(shell.code.tabs[0].modified);
    EXPECT_TRUE(shell.code.tabs[1].modified);
    EXPECT_FALSE(fs::exists(root / "big.ts"));
}

TEST(GuardSaving, FailedWritesKeepTheWorkAndReportFailure) {
    const fs::path root = testing::test_home() / "guard-save" / "fail";
    fs::remove_all(root);
    fs::create_directories(root);
    EditorState s;
    StudioShell shell;
    s.session.project_root = root;
    // The scene's own file and the autosave both lie under a regular file, so neither can be written.
    std::ofstream(root / "blocker") << "x";
    s.session.scene_path = root / "blocker" / "a.quorscene";
    s.session.export_dir = root / "blocker" / "export";
    set_unsaved(s.document, true);
    // A code tab whose folder is a file.
    shell.code.tabs.push_back(OpenCodeTab{"blocker/b.ts", 0, "x", false, true});
    shell.code.active = 0;
    EXPECT_FALSE(guard_save_all(s, shell));
    EXPECT_TRUE(unsaved(s.document));
    EXPECT_TRUE(shell.code.tabs[0].modified);
    EXPECT_NE(s.services.log.toast_text.find("blocker/b.ts"), std::string::npos) << s.services.log.toast_text;
    // The message itself, in each language, with every letter intact.
    struct Row {
        bool turkish;
        const char* start;
    };
    for (const Row& r : {Row{true, "Kaydedilemedi, hiçbir şey atılmadı: "}, Row{false, "Not saved, nothing discarded: "}}) {
        s.language = language_of(r.turkish);
        EXPECT_FALSE(guard_save_all(s, shell));
        EXPECT_EQ(s.services.log.toast_text.rfind(r.start, 0), 0u) << s.services.log.toast_text;
    }
}

// The failure toast in both languages, letter for letter ("hiçbir şey atılmadı").
TEST(GuardSaving, FailureToastTexts) {
    const fs::path root = testing::test_home() / "guard-save" / "toast";
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "blocker") << "x";
    for (const bool turkish : {false, true}) {
        EditorState s;
        StudioShell shell;
        s.language = language_of(turkish);
        s.session.project_root = root;
        shell.code.tabs.push_back(OpenCodeTab{"blocker/b.ts", 0, "x", false, true});
        shell.code.active = 0;
        EXPECT_FALSE(guard_save_all(s, shell));
        EXPECT_EQ(s.services.log.toast_text, turkish ? "Kaydedilemedi, hi\u00e7bir \u015fey at\u0131lmad\u0131: blocker/b.ts"
                                        : "Not saved, nothing discarded: blocker/b.ts");
    }
}

// A scene with no file of its own is kept in a new file each time, in the studio folder's "Autosaves", which the
// project hub never lists; the toast names the whole path.
TEST(GuardSaving, ASceneWithoutAFileIsKeptInANewFileTheToastNames) {
    (void)testing::test_home();
    const fs::path studio = default_projects_dir();
    fs::remove_all(studio / "Autosaves");
    std::vector<fs::path> kept;
    for (const bool turkish : {false, true}) {
        EditorState s;
        StudioShell shell;
        s.language = language_of(turkish);
        ASSERT_EQ(s.session.export_dir.parent_path(), studio);
        ASSERT_TRUE(s.session.scene_path.empty());
        change_scene(s.document, [&] { s.document.scene.name = "Pitch"; });
        ASSERT_TRUE(unsaved(s.document));
        ASSERT_TRUE(guard_save_all(s, shell));
        EXPECT_FALSE(unsaved(s.document));
        const fs::path file = s.session.scene_path;
        EXPECT_EQ(file.parent_path(), studio / "Autosaves");
        EXPECT_EQ(file.filename().string().rfind("autosave-", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".quorscene");
        EXPECT_TRUE(fs::is_regular_file(file));
        // The home folder as "~", so that the file's name at the end fits the toast's box.
        const std::string shown = "~/Documents/QuorGameStudio/Autosaves/" + file.filename().string();
        EXPECT_EQ(s.services.log.toast_text, (turkish ? "Sahne kaydedildi: " : "Scene kept in ") + shown);
        kept.push_back(file);
    }
    EXPECT_NE(kept[0], kept[1]) << "the second does not replace the first";
    EXPECT_TRUE(fs::is_regular_file(kept[0]));
    for (const jov::StudioProjectSummary& listed : jov::discover_local_projects({}))
        EXPECT_EQ(listed.root_path.find("Autosaves"), std::string::npos) << listed.root_path;
    EXPECT_FALSE(fs::exists(studio / "autosave.quorproj"));
}

// The toast that names where the scene was kept stays its whole time over what the guard's action goes on to do (a
// template's toast here), in the studio's language after a switch too; that toast follows for its own time, and a
// toast that names another place takes the place of the first at once.
TEST(GuardSaving, TheToastNamingWhereTheSceneWentStaysItsTimeAndTheNextFollows) {
    (void)testing::test_home();
    EditorState s;
    StudioShell shell;
    s.language = Language::English;
    change_scene(s.document, [&] { s.document.scene.name = "Pitch"; });
    ASSERT_TRUE(guard_save_all(s, shell));
    const std::string kept = s.services.log.toast_text;
    ASSERT_EQ(kept.rfind("Scene kept in ", 0), 0u) << kept;
    s.load_template(ProjectTemplate::FiveVsFiveCage);  // the action the guard held
    StudioLog& log = s.services.log;
    EXPECT_EQ(log.toast_text, kept);
    EXPECT_EQ(log.lines.front().rfind("Template loaded: ", 0), 0u) << "the log has it at once";
    s.language = Language::Turkish;
    EXPECT_EQ(log.toast_in(true).rfind("Sahne kaydedildi: ", 0), 0u);
    log.step_toast(StudioLog::kToastSeconds - 0.1f);
    EXPECT_EQ(log.toast_text, kept) << "still its time";
    log.step_toast(0.2f);
    EXPECT_EQ(std::string(log.toast_in(false)).rfind("Template loaded: ", 0), 0u) << log.toast_text;
    EXPECT_EQ(std::string(log.toast_in(true)).rfind("\xC5\x9E" "ablon y\xC3\xBCklendi: ", 0), 0u);
    EXPECT_FLOAT_EQ(log.toast_time_left, StudioLog::kToastSeconds);
    log.toast("next");
    EXPECT_EQ(log.toast_text, "next") << "an ordinary toast replaces an ordinary one";
    // A lasting toast gives way only to another lasting one.
    log.toast_lasting("Scene kept in A", "Sahne kaydedildi: A", false);
    log.toast_lasting("Scene kept in B", "Sahne kaydedildi: B", false);
    log.toast("after");
    EXPECT_EQ(log.toast_text, "Scene kept in B");
}

// "Discard Changes" goes back to the scene's file (without one, to its template) before the action it held runs, so
// that what follows never carries the discarded edits as if they were saved: a club match-up applied, then the
// football game opened, then Discard.
TEST(GuardSaving, DiscardGoesBackToTheFileOrTheTemplateBeforeTheActionRuns) {
    const std::filesystem::path dir = testing::test_home() / "guard-discard";
    std::filesystem::create_directories(dir);
    for (const bool with_file : {true, false}) {
        SCOPED_TRACE(with_file ? "with a file" : "a template's scene");
        EditorState s;
        StudioShell shell;
        s.language = Language::English;
        s.load_template(ProjectTemplate::FootballStadium);
        if (with_file) { ASSERT_TRUE(save_project_file(s, dir / "derby.quorscene", &shell)); }
        const std::string saved = s.document.scene.to_json_pretty();
        change_scene(s.document, [&] { s.document.scene.spawn("Discarded edit", Transform64{}); });
        ASSERT_TRUE(has_unsaved_work(s, shell));
        request_guarded_action(s, shell, PendingDirtyAction::NewScene, {}, ProjectTemplate::OpenWorldCity);
        ASSERT_TRUE(s.modals.show_unsaved_guard);
        discard_unsaved_work(s, shell);
        EXPECT_EQ(s.document.scene.to_json_pretty(), saved) << "the scene as its file or template has it";
        EXPECT_FALSE(unsaved(s.document));
        EXPECT_EQ(s.session.scene_path.empty(), !with_file);
        EXPECT_EQ(s.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    }
}

TEST(GuardSaving, DiscardForgetsEveryMark) {
    EditorState s;
    StudioShell shell;
    set_unsaved(s.document, true);
    shell.code.tabs.push_back(OpenCodeTab{"a.ts", 0, "x", false, true});
    shell.code.tabs.push_back(OpenCodeTab{"b.ts", 0, "y", true, true});
    shell.code.active = 1;
    discard_unsaved_work(s, shell);
    EXPECT_FALSE(has_unsaved_work(s, shell));
}

}  // namespace
}  // namespace quor::editor
