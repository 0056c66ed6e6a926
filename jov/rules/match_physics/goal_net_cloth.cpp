/*
 * A ball's impact on a goal net is simulated as five separate cloth panels, each a grid of points
 * that move along the panel's normal. The panels are built from the goal style, the shot is turned
 * into delayed impulses and limits for each panel, and fixed time steps then run until the
 * duration ends. Panels do not pull on one another: the coupling lies in the transfer share set at
 * the start. Peaks gathered during the steps become the telemetry. No state survives a call and no
 * random source is used, so equal parameters give equal results.
 */
#include "jov/rules/match_physics/goal_net_cloth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "jov/rules/match_physics/goal_frames.h"

namespace quor::jov {
namespace {

// The grid size is also written out as 12.0 and 8.0 in build_panel and as the 13 entries of the
// back profile, so those have to change with it.
constexpr int kCols = 13;
constexpr int kRows = 9;
constexpr int kVerts = kCols * kRows;
constexpr double kDt = 0.01;

// Eases from 0 to 1 with zero slope at both ends; callers pass q already within 0 to 1.
double smoothstep01(double q) { return q * q * (3.0 - 2.0 * q); }

struct Vec3d {
    double x = 0.0, y = 0.0, z = 0.0;
};

/// One cloth panel; buffers are allocated once and swapped each step.
struct NetPanelSim {
    std::string_view name;
    std::string_view kind;
    double side_sign = 1.0;
    int cols = kCols;
    int rows = kRows;
    Vec3d normal;
    std::vector<Vec3d> rest;
    std::vector<std::uint8_t> pinned;
    // Share of the free movement, 0 at the pinned rim and 1 at the panel's centre; it scales the
    // impulse a point receives.
    std::vector<double> mobility;
    // Signed distance and speed along the panel normal, not 3D vectors.
    std::vector<double> displacement, velocity;
    std::vector<double> next_displacement, next_velocity;
    // Velocity still to be handed to the point; it starts flowing once the point's delay has run
    // out.
    std::vector<double> impulse;
    std::vector<double> delay;
    // Only the first neighbour_count entries of a row are real. The rest stay 0, which would read
    // as point 0.
    std::vector<std::array<int, 8>> neighbours;
    std::vector<int> neighbour_count;
    // Sway is one extra spring motion for the panel as a whole. It feeds the peak sway and the
    // activity flag but does not move the points.
    double sway_velocity = 0.0;
    double sway_position = 0.0;
    double sway_impulse = 0.0;
    double sway_delay = 0.0;
    double displacement_limit = 0.42;
    double sway_limit = 0.32;
    bool active = false;
    double peak_displacement = 0.0;
    double peak_sway = 0.0;
};

// Allocates the buffers, places the points at rest, pins the rim and links each point to its grid
// neighbours. Impulses and limits stay at their defaults until the caller sets them.
NetPanelSim build_panel(std::string_view name, std::string_view kind, double side_sign, const GoalStyleSpec& style) {
    NetPanelSim p;
    p.name = name;
    p.kind = kind;
    p.side_sign = side_sign;
    if (kind == "back") p.normal = {1.0, 0.0, 0.0};
    else if (kind == "side") p.normal = {0.0, 0.0, side_sign};
    else p.normal = {0.0, 1.0, 0.0};
    p.rest.resize(kVerts);
    p.pinned.assign(kVerts, 0);
    p.mobility.assign(kVerts, 0.0);
    p.displacement.assign(kVerts, 0.0);
    p.velocity.assign(kVerts, 0.0);
    p.next_displacement.assign(kVerts, 0.0);
    p.next_velocity.assign(kVerts, 0.0);
    p.impulse.assign(kVerts, 0.0);
    p.delay.assign(kVerts, 0.0);
    p.neighbours.assign(kVerts, {});
    p.neighbour_count.assign(kVerts, 0);

    const double top = style.top_depth_m;
    const double bot = style.bottom_depth_m;
    const double w = kGoalHalfWidthM;
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kCols; ++j) {
            const int k = i * kCols + j;
            const double t = static_cast<double>(i) / 8.0;
            const double s = static_cast<double>(j) / 12.0;
            const double h = t * kNetSpanM - 0.14;
            // This repeats the formula of goal_net_depth_at_height, so the back panel's rest shape
            // agrees with the depth used for the impact point.
            const double n = std::clamp((h + 0.14) / kNetSpanM, 0.0, 1.0);
            const double d = bot + n * (top - bot);
            const double across = s * 2.0 * w - w;
            // Rows run upwards and columns across for the back. On a side the columns run from the
            // goal line to the back, and on top and bottom the rows do.
            if (kind == "back") p.rest[k] = {kGoalLineX + d, h, across};
            else if (kind == "side") p.rest[k] = {kGoalLineX + s * d, h, side_sign * w};
            else if (kind == "top") p.rest[k] = {kGoalLineX + t * top, kGoalHeightM, across};
            else p.rest[k] = {kGoalLineX + t * bot, 0.024, across};

            // The whole rim is held fixed, as if tied to the frame: 40 of the 117 points, leaving
            // 77 free.
            const bool pin = i == 0 || i == kRows - 1 || j == 0 || j == kCols - 1;
            p.pinned[k] = pin ? 1 : 0;
            if (!pin) {
                const double m = std::sin(t * std::numbers::pi) * std::sin(s * std::numbers::pi);
                // The max keeps a tiny negative product from rounding out of pow, which would give
                // NaN. The free point next to a corner gets about 0.18.
                p.mobility[k] = std::pow(std::max(m, 0.0), 0.75);
            }
            auto& nb = p.neighbours[k];
            int c = 0;
            if (j > 0) nb[c++] = k - 1;
            if (j < kCols - 1) nb[c++] = k + 1;
            if (i > 0) nb[c++] = k - kCols;
            if (i < kRows - 1) nb[c++] = k + kCols;
            if (i > 0 && j > 0) nb[c++] = k - kCols - 1;
            if (i > 0 && j < kCols - 1) nb[c++] = k - kCols + 1;
            if (i < kRows - 1 && j > 0) nb[c++] = k + kCols - 1;
            if (i < kRows - 1 && j < kCols - 1) nb[c++] = k + kCols + 1;
            p.neighbour_count[k] = c;
        }
    }
    return p;
}

/// One step of one active panel; returns whether anything in it still moved.
bool step_panel(NetPanelSim& p, const GoalNetSystemSpec& net, std::array<double, 13>& back_profile) {
    bool moving = false;
    for (int k = 0; k < kVerts; ++k) {
        // Releases pending impulses into velocity before any forces are computed. A point still
        // waiting counts as moving, which keeps the panel active until the push arrives.
        if (p.pinned[k] != 0 || !(std::abs(p.impulse[k]) > 1e-4)) continue;
        moving = true;
        if (p.delay[k] > kDt) {
            p.delay[k] -= kDt;
            continue;
        }
        // Only the part of the step after the delay ends counts. With 0.004 s left, 0.006 s remain
        // and about 11% of the impulse is released; a full step releases about 17%.
        const double rem = kDt - p.delay[k];
        p.delay[k] = 0.0;
        if (rem > 0.0) {
            const double part = (1.0 - std::exp(-rem / 0.052)) * p.impulse[k];
            p.velocity[k] += part;
            p.impulse[k] -= part;
            // The small remainder is handed over at once, so the velocity given adds up to the
            // whole impulse and the release comes to an end.
            if (std::abs(p.impulse[k]) < 1e-4) {
                p.velocity[k] += p.impulse[k];
                p.impulse[k] = 0.0;
            }
        }
    }

    const double limit = std::max(p.displacement_limit, 0.001);
    const double bound = 1.18 * p.displacement_limit;
    for (int k = 0; k < kVerts; ++k) {
        if (p.pinned[k] != 0) {
            p.next_displacement[k] = 0.0;
            p.next_velocity[k] = 0.0;
            continue;
        }
        // Reads the current buffers and writes the next ones, so the result does not depend on the
        // order in which points are visited.
        const double x = p.displacement[k];
        const double u = p.velocity[k];
        const int count = p.neighbour_count[k];
        const double c = static_cast<double>(std::max(count, 1));
        double sd = 0.0;
        double su = 0.0;
        for (int q = 0; q < count; ++q) {
            const int nb = p.neighbours[k][q];
            sd += p.displacement[nb] - x;
            su += p.velocity[nb] - u;
        }
        // Extra resistance fades in between 72% and 110% of the limit. At 91% hard is 0.5, so the
        // added pull is 2.8 * 0.25 = 0.7 times rest_force, directed back towards rest.
        const double r = std::abs(x) / limit;
        double hard = 0.0;
        if (r >= 1.1) hard = 1.0;
        else if (r > 0.72) hard = smoothstep01((r - 0.72) / 0.38);
        // Neighbour differences are averaged by count. They pull a point towards its surroundings,
        // while the rest_force and damping terms pull it back to its own rest and slow it.
        const double acc = net.spring_stiffness * sd / c + net.damping * 0.24 * su / c - net.rest_force * x -
                           net.damping * u + 2.8 * (hard * hard) * (x >= 0.0 ? -net.rest_force : net.rest_force);
        // Velocity is updated first and the new velocity moves the point; this semi-implicit order
        // keeps a spring steadier than using the old velocity.
        double u1 = u + acc * kDt;
        double x1 = x + u1 * kDt;
        // A hard stop at 118% of the limit. Only outward speed is cut, so a point already on its
        // way back keeps its full return speed.
        if (std::abs(x1) > bound) {
            x1 = std::copysign(bound, x1);
            if (u1 * x1 > 0.0) u1 = 0.52 * u1;
        }
        // Snaps tiny motion to exact rest so that the panel can go inactive; without it the decay
        // would keep it running on ever smaller values.
        if (std::abs(x1) < 0.00012 && std::abs(u1) < 0.0012 && std::abs(p.impulse[k]) < 1e-4) {
            x1 = 0.0;
            u1 = 0.0;
        } else {
            moving = true;
        }
        p.peak_displacement = std::max(p.peak_displacement, std::abs(x1));
        p.next_displacement[k] = x1;
        p.next_velocity[k] = u1;
    }
    std::swap(p.displacement, p.next_displacement);
    std::swap(p.velocity, p.next_velocity);

    // Runs after the swap, so it sees this step's positions. The middle row starts at index 4 * 13
    // = 52, and each column keeps its largest magnitude so far.
    if (p.name == "back") {
        const int mid = (p.rows / 2) * p.cols;
        for (int c = 0; c < std::min(p.cols, 13); ++c)
            back_profile[c] = std::max(back_profile[c], std::abs(p.displacement[mid + c]));
    }

    // The same delayed release as for the points, with a longer time constant of 0.092 s, so the
    // sway builds up more gradually.
    if (std::abs(p.sway_impulse) > 1e-4) {
        moving = true;
        if (p.sway_delay > kDt) {
            p.sway_delay -= kDt;
        } else {
            const double rem = kDt - p.sway_delay;
            p.sway_delay = 0.0;
            if (rem > 0.0) {
                const double part = p.sway_impulse * (1.0 - std::exp(-rem / 0.092));
                p.sway_velocity += part;
                p.sway_impulse -= part;
                if (std::abs(p.sway_impulse) < 1e-4) {
                    p.sway_velocity += p.sway_impulse;
                    p.sway_impulse = 0.0;
                }
            }
        }
    }

    // With the catalogue nets the stiffness is 11.2 * 1.9 = 21.28, just above the floor of 20,
    // whereas the damping below, 2.55 * 1.18 = 3.009, is raised to 3.2.
    const double ks = std::max(net.rest_force * 1.9, 20.0);
    const double pos = p.sway_position;
    const double vel = p.sway_velocity;
    const double pr = std::abs(pos) / std::max(p.sway_limit, 0.001);
    const double vr = std::abs(vel) / std::max(p.sway_limit * std::sqrt(ks), 0.001);
    // The larger of relative position and relative speed decides the damping: little motion gets
    // 68% of it and strong motion the full amount.
    const double g = std::max(pr, vr);
    double a_f = 0.0;
    if (g >= 0.18) a_f = 1.0;
    else if (g > 0.06) a_f = smoothstep01((g - 0.06) / 0.12);
    double l = 0.0;
    if (pr >= 1.12) l = 1.0;
    else if (pr > 0.76) l = smoothstep01((pr - 0.76) / 0.36);
    const double cd = std::max(net.damping * 1.18, 3.2);
    const double acc = -pos * ks - vel * cd * (0.68 + 0.32 * a_f) + 2.4 * (l * l) * (pos < 0.0 ? ks : -ks);
    double w1 = vel + acc * kDt;
    double p1 = pos + w1 * kDt;
    const double sway_bound = 1.18 * p.sway_limit;
    if (std::abs(p1) > sway_bound) {
        p1 = std::copysign(sway_bound, p1);
        if (w1 * p1 > 0.0) w1 = 0.52 * w1;
    }
    if (std::abs(p1) < 1e-4 && std::abs(w1) < 0.001 && std::abs(p.sway_impulse) < 1e-4) {
        p1 = 0.0;
        w1 = 0.0;
    } else {
        moving = true;
    }
    p.sway_position = p1;
    p.sway_velocity = w1;
    p.peak_sway = std::max(p.peak_sway, std::abs(p1));
    return moving;
}

}  // namespace

// Unknown style and net ids resolve to the catalogue defaults, and out-of-range numbers are
// clamped rather than rejected.
GoalNetImpactTelemetry simulate_goal_net_impact(const GoalNetImpactParams& params) {
    const GoalStyleSpec style = goal_style_spec(params.goal_style);
    const GoalNetSystemSpec net = goal_net_system_spec(params.net_system);
    const double t_top = style.top_depth_m;
    const double t_bot = style.bottom_depth_m;
    // Any other name, including "bottom", is treated as a back hit, and the telemetry reports it
    // that way.
    const std::string contact =
        (params.contact_panel == "side" || params.contact_panel == "top") ? params.contact_panel : "back";

    const double v = std::clamp(params.shot_speed_mps, 0.5, 55.0);
    // The limits keep the impact point inside the frame: 0.06 m below the bar here and 0.05 m
    // inside each post in the next line.
    const double y = std::clamp(params.impact_height_m, -0.06, 2.5155555555555553);
    const double z = std::clamp(params.impact_lateral_m, -3.813333333333334, 3.813333333333334);
    double energy = 0.0;
    if (v >= 28.0) {
        energy = 1.0;
    } else if (v > 3.0) {
        // Energy rises smoothly from 0 at 3 m/s to 1 at 28 m/s; 15.5 m/s gives a = 0.5 and energy
        // 0.5.
        const double a = (v - 3.0) / 25.0;
        energy = a * a * (3.0 - 2.0 * a);
    }
    const double depth = goal_net_depth_at_height(y, style.id);
    // The near side is the one on the ball's half of the goal; a hit exactly in the middle counts
    // as positive z.
    const double near_sign = z >= 0.0 ? 1.0 : -1.0;
    const double push_x = 0.92 * v;
    const double push_y = v * (contact == "top" ? 0.35 : 0.12);
    const double push_z = v * near_sign * (contact == "side" ? 0.38 : 0.14);
    const double aim = std::max(contact == "back" ? depth : 0.65 * depth, 0.04);

    // The telemetry reads these panels by index further down, so the order here must stay as it
    // is.
    std::array<NetPanelSim, 5> panels = {
        build_panel("back", "back", 1.0, style),       build_panel("side_near", "side", near_sign, style),
        build_panel("side_far", "side", -near_sign, style), build_panel("top", "top", 1.0, style),
        build_panel("bottom", "bottom", 1.0, style),
    };

    const double s0 = std::clamp(params.impact_strength, 0.0, 1.0);
    // At a strength of 0.001 or less no panel becomes active, so the loop below does nothing and
    // peaks and settle time stay 0.
    if (s0 > 0.001) {
        const double bw = s0 * (2.8 + 6.4 * energy);
        const double sigma1 = (0.65 + 0.45 * energy) * net.spread_radius_m;
        const double sigma2 = 2.15 * sigma1;
        const double lat = std::clamp(std::abs(z) / kGoalHalfWidthM, 0.0, 1.0);
        const bool back_hit = contact == "back";
        for (NetPanelSim& p : panels) {
            double transfer = goal_net_panel_transfer(contact, p.kind, y);
            const bool near = p.side_sign == near_sign;
            if (p.kind == "side") {
                if (back_hit) {
                    // On a back hit away from the middle the near side gains and the far side
                    // loses. Halfway to a post (lat 0.5) the base 0.27 becomes about 0.235 near
                    // and 0.159 far.
                    if (lat < 0.08) transfer *= 0.74;
                    else transfer *= near ? 0.74 + 0.26 * lat : 0.74 - 0.3 * lat;
                } else if (contact == "side" && !near) {
                    // Both sides match the contact name and start with a share of 1.0, so the far
                    // one is cut to 0.14 here.
                    transfer *= 0.14;
                }
            }
            Vec3d target;
            if (p.kind == "back") target = {depth, y, z};
            else if (p.kind == "side") target = {back_hit ? depth : aim, y, p.side_sign * kGoalHalfWidthM};
            else if (p.kind == "top") target = {back_hit ? t_top : std::min(aim, t_top), kGoalHeightM, z};
            else target = {back_hit ? t_bot : aim, 0.024, z};
            target.x += kGoalLineX;

            const double dir = push_x * p.normal.x + push_y * p.normal.y + push_z * p.normal.z;
            // The push components serve only to choose this sign. For a 20 m/s back hit the far
            // side gives 20 * -0.14 = -2.8, so it is drawn inwards while the near side is pushed
            // out.
            const double amp = dir < -0.15 ? -bw : bw;
            for (int k = 0; k < kVerts; ++k) {
                if (p.pinned[k] != 0) continue;
                const double dx = p.rest[k].x - target.x;
                const double dy = p.rest[k].y - target.y;
                const double dz = p.rest[k].z - target.z;
                const double r2 = dx * dx + dy * dy + dz * dz;
                // A narrow and a wide bell curve around the target are combined, with a small
                // constant so that distant points still receive a little.
                const double g1 = std::exp(-r2 / (2.0 * (sigma1 * sigma1)));
                const double g2 = std::exp(-r2 / (2.0 * (sigma2 * sigma2)));
                const double val =
                    std::clamp((p.mobility[k] * 0.38 + 0.62) * (0.78 * g1 + 0.18 * g2 + 0.008), 0.0, 1.0);
                // A fixed pattern by point index, from 0.95 to 1.05, breaks up the symmetry while
                // keeping runs repeatable.
                const double jitter = static_cast<double>((37 * k) % 17) / 160.0 + 0.95;
                p.impulse[k] = jitter * transfer * amp * net.impulse_gain * val;
                // The push travels outwards: at 1 m the delay is about 0.047 s, varied slightly by
                // the jitter and capped at 0.24 s.
                p.delay[k] = std::clamp((jitter - 1.0) * 0.12 + net.delay_per_m * std::sqrt(r2), 0.0, 0.24);
            }
            const bool same = contact == p.kind;
            // The struck kind of panel gets a smaller sway gain than the others, but its sway
            // starts sooner.
            p.sway_impulse = transfer * bw * net.impulse_gain * (same ? 0.11 : 0.15);
            p.sway_delay = same ? 0.006 : 0.018;

            double kind_factor = 0.23 + 0.2 * energy;
            if (p.kind == "top") kind_factor = 0.34 + 0.28 * energy;
            else if (p.kind == "back") kind_factor = 0.58 + 0.34 * energy;
            else if (p.kind == "side") kind_factor = 0.4 + 0.32 * energy;
            const double strength_scale = 0.34 + 0.66 * s0;
            const double root_t = std::sqrt(transfer);
            // A fully struck back panel at strength 1 and energy 1 gets 1.0 * 1.0 * 0.92 * 1.16,
            // about 1.07 m.
            p.displacement_limit = strength_scale * (transfer >= 0.999 ? 1.0 : 0.35 + 0.43 * root_t) *
                                   kind_factor * net.limit_scale;
            p.sway_limit = strength_scale * (0.52 + 0.48 * root_t) * (0.18 + 0.16 * energy) * net.limit_scale;
            p.active = true;
        }
    }

    GoalNetImpactTelemetry out;
    // A duration of 1.8 s makes 180 steps; the clamps keep the count between 20 and 400.
    const double steps_raw = std::round(std::clamp(params.duration_s, 0.2, 4.0) / kDt);
    const int steps = static_cast<int>(std::clamp(steps_raw, 20.0, 400.0));
    for (int m = 0; m < steps; ++m) {
        bool any = false;
        for (NetPanelSim& p : panels) {
            if (!p.active) continue;
            // A panel that comes to rest is skipped from then on; nothing in the loop wakes it
            // again.
            p.active = step_panel(p, net, out.back_bulge_profile);
            any = any || p.active;
        }
        // Holds the end of the last step with any motion, so a value equal to the full duration
        // means the net had not settled before the run ended.
        if (any) out.settle_time_s = static_cast<double>(m + 1) * kDt;
    }

    out.goal_style = std::string(style.id);
    out.net_system = std::string(net.id);
    out.contact_panel = contact;
    out.shot_speed_mps = v;
    out.impact_energy01 = energy;
    // The speed, energy and depth reported are those after clamping, as used by the simulation.
    out.depth_at_impact_m = depth;
    out.peak_back_disp_m = panels[0].peak_displacement;
    out.peak_side_near_disp_m = panels[1].peak_displacement;
    out.peak_side_far_disp_m = panels[2].peak_displacement;
    out.peak_top_disp_m = panels[3].peak_displacement;
    out.peak_bottom_disp_m = panels[4].peak_displacement;
    for (const NetPanelSim& p : panels) {
        out.peak_pocket_bulge_m = std::max(out.peak_pocket_bulge_m, p.peak_displacement);
        out.peak_sway_m = std::max(out.peak_sway_m, p.peak_sway);
        // A panel counts as active in the telemetry when its peak exceeds 1 mm, which is separate
        // from the flag that drives the loop.
        if (p.peak_displacement > 0.001) ++out.active_panel_count;
    }
    out.total_vertices = kVerts * 5;
    return out;
}

}  // namespace quor::jov
