// Settings of the match-loop lab: the tick loop and its presentation scheduler, the native lab runner and
// the pause menu, with the field table that drives the "QUORMLLP1" snapshot.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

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
/// declaration order (bit 0 `football_life_authority` … bit 13 `split_section_open`).
inline constexpr Field<MatchLoopLabPauseConfig> kMatchLoopLabPauseConfigFields[] = {
    field<&MatchLoopLabPauseConfig::preset_id>("presetId"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::render_style>("renderStyle"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::graphics_profile>("graphicsProfile"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::compositor_delta_ms>("compositorDeltaMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::smoothed_elapsed_ms>("smoothedElapsedMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::fixed_frame_ms>("fixedFrameMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::time_scale>("timeScale"),
    flag_word<MatchLoopLabPauseConfig>(),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::football_life_authority>("footballLifeAuthority"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::online_lockstep_active>("onlineLockstepActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::instant_replay_active>("instantReplayActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::paused>("paused"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::status_dispatch_bypass>("statusDispatchBypass"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::status_dispatch_override>(
        "statusDispatchOverride"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_probe_active>("rafProbeActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::scheduler_running>("schedulerRunning"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::role_profile_defensive>("roleProfileDefensive"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::set_piece_left_team>("setPieceLeftTeam"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::kit_lab_artificial>("kitLabArtificial"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::pause_menu_open>("pauseMenuOpen"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gameplay_mutations_locked>(
        "gameplayMutationsLocked"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::split_section_open>("splitSectionOpen"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::lockstep_steps>("lockstepSteps"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::tick_count>("tickCount"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::max_fps>("maxFps"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::compositor_now_ms>("compositorNowMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::last_present_ms>("lastPresentMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::next_deadline_ms>("nextDeadlineMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::presentation_tokens>("presentationTokens"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_interval_ms>("rafIntervalMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_probe_ms>("rafProbeMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::high_refresh_confidence>(
        "highRefreshConfidence"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::active_lab>("activeLab"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_attempts>("labAttempts"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::set_piece_kind>("setPieceKind"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::gk_press_mode>("gkPressMode"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_year>("labYear"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_index>("labIndex"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::pause_context>("pauseContext"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::keyboard_mode>("keyboardMode"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::split_binding>("splitBinding"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gamepad_device_id>("gamepadDeviceId"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gamepad_status>("gamepadStatus"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::saved_replay_frames>("savedReplayFrames"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::replay_card_used>("replayCardUsed"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::replay_card_capacity>("replayCardCapacity"),
};

}  // namespace quor::jov
