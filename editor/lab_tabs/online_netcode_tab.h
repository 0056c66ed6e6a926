// The netcode, latency and lobby tab (sub-tab 20): lockstep bursts under network impairment with their round-trip
// plot and grade, the snapshot loopback test, the online lobby's scope, control and side, the online tactical
// pause machine, the push of the settings to the running game and the game's latency probe and online lobby.
// Every report goes to the studio's shared status line. Its page is built as data (editor/lab_tabs/lab_page.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/online_netcode_lab.h"

namespace quor {
class NetSnapshotPacker;
}
namespace quor::editor {
class DrawSink;
}
namespace quor::jov {
class LockstepNetcodeSimulator;
class OnlineTacticalPauseDirector;
struct LockstepBurstReport;
struct NetImpairmentConfig;
struct NetImpairmentPreset;
struct OnlineNetcodeWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

inline constexpr std::uint32_t kNetcodeBurstSeed = 2027065;
inline constexpr int kNetcodeBurstFrames = 250;

/// What the tab edits and drives.
struct NetcodeLab {
    jov::OnlineNetcodeWorkspaceSnapshot& snapshot;
    jov::LockstepNetcodeSimulator& simulator;
    jov::OnlineTacticalPauseDirector& pause;
    const std::uint32_t& revision;  ///< the workspace revision, read after a save
};

/// The burst settings of the snapshot with the seed.
jov::NetImpairmentConfig netcode_burst_config(const jov::OnlineNetcodeWorkspaceSnapshot& snapshot, std::uint32_t seed);
/// Takes the preset's values and runs a burst with the fixed seed; "✓ Simulated network preset: <label> (time)".
lab::LabStatus press_netcode_preset(NetcodeLab& lab, const jov::NetImpairmentPreset& preset, Language lang);
/// After a control moved: an impairment control makes the preset "custom"; one burst with the fixed seed.
void netcode_control_changed(NetcodeLab& lab, bool impairment_control);
/// A burst seeded with the fixed seed plus the frame counter, which then moves on by 250; not ok when Critical.
lab::LabStatus run_netcode_burst(NetcodeLab& lab, NetcodeTabState& tab, Language lang);
/// The loopback report from the packer; not ok when it rejected a packet.
lab::LabStatus netcode_loopback_status(const NetSnapshotPacker& packer, Language lang);
/// The input delay slider's display: "3 (60ms)" for 3.
std::string input_delay_format(int frames);
/// The grade line of the last burst, coloured by its median round trip (below 100, below 200, else).
lab::StatusLine netcode_grade_line(const jov::LockstepBurstReport& report, Language lang);
/// "Pause Phase: idle · Left: Home 3/3 · Away 3/3 · Timer: 0.0s".
std::string netcode_pause_line(const jov::OnlineTacticalPauseDirector& pause, Language lang);
/// "✓ OK (59392 B)" in green below 59 KiB, else "✗ >60KB (60416 B)" in red.
lab::StatusLine netcode_payload_line(int kib);
/// The lobby button's label, in square brackets while its value is chosen.
std::string lobby_label(std::string_view label, bool chosen);
/// The pause side: 1 for "away", else 0.
int netcode_pause_side(const jov::OnlineNetcodeWorkspaceSnapshot& snapshot);
lab::LabStatus request_netcode_pause(NetcodeLab& lab, Language lang);
/// Commits both sides' tactics of the payload size; ok when either was accepted.
lab::LabStatus commit_netcode_tactics(NetcodeLab& lab, int payload_kib, Language lang);
/// The "apply_online_netcode" payload: the snapshot's ten fields.
std::string netcode_payload(const jov::OnlineNetcodeWorkspaceSnapshot& snapshot);
/// Saves the workspace and queues "apply_online_netcode" whatever the save did; "✓ Pushed netcode config live (…)"
/// or "✗ Workspace write failed", and " · command not queued" when the queue refused it.
lab::LabStatus push_netcode_live(NetcodeLab& lab, const lab::LabLiveLink& link, Language lang);
/// Sets the target screen ("latency" or "career-online"), saves, queues "open_online_netcode_screen" and opens the
/// screen's route; "✓ Opened latency lab: <route> (time)" or "✓ Opened Online Career lobby: …".
lab::LabStatus open_netcode_screen(NetcodeLab& lab, const lab::LabLiveLink& link, std::string_view target,
                                   Language lang);

/// The round-trip plot of the last burst: the frame, the samples as one line scaled from 0 to the larger of 1.15 × the
/// maximum and 120 ms, and the overlay text centred at the top (from the left edge when wider than the plot); nothing
/// for a burst without samples.
void draw_netcode_sparkline(DrawSink& sink, const lab::CanvasPlace& place, const std::vector<float>& samples,
                            float max_ms, std::string_view overlay);
/// The page (header: the lab's name): the lockstep section (presets, impairment controls, the burst and loopback
/// buttons, the plot, the grade and the peer limits) and the lobby and pause section, then the push and the two
/// screens as actions; every report goes to the studio's status line through `report`.
lab::LabPage netcode_page(NetcodeLab lab, NetcodeTabState& tab, const lab::LabLiveLink& link,
                          std::function<void(const lab::LabStatus&)> report, std::function<void()> loopback,
                          Language lang);

}  // namespace quor::editor
