/*
 * Computes camera poses for goal coverage and counts what stands between a camera and its target.
 * Both pose functions normalise their inputs through the same frame, pick an eye position by id,
 * and then derive the field of view from the eye's distance and the size of the picture wanted at
 * the target. The occluder count works on any eye and target, and treats the line of sight as a
 * segment running from 0 at the eye to 1 at the target.
 */
#include "jov/rules/presentation/goal_broadcast_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "jov/rules/presentation/ordered_clamp.h"

namespace quor::jov {
namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Zero counts as positive, so the result is never 0 and cannot collapse a mirrored position onto
// the centre line.
double sign_of(std::int32_t v) { return v >= 0 ? 1.0 : -1.0; }

// Inputs made fit for use: l and w are the half length and half width with their floors applied;
// s, a and f are the signs of the broadcast side, the attack direction and the focus's lateral
// position.
struct Frame {
    double l, w, s, a, f;
};

Frame frame_of(double half_length, double half_width, std::int32_t side, std::int32_t attack, double focus_lateral) {
    return {std::fmax(half_length, 20.0), std::fmax(half_width, 14.0), sign_of(side), sign_of(attack),
            focus_lateral >= 0.0 ? 1.0 : -1.0};
}

double distance3(double ax, double alat, double ah, double bx, double blat, double bh) {
    const double dx = ax - bx;
    const double dz = alat - blat;
    const double dy = ah - bh;
    return std::sqrt(dx * dx + dz * dz + dy * dy);
}

// Parameter interval of the line e + t d inside [lo, hi] along one axis, intersected with [u, v].
void narrow(double e, double d, double lo, double hi, double& u, double& v) {
    // A line almost parallel to the slab would divide by nearly zero. It is either inside for its
    // whole length, leaving the interval alone, or outside, which sets the empty interval 1 to 0.
    // Later calls only raise u and lower v, so an empty interval stays empty.
    if (std::fabs(d) < 0.000000001) {
        if (!(e >= lo && e <= hi)) {
            u = 1.0;
            v = 0.0;
        }
        return;
    }
    const double t1 = (lo - e) / d;
    const double t2 = (hi - e) / d;
    // The min and max put the crossings in order when d is negative. With e = 0, d = 10 and a slab
    // from 4 to 6, the interval 0 to 1 shrinks to 0.4 to 0.6.
    u = std::max(u, std::min(t1, t2));
    v = std::min(v, std::max(t1, t2));
}

}  // namespace

std::int32_t resolve_goal_director_plan_length(std::int32_t variant, bool short_plan) {
    static constexpr std::array<std::int32_t, 3> kLengths = {6, 5, 5};
    if (short_plan) return 3;
    // The remainder of a negative number is negative in C++, so 3 is added before the second
    // modulo: variant -1 gives 2, a valid index.
    const std::int32_t r = ((variant % 3) + 3) % 3;
    return kLengths[static_cast<std::size_t>(r)];
}

GoalBroadcastPose compute_goal_director_station_eye(std::string_view station_id, double half_length,
                                                    double half_width, std::int32_t broadcast_side,
                                                    std::int32_t attack_direction, double focus_x,
                                                    double focus_lateral) {
    const Frame f = frame_of(half_length, half_width, broadcast_side, attack_direction, focus_lateral);
    GoalBroadcastPose p;
    p.target_x = focus_x;
    p.target_lateral = focus_lateral;
    p.target_height = 1.1;
    // Height in metres that the picture should span at the target; the low stations reduce it to
    // 4.0 for a tighter shot.
    double m = 4.8;
    if (station_id == "main") {
        p.eye_x = 0.0;
        p.eye_lateral = f.s * (f.w + 11.0);
        p.eye_height = 13.5;
    } else if (station_id == "box-high") {
        p.eye_x = f.a * (f.l - 17.0);
        p.eye_lateral = f.s * (f.w + 11.0);
        p.eye_height = 10.5;
    } else if (station_id == "reverse-high") {
        p.eye_x = f.a * (f.l - 17.0);
        p.eye_lateral = -f.s * (f.w + 11.0);
        p.eye_height = 10.5;
    } else if (station_id == "goal-high") {
        p.eye_x = f.a * (f.l + 17.0);
        p.eye_lateral = 6.0 * f.f;
        p.eye_height = 10.5;
    } else if (station_id == "corner-low") {
        p.eye_x = f.a * (f.l - 1.5);
        p.eye_lateral = f.f * (f.w + 2.6);
        p.eye_height = 1.55;
        m = 4.0;
    } else if (station_id == "goal-low") {
        p.eye_x = f.a * (f.l + 2.5);
        p.eye_lateral = 10.5 * f.f;
        p.eye_height = 1.45;
        m = 4.0;
    } else {
        // The eye trails the focus by 13 m against the attack, with limits 4 m inside the goal
        // lines. The half length is at least 20, so the limits stay in order.
        p.eye_x = hold_upper_first(focus_x - 13.0 * f.a, -(f.l - 4.0), f.l - 4.0);
        p.eye_lateral = f.f * (f.w + 3.2);
        p.eye_height = 2.35;
        m = station_id == "pitchside-low" ? 4.0 : 4.8;
    }
    // The 4 m floor keeps the division and the angle sensible when the eye is close to the focus.
    // From "main" with a half width of 34 and the focus at the centre, d is about 46.7 and 4.8 m
    // gives about 5.9 degrees.
    const double d = std::fmax(distance3(p.eye_x, p.eye_lateral, p.eye_height, focus_x, focus_lateral, 1.1), 4.0);
    p.fov_deg = hold_upper_first(2.0 * std::atan(m / (2.0 * d)) * kRadToDeg, 2.4, 30.0);
    return p;
}

GoalBroadcastPose compute_goal_replay_station_shot(std::string_view angle_id, double half_length, double half_width,
                                                   std::int32_t broadcast_side, std::int32_t attack_direction,
                                                   double focus_x, double focus_lateral, double ball_height,
                                                   double ball_lateral) {
    const Frame f = frame_of(half_length, half_width, broadcast_side, attack_direction, focus_lateral);
    GoalBroadcastPose p;
    p.target_x = focus_x;
    p.target_lateral = focus_lateral;
    // A ball on the ground still gives a target at 1.3 m.
    p.target_height = std::fmax(ball_height, 0.4) + 0.9;
    // Here the picture size grows with distance: r is its share of the distance, lo and hi its
    // limits in metres.
    double r = 0.3, lo = 12.0, hi = 19.0;
    if (angle_id == "low") {
        p.eye_x = f.a * (f.l - 12.0);
        p.eye_lateral = f.s * (f.w + 3.2);
        p.eye_height = 2.2;
        r = 0.19, lo = 4.6, hi = 9.5;
    } else if (angle_id == "trail") {
        p.eye_x = f.a * (f.l - 52.0);
        p.eye_lateral = hold_upper_first(2.2 * ball_lateral, -9.0, 9.0);
        p.eye_height = 16.0;
        r = 0.28, lo = 10.0, hi = 18.0;
    } else if (angle_id == "corner") {
        p.eye_x = f.a * (f.l + 2.3);
        p.eye_lateral = f.s * (f.w + 2.3);
        p.eye_height = 3.4;
        r = 0.25, lo = 6.5, hi = 13.0;
    } else if (angle_id == "reverse") {
        p.eye_x = f.a * (f.l - 17.0);
        p.eye_lateral = -f.s * (f.w + 11.0);
        p.eye_height = 10.5;
        r = 0.27, lo = 9.0, hi = 15.0;
    } else if (angle_id == "behindGoal") {
        p.eye_x = f.a * (f.l + 20.0);
        // The eye stands on the opposite side of the goal's centre from the ball.
        p.eye_lateral = ball_lateral >= 0.0 ? -5.0 : 5.0;
        p.eye_height = 11.5;
        r = 0.27, lo = 9.5, hi = 17.0;
    } else {
        p.eye_x = f.a * (f.l - 30.0);
        p.eye_lateral = f.s * (f.w + 11.0);
        p.eye_height = 13.5;
    }
    const double d =
        std::fmax(distance3(p.eye_x, p.eye_lateral, p.eye_height, focus_x, focus_lateral, p.target_height), 4.0);
    // For "low" at 30 m the size is 0.19 * 30 = 5.7 m; at 60 m, 11.4 is held to 9.5, which gives
    // about 9 degrees.
    const double frame = hold_upper_first(r * d, lo, hi);
    p.fov_deg = hold_upper_first(2.0 * std::atan(frame / (2.0 * d)) * kRadToDeg, 4.0, 46.0);
    return p;
}

std::int32_t count_goal_director_occluders(double eye_x, double eye_lateral, double eye_height, double target_x,
                                           double target_lateral,
                                           const std::vector<std::pair<double, double>>& players,
                                           double goal_line_x) {
    const double dx = target_x - eye_x;
    const double dz = target_lateral - eye_lateral;
    const double l = dx * dx + dz * dz;
    // Without this return, the projection below would divide by a length near zero.
    if (l < 0.000001) return 99;
    // Height of the sight line at t. From an eye at 10.5 m it is 5.8 m halfway and 2.04 m at t =
    // 0.9, so only players near the target can block a high camera.
    const auto sight = [&](double t) { return eye_height + (1.1 - eye_height) * t; };
    std::int64_t count = 0;
    if (goal_line_x > 1.0) {
        // Both goals as boxes, from 0.15 m in front of the line to 2.4 m behind it and 4 m to each
        // side of the centre.
        const std::array<std::pair<double, double>, 2> boxes = {
            std::pair{goal_line_x - 0.15, goal_line_x + 2.4}, std::pair{-goal_line_x - 2.4, -goal_line_x + 0.15}};
        for (const auto& [x_lo, x_hi] : boxes) {
            double u = 0.0, v = 1.0;
            narrow(eye_x, dx, x_lo, x_hi, u, v);
            narrow(eye_lateral, dz, -4.0, 4.0, u, v);
            // The height is read where the line enters the box; entries in the last 3 percent
            // before the target are ignored.
            if (u < v && u < 0.97 && sight(u) < 2.7) ++count;
        }
    }
    const double len = std::sqrt(l);
    for (const auto& [px, pz] : players) {
        const double tx = px - target_x;
        const double tz = pz - target_lateral;
        // A player standing on the target is what the shot shows, so he does not count as blocking
        // it.
        if (std::sqrt(tx * tx + tz * tz) <= 0.35) continue;
        if (eye_height < 2.6) {
            const double ex = px - eye_x;
            const double ez = pz - eye_lateral;
            // Near a low eye a player counts in any direction, even behind it; the continue stops
            // him being counted twice.
            if (std::sqrt(ex * ex + ez * ez) <= 2.4) {
                ++count;
                continue;
            }
        }
        // Projects the player onto the sight line; values near 0 or 1 lie at the eye or the
        // target.
        const double t = ((px - eye_x) * dx + (pz - eye_lateral) * dz) / l;
        if (!(t > 0.03 && t < 0.97)) continue;
        if (sight(t) > 2.05) continue;
        // The cross product over the length is the sideways distance to the line. With the eye at
        // (0, 0), the target at (10, 0) and a player at (5, 0.5), it is 0.5 and he blocks.
        const double off = std::fabs((px - eye_x) * dz - (pz - eye_lateral) * dx) / len;
        if (off < 0.62) ++count;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX));
}

}  // namespace quor::jov
