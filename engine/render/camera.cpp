/*
 * Turns the orbit state (target, distance, yaw, pitch) into matrices, and maps between viewport
 * and world with them. Drawing, picking and projecting all go through view_proj, so they agree on
 * shake and clip limits. Positions are reduced to floats relative to the caller's origin, which
 * must be the same one for results that are combined. The play rigs only change the orbit state;
 * the matrices follow from it on the next view_proj call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec_ops.h"
#include "engine/core/entity_parts.h"

namespace quor {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Yaw 0 and pitch 0 give (0, 0, distance), an eye on +Z looking toward -Z; a positive pitch raises
// the eye.
Vec3 eye_offset(const ViewportCamera& c) {
    const float cp = std::cos(c.pitch);
    return Vec3{c.distance * (std::sin(c.yaw) * cp), c.distance * std::sin(c.pitch), c.distance * (std::cos(c.yaw) * cp)};
}

// Maps view-space z = -near_p to depth 0 and z = -far_p to depth 1, with w equal to the distance
// in front of the eye. The tests on w and on the 0..1 depth range elsewhere depend on this
// convention.
Mat4 perspective(float fov_deg, float aspect, float near_clip, float far_clip) {
    const float h = std::tan(fov_deg * kDegToRad * 0.5f);
    // Keeping far at least 10 beyond near holds the divisor near_p - far_p away from zero for any
    // non-negative near.
    const float far_p = std::max(near_clip + 10.0f, far_clip);
    const float near_p = std::max(near_clip, 0.02f);
    Mat4 p = Mat4::zero();
    p.at(0, 0) = 1.0f / (h * std::max(aspect, 0.1f));
    p.at(1, 1) = 1.0f / h;
    p.at(2, 2) = far_p / (near_p - far_p);
    p.at(2, 3) = near_p * far_p / (near_p - far_p);
    p.at(3, 2) = -1.0f;
    return p;
}

// A fraction of 0 keeps x, 1 lands on v, and more than 1 would overshoot, which is why callers cap
// scaled-up fractions.
float ease(float x, float v, float a) { return x + (v - x) * a; }
double ease(double x, double v, double a) { return x + (v - x) * a; }

void ease_target(DVec3& target, DVec3 goal, float a) {
    target.x = ease(target.x, goal.x, static_cast<double>(a));
    target.y = ease(target.y, goal.y, static_cast<double>(a));
    target.z = ease(target.z, goal.z, static_cast<double>(a));
}

}  // namespace

std::string_view camera_rig_label(CameraRigMode mode) {
    switch (mode) {
        case CameraRigMode::Chase: return "Chase";
        case CameraRigMode::Hood: return "Hood";
        case CameraRigMode::Cockpit: return "Cockpit";
        case CameraRigMode::Cinematic: return "Cinematic";
        case CameraRigMode::TopDown: return "Top-Down";
    }
    return "Chase";
}

CameraRigMode next_camera_rig(CameraRigMode mode) {
    const auto v = static_cast<std::uint8_t>(mode);
    // Testing for 4 and above also brings out-of-range values back to the start of the cycle.
    return v >= 4 ? CameraRigMode::Chase : static_cast<CameraRigMode>(v + 1);
}

Vec3 ViewportCamera::eye_local(DVec3 origin) const {
    return detail::add(detail::to_local(target, origin), eye_offset(*this));
}

void ViewportCamera::view_proj(float aspect, DVec3 origin, Mat4& out_view, Mat4& out_proj, Vec3& out_eye) const {
    Vec3 centre = detail::to_local(target, origin);
    Vec3 eye = detail::add(centre, eye_offset(*this));
    if (trauma > 0.005f) {
        // Squaring makes small trauma fade quickly: 0.5 gives 0.25. The sine weights in each axis
        // add up to 1, so the x offset then stays within 0.25 * 0.55 = 0.1375.
        const float m = trauma * trauma;
        const float t = shake_time;
        const Vec3 shake{m * (0.65f * std::sin(1.7f * t) + 0.35f * std::cos(3.1f * t)) * 0.55f,
                         m * (0.65f * std::cos(2.3f * t) + 0.35f * std::sin(4.2f * t)) * 0.45f,
                         m * (0.55f * std::sin(2.9f * t) + 0.45f * std::cos(1.3f * t)) * 0.55f};
        eye = detail::add(eye, shake);
        // The centre takes only 45% of the shift, so the shake turns the view a little as well as
        // moving it.
        centre = detail::add(centre, detail::mul(shake, 0.45f));
    }
    out_view = look_at_view(eye, centre);
    out_proj = perspective(fov_deg, aspect, near_clip, far_clip);
    out_eye = eye;
}

// Unprojects the same viewport point at depth 0 and depth 1 and aims from the first to the second.
// It uses the shaken matrices, so a pick matches the picture drawn with the same camera state.
Ray3 ViewportCamera::screen_ray(float x, float y, float aspect, DVec3 origin) const {
    Mat4 view;
    Mat4 proj;
    Vec3 eye;
    view_proj(aspect, origin, view, proj, eye);
    const Mat4 inv = (proj * view).inverse();
    const float cx = 2.0f * x - 1.0f;
    // Viewport y runs down and clip y runs up: the top left corner (0, 0) becomes (-1, 1).
    const float cy = 1.0f - 2.0f * y;
    float n[4];
    float f[4];
    mat4_transform(inv, cx, cy, 0.0f, 1.0f, n);
    mat4_transform(inv, cx, cy, 1.0f, 1.0f, f);
    // A w close to zero cannot be divided by, so the near point falls back to the eye and the far
    // point to one unit along -Z from it.
    const Vec3 near_p = std::fabs(n[3]) <= 1e-6f ? eye : Vec3{n[0] / n[3], n[1] / n[3], n[2] / n[3]};
    const Vec3 far_p = std::fabs(f[3]) <= 1e-6f ? detail::add(eye, Vec3{0.0f, 0.0f, -1.0f})
                                                 : Vec3{f[0] / f[3], f[1] / f[3], f[2] / f[3]};
    return Ray3{eye, detail::normalize_or_up(detail::sub(far_p, near_p))};
}

ViewportCamera ViewportCamera::from_scene_camera(const Transform64& world, float fov_y_deg, float near_clip,
                                                 float far_clip) {
    const Vec3 f = detail::normalize_or_up(world.rotation.rotate(Vec3{0.0f, 0.0f, -1.0f}));
    ViewportCamera c;
    // The target goes 10 units ahead and the distance is 10, so the orbit offset leads back to the
    // transform's position. Yaw and pitch are taken from the reversed forward because eye_offset
    // points from target to eye.
    c.target = DVec3{world.position.x + 10.0 * static_cast<double>(f.x),
                     world.position.y + 10.0 * static_cast<double>(f.y),
                     world.position.z + 10.0 * static_cast<double>(f.z)};
    c.distance = 10.0f;
    // The limit holds pitch to about 84 degrees, short of the vertical where yaw loses its
    // meaning.
    c.pitch = std::asin(std::clamp(-f.y, -0.995f, 0.995f));
    c.yaw = std::atan2(-f.x, -f.z);
    c.fov_deg = std::clamp(fov_y_deg, 20.0f, 120.0f);
    c.near_clip = std::max(near_clip, 0.02f);
    c.far_clip = std::max(c.near_clip + 10.0f, far_clip);
    c.trauma = 0.0f;
    c.shake_time = 0.0f;
    return c;
}

void ViewportCamera::update_play_camera(CameraRigMode mode, DVec3 p, Vec3 forward, float speed_kmh, bool in_vehicle,
                                        double time, float dt) {
    const Vec3 f = detail::normalize_or_up(forward);
    const float behind = std::atan2(-f.x, -f.z);
    // The easing fraction for this step: 0.125 at 60 frames per second, never below 0.05 even for
    // dt = 0, and a full jump from about 0.133 s upward.
    const float k = std::clamp(7.5f * dt, 0.05f, 1.0f);
    const float wrap = std::fmod(behind - yaw + 3.0f * kPi, 2.0f * kPi) - kPi;
    // Speed share, full at 180 km/h. At 90 km/h it is 0.5, so the chase rig in a vehicle heads for
    // distance 10.5 + 1.6 = 12.1 and field of view 65.
    const float g = std::clamp(speed_kmh / 180.0f, 0.0f, 1.0f);
    // A point along the facing direction, with `up` added on the world's vertical axis whatever
    // the slope.
    const auto ahead = [&](float along, float up) {
        return DVec3{p.x + static_cast<double>(along * f.x), p.y + static_cast<double>(along * f.y) + up,
                     p.z + static_cast<double>(along * f.z)};
    };
    switch (mode) {
        case CameraRigMode::Chase:
            ease_target(target, DVec3{p.x, p.y + (in_vehicle ? 1.8 : 1.5), p.z}, k);
            yaw += wrap * 0.85f * k;
            distance = ease(distance, (in_vehicle ? 10.5f : 6.2f) + 3.2f * g, k);
            pitch = ease(pitch, in_vehicle ? 0.25f : 0.3f, k);
            fov_deg = ease(fov_deg, 58.0f + 14.0f * g, k);
            break;
        case CameraRigMode::Hood:
            // The raised fraction is capped at 1 so that the target cannot pass its goal.
            ease_target(target, ahead(2.4f, 1.55), std::min(1.4f * k, 1.0f));
            yaw += wrap * std::min(1.3f * k, 1.0f);
            distance = ease(distance, 1.1f, k);
            pitch = ease(pitch, 0.06f, k);
            fov_deg = ease(fov_deg, 68.0f, k);
            break;
        case CameraRigMode::Cockpit:
            // Target, distance and pitch are set outright, so the view does not lag behind the
            // player; yaw and field of view are still eased.
            target = ahead(0.6f, 1.55);
            yaw += wrap * std::min(1.5f * k, 1.0f);
            distance = 0.45f;
            pitch = 0.03f;
            fov_deg = ease(fov_deg, 74.0f, k);
            break;
        case CameraRigMode::Cinematic:
            ease_target(target, DVec3{p.x, p.y + 1.8, p.z}, 0.65f * k);
            // Yaw follows the clock at 0.32 radians per second, one circle around the player in
            // about 20 s, on top of the player's heading.
            yaw = static_cast<float>(static_cast<double>(behind) + 0.32 * time);
            distance = ease(distance, 15.5f, 0.6f * k);
            pitch = ease(pitch, 0.28f, 0.6f * k);
            fov_deg = ease(fov_deg, 52.0f, k);
            break;
        case CameraRigMode::TopDown:
            ease_target(target, p, k);
            yaw += (std::fmod(3.0f * kPi - yaw, 2.0f * kPi) - kPi) * 0.4f * k;
            distance = ease(distance, 44.0f, k);
            // About 73 degrees, steep but not vertical.
            pitch = ease(pitch, 1.28f, k);
            fov_deg = ease(fov_deg, 52.0f, k);
            break;
    }
}

void apply_perspective_view_preset(ViewportCamera& camera) {
    camera.yaw = 0.58f;
    camera.pitch = 0.38f;
    camera.fov_deg = 58.0f;
}

Frustum Frustum::from_view_proj(const Mat4& m) {
    std::array<float, 4> r[4];
    for (int i = 0; i < 4; ++i) r[i] = {m.at(i, 0), m.at(i, 1), m.at(i, 2), m.at(i, 3)};
    const auto combine = [&](int a, float sign, int b) {
        return std::array<float, 4>{r[a][0] + sign * r[b][0], r[a][1] + sign * r[b][1], r[a][2] + sign * r[b][2],
                                    r[a][3] + sign * r[b][3]};
    };
    Frustum out;
    // Each plane is one clip inequality, such as x + w >= 0 for the left side. The near plane is
    // row 2 alone because depth starts at 0, not at -w.
    out.planes = {combine(3, 1.0f, 0), combine(3, -1.0f, 0), combine(3, 1.0f, 1),
                  combine(3, -1.0f, 1), r[2],                combine(3, -1.0f, 2)};
    for (auto& p : out.planes) {
        const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (len > 1e-6f) {
            for (float& v : p) v /= len;
        }
    }
    return out;
}

int select_lod_level(float distance, float lod_bias) {
    // A larger bias keeps detail for longer: 300 m with bias 2 counts as 150 m and gives level 1,
    // not 2.
    const float d = distance / std::clamp(lod_bias, 0.25f, 4.0f);
    if (d < 95.0f) return 0;
    if (d < 220.0f) return 1;
    return 2;
}

std::optional<Vec2> project_to_viewport(DVec3 world_point, const ViewportCamera& camera, float aspect, DVec3 origin) {
    Mat4 view;
    Mat4 proj;
    Vec3 eye;
    camera.view_proj(aspect, origin, view, proj, eye);
    const Vec3 p = detail::to_local(world_point, origin);
    float c[4];
    mat4_transform(proj * view, p.x, p.y, p.z, 1.0f, c);
    // Tested before the division, so points behind or almost at the eye cannot come out mirrored
    // or huge; the negated form also drops NaN.
    if (!(c[3] > 0.05f)) return std::nullopt;
    const float depth = c[2] / c[3];
    if (!(depth >= 0.0f && depth <= 1.0f)) return std::nullopt;
    // Points beside the view are still returned, with coordinates outside 0..1.
    return Vec2{0.5f + 0.5f * c[0] / c[3], 0.5f - 0.5f * c[1] / c[3]};
}

}  // namespace quor
