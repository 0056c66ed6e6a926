// Runs the quor-runtime program itself and checks its output bytes and exit codes: the usage, the information
// document and the rule-model audits.
#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_program.h"
#include "tests/runtime/runtime_binary_fixture.h"

namespace quor::runtime {
namespace {

using test::RuntimeBinary;

TEST_F(RuntimeBinary, NoArgumentsPrintTheUsageOnStandardErrorAndExitOne) {
    const auto r = run({});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    // Without arguments the usage is an error answer and goes to standard error; asked for with
    // --help, the same text goes to standard output with exit code 0.
    EXPECT_EQ(r.err, runtime_usage_text());
}

TEST_F(RuntimeBinary, HelpAnywhereExitsZeroWithTheUsage) {
    // The rows put the help option before and after a mode, and after an audit option, where it
    // must not be read as that audit's preset.
    const std::vector<std::vector<std::string>> cases = {
        {"--help"}, {"-h"}, {"--info-json", "--help"}, {"--anim-rig-audit", "--help"}, {"--help", "--info-json"}};
    for (const auto& args : cases) {
        const auto r = run(args);
        EXPECT_EQ(r.exit_code, 0) << args[0];
        EXPECT_EQ(r.out, runtime_usage_text()) << args[0];
    }
}

TEST_F(RuntimeBinary, InfoJsonIsTheInProcessDocumentAndParses) {
    // Both modes are asked for and the information document wins. A benchmark that ran as well
    // would add its lines to the output and break the comparison.
    const auto r = run({"--benchmark", "--info-json"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, runtime_info_document() + "\n");
    const auto doc = nlohmann::json::parse(r.out);
    // The comparison with runtime_info_document moves along with the code, so these literals are
    // what pins the content. A new version, build or feature has to be entered here too.
    EXPECT_EQ(doc["format"], "QUORINFO1");
    EXPECT_EQ(doc["engine"], "QuorGameStudio");
    EXPECT_EQ(doc["version"], "4.92.5");
    EXPECT_EQ(doc["build"], 731);
    EXPECT_EQ(doc["abi_version"], 2);
    EXPECT_EQ(doc["builtin_meshes"], 24);
    EXPECT_EQ(doc["target_platforms"], 11);
    // Fatal on a mismatch, because the last of 111 features is read below at index 110.
    ASSERT_EQ(doc["features"].size(), 111u);
    EXPECT_EQ(doc["features"][0], "WebGPU");
    EXPECT_EQ(doc["features"][110], "EmscriptenWASM");
    // Spacing is lost in parsing, so the raw text is searched to fix the array on one line without
    // blanks after the commas.
    EXPECT_NE(r.out.find("\"features\": [\"WebGPU\",\"BulletPhysics3.24\","), std::string::npos);
    const std::vector<std::string> keys = {"format", "engine", "version", "build", "abi_version",
                                           "builtin_meshes", "target_platforms", "job_workers", "features"};
    // The parsed object does not keep the order of the keys, so it is checked in the text: each
    // search starts where the previous key was found. The line break and two blanks in front limit
    // the match to keys at the outer level.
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
        // A row without a builder has no document to compare with;
        // AnAuditWhoseDirectorIsNotBuiltSaysSoAndFails covers such a row.
        if (build == nullptr) continue;
        const std::string option(rows[row].option);
        const auto plain = run({option});
        EXPECT_EQ(plain.exit_code, 0) << option;
        // The preset used when none is given comes from the row, the one used for an unknown name
        // from fallback_preset. The test reads them separately and does not assume that they are
        // equal.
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
    // The goal net audit comes first on the command line, yet the rig audit runs, with its own
    // preset, because the order of the table decides.
    const auto r = run({"--goal-net-audit", "power-top-bins", "--anim-rig-audit", "sprint"});
    EXPECT_EQ(r.exit_code, 0);
    // Row 1 is the rig audit; the number has to follow if the table is reordered.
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
        // The search ends with row equal to the size when the option is missing, and the assertion
        // after the loop stops the test before that row is used as an index.
        std::size_t row = 0;
        while (row < rows.size() && rows[row].option != b.option) ++row;
        ASSERT_LT(row, rows.size()) << b.option;
        // Unlike the loop over all rows, which skips a missing builder, this list demands one for
        // every option it names.
        ASSERT_NE(runtime_cli::runtime_audit_builder(row), nullptr) << b.option;
        const auto r = run({b.option});
        EXPECT_EQ(r.exit_code, 0) << b.option;
        const auto doc = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << b.option;
        // A missing key yields the empty default and so a plain mismatch that names the option.
        EXPECT_EQ(doc.value("format", ""), b.format) << b.option;
    }
}

TEST_F(RuntimeBinary, TheManagerAuditKeepsChaseWhenTheArchiveOptionFollows) {
    // The argument after the audit option begins with "--", so it is not taken as a preset and the
    // default stays. The archive does not exist, and the exact error text shows that only the
    // warning is printed.
    const auto r = run({"--manager-audit", "--pak", (dir_ / "missing.quorpak").string()});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, runtime_cli::runtime_audit_builder(0)("chase") + "\n");
    EXPECT_EQ(r.err, "Warning: --pak ignored; --manager-audit runs (one mode per run)\n");
}

TEST_F(RuntimeBinary, AnAuditWhoseDirectorIsNotBuiltSaysSoAndFails) {
    const auto& rows = runtime_cli::runtime_audit_rows();
    // Finds the first row without a builder. Which row that is depends on the build, and in a
    // build with every director there is none, so the test is skipped.
    std::size_t row = 0;
    while (row < rows.size() && runtime_cli::runtime_audit_builder(row) != nullptr) ++row;
    if (row == rows.size()) GTEST_SKIP() << "every director is built";
    const std::string option(rows[row].option);
    const auto r = run({option});
    EXPECT_EQ(r.exit_code, runtime_cli::kExitNotInThisBuild);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: " + option + " is not available in this build\n");
}

}  // namespace
}  // namespace quor::runtime
