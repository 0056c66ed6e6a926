// The archive modes that boot a game: the headless smoke run, and the windowed player's failures before
// any window exists (through the program itself).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/text_util.h"
#include "engine/scene/scene.h"
#include "engine/session/game_session.h"
#include "runtime/cli/runtime_program.h"
#include "runtime/cli/smoke_run.h"
#include "tests/assets/image_samples.h"
#include "tests/runtime/program_run.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

/// A scene with a ground slab and a crate and no player, packed as a game archive.
std::vector<std::uint8_t> archive_without_player() {
    // The scene goes through the same JSON text and archive writer that a real archive would need,
    // so the program under test reads it from disk and not from memory.
    Scene scene("Quiet Yard");
    Transform64 t;
    t.position = {0, -0.5, 0};
    t.scale = {40, 1, 40};
    scene.spawn_mesh("Ground", t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});
    // The transform is reused, so position and scale must both be set again; otherwise the crate
    // would keep the slab's 40 by 1 by 40 size.
    t.position = {3, 0.5, 2};
    t.scale = {1, 1, 1};
    scene.spawn_mesh("Crate", t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});
    const std::string text = scene.to_json_pretty();
    QuorVfs vfs;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_TRUE(vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(text.begin(), text.end())));
    return vfs.write_quorpak();
}

// Gives each test a scratch directory of its own and two helpers: one puts bytes into that
// directory, the other runs the real program binary and hands back its exit code and both output
// streams.
class ArchivePlayModes : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the test's name does
        // the same for tests within one process.
        dir_ = fs::temp_directory_path() /
               ("quor_archive_modes_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run leaves its directory behind and process ids come round again, so old files
        // are cleared first; otherwise an archive that a test expects to be missing could be
        // there.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const fs::path p = dir_ / name;
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before the path is returned and another process opens it.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    // Runs the program and returns its result even after a failed start, so the caller's own
    // checks still report. A null env is handed on as it is; tests that need a particular
    // environment pass a list.
    test::RunResult runtime(const std::vector<std::string>& args, const std::vector<std::string>* env = nullptr) const {
        auto r = test::run_program(QUOR_RUNTIME_BINARY, args, dir_, env);
        EXPECT_NE(r.exit_code, -1) << "quor-runtime did not start or crashed";
        return r;
    }

    fs::path dir_;
};

TEST(SmokeSummaryLine, PrintsTheTelemetryWithFixedDecimals) {
    // Fields not set here keep their defaults, and the formatter is called directly, so no archive
    // or child process is involved.
    GameSessionTelemetry t;
    t.entity_count = 7;
    t.loaded_chunks = 3;
    t.vehicle_speed_kmh = 12.36f;
    t.vehicle_health = 42.4f;
    t.player_pos = {1.26, -0.04, 1000.0};
    // Values are rounded, not cut: 12.36 prints as 12.4, 42.4 as 42 and 1.26 as 1.3. The -0.04
    // rounds to zero but keeps its sign, hence "-0.0".
    EXPECT_EQ(smoke_summary_line(TargetPlatform::LinuxX64, 5, t),
              "SMOKE OK | platform=linux-x64 | frames=5 | entities=7 | chunks=3 | speed=12.4 km/h | hp=42% | "
              "pos=(1.3, -0.0, 1000.0)");
    // A far position prints every digit instead of being cut off.
    t.player_pos = {1e30, 0.0, 0.0};
    // 1e30 has no exact double; the nearest one is the 31-digit number expected below, so a short
    // fixed buffer for the line would show up here.
    const std::string far = smoke_summary_line(TargetPlatform::MacosArm64, 1, t);
    EXPECT_NE(far.find("pos=(1000000000000000019884624838656.0, 0.0, 0.0)"), std::string::npos) << far;
}

TEST_F(ArchivePlayModes, SmokeRunOfAnArchiveWithoutAPlayerReportsTheRestingDefaults) {
    const fs::path pak = write("yard.quorpak", archive_without_player());
    const auto r = runtime({"--pak", pak.string(), "--smoke-frames", "1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // rfind with position 0 can match only at the start, which makes it a prefix test. The entity
    // count after the prefix is left open.
    EXPECT_EQ(r.out.rfind("SMOKE OK | platform=linux-x64 | frames=1 | entities=", 0), 0u) << r.out;
    const std::string tail = " | speed=0.0 km/h | hp=100% | pos=(0.0, 0.0, 0.0)\n";
    // Must stop the test on failure: with shorter output the unsigned subtraction in the next line
    // would wrap and substr would throw.
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
    // The tail already ends in a newline, so a count of one proves that the summary is the only
    // line on standard output.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    EXPECT_EQ(r.err, "");
}

TEST_F(ArchivePlayModes, SmokeRunOfTheExportedStadiumTemplatePlaysEveryFrame) {
    const auto exported = test::run_program(QUOR_EXPORT_TEMPLATE_BINARY, {"stadium", (dir_ / "export").string()}, dir_);
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    // The exporter reports the archive's path as the last line it prints. That reported path is
    // checked against the expected place and then passed on to the runtime.
    const std::string archive = test::last_line(exported.out);
    EXPECT_EQ(fs::path(archive), dir_ / "export" / "assets" / "game.quorpak");
    ASSERT_TRUE(fs::is_regular_file(archive));

    const auto r = runtime({"--platform", "linux-x64", "--smoke-frames", "30", "--pak", archive});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string head = "SMOKE OK | platform=linux-x64 | frames=30 | entities=";
    ASSERT_EQ(r.out.rfind(head, 0), 0u) << r.out;
    // stol stops at the first character that is not a digit, here the space before the next
    // separator, so the rest of the line does no harm. The prefix check above guarantees that the
    // number starts at this offset.
    const long entities = std::stol(r.out.substr(head.size()));
    EXPECT_EQ(entities, 80) << r.out;  // stands, pitch, goals, players, lights; no streamed city
    EXPECT_NE(r.out.find(" | chunks=0 | "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" km/h | hp=100% | pos=("), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_F(ArchivePlayModes, ArchivesThatDoNotBootEndTheSmokeRunWithFour) {
    // Only the corrupt file is written; missing.quorpak is left out on purpose, so the two cases
    // cover an archive that opens but has a bad header and one that cannot be opened.
    write("corrupt.quorpak", {'Q', 'U', 'O', 'R', 'x', 'y', 'z'});
    struct Case {
        std::string file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"corrupt.quorpak", "Boot error: Invalid QUORPAK1 header\n"},
        // The path as every line repeats it: cut to its first 64 bytes, followed by its length.
        {"missing.quorpak", "Boot error: Cannot open .quorpak file: " +
                                detail::echoed_path((dir_ / "missing.quorpak").string(), detail::kNoQuote) +
                                ": No such file or directory\n"},
    };
    // Standard output has to stay empty on failure, so that a script looking for the SMOKE OK line
    // never finds one from a run that did not boot.
    for (const auto& c : cases) {
        const auto r = runtime({"--pak", (dir_ / c.file).string(), "--smoke-frames", "3"});
        EXPECT_EQ(r.exit_code, kExitBootError) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        EXPECT_EQ(r.err, c.message) << c.file;
    }
}

TEST_F(ArchivePlayModes, WindowedPlayerRejectsACorruptArchiveBeforeTheWindowingLayerStarts) {
    write("corrupt.quorpak", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'k'});
    // Without a display the windowing layer would fail with 6: exit 5 shows it never started.
    const auto env = test::environment_with({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER"});
    // Without --smoke-frames the same --pak argument selects the windowed player.
    const auto r = runtime({"--pak", (dir_ / "corrupt.quorpak").string()}, &env);
    // The reason after the colon is the one the smoke run gives for a bad header, but the windowed
    // player has its own prefix and its own exit code.
    EXPECT_EQ(r.exit_code, 5);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Failed to boot game archive: Invalid QUORPAK1 header\n");
}

TEST_F(ArchivePlayModes, WindowedPlayerWithoutADisplayExitsSixAfterBooting) {
    // This is the archive that the smoke run plays with exit code 0, so a failure here comes from
    // the windowing layer and not from the content.
    const fs::path pak = write("yard.quorpak", archive_without_player());
    const auto env = test::environment_with({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER"});
    const auto r = runtime({"--pak", pak.string()}, &env);
    EXPECT_EQ(r.exit_code, 6) << r.err;
    EXPECT_EQ(r.out, "");
    // The player's line is the last one; before it at most our own line about the sound device, never
    // the sound libraries' own probing.
    const std::string line = test::last_line(r.err);
    EXPECT_EQ(line.rfind("SDL_Init failed: ", 0), 0u) << r.err;
    EXPECT_GT(line.size(), std::string("SDL_Init failed: ").size()) << "the windowing layer's reason is missing";
    // Takes what precedes the last line: the total size less that line and its closing newline.
    // With "SDL_Init failed: x\n" alone this is 0 characters; an earlier warning is kept together
    // with its own newline.
    const std::string before = r.err.substr(0, r.err.size() - line.size() - 1);
    EXPECT_TRUE(before.empty() || before == "Warning: no sound device could be opened; playing without sound\n")
        << r.err;
}

// An archive asset the player cannot read is named in one line, with the decoder's reason, and the run goes on:
// the smoke run plays its frames, the windowed player gets as far as the windowing layer.
TEST_F(ArchivePlayModes, ThePlayerNamesEveryArchiveAssetItLeavesOut) {
    const std::vector<std::uint8_t> plain = archive_without_player();
    // The plain archive is read back and extended, so the scene stays bootable and the two added
    // assets are the only difference from the other tests.
    std::optional<QuorVfs> vfs = QuorVfs::read_quorpak(plain);
    ASSERT_TRUE(vfs);
    // The parentheses matter: they give twelve bytes of 'g', while braces would give a vector of
    // two bytes.
    ASSERT_TRUE(vfs->insert("assets/meshes/bad.glb", std::vector<std::uint8_t>(12, 'g')));
    ASSERT_TRUE(vfs->insert("assets/textures/rle.bmp", quor::test::bmp_bytes(40, 54, 1, 1, 8, 1, {0, 0})));
    const fs::path pak = write("assets.quorpak", vfs->write_quorpak());
    const std::string warnings =
        "Warning: mesh assets/meshes/bad.glb not loaded: cgltf failed to parse glTF memory buffer\n"
        "Warning: texture assets/textures/rle.bmp not loaded: stb_image decode failed: BMP RLE\n";
    const auto smoke = runtime({"--pak", pak.string(), "--smoke-frames", "2"});
    EXPECT_EQ(smoke.exit_code, 0) << smoke.err;
    EXPECT_EQ(smoke.out.rfind("SMOKE OK | platform=linux-x64 | frames=2 | ", 0), 0u) << smoke.out;
    // Equality also proves that each asset is reported once, although two frames are played, and
    // that the mesh comes before the texture.
    EXPECT_EQ(smoke.err, warnings);

    const auto env = test::environment_with({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER"});
    const auto player = runtime({"--pak", pak.string()}, &env);
    EXPECT_EQ(player.exit_code, 6) << player.err;
    // Only a prefix can be required here, because the windowing failure follows, and possibly the
    // line about the sound device before it.
    EXPECT_EQ(player.err.rfind(warnings, 0), 0u) << player.err;
    EXPECT_EQ(test::last_line(player.err).rfind("SDL_Init failed: ", 0), 0u) << player.err;
}

TEST(RuntimeProgram, WindowedModeWithoutAPlayerEntryIsNotInThisBuild) {
    const char* argv[] = {"quor-runtime", "--pak", "game.quorpak"};
    std::ostringstream out, err;
    // Calls the entry function in this process instead of starting the binary. The archive named
    // in argv is not created by this test, yet the error speaks of the build and not of a file
    // that cannot be opened.
    EXPECT_EQ(run_runtime(3, argv, out, err), 8);
    EXPECT_EQ(err.str(), "Error: the windowed player is not available in this build\n");
}

}  // namespace
}  // namespace quor::runtime
