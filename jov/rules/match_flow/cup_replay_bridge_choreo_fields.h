// The field rows of the cup replay bridge choreo lab's settings record (`cup_replay_bridge_choreo_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need, in record order; the group keys are
/// the web game's names. The group holds the cup size, human count and sliding version normalised, the rating
/// and cut style held to their ranges.
inline constexpr Field<CupReplayBridgeChoreoConfig> kCupReplayBridgeChoreoConfigFields[] = {
    field<&CupReplayBridgeChoreoConfig::preset_id>("presetId")
        .in_group(word(kCupReplayBridgeChoreoPresetIds))
        .taken_by_preset(),
    field<&CupReplayBridgeChoreoConfig::cup_team_count>("cupTeamCount")
        .in_group(truncated_choice(kCupTeamCounts), written_through(&normalize_cup_team_count)),
    // the page picks the row as "humanPlayerCount"
    field<&CupReplayBridgeChoreoConfig::human_player_count>("humanPlayerCount")
        .in_group("cupHumanCount", truncated(1, 4), written_through(&normalize_cup_human_count))
        .edited(slider_hint("Human players (1-4)", "Insan Oyuncu (1-4)", 1, 4)),
    field<&CupReplayBridgeChoreoConfig::max_gamepad_count>("maxGamepadCount")
        .edited(slider_hint("Max gamepads (1-4)", "Maks Gamepad (1-4)", 1, 4)),
    field<&CupReplayBridgeChoreoConfig::competition_format>("cupPreviewMode")
        .in_group(word(kCupCompetitionFormats)),
    field<&CupReplayBridgeChoreoConfig::p1_team_rating>("p1TeamRating")
        .in_group("cupFeaturedRating", truncated(1, 100), held_to_range())  // the page picks the row as "p1TeamRating"
        .edited(slider_hint("P1 team rating (1-100)", "P1 Takim Gucu (1-100)", 1, 100)),
    field<&CupReplayBridgeChoreoConfig::stinger_mode>("replayStingerMode").in_group(word(kRestartStingerModes)),
    field<&CupReplayBridgeChoreoConfig::position_stop_curtain>("positionStopCurtain")
        .edited(check_box_hint("Position stop curtain", "Pozisyon Durdurma Perdesi")),
    field<&CupReplayBridgeChoreoConfig::foul_replay_enabled>("foulReplayEnabled")
        .in_group("replayFoulEnabled", on_off())  // the page picks the row as "foulReplayEnabled"
        .edited(check_box_hint("Foul replay", "Faul Tekrari")),
    field<&CupReplayBridgeChoreoConfig::halftime_card_enabled>("halftimeCardEnabled")
        .in_group("replayHalftimeEnabled", on_off())  // the page picks the row as "halftimeCardEnabled"
        .edited(check_box_hint("Half-time card", "Devre Arasi Karti")),
    field<&CupReplayBridgeChoreoConfig::halftime_qa_override>("halftimeQaOverride")
        .edited(check_box_hint("QA half-time card override", "QA Devre Karti Override")),
    field<&CupReplayBridgeChoreoConfig::restart_cut_style>("replayCutStyle")
        .in_group(truncated(0, 2), held_to_range()),
    field<&CupReplayBridgeChoreoConfig::online_lockstep_lock>("onlineLockstepLock")
        .in_group("bridgeOnlineLockstep", on_off())  // the page picks the row as "onlineLockstepLock"
        .edited(check_box_hint("Online lockstep lock", "Online Lockstep Kilidi")),
    field<&CupReplayBridgeChoreoConfig::fl_authority_lock>("flAuthorityLock")
        .in_group("bridgeFlAuthority", on_off())  // the page picks the row as "flAuthorityLock"
        .edited(check_box_hint("FL authority lock", "FL Otorite Kilidi")),
    field<&CupReplayBridgeChoreoConfig::joint_tuning_active>("jointTuningActive")
        .in_group("bridgeJointTuning", on_off())  // the page picks the row as "jointTuningActive"
        .edited(check_box_hint("Joint tuning active", "Eklem Tuning Aktif")),
    field<&CupReplayBridgeChoreoConfig::tuning_preview_bypass>("tuningPreviewBypass")
        .edited(check_box_hint("Tuning preview bypass", "Tuning Onizleme Bypass")),
    // the page picks the row as "slidingTackleVersion"
    field<&CupReplayBridgeChoreoConfig::sliding_tackle_version>("slidingTackleVersion")
        .in_group("bridgeSlidingVersion", truncated_choice(kSlidingTackleVersions),
                  written_through(&normalize_sliding_tackle_version))
        .edited(slider_hint("Sliding tackle version (1-2)", "Kayarak Mud. Surumu (1-2)", 1, 2)),
    field<&CupReplayBridgeChoreoConfig::choreo_phase_disabled>("choreoPhaseDisabled")
        .in_group(on_off())
        .edited(check_box_hint("Phase disabled (0.0001s)", "Faz Devre Disi (0.0001s)")),
    field<&CupReplayBridgeChoreoConfig::choreo_end_frame>("choreoEndFrame")
        .edited(slider_hint("Choreography end frame", "Koreografi Bitis Karesi", 1, 120)),
    field<&CupReplayBridgeChoreoConfig::choreo_ease>("choreoEase").in_group(word(kChoreoRunnerEases)),
    field<&CupReplayBridgeChoreoConfig::choreo_ball_mode>("choreoBallMode")
        .in_group(word(kChoreoRunnerBallModes)),
    field<&CupReplayBridgeChoreoConfig::choreo_left_foot_mirror>("choreoLeftFootMirror")
        .in_group(on_off()),
};

/// The lab's group in the workspace document.
inline constexpr auto kCupReplayBridgeChoreoGroup = document_group<kCupReplayBridgeChoreoConfigFields>("cupReplayBridgeChoreo");

}  // namespace quor::jov
