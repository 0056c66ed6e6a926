// Settings of the match-loop lab: the tick loop and its presentation scheduler, the native lab runner and
// the pause menu, with the field table that drives the "QUORMLLP1" snapshot.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The match tick loop and the presented-frame scheduler. Times in milliseconds.
struct MllpTickLoopConfig {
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

    friend bool operator==(const MllpTickLoopConfig&, const MllpTickLoopConfig&) = default;
};

/// The native lab runner.
struct MllpLabRunnerConfig {
    std::string active_lab = "role-profile";
    bool role_profile_defensive = false;
    std::int32_t lab_attempts = 18;
    bool set_piece_left_team = true;
    std::string set_piece_kind = "corner";
    std::string gk_press_mode = "high";
    bool kit_lab_artificial = false;
    std::int32_t lab_year = 2027;
    std::int32_t lab_index = 4;

    friend bool operator==(const MllpLabRunnerConfig&, const MllpLabRunnerConfig&) = default;
};

/// The unified pause menu.
struct MllpPauseMenuConfig {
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

    friend bool operator==(const MllpPauseMenuConfig&, const MllpPauseMenuConfig&) = default;
};

/// The whole record. Its member defaults are the record default every preset and snapshot read starts from
/// (not the default preset, which changes a few scheduler and lab fields).
struct MatchLoopLabPauseConfig {
    std::string preset_id = "broadcast120-144hz-live";
    MllpTickLoopConfig tick_loop;
    MllpLabRunnerConfig lab_runner;
    MllpPauseMenuConfig pause_menu;

    friend bool operator==(const MatchLoopLabPauseConfig&, const MatchLoopLabPauseConfig&) = default;
};

/// Snapshot order of the record: texts, f64 and i32 in place, the booleans as bits of the flag word in
/// declaration order (bit 0 `football_life_authority` … bit 13 `split_section_open`).
inline constexpr Field<MatchLoopLabPauseConfig> kMllpConfigFields[] = {
    field<&MatchLoopLabPauseConfig::preset_id>("presetId"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::render_style>("renderStyle"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::graphics_profile>("graphicsProfile"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::compositor_delta_ms>("compositorDeltaMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::smoothed_elapsed_ms>("smoothedElapsedMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::fixed_frame_ms>("fixedFrameMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::time_scale>("timeScale"),
    flag_word<MatchLoopLabPauseConfig>(),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::football_life_authority>("footballLifeAuthority"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::online_lockstep_active>("onlineLockstepActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::instant_replay_active>("instantReplayActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::paused>("paused"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::status_dispatch_bypass>("statusDispatchBypass"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::status_dispatch_override>(
        "statusDispatchOverride"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::raf_probe_active>("rafProbeActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::scheduler_running>("schedulerRunning"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::role_profile_defensive>("roleProfileDefensive"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::set_piece_left_team>("setPieceLeftTeam"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::kit_lab_artificial>("kitLabArtificial"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::pause_menu_open>("pauseMenuOpen"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::gameplay_mutations_locked>(
        "gameplayMutationsLocked"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::split_section_open>("splitSectionOpen"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::lockstep_steps>("lockstepSteps"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::tick_count>("tickCount"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::max_fps>("maxFps"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::compositor_now_ms>("compositorNowMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::last_present_ms>("lastPresentMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::next_deadline_ms>("nextDeadlineMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::presentation_tokens>("presentationTokens"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::raf_interval_ms>("rafIntervalMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::raf_probe_ms>("rafProbeMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &MllpTickLoopConfig::high_refresh_confidence>(
        "highRefreshConfidence"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::active_lab>("activeLab"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::lab_attempts>("labAttempts"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::set_piece_kind>("setPieceKind"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::gk_press_mode>("gkPressMode"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::lab_year>("labYear"),
    field<&MatchLoopLabPauseConfig::lab_runner, &MllpLabRunnerConfig::lab_index>("labIndex"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::pause_context>("pauseContext"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::keyboard_mode>("keyboardMode"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::split_binding>("splitBinding"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::gamepad_device_id>("gamepadDeviceId"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::gamepad_status>("gamepadStatus"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::saved_replay_frames>("savedReplayFrames"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::replay_card_used>("replayCardUsed"),
    field<&MatchLoopLabPauseConfig::pause_menu, &MllpPauseMenuConfig::replay_card_capacity>("replayCardCapacity"),
};

}  // namespace quor::jov
