// An export writes its archive, manifest and start files and its check finds what is missing or changed.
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
#include "tests/project/export_fixture.h"

namespace fs = std::filesystem;
using quor::ExportRequest;
using quor::TargetPlatform;
using quor::test::list_tree;
using quor::test::parse_manifest;
using quor::test::read_archive;
using quor::test::read_file;
using quor::test::request_for;
using quor::test::small_scene;
using quor::test::TempDir;
using quor::test::write_file;

// Characters are mapped one by one: a space or an underscore becomes a dash, and runs are not
// merged, so two spaces give two dashes. Slash and colon vanish, and dashes at the ends are not
// trimmed. An empty name falls back to a fixed slug, so a file name built from it is not blank.
TEST(ExportSlug, LowerCasesAndKeepsEverySeparator) {
    EXPECT_EQ(quor::export_slugify("My  Game_2"), "my--game-2");
    EXPECT_EQ(quor::export_slugify(""), "quorgame");
    EXPECT_EQ(quor::export_slugify("A/B:C"), "abc");
    EXPECT_EQ(quor::export_slugify("-x-"), "-x-");
}

// A valid identifier has at least two parts joined by dots. The accepted ones show letters of both
// cases, digits and underscores within a part.
TEST(ExportBundleId, OnlyPlainDottedIdentifiersPass) {
    for (const char* ok : {"com.marlowind.mygame", "a.b", "com.x.my_game_2", "A1.b2"})
        EXPECT_TRUE(quor::is_valid_bundle_identifier(ok)) << ok;
    // Each entry breaks one rule: no dot at all, an empty part at the end, start or middle, a part
    // that begins with a digit, and characters such as quotes, a hyphen or a space. The exporter
    // relies on this check to keep quotes and line breaks out of the Gradle script.
    for (const char* bad : {"", "com", "com.", ".com.x", "com..x", "com.1x", "com.x\")\nexec(\"rm", "com.my-game",
                            "com.x y"})
        EXPECT_FALSE(quor::is_valid_bundle_identifier(bad)) << bad;
}

// One export is followed all the way: the files on disk, the launcher, the report, the archive's
// entries, the manifest and lastly the checker. The report's numbers are compared with bytes read
// back from disk, not with what the exporter believes it wrote.
TEST(Export, LinuxExportWritesArchiveManifestAndAnExecutableLauncherAndVerifies) {
    TempDir tmp;
    const fs::path out = tmp.path() / "linux-x64";
    ExportRequest req = request_for(out, TargetPlatform::LinuxX64);
    // A blueprint given in the request is what puts scripts/main.quorbp into the archive, and its
    // size comes back as `script_bytes` from the checker.
    req.blueprint_json = "{\"nodes\":[]}";
    std::string error;
    const auto report = quor::export_project(req, small_scene(), 96.0, &error);
    ASSERT_TRUE(report) << error;
    // The listing is recursive and includes folders. "shaders" is there although nothing lies
    // inside it.
    EXPECT_EQ(list_tree(out), (std::vector<std::string>{"assets", "assets/game.quorpak", "manifest.json",
                                                        "run-game.sh", "shaders"}));
    const fs::perms perms = fs::status(out / "run-game.sh").permissions();
    // The mask leaves the nine ordinary permission bits, so special bits do not matter, but those
    // nine must be exactly 0755.
    EXPECT_EQ(perms & fs::perms::all, fs::perms(0755));
    // The script works out its own folder first, so it finds the archive from whatever directory
    // it is started in. `exec` lets the runtime take the shell's place, and the last argument
    // passes on whatever the player typed.
    EXPECT_EQ(read_file(out / "run-game.sh"),
              "#!/usr/bin/env bash\nset -euo pipefail\nDIR=\"$(cd \"$(dirname \"$0\")\" && pwd)\"\n"
              "exec quor-runtime --pak \"$DIR/assets/game.quorpak\" --platform linux-x64 \"$@\"\n");
    // Unlike the script, the reported command spells out the output path, since it is meant to be
    // run from elsewhere.
    EXPECT_EQ(report->build_command,
              "quor-runtime --pak \"" + (out / "assets" / "game.quorpak").string() + "\" --platform linux-x64");
    // The order is part of the check: archive, manifest, then start file. Folders are not listed,
    // so "shaders" is absent.
    EXPECT_EQ(report->written_files,
              (std::vector<fs::path>{out / "assets/game.quorpak", out / "manifest.json", out / "run-game.sh"}));
    EXPECT_FALSE(report->requires_vendor_sdk);

    const auto vfs = read_archive(report->archive_path);
    ASSERT_TRUE(vfs);
    std::vector<std::string> paths;
    for (const auto& e : vfs->list_entries()) paths.push_back(e.path);
    // The entries come back sorted by path. Seven sounds, the manifest, the scene and the
    // blueprint make the ten that the report must also count.
    EXPECT_EQ(paths, (std::vector<std::string>{"audio/impact_crash.wav", "audio/mission_passed.wav",
                                               "audio/nitro_whoosh.wav", "audio/police_siren.wav",
                                               "audio/tire_drift.wav", "audio/ui_click.wav",
                                               "audio/v8_engine_rev.wav", "manifest.json", "scenes/main.quorscene",
                                               "scripts/main.quorbp"}));
    EXPECT_EQ(report->archive_entries, 10u);
    const std::string image = read_file(report->archive_path);
    EXPECT_EQ(report->archive_bytes, image.size());
    // The checksum covers the whole archive file as it lies on disk. It is a different thing from
    // the checksum of a single entry, which the web test below trips.
    EXPECT_EQ(report->archive_crc32,
              quor::crc32_ieee(std::span(reinterpret_cast<const std::uint8_t*>(image.data()), image.size())));

    const std::string manifest_text = read_file(out / "manifest.json");
    const auto in_archive = vfs->read("manifest.json");
    ASSERT_TRUE(in_archive);
    // The manifest exists twice, in the archive and beside it, and the two must be the same text
    // to the byte.
    EXPECT_EQ(std::string(in_archive->begin(), in_archive->end()), manifest_text);
    const auto j = parse_manifest(manifest_text);
    // The count pins the set of keys, so adding or dropping a manifest field means changing this
    // number as well.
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
    // The size is divided as an integer, so the kilobytes are rounded down.
    EXPECT_EQ(v.summary, "OK (10 entries, " + std::to_string(image.size() / 1024) + " KB, CRC32 verified)");
    EXPECT_EQ(quor::bundle_verification_notice(v), "Export OK: " + v.summary);
}

// The check looks at two separate things, the archive's contents and the presence of the
// platform's files. The test damages one, restores it, then damages the other, to show that either
// alone is enough to fail a bundle.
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
    // The scene's opening text can be found in the raw archive, which means the entry is stored
    // uncompressed. Changing a byte there hits the payload and leaves the archive's own structure
    // intact.
    const std::size_t at = image.find("QUORSCENE2");
    ASSERT_NE(at, std::string::npos);
    // The letter Q, 0x51, becomes P, 0x50. The length and all positions stay the same, so only a
    // checksum can notice.
    image[at] ^= 0x01;
    write_file(report->archive_path, image);
    const quor::BundleVerification v = quor::verify_export_bundle(out, TargetPlatform::WebWasm);
    EXPECT_TRUE(v.archive_found);
    EXPECT_FALSE(v.archive_valid);
    // The message names the entry, so the checksum is kept for each entry and a user learns which
    // one is damaged.
    EXPECT_EQ(v.summary, "CRC32/Archive error: CRC32 mismatch for scenes/main.quorscene");
    EXPECT_EQ(quor::bundle_verification_notice(v).rfind("Export check failed: CRC32/Archive error: ", 0), 0u);

    // A deleted page: the archive still reads, but the bundle does not pass.
    fs::remove(out / "index.html");
    write_file(report->archive_path, read_file(report->archive_path));
    // The archive on disk still has the flipped byte. Exporting again replaces it and brings the
    // page back, leaving the missing page as the only fault below.
    ASSERT_TRUE(quor::export_project(req, small_scene(), 96.0));
    fs::remove(out / "index.html");
    const auto w = quor::verify_export_bundle(out, TargetPlatform::WebWasm);
    EXPECT_EQ(w.missing_files, (std::vector<std::string>{"index.html"}));
    EXPECT_TRUE(w.archive_valid);
    // The summary speaks for the archive alone and still starts with "OK" although a file is
    // missing. Code that needs a verdict must ask `bundle_verification_passed`, which takes the
    // missing files into account.
    EXPECT_EQ(w.summary.rfind("OK (", 0), 0u);
    EXPECT_FALSE(quor::bundle_verification_passed(w));
}

TEST(Export, EmptyFolderCheckListsWhatIsMissing) {
    TempDir tmp;
    // This folder does not exist at all, while the next call gets one that exists but is empty.
    // Both are ordinary results with a list of missing files. The order is fixed: manifest, start
    // file, archive.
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
    // Both sizes are one byte short of a whole kilobyte: 1023 / 1024 gives 0 and 2047 / 1024 gives
    // 1. Rounding to the nearest would print 1 and 2.
    for (std::size_t target : {1023u, 2047u}) {
        TempDir tmp;
        quor::QuorVfs vfs;
        vfs.insert("scenes/a", {});
        // An archive with the same entry name and no payload gives the fixed overhead. Filling up
        // with `target - base` bytes then reaches the wanted size, as long as payload bytes are
        // stored one for one, which the assertion on the image size confirms.
        const std::size_t base = vfs.write_quorpak().size();
        quor::QuorVfs sized;
        sized.insert("scenes/a", std::vector<std::uint8_t>(target - base, 'x'));
        const auto image = sized.write_quorpak();
        ASSERT_EQ(image.size(), target);
        write_file(tmp.path() / "assets/game.quorpak", std::string(image.begin(), image.end()));
        const auto v = quor::verify_export_bundle(tmp.path(), TargetPlatform::LinuxX64);
        EXPECT_EQ(v.summary, "OK (1 entries, " + std::to_string(target / 1024) + " KB, CRC32 verified)");
        // Only the archive was put in place, so the manifest is missing even though the summary
        // says "OK". The Linux launcher is absent too but is not reported, so it is not among the
        // files the check asks for.
        EXPECT_EQ(v.missing_files, (std::vector<std::string>{"manifest.json"}));
    }
}

// Files that do not qualify are left out without failing the export, so the test has to look for
// each one by name. The counts alone could hide one wrong file standing in for another.
TEST(Export, ProjectAssetsArePackedWithinTheLimitsAndOnlyFromInsideTheProject) {
    TempDir tmp;
    const fs::path root = tmp.path() / "proj";
    write_file(root / "assets/audio/empty.wav", "");
    // One byte above 16 MiB. The next file is exactly 16 * 1024 * 1024 bytes and must be packed,
    // so the limit itself still counts as allowed.
    write_file(root / "assets/audio/too_big.wav", std::string(16777217, 'a'));
    write_file(root / "assets/audio/exact.wav", std::string(16777216, 'a'));
    write_file(root / "assets/textures/wood/oak.png", "png");
    write_file(root / "assets/materials/m.quormat", "mat");
    write_file(root / "assets/meshes/rock.glb", "glb");
    write_file(root / "assets/prefabs/p.quorprefab", "pre");
    write_file(tmp.path() / "secret.key", "private");
    // The link lies inside the project but leads to a file outside it. Following it would ship a
    // private file with the game.
    fs::create_symlink(tmp.path() / "secret.key", root / "assets/textures/leak.png");
    // A link to nothing must be passed over and must not end the export with an error.
    fs::create_symlink(root / "nowhere", root / "assets/meshes/broken.glb");
    ExportRequest req = request_for(tmp.path() / "out", TargetPlatform::LinuxX64);
    req.project_root = root;
    const quor::Scene scene = small_scene();
    const auto report = quor::export_project(req, scene, 96.0);
    ASSERT_TRUE(report);
    // The five are exact.wav, oak.png, m.quormat, rock.glb and p.quorprefab. The empty file, the
    // oversized one and both links are the four left out.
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
    // Seven sounds that come with each export plus exact.wav from the project.
    EXPECT_EQ(v.audio_clips, 8u);
    // Three bytes of "glb" and three of "pre". The texture and the material are counted elsewhere.
    EXPECT_EQ(v.other_bytes, 6u);  // meshes and prefabs
    EXPECT_EQ(parse_manifest(read_file(req.output_dir / "manifest.json"))["custom_assets"], 5);
}

TEST(Export, AtMost256AssetFilesArePacked) {
    TempDir tmp;
    const fs::path root = tmp.path() / "proj";
    // The textures alone exceed the limit of 256, so it is reached before the sound file gets its
    // turn.
    for (int i = 0; i < 300; ++i) write_file(root / ("assets/textures/t" + std::to_string(i) + ".png"), "t");
    write_file(root / "assets/audio/late.wav", "w");
    ExportRequest req = request_for(tmp.path() / "out", TargetPlatform::LinuxX64);
    req.project_root = root;
    const auto report = quor::export_project(req, small_scene(), 96.0);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->custom_assets, 256u);
    // The manifest gives the number of files packed, not the 301 found, so it agrees with the
    // report when the limit cuts the list.
    EXPECT_EQ(parse_manifest(read_file(req.output_dir / "manifest.json"))["custom_assets"], 256);
    // The limit is shared by all asset folders and does not start afresh for each one.
    EXPECT_FALSE(read_archive(report->archive_path)->read("assets/audio/late.wav"));
}
