// Settings of the live-match runtime lab: one moment of a live match (manager brain, broadcast camera,
// tactics and substitutions, the match tutorial). The default member values are the default preset. The
// record is also the lab's workspace group record: its field table names each setting's group key, read and
// write rules and editor hint (the "QUORLMRT1" snapshot keeps its own hand-written layout).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace quor::jov
