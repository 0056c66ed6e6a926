// Runs the quor-runtime program itself and checks its output bytes and exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_program.h"
#include "runtime/cli/template_modes.h"
#include "tests/runtime/program_run.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

using test::RunResult;
using test::read_all;

class RuntimeBinary : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("quor_runtime_binary_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    RunResult run(const std::vector<std::string>& args) const {
        RunResult r = test::run_program(QUOR_RUNTIME_BINARY, args, dir_);
        if (r.exit_code == -1) ADD_FAILURE() << "cannot start " << QUOR_RUNTIME_BINARY;
        return r;
    }

    /// Runs another program (searched in PATH when it has no slash) with the arguments.
    RunResult run_program(const std::string& binary, const std::vector<std::string>& args) const {
        RunResult r = test::run_program(binary, args, dir_);
        if (r.exit_code == -1) ADD_FAILURE() << "cannot start " << binary;
        return r;
    }

    fs::path dir_;
};

TEST_F(RuntimeBinary, NoArgumentsPrintTheUsageOnStandardErrorAndExitOne) {
    const auto r = run({});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, runtime_usage_text());
}

TEST_F(RuntimeBinary, HelpAnywhereExitsZeroWithTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--help"}, {"-h"}, {"--info-json", "--help"}, {"--anim-rig-audit", "--help"}, {"--help", "--info-json"}};
    for (const auto& args : cases) {
        const auto r = run(args);
        EXPECT_EQ(r.exit_code, 0) << args[0];
        EXPECT_EQ(r.out, runtime_usage_text()) << args[0];
    }
}

TEST_F(RuntimeBinary, InfoJsonIsTheInProcessDocumentAndParses) {
    const auto r = run({"--benchmark", "--info-json"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, runtime_info_document() + "\n");
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["format"], "QUORINFO1");
    EXPECT_EQ(doc["engine"], "QuorGameStudio");
    EXPECT_EQ(doc["version"], "4.92.5");
    EXPECT_EQ(doc["build"], 731);
    EXPECT_EQ(doc["abi_version"], 2);
    EXPECT_EQ(doc["builtin_meshes"], 24);
    EXPECT_EQ(doc["target_platforms"], 11);
    ASSERT_EQ(doc["features"].size(), 111u);
    EXPECT_EQ(doc["features"][0], "WebGPU");
    EXPECT_EQ(doc["features"][110], "EmscriptenWASM");
    EXPECT_NE(r.out.find("\"features\": [\"WebGPU\",\"BulletPhysics3.24\","), std::string::npos);
    const std::vector<std::string> keys = {"format", "engine", "version", "build", "abi_version",
                                           "builtin_meshes", "target_platforms", "job_workers", "features"};
    std::size_t at = 0;
    for (const auto& k : keys) {
        const auto found = r.out.find("\n  \"" + k + "\": ", at);
        ASSERT_NE(found, std::string::npos) << k;
        at = found;
    }
}

TEST_F(RuntimeBinary, EveryBuiltDirectorAuditPrintsTheInProcessDocument) {
    const auto& rows = runtime_cli::runtime_audit_rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto build = runtime_cli::runtime_audit_builder(row);
        if (build == nullptr) continue;
        const std::string option(rows[row].option);
        const auto plain = run({option});
        EXPECT_EQ(plain.exit_code, 0) << option;
        EXPECT_EQ(plain.out, build(rows[row].default_preset) + "\n") << option;
        EXPECT_EQ(plain.err, "") << option;
        // An unknown preset is warned about and the preset audited instead is the one the document names.
        const std::string used(runtime_cli::fallback_preset(row));
        const auto unknown = run({option, "no-such-preset"});
        EXPECT_EQ(unknown.exit_code, 0) << option;
        EXPECT_EQ(unknown.out, build(used) + "\n") << option;
        EXPECT_EQ(unknown.out.find("no-such-preset"), std::string::npos) << option;
        EXPECT_EQ(unknown.err, "Warning: unknown preset 'no-such-preset' for " + option + "; using '" + used + "'\n")
            << option;
        // A preset with a quote, a backslash and a control byte is warned about the same way.
        const auto odd = run({option, "x\"y\\z\t"});
        EXPECT_EQ(odd.exit_code, 0) << option;
        EXPECT_EQ(odd.out, build(used) + "\n") << option;
        EXPECT_TRUE(nlohmann::json::accept(odd.out)) << option;
        EXPECT_TRUE(nlohmann::json::accept(plain.out)) << option;
    }
}

TEST_F(RuntimeBinary, TwoAuditOptionsRunTheEarlierRowOnly) {
    const auto r = run({"--goal-net-audit", "power-top-bins", "--anim-rig-audit", "sprint"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, runtime_cli::runtime_audit_builder(1)("sprint") + "\n");
}

TEST_F(RuntimeBinary, TheDirectorsOfThisBuildAnswerTheirAuditOptions) {
    // Directors of the motion, tactics, match and presentation rule models that this build carries.
    const struct {
        const char* option;
        const char* format;
    } built[] = {
        {"--manager-audit", "QUORMANAGER1"},         {"--anim-rig-audit", "QUORRIG1"},
        {"--squad-adapter-audit", "QUORADAPTER1"},   {"--character-motion-audit", "QUORCHARMOTION1"},
        {"--morale-tutorial-audit", "QUORMORALETUT1"}, {"--coach-coverage-audit", "QUORCOACHCOV1"},
        {"--player-skill-audit", "QUORSKILL1"},
        {"--milestones-tactics-boot-probe-audit", "QUORMTBP1"},
        {"--trophies-finances-friendly-media-audit", "QUORTFFM1"},
        {"--contract-hair-launch-penalty-audit", "QUORCHLP1"},
        {"--figure-hub-builder-facilities-audit", "QUORFHBF1"},
        {"--career-tactics-fl-training-audit", "QUORCTFT1"},
        {"--workforce-contracts-audit", "QUORWORKFORCE1"},
        {"--career-dev-sim-staff-audit", "QUORCDSS1"},
        {"--phone-squads-settings-locker-audit", "QUORPSSL1"},
    };
    const auto& rows = runtime_cli::runtime_audit_rows();
    for (const auto& b : built) {
        std::size_t row = 0;
        while (row < rows.size() && rows[row].option != b.option) ++row;
        ASSERT_LT(row, rows.size()) << b.option;
        ASSERT_NE(runtime_cli::runtime_audit_builder(row), nullptr) << b.option;
        const auto r = run({b.option});
        EXPECT_EQ(r.exit_code, 0) << b.option;
        const auto doc = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << b.option;
        EXPECT_EQ(doc.value("format", ""), b.format) << b.option;
    }
}

TEST_F(RuntimeBinary, TheManagerAuditKeepsChaseWhenTheArchiveOptionFollows) {
    const auto r = run({"--manager-audit", "--pak", (dir_ / "missing.quorpak").string()});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, runtime_cli::runtime_audit_builder(0)("chase") + "\n");
    EXPECT_EQ(r.err, "Warning: --pak ignored; --manager-audit runs (one mode per run)\n");
}

TEST_F(RuntimeBinary, AnAuditWhoseDirectorIsNotBuiltSaysSoAndFails) {
    const auto& rows = runtime_cli::runtime_audit_rows();
    std::size_t row = 0;
    while (row < rows.size() && runtime_cli::runtime_audit_builder(row) != nullptr) ++row;
    if (row == rows.size()) GTEST_SKIP() << "every director is built";
    const std::string option(rows[row].option);
    const auto r = run({option});
    EXPECT_EQ(r.exit_code, runtime_cli::kExitNotInThisBuild);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: " + option + " is not available in this build\n");
}

TEST_F(RuntimeBinary, MissingArchiveExitsTwoWithTheQuotedPath) {
    const std::string path = (dir_ / "no \"such\" game.quorpak").string();
    const auto r = run({"--pak", path, "--inspect"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: cannot open " + echoed_value(path) + ": No such file or directory\n");
    const auto folder = run({"--pak", dir_.string(), "--inspect"});
    EXPECT_EQ(folder.exit_code, 2);
}

TEST_F(RuntimeBinary, ArchiveInspectionListsEntriesOrRejectsACorruptedArchive) {
    QuorVfs vfs;
    ASSERT_TRUE(vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>{'{', '}'}));
    ASSERT_TRUE(vfs.insert("a_very_long_entry_name_that_is_longer_than_the_column.bin",
                           std::vector<std::uint8_t>(1000, 7)));
    const auto image = vfs.write_quorpak();
    const fs::path good = dir_ / "game.quorpak";
    std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));
    const auto ok = run({"--pak", good.string(), "--inspect"});
    EXPECT_EQ(ok.exit_code, 0);
    EXPECT_EQ(ok.err, "");
    const auto entries = vfs.list_entries();
    char line1[256];
    char line2[256];
    std::snprintf(line1, sizeof line1, "  %-36s %8llu bytes  CRC32=0x%08x\n", entries[0].path.c_str(),
                  static_cast<unsigned long long>(entries[0].size), entries[0].crc32);
    std::snprintf(line2, sizeof line2, "  %-36s %8llu bytes  CRC32=0x%08x\n", entries[1].path.c_str(),
                  static_cast<unsigned long long>(entries[1].size), entries[1].crc32);
    EXPECT_EQ(ok.out, "QUORPAK1 Verified OK | game.quorpak | " + std::to_string(image.size()) + " bytes | 2 entries\n" +
                          line1 + line2);

    auto broken = image;
    broken.back() ^= 0x5a;
    const fs::path bad = dir_ / "broken.quorpak";
    std::ofstream(bad, std::ios::binary).write(reinterpret_cast<const char*>(broken.data()),
                                               static_cast<std::streamsize>(broken.size()));
    const auto corrupt = run({"--pak", bad.string(), "--inspect"});
    EXPECT_EQ(corrupt.exit_code, 3);
    EXPECT_EQ(corrupt.out, "");
    EXPECT_EQ(corrupt.err.rfind("CRC32 / Archive verification failed: ", 0), 0u) << corrupt.err;
    EXPECT_EQ(corrupt.err.back(), '\n');
    EXPECT_EQ(std::count(corrupt.err.begin(), corrupt.err.end(), '\n'), 1);
}

TEST_F(RuntimeBinary, ATemplateAuditWithAnArchiveNeverOpensTheArchive) {
    const auto r = run({"--audit-template", "stadium", "--pak", (dir_ / "missing.quorpak").string(), "--inspect"});
    EXPECT_EQ(r.err.find("cannot open"), std::string::npos);
    EXPECT_NE(r.exit_code, 2);
}

TEST_F(RuntimeBinary, TemplateAuditsPrintTheInProcessDocumentsWithTheirVerdicts) {
    const struct {
        std::vector<std::string> args;
        int (*expected)(std::ostream&);
    } cases[] = {
        {{"--audit-template", "stadium"}, [](std::ostream& o) { return run_ci_template_audit("stadium", o); }},
        {{"--audit-template", "sandbox"}, [](std::ostream& o) { return run_ci_template_audit("sandbox", o); }},
        {{"--audit-budget", "stadium"}, [](std::ostream& o) { return run_ci_budget_audit("stadium", 1.0f, o); }},
        {{"--audit-budget", "sandbox", "--lod-bias", "5"},
         [](std::ostream& o) { return run_ci_budget_audit("sandbox", 5.0f, o); }},
        {{"--audit-budget", "halisaha", "--lod-bias", "nan"},
         [](std::ostream& o) { return run_ci_budget_audit("halisaha", 1.0f, o); }},
        {{"--diff-templates", "stadium", "halisaha"}, [](std::ostream& o) { return run_template_diff("stadium", "halisaha", o); }},
    };
    for (const auto& c : cases) {
        std::ostringstream expected;
        const int code = c.expected(expected);
        const auto r = run(c.args);
        EXPECT_EQ(r.exit_code, code) << c.args[1];
        EXPECT_EQ(r.out, expected.str()) << c.args[1];
        // A LOD bias outside its range or unreadable is the one thing said on standard error.
        if (c.args.size() == 4) EXPECT_EQ(r.err.rfind("Warning: --lod-bias ", 0), 0u) << r.err;
        else EXPECT_EQ(r.err, "") << c.args[1];
        EXPECT_TRUE(nlohmann::json::accept(r.out)) << c.args[1];
    }
}

TEST_F(RuntimeBinary, ASlugWithAQuoteYieldsValidJson) {
    for (const char* option : {"--audit-template", "--audit-budget"}) {
        const auto r = run({option, "st\"adium\\\n"});
        const auto doc = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << option << r.out;
        EXPECT_EQ(doc["template"], "st\"adium\\\n") << option;
        EXPECT_FALSE(doc.contains("st")) << option;
    }
}

TEST_F(RuntimeBinary, AMissingProjectFolderExitsTwoWithTheQuotedFolder) {
    const std::string folder = (dir_ / "no \"such\" project").string();
    const auto r = run({"--inspect-project", folder, "--info-json"});
    EXPECT_EQ(r.exit_code, 0);  // the information document comes first
    const auto missing = run({"--inspect-project", folder});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "Project path not found or unreadable: " + echoed_value(folder) + ": No such file or directory\n");
}

TEST_F(RuntimeBinary, TheWorkspaceDocumentModePrintsOneDocumentQuietly) {
    const auto r = run({"--jov-workspace-json"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_GE(r.out.size(), 3u);
    EXPECT_EQ(r.out.front(), '{');
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}\n");
}

TEST_F(RuntimeBinary, BenchmarkOfTenFramesRunsThirtyAndPrintsFourLines) {
    const auto r = run({"--benchmark", "10"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "Warning: --benchmark runs 30 to 5000 frames, not \"10\"; running 30\n");
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(lines[0], "QuorGameStudio v4.92.5 C++20 Headless Engine Benchmark (30 frames)");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(  Total: \d+\.\d\d ms \| Avg: \d+\.\d\d\d ms/frame \| Sim Capacity: \d+ FPS)")))
        << lines[1];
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
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(JOV Passes: (\d+)-(\d+) \| xG: (\d+\.\d\d)-(\d+\.\d\d))"))) << r.out;
    EXPECT_GT(std::stoi(m[1]) + std::stoi(m[2]), 0) << r.out;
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
    EXPECT_EQ(run({"--jov-lab"}).out, power.out);
    EXPECT_EQ(run({"--jov-lab", "power"}).out, power.out);
    const auto balanced = run({"--jov-lab", "balanced", "--model", "classic"});
    EXPECT_EQ(balanced.exit_code, 0);
    EXPECT_NE(balanced.out.find("\"away_club\": \"FC Corvana\""), std::string::npos);
    EXPECT_NE(balanced.out.find("\"ball_model\": \"Classic Arcade\""), std::string::npos);
    EXPECT_EQ(balanced.err, "");
    const auto unknown = run({"--jov-lab", "Balanced", "--model", "Classic"});
    EXPECT_EQ(unknown.exit_code, 0);
    EXPECT_EQ(unknown.out, power.out);
    EXPECT_EQ(unknown.err,
              "Warning: unknown lab preset \"Balanced\" (power or balanced); playing power\n"
              "Warning: unknown ball model \"Classic\" (realistic or classic); playing realistic\n");
}

TEST_F(RuntimeBinary, TheProgramExportsTheHostFunctions) {
    const auto nm = run_program("nm", {"-D", "--defined-only", QUOR_RUNTIME_BINARY});
    if (nm.exit_code != 0) GTEST_SKIP() << "nm is not available";
    for (const char* name : {"quor_runtime_abi_version", "quor_runtime_create_from_pak", "quor_runtime_tick",
                             "quor_runtime_get_telemetry", "quor_runtime_repair_vehicle",
                             "quor_runtime_save_snapshot_json", "quor_runtime_load_snapshot_json",
                             "quor_runtime_destroy"})
        EXPECT_NE(nm.out.find(std::string(" T ") + name + "\n"), std::string::npos) << name;
}

}  // namespace
}  // namespace quor::runtime
