/*
 * Runs the project asset functions against real folders and checks what they return, what they
 * leave on disk and the exact error text they report. A test that needs files builds a small tree
 * under its own TempDir, makes its calls in order and compares paths relative to the project root,
 * written with forward slashes. Several tests build on earlier calls: a name taken by one call
 * forces the next onto a numbered one. Refusals are checked for side effects too, such as
 * overwritten files or folders made outside the project.
 */
#include <gtest/gtest.h>

#include "engine/project/project_assets.h"
#include "engine/project/project_manifest.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using quor::DiskAssetKind;
using quor::test::read_file;
using quor::test::TempDir;
using quor::test::write_file;

namespace {

// Keeps the order of the listing, so one comparison of the result checks both the sorting and
// which entries were left out.
std::vector<std::string> names(const std::vector<quor::DiskAssetEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.file_name);
    return out;
}

}  // namespace

TEST(ProjectAssets, ExtensionsClassifyCaseInsensitivelyWithOneDotRemoved) {
    struct Case { const char* ext; DiskAssetKind kind; };
    // One leading dot is dropped before the lookup: ".PNG" becomes "PNG" and matches, while
    // "..png" still starts with a dot afterwards and falls to Other.
    const Case cases[] = {
        {".PNG", DiskAssetKind::Texture}, {"png", DiskAssetKind::Texture}, {"Png", DiskAssetKind::Texture},
        {"", DiskAssetKind::Other},       {"..png", DiskAssetKind::Other}, {"tar.gz", DiskAssetKind::Other},
        {"json", DiskAssetKind::Code},    {"quorproj", DiskAssetKind::Scene}, {".GLB", DiskAssetKind::Mesh},
        {"flac", DiskAssetKind::Audio},   {"quorprefab", DiskAssetKind::Prefab}, {"frag", DiskAssetKind::Shader},
        {"quormat", DiskAssetKind::Material},
    };
    for (const Case& c : cases) EXPECT_EQ(quor::classify_disk_asset_extension(c.ext), c.kind) << c.ext;
    EXPECT_EQ(quor::disk_asset_kind_badge(DiskAssetKind::Mesh), "3D");
    // A kind value outside the known ones must still give a printable badge.
    EXPECT_EQ(quor::disk_asset_kind_badge(static_cast<DiskAssetKind>(200)), "FILE");
    EXPECT_EQ(quor::disk_asset_kind_badge(DiskAssetKind::Directory), "DIR");
}

TEST(ProjectAssets, SceneListTakesSceneFilesOfTheScenesFolderAndTheRoot) {
    TempDir tmp;
    // "project.quorproj.json" has the extension .json, so the manifest must not show up as a scene
    // although its name contains "quorproj".
    for (const char* f : {"scenes/b.quorscene", "scenes/A.QuorScene", "Old.quorproj", "project.quorproj.json",
                          "scenes/readme.txt"})
        write_file(tmp.path() / f, "x");
    // A folder with a scene extension: the list below lacks it, because an entry has to be a file
    // as well as carry the right extension.
    fs::create_directories(tmp.path() / "scenes/dir.quorscene");
    EXPECT_EQ(quor::list_project_scenes(tmp.path()),
              (std::vector<std::string>{"Old.quorproj", "scenes/A.QuorScene", "scenes/b.quorscene"}));
    EXPECT_TRUE(quor::list_project_scenes("").empty());
    // A root that is a file gives an empty list instead of an exception.
    EXPECT_TRUE(quor::list_project_scenes(tmp.path() / "Old.quorproj").empty());
}

TEST(ProjectAssets, NewScenesTakeFreeNamesAndBecomeTheActiveScene) {
    TempDir tmp;
    const auto root = quor::create_studio_project(tmp.path(), "P", "", "", "{}");
    ASSERT_TRUE(root);
    std::string rel, error;
    ASSERT_TRUE(quor::create_project_scene(*root, "Level 1", "one", &rel, &error)) << error;
    EXPECT_EQ(rel, "scenes/Level_1.quorscene");
    // The same name again finds Level_1 taken, and numbering starts at 2, so the first scene stays
    // untouched.
    ASSERT_TRUE(quor::create_project_scene(*root, "Level 1", "two", &rel, &error)) << error;
    EXPECT_EQ(rel, "scenes/Level_1_2.quorscene");
    EXPECT_EQ(read_file(*root / rel), "two");
    // Read back from disk, so this shows that the calls saved the manifest: new scenes are
    // appended after the Main scene made with the project, and the latest becomes active.
    const auto m = quor::load_studio_project_manifest(*root);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->active_scene, "scenes/Level_1_2.quorscene");
    EXPECT_EQ(m->scenes, (std::vector<std::string>{"scenes/Main.quorscene", "scenes/Level_1.quorscene",
                                                   "scenes/Level_1_2.quorscene"}));
    ASSERT_TRUE(quor::create_project_scene(*root, "", "x", &rel));
    EXPECT_EQ(rel, "scenes/NewScene.quorscene");

    // Without a manifest the scene is still made and no manifest appears.
    const fs::path bare = tmp.path() / "bare";
    // The folder "bare" does not exist yet; the call has to create it together with scenes/.
    ASSERT_TRUE(quor::create_project_scene(bare, "Level 1", "x", &rel));
    EXPECT_EQ(rel, "scenes/Level_1.quorscene");
    EXPECT_FALSE(fs::exists(bare / "project.quorproj.json"));
    EXPECT_FALSE(quor::create_project_scene("", "x", "x", nullptr, &error));
    EXPECT_EQ(error, "Project root is empty");
}

TEST(ProjectAssets, WhenEveryNumberedNameIsTakenNothingIsOverwritten) {
    TempDir tmp;
    write_file(tmp.path() / "scenes/S.quorscene", "keep");
    // With S itself and S_2 to S_999 on disk, the 999 names the search may try are used up.
    // Raising the limit in the code makes the call below succeed, so this loop has to follow it.
    for (int i = 2; i <= 999; ++i) write_file(tmp.path() / ("scenes/S_" + std::to_string(i) + ".quorscene"), "keep");
    std::string error;
    EXPECT_FALSE(quor::create_project_scene(tmp.path(), "S", "new", nullptr, &error));
    EXPECT_EQ(error, "No free file name for S");
    EXPECT_EQ(read_file(tmp.path() / "scenes/S_999.quorscene"), "keep");
}

TEST(ProjectAssets, FolderListingSortsFoldersFirstAndSkipsHiddenAndBuildFolders) {
    TempDir tmp;
    const fs::path& root = tmp.path();
    for (const char* d : {"Zeta", "alpha", "node_modules", ".git"}) fs::create_directories(root / d);
    // "build" is a plain file here and must stay in the listing, since build folders are skipped
    // as folders. The five-byte text is what the size check below counts.
    for (const char* f : {"b.png", "A.txt", ".env", "build"}) write_file(root / f, "12345");
    // Three spellings of the project root; "/" must not be taken as the root of the file system.
    for (const char* rel : {"", ".", "/"}) {
        const auto entries = quor::scan_project_assets_dir(root, rel);
        // Folders come first, and each group sorts without regard to case: plain byte order would
        // put "Zeta" before "alpha".
        EXPECT_EQ(names(entries), (std::vector<std::string>{"alpha", "Zeta", "A.txt", "b.png", "build"})) << rel;
        // Ends the test on a wrong size before the lines below index into the vector.
        ASSERT_EQ(entries.size(), 5u);
        EXPECT_EQ(entries[0].kind, DiskAssetKind::Directory);
        EXPECT_EQ(entries[3].kind, DiskAssetKind::Texture);
        EXPECT_EQ(entries[3].size_bytes, 5u);
        EXPECT_EQ(entries[3].relative_path, "b.png");
    }
    write_file(root / "assets/meshes/rock.glb", "m");
    // Backslashes are accepted as separators on the way in, but the returned path has forward
    // slashes and starts at the project root, not at the scanned folder.
    const auto meshes = quor::scan_project_assets_dir(root, "assets\\meshes");
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].relative_path, "assets/meshes/rock.glb");
    EXPECT_EQ(meshes[0].kind, DiskAssetKind::Mesh);
}

TEST(ProjectAssets, ListingAndFoldersNeverLeaveTheProject) {
    TempDir tmp;
    const fs::path root = tmp.path() / "proj";
    fs::create_directories(root / "assets");
    // The name begins with "proj" like the root's, so comparing the two paths as plain strings
    // would wrongly count this folder as inside.
    fs::create_directories(tmp.path() / "proj-outside");
    // By its text "assets/out" lies inside the project; it is found to be outside only once the
    // link is resolved.
    fs::create_directory_symlink(tmp.path() / "proj-outside", root / "assets" / "out");
    std::string error;
    for (std::string rel : {std::string("../x"), (tmp.path() / "proj-outside").string(), std::string("assets/out")}) {
        // Cleared so that a message left by the previous round cannot satisfy the check.
        error.clear();
        EXPECT_TRUE(quor::scan_project_assets_dir(root, rel, &error).empty()) << rel;
        EXPECT_EQ(error, "Invalid or outside-project directory path") << rel;
    }
    EXPECT_TRUE(quor::scan_project_assets_dir(root, "missing", &error).empty());
    EXPECT_EQ(error, "Target directory does not exist");

    EXPECT_TRUE(quor::create_project_subfolder(root, "assets", "New Folder", &error)) << error;
    EXPECT_TRUE(fs::is_directory(root / "assets/New_Folder"));
    // Dots alone leave nothing after cleaning, and a folder gets no fallback name, unlike a scene
    // with an empty name.
    EXPECT_FALSE(quor::create_project_subfolder(root, "assets", "...", &error));
    EXPECT_EQ(error, "Folder name is empty");
    EXPECT_FALSE(quor::create_project_subfolder(root, "../..", "x", &error));
    EXPECT_EQ(error, "Parent path outside project");
    EXPECT_FALSE(quor::create_project_subfolder(root, "assets/out", "x", &error));
    // Looks at the link's target, where a folder made through the link would have appeared.
    EXPECT_FALSE(fs::exists(tmp.path() / "proj-outside/x"));
}

TEST(ProjectAssets, ImportsLandInTheFolderOfTheirKindUnderFreeSluggedNames) {
    TempDir tmp;
    const fs::path root = tmp.path() / "proj";
    fs::create_directories(root);
    const fs::path src = tmp.path() / "src";
    write_file(src / "My Rock.GLB", "glb");
    write_file(src / "notes", "n");
    write_file(src / "archive.tar.gz", "z");
    write_file(src / "Hit.wav", "w");
    struct Case { fs::path source; const char* expected; };
    // The order matters: the second rock becomes My_Rock_2 because the first import took the name.
    // Just the last extension counts, and it is lowercased, so "archive.tar.gz" has the stem
    // "archive.tar", which is slugged to "archive_tar". Kinds without a folder of their own land
    // directly in assets/.
    const Case cases[] = {
        {src / "My Rock.GLB", "assets/meshes/My_Rock.glb"},
        {src / "My Rock.GLB", "assets/meshes/My_Rock_2.glb"},
        {src / "notes", "assets/notes"},
        {src / "archive.tar.gz", "assets/archive_tar.gz"},
        {src / "Hit.wav", "assets/audio/Hit.wav"},
    };
    for (const Case& c : cases) {
        std::string rel, error;
        const auto copy = quor::import_external_asset_into_project(root, c.source, &rel, &error);
        ASSERT_TRUE(copy) << error;
        EXPECT_EQ(rel, c.expected);
        // Also shows that the source was copied and not moved, since read_file gives an empty
        // string for a missing file.
        EXPECT_EQ(read_file(*copy), read_file(c.source));
    }
    std::string error;
    EXPECT_FALSE(quor::import_external_asset_into_project(root, src / "none.png", nullptr, &error));
    EXPECT_EQ(error, "Source asset file does not exist");
    // A folder as the source is refused with the same message as a missing file.
    EXPECT_FALSE(quor::import_external_asset_into_project(root, src, nullptr, &error));
    EXPECT_EQ(error, "Source asset file does not exist");
    // Import does not create a missing root, whereas create_project_scene does.
    EXPECT_FALSE(quor::import_external_asset_into_project(tmp.path() / "nope", src / "notes", nullptr, &error));
    EXPECT_EQ(error, "Project root does not exist");
}
