// The outside match engine controls without a window, against a fake simulator (a small script installed where the
// studio looks for the real one): the options and argument vector, the start checks, the end reports with their
// precedence (written once per run), the running diagnostics and the action summary.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/rules/real_match_rules.h"
#include "jov/live/live_scene.h"
#include "jov/live/live_sim_launcher.h"
#include "jov/live/live_texts.h"
#include "jov/live/live_udp.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Starts a shell script in place of the match engine and checks what the start and end functions
// write into the run's state. A fixture test installs a script, adds a player, starts the run,
// polls until the child has ended and only then asks for the end report. The two plain tests need
// no process: they check pure functions that build the arguments, pick a diagnostic and sum up
// actions. The time is passed in as fixed text, so whole status lines can be compared.
constexpr const char* kNow = "12:34:56";

// Each test gets its own EditorState, but the script's path lies in the shared test home, so the
// file is removed both before and after a test.
class RealMatch : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        sim_ = testing::test_home() / ".local" / "bin" / jov::kJovSimBinaryName;
        std::error_code ec;
        // A script left behind would let the missing-simulator check find an engine. The
        // error_code form keeps a failed removal from throwing.
        std::filesystem::remove(sim_, ec);
        s.language = Language::English;
        s.session.project_root.clear();
        s.features.real_match_run = RealMatchRun{};
        // The "score 2–1" in the expected end reports comes from here, since the scripts send no
        // frames.
        s.features.match_score = MatchScore{2, 1};
        // An ephemeral port, so a busy 20270 on the test machine does not matter.
        ASSERT_TRUE(s.features.udp_receiver.is_listening() || s.features.udp_receiver.start(0));
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early, perhaps with its child still running, so the child
        // is stopped here before its script is deleted.
        s.features.real_match.stop();
        std::error_code ec;
        std::filesystem::remove(sim_, ec);
    }
    void install_sim(const std::string& body) {
        std::filesystem::create_directories(sim_.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the script is
        // completely written, with no write handle open, before it is made executable and run.
        std::ofstream(sim_) << "#!/bin/sh\n" << body << "\n";
        ::chmod(sim_.c_str(), 0755);
    }
    void add_players() {
        // One entity with this tag is enough for the start check; the tests that launch add no
        // other player.
        const std::uint64_t id = s.document.scene.spawn("Keeper", Transform64{});
        s.document.scene.get(id)->tag = "HomePlayer";
    }
    /// Polls like the frames do until the child has ended; false after about five seconds.
    bool wait_for_end() {
        for (int i = 0; i < 500; ++i) {
            // The check comes before the sleep, so a child that has already ended costs no wait.
            if (!s.features.real_match.is_running()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::filesystem::path sim_;
    EditorState s;
};

TEST(RealMatchOptions, SeedLengthAndTheArgumentVector) {
    RealMatchRun run;
    run.seed = -5;
    const jov::JovRealMatchOptions o = real_match_options(run, "/opt/quor-jov-sim", 20270);
    // A negative seed becomes 0 in the options; a bare conversion to unsigned would wrap to a huge
    // number.
    EXPECT_EQ(o.seed, 0u);
    EXPECT_EQ(run.seed, -5) << "the field keeps what was typed";
    // Vectors compare element by element, so the order of the arguments is checked too. The 300
    // seconds are the untouched run's 5 minutes times 60, and the difficulty is printed with three
    // decimals.
    EXPECT_EQ(jov::jov_real_match_arguments(o),
              (std::vector<std::string>{"/opt/quor-jov-sim", "--port", "20270", "--hz", "50", "--match-seconds", "300",
                                        "--frames", "0", "--skip-seconds", "0", "--seed", "0", "--difficulty", "0.800",
                                        "--formation", "0,1"}));
    run.seed = 2027;
    run.minutes = 20;
    // 20 minutes times 60 gives 1200 seconds.
    EXPECT_EQ(real_match_options(run, "/x", 4000).match_seconds, 1200);
    EXPECT_EQ(real_match_options(run, "/x", 4000).seed, 2027u);
    EXPECT_TRUE(real_match_options(run, "/x", 4000).with_pose);
}

TEST_F(RealMatch, StartsOnlyWithPlayersAndASimulator) {
    s.document.scene.clear();
    // Players and simulator are both missing here, so the message about players shows that this
    // check comes first.
    EXPECT_FALSE(start_real_match(s.features, s.document, s.session, s.language, kNow));
    EXPECT_FALSE(s.features.real_match_run.status_ok);
    EXPECT_EQ(s.features.real_match_run.status,
              "\xE2\x9C\x97 The scene has no players \xE2\x80\x94 open the \"JOV 2027 3D Stadium\" template first, then start "
              "again  \xC2\xB7  12:34:56");
    add_players();
    s.language = Language::Turkish;
    EXPECT_FALSE(start_real_match(s.features, s.document, s.session, s.language, kNow));
    // rfind with position 0 can match only at the very start, which makes this a starts-with test;
    // the rest of the message is left open.
    EXPECT_EQ(s.features.real_match_run.status.rfind("\xE2\x9C\x97 Ma\xC3\xA7 motoru (quor-jov-sim) bulunamad\xC4\xB1", 0), 0u)
        << s.features.real_match_run.status;
    EXPECT_FALSE(s.features.real_match_run.launched);
}

TEST_F(RealMatch, EndReportsFollowTheirPrecedenceOncePerRun) {
    add_players();
    // A row with stop set ends its child through stop_real_match; the others let the script end by
    // itself.
    struct Row {
        const char* script;
        bool stop;
        bool ok;
        std::string status;
    };
    // Exit codes 0 and 4 have reports of their own, any other code here is unexpected, and death
    // by a signal shows as code -1. With exec, sleep replaces the shell, so the stop reaches the
    // sleeping process itself. The literals are split before the final 1 because a hex escape
    // takes in every hex digit that follows it.
    const Row rows[] = {
        {"exit 0", false, true,
         "\xE2\x9C\x93 Full time (final whistle) \xE2\x80\x94 0 frames, 0 skeleton poses received \xC2\xB7 score 2\xE2\x80\x93" "1"},
        {"exit 4", false, false,
         "\xE2\x9C\x97 The referee never blew full time; the engine stopped at its safety limit \xE2\x80\x94 0 frames had "
         "arrived \xC2\xB7 score 2\xE2\x80\x93" "1"},
        {"exit 3", false, false, "\xE2\x9C\x97 The match engine ended unexpectedly (code 3) \xE2\x80\x94 0 frames had arrived"},
        {"kill -9 $$", false, false, "\xE2\x9C\x97 The match engine ended unexpectedly (code -1) \xE2\x80\x94 0 frames had arrived"},
        {"exec sleep 30", true, true,
         "\xE2\x9C\x93 Match stopped \xE2\x80\x94 0 frames, 0 skeleton poses received \xC2\xB7 score 2\xE2\x80\x93" "1"},
    };
    for (const Row& row : rows) {
        install_sim(row.script);
        // A leftover text makes sure the status compared below was written by this start.
        s.features.real_match_run.status = "old";
        // All rows go through the same EditorState, so a start must also clear the "already
        // reported" mark of the run before; otherwise the second row would get no report.
        ASSERT_TRUE(start_real_match(s.features, s.document, s.session, s.language, kNow)) << s.features.real_match_run.status;
        EXPECT_TRUE(s.features.real_match_run.launched);
        EXPECT_EQ(s.features.real_match_run.status, "\xE2\x96\xB6 " + sim_.string() + "  \xC2\xB7  12:34:56")
            << "the status names the program that runs";
        if (row.stop) {
            ASSERT_TRUE(s.features.real_match.is_running());
            // The caller says whether the child is running: true here holds the report back, false
            // below lets it through.
            EXPECT_FALSE(report_real_match_end(s.features, s.language, true, kNow)) << "nothing while it runs";
            // Without the stop the script would sleep for 30 seconds, far longer than wait_for_end
            // polls.
            stop_real_match(s.features);
        }
        ASSERT_TRUE(wait_for_end()) << row.script;
        ASSERT_TRUE(report_real_match_end(s.features, s.language, false, kNow)) << row.script;
        EXPECT_EQ(s.features.real_match_run.status_ok, row.ok) << row.script;
        EXPECT_EQ(s.features.real_match_run.status, row.status + "  \xC2\xB7  12:34:56");
        // The different time would show up in the status if a second call wrote it again.
        EXPECT_FALSE(report_real_match_end(s.features, s.language, false, "23:59:59")) << "written once per run";
        EXPECT_EQ(s.features.real_match_run.status, row.status + "  \xC2\xB7  12:34:56");
    }
}

TEST(RealMatchRunning, DiagnosticsAndTheActionSummary) {
    jov::JovPoseApplyStats pose;
    struct Row {
        std::uint64_t frames, poses;
        bool mismatch;
        std::uint64_t posed;
        RealMatchDiagnostic diagnostic;
    };
    // The rows walk down the precedence: no frame yet beats a rig mismatch, and a mismatch beats
    // applied poses. The last three mark the limit for missing poses: 25 frames without one are
    // still tolerated, 26 are not, and a single received pose clears the complaint.
    for (const Row row : {Row{0, 0, true, 5, RealMatchDiagnostic::WaitingForFirstFrame},
                          Row{10, 3, true, 5, RealMatchDiagnostic::RigMismatch},
                          Row{10, 3, false, 5, RealMatchDiagnostic::Posed},
                          Row{25, 0, false, 0, RealMatchDiagnostic::None},
                          Row{26, 0, false, 0, RealMatchDiagnostic::NoPoses},
                          Row{26, 1, false, 0, RealMatchDiagnostic::None}}) {
        pose.rig_mismatch = row.mismatch;
        pose.applied = row.posed;
        EXPECT_EQ(real_match_diagnostic(row.frames, row.poses, pose), row.diagnostic) << row.frames << "/" << row.poses;
    }

    std::array<std::uint16_t, 15> counts{};
    EXPECT_EQ(real_match_action_summary(counts, Language::English), "");
    // Actions 8 and 3 tie at 7 and are set in reverse order, so the expected text shows that the
    // lower index goes first on a tie. Actions with a count of 0 are left out.
    counts[8] = 7;
    counts[3] = 7;
    counts[1] = 3;
    // The words come from the label function itself, so the checks below fix the order, counts and
    // separators, not the wording.
    const auto label = [](int a) { return std::string(jov::jov_action_label(static_cast<jov::JovAction>(a), false)); };
    EXPECT_EQ(real_match_action_summary(counts, Language::English),
              label(3) + " 7  \xC2\xB7  " + label(8) + " 7  \xC2\xB7  " + label(1) + " 3");
    // The assignment also zeroes the slots after the fifth, which drops the 7 left at index 8. Of
    // five equal counts, index 4 is the one cut.
    counts = {5, 5, 5, 5, 5};
    EXPECT_EQ(real_match_action_summary(counts, Language::English),
              label(0) + " 5  \xC2\xB7  " + label(1) + " 5  \xC2\xB7  " + label(2) + " 5  \xC2\xB7  " + label(3) + " 5")
        << "at most four";
}

}  // namespace
}  // namespace quor::editor
