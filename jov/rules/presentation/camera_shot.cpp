/*
 * Computes a camera's eye and target from a mode, the user's tuning and a snapshot of play. Field
 * of view and tracking scale come first and do not depend on the rig. The inputs are then gathered
 * into one Common value, and the mode's rig name selects a branch that places eye and target. Most
 * positions are held to limits taken from the pitch half sizes, so the snapshot's sizes and field
 * scale should describe the same pitch. The eye-to-target distance is measured last, from the
 * final points.
 */
#include "jov/rules/presentation/camera_shot.h"

#include <cmath>
#include <string_view>

#include "jov/rules/presentation/ordered_clamp.h"

namespace quor::jov {
namespace {

// Inputs shared by the rig branches. th, lat, lift and lead are tuning offsets; sx and sz are the
// carrier's position, or the ball's when there is no carrier; hx and hz are the pitch half sizes.
struct Common {
    double th, lat, lift, lead;
    double sx, sz, bx, bz, vx, hx, hz, k, ax, az;
    bool street;
    bool focus;
    // Ball share of the blend. Ball focus 14 gives a lead of 0.1, so a base of 0.22 becomes 0.32.
    // The limits keep some of both ball and subject in the result.
    double weight(double base_free, double base_focus) const {
        return hold_upper_first(lead + (focus ? base_focus : base_free), 0.05, 0.96);
    }
    double blend(double w) const { return bx * w + sx * (1.0 - w); }
};

}  // namespace

CameraShotSpec resolve_ideal_camera_shot(const CameraModeSpec& m, const CameraTuningSpec& t,
                                         const CameraSnapshotSpec& s) {
    CameraShotSpec shot;
    const double speed = std::sqrt(s.ball_velocity.x * s.ball_velocity.x + s.ball_velocity.y * s.ball_velocity.y +
                                   s.ball_velocity.z * s.ball_velocity.z);
    shot.fov_deg = resolve_camera_fov(m, t, speed);
    shot.tracking_scale = camera_tracking_scale(t.tracking_speed);

    Common c{};
    c.th = t.height;
    c.lat = 0.42 * t.lateral_offset;
    c.lift = 0.12 * t.pitch_angle;
    c.lead = 0.025 * (t.ball_focus - 10.0);
    c.sx = s.has_carrier ? s.carrier_position.x : s.ball_position.x;
    c.sz = s.has_carrier ? s.carrier_position.z : s.ball_position.z;
    c.bx = s.ball_position.x;
    c.bz = s.ball_position.z;
    c.vx = s.ball_velocity.x;
    c.hx = s.half_length_m;
    c.hz = s.half_width_m;
    c.k = s.field_scale;
    c.ax = s.action_point.x;
    c.az = s.action_point.z;
    // The tolerance is tiny, so even a scale of 0.995 takes the small-pitch paths below.
    c.street = std::fabs(c.k - 1.0) > 0.000001;
    c.focus = s.carrier_focus;

    const std::string_view rig = m.rig;
    CameraVec3 eye;
    CameraVec3 target;
    // Stays 0 except in the top rig and the final branch, the two that compute it.
    double clearance = 0.0;

    // Without a carrier the player rig falls through to the final branch, which also serves
    // "broadcast", "tele" and unmatched rig names.
    if (rig == "player" && s.has_carrier) {
        double hx_ = 0, hz_ = 0;
        const auto& f = s.carrier_facing;
        const auto& v = s.carrier_velocity;
        // Heading comes from facing, then velocity, then attack direction, so a carrier standing
        // still with no facing still gets one. If the chosen vector has almost no ground length,
        // the unit vector below stays (1, 0).
        if (f.x * f.x + f.z * f.z >= 0.01) {
            hx_ = f.x;
            hz_ = f.z;
        } else if (v.x * v.x + v.y * v.y + v.z * v.z > 0.1) {
            hx_ = v.x;
            hz_ = v.z;
        } else {
            hx_ = s.attack_dir_x;
            hz_ = 0.0;
        }
        const double len = std::sqrt(hx_ * hx_ + hz_ * hz_);
        double ux = 1.0, uz = 0.0;
        if (len > 1e-6) {
            ux = hx_ / len;
            uz = hz_ / len;
        }
        const double cx = s.carrier_position.x;
        const double cz = s.carrier_position.z;
        double ox = c.bx - cx;
        double oz = c.bz - cz;
        const double olen = std::sqrt(ox * ox + oz * oz);
        // Caps the ball's pull on the aim so a distant ball cannot swing the view away: an offset
        // of (6, 8) becomes (2.28, 3.04).
        if (olen > 3.8) {
            ox = ox / olen * 3.8;
            oz = oz / olen * 3.8;
        }
        const double kk = hold_upper_first(c.lead + 0.35, 0.08, 0.65);
        const double side = 1.25 + 0.35 * c.lat;
        const double back = m.standoff_m;
        // The eye sits behind the carrier and to one side. For a carrier at (10.8, 7.5) heading
        // +x, a stand-off of 7.1 and side 1.25 put it at x 3.7, z 6.25.
        eye = {cx - ux * back + uz * side, m.eye_height_m + 0.18 * c.th, cz - uz * back - ux * side};
        target = {cx + 7.8 * ux + kk * ox, m.target_height_m + c.lift, cz + 7.8 * uz + kk * oz};
    } else if (rig == "endline") {
        const double side = c.ax < 0.0 ? -1.0 : 1.0;
        eye = {side * (c.hx + 13.0), m.eye_height_m + 0.22 * c.th, c.lat + hold_upper_first(0.45 * c.az, -12.0, 12.0)};
        target = {c.ax, 0.8 + c.lift, c.az};
    } else if (rig == "action") {
        const double d = s.has_carrier ? -s.carrier_facing.x : -1.0;
        if (!c.street) {
            eye = {hold_upper_first(c.sx + 3.0 * d, 2.0 - c.hx, c.hx - 2.0), m.eye_height_m + 0.2 * c.th,
                   hold_upper_first(c.sz + m.standoff_m + c.lat, -c.hz - 5.0, c.hz - 5.0)};
        } else {
            // On a small pitch the eye is held outside the touchline: a half width of 19.72 allows
            // z from 26.22 to 38.72. The full-size case above allows it inside.
            eye = {hold_upper_first(c.sx + 2.4 * d, 2.0 - c.hx, c.hx - 2.0), std::fmax(m.eye_height_m + 2.8 + 0.25 * c.th, 7.2),
                   hold_upper_first(c.sz + m.standoff_m + c.lat, c.hz + 6.5, c.hz + 19.0)};
        }
        target = {c.ax, 0.6 + c.lift, c.az};
    } else if (rig == "dugout") {
        // Height and stand-off are literals here, so editing the dugout row's eye height or
        // stand-off does not move this eye.
        eye = {c.lat + hold_upper_first(0.5 * c.ax, -15.0, 15.0), 2.2 + 0.15 * c.th, -(c.hz + 6.5)};
        target = {c.ax, 0.7 + c.lift, c.az};
    } else if (rig == "manager") {
        const double cm = hold_upper_first(c.blend(c.weight(0.68, 0.32)), 7.0 - c.hx, c.hx - 7.0);
        eye = {c.lat + 0.78 * cm, m.eye_height_m + 0.17 * c.th, -c.hz - m.standoff_m};
        target = {hold_upper_first(cm + 0.08 * c.vx, 2.0 - c.hx, c.hx - 2.0), 0.82 + c.lift,
                  hold_upper_first(0.72 * c.az, 2.0 - c.hz, c.hz - 2.0)};
    } else if (rig == "manager-wide") {
        const double cm = hold_upper_first(c.blend(c.weight(0.72, 0.24)), 4.0 - c.hx, c.hx - 4.0);
        eye = {c.lat + 0.58 * cm, std::fmax(m.eye_height_m * c.k + 0.75 * c.th, 13.0),
               c.hz + std::fmax(c.k * m.standoff_m, 9.0)};
        target = {cm + hold_upper_first(0.06 * c.vx, -2.0, 2.0), 0.5 + c.lift, hold_upper_first(0.42 * c.az, 5.0 - c.hz, c.hz - 5.0)};
    } else if (rig == "analyst") {
        const double cm = hold_upper_first(c.blend(c.weight(0.78, 0.22)), 4.0 - c.hx, c.hx - 4.0);
        eye = {c.lat + 0.34 * cm, std::fmax(m.eye_height_m * c.k + c.th, 27.0), std::fmax(c.k * m.standoff_m, 14.0)};
        target = {cm, 0.25 + c.lift, hold_upper_first(0.28 * c.az, 6.0 - c.hz, c.hz - 6.0)};
    } else if (rig == "stands") {
        const double cm = hold_upper_first(c.blend(c.weight(0.76, 0.28)), 4.0 - c.hx, c.hx - 4.0);
        const double stand = c.street ? std::fmax(m.standoff_m * c.k, 5.0) : m.standoff_m;
        eye = {hold_upper_first(c.lat + 0.16 * cm, -12.0, 12.0), std::fmax(m.eye_height_m * c.k + 0.28 * c.th, 7.4),
               stand + c.hz};
        target = {cm + hold_upper_first(0.05 * c.vx, -1.8, 1.8), 0.62 + c.lift, hold_upper_first(0.62 * c.az, 2.0 - c.hz, c.hz - 2.0)};
    } else if (rig == "top") {
        const double margin = c.street ? hold_lower_first(0.28 * c.hz, 1.8, 5.0) : 5.0;
        const double w = c.weight(0.9, 0.28);
        const double px = s.lock_subject ? c.sx : c.blend(w);
        const double pz = s.lock_subject ? c.sz : c.sz * (1.0 - w) + c.bz * w;
        const double bound = c.street ? std::fmax(c.hx - 2.0, 2.0) : 48.0;
        const double tx = hold_upper_first(px, -bound, bound);
        const double cz = hold_upper_first(pz, margin - c.hz, c.hz - margin);
        // A smooth gain of 0 leaves only the power term, so the clearance is at most 5. It is
        // added to both target and eye, which shifts the view without tilting it.
        clearance = near_wing_radar_clearance(cz, c.hz - margin, 5.0, 0.0, 1.0);
        const double height = c.street ? std::fmax(m.top_height_m * c.k, 24.0) : m.top_height_m;
        target = {tx, m.target_height_m + c.lift, cz + clearance};
        // The extra 0.01 keeps the eye from being exactly above the target when lat is 0; a
        // straight-down view has no defined roll with a vertical up vector.
        eye = {tx + c.lat, height + 1.3 * c.th, cz + clearance + 0.01};
    } else {
        double limit = m.track_limit_x_m;
        double margin = 5.0;
        if (c.street) {
            limit = std::fmin(std::fmax(c.hx - 2.0, 2.0), m.track_limit_x_m);
            margin = std::fmin(std::fmax(0.28 * c.hz, 1.8), 5.0);
        }
        double tx = 0.0;
        double pz = 0.0;
        if (s.lock_subject) {
            tx = hold_upper_first(c.sx, -limit, limit);
            pz = c.sz;
        } else {
            const double wz = c.weight(0.86, 0.18);
            const double wx = c.weight(0.84, 0.22);
            tx = hold_upper_first(c.blend(wx), -limit, limit);
            pz = c.sz * (1.0 - wz) + c.bz * wz;
        }
        const double cz = hold_upper_first(pz, margin - c.hz, c.hz - margin);
        clearance = near_wing_radar_clearance(cz, c.hz - margin, 8.6, m.radar_weight, c.k);
        const double floor = c.street ? c.hz + 10.5 : 0.0;
        // Clearance pushes the eye back and also raises its upper limit below. In broadcast at
        // scale 1, cz -20 has no clearance and gives 33.06 - 6.8 = 26.26, within 21.77 to 39.52.
        const double z_a = std::fmax(floor, m.eye_distance_m * c.k + m.distance_follow * cz + 2.5 * clearance);
        const double z_min = std::fmax(floor, c.k * m.min_distance_m);
        const double z_max = std::fmax(floor + 6.0, m.max_distance_m * c.k + 3.1 * clearance);
        const double eye_z = std::fmax(z_min, std::fmin(z_a, z_max));
        const double y_a = m.eye_height_m * c.k + 1.1 * c.th + 0.95 * clearance;
        const double eye_y = c.street ? std::fmax(y_a, 11.2) : y_a;
        eye = {c.lat + tx, eye_y, eye_z};
        // The aim leads the ball's motion: at 18 m/s by 0.99 m with carrier focus, or 2.52 m
        // without, and never beyond 2.8 m.
        const double r = s.carrier_focus ? 0.055 : 0.14;
        const double reach = c.street ? std::fmin(std::fmax(c.hz - 1.0, 2.0), c.k * m.target_reach_m) : m.target_reach_m;
        // The upper z limit includes the clearance, so the reach restricts only the followed part
        // and does not cut the clearance off.
        target = {tx + hold_upper_first(r * c.vx, -2.8, 2.8), m.target_height_m + c.lift,
                  hold_upper_first(cz * m.target_follow + clearance, -reach, clearance + reach)};
    }

    shot.eye = eye;
    shot.target = target;
    shot.radar_clearance_m = clearance;
    const double dx = eye.x - target.x;
    const double dy = eye.y - target.y;
    const double dz = eye.z - target.z;
    shot.eye_to_target_m = std::sqrt(dx * dx + dy * dy + dz * dz);
    return shot;
}

}  // namespace quor::jov
