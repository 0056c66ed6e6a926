// Player motor kinematics ("PlayerMotor V1"): turn-rate and stride curves, gait and planted-foot labels,
// one fixed-step motor update, and the two-layer capsule collision of a pair of players.
// Ground plane x/z; heading 0 points along +x, pi/2 along +z.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quor::jov {

/// Tuning of one player's motor (standard values as defaults).
struct PlayerMotorKinematicsSpec {
    double walk_speed_mps = 1.7;
    double jog_speed_mps = 3.6;
    double run_speed_mps = 5.3;
    double sprint_speed_mps = 7.6;
    double acceleration_mps2 = 5.5;
    double sprint_acceleration_mps2 = 4.5;
    double deceleration_mps2 = 7.5;
    double turn_braking_mps2 = 10.5;
    std::array<double, 5> max_turn_rate_deg{540.0, 420.0, 300.0, 190.0, 120.0};  ///< at 0..100 % sprint
    double turn_slowdown_start_deg = 30.0;
    double turn_slowdown_full_deg = 150.0;
    double turn_slowdown_min_factor = 0.72;
    double turn_brake_angle_deg = 60.0;
    double pivot_angle_deg = 145.0;
    double pivot_max_speed_mps = 2.4;
    double pivot_turn_rate_multiplier = 1.9;
    std::array<double, 4> stride_length_m{0.82, 1.15, 1.48, 1.88};  ///< at walk, jog, run, sprint
    double capsule_radius_m = 0.34;
    double soft_avoidance_radius_m = 0.78;
    double soft_avoidance_gain = 0.012;
    std::int32_t iterations = 3;
};

/// One player's body, updated in place.
struct PlayerMotorBodyState {
    std::uint32_t id = 0;
    double x = 0.0;
    double z = 0.0;
    double vx = 0.0;
    double vz = 0.0;
    double heading_rad = 0.0;       ///< in (-pi, pi]
    double yaw_rate_rad_s = 0.0;
    double locomotion_phase = 0.0;  ///< in [0, 1)
    double mass = 1.0;
    double capsule_radius_m = 0.34;
};

/// Result of one motor step.
struct PlayerMotorStepReport {
    double speed_mps = 0.0;
    double max_turn_rate_deg = 0.0;  ///< pivot multiplier included
    double stride_length_m = 0.0;
    double locomotion_phase = 0.0;
    double body_lean = 0.0;          ///< in [-0.6, 0.6]
    bool pivot_active = false;
    std::string gait;                ///< "idle", "walk", "jog", "run", "sprint"
    std::string planted_foot;        ///< "none", "left", "right"
};

/// Result of one collision pair.
struct PlayerCollisionReport {
    bool soft_avoidance_applied = false;
    bool hard_capsule_separated = false;
    double initial_distance_m = 0.0;
    double final_distance_m = 0.0;
    double tie_break_angle_rad = 0.0;
    double displacement_a_m = 0.0;
    double displacement_b_m = 0.0;
};

/// Turn rate (deg/s) at a current speed, interpolated over the spec's five rates.
double sample_motor_max_turn_rate_deg(double speed, const PlayerMotorKinematicsSpec& spec);
/// Stride length (m) at a speed, interpolated between the four knots.
double motor_stride_length_for_speed(double speed, const PlayerMotorKinematicsSpec& spec);
/// Gait label from fixed thresholds 0.25, 2.65, 4.45 and 6.45 m/s.
std::string motor_gait_for_speed(double speed);
/// "none" below 0.25 m/s, else "left" in the first half of the gait cycle, else "right".
std::string motor_planted_foot_for_phase(double speed, double phase);
/// Advances the body by one step (dt held to [0.001, 0.1]) towards the wished direction and speed.
PlayerMotorStepReport step_player_motor_kinematics(PlayerMotorBodyState& body, double desired_x, double desired_z,
                                                   double target_speed_mps, double dt,
                                                   const PlayerMotorKinematicsSpec& spec);
/// ((a x 2654435761 + b x 40503) mod 628) / 100 in unsigned 64-bit arithmetic; order matters.
double deterministic_collision_tie_break_angle(std::uint32_t id_a, std::uint32_t id_b);
/// Pushes the two bodies apart (soft ring, then hard capsules) and reports what happened.
PlayerCollisionReport solve_player_collision_pair(PlayerMotorBodyState& body_a, PlayerMotorBodyState& body_b,
                                                  const PlayerMotorKinematicsSpec& spec);

}  // namespace quor::jov
