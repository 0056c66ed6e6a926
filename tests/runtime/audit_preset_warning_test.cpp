// An audit option given a preset its director does not know audits the preset the director falls back to, says
// so on standard error, and prints that preset's document, which names it; a name that is no UTF-8 is one too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/cli/cli_output.h"
#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_program.h"

namespace quor::runtime_cli {
namespace {

// The document with its repetitions of the argument `from` (a JSON string) read as `to`.
std::string renamed(std::string document, std::string_view from, std::string_view to) {
    const std::string quoted_from = "\"" + std::string(from) + "\"", quoted_to = "\"" + std::string(to) + "\"";
    for (std::size_t at = 0; (at = document.find(quoted_from, at)) != std::string::npos; at += quoted_to.size())
        document.replace(at, quoted_from.size(), quoted_to);
    return document;
}

TEST(AuditPresetWarnings, EveryDirectorWarnsOfAnUnknownPresetAndNamesWhatItAudits) {
    std::size_t built = 0;
    for (std::size_t row = 0; row < kRuntimeAuditCount; ++row) {
        const RuntimeAuditRow& entry = runtime_audit_rows()[row];
        if (entry.audit == nullptr) continue;
        ++built;
        const std::string option(entry.option);
        const std::string used(entry.unknown_audits.empty() ? entry.default_preset : entry.unknown_audits);
        const std::string unknown = entry.audit("no-such-preset");
        EXPECT_EQ(unknown_preset_warning(row, "no-such-preset", unknown),
                  "Warning: unknown preset 'no-such-preset' for " + option + "; using '" + used + "'");
        // The preset named is the one whose document was printed.
        EXPECT_EQ(renamed(unknown, "no-such-preset", used), entry.audit(used)) << option;
        for (const std::string_view preset : jov::listed_presets(entry))
            EXPECT_EQ(unknown_preset_warning(row, preset, entry.audit(preset)), "") << option << " " << preset;
        EXPECT_EQ(unknown_preset_warning(row, used, entry.audit(used)), "") << option;
    }
    EXPECT_GE(built, 25u);
}

// A name that is no well-formed UTF-8 is an unknown preset for every option: the command line takes it, the run
// warns in one line naming it escaped, prints the fallback preset's document and exits 0, given spelled out or
// attached, and the runner alike.
TEST(AuditPresetWarnings, EveryOptionTakesANameThatIsNoUtf8AsAnUnknownPreset) {
    const struct {
        std::string name;
        std::string shown;
    } names[] = {
        {"ab\xe2\x82", "ab??"},           // a character cut short
        {"\xFF\xFE", "?\?"},              // bytes of no character
        {"\xC0\x80", "?\?"},              // an overlong NUL
        {"\xED\xA0\x80", "??\?"},         // a surrogate
        {"x\xC2\x85\xC2", "x??\?"},       // a C1 control, then a stray lead byte
        {"a\x1b[2J\n\xFF", "a?[2J??"},      // a terminal sequence and a line break besides
    };
    for (std::size_t row = 0; row < kRuntimeAuditCount; ++row) {
        const RuntimeAuditRow& entry = runtime_audit_rows()[row];
        const std::string option(entry.option);
        ASSERT_NE(entry.audit, nullptr) << option;
        const std::string used(fallback_preset(row));
        const std::string document = entry.audit(used) + "\n";
        for (const auto& n : names) {
            const std::string warning =
                "Warning: unknown preset '" + n.shown + "' for " + option + "; using '" + used + "'\n";
            const std::string attached = option + "=" + n.name;
            for (const std::vector<const char*>& argv :
                 {std::vector<const char*>{"quor-runtime", option.c_str(), n.name.c_str()},
                  std::vector<const char*>{"quor-runtime", attached.c_str()}}) {
                std::ostringstream out, err;
                EXPECT_EQ(runtime::run_runtime(static_cast<int>(argv.size()), argv.data(), out, err), 0)
                    << option << " " << n.shown << "\n" << err.str();
                EXPECT_EQ(err.str(), warning) << option;
                EXPECT_EQ(out.str(), document) << option;
            }
            RuntimeCliAuditRequest request;
            request.presets[row] = n.name;
            std::ostringstream run_out, run_err;
            EXPECT_EQ(try_run_runtime_audit_cli(request, run_out, run_err), 0) << option;
            EXPECT_EQ(run_err.str(), warning) << option;
            EXPECT_EQ(run_out.str(), document) << option;
        }
    }
}

// Names a director takes besides its listed presets are no unknown presets; a long or odd name is echoed
// cut to 64 bytes on a character boundary, control bytes as '?'.
TEST(AuditPresetWarnings, AliasesAreKnownAndEchoedNamesAreCut) {
    std::string accents;
    for (int i = 0; i < 40000; ++i) accents += "\xC3\xA9";
    std::string cut;
    for (int i = 0; i < 32; ++i) cut += "\xC3\xA9";
    const struct {
        std::vector<std::string> args;
        std::string warning;
    } rows[] = {
        {{"--manager-audit", "chase_game"}, ""},
        {{"--manager-audit", "exhausted_squad"}, ""},
        {{"--manager-audit", "Chase"}, "Warning: unknown preset 'Chase' for --manager-audit; using 'baseline'\n"},
        {{"--anim-rig-audit", "gk-dive"}, "Warning: unknown preset 'gk-dive' for --anim-rig-audit; using 'neutral'\n"},
        {{"--anim-rig-audit"}, ""},
        {{"--setpiece-audit", "free_kick\x01"},
         "Warning: unknown preset 'free_kick?' for --setpiece-audit; using 'free-kick'\n"},
        {{"--figure-hub-builder-facilities-audit", accents},
         "Warning: unknown preset '" + cut +
             "'... (80000 bytes) for --figure-hub-builder-facilities-audit; using 'figure-dive-hub-builder-ok'\n"},
        {{"--figure-hub-builder-facilities-audit", "it's"},
         "Warning: unknown preset 'it\\'s' for --figure-hub-builder-facilities-audit; using "
         "'figure-dive-hub-builder-ok'\n"},
    };
    for (const auto& r : rows) {
        std::vector<const char*> argv{"quor-runtime"};
        for (const std::string& a : r.args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        EXPECT_EQ(runtime::run_runtime(static_cast<int>(argv.size()), argv.data(), out, err), 0) << r.args[0];
        EXPECT_EQ(err.str(), r.warning) << r.args[0];
        // A known name (an alias included) is audited as given; for an unknown one the document is the fallback
        // preset's, which names the preset that ran.
        const jov::DirectorEntry* entry = jov::find_director(r.args[0]);
        ASSERT_NE(entry, nullptr);
        const std::size_t row = static_cast<std::size_t>(entry - runtime_audit_rows().data());
        const std::string ran = !r.warning.empty() ? std::string(fallback_preset(row))
                                : r.args.size() > 1 ? r.args[1]
                                                    : std::string(entry->default_preset);
        EXPECT_EQ(out.str(), entry->audit(ran) + "\n") << r.args[0];
    }
}

}  // namespace
}  // namespace quor::runtime_cli
