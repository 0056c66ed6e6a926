// Runs the quor-runtime program's benchmark and lab match and checks their reports, and the functions the program
// exports to its host.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runtime/runtime_binary_fixture.h"

namespace quor::runtime {
namespace {

using test::RuntimeBinary;

TEST_F(RuntimeBinary, BenchmarkOfTenFramesRunsThirtyAndPrintsFourLines) {
    const auto r = run({"--benchmark", "10"});
    EXPECT_EQ(r.exit_code, 0);
    // A benchmark count outside its range is moved to the nearest limit and the run goes on,
    // unlike --smoke-frames, where such a count is refused.
    EXPECT_EQ(r.err, "Warning: --benchmark runs 30 to 5000 frames, not \"10\"; running 30\n");
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(lines[0], "QuorGameStudio v4.92.5 C++20 Headless Engine Benchmark (30 frames)");
    // Timings differ from run to run, so only the layout and the number of decimals are fixed.
    // regex_match must cover the whole line, so extra text fails too.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(  Total: \d+\.\d\d ms \| Avg: \d+\.\d\d\d ms/frame \| Sim Capacity: \d+ FPS)")))
        << lines[1];
    // The pattern [1-9]\d* asks for a count above zero, while the hits may be 0.
    EXPECT_TRUE(std::regex_match(
        lines[2], std::regex(R"(  Entities: [1-9]\d* \| SpatialCells: [1-9]\d* \(35m hits=\d+\) \| NavGrid: 72x72 \| JobWorkers: [1-9]\d*)")))
        << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(  JOV Passes: \d+-\d+ \| xG: \d+\.\d\d-\d+\.\d\d \| QUORNET1 Delta Saved: \d+\.\d%)")))
        << lines[3];
}

TEST_F(RuntimeBinary, BenchmarkReportsTheDemoMatchsPassesAndExpectedGoals) {
    const auto r = run({"--benchmark", "5000"});
    EXPECT_EQ(r.exit_code, 0);
    std::smatch m;
    // The match results point into r.out, so that string has to outlive m.
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(JOV Passes: (\d+)-(\d+) \| xG: (\d+\.\d\d)-(\d+\.\d\d))"))) << r.out;
    EXPECT_GT(std::stoi(m[1]) + std::stoi(m[2]), 0) << r.out;
    // Both values are added, so one of them may be 0.00; at two decimals the sum has to reach at
    // least 0.01.
    EXPECT_GT(std::stod(m[3]) + std::stod(m[4]), 0.0) << r.out;
}

TEST_F(RuntimeBinary, LabMatchPrintsTheSameReportEveryRun) {
    const auto power = run({"--jov-lab"});
    EXPECT_EQ(power.exit_code, 0);
    EXPECT_EQ(power.err, "");
    EXPECT_EQ(power.out.rfind("{\n  \"avg_mind_delta\": ", 0), 0u) << power.out;
    EXPECT_NE(power.out.find("\"format\": \"QUORJOV_LAB1\""), std::string::npos);
    EXPECT_NE(power.out.find("\"away_club\": \"Lowmere\""), std::string::npos);
    EXPECT_NE(power.out.find("\"ball_model\": \"Realistic Aero\""), std::string::npos);
    EXPECT_EQ(power.out.substr(power.out.size() - 2), "}\n");
    // Whole outputs are compared, so a clock time or a changing random seed anywhere in the report
    // would fail here.
    EXPECT_EQ(run({"--jov-lab"}).out, power.out);
    EXPECT_EQ(run({"--jov-lab", "power"}).out, power.out);
    const auto balanced = run({"--jov-lab", "balanced", "--model", "classic"});
    EXPECT_EQ(balanced.exit_code, 0);
    EXPECT_NE(balanced.out.find("\"away_club\": \"FC Corvana\""), std::string::npos);
    EXPECT_NE(balanced.out.find("\"ball_model\": \"Classic Arcade\""), std::string::npos);
    EXPECT_EQ(balanced.err, "");
    // Preset and model names are case-sensitive: "Balanced" is unknown, and each unknown name
    // costs a warning, not the run. The report then equals that of the defaults.
    const auto unknown = run({"--jov-lab", "Balanced", "--model", "Classic"});
    EXPECT_EQ(unknown.exit_code, 0);
    EXPECT_EQ(unknown.out, power.out);
    EXPECT_EQ(unknown.err,
              "Warning: unknown lab preset \"Balanced\" (power or balanced); playing power\n"
              "Warning: unknown ball model \"Classic\" (realistic or classic); playing realistic\n");
}

TEST_F(RuntimeBinary, TheProgramExportsTheHostFunctions) {
    // The -D option reads the dynamic symbol table, the one a host searches when it looks up a
    // function at run time.
    const auto nm = run_program("nm", {"-D", "--defined-only", QUOR_RUNTIME_BINARY});
    if (nm.exit_code != 0) GTEST_SKIP() << "nm is not available";
    // The letter T marks a global symbol in the code section. The space before the name and the
    // line break after it force a match of the whole name, so a C++ mangled name would not pass.
    for (const char* name : {"quor_runtime_abi_version", "quor_runtime_create_from_pak", "quor_runtime_tick",
                             "quor_runtime_get_telemetry", "quor_runtime_repair_vehicle",
                             "quor_runtime_save_snapshot_json", "quor_runtime_load_snapshot_json",
                             "quor_runtime_destroy"})
        EXPECT_NE(nm.out.find(std::string(" T ") + name + "\n"), std::string::npos) << name;
}

}  // namespace
}  // namespace quor::runtime
