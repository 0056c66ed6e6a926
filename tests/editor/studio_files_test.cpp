// Scene files, project folders, the dialog mailbox and the programs the studio starts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/text_util.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/studio_folders.h"
#include "editor/workspace_bridge.h"
#include "editor/operations/studio_assets.h"
#include "editor/operations/viewport_texts.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/project/football_workspace_path.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"
#include "tests/fault_inject/writer_faults.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Returns an empty folder under the test home. Whatever an earlier run left there is deleted
// first, so two tests must not use the same name at the same time.
fs::path scratch(const std::string& name) {
    const fs::path dir = testing::test_home() / "studio-files" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Reads in binary, so comparisons are byte for byte. A file that cannot be opened gives an empty
// string rather than an error.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// Waits for a file a child process writes (the child runs on its own).
bool wait_for_file(const fs::path& p) {
    // Looks up to 200 times with 50 ms between, about ten seconds in all, before giving up. An
    // empty file does not count as written.
    for (int i = 0; i < 200; ++i) {
        std::error_code ec;
        if (fs::exists(p, ec) && fs::file_size(p, ec) > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// A shell script that writes its arguments, one a line, and the descriptors it holds, to `out`.
void write_recording_script(const fs::path& script, const fs::path& out) {
    // The record is built under a .tmp name and moved into place at the end, so a reader that sees
    // the final name sees all of it. It holds the script's own path, its arguments one a line,
    // then one line of descriptors and one with the group and process ids. The paths stand in
    // single quotes, so out must not contain one. The temporary stream closes with this statement,
    // before anyone runs the script.
    std::ofstream(script) << "#!/bin/sh\n"
                             "for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".tmp'\n"
                             "ls /proc/$$/fd | sort -n | tr '\\n' ' ' >> '" << out.string() << ".tmp'\n"
                             "printf '\\npgid=%s pid=%s\\n' \"$(ps -o pgid= -p $$ | tr -d ' ')\" \"$$\" >> '"
                          << out.string() << ".tmp'\n"
                             "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    // Without execute permission the script could not be started as a program.
    fs::permissions(script, fs::perms::owner_all);
}

// The mailbox holds one answer at most: a second one replaces the first together with its kind,
// and taking it leaves the box empty.
TEST(DialogMailbox, LastAnswerWinsAndTakingEmptiesIt) {
    DialogMailbox box;
    EXPECT_FALSE(box.take());
    box.enqueue("/a/first.quorscene", PendingDialogKind::SceneFile);
    box.enqueue("/b/second", PendingDialogKind::SaveSceneAs);
    auto got = box.take();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, fs::path("/b/second"));
    EXPECT_EQ(got->second, PendingDialogKind::SaveSceneAs);
    EXPECT_FALSE(box.take());

    // Answers from other threads: whichever arrives last is the one taken.
    std::thread t1([&] { box.enqueue("/t/one", PendingDialogKind::ProjectFolder); });
    // Joined before the second thread starts, which fixes the order of the two answers and so the
    // expected result.
    t1.join();
    std::thread t2([&] { box.enqueue("/t/two", PendingDialogKind::ImportAsset); });
    t2.join();
    got = box.take();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, fs::path("/t/two"));
    EXPECT_EQ(got->second, PendingDialogKind::ImportAsset);
}

// Patterns list bare extensions parted by semicolons. Opening and saving offer the same two in
// opposite order, so that the save dialog has the scene extension first. Choosing a folder has no
// filters.
TEST(DialogMailbox, FiltersByDialog) {
    EXPECT_TRUE(dialog_filters(PendingDialogKind::ProjectFolder).empty());
    const auto scene = dialog_filters(PendingDialogKind::SceneFile);
    ASSERT_EQ(scene.size(), 2u);
    EXPECT_EQ(scene[0].pattern, "quorproj;quorscene");
    EXPECT_EQ(dialog_filters(PendingDialogKind::SaveSceneAs)[0].pattern, "quorscene;quorproj");
    const auto import = dialog_filters(PendingDialogKind::ImportAsset);
    ASSERT_EQ(import.size(), 4u);
    EXPECT_EQ(import[1].pattern, "glb;gltf;obj");
    EXPECT_EQ(import[3].name, "All Files");
}

// Runs a scene through the dialog path both ways: the answer is queued in the mailbox, and the
// poll takes it and saves or loads.
TEST(StudioFiles, SaveAsAddsTheExtensionAndLoadsBack) {
    const fs::path dir = scratch("saveas");
    EditorState state;
    StudioShell shell;
    state.language = Language::English;
    // Remembered before the template is replaced below, to recognise the scene when it is loaded
    // back.
    const std::string name = state.document.scene.name;
    // Marked unsaved so that the cleared mark further down is shown to come from the save.
    set_unsaved(state.document, true);
    shell.dialogs.enqueue(dir / "level", PendingDialogKind::SaveSceneAs);
    poll_pending_project_dialog(state, shell);
    // The dialog gave "level" without an extension; the session must hold the path really written.
    EXPECT_EQ(state.session.scene_path, dir / "level.quorscene");
    EXPECT_FALSE(unsaved(state.document));
    EXPECT_EQ(state.services.log.toast_text, "Scene saved: level.quorscene");
    ASSERT_TRUE(fs::exists(dir / "level.quorscene"));
    EXPECT_FALSE(fs::exists(dir / "level.quorscene.tmp"));

    // Puts a different scene in place, so the name and contents checked next can only come from
    // the file.
    state.load_template(ProjectTemplate::BlankSandbox);
    shell.dialogs.enqueue(dir / "level.quorscene", PendingDialogKind::SceneFile);
    poll_pending_project_dialog(state, shell);
    EXPECT_EQ(state.document.scene.name, name);
    // The loaded scene written out again must match the file byte for byte, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(state.document.scene.to_json_pretty(), read_all(dir / "level.quorscene"));
    EXPECT_EQ(state.services.log.toast_text, "Scene opened: level.quorscene");

    // A file that is not a scene changes nothing.
    std::ofstream(dir / "bad.quorscene") << "{ not json";
    EXPECT_FALSE(load_project_file(state, dir / "bad.quorscene"));
    // rfind with position 0 tests for a prefix; the rest of the message is the parser's reason and
    // is left open.
    EXPECT_EQ(state.services.log.toast_text.rfind("Load failed: ", 0), 0u);
    // The path still names the last good scene, so a later save would not go to the file that
    // failed to load.
    EXPECT_EQ(state.session.scene_path, dir / "level.quorscene");
    EXPECT_FALSE(load_project_file(state, dir / "missing.quorscene"));
    EXPECT_EQ(state.services.log.toast_text, "Cannot open: " + detail::echoed_path((dir / "missing.quorscene").string(), detail::kNoQuote));
}

// A refusal of the file system at any step of a scene's save (the user's save and the guard's autosave alike): the
// old scene file or the new one stands whole, nothing else is left beside it, and the toast is the one line naming the
// file and the system's reason.
TEST(StudioFiles, AFaultAtAnyStepOfASceneSaveKeepsTheOldFileOrTheNewOne) {
    const fs::path dir = scratch("save-faults");
    const fs::path file = dir / "level.quorscene";
    EditorState state;
    state.language = Language::English;
    // The helper gets the file to watch, a step that lays out the starting folder, and the save
    // itself, which returns its success and hands out its error line.
    test::expect_whole_under_every_fault({file,
                                          [&] {
                                              // Starts from a folder that holds the old scene
                                              // alone, so anything else found beside it afterwards
                                              // came from the save.
                                              fs::remove_all(dir);
                                              fs::create_directories(dir);
                                              std::ofstream(file, std::ios::binary) << "{\"name\": \"the old scene\"}";
                                          },
                                          [&](std::string* line) {
                                              const bool saved = save_project_file(state, file, nullptr);
                                              const std::string& toast = state.services.log.toast_text;
                                              // The line is filled in only for a failed save whose
                                              // toast has the expected start. A failure with
                                              // another text therefore leaves it as it was handed
                                              // in.
                                              if (!saved && toast.rfind("Save failed: ", 0) == 0) *line = toast;
                                              return saved;
                                          }});
}

// One entry point takes folders, scene files and bad paths; the path itself decides what happens.
TEST(StudioFiles, OpenProjectByKind) {
    const fs::path dir = scratch("projects");
    fs::create_directories(dir / "Arena" / "scripts");
    std::ofstream(dir / "Arena" / "scripts" / "main.ts") << "export {};\n";
    EditorState state;
    StudioShell shell;
    state.language = Language::English;
    // A clean tab of some earlier project. It must be closed by the opening, and being clean it
    // does not make the unsaved-changes guard step in.
    shell.code.tabs.push_back(OpenCodeTab{"old.ts", 0, "x", false, false});
    shell.code.active = 0;

    // A folder becomes the workspace: the old tabs close and its first file opens.
    shell.dialogs.enqueue(dir / "Arena", PendingDialogKind::ProjectFolder);
    poll_pending_project_dialog(state, shell);
    // The root is compared in canonical form, with symbolic links resolved.
    EXPECT_EQ(fs::path(state.session.project_root), fs::canonical(dir / "Arena"));
    EXPECT_FALSE(shell.projects.index.files.empty());
    ASSERT_EQ(shell.code.tabs.size(), 1u);
    EXPECT_EQ(shell.code.tabs[0].path, "scripts/main.ts");
    EXPECT_EQ(shell.code.active, 0);

    // A scene file is loaded as the scene.
    ASSERT_TRUE(save_project_file(state, dir / "Arena" / "a.quorscene"));
    // Cleared so that the path checked below is set by the opening and not left over from the save
    // just before.
    state.session.scene_path.clear();
    EXPECT_TRUE(open_project_workspace(state, shell, dir / "Arena" / "a.quorscene"));
    EXPECT_EQ(state.session.scene_path, dir / "Arena" / "a.quorscene");

    // A missing path is refused with its name.
    EXPECT_FALSE(open_project_workspace(state, shell, dir / "Nope"));
    EXPECT_EQ(state.services.log.toast_text, "Project path not found: " + (dir / "Nope").string());
    // An empty path is refused as well, rather than being taken for the current folder.
    EXPECT_FALSE(open_project_workspace(state, shell, ""));
}

// Opening a project links its plugins: a manifest with a key the reader does not know still loads, and the studio's
// log names the key with the nearest known one.
TEST(StudioFiles, OpeningAProjectLogsItsManifestsUnknownKeys) {
    // The manifest spells a key with an underscore where the reader knows the camel-case form.
    // That is close enough for the suggestion and must not cost the plugin its loading.
    const fs::path dir = scratch("plugin-keys") / "Arena";
    fs::create_directories(dir / "plugins");
    std::ofstream(dir / "plugins" / "typo.quorplugin.json")
        << R"({"format":"QUORPLUGIN1","id":"com.typo.tabs","studio_tabs":["plugins"]})";
    EditorState state;
    StudioShell shell;
    state.language = Language::English;
    ASSERT_TRUE(open_project_workspace(state, shell, dir));
    ASSERT_NE(state.plugins.manager.find("com.typo.tabs"), nullptr);
    const auto& lines = state.services.log.lines;
    const std::string expected =
        R"(Plugin manifest typo.quorplugin.json: unknown key "studio_tabs" ignored (did you mean "studioTabs"?))";
    // Searches inside the line, so a prefix the log puts before the message does not matter.
    const auto names_key = [&](const std::string& line) { return line.find(expected) != std::string::npos; };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), names_key)) << (lines.empty() ? std::string() : lines.front());
}

// A saved scene opens on its own template, whatever the studio showed before: the cage's scene in a studio on the
// stadium shows the cage's match (its scoreboard, its pitch, its demo match), a city scene after the stadium shows
// none. Every template's scene, saved and opened in a studio on each football venue.
TEST(StudioFiles, ASceneOpensOnItsOwnTemplateAndMatch) {
    // One maker state saves each template's scene, and every file is then opened in a new studio
    // that starts on the stadium and again on the cage. Leftovers of the starting venue are what
    // the checks look for.
    const fs::path dir = scratch("own-template");
    EditorState maker;
    maker.language = Language::English;
    // Walks the template numbers from zero, so a newly added template is covered as soon as
    // kProjectTemplateCount grows.
    for (std::uint8_t t = 0; t < kProjectTemplateCount; ++t) {
        const auto tpl = static_cast<ProjectTemplate>(t);
        maker.load_template(tpl);
        const fs::path file = dir / ("template-" + std::to_string(t) + ".quorscene");
        ASSERT_TRUE(save_project_file(maker, file, nullptr));
        for (const ProjectTemplate before : {ProjectTemplate::FootballStadium, ProjectTemplate::FiveVsFiveCage}) {
            SCOPED_TRACE(std::string(template_label(tpl, false)) + " opened on " + std::string(template_label(before, false)));
            EditorState state(before);
            state.language = Language::English;
            // A match already 61 seconds in; the load has to put it back to 0, which a clock
            // starting at 0 could not show.
            state.features.match_clock = 61.0;
            ASSERT_TRUE(load_project_file(state, file, nullptr));
            EXPECT_EQ(state.document.current_template, t);
            const bool football = tpl == ProjectTemplate::FootballStadium || tpl == ProjectTemplate::FiveVsFiveCage;
            EXPECT_EQ(state.features.match_demo_enabled, football);
            // Mode 1 belongs to the cage alone. Coming from the cage to any other template must
            // bring it back to 0.
            EXPECT_EQ(state.features.tactics_sim.arena_mode, tpl == ProjectTemplate::FiveVsFiveCage ? 1 : 0);
            EXPECT_EQ(state.features.match_clock, 0.0) << "the scene's own match, from kick-off";
            const std::string scoreboard = scoreboard_text(state);
            // Each football venue has its own scoreboard heading, and any other template must show
            // an empty text even when the studio was on a football venue a moment ago.
            if (tpl == ProjectTemplate::FiveVsFiveCage) EXPECT_EQ(scoreboard.rfind("HALI SAHA 5v5 | ", 0), 0u) << scoreboard;
            else if (tpl == ProjectTemplate::FootballStadium) EXPECT_EQ(scoreboard.rfind("JOV 2027 | ", 0), 0u) << scoreboard;
            else EXPECT_TRUE(scoreboard.empty()) << scoreboard;
            // The maker still holds the scene it saved, so equal JSON shows that loading changed
            // nothing beyond choosing the template.
            EXPECT_EQ(state.document.scene.to_json_pretty(), maker.document.scene.to_json_pretty());
        }
    }
}

// Opening this project changes the scene on its own, by loading the stadium and dressing it from
// the workspace. None of that is the user's work, so it must not count as unsaved.
TEST(StudioFiles, OpeningTheFootballProjectLeavesNothingUnsaved) {
    const fs::path game = scratch("football-open") / "quorjov";
    fs::create_directories(game / "client" / "src" / "quor");
    EditorState state;
    StudioShell shell;
    state.language = Language::English;
    // A workspace saved earlier, so that the opening dresses the venue for its clubs.
    ASSERT_TRUE(sync_push_jov_workspace(state));
    // Moves away from the stadium after the push, so the template checked below must have been
    // chosen by the opening.
    state.load_template(ProjectTemplate::OpenWorldCity);
    ASSERT_TRUE(open_project_workspace(state, shell, game, true));
    ASSERT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    const auto& log = state.services.log.lines;
    // Confirms that the pull really ran. Without it the checks that follow would pass without
    // having met the changes a pull makes.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("Loaded DUDUDER_IZIVOVEZO_V1", 0) == 0;
    })) << "the opening pulled the workspace";
    EXPECT_FALSE(unsaved(state.document));
    // Asks the wider question too: the scene's own mark is one source of unsaved work, and open
    // code tabs are another.
    EXPECT_FALSE(has_unsaved_work(state, shell)) << "quitting straight after the opening must not ask";
    EXPECT_EQ(window_title_string(state, shell).find(" *"), std::string::npos);
    // The workspace file lies at a default place rather than one this test chose, so it is removed
    // here to keep it from other tests.
    fs::remove(jov::default_jov_workspace_file());
}

// The studio quit in one language and started again on the football project whose workspace holds the other
// commentary language: the interface comes back in the user's language; a pull the user asks for then ties it to
// the commentary's, as that pull always does.
TEST(StudioFiles, TheInterfaceLanguageAfterARestartIsTheUsers) {
    // Tried in both directions, so that a language which merely happens to be the default cannot
    // pass the test.
    struct Row {
        Language user;
        Language commentary;
    };
    for (const Row row : {Row{Language::English, Language::Turkish}, Row{Language::Turkish, Language::English}}) {
        SCOPED_TRACE(is_turkish(row.user) ? "user Turkish" : "user English");
        const fs::path game = scratch("football-restart") / "quorjov";
        fs::create_directories(game / "client" / "src" / "quor");
        {
            // The first run: the workspace saved with the commentary in one language, the studio quit in the other.
            EditorState first;
            // The push records the current interface language as the commentary's, so the state
            // speaks that language for the push and changes to the user's afterwards.
            first.language = row.commentary;
            ASSERT_TRUE(sync_push_jov_workspace(first));
            first.language = row.user;
            // Saved with the preferences, which is how the second run finds the project without
            // being given a path.
            first.session.project_root = game;
            ASSERT_TRUE(first.save_studio_prefs());
        }
        EditorState state;
        StudioShell shell;
        // The preferences come first, as they carry both the language and the project root that
        // the next step needs.
        ASSERT_TRUE(state.load_studio_prefs());
        ASSERT_EQ(state.language, row.user);
        // An empty path means no project was asked for, so the remembered one is opened. The
        // stadium template below confirms that it was found.
        ASSERT_TRUE(init_project_workspace(state, shell, fs::path{}, nullptr));
        ASSERT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_EQ(state.language, row.user) << "the opening's pull leaves the interface language alone";
        // The same pull, now asked for directly, is allowed to change the interface language. The
        // difference lies in who starts it, not in the workspace.
        ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
        EXPECT_EQ(state.language, row.commentary) << "a pull the user asks for follows the commentary";
        fs::remove(jov::default_jov_workspace_file());
    }
}

// Adds one piece of session state at a time and checks where each dialog would start. For saving,
// the open scene's folder goes before the project's scenes folder, which goes before the folder
// that holds the export folder.
TEST(StudioFiles, DefaultDialogLocations) {
    const fs::path dir = scratch("locations");
    fs::create_directories(dir / "proj" / "scenes");
    EditorState state;
    // The export folder itself is one game's output, so the dialogs start in its parent,
    // "exports".
    state.session.export_dir = dir / "exports" / "Game";
    state.session.scene_path.clear();
    state.session.project_root.clear();
    EXPECT_EQ(dialog_default_location(state, PendingDialogKind::ProjectFolder), fs::path{});
    EXPECT_EQ(dialog_default_location(state, PendingDialogKind::SceneFile), dir / "exports");
    EXPECT_EQ(dialog_default_location(state, PendingDialogKind::SaveSceneAs), dir / "exports");
    state.session.project_root = dir / "proj";
    EXPECT_EQ(dialog_default_location(state, PendingDialogKind::ProjectFolder), dir / "proj");
    EXPECT_EQ(dialog_default_location(state, PendingDialogKind::SaveSceneAs), dir / "proj" / "scenes");
    // This folder is never created, so the location is taken from the path without asking whether
    // it exists.
    state.session.scene_path = dir / "elsewhere" / "x.quorscene";
    EXPECT_EQ(dialog_default_location(state, PendingDialogKind::SaveSceneAs), dir / "elsewhere");
    // A scene that already has a file is proposed under exactly that path, and its name in the
    // document is not consulted.
    EXPECT_EQ(save_dialog_proposal(state), dir / "elsewhere" / "x.quorscene");
}

// The save dialog proposes a whole file name with the scene extension, never a folder's name.
TEST(StudioFiles, SaveDialogProposesASceneFileNamedAfterTheScene) {
    // With no scene path and no project, the folder part is fixed and the rows vary only the
    // scene's name.
    const fs::path dir = scratch("proposal");
    EditorState state;
    state.session.scene_path.clear();
    state.session.project_root.clear();
    state.session.export_dir = dir / "exports" / "Game";
    struct Row {
        const char* scene;
        const char* file;
    };
    // Characters that cannot stand in a file name become underscores, and leading dots are
    // dropped: "../up" ends as "_up", so a name can never climb out of the folder. A name with
    // nothing left but dots and spaces falls back to "Untitled", as an empty one does.
    const Row rows[] = {
        {"JOV 2027 \xE2\x80\x94 Selin PBR Arena", "JOV 2027 \xE2\x80\x94 Selin PBR Arena.quorscene"},
        {"a/b:c", "a_b_c.quorscene"},
        {"../up", "_up.quorscene"},
        {" . ", "Untitled.quorscene"},
        {"", "Untitled.quorscene"},
    };
    for (const Row& r : rows) {
        state.document.scene.name = r.scene;
        EXPECT_EQ(save_dialog_proposal(state), dir / "exports" / r.file) << r.scene;
    }
    // With neither scene, project nor export folder, the default projects folder is the last
    // resort.
    state.session.export_dir.clear();
    state.document.scene.name = "Main";
    EXPECT_EQ(save_dialog_proposal(state), default_projects_dir() / "Main.quorscene");
}

// Adds and removes candidates one at a time to show their order: a runtime beside the studio wins
// over the one in the user's .local/bin.
TEST(StudioLaunch, RuntimeSearchOrder) {
    const fs::path dir = scratch("search");
    const fs::path bin = dir / "studio" / "bin";
    const fs::path home = dir / "home";
    fs::create_directories(bin);
    fs::create_directories(home / ".local" / "bin");
    // Written without execute permission and still found. The place beside the studio and the
    // user's folder ask for a file, while the PATH rows of the next test also ask that it may be
    // run.
    std::ofstream(home / ".local" / "bin" / "quor-runtime") << "x";
    EXPECT_EQ(resolve_runtime_binary_path(bin / "QuorGameStudio", home.c_str()), home / ".local" / "bin" / "quor-runtime");
    fs::create_directories(bin / "quor-runtime");  // a folder is skipped
    EXPECT_EQ(resolve_runtime_binary_path(bin / "QuorGameStudio", home.c_str()), home / ".local" / "bin" / "quor-runtime");
    fs::remove(bin / "quor-runtime");
    std::ofstream(bin / "quor-runtime") << "x";
    EXPECT_EQ(resolve_runtime_binary_path(bin / "QuorGameStudio", home.c_str()), fs::weakly_canonical(bin) / "quor-runtime");
    // With the copy beside the studio gone and no home given, nothing is left, and the answer is
    // an empty path rather than a guess.
    fs::remove(bin / "quor-runtime");
    EXPECT_EQ(resolve_runtime_binary_path(bin / "QuorGameStudio", nullptr), fs::path{});
}

// Where the runtime of every way the studio is run comes from: an installed copy beside it, the source build's
// build/runtime/ beside build/editor/, the user's folders, then the search path (absolute folders only, a program that
// may be run). Each row lays out its own folder.
TEST(StudioLaunch, RuntimeOfEveryLayout) {
    struct Row {
        const char* name;
        std::vector<std::string> runnable;   ///< files made, executable
        std::vector<std::string> plain;      ///< files made, not executable
        const char* studio;                  ///< the studio's path
        const char* home;                    ///< HOME under the folder (nullptr: unset)
        const char* path;                    ///< PATH, "@" standing for the folder (nullptr: unset)
        const char* found;                   ///< expected, under the folder ("": none)
    };
    // The rows add competitors step by step, so each pair fixes one precedence. "runtime/ only
    // beside editor/" shows that a sibling runtime folder counts just for a studio in a folder
    // called editor. The "on PATH" row passes over a missing folder and an empty entry before it
    // finds the program. In the relative row nothing may be found, since such entries would depend
    // on the current folder.
    const Row rows[] = {
        {"source build", {"build/editor/QuorGameStudio", "build/runtime/quor-runtime"}, {}, "build/editor/QuorGameStudio",
         "home", nullptr, "build/runtime/quor-runtime"},
        {"source build by a dotted path", {"build/editor/QuorGameStudio", "build/runtime/quor-runtime"}, {},
         "build/editor/./QuorGameStudio", nullptr, "", "build/runtime/quor-runtime"},
        {"installed copy first", {"build/editor/QuorGameStudio", "build/editor/quor-runtime", "build/runtime/quor-runtime"},
         {}, "build/editor/QuorGameStudio", nullptr, nullptr, "build/editor/quor-runtime"},
        {"runtime/ only beside editor/", {"opt/bin/QuorGameStudio", "opt/runtime/quor-runtime"}, {},
         "opt/bin/QuorGameStudio", nullptr, nullptr, ""},
        {"build tree before the user's", {"build/editor/QuorGameStudio", "build/runtime/quor-runtime",
                                          "home/.local/bin/quor-runtime"},
         {}, "build/editor/QuorGameStudio", "home", nullptr, "build/runtime/quor-runtime"},
        {"user's before PATH", {"studio/QuorGameStudio", "home/.local/bin/quor-runtime", "usr/bin/quor-runtime"}, {},
         "studio/QuorGameStudio", "home", "@/usr/bin", "home/.local/bin/quor-runtime"},
        {"on PATH", {"studio/QuorGameStudio", "usr/local/bin/quor-runtime"}, {}, "studio/QuorGameStudio", "home",
         "@/nowhere::@/usr/local/bin:@/usr/bin", "usr/local/bin/quor-runtime"},
        {"PATH skips what cannot run", {"studio/QuorGameStudio", "usr/bin/quor-runtime"}, {"usr/local/bin/quor-runtime"},
         "studio/QuorGameStudio", nullptr, "@/usr/local/bin:@/usr/bin", "usr/bin/quor-runtime"},
        {"PATH skips relative folders", {"studio/QuorGameStudio"}, {}, "studio/QuorGameStudio", nullptr,
         ":.:studio:bin", ""},
        {"empty HOME is no folder", {"studio/QuorGameStudio"}, {}, "studio/QuorGameStudio", "", "", ""},
        {"no studio path", {"usr/bin/quor-runtime"}, {}, "", nullptr, "@/usr/bin", "usr/bin/quor-runtime"},
        {"nothing", {"build/editor/QuorGameStudio"}, {}, "build/editor/QuorGameStudio", "home", "@/usr/bin", ""},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A numbered folder per row, so files of one layout cannot be found by another.
        const fs::path dir = scratch("layout" + std::to_string(n++));
        // Makes a file with its parent folders and sets its permissions outright, so the result
        // does not depend on the umask.
        const auto make = [&](const std::string& rel, bool runnable) {
            fs::create_directories((dir / rel).parent_path());
            std::ofstream(dir / rel) << "#!/bin/sh\n";
            fs::permissions(dir / rel, runnable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        };
        for (const std::string& f : r.runnable) make(f, true);
        for (const std::string& f : r.plain) make(f, false);
        fs::create_directories(dir / "home");
        std::string path = r.path != nullptr ? r.path : "";
        // Puts the row's folder in place of each "@". The search starts from the beginning every
        // time, so the loop ends because the scratch path itself has no "@".
        for (std::size_t at; (at = path.find('@')) != std::string::npos;) path.replace(at, 1, dir.string());
        // Keeps an unset HOME apart from an empty one: the call below passes a null pointer for
        // the first and an empty string for the second.
        const std::string home = r.home != nullptr ? (*r.home != '\0' ? (dir / r.home).string() : std::string()) : "";
        const fs::path studio = *r.studio != '\0' ? dir / r.studio : fs::path{};
        const fs::path got = resolve_runtime_binary_path(studio, r.home != nullptr ? home.c_str() : nullptr,
                                                         r.path != nullptr ? path.c_str() : nullptr);
        // Both sides are brought to canonical form because a found path may contain "." or ".."
        // parts. An empty result is compared as it is, so "not found" stays distinct from any
        // folder.
        EXPECT_EQ(got.empty() ? got : fs::weakly_canonical(got),
                  *r.found != '\0' ? fs::weakly_canonical(dir / r.found) : fs::path{});
    }
}

// Starts a recording script in place of the runtime and reads back what the child really received:
// its arguments, its open descriptors and its process group.
TEST(StudioLaunch, RuntimeGetsExactlyItsArgvInItsOwnProcessGroup) {
    const fs::path dir = scratch("launch");
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path record = dir / "argv.txt";
    write_recording_script(bin / "quor-runtime", record);
    // The folder name has spaces, a semicolon and a command in it. It must arrive as part of one
    // argument, which shows that no shell takes the command line apart.
    const fs::path archive = dir / "my game; rm -rf x" / "game.quorpak";
    fs::create_directories(archive.parent_path());
    std::ofstream(archive) << "pak";

    // A descriptor of ours without close-on-exec must not reach the child. It is moved above the numbers
    // the child's shell uses for its own pipes and redirections, which it may still hold while ls looks.
    const int opened = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(opened, 3);
    // F_DUPFD returns the lowest free descriptor from 100 up, and the copy has close-on-exec off.
    // Unless the launcher closes it, the child inherits it.
    const int leaked = ::fcntl(opened, F_DUPFD, 100);
    ::close(opened);
    ASSERT_GE(leaked, 100);
    EditorState state;
    state.language = Language::English;
    ASSERT_TRUE(launch_exported_game_safely(state, bin / "QuorGameStudio", archive, TargetPlatform::MacosArm64));
    ::close(leaked);
    EXPECT_EQ(state.services.log.toast_text, "Launching standalone game window (quor-runtime)...");
    ASSERT_TRUE(wait_for_file(record));
    std::istringstream lines(read_all(record));
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    // Seven lines: five for the program and its arguments, one for the descriptors and one for the
    // ids. The indices below rely on that order.
    ASSERT_GE(got.size(), 7u);
    // The program is named by its resolved path, and the platform by its text form.
    const std::vector<std::string> argv = {(fs::weakly_canonical(bin) / "quor-runtime").string(), "--pak",
                                           archive.string(), "--platform", "macos-arm64"};
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 5), argv);
    // Descriptors: 0, 1, 2 and the one the shell opened for its redirection (plus ls's own).
    EXPECT_EQ(got[5].find(" " + std::to_string(leaked) + " "), std::string::npos) << got[5];
    // Its own process group: the group id is its own process id.
    const auto pgid = got[6].substr(got[6].find("pgid=") + 5, got[6].find(' ') - 5);
    // From "pgid=412 pid=412" this takes what follows the second "pid=", starting the search at
    // the space, while the line above takes the number before that space.
    const auto pid = got[6].substr(got[6].find("pid=", got[6].find(' ')) + 4);
    EXPECT_EQ(pgid, pid) << got[6];
    // Collects the finished child, trying for up to two seconds, so that it is not left over for a
    // later test to reap.
    for (int i = 0; i < 100 && reap_finished_children() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // Missing runtime or archive: the toast, nothing started.
    EXPECT_FALSE(launch_exported_game_safely(state, bin / "QuorGameStudio", dir / "none.quorpak", TargetPlatform::MacosArm64));
    EXPECT_EQ(state.services.log.toast_text, "quor-runtime or game.quorpak not found");
    // A folder that exists is still no archive, so checking for existence alone would not be
    // enough.
    EXPECT_FALSE(launch_exported_game_safely(state, bin / "QuorGameStudio", archive.parent_path(), TargetPlatform::MacosArm64));
    // A program that cannot be executed is a failure, not a success.
    EXPECT_FALSE(spawn_detached({(dir / "no-such-program").string()}));
    // An empty argument list has no program to start and is refused.
    EXPECT_FALSE(spawn_detached({}));
}

// Uses the recording script as the file manager to see what it is asked to open.
TEST(StudioLaunch, OpenerGetsTheFolderOfARevealedFile) {
    const fs::path dir = scratch("reveal");
    const fs::path record = dir / "argv.txt";
    write_recording_script(dir / "opener", record);
    std::ofstream(dir / "file.txt") << "x";
    reveal_in_file_manager_safely(dir / "gone.txt", (dir / "opener").string());
    reveal_in_file_manager_safely(dir / "file.txt", (dir / "opener").string());
    ASSERT_TRUE(wait_for_file(record));
    std::istringstream lines(read_all(record));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    // For a script, the first recorded line is the path it was started by; the line after it is
    // the first argument.
    EXPECT_EQ(first, (dir / "opener").string());
    // The opener is given the containing folder, not the file, which a file manager might
    // otherwise open in another program.
    EXPECT_EQ(second, dir.string());
    for (int i = 0; i < 100 && reap_finished_children() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

// Drops one file of each kind and checks where it goes: a mesh into the scene, a bad file into a
// toast, and a folder to the project opening.
TEST(StudioDrops, EachKindOfFile) {
    const fs::path dir = scratch("drops");
    // The corners span 2 by 4 by 2 units, with the lowest at height 0. The half extents expected
    // below, 1, 2 and 1, follow from that.
    std::ofstream(dir / "crate.obj") << "o Crate\nv 0 0 0\nv 2 0 0\nv 2 4 0\nv 0 4 2\nf 1 2 3\nf 1 3 4\n";
    std::ofstream(dir / "notes.xyz") << "x";
    std::ofstream(dir / "broken.quorprefab") << "{";
    std::ofstream(dir / "broken.glb") << "not a glb";
    fs::create_directories(dir / "Folder");
    EditorState state;
    StudioShell shell;
    state.language = Language::English;

    const std::size_t before = state.document.scene.entities.size();
    ASSERT_TRUE(handle_dropped_file(state, shell, dir / "crate.obj", nullptr, DVec3{10.0, 1.0, -5.0}));
    ASSERT_EQ(state.document.scene.entities.size(), before + 1);
    ASSERT_TRUE(state.document.selected_entity);
    // Points into the scene's entities, so it is read here, before further drops can change the
    // scene.
    const Entity* placed = state.document.scene.get(*state.document.selected_entity);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->tag, "Imported");
    // The mesh keeps the x of the drop point, while its height goes from 1 to 1 + 4/2 = 3 so that
    // it rests on the point instead of sinking in.
    EXPECT_EQ(placed->transform.position.x, 10.0);
    EXPECT_EQ(placed->transform.position.y, 3.0);  // raised by half the 4 m height
    ASSERT_TRUE(placed->physics);
    EXPECT_FLOAT_EQ(placed->physics->half_extents.x, 1.0f);
    EXPECT_FLOAT_EQ(placed->physics->half_extents.y, 2.0f);
    EXPECT_FLOAT_EQ(placed->physics->half_extents.z, 1.0f);
    EXPECT_EQ(state.services.log.toast_text.rfind("3D Asset Placed: ", 0), 0u) << state.services.log.toast_text;
    EXPECT_TRUE(can_undo(state.document));

    struct Row {
        const char* file;
        const char* toast_start;
    };
    // One refusal per reader, by the start of its toast: an unknown extension, two files with
    // unreadable contents, and one that does not exist.
    const Row refused[] = {{"notes.xyz", "Unsupported dropped file: notes.xyz"},
                           {"broken.quorprefab", "Prefab error: "},
                           {"broken.glb", "3D import error: "},
                           {"missing.png", "Texture load failed: "}};
    for (const Row& row : refused) {
        const std::size_t count = state.document.scene.entities.size();
        EXPECT_FALSE(handle_dropped_file(state, shell, dir / row.file, nullptr, std::nullopt)) << row.file;
        EXPECT_EQ(state.services.log.toast_text.rfind(row.toast_start, 0), 0u) << state.services.log.toast_text;
        // A refused file must not leave a half-made entity in the scene.
        EXPECT_EQ(state.document.scene.entities.size(), count);
    }
    // The placed mesh is unsaved: a dropped folder waits behind the guard, then opens.
    EXPECT_TRUE(handle_dropped_file(state, shell, dir / "Folder", nullptr, std::nullopt));
    // The drop returned true although the folder is not open yet: being parked behind the guard
    // counts as handled.
    EXPECT_TRUE(state.modals.show_unsaved_guard);
    EXPECT_TRUE(state.session.project_root.empty());
    // Stands in for the user's choice to discard. The parked action is then run by hand, as the
    // studio would do after the modal.
    set_unsaved(state.document, false);
    execute_pending_dirty_action(state, shell);
    EXPECT_EQ(fs::path(state.session.project_root), fs::canonical(dir / "Folder"));
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

// A scene or folder from the open dialogs or dropped on the window waits behind the unsaved-changes guard;
// once the guard lets it through (or with nothing unsaved) it opens.
TEST(StudioFiles, DialogAnswersAndDropsWaitForTheGuard) {
    // Sends the same files through both ways in, the dialog and the drop, and expects the guard to
    // treat them alike.
    const fs::path dir = scratch("guarded");
    fs::create_directories(dir / "Arena" / "scripts");
    std::ofstream(dir / "Arena" / "scripts" / "main.ts") << "export {};\n";
    {
        // The writer lives in its own block, so the states under test share nothing with it but
        // the file.
        EditorState writer;
        writer.document.scene.name = "Saved Level";
        ASSERT_TRUE(save_project_file(writer, dir / "level.quorscene"));
    }
    enum class Via { Dialog, Drop };
    struct Row {
        Via via;
        const char* file;
        PendingDialogKind kind;
        PendingDirtyAction parked;
        bool code_tab_dirty;  // else the scene is dirty
    };
    // A scene file is tried with either source of unsaved work, the scene itself or a code tab,
    // because each alone must be enough to raise the guard.
    const Row rows[] = {
        {Via::Dialog, "level.quorscene", PendingDialogKind::SceneFile, PendingDirtyAction::OpenProjectFile, false},
        {Via::Dialog, "level.quorscene", PendingDialogKind::SceneFile, PendingDirtyAction::OpenProjectFile, true},
        {Via::Dialog, "Arena", PendingDialogKind::ProjectFolder, PendingDirtyAction::OpenProjectWorkspace, false},
        {Via::Drop, "level.quorscene", PendingDialogKind::SceneFile, PendingDirtyAction::OpenProjectFile, false},
        {Via::Drop, "level.quorscene", PendingDialogKind::SceneFile, PendingDirtyAction::OpenProjectFile, true},
        {Via::Drop, "Arena", PendingDialogKind::ProjectFolder, PendingDirtyAction::OpenProjectWorkspace, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.via == Via::Dialog ? "dialog " : "drop ") + row.file +
                     (row.code_tab_dirty ? " (code tab)" : ""));
        EditorState state;
        StudioShell shell;
        state.language = Language::English;
        // Replaces the starting scene, so that "Saved Level" can only appear by loading the file.
        state.load_template(ProjectTemplate::BlankSandbox);
        const std::string before = state.document.scene.name;
        const std::size_t entities = state.document.scene.entities.size();
        // Sets exactly one source of unsaved work, so the guard's answer can be traced to it.
        if (row.code_tab_dirty)
            shell.code.tabs.push_back(OpenCodeTab{"notes.ts", 0, "changed", false, true});
        else
            set_unsaved(state.document, true);
        const fs::path path = dir / row.file;
        if (row.via == Via::Dialog) {
            shell.dialogs.enqueue(path, row.kind);
            poll_pending_project_dialog(state, shell);
        } else {
            // A drop reports success already when its file is parked, so the result does not tell
            // whether anything has opened.
            EXPECT_TRUE(handle_dropped_file(state, shell, path, nullptr, std::nullopt));
        }
        // Nothing replaced yet: the guard's modal asks first.
        EXPECT_TRUE(state.modals.show_unsaved_guard);
        EXPECT_EQ(shell.guard.pending_action, row.parked);
        // The path is kept with the action, since the mailbox was emptied by the poll and a
        // dropped path is not stored elsewhere in the test.
        EXPECT_EQ(shell.guard.pending_path, path.string());
        EXPECT_EQ(state.document.scene.name, before);
        EXPECT_EQ(state.document.scene.entities.size(), entities);
        EXPECT_TRUE(state.session.project_root.empty());

        // Discard Changes: the parked opening runs.
        set_unsaved(state.document, false);
        // A changed tab is unsaved work in its own right, so clearing the scene's mark would not
        // be enough for this row.
        if (row.code_tab_dirty) shell.code.tabs.clear();
        execute_pending_dirty_action(state, shell);
        EXPECT_FALSE(state.modals.show_unsaved_guard);
        // The action is used up when it runs, so running the pending action again could not open
        // the file twice.
        EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::None);
        if (row.kind == PendingDialogKind::SceneFile) {
            EXPECT_EQ(state.document.scene.name, "Saved Level");
            EXPECT_EQ(state.session.scene_path, path);
        } else {
            EXPECT_EQ(fs::path(state.session.project_root), fs::canonical(path));
        }
    }

    // With nothing unsaved both open at once.
    for (const Via via : {Via::Dialog, Via::Drop}) {
        EditorState state;
        StudioShell shell;
        state.load_template(ProjectTemplate::BlankSandbox);
        if (via == Via::Dialog) {
            shell.dialogs.enqueue(dir / "level.quorscene", PendingDialogKind::SceneFile);
            poll_pending_project_dialog(state, shell);
        } else {
            EXPECT_TRUE(handle_dropped_file(state, shell, dir / "level.quorscene", nullptr, std::nullopt));
        }
        EXPECT_FALSE(state.modals.show_unsaved_guard);
        EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::None);
        EXPECT_EQ(state.document.scene.name, "Saved Level");
    }
}

// A scene chosen in the toolbar's list is parked until the end of the frame, then loaded (also without a
// program-supplied runner).
TEST(StudioFiles, ParkedSceneFileLoadsWithoutARunner) {
    // Follows a request made in one step and carried out in a later one, with nothing unsaved in
    // between.
    const fs::path dir = scratch("parked");
    {
        EditorState writer;
        writer.document.scene.name = "Listed Scene";
        ASSERT_TRUE(save_project_file(writer, dir / "listed.quorscene"));
    }
    EditorState state;
    StudioShell shell;
    state.load_template(ProjectTemplate::BlankSandbox);
    // The template argument belongs to other actions; for a scene file the path decides, and the
    // city template must not appear.
    request_guarded_action(state, shell, PendingDirtyAction::OpenProjectFile, (dir / "listed.quorscene").string(),
                           ProjectTemplate::OpenWorldCity);
    EXPECT_FALSE(state.modals.show_unsaved_guard);
    // Called with the state and shell alone, so the load has to be done by the function's own
    // default way.
    execute_pending_dirty_action(state, shell);
    EXPECT_EQ(state.document.scene.name, "Listed Scene");
    EXPECT_EQ(state.session.scene_path, dir / "listed.quorscene");
}

// A FIFO named like a scene is refused without blocking on its opening.
TEST(StudioFiles, SceneThatIsAFifoIsRefusedAtOnce) {
    // Opening a FIFO for reading normally waits until something opens it for writing. Nothing does
    // so here, so a plain open would hang the test instead of failing it.
    const fs::path dir = scratch("fifo");
    const fs::path fifo = dir / "pipe.quorscene";
    // The extension is that of a scene, so the refusal has to come from the kind of file and not
    // from its name.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EditorState state;
    state.language = Language::English;
    const std::string before = state.document.scene.name;
    EXPECT_FALSE(load_project_file(state, fifo));
    EXPECT_EQ(state.services.log.toast_text, "Cannot open: " + fifo.string());
    // The refusal comes before anything is replaced, so the scene on screen is still the one from
    // before.
    EXPECT_EQ(state.document.scene.name, before);
}

}  // namespace
}  // namespace quor::editor
