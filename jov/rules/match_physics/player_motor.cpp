/*
 * Moves a player body over the pitch plane and pushes two overlapping bodies apart. A step first
 * turns the heading within a rate limit, then changes speed within an acceleration limit, and
 * rebuilds velocity, position and stride phase from the two. The pair solver works on positions
 * alone and leaves velocity and heading as they are. Both change the bodies in place and return a
 * report of what they did; the arithmetic uses no clock or random source.
 */
#include "jov/rules/match_physics/player_motor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::jov {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegPerRad = 57.29577951308232;

// The result lies above -pi and up to pi, so exactly -pi becomes pi. It goes one full turn at a
// time, so it suits angles that are a few turns out at most.
double wrap_angle(double a) {
    while (a > kPi) a -= 2.0 * kPi;
    while (a <= -kPi) a += 2.0 * kPi;
    return a;
}

double distance(const PlayerMotorBodyState& a, const PlayerMotorBodyState& b) {
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Reads a table of five rates at 0, 25, 50, 75 and 100 percent of sprint speed and interpolates
// between neighbours. At 62.5 percent u is 2.5, halfway between t[2] and t[3].
double sample_motor_max_turn_rate_deg(double speed, const PlayerMotorKinematicsSpec& spec) {
    const double r = speed / std::max(spec.sprint_speed_mps, 0.01);
    // A speed that is not a number reads as rest, so the table index stays inside the table.
    const double u = (r < 0.0 || std::isnan(r)) ? 0.0 : std::min(r, 1.0) * 4.0;
    // At full sprint u is 4; holding the index at 3 makes f equal 1, which gives t[4] without
    // reading past it.
    const int i = std::min(static_cast<int>(std::floor(u)), 3);
    const double f = std::clamp(u - i, 0.0, 1.0);
    const auto& t = spec.max_turn_rate_deg;
    return t[i] + (t[i + 1] - t[i]) * f;
}

// Joins four stride lengths, at walk, jog, run and sprint speed, with straight lines; outside that
// range the end values hold. The speeds must rise in that order, and the 0.01 floors cover two
// that are equal.
double motor_stride_length_for_speed(double speed, const PlayerMotorKinematicsSpec& spec) {
    const double w = spec.walk_speed_mps;
    const double j = spec.jog_speed_mps;
    const double r = spec.run_speed_mps;
    const double s = spec.sprint_speed_mps;
    const auto& l = spec.stride_length_m;
    if (speed <= w) return l[0];
    if (speed <= j) return l[0] + (l[1] - l[0]) * (speed - w) / std::max(j - w, 0.01);
    if (speed <= r) return l[1] + (l[2] - l[1]) * (speed - j) / std::max(r - j, 0.01);
    const double t = std::clamp((speed - r) / std::max(s - r, 0.01), 0.0, 1.0);
    return l[2] + (l[3] - l[2]) * t;
}

// These limits are fixed and do not follow the speeds in the spec. The 0.25 limit also appears in
// the planted foot and in the phase update; the three must stay equal for an idle body to have no
// planted foot and a resting phase.
std::string motor_gait_for_speed(double speed) {
    if (speed < 0.25) return "idle";
    if (speed < 2.65) return "walk";
    if (speed < 4.45) return "jog";
    if (speed < 6.45) return "run";
    return "sprint";
}

std::string motor_planted_foot_for_phase(double speed, double phase) {
    if (speed < 0.25) return "none";
    // Taking off the floor accepts phases outside 0 to 1: 1.25 counts as 0.25 and gives left,
    // -0.25 counts as 0.75 and gives right.
    return phase - std::floor(phase) < 0.5 ? "left" : "right";
}

PlayerMotorStepReport step_player_motor_kinematics(PlayerMotorBodyState& body, double desired_x, double desired_z,
                                                   double target_speed_mps, double dt,
                                                   const PlayerMotorKinematicsSpec& spec) {
    // Keeps the later divisions by dt away from zero and limits the jump after a long frame: 0.25
    // s advances the body by 0.1 s.
    dt = std::clamp(dt, 0.001, 0.1);
    const double current = std::sqrt(body.vx * body.vx + body.vz * body.vz);

    // The desired vector gives a direction only; its length does not affect speed. With no
    // direction the heading is kept, and a target speed above 0 still drives the body straight
    // ahead.
    const double wish_len = std::sqrt(desired_x * desired_x + desired_z * desired_z);
    const double desired_heading =
        wish_len > 0.000001 ? std::atan2(desired_z / wish_len, desired_x / wish_len) : body.heading_rad;
    // Wrapping picks the shorter way round: from 170 to -170 degrees is a turn of 20, not -340.
    const double error = wrap_angle(desired_heading - body.heading_rad);
    const double error_deg = std::abs(error) * kDegPerRad;

    // A pivot needs both a sharp turn and a low speed at the start of the step.
    const bool pivot = error_deg >= spec.pivot_angle_deg && current <= spec.pivot_max_speed_mps;
    double rate = sample_motor_max_turn_rate_deg(current, spec);
    if (pivot) rate *= spec.pivot_turn_rate_multiplier;

    const double max_turn = dt * rate * kPi / 180.0;
    const double turn = std::clamp(error, -max_turn, max_turn);
    body.heading_rad = wrap_angle(body.heading_rad + turn);
    // This is the turn actually made, not the limit, so it falls to 0 once the body faces its
    // target, and the lean with it.
    body.yaw_rate_rad_s = turn / dt;

    double factor = 1.0;
    // Slows the body in sharp turns. With a start of 40, a full angle of 120 and a minimum of 0.4,
    // an error of 80 gives t 0.5 and a factor of 0.7.
    if (error_deg > spec.turn_slowdown_start_deg) {
        const double t = std::clamp((error_deg - spec.turn_slowdown_start_deg) /
                                        std::max(spec.turn_slowdown_full_deg - spec.turn_slowdown_start_deg, 1.0),
                                    0.0, 1.0);
        factor = 1.0 - (1.0 - spec.turn_slowdown_min_factor) * t;
    }
    // A negative target speed becomes a stop, never a backward run.
    const double desired_speed = std::clamp(factor * target_speed_mps, 0.0, spec.sprint_speed_mps);

    double change = 0.0;
    if (desired_speed < current)
        change = error_deg >= spec.turn_brake_angle_deg ? spec.turn_braking_mps2 : spec.deceleration_mps2;
    else
        change = desired_speed > spec.run_speed_mps ? spec.sprint_acceleration_mps2 : spec.acceleration_mps2;
    double speed = desired_speed;
    // Within one step's reach the speed lands exactly on the target, so it cannot swing around it.
    // From 3 towards 5 at 4 m/s² and dt 0.1 it becomes 3.4.
    if (std::abs(desired_speed - current) > dt * change)
        speed = desired_speed > current ? current + dt * change : current - dt * change;
    const double braking = std::max((current - speed) / dt, 0.0);

    // Velocity always points along the heading, so sideways motion from before the step is turned
    // into forward motion. Position then uses this new velocity.
    body.vx = std::cos(body.heading_rad) * speed;
    body.vz = std::sin(body.heading_rad) * speed;
    body.x += dt * body.vx;
    body.z += dt * body.vz;

    const double stride = motor_stride_length_for_speed(speed, spec);
    if (speed >= 0.25 && stride > 0.0001) {
        // The phase advances by the share of a stride covered: 5 m/s for 0.02 s over a 2 m stride
        // adds 0.05.
        const double phase = body.locomotion_phase + (dt * speed) / stride;
        body.locomotion_phase = phase - std::floor(phase);
    }

    const double speed_share = std::min(std::max(speed / std::max(spec.sprint_speed_mps, 0.01), 0.0), 1.0);
    const double lean = std::clamp(0.06 * body.yaw_rate_rad_s * speed_share - 0.02 * braking, -0.6, 0.6);

    PlayerMotorStepReport report;
    report.speed_mps = speed;
    report.max_turn_rate_deg = rate;
    report.stride_length_m = stride;
    report.locomotion_phase = body.locomotion_phase;
    report.body_lean = lean;
    report.pivot_active = pivot;
    report.gait = motor_gait_for_speed(speed);
    report.planted_foot = motor_planted_foot_for_phase(speed, body.locomotion_phase);
    return report;
}

// Whole-number arithmetic gives a repeatable angle from 0 to 6.27, nearly a full circle. The order
// of the ids matters: 1 and 2 give 3.31, 2 and 1 give 3.57, so callers must pass a pair in a fixed
// order to get the same result.
double deterministic_collision_tie_break_angle(std::uint32_t id_a, std::uint32_t id_b) {
    const std::uint64_t v =
        static_cast<std::uint64_t>(id_a) * 2654435761ull + static_cast<std::uint64_t>(id_b) * 40503ull;
    return static_cast<double>(v % 628ull) / 100.0;
}

PlayerCollisionReport solve_player_collision_pair(PlayerMotorBodyState& a, PlayerMotorBodyState& b,
                                                  const PlayerMotorKinematicsSpec& spec) {
    PlayerCollisionReport report;
    const double ax0 = a.x, az0 = a.z, bx0 = b.x, bz0 = b.z;
    double d = distance(a, b);
    report.initial_distance_m = d;
    report.tie_break_angle_rad = deterministic_collision_tie_break_angle(a.id, b.id);

    // The lighter body moves further: masses of 80 and 60 take about 0.43 and 0.57 of the push.
    // The shares add up to 1, so a move widens the gap by the full amount.
    const double ia = 1.0 / std::max(a.mass, 0.1);
    const double ib = 1.0 / std::max(b.mass, 0.1);
    const double share_a = ia / (ia + ib);
    const double share_b = ib / (ia + ib);

    const auto move = [&](double ux, double uz, double amount) {
        a.x -= ux * amount * share_a;
        a.z -= uz * amount * share_a;
        b.x += ux * amount * share_b;
        b.z += uz * amount * share_b;
    };

    // The lower bound keeps the division by d valid. With a radius of 1, a distance of 0.8 and a
    // gain of 0.05 the pair is eased apart by 0.01.
    if (d > 0.0001 && d < spec.soft_avoidance_radius_m) {
        const double push =
            (spec.soft_avoidance_radius_m - d) / spec.soft_avoidance_radius_m * spec.soft_avoidance_gain;
        move((b.x - a.x) / d, (b.z - a.z) / d, push);
        report.soft_avoidance_applied = true;
        // The overlap test must see the gap after the soft push, or it would separate the pair too
        // far.
        d = distance(a, b);
    }

    const double sum = a.capsule_radius_m + b.capsule_radius_m;
    if (d < sum) {
        const int passes = std::max(spec.iterations, 1);
        // One pass normally closes the overlap; later ones pick up rounding leftovers.
        for (int pass = 0; pass < passes; ++pass) {
            if (pass > 0) {
                d = distance(a, b);
                if (d >= sum) break;
            }
            // Bodies on the same spot have no direction between them, so the tie-break angle
            // supplies one and they part by the full sum of radii.
            if (d <= 0.00001) {
                move(std::cos(report.tie_break_angle_rad), std::sin(report.tie_break_angle_rad), sum);
            } else {
                move((b.x - a.x) / d, (b.z - a.z) / d, sum - d);
            }
            report.hard_capsule_separated = true;
        }
    }

    report.final_distance_m = distance(a, b);
    // Measured from the positions saved on entry, so it covers the soft and hard pushes together.
    report.displacement_a_m = std::hypot(a.x - ax0, a.z - az0);
    report.displacement_b_m = std::hypot(b.x - bx0, b.z - bz0);
    return report;
}

}  // namespace quor::jov
