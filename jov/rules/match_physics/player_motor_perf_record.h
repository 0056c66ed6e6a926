// The player motor lab's workspace group record: the preset, the dribble pocket, the wished speed and turn, and what
// the lab showed of them (gait, pivot, the capsule duel, the carried ball, the frame budget), one member and one row
// each. The director keeps the settings among its own members; the steps below fill the record from it and give
// them back. The preset, dribble pocket and gait word lists stand here once.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quor::jov {

class PlayerMotorBallPerfDirector;

/// Preset ids; the first is the default.
inline constexpr std::array<std::string_view, 4> kPlayerMotorPresetIds = {
    "sprint-carry-arc", "close-control-pivot", "capsule-collision-duel", "frame-budget-120fps"};
/// The dribble pockets, in the lab's combo order.
inline constexpr std::array<std::string_view, 4> kPlayerDribbleModes = {"close", "normal", "sprint", "shield"};
/// The gaits a motor step reports.
inline constexpr std::string_view kPlayerGaits[] = {"idle", "walk", "jog", "run", "sprint"};

struct PlayerMotorPerfRecord {
    std::string preset_id = "sprint-carry-arc";
    std::string dribble_mode = "sprint";
    float target_speed_mps = 7.6f;
    float turn_angle_deg = 18.0f;
    std::string gait = "sprint";          ///< the motor step's gait
    bool pivot_active = false;            ///< the motor step pivoted
    bool capsule_separated = false;       ///< the duel's hard capsules separated
    float final_duel_distance_m = 0.73f;  ///< the duel's distance after the step
    float pocket_distance_m = 0.95f;      ///< the carried ball's pocket
    float ball_launch_speed_mps = 8.45f;  ///< the carried ball's launch speed
    float frame_p95_ms = 8.33f;           ///< the frame budget's P95, measured from the director's target
    bool meets120_fps_budget = true;      ///< the frame budget holds 120 FPS

    friend bool operator==(const PlayerMotorPerfRecord&, const PlayerMotorPerfRecord&) = default;
};

/// The record takes the director's preset, dribble pocket, speed and turn (narrowed to 32-bit floats); what it shows
/// stays. (The shown P95 becomes the director's target on the way back, and a target's P95 is not the target itself:
/// were the push to work the results out afresh, every push and pull would move it.)
void capture_player_motor_perf_record(const PlayerMotorBallPerfDirector& director, PlayerMotorPerfRecord& record);
/// The record takes what the lab shows: the motor step, duel, carry and frame budget evaluated afresh.
void capture_player_motor_perf_results(const PlayerMotorBallPerfDirector& director, PlayerMotorPerfRecord& record);
/// The director applies the record's preset, then takes its dribble pocket, speed and turn; the shown values (the
/// frame budget's P95 among them) are the director's to work out, and its P95 target stays the preset's.
void take_player_motor_perf_record(const PlayerMotorPerfRecord& record, PlayerMotorBallPerfDirector& director);

}  // namespace quor::jov
