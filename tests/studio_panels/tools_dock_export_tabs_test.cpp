// The Studio Tools dock's export, bridge and timeline tabs in headless UI frames: exports played in the runtime and
// served, the bridge's stadium load and pulse, replays and the sequencer.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "engine/project/preview_server.h"
#include "imgui.h"
#include "tests/studio_panels/tools_dock_fixture.h"

namespace quor::editor {
namespace {

// Clicks through the dock's export, bridge, replay and sequencer tabs as a user would and checks
// what each button leaves behind. The tests share one pattern: prepare the editor state, open a
// tab, press a label, then draw a frame before asking which items exist, because the item record
// describes the last drawn frame. Flags and toast texts can be read as soon as the press returns.
// The export tests write to a temporary folder and remove it at the end, the first one also runs
// the runtime as a child process, and the pulse test needs a free local UDP port.
TEST_F(ToolsDock, ExportStudioExportsVerifiesAndTheRuntimePlaysTheExport) {
    const auto root = fresh_temp_folder("quor-dock-export");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->services.shader_dir = QUOR_SHADER_SOURCE_DIR;
    state_->load_template(ProjectTemplate::FootballStadium);
    open_tab(ToolTab::ExportStudio);
    // Before any export: only the size-map hint, no launch or preview button.
    EXPECT_FALSE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    EXPECT_FALSE(tools_dock_items().has("verify_line"));
    press("Export & Verify Bundle");
    // The launch button and the verify line depend on a finished export, so the tab has to be
    // drawn once more before they can be found.
    frame();
    const ExportResults& last = tools_dock_state().last_export;
    // Both optionals are dereferenced below. A failed export therefore ends the test here, with
    // the toast as its message.
    ASSERT_TRUE(last.report.has_value()) << state_->services.log.toast_text;
    ASSERT_TRUE(last.verification.has_value());
    EXPECT_TRUE(bundle_verification_passed(*last.verification)) << last.verification->summary;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the toast may vary.
    EXPECT_EQ(state_->services.log.toast_text.rfind("Export OK: ", 0), 0u) << state_->services.log.toast_text;
    // Each target gets a folder of its own below the export folder. SetUp selected
    // kHostExportPlatform, so this path holds where that is linux-x64.
    EXPECT_EQ(last.report->output_dir, root / "Exports" / "linux-x64");
    EXPECT_TRUE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    EXPECT_TRUE(tools_dock_items().has("verify_line"));
    // The real runtime plays the exported archive headless.
    const std::string command = std::string("\"") + QUOR_RUNTIME_EXE + "\" --pak \"" + last.report->archive_path.string() +
                                "\" --platform linux-x64 --smoke-frames 30 2>&1";
    // popen hands the command to a shell. That is why both paths are quoted, and why 2>&1 is
    // there: the runtime's error output joins the text printed when a check fails.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
    // The pipe was read to its end first, so the child cannot block on a full pipe. pclose then
    // waits for it and returns its status, where 0 means a normal exit with code 0.
    EXPECT_EQ(pclose(pipe), 0) << out;
    EXPECT_NE(out.find("SMOKE OK | platform=linux-x64 | frames=30"), std::string::npos) << out;
    // The CI workflow file, twice: the same content.
    press("Write GitHub CI YAML");
    // The workflow file lies in the export folder itself, not in the folder of a platform.
    const auto ci = root / "Exports" / "quor-ci.yml";
    std::ifstream first(ci);
    std::stringstream a;
    // The first content is copied into memory before the second press writes the file again.
    a << first.rdbuf();
    press("Write GitHub CI YAML");
    std::ifstream second(ci);
    std::stringstream b;
    b << second.rdbuf();
    // Without this check two missing files would both read as empty and count as equal.
    EXPECT_FALSE(a.str().empty());
    EXPECT_EQ(a.str(), b.str());
    EXPECT_EQ(state_->services.log.toast_text, "CI YAML written: quor-ci.yml");
    std::filesystem::remove_all(root);
}

// Takes one web export through its preview server's start and stop, then changes only the selected
// target to see which buttons follow it.
TEST_F(ToolsDock, AWebExportIsServedAndAnotherTargetLaunchesItsArchive) {
    const auto root = fresh_temp_folder("quor-dock-web");
    ASSERT_FALSE(root.empty());
    state_->session.export_dir = root / "Exports";
    state_->services.shader_dir = QUOR_SHADER_SOURCE_DIR;
    tools_dock_state().export_platform = TargetPlatform::WebWasm;
    open_tab(ToolTab::ExportStudio);
    EXPECT_FALSE(tools_dock_items().has("Start Localhost COOP/COEP Server"));
    press("Export & Verify Bundle");
    frame();
    ASSERT_TRUE(tools_dock_state().last_export.report.has_value()) << state_->services.log.toast_text;
    // The web target offers the preview server on the export, never the standalone runtime.
    EXPECT_FALSE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    press("Start Localhost COOP/COEP Server");
    frame();
    WebPreviewServer& server = tools_dock_state().preview_server();
    // Starting can fail, and the toast then gives the message. The URL is compared only once the
    // server runs.
    ASSERT_TRUE(server.is_running()) << state_->services.log.toast_text;
    EXPECT_EQ(state_->services.log.toast_text, "Web preview: " + server.url());
    press("Stop Server");
    EXPECT_FALSE(server.is_running());
    // Switching to a desktop target shows the launch button for the web export's archive.
    tools_dock_state().export_platform = TargetPlatform::LinuxX64;
    // last_export still holds the web build's report. The buttons thus depend on two things, a
    // finished export and the target selected now.
    frame();
    EXPECT_TRUE(tools_dock_items().has("\xE2\x96\xB6 Launch Standalone"));
    EXPECT_FALSE(tools_dock_items().has("Start Localhost COOP/COEP Server"));
    std::filesystem::remove_all(root);
}

// The Bridge tab's stadium load replaces the scene: over an unsaved edit the guard asks first and the scene stays.
TEST_F(ToolsDock, TheBridgesStadiumLoadStopsAtTheGuardOverAnUnsavedEdit) {
    // The Bridge tab is drawn here only with the football plugin on and a workspace mode that
    // includes it. Otherwise open_tab finds no label to click.
    set_football_plugin(true);
    state_->dock.workspace_mode = 1;
    open_tab(ToolTab::JovBridge);
    state_->load_template(ProjectTemplate::OpenWorldCity);
    // This edit is what makes the guard step in: in the next test the same button loads the
    // stadium at once over an unedited template.
    change_scene(state_->document, [&] { state_->document.scene.spawn("Unsaved edit", Transform64{}); });
    // Counted after the edit, so the later comparison shows that the spawned entity is still there
    // too.
    const std::size_t entities = state_->document.scene.entities.size();
    frame();
    press("Load JOV 2027 3D Football Stadium");
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_EQ(state_->document.scene.entities.size(), entities);
    EXPECT_TRUE(state_->modals.show_unsaved_guard);
    // The guard keeps the request as an action with its template, so the load that was asked for
    // is still known while the question is open.
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::LoadTemplate);
    EXPECT_EQ(shell_.guard.pending_template, ProjectTemplate::FootballStadium);
}

// Sends one real datagram over the loopback address and reads it back through the studio's own
// receiver.
TEST_F(ToolsDock, BridgeTestPulseReachesTheStudiosOwnReceiver) {
    set_football_plugin(true);
    state_->dock.workspace_mode = 1;
    open_tab(ToolTab::JovBridge);
    // Another template: only the load button.
    state_->load_template(ProjectTemplate::OpenWorldCity);
    frame();
    EXPECT_TRUE(tools_dock_items().has("Load JOV 2027 3D Football Stadium"));
    EXPECT_FALSE(tools_dock_items().has("Start Live UDP Bridge (127.0.0.1:20270)"));
    // The template was just loaded and not edited, so no guard appears and the stadium replaces it
    // directly.
    press("Load JOV 2027 3D Football Stadium");
    EXPECT_EQ(state_->document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    frame();
    EXPECT_FALSE(tools_dock_items().has("Send Test Pulse"));
    press("Start Live UDP Bridge (127.0.0.1:20270)");
    jov::JovUdpReceiver& rx = state_->features.udp_receiver;
    // A port held by another process says nothing about the bridge, so the test is skipped rather
    // than failed.
    if (!rx.is_listening()) GTEST_SKIP() << "port 20270 is busy here: " << state_->services.log.toast_text;
    EXPECT_EQ(state_->services.log.toast_text, "UDP Bridge listening on 127.0.0.1:20270");
    frame();
    // From a clock of 0.0 the pulse must carry exactly 1.0.
    state_->features.match_clock = 0.0;
    press("Send Test Pulse");
    // The frame carries the clock one second ahead of the studio's.
    std::optional<jov::JovMatchFrame> got;
    // Delivery is not immediate, so the receiver is polled up to 200 times with 5 ms pauses, about
    // one second in all, and the loop ends at the first frame.
    for (int i = 0; i < 200 && !got; ++i) {
        got = rx.poll_latest();
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_DOUBLE_EQ(got->clock, 1.0);
    EXPECT_EQ(got->player_count, 22);
    // One press sends one packet, with no repeats.
    EXPECT_EQ(rx.packets_received(), 1u);
    frame();
    press("Stop UDP");
    EXPECT_FALSE(rx.is_listening());
}

TEST_F(ToolsDock, ScrubbingWhileLiveStartsAPausedReplayAndReturnLiveLeavesIt) {
    state_->dock.workspace_mode = 1;
    state_->load_template(ProjectTemplate::FootballStadium);
    jov::ReplayRecorder& r = state_->features.replay;
    // Sixty records at times 0.0, 0.5 and so on up to 29.5 give the scrub bar a span to land in.
    for (int i = 0; i < 60; ++i) r.force_record(i * 0.5, state_->document.scene);
    open_tab(ToolTab::Replay);
    ASSERT_FALSE(r.playing);
    const UiRect scrub = tools_dock_items().rect("replay_scrub");
    click(ImVec2(scrub.x + scrub.width * 0.5f, scrub.y + scrub.height * 0.5f));
    EXPECT_TRUE(r.playing);
    EXPECT_TRUE(r.paused);
    // A click at half the bar's width should put the cursor near 0.5. The tolerance leaves room
    // for pixel rounding.
    EXPECT_NEAR(r.cursor_normalized(), 0.5f, 0.05f);
    // Pause and Resume trade places with the state, so a frame is drawn between presses to record
    // the label that is needed next.
    frame();
    press("Resume");
    EXPECT_FALSE(r.paused);
    frame();
    press("0.25x");
    EXPECT_FLOAT_EQ(r.speed, 0.25f);
    frame();
    press("Pause");
    EXPECT_TRUE(r.paused);
    frame();
    press("Return Live");
    EXPECT_FALSE(r.playing);
    // Leaving the replay clears the paused flag as well, although the replay was paused just
    // before.
    EXPECT_FALSE(r.paused);
}

TEST_F(ToolsDock, ReplayAndSequencerButtons) {
    state_->dock.workspace_mode = 1;
    open_tab(ToolTab::Replay);
    // With no recorded frames the start button only toasts and the scrub starts no replay.
    press("Start Instant Replay (0.35x Slow-Mo)");
    EXPECT_FALSE(state_->features.replay.playing);
    EXPECT_EQ(state_->services.log.toast_text, "Run Play Mode or JOV Match Demo for a moment to fill replay buffer.");
    open_tab(ToolTab::Sequencer);
    jov::SequencerPlayer& p = state_->features.sequencer;
    p.load(jov::SequencerTrack::jov_stadium_intro());
    // The playhead is the new key's time, which the toast prints with two decimals: 2.5 becomes
    // 2.50s.
    p.time_sec = 2.5f;
    const std::size_t keys = p.track.keys.size();
    frame();
    press("+ Keyframe from Camera");
    EXPECT_EQ(p.track.keys.size(), keys + 1);
    EXPECT_EQ(state_->services.log.toast_text, "Added Sequencer Keyframe @ 2.50s");
    // Keys stay sorted by time, so one added at 2.5 has to go in between its neighbours. Equal
    // times are allowed.
    for (std::size_t i = 1; i < p.track.keys.size(); ++i) EXPECT_LE(p.track.keys[i - 1].time_sec, p.track.keys[i].time_sec);
    press("Play Sequence");
    EXPECT_TRUE(p.playing);
    frame();
    press("Stop");
    EXPECT_FALSE(p.playing);
    // Stop also rewinds to the start.
    EXPECT_FLOAT_EQ(p.time_sec, 0.0f);
}

}  // namespace
}  // namespace quor::editor
