// Every program the build makes (the list the build writes, so a program added later is walked too), run as a real
// process without a display: "--help" prints its usage on standard output and nothing on standard error, exit 0;
// an option it does not know, and a stray word alone, are refused before anything runs, in one line on standard
// error that says where the usage is (and names the option), with nothing on standard output, as a command line
// refused (exit 1).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/text_util.h"
#include "tests/runtime/program_run.h"

namespace quor::programs_test {
namespace {

namespace fs = std::filesystem;
using runtime::test::RunResult;

struct Program {
    std::string name;
    std::string file;
};

std::vector<Program> built_programs() {
    std::vector<Program> programs;
    std::ifstream list(QUOR_PROGRAM_LIST);
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        Program p;
        if (words >> p.name >> p.file) programs.push_back(p);
    }
    return programs;
}

class EveryProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_every_program_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "home");
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The program run without a display and in a home of its own; a program that runs instead of answering is
    /// ended after two minutes (exit 124), which fails every expectation below.
    RunResult run(const Program& p, const std::vector<std::string>& args) const {
        const std::vector<std::string> env =
            runtime::test::environment_with({"DISPLAY", "WAYLAND_DISPLAY"}, {"HOME=" + (dir_ / "home").string()});
        std::vector<std::string> timed = {"-k", "10", "120", p.file};
        timed.insert(timed.end(), args.begin(), args.end());
        return runtime::test::run_program("timeout", timed, dir_, &env);
    }

    fs::path dir_;
};

TEST_F(EveryProgram, EveryProgramSaysItsUsageAndRefusesAWordItDoesNotTakeInOneLine) {
    const std::vector<Program> programs = built_programs();
    // The product's three programs and the benchmarks, at least the ones every build makes.
    ASSERT_GE(programs.size(), 3u + 18u) << QUOR_PROGRAM_LIST;
    for (const Program& p : programs) {
        const RunResult help = run(p, {"--help"});
        EXPECT_EQ(help.exit_code, 0) << p.name << " --help\n" << help.err;
        EXPECT_NE(help.out.find("Usage"), std::string::npos) << p.name << " --help\n" << help.out;
        EXPECT_EQ(help.err, "") << p.name << " --help";
        for (const std::string word : {"--no-such-option", "no-such-word"}) {
            const RunResult r = run(p, {word});
            EXPECT_EQ(r.exit_code, 1) << p.name << " " << word << "\n" << r.out << r.err;
            EXPECT_EQ(r.out, "") << p.name << " " << word;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << p.name << " " << word << "\n" << r.err;
            EXPECT_EQ(r.err.rfind("Error: ", 0), 0u) << p.name << " " << word << "\n" << r.err;
            // An option is named; a word may be taken for another part of a command line that is not complete.
            if (word.starts_with("--")) {
                EXPECT_NE(r.err.find(word), std::string::npos) << p.name << " " << word << "\n" << r.err;
            }
            EXPECT_NE(r.err.find("(run " + p.name + " --help for the usage)"), std::string::npos)
                << p.name << " " << word << "\n" << r.err;
        }
    }
}

// Words that take an argument's place: a live-game server probe that does not start (its program missing, its name
// holding an escape byte) ends bench_live_link before it measures, in one line that shows the byte escaped, exit 1,
// however many rounds would start it; an option where bench_first_image's internal start takes its archive is refused
// as any unknown option is, never opened as an archive.
TEST_F(EveryProgram, ABenchmarksArgumentThatCannotBeUsedIsRefusedInOneLine) {
    struct Row {
        const char* program;
        std::vector<std::string> args;
        std::string says;  // the line holds this
    };
    const std::string probe = "old\x1b[2J=" + (dir_ / "no-such-probe\x1b[2J").string();
    const Row rows[] = {
        {"bench_live_link", {"0.1", probe}, "the probe " + detail::echoed_value(probe) + " did not start"},
        {"bench_live_link", {"0.1", "ok=/bin/true", probe}, "the probe \"ok=/bin/true\" did not start"},
        {"bench_first_image", {"--start=player", "--bogus"}, "unknown option \"--bogus\""},
        {"bench_first_image", {"--start", "player", "--baselin"}, "unknown option \"--baselin\""},
    };
    const std::vector<Program> programs = built_programs();
    int ran = 0;
    for (const Row& row : rows) {
        const auto found = std::find_if(programs.begin(), programs.end(),
                                        [&](const Program& p) { return p.name == row.program; });
        if (found == programs.end()) continue;  // a build without the studio makes no bench_first_image
        ++ran;
        const RunResult r = run(*found, row.args);
        SCOPED_TRACE(std::string(row.program) + "\n" + r.out + r.err);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
        EXPECT_NE(r.err.find(row.says), std::string::npos);
    }
    EXPECT_GE(ran, 2);
}

}  // namespace
}  // namespace quor::programs_test
