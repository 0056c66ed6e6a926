// An audit option given a preset its director does not know audits the preset the director falls back to, says
// so on standard error, and prints that preset's document, which names it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
        // A name that is no UTF-8 is unknown too, though the document writes it with replacement characters.
        EXPECT_EQ(unknown_preset_warning(row, "\xFF\xFE", entry.audit("\xFF\xFE")),
                  "Warning: unknown preset '?\?' for " + option + "; using '" + used + "'");
    }
    EXPECT_GE(built, 25u);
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
        {{"--setpiece-audit", "\xFF\xFE"}, "Warning: unknown preset '?\?' for --setpiece-audit; using 'free-kick'\n"},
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
