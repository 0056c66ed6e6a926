// Settings of the cup, replay, bridge and choreography lab: cup setup, restart and replay presentation, the
// engine/visual bridge and the choreography runner. The default member values are the default preset. The
// record is also the lab's workspace group record: its field table names each setting's group key, read and
// write rules and editor hint (the "CRBC1" snapshot keeps its own hand-written layout of three flag words).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kCupReplayBridgeChoreoPresetIds{
    "cup-replay-bridge-choreo-ok", "cup-32-pad-limit-online-lockstep-blocked",
    "cup-groups-fl-authority-stinger-off-choreo-disabled", "cup-league-14w-qa-halftime-override-choreo-explicit"};
/// The cup sizes, smallest first: each doubles the one before.
inline constexpr int kCupTeamCounts[] = {4, 8, 16, 32};
inline constexpr std::string_view kCupCompetitionFormats[] = {"bracket", "groups", "league"};
inline constexpr std::string_view kRestartStingerModes[] = {"off", "auto", "curtain"};
inline constexpr int kSlidingTackleVersions[] = {1, 2};
inline constexpr std::string_view kChoreoRunnerEases[] = {"out", "linear", "smooth"};
inline constexpr std::string_view kChoreoRunnerBallModes[] = {"free",   "head",   "hands",  "chest",  "ground",
                                                              "hand_r", "hand_l", "foot_r", "foot_l", "both_hands"};

/// True for one of the cup sizes.
constexpr bool is_cup_team_count(std::int32_t n) {
    for (const int count : kCupTeamCounts)
        if (count == n) return true;
    return false;
}
/// The count when it is a cup size, else 8.
constexpr std::int32_t normalize_cup_team_count(std::int32_t n) { return is_cup_team_count(n) ? n : 8; }
/// 1..4 as it is, anything else 1.
constexpr std::int32_t normalize_cup_human_count(std::int32_t n) { return n >= 1 && n <= 4 ? n : 1; }
/// 2 stays 2, anything else is 1.
constexpr std::int32_t normalize_sliding_tackle_version(std::int32_t v) { return v == 2 ? 2 : 1; }

struct CupReplayBridgeChoreoConfig {
    std::string preset_id = "cup-replay-bridge-choreo-ok";
    std::int32_t cup_team_count = 16;  ///< valid 4, 8, 16, 32
    std::int32_t human_player_count = 2;
    std::int32_t max_gamepad_count = 4;
    std::int32_t available_team_count = 24;
    std::int32_t selected_team_count = 16;
    std::string competition_format = "bracket";  ///< "bracket", "league" or "groups"
    std::int32_t p1_team_rating = 87;
    std::string stinger_mode = "auto";  ///< "auto", "curtain" or "off"
    bool restart_transition_enabled = true;
    bool position_stop_curtain = true;
    bool foul_replay_enabled = true;
    bool foul_replay_requested = true;
    std::int32_t foul_event_code = 0;  ///< 6 asks for a replay
    bool halftime_card_enabled = true;
    bool halftime_overridable_suppress = false;
    bool halftime_qa_override = false;
    bool halftime_suppress_flag_1 = false;
    bool halftime_suppress_flag_2 = false;
    bool halftime_suppress_flag_3 = false;
    std::int32_t halftime_suppress_count = 0;
    std::int32_t restart_cut_style = 1;
    std::int32_t banner_duration_ms = 1800;
    bool online_lockstep_lock = false;
    bool fl_authority_lock = false;
    bool online_career_requested = false;
    bool online_career_authorised = false;
    bool online_career_blocked = true;
    bool joint_tuning_active = true;
    bool tuning_preview_bypass = false;
    std::int32_t sliding_tackle_version = 2;
    double engine_speed_scale = 1.5;
    double fixed_frame_ms = 16.6667;
    bool local_seat_hud_enabled = true;
    bool local_multi_seat = true;
    double possession_percent = 58.5;
    std::int32_t rng_draw_count = 420;
    std::int32_t rng_seed = 918273;
    bool choreo_phase_disabled = false;
    bool choreo_explicit_duration = false;
    double choreo_duration_sec = 0.0;
    std::int32_t choreo_start_frame = 0;
    std::int32_t choreo_end_frame = 45;
    std::int32_t choreo_fps = 30;  ///< 0 or less means 30
    double choreo_playback_speed = 1.5;
    std::string choreo_ease = "smooth";  ///< "linear", "out" or "smooth"
    double choreo_progress = 0.5;
    std::string choreo_ball_mode = "hand_r";
    std::string choreo_element_id = "player2";
    std::string choreo_element_kind;  ///< empty: derived from the id
    double choreo_player_y = 0.35;
    double choreo_move_side = 0.6;
    bool choreo_left_foot_mirror = false;
    bool choreo_def_local_storage = false;
    bool choreo_def_server = true;
    bool choreo_def_builtin = true;

    friend bool operator==(const CupReplayBridgeChoreoConfig&, const CupReplayBridgeChoreoConfig&) = default;
};

}  // namespace quor::jov
