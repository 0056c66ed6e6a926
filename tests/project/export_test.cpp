#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/core/archive.h"
#include "engine/core/crc32.h"
#include "engine/project/bundle_check.h"
#include "engine/project/export.h"
#include "engine/project/export_texts.h"
#include "engine/scene/scene.h"
#include "temp_dir.h"
#include "tests/fault_inject/writer_faults.h"

namespace fs = std::filesystem;
using quor::ExportRequest;
using quor::TargetPlatform;
using quor::test::read_file;
using quor::test::TempDir;
using quor::test::write_file;

namespace {

quor::Scene small_scene() {
    quor::Scene scene("Demo");
    scene.spawn("Ground", quor::Transform64{});
    scene.spawn("Crate", quor::Transform64{});
    scene.hud_canvas.widgets.push_back(quor::HudWidget{});
    return scene;
}

ExportRequest request_for(const fs::path& out, TargetPlatform p) {
    ExportRequest r;
    r.project_name = "Demo Game";
    r.version = "1.0.0";
    r.bundle_id = "com.marlowind.demo";
    r.platform = p;
    r.output_dir = out;
    return r;
}

std::optional<quor::QuorVfs> read_archive(const fs::path& p) {
    const std::string bytes = read_file(p);
    return quor::QuorVfs::read_quorpak(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::string> list_tree(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) out.push_back(e.path().lexically_relative(root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(ExportSlug, LowerCasesAndKeepsEverySeparator) {
    EXPECT_EQ(quor::export_slugify("My  Game_2"), "my--game-2");
    EXPECT_EQ(quor::export_slugify(""), "quorgame");
    EXPECT_EQ(quor::export_slugify("A/B:C"), "abc");
    EXPECT_EQ(quor::export_slugify("-x-"), "-x-");
}

TEST(ExportBundleId, OnlyPlainDottedIdentifiersPass) {
    for (const char* ok : {"com.marlowind.mygame", "a.b", "com.x.my_game_2", "A1.b2"})
        EXPECT_TRUE(quor::is_valid_bundle_identifier(ok)) << ok;
    for (const char* bad : {"", "com", "com.", ".com.x", "com..x", "com.1x", "com.x\")\nexec(\"rm", "com.my-game",
                            "com.x y"})
        EXPECT_FALSE(quor::is_valid_bundle_identifier(bad)) << bad;
}

TEST(Export, LinuxExportWritesArchiveManifestAndAnExecutableLauncherAndVerifies) {
    TempDir tmp;
    const fs::path out = tmp.path() / "linux-x64";
    ExportRequest req = request_for(out, TargetPlatform::LinuxX64);
    req.blueprint_json = "{\"nodes\":[]}";
    std::string error;
    const auto report = quor::export_project(req, small_scene(), 96.0, &error);
    ASSERT_TRUE(report) << error;
    EXPECT_EQ(list_tree(out), (std::vector<std::string>{"assets", "assets/game.quorpak", "manifest.json",
                                                        "run-game.sh", "shaders"}));
    const fs::perms perms = fs::status(out / "run-game.sh").permissions();
    EXPECT_EQ(perms & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(read_file(out / "run-game.sh"),
              "#!/usr/bin/env bash\nset -euo pipefail\nDIR=\"$(cd \"$(dirname \"$0\")\" && pwd)\"\n"
              "exec quor-runtime --pak \"$DIR/assets/game.quorpak\" --platform linux-x64 \"$@\"\n");
    EXPECT_EQ(report->build_command,
              "quor-runtime --pak \"" + (out / "assets" / "game.quorpak").string() + "\" --platform linux-x64");
    EXPECT_EQ(report->written_files,
              (std::vector<fs::path>{out / "assets/game.quorpak", out / "manifest.json", out / "run-game.sh"}));
    EXPECT_FALSE(report->requires_vendor_sdk);

    const auto vfs = read_archive(report->archive_path);
    ASSERT_TRUE(vfs);
    std::vector<std::string> paths;
    for (const auto& e : vfs->list_entries()) paths.push_back(e.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"audio/impact_crash.wav", "audio/mission_passed.wav",
                                               "audio/nitro_whoosh.wav", "audio/police_siren.wav",
                                               "audio/tire_drift.wav", "audio/ui_click.wav",
                                               "audio/v8_engine_rev.wav", "manifest.json", "scenes/main.quorscene",
                                               "scripts/main.quorbp"}));
    EXPECT_EQ(report->archive_entries, 10u);
    const std::string image = read_file(report->archive_path);
    EXPECT_EQ(report->archive_bytes, image.size());
    EXPECT_EQ(report->archive_crc32,
              quor::crc32_ieee(std::span(reinterpret_cast<const std::uint8_t*>(image.data()), image.size())));

    const std::string manifest_text = read_file(out / "manifest.json");
    const auto in_archive = vfs->read("manifest.json");
    ASSERT_TRUE(in_archive);
    EXPECT_EQ(std::string(in_archive->begin(), in_archive->end()), manifest_text);
    const auto j = nlohmann::json::parse(manifest_text);
    EXPECT_EQ(j.size(), 17u);
    EXPECT_EQ(j["entity_count"], 2);
    EXPECT_EQ(j["hud_widgets"], 1);
    EXPECT_EQ(j["has_blueprint"], true);
    EXPECT_EQ(j["target_fps"], 120);
    EXPECT_EQ(j["chunk_size_m"], 96.0);
    EXPECT_EQ(j["engine"], "QuorGameStudio C++20 v4.92.5");
    EXPECT_EQ(j["cmake_triple"], "x86_64-unknown-linux-gnu");
    EXPECT_EQ(manifest_text.rfind("{\n  \"bundle_id\"", 0), 0u);  // sorted keys, two spaces

    const quor::BundleVerification v = quor::verify_export_bundle(out, TargetPlatform::LinuxX64);
    EXPECT_TRUE(quor::bundle_verification_passed(v)) << v.summary;
    EXPECT_EQ(v.audio_clips, 7u);
    EXPECT_EQ(v.custom_assets, 0u);
    EXPECT_EQ(v.manifest_bytes, manifest_text.size());
    EXPECT_EQ(v.script_bytes, req.blueprint_json.size());
    EXPECT_EQ(v.summary, "OK (10 entries, " + std::to_string(image.size() / 1024) + " KB, CRC32 verified)");
    EXPECT_EQ(quor::bundle_verification_notice(v), "Export OK: " + v.summary);
}

TEST(Export, WebExportWritesThePageAndAFlippedArchiveByteFailsTheCheck) {
    TempDir tmp;
    const fs::path out = tmp.path() / "web";
    const ExportRequest req = request_for(out, TargetPlatform::WebWasm);
    const auto report = quor::export_project(req, small_scene(), 96.0);
    ASSERT_TRUE(report);
    EXPECT_EQ(list_tree(out), (std::vector<std::string>{"assets", "assets/game.quorpak", "index.html",
                                                        "manifest.json", "shaders"}));
    EXPECT_EQ(report->build_command, "./scripts/build-web.sh && node build-web/quor_web_core.js");
    const std::string page = read_file(out / "index.html");
    EXPECT_NE(page.find("<title>Demo Game \xE2\x80\x94 QuorGameStudio C++20 WebGPU + WASM</title>"), std::string::npos);
    EXPECT_NE(page.find("fetch('assets/game.quorpak')"), std::string::npos);
    EXPECT_NE(page.find("<script src=\"quor_web_core.js\"></script>\n</body>\n</html>\n"), std::string::npos);
    EXPECT_TRUE(quor::bundle_verification_passed(quor::verify_export_bundle(out, TargetPlatform::WebWasm)));

    // One flipped byte inside the scene entry's payload.
    std::string image = read_file(report->archive_path);
    const std::size_t at = image.find("QUORSCENE2");
    ASSERT_NE(at, std::string::npos);
    image[at] ^= 0x01;
    write_file(report->archive_path, image);
    const quor::BundleVerification v = quor::verify_export_bundle(out, TargetPlatform::WebWasm);
    EXPECT_TRUE(v.archive_found);
    EXPECT_FALSE(v.archive_valid);
    EXPECT_EQ(v.summary, "CRC32/Archive error: CRC32 mismatch for scenes/main.quorscene");
    EXPECT_EQ(quor::bundle_verification_notice(v).rfind("Export check failed: CRC32/Archive error: ", 0), 0u);

    // A deleted page: the archive still reads, but the bundle does not pass.
    fs::remove(out / "index.html");
    write_file(report->archive_path, read_file(report->archive_path));
    ASSERT_TRUE(quor::export_project(req, small_scene(), 96.0));
    fs::remove(out / "index.html");
    const auto w = quor::verify_export_bundle(out, TargetPlatform::WebWasm);
    EXPECT_EQ(w.missing_files, (std::vector<std::string>{"index.html"}));
    EXPECT_TRUE(w.archive_valid);
    EXPECT_EQ(w.summary.rfind("OK (", 0), 0u);
    EXPECT_FALSE(quor::bundle_verification_passed(w));
}

TEST(Export, EmptyFolderCheckListsWhatIsMissing) {
    TempDir tmp;
    auto v = quor::verify_export_bundle(tmp.path() / "none", TargetPlatform::WebWasm);
    EXPECT_EQ(v.missing_files, (std::vector<std::string>{"manifest.json", "index.html", "assets/game.quorpak"}));
    EXPECT_FALSE(v.archive_found);
    EXPECT_EQ(v.summary, "Missing assets/game.quorpak");
    v = quor::verify_export_bundle(tmp.path(), TargetPlatform::SwitchPal);
    EXPECT_EQ(v.missing_files, (std::vector<std::string>{"manifest.json", "CONSOLE_CERTIFICATION_GUIDE.md",
                                                         "assets/game.quorpak"}));
    // A folder where the archive should be is found but never read as one.
    fs::create_directories(tmp.path() / "assets/game.quorpak");
    v = quor::verify_export_bundle(tmp.path(), TargetPlatform::LinuxX64);
    EXPECT_TRUE(v.archive_found);
    EXPECT_FALSE(v.archive_valid);
    EXPECT_EQ(v.summary, "CRC32/Archive error: Cannot read assets/game.quorpak");
}

TEST(Export, ArchiveSizeIsReportedInWholeKilobytes) {
    for (std::size_t target : {1023u, 2047u}) {
        TempDir tmp;
        quor::QuorVfs vfs;
        vfs.insert("scenes/a", {});
        const std::size_t base = vfs.write_quorpak().size();
        quor::QuorVfs sized;
        sized.insert("scenes/a", std::vector<std::uint8_t>(target - base, 'x'));
        const auto image = sized.write_quorpak();
        ASSERT_EQ(image.size(), target);
        write_file(tmp.path() / "assets/game.quorpak", std::string(image.begin(), image.end()));
        const auto v = quor::verify_export_bundle(tmp.path(), TargetPlatform::LinuxX64);
        EXPECT_EQ(v.summary, "OK (1 entries, " + std::to_string(target / 1024) + " KB, CRC32 verified)");
        EXPECT_EQ(v.missing_files, (std::vector<std::string>{"manifest.json"}));
    }
}

TEST(Export, ProjectAssetsArePackedWithinTheLimitsAndOnlyFromInsideTheProject) {
    TempDir tmp;
    const fs::path root = tmp.path() / "proj";
    write_file(root / "assets/audio/empty.wav", "");
    write_file(root / "assets/audio/too_big.wav", std::string(16777217, 'a'));
    write_file(root / "assets/audio/exact.wav", std::string(16777216, 'a'));
    write_file(root / "assets/textures/wood/oak.png", "png");
    write_file(root / "assets/materials/m.quormat", "mat");
    write_file(root / "assets/meshes/rock.glb", "glb");
    write_file(root / "assets/prefabs/p.quorprefab", "pre");
    write_file(tmp.path() / "secret.key", "private");
    fs::create_symlink(tmp.path() / "secret.key", root / "assets/textures/leak.png");
    fs::create_symlink(root / "nowhere", root / "assets/meshes/broken.glb");
    ExportRequest req = request_for(tmp.path() / "out", TargetPlatform::LinuxX64);
    req.project_root = root;
    const quor::Scene scene = small_scene();
    const auto report = quor::export_project(req, scene, 96.0);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->custom_assets, 5u);
    const auto vfs = read_archive(report->archive_path);
    ASSERT_TRUE(vfs);
    EXPECT_TRUE(vfs->read("assets/textures/wood/oak.png"));
    EXPECT_TRUE(vfs->read("assets/audio/exact.wav"));
    EXPECT_FALSE(vfs->read("assets/audio/too_big.wav"));
    EXPECT_FALSE(vfs->read("assets/audio/empty.wav"));
    EXPECT_FALSE(vfs->read("assets/textures/leak.png"));
    const auto v = quor::verify_export_bundle(req.output_dir, TargetPlatform::LinuxX64);
    EXPECT_EQ(v.custom_assets, 5u);
    EXPECT_EQ(v.audio_clips, 8u);
    EXPECT_EQ(v.other_bytes, 6u);  // meshes and prefabs
    EXPECT_EQ(nlohmann::json::parse(read_file(req.output_dir / "manifest.json"))["custom_assets"], 5);
}

TEST(Export, AtMost256AssetFilesArePacked) {
    TempDir tmp;
    const fs::path root = tmp.path() / "proj";
    for (int i = 0; i < 300; ++i) write_file(root / ("assets/textures/t" + std::to_string(i) + ".png"), "t");
    write_file(root / "assets/audio/late.wav", "w");
    ExportRequest req = request_for(tmp.path() / "out", TargetPlatform::LinuxX64);
    req.project_root = root;
    const auto report = quor::export_project(req, small_scene(), 96.0);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->custom_assets, 256u);
    EXPECT_EQ(nlohmann::json::parse(read_file(req.output_dir / "manifest.json"))["custom_assets"], 256);
    EXPECT_FALSE(read_archive(report->archive_path)->read("assets/audio/late.wav"));
}

TEST(Export, PlatformFileSetsAndTheMacAppBundle) {
    TempDir tmp;
    write_file(tmp.path() / "shaders/pbr.wgsl", "pbr");
    write_file(tmp.path() / "shaders/sky.wgsl", "sky");
    write_file(tmp.path() / "bin/quor-runtime", "ELF");
    struct Case { TargetPlatform p; std::vector<std::string> extra; };
    const Case cases[] = {
        {TargetPlatform::IosArm64, {"Info.plist"}},
        {TargetPlatform::AndroidArm64, {"build.gradle.kts"}},
        {TargetPlatform::Ps5Pal, {"CONSOLE_CERTIFICATION_GUIDE.md", "include"}},
        {TargetPlatform::MacosUniversal, {"run-game.sh"}},
        {TargetPlatform::MacosArm64, {"A_B_C.app", "run-game.sh"}},
    };
    for (const Case& c : cases) {
        ExportRequest req = request_for(tmp.path() / std::string(quor::platform_slug(c.p)), c.p);
        req.project_name = "A/B:C";
        req.shader_dir = tmp.path() / "shaders";
        req.runtime_binary = tmp.path() / "bin/quor-runtime";
        const auto report = quor::export_project(req, small_scene(), 96.0);
        ASSERT_TRUE(report);
        std::vector<std::string> top;
        for (const auto& e : fs::directory_iterator(req.output_dir)) top.push_back(e.path().filename().string());
        std::sort(top.begin(), top.end());
        std::vector<std::string> expected = {"assets", "manifest.json", "shaders"};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(top, expected) << quor::platform_slug(c.p);
        EXPECT_EQ(read_file(req.output_dir / "shaders/pbr.wgsl"), "pbr");
        EXPECT_EQ(report->requires_vendor_sdk, c.p == TargetPlatform::Ps5Pal);
        EXPECT_TRUE(quor::bundle_verification_passed(quor::verify_export_bundle(req.output_dir, c.p)));
    }
    const fs::path app = tmp.path() / "macos-arm64/A_B_C.app/Contents";
    EXPECT_EQ(read_file(app / "MacOS/quor-runtime"), "ELF");
    EXPECT_TRUE((fs::status(app / "MacOS/abc").permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_EQ(read_file(app / "Resources/assets/game.quorpak"),
              read_file(tmp.path() / "macos-arm64/assets/game.quorpak"));
    EXPECT_TRUE(fs::exists(app / "Resources/shaders/sky.wgsl"));
    EXPECT_NE(read_file(app / "Info.plist").find("<key>CFBundleExecutable</key><string>abc</string>"),
              std::string::npos);
    EXPECT_EQ(read_file(tmp.path() / "ios-arm64/Info.plist").find("<string>com.marlowind.demo</string>") > 0, true);
}

TEST(Export, HostileValuesAreEscapedOrRefused) {
    TempDir tmp;
    ExportRequest req = request_for(tmp.path() / "web", TargetPlatform::WebWasm);
    req.project_name = "Tom & \"Jerry's\" <b>\nrun: rm -rf ~";
    req.version = "1.0\n  evil: true";
    ASSERT_TRUE(quor::export_project(req, small_scene(), 96.0));
    const std::string page = read_file(req.output_dir / "index.html");
    EXPECT_NE(page.find("<title>Tom &amp; &quot;Jerry&#39;s&quot; &lt;b&gt;\nrun: rm -rf ~ \xE2\x80\x94"),
              std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    const std::string plist = quor::make_app_bundle_plist(req.project_name, "com.a.b", req.version, "x");
    EXPECT_NE(plist.find("<string>Tom &amp; &quot;Jerry&#39;s&quot; &lt;b&gt;\nrun: rm -rf ~</string>"),
              std::string::npos);
    const std::string guide = quor::make_console_guide(req);
    EXPECT_EQ(guide.rfind("# Tom & \"Jerry's\" <b>?run: rm -rf ~ \xE2\x80\x94", 0), 0u);
    const std::string yaml = quor::generate_ci_workflow_yaml(req.project_name, req.version);
    EXPECT_EQ(std::count(yaml.begin(), yaml.end(), '\n'), 18);
    EXPECT_EQ(yaml.substr(0, yaml.find('\n')),
              "name: \"QuorGameStudio C++20 Multi-Platform Build (Tom & \\\"Jerry's\\\" <b>?run: rm -rf ~ v1.0?  evil: "
              "true)\"");

    req.bundle_id = "x\")\nexec(\"rm";
    req.platform = TargetPlatform::AndroidArm64;
    req.output_dir = tmp.path() / "android";
    std::string error;
    EXPECT_FALSE(quor::export_project(req, small_scene(), 96.0, &error));
    EXPECT_EQ(error, "Invalid bundle identifier");
    EXPECT_FALSE(fs::exists(req.output_dir));
}

TEST(ExportTexts, FixedTextsKeepOrdinaryValuesUnchanged) {
    EXPECT_EQ(quor::generate_ci_workflow_yaml("Demo", "1.0").substr(0, 62),
              "name: QuorGameStudio C++20 Multi-Platform Build (Demo v1.0)\non");
    ExportRequest req;
    req.project_name = "Demo";
    req.version = "2.0";
    quor::ExportReport report;
    report.archive_crc32 = 11259375;
    report.archive_bytes = 4096;
    report.archive_entries = 9;
    const std::string page = quor::make_web_html(req, report);
    EXPECT_NE(page.find("(4096 bytes, CRC32 <code>0xabcdef</code>, 9 entries)<br />\n"), std::string::npos);
    EXPECT_NE(page.find("    <h1>Demo (v2.0) \xE2\x80\x94 C++20 WebAssembly + WebGPU Runtime</h1>\n"), std::string::npos);
    req.platform = TargetPlatform::SwitchPal;
    const std::string guide = quor::make_console_guide(req);
    EXPECT_NE(guide.find("Target: **" + std::string(quor::platform_display_name(req.platform)) +
                         "** (`aarch64-nintendo-nx`)\n\n## Architecture\n"),
              std::string::npos);
    EXPECT_EQ(quor::make_android_gradle("com.a.b"),
              "plugins { id(\"com.android.application\") }\nandroid {\n  namespace = \"com.a.b\"\n  compileSdk = 35\n"
              "  defaultConfig { minSdk = 28; ndk { abiFilters += \"arm64-v8a\" } }\n"
              "  externalNativeBuild { cmake { path = file(\"CMakeLists.txt\") } }\n}\n");
}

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
    EXPECT_NE(text.find("\"lod_bias\": 0.8999999761581421"), std::string::npos);
    EXPECT_NE(text.find("\"chunk_size_m\": 128.5"), std::string::npos);
}

// Exporting over an earlier export, for every pair of platform file sets (one platform of each set of start files
// export_platform_files names): afterwards the folder holds exactly the files of the new platform's export; only
// the earlier export's own files go, never a file no export wrote.
TEST(Export, AnExportOverAnEarlierOneLeavesNoStartFileOfTheEarlierPlatform) {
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
        const fs::path fresh = dir.path() / ("fresh-" + std::string(quor::platform_slug(p)));
        ASSERT_TRUE(quor::export_project(request_for(fresh, p), scene, 256.0));
        fresh_trees.push_back(list_tree(fresh));
    }
    const fs::path reused = dir.path() / "reused";
    for (const TargetPlatform earlier : kinds) {
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const TargetPlatform later = kinds[k];
            fs::remove_all(reused);
            fs::copy(dir.path() / ("fresh-" + std::string(quor::platform_slug(earlier))), reused,
                     fs::copy_options::recursive);
            write_file(reused / "notes.txt", "mine");
            const auto found = quor::earlier_export_platform(reused);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, earlier);
            const auto report = quor::export_project(request_for(reused, later), scene, 256.0);
            ASSERT_TRUE(report);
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
    write_file(plain / "manifest.json", R"({"engine": "something else", "target_platform": "linux-x64"})");
    EXPECT_FALSE(quor::earlier_export_platform(plain));
    write_file(plain / "manifest.json", "not json");
    EXPECT_FALSE(quor::earlier_export_platform(plain));
}

TEST(Export, AFailedExportLeavesTheFolderAsItWas) {
    struct Row {
        const char* obstacle;  // what stands where the export writes
        bool folder;           // a folder (with a file in it), else a file
        TargetPlatform platform;
    };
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
                    earlier.version = "0.9";
                    ASSERT_TRUE(quor::export_project(earlier, scene, 128.0));
                }
                write_file(out / "notes.txt", "mine");
            }
            const fs::path obstacle = out / row.obstacle;
            fs::remove_all(obstacle);
            if (row.folder) write_file(obstacle / "inside.txt", "kept");
            else write_file(obstacle, "kept");
            const std::map<std::string, std::string> before = quor::test::folder_listing(out);

            ExportRequest request = request_for(out, row.platform);
            request.shader_dir = new_shaders;
            std::string error;
            EXPECT_FALSE(quor::export_project(request, scene, 256.0, &error));
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(quor::test::folder_listing(out), before);
        }
    }
}

namespace {

/// An export folder holding an earlier export of every platform (shaders of its own, and a file of the user's), kept
/// aside once so that each run starts from the same folder.
struct EarlierExport {
    fs::path pristine, out, old_shaders, new_shaders;

    explicit EarlierExport(const fs::path& dir, const quor::Scene& scene)
        : pristine(dir / "pristine"), out(dir / "out"), old_shaders(dir / "old" / "shaders"),
          new_shaders(dir / "new" / "shaders") {
        for (const std::string_view name : quor::kExportShaderNames) {
            write_file(old_shaders / std::string(name), "old " + std::string(name));
            write_file(new_shaders / std::string(name), "new " + std::string(name));
        }
        for (const TargetPlatform p : quor::kAllTargetPlatforms) {
            ExportRequest earlier = request_for(pristine, p);
            earlier.shader_dir = old_shaders;
            earlier.version = "0.9";
            EXPECT_TRUE(quor::export_project(earlier, scene, 128.0));
        }
        write_file(pristine / "notes.txt", "mine");
    }
    void put_back() const {
        fs::remove_all(out);
        fs::copy(pristine, out, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    ExportRequest request(TargetPlatform p) const {
        ExportRequest r = request_for(out, p);
        r.shader_dir = new_shaders;
        return r;
    }
};

}  // namespace

// A refusal of the file system at any step of an export over an earlier one (a full disk, a read-only or immutable
// entry, no write bits): a failed export leaves the folder's listing and bytes exactly as they were and says in one
// line what failed, where and the system's reason; an export that stands despite the fault (a shader copy that failed
// is not reported) leaves each file old or new and no other name. Once the fault is gone, the same export succeeds.
TEST(ExportFaults, AFaultAtAnyStepLeavesTheFolderAsItWas) {
    const quor::Scene scene = small_scene();
    TempDir dir;
    const EarlierExport earlier(dir.path(), scene);
    const ExportRequest request = earlier.request(TargetPlatform::LinuxX64);
    earlier.put_back();
    const auto before = quor::test::folder_listing(earlier.out);
    int steps = 0;
    {
        const quor::test::FaultSteps count(earlier.out);
        ASSERT_TRUE(quor::export_project(request, scene, 256.0));
        steps = count.steps();
    }
    const auto after = quor::test::folder_listing(earlier.out);
    ASSERT_GT(steps, 20);
    for (const quor::test::FaultRow& row : quor::test::kFaultRows) {
        for (int step = 1; step <= steps; ++step) {
            earlier.put_back();
            std::string error;
            std::optional<quor::ExportReport> report;
            std::string call;
            {
                const quor::test::FaultSteps fault(earlier.out, step, row);
                report = quor::export_project(request, scene, 256.0, &error);
                call = fault.log().at(static_cast<std::size_t>(step) - 1);
            }
            SCOPED_TRACE(std::string(row.name) + " at step " + std::to_string(step) + " of " + std::to_string(steps) +
                         ": " + call);
            const auto now = quor::test::folder_listing(earlier.out);
            if (report) {
                ASSERT_EQ(now.size(), after.size());
                for (const auto& [name, what] : now) {
                    ASSERT_TRUE(after.count(name)) << name;
                    EXPECT_TRUE(what == after.at(name) || (before.count(name) && what == before.at(name))) << name;
                }
            } else {
                EXPECT_EQ(now, before);
                EXPECT_TRUE(quor::test::names_file_and_reason(error, earlier.out, row.error));
            }
        }
    }
    earlier.put_back();
    ASSERT_TRUE(quor::export_project(request, scene, 256.0));
    EXPECT_EQ(quor::test::folder_listing(earlier.out), after);
}

namespace {

/// The number of the first step whose log line starts with `call` and ends with `ending`, or 0.
int step_of(const std::vector<std::string>& log, std::string_view call, std::string_view ending) {
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].starts_with(call) && log[i].ends_with(ending)) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

// The same failure over and over, past the hundred names a kept file may take: each failed export leaves the folder as
// it was, says the same line, and once the fault is gone the export goes through.
TEST(ExportFaults, AFailedExportRepeatedPastAHundredTimesLeavesNothing) {
    struct Row {
        const char* what;
        quor::test::FaultRow fault;
        const char* call;    // the step that fails: its call
        const char* ending;  // and how its path ends
        const char* line;    // how the export's line begins
    };
    const Row rows[] = {
        {"a full disk at the archive's write", quor::test::kFaultRows[0], "write", ".part", "Write failed for: "},
        {"an immutable earlier manifest", {"immutable", EPERM, false}, "rename", "/manifest.json",
         "Atomic rename failed: "},
        {"an earlier archive that cannot be kept", {"no write bits", EACCES, true}, "link",
         "/assets/game.quorpak.kept-0", "Failed to keep "},
    };
    constexpr int kRuns = 101;
    const quor::Scene scene = small_scene();
    TempDir dir;
    const EarlierExport earlier(dir.path(), scene);
    const ExportRequest request = earlier.request(TargetPlatform::LinuxX64);
    earlier.put_back();
    const auto before = quor::test::folder_listing(earlier.out);
    std::vector<std::string> log;
    {
        const quor::test::FaultSteps count(earlier.out);
        ASSERT_TRUE(quor::export_project(request, scene, 256.0));
        log = count.log();
    }
    const auto after = quor::test::folder_listing(earlier.out);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int step = step_of(log, row.call, row.ending);
        ASSERT_GT(step, 0);
        earlier.put_back();
        std::string first;
        for (int run = 1; run <= kRuns; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            std::string error;
            {
                const quor::test::FaultSteps fault(earlier.out, step, row.fault);
                ASSERT_FALSE(quor::export_project(request, scene, 256.0, &error));
            }
            ASSERT_EQ(quor::test::folder_listing(earlier.out), before);
            EXPECT_EQ(error.rfind(row.line, 0), 0u) << error;
            EXPECT_TRUE(quor::test::names_file_and_reason(error, earlier.out, row.fault.error));
            if (run == 1) first = error;
            EXPECT_EQ(error, first);
        }
        ASSERT_TRUE(quor::export_project(request, scene, 256.0));
        EXPECT_EQ(quor::test::folder_listing(earlier.out), after);
    }
}

namespace {

/// Sets the file system's immutable flag on a file for its lifetime, where the file system and the user allow it.
class Immutable {
public:
    explicit Immutable(const fs::path& file) : file_(file) { on_ = set(true); }
    ~Immutable() {
        if (on_) set(false);
    }
    bool on() const { return on_; }

private:
    bool set(bool immutable) const {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    fs::path file_;
    bool on_ = false;
};

}  // namespace

// An earlier manifest made immutable for real: every export fails at the manifest, takes back the archive it wrote,
// leaves no kept name and says which file and why, however often it is tried; once the flag is gone it goes through.
TEST(ExportFaults, AnImmutableEarlierManifestFailsEveryTimeAndLeavesNothing) {
    const quor::Scene scene = small_scene();
    TempDir dir;
    const EarlierExport earlier(dir.path(), scene);
    const ExportRequest request = earlier.request(TargetPlatform::LinuxX64);
    earlier.put_back();
    const fs::path manifest = earlier.out / "manifest.json";
    {
        const Immutable flag(manifest);
        if (!flag.on()) GTEST_SKIP() << "this file system or user cannot make a file immutable";
        const auto before = quor::test::folder_listing(earlier.out);
        for (int run = 1; run <= 101; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            std::string error;
            ASSERT_FALSE(quor::export_project(request, scene, 256.0, &error));
            ASSERT_EQ(quor::test::folder_listing(earlier.out), before);
            ASSERT_EQ(error, "Atomic rename failed: " + quor::detail::echoed_value(manifest.string(), quor::detail::kNoQuote) +
                                 ": Operation not permitted");
        }
    }
    ASSERT_TRUE(quor::export_project(request, scene, 256.0));
    EXPECT_FALSE(fs::exists(earlier.out / "manifest.json.kept-0"));
    EXPECT_FALSE(fs::exists(earlier.out / "assets" / "game.quorpak.kept-0"));
}

// An earlier archive that can be neither linked nor copied (no write bits in its folder, as another user): the line
// says which file, cut as outside text is in a line, and the system's reason.
TEST(ExportFaults, AKeepThatFailsNamesTheFileCutAndTheSystemsReason) {
    const quor::Scene scene = small_scene();
    TempDir dir;
    const fs::path out = dir.path() / std::string(229, 'd');
    ASSERT_TRUE(quor::export_project(request_for(out, TargetPlatform::LinuxX64), scene, 128.0));
    const fs::path archive = out / "assets" / "game.quorpak";
    std::vector<std::string> log;
    {
        const quor::test::FaultSteps count(out);
        ASSERT_TRUE(quor::export_project(request_for(out, TargetPlatform::LinuxX64), scene, 128.0));
        log = count.log();
    }
    const int link = step_of(log, "link", "/assets/game.quorpak.kept-0");
    ASSERT_GT(link, 0);
    const auto before = quor::test::folder_listing(out);
    std::string error;
    {
        const quor::test::FaultSteps fault(out, link, {"no write bits", EACCES, true});
        ASSERT_FALSE(quor::export_project(request_for(out, TargetPlatform::LinuxX64), scene, 128.0, &error));
    }
    EXPECT_EQ(error, "Failed to keep " + quor::detail::echoed_value(archive.string(), quor::detail::kNoQuote) +
                         " to put back should the export fail: Permission denied");
    EXPECT_LT(error.size(), 160u);
    EXPECT_EQ(quor::test::folder_listing(out), before);
}
