// Settings of the match-loop lab: the tick loop and its presentation scheduler, the native lab runner and
// the pause menu, with the field table that drives the "QUORMLLP1" snapshot. The record is also the lab's
// workspace group record: the table's rows name each setting's group key, read rule and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kMatchLoopLabPausePresetIds{
    "broadcast120-144hz-live", "fl-authority-lockstep-pause", "native-role-profile-ab-lab",
    "kit-lab-split-keyboard-replay"};
inline constexpr std::string_view kMatchLoopRenderStyles[] = {"classic", "broadcast2027"};
inline constexpr std::string_view kMatchLoopGraphicsProfiles[] = {"low", "normal", "high", "ultra", "broadcast120"};
/// The native labs the runner knows.
inline constexpr std::string_view kMatchLoopNativeLabs[] = {"set-piece", "tactical-phase", "role-profile",
                                                            "goalkeeper-press", "kit-lab"};
inline constexpr std::string_view kMatchLoopKeyboardModes[] = {"single", "split"};
/// The frame-rate caps (0: none).
inline constexpr int kMatchLoopMaxFpsCaps[] = {0, 30, 60, 90, 120};

/// The match tick loop and the presented-frame scheduler. Times in milliseconds.
struct TickLoopConfig {
    std::string render_style = "broadcast2027";
    std::string graphics_profile = "broadcast120";
    double compositor_delta_ms = 8.33;
    double smoothed_elapsed_ms = 16.67;
    double fixed_frame_ms = 0.0;
    double time_scale = 1.0;
    bool football_life_authority = false;
    bool online_lockstep_active = false;
    std::int32_t lockstep_steps = 1;
    bool instant_replay_active = false;
    bool paused = false;
    bool status_dispatch_bypass = false;
    bool status_dispatch_override = false;
    std::int32_t tick_count = 100;
    std::int32_t max_fps = 120;
    double compositor_now_ms = 1008.33;
    double last_present_ms = 1000.0;
    double next_deadline_ms = 1008.33;
    double presentation_tokens = 0.25;
    double raf_interval_ms = 6.94;
    double raf_probe_ms = 12.0;
    std::int32_t high_refresh_confidence = 3;
    bool raf_probe_active = true;
    bool scheduler_running = true;

    friend bool operator==(const TickLoopConfig&, const TickLoopConfig&) = default;
};

/// The native lab runner.
struct LabRunnerConfig {
    std::string active_lab = "role-profile";
    bool role_profile_defensive = false;
    std::int32_t lab_attempts = 18;
    bool set_piece_left_team = true;
    std::string set_piece_kind = "corner";
    std::string gk_press_mode = "high";
    bool kit_lab_artificial = false;
    std::int32_t lab_year = 2027;
    std::int32_t lab_index = 4;

    friend bool operator==(const LabRunnerConfig&, const LabRunnerConfig&) = default;
};

/// The unified pause menu.
struct PauseMenuConfig {
    bool pause_menu_open = false;
    bool gameplay_mutations_locked = false;
    std::string pause_context = "none";
    std::string keyboard_mode = "single";
    bool split_section_open = false;
    std::string split_binding;
    std::string gamepad_device_id = "DualSense Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 0ce6)";
    std::string gamepad_status = "connected";
    std::int32_t saved_replay_frames = 640;
    std::int32_t replay_card_used = 4;
    std::int32_t replay_card_capacity = 12;

    friend bool operator==(const PauseMenuConfig&, const PauseMenuConfig&) = default;
};

/// The whole record. Its member defaults are the record default every preset and snapshot read starts from
/// (not the default preset, which changes a few scheduler and lab fields).
struct MatchLoopLabPauseConfig {
    std::string preset_id = "broadcast120-144hz-live";
    TickLoopConfig tick_loop;
    LabRunnerConfig lab_runner;
    PauseMenuConfig pause_menu;

    friend bool operator==(const MatchLoopLabPauseConfig&, const MatchLoopLabPauseConfig&) = default;
};

/// Snapshot order of the record: texts, f64 and i32 in place, the booleans as bits of the flag word in
/// declaration order (bit 0 `football_life_authority` … bit 13 `split_section_open`). The group holds every value
/// as the config holds it, the fixed frame as its whole milliseconds; the page's check boxes, combos and two
/// sliders come from the hints.
inline constexpr Field<MatchLoopLabPauseConfig> kMatchLoopLabPauseConfigFields[] = {
    field<&MatchLoopLabPauseConfig::preset_id>("presetId")
        .in_group("presetId", word(kMatchLoopLabPausePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::render_style>("renderStyle")
        .in_group("renderStyle", word(kMatchLoopRenderStyles))
        .in_payload()
        .edited(combo_hint("Render Style", "Render Style", 0)),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::graphics_profile>("graphicsProfile")
        .in_group("graphicsProfile", word(kMatchLoopGraphicsProfiles))
        .in_payload()
        .edited(combo_hint("Graphics Profile", "Graphics Profile", 4)),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::compositor_delta_ms>("compositorDeltaMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::smoothed_elapsed_ms>("smoothedElapsedMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::fixed_frame_ms>("fixedFrameMs")
        .in_group("fixedFrameMs", truncated_double(0, 50)),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::time_scale>("timeScale"),
    flag_word<MatchLoopLabPauseConfig>(),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::football_life_authority>("footballLifeAuthority")
        .in_group("zuzadereViviAuthority", on_off())
        .edited(check_box_hint("Zuzadere Vivi Authority Active", "Zuzadere Vivi Authority Active")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::online_lockstep_active>("onlineLockstepActive")
        .in_group("onlineLockstepActive", on_off())
        .edited(check_box_hint("Online Lockstep Active", "Online Lockstep Active")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::instant_replay_active>("instantReplayActive")
        .in_group("instantReplayActive", on_off())
        .edited(check_box_hint("Instant Replay Active", "Instant Replay Active")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::paused>("paused")
        .in_group("paused", on_off())
        .edited(check_box_hint("Match Paused", "Match Paused")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::status_dispatch_bypass>("statusDispatchBypass"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::status_dispatch_override>(
        "statusDispatchOverride"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_probe_active>("rafProbeActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::scheduler_running>("schedulerRunning"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::role_profile_defensive>("roleProfileDefensive")
        .in_group("roleProfileDefensive", on_off())
        .edited(check_box_hint("Role Profile Defensive Lab", "Role Profile Defensive Lab")),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::set_piece_left_team>("setPieceLeftTeam"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::kit_lab_artificial>("kitLabArtificial")
        .in_group("kitLabArtificial", on_off())
        .edited(check_box_hint("Kit Lab Artificial Turf (Plain)", "Kit Lab Artificial Turf (Plain)")),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::pause_menu_open>("pauseMenuOpen")
        .in_group("pauseMenuOpen", on_off())
        .in_payload()
        .edited(check_box_hint("Pause Menu Open", "Pause Menu Open")),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gameplay_mutations_locked>("gameplayMutationsLocked")
        .in_group("gameplayMutationsLocked", on_off())
        .edited(check_box_hint("Gameplay Mutations Locked (FL/Train)", "Gameplay Mutations Locked (FL/Train)")),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::split_section_open>("splitSectionOpen"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::lockstep_steps>("lockstepSteps"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::tick_count>("tickCount"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::max_fps>("maxFps")
        .in_group("maxFps", truncated_choice(kMatchLoopMaxFpsCaps))
        .in_payload(),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::compositor_now_ms>("compositorNowMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::last_present_ms>("lastPresentMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::next_deadline_ms>("nextDeadlineMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::presentation_tokens>("presentationTokens"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_interval_ms>("rafIntervalMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_probe_ms>("rafProbeMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::high_refresh_confidence>("highRefreshConfidence")
        .in_group("highRefreshConfidence", truncated(0, 8)),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::active_lab>("activeLab")
        .in_group("activeLab", word(kMatchLoopNativeLabs))
        .in_payload()
        .edited(combo_hint("Active Native Lab", "Active Native Lab", 2)),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_attempts>("labAttempts"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::set_piece_kind>("setPieceKind"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::gk_press_mode>("gkPressMode"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_year>("labYear"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_index>("labIndex"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::pause_context>("pauseContext"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::keyboard_mode>("keyboardMode")
        .in_group("keyboardMode", word(kMatchLoopKeyboardModes))
        .in_payload()
        .edited(combo_hint("Keyboard Mode", "Keyboard Mode", 0)),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::split_binding>("splitBinding"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gamepad_device_id>("gamepadDeviceId"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gamepad_status>("gamepadStatus"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::saved_replay_frames>("savedReplayFrames")
        .in_group("savedReplayFrames", truncated(0, 1800))
        .edited(slider_hint("Saved Replay Frames", "Saved Replay Frames", 0, 1800)),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::replay_card_used>("replayCardUsed")
        .in_group("replayCardUsed", truncated(0, 12))
        .edited(slider_hint("Replay Card Used", "Replay Card Used", 0, 12)),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::replay_card_capacity>("replayCardCapacity"),
};

}  // namespace quor::jov
