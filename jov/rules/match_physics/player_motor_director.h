// Director of the "PlayerMotor V1" lab: one motor step, one collision duel, a ball carry rendezvous and
// a frame-budget probe from a small configuration.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_physics/ball_roll_frame_budget.h"
#include "jov/rules/match_physics/player_motor.h"
#include "jov/rules/match_physics/player_motor_perf_record.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the player motor preview entities.
inline constexpr std::string_view kPlayerMotorTag = "JovPlayerMotor3D";

/// The ball carry of the configured rendezvous.
struct BallRendezvousReport {
    std::string pocket_mode;                 ///< copy of the dribble mode
    double pocket_distance_m = 0.0;
    double contact_interval_sec = 0.0;       ///< the interval actually used
    double required_launch_speed_mps = 0.0;
    double predicted_travel_m = 0.0;
    double final_ball_speed_mps = 0.0;       ///< after the ten-step check roll
    std::array<double, 4> path_x_m{};        ///< ball-carry arc points
    std::array<double, 4> path_z_m{};
};

/// The player motor, ball and frame-budget lab. Its settings are its members; a new director holds the
/// "sprint-carry-arc" preset and the default acceptance run id. A preset is a whole director value.
class PlayerMotorBallPerfDirector {
public:
    std::string preset_id{kPlayerMotorPresetIds[0]};
    std::string dribble_mode = "sprint";       ///< "close", "normal", "sprint", "shield" (any text accepted)
    double target_speed_mps = 7.6;
    double turn_angle_deg = 18.0;              ///< wished heading, and the sweep of the carry arc
    double opponent_distance_m = 0.72;
    double opponent_mass_ratio = 1.0;          ///< used held to [0.25, 3]
    double rendezvous_distance_m = 3.1;        ///< used held to [0.3, 12]
    double contact_interval_sec = 0.42;        ///< used held to [0.22, 0.62]
    double target_p95_frame_ms = 8.33;         ///< used held to [4, 20]
    std::string acceptance_run_id = "7a3e4c21-9b1f-4d8a-a6c0-1f2e3d4c5b6a";  ///< never changed by a preset

    /// Sets every field but the run id from a preset; an unknown id returns false and changes nothing.
    bool apply_preset(std::string_view id);
    /// One 0.05 s step of body 9 towards the configured turn and speed.
    PlayerMotorStepReport evaluate_motor_kinematics() const;
    /// Body 9 at the origin against body 4 at the opponent distance.
    PlayerCollisionReport evaluate_collision_duel() const;
    /// Launch speed, travel, carry arc and check roll of the configured rendezvous.
    BallRendezvousReport evaluate_ball_rendezvous() const;
    /// Frame summary of twenty samples built from the configured p95 target.
    FramePerformanceSummary evaluate_frame_budget() const;
    /// Plan: replaces the "JovPlayerMotor3D" preview.
    StagingPlan staging_plan() const;
    /// The "QUORMOTORPERF1" audit document under head key "schema" (no final line break).
    std::string to_player_motor_perf_audit_json() const;
};

/// Audit document of a fresh director after apply_preset(preset).
inline std::string player_motor_audit_document(std::string_view preset) {
    using D = PlayerMotorBallPerfDirector;
    return audit_document<D, &D::to_player_motor_perf_audit_json>(preset);
}

}  // namespace quor::jov
