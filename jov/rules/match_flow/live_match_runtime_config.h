// Settings of the live-match runtime lab: one moment of a live match (manager brain, broadcast camera,
// tactics and substitutions, the match tutorial). The default member values are the default preset.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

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
