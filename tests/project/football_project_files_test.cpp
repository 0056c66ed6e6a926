/*
 * Exercises the file operations behind the code editor and the search for projects on disk, using
 * real temporary folders. Reads, writes, creates, deletes and renames take a root and a relative
 * path, and must refuse anything that leads out of the root or would change the reference tree.
 * Errors are compared word for word, because the order of the checks decides which message
 * appears. The discovery tests replace the home folder for their duration, so the projects of
 * whoever runs them play no part.
 */
#include "engine/project/football_project_discovery.h"
#include "engine/project/football_project_files.h"

#include "project_fixture.h"
#include "tests/fault_inject/writer_faults.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace fs = std::filesystem;
using namespace quor::jov;
using quor::test::read_file;
using quor::test::ScopedHome;
using quor::test::TaggedTempDir;
using quor::test::write_file;

namespace {

// Reads a path through the preview and returns the error text ("" when it succeeded).
std::string preview_error(const fs::path& root, std::string_view rel) {
    // Fresh variables on each call keep an error from an earlier case out of the result. The limit
    // of 1024 is far above the sizes used here, so cutting plays no role.
    std::string text, error;
    bool truncated = false;
    return read_project_file_preview(root, rel, &text, &truncated, 1024, &error) ? "" : error;
}

}  // namespace

// There are two layers of refusal. Some paths are turned down by their text alone, others only
// once links are followed and the real location is compared with the root.
TEST(FootballProjectFiles, paths_that_leave_the_root_are_refused_before_the_disk_is_touched) {
    TaggedTempDir dir;
    const fs::path root = dir.path / "game";
    write_file(root / "a.ts", "A");
    write_file(root / "a" / "b.ts", "B");
    write_file(dir.path / "outside" / "secret.ts", "S");
    // The folder name starts with the root's own name, "game". Comparing paths as plain strings
    // would take "game-private" for something inside "game", so the comparison has to go by whole
    // path parts.
    write_file(dir.path / "game-private" / "key.ts", "K");
    fs::create_directory_symlink(dir.path / "outside", root / "linked");
    fs::create_directory_symlink(dir.path / "game-private", root / "sibling");
    fs::create_symlink(dir.path / "outside" / "secret.ts", root / "secret_link.ts");

    struct Case {
        // The path is a string with its own length and not a C string, since one case contains a
        // NUL byte.
        std::string rel;
        const char* error;
    };
    // "a/../b" would stay inside the root but is refused anyway, because two dots are rejected by
    // sight. "." is the root itself, which is not a file within it. Single dots elsewhere do no
    // harm and resolve normally. The explicit length of 3 is needed, or the literal would end at
    // its NUL and become just "a".
    const Case cases[] = {
        {"../x", "Path traversal (..) rejected"},
        {"a/../b", "Path traversal (..) rejected"},
        {"/etc/hosts", "Absolute relative path rejected"},
        {"", "Empty project root or relative path"},
        {std::string("a\0b", 3), "Invalid NUL byte in path"},
        {".", "Path escapes project root"},
        {"linked/secret.ts", "Path escapes project root"},
        {"sibling/key.ts", "Path escapes project root"},
        {"secret_link.ts", "Path escapes project root"},
        {"./a.ts", ""},
        {"a/./b.ts", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(preview_error(root, c.rel), c.error) << c.rel;

    // Every changing operation refuses the same escapes and leaves the outside untouched.
    std::string error;
    EXPECT_FALSE(write_project_file_atomic(root, "linked/secret.ts", "X", false, &error));
    EXPECT_EQ(error, "Path escapes project root");
    // The target does not exist yet, so there is no file to resolve. The link in its parent folder
    // has to be followed instead, or a new file would appear outside the root.
    EXPECT_FALSE(write_project_file_atomic(root, "linked/new.ts", "X", false, &error));
    EXPECT_EQ(error, "Path escapes project root");
    EXPECT_FALSE(create_project_file_atomic(root, "../new.ts", "X", false, &error));
    EXPECT_EQ(error, "Path traversal (..) rejected");
    // The link lies inside the root, but it is judged by where it leads.
    EXPECT_FALSE(delete_project_file_safely(root, "secret_link.ts", false, &error));
    EXPECT_EQ(error, "Path escapes project root");
    // Both ends of a rename are checked. This one would carry a file out of the root, and the next
    // would bring a foreign file in.
    EXPECT_FALSE(rename_project_file_safely(root, "a.ts", "linked/a.ts", false, &error));
    EXPECT_EQ(error, "Path escapes project root");
    EXPECT_FALSE(rename_project_file_safely(root, "linked/secret.ts", "stolen.ts", false, &error));
    EXPECT_EQ(error, "Path escapes project root");
    EXPECT_EQ(read_file(dir.path / "outside" / "secret.ts"), "S");
    EXPECT_FALSE(fs::exists(dir.path / "outside" / "new.ts"));
    EXPECT_FALSE(fs::exists(dir.path / "new.ts"));
    EXPECT_FALSE(fs::exists(root / "stolen.ts"));

    // A missing root.
    EXPECT_EQ(preview_error(dir.path / "nope", "a.ts"), "Project root does not exist");
}

TEST(FootballProjectFiles, a_root_that_is_a_file_resolves_against_its_folder) {
    TaggedTempDir dir;
    write_file(dir.path / "Demo.quorproj", "{}");
    write_file(dir.path / "scenes" / "Main.quorscene", "scene");
    std::string text;
    // A project can be opened by its project file, in which case relative paths start from the
    // folder holding it. The null pointer shows that a caller who does not care about truncation
    // may leave it out.
    ASSERT_TRUE(read_project_file_preview(dir.path / "Demo.quorproj", "scenes/Main.quorscene", &text, nullptr, 100));
    EXPECT_EQ(text, "scene");
}

// The same output variables are used again from call to call, so each step also shows that the
// function sets them afresh and leaves nothing over from the call before.
TEST(FootballProjectFiles, preview_cuts_at_the_limit_and_shows_binary_files_as_a_placeholder) {
    TaggedTempDir dir;
    const std::uint64_t limit = 1000;
    write_file(dir.path / "exact.txt", std::string(limit, 'a'));
    write_file(dir.path / "over.txt", std::string(limit + 1, 'b'));
    std::string late_nul(700, 'c');
    // Only the beginning of a file is searched for NUL bytes. One at position 600 goes unnoticed
    // and the text is returned whole, while one at position 10 marks the file as binary. Where
    // exactly between them the search stops is left open.
    late_nul[600] = '\0';
    write_file(dir.path / "late_nul.bin", late_nul);
    std::string early_nul(700, 'd');
    early_nul[10] = '\0';
    write_file(dir.path / "early_nul.bin", early_nul);
    fs::create_directories(dir.path / "folder");

    std::string text, error;
    // Starting from true means the first call has to write false. An untouched variable would fail
    // the check.
    bool truncated = true;
    ASSERT_TRUE(read_project_file_preview(dir.path, "exact.txt", &text, &truncated, limit));
    EXPECT_EQ(text.size(), limit);
    EXPECT_FALSE(truncated);
    // One byte over the limit is enough for a cut. The text then holds exactly 1000 bytes and the
    // flag tells the caller that more exists.
    ASSERT_TRUE(read_project_file_preview(dir.path, "over.txt", &text, &truncated, limit));
    EXPECT_EQ(text, std::string(limit, 'b'));
    EXPECT_TRUE(truncated);
    ASSERT_TRUE(read_project_file_preview(dir.path, "late_nul.bin", &text, &truncated, limit));
    EXPECT_EQ(text, late_nul);
    ASSERT_TRUE(read_project_file_preview(dir.path, "early_nul.bin", &text, &truncated, limit));
    EXPECT_EQ(text, "[Binary file preview not supported]");
    // A placeholder is not a cut text, so the flag has to go back to false.
    EXPECT_FALSE(truncated);
    // With the largest possible limit, a calculation such as limit + 1 would wrap around to zero.
    // The file must still be read in full.
    ASSERT_TRUE(read_project_file_preview(dir.path, "exact.txt", &text, &truncated, ~std::uint64_t{0}));
    EXPECT_EQ(text.size(), limit);

    EXPECT_FALSE(read_project_file_preview(dir.path, "folder", &text, &truncated, limit, &error));
    EXPECT_EQ(error, "Target file not found");
    // The variable held 1000 characters from the previous read. A failure has to clear it, or an
    // editor could show one file's text under another's name.
    EXPECT_EQ(text, "");
    EXPECT_FALSE(read_project_file_preview(dir.path, "missing.txt", &text, &truncated, limit, &error));
    EXPECT_EQ(error, "Target file not found");
}

TEST(FootballProjectFiles, writes_create_parents_replace_whole_files_and_leave_no_temporary) {
    TaggedTempDir dir;
    std::string error;
    ASSERT_TRUE(write_project_file_atomic(dir.path, "a/b/c.json", "{}", false, &error)) << error;
    EXPECT_EQ(read_file(dir.path / "a" / "b" / "c.json"), "{}");
    ASSERT_TRUE(write_project_file_atomic(dir.path, "a/b/c.json", "{\"x\":1}", false, &error)) << error;
    EXPECT_EQ(read_file(dir.path / "a" / "b" / "c.json"), "{\"x\":1}");
    // Exactly one entry in the folder means that neither of the two writes left its temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "a" / "b"), fs::directory_iterator()), 1);

    // A link planted at a temporary name an earlier writer used is never written through.
    write_file(dir.path / "victim.txt", "safe");
    // Writing through this link would put the code into victim.txt. The target must also end up as
    // a file of its own and not as a link moved into place.
    fs::create_symlink(dir.path / "victim.txt", dir.path / "main.ts.quor.part");
    ASSERT_TRUE(write_project_file_atomic(dir.path, "main.ts", "code", false, &error)) << error;
    EXPECT_EQ(read_file(dir.path / "victim.txt"), "safe");
    EXPECT_EQ(read_file(dir.path / "main.ts"), "code");
    EXPECT_FALSE(fs::is_symlink(dir.path / "main.ts"));

    // With the flag set, the write is refused even though neither the root nor the path has
    // anything wrong with it.
    EXPECT_FALSE(write_project_file_atomic(dir.path, "main.ts", "new", true, &error));
    EXPECT_EQ(error, "Refusing write to read-only reference project (jov2027)");
    EXPECT_EQ(read_file(dir.path / "main.ts"), "code");
}

// The code editor's save meets every fault at every step: the old file or the new one stands whole, nothing else is
// left beside it, and its line names the file, a long one cut, and the system's reason.
TEST(FootballProjectFiles, a_fault_at_any_step_of_a_write_keeps_the_old_file_or_the_new_one) {
    TaggedTempDir dir;
    // The short name gives an error line that fits whole, and the long one a line that has to be
    // cut. At 229 bytes it is still below the 255 that common file systems allow for one name.
    for (const std::size_t folder_bytes : {std::size_t{3}, std::size_t{229}}) {
        SCOPED_TRACE("a folder name of " + std::to_string(folder_bytes) + " bytes");
        const std::string rel = std::string(folder_bytes, 's') + "/main.ts";
        // The root is resolved here first because a temporary folder can itself be reached through
        // a link, and the path given to the helper should be the one the writer ends up using.
        const fs::path file = fs::weakly_canonical(dir.path) / rel;
        // The helper gets the file to watch, a step that restores the starting state, and the
        // write itself, whose error line it examines.
        quor::test::expect_whole_under_every_fault({file,
                                                    [&] {
                                                        // The whole folder is removed, not just the file, so
                                                        // that anything left beside it by one fault cannot
                                                        // be blamed on the next.
                                                        fs::remove_all(file.parent_path());
                                                        write_file(file, "old code");
                                                    },
                                                    [&](std::string* line) {
                                                        return write_project_file_atomic(dir.path, rel, "new code",
                                                                                         false, line);
                                                    }});
    }
}

TEST(FootballProjectFiles, create_delete_and_rename_keep_to_regular_files) {
    TaggedTempDir dir;
    std::string error;
    ASSERT_TRUE(create_project_file_atomic(dir.path, "src/new.ts", "n", false, &error)) << error;
    // Creating differs from writing in just this point: a file that exists is kept. The content
    // must still be "n" and not "m".
    EXPECT_FALSE(create_project_file_atomic(dir.path, "src/new.ts", "m", false, &error));
    EXPECT_EQ(error, "File already exists");
    EXPECT_EQ(read_file(dir.path / "src" / "new.ts"), "n");

    EXPECT_FALSE(rename_project_file_safely(dir.path, "src/none.ts", "src/x.ts", false, &error));
    EXPECT_EQ(error, "Source file not found");
    write_file(dir.path / "src" / "taken.ts", "t");
    // A rename does not replace its destination, so a wrong name in the editor cannot wipe out
    // another file.
    EXPECT_FALSE(rename_project_file_safely(dir.path, "src/new.ts", "src/taken.ts", false, &error));
    EXPECT_EQ(error, "Destination file already exists");
    // The folders of the destination are made on the way, as they are for a write.
    ASSERT_TRUE(rename_project_file_safely(dir.path, "src/new.ts", "moved/deep/new.ts", false, &error)) << error;
    EXPECT_EQ(read_file(dir.path / "moved" / "deep" / "new.ts"), "n");
    EXPECT_FALSE(fs::exists(dir.path / "src" / "new.ts"));

    // Deleting takes regular files only, so a path to a folder cannot remove everything below it.
    EXPECT_FALSE(delete_project_file_safely(dir.path, "moved", false, &error));
    EXPECT_EQ(error, "Target is not a regular file");
    EXPECT_TRUE(fs::is_directory(dir.path / "moved"));
    ASSERT_TRUE(delete_project_file_safely(dir.path, "moved/deep/new.ts", false, &error)) << error;
    EXPECT_FALSE(fs::exists(dir.path / "moved" / "deep" / "new.ts"));
    // A file that is gone gets the same message as a folder, because both fail the same test for a
    // regular file.
    EXPECT_FALSE(delete_project_file_safely(dir.path, "moved/deep/new.ts", false, &error));
    EXPECT_EQ(error, "Target is not a regular file");
}

// Each call passes false for the read-only flag, so the refusal must come from recognising the
// tree itself. A caller who forgets the flag cannot change the reference.
TEST(FootballProjectFiles, the_reference_tree_refuses_every_change_whatever_the_flag) {
    TaggedTempDir dir;
    const fs::path ref = dir.path / "Jov2027";
    fs::create_directories(ref / "src");
    fs::create_directories(ref / "engine" / "src");
    write_file(ref / "src" / "a.ts", "A");
    // The same tree reached through a link, and a folder inside it, are the reference tree too.
    fs::create_directory_symlink(ref, dir.path / "alias");

    for (const fs::path& root : {ref, dir.path / "alias", ref / "src"}) {
        // The third root starts one folder deeper, so the same file needs a shorter path there.
        const std::string rel = root == ref / "src" ? "a.ts" : "src/a.ts";
        std::string error;
        EXPECT_FALSE(write_project_file_atomic(root, rel, "X", false, &error));
        EXPECT_EQ(error, "Refusing write to read-only reference project (jov2027)");
        // This path would also fail for its two dots. Getting the read-only message shows that the
        // tree is checked before the path is looked at.
        EXPECT_FALSE(write_project_file_atomic(root, "../anything", "X", false, &error));
        EXPECT_EQ(error, "Refusing write to read-only reference project (jov2027)");
        EXPECT_FALSE(create_project_file_atomic(root, "new.ts", "X", false, &error));
        EXPECT_EQ(error, "Refusing file creation in read-only reference project");
        EXPECT_FALSE(delete_project_file_safely(root, rel, false, &error));
        EXPECT_EQ(error, "Refusing delete in read-only reference project");
        EXPECT_FALSE(rename_project_file_safely(root, rel, "b.ts", false, &error));
        EXPECT_EQ(error, "Refusing rename in read-only reference project");
    }
    // All three roots lead to this one file, so a single look after the loop covers every attempt.
    EXPECT_EQ(read_file(ref / "src" / "a.ts"), "A");
    EXPECT_FALSE(fs::exists(ref / "new.ts"));

    // Reading stays allowed.
    std::string text;
    EXPECT_TRUE(read_project_file_preview(ref, "src/a.ts", &text, nullptr, 10));
    EXPECT_EQ(text, "A");
}

TEST(FootballProjectFiles, text_search_reports_every_overlapping_match_with_line_and_column) {
    struct Case {
        std::string text, query;
        bool case_sensitive;
        std::uint64_t max;
        std::vector<std::uint64_t> offsets;
    };
    // After a match the search moves on by one character and not by the length of the query, so
    // "aa" is found in "aaa" at 0 and at 1. An empty query, a query longer than the text and a
    // maximum of 0 each give no match, and a maximum of 1 stops after the first.
    const Case cases[] = {
        {"abab", "ab", true, 512, {0, 2}},
        {"aaa", "aa", true, 512, {0, 1}},
        {"aaa", "aa", true, 1, {0}},
        {"GOAL goal GoAl", "Goal", false, 512, {0, 5, 10}},
        {"GOAL goal", "Goal", true, 512, {}},
        {"ab", "abc", true, 512, {}},
        {"abc", "", true, 512, {}},
        {"abc", "a", true, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint64_t> got;
        for (const CodeTextMatch& m : find_text_matches_in_code(c.text, c.query, c.case_sensitive, c.max)) {
            got.push_back(m.offset);
            // The length is that of the query even when upper and lower case differ, so a match
            // can be highlighted from offset and length alone.
            EXPECT_EQ(m.length, c.query.size());
        }
        EXPECT_EQ(got, c.offsets) << c.text << " / " << c.query;
    }
    const auto m = find_text_matches_in_code("one\ntwo x\nGoal", "goal", false, 512);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].line, 3);
    EXPECT_EQ(m[0].column, 1);
    // The x is at offset 8 and its line starts at offset 4, so the column is 8 - 4 + 1 = 5.
    const auto x = find_text_matches_in_code("one\ntwo x\nGoal", "x", true, 512);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].line, 2);
    EXPECT_EQ(x[0].column, 5);
}

TEST(FootballProjectDiscovery, the_game_folder_comes_first_then_each_scene_project_once) {
    TaggedTempDir home("home");
    // The search looks below the home folder, so it is pointed at a temporary one for the length
    // of this test.
    ScopedHome scoped(home.path.c_str());
    TaggedTempDir dir("disc");
    const fs::path game = dir.path / "dev" / "QuorJOV";
    fs::create_directories(game / "client" / "src" / "quor");
    // The hint is a path where the program might lie, and nothing is created there. The game
    // folder is found by walking up from it, through "bin" and "studio", to "dev", where QuorJOV
    // lies.
    const fs::path hint = dir.path / "dev" / "studio" / "bin" / "QuorGameStudio";

    const auto found_dir = resolve_default_quorjov_project_dir(hint);
    ASSERT_TRUE(found_dir.has_value());
    EXPECT_EQ(*found_dir, game);

    const fs::path projects = home.path / "Documents" / "QuorGameStudio";
    write_file(projects / "Alpha.quorproj", "{}");
    // The ending is in capitals, and the file must still count as a scene.
    write_file(projects / "Beta.QUORSCENE", "{}");
    write_file(projects / "notes.txt", "x");
    // The ending is right, but it is a folder, so it is not a project file.
    fs::create_directories(projects / "Folder.quorproj");
    // This link leads to Alpha, so both are one project. It must be listed once and as "Alpha",
    // whichever of the two the search meets first.
    fs::create_symlink(projects / "Alpha.quorproj", projects / "Again.quorproj");

    const auto found = discover_local_projects(hint);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name, "QuorJOV");
    EXPECT_EQ(found[0].kind, StudioProjectKind::QuorJovGame);
    std::set<std::string> names;
    // The game is fixed in first place, but the order of the others is left open, hence the set. A
    // set would swallow a duplicate, which the check for exactly three results rules out.
    for (std::size_t k = 1; k < found.size(); ++k) {
        EXPECT_EQ(found[k].kind, StudioProjectKind::SceneProjectFile);
        names.insert(found[k].name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Alpha", "Beta"}));
}

// A project the studio made is a folder with its manifest: found beside the loose files and in "Projects",
// where the studio makes new projects; a folder without a manifest is not a project.
TEST(FootballProjectDiscovery, studio_project_folders_are_found_by_their_manifest) {
    TaggedTempDir home("home");
    ScopedHome scoped(home.path.c_str());
    const fs::path projects = home.path / "Documents" / "QuorGameStudio";
    write_file(projects / "Projects" / "Beta Game" / "project.quorproj.json", "{}");
    write_file(projects / "Alpha Game" / "project.quorproj.json", "{}");
    write_file(projects / "Loose.quorscene", "{}");
    fs::create_directories(projects / "Projects" / "Empty Folder");
    // The helper creates the parent folders, so the manifest's name becomes a folder here, and a
    // folder with the right name does not make a project.
    write_file(projects / "Projects" / "Gamma" / "project.quorproj.json" / "x", "{}");  // a folder, not the manifest

    // An empty hint gives no place to look for the game, so only the home folder yields results.
    const auto found = discover_local_projects({});
    std::vector<std::string> roots;
    for (const auto& summary : found) roots.push_back(summary.root_path);
    // The order is fixed: loose files first, then folders beside them, then those in "Projects".
    // For a loose file the root path is the file itself, and for a project folder it is the folder
    // and not its manifest.
    const std::vector<std::string> expected{fs::weakly_canonical(projects / "Loose.quorscene").string(),
                                            fs::weakly_canonical(projects / "Alpha Game").string(),
                                            fs::weakly_canonical(projects / "Projects" / "Beta Game").string()};
    EXPECT_EQ(roots, expected);
    for (const auto& summary : found) EXPECT_FALSE(summary.name.empty());
}

TEST(FootballProjectDiscovery, without_home_only_the_game_folder_near_the_hint_is_found) {
    TaggedTempDir dir("disc");
    const fs::path game = dir.path / "QuorJOV";
    // These two folders together are a second layout by which a game folder is recognised. The
    // test above uses the other, with client/src/quor.
    fs::create_directories(game / "jov_web" / "src");
    fs::create_directories(game / "jov_engine" / "src");
    // A null pointer removes the home setting altogether. The search must skip the documents
    // folder then and still look near the hint.
    ScopedHome unset(nullptr);
    const auto found = discover_local_projects(dir.path / "app");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].root_path, game.string());
    // The hint lies eight levels below the folder that holds the game. The walk upwards is limited
    // and gives up before it gets there, so a distant folder is not taken for the game.
    EXPECT_FALSE(resolve_default_quorjov_project_dir(dir.path / "elsewhere" / "a" / "b" / "c" / "d" / "e" / "f" / "g")
                     .has_value());
}
