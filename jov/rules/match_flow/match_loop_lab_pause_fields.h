// The field rows of the match loop lab pause lab's settings record (`match_loop_lab_pause_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_flow/match_loop_lab_pause_config.h"

namespace quor::jov {

/// Snapshot order of the record: texts, f64 and i32 in place, the booleans as bits of the flag word in
/// declaration order (bit 0 `football_life_authority` … bit 13 `split_section_open`). The group holds every value
/// as the config holds it, the fixed frame as its whole milliseconds; the page's check boxes, combos and two
/// sliders come from the hints.
inline constexpr Field<MatchLoopLabPauseConfig> kMatchLoopLabPauseConfigFields[] = {
    field<&MatchLoopLabPauseConfig::preset_id>("presetId")
        .in_group(word(kMatchLoopLabPausePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::render_style>("renderStyle")
        .in_group(word(kMatchLoopRenderStyles))
        .in_payload()
        .edited(combo_hint("Render Style", "Render Style", 0)),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::graphics_profile>("graphicsProfile")
        .in_group(word(kMatchLoopGraphicsProfiles))
        .in_payload()
        .edited(combo_hint("Graphics Profile", "Graphics Profile", 4)),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::compositor_delta_ms>("compositorDeltaMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::smoothed_elapsed_ms>("smoothedElapsedMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::fixed_frame_ms>("fixedFrameMs")
        .in_group(truncated_double(0, 50)),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::time_scale>("timeScale"),
    flag_word<MatchLoopLabPauseConfig>(),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::football_life_authority>("footballLifeAuthority")
        .in_group("zuzadereViviAuthority", on_off())  // the page picks the row as "footballLifeAuthority"
        .edited(check_box_hint("Zuzadere Vivi Authority Active", "Zuzadere Vivi Authority Active")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::online_lockstep_active>("onlineLockstepActive")
        .in_group(on_off())
        .edited(check_box_hint("Online Lockstep Active", "Online Lockstep Active")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::instant_replay_active>("instantReplayActive")
        .in_group(on_off())
        .edited(check_box_hint("Instant Replay Active", "Instant Replay Active")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::paused>("paused")
        .in_group(on_off())
        .edited(check_box_hint("Match Paused", "Match Paused")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::status_dispatch_bypass>("statusDispatchBypass"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::status_dispatch_override>(
        "statusDispatchOverride"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_probe_active>("rafProbeActive"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::scheduler_running>("schedulerRunning"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::role_profile_defensive>("roleProfileDefensive")
        .in_group(on_off())
        .edited(check_box_hint("Role Profile Defensive Lab", "Role Profile Defensive Lab")),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::set_piece_left_team>("setPieceLeftTeam"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::kit_lab_artificial>("kitLabArtificial")
        .in_group(on_off())
        .edited(check_box_hint("Kit Lab Artificial Turf (Plain)", "Kit Lab Artificial Turf (Plain)")),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::pause_menu_open>("pauseMenuOpen")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Pause Menu Open", "Pause Menu Open")),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gameplay_mutations_locked>("gameplayMutationsLocked")
        .in_group(on_off())
        .edited(check_box_hint("Gameplay Mutations Locked (FL/Train)", "Gameplay Mutations Locked (FL/Train)")),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::split_section_open>("splitSectionOpen"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::lockstep_steps>("lockstepSteps"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::tick_count>("tickCount"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::max_fps>("maxFps")
        .in_group(truncated_choice(kMatchLoopMaxFpsCaps))
        .in_payload()
        .edited(combo_hint("Max FPS Cap", "Max FPS Cap")),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::compositor_now_ms>("compositorNowMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::last_present_ms>("lastPresentMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::next_deadline_ms>("nextDeadlineMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::presentation_tokens>("presentationTokens"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_interval_ms>("rafIntervalMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::raf_probe_ms>("rafProbeMs"),
    field<&MatchLoopLabPauseConfig::tick_loop, &TickLoopConfig::high_refresh_confidence>("highRefreshConfidence")
        .in_group(truncated(0, 8)),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::active_lab>("activeLab")
        .in_group(word(kMatchLoopNativeLabs))
        .in_payload()
        .edited(combo_hint("Active Native Lab", "Active Native Lab", 2)),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_attempts>("labAttempts"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::set_piece_kind>("setPieceKind"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::gk_press_mode>("gkPressMode"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_year>("labYear"),
    field<&MatchLoopLabPauseConfig::lab_runner, &LabRunnerConfig::lab_index>("labIndex"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::pause_context>("pauseContext"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::keyboard_mode>("keyboardMode")
        .in_group(word(kMatchLoopKeyboardModes))
        .in_payload()
        .edited(combo_hint("Keyboard Mode", "Keyboard Mode", 0)),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::split_binding>("splitBinding"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gamepad_device_id>("gamepadDeviceId"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::gamepad_status>("gamepadStatus"),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::saved_replay_frames>("savedReplayFrames")
        .in_group(truncated(0, 1800))
        .edited(slider_hint("Saved Replay Frames", "Saved Replay Frames", 0, 1800)),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::replay_card_used>("replayCardUsed")
        .in_group(truncated(0, 12))
        .edited(slider_hint("Replay Card Used", "Replay Card Used", 0, 12)),
    field<&MatchLoopLabPauseConfig::pause_menu, &PauseMenuConfig::replay_card_capacity>("replayCardCapacity"),
};

/// The lab's group in the workspace document.
inline constexpr auto kMatchLoopLabPauseGroup = document_group<kMatchLoopLabPauseConfigFields>("matchLoopLabPause");

}  // namespace quor::jov
