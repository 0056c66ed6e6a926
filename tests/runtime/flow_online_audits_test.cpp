// The runtime's audit rows of the match-flow and online labs: each prints its director's document and exits 0.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/cli/runtime_program.h"

namespace quor::runtime {
namespace {

// What one in-process run leaves behind: the returned code and the full text of both streams.
struct FlowAuditRun {
    int exit_code;
    std::string out, err;
};

// Calls the runtime's entry function with string streams, so no child process is needed. The
// pointers in argv refer to the caller's strings, which outlive the call.
FlowAuditRun run_flow_audit(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"quor-runtime"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int code = run_runtime(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

TEST(FlowOnlineAudits, RowsPrintTheirDocuments) {
    // Each row gives the arguments, a JSON pointer into the printed document and the string
    // expected there. Rows with no preset name exercise the option's default; the row with an
    // unknown name expects the same presetId as the default row above it.
    const struct {
        std::vector<std::string> args;
        std::string key, value;
    } rows[] = {
        {{"--match-loop-lab-pause-audit", "kit-lab-split-keyboard-replay"}, "/tick/executionBranch", "instant-replay"},
        {{"--match-loop-lab-pause-audit"}, "/presetId", "broadcast120-144hz-live"},
        {{"--match-loop-lab-pause-audit", "no-such-preset"}, "/presetId", "broadcast120-144hz-live"},
        {{"--model-save-phone-audit", "save-backup-recovery"}, "/presidentPhone/intlLocale", "es"},
        {{"--model-save-phone-audit"}, "/format", "QUORMODELPHONE1"},
        {{"--gamepad-settlement-audit", "career-away-classic"}, "/gamepadInput/movementMode", "dpad"},
        {{"--gamepad-settlement-audit"}, "/format", "QUORGAMEPADSETTLE1"},
        {{"--match-handoff-auth-audit", "career-gen-conflict-409"}, "/resultEvents/goalScorerSide", "away"},
        {{"--match-handoff-auth-audit"}, "/format", "QUORMATCHAUTH1"},
        {{"--football-life-online-session-audit", "corrupt-v7-failclosed-ended"}, "/onlineSession/endReason",
         "participant_timeout"},
        {{"--football-life-online-session-audit"}, "/signature", "QUORFLOS1"},
        {{"--master-host-orchestrator-audit", "online-lockstep-career-401"}, "/career/syncDecision", "invalid-session"},
        {{"--master-host-orchestrator-audit"}, "/magic", "QUORMHO1"},
        {{"--choreo-zavoni-menu-api-audit", "setpieces-online-422-rejected"}, "/careerApi/errorClassification",
         "offer-rejected"},
        {{"--choreo-zavoni-menu-api-audit"}, "/format", "QUORCZMA1"},
        {{"--live-match-runtime-audit", "online-pause-tutorial-complete"}, "/tactics/onlineTacticsVerdict", "accepted"},
        {{"--live-match-runtime-audit"}, "/magic", "QUORLMRT1"},
        {{"--route-menu-pad-dialogue-audit", "street-3v3-live-pad-test"}, "/gamepad/presetId", "alternate"},
        {{"--route-menu-pad-dialogue-audit"}, "/magic", "QUORRMPD1"},
        {{"--cup-replay-bridge-choreo-audit", "cup-league-14w-qa-halftime-override-choreo-explicit"}, "/choreo/defSource",
         "none"},
        {{"--cup-replay-bridge-choreo-audit"}, "/format", "QUORCRBC1"},
    };
    for (const auto& row : rows) {
        const FlowAuditRun p = run_flow_audit(row.args);
        EXPECT_EQ(p.exit_code, 0) << row.args[0];
        // The warning must name the fallback preset, and it is taken from row.value. That works
        // because the row with the unknown name looks at /presetId, where the value is the
        // preset's name; another such row has to use a key that holds the name too.
        const bool unknown = row.args.size() > 1 && row.args[1] == "no-such-preset";
        EXPECT_EQ(p.err, unknown ? "Warning: unknown preset 'no-such-preset' for " + row.args[0] + "; using '" +
                                       row.value + "'\n"
                                 : "")
            << row.args[0];
        // Has to stop the test, because back() on an empty string is undefined.
        ASSERT_FALSE(p.out.empty());
        EXPECT_EQ(p.out.back(), '\n');
        // The parser accepts the trailing newline as white space but throws on any other text
        // after the document, so this also shows that a single document was printed.
        const nlohmann::json doc = nlohmann::json::parse(p.out);
        // at() throws when the pointer leads nowhere, so a renamed or missing member fails the
        // test instead of being compared as null.
        EXPECT_EQ(doc.at(nlohmann::json::json_pointer(row.key)), row.value) << row.args[0];
    }
}

}  // namespace
}  // namespace quor::runtime
