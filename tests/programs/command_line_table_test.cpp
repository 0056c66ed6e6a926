// Every program of the product run as a real process, without a display, over the classes of bad input a user
// gives: empty, missing, swallowed and extra values; numbers that are no numbers, negative, zero or past their
// range; missing, unreadable and wrong-kind paths; typos and stray words beside a mode; values attached to
// "--help" and "--version"; a full disk; archives claiming more than they hold; an
// output that cannot be written. A refusal exits non-zero with nothing on standard output and exactly one line
// on standard error naming the cause, and opens no window; "--help", "--version", "--name=value" and "--" are
// answered by all of them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/text_util.h"
#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_options.h"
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
    RunResult run(Program p, const std::vector<std::string>& args, const fs::path* stdout_path = nullptr,
                  const std::vector<std::string>& extra_env = {}) const {
        const std::vector<std::string> env = runtime::test::environment_with({"DISPLAY", "WAYLAND_DISPLAY"}, extra_env);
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
    std::vector<std::string> env = {};  ///< added to the environment
};

/// What every refusal shows: its exit code, nothing on standard output, exactly one line on standard error
/// naming the cause (with the usage hint for a command line refused), and nothing of the windowing layer.
void expect_refusal(const Refusal& row, const RunResult& r) {
    const std::string what = std::string(name(row.program)) + joined(row.args);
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

TEST_F(ProgramCommandLines, EveryRefusalIsOneLineOnStandardErrorNamingTheCause) {
    const std::string file = path("file.txt"), folder = path("folder"), missing = path("missing");
    const std::string out = path("export");
    // Two links that lead to each other: a folder argument through them names the loop.
    fs::create_symlink(dir_ / "l2", dir_ / "l1");
    fs::create_symlink(dir_ / "l1", dir_ / "l2");
    const std::string loop = path("l1");
    const std::string loop_named = "a loop of symbolic links (Too many levels of symbolic links)";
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
        {Program::Runtime, {"--bogus"}, 1, "Error: unknown option \"--bogus\" (run quor-runtime"},
        {Program::Runtime, {"--info-jsn"}, 1, "unknown option \"--info-jsn\" (did you mean --info-json?)"},
        // A typo or a stray word beside a mode never leaves the run to what remains (here: a window).
        {Program::Runtime, {"--pak", file, "--smoke-frame", "5"}, 1,
         "Error: unknown option \"--smoke-frame\" (did you mean --smoke-frames?) (run quor-runtime"},
        {Program::Runtime, {"--pak", file, "--smoke-frame=5"}, 1, "unknown option \"--smoke-frame\" (did you mean"},
        {Program::Runtime, {"--pak", file, "--inspct"}, 1, "unknown option \"--inspct\" (did you mean --inspect?)"},
        {Program::Runtime, {"--pak", file, "smoke-frames", "5"}, 1,
         "unexpected argument \"smoke-frames\": no option takes it (did you mean --smoke-frames?)"},
        {Program::Runtime, {"--pak", file, "--smoke-frames", "5", "extra"}, 1, "unexpected argument \"extra\""},
        {Program::Runtime, {"--audit-template", "stadium", "--lod-bais", "2"}, 1, "(did you mean --lod-bias?)"},
        {Program::Runtime, {"--manager-audit", "chase", "--manager-audt"}, 1, "(did you mean --manager-audit?)"},
        {Program::Runtime, {"--benchmark", "40", "--info-jsn"}, 1, "(did you mean --info-json?)"},
        // "--help" and "--version" take no value, in the place of an option's value too.
        {Program::Runtime, {"--help=all"}, 1, "--help takes no value, not \"all\""},
        {Program::Runtime, {"--version=2"}, 1, "--version takes no value, not \"2\""},
        {Program::Runtime, {"--pak", "--help=x"}, 1, "--help takes no value, not \"x\""},
        // Paths: missing, the wrong kind, unreadable (the path in the line cut to its first 64 bytes and its length).
        {Program::Runtime, {"--inspect-project", missing}, 2, " bytes): No such file or directory"},
        {Program::Runtime, {"--inspect-project", file}, 2, " bytes): Not a directory"},
        {Program::Runtime, {"--inspect-project", path("locked")}, 2, " bytes): Permission denied", true},
        {Program::Runtime, {"--inspect-project", loop}, 2, " bytes): " + loop_named},
        {Program::Runtime, {"--pak", missing, "--inspect"}, 2, " bytes): No such file or directory"},
        {Program::Runtime, {"--pak", folder, "--inspect"}, 2, "is a folder, not an archive file"},
        {Program::Runtime, {"--pak", path("locked.quorpak"), "--inspect"}, 2, " bytes): Permission denied", true},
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
        {Program::Export, {"stadium", out, "--platfor", "linux-x64"}, 1,
         "Error: unknown option \"--platfor\" (did you mean --platform?) (run quor-export-template"},
        {Program::Export, {"stadium", out, "--bogus"}, 1, "Error: unknown option \"--bogus\" (run quor-export"},
        {Program::Export, {"stadium", out, "linux-x64"}, 1, "unexpected argument \"linux-x64\" after the template"},
        {Program::Export, {"--help=x"}, 1, "--help takes no value, not \"x\""},
        {Program::Export, {"stadium", out, "--version=1"}, 1, "--version takes no value, not \"1\""},
        {Program::Export, {"stadium", file}, 1, "is not a folder"},
        {Program::Export, {"stadium", file + "/out"}, 1, "Not a directory"},
        {Program::Export, {"stadium", loop}, 1, " bytes) is " + loop_named},
        {Program::Export, {"stadium", loop + "/out"}, 1, " bytes) is " + loop_named},
        {Program::Export, {"stadium", "/proc/quor-no-such-folder/out"}, 1, "No such file or directory"},
        {Program::Export, {"stadium", path("read-only") + "/out"}, 1, "Permission denied", true},
        // QuorGameStudio takes nothing but the help and the version.
        {Program::Studio, {"--bogus"}, 1, "unknown option \"--bogus\""},
        {Program::Studio, {"extra"}, 1, "unexpected argument \"extra\""},
        {Program::Studio, {"--help", "extra"}, 1, "unexpected argument \"extra\""},
        {Program::Studio, {"--help=x"}, 1, "--help takes no value"},
        {Program::Studio, {"--version=2"}, 1, "--version takes no value, not \"2\""},
        {Program::Studio, {"--hepl"}, 1, "unknown option \"--hepl\" (did you mean --help?)"},
        {Program::Studio, {"--", "--help"}, 1, "unexpected argument \"--help\""},
        // bench_studio_frame [frames].
        {Program::Bench, {"abc"}, 1, "not \"abc\" (not a whole number)"},
        {Program::Bench, {""}, 1, "(not a whole number)"},
        {Program::Bench, {"-1"}, 1, "(negative)"},
        {Program::Bench, {"0"}, 1, "(zero)"},
        {Program::Bench, {"100001"}, 1, "(past 100000)"},
        {Program::Bench, {"99999999999999999999999"}, 1, "(past 100000)"},
        {Program::Bench, {"5", "6"}, 1, "unexpected argument \"6\""},
        {Program::Bench, {"--frames=5"}, 1,
         "unknown option \"--frames\" (the frame count goes alone: bench_studio_frame 5)"},
        {Program::Bench, {"--frame", "3"}, 1, "(the frame count goes alone: bench_studio_frame <frames>)"},
        {Program::Bench, {"--versoin"}, 1, "unknown option \"--versoin\" (did you mean --version?)"},
        {Program::Bench, {"--help=x"}, 1, "--help takes no value, not \"x\""},
        {Program::Bench, {"--version=2"}, 1, "--version takes no value, not \"2\""},
    };
    std::size_t skipped = 0;
    for (const Refusal& row : rows) {
        if (row.needs_non_root && running_as_root()) {
            ++skipped;  // root reads and writes whatever the permissions say
            continue;
        }
        expect_refusal(row, run(row.program, row.args, nullptr, row.env));
    }
    if (skipped > 0) std::printf("%zu permission rows skipped: running as root\n", skipped);
    EXPECT_FALSE(fs::exists(dir_ / "scratch" / "assets")) << "an export went where nobody asked";
    EXPECT_FALSE(fs::exists(dir_ / "scratch" / "run-game.sh")) << "an export went where nobody asked";
}

// An empty value is refused as a missing one, for every option of the runtime that takes a value (walked from
// the table its reader walks), given as the next argument and attached; so is the exporter's platform.
TEST_F(ProgramCommandLines, AnEmptyValueOfEveryOptionIsRefused) {
    const std::string file = path("file.txt");
    std::size_t options = 0;
    for (const runtime::RuntimeOptionName& option : runtime::runtime_option_table()) {
        if (option.value == runtime::OptionValueKind::None) continue;
        ++options;
        const std::string name(option.name);
        // Beside an archive: an empty value dropped would leave the run to the window.
        std::vector<Refusal> rows = {{Program::Runtime, {"--pak", file, name, ""}, 1, name + " needs "},
                                     {Program::Runtime, {name + "=", "--pak", file}, 1, name + " needs "}};
        if (option.value == runtime::OptionValueKind::Two) {
            rows.push_back({Program::Runtime, {name, "stadium", ""}, 1, name + " needs "});
            rows.push_back({Program::Runtime, {name, "", "stadium"}, 1, name + " needs "});
        }
        for (const Refusal& row : rows) {
            const RunResult r = run(row.program, row.args);
            expect_refusal(row, r);
            EXPECT_NE(r.err.find(", not an empty text"), std::string::npos) << name << joined(row.args) << "\n" << r.err;
        }
    }
    EXPECT_GE(options, 20u) << "the runtime's options that take a value";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"stadium", path("export"), "--platform", ""},
                                                 std::vector<std::string>{"stadium", path("export"), "--platform="}}) {
        const Refusal row{Program::Export, args, 1, "--platform needs a platform slug, not an empty text"};
        expect_refusal(row, run(row.program, row.args));
    }
    EXPECT_FALSE(fs::exists(path("export"))) << "an export went ahead with an empty platform";
}

// An audit run exits 0 whatever its preset name: for every audit option (walked from the table its reader walks)
// a name that is no UTF-8 is an unknown preset, one warning line naming it escaped, and the fallback preset's
// document on standard output.
TEST_F(ProgramCommandLines, EveryAuditOptionExitsZeroWhateverItsPresetName) {
    const auto& rows = runtime_cli::runtime_audit_rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string option(rows[row].option);
        const std::string used(runtime_cli::fallback_preset(row));
        const RunResult r = run(Program::Runtime, {option, "\xFF\xFE"});
        EXPECT_EQ(r.exit_code, 0) << option << "\n" << r.err;
        EXPECT_EQ(r.err, "Warning: unknown preset '?\?' for " + option + "; using '" + used + "'\n") << option;
        EXPECT_EQ(r.out, rows[row].audit(used) + "\n") << option;
    }
}

// A full disk: the export's first write fails, and the one line names the file and the system's reason.
TEST_F(ProgramCommandLines, AFullDiskIsNamedWithTheSystemsReason) {
    const fs::path full = fs::canonical(dir_) / "full";
    fs::create_directories(full);
    const std::vector<std::string> env = {std::string("LD_PRELOAD=") + QUOR_TEST_FULL_DISK_PRELOAD,
                                          "QUOR_TEST_FULL_FOLDER=" + full.string(),
                                          "ASAN_OPTIONS=verify_asan_link_order=0"};
    const Refusal row{Program::Export, {"stadium", (full / "out").string()}, 1,
                      "failed: Write failed for: " +
                          detail::echoed_path((full / "out" / "assets" / "game.quorpak").string(), detail::kNoQuote) +
                          ": No space left on device",
                      false, env};
    expect_refusal(row, run(row.program, row.args, nullptr, row.env));
    EXPECT_EQ(runtime::test::last_line(run(row.program, row.args, nullptr, row.env).err).rfind("Export to ", 0), 0u);
    // Nothing is left: no archive, no temporary beside it, not even the folders the export made.
    EXPECT_TRUE(fs::is_empty(full));
    // The same export where the disk has room.
    const RunResult roomy = run(Program::Export, {"stadium", path("roomy")}, nullptr, env);
    EXPECT_EQ(roomy.exit_code, 0) << roomy.err;
    EXPECT_EQ(roomy.out, path("roomy") + "/assets/game.quorpak\n");
}

// An archive file whose records claim more than it holds is refused before the payloads are read, by each
// archive mode, without a window, however large the file (bytes after the last record are another matter:
// every reader ignores them, tests/programs/archive_readers_test.cpp).
TEST_F(ProgramCommandLines, OverclaimingArchivesAreRefusedAtOnce) {
    QuorVfs vfs;
    ASSERT_TRUE(vfs.insert("notes/readme.txt", std::vector<std::uint8_t>(100, 'a')));
    const std::vector<std::uint8_t> image = vfs.write_quorpak();
    const auto write = [&](const char* leaf, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dir_ / leaf, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path(leaf);
    };
    // The one record claims a payload of 5 GiB in a file of a few hundred bytes.
    std::vector<std::uint8_t> claiming = image;
    const std::size_t size_at = 12 + 4 + std::string("notes/readme.txt").size();
    const std::uint64_t five_gib = 5ull << 30;
    for (int b = 0; b < 8; ++b) claiming[size_at + b] = static_cast<std::uint8_t>(five_gib >> (8 * b));
    const std::string claiming_path = write("claiming.quorpak", claiming);
    // A 5-GiB file (sparse where the file system allows it) whose header counts two records: the second head is
    // zeros.
    std::vector<std::uint8_t> two = image;
    two[8] = 2;
    const std::string huge = write("huge.quorpak", two);
    fs::resize_file(huge, 5ull << 30);

    const std::string claim = "Truncated entry payload for notes/readme.txt";
    const std::string zeros = "Corrupt entry path length";
    const Refusal rows[] = {
        {Program::Runtime, {"--pak", claiming_path, "--inspect"}, 3, "CRC32 / Archive verification failed: " + claim},
        {Program::Runtime, {"--pak", claiming_path, "--smoke-frames", "1"}, 4, "Boot error: " + claim},
        {Program::Runtime, {"--pak", claiming_path}, 5, "Failed to boot game archive: " + claim},
        {Program::Runtime, {"--pak", huge, "--inspect"}, 3, "CRC32 / Archive verification failed: " + zeros},
        {Program::Runtime, {"--pak", huge, "--smoke-frames", "1"}, 4, "Boot error: " + zeros},
        {Program::Runtime, {"--pak", huge}, 5, "Failed to boot game archive: " + zeros},
    };
    for (const Refusal& row : rows) expect_refusal(row, run(row.program, row.args));
    fs::remove(huge);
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
        // Given twice, or both, the first one answers in every program.
        const RunResult help = run(p, {"--help"});
        const struct {
            std::vector<std::string> args;
            const RunResult& same_as;
        } repeats[] = {{{"--help", "--help"}, help}, {{"--help", "--version"}, help}, {{"-h", "--help"}, help},
                       {{"--version", "--version"}, v}, {{"--version", "--help"}, v}};
        for (const auto& repeat : repeats) {
            const RunResult r = run(p, repeat.args);
            EXPECT_EQ(r.exit_code, 0) << name(p) << joined(repeat.args) << "\n" << r.err;
            EXPECT_EQ(r.out, repeat.same_as.out) << name(p) << joined(repeat.args);
            EXPECT_EQ(r.err, "") << name(p) << joined(repeat.args);
        }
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
