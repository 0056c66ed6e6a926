// Settings of the match-loop lab: the tick loop and its presentation scheduler, the native lab runner and
// the pause menu, with the field table that drives the "QUORMLLP1" snapshot. The record is also the lab's
// workspace group record: the table's rows name each setting's group key, read rule and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace quor::jov
