// The programs as a user meets them: typos reported, output that cannot be written, archive paths that
// are no files, exports that carry their shaders and start with run-game.sh.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/text_util.h"
#include "engine/project/export.h"
#include "runtime/cli/runtime_program.h"
#include "runtime/cli/template_modes.h"
#include "tests/runtime/program_run.h"
#include "quor_source_dir.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

// Splits on newlines with getline, so a final newline adds no empty last element and an empty text
// gives an empty vector: "a\nb\n" and "a\nb" both become {"a", "b"}. Tests that care about the
// final newline therefore compare the raw string instead.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The environment without a display: the windowed player fails at SDL_Init (exit 6) instead of opening.
std::vector<std::string> no_display() { return test::environment_with({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER"}); }

// Runs both programs as child processes and checks their exit code, standard output and standard
// error. One stadium export is made for the suite and shared by the tests, so a test must not
// change it; whatever a test writes goes to its own folder, dir_.
class RuntimeUserPaths : public ::testing::Test {
protected:
    // gtest calls this once, before the first test of the suite. The process id in the folder name
    // keeps test processes running at the same time apart.
    static void SetUpTestSuite() {
        // One exported stadium for the whole suite.
        stadium_dir_ = new fs::path(fs::temp_directory_path() / ("quor_user_paths_" + std::to_string(::getpid())));
        // A process id can come round again, so a folder left by an earlier run is cleared first;
        // removing one that does not exist is no error.
        fs::remove_all(*stadium_dir_);
        fs::create_directories(*stadium_dir_);
        // The exit code is only stored here. SetUp checks it, so a failed export shows up in each
        // test together with what the exporter wrote to standard error.
        const auto r = test::run_program(QUOR_EXPORT_TEMPLATE_BINARY, {"stadium", (*stadium_dir_ / "export").string()},
                                         *stadium_dir_);
        export_result_ = new test::RunResult(r);
    }
    // The folder is removed before the path that names it is deleted. This also takes away the
    // per-test folders, which lie inside it.
    static void TearDownTestSuite() {
        fs::remove_all(*stadium_dir_);
        delete stadium_dir_;
        delete export_result_;
    }
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test goes on to use an
    // archive that was never written.
    void SetUp() override {
        // Test names are unique within a suite, so each test gets a folder of its own beside the
        // shared "export" folder.
        dir_ = *stadium_dir_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir_);
        ASSERT_EQ(export_result_->exit_code, 0) << export_result_->err;
    }

    static fs::path stadium_export() { return *stadium_dir_ / "export"; }
    static fs::path stadium_archive() { return stadium_export() / "assets" / "game.quorpak"; }

    // Runs the player in the test's folder. An exit code of -1 means there was no normal exit to
    // judge; the check is an EXPECT, so the result still comes back and the caller's own checks
    // add their details.
    test::RunResult runtime(const std::vector<std::string>& args, const std::vector<std::string>* env = nullptr,
                            const fs::path* stdout_path = nullptr) const {
        auto r = test::run_program(QUOR_RUNTIME_BINARY, args, dir_, env, stdout_path);
        EXPECT_NE(r.exit_code, -1) << "quor-runtime did not start or crashed";
        return r;
    }
    // The same wrapper for the exporter. It takes no environment because no test here needs to
    // change one for it.
    test::RunResult exporter(const std::vector<std::string>& args, const fs::path* stdout_path = nullptr) const {
        auto r = test::run_program(QUOR_EXPORT_TEMPLATE_BINARY, args, dir_, nullptr, stdout_path);
        EXPECT_NE(r.exit_code, -1) << "quor-export-template did not start or crashed";
        return r;
    }

    fs::path dir_;
    // Both pointers are null until SetUpTestSuite fills them and dangle after TearDownTestSuite,
    // so they may be used only from the tests and their SetUp.
    static fs::path* stadium_dir_;
    static test::RunResult* export_result_;
};

fs::path* RuntimeUserPaths::stadium_dir_ = nullptr;
test::RunResult* RuntimeUserPaths::export_result_ = nullptr;

TEST_F(RuntimeUserPaths, TheExportedStadiumPlaysAloneWithoutTheCity) {
    EXPECT_EQ(export_result_->err, "");
    // On success the exporter prints the path of the archive it wrote and nothing else, which lets
    // a caller use standard output directly as the next --pak value.
    EXPECT_EQ(export_result_->out, stadium_archive().string() + "\n");
    const auto r = runtime({"--pak", stadium_archive().string(), "--platform", "linux-x64", "--smoke-frames", "120"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with". The rest of the line is left unchecked. chunks=0 is the proof that no city is
    // streamed around the stadium.
    EXPECT_EQ(r.out.rfind("SMOKE OK | platform=linux-x64 | frames=120 | entities=80 | chunks=0 | ", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");

    // The city and its night drift track still stream around the player.
    for (const char* slug : {"openworld", "drift"}) {
        const fs::path out = dir_ / slug;
        ASSERT_EQ(exporter({slug, out.string()}).exit_code, 0) << slug;
        const auto city = runtime({"--pak", (out / "assets" / "game.quorpak").string(), "--smoke-frames", "2"});
        ASSERT_EQ(city.exit_code, 0) << city.err;
        const auto at = city.out.find(" | chunks=");
        // This must stop the test: npos + 10 wraps round to 9, and the next line would then read a
        // number from an unrelated place.
        ASSERT_NE(at, std::string::npos) << city.out;
        // " | chunks=" is 10 characters long, so at + 10 is the first digit. stol stops at the
        // first character that is no digit: from "25 | ..." it reads 25.
        EXPECT_GT(std::stol(city.out.substr(at + 10)), 0) << slug << ": " << city.out;
    }
}

TEST_F(RuntimeUserPaths, EveryTypoIsReportedAndNoneOpensAWindow) {
    std::ostringstream city_audit;
    // The audit is called in this process with the same typo to get the expected exit code and
    // text, so the test need not repeat the city's audit result and follows it when the city
    // changes.
    const int city_code = run_ci_template_audit("stadum", city_audit);
    const std::string archive = stadium_archive().string();
    const auto env = no_display();
    const struct {
        std::vector<std::string> args;
        int exit_code;
        std::vector<std::string> warnings;  ///< the first lines of standard error
    } cases[] = {
        // A mistyped option is refused, not dropped: the windowed player would run in place of the smoke run.
        {{"--pak", archive, "--smoke-frame", "120"},
         1,
         {"Error: unknown option \"--smoke-frame\" (did you mean --smoke-frames?) (run quor-runtime --help for the "
          "usage)"}},
        {{"--info-jsn"},
         1,
         {"Error: unknown option \"--info-jsn\" (did you mean --info-json?) (run quor-runtime --help for the usage)"}},
        {{"--audit-template", "stadum"},
         city_code,
         {"Warning: unknown template \"stadum\"; using the open-world city (templates: openworld, jov2027, stadium, "
          "halisaha, turf, facility, campus, drift, character, sandbox)"}},
        {{"--pak", archive, "--platform", "linux64", "--smoke-frames", "1"},
         0,
         {"Warning: unknown platform \"linux64\" ignored (platforms: macos-arm64, macos-universal, windows-x64, "
          "linux-x64, steamdeck, ios-arm64, android-arm64, web-wasm, ps5-pal, xbox-gdk-pal, switch-pal)"}},
    };
    // Only the first lines of standard error are compared, because a run may write more after its
    // warnings.
    for (const auto& c : cases) {
        const auto r = runtime(c.args, &env);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args[0] << " " << c.args[1] << "\n" << r.err;
        const auto err = lines_of(r.err);
        // Has to be fatal: with fewer lines than expected, the range built on the next line would
        // run past the end of err.
        ASSERT_GE(err.size(), c.warnings.size()) << r.err;
        EXPECT_EQ(std::vector<std::string>(err.begin(), err.begin() + static_cast<long>(c.warnings.size())), c.warnings);
    }
    // The ignored options change nothing else: the audit is the city's, the smoke run plays the default platform.
    EXPECT_EQ(runtime({"--audit-template", "stadum"}).out, city_audit.str());
    // The loop above looked at exit code and standard error only. This second run reads standard
    // output, where the smoke line shows that "linux64" fell back to linux-x64.
    const auto smoke = runtime({"--pak", archive, "--platform", "linux64", "--smoke-frames", "1"});
    EXPECT_EQ(smoke.out.rfind("SMOKE OK | platform=linux-x64 | frames=1 | ", 0), 0u) << smoke.out;
}

TEST_F(RuntimeUserPaths, ExportTyposAreReportedOrRefused) {
    const struct {
        std::vector<std::string> args;
        // The whole of standard error, unlike the table in the test before: an empty list demands
        // that the exporter stays silent, as when the option stands ahead of the template and
        // folder.
        std::vector<std::string> warnings;
    } cases[] = {
        {{"stadum", (dir_ / "a").string()},
         {"Warning: unknown template \"stadum\"; exporting the open-world city (templates: openworld, jov2027, "
          "stadium, halisaha, turf, facility, campus, drift, character, sandbox)"}},
        // After "--" a third argument cannot be the platform's option: it is ignored with a warning.
        {{"stadium", (dir_ / "b").string(), "--", "linux-x64"}, {"Warning: unexpected argument \"linux-x64\" ignored"}},
        {{"--platform", "windows-x64", "stadium", (dir_ / "c").string()}, {}},
    };
    for (const auto& c : cases) {
        const auto r = exporter(c.args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(lines_of(r.err), c.warnings);
        // Even with a warning, standard output keeps to its single line; warnings go to standard
        // error and do not mix with the archive path.
        EXPECT_EQ(lines_of(r.out).size(), 1u) << r.out;
    }
    // A mistyped platform option is refused: the export would go to the default platform.
    const auto typo = exporter({"stadium", (dir_ / "d").string(), "--platfrom", "linux-x64"});
    EXPECT_EQ(typo.exit_code, 1);
    EXPECT_EQ(typo.err, "Error: unknown option \"--platfrom\" (did you mean --platform?) (run quor-export-template "
                        "--help for the usage)\n");
    // The refusal comes before any work, so not even the output folder has been made.
    EXPECT_FALSE(fs::exists(dir_ / "d"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "c" / "run-game.sh"));
    std::ifstream launcher(dir_ / "c" / "run-game.sh");
    // The extra parentheses around the first iterator are needed: without them the line would be
    // parsed as the declaration of a function named text.
    const std::string text((std::istreambuf_iterator<char>(launcher)), std::istreambuf_iterator<char>());
    // The chosen platform is written into the launcher, so the game later starts with it without
    // the player naming it again.
    EXPECT_NE(text.find("--platform windows-x64"), std::string::npos) << text;
}

TEST_F(RuntimeUserPaths, ExportHelpAndFailuresSpeakPlainly) {
    const auto help = exporter({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: quor-export-template <template> <output-folder> [--platform <slug>]\n", 0), 0u);
    EXPECT_NE(help.out.find("Templates: openworld, jov2027, stadium,"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Platforms: macos-arm64, macos-universal, windows-x64, linux-x64,"), std::string::npos);

    const auto missing = exporter({"stadium"});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "Error: an output folder is needed after the template (run quor-export-template --help for "
                           "the usage)\n");

    // The space in the name makes the expected messages depend on how echoed_path shows such a
    // path, so they are built with that function and not typed out.
    const fs::path file = dir_ / "a file";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the exporter looks at it.
    std::ofstream(file) << "x";
    const auto into_file = exporter({"stadium", file.string()});
    EXPECT_EQ(into_file.exit_code, 1);
    EXPECT_EQ(into_file.err, "Error: the output folder " + echoed_path(file.string()) +
                                 " is not a folder (run quor-export-template --help for the usage)\n");
    // This path does not exist yet, so it is not caught as "not a folder". The export starts and
    // fails when it creates the directory below a regular file, hence the other wording and the
    // system's reason.
    const auto below_file = exporter({"stadium", (file / "out").string()});
    EXPECT_EQ(below_file.exit_code, 1);
    EXPECT_EQ(below_file.err, "Export to " + echoed_path((file / "out").string()) +
                                  " failed: Failed to create export directory: Not a directory\n");
    // A failed export leaves the folder as it was: here the archive written before the manifest is taken back.
    const fs::path blocked = dir_ / "blocked";
    // A folder named manifest.json cannot be replaced by a file, which makes the export fail late,
    // after other output has been written.
    fs::create_directories(blocked / "manifest.json");
    const auto into_blocked = exporter({"stadium", blocked.string()});
    EXPECT_EQ(into_blocked.exit_code, 1);
    EXPECT_EQ(into_blocked.err.rfind("Export to " + echoed_path(blocked.string()) + " failed: ", 0), 0u) << into_blocked.err;
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(blocked)) left.push_back(e.path().lexically_relative(blocked).string());
    // Paths are relative to the blocked folder and the walk is recursive, so a leftover "assets"
    // folder would show up here even if it were empty.
    EXPECT_EQ(left, std::vector<std::string>{"manifest.json"});
}

// A shader the export cannot write (a folder stands in its place in an earlier export): the export fails, says which
// shader and why, and the earlier export is as it was.
TEST_F(RuntimeUserPaths, AShaderThatCannotBeWrittenFailsTheExportAndIsNamed) {
    const fs::path out = dir_ / "earlier";
    ASSERT_EQ(exporter({"stadium", out.string()}).exit_code, 0);
    for (const char* shader : {"pbr.wgsl", "post.wgsl"}) {
        SCOPED_TRACE(shader);
        const fs::path blocked = out / "shaders" / shader;
        fs::remove(blocked);
        // Renaming a file onto a directory fails with "Is a directory". The inner folder keeps the
        // obstacle from being empty and gives the later comparison something below it to find.
        fs::create_directories(blocked / "inside");
        // The snapshot is taken after the obstacle is in place, so it describes the state the
        // failed export has to restore. It holds paths, not contents: it shows files added or
        // lost, not files rewritten.
        std::vector<std::string> before;
        for (const auto& e : fs::recursive_directory_iterator(out)) before.push_back(e.path().string());
        const auto r = exporter({"stadium", out.string()});
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "Export to " + echoed_path(out.string()) + " failed: Atomic rename failed: " +
                             detail::echoed_path(blocked.string(), detail::kNoQuote) + ": Is a directory\n");
        std::vector<std::string> now;
        for (const auto& e : fs::recursive_directory_iterator(out)) now.push_back(e.path().string());
        EXPECT_EQ(now, before);
        // Without this the pbr.wgsl folder would still be there in the second round, and the error
        // could name it in place of post.wgsl.
        fs::remove_all(blocked);
    }
}

// Each command line a user gets wrong: what the program says on standard error, line by line, and how it
// ends. A warning keeps the run going with the default; an error ends it with exit 1 and no usage text.
TEST_F(RuntimeUserPaths, EveryBadCommandLineSaysWhatHappensToIt) {
    const std::string archive = stadium_archive().string();
    const std::string platforms = "macos-arm64, macos-universal, windows-x64, linux-x64, steamdeck, ios-arm64, "
                                  "android-arm64, web-wasm, ps5-pal, xbox-gdk-pal, switch-pal";
    const std::string hint = " (run quor-runtime --help for the usage)";
    const auto env = no_display();
    // The rows show two policies for bad numbers. --smoke-frames refuses them. --lod-bias and
    // --benchmark warn and go on: text that does not read gives the default (1.0 and 300), a
    // number out of range gives the nearest limit (5 becomes 2.2, 10 becomes 30).
    const struct {
        bool exporter;
        // In the rows with two modes, --pak counts as ignored beside --audit-template but not
        // beside --inspect, because --inspect reads that archive.
        std::vector<std::string> args;
        std::vector<std::string> err;  ///< every line of standard error
        int exit_code;
        // Empty means that standard output must be empty, as it is for each row that ends in an
        // error.
        std::string out_head;  ///< how standard output begins
    } cases[] = {
        // Numbers that do not read or lie outside their range.
        {false, {"--pak", archive, "--smoke-frames", "abc"},
         {"Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"abc\" (not a whole number)" + hint}, 1,
         ""},
        {false, {"--pak", archive, "--smoke-frames", "0"},
         {"Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"0\" (zero)" + hint}, 1,
         ""},
        {false, {"--pak", archive, "--smoke-frames", "-1"},
         {"Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"-1\" (negative)" + hint}, 1,
         ""},
        {false, {"--pak", archive, "--smoke-frames", "12x"},
         {"Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"12x\" (not a whole number)" + hint}, 1,
         ""},
        {false, {"--audit-budget", "stadium", "--lod-bias", "abc"},
         {"Warning: --lod-bias needs a number from 0.4 to 2.2, not \"abc\"; using 1.0"}, 0,
         "{\n  \"format\": \"QUORBUDGET1\""},
        {false, {"--audit-budget", "stadium", "--lod-bias", "5"},
         {"Warning: --lod-bias \"5\" is outside 0.4 to 2.2; using 2.2"}, 0, "{\n  \"format\": \"QUORBUDGET1\""},
        {false, {"--benchmark", "abc"},
         {"Warning: --benchmark needs a whole number of frames from 30 to 5000, not \"abc\"; running 300"}, 0,
         "QuorGameStudio v4.92.5 C++20 Headless Engine Benchmark (300 frames)\n"},
        {false, {"--benchmark", "10"}, {"Warning: --benchmark runs 30 to 5000 frames, not \"10\"; running 30"}, 0,
         "QuorGameStudio v4.92.5 C++20 Headless Engine Benchmark (30 frames)\n"},
        // A second mode: the first in the order of precedence runs.
        {false, {"--benchmark", "--info-json"}, {"Warning: --benchmark ignored; --info-json runs (one mode per run)"}, 0,
         "{\n  \"format\": \"QUORINFO1\""},
        {false, {"--pak", archive, "--audit-template", "stadium"},
         {"Warning: --pak ignored; --audit-template runs (one mode per run)"}, 0, "{\n  \"format\": \"QUORAUDIT1\""},
        {false, {"--pak", archive, "--smoke-frames", "2", "--inspect"},
         {"Warning: --smoke-frames ignored; --inspect runs (one mode per run)"}, 0, "QUORPAK1 Verified OK | "},
        // An option of a mode that was not asked for.
        {false, {"--info-json", "--lod-bias", "2"},
         {"Warning: --lod-bias ignored; only --audit-budget uses it and --info-json runs"}, 0,
         "{\n  \"format\": \"QUORINFO1\""},
        {false, {"--smoke-frames", "5"}, {"Error: --smoke-frames needs --pak <archive>" + hint}, 1, ""},
        {false, {"--inspect"}, {"Error: --inspect needs --pak <archive>" + hint}, 1, ""},
        {false, {"--lod-bias", "2"}, {"Error: --lod-bias needs --audit-budget <template>" + hint}, 1, ""},
        {false, {"--inspect", "--platform", "linux-x64", "--model", "classic"},
         {"Error: --platform and --inspect need --pak <archive>; --model needs --jov-lab" + hint}, 1, ""},
        // The runtime plays the platform it was built for unless told otherwise.
        {false, {"--pak", archive, "--smoke-frames", "1"}, {}, 0, "SMOKE OK | platform=linux-x64 | frames=1 | "},
        // The exporter's platform.
        {true, {"stadium", (dir_ / "x").string(), "--platform", "nosuch"},
         {"Error: unknown platform \"nosuch\" (known: " + platforms +
          ") (run quor-export-template --help for the usage)"},
         1, ""},
    };
    for (const auto& c : cases) {
        std::string joined;
        // The joined command line labels each failure, since many rows differ only in one value.
        for (const auto& a : c.args) joined += a + " ";
        const auto r = c.exporter ? exporter(c.args) : runtime(c.args, &env);
        EXPECT_EQ(lines_of(r.err), c.err) << joined;
        EXPECT_EQ(r.exit_code, c.exit_code) << joined;
        // The empty case needs its own check, because every text starts with an empty string and
        // the prefix test would pass whatever was printed. gtest's macros are built so that the
        // else below still belongs to this if.
        if (c.out_head.empty()) EXPECT_EQ(r.out, "") << joined;
        else EXPECT_EQ(r.out.rfind(c.out_head, 0), 0u) << joined << "\n" << r.out;
    }
}

TEST_F(RuntimeUserPaths, OutputThatCannotBeWrittenIsAFailure) {
    // On Linux this device opens normally but answers each write with "No space left on device".
    // Short output may sit in a buffer until it is flushed, so a program notices the failure only
    // if it also checks after the flush.
    const fs::path full = "/dev/full";
    if (!fs::exists(full)) GTEST_SKIP() << "no /dev/full";
    const std::string archive = stadium_archive().string();
    const std::vector<std::vector<std::string>> cases = {
        {"--info-json"},
        {"--help"},
        {"--version"},
        {"--audit-template", "stadium"},
        {"--audit-budget", "stadium"},
        {"--diff-templates", "stadium", "halisaha"},
        {"--anim-rig-audit"},
        {"--pak", archive, "--inspect"},
        {"--pak", archive, "--smoke-frames", "1"},
    };
    for (const auto& args : cases) {
        // The environment is passed as null just to reach the third parameter, which sends
        // standard output to the device.
        const auto r = runtime(args, nullptr, &full);
        EXPECT_EQ(r.exit_code, kExitOutputFailed) << (args.empty() ? "(no arguments)" : args[0]);
        EXPECT_EQ(r.err, "Error: cannot write to standard output: No space left on device\n")
            << (args.empty() ? "(no arguments)" : args[0]);
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 std::vector<std::string>{"stadium", (dir_ / "e").string()}}) {
        // In the stadium case the export itself can succeed; what fails is printing the archive
        // path, and that alone must change the exit code.
        const auto r = exporter(args, &full);
        EXPECT_EQ(r.exit_code, kExitOutputFailed) << args[0];
        EXPECT_EQ(r.err, "Error: cannot write to standard output: No space left on device\n") << args[0];
    }
}

// A path that opens but is no file (a device, a FIFO without a writer, a folder, a socket) is refused at once
// with what it is; a missing file keeps the "cannot open" messages, followed by the system's reason.
TEST_F(RuntimeUserPaths, ArchivePathsThatAreNoFilesAreRefusedAtOnce) {
    const fs::path fifo = dir_ / "game.quorpak";
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A player that opened the path before checking its kind would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir_ / "folder.quorpak";
    fs::create_directories(folder);
    const fs::path socket_path = dir_ / "socket.quorpak";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_text = socket_path.string();
    // sun_path is a small fixed array, so a long temporary directory stops the test here instead
    // of overrunning it. The strict comparison leaves room for the closing zero byte, which the
    // zeroed struct already supplies.
    ASSERT_LT(socket_text.size(), sizeof address.sun_path);
    std::copy(socket_text.begin(), socket_text.end(), address.sun_path);
    // bind alone creates the socket's entry in the folder; nobody has to listen on it. The
    // descriptor stays open until all the paths have been tried.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string missing = (dir_ / "missing.quorpak").string();
    const auto env = no_display();
    const struct {
        std::string path, is;  ///< `is` empty: the path cannot be opened
    } paths[] = {
        {"/dev/null", "is a device, not an archive file"},
        {"/dev/zero", "is a device, not an archive file"},
        {fifo.string(), "is a FIFO, not an archive file"},
        {folder.string(), "is a folder, not an archive file"},
        {socket_path.string(), "is a socket, not an archive file"},
        {missing, ""},
    };
    for (const auto& p : paths) {
        // Every line repeats the path cut the same way; the boot errors without quote marks.
        const std::string bare = echoed_path(p.path, detail::kNoQuote);
        // The same path goes through the three ways of opening an archive, each with its own exit
        // code: 2 for --inspect, 4 for the smoke run, 5 for the windowed player. Without a display
        // the last would end with 6 if it got as far as the window, so 5 shows that the archive is
        // refused first.
        const struct {
            std::vector<std::string> args;
            int exit_code;
            std::string err;
        } cases[] = {
            {{"--pak", p.path, "--inspect"},
             2,
             p.is.empty() ? "Error: cannot open " + echoed_path(p.path) + ": No such file or directory\n"
                          : "Error: " + echoed_path(p.path) + " " + p.is + "\n"},
            {{"--pak", p.path, "--smoke-frames", "3"},
             4,
             "Boot error: " + (p.is.empty() ? "Cannot open .quorpak file: " + bare + ": No such file or directory"
                                           : bare + " " + p.is) +
                 "\n"},
            {{"--pak", p.path},
             5,
             "Failed to boot game archive: " +
                 (p.is.empty() ? "Cannot open .quorpak file: " + bare + ": No such file or directory"
                               : bare + " " + p.is) +
                 "\n"},
        };
        for (const auto& c : cases) {
            const auto r = runtime(c.args, &env);
            EXPECT_EQ(r.exit_code, c.exit_code) << p.path;
            EXPECT_EQ(r.out, "") << p.path;
            EXPECT_EQ(r.err, c.err) << p.path;
        }
    }
    ::close(sock);
}

TEST_F(RuntimeUserPaths, AnExportCarriesTheSixShadersAndItsLauncherPlaysIt) {
    for (const auto name : kExportShaderNames) {
        const fs::path copy = stadium_export() / "shaders" / std::string(name);
        ASSERT_TRUE(fs::is_regular_file(copy)) << name;
        // Compares the whole contents with the shader in the source tree, so a shortened or
        // outdated copy fails as well as a missing one.
        EXPECT_EQ(test::read_all(copy), test::read_all(fs::path(QUOR_SOURCE_DIR) / "shaders" / std::string(name)))
            << name;
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(stadium_export() / "shaders")) ++files;
    // The loop above proves that the named shaders are there; the count proves that nothing else
    // was left in the folder.
    EXPECT_EQ(files, 6u);

    // run-game.sh finds quor-runtime on the search path and passes its own arguments on.
    const char* path = std::getenv("PATH");
    // The folder of the built player goes first so that it wins over an installed one. The old
    // search path stays behind it, because bash and the tools a script calls must still be found.
    const auto env = test::environment_with(
        {}, {"PATH=" + fs::path(QUOR_RUNTIME_BINARY).parent_path().string() + ":" + (path ? path : "/usr/bin:/bin")});
    // The working directory is the test's folder, not the export, so the launcher has to find its
    // archive from its own location. --smoke-frames keeps the player from opening a window.
    const auto r = test::run_program("bash", {(stadium_export() / "run-game.sh").string(), "--smoke-frames", "30"},
                                     dir_, &env);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("SMOKE OK | platform=linux-x64 | frames=30 | entities=80 | chunks=0 | ", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_F(RuntimeUserPaths, TextsNameTheLinkedPhysicsLibrary) {
    const auto info = runtime({"--info-json"});
    const auto usage = runtime({"--help"});
    EXPECT_NE(info.out.find("\"WebGPU\",\"BulletPhysics3.24\","), std::string::npos) << info.out;
    EXPECT_NE(usage.out.find("(Run headless C++20 Bullet + JOV + NavGrid + SpatialHash + JobSystem benchmark)"),
              std::string::npos);
    // Both texts must also be free of the other library's name, so a half-finished rename in
    // either one is caught.
    for (const auto& text : {info.out, usage.out}) EXPECT_EQ(text.find("Jolt"), std::string::npos);
}

}  // namespace
}  // namespace quor::runtime
