// Every program of the product run as a real process, without a display, over the classes of bad input a user
// gives: empty, missing, swallowed and extra values; numbers that are no numbers, negative, zero or past their
// range; missing, unreadable and wrong-kind paths; an output that cannot be written. A refusal exits non-zero
// with nothing on standard output and exactly one line on standard error naming the cause; "--help",
// "--version", "--name=value" and "--" are answered by all of them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/runtime/program_run.h"

namespace quor::programs_test {
namespace {

namespace fs = std::filesystem;
using runtime::test::RunResult;

enum class Program { Runtime, Export, Studio, Bench };

const char* binary(Program p) {
    switch (p) {
        case Program::Runtime: return QUOR_RUNTIME_BINARY;
        case Program::Export: return QUOR_EXPORT_TEMPLATE_BINARY;
        case Program::Studio: return QUOR_STUDIO_BINARY;
        case Program::Bench: return QUOR_BENCH_STUDIO_FRAME_BINARY;
    }
    return "";
}

const char* name(Program p) {
    switch (p) {
        case Program::Runtime: return "quor-runtime";
        case Program::Export: return "quor-export-template";
        case Program::Studio: return "QuorGameStudio";
        case Program::Bench: return "bench_studio_frame";
    }
    return "";
}

constexpr Program kPrograms[] = {Program::Runtime, Program::Export, Program::Studio, Program::Bench};

std::size_t line_count(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args) s += " [" + a + "]";
    return s;
}

bool running_as_root() { return ::geteuid() == 0; }

class ProgramCommandLines : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_program_args_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scratch");
        fs::create_directories(dir_ / "folder");
        std::ofstream(dir_ / "file.txt") << "not an archive, not a folder\n";
        fs::create_directories(dir_ / "locked");
        std::ofstream(dir_ / "locked.quorpak") << "x";
        ::chmod((dir_ / "locked").c_str(), 0);
        ::chmod((dir_ / "locked.quorpak").c_str(), 0);
        fs::create_directories(dir_ / "read-only");
        ::chmod((dir_ / "read-only").c_str(), 0555);
    }
    void TearDown() override {
        ::chmod((dir_ / "locked").c_str(), 0755);
        ::chmod((dir_ / "read-only").c_str(), 0755);
        fs::remove_all(dir_);
    }

    /// Runs the program without a display (no window can open), standard output to `stdout_path` when given.
    RunResult run(Program p, const std::vector<std::string>& args, const fs::path* stdout_path = nullptr) const {
        const std::vector<std::string> env = runtime::test::environment_with({"DISPLAY", "WAYLAND_DISPLAY"});
        RunResult r = runtime::test::run_program(binary(p), args, dir_ / "scratch", &env, stdout_path);
        if (r.exit_code == -1) ADD_FAILURE() << "cannot start or did not exit normally: " << binary(p) << joined(args);
        return r;
    }

    std::string path(const char* leaf) const { return (dir_ / leaf).string(); }

    fs::path dir_;
};

/// One refusal: the program, its arguments, the exit code and what the one line on standard error says.
struct Refusal {
    Program program;
    std::vector<std::string> args;
    int exit_code;
    std::string cause;        ///< a part of the one line
    bool needs_non_root = false;  ///< a permission case: root reads and writes anyway
};

TEST_F(ProgramCommandLines, EveryRefusalIsOneLineOnStandardErrorNamingTheCause) {
    const std::string file = path("file.txt"), folder = path("folder"), missing = path("missing");
    const std::string out = path("export");
    const Refusal rows[] = {
        // quor-runtime: missing and swallowed values never change which mode runs.
        {Program::Runtime, {"--pak"}, 1, "--pak needs an archive path, and none follows it"},
        {Program::Runtime, {"--pak", file, "--smoke-frames"}, 1, "--smoke-frames needs a frame count, and none follows it"},
        {Program::Runtime, {"--pak", file, "--platform", "--smoke-frames", "2"}, 1, "not the option \"--smoke-frames\""},
        {Program::Runtime, {"--pak", "--inspect"}, 1, "--pak needs an archive path, not the option \"--inspect\""},
        {Program::Runtime, {"--pak", "--smoke-frames", "5"}, 1, "--pak needs an archive path, not the option"},
        {Program::Runtime, {"--diff-templates", "stadium", "--info-json"}, 1, "--diff-templates needs two template slugs"},
        {Program::Runtime, {"--diff-templates", "stadium"}, 1, "--diff-templates needs two template slugs, and none"},
        {Program::Runtime, {"--audit-budget", "--lod-bias", "2"}, 1, "--audit-budget needs a template slug, not the option"},
        {Program::Runtime, {"--", "--info-json"}, 1, "unexpected argument \"--info-json\" ignored, and no mode is left"},
        // Empty values.
        {Program::Runtime, {"--pak", ""}, 1, "--pak needs an archive path, not an empty text"},
        {Program::Runtime, {"--pak", "", "--smoke-frames", "2"}, 1, "--pak needs an archive path, not an empty text"},
        {Program::Runtime, {"--inspect-project", ""}, 1, "--inspect-project needs a project folder, not an empty text"},
        {Program::Runtime, {"--audit-template="}, 1, "--audit-template needs a template slug, not an empty text"},
        {Program::Runtime, {"--manager-audit="}, 1, "--manager-audit needs a preset, not an empty text"},
        {Program::Runtime, {"--info-json=yes"}, 1, "--info-json takes no value"},
        // Numbers.
        {Program::Runtime, {"--pak", file, "--smoke-frames", "abc"}, 1, "not \"abc\" (not a whole number)"},
        {Program::Runtime, {"--pak", file, "--smoke-frames", "-1"}, 1, "not \"-1\" (negative)"},
        {Program::Runtime, {"--pak", file, "--smoke-frames", "0"}, 1, "not \"0\" (zero)"},
        {Program::Runtime, {"--pak", file, "--smoke-frames", "2147483648"}, 1, "(past 2147483647)"},
        {Program::Runtime, {"--pak", file, "--smoke-frames=99999999999999999999"}, 1, "(past 2147483647)"},
        // A mode's option without its mode, nothing to run.
        {Program::Runtime, {"--smoke-frames", "2"}, 1, "--smoke-frames needs --pak <archive>"},
        {Program::Runtime, {"--bogus"}, 1, "unknown option \"--bogus\" ignored, and no mode is left to run"},
        {Program::Runtime, {"--info-jsn"}, 1, "(did you mean --info-json?), and no mode is left to run"},
        // Paths: missing, the wrong kind, unreadable.
        {Program::Runtime, {"--inspect-project", missing}, 2, "\": No such file or directory"},
        {Program::Runtime, {"--inspect-project", file}, 2, "\": Not a directory"},
        {Program::Runtime, {"--inspect-project", path("locked")}, 2, "\": Permission denied", true},
        {Program::Runtime, {"--pak", missing, "--inspect"}, 2, "\": No such file or directory"},
        {Program::Runtime, {"--pak", folder, "--inspect"}, 2, "is a folder, not an archive file"},
        {Program::Runtime, {"--pak", path("locked.quorpak"), "--inspect"}, 2, "\": Permission denied", true},
        {Program::Runtime, {"--pak", "/dev/null", "--smoke-frames", "1"}, 4, "is a device, not an archive file"},
        {Program::Runtime, {"--pak", missing, "--smoke-frames", "1"}, 4, ": No such file or directory"},
        {Program::Runtime, {"--pak", missing}, 5, "Failed to boot game archive: "},
        // quor-export-template.
        {Program::Export, {}, 1, "a template and an output folder are needed"},
        {Program::Export, {"stadium"}, 1, "an output folder is needed after the template"},
        {Program::Export, {"stadium", ""}, 1, "the output folder is an empty text"},
        {Program::Export, {"", out}, 1, "the template is an empty text"},
        {Program::Export, {"stadium", out, "--platform"}, 1, "--platform needs a platform slug, and none follows it"},
        {Program::Export, {"stadium", out, "--platform", "--bogus"}, 1, "not the option \"--bogus\""},
        {Program::Export, {"stadium", out, "--platform="}, 1, "--platform needs a platform slug, not an empty text"},
        {Program::Export, {"stadium", out, "--platform", "amiga"}, 1, "unknown platform \"amiga\""},
        {Program::Export, {"stadium", file}, 1, "is not a folder"},
        {Program::Export, {"stadium", file + "/out"}, 1, "Not a directory"},
        {Program::Export, {"stadium", "/proc/quor-no-such-folder/out"}, 1, "No such file or directory"},
        {Program::Export, {"stadium", path("read-only") + "/out"}, 1, "Permission denied", true},
        // QuorGameStudio takes nothing but the help and the version.
        {Program::Studio, {"--bogus"}, 1, "unknown option \"--bogus\""},
        {Program::Studio, {"extra"}, 1, "unexpected argument \"extra\""},
        {Program::Studio, {"--help", "extra"}, 1, "unexpected argument \"extra\""},
        {Program::Studio, {"--help=x"}, 1, "--help takes no value"},
        {Program::Studio, {"--", "--help"}, 1, "unexpected argument \"--help\""},
        // bench_studio_frame [frames].
        {Program::Bench, {"abc"}, 1, "not \"abc\" (not a whole number)"},
        {Program::Bench, {""}, 1, "(not a whole number)"},
        {Program::Bench, {"-1"}, 1, "(negative)"},
        {Program::Bench, {"0"}, 1, "(zero)"},
        {Program::Bench, {"100001"}, 1, "(past 100000)"},
        {Program::Bench, {"99999999999999999999999"}, 1, "(past 100000)"},
        {Program::Bench, {"5", "6"}, 1, "unexpected argument \"6\""},
        {Program::Bench, {"--frames=5"}, 1, "unknown option \"--frames\""},
    };
    std::size_t skipped = 0;
    for (const Refusal& row : rows) {
        if (row.needs_non_root && running_as_root()) {
            ++skipped;  // root reads and writes whatever the permissions say
            continue;
        }
        const std::string what = std::string(name(row.program)) + joined(row.args);
        const RunResult r = run(row.program, row.args);
        EXPECT_EQ(r.exit_code, row.exit_code) << what << "\n" << r.err;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_EQ(line_count(r.err), 1u) << what << "\n" << r.err;
        EXPECT_NE(r.err.find(row.cause), std::string::npos) << what << "\n" << r.err;
        EXPECT_EQ(r.err.find("SDL"), std::string::npos) << what << ": nothing of the windowing layer starts";
        // A usage error names where the usage is.
        if (row.exit_code == 1 && r.err.rfind("Error: ", 0) == 0 && r.err.find("Export to") == std::string::npos) {
            EXPECT_NE(r.err.find(std::string("(run ") + name(row.program) + " --help for the usage)"), std::string::npos)
                << what;
        }
    }
    if (skipped > 0) std::printf("%zu permission rows skipped: running as root\n", skipped);
    EXPECT_FALSE(fs::exists(dir_ / "scratch" / "assets")) << "an export went where nobody asked";
    EXPECT_FALSE(fs::exists(dir_ / "scratch" / "run-game.sh")) << "an export went where nobody asked";
}

TEST_F(ProgramCommandLines, EveryProgramAnswersHelpAndVersionWithoutADisplay) {
    const char* help_heads[] = {"QuorGameStudio C++20 Standalone Runtime (v4.92.5)\n", "Usage: quor-export-template ",
                                "Usage: QuorGameStudio\n", "Usage: bench_studio_frame [frames]\n"};
    for (std::size_t k = 0; k < std::size(kPrograms); ++k) {
        const Program p = kPrograms[k];
        for (const char* help : {"--help", "-h"}) {
            const RunResult r = run(p, {help});
            EXPECT_EQ(r.exit_code, 0) << name(p) << " " << help << "\n" << r.err;
            EXPECT_EQ(r.out.rfind(help_heads[k], 0), 0u) << name(p) << " " << help << "\n" << r.out;
            EXPECT_EQ(r.err, "") << name(p) << " " << help;
        }
        const RunResult v = run(p, {"--version"});
        EXPECT_EQ(v.exit_code, 0) << name(p);
        EXPECT_EQ(v.out, std::string(name(p)) + " 4.92.5\n") << name(p);
        EXPECT_EQ(v.err, "") << name(p);
        // Standard output that cannot be written is an error of its own, whatever was asked.
        const fs::path full = "/dev/full";
        for (const char* asked : {"--help", "--version"}) {
            const RunResult f = run(p, {asked}, &full);
            EXPECT_EQ(f.exit_code, 12) << name(p) << " " << asked;
            EXPECT_EQ(f.err, "Error: cannot write to standard output: No space left on device\n") << name(p) << " " << asked;
        }
    }
}

TEST_F(ProgramCommandLines, AttachedValuesAndTheEndOfTheOptionsMeanWhatTheyMeanSpelledOut) {
    // quor-runtime: "--name=value" reads as the two arguments; after "--" an argument is ignored with a warning.
    const RunResult spelled = run(Program::Runtime, {"--audit-template", "sandbox"});
    const RunResult attached = run(Program::Runtime, {"--audit-template=sandbox"});
    EXPECT_EQ(attached.exit_code, spelled.exit_code);
    EXPECT_EQ(attached.out, spelled.out);
    EXPECT_EQ(attached.err, "");
    EXPECT_NE(attached.out.find("\"template\": \"sandbox\""), std::string::npos) << attached.out;
    const RunResult ended = run(Program::Runtime, {"--audit-template", "sandbox", "--", "--info-json"});
    EXPECT_EQ(ended.exit_code, spelled.exit_code);
    EXPECT_EQ(ended.out, spelled.out);
    EXPECT_EQ(ended.err, "Warning: unexpected argument \"--info-json\" ignored\n");

    // quor-export-template: an attached platform, and "--" before the positional arguments.
    const std::string out = path("export");
    const RunResult exported = run(Program::Export, {"--platform=linux", "--", "sandbox", out, "-x"});
    EXPECT_EQ(exported.exit_code, 0) << exported.err;
    EXPECT_EQ(exported.out, out + "/assets/game.quorpak\n");
    EXPECT_EQ(exported.err, "Warning: unexpected argument \"-x\" ignored\n");
    EXPECT_TRUE(fs::is_regular_file(out + "/run-game.sh"));
}

// After "stadium <folder>" then "halisaha <folder> --platform web-wasm" the folder holds the web export only: the
// earlier start file would play the new archive as a desktop game. A start file that no export wrote stays.
TEST_F(ProgramCommandLines, AnExportReplacesTheStartFilesOfAnEarlierExportInItsFolder) {
    const std::string out = path("export");
    ASSERT_EQ(run(Program::Export, {"stadium", out}).exit_code, 0);
    ASSERT_TRUE(fs::is_regular_file(out + "/run-game.sh"));
    const RunResult web = run(Program::Export, {"halisaha", out, "--platform", "web-wasm"});
    ASSERT_EQ(web.exit_code, 0) << web.err;
    EXPECT_FALSE(fs::exists(out + "/run-game.sh")) << "the desktop start file of the earlier export is left";
    EXPECT_TRUE(fs::is_regular_file(out + "/index.html"));
    std::ifstream manifest(out + "/manifest.json");
    const std::string text((std::istreambuf_iterator<char>(manifest)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"target_platform\": \"web-wasm\""), std::string::npos) << text;
    // Back to the desktop: the web page goes; a folder that held no export keeps what it held.
    ASSERT_EQ(run(Program::Export, {"stadium", out}).exit_code, 0);
    EXPECT_FALSE(fs::exists(out + "/index.html"));
    EXPECT_TRUE(fs::is_regular_file(out + "/run-game.sh"));
    const std::string own = path("own");
    fs::create_directories(own);
    std::ofstream(own + "/index.html") << "<p>mine</p>\n";
    ASSERT_EQ(run(Program::Export, {"stadium", own}).exit_code, 0);
    EXPECT_TRUE(fs::is_regular_file(own + "/index.html")) << "a file no export wrote was removed";
}

}  // namespace
}  // namespace quor::programs_test
