// Runs the quor-runtime program on archives, templates and project folders and checks its output bytes and exit
// codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "runtime/cli/cli_output.h"
#include "runtime/cli/template_modes.h"
#include "tests/runtime/runtime_binary_fixture.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

using test::RuntimeBinary;

// The path holds spaces and double quotes, so the message matches only when the program escapes
// the path the way echoed_path does. Exit code 2 is kept apart from 3, which an archive that fails
// its check gives.
TEST_F(RuntimeBinary, MissingArchiveExitsTwoWithTheQuotedPath) {
    const std::string path = (dir_ / "no \"such\" game.quorpak").string();
    const auto r = run({"--pak", path, "--inspect"});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: cannot open " + echoed_path(path) + ": No such file or directory\n");
    const auto folder = run({"--pak", dir_.string(), "--inspect"});
    EXPECT_EQ(folder.exit_code, 2);
}

TEST_F(RuntimeBinary, ArchiveInspectionListsEntriesOrRejectsACorruptedArchive) {
    QuorVfs vfs;
    ASSERT_TRUE(vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>{'{', '}'}));
    // This name has 57 characters, more than the 36 of the listing's name column. The %-36s format
    // pads short names but does not cut long ones, so the whole name must appear.
    ASSERT_TRUE(vfs.insert("a_very_long_entry_name_that_is_longer_than_the_column.bin",
                           std::vector<std::uint8_t>(1000, 7)));
    const auto image = vfs.write_quorpak();
    const fs::path good = dir_ / "game.quorpak";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program reads it.
    std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));
    const auto ok = run({"--pak", good.string(), "--inspect"});
    EXPECT_EQ(ok.exit_code, 0);
    EXPECT_EQ(ok.err, "");
    // Order, sizes and checksums are taken from the archive object, so the test does not assume
    // that entries are listed in the order of insertion.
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
    // An exclusive or with a non-zero value changes the byte whatever it held, and the length
    // stays the same, so the file still opens and only a check of its content can reject it.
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
    // The named archive does not exist, so an attempt to open it would show as exit code 2 and a
    // "cannot open" message. The audit's own verdict is left open here.
    const auto r = run({"--audit-template", "stadium", "--pak", (dir_ / "missing.quorpak").string(), "--inspect"});
    EXPECT_EQ(r.err.find("cannot open"), std::string::npos);
    EXPECT_NE(r.exit_code, 2);
}

TEST_F(RuntimeBinary, TemplateAuditsPrintTheInProcessDocumentsWithTheirVerdicts) {
    // Each row pairs a command line with the function that must write the same bytes in this
    // process. The parser holds a bias of 5 to 2.2 while the row passes 5.0f, so that row also
    // needs the audit to give one result for both. The value nan falls back to 1.0.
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
    // The two rows with --lod-bias are the only ones with four arguments, and the loop tells by
    // that count which runs must warn. A new row of four arguments would be expected to warn as
    // well.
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
        // The last argument turns exceptions off: malformed text gives a discarded value, which
        // the assertion below reports together with the option.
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
    EXPECT_EQ(missing.err, "Project path not found or unreadable: " + echoed_path(folder) + ": No such file or directory\n");
}

TEST_F(RuntimeBinary, TheWorkspaceDocumentModePrintsOneDocumentQuietly) {
    const auto r = run({"--jov-workspace-json"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    // The check of the ending subtracts 3 from an unsigned size; with a shorter output that would
    // wrap round and substr would throw.
    ASSERT_GE(r.out.size(), 3u);
    EXPECT_EQ(r.out.front(), '{');
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}\n");
}

}  // namespace
}  // namespace quor::runtime
