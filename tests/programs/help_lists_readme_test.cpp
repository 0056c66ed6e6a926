// What each program's "--help" lists (the runtime's modes, the template slugs with their aliases, the platform
// slugs and aliases, each program's synopsis) against the lists README.md gives for them, so neither can leave
// out what the other names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "quor_source_dir.h"
#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_program.h"
#include "tests/readme_counts.h"
#include "tests/runtime/program_run.h"

namespace quor::programs_test {
namespace {

namespace fs = std::filesystem;

std::string readme() {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/README.md", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// "a, b, c" as its items.
std::vector<std::string> items(std::string list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(", ", start);
        out.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    return out;
}

/// The list after "<label>: " on the first line of `lines` that starts with it (after leading blanks), without a
/// closing remark in brackets; empty when no line does.
std::vector<std::string> labelled_list(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        const std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || line.compare(at, label.size() + 2, label + ": ") != 0) continue;
        std::string list = line.substr(at + label.size() + 2);
        if (const std::size_t remark = list.find(" ("); remark != std::string::npos) list.erase(remark);
        return items(list);
    }
    return {};
}

std::string help_of(const char* program) {
    const fs::path scratch = fs::temp_directory_path() / ("quor_help_lists_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const auto r = runtime::test::run_program(program, {"--help"}, scratch);
    fs::remove_all(scratch);
    EXPECT_EQ(r.exit_code, 0) << program;
    return r.out;
}

TEST(HelpAgainstReadme, TemplateAndPlatformListsAreTheSameInEveryHelpAndTheReadme) {
    const std::vector<std::string> doc = lines_of(readme());
    for (const char* label : {"Templates", "Platforms", "Platform aliases"}) {
        const std::vector<std::string> listed = labelled_list(doc, label);
        ASSERT_FALSE(listed.empty()) << "README.md has no \"" << label << ": \" line";
        for (const char* program : {QUOR_RUNTIME_BINARY, QUOR_EXPORT_TEMPLATE_BINARY}) {
            const std::vector<std::string> helped = labelled_list(lines_of(help_of(program)), label);
            EXPECT_EQ(helped, listed) << label << " of " << program << " --help against README.md";
        }
    }
    // The aliases of templates are among them.
    const std::vector<std::string> templates = labelled_list(doc, "Templates");
    for (const char* slug : {"sandbox", "turf", "campus", "stadium", "openworld"})
        EXPECT_NE(std::find(templates.begin(), templates.end(), slug), templates.end()) << slug;
}

TEST(HelpAgainstReadme, TheRuntimesModesAreTheReadmesModes) {
    // The help: the first option of each "  quor-runtime --x" line; the director audits are the registry's rows.
    std::vector<std::string> helped;
    const std::regex mode_line(R"(^  quor-runtime (--[a-z0-9-]+))");
    for (const std::string& line : lines_of(help_of(QUOR_RUNTIME_BINARY))) {
        std::smatch m;
        if (std::regex_search(line, m, mode_line)) helped.push_back(m[1]);
    }
    std::vector<std::string> audits;
    for (const auto& row : runtime_cli::runtime_audit_rows()) audits.emplace_back(row.option);
    std::vector<std::string> helped_audits, helped_modes;
    for (const std::string& option : helped)
        (std::find(audits.begin(), audits.end(), option) != audits.end() ? helped_audits : helped_modes).push_back(option);
    EXPECT_EQ(helped_audits, audits) << "every director audit, in registry order";

    // The README: the modes of "One mode per run", between "in this order:" and the archive's own options.
    const std::string text = readme();
    const std::size_t start = text.find("**One mode per run.**");
    ASSERT_NE(start, std::string::npos);
    const std::size_t from = text.find("in this order:", start);
    const std::size_t to = text.find("(with", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string order = text.substr(from, to - from);
    EXPECT_NE(order.find("the director audits (registry order)"), std::string::npos) << order;
    std::set<std::string> listed;
    const std::regex code(R"(`(--[a-z0-9-]+)`)");
    for (std::sregex_iterator it(order.begin(), order.end(), code), end; it != end; ++it) listed.insert((*it)[1]);
    std::set<std::string> modes(helped_modes.begin(), helped_modes.end());
    modes.erase("--help");
    EXPECT_EQ(modes, listed) << "the modes of quor-runtime --help against README.md's \"One mode per run\"";
}

TEST(HelpAgainstReadme, EachProgramsSynopsisStandsInTheReadme) {
    const std::string text = readme();
    for (const char* program : {QUOR_EXPORT_TEMPLATE_BINARY, QUOR_STUDIO_BINARY, QUOR_BENCH_STUDIO_FRAME_BINARY}) {
        const std::vector<std::string> help = lines_of(help_of(program));
        ASSERT_FALSE(help.empty()) << program;
        ASSERT_EQ(help[0].rfind("Usage: ", 0), 0u) << help[0];
        const std::string synopsis = help[0].substr(7);
        EXPECT_NE(text.find("`" + synopsis + "`"), std::string::npos)
            << "README.md does not give the synopsis `" << synopsis << "` of " << program;
        // Every option the help names is in the README's sentence about that program.
        const std::regex option(R"(--[a-z][a-z0-9-]*)");
        for (const std::string& line : help)
            for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it)
                EXPECT_NE(text.find("`" + it->str()), std::string::npos) << it->str() << " of " << program;
    }
}

// The runtime's counts a new director moves, as the director guide gives them.
TEST(HelpAgainstReadme, TheRuntimesCountsInTheReadmeAreTheCodes) {
    const std::string usage = runtime::runtime_usage_text();
    const auto usage_lines = static_cast<std::size_t>(std::count(usage.begin(), usage.end(), '\n'));
    test::expect_document_counts({
        {"the usage text's # lines", {usage_lines}, "runtime_usage_text()"},
        {"the information document's # features", {runtime::runtime_feature_count()}, "runtime_feature_count()"},
    });
}

}  // namespace
}  // namespace quor::programs_test
