// The runtime's football workspace document: what it prints for its options, and that it writes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "jov/lab/lab_match.h"
#include "jov/workspace/jov_workspace.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/workspace_document_mode.h"
#include "tests/runtime/program_run.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

// Builds an argv as main would get it, with the program name in slot 0, so one option with a value
// gives an argc of 3. The pointers refer to strings in args, which is held by value and lives
// until the parse has returned.
RuntimeOptions options_of(std::vector<std::string> args) {
    std::vector<const char*> argv{"quor-runtime"};
    for (const auto& a : args) argv.push_back(a.c_str());
    return parse_runtime_command_line(static_cast<int>(argv.size()), argv.data()).options;
}

// Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns one. After a rejected document the caller still gets a workspace, and its own checks go
// on from there.
jov::JovProjectWorkspace read_back(const std::string& text) {
    jov::JovProjectWorkspace w;
    EXPECT_TRUE(w.apply_json(text));
    return w;
}

TEST(WorkspaceDocumentMode, PrintsTheDocumentAndWritesNothing) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array, and
    // home may be read from it only after the call.
    char pattern[] = "/tmp/quor-ws-home-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path home = pattern;
    // With HOME set to the fresh folder, anything the program stored below the user's home would
    // show up in the listing.
    const auto env = test::environment_with({}, {"HOME=" + home.string()});
    const auto r = test::run_program(QUOR_RUNTIME_BINARY, {"--jov-workspace-json", "v25", "--weather", "rain"}, home,
                                      &env);
    // run_program keeps its capture files in the folder given; only those may be there.
    std::vector<std::string> left;
    // The names are collected and the folder removed before the first assertion on the result,
    // because a failing ASSERT returns at once and would leave the folder behind.
    for (const auto& e : fs::directory_iterator(home)) left.push_back(e.path().filename().string());
    fs::remove_all(home);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const auto& name : left) EXPECT_EQ(name.find("Documents"), std::string::npos) << name;
    // Guards the substr below: with fewer than 3 bytes the unsigned subtraction would wrap round
    // and substr would throw.
    ASSERT_GE(r.out.size(), 3u);
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}\n");
    EXPECT_NE(r.out.find("\"profileId\": \"v25\""), std::string::npos);
    EXPECT_NE(r.out.find("\"weather\": \"rain\""), std::string::npos);
    // The wetness is a float written with double precision: 0.82f widened to double is
    // 0.8199999928474426.
    EXPECT_NE(r.out.find("\"pitchWetness\": 0.8199999928474426"), std::string::npos);
    EXPECT_NE(r.out.find("\"sourceApp\": \"QuorGameStudio\""), std::string::npos);
    EXPECT_NE(r.out.find("\"presetId\": \"cup-replay-bridge-choreo-ok\""), std::string::npos);
    EXPECT_NE(r.out.find("\"probeInspectFov\": 45.0"), std::string::npos);
    // Drops the newline after the closing brace, reads the document and prints it again. The text
    // must come back byte for byte, so reading loses nothing that printing needs.
    const auto w = read_back(r.out.substr(0, r.out.size() - 1));
    EXPECT_EQ(w.to_json_pretty() + "\n", r.out);
}

TEST(WorkspaceDocumentMode, OptionsShapeTheDocument) {
    // One command line and the checks on its document. The check gets the workspace after it was
    // read back from the printed text, so the values compared have been through JSON and not
    // merely through memory.
    struct Case {
        std::vector<std::string> args;
        std::function<void(const jov::JovProjectWorkspace&)> check;
    };
    const Case cases[] = {
        {{"--jov-workspace-json"},
         [](const jov::JovProjectWorkspace& w) {
             EXPECT_EQ(w.dribbling, jov::DribblingTuningSnapshot::preset_by_id("v29"));
             // Exact float comparison is intended: the printed digits must be enough to restore
             // the same float.
             EXPECT_EQ(w.dribbling.tether_spring, 5.2f);
             EXPECT_EQ(w.broadcast_atmosphere, jov::BroadcastAtmosphereSnapshot{});
             EXPECT_EQ(w.tactics_v3.formation, "4-3-3");
             EXPECT_EQ(w.match_telemetry, jov::MatchTelemetrySnapshot{});
             EXPECT_EQ(w.penalty_shootout, jov::PenaltyShootoutSnapshot{});
             EXPECT_EQ(w.match_momentum, jov::MatchMomentumSnapshot::preset_by_name("balanced"));
             EXPECT_EQ(w.match_momentum.samples.size(), 6u);
             // The first sample club: white-blue kit (0.96, 0.97, 0.99) and second colour (0.2, 0.44, 0.94).
             EXPECT_EQ(w.club_override.club_name, "Castelmar");
             // Each channel is scaled by 255 and rounded to the nearest integer: 0.96 gives 244.8,
             // so 245 or f5; 0.97 gives 247.35, so f7; 0.99 gives 252.45, so fc. In the second
             // colour 0.44 gives 112.2, which is 70 in hex.
             EXPECT_EQ(w.club_override.primary_hex, "#f5f7fc");
             EXPECT_EQ(w.club_override.secondary_hex, "#3370f0");
             EXPECT_EQ(w.club_override.accent_hex, "#2e5ce0");
         }},
        {{"--jov-workspace-json", "v4", "--weather", "snow", "--atmosphere", "sunset", "--camera", "tele"},
         [](const jov::JovProjectWorkspace& w) {
             EXPECT_EQ(w.dribbling.profile_id, "v4");
             EXPECT_EQ(w.broadcast_atmosphere.weather, "snow");
             EXPECT_EQ(w.broadcast_atmosphere.pitch_wetness, 0.12f);  // only rain wets the pitch
             EXPECT_EQ(w.broadcast_atmosphere.time_of_day, "sunset");
             EXPECT_EQ(w.broadcast_atmosphere.camera_preset, "tele");
         }},
        {{"--jov-workspace-json", "v99", "--weather", "Rain", "--camera", "orbit", "--formation", "4-4-2"},
         [](const jov::JovProjectWorkspace& w) {
             // An unknown profile falls back to v29, the same one used when no value is given.
             EXPECT_EQ(w.dribbling.profile_id, "v29");
             // "Rain" with a capital letter and the camera "orbit" are both dropped, so the
             // atmosphere equals the default. Names are matched with their case.
             EXPECT_EQ(w.broadcast_atmosphere, jov::BroadcastAtmosphereSnapshot{});
             EXPECT_EQ(w.tactics_v3.formation, "4-4-2");
             EXPECT_EQ(w.squad_lineup,
                       jov::SquadLineupSnapshot::from_club_squad(jov::ClubSquad::castelmar_5star(), "4-4-2"));
             // The formation shapes both the tactics and the line-up, and the fingerprint stored
             // with the tactics must be that of the line-up in the same document. A change that
             // rebuilds one without the other breaks this pair.
             EXPECT_EQ(w.tactics_v3.roster_fingerprint, w.squad_lineup.compute_fingerprint());
             EXPECT_EQ(w.set_piece_scenario, jov::SetPieceScenarioSnapshot{});
         }},
        {{"--jov-workspace-json", "--audio-preset", "cinematic", "--replay-moment", "near_miss"},
         [](const jov::JovProjectWorkspace& w) {
             EXPECT_EQ(w.audio_mix, jov::AudioMixSnapshot::preset_by_name("cinematic"));
             EXPECT_EQ(w.replay_moment, jov::ReplayMomentSnapshot::preset_for_kind("near_miss"));
         }},
        {{"--jov-workspace-json", "--audio-preset", "loud", "--replay-moment", "penalty"},
         [](const jov::JovProjectWorkspace& w) {
             // Unknown names leave the default snapshots in place and the mode still returns 0.
             EXPECT_EQ(w.audio_mix, jov::AudioMixSnapshot{});
             EXPECT_EQ(w.replay_moment, jov::ReplayMomentSnapshot{});
         }},
        {{"--jov-workspace-json", "--formation", "4-3-3 ", "--set-piece", "penalty"},
         [](const jov::JovProjectWorkspace& w) {
             // The trailing space does not reach the document: 4-3-3 comes out whether the value
             // is trimmed or replaced by the default.
             EXPECT_EQ(w.tactics_v3.formation, "4-3-3");
             EXPECT_EQ(w.squad_lineup.formation, "4-3-3");
             EXPECT_EQ(w.squad_lineup.starters.size(), 11u);
             EXPECT_EQ(w.set_piece_scenario, jov::SetPieceScenarioSnapshot::preset_for_kind("penalty", true));
         }},
        {{"--jov-workspace-json", "--run-match", "--momentum", "home_surge", "--shootout", "dramatic_4_4"},
         [](const jov::JovProjectWorkspace& w) {
             // Here a match is run as well, yet the momentum named on the command line wins over
             // the one from the match report. The next case shows the report filling it when no
             // name is given.
             EXPECT_EQ(w.match_momentum, jov::MatchMomentumSnapshot::preset_by_name("home_surge"));
             EXPECT_EQ(w.penalty_shootout, jov::PenaltyShootoutSnapshot::preset_by_name("dramatic_4_4"));
             EXPECT_EQ(w.match_telemetry.match_minute, 90u);
         }},
        {{"--jov-workspace-json", "--run-match"},
         [](const jov::JovProjectWorkspace& w) {
             // Plays the same match again with the same arguments and compares snapshots, which
             // works only while the lab match gives the same report for the same input.
             const auto report = jov::run_modular_lab_match(jov::ClubSquad::castelmar_5star(),
                                                            jov::ClubSquad::fc_corvana_5star(), {}, {}, {}, 900, 2027);
             EXPECT_EQ(w.match_telemetry, jov::MatchTelemetrySnapshot::from_lab_report(report));
             EXPECT_EQ(w.match_momentum, jov::MatchMomentumSnapshot::from_lab_report(report));
             EXPECT_EQ(w.match_telemetry.match_minute, 90u);
             EXPECT_EQ(w.replay_moment.match_minute, 90u);
             // The replay moment is tied to the match: its playhead must be the bookmark stored in
             // the telemetry of the same document.
             EXPECT_EQ(w.replay_moment.playhead_sec, w.match_telemetry.replay_bookmark_sec);
             EXPECT_EQ(w.replay_moment.kind, "goal");
         }},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        ASSERT_EQ(run_workspace_document_mode(options_of(c.args), out, err), 0);
        const std::string text = out.str();
        // Must come before back() and size() - 1, as neither is valid for an empty string.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        c.check(read_back(text.substr(0, text.size() - 1)));
    }
}

TEST(WorkspaceDocumentMode, IgnoredValuesAreReported) {
    std::ostringstream out, err;
    // Five bad values in one call, each of which must get its own warning. "433" lacks the dashes
    // and "Balanced" differs from a known name only in its case.
    run_workspace_document_mode(options_of({"--jov-workspace-json", "v3", "--weather", "hail", "--formation", "433",
                                            "--shootout", "sudden", "--momentum", "Balanced"}),
                                out, err);
    const std::string e = err.str();
    EXPECT_NE(e.find("Warning: unknown --jov-workspace-json value \"v3\""), std::string::npos) << e;
    EXPECT_NE(e.find("Warning: unknown --weather value \"hail\"; keeping clear"), std::string::npos) << e;
    EXPECT_NE(e.find("Warning: unknown --formation value \"433\"; keeping 4-3-3"), std::string::npos) << e;
    EXPECT_NE(e.find("Warning: unknown --shootout value \"sudden\"; keeping no shoot-out"), std::string::npos) << e;
    EXPECT_NE(e.find("Warning: unknown --momentum value \"Balanced\""), std::string::npos) << e;
    // A value of any length is repeated as its first 64 bytes and its length.
    std::ostringstream long_out, long_err;
    run_workspace_document_mode(options_of({"--weather", std::string(100000, 'h')}), long_out, long_err);
    // The newline at the front requires the warning to start its own line after earlier output,
    // and the one at the end shows that nothing follows the fallback text on that line.
    EXPECT_NE(long_err.str().find("\nWarning: unknown --weather value \"" + std::string(64, 'h') +
                                  "\"... (100000 bytes); keeping clear\n"),
              std::string::npos)
        << long_err.str();
    // Bounds the whole error output, so the long value cannot appear in full anywhere else either.
    EXPECT_LT(long_err.str().size(), 300u);
    std::ostringstream hail_out, hail_err;
    run_workspace_document_mode(options_of({"--weather", "hail"}), hail_out, hail_err);
    // Two different unknown values must give the same document: a rejected value may show in the
    // warning but not in the output.
    EXPECT_EQ(long_out.str(), hail_out.str());
    std::ostringstream quiet_out, quiet_err;
    run_workspace_document_mode(options_of({"--jov-workspace-json", "v25", "--weather", "rain"}), quiet_out, quiet_err);
    // Accepted values print nothing at all on the error stream, so any text there means that
    // something was ignored.
    EXPECT_EQ(quiet_err.str(), "");
}

}  // namespace
}  // namespace quor::runtime
