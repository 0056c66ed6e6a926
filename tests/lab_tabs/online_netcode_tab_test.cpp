// The netcode, latency and lobby tab's rules: presets and controls with their bursts and seeds, the run button's
// seed and counter, the loopback report, the texts of the grade, pause and payload lines, the lobby labels, the
// pause machine's buttons, the payload, the push, the two screen openers and the round-trip plot.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/online_netcode_tab.h"
#include "editor/labs/online_netcode_lab.h"
#include "engine/gameplay/net_snapshot.h"
#include "jov/rules/match_ai/lockstep_netcode.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

// Fixture that owns the snapshot, simulator, pause director and revision itself and takes only the
// tab state from the module. lab() bundles the four for the tab's functions, whose changes the
// tests then read back from these members. GoogleTest creates a new fixture for each test, so
// every test starts from the same defaults and a revision of 9.
class NetcodeTab : public testing::LabPageTest {
protected:
    NetcodeTabState& tab() { return LabPageTest::lab<labs::OnlineNetcodeModule>().tab; }
    // The handle must refer to the members, not copy them: tests keep one handle, change the
    // snapshot directly and expect the next call to see the change.
    NetcodeLab lab() { return NetcodeLab{snapshot, simulator, pause, revision}; }

    /// What a fresh simulator reports for the snapshot's values and the seed.
    jov::LockstepBurstReport expected_burst(std::uint32_t seed) const {
        // A new simulator is used each time, so nothing left from an earlier burst can enter the
        // expected result. The config is read from the snapshot as it stands, so call this after
        // the snapshot has its final values. The 250 frames are the same 250 that the status text
        // prints after the stall count.
        jov::LockstepNetcodeSimulator fresh;
        return fresh.run_burst(netcode_burst_config(snapshot, seed), 250);
    }
    // Floats are compared exactly because the same config and seed must give the same burst bit
    // for bit. The checkpoint count and bandwidth are not compared.
    static void expect_same(const jov::LockstepBurstReport& a, const jov::LockstepBurstReport& b) {
        EXPECT_EQ(a.frames, b.frames);
        EXPECT_EQ(a.stall_frames, b.stall_frames);
        EXPECT_EQ(a.lost_packets, b.lost_packets);
        EXPECT_EQ(a.latency.median_ms, b.latency.median_ms);
        EXPECT_EQ(a.latency.p95_ms, b.latency.p95_ms);
        EXPECT_EQ(a.grade, b.grade);
    }

    jov::OnlineNetcodeWorkspaceSnapshot snapshot;
    jov::LockstepNetcodeSimulator simulator;
    jov::OnlineTacticalPauseDirector pause;
    std::uint32_t revision = 9;
};

TEST_F(NetcodeTab, APresetTakesItsValuesAndRunsABurstWithTheFixedSeed) {
    const auto presets = jov::all_net_impairment_presets();
    // Stops on a mismatch, since the loop indexes the id list with the preset's position.
    ASSERT_EQ(presets.size(), 6u);
    const std::vector<std::string> ids = {"lan_zero", "fiber_eu", "wifi_home", "mobile_4g", "intercontinental", "congested_3g"};
    // The language alternates with the index, so even rows check the English label and odd rows
    // the Turkish one.
    for (std::size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i].id, ids[i]);
        NetcodeLab l = lab();
        const lab::LabStatus status = press_netcode_preset(l, presets[i], language_of(i % 2 == 1));
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, std::string(i % 2 == 1 ? "✓ Ağ profili simüle edildi: " : "✓ Simulated network preset: ") +
                                   (i % 2 == 1 ? presets[i].label_tr : presets[i].label_en) + " (09:05:03)");
        EXPECT_EQ(snapshot.impairment_preset, presets[i].id);
        EXPECT_EQ(snapshot.base_rtt_ms, presets[i].latency_ms);
        EXPECT_EQ(snapshot.input_delay_frames, presets[i].input_delay_frames);
        // Checked after the snapshot fields, because the expected burst is computed from the
        // values the preset has just written. The seed is the same for each preset, so their
        // results differ only through their settings.
        expect_same(simulator.last, expected_burst(2027065));
    }
    EXPECT_EQ(std::string(presets[2].label_en), "Home Wi-Fi (52ms)");
    EXPECT_EQ(std::string(presets[4].label_tr), "Kıtalararası (145ms)");
}

TEST_F(NetcodeTab, OnlyTheImpairmentControlsMakeThePresetCustom) {
    snapshot.impairment_preset = "fiber_eu";
    snapshot.input_delay_frames = 5;  // "Input Delay" alone
    NetcodeLab l = lab();
    // The flag says whether the changed control describes the network's impairment. With false the
    // preset's name is kept, although the input delay no longer has to match that preset.
    netcode_control_changed(l, false);
    EXPECT_EQ(snapshot.impairment_preset, "fiber_eu");
    // The burst runs again for either kind of control, with the same fixed seed that the presets
    // use.
    expect_same(simulator.last, expected_burst(2027065));
    snapshot.jitter_ms = 40.0f;  // "Jitter (ms)"
    netcode_control_changed(l, true);
    EXPECT_EQ(snapshot.impairment_preset, "custom");
    expect_same(simulator.last, expected_burst(2027065));
    // "custom" must not be the id of a real preset, or an edited snapshot would look like an
    // untouched one.
    for (const auto& p : jov::all_net_impairment_presets()) EXPECT_NE(snapshot.impairment_preset, p.id);
}

TEST_F(NetcodeTab, TheRunButtonSeedsWithTheFrameCounterAndACriticalBurstIsNotOk) {
    // The local reference hides the method of the same name, so the initialiser needs this-> to
    // reach the method.
    NetcodeTabState& tab = this->tab();
    NetcodeLab l = lab();
    // Each run moves the counter on by the 250 frames it simulated: 1450, 1700, then 1950 after
    // the loop.
    for (const int counter : {1450, 1700}) {
        EXPECT_EQ(tab.frame_counter, counter);
        // The seed is the fixed base plus the counter before the run, so the first press uses
        // 2027065 + 1450 = 2028515 and the second 2028765. Repeated presses therefore sample
        // different bursts, yet each one can be reproduced.
        const jov::LockstepBurstReport expected = expected_burst(2027065 + counter);
        const lab::LabStatus status = run_netcode_burst(l, tab, Language::English);
        expect_same(simulator.last, expected);
        EXPECT_EQ(status.text, lab::format_text("✓ Lockstep burst: Median %.1fms · P95 %.1fms · Stalls %d/250 · %s (09:05:03)",
                                                static_cast<double>(expected.latency.median_ms),
                                                static_cast<double>(expected.latency.p95_ms), expected.stall_frames,
                                                jov::network_quality_grade_label_en(expected.grade)));
        // Only the Critical grade clears ok; a poor burst of any other grade still reports
        // success.
        EXPECT_EQ(status.ok, expected.grade != jov::NetworkQualityGrade::Critical);
    }
    EXPECT_EQ(tab.frame_counter, 1950);

    snapshot.packet_loss_pct = 10.0f;  // 8 % or more loss grades Critical
    const lab::LabStatus critical = run_netcode_burst(l, tab, Language::Turkish);
    EXPECT_EQ(simulator.last.grade, jov::NetworkQualityGrade::Critical);
    EXPECT_FALSE(critical.ok);
    // The text keeps its usual form for a Critical burst, so a caller must read the ok flag to
    // tell the two apart.
    EXPECT_EQ(critical.text.rfind("✓ Lockstep testi: Medyan ", 0), 0u) << critical.text;
    EXPECT_NE(critical.text.find(" · Kritik (09:05:03)"), std::string::npos) << critical.text;
}

TEST_F(NetcodeTab, LinesAndLabels) {
    // One frame of delay counts as 20 ms, so 3 frames give 60 ms. The %d is left in the string on
    // purpose for the control to fill with its own value, as the next check does.
    const std::pair<int, std::string> delays[] = {{1, "%d (20ms)"}, {3, "%d (60ms)"}, {6, "%d (120ms)"}};
    for (const auto& [frames, format] : delays) EXPECT_EQ(input_delay_format(frames), format);
    EXPECT_EQ(lab::format_text(input_delay_format(3).c_str(), 3), "3 (60ms)");

    // The argument is in KiB and the text in bytes: 58 × 1024 = 59392 passes and 59 × 1024 = 60416
    // is refused, so the two lines stand on either side of the limit.
    EXPECT_EQ(netcode_payload_line(58), (lab::StatusLine{"✓ OK (59392 B)", {0.34f, 0.96f, 0.66f, 1.0f}}));
    EXPECT_EQ(netcode_payload_line(59), (lab::StatusLine{"✗ >60KB (60416 B)", {1.0f, 0.42f, 0.42f, 1.0f}}));
    EXPECT_EQ(lobby_label("Direct LAN", true), "[Direct LAN]");
    EXPECT_EQ(lobby_label("Relay/ICE", false), "Relay/ICE");

    jov::LockstepBurstReport r;
    r.frames = 250;
    r.stall_frames = 3;
    r.lost_packets = 2;
    r.checkpoints = 5;
    // 12.25 is exact in binary, so printing one decimal is a tie. The expected 12.2 relies on ties
    // going to the even digit.
    r.bandwidth_kbps = 12.25f;
    r.grade = jov::NetworkQualityGrade::Fair;
    // The colour follows the median round trip, not the grade, which stays Fair throughout. Below
    // 100 ms it is green, from 100 to just under 200 yellow, and from 200 red; both limits belong
    // to the worse band.
    const std::pair<float, lab::LabColour> medians[] = {{99.9f, {0.34f, 0.96f, 0.66f, 1.0f}},
                                                        {100.0f, {0.98f, 0.84f, 0.36f, 1.0f}},
                                                        {199.9f, {0.98f, 0.84f, 0.36f, 1.0f}},
                                                        {200.0f, {1.0f, 0.44f, 0.44f, 1.0f}}};
    for (const auto& [median, colour] : medians) {
        r.latency.median_ms = median;
        EXPECT_EQ(netcode_grade_line(r, Language::English).colour, colour) << median;
    }
    EXPECT_EQ(netcode_grade_line(r, Language::English).text, "Grade: Fair · Stalls: 3/250 frames · Loss: 2 · Checkpoints: 5 · BW: 12.2 kbps");
    EXPECT_EQ(netcode_grade_line(r, Language::Turkish).text, "Kalite: Orta · Takılma: 3/250 kare · Kayıp: 2 · Checkpoint: 5 · Bant: 12.2 kbps");

    struct Packer {
        std::uint64_t last, full, applied, rejected;
        std::string text;
        bool ok;
    };
    // The saving compares the last packet with a full one: 100 of 400 bytes saves 75%. A full size
    // of 0 gives 0% instead of a division by zero, and a packet larger than the full one, 500
    // against 400, shows 0% and not a negative figure. A single rejected packet clears ok, while
    // the text goes on counting the applied ones.
    const Packer packers[] = {
        {100, 400, 7, 0, "✓ QUORNET1 Delta CRC32: 100B (75% saved · 7 pkts · 09:05:03)", true},
        {100, 0, 1, 0, "✓ QUORNET1 Delta CRC32: 100B (0% saved · 1 pkts · 09:05:03)", true},
        {500, 400, 2, 1, "✓ QUORNET1 Delta CRC32: 500B (0% saved · 2 pkts · 09:05:03)", false},
    };
    for (const Packer& row : packers) {
        NetSnapshotPacker packer;
        packer.last_bytes = row.last;
        packer.last_full_bytes = row.full;
        packer.packets_applied = row.applied;
        packer.packets_rejected = row.rejected;
        const lab::LabStatus status = netcode_loopback_status(packer, Language::English);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(status.ok, row.ok);
    }
}

TEST_F(NetcodeTab, ThePauseButtonsWalkTheMachine) {
    NetcodeLab l = lab();
    EXPECT_EQ(netcode_pause_line(pause, Language::English), "Pause Phase: idle · Left: Home 3/3 · Away 3/3 · Timer: 0.0s");
    // A request only queues the pause. The machine enters it when enter_safe_stoppage is called,
    // so the order here is request, stoppage, commit, tick.
    lab::LabStatus s = request_netcode_pause(l, Language::English);
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.text, "✓ Tactical pause queued (enters on next stoppage)");
    s = request_netcode_pause(l, Language::Turkish);  // already queued
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.text, "⚠ Mola şu an istenemiyor (hak bitti veya aktif)");
    // Entering the stoppage starts the 30 second timer, and the home side then has 2 of its 3
    // pauses left. ASSERT is used because the commits below need the paused phase.
    ASSERT_TRUE(pause.enter_safe_stoppage(tab().frame_counter));
    EXPECT_EQ(netcode_pause_line(pause, Language::Turkish), "Mola Durumu: paused · Kalan Hak: Ev 2/3 · Dep 3/3 · Süre: 30.0s");
    // A refused commit must leave the machine paused, otherwise the smaller commit that follows
    // could not succeed.
    s = commit_netcode_tactics(l, 59, Language::English);  // 60416 bytes: over the limit
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.text, "✗ Tactics commit rejected (>60 KiB or not paused)");
    s = commit_netcode_tactics(l, 58, Language::English);
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.text, "✓ Both sides committed tactics -> Resuming");
    EXPECT_EQ(pause.phase, jov::TacticalPausePhase::Resuming);
    // Resuming is a timed phase: the machine goes back to Idle by itself once ticks have used up
    // its time, and 1000 ms is enough for that.
    pause.tick_ms(1000);
    EXPECT_EQ(pause.phase, jov::TacticalPausePhase::Idle);
    // 4 KiB is well inside the size limit, so the refusal here comes from the phase alone.
    EXPECT_EQ(commit_netcode_tactics(l, 4, Language::Turkish).text, "✗ Taktik reddedildi (60 KiB sınırı veya duraklama dışı)");

    // The side is read from the snapshot at the time of the request. The away count is separate
    // from the home pause already spent above, so it becomes 1.
    snapshot.side = "away";
    EXPECT_EQ(netcode_pause_side(snapshot), 1);
    ASSERT_TRUE(request_netcode_pause(l, Language::English).ok);
    ASSERT_TRUE(pause.enter_safe_stoppage(1450));
    EXPECT_EQ(pause.pauses_used[1], 1);
    // The match is case-sensitive: "Away" is not taken as the away side and gives index 0, the
    // home side.
    snapshot.side = "Away";
    EXPECT_EQ(netcode_pause_side(snapshot), 0);
}

TEST_F(NetcodeTab, ThePushQueuesTheTenFieldsWhateverTheSaveDidAndSaysWhenTheQueueRefused) {
    // Keys come out in sorted order. Whole floats keep their ".0", and 0.8f widened to double
    // prints as 0.800000011920929.
    EXPECT_EQ(netcode_payload(snapshot),
              R"({"baseRttMs":52.0,"clockSyncEnabled":true,"controlMode":"player","impairmentPreset":"wifi_home",)"
              R"("inputDelayFrames":3,"jitterMs":12.0,"networkScope":"configured-relay","packetLossPct":0.800000011920929,)"
              R"("side":"home","targetScreen":"latency"})");
    struct Row {
        bool save_ok;
        bool queue_ok;
        bool turkish;
        std::string text;
        bool ok;
    };
    // The rows share one revision, so their order matters. It starts at 9, the two good saves
    // print 10 and 11, the two failed saves leave it alone, and the last row prints 12. ok needs
    // both the save and the queue to succeed.
    const Row rows[] = {
        {true, true, false, "✓ Pushed netcode config live (wifi_home · rev 10 · 09:05:03)", true},
        {true, true, true, "✓ Ağ & Lockstep ayarları canlı oyuna gönderildi (wifi_home · rev 11 · 09:05:03)", true},
        {false, true, false, "✗ Workspace write failed", false},
        {false, false, true, "✗ Çalışma alanı yazılamadı · komut kuyruğa alınmadı", false},
        {true, false, false, "✓ Pushed netcode config live (wifi_home · rev 12 · 09:05:03) · command not queued", false},
    };
    for (const Row& row : rows) {
        testing::RecordedLink recorded;
        lab::LabLiveLink link = recorded.link();
        // Replaces the recorder's save so that each row can choose the outcome. The revision rises
        // only on success and before the status is built, which is why the text shows the new
        // number.
        link.push_workspace = [&] {
            if (row.save_ok) ++revision;
            return row.save_ok;
        };
        // Records the command before answering, so a refused command is also counted. The check
        // below can then require exactly one offer per push, even after a failed save.
        link.offer_command = [&](std::string_view c, std::string p) {
            recorded.commands.emplace_back(std::string(c), p);
            return row.queue_ok;
        };
        NetcodeLab l = lab();
        const lab::LabStatus status = push_netcode_live(l, link, language_of(row.turkish));
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(status.ok, row.ok);
        ASSERT_EQ(recorded.commands.size(), 1u);
        EXPECT_EQ(recorded.commands[0], (std::pair<std::string, std::string>{"apply_online_netcode", netcode_payload(snapshot)}));
    }
}

// The payload carries each field as the workspace group writes it: a value that is not a number goes out as the
// group's lower bound, never as null and never as the record's start value.
TEST_F(NetcodeTab, APayloadNumberThatIsNotANumberGoesOutAsTheGroupWritesIt) {
    // All three non-finite values are covered. Positive infinity also becomes the lower bound, 0,
    // and is not held to an upper one.
    snapshot.base_rtt_ms = std::numeric_limits<float>::quiet_NaN();
    snapshot.jitter_ms = std::numeric_limits<float>::infinity();
    snapshot.packet_loss_pct = -std::numeric_limits<float>::infinity();
    const nlohmann::json payload = nlohmann::json::parse(netcode_payload(snapshot));
    EXPECT_EQ(payload["baseRttMs"], 0.0);
    EXPECT_EQ(payload["jitterMs"], 0.0);
    EXPECT_EQ(payload["packetLossPct"], 0.0);
    // Writes the same snapshot through the workspace's own group writer and compares whole
    // objects, so a field added to one writer but not to the other fails here.
    jov::JovProjectWorkspace records;
    records.online_netcode = snapshot;
    nlohmann::json document = nlohmann::json::object();
    jov::detail::write_workspace_groups(document, records);
    EXPECT_EQ(payload, document["onlineNetcode"]);
}

TEST_F(NetcodeTab, TheScreenOpenersSetTheTargetQueueItAndOpenItsRoute) {
    struct Row {
        std::string target;
        bool turkish;
        std::string route;
        std::string text;
    };
    // "latency" has to stay in the last row, because the check after the loop reads the target
    // that the final call left in the snapshot.
    const Row rows[] = {
        {"career-online", false, "index.html#career-online", "✓ Opened Online Career lobby: index.html#career-online (09:05:03)"},
        {"latency", true, "online-latency.html", "✓ Gecikme laboratuvarı açıldı: online-latency.html (09:05:03)"},
        {"latency", false, "online-latency.html", "✓ Opened latency lab: online-latency.html (09:05:03)"},
    };
    for (const Row& row : rows) {
        testing::RecordedLink recorded;
        NetcodeLab l = lab();
        const lab::LabStatus status = open_netcode_screen(l, recorded.link(), row.target, language_of(row.turkish));
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(snapshot.target_screen, row.target);
        // Opening a screen also saves the workspace once, so the new target is stored and not just
        // sent.
        EXPECT_EQ(recorded.saves, 1);
        ASSERT_EQ(recorded.commands.size(), 1u);
        EXPECT_EQ(recorded.commands[0].first, "open_online_netcode_screen");
        // The command carries the target alone, not the full config payload that a push sends.
        EXPECT_EQ(recorded.commands[0].second, R"({"targetScreen":")" + row.target + R"("})");
        EXPECT_EQ(recorded.routes, std::vector<std::string>{row.route});
    }
    // The probe leaves the target at "latency": the next push sends it.
    EXPECT_EQ(nlohmann::json::parse(netcode_payload(snapshot))["targetScreen"], "latency");
}

TEST_F(NetcodeTab, ThePlotScalesTheSamplesToItsPlaceAndDrawsNothingWithoutThem) {
    RecordingDrawSink sink;
    const lab::CanvasPlace place{Vec2{10.0f, 20.0f}, Vec2{300.0f, 66.0f}};
    // With no samples even the overlay text is left out, so the sink stays empty.
    draw_netcode_sparkline(sink, place, {}, 240.0f, "none");
    EXPECT_TRUE(sink.commands().empty());
    struct Row {
        float max_ms;
        float top;  ///< the value drawn at the top of the plot
    };
    // The top of the scale has headroom and a minimum. A maximum of 240 gives 276, which is 240 ×
    // 1.15, while 50 × 1.15 would be 57.5 and the plot still spans 120.
    for (const Row row : {Row{240.0f, 276.0f}, Row{50.0f, 120.0f}}) {
        // Clears the sink so that the counts below belong to this row alone.
        sink.clear();
        draw_netcode_sparkline(sink, place, {0.0f, 60.0f, 120.0f, 500.0f}, row.max_ms, "Med: 1.0ms");
        ASSERT_EQ(sink.count(DrawOp::Polyline), 1u);
        const std::vector<Vec2> points = sink.of(DrawOp::Polyline).front().points;
        ASSERT_EQ(points.size(), 4u);
        // Four samples leave three gaps across 300 px, so the points stand 100 px apart at x = 10,
        // 110, 210 and 310.
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_FLOAT_EQ(points[i].x, 10.0f + 100.0f * static_cast<float>(i));
        // Zero lies on the bottom edge, 20 + 66 = 86, since y grows downwards.
        EXPECT_FLOAT_EQ(points[0].y, 86.0f);
        // With a top of 120, a sample of 60 rises half of the 66 px to y = 53. With 276 it rises
        // about 14.3 px, to about 71.7.
        EXPECT_FLOAT_EQ(points[1].y, 86.0f - std::min(60.0f / row.top, 1.0f) * 66.0f);
        EXPECT_FLOAT_EQ(points[3].y, 20.0f);  // past the top: held to the frame
        ASSERT_EQ(sink.count(DrawOp::Text), 1u);
        const DrawCommand text = sink.of(DrawOp::Text).front();
        EXPECT_EQ(text.text, "Med: 1.0ms");
        ASSERT_EQ(text.points.size(), 1u);
        EXPECT_FLOAT_EQ(text.points[0].x, 125.0f);  // 70 px wide, centred in 300
        EXPECT_FLOAT_EQ(text.points[0].y, 22.0f);
    }
    // An overlay wider than the plot (50 characters of 7 px in 300) starts at its left edge.
    sink.clear();
    // Centring would put the 350 px text at 10 + (300 - 350) / 2 = -15, so the start is held to
    // the plot's left edge.
    draw_netcode_sparkline(sink, place, {1.0f, 2.0f}, 2.0f, std::string(50, 'x'));
    ASSERT_EQ(sink.count(DrawOp::Text), 1u);
    EXPECT_FLOAT_EQ(sink.of(DrawOp::Text).front().points.at(0).x, 10.0f);
}

}  // namespace
}  // namespace quor::editor
