// Settings of the live-match runtime lab: one moment of a live match (manager brain, broadcast camera,
// tactics and substitutions, the match tutorial). The default member values are the default preset. The
// record is also the lab's workspace group record: its field table names each setting's group key, read and
// write rules and editor hint (the "QUORLMRT1" snapshot keeps its own hand-written layout).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kLiveMatchRuntimePresetIds{
    "v3-derby-broadcast-live", "inside-goal-shake-celebration", "fl-v3-journal-owner-locked",
    "online-pause-tutorial-complete"};
/// The formations live tactics knows; the first is the fallback.
inline constexpr std::string_view kLiveMatchRuntimeFormations[] = {"4-3-3", "4-2-3-1", "4-4-2", "3-5-2", "5-3-2"};
/// The ids of the sixteen tutorial steps.
inline constexpr std::string_view kLiveMatchTutorialStepIds[] = {
    "move",         "sprint",         "dribble",         "short_pass",   "through_pass", "pressured_through_pass",
    "cross",        "corner_cross",   "cross_goal",      "shot",         "shot_on_target", "goal",
    "free_kick_goal", "penalty_goal", "one_on_one_goal", "beat_defender"};
/// The set-piece modes: none, free kick, corner, penalty.
inline constexpr int kLiveMatchSetPieceModes[] = {-1, 3, 4, 6};

/// The formation when live tactics knows it, else "4-3-3".
std::string normalize_live_match_formation(std::string_view formation);
/// The step id when it is one of the sixteen, else "beat_defender".
std::string normalize_tutorial_step_id(std::string_view step_id);

struct LiveMatchRuntimeConfig {
    std::string preset_id = "v3-derby-broadcast-live";
    std::int32_t ai_v3_mode = 2;  ///< 0 V2, 1 shadow V3, 2 active V3
    std::int32_t manager_brain_version = 3;
    std::int32_t match_step = 1800;
    std::int32_t last_evaluation_step = 1720;  ///< negative: none yet
    std::int32_t match_length_units = 5;       ///< units of 600 steps
    std::int32_t match_phase = 1;              ///< 2 is half time
    std::int32_t manager_aux = -1;
    bool manager_control_forced = false;
    bool v3_control_blocked = false;
    bool online_career_live = false;
    bool manager_control_suppressed = false;
    bool football_life_session = false;
    bool fl_journal_v3_permitted = true;
    bool half_time_talk_done = false;
    std::int32_t committed_plan_changes = 2;
    bool kickoff_intro_enabled = true;
    std::int32_t camera_phase = 1;  ///< 1 is the kick-off
    double kickoff_elapsed_s = 1.2;
    bool restart_cut_active = false;
    std::int32_t restart_kind = 0;
    double restart_elapsed_s = 0.0;
    bool real_broadcast_live = false;
    std::int32_t set_piece_mode = 3;  ///< 3 free kick, 4 corner, 6 penalty
    bool far_free_kick = false;
    bool set_piece_broadcast_override = false;
    bool goal_celebration_active = false;
    double celebration_elapsed_s = 0.0;
    double celebration_seed_a = 48.0;
    double celebration_seed_b = 1.5;
    bool inside_goal_replay_active = false;
    double goal_ball_speed = 12.0;
    double goal_ball_lateral = 1.2;
    bool net_shake_active = false;
    double net_shake_elapsed_s = 0.0;
    std::string formation = "4-3-3";
    std::int32_t plan_revision = 4;
    std::int32_t acknowledged_plan_revision = 4;
    std::int32_t substitutions_used = 1;
    bool w12_sub_board_enabled = true;
    std::int32_t board_queue_length = 2;
    std::int32_t board_off_number = 9;
    std::int32_t board_on_number = 19;
    bool fl_owner_sub_blocked = false;
    bool online_tactics_session = false;
    bool tactics_request_expired = false;
    bool tactics_player_present = true;
    std::string tutorial_step_id = "beat_defender";
    std::int32_t tutorial_completed_steps = 9;
    std::int32_t tutorial_skipped_steps = 0;
    std::int32_t tutorial_action_successes = 1;
    double movement_distance_m = 0.0;
    double sprint_value = 6.0;
    double stick_magnitude = 0.92;
    double defender_distance_m = 3.4;
    double separation_gained_m = 3.0;
    double shot_distance_m = 8.2;
    bool action_succeeded = true;
    bool goal_scored = false;
    bool parried_rebound_window = false;

    friend bool operator==(const LiveMatchRuntimeConfig&, const LiveMatchRuntimeConfig&) = default;
};

/// The rows the workspace group, the studio's pull and the lab page need, in record order; the group keys are
/// the web game's names. The group holds the formation and the tutorial step normalised, the substitutions and
/// the completed steps held to their ranges, and the plan revision as the config holds it (held to 1..9999).
inline constexpr Field<LiveMatchRuntimeConfig> kLiveMatchRuntimeConfigFields[] = {
    field<&LiveMatchRuntimeConfig::preset_id>("presetId")
        .in_group("presetId", word(kLiveMatchRuntimePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&LiveMatchRuntimeConfig::ai_v3_mode>("aiV3Mode")
        .in_group("aiV3Mode", truncated(0, 2))
        .in_payload()
        .edited(slider_hint("AI V3 Mode (0=V2, 1=Shadow, 2=Active)", "AI V3 Modu (0=V2, 1=Gölge, 2=Aktif)", 0, 2)),
    field<&LiveMatchRuntimeConfig::match_step>("matchStep").in_group("matchStep", truncated(0, 100000)).in_payload(),
    field<&LiveMatchRuntimeConfig::match_phase>("matchPhase")
        .in_group("matchPhase", truncated(0, 3))
        .in_payload()
        .edited(slider_hint("Match Phase (0..3)", "Maç Fazı (0..3)", 0, 3)),
    field<&LiveMatchRuntimeConfig::online_career_live>("onlineCareerLive")
        .in_group("onlineCareerLive", on_off())
        .in_payload(),
    field<&LiveMatchRuntimeConfig::football_life_session>("footballLifeSession")
        .in_group("zuzadereViviSession", on_off())
        .in_payload()
        .edited(check_box_hint("Zuzadere Vivi Session", "Zuzadere Vivi Oturumu")),
    field<&LiveMatchRuntimeConfig::real_broadcast_live>("realBroadcastLive")
        .in_group("realBroadcastLive", on_off())
        .in_payload()
        .edited(check_box_hint("Real Tele Broadcast Hard-Cut", "Gerçek Tele Yayın Kesmesi")),
    field<&LiveMatchRuntimeConfig::set_piece_mode>("setPieceMode")
        .in_group("setPieceMode", truncated_choice(kLiveMatchSetPieceModes))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::goal_celebration_active>("goalCelebrationActive")
        .in_group("goalCelebrationActive", on_off())
        .in_payload()
        .edited(check_box_hint("3-Stage Goal Celebration", "Gol Sevinci 3-Kademeli Reji")),
    field<&LiveMatchRuntimeConfig::inside_goal_replay_active>("insideGoalReplayActive")
        .in_group("insideGoalReplayActive", on_off())
        .in_payload()
        .edited(check_box_hint("Inside-Goal Replay & Net Shake", "Kale İçi Tekrar & Ağ Sarsıntısı")),
    field<&LiveMatchRuntimeConfig::formation>("formation")
        .in_group("formation", word(kLiveMatchRuntimeFormations), written_through(&normalize_live_match_formation))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::plan_revision>("planRevision")
        .in_group("planRevision", truncated(1, 9999), held_to_range())
        .in_payload(),
    field<&LiveMatchRuntimeConfig::substitutions_used>("substitutionsUsed")
        .in_group("substitutionsUsed", truncated(0, 5), held_to_range())
        .in_payload(),
    field<&LiveMatchRuntimeConfig::w12_sub_board_enabled>("w12SubBoardEnabled")
        .in_group("w12SubBoardEnabled", on_off())
        .in_payload()
        .edited(check_box_hint("W12 LED Sub Board Queue", "W12 LED Değişiklik Tabelası")),
    field<&LiveMatchRuntimeConfig::fl_owner_sub_blocked>("flOwnerSubBlocked")
        .in_group("flOwnerSubBlocked", on_off())
        .in_payload()
        .edited(check_box_hint("FL Owner Sub Protection", "FL Sahibi Değişiklik Kilidi")),
    field<&LiveMatchRuntimeConfig::tutorial_step_id>("tutorialStepId")
        .in_group("tutorialStepId", word(kLiveMatchTutorialStepIds), written_through(&normalize_tutorial_step_id))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::tutorial_completed_steps>("tutorialCompletedSteps")
        .in_group("tutorialCompletedSteps", truncated(0, 16), held_to_range())
        .in_payload()
        .edited(slider_hint("Completed Steps (0..16)", "Tamamlanan Adım (0..16)", 0, 16)),
    field<&LiveMatchRuntimeConfig::tutorial_action_successes>("tutorialActionSuccesses")
        .in_group("tutorialActionSuccesses", truncated(0, 3))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::parried_rebound_window>("parriedReboundWindow")
        .edited(check_box_hint("Parried Shot Rebound Window (1.4s)", "Kaleci Sekmesi Penceresi (1.4s)")),
};

}  // namespace quor::jov
