/*
 * Maps set-piece names, bands and restarts to and from their enums, checks a support-foot window,
 * and simulates a kicked ball. The solver turns the configuration into a launch velocity, then
 * steps the ball under drag, spin and gravity until it crosses the goal plane, comes to rest or
 * runs out of steps. Along the way it records the height at the wall distance. The stored path is
 * then thinned to a fixed number of samples and the verdict is chosen, with the wall taking
 * precedence over the goal.
 */
#include "jov/rules/match_ai/set_piece_ballistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/numeric.h"
#include "jov/rules/match_ai/set_piece_probe_record.h"

namespace quor::jov {
namespace {

struct KindRow {
    NativeSetPieceKind kind;
    std::string_view id;
};

constexpr KindRow kKindIds[] = {
    {NativeSetPieceKind::Kickoff, "kickoff"},  {NativeSetPieceKind::GoalKick, "goal-kick"},
    {NativeSetPieceKind::FreeKick, "free-kick"}, {NativeSetPieceKind::Corner, "corner"},
    {NativeSetPieceKind::ThrowIn, "throw-in"},  {NativeSetPieceKind::Penalty, "penalty"},
};

/// Every spelling the id lookup accepts.
constexpr KindRow kKindSpellings[] = {
    {NativeSetPieceKind::Kickoff, "kickoff"},      {NativeSetPieceKind::GoalKick, "goal-kick"},
    {NativeSetPieceKind::GoalKick, "goal_kick"},   {NativeSetPieceKind::Corner, "corner"},
    {NativeSetPieceKind::Corner, "corner_left"},   {NativeSetPieceKind::Corner, "corner_right"},
    {NativeSetPieceKind::ThrowIn, "throw-in"},     {NativeSetPieceKind::ThrowIn, "throw_in"},
    {NativeSetPieceKind::Penalty, "penalty"},
};

constexpr const auto& kWallBandIds = kSetPieceWallBandIds;
constexpr const auto& kRestartIds = kGoalKickRestartIds;

constexpr double kDegToRadD = 0.017453292519943295;
constexpr double kStepSeconds = 0.008;
constexpr int kMaxSteps = 240;
/// Single-precision constants of the ball model, widened to double.
constexpr double kRestSpeed = static_cast<double>(0.05f);   // 0.050000011920928955
// Applied with a minus sign in the solver, so positive topspin pushes the ball down and negative
// topspin lifts it.
constexpr double kTopspinLift = static_cast<double>(0.65f);  // 0.6500000953674316
constexpr double kDragPerSpeed = -0.0112;
constexpr double kMagnusPerSpin = 0.0052;
constexpr double kGravity = 9.81;
constexpr double kBounceKeep = 0.84;
constexpr double kBounceRebound = -0.52;
constexpr double kWallClearance = 0.08;
// Compared strictly: a free kick from exactly 10.15 m or nearer is not judged against a wall.
constexpr double kNoWallWithin = 10.15;
// Half the goal width less the ball radius, so the whole ball has to pass inside the post.
// kUnderBar does the same for the bar: 2.44 - 0.11 = 2.33.
constexpr double kPostInside = 3.66 - 0.11;  // 3.5500000000000003
constexpr double kCrossbar = 2.44;
constexpr double kUnderBar = 2.33;
// Reaches from 2.22 to 2.66, but the on-target test runs first and claims heights up to 2.33, so
// only the part above that reads as a crossbar hit.
constexpr double kCrossbarBand = 0.22;
constexpr double kTopCornerHeight = 1.464;
constexpr double kTopCornerWidth = 2.2692;

double hold(double x, double lo, double hi, double fallback) { return clamp_non_finite_to(x, lo, hi, fallback); }

// NaN needs its own test because std::max would not reliably replace it. Positive infinity passes
// through and then fails the limits it is compared with.
double non_negative(double x) { return std::isnan(x) ? 0.0 : std::max(x, 0.0); }

}  // namespace

int native_set_piece_mode_for_kind(NativeSetPieceKind kind) { return static_cast<int>(kind); }

std::string_view set_piece_kind_id(NativeSetPieceKind kind) {
    for (const KindRow& row : kKindIds) {
        if (row.kind == kind) return row.id;
    }
    return "free-kick";
}

// Matching is exact and case-sensitive. "free-kick" has no row because it reaches its kind through
// the fallback, as unknown text does.
NativeSetPieceKind set_piece_kind_from_id(std::string_view id) {
    for (const KindRow& row : kKindSpellings) {
        if (row.id == id) return row.kind;
    }
    return NativeSetPieceKind::FreeKick;
}

NativeWallBand native_wall_band_variant(NativeWallBand band) { return band; }

std::string_view wall_band_id(NativeWallBand band) {
    const auto i = static_cast<std::size_t>(band);
    return i < std::size(kWallBandIds) ? kWallBandIds[i] : kWallBandIds[1];
}

NativeWallBand wall_band_for_distance_m(double d) {
    // Without this test NaN would fail each comparison below and come out as OwnHalf.
    if (!std::isfinite(d)) return NativeWallBand::Medium;
    // Upper bounds are inclusive and must stay in ascending order: 21.0 is Close, while 21.1 falls
    // through to Medium.
    if (d <= 21.0) return NativeWallBand::Close;
    if (d <= 29.0) return NativeWallBand::Medium;
    if (d <= 42.0) return NativeWallBand::Long;
    return NativeWallBand::OwnHalf;
}

std::string_view goal_kick_restart_id(GoalKickRestartMode mode) {
    const auto i = static_cast<std::size_t>(mode);
    return i < std::size(kRestartIds) ? kRestartIds[i] : kRestartIds[3];
}

GoalKickRestartMode goal_kick_restart_from_id(std::string_view id) {
    // Only the first three ids are searched; "mixed" arrives at its mode through the fallback.
    for (std::size_t i = 0; i < 3; ++i) {
        if (kRestartIds[i] == id) return static_cast<GoalKickRestartMode>(i);
    }
    return GoalKickRestartMode::Mixed;
}

double kick_probe_default_distance_m(std::string_view action, std::string_view range) {
    // Range is tested before action, so a "pass" at "close" gives 8 and not 12. Any other range
    // leaves the choice to the action.
    if (range == "close") return 8.0;
    if (range == "far") return 28.0;
    if (action == "pass") return 12.0;
    if (action == "cross") return 22.0;
    return 17.0;
}

KickProbeSupportWindow verify_kick_probe_support_window(int contact_frame, bool right_foot, double correction_m,
                                                        double first_error_m, double second_error_m) {
    KickProbeSupportWindow w;
    // The window bounds are worked out in 64 bits so a contact frame near the top of the range saturates
    // instead of wrapping; such a window is then not 12 frames wide and does not verify.
    const std::int64_t contact = std::max<std::int64_t>(contact_frame, 6);
    // For contact 2147483645 the end is capped at 2147483647, leaving a width of 8, which fails
    // the check for 12 below. A contact of 2 is raised to 6 and gives the valid window 0 to 12.
    const std::int64_t last = std::min<std::int64_t>(contact + 6, std::numeric_limits<std::int32_t>::max());
    w.contact_frame = static_cast<std::int32_t>(contact);
    w.first_frame = static_cast<std::int32_t>(contact - 6);
    w.last_frame = static_cast<std::int32_t>(last);
    w.sample_count = 13;
    w.support_foot = right_foot ? "right" : "left";
    w.correction_m = non_negative(correction_m);
    w.first_error_m = non_negative(first_error_m);
    w.second_error_m = non_negative(second_error_m);
    w.verified = (last - (contact - 6)) == 12 && w.correction_m <= 0.15 && w.first_error_m <= 0.003 &&
                 w.second_error_m <= 0.003;
    return w;
}

SetPieceArcSolution solve_set_piece_ballistics(const SetPieceBallisticConfig& c) {
    SetPieceArcSolution out;
    const double gx = c.attacks_positive_x ? kSetPieceGoalLineX : -kSetPieceGoalLineX;
    const double dx = gx - c.ball_x_m;
    const double dz = -c.ball_z_m;
    out.distance_m = std::hypot(dx, dz);
    out.wall_band = wall_band_for_distance_m(out.distance_m);

    const double aim = hold(c.aim_offset_deg, -35.0, 35.0, -35.0);
    const double elevation = hold(c.launch_elevation_deg, 1.0, 55.0, 1.0) * kDegToRadD;
    const double speed = hold(c.launch_speed_mps, 8.0, 40.0, 8.0);

    // The heading to the goal centre plus the aim offset in radians. From (30.5, 4.2) towards
    // +52.5 the heading is about -10.8 degrees, so an aim of -4.5 launches at about -15.3.
    const double yaw = std::fma(aim, kDegToRadD, std::atan2(dz, dx));
    const double horizontal = speed * std::cos(elevation);
    double vx = std::cos(yaw) * horizontal;
    double vz = std::sin(yaw) * horizontal;
    double vy = speed * std::sin(elevation);
    // The launch velocity is kept because the loop overwrites vx and vz, and the bend is measured
    // against the original straight line.
    const double vx0 = vx;
    const double vz0 = vz;
    double x = c.ball_x_m;
    double y = kSetPieceBallRadius;
    double z = c.ball_z_m;
    double t = 0.0;

    const bool wall_applies =
        c.kind == NativeSetPieceKind::FreeKick && c.wall_count >= 1 && out.distance_m > kNoWallWithin;
    bool wall_reached = false;
    bool crossed = false;

    std::vector<DVec3> path;
    // Room for the start point and all 240 steps, so the path does not reallocate.
    path.reserve(250);
    path.push_back({x, y, z});

    for (int step = 0; step < kMaxSteps; ++step) {
        const double speed_now = std::sqrt(std::fma(vz, vz, std::fma(vy, vy, vx * vx)));
        if (speed_now < kRestSpeed) break;

        // Multiplied by the velocity again below, so drag grows with the square of speed: at 25
        // m/s, k is -0.28 and the deceleration 7 m/s².
        const double k = kDragPerSpeed * speed_now;
        // The floor keeps the divisions below defined when the ball has almost no horizontal
        // speed.
        const double hv = std::max(std::hypot(vx, vz), 0.01);
        const double side = c.sidespin_rad_s * kMagnusPerSpin * hv;
        const double top = c.topspin_rad_s * kMagnusPerSpin * hv;
        // Sidespin acts at right angles to the horizontal velocity, along (-vz, vx). For a ball
        // moving along +x, positive sidespin pushes towards +z.
        const double ax = std::fma(-vz / hv, side, vx * k);
        const double az = std::fma(vx / hv, side, vz * k);
        const double ay = std::fma(-kTopspinLift, top, std::fma(vy, k, -kGravity));

        const double nvx = std::fma(ax, kStepSeconds, vx);
        const double nvy = std::fma(ay, kStepSeconds, vy);
        const double nvz = std::fma(az, kStepSeconds, vz);
        // Position advances with the velocity just updated, not the old one; swapping the order
        // would change every trajectory.
        const double nx = std::fma(nvx, kStepSeconds, x);
        double ny = std::fma(nvy, kStepSeconds, y);
        const double nz = std::fma(nvz, kStepSeconds, z);
        vx = nvx;
        vy = nvy;
        vz = nvz;
        // A bounce puts the ball back on the ground, keeps 84% of its horizontal speed and
        // reverses the vertical speed at 52%: falling at 5 m/s, it leaves at 2.6. The new velocity
        // takes effect in the next step.
        if (ny < kSetPieceBallRadius) {
            ny = kSetPieceBallRadius;
            vx = kBounceKeep * nvx;
            vy = kBounceRebound * nvy;
            vz = kBounceKeep * nvz;
        }

        out.peak_height_m = std::max(out.peak_height_m, ny);

        // Taken once, at the first step end at or beyond 9.15 m, without interpolation. With a
        // 1.88 m wall the ball needs at least 1.96 m. The flight goes on even when blocked, so the
        // samples show the full arc.
        if (!wall_reached && std::hypot(nx - c.ball_x_m, nz - c.ball_z_m) >= kSetPieceWallDistance) {
            wall_reached = true;
            out.height_at_wall_m = ny;
            out.clears_wall = !wall_applies || ny >= c.wall_height_m + kWallClearance;
        }

        path.push_back({nx, ny, nz});
        t += kStepSeconds;

        // Strict at the step's start and inclusive at its end, so landing exactly on the line
        // counts, while a ball that starts on or past it does not cross.
        const bool crossing = c.attacks_positive_x ? (x < gx && gx <= nx) : (x > gx && gx >= nx);
        if (crossing) {
            double denom = nx - x;
            if (denom == 0.0) denom = 1e-6;
            // The fraction of the step at which the plane is met. Going from x 52.4 to 52.6 gives
            // 0.5, so heights 1.0 and 1.2 yield 1.1. The flight time is not interpolated and
            // counts whole steps.
            const double f = hold((gx - x) / denom, 0.0, 1.0, 0.0);
            out.goal_plane_y_m = std::fma(ny - y, f, y);
            out.goal_plane_z_m = std::fma(nz - z, f, z);
            out.flight_time_s = t;
            const double straight_vx = std::abs(vx0) < 0.01 ? 0.01 : vx0;
            // Subtracts where the launch direction alone would have met the plane, leaving the
            // sideways shift that spin, drag and bounces caused.
            out.lateral_bend_m = out.goal_plane_z_m - (c.ball_z_m + vz0 * dx / straight_vx);
            crossed = true;
            break;
        }
        x = nx;
        y = ny;
        z = nz;
    }

    if (!crossed) {
        out.goal_plane_y_m = path.back().y;
        out.goal_plane_z_m = path.back().z;
        out.flight_time_s = t;
    }

    const std::size_t n = path.size();
    out.path_points = n;
    for (std::size_t i = 0; i < kSetPieceArcSamples; ++i) {
        // Spreads the samples evenly over the path, ends included; 23 is the sample count less one
        // and must change with it. With 241 points, sample 1 takes index 10 and sample 23 index
        // 240. Short paths repeat points.
        const double at = std::round(static_cast<double>(i) / 23.0 * static_cast<double>(n - 1));
        const std::size_t index = std::min(static_cast<std::size_t>(at), n - 1);
        out.samples[i] = path[index];
    }

    // Returns before the goal tests, so a blocked kick is never on target, wherever its simulated
    // path ended.
    if (!out.clears_wall) {
        out.verdict = "wall_blocked";
        out.on_target = false;
        return out;
    }
    const double abs_z = std::abs(out.goal_plane_z_m);
    // Requires a real crossing, because otherwise the goal-plane fields hold the ball's final
    // position, which could lie between the posts' z limits.
    const bool inside = crossed && abs_z <= kPostInside;
    if (inside && out.goal_plane_y_m >= kSetPieceBallRadius && out.goal_plane_y_m <= kUnderBar) {
        out.on_target = true;
        out.verdict =
            (out.goal_plane_y_m >= kTopCornerHeight && abs_z >= kTopCornerWidth) ? "top_corner" : "on_target";
    } else if (inside && std::abs(out.goal_plane_y_m - kCrossbar) <= kCrossbarBand) {
        out.on_target = false;
        out.verdict = "crossbar";
    } else {
        out.on_target = false;
        out.verdict = "wide";
    }
    return out;
}

}  // namespace quor::jov
