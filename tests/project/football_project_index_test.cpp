/*
 * Builds throwaway folders on disk, runs the project indexer over them and checks the summary, the
 * file list and the JSON text that come back. The largest test writes a sample game tree, compares
 * the disk before and after the call, and holds the JSON against a stored golden document. Others
 * feed in a missing path, a lone scene file, different VERSION texts or a small file limit. Some
 * results depend on the home folder as well as on the inspected path, so two tests switch to a
 * temporary home before they call the indexer.
 */
#include "engine/project/football_project_index.h"

#include "project_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include "quor_source_dir.h"

namespace fs = std::filesystem;
using namespace quor::jov;
using quor::test::ScopedHome;
using quor::test::TaggedTempDir;
using quor::test::write_file;

namespace {

// A small game source tree: one file per classification rule worth showing, plus files and folders
// the walk must pass over.
fs::path make_game_tree(const fs::path& parent) {
    // The folder name matters, because the inspection test expects it back as the summary name. Of
    // the 30 files below, 21 end up in the index, so adding or removing an indexed entry changes
    // the expected counters and the golden document too.
    const fs::path root = parent / "QuorJOV";
    const std::map<std::string, std::string> files = {
        {"client/src/quor/bridge.ts", "export {};\n"},
        {"client/src/menu/Hub.ts", "export const hub = 1;\n"},
        {"client/src/main.ts", "main();\n"},
        {"client/src/career.ts", "career\n"},
        {"client/src/match/cpp/labs/probe.ts", "probe\n"},
        {"client/src/match/bridge.ts", "bridge\n"},
        {"client/src/game/Loop.ts", "loop\n"},
        {"client/src/data/clubs.json", "[]\n"},
        {"client/index.html", "<html></html>\n"},
        {"client/cppmatch.html", "<html>match</html>\n"},
        {"client/node_modules/pkg/index.js", "skipped\n"},
        {"client/dist/bundle.js", "skipped\n"},
        {"client/.vite/cache.json", "skipped\n"},
        {"client/src/.hidden.ts", "skipped\n"},
        {"engine/core/src/ball.cpp", "int ball;\n"},
        {"engine/core/data/table.json", "skipped\n"},
        {"engine/wasm/build.sh", "#!/bin/sh\n"},
        {"engine/modular/a.hpp", "#pragma once\n"},
        {"server/app/Models/Club.php", "<?php\n"},
        {"labs/run.sh", "run\n"},
        {"labs/tool.py", "not qualifying\n"},
        {"VERSION", "VERSION='1.4.2'\nBUILD=87\n"},
        {"README.md", "# Game\n"},
        {"CMakeLists.txt", "project(game)\n"},
        {"Makefile", "all:\n"},
        {"tools/gen.CMAKE", "set(x 1)\n"},
        {"assets/logo.json", "skipped\n"},
        {"src/assets/logo.json", "{}\n"},
        {".git/config.json", "skipped\n"},
        {"docs/readme.MD", "docs\n"},
    };
    for (const auto& [rel, text] : files) write_file(root / rel, text);
    return root;
}

// Every path under a folder with its size and change time, to show that nothing was written.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> tree_state(const fs::path& root) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> state;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Folders get size 0, since what file_size gives for a folder depends on the platform.
        // Their change times are still recorded, so an entry created or removed inside one shows
        // up there as well.
        const std::uintmax_t size = e.is_regular_file() ? e.file_size() : 0;
        state[e.path().string()] = {size, e.last_write_time()};
    }
    return state;
}

// Resumes each search behind the text just inserted, so a replacement that itself contains the
// searched text is not replaced again. The searched text must not be empty, because an empty
// string matches at every position.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

}  // namespace

TEST(FootballProjectIndex, inspecting_a_game_tree_prints_the_expected_index_and_writes_nothing) {
    TaggedTempDir home("home");
    // With an empty temporary home, the sync flag checked below cannot be set by a workspace file
    // in the real home of whoever runs the test.
    ScopedHome scoped(home.path.c_str());
    TaggedTempDir dir("inspect");
    const fs::path root = make_game_tree(dir.path);
    // The snapshot covers the parent of the game folder, so a file written beside the project
    // would be noticed as well as one written into it.
    const auto before = tree_state(dir.path);

    const StudioProjectIndex index = inspect_project_directory(root, 3000);

    EXPECT_EQ(tree_state(dir.path), before);
    const StudioProjectSummary& s = index.summary;
    EXPECT_EQ(s.name, "QuorJOV");
    EXPECT_EQ(s.root_path, root.string());
    EXPECT_EQ(s.kind, StudioProjectKind::QuorJovGame);
    EXPECT_EQ(s.version, "1.4.2 (#87)");
    EXPECT_FALSE(s.read_only_source);
    EXPECT_FALSE(s.has_workspace_sync);
    // The next four counters split the indexed files by layer and add up to the total: 8 + 6 + 2 +
    // 5 = 21. The .ts, C++ and HTML counters after them cut across the layers and are not part of
    // that sum.
    EXPECT_EQ(s.menu_ts_file_count, 8u);
    EXPECT_EQ(s.ingame_cpp_file_count, 6u);
    EXPECT_EQ(s.server_labs_file_count, 2u);
    EXPECT_EQ(s.shared_config_file_count, 5u);
    EXPECT_EQ(s.ts_file_count, 7u);
    EXPECT_EQ(s.cpp_file_count, 2u);
    EXPECT_EQ(s.html_entry_count, 2u);
    EXPECT_EQ(s.total_indexed_files, 21u);
    ASSERT_EQ(index.files.size(), 21u);
    EXPECT_EQ(index.files.front().absolute_path, (root / index.files.front().rel_path).string());

    const std::string golden =
        quor::test::read_file(fs::path(QUOR_SOURCE_DIR) / "tests/project/golden/football_project_index.json");
    // Stops here if there is no golden text, so the failure is not buried in a comparison of a
    // whole document with nothing.
    ASSERT_FALSE(golden.empty());
    // The golden document names the root "@ROOT@" and ends with a newline the writer does not add.
    EXPECT_EQ(index.to_json_pretty() + "\n", replace_all(golden, "@ROOT@", root.string()));
}

TEST(FootballProjectIndex, summary_document_lists_its_keys_in_byte_order) {
    StudioProjectSummary s;
    s.name = "N";
    const std::string doc = s.to_json_pretty();
    const char* keys[] = {"cpp_file_count", "format", "has_quorjov_app", "has_workspace_sync", "html_entry_count",
                          "ingame_cpp_file_count", "kind", "menu_ts_file_count", "name", "read_only_source",
                          "root_path", "server_labs_file_count", "shared_config_file_count",
                          "total_indexed_files", "ts_file_count", "version"};
    std::size_t last = 0;
    for (const char* k : keys) {
        // The quotes are part of the search, so a key is not found inside a longer one. Each
        // search starts at the beginning of the document, which is why a key that comes too early
        // yields a smaller position and fails.
        const std::size_t at = doc.find(std::string("\"") + k + "\"");
        // This has to be checked first: npos is the largest value of its type and would pass the
        // greater-than check below.
        ASSERT_NE(at, std::string::npos) << k;
        EXPECT_GT(at, last) << k;
        last = at;
    }
    EXPECT_NE(doc.find("\"format\": \"QUORPROJ_SUMMARY1\""), std::string::npos);
    EXPECT_NE(doc.find("\"kind\": \"Game Workspace Folder\""), std::string::npos);
    EXPECT_NE(doc.back(), '\n');
}

// Both inputs must give the same untouched defaults. The app flag stays false even on a machine
// where the app is installed, so these paths have to return before any lookup fills in the
// summary.
TEST(FootballProjectIndex, a_missing_or_empty_path_gives_the_default_index) {
    TaggedTempDir dir;
    for (const fs::path& p : {fs::path(), dir.path / "missing"}) {
        const StudioProjectIndex index = inspect_project_directory(p, 3000);
        EXPECT_EQ(index.summary.kind, StudioProjectKind::WorkspaceFolder);
        EXPECT_EQ(index.summary.name, "");
        EXPECT_EQ(index.summary.root_path, "");
        EXPECT_FALSE(index.summary.has_workspace_sync);
        EXPECT_FALSE(index.summary.has_quorjov_app);
        EXPECT_TRUE(index.files.empty());
    }
}

// When the path is a file and not a folder, the index holds just that file. The name drops the
// extension, the relative path is the bare file name, and the size is 2 for the two bytes of
// \"{}\".
TEST(FootballProjectIndex, a_single_scene_file_is_one_config_entry) {
    TaggedTempDir dir;
    write_file(dir.path / "Demo.quorscene", "{}");
    const StudioProjectIndex index = inspect_project_directory(dir.path / "Demo.quorscene", 3000);
    EXPECT_EQ(index.summary.kind, StudioProjectKind::SceneProjectFile);
    EXPECT_EQ(index.summary.name, "Demo");
    EXPECT_EQ(index.summary.shared_config_file_count, 1u);
    EXPECT_EQ(index.summary.total_indexed_files, 1u);
    ASSERT_EQ(index.files.size(), 1u);
    EXPECT_EQ(index.files[0].rel_path, "Demo.quorscene");
    EXPECT_EQ(index.files[0].layer, ProjectLayer::SharedConfig);
    EXPECT_EQ(index.files[0].category, ProjectFileCategory::Config);
    EXPECT_EQ(index.files[0].byte_size, 2u);
}

TEST(FootballProjectIndex, the_reference_tree_is_read_only_unless_it_also_carries_the_game_signature) {
    TaggedTempDir dir;
    const fs::path ref = dir.path / "JOV2027";
    // Empty folders are enough here, as the kind and the read-only flag are decided by which
    // directories exist and not by any source file.
    fs::create_directories(ref / "src");
    fs::create_directories(ref / "engine" / "src");
    StudioProjectIndex index = inspect_project_directory(ref, 3000);
    EXPECT_EQ(index.summary.kind, StudioProjectKind::QuorJovGame);
    EXPECT_TRUE(index.summary.read_only_source);

    // Adding this one folder to the same tree clears the read-only flag while the kind stays the
    // same.
    fs::create_directories(ref / "client" / "src" / "quor");
    index = inspect_project_directory(ref, 3000);
    EXPECT_EQ(index.summary.kind, StudioProjectKind::QuorJovGame);
    EXPECT_FALSE(index.summary.read_only_source);

    // The parent merely contains a game tree and counts as a plain workspace, so the signature
    // must sit directly in the inspected folder.
    index = inspect_project_directory(dir.path, 3000);
    EXPECT_EQ(index.summary.kind, StudioProjectKind::WorkspaceFolder);
}

TEST(FootballProjectIndex, version_file_lines_compose_the_version_text) {
    struct Case {
        const char* text;
        const char* version;
    };
    // The build number is added only when both parts have text, and a build without a version
    // gives nothing. Keys are case-sensitive. A single quote mark on its own is kept, as there is
    // no pair to strip. In the last case blanks and the carriage return are trimmed and the later
    // VERSION line replaces 4.1, giving 4.2 (#12).
    const Case cases[] = {
        {"VERSION='1.4.2'\nBUILD=87\n", "1.4.2 (#87)"},
        {"VERSION='2.0'\nBUILD=\n", "2.0"},
        {"BUILD=87\n", ""},
        {"VERSION='\n", "'"},
        {"version=3.0\n", ""},
        {"  VERSION=\"4.1\"  \r\nBUILD= 12 \r\nVERSION=4.2\n", "4.2 (#12)"},
    };
    TaggedTempDir dir;
    for (const Case& c : cases) {
        write_file(dir.path / "VERSION", c.text);
        EXPECT_EQ(inspect_project_directory(dir.path, 10).summary.version, c.version) << c.text;
    }
}

TEST(FootballProjectIndex, the_file_limit_bounds_the_list_but_not_the_counters) {
    TaggedTempDir dir;
    // Numbering from 1000 keeps all names equally long, so f1000 to f1099 sort the same way as
    // text and as numbers, and f1000 is the first entry expected below.
    for (int k = 0; k < 100; ++k) write_file(dir.path / "src" / ("f" + std::to_string(1000 + k) + ".ts"), "x");
    StudioProjectIndex index = inspect_project_directory(dir.path, 0);
    EXPECT_EQ(index.summary.menu_ts_file_count, 100u);
    EXPECT_EQ(index.summary.ts_file_count, 100u);
    EXPECT_EQ(index.summary.total_indexed_files, 0u);
    EXPECT_NE(index.to_json_pretty().find("\"sample_files\": []"), std::string::npos);

    index = inspect_project_directory(dir.path, 3000);
    ASSERT_EQ(index.files.size(), 100u);
    const std::string doc = index.to_json_pretty();
    std::size_t samples = 0;
    // Counts the sample entries by their key. The full list has 100 files, but the document shows
    // no more than 64 of them and still reports the true total.
    for (std::size_t pos = doc.find("\"rel_path\""); pos != std::string::npos; pos = doc.find("\"rel_path\"", pos + 1))
        ++samples;
    EXPECT_EQ(samples, 64u);
    EXPECT_NE(doc.find("\"total_files_indexed\": 100"), std::string::npos);
    EXPECT_EQ(index.files.front().rel_path, "src/f1000.ts");
}

TEST(FootballProjectIndex, names_that_are_not_utf8_still_give_a_document) {
    TaggedTempDir dir;
    // The byte 0xff cannot occur in UTF-8, though Linux accepts it in a file name. The dot after
    // it ends the hex escape. The VERSION text below carries a bad byte as well, so both a path
    // and a summary field reach the writer in this state.
    write_file(dir.path / "bad\xff.ts", "x");
    write_file(dir.path / "VERSION", "VERSION=1.\xfe\n");
    const StudioProjectIndex index = inspect_project_directory(dir.path, 10);
    const std::string doc = index.to_json_pretty();
    EXPECT_NE(doc.find("QUORPROJ_INDEX1"), std::string::npos);
    EXPECT_NE(doc.find("\"total_files_indexed\": 2"), std::string::npos);
}

// The flag selects the Turkish text. A value past the end of a table gives a fixed English word,
// even when Turkish was asked for.
TEST(FootballProjectIndex, labels_fall_back_outside_their_tables) {
    EXPECT_STREQ(project_kind_label(StudioProjectKind::QuorJovGame, true), "QuorJOV Oyunu (JOV 2027)");
    EXPECT_STREQ(project_kind_label(static_cast<StudioProjectKind>(3), false), "Project");
    EXPECT_STREQ(project_layer_label(ProjectLayer::IngameCpp, true), "Oyun İçi & Maç (C++)");
    EXPECT_STREQ(project_layer_label(static_cast<ProjectLayer>(4), true), "Layer");
    EXPECT_STREQ(project_category_label(ProjectFileCategory::Config, true), "Ayar / JSON");
    EXPECT_STREQ(project_category_label(static_cast<ProjectFileCategory>(13), true), "Other");
}

TEST(FootballProjectIndex, the_app_bundle_under_home_wins_and_an_unset_home_looks_only_at_the_system_folder) {
    TaggedTempDir home("home");
    {
        ScopedHome scoped(home.path.c_str());
        // No bundle exists under this home yet, so the answer depends on the system folder alone.
        // Comparing with the disk lets the test pass on machines with and without the app.
        EXPECT_EQ(resolve_quorjov_app_path().has_value(), fs::exists("/Applications/QuorJOV.app"));
        fs::create_directories(home.path / "Applications" / "QuorJOV.app");
        EXPECT_EQ(resolve_quorjov_app_path(), home.path / "Applications" / "QuorJOV.app");
        // The workspace file of this home shows up as the sync flag.
        write_file(home.path / "Documents/QuorGameStudio/jov_workspace/quor_jov_project.json", "{}");
        const StudioProjectIndex index = inspect_project_directory(home.path / "Documents", 10);
        EXPECT_TRUE(index.summary.has_workspace_sync);
        EXPECT_TRUE(index.summary.has_quorjov_app);
    }
    // The bundle created above is still on disk at this point, so finding it now would mean that
    // the old home is still in use.
    ScopedHome unset(nullptr);
    EXPECT_EQ(resolve_quorjov_app_path().has_value(), fs::exists("/Applications/QuorJOV.app"));
}
