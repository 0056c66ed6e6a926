// Each platform's files and texts, hostile values in them, and exports over an earlier export.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/crc32.h"
#include "engine/project/bundle_check.h"
#include "engine/project/export.h"
#include "engine/project/export_texts.h"
#include "engine/scene/scene.h"
#include "temp_dir.h"
#include "tests/fault_inject/writer_faults.h"
#include "tests/project/export_fixture.h"

namespace fs = std::filesystem;
using quor::ExportRequest;
using quor::TargetPlatform;
using quor::test::list_tree;
using quor::test::read_archive;
using quor::test::read_file;
using quor::test::request_for;
using quor::test::small_scene;
using quor::test::TempDir;
using quor::test::write_file;

// Every platform is exported from the same three source files, and the top level of its folder is
// compared by exact name. A file too many fails the test just as a missing one does. Each output
// folder is named by its platform slug, which is why the macOS checks after the loop can spell out
// "macos-arm64" and "ios-arm64" as paths.
TEST(Export, PlatformFileSetsAndTheMacAppBundle) {
    TempDir tmp;
    write_file(tmp.path() / "shaders/pbr.wgsl", "pbr");
    write_file(tmp.path() / "shaders/sky.wgsl", "sky");
    write_file(tmp.path() / "bin/quor-runtime", "ELF");
    struct Case { TargetPlatform p; std::vector<std::string> extra; };
    // `extra` lists just what a platform adds to the three names they all share. The two macOS
    // rows differ on purpose: the universal build gets only the launcher script, while the arm64
    // build gets an app bundle as well.
    const Case cases[] = {
        {TargetPlatform::IosArm64, {"Info.plist"}},
        {TargetPlatform::AndroidArm64, {"build.gradle.kts"}},
        {TargetPlatform::Ps5Pal, {"CONSOLE_CERTIFICATION_GUIDE.md", "include"}},
        {TargetPlatform::MacosUniversal, {"run-game.sh"}},
        {TargetPlatform::MacosArm64, {"A_B_C.app", "run-game.sh"}},
    };
    for (const Case& c : cases) {
        ExportRequest req = request_for(tmp.path() / std::string(quor::platform_slug(c.p)), c.p);
        // The name holds characters that cannot stand in a file name, and it is cleaned in two
        // ways. The app folder swaps each for an underscore, giving "A_B_C.app", while the
        // executable inside takes the slug, which drops them, giving "abc".
        req.project_name = "A/B:C";
        req.shader_dir = tmp.path() / "shaders";
        req.runtime_binary = tmp.path() / "bin/quor-runtime";
        const auto report = quor::export_project(req, small_scene(), 96.0);
        ASSERT_TRUE(report);
        std::vector<std::string> top;
        // The listing is not recursive, so the console's "include" folder counts as one name.
        // Directory iteration has no defined order, hence the sort before comparing.
        for (const auto& e : fs::directory_iterator(req.output_dir)) top.push_back(e.path().filename().string());
        std::sort(top.begin(), top.end());
        std::vector<std::string> expected = {"assets", "manifest.json", "shaders"};
        // The merged list is sorted again because capitals order before small letters by byte
        // value: "A_B_C.app" comes ahead of "assets", and "Info.plist" too. Both sides must go
        // through the same sort for the comparison to hold.
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(top, expected) << quor::platform_slug(c.p);
        EXPECT_EQ(read_file(req.output_dir / "shaders/pbr.wgsl"), "pbr");
        // Of the five cases only the console one may report that it needs the vendor's SDK.
        EXPECT_EQ(report->requires_vendor_sdk, c.p == TargetPlatform::Ps5Pal);
        // The checker must accept what the exporter has just written. This ties the two together:
        // a start file renamed in one but not in the other shows up here.
        EXPECT_TRUE(quor::bundle_verification_passed(quor::verify_export_bundle(req.output_dir, c.p)));
    }
    // The bundle is checked apart from the loop because the top-level listing sees it as a single
    // name and says nothing of its contents.
    const fs::path app = tmp.path() / "macos-arm64/A_B_C.app/Contents";
    EXPECT_EQ(read_file(app / "MacOS/quor-runtime"), "ELF");
    // "abc" is the bundle's own launcher, standing beside the copied runtime. It has to carry the
    // execute bit or the app cannot be started. Only the owner's bit is demanded.
    EXPECT_TRUE((fs::status(app / "MacOS/abc").permissions() & fs::perms::owner_exec) != fs::perms::none);
    // The bundle carries its own copy of the archive, byte for byte equal to the one outside, so
    // the app does not depend on the folder around it.
    EXPECT_EQ(read_file(app / "Resources/assets/game.quorpak"),
              read_file(tmp.path() / "macos-arm64/assets/game.quorpak"));
    EXPECT_TRUE(fs::exists(app / "Resources/shaders/sky.wgsl"));
    // macOS starts the file that CFBundleExecutable names inside Contents/MacOS, so this value has
    // to match the launcher's file name checked above.
    EXPECT_NE(read_file(app / "Info.plist").find("<key>CFBundleExecutable</key><string>abc</string>"),
              std::string::npos);
    EXPECT_EQ(read_file(tmp.path() / "ios-arm64/Info.plist").find("<string>com.marlowind.demo</string>") > 0, true);
}

// One name and one version go through each text format in turn, and each has its own rule: HTML
// and plist use entities, Markdown replaces the line break, and YAML quotes and escapes. The
// bundle identifier is the exception, being refused instead of rewritten.
TEST(Export, HostileValuesAreEscapedOrRefused) {
    TempDir tmp;
    ExportRequest req = request_for(tmp.path() / "web", TargetPlatform::WebWasm);
    // The value mixes markup characters, both kinds of quotes and a line break followed by
    // something that reads as a YAML key, so a single string tries all the formats.
    req.project_name = "Tom & \"Jerry's\" <b>\nrun: rm -rf ~";
    req.version = "1.0\n  evil: true";
    ASSERT_TRUE(quor::export_project(req, small_scene(), 96.0));
    const std::string page = read_file(req.output_dir / "index.html");
    // The five markup characters become entities but the line break stays, since it cannot end a
    // title element. The three bytes at the end are the UTF-8 form of the dash that follows the
    // name.
    EXPECT_NE(page.find("<title>Tom &amp; &quot;Jerry&#39;s&quot; &lt;b&gt;\nrun: rm -rf ~ \xE2\x80\x94"),
              std::string::npos);
    // The title is not the only place a name can appear, so the raw tag must be absent from the
    // whole page.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    const std::string plist = quor::make_app_bundle_plist(req.project_name, "com.a.b", req.version, "x");
    EXPECT_NE(plist.find("<string>Tom &amp; &quot;Jerry&#39;s&quot; &lt;b&gt;\nrun: rm -rf ~</string>"),
              std::string::npos);
    const std::string guide = quor::make_console_guide(req);
    // Searching backwards from position 0 for a result of 0 is a "starts with" test. The line
    // break turns into a question mark so the heading stays on one line, while ampersand, quotes
    // and angle brackets are left as they are.
    EXPECT_EQ(guide.rfind("# Tom & \"Jerry's\" <b>?run: rm -rf ~ \xE2\x80\x94", 0), 0u);
    const std::string yaml = quor::generate_ci_workflow_yaml(req.project_name, req.version);
    // The count of 18 is the template's own line breaks. The name and the version each bring one
    // more, so a value that got through unchanged would raise the count and could add a key to the
    // workflow.
    EXPECT_EQ(std::count(yaml.begin(), yaml.end(), '\n'), 18);
    // With such values the YAML name is wrapped in double quotes and the inner quotes get a
    // backslash. Ordinary values are written without quotes, as the next test shows.
    EXPECT_EQ(yaml.substr(0, yaml.find('\n')),
              "name: \"QuorGameStudio C++20 Multi-Platform Build (Tom & \\\"Jerry's\\\" <b>?run: rm -rf ~ v1.0?  evil: "
              "true)\"");

    // The identifier would close the quoted string in the Gradle script and start a statement of
    // its own. The request still holds the odd name and version from above, yet the error must be
    // about the identifier alone.
    req.bundle_id = "x\")\nexec(\"rm";
    req.platform = TargetPlatform::AndroidArm64;
    req.output_dir = tmp.path() / "android";
    std::string error;
    EXPECT_FALSE(quor::export_project(req, small_scene(), 96.0, &error));
    EXPECT_EQ(error, "Invalid bundle identifier");
    // The refusal has to come before anything is created, so not even an empty output folder may
    // remain.
    EXPECT_FALSE(fs::exists(req.output_dir));
}

TEST(ExportTexts, FixedTextsKeepOrdinaryValuesUnchanged) {
    // The first line has 59 characters, and the line break plus "on" make 62. The cut therefore
    // shows that the name line has no quotes and that the next key follows it directly.
    EXPECT_EQ(quor::generate_ci_workflow_yaml("Demo", "1.0").substr(0, 62),
              "name: QuorGameStudio C++20 Multi-Platform Build (Demo v1.0)\non");
    ExportRequest req;
    req.project_name = "Demo";
    req.version = "2.0";
    quor::ExportReport report;
    // This is 0xabcdef in decimal. The page must show it in small hexadecimal letters with the
    // prefix, while the byte and entry counts stay decimal.
    report.archive_crc32 = 11259375;
    report.archive_bytes = 4096;
    report.archive_entries = 9;
    const std::string page = quor::make_web_html(req, report);
    EXPECT_NE(page.find("(4096 bytes, CRC32 <code>0xabcdef</code>, 9 entries)<br />\n"), std::string::npos);
    EXPECT_NE(page.find("    <h1>Demo (v2.0) \xE2\x80\x94 C++20 WebAssembly + WebGPU Runtime</h1>\n"), std::string::npos);
    req.platform = TargetPlatform::SwitchPal;
    const std::string guide = quor::make_console_guide(req);
    // The display name is taken from the function that owns it, so it can be reworded without
    // touching this test. The target triple and the heading after it are pinned as literal text.
    EXPECT_NE(guide.find("Target: **" + std::string(quor::platform_display_name(req.platform)) +
                         "** (`aarch64-nintendo-nx`)\n\n## Architecture\n"),
              std::string::npos);
    // The whole script is compared, not a part of it, so any change to the template has to be
    // repeated here. The identifier appears once, as the namespace.
    EXPECT_EQ(quor::make_android_gradle("com.a.b"),
              "plugins { id(\"com.android.application\") }\nandroid {\n  namespace = \"com.a.b\"\n  compileSdk = 35\n"
              "  defaultConfig { minSdk = 28; ndk { abiFilters += \"arm64-v8a\" } }\n"
              "  externalNativeBuild { cmake { path = file(\"CMakeLists.txt\") } }\n}\n");
}

// The blueprint lives in the scene and the request brings none. The archive then gets no script
// entry, but the manifest still says that a blueprint exists, so the flag and the entry must not
// be taken for the same thing.
TEST(Export, EmptyBlueprintWithAnEmbeddedOneAndSteamDeckQuality) {
    TempDir tmp;
    quor::Scene scene = small_scene();
    scene.blueprint = "{\"graph\":1}";
    const ExportRequest req = request_for(tmp.path() / "deck", TargetPlatform::SteamDeck);
    const auto report = quor::export_project(req, scene, 128.5);
    ASSERT_TRUE(report);
    EXPECT_FALSE(read_archive(report->archive_path)->read("scripts/main.quorbp"));
    const std::string text = read_file(req.output_dir / "manifest.json");
    EXPECT_NE(text.find("\"has_blueprint\": true"), std::string::npos);
    // This is what the single-precision value 0.9 looks like once widened to double and printed in
    // full. Holding the bias as a double would print 0.9 and change the manifest text.
    EXPECT_NE(text.find("\"lod_bias\": 0.8999999761581421"), std::string::npos);
    // The third argument of the export ends up here. 128.5 has an exact binary form, so it prints
    // without a long tail.
    EXPECT_NE(text.find("\"chunk_size_m\": 128.5"), std::string::npos);
}

// Exporting over an earlier export, for every pair of platform file sets (one platform of each set of start files
// export_platform_files names): afterwards the folder holds exactly the files of the new platform's export; only
// the earlier export's own files go, never a file no export wrote.
TEST(Export, AnExportOverAnEarlierOneLeavesNoStartFileOfTheEarlierPlatform) {
    // Platforms with the same start files behave alike here, so one of each set is kept, the first
    // in list order. That keeps the number of pairs small while a newly added set is still picked
    // up by itself.
    std::vector<TargetPlatform> kinds;
    for (const TargetPlatform p : quor::kAllTargetPlatforms) {
        bool seen = false;
        for (const TargetPlatform k : kinds) seen = seen || quor::export_platform_files(k) == quor::export_platform_files(p);
        if (!seen) kinds.push_back(p);
    }
    ASSERT_GE(kinds.size(), 5u);  // desktop, web, console, android, ios
    const quor::Scene scene = small_scene();
    TempDir dir;
    std::vector<std::vector<std::string>> fresh_trees;
    for (const TargetPlatform p : kinds) {
        // These exports serve twice: as the earlier export that gets copied, and as the listing a
        // later export has to match.
        const fs::path fresh = dir.path() / ("fresh-" + std::string(quor::platform_slug(p)));
        ASSERT_TRUE(quor::export_project(request_for(fresh, p), scene, 256.0));
        fresh_trees.push_back(list_tree(fresh));
    }
    const fs::path reused = dir.path() / "reused";
    for (const TargetPlatform earlier : kinds) {
        // The index is needed because `fresh_trees` was filled in the same order as `kinds`. The
        // pairs include a platform followed by itself, where nothing is stale and nothing may go.
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const TargetPlatform later = kinds[k];
            fs::remove_all(reused);
            fs::copy(dir.path() / ("fresh-" + std::string(quor::platform_slug(earlier))), reused,
                     fs::copy_options::recursive);
            // This stands for a file the user put there, which has to outlive both the export and
            // the cleanup.
            write_file(reused / "notes.txt", "mine");
            // The earlier platform has to be asked for before the new export runs, because that
            // export writes its own manifest.json over the one being read.
            const auto found = quor::earlier_export_platform(reused);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, earlier);
            const auto report = quor::export_project(request_for(reused, later), scene, 256.0);
            ASSERT_TRUE(report);
            // The cleanup is a separate step, taken once the new export has succeeded. Files that
            // both platforms write, such as manifest.json, must survive it.
            quor::remove_stale_export_files(earlier, *report);
            std::vector<std::string> expected = fresh_trees[k];
            expected.push_back("notes.txt");
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(list_tree(reused), expected) << quor::platform_slug(earlier) << " then " << quor::platform_slug(later);
        }
    }
    // No manifest, or one that is no export's: no earlier export.
    const fs::path plain = dir.path() / "plain";
    fs::create_directories(plain);
    EXPECT_FALSE(quor::earlier_export_platform(plain));
    // The platform name here is a real one, so it is the engine text that has to turn this
    // manifest down.
    write_file(plain / "manifest.json", R"({"engine": "something else", "target_platform": "linux-x64"})");
    EXPECT_FALSE(quor::earlier_export_platform(plain));
    write_file(plain / "manifest.json", "not json");
    EXPECT_FALSE(quor::earlier_export_platform(plain));
}

TEST(Export, AFailedExportLeavesTheFolderAsItWas) {
    // Each row puts something in the way of one write, so that the export breaks down at a
    // different place each time and has different work to undo.
    struct Row {
        const char* obstacle;  // what stands where the export writes
        bool folder;           // a folder (with a file in it), else a file
        TargetPlatform platform;
    };
    // A plain file named "shaders" stops the folder from being made. In the other rows a folder
    // that is not empty stands where a file must go. The launcher appears twice because on macOS
    // arm64 the app bundle also has to be undone.
    const Row rows[] = {
        {"shaders", false, TargetPlatform::LinuxX64},
        {"assets/game.quorpak", true, TargetPlatform::LinuxX64},
        {"manifest.json", true, TargetPlatform::LinuxX64},
        {"run-game.sh", true, TargetPlatform::LinuxX64},
        {"run-game.sh", true, TargetPlatform::MacosArm64},
        {"index.html", true, TargetPlatform::WebWasm},
        {"CONSOLE_CERTIFICATION_GUIDE.md", true, TargetPlatform::Ps5Pal},
        {"build.gradle.kts", true, TargetPlatform::AndroidArm64},
        {"Info.plist", true, TargetPlatform::IosArm64},
    };
    const quor::Scene scene = small_scene();
    TempDir dir;
    // The earlier export's shaders differ from this one's, so a copy that stayed would show.
    const fs::path old_shaders = dir.path() / "old" / "shaders";
    const fs::path new_shaders = dir.path() / "new" / "shaders";
    for (const std::string_view name : quor::kExportShaderNames) {
        write_file(old_shaders / std::string(name), "old " + std::string(name));
        write_file(new_shaders / std::string(name), "new " + std::string(name));
    }
    for (const Row& row : rows) {
        // Both starting points matter. In a fresh folder the undo must take away what was new, and
        // over an earlier export it must also bring back what was replaced.
        for (const bool over_earlier : {false, true}) {
            SCOPED_TRACE(std::string(row.obstacle) + " on " + std::string(quor::platform_slug(row.platform)) +
                         (over_earlier ? " over an earlier export" : " in a folder of its own"));
            const fs::path out = dir.path() / "out";
            fs::remove_all(out);
            fs::create_directories(out);
            if (over_earlier) {
                // Every platform's files, so whatever this export writes replaces something.
                for (const TargetPlatform p : quor::kAllTargetPlatforms) {
                    ExportRequest earlier = request_for(out, p);
                    earlier.shader_dir = old_shaders;
                    // The older version, chunk size and shaders make the earlier files differ in
                    // content from the new ones, so a file that was replaced and not restored
                    // cannot pass unnoticed.
                    earlier.version = "0.9";
                    ASSERT_TRUE(quor::export_project(earlier, scene, 128.0));
                }
                write_file(out / "notes.txt", "mine");
            }
            const fs::path obstacle = out / row.obstacle;
            // After an earlier export the real file stands at this path, and it has to go before
            // the obstacle can take its place.
            fs::remove_all(obstacle);
            if (row.folder) write_file(obstacle / "inside.txt", "kept");
            else write_file(obstacle, "kept");
            // The snapshot is taken after the obstacle is placed, so the obstacle itself is among
            // the things that must remain.
            const std::map<std::string, std::string> before = quor::test::folder_listing(out);

            ExportRequest request = request_for(out, row.platform);
            request.shader_dir = new_shaders;
            std::string error;
            EXPECT_FALSE(quor::export_project(request, scene, 256.0, &error));
            // Only the presence of a message is required, since its wording depends on which step
            // failed.
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(quor::test::folder_listing(out), before);
        }
    }
}
