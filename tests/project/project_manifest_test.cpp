/*
 * Checks how a project name becomes a folder name, how the manifest is written and read, how a
 * project is laid out on disk and which scene file is opened. The text tests work in memory; the
 * others create projects under a TempDir and reload the manifest to compare it with the one handed
 * back. Reading is lenient with scene entries and strict with plain text fields. Scene paths that
 * point outside the project are passed over when a scene is chosen.
 */
#include <gtest/gtest.h>

#include "engine/core/text_util.h"
#include "engine/project/project_manifest.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using quor::StudioProjectManifest;
using quor::test::read_file;
using quor::test::TempDir;
using quor::test::write_file;

TEST(ProjectSlug, KeepsLettersDigitsAndJoinsSpacesAndDots) {
    struct Case { const char* name; const char* expected; };
    // A run of spaces and dots becomes one underscore, so "My  . Game" gives "My_Game", while
    // underscores already in the name are kept, as in "a__b". Hyphens survive inside the name but
    // are trimmed from its ends. The literal with the two escaped bytes is split because the "be"
    // of "ber" would otherwise be read as more hex digits.
    const Case cases[] = {
        {"My Game", "My_Game"},         {"My  . Game", "My_Game"}, {"a - b", "a_-_b"},
        {"--a b--", "a_b"},             {"\xC3\x9C" "ber Spiel!", "ber_Spiel"}, {"...", "fallback"},
        {"a__b", "a__b"},               {"\ttab", "tab"},
    };
    for (const Case& c : cases) EXPECT_EQ(quor::sanitize_project_slug(c.name, "fallback"), c.expected) << c.name;
    EXPECT_EQ(quor::sanitize_project_slug(std::string(70, 'x'), "f"), std::string(64, 'x'));
    // The fallback is cut to 64 characters as well but is not cleaned: its dots remain.
    EXPECT_EQ(quor::sanitize_project_slug("", std::string(70, '.')), std::string(64, '.'));
}

TEST(ProjectManifest, TextIsSortedIndentedUtf8AndEndsWithOneLineFeed) {
    StudioProjectManifest m;
    m.name = "Caf\xC3\xA9";
    m.scenes = {"scenes/Main.quorscene", "scenes/B.quorscene"};
    EXPECT_EQ(m.to_json_pretty(),
              "{\n"
              "  \"active_scene\": \"scenes/Main.quorscene\",\n"
              "  \"bundle_id\": \"com.marlowind.mygame\",\n"
              "  \"format\": \"QUORGS_PROJECT1\",\n"
              "  \"name\": \"Caf\xC3\xA9\",\n"
              "  \"scenes\": [\n"
              "    \"scenes/Main.quorscene\",\n"
              "    \"scenes/B.quorscene\"\n"
              "  ],\n"
              "  \"template_id\": \"empty_3d\",\n"
              "  \"version\": \"0.1.0\"\n"
              "}\n");
    EXPECT_EQ(StudioProjectManifest::from_json(m.to_json_pretty()), m);
    StudioProjectManifest empty_format;
    // An empty format is replaced by the standard one when writing.
    empty_format.format.clear();
    EXPECT_NE(empty_format.to_json_pretty().find("\"QUORGS_PROJECT1\""), std::string::npos);
    // Invalid UTF-8 in a name never stops the manifest from being written.
    StudioProjectManifest bad;
    bad.name = "x\xFF";
    EXPECT_FALSE(bad.to_json_pretty().empty());
}

TEST(ProjectManifest, ReaderFillsDefaultsAndCleansScenePaths) {
    auto m = StudioProjectManifest::from_json("{}");
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, StudioProjectManifest{});
    // The path that climbs out and the number are dropped one by one without failing the document,
    // and the backslash is turned into a forward slash.
    m = StudioProjectManifest::from_json(
        R"({"scenes": ["scenes/A.quorscene", "../x.quorscene", 5, "scenes\\B.quorscene"]})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->scenes, (std::vector<std::string>{"scenes/A.quorscene", "scenes/B.quorscene"}));
    // An empty array is a valid list and stays empty. The absolute active scene is also kept as
    // read; resolve_project_scene_file is what turns it down.
    m = StudioProjectManifest::from_json(R"({"scenes": [], "active_scene": "/abs.quorscene"})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->active_scene, "/abs.quorscene");
    EXPECT_TRUE(m->scenes.empty());
    // Here "scenes" is not an array, so the default list is used instead of an empty one. The
    // unfamiliar format is kept and written back.
    m = StudioProjectManifest::from_json(R"({"scenes": {"a": 1}, "format": "OTHER1"})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->scenes, (std::vector<std::string>{"scenes/Main.quorscene"}));
    EXPECT_EQ(m->format, "OTHER1");
    EXPECT_NE(m->to_json_pretty().find("\"OTHER1\""), std::string::npos);

    std::string error;
    // A text field of the wrong type, null included, fails the whole document, and so does a
    // comment after the object.
    for (const char* bad : {R"({"name": 5})", R"({"version": null})", "not json", "{} // c"}) {
        error.clear();
        EXPECT_FALSE(StudioProjectManifest::from_json(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(StudioProjectManifest::from_json("[1]", &error));
    EXPECT_EQ(error, "Manifest root must be a JSON object");
}

TEST(ProjectManifest, CreateBuildsTheLayoutAndDerivesNameAndBundle) {
    TempDir tmp;
    StudioProjectManifest m;
    std::string error;
    auto root = quor::create_studio_project(tmp.path(), "My Game 2", "", "", "{\"scene\":1}", &m, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(*root, tmp.path() / "My_Game_2");
    // The manifest keeps the name as typed; the folder takes the slug, and the bundle id takes the
    // slug in lowercase.
    EXPECT_EQ(m.name, "My Game 2");
    EXPECT_EQ(m.bundle_id, "com.marlowind.my_game_2");
    EXPECT_EQ(m.template_id, "empty_3d");
    for (const char* folder : {"scenes", "assets/meshes", "assets/textures", "assets/audio", "assets/materials",
                               "assets/prefabs", "scripts", "shaders"})
        EXPECT_TRUE(fs::is_directory(*root / folder)) << folder;
    EXPECT_EQ(read_file(*root / "scenes/Main.quorscene"), "{\"scene\":1}");
    EXPECT_EQ(quor::load_studio_project_manifest(*root), m);
    // No partly written manifest may stay beside the finished one.
    EXPECT_FALSE(fs::exists(*root / "project.quorproj.json.part"));

    // An empty name gives "QuorGame" for both the folder and the manifest.
    root = quor::create_studio_project(tmp.path(), "", "", "", "{}", &m, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->filename(), "QuorGame");
    EXPECT_EQ(m.name, "QuorGame");
    EXPECT_EQ(m.bundle_id, "com.marlowind.quorgame");

    EXPECT_FALSE(quor::create_studio_project("", "x", "", "", "{}", nullptr, &error));
    EXPECT_EQ(error, "Parent directory is empty");
    EXPECT_FALSE(quor::load_studio_project_manifest(tmp.path() / "none", &error));
    EXPECT_EQ(error, "project.quorproj.json not found");
}

TEST(ProjectManifest, CreatingOverAnExistingProjectIsRefusedAndKeepsItsFiles) {
    TempDir tmp;
    ASSERT_TRUE(quor::create_studio_project(tmp.path(), "Game", "com.a.b", "", "first"));
    // Removed so that the last check can tell whether the refused call put it back.
    fs::remove_all(tmp.path() / "Game" / "shaders");
    std::string error;
    EXPECT_FALSE(quor::create_studio_project(tmp.path(), "Game", "com.c.d", "", "second", nullptr, &error));
    // The path in the message passes through echoed_path, so the expected text is built with the
    // same helper.
    EXPECT_EQ(error, "Project already exists: " + quor::detail::echoed_path((tmp.path() / "Game").string(), quor::detail::kNoQuote));
    EXPECT_EQ(read_file(tmp.path() / "Game/scenes/Main.quorscene"), "first");
    EXPECT_EQ(quor::load_studio_project_manifest(tmp.path() / "Game")->bundle_id, "com.a.b");
    EXPECT_TRUE(fs::is_directory(tmp.path() / "Game" / "shaders"));  // missing layout folders still made
}

TEST(ProjectManifest, SceneToOpenStaysInsideTheProject) {
    TempDir tmp;
    const fs::path root = tmp.path() / "P";
    fs::create_directories(root / "scenes");
    fs::create_directories(tmp.path() / "outside");
    fs::create_directory_symlink(tmp.path() / "outside", root / "link");
    StudioProjectManifest m;
    // Candidates are tried in order, the active scene first and then the list: one climbs out, one
    // is absolute, one leaves through the link, and scenes/Ok.quorscene is the first that stays
    // inside.
    m.active_scene = "../../.profile";
    m.scenes = {"/etc/passwd", "link/evil.quorscene", "scenes/Ok.quorscene"};
    // No scene file was created in this test, so a path is chosen by where it lies and not by
    // whether the file exists.
    EXPECT_EQ(quor::resolve_project_scene_file(root, m), root / "scenes/Ok.quorscene");
    m.active_scene = "scenes/Main.quorscene";
    EXPECT_EQ(quor::resolve_project_scene_file(root, m), root / "scenes/Main.quorscene");
    m.active_scene = "/abs.quorscene";
    m.scenes.clear();
    // With no candidate left the result is empty; no default scene is substituted.
    EXPECT_FALSE(quor::resolve_project_scene_file(root, m));
}
