// Non-magnetic ball carry (free rolling ball, launch speed for a rendezvous), field bounds for balls and
// players, the 120 fps frame-time budget probe and the acceptance run id check.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "jov/rules/match_physics/player_motor.h"

namespace quor::jov {

/// Ground-roll tuning and field size.
struct BallSolverSpec {
    double roll_damping = 0.62;           ///< exponential speed decay per second
    double fibre_resistance_mps2 = 0.28;  ///< constant turf deceleration
    double rest_speed_mps = 0.08;         ///< a ball not above this stops
    double half_length_m = 52.5;          ///< x
    double half_width_m = 34.0;           ///< z
    double boundary_margin_m = 2.5;       ///< run-off outside the lines
    double boundary_restitution = 0.45;   ///< normal speed kept at a boundary bounce
};

/// One rolling ball, updated in place.
struct BallRollState {
    double x = 0.0;
    double z = 0.0;
    double vx = 0.0;
    double vz = 0.0;
    double elapsed_sec = 0.0;
    bool bounced = false;  ///< the last step hit a boundary
};

/// Statistics of one series of frame times.
struct FramePerformanceSummary {
    std::uint32_t sample_count = 0;
    double median_ms = 0.0;
    double p95_ms = 0.0;
    double maximum_ms = 0.0;
    std::int32_t frames_over_16_67_ms = 0;
    std::int32_t frames_over_8_33_ms = 0;
    bool meets_120fps_budget = false;  ///< p95 <= 8.5 ms
};

/// Advances the ball by dt (not clamped): roll decay, move, then boundary bounce in x and in z.
void step_ball_solver(BallRollState& state, double dt, const BallSolverSpec& spec);
/// Launch speed that makes the ball roll distance_m in time_sec; 0 for a time of at most 0.0001.
double ball_launch_speed_for_distance(double distance_m, double time_sec, const BallSolverSpec& spec);
/// Roll distance after time_sec of a ball launched at that speed (ignores rest speed and boundaries).
double ball_travel_distance(double launch_speed_mps, double time_sec, const BallSolverSpec& spec);
/// Dribble pocket distance ahead of the player: "close" 0.44, "normal" 0.62, "shield" 0.34, else 0.95.
double ball_pocket_distance_for_mode(std::string_view mode);
/// Holds the body inside the field, less its capsule radius; velocities unchanged.
void clamp_player_to_field_boundary(PlayerMotorBodyState& body, const BallSolverSpec& spec);
/// The 32 frame counter ids of the web game's frame probe.
const std::array<std::string_view, 32>& all_frame_performance_counters();
/// Summary of the finite, non-negative samples (in ms).
FramePerformanceSummary summarize_frame_performance_ms(std::span<const double> samples);
/// Whether the text is a lower-case version-4 UUID.
bool is_valid_career_acceptance_run_id(std::string_view text);

}  // namespace quor::jov
